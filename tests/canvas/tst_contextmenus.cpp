/*
 * Drives a graph page's context menus through a PointerPage, which records each opened menu's
 * entries in menus and triggers the entry whose text matches menuChoice. A test reaches a menu
 * either by moving the pointer and releasing the right button, or by handing a made-up hover tip
 * straight to the controller. The chosen command then changes function options, integrals, tables
 * or annotations, and the test compares that state, the number of undo groups, and the state after
 * Undo and Redo. The order matters: menuChoice must be set before the menu opens, and it stays set
 * for later menus until it is changed.
 */
#include "RyTestSupport.h"

#include "PointerPageSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "core/RyParameterString.h"
#include "function/RyOptionFunction4.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyTableOfValues.h"
#include "plot/RyPointOfInterest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

// The context menus of a graph page's input controller and the commands
// behind them: display switches, slope-line sizes, integral rotation, the
// table-of-values menu and adding annotations, each change one undo group;
// and annotations hit, selected, dragged and deleted like overlays.
class TestContextMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void functionMenuOnACurve();
    void menusByKind_data();
    void menusByKind();
    void menu3D();
    void functionEntriesOnlyForCompiledFunctions();
    void switchesFlipOneField_data();
    void switchesFlipOneField();
    void derivativeShownOnThePage();
    void domainMarks();
    void slopeLineSizes();
    void switchOutlivesTheFunctionEditor();
    void commandsCheckTheFunctionIndex();
    void integralRotation();
    void tableMenu();
    void addAnnotationFromTheTip();
    void addBlankAnnotation();
    void addWithoutAnnotationList();
    void annotationOverATable();
};

namespace
{

// The expected lists are compared whole and in order, so these three must come first in the 2D
// menus opened for a tip; the 3D menu holds nothing else.
const QStringList FirstThree = { "Edit Properties...", "Add Annotation", "Add Blank Annotation" };

// A shown hover tip naming a point of interest of kind `kind` on function
// `function`, as the page's tip builders write it.
RyAnnotation tipOf(int kind, int function, RyPoint at = RyPoint(1, 1))
{
    RyPointOfInterest poi;
    poi.type = kind;
    poi.fn = function;
    poi.point = at;
    RyAnnotation tip;
    tip.ObjectType = kind;
    tip.FunctionIndex = function;
    // The menu takes the kind from this encoded text, not from ObjectType: menusByKind replaces
    // the text while ObjectType keeps its value, and gets a different menu.
    tip.ParameterString = poi.SaveToTipString();
    tip.Show(true);
    return tip;
}

// The kind of point of interest the page's hover tip names; 0 while hidden.
int tipKind(PointerPage& p)
{
    // Visibility is asked first, so text held by a hidden tip is never reported as a kind.
    if (!p.page.tip().Visible)
        return 0;
    RyPointOfInterest poi;
    poi.LoadFromTipString(RyParameterString(p.page.tip().ParameterString));
    return poi.type;
}

QString checked(bool on, const char* text)
{
    // The conditional picks a char pointer, and wrapping it in a QString makes the + a string join
    // rather than pointer arithmetic. For example, checked(true, "Draw Arrows") gives "[x] Draw
    // Arrows".
    return QString(on ? "[x] " : "[ ] ") + text;
}

// The function entries of a curve's menu for these options.
QStringList functionEntries(const RyOptionFunction4& o)
{
    // "-" stands for a separator. The Domain Marks check follows ShowHigh and ignores ShowLow,
    // which domainMarks tests with the two ends set differently.
    return { "-", checked(o.ShowHigh, "Domain Marks"), checked(o.VAsym, "Vertical Asymptotes"),
        checked(o.HAsym, "Other Asymptotes"), checked(o.ShowFunctionArrows, "Draw Arrows"), "-",
        checked(o.ShowDerivative, "1st Derivative"), checked(o.ShowSecondDerivative, "2nd Derivative"),
        checked(o.PlotAsPoints, "Plot As Points") };
}

// A right click on plane point (x, y) after the pointer came to rest there,
// so the hover tip shows what lies under it (and the page has drawn it);
// the menu entry `choice` is triggered.
void rightClick(PointerPage& p, double x, double y, const QString& choice = QString())
{
    // Assigned even when choice is empty, so an entry chosen by an earlier click is not triggered
    // again.
    p.menuChoice = choice;
    // Move and release use the same pixel, so the release lands on the point the tip was made for.
    const QPoint at = p.pixelOf(x, y);
    p.move(at);
    shownPage(p.page, 640, 480);
    p.rightRelease(at);
}

// A table of values of function 0 placed at page pixel `at`, laid out by a
// paint.
RyTableOfValues* addTable(PointerPage& p, QPoint at)
{
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    table->origin = at;
    p.page.AddTableOfValues(table);
    // The table's boundingRect is filled in by painting, so callers can aim at it only after this.
    p.relayout();
    return table;
}

// The 2D or 3D menu for `tip`, opened as the right release opens it: the
// controller has taken the page and its undo stack (here from a key that
// does nothing).
void openMenu(PointerPage& p, const RyAnnotation& tip, QPoint global = QPoint(), bool in3D = false)
{
    // Without this key the controller would not yet hold the page and undo stack that the menu's
    // commands work on. F5 is used because it leaves the page unchanged.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip());
    if (in3D)
        p.controller()._load3Dpopupmenu(tip, global);
    else
        p.controller()._loadpopupmenu(tip, global);
}

// The options of function i.
RyOptionFunction4& optionsOf(PointerPage& p, int i)
{
    // This is a reference into the page's function list. It dangles once the list is replaced or
    // its storage moves, so tests that change the list call this again instead of keeping the
    // result.
    return p.page.functions()[i].options;
}

} // namespace

