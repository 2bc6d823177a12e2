/*
 * Tests what an x axis of a 3D space puts into the picture: its line, arrowheads, end title,
 * ticks, numbers and grid lines. Each test adjusts a set of space options, lays them out in a
 * LaidOutSpace, asks the axis to add its elements, and then picks these out of the space's
 * drawElements by type and pen colour. Screen points are turned back into axis values, so the
 * expectations can be written in the axis' own units. A test that draws a second time in one space
 * calls startDrawing() first, which empties the picture.
 */
#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "equation/RyFontSetup.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DEquation.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DText.h"
#include "plot/RyAxis5.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

namespace
{

// Colour is how the tests tell minor lines, major lines and the axis line apart, since all of them
// are Ry3DLine elements. These colours must differ from each other and from the axis pen.
const QColor MinorTickColour(0, 160, 0);
const QColor MajorTickColour(200, 0, 0);

// A laid-out space of the given options on a page of 600 x 500.
struct LaidOutSpace {
    // The page and the options are set up in the initialiser list because Initialise() needs both:
    // the painter and rectangle of the page, and the options to lay out.
    explicit LaidOutSpace(const RyOptionSpace3D& spaceOptions)
        : page(600, 500)
        , options(spaceOptions)
    {
        space.Initialise(page.image.rect(), options, &page.painter, page.rects);
    }
    // The space keeps using the options member after layout, as the grid test shows by changing it
    // later. A copied object would hold a space still tied to the original's options, so copying
    // is ruled out.
    LaidOutSpace(const LaidOutSpace&) = delete;
    LaidOutSpace& operator=(const LaidOutSpace&) = delete;

    // The screen point of value v on the x axis.
    QPointF onX(double v) const
    {
        // The point lies on the axis itself, with y and z zero. S() also returns a depth in z,
        // which is dropped here.
        const RyPoint3D p = space.S(RyPoint3D(v, 0, 0));
        return QPointF(p.x, p.y);
    }

