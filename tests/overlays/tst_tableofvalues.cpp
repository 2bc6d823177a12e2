/*
 * Checks what a table of values lists for an entry, where its cells and rules are drawn, and how
 * it answers the pointer, by comparing the table's fields and the pixels of painted pictures with
 * expected results. Most tests build a page with one table, paint it so that the lists and the
 * bounding rectangle get filled, and then read them; others draw a table straight onto a picture
 * without a page. The expected sizes are not fixed numbers but are measured afresh with the
 * equation engine, to which the margins and gutters are added. Pixel helpers then look for ink or
 * plain background at the places worked out from those sizes. State from the last drawing, such as
 * the rectangle, the drawn origin and the grab offset, stays in the table, so the order of
 * painting, pressing and moving matters.
 */
#include "RyTestSupport.h"

#include "TablePage.h"
#include "canvas/GraphPageSupport.h"
#include "function/AlgebraProgram.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/Colors.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTypesetCells.h"

#include <QWidget>
#include <QtTest>

#include <functional>

RY_ALSO_DECIMAL_COMMA

// Tables of values on graph pages in radians: what they list, how each of
// the eight styles lays out and rules the cells, and how they answer the
// pointer.
class TestTableOfValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test takes the private slots as test functions, runs initTestCase before them, and calls
    // a slot ending in _data first to supply the rows for the slot of the same name. A new test
    // must therefore be declared here, and its data slot must keep the matching name.
    void initTestCase();
    void construction();
    void assignmentCopiesTheTableNotItsSelection();
    void filling_data();
    void filling();
    void partsBeyondTheDoubles_data();
    void partsBeyondTheDoubles();
    void automaticFollowsTheAxes();
    void automaticParametricTableEndsOnTheDomainEnd_data();
    void automaticParametricTableEndsOnTheDomainEnd();
    void steppedByAConstant();
    void countsThatGiveNoEntries_data();
    void countsThatGiveNoEntries();
    void relationSolvedByTheAlgebraProgram();
    void failuresKeepWhatTheTableHad();
    void hugeCountIsCapped();
    void verticalLayout();
    void tallHeaderRowTakesTheTallestHeader();
    void wideThirdColumnIsCovered();
    void horizontalLayout();
    void listsOfUnequalLengthDrawWhatAllHold();
    void displayScaleAndDragging();
    void tableStaysWholeOnThePage_data();
    void tableStaysWholeOnThePage();
    void selectionMoveByAndOrientation();
    void colourFromTheFunction();
    void edgeOffsets();
    void dummyPointsDrawTwoColumns();
    void threeDPagesLeaveTablesAlone();
    void cellsBeyondThePictureLeaveItUnchanged();
    void widgetPaintedIntoALargerPictureShowsEveryCell();
    void negativeFractionsKeepTheirSign();
    void typesetCellsKeepWhatIsInUse();
    void destructorLineIsOffByDefault();
    void editThenRepaintEqualsFreshPage_data();
    void editThenRepaintEqualsFreshPage();
    void eightStylesPicture();
};

namespace
{

// What the equation engine measures for a text on a picture like the page's.
QSize typeset(const QString& text, int preset, const QFont& font)
{
    // The picture is only a device for the painter to measure on. The font is set both on the
    // painter and in the options, so that the measurement cannot fall back on another font.
    QImage picture = whitePicture(10, 10);
    QPainter painter(&picture);
    painter.setFont(font);
    RyEOptions options(preset);
    options.Font = font;
    RyEquation6 equation;
    equation.Set(text, options);
    const RyESize size = equation.GetExtentEx(&painter, options);
    return QSize(size.width, size.height);
}

// The text goes through shownText first, because a cell such as "-1/2" is drawn with a dash in
// place of the minus, and measuring the typed text could give another width than the one drawn.
QSize cellSize(const QString& text, const RyTableOfValues& table)
{
    return typeset(RyTableOfValues::shownText(text), EP_NUMBERS, table.options.font);
}

// Headers are measured as they stand, without shownText, and with their own preset and font.
// Mixing up the two measures would put every position worked out from them off.
QSize headerSize(const QString& text, const RyTableOfValues& table)
{
    return typeset(text, EP_FUNCTIONS, table.options.headerFont);
}

// The widest (vertical) or tallest (horizontal) of a list's cells and its
// header.
int columnWidth(const QStringList& cells, const QString& header, const RyTableOfValues& table)
{
    // Starting from the header gives the header's width for an empty list, and a column is never
    // narrower than its header.
    int width = headerSize(header, table).width();
    for (const QString& cell : cells)
        width = std::max(width, cellSize(cell, table).width());
    return width;
}

int rowHeight(const QStringList& cells, const QString& header, const RyTableOfValues& table)
{
    // The counterpart of columnWidth for horizontal tables, where a list is a row: its height is
    // that of the tallest cell or of the header, whichever is greater.
    int height = headerSize(header, table).height();
    for (const QString& cell : cells)
        height = std::max(height, cellSize(cell, table).height());
    return height;
}

// Whether a pixel near the point is drawn in a dark ink (the rulings and
// texts are black on a pale background; antialiasing spreads a line over two
// pixels).
bool inkNear(const QImage& picture, QPoint at, int radius = 1)
{
    // Radius 1 searches a square of 3 by 3 pixels, which allows for a line that antialiasing moves
    // by one; radius 0 tests the very pixel. Points outside the picture count as free of ink and
    // are not read.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (picture.rect().contains(p) && qGray(picture.pixel(p)) < 140)
                return true;
        }
    }
    return false;
}

// The colour must match exactly, so a pixel that antialiasing has mixed with ink or with the white
// page does not count as background.
bool isBackground(const QImage& picture, QPoint at)
{
    return picture.pixelColor(at) == TableBackground;
}