void TestContextMenus::initTestCase()
{
    // Runs once before the other tests; if it fails, Qt Test skips them.
    QVERIFY(ryUseProgramSettings());
}

void TestContextMenus::functionMenuOnACurve()
{
    PointerPage p({ "y=x^2" });
    QSignalSpy focus(&p.controller(), &RyG5UiInterface::movingFocus);
    optionsOf(p, 0).ShowDerivative = true;
    // ShowLow is turned off while the expected Domain Marks entry is built from ShowHigh, so a
    // menu that looked at the lower end could fail the comparison below.
    optionsOf(p, 0).ShowLow = false;
    const QPoint at = p.pixelOf(2, 4);
    QVERIFY(p.move(at));
    QCOMPARE(tipKind(p), int(POI_ON_FUNCTION));
    QVERIFY(p.rightRelease(at));

    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(p.menus[0], FirstThree + functionEntries(optionsOf(p, 0)));
    QVERIFY(p.menus[0].contains("[x] 1st Derivative"));
    // The release passes a page pixel, but the menu must be given a screen position.
    QCOMPARE(p.menuPositions[0], p.page.mapToGlobal(at));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(p.controller().menuFunction(), 0);
    QCOMPARE(p.controller().menuTip().ParameterString, p.page.tip().ParameterString);
    // Nothing was chosen, so opening the menu by itself must leave the undo stack empty.
    QCOMPARE(p.undoGroups(), 0);
    QVERIFY(p.editorKeys.isEmpty());
}

void TestContextMenus::menusByKind_data()
{
    // The extra column holds what follows the three common entries, so an empty list means the
    // menu ends after them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("extra");

    const QStringList none;
    QTest::newRow("crossing") << int(POI_INTERSECTION) << none;
    QTest::newRow("tangent") << int(POI_HIT_TANGENT) << none;
    QTest::newRow("marked point") << int(POI_HIT_MARKED_POINT) << none;
    QTest::newRow("ruler") << int(POI_HIT_RULER) << none;
    QTest::newRow("arc length") << int(POI_HIT_ARC_LENGTH) << none;
    QTest::newRow("integral") << int(POI_HIT_INTEGRAL)
                              << QStringList { "Rotate Around x Axis", "Rotate Around y Axis" };
    QTest::newRow("solid") << int(POI_HIT_SOLID) << QStringList { "Remove Volume of Rotation" };
    QTest::newRow("parametric curve") << int(POI_ON_PARAMETRIC_FUNCTION)
                                      << QStringList { "-", "[x] Domain Marks", "[ ] Draw Arrows", "-",
                                             "[x] Show Direction of Parameter", "[ ] Plot As Points" };
    QTest::newRow("slope field") << int(POI_SLOPE_FIELD)
                                 << QStringList { "-", "[ ] Extra Large Slope Lines", "[ ] Large Slope Lines",
                                        "[x] Normal Slope Lines", "[ ] Small Slope Lines" };
}

void TestContextMenus::menusByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, extra);

    PointerPage p({ "y=x" });
    // These values match the marks written in the data rows: ShowHigh gives "[x] Domain Marks" for
    // the parametric curve, and PlotAsPoints off gives "[ ] Plot As Points".
    optionsOf(p, 0).ShowHigh = true;
    optionsOf(p, 0).ShowFunctionArrows = false;
    optionsOf(p, 0).ShowParameterDirection = true;
    optionsOf(p, 0).PlotAsPoints = false;
    // The ratio is off 1 by 4e-9, and the slope field row still expects "[x] Normal Slope Lines",
    // so the match has to allow a small tolerance.
    optionsOf(p, 0).slopeRatio = 1.000000004;
    QSignalSpy focus(&p.controller(), &RyG5UiInterface::movingFocus);
    openMenu(p, tipOf(kind, 0), QPoint(7, 9));
    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(p.menus[0], FirstThree + extra);
    // _loadpopupmenu takes a screen position and uses it unchanged, unlike the release path, which
    // maps a page pixel first.
    QCOMPARE(p.menuPositions[0], QPoint(7, 9));
    QCOMPARE(focus.count(), 1);

    // A tip text that is not a point of interest counts as kind 0: the
    // function's switches.
    RyAnnotation plain = tipOf(kind, 0);
    plain.ParameterString = "fn:0";
    openMenu(p, plain, QPoint());
    QCOMPARE(p.menus[1], FirstThree + functionEntries(optionsOf(p, 0)));
    QCOMPARE(focus.count(), 2);
}

