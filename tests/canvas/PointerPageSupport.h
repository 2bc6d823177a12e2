#pragma once

// Shared by the tests of the page's input controller: a document page (undo
// stack and annotation list) of 640 x 480 pixels, shown under the offscreen
// platform, exposed and painted once, with pointer events delivered at plane
// points. Pointer positions come from the page plane's S(), so a test never
// depends on the layout's margins. Beeps are counted, and the page's function
// editor and context-menu runner (its `editors`, as a window's) are recording
// stand-ins: a menu is read (its entries as MenuEntry) and the entry named by
// `menuChoice` is triggered, so no test waits in a menu.

#include "GraphPageSupport.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "core/PlatformServices.h"
#include "core/RyPoint.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <memory>

// One entry of a context menu as the user sees it: "-" for a separator, the
// text otherwise, "[x] " before a checked one and "[ ] " before an unchecked
// checkable one, "(off) " before a disabled one.
inline QString menuEntry(const QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    QString entry = action->text();
    if (action->isCheckable())
        entry.prepend(action->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] "));
    if (!action->isEnabled())
        entry.prepend(QStringLiteral("(off) "));
    return entry;
}

class PointerPage
{
public:
    // The page with the entries typed in, its x axis from xMin to xMax and
    // its y axis from yMin to yMax (texts as the user types them); a page of
    // a working copy has no annotation list.
    explicit PointerPage(const QStringList& entries = {}, const QString& xMin = "-10",
        const QString& xMax = "10", const QString& yMin = "-10", const QString& yMax = "10",
        bool withAnnotationList = true)
        : page(nullptr, true, withAnnotationList, 1.0)
    {
        editors->functionEditor = [this](RyGraphWidget*, const QString& key) {
            editorKeys.append(key);
            return editorAccepts;
        };
        editors->menuRunner = [this](QMenu& menu, QPoint global) {
            QStringList entries;
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                entries.append(menuEntry(action));
                if (!action->isSeparator() && action->text() == menuChoice)
                    chosen = action;
            }
            menus.append(entries);
            menuPositions.append(global);
            if (chosen)
                chosen->trigger();
        };
        page.controller()->setEditors(editors);
        addEntries(page, entries);
        setBounds(xMin, xMax, yMin, yMax);
        page.resize(640, 480);
        page.show();
        m_exposed = QTest::qWaitForWindowExposed(&page);
        page.repaint();
        page.setModified(false);
    }

    PointerPage(const PointerPage&) = delete;
    PointerPage& operator=(const PointerPage&) = delete;

    bool exposed() const { return m_exposed; }

    // Writes the axis texts and lays the page out again, so that S() and L()
    // answer for the new ranges.
    void setBounds(const QString& xMin, const QString& xMax, const QString& yMin, const QString& yMax)
    {
        RyOptionPlane5& plane = page.graphOptions().planeOptions;
        plane.xAxisOptions.Min = xMin;
        plane.xAxisOptions.Max = xMax;
        plane.yAxisOptions.Min = yMin;
        plane.yAxisOptions.Max = yMax;
        relayout();
    }

    // Both axes' minor step, the step that dragging and the axis grab snap
    // to, fixed at `step` instead of chosen from the range.
    void setSnapStep(const QString& step)
    {
        RyOptionPlane5& plane = page.graphOptions().planeOptions;
        for (RyOptionAxis5* axis : { &plane.xAxisOptions, &plane.yAxisOptions }) {
            axis->AutoMinor = false;
            axis->Minor = step;
        }
        relayout();
    }

    // Paints the page once more (layout and regeneration), as the screen
    // would after a change.
    void relayout()
    {
        page.SetAllChange(true);
        shownPage(page, 640, 480);
    }

    // The page pixel of plane point (x, y), rounded.
    QPoint pixelOf(double x, double y) { return page.plane().S(RyPoint(x, y)).toQPointF().toPoint(); }

    RyG5UiInterface& controller() { return *page.controller(); }
    int undoGroups() { return page.undoStack()->GetNumUndo(); }
    const RyOptionPlane5& planeOptions() { return page.graphOptions().planeOptions; }

    // Straight calls of the controller with an event at page pixel `pixel`
    // (widget position pixel x zoom), answering what it answers. A move's
    // global position is the widget's screen position of the point unless
    // `sameGlobal` keeps the previous move's.
    bool press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event = mouseEvent(QEvent::MouseButtonPress, pixel, button, button);
        return controller().LMouseButtonDown(&event, &page, page.tip());
    }
    bool move(QPoint pixel, bool sameGlobal = false)
    {
        QMouseEvent event = mouseEvent(QEvent::MouseMove, pixel, Qt::NoButton, Qt::LeftButton, sameGlobal);
        return controller().MouseMove(&event, &page, page.undoStack(), page.tip(), &page.annotationOptions());
    }
    bool release(QPoint pixel)
    {
        QMouseEvent event = mouseEvent(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
        return controller().LMouseButtonUp(&event, &page, page.undoStack(), page.tip());
    }
    bool rightRelease(QPoint pixel)
    {
        QMouseEvent event = mouseEvent(QEvent::MouseButtonRelease, pixel, Qt::RightButton, Qt::NoButton);
        return controller().RMouseButtonUp(
            &event, &page, page.undoStack(), page.tip(), &page.annotationOptions());
    }

    // The same event delivered to the page as the toolkit does, so that the
    // page's own handling (repaint, modified flag) runs too.
    void send(QEvent::Type type, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event = mouseEvent(type, pixel, type == QEvent::MouseMove ? Qt::NoButton : button, held);
        QCoreApplication::sendEvent(&page, &event);
    }

    RyGraphWidget page;
    // The page's editors, as its window would hold them; a test may replace
    // any of them.
    const std::shared_ptr<RyPageEditors> editors = std::make_shared<RyPageEditors>();
    int beeps = 0;
    // What the function editor was called with, and what it answers.
    QStringList editorKeys;
    bool editorAccepts = false;
    // The entries of every menu run, where each was run, and the text of
    // the entry to trigger in the next ones (none when empty).
    QList<QStringList> menus;
    QList<QPoint> menuPositions;
    QString menuChoice;

private:
    QMouseEvent mouseEvent(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held,
        bool sameGlobal = false)
    {
        const double zoom = controller().zoom();
        const QPointF local(pixel.x() * zoom, pixel.y() * zoom);
        if (!sameGlobal)
            m_lastGlobal = QPointF(page.mapToGlobal(QPoint(0, 0))) + local;
        return QMouseEvent(type, local, local, m_lastGlobal, button, held, Qt::NoModifier);
    }

    bool m_exposed = false;
    QPointF m_lastGlobal;
    // Counts the page's beeps into `beeps`; the page owns it.
    RyBeepAnswer* m_beepAnswer = new RyBeepAnswer(&page, [this] { ++beeps; });
};

// One overlay of each kind on the page's first function (y = x^2 - 1 where
// the tests use it): an integral from 0 to 2, a tangent at 1, a marked
// point at (-1, 0), a table of values with its corner at (-3, 3), a ruler
// from (0, 0) to (1, 1) and an arc length from -1 to 1; laid out, none
// current.
inline void addOneOverlayOfEachKind(PointerPage& p)
{
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "0";
    integral->toText = "2";
    p.page.AddIntegral(integral);
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = "1";
    p.page.AddDerivative(tangent);
    auto* point = new RyMarkedPoint;
    point->xText = "-1";
    point->yText = "0";
    p.page.AddMarkedPoint(point);
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    table->origin = p.pixelOf(-3, 3);
    p.page.AddTableOfValues(table);
    auto* ruler = new RyGraphRuler;
    ruler->startXText = "0";
    ruler->startYText = "0";
    ruler->finishXText = "1";
    ruler->finishYText = "1";
    p.page.AddRuler(ruler);
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = "-1";
    arc->stopText = "1";
    p.page.AddArcLength(arc);
    p.relayout();
    for (const RyOverlayKind kind : AllOverlayKinds)
        p.page.currentOverlay(kind) = -1;
}
