#include "RyTestSupport.h"

#include "GraphPageSupport.h"
#include "function/AlgebraProgram.h"
#include "function/TypedNumberReader.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"
#include "plot/ScaleSteps.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

// The share of the pixels within a pixel of the segment from `a` to `b`,
// one every pixel along it, that are drawn (not white).
double drawnShareAlong(const QImage& picture, const RyPoint& a, const RyPoint& b)
{
    const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y)));
    int drawn = 0;
    for (int k = 0; k <= steps; ++k) {
        const QPointF at(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps);
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
                found = picture.rect().contains(p) && picture.pixel(p) != qRgb(255, 255, 255);
            }
        drawn += found;
    }
    return double(drawn) / (steps + 1);
}

// Writes a text into one number field of a page.
using NumberField = std::function<void(RyGraphWidget&, const QString&)>;
Q_DECLARE_METATYPE(NumberField)

// Painting a page: on screen and into pictures in the fixed 2D order or the
// 3D space, with drawing disabled, on an inactive painter, the domain marks,
// all derivatives, and thumbnails.
class TestPagePainting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void parabolaOnALargePage();
    void disabledDrawingLeavesThePictureWhite();
    void inactivePainterDrawsNothing();
    void domainJumpLines_data();
    void domainJumpLines();
    void showAllDerivatives();
    void thumbnailScaleAndShift();
    void thumbnailOfAPageNeverLaidOut();
    void threeDPage();
    void shadedSurface();
    void complexEntryShowsAlternativeTitles();
    void complexEntriesWhereTheBookHasThem_data();
    void complexEntriesWhereTheBookHasThem();
    void overlaysAboveAndBelowTheCurves_data();
    void overlaysAboveAndBelowTheCurves();
    void shadingAndLengthsStayInThePlot_data();
    void shadingAndLengthsStayInThePlot();
    void numberFieldsReadTheShownCharacters_data();
    void numberFieldsReadTheShownCharacters();
    void curveDrawsNothingWithoutValue_data();
    void curveDrawsNothingWithoutValue();
    void axisNumbersApartOnEveryWindow_data();
    void axisNumbersApartOnEveryWindow();
    void curveAxesAndGridToTheDoublesEnd_data();
    void curveAxesAndGridToTheDoublesEnd();
    void narrowestWindowsPaintInBoundedWork_data();
    void narrowestWindowsPaintInBoundedWork();

private:
    // Saves the picture for a person to look at.
    static void save(const QImage& picture, const QString& name)
    {
        QVERIFY(picture.save(ryTestOutputPath(name)));
    }
};

void TestPagePainting::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPagePainting::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestPagePainting::parabolaOnALargePage()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x^2") });
    const QImage picture = paintedPage(page, 1000, 800);
    save(picture, QStringLiteral("graphpage-parabola.png"));
    const QColor pen = penColour(page, 0);
    const RyPlane5& plane = page.plane();
    QVERIFY(colourNear(picture, plane.S(RyPoint(-2, 4)).toQPointF(), pen));
    QVERIFY(colourNear(picture, plane.S(RyPoint(2, 4)).toQPointF(), pen));
    QVERIFY(colourNear(picture, plane.S(RyPoint(0, 0)).toQPointF(), pen));
    // Nothing of the curve where it is not.
    QVERIFY(!colourNear(picture, plane.S(RyPoint(2, -4)).toQPointF(), pen));
    QVERIFY(!colourNear(picture, plane.S(RyPoint(-4.5, 3)).toQPointF(), pen));
    QVERIFY(!page.AnyChange());
}

void TestPagePainting::disabledDrawingLeavesThePictureWhite()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x^2") });
    page.setDrawingEnabled(false);
    QSignalSpy laidOut(&page, &RyGraphWidget::setRectCalled);
    const QImage picture = paintedPage(page, 400, 300);
    QVERIFY(allWhite(picture));
    // Laid out and regenerated all the same.
    QCOMPARE(page.referenceRect(), picture.rect());
    QVERIFY(page.functions().at(0).isValid);
    QVERIFY(!page.functions().at(0).pointLists.isEmpty());
    QVERIFY(!page.AnyChange());
    QCOMPARE(laidOut.count(), 0);

    // The thumbnail is drawn.
    QImage thumbnail = whitePicture(100, 75);
    QPainter painter(&thumbnail);
    page.drawThumb(&painter, Qt::white, 0, 0, 100, 75);
    painter.end();
    QVERIFY(!allWhite(thumbnail));
    save(thumbnail, QStringLiteral("graphpage-thumbnail-while-editing.png"));
}

void TestPagePainting::inactivePainterDrawsNothing()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x") });
    QSignalSpy laidOut(&page, &RyGraphWidget::setRectCalled);
    QPainter inactive;
    page.paint(&inactive, QRect(0, 0, 400, 300));
    QCOMPARE(laidOut.count(), 1);
    QCOMPARE(page.referenceRect(), QRect(0, 0, 400, 300));
    QVERIFY(page.functions().at(0).isValid);
    QVERIFY(!page.AnyChange());

    // A null painter neither lays out nor draws.
    page.paint(nullptr, QRect(0, 0, 200, 100));
    QCOMPARE(page.referenceRect(), QRect(0, 0, 400, 300));
}