    // The order matters: members are destroyed in reverse, so the space goes first, while the
    // options and the page it was laid out with still exist.
    AxisTestPage page;
    RyOptionSpace3D options;
    RySpace3D space;
};

// The x axis of factory space options with the range -10..10 (or as given),
// unwidened for arrowheads unless asked, with ticks and numbers in their own
// pens.
RyOptionSpace3D xAxisSpace(const QString& min = QStringLiteral("-10"),
    const QString& max = QStringLiteral("10"), bool widened = false)
{
    // Only the first pair, the x range, varies; the other two ranges stay at -10..10.
    RyOptionSpace3D o = spaceOptions(
        min, max, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("10"));
    RyOptionAxis5& x = o.xAxisOptions;
    // Left unwidened, the axis ends exactly at the given limits, so tests may write 10 for its
    // high end.
    x.ExpandScaleForArrows = widened;
    x.MinorTickPen.setColor(MinorTickColour);
    x.MajorTickPen.setColor(MajorTickColour);
    return o;
}

// The same with ticks and numbers shown at fixed major and minor steps.
RyOptionSpace3D steppedXAxis(const QString& major, const QString& minor)
{
    RyOptionSpace3D o = xAxisSpace();
    RyOptionAxis5& x = o.xAxisOptions;
    x.ShowTicks = true;
    x.ShowScale = true;
    // The automatic steps are switched off so that the two texts decide. Steps are passed as text
    // because the axis evaluates them itself, which lets a test also store one that gives no
    // number.
    x.AutoMajor = false;
    x.AutoMinor = false;
    x.Major = major;
    x.Minor = minor;
    return o;
}

// The type tag is compared before the cast, so the static_cast is applied only to elements of that
// class. The pointers still belong to the space, and the list keeps the order of drawing, on which
// the tests of segments and numbers rely.
template <typename Element> QList<const Element*> elementsOf(const RySpace3D& space)
{
    QList<const Element*> found;
    for (const Ry3DElement* element : space.drawElements)
        if (element->type == Element::Type)
            found << static_cast<const Element*>(element);
    return found;
}

// The lines of the picture in one colour.
QList<const Ry3DLine*> linesIn(const RySpace3D& space, const QColor& colour)
{
    QList<const Ry3DLine*> found;
    for (const Ry3DLine* line : elementsOf<Ry3DLine>(space))
        if (line->pen.color() == colour)
            found << line;
    return found;
}

// The tolerance applies to x and y separately, not to the distance between the points.
bool near(const QPointF& a, const QPointF& b, double tolerance = 1e-6)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

// The value on the x axis whose screen point is p (the axis runs straight).
double valueOnX(const LaidOutSpace& s, const QPointF& p)
{
    // Projects p onto the axis: the screen step of one unit is the measure, and d . unit /
    // |unit|^2 counts how many such steps p is from zero. With zero at (100, 50) and a unit of
    // (20, 10), the point (140, 70) gives (800 + 200) / 500 = 2. A point beside the axis gets the
    // value of its foot on it. The axis must not be seen end-on, or unit would be zero.
    const QPointF zero = s.onX(0);
    const QPointF unit = s.onX(1) - zero;
    const QPointF d = p - zero;
    return (d.x() * unit.x() + d.y() * unit.y()) / (unit.x() * unit.x() + unit.y() * unit.y());
}

// Takes each tick's middle as its place on the axis. Rounding to thousandths removes the small
// errors of the projection, because the lists are later compared exactly, and sorting makes the
// result independent of the drawing order.
QList<double> tickValues(const LaidOutSpace& s, const QList<const Ry3DLine*>& ticks)
{
    QList<double> values;
    for (const Ry3DLine* tick : ticks)
        values << std::round(valueOnX(s, (tick->p1 + tick->p2) / 2) * 1000) / 1000;
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

class TestAxis3D : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void lineInSixSegments();
    void hiddenAxisHasNoLineOrArrows();
    void arrowheads_data();
    void arrowheads();
    void endTitle();
    void storedGapsDoNotOverflow_data();
    void storedGapsDoNotOverflow();
    void ticksAndNumbers();
    void tickSides_data();
    void tickSides();
    void degreeNumbers();
    void millionthNumbers();
    void stepsAreBounded();
    void gridLines();
    void gridWithoutMinorLines();
    void gridVectors();
};

void TestAxis3D::lineInSixSegments()
{
    LaidOutSpace s(xAxisSpace());
    QCOMPARE(s.space.xAxis->min, -10.0);
    QCOMPARE(s.space.xAxis->max, 10.0);
    s.space.xAxis->addDrawingElements(&s.space);
    const QList<const Ry3DLine*> segments = linesIn(s.space, s.options.xAxisOptions.AxisPen.color());
    QCOMPARE(segments.size(), 6);
    // The range of 20 is cut into six equal parts of 20 / 6 = 3.333, so the first segment ends at
    // -6.667. The segments are expected in order from the low end to the high one.
    const double ends[] = { -10, -20.0 / 3, -10.0 / 3, 0, 10.0 / 3, 20.0 / 3, 10 };
    for (int i = 0; i < 6; ++i) {
        QVERIFY(near(segments.at(i)->p1, s.onX(ends[i])));
        QVERIFY(near(segments.at(i)->p2, s.onX(ends[i + 1])));
        // Each segment sorts by its own depth.
        const double d1 = s.space.S(RyPoint3D(ends[i], 0, 0)).z;
        const double d2 = s.space.S(RyPoint3D(ends[i + 1], 0, 0)).z;
        // This is the key of a line: twice the sum of the depths at its two ends. One undivided
        // line would have a single key for its whole length, however far it runs into the picture.
        QVERIFY(std::fabs(segments.at(i)->depth - 2 * (d1 + d2)) < 1e-9);
        QCOMPARE(segments.at(i)->owner, -1);
    }
    // Every element went straight into the picture and belongs to the space.
    for (const Ry3DElement* element : qAsConst(s.space.drawElements))
        QVERIFY(s.space.ownedElements.contains(const_cast<Ry3DElement*>(element)));
}

void TestAxis3D::hiddenAxisHasNoLineOrArrows()
{
    // The scale is widened and both arrowheads are asked for, which on a visible axis from -10 to
    // 10 gives two of them. Their absence is therefore due to ShowAxis alone.
    RyOptionSpace3D o = xAxisSpace(QStringLiteral("-10"), QStringLiteral("10"), true);
    o.xAxisOptions.ShowAxis = false;
    o.xAxisOptions.ShowNegativeArrow = true;
    o.xAxisOptions.ShowPositiveArrow = true;
    LaidOutSpace s(o);
    s.space.xAxis->addDrawingElements(&s.space);
    QVERIFY(linesIn(s.space, o.xAxisOptions.AxisPen.color()).isEmpty());
    QVERIFY(elementsOf<Ry3DArrow>(s.space).isEmpty());
    QCOMPARE(elementsOf<Ry3DText>(s.space).size(), 1); // the title stays
}

void TestAxis3D::arrowheads_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("widened");
    QTest::addColumn<bool>("negativeAsked");
    QTest::addColumn<int>("positive");
    QTest::addColumn<int>("negative");
    QTest::newRow("-10..10") << "-10"
                             << "10" << true << true << 1 << 1;
    // An end that lies at zero gets no arrowhead, even when it is asked for; the next row shows
    // the same for the high end.
    QTest::newRow("0..10") << "0"
                           << "10" << true << true << 1 << 0;
    QTest::newRow("-10..0") << "-10"
                            << "0" << true << true << 0 << 1;
    QTest::newRow("3D default: no negative arrowhead") << "-10"
                                                       << "10" << true << false << 1 << 0;
    // Arrowheads depend on the widening of the scale: without it neither end gets one, although
    // the negative one is asked for.
    QTest::newRow("not widened for arrows") << "-10"
                                            << "10" << false << true << 0 << 0;
}