// The number of separate dark runs along a vertical stretch.
int inkRuns(const QImage& picture, int x, int top, int bottom)
{
    // A run is counted where a light pixel, or the start of the stretch, is followed by a dark
    // one. Light, dark, dark, light, dark gives 2, so a line two pixels thick still counts once.
    // The stretch is not clipped, so callers must keep it inside the picture.
    int runs = 0;
    bool inRun = false;
    for (int y = top; y <= bottom; ++y) {
        const bool ink = qGray(picture.pixel(x, y)) < 140;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

// Both pixel positions are the same and the third point is a mere zero, which is enough for the
// tests here, as they work with the pixels.
RyAllFormatPoint pointerAtPixel(QPoint pixel)
{
    return RyAllFormatPoint(pixel, pixel, RyPoint(0, 0));
}

} // namespace

// This runs before the first test, and a failure here stops the rest from running. The fonts have
// to be installed first, since the expected sizes and the drawn ones are both measured with them.
void TestTableOfValues::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// The two constructors differ in the texts: the default one starts at "-5" by "1", the one taking
// options leaves start and increment empty. Both give 11 entries and an automatic table.
void TestTableOfValues::construction()
{
    const RyTableOfValues table;
    QCOMPARE(table.functionIndex, -1);
    QVERIFY(!table.valid);
    QVERIFY(!table.selected);
    QCOMPARE(table.boundingRect, QRect());
    QCOMPARE(table.start, QStringLiteral("-5"));
    QCOMPARE(table.increment, QStringLiteral("1"));
    QCOMPARE(table.count, 11);
    QVERIFY(table.automatic);
    QCOMPARE(table.options, RyOptionTableOfValues());
    QCOMPARE(table.anchor, RyPoint(0, 0));
    QCOMPARE(table.origin, QPoint(0, 0));
    QCOMPARE(table.drawScale, 1.0);
    // A size of (-1, -1) marks a header that has not been measured, as no drawing has taken place.
    // Assignment brings a table back to this state.
    QCOMPARE(table.headerExtent(0), QSize(-1, -1));
    QVERIFY(table.firstHeader.isEmpty() && table.thirdHeader.isEmpty());

    RyOptionTableOfValues look;
    look.style = 2;
    const RyTableOfValues target(look);
    QVERIFY(target.start.isEmpty());
    QVERIFY(target.increment.isEmpty());
    QCOMPARE(target.count, 11);
    QVERIFY(target.automatic);
    QCOMPARE(target.options, RyOptionTableOfValues());
    QCOMPARE(target.anchor, RyPoint(0, 0));
    QCOMPARE(target.drawScale, 1.0);
}

// Assignment takes over what the table is and lists, with its rectangle, but not the selection nor
// what belongs to one drawing: the drawn origin and the header sizes return to their initial
// values until the copy is drawn itself.
void TestTableOfValues::assignmentCopiesTheTableNotItsSelection()
{
    TablePage source(QStringLiteral("y=x^2"), QStringLiteral("pi/6"), QStringLiteral("pi/6"), 4);
    source.table->anchor = RyPoint(1.5, -2);
    source.table->options.decimalPlaces = 3;
    // Painted as an automatic table, the source has its start, increment and count replaced by
    // those from the axes. The copy is therefore compared with the source's fields below and not
    // with "pi/6" and 4.
    source.table->automatic = true;
    source.paint();
    // A new table is automatic, so only a source with the flag off can show that the copy takes
    // the flag over. It is cleared after painting, so that the filled lists stay.
    source.table->automatic = false;
    source.table->selected = true;

    RyTableOfValues copy;
    copy = *source.table;
    QCOMPARE(copy.functionIndex, 0);
    QCOMPARE(copy.options, source.table->options);
    QCOMPARE(copy.automatic, false);
    QCOMPARE(copy.start, source.table->start);
    QCOMPARE(copy.increment, source.table->increment);
    QCOMPARE(copy.count, source.table->count);
    QCOMPARE(copy.boundingRect, source.table->boundingRect);
    QCOMPARE(copy.anchor, RyPoint(1.5, -2));
    QCOMPARE(copy.origin, QPoint(200, 40));
    QCOMPARE(copy.firstValues, source.table->firstValues);
    QCOMPARE(copy.secondValues, source.table->secondValues);
    QCOMPARE(copy.firstHeader, QStringLiteral("x"));
    QCOMPARE(copy.secondHeader, QStringLiteral("y"));
    QVERIFY(copy.valid);
    QVERIFY(!copy.selected);
    QCOMPARE(copy.drawnOrigin(), QPoint(0, 0));
    QCOMPARE(copy.headerExtent(0), QSize(-1, -1));
}

// The lists first, second and third are in the order in which they are drawn, not argument before
// value: x=y^2 has its values 0, 1, 4 first and its arguments 0, 1, 2 second. Decimals are written
// with a point here and localised in filling().
void TestTableOfValues::filling_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("third");

    // Arguments stay exact, as "-1/2", while values are written as decimals, as "0.25", from the
    // same kind of fraction.
    QTest::newRow("y = f(x), exact halves")
        << "y=x^2"
        << "-1"
        << "1/2" << 5 << 6 << QStringList { "x", "y", "" } << QStringList { "-1", "-1/2", "0", "1/2", "1" }
        << QStringList { "1", "0.25", "0", "0.25", "1" } << QStringList();
    QTest::newRow("x = f(y): arguments second")
        << "x=y^2"
        << "0"
        << "1" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "0", "1", "4" }
        << QStringList { "0", "1", "2" } << QStringList();
    QTest::newRow("polar: multiples of pi stay exact")
        << "r=2"
        << "0"
        << "pi/4" << 3 << 6 << QStringList { "r", "th", "" } << QStringList { "2", "2", "2" }
        << QStringList { "0", "pi/4", "pi/2" } << QStringList();
    // A parametric curve fills all three lists, with the parameter first. In the other rows the
    // third list and its header are empty.
    QTest::newRow("parametric: three lists")
        << "x=cos(t); y=sin(t)"
        << "0"
        << "pi/2" << 3 << 6 << QStringList { "t", "x", "y" } << QStringList { "0", "pi/2", "pi" }
        << QStringList { "1", "0", "-1" } << QStringList { "0", "1", "0" };
    QTest::newRow("no value: Undefined")
        << "y=sqrt(x)"
        << "-1"
        << "1" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "-1", "0", "1" }
        << QStringList { "Undefined", "0", "1" } << QStringList();
    QTest::newRow("two decimal places") << "y=x/3"
                                        << "1"
                                        << "1" << 1 << 2 << QStringList { "x", "y", "" }
                                        << QStringList { "1" } << QStringList { "0.33" } << QStringList();
    // The arguments depend only on start and increment, so they are listed even when the entry
    // itself gives nothing, and each value then reads Undefined.
    QTest::newRow("entry that does not compile")
        << "y="
        << "0"
        << "1" << 2 << 6 << QStringList { "x", "y", "" } << QStringList { "0", "1" }
        << QStringList { "Undefined", "Undefined" } << QStringList();
    // Increments the exact fractions cannot hold step by their values.
    QTest::newRow("increment ln(2)/0.3: each step halves")
        << "y=100e^(-0.3x)"
        << "0"
        << "ln(2)/0.3" << 4 << 6 << QStringList { "x", "y", "" }
        << QStringList { "0", "2.310491", "4.620981", "6.931472" }
        << QStringList { "100", "50", "25", "12.5" } << QStringList();
    // Values come from the unrounded argument. Squaring the texts shown would give 2.000001 for
    // 1.414214 and 7.999999 for 2.828427, where the table must list 2 and 8.
    QTest::newRow("increment sqrt(2)")
        << "y=x^2"
        << "0"
        << "sqrt(2)" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "0", "1.414214", "2.828427" }
        << QStringList { "0", "2", "8" } << QStringList();
    QTest::newRow("start as an expression")
        << "y=x"
        << "-sqrt(2)"
        << "1/2" << 2 << 6 << QStringList { "x", "y", "" } << QStringList { "-1.414214", "-0.914214" }
        << QStringList { "-1.414214", "-0.914214" } << QStringList();
    // Without a usable increment even the first argument is Undefined, although it would lie at
    // the start itself, which is a plain 0.
    QTest::newRow("increment that is no number: Undefined")
        << "y=x"
        << "0"
        << "2x" << 2 << 6 << QStringList { "x", "y", "" } << QStringList { "Undefined", "Undefined" }
        << QStringList { "Undefined", "Undefined" } << QStringList();
    // A decimal start with an exact step, and a decimal step that reaches
    // 0: each entry at start + i step, where 1/x has no value.
    QTest::newRow("decimal start by 1/3: no rounding adds up")
        << "y=x"
        << "0.5"
        << "1/3" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "0.5", "0.833333", "1.166667" }
        << QStringList { "0.5", "0.833333", "1.166667" } << QStringList();
    // Adding 0.1 ten times to -1 in doubles ends near -1e-16 and not on 0, and 1/x would then be a
    // huge number. The eleventh entry must be exactly 0, with the value Undefined.
    QTest::newRow("-1 by 0.1 through 0")
        << "y=1/x"
        << "-1"
        << "0.1" << 21 << 6 << QStringList { "x", "y", "" }
        << QStringList { "-1", "-0.9", "-0.8", "-0.7", "-0.6", "-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0",
               "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1" }
        << QStringList { "-1", "-1.111111", "-1.25", "-1.428571", "-1.666667", "-2", "-2.5", "-3.333333",
               "-5", "-10", "Undefined", "10", "5", "3.333333", "2.5", "2", "1.666667", "1.428571", "1.25",
               "1.111111", "1" }
        << QStringList();
    // Decimal steps that meet a whole number are listed without trailing zeros: 0.5 + 2 times 0.25
    // reads "1".
    QTest::newRow("decimal arguments")
        << "y=2x"
        << "0.5"
        << "0.25" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "0.5", "0.75", "1" }
        << QStringList { "1", "1.5", "2" } << QStringList();
    // Outside the entry's domain the curve has no point, and neither has the
    // table; an open end is left out, a closed end kept.
    QTest::newRow("domain x<1: the open end and beyond undefined")
        << "y=x^2; x<1"
        << "-1"
        << "1" << 5 << 6 << QStringList { "x", "y", "" } << QStringList { "-1", "0", "1", "2", "3" }
        << QStringList { "1", "0", "Undefined", "Undefined", "Undefined" } << QStringList();
    // The five arguments are one outside the domain, its open end, two inside and its closed end.
    // The argument is listed in each case, and only the value becomes Undefined.
    QTest::newRow("domain -1<x<=1/2 in halves")
        << "y=x^2; -1<x<=1/2"
        << "-3/2"
        << "1/2" << 5 << 6 << QStringList { "x", "y", "" } << QStringList { "-3/2", "-1", "-1/2", "0", "1/2" }
        << QStringList { "Undefined", "Undefined", "0.25", "0", "0.25" } << QStringList();
    // Since -20 + 21 = 1, the two entries are exactly the two open ends, so neither may have a
    // value.
    QTest::newRow("open ends, one beyond the window")
        << "y=x; -20<x<1"
        << "-20"
        << "21" << 2 << 6 << QStringList { "x", "y", "" } << QStringList { "-20", "1" }
        << QStringList { "Undefined", "Undefined" } << QStringList();
    QTest::newRow("domain without one value")
        << QString::fromUtf8("y=x+1; x≠1") << "0"
        << "1" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "0", "1", "2" }
        << QStringList { "1", "Undefined", "3" } << QStringList();
    // Here x is the value and stands first, so the Undefined for y = -1 appears in the first list
    // while the argument stays in the second.
    QTest::newRow("x = f(y) on a domain of y")
        << "x=y^2; y>=0"
        << "-1"
        << "1" << 3 << 6 << QStringList { "x", "y", "" } << QStringList { "Undefined", "0", "1" }
        << QStringList { "-1", "0", "1" } << QStringList();
    // Beyond the end of the domain, at 3pi/2, both coordinates become Undefined together.
    QTest::newRow("parametric on a domain of t")
        << "x=cos(t); y=sin(t); 0<=t<=pi"
        << "0"
        << "pi/2" << 4 << 6 << QStringList { "t", "x", "y" } << QStringList { "0", "pi/2", "pi", "3pi/2" }
        << QStringList { "1", "0", "-1", "Undefined" } << QStringList { "0", "1", "0", "Undefined" };
    QTest::newRow("polar on a domain of theta")
        << QString::fromUtf8("r=2; 0<=θ<=pi/2") << "0"
        << "pi/4" << 4 << 6 << QStringList { "r", "th", "" } << QStringList { "2", "2", "2", "Undefined" }
        << QStringList { "0", "pi/4", "pi/2", "3pi/4" } << QStringList();
}

void TestTableOfValues::filling()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(int, count);
    QFETCH(int, places);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, third);

    // The argument is taken by value so that the copy can be changed in place. Texts without a
    // decimal, such as "pi/4" and "Undefined", are expected to come through unchanged.
    const auto localised = [](QStringList texts) {
        for (QString& text : texts)
            text = ryLocalised(text);
        return texts;
    };
    // Start and increment are handed over in the decimal notation in force, as they would be
    // typed, so the same data row serves for a point and for a comma.
    TablePage fixture(entry, ryLocalised(start), ryLocalised(increment), count);
    fixture.table->options.decimalPlaces = places;
    fixture.paint();
    const RyTableOfValues& table = *fixture.table;
    QVERIFY(table.valid);
    QCOMPARE(QStringList({ table.firstHeader, table.secondHeader, table.thirdHeader }), headers);
    QCOMPARE(table.firstValues, localised(first));
    QCOMPARE(table.secondValues, localised(second));
    QCOMPARE(table.thirdValues, localised(third));
    // Filling a table that is not automatic must leave the request alone: count and start are
    // still what was entered.
    QCOMPARE(table.count, count);
    QCOMPARE(table.start, ryLocalised(start));
}