void TestPagePainting::domainJumpLines_data()
{
    QTest::addColumn<bool>("join");
    QTest::newRow("joined") << true;
    QTest::newRow("not joined") << false;
}

void TestPagePainting::domainJumpLines()
{
    QFETCH(bool, join);
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().JoinDomainJumps = join;
    page.graphOptions().planeOptions.gridOptions.ShowGrid = false;
    addEntries(page, { QStringLiteral("y=gint(x)") });
    const QImage picture = paintedPage(page, 600, 600);
    save(
        picture, join ? QStringLiteral("graphpage-jumps-joined.png") : QStringLiteral("graphpage-jumps.png"));

    // The curve reports its dotted jump lines and end marks either way.
    int lines = 0;
    int ends = 0;
    for (const RyDomainOverlay& mark : page.domainMarks()) {
        if (mark.kind == RyDomainOverlay::DottedLine)
            ++lines;
        else if (mark.kind == RyDomainOverlay::OpenEnd || mark.kind == RyDomainOverlay::ClosedEnd)
            ++ends;
    }
    QVERIFY(lines > 10);
    QVERIFY(ends > 20);

    // The jump at x = 3 from y = 2 up to y = 3: its middle carries a dot of
    // the line only when jumps are joined; the end marks are drawn always.
    const RyPlane5& plane = page.plane();
    const QColor pen = penColour(page, 0);
    const QPointF low = plane.S(RyPoint(3, 2)).toQPointF();
    const QPointF high = plane.S(RyPoint(3, 3)).toQPointF();
    bool lineDrawn = false;
    for (double t = 0.3; t <= 0.7; t += 0.02)
        lineDrawn = lineDrawn || colourNear(picture, low + (high - low) * t, pen, 1);
    QCOMPARE(lineDrawn, join);
    // Open below (a ring, white inside), closed above.
    QVERIFY(colourNear(picture, low, pen, 6));
    QCOMPARE(picture.pixelColor(low.toPoint()), QColor(Qt::white));
    QVERIFY(colourNear(picture, high, pen, 1));
}

void TestPagePainting::showAllDerivatives()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.gridOptions.ShowGrid = false;
    addEntries(page, { QStringLiteral("y=x^2"), QStringLiteral("y=-0.5x^2") });
    page.functions()[0].options.ShowDerivative = false;
    page.functions()[1].options.ShowDerivative = false;
    const QImage without = paintedPage(page, 600, 600);
    save(without, QStringLiteral("graphpage-no-derivatives.png"));
    const RyPlane5& plane = page.plane();
    // y' = 2x at x = 1.25 and y' = -x at x = -2.5.
    const QPointF first = plane.S(RyPoint(1.25, 2.5)).toQPointF();
    const QPointF second = plane.S(RyPoint(-2.5, 2.5)).toQPointF();
    QVERIFY(allWhite(without.copy(QRect(first.toPoint() - QPoint(3, 3), QSize(7, 7)))));
    QVERIFY(allWhite(without.copy(QRect(second.toPoint() - QPoint(3, 3), QSize(7, 7)))));

    page.setShowAllDerivatives(true);
    page.SetAllChange();
    const QImage with = paintedPage(page, 600, 600);
    save(with, QStringLiteral("graphpage-all-derivatives.png"));
    QVERIFY(!allWhite(with.copy(QRect(first.toPoint() - QPoint(3, 3), QSize(7, 7)))));
    QVERIFY(!allWhite(with.copy(QRect(second.toPoint() - QPoint(3, 3), QSize(7, 7)))));
    QVERIFY(!page.functions().at(0).options.ShowDerivative);
    QVERIFY(!page.functions().at(1).options.ShowDerivative);
}

void TestPagePainting::thumbnailScaleAndShift()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x^2") });
    paintedPage(page, 400, 400);
    QSignalSpy laidOut(&page, &RyGraphWidget::setRectCalled);

    QImage strip = whitePicture(200, 100);
    QPainter painter(&strip);
    page.drawThumb(&painter, QColor(230, 230, 230), 10, 20, 100, 50);
    // The page at 1/8, centred: (100 - 400 / 8) / 2 = 25 to the right.
    QCOMPARE(painter.transform(), QTransform(0.125, 0, 0, 0.125, 35, 20));
    painter.end();
    save(strip, QStringLiteral("graphpage-thumbnail.png"));
    QCOMPARE(page.referenceRect(), QRect(0, 0, 400, 400));
    QCOMPARE(laidOut.count(), 0);
    // The box is filled beside the page, and the parabola's vertex is at the
    // middle of the drawn 50 x 50 square.
    QCOMPARE(strip.pixelColor(12, 45), QColor(230, 230, 230));
    QCOMPARE(strip.pixelColor(150, 45), QColor(Qt::white));
    const RyPoint vertex = page.plane().S(RyPoint(0, 0));
    // The curve, a thin line at an eighth, blends with the white: bluish.
    const QPoint at = QPointF(35 + vertex.x / 8, 20 + vertex.y / 8).toPoint();
    bool bluish = false;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = strip.pixelColor(at + QPoint(dx, dy));
            bluish = bluish || c.blue() - c.red() > 40;
        }
    }
    QVERIFY(bluish);
}

