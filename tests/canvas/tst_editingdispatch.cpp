#include "RyTestSupport.h"

#include "ExactRecords.h"
#include "PointerPageSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/RyOptionGraph4.h"
#include "canvas/RyUndoEdit.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyGraphRulerList.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyMarkedPointList.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"
#include "overlays/RyTangentLine.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Kind = RyG5UiInterface::OverlayKind;
Q_DECLARE_METATYPE(Kind)

// "Edit Properties..." and "Edit Table Properties...": which overlay dialog
// the controller opens, and the undo group an accepted dialog leaves, for
// the dialogs that edit the overlay in place and those that edit a copy.
class TestEditingDispatch : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void inPlace_data();
    void inPlace();
    void workingCopy_data();
    void workingCopy();
    void staleIndexOrNoEditorOpensNothing();
    void annotationEditor_data();
    void annotationEditor();
    void annotationWithoutListOrEditor();
};

namespace
{

// A note with a box of its own at page pixel (100, 100), laid out.
RyAnnotation* addNote(PointerPage& p)
{
    auto* note = new RyAnnotation(&p.page.annotationOptions());
    note->Options.MoveWithPoint = false;
    note->Offset = RyVector(100, 100);
    note->setFromPlainText("Note");
    note->Visible = true;
    p.page.annotations()->push_back(note);
    p.relayout();
    return note;
}

// One overlay of each kind on y = x^2 - 1, none current.
struct EditPage {
    EditPage()
        : p({ "y=x^2-1" }, "-4", "4", "-4", "4")
    {
        addOneOverlayOfEachKind(p);
        // The controller takes the page and its undo stack with any event
        // (here a key that does nothing).
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip());
        for (const Kind kind : AllOverlayKinds)
            p.editors->overlayEditor(kind) = [this](Kind kind, RyGraphWidget* page, RyGraphOverlay* copy) {
                opened.append(kind);
                pages.append(page);
                copies.append(copy);
                if (dialog)
                    dialog(copy);
                return accepts;
            };
    }

    void noneCurrent()
    {
        p.page.currentIntegral = -1;
        p.page.currentArcLength = -1;
        p.page.currentTangent = -1;
        p.page.currentMarkedPoint = -1;
        p.page.currentRuler = -1;
        p.page.currentTableOfValues = -1;
    }

    int& current(Kind kind)
    {
        switch (kind) {
        case Kind::Integral:
            return p.page.currentIntegral;
        case Kind::ArcLength:
            return p.page.currentArcLength;
        case Kind::Tangent:
            return p.page.currentTangent;
        case Kind::MarkedPoint:
            return p.page.currentMarkedPoint;
        case Kind::Ruler:
            return p.page.currentRuler;
        case Kind::TableOfValues:
            break;
        }
        return p.page.currentTableOfValues;
    }

    // The state of the only overlay of `kind`, exactly.
    QByteArray state(Kind kind)
    {
        switch (kind) {
        case Kind::Integral:
            return exactly(*p.page.integrals().integral(0));
        case Kind::ArcLength:
            return exactly(*static_cast<RyArcLength*>(p.page.arcLengths().at(0)));
        case Kind::Tangent:
            return exactly(*p.page.tangents().tangent(0));
        case Kind::MarkedPoint:
            return exactly(*static_cast<RyMarkedPoint*>(p.page.markedPoints().at(0)));
        case Kind::Ruler:
            return exactly(*static_cast<RyGraphRuler*>(p.page.rulers().at(0)));
        case Kind::TableOfValues:
            break;
        }
        return exactly(*static_cast<RyTableOfValues*>(p.page.tablesOfValues().at(0)));
    }

    // "Edit Properties..." or, for a table, "Edit Table Properties...".
    void edit(Kind kind)
    {
        if (kind == Kind::TableOfValues)
            p.controller()._editTable();
        else
            p.controller()._edit();
    }

    PointerPage p;
    QList<Kind> opened;
    QList<RyGraphWidget*> pages;
    QList<RyGraphOverlay*> copies;
    // What the stand-in dialog does with the page or the working copy, and
    // whether it is then accepted.
    std::function<void(RyGraphOverlay* copy)> dialog;
    bool accepts = true;
};

} // namespace