void TestContextMenus::menu3D()
{
    PointerPage p({ "z=x*y" });
    // The option alone does not redraw the page, so a relayout follows before the pointer is used
    // on it.
    p.page.graphOptions().mode3D = true;
    p.relayout();
    QSignalSpy focus(&p.controller(), &RyG5UiInterface::movingFocus);
    // The tip names a curve, which in 2D would bring nine more entries; the 3D menu leaves them
    // out.
    openMenu(p, tipOf(POI_ON_FUNCTION, 0), QPoint(3, 4), true);
    QCOMPARE(p.menus, (QList<QStringList> { FirstThree }));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(p.controller().menuFunction(), 0);

    // A right release on a 3D page over the hover tip opens this menu.
    const QPoint centre(320, 240);
    p.move(centre);
    QVERIFY(p.page.tip().Visible);
    QVERIFY(p.rightRelease(centre));
    QCOMPARE(p.menus.size(), 2);
    QCOMPARE(p.menus[1], FirstThree);
    QCOMPARE(focus.count(), 2);
}

void TestContextMenus::functionEntriesOnlyForCompiledFunctions()
{
    // Two of the three functions compile: index 2 is not below the count of
    // compiled functions, so its curve's menu has no switches.
    PointerPage p({ "y=x", "y=", "y=x^2" });
    // "y=" has no right side and does not compile, so the count is 2 while the list still has
    // indices 0 to 2.
    QCOMPARE(p.page.NumberFunctions(), 2);
    // The point (3, 9) lies on y=x^2 and well away from y=x, which is at 3 there, so the tip must
    // name index 2.
    rightClick(p, 3, 9);
    QCOMPARE(tipKind(p), int(POI_ON_FUNCTION));
    QCOMPARE(p.controller().menuFunction(), 2);
    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(p.menus[0], FirstThree);

    // The first function keeps its switches.
    rightClick(p, 5, 5);
    QCOMPARE(p.controller().menuFunction(), 0);
    // The 9 is two separators plus seven switches, as functionEntries lists them.
    QCOMPARE(p.menus[1].size(), FirstThree.size() + 9);
}

namespace
{

// Ties a menu entry, and the kind of point whose menu shows it, to the option it flips. The
// pointer to member lets one test body read and write whichever field the row names.
struct Switch {
    const char* entry;
    int kind;
    bool RyOptionFunction4::*field;
};

// clang-format off
const Switch Switches[] = {
    { "1st Derivative", POI_ON_FUNCTION, &RyOptionFunction4::ShowDerivative },
    { "2nd Derivative", POI_ON_FUNCTION, &RyOptionFunction4::ShowSecondDerivative },
    { "Plot As Points", POI_ON_FUNCTION, &RyOptionFunction4::PlotAsPoints },
    { "Vertical Asymptotes", POI_ON_FUNCTION, &RyOptionFunction4::VAsym },
    { "Other Asymptotes", POI_ON_FUNCTION, &RyOptionFunction4::HAsym },
    { "Draw Arrows", POI_ON_FUNCTION, &RyOptionFunction4::ShowFunctionArrows },
    { "Show Direction of Parameter", POI_ON_PARAMETRIC_FUNCTION, &RyOptionFunction4::ShowParameterDirection },
    { "Plot As Points", POI_ON_PARAMETRIC_FUNCTION, &RyOptionFunction4::PlotAsPoints },
    { "Draw Arrows", POI_ON_PARAMETRIC_FUNCTION, &RyOptionFunction4::ShowFunctionArrows },
};
// clang-format on

} // namespace

void TestContextMenus::switchesFlipOneField_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("before");
    for (int i = 0; i < int(std::size(Switches)); ++i) {
        for (bool before : { false, true }) {
            // The kind is part of the row name because "Plot As Points" and "Draw Arrows" appear
            // under two kinds and would otherwise give duplicate names.
            const QString name = QStringLiteral("%1 on kind %2, %3")
                                     .arg(Switches[i].entry)
                                     .arg(Switches[i].kind)
                                     .arg(before ? "on" : "off");
            QTest::newRow(qPrintable(name)) << i << before;
        }
    }
}