void TestPagePainting::thumbnailOfAPageNeverLaidOut()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x") });
    QImage strip = whitePicture(100, 50);
    QPainter painter(&strip);
    page.drawThumb(&painter, QColor(200, 0, 0), 0, 0, 100, 50);
    painter.end();
    // Only the box: the page has no size to scale.
    QCOMPARE(strip.pixelColor(50, 25), QColor(200, 0, 0));
    page.drawThumb(nullptr, Qt::white, 0, 0, 10, 10);
}

void TestPagePainting::threeDPage()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { QStringLiteral("x=5cos(t); y=5sin(t); z=t/2") });
    const QImage picture = paintedPage(page, 600, 500);
    save(picture, QStringLiteral("graphpage-3d-helix.png"));
    QVERIFY(page.in3DMode());
    QVERIFY(!page.functions().at(0).elements3D.isEmpty());
    // The helix's elements are in the painted picture.
    int ofHelix = 0;
    for (const Ry3DElement* element : page.space().drawElements)
        ofHelix += element->owner == 0;
    QCOMPARE(ofHelix, page.functions().at(0).elements3D.size());
    QVERIFY(!allWhite(picture));

    // Turned by one tick about z: a different picture of the same elements.
    page.graphOptions().rotateZAuto = true;
    page.performAnimation();
    const QImage turned = paintedPage(page, 600, 500);
    save(turned, QStringLiteral("graphpage-3d-helix-turned.png"));
    QVERIFY(turned != picture);
    QCOMPARE(page.space().drawElements.size(), page.space().ownedElements.size());
}

void TestPagePainting::shadedSurface()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page.graphOptions().spaceOptions.surfaceResolution = 50;
    page.graphOptions().spaceOptions.useShading = true;
    addEntries(page, { QStringLiteral("z=sin(x)cos(y)") });
    const QImage picture = paintedPage(page, 600, 500);
    save(picture, QStringLiteral("graphpage-3d-surface.png"));
    QVERIFY(page.in3DMode());
    QVERIFY(page.functions().at(0).elements3D.size() > 1000);
    // Shaded cells take colours of their own, not only greys and the pen.
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            const QColor c = picture.pixelColor(x, y);
            coloured
                += std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() })
                > 30;
        }
    }
    QVERIFY(coloured > 500);
}

void TestPagePainting::complexEntryShowsAlternativeTitles()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x") });
    paintedPage(page, 300, 300);
    QVERIFY(!page.anyComplex());
    QVERIFY(!page.graphOptions().planeOptions.xAxisOptions.UseNotateEndAlt);

    addEntries(page, { QStringLiteral("(z-1)^3=8i") });
    const QImage picture = paintedPage(page, 300, 300);
    save(picture, QStringLiteral("graphpage-complex.png"));
    QVERIFY(page.anyComplex());
    QVERIFY(page.graphOptions().planeOptions.xAxisOptions.UseNotateEndAlt);
    QVERIFY(page.graphOptions().planeOptions.yAxisOptions.UseNotateEndAlt);
}

// Roots and loci of complex entries painted where the book has them, and
// not where they were once drawn (roots at the origin's far side, the
// ellipse's foci joined by a segment, the lemniscate as two dots).
void TestPagePainting::complexEntriesWhereTheBookHasThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<QPointF>>("on");
    QTest::addColumn<QVector<QPointF>>("off");
    const double h = std::sqrt(3.0) / 2;
    for (const QSize size : { QSize(600, 600), QSize(1000, 700) }) {
        const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        QTest::newRow("roots " + at) << QStringLiteral("z³ − i = 0") << size
                                     << QVector<QPointF> { { h, 0.5 }, { -h, 0.5 }, { 0, -1 } }
                                     << QVector<QPointF> { { 0, 1 }, { 1, -1 } };
        QTest::newRow("ellipse " + at) << QStringLiteral("|z − 1| + |z + 1| = 4") << size
                                       << QVector<QPointF> { { 2, 0 }, { 0, std::sqrt(3.0) }, { -2, 0 } }
                                       << QVector<QPointF> { { 1, 0 }, { 3, 0 } };
        QTest::newRow("lemniscate " + at)
            << QStringLiteral("|z² − 1| = 1") << size
            << QVector<QPointF> { { std::sqrt(2.0), 0 }, { h, 0.5 }, { -h, -0.5 } }
            << QVector<QPointF> { { 1, 0 }, { 0, 1 } };
        QTest::newRow("annulus " + at)
            << QStringLiteral("2 ≤ |z − i| ≤ 3") << size << QVector<QPointF> { { 0, 3 }, { 0, 4 }, { -3, 1 } }
            << QVector<QPointF> { { 0, 1 }, { 5, 5 } };
    }
}