void TestAxis3D::arrowheads()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, widened);
    QFETCH(bool, negativeAsked);
    QFETCH(int, positive);
    QFETCH(int, negative);
    RyOptionSpace3D o = xAxisSpace(min, max, widened);
    o.xAxisOptions.ShowNegativeArrow = negativeAsked;
    o.xAxisOptions.ArrowSize = 12;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    x.addDrawingElements(&s.space);
    int positives = 0;
    int negatives = 0;
    for (const Ry3DArrow* arrow : elementsOf<Ry3DArrow>(s.space)) {
        QCOMPARE(arrow->size, 12);
        QCOMPARE(int(arrow->arrowType), o.xAxisOptions.ArrowType);
        // The ends are read from the axis and not taken from the row's texts, since widening may
        // move them. The tail must be the opposite end of the axis, so the two directions cannot
        // be confused.
        if (near(arrow->tip, s.onX(x.max)) && near(arrow->tail, s.onX(x.min)))
            ++positives;
        else if (near(arrow->tip, s.onX(x.min)) && near(arrow->tail, s.onX(x.max)))
            ++negatives;
        else
            QFAIL("an arrowhead off the axis' ends");
        // An arrowhead sorts by its tip alone, at four times its depth. The tip's axis value is
        // recovered from the screen so that one check serves both ends.
        QVERIFY(std::fabs(arrow->depth - 4 * s.space.S(RyPoint3D(valueOnX(s, arrow->tip), 0, 0)).z) < 1e-9);
    }
    // Counting, instead of merely looking for an arrowhead, also catches one that is added twice.
    QCOMPARE(positives, positive);
    QCOMPARE(negatives, negative);
}

void TestAxis3D::endTitle()
{
    RyOptionSpace3D o = xAxisSpace();
    // The backtick is the typed form of the degree sign. The axis converts it and keeps the
    // converted text in its own options as well, as the next checks show.
    o.xAxisOptions.NotateEnd = QStringLiteral("angle`");
    o.xAxisOptions.NotateEndColor = Qt::darkMagenta;
    o.xAxisOptions.StandardGap = 7;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    x.addDrawingElements(&s.space);
    const QList<const Ry3DText*> titles = elementsOf<Ry3DText>(s.space);
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first()->text, QStringLiteral("angle\u00B0"));
    QCOMPARE(x.options.NotateEnd, QStringLiteral("angle\u00B0"));
    QCOMPARE(titles.first()->color, QColor(Qt::darkMagenta));
    // Beyond the high end, 14 pixels along the axis.
    const QPointF offset = titles.first()->position - s.onX(10);
    // The distance is twice the StandardGap: 2 * 7 = 14. It says nothing about the side, so the
    // check after it makes sure that the title lies past the high end.
    QVERIFY(std::fabs(std::hypot(offset.x(), offset.y()) - 14) < 1e-9);
    QVERIFY(valueOnX(s, titles.first()->position) > 10);
    QVERIFY(std::fabs(titles.first()->depth - 4 * s.space.S(RyPoint3D(10, 0, 0)).z) < 1e-9);

    // Typeset as an equation when asked.
    s.space.startDrawing();
    // The picture was emptied just before, or the plain title of the first pass would still be
    // found. The axis is then redrawn without a new layout, so the change has to be made in the
    // axis' own options.
    x.options.NotateEndEqn = true;
    x.addDrawingElements(&s.space);
    QVERIFY(elementsOf<Ry3DText>(s.space).isEmpty());
    const QList<const Ry3DEquation*> equations = elementsOf<Ry3DEquation>(s.space);
    QCOMPARE(equations.size(), 1);
    QCOMPARE(equations.first()->text, QStringLiteral("angle\u00B0"));
    QCOMPARE(equations.first()->options.FontColor, QColor(Qt::darkMagenta));
    QCOMPARE(equations.first()->options.LowerCase, 0);
}