void TestEditingDispatch::dispatch_data()
{
    QTest::addColumn<QList<Kind>>("current");
    QTest::addColumn<QString>("opens");
    QTest::newRow("integral over ruler") << QList<Kind> { Kind::Ruler, Kind::Integral } << "integral";
    QTest::newRow("arc length over marked point")
        << QList<Kind> { Kind::MarkedPoint, Kind::ArcLength } << "arc length";
    QTest::newRow("tangent over marked point and ruler")
        << QList<Kind> { Kind::MarkedPoint, Kind::Ruler, Kind::Tangent } << "tangent";
    QTest::newRow("marked point over ruler and table")
        << QList<Kind> { Kind::TableOfValues, Kind::Ruler, Kind::MarkedPoint } << "marked point";
    QTest::newRow("ruler over table") << QList<Kind> { Kind::TableOfValues, Kind::Ruler } << "ruler";
    QTest::newRow("table alone") << QList<Kind> { Kind::TableOfValues } << "nothing";
    QTest::newRow("nothing current") << QList<Kind> {} << "functions";
}

void TestEditingDispatch::dispatch()
{
    QFETCH(QList<Kind>, current);
    QFETCH(QString, opens);
    EditPage e;
    for (Kind kind : current)
        e.current(kind) = 0;
    e.accepts = false;
    QStringList order;
    connect(&e.p.controller(), &RyG5UiInterface::movingFocus, this, [&] { order << "movingFocus"; });
    e.p.editors->functionEditor = [&](RyGraphWidget*, const QString& key) {
        order << "functions:" + key;
        return false;
    };
    e.dialog = [&](RyGraphOverlay*) {
        const QStringList names = { "integral", "arc length", "tangent", "marked point", "ruler", "table" };
        order << names.value(int(e.opened.last()));
    };

    // Through the menu, as the user reaches it.
    e.p.menuChoice = "Edit Properties...";
    e.p.controller()._loadpopupmenu(RyAnnotation(), QPoint());

    QStringList expected = { "movingFocus", "movingFocus" }; // the menu's, then the command's
    if (opens == "functions")
        expected << "movingFocus"
                 << "functions:"; // the function editor's own first
    else if (opens != "nothing")
        expected << opens;
    QCOMPARE(order, expected);
    QCOMPARE(e.p.undoGroups(), 0);
    for (RyGraphWidget* page : e.pages)
        QCOMPARE(page, &e.p.page);
}

void TestEditingDispatch::inPlace_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("accepts");
    const std::pair<const char*, Kind> kinds[]
        = { { "integral", Kind::Integral }, { "tangent", Kind::Tangent },
              { "marked point", Kind::MarkedPoint }, { "table", Kind::TableOfValues } };
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("%s OK", name) << kind << true;
        QTest::addRow("%s Cancel", name) << kind << false;
    }
}