void TestPagePainting::complexEntriesWhereTheBookHasThem()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(QVector<QPointF>, on);
    QFETCH(QVector<QPointF>, off);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { typed });
    const QImage picture = paintedPage(page, size.width(), size.height());
    save(picture, QStringLiteral("graphpage-complex-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(page.anyComplex());
    const QColor pen = penColour(page, 0);
    const RyPlane5& plane = page.plane();
    for (const QPointF& p : on)
        QVERIFY2(colourNear(picture, plane.S(RyPoint(p.x(), p.y())).toQPointF(), pen),
            qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPointF& p : off)
        QVERIFY2(!colourNear(picture, plane.S(RyPoint(p.x(), p.y())).toQPointF(), pen),
            qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

void TestPagePainting::curveDrawsNothingWithoutValue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("600 x 600") << QSize(600, 600);
    QTest::newRow("1000 x 700") << QSize(1000, 700);
}

// ln((-2)^x) has a value only where (-2)^x is a positive real power, x = 2
// or x = 2/3 for example, so always below y = 7 on this page: nothing of it
// lies along y = 27.63, the logarithm of 1000000000001.5.
void TestPagePainting::curveDrawsNothingWithoutValue()
{
    QFETCH(QSize, size);
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.SetPlane(-10, 10, -5, 35);
    page.graphOptions().planeOptions.gridOptions.ShowGrid = false;
    addEntries(page, { QStringLiteral("y=ln((-2)^x)") });
    const QImage picture = paintedPage(page, size.width(), size.height());
    save(picture, QStringLiteral("graphpage-no-value-%1x%2.png").arg(size.width()).arg(size.height()));
    QVERIFY(page.functions().at(0).isValid);
    const RyPlane5& plane = page.plane();
    const QColor pen = penColour(page, 0);
    for (double x = -9.5; x <= 9.5; x += 0.25)
        QVERIFY2(!colourNear(picture, plane.S(RyPoint(x, std::log(1000000000001.5))).toQPointF(), pen),
            qPrintable(QStringLiteral("the curve at x = %1").arg(x)));
}

void TestPagePainting::axisNumbersApartOnEveryWindow_data()
{
    // Both axes from low to high, typed in plain decimals; the page painted
    // as large as a wide screen shows it and as an 800 x 600 one.
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QSize>("size");
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        // Out to the largest double: from 10^17 the numbers are written
        // with a power of ten.
        QVector<int> powers;
        for (int n = 0; n <= 20; ++n)
            powers << n;
        powers << 25 << 30 << 50 << 100 << 150 << 200 << 250 << 300 << 305 << 306 << 307;
        for (const int n : powers) {
            const QString power = powerOfTenText(n);
            QTest::newRow(qPrintable("+-1e" + QString::number(n) + at)) << "-" + power << power << size;
            // A window shifted off zero by five times its half width.
            QTest::newRow(qPrintable("4e" + QString::number(n) + "..6e" + QString::number(n) + at))
                << powerOfTenText(n, 4) << powerOfTenText(n, 6) << size;
        }
        // Narrow windows far from zero, whose numbers are long.
        for (const int n : { 6, 9, 12 })
            QTest::newRow(qPrintable("1e" + QString::number(n) + " + 0..20" + at))
                << powerOfTenText(n) << QString::number(std::pow(10.0, n) + 20, 'f', 0) << size;
        // Windows one wide far from zero, whose numbers have a place after
        // the decimal sign too: longer in the middle than at the ends.
        QTest::newRow(qPrintable("1e6..1e6 + 1" + at)) << "1000000"
                                                       << "1000001" << size;
        QTest::newRow(qPrintable("1e9 - 1..1e9 + 1" + at)) << "999999999"
                                                           << "1000000001" << size;
        QTest::newRow(qPrintable("-1e9 - 1..-1e9 + 1" + at)) << "-1000000001"
                                                             << "-999999999" << size;
        QTest::newRow(qPrintable("1e12..1e12 + 1" + at)) << "1000000000000"
                                                         << "1000000000001" << size;
        // The y axis at the x axis' zero, near the page's left edge, with
        // wide numbers.
        QTest::newRow(qPrintable("-1e4..1e6" + at)) << "-10000"
                                                    << "1000000" << size;
        QTest::newRow(qPrintable("-1e10..1e12" + at)) << "-10000000000"
                                                      << "1000000000000" << size;
        // A window from 0 to twice a power of ten, on either side of 10^17.
        for (const int n : { 16, 17, 50, 100, 306 })
            QTest::newRow(qPrintable("0..2e" + QString::number(n) + at))
                << "0" << powerOfTenText(n, 2) << size;
    }
}

// The numbers of each axis stand apart, each whole inside the page, and
// read as the values they stand at to the places they show, and no two
// grid lines come closer than a few pixels, on windows from +-1 to +-1e307
// and far from zero, on a wide page and a small one.
void TestPagePainting::axisNumbersApartOnEveryWindow()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QSize, size);
    RyGraphWidget page(nullptr, false, false, 1.0);
    QVERIFY(setPlaneRanges(page.graphOptions().planeOptions, low + ' ' + high + ' ' + low + ' ' + high));
    page.SetAllChange();
    QImage picture = paintedPage(page, size.width(), size.height());
    const QString name
        = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^0-9a-z]+"), "-");
    save(picture, "graphpage-axis-numbers-" + name + ".png");
    QPainter painter(&picture);
    for (RyAxis5* axis : { page.plane().xAxis, page.plane().yAxis }) {
        const QString which = axis == page.plane().xAxis ? QStringLiteral("x") : QStringLiteral("y");
        const QVector<RyAxis5::ScaleNumber> numbers = axis->scaleNumbers(&painter);
        QVERIFY2(numbers.size() >= 2, qPrintable(which + ": " + axis->majorText));
        for (int i = 0; i < numbers.size(); ++i) {
            const RyAxis5::ScaleNumber& number = numbers.at(i);
            const TypedNumberReading read = ReadTypedNumber(number.text, nullptr, AS_RADIANS);
            const double lastPlace = ryLastShownPlace(number.text, number.value);
            QVERIFY2(read.form != TypedNumberReading::Refused
                    && std::abs(read.value - number.value) <= 0.5 * lastPlace,
                qPrintable(which + ": " + number.text + " at " + QString::number(number.value, 'g', 17)));
            QVERIFY2(picture.rect().contains(number.box),
                qPrintable(which + ": " + number.text + " cut at the page's edge, "
                    + QString("%1, %2 %3 x %4")
                          .arg(number.box.x())
                          .arg(number.box.y())
                          .arg(number.box.width())
                          .arg(number.box.height())));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!number.box.intersects(numbers.at(j).box),
                    qPrintable(which + ": " + numbers.at(j).text + " and " + number.text + " overlap"));
        }
        const double pixelsPerUnit
            = std::hypot(axis->end.x - axis->start.x, axis->end.y - axis->start.y) / (axis->max - axis->min);
        QVERIFY2(axis->minorStep * pixelsPerUnit >= 3,
            qPrintable(
                which + ": grid lines " + QString::number(axis->minorStep * pixelsPerUnit) + " px apart"));
    }
}

