/*
 * Draws axes through a painter whose output is recorded, then checks the recorded lines, texts and
 * polygons against the values and sides they should have. The common path is options, Initialise
 * for the layout, clear to forget what the page holds so far, then Draw, DrawGrid or DrawBreak,
 * and last the reading of the records. One axis object serves the whole run while the page is
 * renewed around each test, so a test has to lay the axis out again before it draws. Numbers are
 * compared as painted text, with an en dash as minus.
 */
#include "core/NumberText.h"
#include "core/RyArrowMark1.h"
#include "core/RyLocaleInfo.h"
#include "equation/RyFontSetup.h"
#include "plot/RyAxis5.h"

#include "AxisTestPage.h"
#include "PlaneTestSupport.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <memory>

RY_ALSO_DECIMAL_COMMA

// A horizontal axis from (50, 300) to (650, 300), y from (300, 550) up to (300, 50).
class TestAxisDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    // QtTest calls init and cleanup around each test function and, where there is a data table,
    // around each row, so no row sees the records of another.
    void init() { m_page.reset(new RecordingPage); }
    void cleanup() { m_page.reset(); }

    void linearTicksAndNumbers_data();
    void linearTicksAndNumbers();
    void verticalNumbers_data();
    void verticalNumbers();
    void tickStyles_data();
    void tickStyles();
    void arrows_data();
    void arrows();
    void faintNoTextAndHiddenAxis();
    void breakMarks_data();
    void breakMarks();
    void piScale();
    void negativePiMultiplesShareTheirSign();
    void negativeNumbersReadAsThePositiveOnes_data();
    void negativeNumbersReadAsThePositiveOnes();
    void degreeScaleAndTitle();
    void absoluteNumbers();
    void decimalStepNumbers_data();
    void decimalStepNumbers();
    void brokenNegativeScaleNumbersItsLastStep();
    void tinyStepsLeaveTheirKindOut();
    void logScale();
    void twoSidedLogScale();
    void gridLines();
    void gridLineSwitches();
    void logGridLines_data();
    void logGridLines();

private:
    // Lays out and draws a horizontal axis of the options.
    RyAxis5& drawHorizontal(const RyOptionAxis5& o, bool noText = false, bool faint = false);
    // Options -10..10 with typed steps.
    static RyOptionAxis5 steppedOptions(const QString& major, const QString& minor);

    // Owns the painter and the rects that Initialise is given. Both go away with the page after
    // each row.
    std::unique_ptr<RecordingPage> m_page;
    // Lives as long as the test object, so it still holds the layout of the previous row until the
    // next Initialise.
    RyAxis5 m_axis;
};

// The reference returned is to m_axis, not to a copy: a second call lays out the same object
// again, and references from earlier calls then show the new layout.
RyAxis5& TestAxisDrawing::drawHorizontal(const RyOptionAxis5& o, bool noText, bool faint)
{
    m_axis.Initialise(RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, o, m_page->rects);
    // Has to stand between layout and drawing. Tests that count records would otherwise also count
    // anything painted while the axis was measured.
    m_page->clear();
    m_axis.Draw(&m_page->painter, noText, faint);
    return m_axis;
}

RyOptionAxis5 TestAxisDrawing::steppedOptions(const QString& major, const QString& minor)
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    // With the automatic steps off, the typed texts decide where ticks and numbers go.
    o.AutoMajor = false;
    o.AutoMinor = false;
    o.Major = major;
    o.Minor = minor;
    return o;
}

// The tick at zero and the number at zero have separate flags. The last row asks for the number
// without the tick, which a single shared flag could not give.
void TestAxisDrawing::linearTicksAndNumbers_data()
{
    QTest::addColumn<bool>("awayFromZero");
    QTest::addColumn<bool>("zeroLabel");
    QTest::newRow("tick at zero") << true << false;
    QTest::newRow("nothing at zero") << false << false;
    QTest::newRow("number at zero") << false << true;
}