void TestContextMenus::switchesFlipOneField()
{
    QFETCH(int, which);
    QFETCH(bool, before);
    const Switch& s = Switches[which];

    PointerPage p({ "y=x", "y=-x+1" });
    // The dot binds tighter than .*, so this reads s.field first and then applies it to the
    // options of function 1.
    optionsOf(p, 1).*s.field = before;
    // Both are copies taken before the command. Comparing whole option sets afterwards shows that
    // no other field of function 1, and nothing in function 0, was touched.
    const RyOptionFunction4 first = optionsOf(p, 0);
    RyOptionFunction4 expected = optionsOf(p, 1);
    expected.*s.field = !before;
    // Cleared here so that finding it set below proves the command set it, not the setup.
    p.page.setDisplayChange(false);

    p.menuChoice = s.entry;
    openMenu(p, tipOf(s.kind, 1), QPoint());
    // The entries are recorded before the choice is triggered, so the mark shows the old value
    // although the field has already flipped.
    QVERIFY(p.menus[0].contains(checked(before, s.entry)));
    QCOMPARE(optionsOf(p, 1), expected);
    QCOMPARE(optionsOf(p, 0), first);
    QVERIFY(p.page.displayChange());
    QCOMPARE(p.undoGroups(), 1);

    p.page.Undo();
    QCOMPARE(optionsOf(p, 1).*s.field, before);
    p.page.Redo();
    QCOMPARE(optionsOf(p, 1), expected);
}

void TestContextMenus::derivativeShownOnThePage()
{
    PointerPage p({ "y=0.25*x^2" });
    // y' = x/2 passes (6.3, 3.15), far from the curve, between grid lines.
    const QRect around = QRect(p.pixelOf(6.3, 3.15), QSize(1, 1)).adjusted(-3, -3, 3, 3);
    // The 1 by 1 rectangle grows by 3 on each side to 7 by 7 pixels. At x = 6.3 the curve itself
    // is at about 9.9, so a change in this patch is not the curve's.
    const QImage before = paintedPage(p.page, 640, 480).copy(around);

    // The curve passes through (2, 1), since 0.25 * 2^2 = 1, and the derivative patch is far
    // enough away to compare separately.
    rightClick(p, 2, 1, "1st Derivative");
    QVERIFY(optionsOf(p, 0).ShowDerivative);
    const QImage after = paintedPage(p.page, 640, 480);
    after.save(ryTestOutputPath("contextmenus_first_derivative.png"));
    QVERIFY(after.copy(around) != before);
    // A changed patch alone could come from anything drawn there; the pen colour ties it to the
    // first derivative.
    QVERIFY(colourNear(after, p.pixelOf(6.3, 3.15), p.page.functions()[0].options.FirstDerivPen.color()));

    p.page.Undo();
    QVERIFY(!optionsOf(p, 0).ShowDerivative);
    // The patch must match pixel for pixel, so undo has to remove the drawn line as well as reset
    // the option.
    QCOMPARE(paintedPage(p.page, 640, 480).copy(around), before);
}

void TestContextMenus::domainMarks()
{
    PointerPage p({ "y=x" });
    // Holding this reference is fine here because the function list keeps its size and the
    // commands change the options in place.
    RyOptionFunction4& o = optionsOf(p, 0);
    p.menuChoice = "Domain Marks";

    // The check mark follows the upper end alone; one end on switches both
    // on.
    o.ShowLow = false;
    o.ShowHigh = true;
    openMenu(p, tipOf(POI_ON_FUNCTION, 0), QPoint());
    QVERIFY(p.menus[0].contains("[x] Domain Marks"));
    QVERIFY(o.ShowLow && o.ShowHigh);
    QCOMPARE(p.undoGroups(), 1);

    // Both on switch both off; one undo gives both back.
    openMenu(p, tipOf(POI_ON_FUNCTION, 0), QPoint());
    QVERIFY(!o.ShowLow && !o.ShowHigh);
    QCOMPARE(p.undoGroups(), 2);
    p.page.Undo();
    QVERIFY(o.ShowLow && o.ShowHigh);
    p.page.Undo();
    // The record must keep the two ends separately: undoing the first choice gives back low off
    // and high on, which one shared on/off value could not express.
    QVERIFY(!o.ShowLow && o.ShowHigh);
    p.page.Redo();
    QVERIFY(o.ShowLow && o.ShowHigh);

    // Only the lower end on: unchecked, both switched on.
    o.ShowLow = true;
    o.ShowHigh = false;
    openMenu(p, tipOf(POI_ON_PARAMETRIC_FUNCTION, 0), QPoint());
    QVERIFY(p.menus.last().contains("[ ] Domain Marks"));
    QVERIFY(o.ShowLow && o.ShowHigh);
}

