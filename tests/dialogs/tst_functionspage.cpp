/*
 * Edits the page's text box and widgets and then reads the functions and options of the graph
 * widget behind it, so a check sees what the page really stored. Each test, and each data row,
 * gets a new graph widget in init(), prepares its functions and options, and then calls
 * makePage(), so that the page starts from the prepared state. Edits reach the graph widget at
 * once, while update() writes the page back as a whole and puts the stored text into the box.
 * Tests that need parsed types or sample points paint the graph first.
 */
#include "RyTestSupport.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/RyPointMark1.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/RyGFunctionsPage.h"
#include "equation/RyFontSetup.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

// The "Function Properties" page on a working copy: the function text, one
// function per line with its style kept by line number, the selected line's
// widgets, the shading and the angle unit.
class TestFunctionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linesBecomeFunctions_data();
    void linesBecomeFunctions();
    void newLinesTakeTheStyleOfTheirLine();
    void emptyLineInsertedAtTheTop();
    void boundaryRelationsStayOutOfTheText();
    void typedCaseIsLowered_data();
    void typedCaseIsLowered();
    void typedPointIsDrawnAsTyped_data();
    void typedPointIsDrawnAsTyped();
    void principalArgumentAsTyped_data();
    void principalArgumentAsTyped();
    void everyCapitalNamesAPoint_data();
    void everyCapitalNamesAPoint();
    void movingTheCursorChangesNoStyle();
    void styleChangeStaysWithItsLine();
    void storedStyleNoItemOffersIsKept();
    void solidShadingOnlyForTheFeasibleRegion();
    void gradsShowAsRadians();
    void setAsDefaultFromLineFifteen();

private:
    // Finds a widget of the page by object name and type together. The result is null when no
    // widget matches both, so the names used here must be the ones the page gives its widgets.
    template <class T> T* child(const char* name) { return m_page->findChild<T*>(QString::fromLatin1(name)); }
    QTextEdit* entry() { return child<QTextEdit>("functionEntry"); }
    // Puts the cursor at the start of line `line` of the box.
    void moveToLine(int line);
    // Kept apart from init() because most tests must change m_copy before the page reads it. Call
    // it before entry(), child() or moveToLine(), which all go through m_page.
    void makePage();

    // Owned by the test and without a parent, so cleanup() has to delete it.
    RyGraphWidget* m_copy = nullptr;
    RyGFunctionsPage* m_page = nullptr;
};

void TestFunctionsPage::initTestCase()
{
    // A failure here stops the whole run, since Qt Test runs no test function after a failed
    // initTestCase().
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestFunctionsPage::init()
{
    m_copy = new RyGraphWidget(nullptr, false, false, 1.0);
}

void TestFunctionsPage::makePage()
{
    m_page = new RyGFunctionsPage(m_copy);
}

void TestFunctionsPage::cleanup()
{
    // The page goes first because it was built on m_copy. It is null when a test ended before
    // makePage(), and deleting null does nothing. Resetting both pointers keeps a later cleanup()
    // from deleting the same object twice.
    delete m_page;
    m_page = nullptr;
    delete m_copy;
    m_copy = nullptr;
}

void TestFunctionsPage::moveToLine(int line)
{
    // Blocks count from 0, as the functions do, so `line` is also the index into
    // m_copy->functions(). Setting the cursor on the box itself is what makes the page change its
    // selected function; a cursor on the document alone would not move the box's own.
    QTextCursor cursor(entry()->document()->findBlockByNumber(line));
    entry()->setTextCursor(cursor);
}

void TestFunctionsPage::linesBecomeFunctions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    // An empty box still counts as one line, so it gives one function with an empty entry and not
    // an empty list.
    QTest::newRow("empty box") << "" << QStringList { "" };
    QTest::newRow("empty middle lines") << "y=x\n\n\ny=2x" << QStringList { "y=x", "", "", "y=2x" };
    // Four line breaks make five lines: the break at the end opens a last, empty entry.
    QTest::newRow("final line break") << "y=x\n\n\ny=2x\n" << QStringList { "y=x", "", "", "y=2x", "" };
}