void TestAxis3D::storedGapsDoNotOverflow_data()
{
    QTest::addColumn<int>("standardGap");
    QTest::addColumn<int>("scaleGap");
    QTest::addColumn<int>("pipSize");
    // Twice this gap is 4000000000, more than a 32-bit int can hold; wrapped round it would be
    // -294967296 and put the title on the wrong side. In the other rows the sum ScaleGap + 2 *
    // AxisPipSize passes the limit.
    QTest::newRow("title gap 2000000000") << 2000000000 << 5 << 5;
    QTest::newRow("tick size 2000000000") << 5 << 5 << 2000000000;
    QTest::newRow("number gap 2147483647") << 5 << 2147483647 << 5;
}

// Sizes are kept as a document stored them; what is laid out from them is
// as far off as they say, never wrapped round to the other side.
void TestAxis3D::storedGapsDoNotOverflow()
{
    QFETCH(int, standardGap);
    QFETCH(int, scaleGap);
    QFETCH(int, pipSize);
    RyOptionSpace3D o = steppedXAxis(QStringLiteral("5"), QStringLiteral("1"));
    o.xAxisOptions.NotateEnd = QStringLiteral("x");
    o.xAxisOptions.StandardGap = standardGap;
    o.xAxisOptions.ScaleGap = scaleGap;
    o.xAxisOptions.AxisPipSize = pipSize;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    x.addDrawingElements(&s.space);

    const QList<const Ry3DText*> titles = elementsOf<Ry3DText>(s.space);
    QCOMPARE(titles.size(), 1);
    const QPointF titleOffset = titles.first()->position - s.onX(10);
    // The expected distance is worked out in double and the tolerance grows with the gap: 0.005
    // pixels for a gap of 5, but two million for 2000000000.
    QVERIFY(std::fabs(std::hypot(titleOffset.x(), titleOffset.y()) - 2.0 * standardGap) < 1e-3 * standardGap);
    QVERIFY(valueOnX(s, titles.first()->position) > 10);

    const QList<const Ry3DEquation*> numbers = elementsOf<Ry3DEquation>(s.space);
    QVERIFY(!numbers.isEmpty());
    // A number stands beyond the tick by the scale gap, at ScaleGap + 2 * AxisPipSize from its
    // place on the axis. The first operand is converted before adding, so that the test does not
    // overflow itself.
    const double numberGap = double(scaleGap) + 2.0 * pipSize;
    for (const Ry3DEquation* number : numbers) {
        QVERIFY(std::isfinite(number->position.x()) && std::isfinite(number->position.y()));
        const double distance = std::hypot(number->position.x() - s.onX(number->text.toDouble()).x(),
            number->position.y() - s.onX(number->text.toDouble()).y());
        QVERIFY2(std::fabs(distance - numberGap) < 1e-3 * numberGap, qPrintable(QString::number(distance)));
    }
}