void TestContextMenus::slopeLineSizes()
{
    PointerPage p({ "y'=x" });
    RyOptionFunction4& o = optionsOf(p, 0);
    // Opens the slope-field menu at a given ratio and returns the texts of its checked entries.
    // The empty menuChoice means nothing is triggered, so these calls add no undo groups, and the
    // count below starts from zero.
    const auto checkedSizes = [&](double ratio) {
        o.slopeRatio = ratio;
        p.menuChoice.clear();
        openMenu(p, tipOf(POI_SLOPE_FIELD, 0), QPoint());
        QStringList on;
        for (const QString& entry : p.menus.last()) {
            if (entry.startsWith("[x] "))
                on.append(entry.mid(4));
        }
        return on;
    };
    // Off 0.5 by 9.9e-9, this still counts as Large, while 0.50000002 two lines on is off by 2e-8
    // and checks nothing. The accepted distance therefore lies between the two.
    QCOMPARE(checkedSizes(0.5000000099), QStringList { "Large Slope Lines" });
    QCOMPARE(checkedSizes(2.000000005), QStringList { "Small Slope Lines" });
    QCOMPARE(checkedSizes(0.50000002), QStringList());
    // The stored size is 0.333333333, with nine digits. Both this value and 1.0 / 3 differ from it
    // by about 3e-10 and match, while 0.34 does not.
    QCOMPARE(checkedSizes(0.3333333333), QStringList { "Extra Large Slope Lines" });
    QCOMPARE(checkedSizes(1.0 / 3), QStringList { "Extra Large Slope Lines" });
    QCOMPARE(checkedSizes(0.34), QStringList());

    // This value differs from 0.7 only in its last bits and matches none of the sizes, so undo
    // must restore the exact double rather than a rounded number or a menu size.
    const double former = 0.7000000000000001;
    o.slopeRatio = former;
    p.menuChoice = "Small Slope Lines";
    openMenu(p, tipOf(POI_SLOPE_FIELD, 0), QPoint());
    QCOMPARE(o.slopeRatio, 2.0);
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    // QCOMPARE treats nearly equal doubles as equal, so an exact check needs == inside QVERIFY.
    QVERIFY(o.slopeRatio == former);
    p.page.Redo();
    QCOMPARE(o.slopeRatio, 2.0);

    const QList<QPair<QString, double>> sizes = { { "Extra Large Slope Lines", 0.333333333 },
        { "Large Slope Lines", 0.5 }, { "Normal Slope Lines", 1.0 } };
    for (const auto& size : sizes) {
        p.menuChoice = size.first;
        openMenu(p, tipOf(POI_SLOPE_FIELD, 0), QPoint());
        QVERIFY(o.slopeRatio == size.second);
    }
    // One group from the Small choice, which Redo brought back, plus one for each of the three
    // sizes in the loop.
    QCOMPARE(p.undoGroups(), 4);
}

void TestContextMenus::switchOutlivesTheFunctionEditor()
{
    // The boundary relation of the inequality is appended and removed by
    // every paint, and the editor's undo replaces the whole function list:
    // the switch's record finds its field by function index.
    PointerPage p({ "y=x", "y<x^2-3" });
    p.menuChoice = "1st Derivative";
    openMenu(p, tipOf(POI_ON_FUNCTION, 1), QPoint());
    QVERIFY(optionsOf(p, 1).ShowDerivative);
    // This paint adds and removes the boundary relation, so the record made above has to survive a
    // list that was changed in between.
    p.relayout();

    // Replaces the editor dialog: it appends twenty functions and returns true to report an
    // accepted edit. Growing the list can move its storage, which would break a record that held a
    // pointer to the option.
    p.editors->functionEditor = [](RyGraphWidget* page, const QString&) {
        for (int i = 0; i < 20; ++i) {
            RyFunction5 function;
            function.options = page->graphOptions().functionStyles[i % 10];
            // Set after the style is copied in, since that assignment replaces the whole option
            // set, Entered included.
            function.options.Entered = QStringLiteral("y=%1").arg(i);
            page->functions().append(function);
        }
        return true;
    };
    const int before = p.page.functions().size();
    QVERIFY(p.controller().EditFunctions(&p.page, p.page.undoStack(), 0));
    QCOMPARE(p.page.functions().size(), before + 20);
    p.relayout();
    QCOMPARE(p.undoGroups(), 2);

    // Undo runs in reverse: this one takes back the editor's twenty functions, and the next takes
    // back the switch.
    p.page.Undo();
    p.relayout();
    QCOMPARE(p.page.functions().size(), before);
    QVERIFY(optionsOf(p, 1).ShowDerivative);
    p.page.Undo();
    QVERIFY(!optionsOf(p, 1).ShowDerivative);
    p.page.Redo();
    QVERIFY(optionsOf(p, 1).ShowDerivative);
}

void TestContextMenus::commandsCheckTheFunctionIndex()
{
    // A menu kept from a page that had more functions: the commands touch
    // nothing and record nothing.
    PointerPage p({ "y=x" });
    // The tip names function 3 on a page whose only index is 0. The menu still opens, but it has
    // no ratio to read and so checks no size.
    openMenu(p, tipOf(POI_SLOPE_FIELD, 3), QPoint());
    QVERIFY(p.menus[0].filter("[x]").isEmpty());
    const RyOptionFunction4 before = optionsOf(p, 0);
    // The slots are called by name because the menu for one kind offers only some of them.
    // invokeMethod returns false for an unknown name, so a renamed slot fails here instead of
    // being passed over.
    for (const char* slot : { "Flip1stDerivative", "Flip2ndDerivative", "FlipPlotAsPoints",
             "FlipShowParameterDirection", "FlipHAsym", "FlipVAsym", "FlipShowDomain", "FlipDrawArrows",
             "setExtraLargeSlopeLines", "setLargeSlopeLines", "setNormalSlopeLines", "setSmallSlopeLines" })
        QVERIFY(QMetaObject::invokeMethod(&p.controller(), slot));
    QCOMPARE(optionsOf(p, 0), before);
    QCOMPARE(p.undoGroups(), 0);

    // A record whose function went away does nothing on undo and redo.
    p.menuChoice = "Plot As Points";
    openMenu(p, tipOf(POI_ON_FUNCTION, 0), QPoint());
    QVERIFY(optionsOf(p, 0).PlotAsPoints);
    // Emptied without an undo record, so the record for function 0 is still on the stack when its
    // function is gone.
    p.page.functions().clear();
    p.page.Undo();
    p.page.Redo();
    QVERIFY(p.page.functions().isEmpty());
}