void TestAxisDrawing::linearTicksAndNumbers()
{
    QFETCH(bool, awayFromZero);
    QFETCH(bool, zeroLabel);
    RyAxis5& axis = m_axis;
    // Done by hand and not through drawHorizontal, because the two flags have to be set after the
    // layout and before the drawing.
    axis.Initialise(
        RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, steppedOptions("2", "1"), m_page->rects);
    // The plane sets both per paint; the layout finds -10..10 away from zero.
    QVERIFY(axis.endsAwayFromZero);
    axis.endsAwayFromZero = awayFromZero;
    axis.showZeroLabel = zeroLabel;
    m_page->clear();
    axis.Draw(&m_page->painter, false, false);

    // A tick's length counts both sides of the line, so a minor tick is t long and a major one 2 *
    // t. The length is what tells the two kinds apart below.
    const QVector<Tick> ticks = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    const int t = axis.options.AxisPipSize;
    // Minor ticks at the odd values, half as long; major ticks at the even ones.
    QCOMPARE(tickValues(ticks, t), range(-9, 9, 2));
    QList<double> majors = range(-10, 10, 2);
    // The flag touches the major list alone: the minor values run -9, -7 and so on to 9 and have
    // no zero among them.
    if (!awayFromZero)
        majors.removeOne(0);
    QCOMPARE(tickValues(ticks, 2 * t), majors);
    for (const Tick& tick : ticks)
        QCOMPARE(tick.above, tick.below);

    // The numbers stand centred below their ticks.
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    for (double v : range(-10, 10, 2)) {
        const double x = axis.S(v).x;
        const QString number = textNear(texts, x, 12);
        // Whether a number stands at zero follows showZeroLabel and not the tick flag. The first
        // two rows therefore both expect an empty text here.
        if (v == 0) {
            QCOMPARE(number.isEmpty(), !zeroLabel);
            continue;
        }
        // The typeset minus is an en dash.
        const QString expected = (v < 0 ? QStringLiteral("–") : QString()) + QString::number(std::abs(v));
        QCOMPARE(number, expected);
    }
    for (const PaintRecord& r : texts) {
        if (r.text == QStringLiteral("x"))
            continue; // the end title
        // A major tick reaches t below the line, half of its 2 * t, so a number has to start lower
        // than that tip.
        QVERIFY(r.at.y() > 300 + t);
    }
}

// The column "right" is the expected side of the numbers. Type 4 puts them right of the line, type
// 2 left, and type 0 leaves the choice to the direction, which for this upward axis gives the left
// side as well.
void TestAxisDrawing::verticalNumbers_data()
{
    QTest::addColumn<int>("axisType");
    QTest::addColumn<bool>("log");
    QTest::addColumn<bool>("right");
    QTest::newRow("y axis") << 2 << false << false;
    QTest::newRow("y axis, logarithmic") << 2 << true << false;
    QTest::newRow("supplementary axis") << 4 << false << true;
    QTest::newRow("supplementary axis, logarithmic") << 4 << true << true;
    QTest::newRow("placed by direction") << 0 << false << false;
}

void TestAxisDrawing::verticalNumbers()
{
    QFETCH(int, axisType);
    QFETCH(bool, log);
    QFETCH(bool, right);
    RyOptionAxis5 o = log
        ? axisOptions(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("Plane-y"))
        : axisOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("Plane-y"));
    o.AxisType = axisType;
    o.LogScale = log;
    // The first point is the lower one, so the values grow upward on the screen.
    m_axis.Initialise(RyPoint(300, 550), RyPoint(300, 50), &m_page->painter, o, m_page->rects);
    m_page->clear();
    m_axis.Draw(&m_page->painter, false, false);
    int numbers = 0;
    // The end title "y" is painted as text too and stands over the line, so it is left out of both
    // the side test and the count.
    for (const PaintRecord& r : m_page->records(PaintRecord::Text)) {
        if (r.text == QStringLiteral("y"))
            continue;
        // Clear of the line and its ticks, on the side the alignment reads from.
        const double width = QFontMetricsF(r.font).horizontalAdvance(r.text);
        // The recorded position is the left edge of the text. On the right side that edge is
        // tested directly, from 310 on. On the left side the width is added first, and the text
        // has to end at 291 or before.
        if (right)
            QVERIFY2(r.at.x() >= 300 + 10, qPrintable(r.text));
        else
            QVERIFY2(r.at.x() + width <= 300 - 9, qPrintable(r.text));
        // The count keeps the test from passing when no number was drawn and the loop had nothing
        // to check.
        ++numbers;
    }
    QCOMPARE(numbers, log ? 3 : 4); // 10, 100, 1000 or -10, -5, 5, 10
}

// The lengths given are those of a major tick on each side of the line. Minor ticks are expected
// at half of them.
void TestAxisDrawing::tickStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    // The normal of a rightward axis points down.
    QTest::newRow("0 crossing") << 0 << 5.0 << 5.0;
    QTest::newRow("1 below") << 1 << 0.0 << 5.0;
    QTest::newRow("2 above") << 2 << 5.0 << 0.0;
    QTest::newRow("3 crossing") << 3 << 5.0 << 5.0;
    QTest::newRow("4 crossing") << 4 << 5.0 << 5.0;
}