// Far out, a value whose parts lie beyond the doubles (e^(-x) is 0 past
// 745, cosh x and e^x have no double past 710) is listed where the whole is
// a number, at any size of the page; one that lies beyond them itself is
// undefined.
void TestTableOfValues::partsBeyondTheDoubles_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("values");
    // The whole is (1 + e^(-2x))/2, which is 0.5 this far out. Taken by parts in doubles, cosh 760
    // overflows and e^(-760) is 0, and their product is no number.
    QTest::newRow("e^(−x)cosh x") << "y=e^(-x)cosh(x)"
                                  << "720"
                                  << "40" << QStringList { "720", "760", "800" }
                                  << QStringList { "0.5", "0.5", "0.5" };
    // The whole is 1 + e^(-x), so each value is 1, though e^746 already overflows and e^(-746) is
    // 0.
    QTest::newRow("(e^x + 1)e^(−x)") << "y=(e^x + 1)e^(-x)"
                                     << "746"
                                     << "127" << QStringList { "746", "873", "1000" }
                                     << QStringList { "1", "1", "1" };
    // At 373 cosh x still has a double, but its square, about e^746/4, does not. The whole is (1 +
    // e^(-2x))^2/4, hence 0.25.
    QTest::newRow("e^(−2x)cosh² x") << "y=e^(-2x)cosh(x)^2"
                                    << "373"
                                    << "27" << QStringList { "373", "400", "427" }
                                    << QStringList { "0.25", "0.25", "0.25" };
    // In doubles e^(-800) is 0, which has no logarithm, and e^(-740) keeps only a few digits. The
    // table must still give back the argument itself.
    QTest::newRow("ln(e^x)") << "y=ln(e^x)"
                             << "-800"
                             << "30" << QStringList { "-800", "-770", "-740" }
                             << QStringList { "-800", "-770", "-740" };
    // The whole is (e^(2x) + 1)/2: 0.5 at -800 and 1 at 0, but about e^1600/2 at 800, which no
    // double holds, so that entry alone is Undefined.
    QTest::newRow("e^x cosh x: beyond the doubles")
        << "y=e^x cosh(x)"
        << "-800"
        << "800" << QStringList { "-800", "0", "800" } << QStringList { "0.5", "1", "Undefined" };
}

void TestTableOfValues::partsBeyondTheDoubles()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);
    for (QString& text : values)
        text = ryLocalised(text);
    // Each size gets a new fixture, so neither run can profit from values the other has worked
    // out.
    for (const QSize size : { QSize(500, 400), QSize(1000, 800) }) {
        TablePage fixture(entry, start, increment, arguments.size());
        fixture.paint(size.width(), size.height());
        QVERIFY(fixture.table->valid);
        QCOMPARE(fixture.table->firstValues, arguments);
        QCOMPARE(fixture.table->secondValues, values);
    }
}

// A table stepped by "a" follows the constant, and names it, so that the
// page shows the constant's row and the teacher can change it; only what
// the reader takes for a constant counts.
void TestTableOfValues::steppedByAConstant()
{
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("0"), QStringLiteral("a"), 3);
    RyConstantSet& set = *fixture.page.constants();
    // The constant gets its value before the first paint, so the steps 0, a, 2a come out as 0, 2,
    // 4.
    set.constant(QStringLiteral("a"))->setValue(2);
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    QCOMPARE(table.firstValues, QStringList({ "0", "2", "4" }));
    QCOMPARE(table.secondValues, QStringList({ "0", "4", "16" }));
    QVERIFY(table.ContainsConstant(QStringLiteral("a")));
    // An empty name asks whether the table names any constant at all.
    QVERIFY(table.ContainsConstant(QString()));
    QVERIFY(!table.ContainsConstant(QStringLiteral("b")));
    QVERIFY(fixture.page.FindActiveConstants(set));
    // The call above also marks each constant of the set as active or not. The entry y=x^2 names
    // none, so "a" can be active only through the table's increment.
    for (const char* name : { "a", "b", "c", "d", "m", "k" })
        QCOMPARE(set.constant(QLatin1String(name))->active(), qstrcmp(name, "a") == 0);

    // Another value of a steps the table anew.
    set.constant(QStringLiteral("a"))->setValue(0.5);
    // The tests call SetAllChange before a repaint that has to fill the lists anew after an edit.
    fixture.page.SetAllChange();
    fixture.paint();
    QCOMPARE(table.firstValues, QStringList({ "0", ryLocalised("0.5"), "1" }));
    QCOMPARE(table.secondValues, QStringList({ "0", ryLocalised("0.25"), "1" }));

    // A start that names b; the letters of abs and acos name none.
    table.start = QStringLiteral("b/2");
    table.increment = QStringLiteral("1");
    // ContainsConstant reads the texts as they stand now: no repaint lies between setting them and
    // asking.
    QVERIFY(table.ContainsConstant(QStringLiteral("b")));
    QVERIFY(!table.ContainsConstant(QStringLiteral("a")));
    table.start = QStringLiteral("abs(-2)");
    table.increment = QStringLiteral("acos(0)");
    QVERIFY(!table.ContainsConstant(QString()));
    QVERIFY(!fixture.page.FindActiveConstants(set));
}

void TestTableOfValues::automaticFollowsTheAxes()
{
    // Start, increment and count are deliberately unlike anything the axes give, so the checks
    // fail if an automatic table keeps what was entered.
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("7"), QStringLiteral("7"), 2);
    RyOptionAxis5& x = fixture.page.graphOptions().planeOptions.xAxisOptions;
    x.Min = QStringLiteral("-4");
    x.Max = QStringLiteral("4");
    // With the automatic spacing off, the step is the Major text set below; otherwise the table
    // would follow a spacing that this test does not know.
    x.AutoMajor = false;
    x.Major = QStringLiteral("1");
    fixture.table->automatic = true;
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    QCOMPARE(table.start, QStringLiteral("-4"));
    QCOMPARE(table.increment, QStringLiteral("1"));
    // From -4 to 4 by 1 there are 8 steps, and with both ends listed 9 entries.
    QCOMPARE(table.count, 9);
    QCOMPARE(table.firstValues.size(), 9);
    QCOMPARE(table.secondValues.first(), QStringLiteral("16"));

    x.Min = QStringLiteral("-1");
    x.Max = QStringLiteral("1");
    x.Major = QStringLiteral("1/2");
    fixture.page.SetAllChange();
    fixture.paint();
    QCOMPARE(table.start, QStringLiteral("-1"));
    QCOMPARE(table.increment, QStringLiteral("1/2"));
    // From -1 to 1 by 1/2 there are 4 steps and so 5 entries. The fraction is carried over as
    // text, which keeps the arguments exact.
    QCOMPARE(table.count, 5);
    QCOMPARE(table.firstValues, QStringList({ "-1", "-1/2", "0", "1/2", "1" }));
}

void TestTableOfValues::automaticParametricTableEndsOnTheDomainEnd_data()
{
    // The columns list picks some of the 21 entries, and t, x and y give the expected texts for
    // just these, index by index. The four lists of a row must have the same length.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("increment");
    // Columns by index: t, x and y.
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("t");
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    QTest::newRow("0 <= t <= pi: by pi/20")
        << "x=-2cos(t); y=6sin(t); 0<=t<=pi" << int(AS_RADIANS) << "pi/20" << QList<int> { 0, 1, 10, 19, 20 }
        << QStringList { "0", "pi/20", "pi/2", "19pi/20", "pi" }
        << QStringList { "-2", "-1.975377", "0", "1.975377", "2" }
        << QStringList { "0", "0.938607", "6", "0.938607", "0" };
    // A full turn of 2pi in 20 steps gives pi/10, and entry 15 lies at 15pi/10, which is written
    // in lowest terms as 3pi/2.
    QTest::newRow("the default domain in radians: a turn by pi/10")
        << "x=cos(t); y=sin(t)" << int(AS_RADIANS) << "pi/10" << QList<int> { 0, 5, 10, 15, 20 }
        << QStringList { "0", "pi/2", "pi", "3pi/2", "2pi" } << QStringList { "1", "0", "-1", "0", "1" }
        << QStringList { "0", "1", "0", "-1", "0" };
    // In degrees the turn is 360, so the step is 18 and entry 5 lies at 90, where x is 0 and y is
    // 1.
    QTest::newRow("the default domain in degrees: a turn by 18")
        << "x=cos(t); y=sin(t)" << int(AS_DEGREES) << "18" << QList<int> { 0, 5, 20 }
        << QStringList { "0", "90", "360" } << QStringList { "1", "0", "1" } << QStringList { "0", "1", "0" };
    // The step is (2.5 - 0.5)/20 = 0.1, so entry 19 lies at 0.5 + 1.9 = 2.4 and entry 20 on the
    // end itself.
    QTest::newRow("decimal ends") << "x=t; y=t^2; 0.5<=t<=2.5" << int(AS_RADIANS) << "0.1"
                                  << QList<int> { 0, 1, 19, 20 } << QStringList { "0.5", "0.6", "2.4", "2.5" }
                                  << QStringList { "0.5", "0.6", "2.4", "2.5" }
                                  << QStringList { "0.25", "0.36", "5.76", "6.25" };
    // The increment is left empty, which makes the test pass over its text. Entry 10 still has to
    // lie at half of sqrt(2) and entry 20 at sqrt(2).
    QTest::newRow("an end that no fraction holds")
        << "x=t; y=2t; 0<=t<=sqrt(2)" << int(AS_RADIANS) << "" << QList<int> { 0, 10, 20 }
        << QStringList { "0", "0.707107", "1.414214" } << QStringList { "0", "0.707107", "1.414214" }
        << QStringList { "0", "1.414214", "2.828427" };
}

// An automatic table of a parametric curve steps t by an exact twentieth of
// the domain, so that its columns fall on the very values of t (x is 0 at
// pi/2, not a rounding's 0.000007) and the last column on the domain's end,
// which has a point.
void TestTableOfValues::automaticParametricTableEndsOnTheDomainEnd()
{
    QFETCH(QString, entry);
    QFETCH(int, angles);
    QFETCH(QString, increment);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, t);
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    TablePage fixture(entry);
    // The angle system travels through the data table as an int and is turned back here. It is set
    // before the first paint, as it decides the default domain.
    fixture.page.graphOptions().planeOptions.AngleSystem = RyAngleSystem(angles);
    fixture.page.SetAllChange();
    fixture.table->automatic = true;
    fixture.paint();
    const RyTableOfValues& table = *fixture.table;
    // Twenty steps with both ends listed make 21 entries, whatever the domain.
    QCOMPARE(table.count, 21);
    QCOMPARE(table.firstValues.size(), 21);
    if (!increment.isEmpty())
        QCOMPARE(table.increment, ryLocalised(increment));
    for (int i = 0; i < columns.size(); ++i) {
        const int column = columns.at(i);
        QCOMPARE(table.firstValues.at(column), ryLocalised(t.at(i)));
        QCOMPARE(table.secondValues.at(column), ryLocalised(x.at(i)));
        QCOMPARE(table.thirdValues.at(column), ryLocalised(y.at(i)));
    }
    // The same at a page of another size.
    fixture.page.SetAllChange();
    // A wider page may show more of the axes, but the last entry has to stay on the end of the
    // domain.
    fixture.paint(900, 700);
    QCOMPARE(table.firstValues.last(), ryLocalised(t.last()));
    QCOMPARE(table.secondValues.last(), ryLocalised(x.last()));
    QCOMPARE(table.thirdValues.last(), ryLocalised(y.last()));
}