void TestContextMenus::integralRotation()
{
    PointerPage p({ "y=x^2" });
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "0";
    integral->toText = "2";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    p.relayout();
    // Both signals append to one list, so the later comparison checks their order as well as their
    // number.
    QStringList signalled;
    connect(&p.controller(), &RyG5UiInterface::forceUpdate, this, [&] { signalled << "forceUpdate"; });
    connect(
        &p.controller(), &RyG5UiInterface::editedFunctions, this, [&] { signalled << "editedFunctions"; });

    // Without a current integral nothing happens.
    p.page.currentIntegral = -1;
    p.menuChoice = "Rotate Around y Axis";
    openMenu(p, tipOf(POI_HIT_INTEGRAL, 0), QPoint());
    QCOMPARE(integral->rotation, 0);
    QCOMPARE(p.undoGroups(), 0);
    QVERIFY(signalled.isEmpty());

    p.page.currentIntegral = 0;
    openMenu(p, tipOf(POI_HIT_INTEGRAL, 0), QPoint());
    // As used here, rotation is 0 for a plain integral, 1 for the x axis and 2 for the y axis.
    QCOMPARE(integral->rotation, 2);
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(signalled, (QStringList { "forceUpdate", "editedFunctions" }));
    // Rotating makes a solid, so the page must also have switched to 3D.
    QVERIFY(p.page.in3DMode());
    p.page.Undo();
    QCOMPARE(integral->rotation, 0);
    p.page.Redo();
    QCOMPARE(integral->rotation, 2);

    p.menuChoice = "Rotate Around x Axis";
    openMenu(p, tipOf(POI_HIT_INTEGRAL, 0), QPoint());
    // Choosing the other axis replaces 2 with 1 directly, without removing the first solid.
    QCOMPARE(integral->rotation, 1);

    // The solid's own menu turns it back into an integral.
    p.menuChoice = "Remove Volume of Rotation";
    openMenu(p, tipOf(POI_HIT_SOLID, 0), QPoint());
    QCOMPARE(integral->rotation, 0);
    QCOMPARE(p.undoGroups(), 3);
    p.page.Undo();
    // Undoing the removal gives back the x-axis solid, the state just before it, not the earlier
    // y-axis one.
    QCOMPARE(integral->rotation, 1);
}

void TestContextMenus::tableMenu()
{
    PointerPage p({ "y=x" });
    // At x = -8 the line y=x is at -8, so a table placed at (-8, 8) starts far from the curve, and
    // a click inside it finds no tip.
    RyTableOfValues* table = addTable(p, p.pixelOf(-8, 8));
    const QPoint inside = table->boundingRect.center();
    // An empty box would mean the table was never laid out, and the clicks at its centre would be
    // meaningless.
    QVERIFY(table->boundingRect.width() > 10);
    const qint32 style = table->options.style;
    // A vertical style and its horizontal partner are 4 apart, so flipping adds or subtracts 4 and
    // a second flip returns to the starting style.
    const qint32 flipped = RyTableOfValues::isVertical(style) ? style + 4 : style - 4;
    QVERIFY(RyTableOfValues::isVertical(flipped) != RyTableOfValues::isVertical(style));

    // No tip, no annotation: the table menu.
    QVERIFY(p.rightRelease(inside));
    QVERIFY(!p.page.tip().Visible);
    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(p.menus[0],
        (QStringList { "Edit Table Properties...", "Copy Data to Clipboard", "Change Orientation" }));
    QCOMPARE(p.menuPositions[0], p.page.mapToGlobal(inside));
    QVERIFY(p.editorKeys.isEmpty());

    p.menuChoice = "Change Orientation";
    QVERIFY(p.rightRelease(inside));
    QCOMPARE(table->options.style, flipped);
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    QCOMPARE(table->options.style, style);
    p.page.Redo();
    QCOMPARE(table->options.style, flipped);
    // Turning the table changes its box only once it is painted, so the next click needs a fresh
    // centre.
    p.relayout();
    const QPoint turned = table->boundingRect.center();
    QVERIFY(p.rightRelease(turned));
    QCOMPARE(table->options.style, style);
    QCOMPARE(p.undoGroups(), 2);

    // The data goes to the clipboard; the page does not change.
    QGuiApplication::clipboard()->clear();
    p.menuChoice = "Copy Data to Clipboard";
    QVERIFY(p.rightRelease(turned));
    QVERIFY(!table->clipboardText().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), table->clipboardText());
    QCOMPARE(p.undoGroups(), 2);
}