void TestAxis3D::ticksAndNumbers()
{
    RyOptionSpace3D o = steppedXAxis(QStringLiteral("5"), QStringLiteral("1"));
    const RyOptionAxis5& options = o.xAxisOptions;
    for (bool zeroLabel : { false, true }) {
        // A fresh space for each pass keeps the elements of the first pass out of the second, and
        // lets showZeroLabel be set before anything is drawn.
        LaidOutSpace s(o);
        RyAxis5& x = *s.space.xAxis;
        x.showZeroLabel = zeroLabel;
        x.addDrawingElements(&s.space);

        const QList<const Ry3DLine*> minorTicks = linesIn(s.space, MinorTickColour);
        QList<double> expectedMinor;
        // Minor ticks are expected at the whole numbers between the ends, except where a major
        // step falls, which leaves 16 of them. The remainder of a negative multiple is 0 in C++,
        // so -5 is left out just as 5 is.
        for (int v = -9; v <= 9; ++v)
            if (v % 5 != 0)
                expectedMinor << v;
        QCOMPARE(tickValues(s, minorTicks), expectedMinor);
        for (const Ry3DLine* tick : minorTicks)
            QCOMPARE(tick->depth, 0.0);

        // Major ticks away from zero only (a 3D axis never has both ends away
        // from zero); numbers at the multiples of 5, zero only when labelled.
        QCOMPARE(tickValues(s, linesIn(s.space, MajorTickColour)), (QList<double> { -10, -5, 5, 10 }));
        QStringList numbers;
        for (const Ry3DEquation* number : elementsOf<Ry3DEquation>(s.space)) {
            numbers << number->text;
            QCOMPARE(number->options.Font, options.ScaleFont);
            QCOMPARE(number->options.FontColor, options.ScaleColor);
        }
        QStringList expected { "-10", "-5", "5", "10" };
        // Index 2 lies between "-5" and "5": the numbers are compared in drawing order, from low
        // to high.
        if (zeroLabel)
            expected.insert(2, QStringLiteral("0"));
        QCOMPARE(numbers, expected);
        QCOMPARE(x.numberEquation.horizontalAlignment, int(Qt::AlignHCenter));
        QCOMPARE(x.numberEquation.verticalAlignment, int(Qt::AlignVCenter));
    }
}

void TestAxis3D::tickSides_data()
{
    // The two lengths are measured from the axis to the tick's ends: outer is the end p1 on the
    // side of the normal, inner the end p2 on the other side.
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("outerLength");
    QTest::addColumn<double>("innerLength");
    QTest::newRow("0: across") << 0 << 5.0 << 5.0;
    QTest::newRow("1: along the normal only") << 1 << 5.0 << 0.0;
    QTest::newRow("2: against it only") << 2 << 0.0 << 5.0;
}

void TestAxis3D::tickSides()
{
    QFETCH(int, style);
    QFETCH(double, outerLength);
    QFETCH(double, innerLength);
    RyOptionSpace3D o = xAxisSpace();
    o.xAxisOptions.ShowTicks = true;
    o.xAxisOptions.TickStyle = style;
    o.xAxisOptions.AxisPipSize = 5;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    x.addDrawingElements(&s.space);
    const QList<const Ry3DLine*> ticks = linesIn(s.space, MajorTickColour);
    QVERIFY(!ticks.isEmpty());
    for (const Ry3DLine* tick : ticks) {
        // The tick's middle may lie off the axis when it is drawn to one side, but only along the
        // normal, so its projection still gives the tick's value. Rounding to a whole number then
        // yields the exact place to measure from.
        const QPointF onAxis = s.onX(std::round(valueOnX(s, (tick->p1 + tick->p2) / 2)));
        const QPointF outer = tick->p1 - onAxis;
        const QPointF inner = tick->p2 - onAxis;
        QVERIFY(std::fabs(std::hypot(outer.x(), outer.y()) - outerLength) < 0.6);
        QVERIFY(std::fabs(std::hypot(inner.x(), inner.y()) - innerLength) < 0.6);
        // Along the normal: across the axis.
        const QPointF n(x.normal2.dx, x.normal2.dy);
        // The sign of the product with the normal tells the side. An end on the axis itself gives
        // about 0 and passes, which the one-sided styles need.
        QVERIFY(outer.x() * n.x() + outer.y() * n.y() >= -1e-9);
        QVERIFY(inner.x() * n.x() + inner.y() * n.y() <= 1e-9);
    }
}

