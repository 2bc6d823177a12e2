#include "RyTestSupport.h"

#include "ExactRecords.h"
#include "PointerPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QKeyEvent>
#include <QtTest>

// Undo over every edit of a graph page, as the user makes it: for each edit
// the undo stack grows by its own number of groups, undoing them gives the
// page back exactly as it was, redoing them gives the edit back, and a new
// edit after an undo leaves nothing to redo.
class TestUndoEverything : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEdit_data();
    void everyEdit();
    void sequenceAcrossKinds();
};

namespace
{

using Kind = RyG5UiInterface::OverlayKind;

// y = sin(x) at x, angles in degrees as the page reads them.
double sine(double x)
{
    return std::sin(x * M_PI / 180);
}

// The page as undo must give it back: per list (the six overlay lists and
// the annotations) its active objects exactly, the plane options, each
// entered function's options and the page's options record.
struct Snapshot {
    QVector<QVector<QByteArray>> lists;
    QByteArray plane;
    QVector<QByteArray> functions;
    QByteArray options;

    explicit Snapshot(RyGraphWidget& page)
    {
        lists = { of<RyIntegralFunction>(page.integrals().activeHalf()),
            of<RyArcLength>(page.arcLengths().activeHalf()), of<RyTangentLine>(page.tangents().activeHalf()),
            of<RyMarkedPoint>(page.markedPoints().activeHalf()), of<RyGraphRuler>(page.rulers().activeHalf()),
            of<RyTableOfValues>(page.tablesOfValues().activeHalf()),
            of<RyAnnotation>(page.annotations()->activeHalf()) };
        plane = streamed([&](QDataStream& s) { s << page.graphOptions().planeOptions; });
        for (int i = 0; i < page.StoredFunctionCount(); ++i)
            functions.append(streamed([&](QDataStream& s) { s << page.functions().at(i).options; }));
        options = streamed([&](QDataStream& s) { s << page.graphOptions(); });
    }

    // The parts that differ from `other`: the lists by name, "plane
    // options", "functions" and "page options"; with `sizes` each list and
    // the functions followed by their sizes, for the failure messages.
    QStringList partsDifferingFrom(const Snapshot& other, bool sizes = false) const
    {
        static const char* names[]
            = { "integrals", "arc lengths", "tangents", "marked points", "rulers", "tables", "annotations" };
        const auto part = [sizes](const QString& name, int before, int after) {
            return sizes ? QString("%1 (%2 then %3)").arg(name).arg(before).arg(after) : name;
        };
        QStringList found;
        for (int i = 0; i < lists.size(); ++i) {
            if (lists[i] != other.lists[i])
                found << part(names[i], lists[i].size(), other.lists[i].size());
        }
        if (plane != other.plane)
            found << "plane options";
        if (functions != other.functions)
            found << part("functions", functions.size(), other.functions.size());
        if (options != other.options)
            found << "page options";
        return found;
    }

    // What differs from `other`; empty when nothing does.
    QString differenceTo(const Snapshot& other) const { return partsDifferingFrom(other, true).join(", "); }

private:
    template <typename Object, typename List> static QVector<QByteArray> of(const List& active)
    {
        QVector<QByteArray> states;
        for (const auto* object : active)
            states.append(exactly(*static_cast<const Object*>(object)));
        return states;
    }
};

// What the page's tools made, each left out of a page by its creation row.
enum Made {
    MadeTangent,
    MadeIntegral,
    MadeMarkedPoint,
    MadeTable,
    MadeArcLength,
    MadeRuler,
    MadeAnnotation,
    MadeAll
};

// y = x^2 - 1, y = sin(x) and y > x on -4..4 both ways, steps of 1, with one
// overlay of each kind and one annotation, each made by its tool (except the
// one `leftOut` names). The properties dialogs, the function editor and the
// annotation editor are stand-ins that change what they are given, as the
// real ones would, and answer `accepts`.
struct UndoPage {
    explicit UndoPage(Made leftOut = MadeAll)
        : p({ "y=x^2-1", "y=sin(x)", "y>x" }, "-4", "4", "-4", "4")
    {
        p.setSnapStep("1");
        for (int made = 0; made < MadeAll; ++made) {
            if (made != leftOut)
                make(Made(made));
        }
        p.page.setMouseMode(0);
        p.relayout();
        RyPageEditors& editors = *p.editors;
        for (const Kind kind : AllOverlayKinds)
            editors.overlayEditor(kind) = [this](Kind kind, RyGraphWidget*, RyGraphOverlay* copy) {
                opened.append(kind);
                _overlayDialog(kind, copy);
                return accepts;
            };
        editors.functionEditor = [this](RyGraphWidget* page, const QString&) {
            ++editorRuns;
            // The real dialog copies into the page only when accepted.
            if (!accepts)
                return false;
            RyFunction5 function;
            function.options = page->graphOptions().functionStyles[3];
            function.options.Entered = "y=2";
            page->functions().insert(page->StoredFunctionCount(), function);
            page->graphOptions().FRSolid = !page->graphOptions().FRSolid;
            return true;
        };
        editors.annotationEditor = [this](RyAnnotation& copy, const QString&, bool&) {
            ++editorRuns;
            copy.setFromPlainText("Edited");
            return accepts;
        };
    }