// The stand-in dialog writes the overlay as the real one does on OK or on
// "Set As Default", and writes the page's default look of the kind too.
void TestEditingDispatch::inPlace()
{
    QFETCH(Kind, kind);
    QFETCH(bool, accepts);
    EditPage e;
    e.current(kind) = 0;
    RyGraphWidget& page = e.p.page;
    RyOptionGraph4& defaults = page.graphOptions();
    e.dialog = [&](RyGraphOverlay* copy) {
        QVERIFY(!copy);
        switch (kind) {
        case Kind::Integral:
            page.integrals().integral(0)->toText = "3";
            defaults.integralOptions.showArea = !defaults.integralOptions.showArea;
            break;
        case Kind::Tangent:
            page.tangents().tangent(0)->xText = "2";
            page.tangents().tangent(0)->selected = true;
            break;
        case Kind::MarkedPoint: {
            auto* point = static_cast<RyMarkedPoint*>(page.markedPoints().at(0));
            point->xText = "2";
            point->parameter = 7;
            point->onSlopeField = true;
            break;
        }
        default: {
            auto* table = static_cast<RyTableOfValues*>(page.tablesOfValues().at(0));
            table->count = 5;
            table->options.fontColor = Qt::red;
            defaults.tableOfValuesOptions.fontColor = Qt::blue;
            break;
        }
        }
    };
    e.accepts = accepts;
    const QByteArray before = e.state(kind);
    const RyOptionGraph4 defaultsBefore = defaults;

    e.edit(kind);
    QCOMPARE(e.opened, QList<Kind> { kind });
    const QByteArray after = e.state(kind);
    // What "Set As Default" wrote stays either way.
    if (kind == Kind::Integral)
        QCOMPARE(defaults.integralOptions.showArea, !defaultsBefore.integralOptions.showArea);
    if (kind == Kind::TableOfValues)
        QCOMPARE(defaults.tableOfValuesOptions.fontColor, QColor(Qt::blue));

    if (!accepts) {
        QCOMPARE(e.p.undoGroups(), 0);
        QCOMPARE(after, before);
        return;
    }
    QVERIFY(after != before);
    QCOMPARE(e.p.undoGroups(), 1);
    QCOMPARE(page.undoStack()->recordCount(), 1);
    QVERIFY(page.editedChange() && page.displayChange() && page.layoutChange() && page.generalChange());
    page.Undo();
    QCOMPARE(e.state(kind), before);
    page.Redo();
    QCOMPARE(e.state(kind), after);
}

void TestEditingDispatch::workingCopy_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("accepts");
    QTest::newRow("arc length OK") << Kind::ArcLength << true;
    QTest::newRow("arc length Cancel") << Kind::ArcLength << false;
    QTest::newRow("ruler OK") << Kind::Ruler << true;
    QTest::newRow("ruler Cancel") << Kind::Ruler << false;
}

// The stand-in dialog checks that its copy equals the live overlay, then
// changes only the copy (and the page's default look, as "Set As Default").
void TestEditingDispatch::workingCopy()
{
    QFETCH(Kind, kind);
    QFETCH(bool, accepts);
    EditPage e;
    e.current(kind) = 0;
    RyGraphWidget& page = e.p.page;
    const QByteArray before = e.state(kind);
    QByteArray copyBefore;
    e.dialog = [&](RyGraphOverlay* copy) {
        QVERIFY(copy);
        if (kind == Kind::ArcLength) {
            auto* arc = static_cast<RyArcLength*>(copy);
            copyBefore = exactly(*arc);
            arc->stopText = "1.5";
            page.graphOptions().arcLengthOptions = arc->options;
        } else {
            auto* ruler = static_cast<RyGraphRuler*>(copy);
            copyBefore = exactly(*ruler);
            ruler->finishXText = "2";
            page.graphOptions().rulerOptions = ruler->options;
        }
        // The live overlay is not touched while the dialog runs.
        QCOMPARE(e.state(kind), before);
    };
    e.accepts = accepts;
    e.edit(kind);
    QCOMPARE(e.opened, QList<Kind> { kind });
    QCOMPARE(copyBefore, before);

    if (!accepts) {
        QCOMPARE(e.p.undoGroups(), 0);
        QCOMPARE(e.state(kind), before);
        return;
    }
    QCOMPARE(e.p.undoGroups(), 1);
    QCOMPARE(page.undoStack()->recordCount(), 1);
    const QByteArray after = e.state(kind);
    if (kind == Kind::ArcLength) {
        auto* arc = static_cast<RyArcLength*>(page.arcLengths().at(0));
        QCOMPARE(arc->stopText, QString("1.5"));
        // The points were measured again for the new end.
        RyArcLength fresh(page.graphOptions().arcLengthOptions);
        fresh = *arc;
        fresh.RegeneratePoints(&page, nullptr);
        QCOMPARE(exactly(fresh), after);
    } else {
        auto* ruler = static_cast<RyGraphRuler*>(page.rulers().at(0));
        QCOMPARE(ruler->finishXText, QString("2"));
        RyGraphRuler fresh;
        fresh = *ruler;
        fresh.RegeneratePoints(&page, nullptr);
        QCOMPARE(exactly(fresh), after);
    }
    page.Undo();
    QCOMPARE(e.state(kind), before);
    page.Redo();
    QCOMPARE(e.state(kind), after);
}