void TestAxis3D::degreeNumbers()
{
    RyOptionSpace3D o = xAxisSpace(QStringLiteral("0"), QStringLiteral("360`"));
    o.xAxisOptions.ShowScale = true;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    // The backtick in the upper limit alone makes this a degree scale; the lower limit is a plain
    // 0.
    QCOMPARE(x.scaleKind, int(SK_DEGREES));
    x.addDrawingElements(&s.space);
    const QList<const Ry3DEquation*> numbers = elementsOf<Ry3DEquation>(s.space);
    QVERIFY(numbers.size() >= 3);
    for (const Ry3DEquation* number : numbers)
        QVERIFY2(number->text.endsWith(QLatin1Char('`')), qPrintable(number->text));
    // Numbers are added from low to high, so the last one belongs to the upper limit.
    QCOMPARE(numbers.last()->text, QStringLiteral("360`"));
}

void TestAxis3D::millionthNumbers()
{
    RyOptionSpace3D o = xAxisSpace(QStringLiteral("-0.000001"), QStringLiteral("0.000001"));
    o.xAxisOptions.ShowScale = true;
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    x.addDrawingElements(&s.space);
    QStringList numbers;
    for (const Ry3DEquation* number : elementsOf<Ry3DEquation>(s.space))
        numbers << number->text;
    // The decimal sign comes from the locale settings, so the expected texts hold with a point as
    // well as with a comma.
    const QString d(RyLocaleInfo().decimalSign);
    // The numbers are written out in full, not with an exponent, at steps of half a millionth.
    // Zero is missing between the two middle ones because it is not labelled by default.
    QCOMPARE(numbers,
        (QStringList { "-0" + d + "000001", "-0" + d + "0000005", "0" + d + "0000005", "0" + d + "000001" }));
}

void TestAxis3D::stepsAreBounded()
{
    // Over a range of 20 these steps would ask for 10000 major and 200000 minor intervals. The
    // limit of 200 keeps the size of the picture independent of what was typed as a step.
    RyOptionSpace3D o = steppedXAxis(QStringLiteral("0.002"), QStringLiteral("0.0001"));
    LaidOutSpace s(o);
    s.space.xAxis->addDrawingElements(&s.space);
    QVERIFY(linesIn(s.space, MinorTickColour).size() <= 200);
    QCOMPARE(linesIn(s.space, MajorTickColour).size(), 200);
    QVERIFY(elementsOf<Ry3DEquation>(s.space).size() <= 200);

    s.space.startDrawing();
    RyPen minorPen(MinorTickColour);
    RyPen majorPen(MajorTickColour);
    s.space.xAxis->addGridElements(&s.space, minorPen, majorPen, RyVector(0, -5), RyVector(0, 5));
    QVERIFY(linesIn(s.space, MinorTickColour).size() <= 200);
    QVERIFY(linesIn(s.space, MajorTickColour).size() <= 200);

    // A step that is not a number draws nothing of its kind.
    s.space.startDrawing();
    // The step texts are replaced after layout, so this also shows that the axis evaluates them
    // when it draws. Neither "1/0" may lead to an endless or huge series of lines.
    s.space.xAxis->minorText = QStringLiteral("1/0");
    s.space.xAxis->majorText = QStringLiteral("1/0");
    s.space.xAxis->addDrawingElements(&s.space);
    s.space.xAxis->addGridElements(&s.space, minorPen, majorPen, RyVector(0, -5), RyVector(0, 5));
    QVERIFY(linesIn(s.space, MinorTickColour).isEmpty());
    QVERIFY(linesIn(s.space, MajorTickColour).isEmpty());
    QVERIFY(elementsOf<Ry3DEquation>(s.space).isEmpty());
}