void TestFunctionsPage::linesBecomeFunctions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    makePage();
    entry()->setPlainText(text);
    if (text.isEmpty())
        m_page->update(); // an empty box changes nothing until written back
    QStringList found;
    for (const RyFunction5& function : m_copy->functions())
        found << function.options.Entered;
    QCOMPARE(found, entries);
    // Changing the text has to raise both flags, the one for edited content and the one for the
    // display.
    QVERIFY(m_copy->editedChange() && m_copy->displayChange());
    m_page->update();
    // Writing back must not trim or join empty lines, or the line numbers that carry the styles
    // would shift.
    QCOMPARE(entry()->toPlainText(), text);
}

void TestFunctionsPage::newLinesTakeTheStyleOfTheirLine()
{
    RyOptionGraph4& options = m_copy->graphOptions();
    // Every style slot gets a size of its own, so a function's PointSize tells which slot it was
    // taken from.
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        options.functionStyles[i].PointSize = 10 + i;
    addEntries(*m_copy, { "y=x", "y=2x", "y=3x" });
    // Size 1 occurs in no slot, so a function that lost its own style to a default would show.
    for (RyFunction5& function : m_copy->functions())
        function.options.PointSize = 1;
    makePage();
    QTextCursor end(entry()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\ny=4x"));
    QCOMPARE(m_copy->functions().size(), 4);
    QCOMPARE(m_copy->functions()[2].options.PointSize, 1);
    // The new line has index 3 and takes slot 3, 10 + 3 = 13, while the line before it keeps its
    // 1.
    QCOMPARE(m_copy->functions()[3].options.PointSize, 13);

    // Eleven line breaks and a text make twelve lines, with "y=12x" at index 11.
    entry()->setPlainText(QString(11, QLatin1Char('\n')) + QStringLiteral("y=12x"));
    QCOMPARE(m_copy->functions().size(), 12);
    QCOMPARE(m_copy->functions()[11].options.PointSize, 11);
}

void TestFunctionsPage::emptyLineInsertedAtTheTop()
{
    addEntries(*m_copy, { "y=x", "y=2x" });
    m_copy->functions()[0].options.PointSize = 21;
    m_copy->functions()[1].options.PointSize = 22;
    m_copy->graphOptions().functionStyles[2].PointSize = 12;
    makePage();
    QTextCursor start(entry()->document());
    // A new cursor on a document stands at position 0, so the break goes in before "y=x".
    start.insertText(QStringLiteral("\n"));
    const QVector<RyFunction5>& functions = m_copy->functions();
    QCOMPARE(functions.size(), 3);
    QCOMPARE(functions[0].options.Entered, QString());
    QCOMPARE(functions[0].options.PointSize, 21);
    QCOMPARE(functions[1].options.Entered, QStringLiteral("y=x"));
    QCOMPARE(functions[1].options.PointSize, 22);
    QCOMPARE(functions[2].options.Entered, QStringLiteral("y=2x"));
    QCOMPARE(functions[2].options.PointSize, 12);
    // Each function, the added one included, must point to the plane of the graph that holds it.
    for (const RyFunction5& function : functions)
        QCOMPARE(function.plane, &m_copy->plane());
}

// Painting inequalities appends boundary relations to the function list. The page must leave them
// out of its text, and they must not take the place or the style of a line typed later.
void TestFunctionsPage::boundaryRelationsStayOutOfTheText()
{
    RyGraphWidget live(nullptr, true, true, 1.0);
    addEntries(live, { "y<x", "y>-x" });
    // The relations appear only once the functions are regenerated, which painting does; the next
    // check makes sure there are some to test with.
    paintedPage(live, 300, 200);
    QVERIFY(live.functions().size() > 2);
    m_copy->graphOptions() = live.graphOptions();
    m_copy->functions() = live.functions();
    // Index 2 held a boundary relation before the edit. The slot's own size shows that the typed
    // third line is a new function and not that relation with another text.
    m_copy->graphOptions().functionStyles[2].PointSize = 17;
    makePage();
    QCOMPARE(entry()->toPlainText(), QStringLiteral("y<x\ny>-x"));
    QTextCursor end(entry()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\ny=1"));
    // Three and not more: the edit drops the relations, so that index and line number agree again.
    QCOMPARE(m_copy->functions().size(), 3);
    QVERIFY(!m_copy->functions()[2].isSystemRelation);
    QCOMPARE(m_copy->functions()[2].options.PointSize, 17);
}

// The page keeps its entries in lower case, but for a capital name of a
// function at the start: a book's f and F are two names.
void TestFunctionsPage::typedCaseIsLowered_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a curve") << "Y=X^2"
                             << "y=x^2";
    QTest::newRow("a curve's own name") << "Y(X)=X"
                                        << "y(x)=x";
    QTest::newRow("a capital name") << "F(x) = sqrt(x + 3) - 2"
                                    << "F(x) = sqrt(x + 3) - 2";
    // The space in front does not keep G from standing at the start. Only the name stays a
    // capital; the X and the Sin after it are lowered.
    QTest::newRow("a capital name, capitals after it") << " G(X)=Sin(X)"
                                                       << " G(x)=sin(x)";
    // Unlike F(x), the brackets hold an expression and not a bare variable, so A is a factor and
    // is lowered with the rest.
    QTest::newRow("a constant before brackets") << "A(X+1)=4"
                                                << "a(x+1)=4";
    // A capital before a point's brackets names the point; the small p
    // before them is the polar mark.
    QTest::newRow("a point's name") << "P(1, 2)"
                                    << "P(1, 2)";
    QTest::newRow("the polar mark") << "p(1, 2)"
                                    << "p(1, 2)";
    // A name may stand apart from its brackets, and a point further along the line keeps its name
    // too. The X inside the brackets is a variable and is lowered.
    QTest::newRow("named points and a vector") << "P (1, 2) Q(-3, X) + <1, 1>"
                                               << "P (1, 2) Q(-3, x) + <1, 1>";
    // Here A follows an "=" inside an expression, so it names no point although its brackets hold
    // a pair.
    QTest::newRow("a capital before an expression's point") << "Y=A(1, 2)"
                                                            << "y=a(1, 2)";
    QTest::newRow("a capital vector name") << "R(t) = <Cos t, Sin t>"
                                           << "R(t) = <cos t, sin t>";
    // X(t) and Y(t) look like capital function names but are the curve's coordinates, so both are
    // lowered.
    QTest::newRow("a curve's own coordinate") << "X(t)=Cos t; Y(t)=Sin t"
                                              << "x(t)=cos t; y(t)=sin t";
    // A point in space by the name of a constant, of a letter the page does
    // not know, or with its "=" as books print it.
    QTest::newRow("A(1, 4, 2)") << "A(1, 4, 2)"
                                << "A(1, 4, 2)";
    QTest::newRow("K(1, 4, 2)") << "K(1, 4, 2)"
                                << "K(1, 4, 2)";
    QTest::newRow("Q(1, 4, 2)") << "Q(1, 4, 2)"
                                << "Q(1, 4, 2)";
    QTest::newRow("A = (1, 4, 2)") << "A = (1, 4, 2)"
                                   << "A = (1, 4, 2)";
    QTest::newRow("M=(1, 2)") << "M=(1, 2)"
                              << "M=(1, 2)";
    // The name of a chain as printed, after its curve's letter.
    QTest::newRow("a chain's capital name") << "Y = G(X) = X^2"
                                            << "y = G(x) = x^2";
    // The same letter in two roles: A before "(X) =" is the function's name and stays, while the A
    // after it is the constant and is lowered.
    QTest::newRow("a chain's capital constant name") << "Y = A(X) = A X^2"
                                                     << "y = A(x) = a x^2";
    // Arg, the principal argument, as books print it.
    QTest::newRow("Arg") << "0 < ARG Z < 3pi/2"
                         << "0 < Arg z < 3pi/2";
    // Lower-case arg stays as it is, only its Z changes. It must not turn into Arg, which has
    // another range.
    QTest::newRow("arg") << "0 < arg(Z) < 3pi/2"
                         << "0 < arg(z) < 3pi/2";
}

void TestFunctionsPage::typedCaseIsLowered()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    makePage();
    // The keys arrive one by one, so the page handles every unfinished text on the way to the
    // whole one.
    QTest::keyClicks(entry(), typed);
    QCOMPARE(m_copy->functions().at(0).options.Entered, stored);
    // While the user types, the box keeps the text as typed, although the stored entry is lowered
    // already. The update() below brings the two together.
    QCOMPARE(entry()->toPlainText(), typed);
    m_page->update();
    QCOMPARE(entry()->toPlainText(), stored);
}