void TestEditingDispatch::staleIndexOrNoEditorOpensNothing()
{
    EditPage e;
    // An index that names no overlay, as after an undo of the creation.
    for (Kind kind : { Kind::Integral, Kind::ArcLength, Kind::Tangent, Kind::MarkedPoint, Kind::Ruler,
             Kind::TableOfValues }) {
        e.noneCurrent();
        e.current(kind) = 3;
        e.edit(kind);
    }
    QVERIFY(e.opened.isEmpty());

    // Without an editor of the kind nothing opens and nothing is recorded.
    e.noneCurrent();
    e.current(Kind::Integral) = 0;
    e.p.editors->overlayEditor(Kind::Integral) = nullptr;
    e.edit(Kind::Integral);
    QVERIFY(e.opened.isEmpty());
    QCOMPARE(e.p.undoGroups(), 0);
}

void TestEditingDispatch::annotationEditor_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("accepts");
    QTest::newRow("2D OK") << false << true;
    QTest::newRow("2D Cancel") << false << false;
    QTest::newRow("3D OK") << true << true;
    QTest::newRow("3D Cancel") << true << false;
}

// A right release on an annotation opens its editor: on a 2D page when no
// hover tip is shown, on a 3D page even with one. The group is made either
// way; after a cancel its undo changes nothing, yet the redo list is gone.
void TestEditingDispatch::annotationEditor()
{
    QFETCH(bool, in3D);
    QFETCH(bool, accepts);
    PointerPage p({ in3D ? "z=x*y" : "y=x" });
    RyAnnotation* note = addNote(p);
    const QPoint on = note->Rect.center().toPoint();
    // A redo to lose: a group undone before the edit.
    p.page.undoStack()->OpenNew();
    p.page.undoStack()->AddRec(new RyUndoEdit<RyAnnotation>(note));
    p.page.undoStack()->CloseNew();
    p.page.Undo();
    QCOMPARE(p.page.undoStack()->GetNumRedo(), 1);

    int opened = 0;
    p.editors->annotationEditor = [&](RyAnnotation& copy, const QString&, bool&) {
        ++opened;
        copy.setFromPlainText("Edited");
        return accepts;
    };
    QSignalSpy focus(&p.controller(), &RyG5UiInterface::movingFocus);
    // A 3D page edits the annotation even under a shown hover tip.
    p.page.tip().Show(in3D);
    const QByteArray before = exactly(*note);
    p.rightRelease(on);
    QCOMPARE(opened, 1);
    QVERIFY(focus.count() >= 1);
    QCOMPARE(p.page.in3DMode(), in3D);
    QVERIFY(p.menus.isEmpty());
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.page.undoStack()->GetNumRedo(), 0);
    const QByteArray after = exactly(*note);
    QCOMPARE(after != before, accepts);
    p.page.Undo();
    QCOMPARE(exactly(*note), before);
    p.page.Redo();
    QCOMPARE(exactly(*note), after);
}

void TestEditingDispatch::annotationWithoutListOrEditor()
{
    // No annotation editor: nothing opens and no group is made.
    {
        PointerPage p({ "y=x" });
        RyAnnotation* note = addNote(p);
        p.rightRelease(note->Rect.center().toPoint());
        QCOMPARE(p.undoGroups(), 0);
    }
    // A page without annotation list (a working copy) opens nothing.
    PointerPage p({ "y=x" }, "-10", "10", "-10", "10", false);
    int opened = 0;
    p.editors->annotationEditor = [&](RyAnnotation&, const QString&, bool&) {
        ++opened;
        return true;
    };
    p.rightRelease(p.pixelOf(5, -5));
    QCOMPARE(opened, 0);
    QCOMPARE(p.undoGroups(), 0);
}

QTEST_MAIN(TestEditingDispatch)
#include "tst_editingdispatch.moc"