void TestAxisDrawing::tickStyles()
{
    QFETCH(int, style);
    QFETCH(double, above);
    QFETCH(double, below);
    RyOptionAxis5 o = steppedOptions("2", "1");
    o.TickStyle = style;
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<Tick> ticks = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    // An empty list would let the loop below pass without a single comparison.
    QVERIFY(ticks.size() > 10);
    for (const Tick& tick : ticks) {
        // Values are read back from pixels, so they are rounded before the parity test. fmod keeps
        // the sign of its first argument, -3 giving -1, hence the abs. With style 1 the major tick
        // at 4 has 5 pixels below the line and the minor tick at 3 has 2.5.
        const bool major = std::abs(std::fmod(std::round(tick.value), 2.0)) < 1e-9;
        const double f = major ? 1.0 : 0.5;
        QCOMPARE(tick.above, above * f);
        QCOMPARE(tick.below, below * f);
    }
}

// In these rows an arrow belongs to an end that lies away from zero; an end at zero itself gets
// none.
void TestAxisDrawing::arrows_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("low");
    QTest::newRow("0..10") << "0"
                           << "10" << true << false;
    QTest::newRow("-10..10") << "-10"
                             << "10" << true << true;
    QTest::newRow("-10..0") << "-10"
                            << "0" << false << true;
}

void TestAxisDrawing::arrows()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, high);
    QFETCH(bool, low);
    RyOptionAxis5 o = axisOptions(min, max);
    o.ArrowType = ArrowTriangle; // a polygon, told apart from ticks
    const RyAxis5& axis = drawHorizontal(o);
    bool atEnd = false;
    bool atStart = false;
    for (const PaintRecord& r : m_page->records(PaintRecord::Polygon)) {
        // On a polygon, contains looks for a vertex and not for a point inside the shape, so the
        // head must have a corner exactly at the end of the axis.
        atEnd = atEnd || r.polygon.contains(axis.end.toQPointF());
        atStart = atStart || r.polygon.contains(axis.start.toQPointF());
    }
    QCOMPARE(atEnd, high);
    QCOMPARE(atStart, low);
    // Two heads for -10..10 and one for the other rows. The count also rules out a polygon drawn
    // anywhere else.
    QCOMPARE(m_page->records(PaintRecord::Polygon).size(), int(high) + int(low));
}

void TestAxisDrawing::faintNoTextAndHiddenAxis()
{
    // A range on one side of zero gives both things this test needs: a broken scale, and an arrow
    // at the high end only.
    RyOptionAxis5 o = axisOptions(QStringLiteral("50"), QStringLiteral("60"));
    o.ArrowType = ArrowTriangle;
    o.BreakType = 4;
    const RyAxis5& axis = drawHorizontal(o, false, true);
    QVERIFY(axis.broken);
    // Faint: the line and the three lines of the break mark, in the snow pen.
    QCOMPARE(m_page->device.engine.records.size(), 4);
    // Goes through the records of all kinds, so a number, a title or an arrowhead in the faint
    // drawing fails on its kind.
    for (const PaintRecord& r : m_page->device.engine.records) {
        QCOMPARE(r.kind, PaintRecord::Line);
        QCOMPARE(r.pen.color(), QColor(QStringLiteral("snow")));
        QCOMPARE(r.pen.widthF(), 0.25);
    }

    // No text: ticks, line, break and arrow, but no numbers or titles.
    drawHorizontal(o, true, false);
    QVERIFY(m_page->records(PaintRecord::Text).isEmpty());
    QCOMPARE(m_page->records(PaintRecord::Polygon).size(), 1);
    // The reference still fits the new drawing, because it names m_axis and the options have not
    // changed between the two calls.
    QVERIFY(horizontalTicks(m_page->records(PaintRecord::Line), axis, 300).size() > 10);

    // A hidden axis keeps ticks and numbers.
    o.ShowAxis = false;
    drawHorizontal(o);
    QVERIFY(m_page->records(PaintRecord::Polygon).isEmpty());
    // Vertical ticks pass by their equal x, and strokes beside the line pass by their y. What
    // fails is a piece that runs along y = 300, which would be the axis line itself.
    for (const PaintRecord& r : m_page->records(PaintRecord::Line))
        QVERIFY(r.line.x1() == r.line.x2() || r.line.y1() != 300 || r.line.y2() != 300);
    QVERIFY(horizontalTicks(m_page->records(PaintRecord::Line), axis, 300).size() > 10);
    QVERIFY(m_page->records(PaintRecord::Text).size() > 5);
}