// What the typed point is drawn as: P(1, 2) is the point (1, 2), p(2, 0)
// the polar point at distance 2 on the x axis.
void TestFunctionsPage::typedPointIsDrawnAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("named") << "P(1, 2)" << int(FT_POINTS) << QPointF(1, 2);
    // The test compares the last point of the list, so this row checks the named point after a
    // plain one.
    QTest::newRow("named, among others") << "(5, 5) Q(-3, 0.5)" << int(FT_POINTS) << QPointF(-3, 0.5);
    // At angle 0 the polar point is (2, 0) in every angle unit, so the row does not depend on the
    // page's setting.
    QTest::newRow("polar") << "p(2, 0)" << int(FT_POLARPOINTS) << QPointF(2, 0);
}

void TestFunctionsPage::typedPointIsDrawnAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QPointF, point);
    makePage();
    QTest::keyClicks(entry(), typed);
    // Type, validity and sample points are read after a paint, which regenerates the functions
    // from their entries.
    paintedPage(*m_copy, 400, 300);
    const RyFunction5& drawn = m_copy->functions().at(0);
    QVERIFY(drawn.isValid);
    QCOMPARE(int(drawn.components.GetType()), kind);
    // Guards the at(0) below: a failed comparison leaves the test before the list is indexed.
    QCOMPARE(drawn.pointLists.size(), 1);
    const RyPoint last = drawn.pointLists.at(0).entries.last().point;
    // An absolute tolerance, because a relative one fails for an expected coordinate of 0, as in
    // the polar row.
    QVERIFY2(std::abs(last.x - point.x()) < 1e-12 && std::abs(last.y - point.y()) < 1e-12,
        qPrintable(QStringLiteral("(%1, %2)").arg(last.x).arg(last.y)));
}