void TestTableOfValues::countsThatGiveNoEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
}

void TestTableOfValues::countsThatGiveNoEntries()
{
    QFETCH(int, count);
    TablePage fixture(QStringLiteral("y=x"));
    fixture.paint();
    // The first paint gives the table a rectangle, so that the test can tell a kept one from one
    // that was cleared.
    const QRect drawn = fixture.table->boundingRect;
    QVERIFY(drawn.isValid());

    fixture.table->count = count;
    fixture.page.SetAllChange();
    // A page with the same entry and angle system but without a table. It must match the fixture's
    // page in everything else, as the two pictures are compared pixel by pixel.
    RyGraphWidget bare(nullptr, true, true, 1.0);
    bare.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(bare, { QStringLiteral("y=x") });
    QCOMPARE(fixture.paint(), paintedPage(bare, 500, 400));
    // A count of 0 or less is no failure: the table stays valid with empty lists, keeps the
    // rectangle of its last drawing, and the count is not corrected.
    QVERIFY(fixture.table->valid);
    QVERIFY(fixture.table->firstValues.isEmpty());
    QCOMPARE(fixture.table->boundingRect, drawn);
    QCOMPARE(fixture.table->count, count);
}

// A relation the algebra program solves for y is tabled as the function it
// solves to (an implicit relation has no table), at any page size.
void TestTableOfValues::relationSolvedByTheAlgebraProgram()
{
    REQUIRE_ALGEBRA_PROGRAM();
    TablePage fixture(QStringLiteral("y + 1 = sin x"), QStringLiteral("0"), QStringLiteral("pi/6"), 4);
    for (const QSize size : { QSize(500, 400), QSize(900, 700) }) {
        fixture.page.SetAllChange();
        fixture.paint(size.width(), size.height());
        QVERIFY(fixture.table->valid);
        QCOMPARE(fixture.table->firstValues, QStringList({ "0", "pi/6", "pi/3", "pi/2" }));
        // The relation becomes y = sin x - 1, so pi/6 gives 0.5 - 1 = -0.5 and pi/3 gives 0.866025
        // - 1 = -0.133975.
        QCOMPARE(fixture.table->secondValues,
            QStringList({ "-1", ryLocalised("-0.5"), ryLocalised("-0.133975"), "0" }));
    }
}

void TestTableOfValues::failuresKeepWhatTheTableHad()
{
    // A function index outside the page: texts kept, still valid and drawn.
    TablePage fixture(QStringLiteral("y=x^2"));
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    const QStringList values = table.secondValues;
    // The page has one function, at index 0, so index 4 lies outside it.
    table.functionIndex = 4;
    fixture.page.SetAllChange();
    const QImage kept = fixture.paint();
    QVERIFY(table.valid);
    QCOMPARE(table.secondValues, values);
    QCOMPARE(table.firstHeader, QStringLiteral("x"));
    QVERIFY(inkNear(kept, table.boundingRect.topLeft()));

    // An implicit relation: empty lists, nothing drawn, rectangle kept.
    TablePage relation(QStringLiteral("x^3+y^3=3xy"));
    // A made-up header shows whether the headers are touched: it must still be "p" after the paint
    // that empties the lists.
    relation.table->firstHeader = QStringLiteral("p");
    const QImage picture = relation.paint();
    QVERIFY(relation.table->valid);
    QVERIFY(relation.table->firstValues.isEmpty() && relation.table->secondValues.isEmpty());
    QCOMPARE(relation.table->firstHeader, QStringLiteral("p"));
    QCOMPARE(relation.table->boundingRect, QRect());
    // The pixels tried lie 10 to the left of the origin at x = 200, where the first column of a
    // vertical table would have its background.
    for (int y = 30; y < 120; y += 3)
        QVERIFY(!isBackground(picture, QPoint(190, y)));

    // Parametric, then y = f(x): the third header stays, no third column.
    TablePage switched(QStringLiteral("x=t; y=100000t"));
    // The factor 100000 makes the third column wide, so its disappearance shows clearly in the
    // width of the table.
    switched.paint();
    QCOMPARE(switched.table->thirdHeader, QStringLiteral("y"));
    const int threeWide = switched.table->boundingRect.width();
    switched.page.functions()[0].options.Entered = QStringLiteral("y=x");
    switched.page.SetAllChange();
    switched.paint();
    QCOMPARE(switched.table->thirdHeader, QStringLiteral("y"));
    QVERIFY(switched.table->thirdValues.isEmpty());
    const int S1 = columnWidth(switched.table->firstValues, QStringLiteral("x"), *switched.table);
    const int S2 = columnWidth(switched.table->secondValues, QStringLiteral("y"), *switched.table);
    // Two columns take 28 pixels besides their texts: 10 to the left of the origin and 18 to the
    // right, as in verticalLayout(). The third header that is still stored must not add to the
    // width.
    QCOMPARE(switched.table->boundingRect.width(), 28 + S1 + S2);
    QVERIFY(switched.table->boundingRect.width() < threeWide);
}

void TestTableOfValues::hugeCountIsCapped()
{
    TablePage fixture(QStringLiteral("y=x"));
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    table.count = 100000000;
    // The lists are filled directly, without painting, so the test does not have to typeset and
    // draw all the entries.
    table.RegeneratePoints(&fixture.page, nullptr);
    QCOMPARE(table.firstValues.size(), int(RyTableOfValues::MaxEntries));
    QCOMPARE(table.secondValues.size(), int(RyTableOfValues::MaxEntries));
    // The cap applies to the lists only, and the count keeps what was asked for. The entries start
    // at 0 and go up by 1, so the last one is MaxEntries - 1.
    QCOMPARE(table.count, 100000000);
    QCOMPARE(table.firstValues.last(), QString::number(RyTableOfValues::MaxEntries - 1));
}

void TestTableOfValues::verticalLayout()
{
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("-1"), QStringLiteral("1/2"), 5);
    // Left of the parabola, which the page draws over its tables.
    fixture.table->origin = QPoint(100, 40);
    const QImage picture = fixture.paint();
    const RyTableOfValues& table = *fixture.table;
    const int X0 = 100;
    const int Y0 = 40;
    const int S1 = columnWidth(table.firstValues, QStringLiteral("x"), table);
    const int S2 = columnWidth(table.secondValues, QStringLiteral("y"), table);
    int rows = 0;
    // A row is as high as the taller of its two cells, so the heights have to be compared row by
    // row; adding up each column by itself could give less.
    for (int i = 0; i < 5; ++i)
        rows += std::max(cellSize(table.firstValues.at(i), table).height(),
            cellSize(table.secondValues.at(i), table).height());
    int HS = 0;
    // The third header is empty here, yet it is measured along with the others, since the header
    // row takes the greatest of all three heights.
    for (const char* header : { "x", "y", "" })
        HS = std::max(HS, headerSize(header, table).height());

    // The origin of a vertical table lies between the first and the second column, not at its
    // corner: the first column extends to the left of it by its text and two margins of 5.
    QCOMPARE(table.boundingRect.left(), X0 - 10 - S1);
    // The 18 pixels are two gutters of 4 and two margins of 5. The 1 goes off because
    // QRect::right() is the last pixel inside the rectangle.
    QCOMPARE(table.boundingRect.right(), X0 + 18 + S2 - 1);
    QCOMPARE(table.boundingRect.top(), Y0);
    // The header row and each of the five rows get 6 pixels above the height of their texts.
    QCOMPARE(table.boundingRect.height(), HS + 6 + rows + 5 * 6);
    QCOMPARE(table.drawnOrigin(), QPoint(X0, Y0));
    // The first column line one gutter right of the origin, the right edge
    // of the values one margin left of it.
    const int bottom = table.boundingRect.bottom();
    // Radius 0 pins the line to one pixel column, with the pixels nearby free of ink. The middle
    // of the header row is used because no horizontal rule passes there.
    QVERIFY(inkNear(picture, QPoint(X0 + 4, Y0 + HS / 2), 0));
    QVERIFY(!inkNear(picture, QPoint(X0 + 2, Y0 + HS / 2), 0));
    QVERIFY(!inkNear(picture, QPoint(X0 - 4, Y0 + HS / 2), 0));
    // One single run from top to bottom means that the column line has no gaps where it passes the
    // rows.
    QCOMPARE(inkRuns(picture, X0 + 4, Y0 + 2, bottom - 2), 1);
    // Ladder rules: the underline of the headers and one line under each row
    // but the last, in the left margin of the first column.
    QCOMPARE(inkRuns(picture, table.boundingRect.left() + 2, Y0 + 2, bottom - 2), 5);
    QVERIFY(inkNear(picture, QPoint(table.boundingRect.left() + 2, Y0 + HS + 6)));
}