// The number of strokes per mark identifies its shape. An unknown type is expected to draw
// nothing, like the type for no mark.
void TestAxisDrawing::breakMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lines");
    QTest::newRow("zigzag") << 0 << 6;
    QTest::newRow("double slash") << 1 << 7;
    QTest::newRow("plain") << 2 << 1;
    QTest::newRow("none") << 3 << 0;
    QTest::newRow("gap") << 4 << 3;
    QTest::newRow("unknown") << 9 << 0;
}

void TestAxisDrawing::breakMarks()
{
    QFETCH(int, type);
    QFETCH(int, lines);
    // Each type is tried at both ends: 50..60 is broken before its low end, -60..-50 after its
    // high end.
    for (bool negative : { false, true }) {
        RyOptionAxis5 o = negative ? axisOptions(QStringLiteral("-60"), QStringLiteral("-50"))
                                   : axisOptions(QStringLiteral("50"), QStringLiteral("60"));
        o.BreakType = type;
        m_axis.Initialise(RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, o, m_page->rects);
        QVERIFY(m_axis.broken);
        m_page->clear();
        // Called directly and not through Draw, so that the records hold the strokes of the mark
        // without the axis line and the ticks.
        m_axis.DrawBreak(&m_page->painter, o.AxisPen);
        const QVector<PaintRecord> drawn = m_page->records(PaintRecord::Line);
        QCOMPARE(drawn.size(), lines);
        // The mark runs from the break point into the axis: right of a
        // positive scale's start, left of a negative scale's end.
        const double b = m_axis.breakPoint.x;
        for (const PaintRecord& r : drawn) {
            // Only the end of each stroke that reaches farthest towards the values is tested. A
            // slanted stroke from b - 3 to b + 3 therefore passes on a positive scale, while one
            // that ends at b - 1 does not.
            const double farthest
                = negative ? std::min(r.line.x1(), r.line.x2()) - b : std::max(r.line.x1(), r.line.x2()) - b;
            QVERIFY(negative ? farthest <= 0 : farthest >= 0);
        }
    }
    // An unbroken scale has no mark.
    m_axis.Initialise(
        RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, axisOptions("-1", "1"), m_page->rects);
    m_page->clear();
    // The range -1..1 contains zero, so nothing was left out of the scale and DrawBreak has to
    // return without painting.
    m_axis.DrawBreak(&m_page->painter, RyPen());
    QVERIFY(m_page->device.engine.records.isEmpty());
}

// Numerator and denominator are recorded as two texts at about the same x, and textNear joins
// them. A quarter of pi therefore reads "π4", and a whole multiple has no second part.
void TestAxisDrawing::piScale()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("0"), QStringLiteral("pi"));
    o.AutoMajor = false;
    o.Major = QStringLiteral("pi/4");
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    // Exact multiples: the fraction's parts stand above each other.
    QCOMPARE(textNear(texts, axis.S(RyPi / 4).x, 15), QStringLiteral("π4"));
    QCOMPARE(textNear(texts, axis.S(RyPi / 2).x, 15), QStringLiteral("π2"));
    QCOMPARE(textNear(texts, axis.S(3 * RyPi / 4).x, 15), QStringLiteral("3π4"));
    QCOMPARE(textNear(texts, axis.S(RyPi).x, 8), QStringLiteral("π"));
}

// The sign is drawn once, ahead of the whole fraction. Half of minus pi reads as dash, "π", "2",
// and not with the sign inside the numerator.
void TestAxisDrawing::negativePiMultiplesShareTheirSign()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-2pi"), QStringLiteral("0"));
    o.AutoMajor = false;
    o.Major = QStringLiteral("pi/2");
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    const QString dash(QChar(0x2013));
    QCOMPARE(textNear(texts, axis.S(-2 * RyPi).x, 15), dash + QStringLiteral("2π"));
    QCOMPARE(textNear(texts, axis.S(-RyPi).x, 8), dash + QStringLiteral("π"));
    QCOMPARE(textNear(texts, axis.S(-RyPi / 2).x, 15), dash + QStringLiteral("π2"));
}