void TestAxis3D::gridLines()
{
    LaidOutSpace s(steppedXAxis(QStringLiteral("5"), QStringLiteral("1")));
    RyAxis5& x = *s.space.xAxis;
    RyPen minorPen(MinorTickColour);
    RyPen majorPen(MajorTickColour);
    // The two vectors differ in both coordinates and in length, so exchanging them or mixing up x
    // and y would show in the ends of the lines.
    const RyVector from(-3, -40);
    const RyVector to(30, 4);
    x.addGridElements(&s.space, minorPen, majorPen, from, to);

    QList<double> expectedMinor;
    for (int v = -9; v <= 9; ++v)
        if (v % 5 != 0)
            expectedMinor << v;
    const QList<const Ry3DLine*> minor = linesIn(s.space, MinorTickColour);
    const QList<const Ry3DLine*> major = linesIn(s.space, MajorTickColour);
    QCOMPARE(minor.size(), expectedMinor.size());
    // The grid has a major line at zero too, unlike the ticks: -10, -5, 0, 5 and 10.
    QCOMPARE(major.size(), 5);
    for (const Ry3DLine* line : major) {
        // From the point on this axis moved by the two vectors, at its depth.
        const QPointF start = line->p1 - QPointF(from.dx, from.dy);
        const double v = valueOnX(s, start);
        QVERIFY(std::fabs(v - std::round(v)) < 1e-6 && int(std::round(v)) % 5 == 0);
        QVERIFY(near(line->p2 - QPointF(to.dx, to.dy), start));
        QVERIFY(std::fabs(line->depth - 4 * s.space.S(RyPoint3D(v, 0, 0)).z) < 1e-9);
    }
}

void TestAxis3D::gridWithoutMinorLines()
{
    // The xy grid of the space: the x axis' Minor text "0" leaves it with
    // major lines only, while the y axis keeps its minor ones.
    RyOptionSpace3D o = spaceOptions();
    o.xAxisOptions.Minor = QStringLiteral("0");
    o.yAxisOptions.Minor = QStringLiteral("1");
    RyOptionPlaneGrid1& grid = o.gridOptions;
    grid.ShowGrid = true;
    grid.showGridxy = true;
    grid.showGridxz = false;
    grid.showGridyz = false;
    grid.xGridMinorPen.setColor(MinorTickColour);
    grid.xGridMajorPen.setColor(MajorTickColour);
    LaidOutSpace s(o);
    RyAxis5& x = *s.space.xAxis;
    RyAxis5& y = *s.space.yAxis;
    // First the x axis alone: its lines run between the low and high grid limits of the y axis,
    // given as screen offsets.
    x.addGridElements(
        &s.space, grid.xGridMinorPen, grid.xGridMajorPen, y.minGrid3D(&s.space), y.maxGrid3D(&s.space));
    QVERIFY(linesIn(s.space, MinorTickColour).isEmpty());
    const int majorOfX = linesIn(s.space, MajorTickColour).size();
    QVERIFY(majorOfX > 0);

    s.space.startDrawing();
    s.space.addGridElements();
    // The lines of the y axis are found in the colours set on the x grid pens, so both families of
    // the xy grid share that pair of pens. That is why the major lines must now outnumber those of
    // the x axis alone.
    QVERIFY(!linesIn(s.space, MinorTickColour).isEmpty()); // the y axis' lines
    QVERIFY(linesIn(s.space, MajorTickColour).size() > majorOfX);

    // No grid at all when it is switched off.
    s.space.startDrawing();
    // The option is changed after layout and still takes effect, because the space reads it when
    // the grid is added.
    s.options.gridOptions.ShowGrid = false;
    s.space.addGridElements();
    QVERIFY(s.space.drawElements.isEmpty());
}

void TestAxis3D::gridVectors()
{
    LaidOutSpace s(spaceOptions());
    const RyAxis5& y = *s.space.yAxis;
    const RyPoint3D zero = s.space.S(RyPoint3D(0, 0, 0));
    // The expected vectors are differences between two mapped points, so they are offsets and not
    // positions, and can be added to any point of another axis. Only the screen part counts; depth
    // is left out.
    const RyPoint3D low = s.space.S(RyPoint3D(0, y.minGridValue, 0));
    const RyPoint3D high = s.space.S(RyPoint3D(0, y.maxGridValue, 0));
    QCOMPARE(y.minGrid3D(&s.space), RyVector(low.x - zero.x, low.y - zero.y));
    QCOMPARE(y.maxGrid3D(&s.space), RyVector(high.x - zero.x, high.y - zero.y));
    // With the default range the limits lie on both sides of zero, so the two vectors point in
    // opposite directions and neither comparison above is between zero vectors by chance.
    QVERIFY(y.minGridValue < 0 && y.maxGridValue > 0);
}

QTEST_MAIN(TestAxis3D)
#include "tst_axis3d.moc"