void TestTableOfValues::tallHeaderRowTakesTheTallestHeader()
{
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("0"), QStringLiteral("1"), 2);
    fixture.table->options.yTitle = QStringLiteral("(dy)/(dx)");
    fixture.table->options.style = 0;
    const QImage picture = fixture.paint();
    const RyTableOfValues& table = *fixture.table;
    const int fraction = headerSize(QStringLiteral("(dy)/(dx)"), table).height();
    // The fraction has to be clearly taller than the plain header, or a row sized by the wrong
    // header would pass unnoticed.
    QVERIFY(fraction > headerSize(QStringLiteral("x"), table).height() + 5);
    QCOMPARE(table.headerExtent(1).height(), fraction);
    // The origin is at y = 40, and the line lies 6 pixels below the tallest header.
    const int underline = 40 + fraction + 6;
    const int left = table.boundingRect.left();
    QVERIFY(inkNear(picture, QPoint(left + 2, underline)));
    // Nothing in the first column between the underline's antialiased edge
    // and the first row's text, whose top lies a margin below it.
    for (int x = left + 1; x < 200; ++x)
        QVERIFY2(!inkNear(picture, QPoint(x, underline + 2), 0), qPrintable(QString::number(x)));
    int rows = 0;
    for (int i = 0; i < 2; ++i)
        rows += std::max(cellSize(table.firstValues.at(i), table).height(),
            cellSize(table.secondValues.at(i), table).height());
    // The background has to grow with the header row. Sized by the height of "x", it would end
    // above the last row.
    QCOMPARE(table.boundingRect.bottom(), 40 + fraction + 6 + rows + 2 * 6 - 1);
    // Every row lies within the background.
    QVERIFY(isBackground(picture, QPoint(left + 1, table.boundingRect.bottom() - 1)));
}

void TestTableOfValues::wideThirdColumnIsCovered()
{
    TablePage fixture(QStringLiteral("x=t; y=100000t"), QStringLiteral("1"), QStringLiteral("1"), 3);
    fixture.table->options.style = 1;
    fixture.table->selected = true;
    // As the screen shows it, with the selection's frame.
    const QImage picture = shownPage(fixture.page, 500, 400);
    const RyTableOfValues& table = *fixture.table;
    const int S2 = columnWidth(table.secondValues, QStringLiteral("x"), table);
    const int S3 = columnWidth(table.thirdValues, QStringLiteral("y"), table);
    QVERIFY(S3 > S2 + 10);
    const QRect r = table.boundingRect;
    // Each column after the first takes 18 pixels besides its text, hence 36 for two, and 1 goes
    // off for the last pixel. In the same way the first column line is at 4 and the second at 4 +
    // 18 + S2, which is the 22 + S2 tried at the end.
    QCOMPARE(r.right(), 200 + 16 + 20 + S2 + S3 - 1);
    const int middle = r.center().y();
    // Selection frame along the right edge, background just inside it.
    QVERIFY(inkNear(picture, QPoint(r.right(), middle), 0));
    QVERIFY(isBackground(picture, QPoint(r.right() - 5, r.top() + 3)));
    QVERIFY(!inkNear(picture, QPoint(r.right() + 6, middle), 0));
    // The hit area reaches the right edge and no further.
    RyTableOfValues& hit = *fixture.table;
    RyAllFormatPoint inside = pointerAtPixel(QPoint(r.right(), middle));
    RyAllFormatPoint outside = pointerAtPixel(QPoint(r.right() + 1, middle));
    QVERIFY(hit.AmIClose(inside, nullptr));
    QVERIFY(!hit.AmIClose(outside, nullptr));
    // The second column line stands a gutter after the second column.
    QVERIFY(inkNear(picture, QPoint(200 + 12 + 10 + S2, 48), 0));
}

void TestTableOfValues::horizontalLayout()
{
    TablePage fixture(QStringLiteral("x=t; y=t^2"), QStringLiteral("0"), QStringLiteral("1/2"), 4);
    fixture.table->options.style = 5;
    const QImage picture = fixture.paint();
    const RyTableOfValues& table = *fixture.table;
    const QRect r = table.boundingRect;
    // A horizontal table starts at its origin, unlike a vertical one, which also reaches to the
    // left of it.
    QCOMPARE(r.topLeft(), QPoint(200, 40));
    const int S1 = rowHeight(table.firstValues, QStringLiteral("t"), table);
    const int S2 = rowHeight(table.secondValues, QStringLiteral("x"), table);
    const int S3 = rowHeight(table.thirdValues, QStringLiteral("y"), table);
    QCOMPARE(r.height(), S1 + S2 + S3 + 3 * 6);
    int HS = 0;
    for (const char* header : { "t", "x", "y" })
        HS = std::max(HS, headerSize(header, table).width());
    int columns = 0;
    for (int i = 0; i < 4; ++i)
        columns += std::max({ cellSize(table.firstValues.at(i), table).width(),
            cellSize(table.secondValues.at(i), table).width(),
            cellSize(table.thirdValues.at(i), table).width() });
    // The header column takes two margins of 5 and one gutter of 4, together 14. Each of the four
    // columns takes its widest cell with two margins and two gutters, together 18.
    QCOMPARE(r.width(), HS + 14 + columns + 4 * (10 + 8));
    // The header line and the two row lines (Tee); the third row lies
    // inside the background, below the second.
    const int XL = 200 + 5 + HS + 5 + 4;
    QVERIFY(inkNear(picture, QPoint(XL, r.bottom() - 2), 0));
    QVERIFY(inkNear(picture, QPoint(r.right() - 2, 40 + S1 + 6)));
    QVERIFY(inkNear(picture, QPoint(r.right() - 2, 40 + S1 + S2 + 12)));
    // Three rows have two lines between them and none below the last. The stretch runs close to
    // the right edge, clear of the vertical header line.
    QCOMPARE(inkRuns(picture, r.right() - 2, 40, r.bottom()), 2);
    QVERIFY(isBackground(picture, QPoint(r.left() + 1, 40 + S1 + S2 + 12 + S3 + 4)));
    // The headers stand right-aligned in the header column, the third below
    // the second.
    bool thirdHeaderInk = false;
    for (int x = r.left() + 1; x < XL - 1; ++x)
        thirdHeaderInk = thirdHeaderInk || inkNear(picture, QPoint(x, 40 + S1 + S2 + 15 + S3 / 2), 0);
    QVERIFY(thirdHeaderInk);

    // Beside a wide first header, the short third one still ends at the
    // right of the header column, under the others.
    fixture.table->options.tTitle = QStringLiteral("time");
    fixture.page.SetAllChange();
    const QImage wide = fixture.paint();
    const int wideHS = fixture.table->headerExtent(0).width();
    const int w3 = fixture.table->headerExtent(2).width();
    // The first header must be clearly wider than the third, or left and right alignment would put
    // the third at nearly the same place.
    QVERIFY(wideHS > w3 + 10);
    const int right = 200 + 5 + wideHS;
    const int y3 = 40 + S1 + S2 + 15 + S3 / 2;
    bool nearRight = false;
    for (int x = right - w3; x <= right; ++x)
        nearRight = nearRight || inkNear(wide, QPoint(x, y3), 0);
    QVERIFY(nearRight);
    // To the left of the short header its row must be empty; ink here would mean that the header
    // is aligned to the left or centred.
    for (int x = 200 + 5; x < right - w3 - 2; ++x)
        QVERIFY2(!inkNear(wide, QPoint(x, y3), 0), qPrintable(QString::number(x)));
}

void TestTableOfValues::listsOfUnequalLengthDrawWhatAllHold()
{
    // No page fills this table, so it is marked as valid and given its lists by hand. It is drawn
    // in a vertical and then in a horizontal style, which go through the lists separately.
    RyTableOfValues table;
    table.valid = true;
    table.options.style = 3;
    table.origin = QPoint(60, 5);
    table.firstValues = QStringList { "1", "2", "3" };
    table.secondValues = QStringList { "4", "5" };
    table.thirdValues = QStringList { "6", "7", "8", "9" };
    QImage picture = whitePicture(200, 200);
    QPainter painter(&picture);
    table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    table.options.style = 7;
    table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    painter.end();
    QVERIFY(table.boundingRect.isValid());
    RyTableOfValues twoRows;
    twoRows = table;
    // With the first list cut to "1", "2" and the third to "6", "7", all lists hold two entries.
    // The second list already had only two, so both tables must take the same room.
    twoRows.firstValues.removeLast();
    twoRows.thirdValues = QStringList { "6", "7" };
    QImage same = whitePicture(200, 200);
    QPainter samePainter(&same);
    twoRows.Draw(&samePainter, nullptr, nullptr, 1.0, false, false);
    QCOMPARE(twoRows.boundingRect, table.boundingRect);
}

void TestTableOfValues::displayScaleAndDragging()
{
    TablePage fixture(QStringLiteral("y=x"));
    fixture.page.SetAllChange();
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    // Odd coordinates show the rounding: at scale 1.5 the origin falls on 151.5 and 76.5, and the
    // drawn origin is cut to 151 and 76.
    table.origin = QPoint(101, 51);
    table.options.style = 4;

    for (const double scale : { 2.0, 1.5 }) {
        QImage picture = whitePicture(600, 400);
        QPainter painter(&picture);
        table.Draw(&painter, nullptr, nullptr, scale, false, false);
        painter.end();
        QCOMPARE(table.drawnOrigin(), QPoint(int(101 * scale), int(51 * scale)));
        // Style 4 is horizontal, so the corner of the rectangle is the drawn origin itself.
        QCOMPARE(table.boundingRect.topLeft(), table.drawnOrigin());
        QCOMPARE(table.drawScale, scale);
    }

    QImage picture = whitePicture(600, 400);
    QPainter painter(&picture);
    table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    painter.end();
    RyAllFormatPoint press = pointerAtPixel(table.drawnOrigin() + QPoint(12, 5));
    // AmIClose also records how far from the drawn origin the press was, and MoveTo relies on it,
    // so a drag has to begin with this call.
    QVERIFY(table.AmIClose(press, nullptr));
    QCOMPARE(table.grabOffset(), RyPoint(12, 5));
    table.MoveTo(press, pointerAtPixel(QPoint(300, 250)), 1.0);
    // The pointer keeps its hold on the table: 300 - 12 = 288 and 250 - 5 = 245.
    QCOMPARE(table.origin, QPoint(288, 245));
    // A press outside still records the offset but misses.
    RyAllFormatPoint away = pointerAtPixel(table.drawnOrigin() - QPoint(3, 3));
    QVERIFY(!table.AmIClose(away, nullptr));
    QCOMPARE(table.grabOffset(), RyPoint(-3, -3));
    // The point has fractions of pixels here. The last pixel column reaches up to, but not
    // including, right + 1, so 0.9 beyond its start is inside and 1 is outside.
    QVERIFY(table.PointInTable(RyPoint(table.boundingRect.right() + 0.9, table.boundingRect.top())));
    QVERIFY(!table.PointInTable(RyPoint(table.boundingRect.right() + 1, table.boundingRect.top())));
}