// y = x on windows out to where a field's limits end (10^308 from 0, and a
// range 10^308 wide): its curve, both axes with their numbers, and a grid
// line across the plot at every number, on a wide page and a small one.
void TestPagePainting::curveAxesAndGridToTheDoublesEnd_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    const char* windows[] = { "0 10^300 0 10^300", "-10 10^300 0 10^300", "0 10^307 0 10^307",
        "0 10^308 0 10^308", "-10^308 0 -10^308 0", "-10 10^308 -10 10^308",
        "-5*10^307 5*10^307 -5*10^307 5*10^307", "9*10^307 10^308 9*10^307 10^308" };
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) })
        for (const char* window : windows)
            QTest::addRow("%s at %dx%d", window, size.width(), size.height())
                << QString::fromLatin1(window) << size;
}

void TestPagePainting::curveAxesAndGridToTheDoublesEnd()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x") });
    QVERIFY(setPlaneRanges(page.graphOptions().planeOptions, window));
    QImage picture = paintedPage(page, size.width(), size.height());
    const QString name
        = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^0-9a-z]+"), "-");
    save(picture, "graphpage-doubles-end-" + name + ".png");
    const RyPlane5& plane = page.plane();
    const RyAxis5& x = *plane.xAxis;
    const RyAxis5& y = *plane.yAxis;
    // The curve where both grid ranges hold it.
    const double low = std::max(x.gridMin, y.gridMin);
    const double high = std::min(x.gridMax, y.gridMax);
    QVERIFY2(low < high, qPrintable(QStringLiteral("%1 to %2").arg(low).arg(high)));
    for (const double part : { 0.1, 0.5, 0.9 }) {
        const double v = low + part * (high - low);
        QVERIFY2(colourNear(picture, plane.S(RyPoint(v, v)).toQPointF(), penColour(page, 0)),
            qPrintable(QStringLiteral("no curve at %1").arg(v, 0, 'g', 17)));
    }
    // Both axis lines, their numbers, and the grid line at each number
    // across the other axis' grid range.
    QVERIFY(drawnShareAlong(picture, x.start, x.end) > 0.9);
    QVERIFY(drawnShareAlong(picture, y.start, y.end) > 0.9);
    QImage measured = whitePicture(size.width(), size.height());
    QPainter painter(&measured);
    for (RyAxis5* axis : { plane.xAxis, plane.yAxis }) {
        const QVector<RyAxis5::ScaleNumber> numbers = axis->scaleNumbers(&painter);
        QVERIFY2(numbers.size() >= 2, qPrintable(axis->majorText.left(40)));
        for (const RyAxis5::ScaleNumber& number : numbers) {
            const bool vertical = axis == plane.xAxis;
            const RyPoint from = vertical ? plane.S(RyPoint(number.value, y.gridMin))
                                          : plane.S(RyPoint(x.gridMin, number.value));
            const RyPoint to = vertical ? plane.S(RyPoint(number.value, y.gridMax))
                                        : plane.S(RyPoint(x.gridMax, number.value));
            QVERIFY2(drawnShareAlong(picture, from, to) > 0.9, qPrintable("no grid line at " + number.text));
        }
    }
}