void TestContextMenus::addAnnotationFromTheTip()
{
    // This parabola peaks at (2, 4), so the pointer there gives a local maximum tip rather than a
    // plain curve tip.
    PointerPage p({ "y=4-(x-2)^2" });
    RyAnnotationList& list = *p.page.annotations();
    p.menuChoice = "Add Annotation";
    const QPoint top = p.pixelOf(2, 4);
    p.move(top);
    QCOMPARE(tipKind(p), int(POI_LOCAL_MAXIMUM));
    p.relayout();
    // A copy, taken before the release, because the annotation must equal the tip as it was when
    // the menu was opened.
    const RyAnnotation tip = p.page.tip();
    QVERIFY(p.rightRelease(top));

    QCOMPARE(list.count(), 1);
    const RyAnnotation* added = list.at(0);
    QCOMPARE(added->ParameterString, tip.ParameterString);
    QCOMPARE(RyParameterString(added->ParameterString).GetType(), QStringLiteral("POI4"));
    QCOMPARE(added->Html, tip.Html);
    QCOMPARE(added->AnchorPoint, tip.AnchorPoint);
    QVERIFY(added->Anchored);
    QVERIFY(added->Shown && added->Visible);
    QVERIFY(!added->Selected);
    QCOMPARE(p.page.pointedAnnotation(), 0);
    QCOMPARE(p.undoGroups(), 1);

    // The annotation stays where the tip was when the pointer moves away.
    p.move(p.pixelOf(6, -8));
    QVERIFY(!p.page.tip().Visible);
    const QImage image = paintedPage(p.page, 640, 480);
    image.save(ryTestOutputPath("contextmenus_annotation_from_tip.png"));
    QVERIFY(image.rect().contains(added->Rect.toRect()));
    QVERIFY(colourNear(image, added->Rect.center(), Qt::black, 12, 60));

    p.page.Undo();
    QCOMPARE(list.count(), 0);
    p.page.Redo();
    QCOMPARE(list.count(), 1);
    // The pointer itself is compared: the undo record must keep the removed annotation and put the
    // same object back, not build a copy.
    QCOMPARE(list.at(0), added);
}

void TestContextMenus::addBlankAnnotation()
{
    PointerPage p({ "y=x" });
    RyAnnotationList& list = *p.page.annotations();
    // Turned on in the page's defaults so that the check on the blank annotation proves it
    // switches this off for itself.
    p.page.annotationOptions().MoveWithPoint = true;
    // One annotation from the tip first, so the blank one comes second.
    rightClick(p, 2, 2, "Add Annotation");
    QCOMPARE(list.count(), 1);
    p.relayout();

    rightClick(p, 5, 5, "Add Blank Annotation");
    QCOMPARE(list.count(), 2);
    RyAnnotation* blank = list.at(1);
    QVERIFY(blank->Html.contains("Right Click to Edit"));
    QCOMPARE(blank->Options.AnchorType, NoAnchor);
    QVERIFY(!blank->Anchored);
    QVERIFY(!blank->Options.MoveWithPoint);
    QVERIFY(blank->Visible);
    QVERIFY(
        blank->ParameterString.isEmpty() || RyParameterString(blank->ParameterString).GetType() != "POI4");
    // A blank annotation is anchored to no point, so its position comes from the right click, both
    // in plane coordinates and as a page pixel.
    QCOMPARE(blank->AnchorPoint, p.controller().rightClickPosition());
    QCOMPARE(blank->Anchor, QPointF(p.controller().rightClickAnchor()));
    QCOMPARE(p.controller().rightClickAnchor(), p.pixelOf(5, 5));
    QCOMPARE(p.page.pointedAnnotation(), 1);
    QCOMPARE(p.undoGroups(), 2);

    // Drawn where the tip's box was, near the click.
    p.move(p.pixelOf(-7, 8));
    p.relayout();
    QVERIFY(QRectF(blank->Rect).intersects(QRectF(p.controller().menuTip().Rect)));
    QVERIFY((blank->Rect.topLeft() - QPointF(p.pixelOf(5, 5))).manhattanLength() < 80);

    p.page.Undo();
    QCOMPARE(list.count(), 1);
    p.page.Redo();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1), blank);
}

void TestContextMenus::addWithoutAnnotationList()
{
    // The last argument leaves the page without an annotation list, as the next check confirms.
    // The commands then hand the annotation out through the addAnnotation signal and record no
    // undo.
    PointerPage p({ "y=x" }, "-10", "10", "-10", "10", false);
    QVERIFY(!p.page.annotations());
    // Holds copies, since the signal passes a reference that is not known to outlive the call.
    QList<RyAnnotation> added;
    connect(&p.controller(), &RyG5UiInterface::addAnnotation, this,
        [&](const RyAnnotation& annotation) { added.append(annotation); });
    rightClick(p, 2, 2, "Add Annotation");
    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added[0].ParameterString, p.controller().menuTip().ParameterString);
    QCOMPARE(p.undoGroups(), 0);

    rightClick(p, 3, 3, "Add Blank Annotation");
    QCOMPARE(added.count(), 2);
    QVERIFY(added[1].Html.contains("Right Click to Edit"));
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.page.pointedAnnotation(), -1);
}