// Wherever its stored origin lies, a table is drawn whole on the page, smaller
// where the page is smaller than the table, and keeps the origin; a drag
// starts where it is drawn.
void TestTableOfValues::tableStaysWholeOnThePage_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("count");
    // True where the table does not fit the page of 500 by 300 pixels and has to be drawn smaller;
    // in the other rows it only has to be moved.
    QTest::addColumn<bool>("smaller");
    QTest::newRow("vertical, on the page") << QPoint(200, 40) << 0 << 3 << false;
    QTest::newRow("vertical, beyond the right edge") << QPoint(700, 40) << 0 << 3 << false;
    QTest::newRow("vertical, beyond the bottom right corner") << QPoint(900, 700) << 0 << 4 << false;
    QTest::newRow("horizontal, above and left") << QPoint(-300, -80) << 4 << 3 << false;
    QTest::newRow("vertical, 21 rows on a shorter page") << QPoint(200, 40) << 0 << 21 << true;
    QTest::newRow("horizontal, 40 columns on a narrower page") << QPoint(10, 250) << 4 << 40 << true;
}

void TestTableOfValues::tableStaysWholeOnThePage()
{
    QFETCH(QPoint, origin);
    QFETCH(int, style);
    QFETCH(int, count);
    QFETCH(bool, smaller);
    TablePage fixture(QStringLiteral("y=x"), QStringLiteral("0"), QStringLiteral("1"), count);
    RyTableOfValues& table = *fixture.table;
    table.origin = origin;
    table.options.style = style;
    fixture.page.SetAllChange();
    // The table's own size, drawn without a page.
    fixture.paint();
    // An empty page area lifts the limits of the page, so the drawing into the large picture gives
    // the table's natural size and not the size fitted to the page.
    table.pageArea = QRect();
    {
        QImage large = whitePicture(3000, 3000);
        QPainter painter(&large);
        table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    }
    const QSize natural = table.boundingRect.size();

    const QRect page(0, 0, 500, 300);
    // Painting through the page applies the limits again. The stored origin is compared below to
    // show that fitting changes only the drawing.
    const QImage picture = fixture.paint(page.width(), page.height());
    picture.save(ryTestOutputPath(QStringLiteral("table-on-page-%1.png").arg(QTest::currentDataTag())));
    const QRect box = table.boundingRect;
    QCOMPARE(table.origin, origin);
    QVERIFY2(page.contains(box),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // The rectangle is where the table is drawn: its background fills it.
    QRect background;
    // The rectangle around all background pixels is gathered from the picture itself and then
    // compared both ways with the table's own. The small tolerances allow for edges whose pixels
    // are ruled or mixed.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isBackground(picture, QPoint(x, y)))
                background |= QRect(x, y, 1, 1);
    QVERIFY(box.adjusted(-1, -1, 1, 1).contains(background));
    QVERIFY(background.adjusted(-2, -2, 2, 2).contains(box));
    // The last entry is drawn: ink in the last row (vertical) or column
    // (horizontal), within the table.
    const bool vertical = RyTableOfValues::isVertical(style);
    // Header and entries make count + 1 parts, and dividing by count + 2 takes a little less than
    // one of them: with 3 entries it is the last fifth of the height or width.
    const QRect last = vertical
        ? QRect(
            box.left(), box.bottom() - box.height() / (count + 2), box.width(), box.height() / (count + 2))
        : QRect(box.right() - box.width() / (count + 2), box.top(), box.width() / (count + 2), box.height());
    bool inkInLast = false;
    for (int y = last.top(); y <= last.bottom() && !inkInLast; ++y)
        for (int x = last.left(); x <= last.right() && !inkInLast; ++x)
            inkInLast = qGray(picture.pixel(x, y)) < 140;
    QVERIFY(inkInLast);
    if (smaller) {
        // A table that does not fit is scaled as a whole, so both sides shrink even if only one
        // was too long. The drag below is tried only with tables of natural size.
        QVERIFY(box.width() < natural.width() && box.height() < natural.height());
        return;
    }
    QCOMPARE(box.size(), natural);

    // A press on the table where it is drawn, and a drag towards the middle.
    const QPoint drawnOrigin = table.drawnOrigin();
    const QPoint press = box.center();
    // The step points towards the middle of the page, so the moved table still fits. A step
    // outwards could be pushed back onto the page, and the rectangle would not move by the full
    // step.
    const QPoint step(
        box.center().x() < page.center().x() ? 7 : -7, box.center().y() < page.center().y() ? 5 : -5);
    RyAllFormatPoint at = pointerAtPixel(press);
    // The press is looked up through the page's tables, which must find this one at index 0, and
    // it comes before MoveTo, which needs the grab offset.
    QVERIFY(fixture.page.tablesOfValues().AtPoint(at, nullptr) == 0);
    table.MoveTo(at, pointerAtPixel(press + step), 1.0);
    // The new origin counts from where the table was drawn. With a stored x of 700 on a page 500
    // wide, moving the stored origin by 7 would leave the table just where it was.
    QCOMPARE(table.origin, drawnOrigin + step);
    fixture.paint(page.width(), page.height());
    QCOMPARE(table.boundingRect, box.translated(step));
}

void TestTableOfValues::selectionMoveByAndOrientation()
{
    TablePage fixture(QStringLiteral("y=x"));
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    const QRect r = table.boundingRect;
    // The 6 by 6 rectangle starts 5 pixels before the corner and so just covers the table's top
    // left pixel, which is enough to select it.
    QVERIFY(table.SelectRect(QRect(r.topLeft() - QPoint(5, 5), QSize(6, 6))));
    table.selected = false;
    // This rectangle covers almost the whole table but leaves out its top left pixel, and so it
    // does not select.
    QVERIFY(!table.SelectRect(QRect(r.topLeft() + QPoint(1, 1), r.bottomRight() + QPoint(5, 5))));
    QVERIFY(!table.selected);

    const QPoint before = table.origin;
    // MoveBy leaves the origin alone; tables are moved with MoveTo.
    table.MoveBy(3, 4, 0);
    QCOMPARE(table.origin, before);

    table.options.style = 2;
    // The vertical styles 0 to 3 and the horizontal ones 4 to 7 correspond in pairs 4 apart, so
    // style 2 becomes 6 and back. Style 9 belongs to neither group and stays.
    table.ChangeOrientation();
    QCOMPARE(table.options.style, 6);
    table.ChangeOrientation();
    QCOMPARE(table.options.style, 2);
    table.options.style = 9;
    table.ChangeOrientation();
    QCOMPARE(table.options.style, 9);
    // A style of neither orientation draws nothing.
    const QRect kept = table.boundingRect;
    // The origin is changed first, so a drawing would show in the rectangle.
    table.origin = QPoint(20, 20);
    fixture.page.SetAllChange();
    fixture.paint();
    QCOMPARE(table.boundingRect, kept);
}

void TestTableOfValues::colourFromTheFunction()
{
    RyTableOfValues table;
    table.options.pen.setWidthF(2.5);
    table.options.pen.setStyle(Qt::DashLine);
    table.options.backgroundBrush = QBrush(Qt::green, Qt::Dense4Pattern);
    const QColor colour(200, 40, 10);
    // Only the colours change: the pen takes the colour itself, the background a lightened one,
    // while the pen's width and dashes and the brush's pattern remain.
    table.SetColor(colour);
    QCOMPARE(table.options.pen.color(), colour);
    QCOMPARE(table.options.pen.widthF(), 2.5);
    QCOMPARE(table.options.pen.style(), Qt::DashLine);
    QCOMPARE(table.options.backgroundBrush.color(), LightenColor(colour, 0.9));
    QCOMPARE(table.options.backgroundBrush.style(), Qt::Dense4Pattern);

    // With the flag off the options must remain wholly untouched, so they are compared as a whole.
    table.options.colorFromFunction = false;
    const RyOptionTableOfValues before = table.options;
    table.SetColor(Qt::blue);
    QCOMPARE(table.options, before);
}

void TestTableOfValues::edgeOffsets()
{
    const QRect page(0, 0, 500, 400); // right 499, bottom 399
    const RyTableOfValues never;
    // A table that has never been drawn has no edge close to the page's, so all four offsets are
    // 0.
    QCOMPARE(never.RightOffset(page), 0);
    QCOMPARE(never.LeftOffset(page), 0);
    QCOMPARE(never.BottomOffset(page), 0);
    QCOMPARE(never.TopOffset(page), 0);

    TablePage fixture(QStringLiteral("y=x"));
    RyTableOfValues& table = *fixture.table;
    // Draws at a given place and updates the rectangle from which the offsets are worked out. The
    // picture is larger than the page, so a table may come close to the page's edges without being
    // cut by the picture.
    const auto drawAt = [&table](QPoint origin, int style, double scale) {
        table.origin = origin;
        table.options.style = style;
        QImage picture = whitePicture(1200, 900);
        QPainter painter(&picture);
        table.Draw(&painter, nullptr, nullptr, scale, false, false);
    };
    fixture.paint();

    // Vertical: right edge within 20 pixels of the page's right edge.
    drawAt(QPoint(300, 100), 3, 1.0);
    const int width = table.boundingRect.width();
    const int leftReach = 300 - table.boundingRect.left();
    // The distance from the table's right edge to the page's while the origin is at 300. Moving
    // the origin by gap - 20 therefore leaves exactly 20 pixels, and by gap - 19 leaves 19.
    const int gap = 499 - table.boundingRect.right();
    drawAt(QPoint(300 + gap - 20, 100), 3, 1.0);
    // The limit itself does not count: 20 pixels away gives 0, while 19 gives the whole width of
    // the table.
    QCOMPARE(table.RightOffset(page), 0);
    drawAt(QPoint(300 + gap - 19, 100), 3, 1.0);
    QCOMPARE(table.RightOffset(page), width);
    QCOMPARE(table.BottomOffset(page), 0);
    QCOMPARE(table.LeftOffset(page), 0);
    // Left edge: the table reaches left of its origin.
    drawAt(QPoint(leftReach + 19, 100), 3, 1.0);
    QCOMPARE(table.LeftOffset(page), width);
    drawAt(QPoint(leftReach + 20, 100), 3, 1.0);
    QCOMPARE(table.LeftOffset(page), 0);

    // Horizontal: bottom within 20 pixels of the page's bottom.
    drawAt(QPoint(100, 100), 7, 1.0);
    const int tall = table.boundingRect.height();
    // The bottom of the rectangle is the origin's y + tall - 1, so this origin puts it at 399 - 19
    // = 380, just within reach of the page's edge.
    drawAt(QPoint(100, 399 - 19 - tall + 1), 7, 1.0);
    QCOMPARE(table.BottomOffset(page), tall);
    QCOMPARE(table.RightOffset(page), 0);
    drawAt(QPoint(100, 399 - 20 - tall + 1), 7, 1.0);
    QCOMPARE(table.BottomOffset(page), 0);
    drawAt(QPoint(100, 19), 7, 1.0);
    QCOMPARE(table.TopOffset(page), tall);
    drawAt(QPoint(100, 20), 7, 1.0);
    QCOMPARE(table.TopOffset(page), 0);
    // At display scale 2 the offsets are in pixels of scale 1.
    drawAt(QPoint(100, 5), 7, 2.0);
    // An origin of 5 is drawn at 10, which is within the 20 pixels, and the offset comes out as
    // half the height measured at scale 1.
    QCOMPARE(table.TopOffset(page), tall / 2);
}

void TestTableOfValues::dummyPointsDrawTwoColumns()
{
    RyTableOfValues table;
    table.thirdHeader = QStringLiteral("z");
    table.thirdValues = QStringList { "9" };
    // The sample points replace the first two lists and headers and empty the third list but leave
    // its header. The leftover "z" must not bring a third column into the drawing.
    table.GenerateDummyPoints();
    QCOMPARE(table.thirdHeader, QStringLiteral("z"));
    QCOMPARE(table.firstHeader, QStringLiteral("x"));
    QCOMPARE(table.secondHeader, QStringLiteral("y"));
    QCOMPARE(table.firstValues, QStringList({ "1", "2" }));
    QCOMPARE(table.secondValues, QStringList({ "5", "8" }));
    QVERIFY(table.thirdValues.isEmpty());

    table.valid = true;
    table.options.style = 1;
    table.origin = QPoint(100, 20);
    QImage picture = whitePicture(300, 200);
    QPainter painter(&picture);
    table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    painter.end();
    const RyOptionTableOfValues& o = table.options;
    const int S1 = columnWidth(table.firstValues, QStringLiteral("x"), table);
    const int S2 = columnWidth(table.secondValues, QStringLiteral("y"), table);
    // The terms are the first column with its two margins, a gutter on each side of the line, and
    // the second column with its margins. With margins of 5 and gutters of 4 this is the 28 + S1 +
    // S2 of the other tests.
    QCOMPARE(table.boundingRect.width(),
        o.marginRight + o.marginLeft + S1 + o.marginLeft + 2 * o.gutter + o.marginRight + S2);
}

void TestTableOfValues::threeDPagesLeaveTablesAlone()
{
    TablePage fixture(QStringLiteral("z=x*y"));
    fixture.page.graphOptions().mode3D = true;
    fixture.paint();
    QVERIFY(!fixture.table->valid);
    QCOMPARE(fixture.table->boundingRect, QRect());
    // Marked as valid and given entries, the table would be ready to draw, so an empty rectangle
    // now shows that the page in 3D passes over it, and the unchanged list that it does not fill
    // it either.
    fixture.table->valid = true;
    fixture.table->firstValues = QStringList { "1" };
    fixture.table->secondValues = QStringList { "2" };
    fixture.paint();
    QCOMPARE(fixture.table->boundingRect, QRect());
    QCOMPARE(fixture.table->firstValues, QStringList({ "1" }));
}

void TestTableOfValues::cellsBeyondThePictureLeaveItUnchanged()
{
    // A long table drawn into a short picture and into a tall one, the
    // painter moved and scaled as a thumbnail's: the short picture shows
    // exactly the top of the tall one.
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("0"), QStringLiteral("1/7"), 60);
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    // The negative y puts the first rows above the picture, so cells are cut off at the top as
    // well as at the bottom.
    table.origin = QPoint(150, -30);
    // Drawn where its origin puts it, far beyond the page.
    table.pageArea = QRect();
    // Both pictures are drawn with the same shift and scale and differ only in height, so any
    // difference in the shared part comes from how cells beyond the edge are handled.
    const auto drawn = [&table](int height) {
        QImage picture = whitePicture(300, height);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(3, 7);
        painter.scale(1.25, 1.25);
        table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
        return picture;
    };
    const QImage tall = drawn(3000);
    const QImage shortPicture = drawn(200);
    // Makes sure that the table really goes far beyond the short picture of 200 pixels. The
    // rectangle is in the table's own coordinates, so the painter's scale of 1.25 is applied here.
    QVERIFY(table.boundingRect.bottom() * 1.25 > 1000);

    QCOMPARE(shortPicture, tall.copy(0, 0, 300, 200));
}