// A range of Arg past π is cut at π, the principal argument's greatest
// value, where a range of arg is the sector it names: the third quadrant
// lies in 0 < arg z < 3π/2 and not in 0 < Arg z < 3π/2.
void TestFunctionsPage::principalArgumentAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("principal");
    QTest::newRow("Arg z") << "0 < Arg z < 3pi/2" << true;
    QTest::newRow("ARG(z)") << "0 < ARG(z) < 3pi/2" << true;
    QTest::newRow("arg z") << "0 < arg z < 3pi/2" << false;
    // The first letter decides: Arg and ARG are the principal argument, arg and aRG are not.
    QTest::newRow("aRG z") << "0 < aRG z < 3pi/2" << false;
}

void TestFunctionsPage::principalArgumentAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, principal);
    // The bounds are written in radians, so the unit is set before the page reads it.
    m_copy->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    makePage();
    QTest::keyClicks(entry(), typed);
    paintedPage(*m_copy, 400, 300);
    RyFunction5& drawn = m_copy->functions()[0];
    QVERIFY(drawn.isValid);
    // (1, 2) has the angle 1.11 and lies in both ranges. (1, -2) has -1.11, or 5.18 counted from
    // 0, past 3π/2 = 4.71, and lies in neither. (-2, -1) is at 3.61 for arg, inside, but at -2.68
    // for Arg, outside, so it alone tells the two apart.
    QVERIFY(drawn.SatisfiesRelationNoEqual(RyPoint(1, 2), true));
    QVERIFY(!drawn.SatisfiesRelationNoEqual(RyPoint(1, -2), true));
    QCOMPARE(drawn.SatisfiesRelationNoEqual(RyPoint(-2, -1), true), !principal);
}