// The rows cover the forms a number can take here: fractions of pi below and above one, a whole
// multiple of pi, a plain fraction, a very small decimal and a whole number.
void TestAxisDrawing::negativeNumbersReadAsThePositiveOnes_data()
{
    QTest::addColumn<QString>("max"); // the axis runs from -max to max
    QTest::addColumn<QString>("major");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("positive"); // the drawn parts at +value
    QTest::newRow("2pi/3") << "2pi"
                           << "pi/3" << 2 * RyPi / 3 << QStringLiteral("2π3");
    QTest::newRow("4pi/3") << "2pi"
                           << "pi/3" << 4 * RyPi / 3 << QStringLiteral("4π3");
    QTest::newRow("pi/3") << "2pi"
                          << "pi/3" << RyPi / 3 << QStringLiteral("π3");
    QTest::newRow("3pi/4") << "pi"
                           << "pi/4" << 3 * RyPi / 4 << QStringLiteral("3π4");
    QTest::newRow("2pi") << "2pi"
                         << "pi/3" << 2 * RyPi << QStringLiteral("2π");
    // The 3 and the 4 are two texts, one above the other, and read "34" when joined.
    QTest::newRow("3/4") << "1"
                         << "1/4" << 0.75 << QStringLiteral("34");
    // The step is half of the limit. It has to stay a decimal with its full row of zeros and must
    // not turn into a fraction or an exponent.
    QTest::newRow("tiny decimal") << "0.000000001"
                                  << "0.0000000005" << 5e-10 << QStringLiteral("0.0000000005");
    QTest::newRow("whole number") << "10"
                                  << "2" << 6.0 << QStringLiteral("6");
}

// Every negative number is drawn as the positive one, its sign the dash.
void TestAxisDrawing::negativeNumbersReadAsThePositiveOnes()
{
    QFETCH(QString, max);
    QFETCH(QString, major);
    QFETCH(double, value);
    QFETCH(QString, positive);
    // Limits, step and expected number are all converted, so that what is typed and what is
    // compared use the same decimal sign.
    positive = ryLocalised(positive);
    max = ryLocalised(max);
    major = ryLocalised(major);
    RyOptionAxis5 o = axisOptions(QLatin1Char('-') + max, max);
    o.AutoMajor = false;
    o.Major = major;
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    // Half a step either side: the parts of one number and nothing of the
    // next.
    const double reach = std::abs(axis.S(RyC(major, true)).x - axis.S(0).x) / 2;
    // For the step pi/3 on -2pi..2pi, twelve steps share at most 600 pixels. The reach is then at
    // most 25 pixels.
    QCOMPARE(textNear(texts, axis.S(value).x, reach), positive);
    QCOMPARE(textNear(texts, axis.S(-value).x, reach), QChar(0x2013) + positive);
}

void TestAxisDrawing::degreeScaleAndTitle()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("0"), QStringLiteral("360"));
    // Needed for the backquotes typed into the two titles to come out as degree signs, which is
    // checked further down.
    o.DetectAngleCues = true;
    o.NotateEnd = QStringLiteral("t`");
    o.NotateMid = QStringLiteral("angle in `");
    const RyAxis5& axis = drawHorizontal(o);
    QCOMPARE(axis.scaleKind, int(SK_DEGREES));
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    // Steps of 60 degrees, each number with its degree sign.
    QCOMPARE(axis.majorText, QStringLiteral("60"));
    QCOMPARE(textNear(texts, axis.S(120).x, 15), QStringLiteral("120°"));
    // The titles show degree signs and keep them in the axis' copy.
    QCOMPARE(axis.options.NotateEnd, QStringLiteral("t°"));
    QCOMPARE(axis.options.NotateMid, QStringLiteral("angle in °"));
    // Looked up by their full wording, so each title has to be painted as one piece with the sign
    // inside it.
    QVERIFY(!m_page->device.engine.text(QStringLiteral("t°")).text.isEmpty());
    QVERIFY(!m_page->device.engine.text(QStringLiteral("angle in °")).text.isEmpty());
}

void TestAxisDrawing::absoluteNumbers()
{
    RyOptionAxis5 o = steppedOptions("2", "1");
    // Drops the sign from the numbers and leaves their positions alone: -4 and 4 keep their own
    // places and both read "4".
    o.ScaleAbsolute = true;
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    QCOMPARE(textNear(texts, axis.S(-4).x, 8), QStringLiteral("4"));
    QCOMPARE(textNear(texts, axis.S(4).x, 8), QStringLiteral("4"));
}