namespace
{
// A widget showing one table, as the document shows its page.
class TableWidget : public QWidget
{
public:
    // The widget keeps a reference and does not own the table, which has to outlive it. The size
    // of 300 by 200 is a third of the picture that the test renders into.
    explicit TableWidget(RyTableOfValues& table)
        : m_table(table)
    {
        resize(300, 200);
    }

protected:
    // Antialiasing is switched on as in the direct drawing, since the two pictures have to agree
    // pixel by pixel.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    }

private:
    RyTableOfValues& m_table;
};
} // namespace

void TestTableOfValues::widgetPaintedIntoALargerPictureShowsEveryCell()
{
    // Printing paints the document widget into the sheet through a painter
    // scaled up: the widget is still the painter's device, but the sheet is
    // what shows the cells, all of them.
    TablePage fixture(QStringLiteral("y=x^2"), QStringLiteral("0"), QStringLiteral("1"), 6);
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    // A cell at x = 250 lands at 750 on the sheet, beyond the 300 pixels of the widget. If cells
    // were judged by the size of the device after scaling, they would be left out here.
    table.origin = QPoint(250, 120);
    TableWidget widget(table);
    QImage direct = whitePicture(900, 600);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(3, 3);
        table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
    }
    QImage rendered = whitePicture(900, 600);
    {
        QPainter painter(&rendered);
        painter.scale(3, 3);
        // Only DrawChildren is passed, without the flag for the window background, so the sheet
        // stays white around the table as in the direct picture.
        widget.render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    }
    // Makes sure that the table reaches far enough down the sheet for the comparison to mean
    // something.
    QVERIFY(table.boundingRect.bottom() * 3 > 500);
    QCOMPARE(rendered, direct);
}

void TestTableOfValues::negativeFractionsKeepTheirSign()
{
    // A minus before a fraction or a multiple of pi is drawn as the dash of
    // the negative numbers, which stands clear of the fraction bar.
    const auto drawn = [](const QStringList& first) {
        RyTableOfValues table;
        table.valid = true;
        table.options.style = 0;
        table.origin = QPoint(60, 5);
        table.firstValues = first;
        table.secondValues = QStringList { "1", "2", "3", "4" };
        QImage picture = whitePicture(120, 160);
        QPainter painter(&picture);
        table.Draw(&painter, nullptr, nullptr, 1.0, false, false);
        return picture;
    };
    const QString dash(QChar(0x2013));
    // Typed minus signs must give the same picture as typed dashes for the fraction and the
    // multiple of pi. The whole number and the decimal are the same in both calls.
    const QImage typed = drawn({ "-1/2", "-pi/4", "-3", "-0.25" });
    QCOMPARE(typed, drawn({ dash + "1/2", dash + "pi/4", "-3", "-0.25" }));
    // Without the signs the picture has to differ, or the comparison above would also pass if no
    // sign were drawn at all.
    QVERIFY(typed != drawn({ "1/2", "pi/4", "-3", "-0.25" }));
    // Only a minus that stands before a fraction or a multiple of pi is replaced. A decimal, a
    // minus by itself and a word come back unchanged.
    QCOMPARE(RyTableOfValues::shownText("-3pi/4"), dash + "3pi/4");
    QCOMPARE(RyTableOfValues::shownText("-1,5"), QStringLiteral("-1,5"));
    QCOMPARE(RyTableOfValues::shownText("-"), QStringLiteral("-"));
    QCOMPARE(RyTableOfValues::shownText("Undefined"), QStringLiteral("Undefined"));
}

void TestTableOfValues::typesetCellsKeepWhatIsInUse()
{
    QImage picture = whitePicture(100, 100);
    QPainter painter(&picture);
    RyEOptions options(EP_NUMBERS);
    RyTypesetCells cells;
    // A drawing is enclosed by begin and end: extent measures a text and remembers it,
    // drawRightTop needs its typeset equation, and end lets go of what this drawing has not used.
    cells.begin(&painter, options);
    const RyESize half = cells.extent("1/2", &painter);
    QCOMPARE(QSize(half.width, half.height), typeset("1/2", EP_NUMBERS, options.Font));
    cells.extent("pi", &painter);
    cells.extent("3", &painter);
    cells.drawRightTop(&painter, "pi", 50, 10);
    cells.end();
    // Three texts were measured but only "pi" was drawn, so three sizes and one equation are kept.
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells.equations(), 1);

    // Texts a drawing does not measure go, and equations it does not draw.
    cells.begin(&painter, options);
    cells.extent("pi", &painter);
    cells.extent("1/2", &painter);
    cells.drawRightTop(&painter, "1/2", 50, 10);
    cells.end();
    // This drawing measured "pi" and "1/2" but not "3", so "3" is gone. The single equation is now
    // that of "1/2", as "pi" was not drawn.
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells.equations(), 1);

    // Another font measures everything again.
    options.Font.setPointSize(options.Font.pointSize() * 3);
    cells.begin(&painter, options);
    const RyESize large = cells.extent("1/2", &painter);
    // The font is three times as large, so a size remembered from before would fail this check.
    QVERIFY(large.height > 2 * half.height);
    // The change of font has emptied the store at begin, and only the text measured since is in
    // it. No text is drawn before end, so no equation remains either.
    QCOMPARE(cells.size(), 1);
    cells.end();
    QCOMPARE(cells.equations(), 0);
    // So does another preset.
    cells.begin(&painter, options);
    cells.extent("1/2", &painter);
    cells.drawRightTop(&painter, "1/2", 50, 10);
    cells.end();
    QCOMPARE(cells.equations(), 1);
    // The font is kept the same, so that the preset alone is what empties the store.
    RyEOptions functionText(EP_FUNCTIONS);
    functionText.Font = options.Font;
    cells.begin(&painter, functionText);
    QCOMPARE(cells.size(), 0);
    cells.extent("1/2", &painter);
    cells.end();
    // Outside a drawing nothing is measured.
    QCOMPARE(cells.extent("1/2", &painter), RyESize());
    // A copy keeps nothing.
    const RyTypesetCells copy(cells);
    QCOMPARE(copy.size(), 0);
}