// Every capital before a point's brackets names the point, in the plane and
// in space, on a 2D page and on a 3D one, with its "=" too: the constants'
// letters A, B, C, D, M and K, P of π and the letters the page does not
// know alike. The page keeps the text typed, and the entry is the point
// with no constant (A(1, 4, 2) was the plane y = a with a's slider, shown
// as a(1, 4, 2), and Q(1, 4, 2) was nothing at all).
void TestFunctionsPage::everyCapitalNamesAPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    // Two modes, 26 letters and four forms make 208 rows. The mode is part of the row's name,
    // since the typed text is the same in both.
    for (const bool in3D : { false, true }) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            for (const char* form : { "%1(1, 4, 2)", "%1 = (1, 4, 2)", "%1(1, 2)", "%1 = (1, 2)" }) {
                const QString typed = QString::fromLatin1(form).arg(QLatin1Char(letter));
                QTest::newRow(qPrintable(typed + (in3D ? QStringLiteral(", 3D") : QStringLiteral(", 2D"))))
                    << typed << in3D;
            }
        }
    }
}

void TestFunctionsPage::everyCapitalNamesAPoint()
{
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    m_copy->graphOptions().mode3D = in3D;
    makePage();
    QTest::keyClicks(entry(), typed);
    paintedPage(*m_copy, 400, 300);
    const RyFunction5& named = m_copy->functions().at(0);
    QCOMPARE(named.options.Entered, typed);
    // Only the forms with three coordinates contain "4, 2": "A(1, 4, 2)" does, "A(1, 2)" does not.
    const bool space = typed.contains(QLatin1String("4, 2"));
    QVERIFY(named.isValid);
    QCOMPARE(named.components.GetType(), space ? FT_POINTS3D : FT_POINTS);
    // Letters such as A or K are also constants elsewhere; as a point's name they must not count
    // as one.
    QVERIFY(!named.usesConstant);
    const RyFunctionComponent point = named.components.GetComponent(space ? FC_POINT3D : FC_POINT, 1);
    // The component's text is the brackets alone, without the name or the "=", whichever form was
    // typed.
    QCOMPARE(point.text, space ? QStringLiteral("(1, 4, 2)") : QStringLiteral("(1, 2)"));
    QCOMPARE(named.components.items.size(), 2); // the name, and the point
    m_page->update();
    QCOMPARE(entry()->toPlainText(), typed);
}

void TestFunctionsPage::movingTheCursorChangesNoStyle()
{
    addEntries(*m_copy, { "y=x", "y=2x" });
    // The two lines differ in pen style and derivative, so a value carried over from one line to
    // the other would show.
    m_copy->functions()[0].options.Pen.setStyle(Qt::DashLine);
    m_copy->functions()[0].options.ShowDerivative = true;
    m_copy->functions()[1].options.Pen.setStyle(Qt::SolidLine);
    // Copies and not references, so the comparison at the end is with the state before the page
    // existed.
    const RyOptionFunction4 first = m_copy->functions()[0].options;
    const RyOptionFunction4 second = m_copy->functions()[1].options;
    makePage();
    // Selecting a line fills the widgets from its options. The widgets' own change signals must
    // not write these values back into either line.
    moveToLine(1);
    QCOMPARE(m_page->selectedFunction(), 1);
    QCOMPARE(child<RyLineStyleCombo>("LineStyle")->currentData().toInt(), int(Qt::SolidLine));
    QVERIFY(!child<QCheckBox>("show1stDerivative")->isChecked());
    moveToLine(0);
    QVERIFY(child<QCheckBox>("show1stDerivative")->isChecked());
    QCOMPARE(m_copy->functions()[0].options, first);
    QCOMPARE(m_copy->functions()[1].options, second);
}

void TestFunctionsPage::styleChangeStaysWithItsLine()
{
    addEntries(*m_copy, { "y=x", "y=2x" });
    m_copy->functions()[0].options.PointSize = 4;
    m_copy->functions()[1].options.PointSize = 4;
    makePage();
    auto* pointStyle = child<RyPointStyleCombo>("PointStyle");
    // The item is found by its data and not its position, so the order of the list does not
    // matter. findData() gives -1 for no match, hence the check.
    const int diamond = pointStyle->findData(int(PointDiamond));
    QVERIFY(diamond >= 0);
    pointStyle->setCurrentIndex(diamond);
    child<QSlider>("PointSize")->setValue(9);
    moveToLine(1);
    QCOMPARE(m_copy->functions()[0].options.PointStyle, int(PointDiamond));
    QCOMPARE(m_copy->functions()[0].options.PointSize, 9);
    QCOMPARE(m_copy->functions()[1].options.PointSize, 4);
    QCOMPARE(child<QSlider>("PointSize")->value(), 4);
}