// Windows as narrow as doubles allow, at 0 (10^-300 to 10^-323 wide,
// subnormal), at 1 and at 10^100 (a few units in the last place wide, and
// narrower ones, which the axis widens): every search ends where the places
// run out, and the page is painted with its axes. A paint of an ordinary
// page reads a function some thousands to a few hundred thousand times (a
// sine across two million units half a million); a search that never ends
// would read it without end.
void TestPagePainting::narrowestWindowsPaintInBoundedWork_data()
{
    QTest::addColumn<QString>("window");
    for (const char* width : { "10^(-300)", "10^(-310)", "10^(-320)", "10^(-323)" }) {
        const QString w = QString::fromLatin1(width);
        QTest::addRow("x 0..%s", width) << "0 " + w + " -10 10";
        QTest::addRow("x and y -%s..%s", width, width) << "-" + w + ' ' + w + " -" + w + ' ' + w;
        QTest::addRow("y 0..%s", width) << "-10 10 0 " + w;
    }
    QTest::newRow("x -10 .. 10^-320, a subnormal maximum") << "-10 10^(-320) -10 10";
    QTest::newRow("x 1 .. 1 + one unit in the last place") << "1 1+2^(-52) -10 10";
    QTest::newRow("x and y 1 .. 1 + four units") << "1 1+2^(-50) 1 1+2^(-50)";
    QTest::newRow("x 1 .. 1 + 10^-300, one number") << "1 1+10^(-300) -10 10";
    QTest::newRow("x 10^100 .. one unit on") << "10^100 10^100+2*10^84 -10 10";
    QTest::newRow("x and y 10^100 .. five units on") << "10^100 10^100+10^85 10^100 10^100+10^85";
    QTest::newRow("y 10^100 .. 10^100 + 10^-300, one number") << "-10 10 10^100 10^100+10^(-300)";
}

void TestPagePainting::narrowestWindowsPaintInBoundedWork()
{
    QFETCH(QString, window);
    constexpr qint64 MostEvaluations = 1000000;
    RyGraphWidget page(nullptr, false, false, 1.0);
    const QStringList entries = { QStringLiteral("y=x"), QStringLiteral("y=|x|"), QStringLiteral("y=sin x"),
        QStringLiteral("y=x^3-x"), QStringLiteral("x^2+y^2=1") };
    addEntries(page, entries);
    QVERIFY(setPlaneRanges(page.graphOptions().planeOptions, window));
    const QImage picture = paintedPage(page, 800, 600);
    const QString name
        = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^0-9a-z]+"), "-");
    save(picture, "graphpage-narrowest-" + name + ".png");
    for (const RyFunction5& function : page.functions())
        QVERIFY2(function.evaluationCount <= MostEvaluations,
            qPrintable(QStringLiteral("%1 read %2 times")
                           .arg(function.options.Entered)
                           .arg(function.evaluationCount)));
    const RyPlane5& plane = page.plane();
    QVERIFY(plane.xAxis->min < plane.xAxis->max && plane.yAxis->min < plane.yAxis->max);
    QVERIFY(drawnShareAlong(picture, plane.xAxis->start, plane.xAxis->end) > 0.9);
    QVERIFY(drawnShareAlong(picture, plane.yAxis->start, plane.yAxis->end) > 0.9);
}

QTEST_MAIN(TestPagePainting)

void TestPagePainting::overlaysAboveAndBelowTheCurves_data()
{
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<bool>("aboveTheCurve");
    // Integrals, tangents and tables of values are painted before the
    // curves, arc lengths, rulers and marked points after them.
    QTest::newRow("integral") << QChar('I') << false;
    QTest::newRow("tangent") << QChar('T') << false;
    QTest::newRow("table of values") << QChar('V') << false;
    QTest::newRow("arc length") << QChar('A') << true;
    QTest::newRow("ruler") << QChar('R') << true;
    QTest::newRow("marked point") << QChar('M') << true;
}