    void make(Made made)
    {
        switch (made) {
        case MadeTangent:
            // At the parabola's minimum.
            click(4, 0, -1);
            break;
        case MadeIntegral:
            // The parabola from its x intercept 1 to 2.
            drag(1, 1, 0, 2, -3, 2);
            break;
        case MadeMarkedPoint:
            click(5, markedPointAt().x, markedPointAt().y);
            break;
        case MadeTable:
            // Of y = sin(x), placed at its curve at x = -3.
            click(6, -3, sine(-3));
            break;
        case MadeArcLength:
            // The parabola from its x intercept -1 to x = -2.
            drag(7, -1, 0, -2, 3, 2);
            break;
        case MadeRuler:
            drag(8, 2.6, -1.4, 3.4, -3, 2);
            break;
        default:
            // "Add Annotation" on the tip of y = sin(x) at x = 2.5.
            menu(2.5, sine(2.5), "Add Annotation");
            break;
        }
    }

    // Moves the pointer onto plane point (x, y), button up or held.
    void hover(double x, double y) { p.move(p.pixelOf(x, y)); }

    // A click of the tool at plane point (x, y).
    void click(int tool, double x, double y)
    {
        p.page.setMouseMode(tool);
        hover(x, y);
        p.press(p.pixelOf(x, y));
        p.release(p.pixelOf(x, y));
    }

    // A drag of the tool from one plane point to another in `moves` move
    // events.
    void drag(int tool, double x1, double y1, double x2, double y2, int moves)
    {
        p.page.setMouseMode(tool);
        hover(x1, y1);
        p.press(p.pixelOf(x1, y1));
        for (int i = 1; i <= moves; ++i)
            hover(x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves);
        p.release(p.pixelOf(x2, y2));
    }

    // A right release at plane point (x, y) with the hover tip shown there,
    // choosing `choice` in the menu it opens.
    void menu(double x, double y, const QString& choice)
    {
        p.page.setMouseMode(0);
        p.menuChoice = choice;
        hover(x, y);
        p.rightRelease(p.pixelOf(x, y));
        p.menuChoice.clear();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        p.controller().KeyDown(&p.page, p.page.undoStack(), &event, p.page.tip());
    }

    // A Shift-wheel turn away from the user (zoom out) or toward (zoom in).
    void wheel(bool away)
    {
        const QPointF at = p.pixelOf(0.5, 0.5);
        QWheelEvent event(at, at, QPoint(), QPoint(0, away ? 120 : -120), Qt::NoButton, Qt::ShiftModifier,
            Qt::NoScrollPhase, false);
        p.controller().WheelEvent(&event, &p.page, p.page.undoStack());
    }

    // Where the user grabs each made object with the select tool.
    RyPoint markedPointAt() { return { -2.6, -3.4 }; }
    RyPoint tangentAt() { return { -3.5, -1 }; }
    RyPoint integralAt() { return { 1.8, 0.5 }; }
    RyPoint rulerAt() { return { 3, -2.2 }; }
    // Just inside the finish: the ruler's hit test ends at its ends.
    RyPoint rulerEndAt() { return { 3.38, -2.96 }; }
    RyPoint arcLengthAt() { return { -1.5, 1.25 }; }
    RyPoint arcLengthEndAt() { return { -2, 3 }; }
    RyPoint tableAt()
    {
        return p.page.plane().L(QPointF(p.page.tablesOfValues().at(0)->boundingRect.center()));
    }
    RyPoint annotationAt() { return p.page.plane().L(p.page.annotations()->at(0)->Rect.center()); }
    // Nothing there, away from the axes.
    RyPoint emptyAt() { return { 3.3, 2.7 }; }