// An empty major text leaves the step automatic. The expected rows have no zero, since no number
// is drawn there. Numbers are not padded to equal length: with the step 0.25 the half reads "0.5"
// and the end "1".
void TestAxisDrawing::decimalStepNumbers_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("major");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("numbers");
    // Typeset minus signs are en dashes; the numbers from left to right.
    QTest::newRow("millionths") << "-0.000001"
                                << "0.000001" << QString() << false
                                << "–0.000001 –0.0000005 0.0000005 0.000001";
    QTest::newRow("ten-thousandths") << "-0.0001"
                                     << "0.0001" << QString() << false << "–0.0001 –0.00005 0.00005 0.0001";
    QTest::newRow("billionths, away from zero")
        << "0.000000001"
        << "0.000000002" << QString() << false << "0.000000001 0.0000000015 0.000000002";
    // Both halves are listed without a dash, so the row reads the same from either end.
    QTest::newRow("typed step, absolute") << "-0.000003"
                                          << "0.000003"
                                          << "0.0000015" << true << "0.000003 0.0000015 0.0000015 0.000003";
    QTest::newRow("typed step in decimals of another") << "0"
                                                       << "1"
                                                       << "0.25" << false << "0.25 0.5 0.75 1";
}

void TestAxisDrawing::decimalStepNumbers()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, major);
    QFETCH(bool, absolute);
    QFETCH(QString, numbers);
    RyOptionAxis5 o = axisOptions(min, max);
    if (!major.isEmpty()) {
        o.AutoMajor = false;
        o.Major = major;
    }
    o.ScaleAbsolute = absolute;
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    QStringList found;
    // The numbers are collected by walking the major ticks from left to right, which fixes their
    // order. A tick without a number, such as the one at zero, is passed over.
    for (double v : tickValues(horizontalTicks(m_page->records(PaintRecord::Line), axis, 300),
             2 * axis.options.AxisPipSize, 12)) {
        const QString number = textNear(texts, axis.S(v).x, 20);
        if (!number.isEmpty())
            found << number;
    }
    // The table is written with decimal points, so the expected text takes the decimal sign in use
    // before it is compared.
    QCOMPARE(found.join(QLatin1Char(' ')), numbers.replace(QLatin1Char('.'), RyLocaleInfo().decimalSign));
}

void TestAxisDrawing::brokenNegativeScaleNumbersItsLastStep()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-60"), QStringLiteral("-50"));
    o.AutoMajor = false;
    // Five steps of 2 lead from -60 exactly to -50. The last one falls on the upper limit, beside
    // the break, and must not be lost there.
    o.Major = QStringLiteral("2");
    const RyAxis5& axis = drawHorizontal(o);
    QVERIFY(axis.broken);
    QCOMPARE(axis.gridMax, -50.0);
    // Tested with contains because the dash stands in front of the digits.
    const QString last = textNear(m_page->records(PaintRecord::Text), axis.S(-50).x, 12);
    QVERIFY2(last.contains(QStringLiteral("50")), qPrintable(last));
}

void TestAxisDrawing::tinyStepsLeaveTheirKindOut()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-1000"), QStringLiteral("1000"));
    o.AutoMinor = false;
    // The range of 2000 would need twenty million minor ticks. The whole kind is left out, and the
    // major ticks stay at their automatic step of 500.
    o.Minor = QStringLiteral("0.0001");
    const RyAxis5& axis = drawHorizontal(o);
    const QVector<Tick> ticks = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    const int t = axis.options.AxisPipSize;
    QVERIFY(tickValues(ticks, t).isEmpty());
    QCOMPARE(tickValues(ticks, 2 * t), range(-1000, 1000, 500));

    // Now the major step is the tiny one. Its numbers go together with its ticks, so that at most
    // the end title remains as text.
    o = axisOptions(QStringLiteral("-1000"), QStringLiteral("1000"));
    o.AutoMajor = false;
    o.Major = QStringLiteral("0.0001");
    drawHorizontal(o);
    QVERIFY(tickValues(horizontalTicks(m_page->records(PaintRecord::Line), axis, 300), 2 * t).isEmpty());
    QVERIFY(m_page->records(PaintRecord::Text).size() <= 1); // the end title
}

