#pragma once

// The product window as the flow tests drive it: started at the size a
// teacher's screen gives it, painted as the screen paints it, and its page
// pressed, dragged and right-clicked at points of the plane.

#include "RyTestSupport.h"

#include "app/DialogEditors.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "dialogs/ModalAnswer.h"
#include "dialogs/RyGraphProperties5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

// The window and its film strip painted, with what was deleted later gone.
inline void paintProductWindow(RyGraph5& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.document()->repaint();
    window.filmStrip()->thumbnails()->repaint();
    QCoreApplication::processEvents();
}

// A new product window, 1000 x 760, shown and painted; false when the
// window system never showed it. `answers` installs the test's answers to
// the window's questions, dialogs and menus before the window is built.
inline bool startProductWindow(
    std::unique_ptr<RyGraph5>& window, const std::function<void(RyGraph5&)>& answers = {})
{
    window = std::make_unique<RyGraph5>();
    if (answers)
        answers(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    window->resize(1000, 760);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return false;
    paintProductWindow(*window);
    return true;
}

// Where the plane point lies on the document widget of the selected page.
inline QPoint documentPosition(RyGraph5& window, QPointF planePoint)
{
    RyGraphWidget* page = window.selectedPage();
    const QPointF pixel = page->plane().S(RyPoint(planePoint.x(), planePoint.y())).toQPointF();
    return (pixel * window.document()->zoom()).toPoint();
}

// A press at `start`, a move halfway and on to `end`, and the release there.
inline void dragOnDocument(QWidget* document, QPoint start, QPoint end)
{
    QTest::mouseMove(document, start);
    QTest::mousePress(document, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint middle = (start + end) / 2;
    QMouseEvent move(QEvent::MouseMove, middle, document->mapToGlobal(middle), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QMouseEvent last(
        QEvent::MouseMove, end, document->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(document, &last);
    QTest::mouseRelease(document, Qt::LeftButton, Qt::NoModifier, end);
}

// The pointer moved to `position` and the right button clicked there.
inline void rightClickOnDocument(QWidget* document, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, document->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QTest::mousePress(document, Qt::RightButton, Qt::NoModifier, position);
    QTest::mouseRelease(document, Qt::RightButton, Qt::NoModifier, position);
}

// "Edit Graph" of the window, whose function editor hook runs `nextEdit`
// (the flow's own), answered by the Graph Properties dialog of the page
// with `answer`; true when the answer ran and the dialog closed without
// the watchdog.
inline bool answerGraphProperties(RyGraph5& window, std::function<void(RyGraphWidget*)>& nextEdit,
    const std::function<void(QDialog*)>& answer)
{
    bool answered = false;
    nextEdit = [&](RyGraphWidget* edited) {
        ModalAnswer modal(answer);
        RyGraphProperties5::runEditor(edited, QString());
        answered = modal.answered && !modal.stuck;
    };
    window.editGraphic();
    nextEdit = nullptr;
    return answered;
}

// The product's properties dialogs of the overlays installed as the program
// installs them, the test's own function and annotation editors kept; the
// editors as they were, to be put back.
inline RyPageEditors installProductOverlayDialogs(RyPageEditors& editors)
{
    const RyPageEditors before = editors;
    installPropertiesDialogs(editors);
    editors.functionEditor = before.functionEditor;
    editors.annotationEditor = before.annotationEditor;
    return before;
}

inline RyPageEditors installProductOverlayDialogs(RyGraph5& window)
{
    return installProductOverlayDialogs(window.pageEditors());
}

// The window closed, with its answers, and the settings it wrote forgotten.
inline void closeProductWindow(std::unique_ptr<RyGraph5>& window)
{
    window.reset();
    QSettings settings;
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}