    PointerPage p;
    // The dialogs opened, and what the stand-ins answer.
    QList<Kind> opened;
    int editorRuns = 0;
    bool accepts = true;
    // The overlay dialog's stand-in also presses "Set As Default".
    bool setAsDefault = false;

private:
    void _overlayDialog(Kind kind, RyGraphOverlay* copy)
    {
        RyGraphWidget& page = p.page;
        switch (kind) {
        case Kind::Integral: {
            auto* integral = page.integrals().integral(page.currentIntegral);
            integral->toText = "2.5";
            if (setAsDefault) {
                page.graphOptions().integralOptions.showArea = !integral->showArea;
                integral->showArea = !integral->showArea;
            }
            break;
        }
        case Kind::ArcLength:
            static_cast<RyArcLength*>(copy)->stopText = "-2.5";
            break;
        case Kind::Tangent:
            page.tangents().tangent(page.currentTangent)->xText = "0.5";
            break;
        case Kind::MarkedPoint:
            static_cast<RyMarkedPoint*>(page.markedPoints().at(page.currentMarkedPoint))->xText = "-2";
            break;
        case Kind::Ruler:
            static_cast<RyGraphRuler*>(copy)->finishXText = "3.8";
            break;
        case Kind::TableOfValues:
            static_cast<RyTableOfValues*>(page.tablesOfValues().at(page.currentTableOfValues))->options.style
                = 3;
            break;
        }
    }
};

using Step = std::function<void(UndoPage&)>;

// One edit as the user makes it: the undo groups it adds, the parts of the
// page it changes (as Snapshot names them; empty when it leaves the page as
// it was; a view change also moves what hangs on the view), the edit itself,
// what happens before it (not counted) and whether it beeps.
struct Row {
    QByteArray name;
    int groups;
    const char* changes;
    Step edit;
    Step before = nullptr;
    bool beeps = false;
    Made leftOut = MadeAll;
};

// A click of the select tool on what the fixture places at `where`.
Step pickAt(RyPoint (UndoPage::*where)())
{
    return [where](UndoPage& u) {
        const RyPoint at = (u.*where)();
        u.click(0, at.x, at.y);
    };
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = [] {
        std::vector<Row> all;
        const auto creation = [&](const char* name, const char* list, Made made) {
            all.push_back({ name, 1, list, [made](UndoPage& u) { u.make(made); }, nullptr, false, made });
        };
        creation("create tangent", "tangents", MadeTangent);
        creation("create integral", "integrals", MadeIntegral);
        creation("create marked point", "marked points", MadeMarkedPoint);
        creation("create table", "tables", MadeTable);
        creation("create arc length", "arc lengths", MadeArcLength);
        creation("create ruler", "rulers", MadeRuler);

        // Drags of the picked overlay, one group however many moves and
        // blocks of the tool's chain (the select tool has one block, the
        // integral tool five, the ruler tool four and the arc-length tool
        // two), so that one undo puts the overlay back where the drag began.
        // Rulers and arc lengths move an end, with their own tools only: the
        // select tool moves neither, yet makes its group.
        const auto drag = [&](const char* name, int groups, const char* list, RyPoint (UndoPage::*where)(),
                              int tool, int moves, RyVector by = RyVector(0.5, 0.3)) {
            const Step edit = [=](UndoPage& u) {
                const RyPoint at = (u.*where)();
                u.drag(tool, at.x, at.y, at.x + by.dx, at.y + by.dy, moves);
            };
            all.push_back({ name, groups, list, edit, pickAt(where) });
        };
        drag("drag marked point", 1, "marked points", &UndoPage::markedPointAt, 0, 3);
        drag("drag tangent", 1, "tangents", &UndoPage::tangentAt, 0, 3);
        drag("drag integral", 1, "integrals", &UndoPage::integralAt, 0, 3);
        drag("drag table", 1, "tables", &UndoPage::tableAt, 0, 3);
        drag("drag marked point, integral tool", 1, "marked points", &UndoPage::markedPointAt, 1, 2);
        drag("drag ruler end, ruler tool", 1, "rulers", &UndoPage::rulerEndAt, 8, 2);
        drag("drag arc length end, arc length tool", 1, "arc lengths", &UndoPage::arcLengthEndAt, 7, 2);
        drag("drag ruler, select tool", 1, "", &UndoPage::rulerAt, 0, 3);
        drag("drag arc length, select tool", 1, "", &UndoPage::arcLengthAt, 0, 3, RyVector(-0.3, 0.56));
        all.push_back({ "drag annotation", 0, "annotations", [](UndoPage& u) {
                           const RyPoint at = u.annotationAt();
                           u.drag(0, at.x, at.y, at.x - 0.5, at.y - 0.5, 3);
                       } });

        // Arrow keys on the pick: marked points, tangents and integrals step;
        // a table does not, yet makes its group; the others make none.
        const auto arrow = [&](const char* name, int groups, const char* list, RyPoint (UndoPage::*where)()) {
            all.push_back({ name, groups, list, [](UndoPage& u) { u.key(Qt::Key_Right); }, pickAt(where) });
        };
        arrow("arrow key on marked point", 1, "marked points", &UndoPage::markedPointAt);
        arrow("arrow key on tangent", 1, "tangents", &UndoPage::tangentAt);
        arrow("arrow key on integral", 1, "integrals", &UndoPage::integralAt);
        arrow("arrow key on table", 1, "", &UndoPage::tableAt);
        arrow("arrow key on ruler", 0, "", &UndoPage::rulerAt);
        arrow("arrow key on arc length", 0, "", &UndoPage::arcLengthAt);
        arrow("arrow key on annotation", 0, "", &UndoPage::annotationAt);

        all.push_back({ "Delete of everything selected", 1,
            "integrals, arc lengths, tangents, marked points, rulers, tables, annotations",
            [](UndoPage& u) { u.key(Qt::Key_Delete); },
            [](UndoPage& u) { u.p.controller().SelectAll(&u.p.page); } });

        // The properties dialogs, from the context menu on the overlay.
        const auto dialog = [&](const QByteArray& name, Kind kind, const char* list,
                                RyPoint (UndoPage::*where)(), bool accepts) {
            all.push_back(
                { name, accepts ? 1 : 0, accepts ? list : "", [=](UndoPage& u) {
                     u.accepts = accepts;
                     const RyPoint at = (u.*where)();
                     u.menu(at.x, at.y,
                         kind == Kind::TableOfValues ? "Edit Table Properties..." : "Edit Properties...");
                     QCOMPARE(u.opened, QList<Kind> { kind });
                 } });
        };
        for (const bool accepts : { true, false }) {
            const auto name = [accepts](const char* kind) {
                return QString("%1 dialog %2").arg(kind, accepts ? "OK" : "Cancel").toUtf8();
            };
            dialog(name("integral"), Kind::Integral, "integrals", &UndoPage::integralAt, accepts);
            dialog(name("arc length"), Kind::ArcLength, "arc lengths", &UndoPage::arcLengthAt, accepts);
            dialog(name("tangent"), Kind::Tangent, "tangents", &UndoPage::tangentAt, accepts);
            dialog(
                name("marked point"), Kind::MarkedPoint, "marked points", &UndoPage::markedPointAt, accepts);
            dialog(name("ruler"), Kind::Ruler, "rulers", &UndoPage::rulerAt, accepts);
            dialog(name("table"), Kind::TableOfValues, "tables", &UndoPage::tableAt, accepts);
        }
        // "Set As Default" writes the page's default look, which no undo
        // takes back; the integral is given back by the Cancel.
        all.push_back({ "integral dialog Set As Default, Cancel", 0, "page options", [](UndoPage& u) {
                           u.accepts = false;
                           u.setAsDefault = true;
                           u.menu(u.integralAt().x, u.integralAt().y, "Edit Properties...");
                           QCOMPARE(u.opened, QList<Kind> { Kind::Integral });
                       } });

        // The function editor, from a right click on an empty spot: one
        // group of two records, the functions and the options.
        const auto functions = [&](const char* name, bool accepts) {
            all.push_back(
                { name, accepts ? 1 : 0, accepts ? "functions, page options" : "", [=](UndoPage& u) {
                     u.accepts = accepts;
                     u.hover(u.emptyAt().x, u.emptyAt().y);
                     u.p.rightRelease(u.p.pixelOf(u.emptyAt().x, u.emptyAt().y));
                     QCOMPARE(u.editorRuns, 1);
                     if (accepts)
                         QCOMPARE(u.p.page.undoStack()->recordCount(), 2);
                 } });
        };
        functions("function editor OK", true);
        functions("function editor Cancel", false);

        // The annotation editor, from a right release on the annotation:
        // a group either way, which restores nothing after a Cancel.
        const auto annotation = [&](const char* name, bool accepts) {
            all.push_back({ name, 1, accepts ? "annotations" : "", [=](UndoPage& u) {
                               u.accepts = accepts;
                               const RyPoint at = u.annotationAt();
                               u.hover(at.x, at.y);
                               u.p.rightRelease(u.p.pixelOf(at.x, at.y));
                               QCOMPARE(u.editorRuns, 1);
                           } });
        };
        annotation("annotation editor OK", true);
        annotation("annotation editor Cancel", false);

        // The context menu of y = sin(x): its display switches and the
        // annotation commands, and the switches of other kinds of curves as
        // the menu's commands run them.
        const auto onCurve = [](UndoPage& u, const QString& choice) { u.menu(-3.7, sine(-3.7), choice); };
        for (const char* choice : { "Domain Marks", "Vertical Asymptotes", "Other Asymptotes", "Draw Arrows",
                 "1st Derivative", "2nd Derivative", "Plot As Points" })
            all.push_back({ choice, 1, "functions", [=](UndoPage& u) { onCurve(u, choice); } });
        for (const char* choice : { "Add Annotation", "Add Blank Annotation" })
            all.push_back({ choice, 1, "annotations", [=](UndoPage& u) { onCurve(u, choice); } });
        const auto command = [&](const char* name, void (RyG5UiInterface::*slot)(), Step before) {
            all.push_back({ name, 1, "functions", [=](UndoPage& u) { (u.p.controller().*slot)(); }, before });
        };
        const Step menuOpened = [=](UndoPage& u) { onCurve(u, QString()); };
        command("Show Direction of Parameter", &RyG5UiInterface::FlipShowParameterDirection, menuOpened);
        command("Extra Large Slope Lines", &RyG5UiInterface::setExtraLargeSlopeLines, menuOpened);
        command("Large Slope Lines", &RyG5UiInterface::setLargeSlopeLines, menuOpened);
        command("Small Slope Lines", &RyG5UiInterface::setSmallSlopeLines, menuOpened);
        command("Normal Slope Lines", &RyG5UiInterface::setNormalSlopeLines, [=](UndoPage& u) {
            menuOpened(u);
            u.p.controller().setSmallSlopeLines();
        });

        // The integral's menu turns it into a solid and back. A solid turns
        // the page to 3D, whose first layout fits the view into the page's
        // options (a fit, not an edit, which undo leaves): here the page was
        // shown in 3D once before.
        const Step fitted = [](UndoPage& u) {
            u.p.page.graphOptions().mode3D = true;
            u.p.relayout();
            u.p.page.graphOptions().mode3D = false;
            u.p.relayout();
        };
        const auto onIntegral
            = [](UndoPage& u, const QString& choice) { u.menu(u.integralAt().x, u.integralAt().y, choice); };
        for (const char* choice : { "Rotate Around x Axis", "Rotate Around y Axis" })
            all.push_back({ choice, 1, "integrals", [=](UndoPage& u) { onIntegral(u, choice); }, fitted });
        all.push_back({ "Remove Volume of Rotation", 1, "integrals",
            [](UndoPage& u) { u.p.controller()._stopRotateIntegral(); },
            [=](UndoPage& u) { onIntegral(u, "Rotate Around x Axis"); } });

        // The table's menu.
        const auto onTable
            = [](UndoPage& u, const QString& choice) { u.menu(u.tableAt().x, u.tableAt().y, choice); };
        all.push_back(
            { "Change Orientation", 1, "tables", [=](UndoPage& u) { onTable(u, "Change Orientation"); } });
        all.push_back(
            { "Copy Data to Clipboard", 0, "", [=](UndoPage& u) { onTable(u, "Copy Data to Clipboard"); } });

        // The view: zoom, pan, Home and the axis drag, each one group.
        const auto view = [&](const char* name, Step edit, Step before = nullptr) {
            all.push_back({ name, 1, "plane options, page options", edit, before });
        };
        const Step nothingPicked = [](UndoPage& u) { u.click(0, u.emptyAt().x, u.emptyAt().y); };
        view("zoom in, Page Down", [](UndoPage& u) { u.key(Qt::Key_PageDown); });
        view("zoom out, Page Up", [](UndoPage& u) { u.key(Qt::Key_PageUp); });
        view("zoom in, Shift-wheel", [](UndoPage& u) { u.wheel(false); });
        view("zoom out, Shift-wheel", [](UndoPage& u) { u.wheel(true); });
        view("zoom tool click", [](UndoPage& u) { u.click(3, u.emptyAt().x, u.emptyAt().y); });
        view("zoom tool band", [](UndoPage& u) { u.drag(3, 2.7, 3.7, 3.7, 2.3, 2); });
        view("zoom tool right click", [](UndoPage& u) {
            u.p.page.setMouseMode(3);
            u.hover(u.emptyAt().x, u.emptyAt().y);
            u.p.rightRelease(u.p.pixelOf(u.emptyAt().x, u.emptyAt().y));
        });
        view(
            "pan, arrow key", [](UndoPage& u) { u.key(Qt::Key_Up); }, nothingPicked);
        view(
            "Home", [](UndoPage& u) { u.key(Qt::Key_Home); },
            [=](UndoPage& u) {
                nothingPicked(u);
                u.key(Qt::Key_Left);
            });
        view("axis drag", [](UndoPage& u) { u.drag(0, 0.1, 3.3, 1.1, 2.8, 2); });
        // A range that a zoom by the key ratio would make 5e-8 wide or less.
        all.push_back({ "refused zoom", 0, "", [](UndoPage& u) { u.key(Qt::Key_PageDown); },
            [](UndoPage& u) {
                RyOptionPlane5& plane = u.p.page.graphOptions().planeOptions;
                plane.xAxisOptions.Min = "0";
                plane.xAxisOptions.Max = "0.00000006";
            },
            true });

        // The 3D view turns, zooms and pans without undo.
        const auto view3D = [&](const char* name, Step edit) {
            all.push_back({ name, 0, "page options", edit, [](UndoPage& u) {
                               u.p.page.graphOptions().mode3D = true;
                               u.p.relayout();
                           } });
        };
        view3D("3D rotation", [](UndoPage& u) { u.key(Qt::Key_X); });
        view3D("3D zoom, Page Up", [](UndoPage& u) { u.key(Qt::Key_PageUp); });
        view3D("3D zoom, Shift-wheel", [](UndoPage& u) { u.wheel(false); });
        view3D("3D pan", [](UndoPage& u) { u.drag(0, 3.5, -3.5, 2.5, -2.5, 3); });
        return all;
    }();
    return table;
}

} // namespace