void TestFunctionsPage::storedStyleNoItemOffersIsKept()
{
    addEntries(*m_copy, { "y>x" });
    // Neither the line style nor the point style has an item in its list, so both boxes show no
    // selection.
    m_copy->functions()[0].options.Pen.setStyle(Qt::CustomDashLine);
    m_copy->functions()[0].options.PointStyle = 7;
    m_copy->graphOptions().FROnly = false;
    m_copy->functions()[0].options.ShadeBrush = QBrush(QColor(0, 0, 255, 80), Qt::Dense4Pattern);
    makePage();
    QCOMPARE(child<RyLineStyleCombo>("LineStyle")->currentIndex(), -1);
    QCOMPARE(child<RyPointStyleCombo>("PointStyle")->currentIndex(), -1);
    // Any change on the page may store the line's other settings as well. A box without a
    // selection must then leave the stored value alone, and the shading must keep its pattern and
    // its transparency.
    child<QCheckBox>("showFunction")->click();
    const RyOptionFunction4& stored = m_copy->functions()[0].options;
    QCOMPARE(stored.Pen.style(), Qt::CustomDashLine);
    QCOMPARE(stored.PointStyle, 7);
    QCOMPARE(stored.ShadeBrush.style(), Qt::Dense4Pattern);
    QCOMPARE(stored.ShadeBrush.color(), QColor(0, 0, 255, 80));
}

void TestFunctionsPage::solidShadingOnlyForTheFeasibleRegion()
{
    addEntries(*m_copy, { "y>x", "y<2" });
    m_copy->graphOptions().FROnly = false;
    m_copy->graphOptions().FRSolid = false;
    makePage();
    auto* solid = child<QCheckBox>("SolidShading");
    // Solid shading applies to the feasible region, so the box is disabled while half planes are
    // shown.
    QVERIFY(!solid->isEnabled());
    child<QRadioButton>("FeasibleRegion")->click();
    QVERIFY(m_copy->graphOptions().FROnly);
    QVERIFY(solid->isEnabled());
    solid->click();
    QVERIFY(m_copy->graphOptions().FRSolid);
    child<QRadioButton>("HalfPlanes")->click();
    QVERIFY(!m_copy->graphOptions().FROnly);
    QVERIFY(!solid->isEnabled());
    // Going back to half planes disables the box but does not clear it: the choice is there again
    // when the feasible region is picked next.
    QVERIFY(solid->isChecked());
    QVERIFY(m_copy->graphOptions().FRSolid);
}

void TestFunctionsPage::gradsShowAsRadians()
{
    m_copy->graphOptions().planeOptions.AngleSystem = AS_GRADS;
    makePage();
    // Grads are shown with the Radians button. Opening the page does not change the stored unit;
    // only the write-back below turns it into radians.
    QVERIFY(child<QRadioButton>("Radians")->isChecked());
    QCOMPARE(m_copy->graphOptions().planeOptions.AngleSystem, int(AS_GRADS));
    m_page->update();
    QCOMPARE(m_copy->graphOptions().planeOptions.AngleSystem, int(AS_RADIANS));
}

void TestFunctionsPage::setAsDefaultFromLineFifteen()
{
    makePage();
    entry()->setPlainText(QString(15, QLatin1Char('\n')) + QStringLiteral("y=x"));
    moveToLine(15);
    QCOMPARE(m_page->selectedFunction(), 15);
    const RyOptionFunction4 lineBefore = m_copy->functions()[15].options;
    child<QSlider>("PointSize")->blockSignals(true);
    child<QSlider>("PointSize")->setValue(27);
    child<QSlider>("PointSize")->blockSignals(false);
    m_page->updateDefaults();
    QCOMPARE(m_copy->graphOptions().functionStyles[9].PointSize, 27);
    // Setting the defaults must not change the line they were taken from.
    QCOMPARE(m_copy->functions()[15].options, lineBefore);
}

// Widgets need an application object before they are created; the main() from this macro makes it
// and then runs the slots.
QTEST_MAIN(TestFunctionsPage)
#include "tst_functionspage.moc"