void TestContextMenus::annotationOverATable()
{
    PointerPage p({ "y=x" });
    RyAnnotationList& list = *p.page.annotations();
    RyTableOfValues* table = addTable(p, p.pixelOf(-9, 9));
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(p.page.AddIntegral(integral), 0);

    // An annotation whose box lies on the table.
    auto* note = new RyAnnotation(&p.page.annotationOptions());
    // With this off, Offset is a position in page pixels, which lets the test put the box 5 pixels
    // inside the table's corner.
    note->Options.MoveWithPoint = false;
    note->Offset = RyVector(table->boundingRect.left() + 5, table->boundingRect.top() + 5);
    note->setFromPlainText("Note");
    // An annotation built by hand has to be made visible here, whereas the menu commands do that
    // themselves.
    note->Visible = true;
    QCOMPARE(list.push_back(note), 0);
    p.relayout();
    const QPoint on = note->Rect.center().toPoint();
    QVERIFY(table->boundingRect.contains(on));

    // The press selects the annotation, not the table; the release keeps it.
    QVERIFY(p.press(on));
    QCOMPARE(p.page.pointedAnnotation(), 0);
    // The table under the pointer still becomes the current one, but only the annotation is
    // selected.
    QCOMPARE(p.page.currentTableOfValues, 0);
    QVERIFY(note->Selected);
    QVERIFY(!table->selected);
    const RyVector offset = note->Offset;
    // Two moves show that the drag is measured from the press point: after 30 and then 40 pixels
    // the offset has grown by 40, not 70.
    QVERIFY(p.move(on + QPoint(30, 17)));
    QVERIFY(p.move(on + QPoint(40, 25)));
    QCOMPARE(note->Offset.dx, offset.dx + 40);
    QCOMPARE(note->Offset.dy, offset.dy + 25);
    QCOMPARE(table->origin, p.pixelOf(-9, 9));
    p.release(on + QPoint(40, 25));
    QVERIFY(note->Selected);
    QVERIFY(!table->selected);
    // Dragging the annotation changed its Offset but added no undo group.
    QCOMPARE(p.undoGroups(), 0);

    // A right release on the annotation reaches its editor, not the table
    // menu.
    p.relayout();
    QVERIFY(p.rightRelease(note->Rect.center().toPoint()));
    QVERIFY(p.menus.isEmpty());
    QVERIFY(p.editorKeys.isEmpty());

    // Select all takes the annotation; a delete of it, the integral and the
    // table is one group, and undo puts each back at the end of its list.
    p.page.tablesOfValues().ClearSelection();
    list.ClearSelection();
    p.controller().SelectAll(&p.page);
    QVERIFY(note->Selected);
    QVERIFY(integral->selected && table->selected);
    // Added after SelectAll and therefore unselected, it survives the delete. It then sits at
    // index 0, which is why undo puts the note back at index 1.
    auto* second = new RyAnnotation(&p.page.annotationOptions());
    list.push_back(second);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QVERIFY(p.controller().KeyDown(&p.page, p.page.undoStack(), &del, p.page.tip()));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0), second);
    QCOMPARE(p.page.integrals().count(), 0);
    QCOMPARE(p.page.tablesOfValues().count(), 0);
    p.page.Undo();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1), note);
    QCOMPARE(p.page.integrals().at(0), integral);
    QCOMPARE(p.page.tablesOfValues().at(0), table);

    // The band selects an annotation it holds whole.
    auto* aside = new RyAnnotation(&p.page.annotationOptions());
    aside->Options.MoveWithPoint = false;
    const QPoint corner = p.pixelOf(3, -5);
    aside->Offset = RyVector(corner.x(), corner.y());
    aside->setFromPlainText("Aside");
    aside->Visible = true;
    list.push_back(aside);
    list.ClearSelection();
    p.relayout();
    // Taken after the relayout, because the band must enclose the box as it is drawn.
    const QRect box = aside->Rect.toRect();
    // Three pixels outside the corner, the press misses the annotation and starts a band instead
    // of a drag.
    p.press(box.topLeft() - QPoint(3, 3));
    QVERIFY(p.controller().bandActive());
    QVERIFY(p.move(box.bottomRight() + QPoint(3, 3)));
    QVERIFY(p.release(box.bottomRight() + QPoint(3, 3)));
    QVERIFY(aside->Selected);
    // The note lies up by the table, outside the band, so it must stay unselected.
    QVERIFY(!note->Selected);
}

// Supplies the application object that the page widget and the clipboard need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestContextMenus)
#include "tst_contextmenus.moc"