void TestUndoEverything::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestUndoEverything::everyEdit_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(rows().size()); ++i)
        QTest::newRow(rows()[i].name.constData()) << i;
}

void TestUndoEverything::everyEdit()
{
    QFETCH(int, row);
    const Row& edit = rows()[row];
    UndoPage u(edit.leftOut);
    if (edit.before)
        edit.before(u);
    RyGraphWidget& page = u.p.page;
    RyUndo& undo = *page.undoStack();
    u.p.relayout();
    const Snapshot first(page);
    const int groups = undo.GetNumUndo();
    const int beeps = u.p.beeps;

    edit.edit(u);
    u.p.relayout();
    const Snapshot second(page);
    QCOMPARE(undo.GetNumUndo() - groups, edit.groups);
    QCOMPARE(u.p.beeps > beeps, edit.beeps);
    // What the edit changes, and no view change where the edit is none (an
    // arrow key that missed its pick pans).
    const QStringList changed = first.partsDifferingFrom(second);
    const QStringList expected = QString(edit.changes).split(", ", Qt::SkipEmptyParts);
    if (expected.isEmpty())
        QCOMPARE(first.differenceTo(second), QString());
    for (const QString& part : expected)
        QVERIFY2(changed.contains(part), qPrintable(part + " unchanged; changed: " + changed.join(", ")));
    if (!expected.contains("plane options"))
        QVERIFY(!changed.contains("plane options"));
    if (edit.groups == 0)
        return;

    for (int i = 0; i < edit.groups; ++i)
        page.Undo();
    u.p.relayout();
    QCOMPARE(Snapshot(page).differenceTo(first), QString());
    for (int i = 0; i < edit.groups; ++i)
        page.Redo();
    u.p.relayout();
    QCOMPARE(Snapshot(page).differenceTo(second), QString());

    // A new edit after an undo (and the repaint that follows it) ends the
    // redo history.
    page.Undo();
    u.p.relayout();
    QVERIFY(undo.GetNumRedo() > 0);
    u.p.controller()._addBlankAnnotation();
    QCOMPARE(undo.GetNumRedo(), 0);
}