void TestPagePainting::overlaysAboveAndBelowTheCurves()
{
    QFETCH(QChar, kind);
    QFETCH(bool, aboveTheCurve);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=2") });
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.xAxisOptions.Min = plane.yAxisOptions.Min = QStringLiteral("-1");
    plane.xAxisOptions.Max = plane.yAxisOptions.Max = QStringLiteral("5");
    paintedPage(page, 600, 600);
    // Every overlay lies on the curve around (2, 2), in magenta where it
    // has a pen of its own, wide enough to cover the curve.
    RyPen wide(QColor(255, 0, 255));
    wide.setWidthF(6);
    if (kind == 'I') {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("4");
        QCOMPARE(page.AddIntegral(integral), 0);
    } else if (kind == 'T') {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("2");
        tangent->tangentPen = wide;
        QCOMPARE(page.AddDerivative(tangent), 0);
    } else if (kind == 'V') {
        auto* table = new RyTableOfValues;
        table->functionIndex = 0;
        table->origin = page.plane().S(RyPoint(2, 2)).toQPointF().toPoint() - QPoint(20, 20);
        QCOMPARE(page.AddTableOfValues(table), 0);
    } else if (kind == 'A') {
        auto* arc = new RyArcLength;
        arc->functionIndex = 0;
        arc->startText = QStringLiteral("0");
        arc->stopText = QStringLiteral("4");
        arc->options.pen = wide;
        QCOMPARE(page.AddArcLength(arc), 0);
    } else if (kind == 'R') {
        auto* ruler = new RyGraphRuler;
        ruler->startXText = QStringLiteral("0");
        ruler->startYText = QStringLiteral("2");
        ruler->finishXText = QStringLiteral("4");
        ruler->finishYText = QStringLiteral("2");
        ruler->options.pen = wide;
        QCOMPARE(page.AddRuler(ruler), 0);
    } else {
        auto* point = new RyMarkedPoint;
        point->xText = point->yText = QStringLiteral("2");
        point->options.color = QColor(255, 0, 255);
        point->options.size = 12;
        QCOMPARE(page.AddMarkedPoint(point), 0);
    }
    page.SetAllChange(true);
    const QImage picture = paintedPage(page, 600, 600);
    save(picture, QStringLiteral("graphpage-overlay-%1.png").arg(kind));
    const QPointF at = page.plane().S(RyPoint(2, 2)).toQPointF();
    const QColor curve = penColour(page, 0);
    // The curve's own pixels lie within one pixel of the point.
    QCOMPARE(colourNear(picture, at, curve, 1, 30), !aboveTheCurve);
}

// Integral shading and arc lengths are drawn only where the curves can be,
// within the axes' ranges: no pixel outside the plot changes, whatever the
// function does beyond it.
void TestPagePainting::shadingAndLengthsStayInThePlot_data()
{
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("integral across a pole") << QChar('I') << "y=1/x"
                                            << "-1"
                                            << "1";
    QTest::newRow("integral beyond both sides") << QChar('I') << "y=x*x/20"
                                                << "-40"
                                                << "40";
    QTest::newRow("integral beyond the top") << QChar('I') << "y=x^4"
                                             << "-3"
                                             << "2";
    QTest::newRow("arc length from where ln x has no value") << QChar('A') << "y=ln(x)"
                                                             << "0"
                                                             << "1";
    QTest::newRow("arc length beyond the top and bottom") << QChar('A') << "y=x^3"
                                                          << "-5"
                                                          << "5";
    QTest::newRow("arc length beyond the right side") << QChar('A') << "y=x/3"
                                                      << "0"
                                                      << "60";
}

void TestPagePainting::shadingAndLengthsStayInThePlot()
{
    QFETCH(QChar, kind);
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    for (const QSize size : { QSize(600, 500), QSize(420, 700) }) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        addEntries(page, { entry });
        const QImage without = paintedPage(page, size.width(), size.height());
        RyPen wide(QColor(255, 0, 255));
        wide.setWidthF(6);
        if (kind == 'I') {
            auto* integral = new RyIntegralFunction;
            integral->functionIndex = 0;
            integral->fromText = from;
            integral->toText = to;
            integral->pen = wide;
            integral->brush = QBrush(QColor(0, 200, 100));
            QCOMPARE(page.AddIntegral(integral), 0);
        } else {
            auto* arc = new RyArcLength;
            arc->functionIndex = 0;
            arc->startText = from;
            arc->stopText = to;
            arc->options.pen = wide;
            QCOMPARE(page.AddArcLength(arc), 0);
        }
        page.SetAllChange(true);
        const QImage with = paintedPage(page, size.width(), size.height());
        save(with,
            QStringLiteral("graphpage-in-plot-%1-%2x%3.png")
                .arg(QTest::currentDataTag())
                .arg(size.width())
                .arg(size.height()));
        const QPolygonF area = page.plane().PlotArea();
        QCOMPARE(area.size(), 4);
        const QRect plot = area.boundingRect().toAlignedRect();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++changed;
                QVERIFY2(plot.contains(x, y),
                    qPrintable(QStringLiteral("pixel %1, %2 outside the plot %3,%4 %5x%6")
                                   .arg(x)
                                   .arg(y)
                                   .arg(plot.x())
                                   .arg(plot.y())
                                   .arg(plot.width())
                                   .arg(plot.height())));
            }
        QVERIFY(changed > 100);
    }
}