namespace
{
// It stands outside the test because a message handler is a plain function pointer, and a lambda
// turned into one cannot capture a local list.
QStringList caughtMessages;
}

void TestTableOfValues::destructorLineIsOffByDefault()
{
    caughtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { caughtMessages << text; });
    delete new RyTableOfValues;
    // The previous handler is put back before the check, so that a failure is reported through it
    // and not collected in the list.
    qInstallMessageHandler(previous);
    QVERIFY2(caughtMessages.isEmpty(), qPrintable(caughtMessages.join('\n')));
}

// An edit of a page with tables, as a column of a data table.
using Edit = std::function<void(RyGraphWidget&, RyTableOfValues&)>;
// Qt Test passes its data through the meta-type system, so the function type has to be declared
// there before a column can hold it.
Q_DECLARE_METATYPE(Edit)

void TestTableOfValues::editThenRepaintEqualsFreshPage_data()
{
    // Each lambda is wrapped in Edit because a data column takes exactly the declared type, and a
    // bare lambda has a type of its own.
    QTest::addColumn<Edit>("edit");
    QTest::newRow("start") << Edit(
        [](RyGraphWidget&, RyTableOfValues& t) { t.start = QStringLiteral("pi/3"); });
    QTest::newRow("count") << Edit([](RyGraphWidget&, RyTableOfValues& t) { t.count = 7; });
    QTest::newRow("decimal places") << Edit(
        [](RyGraphWidget&, RyTableOfValues& t) { t.options.decimalPlaces = 1; });
    QTest::newRow("entry") << Edit([](RyGraphWidget& page, RyTableOfValues&) {
        page.functions()[0].options.Entered = QStringLiteral("y=1/x");
    });
    // This edit gives the table a new range, with the spacing of 1/2 that the test sets on both
    // pages. Its changes reach the table only through the axes.
    QTest::newRow("axes of an automatic table") << Edit([](RyGraphWidget& page, RyTableOfValues& t) {
        t.automatic = true;
        page.graphOptions().planeOptions.xAxisOptions.Min = QStringLiteral("-2");
        page.graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("3");
    });
    // The cells grow and the headers shrink, so sizes kept for either from the earlier drawing
    // would show in the rectangle.
    QTest::newRow("fonts") << Edit([](RyGraphWidget&, RyTableOfValues& t) {
        t.options.font.setPointSize(14);
        t.options.headerFont.setPointSize(4);
    });
    QTest::newRow("colours") << Edit([](RyGraphWidget&, RyTableOfValues& t) {
        t.options.fontColor = Qt::red;
        t.options.headerFontColor = Qt::blue;
        t.options.pen = RyPen(QColor(Qt::darkGreen));
    });
    QTest::newRow("style") << Edit([](RyGraphWidget&, RyTableOfValues& t) { t.ChangeOrientation(); });
    // The entry, the unit of angles and the start change together: 30 is meant in degrees here,
    // while the page was first painted in radians.
    QTest::newRow("angle system") << Edit([](RyGraphWidget& page, RyTableOfValues& t) {
        page.functions()[0].options.Entered = QStringLiteral("y=sin(x)");
        page.graphOptions().planeOptions.AngleSystem = AS_DEGREES;
        t.start = QStringLiteral("30");
    });
}

void TestTableOfValues::editThenRepaintEqualsFreshPage()
{
    QFETCH(Edit, edit);
    const QString entry = QStringLiteral("y=x^2-sqrt(x)");
    TablePage edited(entry, QStringLiteral("pi/6"), QStringLiteral("pi/6"), 4);
    edited.page.graphOptions().planeOptions.xAxisOptions.AutoMajor = false;
    edited.page.graphOptions().planeOptions.xAxisOptions.Major = QStringLiteral("1/2");
    edited.paint();
    // The second paint repeats the first without a change, so that whatever is kept from one
    // drawing to the next is in place when the edit comes.
    edited.paint();
    edit(edited.page, *edited.table);
    edited.page.SetAllChange();
    const QImage repainted = edited.paint();

    TablePage fresh(entry, QStringLiteral("pi/6"), QStringLiteral("pi/6"), 4);
    fresh.page.graphOptions().planeOptions.xAxisOptions.AutoMajor = false;
    fresh.page.graphOptions().planeOptions.xAxisOptions.Major = QStringLiteral("1/2");
    // The fresh page gets the same edit before its first paint, so nothing from before the edit
    // can be left in its lists or its picture.
    edit(fresh.page, *fresh.table);
    const QImage first = fresh.paint();

    QCOMPARE(edited.table->firstValues, fresh.table->firstValues);
    QCOMPARE(edited.table->secondValues, fresh.table->secondValues);
    QCOMPARE(edited.table->boundingRect, fresh.table->boundingRect);
    // The pictures must agree to the pixel, which also catches edits such as colours that leave
    // lists and rectangle unchanged.
    QVERIFY(repainted == first);
}

void TestTableOfValues::eightStylesPicture()
{
    // A parametric table in every style, unselected in the top half and
    // selected in the bottom half of the picture.
    TablePage fixture(QStringLiteral("x=cos(t); y=2sin(t)"), QStringLiteral("0"), QStringLiteral("pi/3"), 4);
    fixture.table->options.style = 0;
    // Only this paint evaluates the entry. The sixteen tables below are copies that take over the
    // filled lists and are drawn without a page.
    fixture.paint();
    RyTableOfValues& source = *fixture.table;
    QCOMPARE(source.thirdValues.size(), 4);

    QImage picture = whitePicture(1400, 760);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<RyTableOfValues*> drawn;
    for (int selected = 0; selected < 2; ++selected) {
        for (int style = 0; style < 8; ++style) {
            auto* table = new RyTableOfValues;
            *table = source;
            // Style and selection are set after the assignment, which brings the source's style
            // along and never a selection.
            table->options.style = style;
            table->selected = selected == 1;
            const int column = style % 4;
            const bool vertical = style < 4;
            // Vertical tables start at 120 instead of 20, because their first column lies to the
            // left of the origin and needs the room.
            table->origin = vertical ? QPoint(120 + 340 * column, 20 + 380 * selected)
                                     : QPoint(20 + 340 * column, 200 + 380 * selected);
            table->Draw(&painter, nullptr, nullptr, 1.0, false, false);
            // The tables are gathered in drawing order: 0 to 7 are the unselected ones by style, 8
            // to 15 the selected. The checks below read only the first eight, where no selection
            // frame can pass for a rule.
            drawn << table;
        }
    }
    painter.end();
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("tableofvalues-styles.png"))));

    for (int style = 0; style < 8; ++style) {
        const RyTableOfValues& t = *drawn[style];
        const QRect r = t.boundingRect;
        const QPoint o = t.drawnOrigin();
        // Within each orientation the styles build on one another: the header line is in all four,
        // the line beside the first list joins from the second, the lines between entries from the
        // third and the outer frame in the fourth.
        bool line, tee, ladder, grid;
        if (style < 4) {
            int headerRow = 0;
            for (int k = 0; k < 3; ++k)
                headerRow = std::max(headerRow, t.headerExtent(k).height());
            line = inkNear(picture, QPoint(r.left() + 2, r.top() + headerRow + 6));
            tee = inkNear(picture, QPoint(o.x() + t.options.gutter, r.top() + 2), 0);
            // The stretch begins below the header line, so the four rows leave just the three
            // lines between them to count.
            ladder = inkRuns(picture, r.left() + 2, r.top() + headerRow + 9, r.bottom() - 2) == 3;
            grid = inkNear(picture, QPoint(r.left(), r.center().y()), 0);
        } else {
            int headerColumn = 0;
            for (int k = 0; k < 3; ++k)
                headerColumn = std::max(headerColumn, t.headerExtent(k).width());
            // The x of the line after the header column, made up as in horizontalLayout() but from
            // the table's own margins and gutter.
            const int XL
                = o.x() + t.options.marginLeft + headerColumn + t.options.marginRight + t.options.gutter;
            line = inkNear(picture, QPoint(XL, r.bottom() - 2));
            const int S1 = rowHeight(t.firstValues, t.firstHeader, t);
            tee = inkNear(picture, QPoint(r.right() - 2, o.y() + S1 + 6));
            // The same count as inkRuns, but along a horizontal stretch. It starts after the
            // header line and ends before the right edge, so four columns give three lines.
            int runs = 0;
            bool inRun = false;
            for (int x = XL + 2; x < r.right() - 2; ++x) {
                const bool ink = qGray(picture.pixel(x, r.top() + 1)) < 140;
                runs += ink && !inRun;
                inRun = ink;
            }
            ladder = runs == 3;
            grid = inkNear(picture, QPoint(r.center().x(), r.top()), 0);
        }
        const int rank = style % 4;
        QVERIFY2(line, qPrintable(QStringLiteral("style %1: line").arg(style)));
        QVERIFY2(tee == (rank >= 1), qPrintable(QStringLiteral("style %1: tee").arg(style)));
        QVERIFY2(ladder == (rank >= 2), qPrintable(QStringLiteral("style %1: ladder").arg(style)));
        QVERIFY2(grid == (rank >= 3), qPrintable(QStringLiteral("style %1: grid").arg(style)));
    }
    // The vector holds plain pointers, so the copies are deleted by hand once all the checks are
    // through.
    qDeleteAll(drawn);
}

QTEST_MAIN(TestTableOfValues)
#include "tst_tableofvalues.moc"