// Edits of every sort one after another, undone step by step back to the
// page as it was, each step against the page as it stood before it, then
// redone to the end. Steps without a group (a selection, a paint) are
// passed over: selecting is no edit.
void TestUndoEverything::sequenceAcrossKinds()
{
    UndoPage u(MadeMarkedPoint);
    RyGraphWidget& page = u.p.page;
    const auto markedPoint = [&] { return static_cast<RyMarkedPoint*>(page.markedPoints().at(0)); };
    const RyPoint at = u.markedPointAt();
    struct Step {
        const char* name;
        int groups;
        std::function<void()> edit;
    };
    const std::vector<Step> steps = {
        { "create a marked point", 1, [&] { u.make(MadeMarkedPoint); } },
        { "select it", 0, [&] { u.click(0, at.x, at.y); } },
        { "drag it", 1, [&] { u.drag(0, at.x, at.y, at.x + 0.5, at.y + 0.3, 2); } },
        { "edit the tangent", 1,
            [&] {
                u.menu(u.tangentAt().x, u.tangentAt().y, "Edit Properties...");
                QCOMPARE(u.opened, QList<Kind> { Kind::Tangent });
            } },
        { "select the point and the tangent", 0,
            [&] {
                markedPoint()->selected = true;
                page.tangents().at(0)->selected = true;
            } },
        { "delete both", 1, [&] { u.key(Qt::Key_Delete); } },
        { "1st Derivative", 1, [&] { u.menu(-3.7, sine(-3.7), "1st Derivative"); } },
        { "zoom", 1, [&] { u.key(Qt::Key_PageDown); } },
        { "a function added in the function editor", 1,
            [&] {
                u.hover(2.5, 1);
                u.p.rightRelease(u.p.pixelOf(2.5, 1));
            } },
        { "paint", 0, [&] { paintedPage(page, 640, 480); } },
    };

    RyUndo& undo = *page.undoStack();
    const int groups = undo.GetNumUndo();
    std::vector<Snapshot> states = { Snapshot(page) };
    for (const Step& step : steps) {
        const int before = undo.GetNumUndo();
        step.edit();
        u.p.relayout();
        QVERIFY2(undo.GetNumUndo() - before == step.groups, step.name);
        states.emplace_back(page);
    }
    QCOMPARE(page.markedPoints().count(), 0);
    QCOMPARE(page.tangents().count(), 0);
    QCOMPARE(page.StoredFunctionCount(), 4);
    QVERIFY(page.functions().at(1).options.ShowDerivative);
    paintedPage(page, 640, 480).save(ryTestOutputPath("undo_sequence_end.png"));

    for (int i = int(steps.size()) - 1; i >= 0; --i) {
        if (steps[i].groups == 0)
            continue;
        for (int g = 0; g < steps[i].groups; ++g)
            page.Undo();
        u.p.relayout();
        QVERIFY2(Snapshot(page).differenceTo(states[i]).isEmpty(),
            qPrintable(QString("undo of %1: %2").arg(steps[i].name, Snapshot(page).differenceTo(states[i]))));
    }
    QCOMPARE(undo.GetNumUndo(), groups);
    // Redo gives the objects back as they are, selection included, so the
    // pages between are not those of the selections: only the end is.
    while (undo.GetNumRedo() > 0)
        page.Redo();
    u.p.relayout();
    int made = 0;
    for (const Step& step : steps)
        made += step.groups;
    QCOMPARE(undo.GetNumUndo() - groups, made);
    QCOMPARE(undo.GetNumRedo(), 0);
    QCOMPARE(Snapshot(page).differenceTo(states.back()), QString());
}

QTEST_MAIN(TestUndoEverything)
#include "tst_undoeverything.moc"