// The characters the program itself shows in numbers (the minus sign U+2212,
// π, the product dots) typed into a number field give the page that the
// typed form gives, and that page differs from one with another number; so
// do blanks beside the signs and product signs, as people type them.
void TestPagePainting::numberFieldsReadTheShownCharacters_data()
{
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    // A text of an axis, its Auto box cleared.
    using Axis = RyOptionAxis5 RyOptionPlane5::*;
    const auto axisField = [](Axis axis, QString RyOptionAxis5::*text, bool RyOptionAxis5::*automatic) {
        return NumberField([=](RyGraphWidget& page, const QString& typed) {
            RyOptionAxis5& options = page.graphOptions().planeOptions.*axis;
            options.*automatic = false;
            options.*text = typed;
        });
    };
    const Axis x = &RyOptionPlane5::xAxisOptions;
    const NumberField xMinimum = axisField(x, &RyOptionAxis5::Min, &RyOptionAxis5::AutoMin);
    const NumberField xMaximum = axisField(x, &RyOptionAxis5::Max, &RyOptionAxis5::AutoMax);
    const NumberField xMajorStep = axisField(x, &RyOptionAxis5::Major, &RyOptionAxis5::AutoMajor);
    const NumberField xMinorStep = axisField(x, &RyOptionAxis5::Minor, &RyOptionAxis5::AutoMinor);
    const NumberField yMinimum
        = axisField(&RyOptionPlane5::yAxisOptions, &RyOptionAxis5::Min, &RyOptionAxis5::AutoMin);
    const NumberField polarGridStep = [=](RyGraphWidget& page, const QString& text) {
        page.graphOptions().planeOptions.gridOptions.UsePolarGrid = true;
        xMajorStep(page, text);
    };
    const NumberField integralBounds = [](RyGraphWidget& page, const QString& text) {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = text;
        integral->toText = QStringLiteral("3");
        page.AddIntegral(integral);
    };
    const NumberField arcLengthEnds = [](RyGraphWidget& page, const QString& text) {
        auto* arc = new RyArcLength;
        arc->functionIndex = 0;
        arc->startText = QStringLiteral("0");
        arc->stopText = text;
        page.AddArcLength(arc);
    };
    const NumberField tangentPosition = [](RyGraphWidget& page, const QString& text) {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = text;
        page.AddDerivative(tangent);
    };
    const NumberField markedPoint = [](RyGraphWidget& page, const QString& text) {
        auto* point = new RyMarkedPoint;
        point->xText = text;
        point->yText = QStringLiteral("1");
        page.AddMarkedPoint(point);
    };
    // clang-format off
    QTest::newRow("x minimum, minus sign") << xMinimum << "\u22122" << "-2" << "-5";
    QTest::newRow("x maximum, multiple of pi") << xMaximum << "2\u00B7\u03C0" << "2pi" << "5";
    QTest::newRow("x maximum, dot operator") << xMaximum << "2\u22C5\u03C0" << "2pi" << "5";
    QTest::newRow("x major step, pi") << xMajorStep << "\u03C0/2" << "pi/2" << "2";
    QTest::newRow("x minor step, pi") << xMinorStep << "\u03C0/4" << "pi/4" << "1";
    QTest::newRow("polar grid circles") << polarGridStep << "\u03C0/2" << "pi/2" << "2";
    QTest::newRow("y minimum, minus pi") << yMinimum << "\u2212\u03C0" << "-pi" << "-5";
    QTest::newRow("integral bound") << integralBounds << "\u22122" << "-2" << "0";
    QTest::newRow("arc length end") << arcLengthEnds << "\u03C0/2" << "pi/2" << "3";
    QTest::newRow("tangent position") << tangentPosition << "\u2212\u03C0/4" << "-pi/4" << "1";
    QTest::newRow("marked point") << markedPoint << "2\u00B7\u03C0" << "2pi" << "1";
    // Typed as people type: blanks beside the signs, product signs.
    QTest::newRow("x major step, blanks beside the bar") << xMajorStep << "pi / 2" << "pi/2" << "2";
    QTest::newRow("x minor step, blanks") << xMinorStep << " \u03C0 / 4 " << "pi/4" << "1";
    QTest::newRow("x maximum, two numbers and pi") << xMaximum << "2*pi*3" << "6pi" << "5";
    QTest::newRow("integral bound, blanks beside the bar") << integralBounds << "e / 2" << "e/2" << "0";
    QTest::newRow("arc length end, blanks") << arcLengthEnds << "\u2212 pi / 2" << "-pi/2" << "3";
    QTest::newRow("tangent position, a power with blanks") << tangentPosition << "2 ^ -1" << "0.5" << "1";
    QTest::newRow("integral bound, a root divided by a number") << integralBounds << "\u221A 4 / 4" << "0.5" << "0";
    // clang-format on
}

void TestPagePainting::numberFieldsReadTheShownCharacters()
{
    QFETCH(NumberField, field);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    const auto picture = [&field](const QString& text) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        addEntries(page, { QStringLiteral("y=sin(x)") });
        field(page, text);
        page.SetAllChange(true);
        return paintedPage(page, 500, 400);
    };
    const QImage typedPicture = picture(typed);
    const QImage shownPicture = picture(shown);
    save(shownPicture, QStringLiteral("graphpage-number-field-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(shownPicture == typedPicture);
    QVERIFY(picture(other) != typedPicture);
}

#include "tst_pagepainting.moc"