void TestAxisDrawing::logScale()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("1"), QStringLiteral("1000"));
    o.LogScale = true;
    const RyAxis5& axis = drawHorizontal(o);
    // Ticks read back as screen positions: the start of a logarithmic
    // scale reads back as 0.
    const QVector<Tick> ticks = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    const int t = axis.options.AxisPipSize;
    // Both sides of the comparison go through axis.S and are rounded to a thousandth of a pixel.
    // This makes the first tick comparable although its value reads back as 0 and not 1.
    auto positions = [&](const QList<double>& values) {
        QList<double> xs;
        for (double v : values)
            xs << std::round(axis.S(v).x * 1000) / 1000;
        return xs;
    };
    auto drawnAt = [&](double length) {
        QList<double> xs;
        for (const Tick& tick : ticks) {
            if (tick.length == length)
                xs << std::round(axis.S(tick.value).x * 1000) / 1000;
        }
        // Sorted by position, so the comparison does not depend on the order in which the ticks
        // are painted.
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    // Nine ticks in each of the three decades and the closing 1000 make 28. The decades themselves
    // are in the list too: a minor tick is drawn there as well as the major one.
    QList<double> minor = range(1, 9, 1) + range(10, 90, 10) + range(100, 900, 100);
    minor << 1000;
    QCOMPARE(drawnAt(t), positions(minor));
    QCOMPARE(drawnAt(2 * t), positions({ 1, 10, 100, 1000 }));

    // One label per decade; none at the start, where the fraction is that of zero.
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    QVERIFY(textNear(texts, axis.S(1).x, 6).isEmpty());
    QCOMPARE(textNear(texts, axis.S(10).x, 10), QStringLiteral("10"));
    QCOMPARE(textNear(texts, axis.S(100).x, 12), QStringLiteral("100"));
    QVERIFY(textNear(texts, axis.S(1000).x, 20).contains(QStringLiteral("1")));
    QCOMPARE(texts.first().pen.color(), axis.options.ScaleColor);
}

void TestAxisDrawing::twoSidedLogScale()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-100"), QStringLiteral("1000"));
    o.LogScale = true;
    // A colour set for this test, so that numbers painted in a built-in colour would be noticed.
    o.ScaleColor = QColor(200, 0, 0);
    const RyAxis5& axis = drawHorizontal(o);
    QVERIFY(axis.negLowDecade >= 0);
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    // Negative decades carry a minus; the meeting point of the halves has no label.
    const QString minusTen = textNear(texts, axis.S(-10).x, 10);
    // Two digits and one character before them: this demands a sign without fixing which dash is
    // used.
    QVERIFY2(minusTen.endsWith(QStringLiteral("10")) && minusTen.size() == 3, qPrintable(minusTen));
    QVERIFY(textNear(texts, axis.S(0).x, 5).isEmpty());
    // Logarithmic numbers take the scale colour, as linear ones do.
    for (const PaintRecord& r : texts) {
        if (r.text != QStringLiteral("x"))
            QCOMPARE(r.pen.color(), QColor(200, 0, 0));
    }
}

void TestAxisDrawing::gridLines()
{
    // Major 5 over minor 2: the ratio 2.5 rounds to 3, so every third minor
    // index is skipped, major position or not.
    RyOptionAxis5 o = steppedOptions("5", "2");
    m_axis.Initialise(RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, o, m_page->rects);
    m_page->clear();
    RyPen minorPen(QColor(200, 200, 200));
    RyPen majorPen(QColor(150, 150, 150));
    // The two vectors are the offsets of the line's ends from the axis: 300 + 100 gives the start
    // at 400 and 300 - 100 the end at 200.
    m_axis.DrawGrid(&m_page->painter, minorPen, majorPen, RyVector(0, 100), RyVector(0, -100));
    QList<double> minor;
    QList<double> major;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line)) {
        QCOMPARE(r.line.x1(), r.line.x2());
        QCOMPARE(r.line.y1(), 400.0);
        QCOMPARE(r.line.y2(), 200.0);
        // Rounding to six decimals removes the noise of reading a value back from pixels, so that
        // the lists below can be compared for equality.
        const double v = std::round(m_axis.L(r.line.p1()) * 1e6) / 1e6;
        (r.pen.color() == minorPen.color() ? minor : major) << v;
    }
    // The minor indices run from -5 to 5. Those divisible by 3 are -3, 0 and 3, so -6, 0 and 6 are
    // missing. The indices -5 and 5 are not, so -10 and 10 carry a line of each kind.
    QCOMPARE(minor, (QList<double> { -10, -8, -4, -2, 2, 4, 8, 10 }));
    QCOMPARE(major, (QList<double> { -10, -5, 0, 5, 10 }));
}

void TestAxisDrawing::gridLineSwitches()
{
    RyPen minorPen(QColor(200, 200, 200));
    RyPen majorPen(QColor(150, 150, 150));
    // Lays the axis out anew for each call and counts the lines of one pen colour, which is why
    // the two pens must differ in colour.
    auto lineCount = [&](const RyOptionAxis5& o, const QColor& colour) {
        m_axis.Initialise(RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, o, m_page->rects);
        m_page->clear();
        m_axis.DrawGrid(&m_page->painter, minorPen, majorPen, RyVector(0, 100), RyVector(0, -100));
        int count = 0;
        for (const PaintRecord& r : m_page->records(PaintRecord::Line))
            count += r.pen.color() == colour;
        return count;
    };
    // A typed minor step of "0" with automatic steps: no minor lines, majors stay.
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    QVERIFY(lineCount(o, minorPen.color()) > 0);
    // The automatic steps stay on here; the typed zero alone switches the minor lines off.
    o.Minor = QStringLiteral("0");
    QCOMPARE(lineCount(o, minorPen.color()), 0);
    QCOMPARE(lineCount(o, majorPen.color()), 5);

    // Steps that cannot be walked, or too many lines, draw none of their kind.
    RyOptionAxis5 tiny = axisOptions(QStringLiteral("-1000"), QStringLiteral("1000"));
    tiny.AutoMinor = false;
    tiny.Minor = QStringLiteral("0.0001");
    QCOMPARE(lineCount(tiny, minorPen.color()), 0);
    QVERIFY(lineCount(tiny, majorPen.color()) > 0);
    // A step of zero would never advance, a negative one would walk away from the end, and the
    // last has no finite value. None may lead to a loop that does not finish.
    for (const char* major : { "0", "-5", "1/0" }) {
        RyOptionAxis5 s = steppedOptions(QString::fromLatin1(major), QStringLiteral("1"));
        QCOMPARE(lineCount(s, majorPen.color()), 0);
    }
}

// On a logarithmic scale the major text works as a switch: "0" removes the major lines on both
// sides. ShowZero then brings back those of the positive half only.
void TestAxisDrawing::logGridLines_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<bool>("negative");
    QTest::newRow("major on") << "1" << false << true << true;
    QTest::newRow("major 0") << "0" << false << false << false;
    QTest::newRow("major 0, ShowZero") << "0" << true << true << false;
}

void TestAxisDrawing::logGridLines()
{
    QFETCH(QString, major);
    QFETCH(bool, showZero);
    QFETCH(bool, positive);
    QFETCH(bool, negative);
    RyOptionAxis5 o = axisOptions(QStringLiteral("-100"), QStringLiteral("1000"));
    o.LogScale = true;
    o.Major = major;
    o.ShowZero = showZero;
    m_axis.Initialise(RyPoint(50, 300), RyPoint(650, 300), &m_page->painter, o, m_page->rects);
    m_page->clear();
    RyPen minorPen(QColor(200, 200, 200));
    RyPen majorPen(QColor(150, 150, 150));
    m_axis.DrawGrid(&m_page->painter, minorPen, majorPen, RyVector(0, 100), RyVector(0, -100));
    bool positiveMajor = false;
    bool negativeMajor = false;
    QList<double> minorValues;
    // The lowest decades of both halves meet at the split, which belongs to neither.
    const double split = m_axis.S(0).x;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line)) {
        const double x = r.line.x1();
        // Lines are sorted by pen colour first. Major lines within half a pixel of the split are
        // counted for neither half.
        if (r.pen.color() != majorPen.color())
            minorValues << m_axis.L(r.line.p1());
        else if (x > split + 0.5)
            positiveMajor = true;
        else if (x < split - 0.5)
            negativeMajor = true;
    }
    QCOMPARE(positiveMajor, positive);
    QCOMPARE(negativeMajor, negative);
    // Minor lines at k x 10^i on both sides.
    for (double v : { 2.0, 30.0, 400.0, -2.0, -30.0 }) {
        bool found = false;
        // The tolerance is relative, because the values span several decades: 0.000002 for 2 and
        // 0.0004 for 400.
        for (double m : minorValues)
            found = found || std::abs(m - v) < 1e-6 * std::abs(v);
        QVERIFY2(found, qPrintable(QString::number(v)));
    }
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included after it or its meta-object would be missing at link time.
QTEST_MAIN(TestAxisDrawing)
#include "tst_axisdrawing.moc"
