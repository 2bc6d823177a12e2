#include "OldArchiveBytes.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "tests/overlays/DocumentStreams.h"

#include "canvas/RyGraphWidget.h"
#include "core/Geometry.h"
#include "core/LineText.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/TypedNumber.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyOptionDerivative.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionAxis5.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(QDataStream::Status)

// Tangents, secants and normals on graph pages: their points, lines and
// texts, moving, hit geometry, drawing, caching between paints, the list's
// texts and the stream records.
class TestTangents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void linesAndTexts_data();
    void linesAndTexts();
    void textsWithConstants();
    void moving_data();
    void moving();
    void geometry();
    void rightAngleMark();
    void hiddenLinesDrawTheTangent();
    void selectedPenWidth_data();
    void selectedPenWidth();
    void lineOutOfViewIsNotDrawn();
    void linearAxesDrawTheStraightSegment();
    void logarithmicAxisBendsTheLine_data();
    void logarithmicAxisBendsTheLine();
    void logarithmicAxisClipsTheLine();
    void functionThatDoesNotCompile();
    void noLineWithoutASlope_data();
    void noLineWithoutASlope();
    void verticalTangents_data();
    void verticalTangents();
    void tangentsOfCurvesOfY_data();
    void tangentsOfCurvesOfY();
    void unchangedTangentsAreNotEvaluated();
    void editsGiveAFreshPage_data();
    void editsGiveAFreshPage();
    void listTexts();
    void namedFunctionTexts_data();
    void namedFunctionTexts();
    void linesAtPlaces_data();
    void linesAtPlaces();
    void tangentsFarFromZero_data();
    void tangentsFarFromZero();
    void copies();

    void recordRoundTrip();
    void olderRecords_data();
    void olderRecords();
    void listRecords();
    void damagedListRecords_data();
    void damagedListRecords();
    void oldArchives();

    void picture();
};

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readWith;
using Read = DocumentStreams::Reading;

// A page with the entries, painted once into a 400 x 400 picture, and a
// tangent on function `fn` at `x` (kind 0, or 1 with `delta`), owned by the
// page.
struct TangentPage {
    RyGraphWidget page { nullptr, true, true, 1.0 };
    RyTangentLine* tangent = nullptr;

    TangentPage(const QStringList& entries, const QString& x, int kind = 0, const QString& delta = "1")
    {
        addEntries(page, entries);
        tangent = new RyTangentLine(page.graphOptions().derivativeOptions);
        tangent->functionIndex = 0;
        tangent->xText = x;
        tangent->kind = kind;
        tangent->deltaText = delta;
        page.AddDerivative(tangent);
        picture = paintedPage(page, 400, 400);
    }
    QImage repaint()
    {
        page.SetAllChange();
        picture = paintedPage(page, 400, 400);
        return picture;
    }
    QImage picture;
};

bool near(RyPoint a, RyPoint b, double tolerance = 1e-5)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// The pixels of the picture within `tolerance` of the colour in each
// channel.
int colourCount(const QImage& picture, const QColor& colour, int tolerance = 60)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance
                && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return n;
}

void setColour(RyPen& pen, const QColor& colour, double points = 1)
{
    SetRyPen(pen, Qt::SolidLine, points, colour, -1);
}

const QColor Tangent(200, 0, 200);
const QColor Normal(0, 170, 0);

// A tangent whose every stored field differs from the defaults.
void fillEveryField(RyTangentLine& t)
{
    t.touchingPoint = RyPoint(1.25, -2.5);
    t.secondPoint = RyPoint(3.5, 4.75);
    t.tangentStart = RyPoint(10, 20);
    t.tangentEnd = RyPoint(300, 40);
    t.functionIndex = 3;
    t.slope = 2.345678;
    t.intercept = -1.5;
    t.derivativeText = QStringLiteral("y=x^2   @(x =pi/4) = 1.570796");
    t.tangentLineText = QStringLiteral("y = 2.345678x -1.5");
    t.xText = QStringLiteral("pi/4");
    t.deltaText = QStringLiteral("a/2");
    setColour(t.tangentPen, Qt::blue, 2);
    t.kind = 1;
    t.normalStart = RyPoint(5, 6);
    t.normalEnd = RyPoint(7, 8);
    t.normalSlope = -0.426316;
    t.normalIntercept = 9.75;
    t.normalLineText = QStringLiteral("y = -0.426316x+ 9.75");
    setColour(t.normalPen, Qt::darkGreen, 3);
    t.showTangent = false;
    t.showNormal = true;
    t.rightAngleMark = false;
}

// Fields 3 to 15 of the tangent record; the pen as a plain toolkit pen for
// version 2.
void writeCommonFields(QDataStream& s, const RyTangentLine& t, bool plainPen)
{
    s << t.touchingPoint << t.secondPoint << t.tangentStart << t.tangentEnd << qint32(t.functionIndex)
      << t.slope << t.intercept << t.derivativeText << t.tangentLineText << t.xText << t.deltaText;
    if (plainPen)
        s << t.tangentPen.qPen();
    else
        s << t.tangentPen;
    s << qint32(t.kind);
}

QByteArray tangentRecord(const RyTangentLine& t, qint8 version)
{
    return bytesOf([&](QDataStream& s) {
        s << QStringLiteral("RyDerivativeFunction") << version;
        writeCommonFields(s, t, version == 2);
        if (version >= 4)
            s << t.normalStart << t.normalEnd << t.normalSlope << t.normalIntercept << t.normalLineText
              << t.normalPen;
        if (version >= 5)
            s << t.showTangent << t.showNormal << t.rightAngleMark;
        s << QStringLiteral("/RyDerivativeFunction/");
    });
}

QByteArray oldPoint(RyPoint p)
{
    return oldDouble(p.x) + oldDouble(p.y);
}

// The plain pen record of the old archive: style, colour (blue, green, red,
// alpha), width in hundredths of a millimetre.
QByteArray oldPlainPen(const QColor& c, double points)
{
    const char colour[] = { char(c.blue()), char(c.green()), char(c.red()), char(255) };
    return oldInt(0, 4) + QByteArray(colour, 4) + oldDouble(points * 2540.0 / 72.0);
}

} // namespace

void TestTangents::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestTangents::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestTangents::linesAndTexts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("delta");
    QTest::addColumn<RyPoint>("touching");
    QTest::addColumn<QString>("tangentLine");
    QTest::addColumn<QString>("normalLine");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("intercept");
    QTest::addColumn<QString>("derivativeEnd");
    QTest::addColumn<bool>("secantText");

    QTest::newRow("tangent of x^2 at 1") << "y=x^2"
                                         << "1" << 0 << "1" << RyPoint(1, 1) << "y = 2x -1"
                                         << "y = -0.5x+ 1.5"
                                         << "2"
                                         << "-1"
                                         << ") = 2" << false;
    QTest::newRow("secant of x^2 at 1, delta 2") << "y=x^2"
                                                 << "1" << 1 << "2" << RyPoint(1, 1) << "y = 4x -3"
                                                 << "y = -0.25x+ 1.25"
                                                 << "4"
                                                 << "-3"
                                                 << ") = 4" << true;
    QTest::newRow("secant of x^3 at 0, delta 1/3") << "y=x^3"
                                                   << "0" << 1 << "1/3" << RyPoint(0, 0) << "y = 0.111111x+ 0"
                                                   << "y = -9x+ 0"
                                                   << "0.1111"
                                                   << "0"
                                                   << ") = 0.111111" << true;
    QTest::newRow("horizontal secant of x^2 from -1: vertical normal")
        << "y=x^2"
        << "-1" << 1 << "4/2" << RyPoint(-1, 1) << "y = 0x+ 1"
        << "x = -1"
        << "0"
        << "1"
        << ") = 0" << true;
    QTest::newRow("secant of width 0 is a tangent") << "y=x^2"
                                                    << "1" << 1 << "0" << RyPoint(1, 1) << "y = 2x -1"
                                                    << "y = -0.5x+ 1.5"
                                                    << "2"
                                                    << "-1"
                                                    << ") = 2" << false;
    QTest::newRow("constant 3 at 2: horizontal, vertical normal")
        << "y=3"
        << "2" << 0 << "1" << RyPoint(2, 3) << "y = 0x+ 3"
        << "x = 2"
        << "0"
        << "3"
        << ") = 0" << false;
    QTest::newRow("function 0: intercept 0") << "y=0"
                                             << "-4" << 0 << "1" << RyPoint(-4, 0) << "y = 0x+ 0"
                                             << "x = -4"
                                             << "0"
                                             << "0"
                                             << ") = 0" << false;
    QTest::newRow("x as pi/4") << "y=2x"
                               << "pi/4" << 0 << "1" << RyPoint(0.7853981633974483, 1.5707963267948966)
                               << "y = 2x+ 0"
                               << "y = -0.5x+ 1.963495"
                               << "2"
                               << "0"
                               << ") = 2" << false;
    QTest::newRow("x as sqrt(2)") << "y=x^2"
                                  << "sqrt(2)" << 0 << "1" << RyPoint(std::sqrt(2.0), 2) << "y = 2.828427x -2"
                                  << "y = -0.353553x+ 2.5"
                                  << "2.8284"
                                  << "-2"
                                  << ") = 2.828427" << false;
    // A steep slope is a slope: 1000 at every step of the refinement.
    QTest::newRow("1000x at 0: steep") << "y=1000x"
                                       << "0" << 0 << "1" << RyPoint(0, 0) << "y = 1000x+ 0"
                                       << "y = -0.001x+ 0"
                                       << "1000"
                                       << "0"
                                       << ") = 1000" << false;
    // A digit after a bracket that is the base of a power is a factor: the
    // product rule exercise (x² + x)·2^x, whose tangent at -1 has slope
    // (2x + 1)·2^x + (x² + x)·2^x·ln 2 = -0.5 there.
    QTest::newRow("product rule exercise at -1") << QString::fromUtf8("g(x) = (x\u00B2 + x)2^x") << "-1" << 0
                                                 << "1" << RyPoint(-1, 0) << "y = -0.5x -0.5"
                                                 << "y = 2x+ 2"
                                                 << "-0.5"
                                                 << "-0.5"
                                                 << ") = -0.5" << false;
    QTest::newRow("secant of width \u221A2") << "y=x^2"
                                             << "0" << 1 << "\u221A2" << RyPoint(0, 0) << "y = 1.414214x+ 0"
                                             << "y = -0.707107x+ 0"
                                             << "1.4142"
                                             << "0"
                                             << ") = 1.414214" << true;
}

void TestTangents::linesAndTexts()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(int, kind);
    QFETCH(QString, delta);
    QFETCH(RyPoint, touching);
    QFETCH(QString, tangentLine);
    QFETCH(QString, normalLine);
    QFETCH(QString, slope);
    QFETCH(QString, intercept);
    QFETCH(QString, derivativeEnd);
    QFETCH(bool, secantText);
    TangentPage p({ entry }, x, kind, delta);
    const RyTangentLine& t = *p.tangent;
    RyDerivativeList& list = p.page.tangents();
    RyConstantSet* constants = p.page.constants();
    QVERIFY(t.valid);
    QVERIFY2(near(t.touchingPoint, touching),
        qPrintable(QString("%1 %2").arg(t.touchingPoint.x).arg(t.touchingPoint.y)));
    QCOMPARE(t.tangentLineText, ryLocalised(tangentLine));
    QCOMPARE(t.normalLineText, ryLocalised(normalLine));
    QCOMPARE(list.Getslope(0), ryLocalised(slope));
    QCOMPARE(list.Getintercept(0), ryLocalised(intercept));
    QVERIFY2(t.derivativeText.endsWith(ryLocalised(derivativeEnd)), qPrintable(t.derivativeText));
    QCOMPARE(t.derivativeText.startsWith("(tri)/(trix) "), secantText);
    // The label holds the function's shown text already: it is not written
    // again.
    const QString& shown = t.derivativeText;
    QCOMPARE(list.GetDisplayDerivative(0, constants), secantText ? shown : "d/dx " + shown);
    QCOMPARE(list.Getequation(0, constants), list.GetDisplayDerivative(0, constants));
    if (t.slope == 0)
        QCOMPARE(t.normalSlope, 100000000.0);
    else
        QVERIFY(std::abs(t.normalSlope * t.slope + 1) < 1e-12);

    // Both lines lie on their equations, and the normal of a horizontal
    // tangent is clipped at the top and bottom of the plot.
    const RyPlane5& plane = p.page.plane();
    for (RyPoint end : { t.tangentStart, t.tangentEnd }) {
        const RyPoint q = plane.L(end.toQPointF());
        QVERIFY(std::abs(q.y - (t.slope * q.x + t.intercept)) < 1e-6 * (1 + std::abs(q.y)));
    }
    if (t.slope == 0) {
        const double top = plane.S(RyPoint(0, plane.yAxis->drawMax())).y;
        const double bottom = plane.S(RyPoint(0, plane.yAxis->drawMin())).y;
        QVERIFY(std::abs(std::min(t.normalStart.y, t.normalEnd.y) - top) < 1e-6);
        QVERIFY(std::abs(std::max(t.normalStart.y, t.normalEnd.y) - bottom) < 1e-6);
        QVERIFY(std::abs(t.normalStart.x - plane.S(t.touchingPoint).x) < 0.01);
    }

    // The markers alone (a normal drawn with no pen): a secant of a width
    // marks its second point too.
    RyTangentLine markersOnly(t);
    markersOnly.RegeneratePoints(&p.page, constants);
    markersOnly.showTangent = false;
    markersOnly.showNormal = true;
    markersOnly.tangentPen = RyPen(Tangent);
    markersOnly.normalPen = RyPen(Qt::NoPen);
    QImage markers = whitePicture(400, 400);
    {
        QPainter painter(&markers);
        markersOnly.Draw(&painter, &p.page.plane(), constants, 1, false, false);
    }
    QVERIFY(colourNear(markers, plane.S(t.touchingPoint).toQPointF(), Tangent, 3, 70));
    if (secantText) {
        QCOMPARE(t.secondPoint.x, touching.x + TypedNumberValue(delta, nullptr, AS_RADIANS));
        QVERIFY(colourNear(markers, plane.S(t.secondPoint).toQPointF(), Tangent, 3, 70));
    } else {
        // Only the touching point's marker.
        QVERIFY(!colourNear(markers, plane.S(t.touchingPoint).toQPointF() + QPointF(8, 0), Tangent, 3, 70));
        QVERIFY(!colourNear(markers, plane.S(t.touchingPoint).toQPointF() - QPointF(8, 0), Tangent, 3, 70));
    }
    if (kind == 1 && delta == "2")
        QVERIFY(near(t.secondPoint, RyPoint(3, 9)));
}

void TestTangents::textsWithConstants()
{
    TangentPage p({ "y=x^2" }, "a");
    p.page.constants()->constant(QStringLiteral("a"))->setValue(2);
    p.repaint();
    RyTangentLine& t = *p.tangent;
    QCOMPARE(t.xDisplayText, QStringLiteral("2"));
    QVERIFY(near(t.touchingPoint, RyPoint(2, 4)));
    QCOMPARE(p.page.tangents().Getat(0), QStringLiteral("2"));
    t.RegeneratePoints(&p.page, nullptr);
    QCOMPARE(t.xDisplayText, QStringLiteral("a"));
    QCOMPARE(p.page.tangents().Getf1(0, nullptr), QStringLiteral("y=x^2"));

    // Which texts name a constant.
    QVERIFY(t.ContainsConstant(QString()));
    QVERIFY(t.ContainsConstant("a"));
    QVERIFY(!t.ContainsConstant("b"));
    t.xText = "2b";
    QVERIFY(t.ContainsConstant(QString()));
    t.xText = "pi/3";
    QVERIFY(!t.ContainsConstant(QString()));
    t.deltaText = "m";
    QVERIFY(t.ContainsConstant(QString()));
    QVERIFY(t.ContainsConstant("m"));
    t.deltaText = "1";
    // The c of cos is no constant.
    t.xText = "cos(1)";
    QVERIFY(!t.ContainsConstant(QString()));
    QVERIFY(!t.ContainsConstant("c"));
}

void TestTangents::moving_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("delta");
    QTest::newRow("tangent") << 0 << false << "1.5"
                             << "2";
    QTest::newRow("secant: width") << 1 << false << "1"
                                   << "2.5";
    QTest::newRow("secant with Shift: both points") << 1 << true << "1.5"
                                                    << "2";
}

void TestTangents::moving()
{
    QFETCH(int, kind);
    QFETCH(bool, shift);
    QFETCH(QString, x);
    QFETCH(QString, delta);
    TangentPage p({ "y=x^2" }, "1", kind, "2");
    QWidget keys;
    keys.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keys));
    QTest::keyPress(&keys, Qt::Key_Shift, shift ? Qt::ShiftModifier : Qt::NoModifier);
    p.page.tangents().MoveBy(0, 0.5, 0, 0);
    QTest::keyRelease(&keys, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(p.tangent->xText, ryLocalised(x));
    QCOMPARE(p.tangent->deltaText, ryLocalised(delta));
    // A second step goes on from the first, before any regeneration.
    p.tangent->MoveBy(0.25, 0, 0);
    p.repaint();
    QVERIFY(p.tangent->valid);

    p.page.tangents().MoveTo(
        0, RyAllFormatPoint(), RyAllFormatPoint(QPoint(), QPoint(), RyPoint(-1.23456789, 7)), 1);
    QCOMPARE(p.tangent->xText, ryLocalised("-1.234568"));
}

void TestTangents::geometry()
{
    TangentPage p({ "y=x^2" }, "1");
    const RyTangentLine& t = *p.tangent;
    QVERIFY(near(t.ModifyPoint(RyPoint(3, 0)), RyPoint(3, 5)));
    QVERIFY(near(t.ProjectPoint(RyPoint(0, 4)), RyPoint(2, 3)));
    QVERIFY(near(p.page.tangents().ModifyPoint(0, RyPoint(3, 0)), RyPoint(3, 5)));

    RyPoint point(0, 4);
    p.page.tangents().UpdatePoint(point, 1);
    QCOMPARE(point, RyPoint(0, 4));
    p.page.tangents().UpdatePoint(point, -1);
    QCOMPARE(point, RyPoint(0, 4));
    p.page.tangents().UpdatePoint(point, 0);
    QVERIFY(near(point, RyPoint(2, 3)));

    // Rectangle selection by the touching point as drawn.
    const RyPoint c = p.page.plane().S(RyPoint(1, 1));
    QCOMPARE(p.tangent->markerPosition, c);
    const QPoint corner(int(c.x), int(c.y));
    QVERIFY(p.tangent->SelectRect(QRect(corner, corner + QPoint(5, 5))));
    QVERIFY(!p.tangent->SelectRect(QRect(corner + QPoint(1, 1), corner + QPoint(5, 5))));
    QVERIFY(!p.tangent->selected);
}

// The tangent alone, drawn on a white picture: the curve, drawn after the
// tangents, would cover part of the mark.
void TestTangents::rightAngleMark()
{
    TangentPage p({ "y=x^2" }, "0.5");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent);
    setColour(t.normalPen, Normal);
    t.showNormal = true;
    p.repaint();
    const auto drawn = [&]() {
        QImage picture = whitePicture(400, 400);
        QPainter painter(&picture);
        t.Draw(&painter, &p.page.plane(), p.page.constants(), 1, false, false);
        return picture;
    };
    const QImage marked = drawn();
    const RyPoint c = p.page.plane().S(t.touchingPoint);
    const RyVector u = (t.tangentEnd - t.tangentStart).scaledTo(10);
    const RyVector v = (t.normalEnd - t.normalStart).scaledTo(10);
    QCOMPARE(t.markerPosition, c);
    marked.copy(QRect(int(c.x) - 30, int(c.y) - 30, 60, 60))
        .scaled(360, 360)
        .save(ryTestOutputPath("tangent-right-angle.png"));
    // The sides from the lines to the far corner, in the tangent's colour;
    // the near sides lie on the two lines.
    const RyPoint sides[] = { c + u + v * 0.5, c + v + u * 0.5, c + u + v };
    for (RyPoint side : sides)
        QVERIFY(colourNear(marked, side.toQPointF(), Tangent, 1));
    QVERIFY(colourNear(marked, (c + u * 0.5).toQPointF(), Tangent, 1));
    QVERIFY(colourNear(marked, (c + v * 0.5).toQPointF(), Normal, 1));

    t.rightAngleMark = false;
    const QImage unmarked = drawn();
    for (RyPoint side : sides)
        QVERIFY(!colourNear(unmarked, side.toQPointF(), Tangent, 1));
    // No mark while the normal is hidden either.
    t.rightAngleMark = true;
    t.showNormal = false;
    const QImage tangentOnly = drawn();
    for (RyPoint side : sides)
        QVERIFY(!colourNear(tangentOnly, side.toQPointF(), Tangent, 1));
}

void TestTangents::hiddenLinesDrawTheTangent()
{
    TangentPage p({ "y=x^2" }, "1");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent);
    t.showTangent = false;
    t.showNormal = false;
    const QImage picture = p.repaint();
    QVERIFY(t.showTangent);
    const QPointF onLine = p.page.plane().S(RyPoint(-3, -7)).toQPointF();
    QVERIFY(colourNear(picture, onLine, Tangent, 1));

    // Only the normal shown: no tangent line.
    t.showTangent = false;
    t.showNormal = true;
    setColour(t.normalPen, Normal);
    const QImage normalOnly = p.repaint();
    QVERIFY(!t.showTangent);
    QVERIFY(!colourNear(normalOnly, onLine, Tangent, 1));
    QVERIFY(colourNear(normalOnly, p.page.plane().S(RyPoint(-3, 3)).toQPointF(), Normal, 1));
}

void TestTangents::selectedPenWidth_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("screen"); // drawn on the screen, else in a picture
    QTest::addColumn<int>("pixels");
    QTest::newRow("0.5 pt selected: 2") << 0.5 << true << true << 2;
    QTest::newRow("1.5 pt selected: 3") << 1.5 << true << true << 3;
    QTest::newRow("3 pt not selected: 3") << 3.0 << false << true << 3;
    QTest::newRow("3 pt selected: 6") << 3.0 << true << true << 6;
    QTest::newRow("3 pt selected, in a picture: 3") << 3.0 << true << false << 3;
}

void TestTangents::selectedPenWidth()
{
    QFETCH(double, points);
    QFETCH(bool, selected);
    QFETCH(bool, screen);
    QFETCH(int, pixels);
    // A horizontal tangent at the top of the hill.
    TangentPage p({ "y=3-(x-2)^2" }, "2");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent, points);
    t.selected = selected;
    QImage picture = whitePicture(400, 400, 72);
    {
        QPainter painter(&picture);
        const auto onScreen = screen ? std::make_unique<RyScreenPainting>() : nullptr;
        t.Draw(&painter, &p.page.plane(), p.page.constants(), 1, false, false);
    }
    const int column = int(p.page.plane().S(RyPoint(-6, 3)).x);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        drawn += picture.pixelColor(column, y) == Tangent;
    QCOMPARE(drawn, pixels);
}

void TestTangents::lineOutOfViewIsNotDrawn()
{
    TangentPage p({ "y=x^2" }, "1");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent);
    setColour(t.normalPen, Normal);
    t.showNormal = true;
    QVERIFY(colourCount(p.repaint(), Tangent) > 100);
    const RyPoint oldStart = t.tangentStart;
    // Pan up, where neither line passes.
    RyOptionAxis5& y = p.page.graphOptions().planeOptions.yAxisOptions;
    y.Min = "200";
    y.Max = "220";
    const QImage panned = p.repaint();
    QCOMPARE(p.page.plane().yAxis->drawMin(), 200.0);
    QVERIFY(t.valid);
    QCOMPARE(t.tangentStart, oldStart);
    // Nor its markers, though the broken y axis gives (1, 1) a place below
    // the break.
    QCOMPARE(colourCount(panned, Tangent), 0);
    QCOMPARE(colourCount(panned, Normal), 0);
}

namespace
{
// The tangent alone on a white picture of the page's size.
QImage tangentAlone(TangentPage& p, bool outline = false, const QColor& background = Qt::white)
{
    QImage picture = whitePicture(400, 400);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    p.tangent->Draw(&painter, &p.page.plane(), p.page.constants(), 1, false, outline);
    return picture;
}

// The point of the line y = m x + b at x, on the page's plane.
QPointF onLine(TangentPage& p, double m, double b, double x)
{
    return p.page.plane().S(RyPoint(x, m * x + b)).toQPointF();
}
}

// On linear axes the lines are the straight segments between their ends,
// pixel for pixel: the outline (no markers) against the segment drawn with
// the same pen.
void TestTangents::linearAxesDrawTheStraightSegment()
{
    TangentPage p({ "y=x^2-4" }, "3");
    RyTangentLine& t = *p.tangent;
    t.showNormal = true;
    p.repaint();
    const QImage drawn = tangentAlone(p, true, Qt::black);
    QImage expected = whitePicture(400, 400);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        RyPen pen = t.tangentPen;
        SetRyPen(pen, Qt::SolidLine, 0.25, QColor(QStringLiteral("snow")), -1);
        painter.setPen(pen.qPen());
        painter.drawLine(t.tangentStart.toQPointF(), t.tangentEnd.toQPointF());
        const RyVector u = (t.tangentEnd - t.tangentStart).scaledTo(10);
        const RyVector v = (t.normalEnd - t.normalStart).scaledTo(10);
        const RyPoint c = p.page.plane().S(t.touchingPoint);
        painter.drawLine((c + u).toQPointF(), (c + u + v).toQPointF());
        painter.drawLine((c + v).toQPointF(), (c + u + v).toQPointF());
        pen = t.normalPen;
        SetRyPen(pen, Qt::SolidLine, 0.25, QColor(QStringLiteral("snow")), -1);
        painter.setPen(pen.qPen());
        painter.drawLine(t.normalStart.toQPointF(), t.normalEnd.toQPointF());
    }
    QVERIFY(drawn == expected);
}

void TestTangents::logarithmicAxisBendsTheLine_data()
{
    QTest::addColumn<bool>("logX");
    QTest::addColumn<bool>("logY");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::newRow("y logarithmic: y = x^2 - 4 at 3") << false << true << "y=x^2-4"
                                                     << "3";
    QTest::newRow("x logarithmic: y = 1/x at 2") << true << false << "y=1/x"
                                                 << "2";
    QTest::newRow("both logarithmic: y = x^2 at 3") << true << true << "y=x^2"
                                                    << "3";
}

// The line y = m x + b bends on a logarithmic axis: it is drawn through the
// mapping, so that it touches the curve at its point and follows the curve
// near it.
void TestTangents::logarithmicAxisBendsTheLine()
{
    QFETCH(bool, logX);
    QFETCH(bool, logY);
    QFETCH(QString, function);
    QFETCH(QString, x);
    TangentPage p({ function }, x);
    RyTangentLine& t = *p.tangent;
    // Wide enough for a solid core where antialiasing blends the edges.
    setColour(t.tangentPen, Tangent, 2);
    setColour(t.normalPen, Normal, 2);
    t.showNormal = true;
    p.page.graphOptions().planeOptions.xAxisOptions.LogScale = logX;
    p.page.graphOptions().planeOptions.yAxisOptions.LogScale = logY;
    const QImage page = p.repaint();
    page.save(ryTestOutputPath(QStringLiteral("tangent-log-%1%2.png").arg(logX).arg(logY)));
    const QImage drawn = tangentAlone(p);
    drawn.save(ryTestOutputPath(QStringLiteral("tangent-log-%1%2-alone.png").arg(logX).arg(logY)));

    const double x0 = t.touchingPoint.x;
    const QPointF c = p.page.plane().S(t.touchingPoint).toQPointF();
    // The touching point and the curve's point as drawn agree.
    QVERIFY(colourNear(page, c, penColour(p.page, 0), 2));
    // Points of the line on both sides of the touching point, near it and
    // further along, where a straight segment between the ends would miss.
    for (double f : { 0.8, 0.9, 0.97, 1.03, 1.1, 1.25 }) {
        const QPointF at = onLine(p, t.slope, t.intercept, x0 * f);
        if (!QRectF(drawn.rect()).contains(at))
            continue;
        QVERIFY2(colourNear(drawn, at, Tangent, 2), qPrintable(QStringLiteral("x = %1").arg(x0 * f)));
    }
    // The normal too, where it passes the touching point.
    for (double f : { 0.999, 1.001 })
        QVERIFY(colourNear(drawn, onLine(p, t.normalSlope, t.normalIntercept, x0 * f), Normal, 2));
    // The right-angle mark's far corner follows the lines as drawn.
    const auto direction = [&](double m, double b) {
        const QPointF d = onLine(p, m, b, x0 + 1e-6) - onLine(p, m, b, x0 - 1e-6);
        return RyVector(d.x(), d.y()).scaledTo(10);
    };
    const RyPoint corner = RyPoint(c.x(), c.y()) + direction(t.slope, t.intercept)
        + direction(t.normalSlope, t.normalIntercept);
    QVERIFY(colourNear(drawn, corner.toQPointF(), Tangent, 1));
}

// Where a logarithmic axis has no value (below the low end of a one-sided
// scale), nothing is drawn.
void TestTangents::logarithmicAxisClipsTheLine()
{
    TangentPage p({ "y=x^2-4" }, "3");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent, 2);
    RyOptionAxis5& y = p.page.graphOptions().planeOptions.yAxisOptions;
    y.LogScale = true;
    y.Min = "0.1";
    y.Max = "100";
    p.repaint();
    const RyPlane5& plane = p.page.plane();
    QVERIFY(plane.yAxis->drawMin() > 0);
    const QImage drawn = tangentAlone(p);
    drawn.save(ryTestOutputPath(QStringLiteral("tangent-log-clipped.png")));
    // The line leaves the plane at its low end, x = (low + 13) / 6.
    const double low = plane.yAxis->drawMin();
    const int leftmost = int(plane.S(RyPoint((low + 13) / 6, low)).x);
    int tangentPixels = 0;
    for (int row = 0; row < drawn.height(); ++row) {
        for (int column = 0; column < drawn.width(); ++column) {
            const QColor c = drawn.pixelColor(column, row);
            if (std::abs(c.red() - Tangent.red()) <= 60 && std::abs(c.green() - Tangent.green()) <= 60
                && std::abs(c.blue() - Tangent.blue()) <= 60) {
                ++tangentPixels;
                QVERIFY2(column >= leftmost - 2, qPrintable(QStringLiteral("(%1, %2)").arg(column).arg(row)));
            }
        }
    }
    QVERIFY(tangentPixels > 50);
    QVERIFY(colourNear(drawn, onLine(p, t.slope, t.intercept, 3.5), Tangent, 2));
}

void TestTangents::functionThatDoesNotCompile()
{
    TangentPage p({ "y=x^2" }, "1");
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent);
    QVERIFY(t.valid);
    const QString line = t.tangentLineText;
    p.page.functions()[0].options.Entered = "y=(";
    const QImage picture = p.repaint();
    QVERIFY(!p.page.functions().at(0).isValid);
    QVERIFY(!t.valid);
    QCOMPARE(t.tangentLineText, line);
    QCOMPARE(colourCount(picture, Tangent), 0);

    // An index that names no function.
    t.functionIndex = 4;
    p.repaint();
    QVERIFY(!t.valid);
    QVERIFY(!t.function);
    // A tangent that draws nothing is not found under the pointer.
    const RyPoint s = p.page.plane().S(RyPoint(-3, -7));
    const QPoint pixel(int(s.x), int(s.y));
    RyAllFormatPoint pointer(pixel, pixel, p.page.plane().L(QPointF(pixel)));
    QVERIFY(!t.AmIClose(pointer, &p.page.plane()));
    QCOMPARE(p.page.FindCloseTangentLine(pointer).type, 0);
    t.valid = true;
    QVERIFY(t.AmIClose(pointer, &p.page.plane()));
}

void TestTangents::noLineWithoutASlope_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("delta");
    QTest::newRow("corner of |x|") << "y=abs(x)"
                                   << "0" << 0 << "1";
    QTest::newRow("corner of |x-1| at 1") << "y=abs(x-1)"
                                          << "1" << 0 << "1";
    // Both sides climb to the same infinity, but across a jump.
    QTest::newRow("jump of sgn x at 0") << "y=sgn(x)"
                                        << "0" << 0 << "1";
    QTest::newRow("cusp of x^(2/3) at 0") << "y=x^(2/3)"
                                          << "0" << 0 << "1";
    QTest::newRow("vertical at the end of sqrt x") << "y=sqrt(x)"
                                                   << "0" << 0 << "1";
    QTest::newRow("no value: 1/x at 0") << "y=1/x"
                                        << "0" << 0 << "1";
    QTest::newRow("no value: ln x at -1") << "y=ln(x)"
                                          << "-1" << 0 << "1";
    QTest::newRow("secant to a place without a value") << "y=sqrt(x)"
                                                       << "1" << 1 << "-2";
    QTest::newRow("no x") << "y=x^2"
                          << "" << 0 << "1";
    // A relation that the vertical line at x misses, and a point where two
    // branches cross (no one tangent there).
    QTest::newRow("relation: no point at x") << "x^2+y^2=1"
                                             << "2" << 0 << "1";
    QTest::newRow("relation: branches crossing") << "y sin(y) = x^2"
                                                 << "0" << 0 << "1";
    QTest::newRow("relation solved with branches: no point at x") << "x² + 4y² = 16"
                                                                  << "4.001" << 0 << "1";
    // No tangent to a curve of another kind, rather than to its first
    // expression read as y = f(x).
    QTest::newRow("parametric curve") << "x=cos(t); y=sin(t)"
                                      << "0.5" << 0 << "1";
}

void TestTangents::tangentsOfCurvesOfY_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    // The height the tangent was placed at (by the tool at the pointer, or
    // its last point): of several points at x, it touches the nearest.
    QTest::addColumn<double>("near");
    QTest::addColumn<int>("kind");
    QTest::addColumn<RyPoint>("touching");
    QTest::addColumn<QString>("tangentLine");
    QTest::addColumn<QString>("normalLine");

    const double pi = M_PI;
    // Textbook exercises of implicit differentiation.
    QTest::newRow("sin(y) + y = x³ + x at 0: y = x/2") << "sin(y) + y = x³ + x"
                                                       << "0" << 0.3 << 0 << RyPoint(0, 0) << "y = 0.5x+ 0"
                                                       << "y = -2x+ 0";
    QTest::newRow("sin(x + y) + cos(x - y) = 1 at (pi/2, pi/2): y = pi - x")
        << "sin(x + y) + cos(x − y) = 1"
        << "π/2" << 1.4 << 0 << RyPoint(pi / 2, pi / 2) << "y = -1x+ 3.141593"
        << "y = 1x+ 0";
    // A height given exactly on the curve keeps to it.
    QTest::newRow("the same given the height pi/2: y = pi - x")
        << "sin(x + y) + cos(x − y) = 1"
        << "π/2" << pi / 2 << 0 << RyPoint(pi / 2, pi / 2) << "y = -1x+ 3.141593"
        << "y = 1x+ 0";
    QTest::newRow("the same at (pi/2, 0): y = x - pi/2")
        << "sin(x+y)+cos(x-y)=1"
        << "pi/2" << -0.2 << 0 << RyPoint(pi / 2, 0) << "y = 1x -1.570796"
        << "y = -1x+ 1.570796";
    // A relation and its multiples have the same tangents.
    QTest::newRow("10^-10 (sin(y) + y) = 10^-10 (x³ + x) at 0: y = x/2")
        << "10^(-10)*(sin(y)+y) = 10^(-10)*(x^3+x)"
        << "0" << 0.3 << 0 << RyPoint(0, 0) << "y = 0.5x+ 0"
        << "y = -2x+ 0";
    // The folium of Descartes at (2, 4): slope -(3x² - 9y)/(3y² - 9x).
    QTest::newRow("x³ + y³ = 9xy at 2, the upper point: y = 0.8x + 2.4")
        << "x³ + y³ = 9xy"
        << "2" << 3.8 << 0 << RyPoint(2, 4) << "y = 0.8x+ 2.4"
        << "y = -1.25x+ 6.5";
    QTest::newRow("10^-12 (x³ + y³) = 9 10^-12 xy at 2: the same")
        << "10^(-12)*(x^3+y^3) = 9*10^(-12)*x*y"
        << "2" << 3.8 << 0 << RyPoint(2, 4) << "y = 0.8x+ 2.4"
        << "y = -1.25x+ 6.5";
    // x = -1: sin y + y = -2 at y = -1.106060..., slope 4 / (1 + cos y).
    const double y = -1.1060601577062719;
    const double slope = 4 / (1 + std::cos(y));
    QTest::newRow("sin(y) + y = x³ + x at -1: on the curve")
        << "sin(y)+y=x^3+x"
        << "-1" << -2.0 << 0 << RyPoint(-1, y) << "y = " + RyC(slope, -1) + "x+ " + RyC(y + slope, -1)
        << "y = " + RyC(-1 / slope, -1) + "x " + RyC(y - 1 / slope, -1);
    // The secant to the point at x + 1 on the same relation: by symmetry
    // (0, 0) to (1, -y).
    QTest::newRow("sin(y) + y = x³ + x: secant from 0 to 1")
        << "sin(y)+y=x^3+x"
        << "0" << 0.0 << 1 << RyPoint(0, 0) << "y = " + RyC(-y, -1) + "x+ 0"
        << "y = " + RyC(1 / y, -1) + "x+ 0";
    // A relation the algebra solves with plus-minus signs: the branch
    // placed on.
    QTest::newRow("x² + y² = 25 at 3, lower branch")
        << "x^2+y^2=25"
        << "3" << -3.5 << 0 << RyPoint(3, -4) << "y = 0.75x -6.25"
        << "y = -1.333333x+ 0";
    QTest::newRow("x² + y² = 25 at 3, upper branch") << "x^2+y^2=25"
                                                     << "3" << 3.5 << 0 << RyPoint(3, 4) << "y = -0.75x+ 6.25"
                                                     << "y = 1.333333x+ 0";
    // x = f(y): the point of the branch placed on, the slope 1/f'(y).
    QTest::newRow("x = y² at 1, upper branch") << "x=y^2"
                                               << "1" << 0.8 << 0 << RyPoint(1, 1) << "y = 0.5x+ 0.5"
                                               << "y = -2x+ 3";
    QTest::newRow("x = y² at 1, lower branch") << "x=y^2"
                                               << "1" << -0.8 << 0 << RyPoint(1, -1) << "y = -0.5x -0.5"
                                               << "y = 2x -3";
}

// The tangent of a curve x = f(y) or of an implicit relation at x touches
// the curve there (not the curve of its right side), with the curve's slope
// -F_x / F_y, and keeps to that point.
void TestTangents::tangentsOfCurvesOfY()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(double, near);
    QFETCH(int, kind);
    QFETCH(RyPoint, touching);
    QFETCH(QString, tangentLine);
    QFETCH(QString, normalLine);

    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { entry });
    auto* tangent = new RyTangentLine(page.graphOptions().derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = x;
    tangent->kind = kind;
    tangent->touchingPoint = RyPoint(0, near);
    page.AddDerivative(tangent);
    for (const QSize size : { QSize(400, 400), QSize(1024, 700) }) {
        page.SetAllChange();
        paintedPage(page, size.width(), size.height());
        QVERIFY(tangent->valid);
        QVERIFY2(::near(tangent->touchingPoint, touching, 1e-9),
            qPrintable(
                QString("%1 %2").arg(tangent->touchingPoint.x).arg(tangent->touchingPoint.y, 0, 'g', 17)));
        QCOMPARE(tangent->tangentLineText, ryLocalised(tangentLine));
        QCOMPARE(tangent->normalLineText, ryLocalised(normalLine));
        // The derivative text names the point's height, which x alone does
        // not tell.
        QVERIFY2(tangent->derivativeText.contains(QStringLiteral("  y =") + RyC(touching.y, -1)),
            qPrintable(tangent->derivativeText));
    }
    // A second evaluation looks near the point the first found, and keeps
    // it.
    const RyPoint found = tangent->touchingPoint;
    tangent->RegenerateStrings(page.constants());
    QCOMPARE(tangent->touchingPoint, found);
    // The line drawn through the touching point.
    const RyPlane5& plane = page.plane();
    for (RyPoint end : { tangent->tangentStart, tangent->tangentEnd }) {
        const RyPoint q = plane.L(end.toQPointF());
        QVERIFY(std::abs(q.y - (tangent->slope * q.x + tangent->intercept)) < 1e-6 * (1 + std::abs(q.y)));
    }
    QVERIFY(std::abs(touching.y - (tangent->slope * touching.x + tangent->intercept)) < 1e-9);
}

// Where no tangent exists, none is drawn, found or named, rather than a line
// of the undefined number's slope.
void TestTangents::noLineWithoutASlope()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(int, kind);
    QFETCH(QString, delta);
    TangentPage p({ entry }, x, kind, delta);
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent);
    t.showNormal = true;
    setColour(t.normalPen, Normal);
    const QImage picture = p.repaint();
    QVERIFY(!t.valid);
    // The window says why where one is asked for.
    QVERIFY(!t.noLineReason().isEmpty());
    QCOMPARE(colourCount(picture, Tangent), 0);
    QCOMPARE(colourCount(picture, Normal), 0);
    RyDerivativeList& list = p.page.tangents();
    RyConstantSet* constants = p.page.constants();
    QCOMPARE(list.GetDisplayTangentLine(0, constants), QString());
    QCOMPARE(list.GetDisplayNormalLine(0, constants), QString());
    QCOMPARE(list.GetDisplayDerivative(0, constants), QString());
    // Nothing under the pointer at the touching point.
    const RyPoint s = p.page.plane().S(RyPoint(double(EvaluateEx(x.isEmpty() ? "0" : x)), 0));
    const QPoint pixel(int(s.x), int(s.y));
    RyAllFormatPoint pointer(pixel, pixel, p.page.plane().L(QPointF(pixel)));
    QCOMPARE(p.page.FindCloseTangentLine(pointer).type, 0);
}

void TestTangents::verticalTangents_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("delta");
    QTest::addColumn<RyPoint>("touching");
    QTest::addColumn<QString>("tangentLine");
    QTest::addColumn<QString>("normalLine");
    QTest::newRow("x^(1/3) at 0") << "y=x^(1/3)"
                                  << "0" << 0 << "1" << RyPoint(0, 0) << "x = 0"
                                  << "y = 0";
    QTest::newRow("(x-1)^(1/3) at 1") << "y=(x-1)^(1/3)"
                                      << "1" << 0 << "1" << RyPoint(1, 0) << "x = 1"
                                      << "y = 0";
    QTest::newRow("3 - (x+2)^(1/3) at -2: falling") << "y=3-(x+2)^(1/3)"
                                                    << "-2" << 0 << "1" << RyPoint(-2, 3) << "x = -2"
                                                    << "y = 3";
    QTest::newRow("x^(1/5) + 1000x at 0") << "y=x^(1/5)+1000x"
                                          << "0" << 0 << "1" << RyPoint(0, 0) << "x = 0"
                                          << "y = 0";
    QTest::newRow("secant of width 0 at a vertical tangent") << "y=x^(1/3)"
                                                             << "0" << 1 << "0" << RyPoint(0, 0) << "x = 0"
                                                             << "y = 0";
    // Where the branches of a relation the algebra program solves with
    // plus-minus signs meet, and where the vertical line touches a relation
    // it does not solve or a curve x = f(y), from a height beside it.
    QTest::newRow("x² + 4y² = 16 at 4") << "x² + 4y² = 16"
                                        << "4" << 0 << "1" << RyPoint(4, 0) << "x = 4"
                                        << "y = 0";
    QTest::newRow("x² + 4y² = 16 at -4") << "x^2+4y^2=16"
                                         << "-4" << 0 << "1" << RyPoint(-4, 0) << "x = -4"
                                         << "y = 0";
    QTest::newRow("y² = x³ + 1 at -1") << "y² = x³ + 1"
                                       << "-1" << 0 << "1" << RyPoint(-1, 0) << "x = -1"
                                       << "y = 0";
    // A printed exercise: the tangent at (2√3, √3) is x = 2√3.
    QTest::newRow("x² − xy + y² = 9 at 2√3")
        << "x² − xy + y² = 9"
        << "2√3" << 0 << "1" << RyPoint(2 * std::sqrt(3.0), std::sqrt(3.0)) << "x = 3.464102"
        << "y = 1.732051";
    // The folium of Descartes stands upright where 3y² = 9x: y³ = 54.
    QTest::newRow("x³ + y³ = 9xy at 3·2^(2/3)")
        << "x³ + y³ = 9xy"
        << "3*2^(2/3)" << 0 << "1" << RyPoint(3 * std::cbrt(4.0), 3 * std::cbrt(2.0)) << "x = 4.762203"
        << "y = 3.779763";
    // Upright at places that are no whole numbers: the vertex (√3, 0) of a
    // hyperbola the algebra program solves with plus-minus signs, typed as
    // √3 (whose double lies a hair outside the curve's x) or as the double
    // just inside; and where the vertical line x = 1 touches e^y = x² + y,
    // which it does not solve, at y = 0.
    QTest::newRow("x² − y² = 3 at √3") << "x² − y² = 3" << QString::fromUtf8("\u221a3") << 0 << "1"
                                       << RyPoint(std::sqrt(3.0), 0) << "x = 1.732051"
                                       << "y = 0";
    QTest::newRow("x² − y² = 3 at 1.7320508075688774")
        << "x² − y² = 3"
        << "1.7320508075688774" << 0 << "1" << RyPoint(std::sqrt(3.0), 0) << "x = 1.732051"
        << "y = 0";
    QTest::newRow("e^y = x² + y at 1") << "e^y = x² + y"
                                       << "1" << 0 << "1" << RyPoint(1, 0) << "x = 1"
                                       << "y = 0";
    QTest::newRow("e^y = x² + y at -1") << "e^y = x² + y"
                                        << "-1" << 0 << "1" << RyPoint(-1, 0) << "x = -1"
                                        << "y = 0";
    // The vertex of a parabola written with y², where the branches
    // y = ±√x (and (−1 ± √(1 + 8x))/2) meet at the end of their domain.
    QTest::newRow("y² = x at 0") << "y² = x"
                                 << "0" << 0 << "1" << RyPoint(0, 0) << "x = 0"
                                 << "y = 0";
    QTest::newRow("y² + y − 2x = 0 at −1/8") << "y² + y − 2x = 0" << QString::fromUtf8("\u22121/8") << 0
                                             << "1" << RyPoint(-0.125, -0.5) << "x = -0.125"
                                             << "y = -0.5";
    // Upright off the axes: the circle about (1/2, 5/2) of radius √2/2.
    QTest::newRow("x(x − 1) + (y − 2)(y − 3) = 0 at 1/2 + √2/2")
        << "x(x − 1) + (y − 2)(y − 3) = 0" << QString::fromUtf8("1/2 + \u221a(2)/2") << 0 << "1"
        << RyPoint(0.5 + std::sqrt(0.5), 2.5) << "x = 1.207107"
        << "y = 2.5";
    QTest::newRow("x = y² at 0") << "x = y²"
                                 << "0" << 0 << "1" << RyPoint(0, 0) << "x = 0"
                                 << "y = 0";
}

// Where the curve climbs to the same infinity on both sides of the point,
// the tangent is the vertical line through it and the normal the horizontal
// one: drawn so across the plot, found under the pointer, and named without
// a slope, which does not exist.
void TestTangents::verticalTangents()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(int, kind);
    QFETCH(QString, delta);
    QFETCH(RyPoint, touching);
    QFETCH(QString, tangentLine);
    QFETCH(QString, normalLine);
    TangentPage p({ entry }, x, kind, delta);
    RyTangentLine& t = *p.tangent;
    setColour(t.tangentPen, Tangent, 2);
    setColour(t.normalPen, Normal, 2);
    t.showNormal = true;
    p.repaint();
    QVERIFY(t.valid);
    QCOMPARE(t.noLineReason(), QString());
    QVERIFY2(near(t.touchingPoint, touching),
        qPrintable(QString("%1 %2").arg(t.touchingPoint.x).arg(t.touchingPoint.y)));
    QCOMPARE(t.tangentLineText, ryLocalised(tangentLine));
    QCOMPARE(t.normalLineText, ryLocalised(normalLine));
    // The word, quoted: the notation would read its d as the constant d.
    const QString undefined = '"' + ResultText(UndefinedNumber, -1) + '"';
    QVERIFY2(t.derivativeText.endsWith(") = " + undefined), qPrintable(t.derivativeText));
    RyDerivativeList& list = p.page.tangents();
    RyConstantSet* constants = p.page.constants();
    const QString shown = list.GetDisplayDerivative(0, constants);
    QCOMPARE(shown, "d/dx " + t.derivativeText);
    QVERIFY2(shown.endsWith("= " + undefined), qPrintable(shown));
    QCOMPARE(list.Getslope(0), ResultText(UndefinedNumber, 4));
    QCOMPARE(list.Getintercept(0), ResultText(UndefinedNumber, 4));

    // Drawn vertical from the bottom of the plot to its top, the normal
    // horizontal from its left to its right, and the right-angle mark where
    // they meet.
    const RyPlane5& plane = p.page.plane();
    const QImage drawn = tangentAlone(p);
    drawn.save(ryTestOutputPath(QStringLiteral("tangent-vertical-%1.png")
                                    .arg(QTest::currentDataTag())
                                    .replace(QRegularExpression("[^a-z0-9]+"), "-")));
    const RyPoint c = plane.S(touching);
    QVERIFY(std::abs(t.tangentStart.x - c.x) < 1e-6 && std::abs(t.tangentEnd.x - c.x) < 1e-6);
    const double top = plane.S(RyPoint(0, plane.yAxis->drawMax())).y;
    const double bottom = plane.S(RyPoint(0, plane.yAxis->drawMin())).y;
    QVERIFY(std::abs(std::min(t.tangentStart.y, t.tangentEnd.y) - top) < 1e-6);
    QVERIFY(std::abs(std::max(t.tangentStart.y, t.tangentEnd.y) - bottom) < 1e-6);
    QVERIFY(std::abs(t.normalStart.y - c.y) < 1e-6 && std::abs(t.normalEnd.y - c.y) < 1e-6);
    for (double d : { -9.0, -6.0, -3.0, 3.0, 6.0, 9.0 }) {
        const RyPoint up(touching.x, touching.y + d);
        if (plane.OnPlot(up))
            QVERIFY2(colourNear(drawn, plane.S(up).toQPointF(), Tangent, 1), qPrintable(QString::number(d)));
        const RyPoint across(touching.x + d, touching.y);
        if (plane.OnPlot(across))
            QVERIFY2(
                colourNear(drawn, plane.S(across).toQPointF(), Normal, 1), qPrintable(QString::number(d)));
    }
    const RyVector u = (t.tangentEnd - t.tangentStart).scaledTo(10);
    const RyVector v = (t.normalEnd - t.normalStart).scaledTo(10);
    QVERIFY(colourNear(drawn, (c + u + v).toQPointF(), Tangent, 1));

    // Under the pointer on the line, away from the curve, and points are
    // put on it at their own height.
    const RyPoint onLine(touching.x, touching.y + 4);
    const RyPoint s = plane.S(onLine);
    const QPoint pixel(int(s.x), int(s.y));
    RyAllFormatPoint pointer(pixel, pixel, plane.L(QPointF(pixel)));
    QVERIFY(t.AmIClose(pointer, &p.page.plane()));
    QVERIFY(std::abs(pointer.graphPosition.x - touching.x) < 1e-9);
    QVERIFY(std::abs(pointer.graphPosition.y - onLine.y) < 0.1);
    QVERIFY(near(t.ProjectPoint(RyPoint(touching.x + 3, 5)), RyPoint(touching.x, 5)));
    QVERIFY(near(t.ModifyPoint(RyPoint(touching.x + 3, 5)), RyPoint(touching.x, 5)));
    RyPoint anchor(touching.x - 2, -1);
    list.UpdatePoint(anchor, 0);
    QVERIFY(near(anchor, RyPoint(touching.x, -1)));
}

void TestTangents::unchangedTangentsAreNotEvaluated()
{
    TangentPage with({ "y=sin(x)+x^2" }, "1", 1, "0.5");
    RyGraphWidget without(nullptr, true, true, 1.0);
    addEntries(without, { "y=sin(x)+x^2" });
    paintedPage(without, 400, 400);
    const auto cost = [](RyGraphWidget& page) {
        const qint64 before = page.functions().at(0).evaluationCount;
        page.SetAllChange();
        paintedPage(page, 400, 400);
        return page.functions().at(0).evaluationCount - before;
    };
    const qint64 withoutCost = cost(without);
    QVERIFY(withoutCost > 0);
    QCOMPARE(cost(with.page), withoutCost);
    QVERIFY(with.tangent->valid);

    // A change of the x text is evaluated again.
    with.tangent->xText = "2";
    QVERIFY(cost(with.page) > withoutCost);
    QCOMPARE(with.tangent->touchingPoint.x, 2.0);
}

void TestTangents::editsGiveAFreshPage_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("x text") << "x";
    QTest::newRow("delta") << "delta";
    QTest::newRow("kind") << "kind";
    QTest::newRow("constant in the function") << "constant";
    QTest::newRow("pan") << "pan";
    QTest::newRow("entry") << "entry";
}

void TestTangents::editsGiveAFreshPage()
{
    QFETCH(QString, edit);
    const auto apply = [&](RyGraphWidget& page, RyTangentLine& t) {
        if (edit == "x")
            t.xText = "-2";
        else if (edit == "delta")
            t.deltaText = "3";
        else if (edit == "kind")
            t.kind = 0;
        else if (edit == "constant")
            page.constants()->constant(QStringLiteral("a"))->setValue(-0.5);
        else if (edit == "pan")
            page.graphOptions().planeOptions.xAxisOptions.Min = "-3";
        else if (edit == "entry")
            page.functions()[0].options.Entered = "y=a*x^3";
    };
    TangentPage edited({ "y=a*x^2" }, "1", 1, "1/2");
    edited.tangent->showNormal = true;
    edited.repaint();
    apply(edited.page, *edited.tangent);
    const QImage editedPicture = edited.repaint();

    RyGraphWidget fresh(nullptr, true, true, 1.0);
    addEntries(fresh, { "y=a*x^2" });
    auto* t = new RyTangentLine(fresh.graphOptions().derivativeOptions);
    t->functionIndex = 0;
    t->xText = "1";
    t->kind = 1;
    t->deltaText = "1/2";
    t->showNormal = true;
    apply(fresh, *t);
    fresh.AddDerivative(t);
    const QImage freshPicture = paintedPage(fresh, 400, 400);

    const RyTangentLine& e = *edited.tangent;
    QCOMPARE(e.touchingPoint, t->touchingPoint);
    if (e.kind == 1)
        QCOMPARE(e.secondPoint.x, t->secondPoint.x);
    QCOMPARE(e.slope, t->slope);
    QCOMPARE(e.derivativeText, t->derivativeText);
    QCOMPARE(e.tangentLineText, t->tangentLineText);
    QCOMPARE(e.normalLineText, t->normalLineText);
    QCOMPARE(e.xDisplayText, t->xDisplayText);
    QCOMPARE(e.tangentStart, t->tangentStart);
    QCOMPARE(e.normalEnd, t->normalEnd);
    QVERIFY(editedPicture == freshPicture);
}

void TestTangents::listTexts()
{
    TangentPage p({ "y=b*x^2" }, "1");
    p.page.constants()->constant(QStringLiteral("b"))->setValue(3);
    p.repaint();
    RyDerivativeList& list = p.page.tangents();
    RyConstantSet* constants = p.page.constants();
    const RyTangentLine& t = *p.tangent;
    QCOMPARE(list.GetDisplayTangentLine(0, constants), t.tangentLineText);
    QCOMPARE(list.Gettangentline(0, constants), list.GetDisplayTangentLine(0, constants));
    QCOMPARE(list.GetDisplayNormalLine(0, constants), t.normalLineText);
    QCOMPARE(list.Getf1(0, constants), p.page.functions().at(0).GetEnteredString(constants));
    QVERIFY(!list.Getf1(0, constants).contains('b'));
    QCOMPARE(list.Getslope(0), QStringLiteral("6"));
    QCOMPARE(list.Getat(0), QStringLiteral("1"));

    // Outside the active half every text is empty.
    for (int i : { -1, 1, 5 }) {
        QCOMPARE(list.GetDisplayDerivative(i, constants), QString());
        QCOMPARE(list.GetDisplayTangentLine(i, constants), QString());
        QCOMPARE(list.GetDisplayNormalLine(i, constants), QString());
        QCOMPARE(list.Getf1(i, constants), QString());
        QCOMPARE(list.Getat(i), QString());
        QCOMPARE(list.Getslope(i), QString());
        QCOMPARE(list.Getintercept(i), QString());
    }
    // Slopes with 4 places.
    p.tangent->slope = 2.345678;
    QCOMPARE(list.Getslope(0), ryLocalised("2.3457"));

    // A tangent with no function yet gives no function text.
    auto* unbound = new RyTangentLine;
    unbound->functionIndex = 0;
    list.push_back(unbound);
    QCOMPARE(list.Getf1(1, constants), QString());
}

void TestTangents::namedFunctionTexts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("derivative"); // as shown
    QTest::addColumn<QString>("f1");
    const auto row = [](const char* entry, const char* x, int kind, const char* derivative, const char* f1) {
        QTest::newRow(QByteArray(entry) + (kind == 1 ? ", secant" : ""))
            << QString::fromUtf8(entry) << QString::fromLatin1(x) << kind << ryLocalised(derivative)
            << QString::fromUtf8(f1);
    };
    // A function named by a constant's letter keeps its name; a constant
    // inside it shows its value.
    row("a(x) = x²", "1", 0, "d/dx a(x) = x^(2)   @(x =1) = 2", "a(x) = x^(2)");
    row("a(x) = x²", "1", 1, "(tri)/(trix) a(x) = x^(2)   @(x =1  trix =1) = 3", "a(x) = x^(2)");
    row("m(x) = −2x(x − 1)(x + 3)", "0", 0, "d/dx m(x) = -2x(x - 1)(x + 3)   @(x =0) = 6",
        "m(x) = -2x(x - 1)(x + 3)");
    row("m(x) = −2x(x − 1)(x + 3)", "0", 1, "(tri)/(trix) m(x) = -2x(x - 1)(x + 3)   @(x =0  trix =1) = 0",
        "m(x) = -2x(x - 1)(x + 3)");
    row("k(x) = (x − 3)³(x − 2)²", "4", 0, "d/dx k(x) = (x - 3)^(3)(x - 2)^(2)   @(x =4) = 16",
        "k(x) = (x - 3)^(3)(x - 2)^(2)");
    row("d(x) = x/2 + b", "0", 0, "d/dx d(x) = (x)/(2) + 2   @(x =0) = 0.5", "d(x) = (x)/(2) + 2");
    row("y = a x²", "1", 0, "d/dx y = 2 x^(2)   @(x =1) = 4", "y = 2 x^(2)");
    row("y = a x²", "1", 1, "(tri)/(trix) y = 2 x^(2)   @(x =1  trix =1) = 6", "y = 2 x^(2)");
}

// With a = b = c = d = m = 2 and k = 3, the tip's and the annotation's texts.
void TestTangents::namedFunctionTexts()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(int, kind);
    QFETCH(QString, derivative);
    QFETCH(QString, f1);
    TangentPage p({ entry }, x, kind);
    RyConstantSet* constants = p.page.constants();
    for (const char* name : { "a", "b", "c", "d", "m" })
        constants->constant(QLatin1String(name))->setValue(2);
    constants->constant(QStringLiteral("k"))->setValue(3);
    p.repaint();
    RyDerivativeList& list = p.page.tangents();
    QVERIFY(p.tangent->valid);
    QCOMPARE(list.GetDisplayDerivative(0, constants), derivative);
    QCOMPARE(list.Getf1(0, constants), f1);
}

void TestTangents::linesAtPlaces_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("tangentLine");
    QTest::addColumn<QString>("normalLine");
    const auto rows
        = [](const char* entry, const char* x, const QStringList& tangent, const QStringList& normal) {
              for (int places = 0; places <= 2; ++places)
                  QTest::addRow("%s at x = %s, %d places", entry, x, places)
                      << entry << x << places << tangent.at(places) << normal.at(places);
          };
    // A line's tangent is the line; -1.5 comes out of the slope's
    // computation in its last bits below -1.5 at x = 3.14, and rounds as
    // -1.5 does: to -2. The normal's slope 2/3.
    rows("y=-1.5x-3.39", "3.14", { "y = -2x - 3", "y = -1.5x - 3.4", "y = -1.5x - 3.39" },
        { "y = x - 10", "y = 0.7x - 10.2", "y = 0.67x - 10.19" });
    rows("y=x+2", "1", { "y = x + 2", "y = x + 2", "y = x + 2" },
        { "y = -x + 4", "y = -x + 4", "y = -x + 4" });
    rows("y=2.5x-0.5", "0", { "y = 3x - 1", "y = 2.5x - 0.5", "y = 2.5x - 0.5" },
        { "y = -1", "y = -0.4x - 0.5", "y = -0.4x - 0.5" });
    rows("y=0.4x+0.3", "1", { "y = 0", "y = 0.4x + 0.3", "y = 0.4x + 0.3" },
        { "y = -3x + 3", "y = -2.5x + 3.2", "y = -2.5x + 3.2" });
    rows("y=1.04x", "2", { "y = x", "y = x", "y = 1.04x" }, { "y = -x + 4", "y = -x + 4", "y = -0.96x + 4" });
    // A horizontal tangent, whose normal is vertical.
    rows("y=-0.3", "1.5", { "y = 0", "y = -0.3", "y = -0.3" }, { "x = 2", "x = 1.5", "x = 1.5" });
    // The normal at x = 3 on y = x^2 - 4: y = -x/6 + 5.5.
    rows("y=x^2-4", "3", { "y = 6x - 13", "y = 6x - 13", "y = 6x - 13" },
        { "y = 6", "y = -0.2x + 5.5", "y = -0.17x + 5.5" });
}

// A tangent's and a normal's lines as a label shows them at its places:
// each number rounded as every number shown is, and the line written as a
// reader writes it; at two sizes of the page.
void TestTangents::linesAtPlaces()
{
    QFETCH(QString, entry);
    QFETCH(QString, x);
    QFETCH(int, places);
    QFETCH(QString, tangentLine);
    QFETCH(QString, normalLine);
    TangentPage p({ entry }, x);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        p.page.SetAllChange();
        paintedPage(p.page, size.width(), size.height());
        RyDerivativeList& list = p.page.tangents();
        QCOMPARE(list.GetDisplayTangentLine(0, p.page.constants(), places), ryLocalised(tangentLine));
        QCOMPARE(list.GetDisplayNormalLine(0, p.page.constants(), places), ryLocalised(normalLine));
    }
}

void TestTangents::tangentsFarFromZero_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("shift");
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("normalIntercept");
    // The fewest places each number must show: past 10^6 the values
    // themselves (10^9 + 2 sin x rounds them to 6e-8) or the slope's last
    // bits times x leave fewer of them right.
    QTest::addColumn<int>("fewest");
    // Worked apart to 20 digits at the double nearest the place.
    const struct {
        double shift;
        double intercept;
        double normalIntercept;
        int fewest;
    } cubic[] = { { 1e3, 2813.28125, -358.734375, 6 }, { 1e6, 2812500.78125, -355558.734375, 6 },
        { 1e9, 2812500000.78125, -355555558.734375, 3 } };
    for (const auto& row : cubic) {
        const QString s = QString::number(row.shift, 'f', 0);
        QTest::addRow("(x - %s)²(x - %s - 3) at %s + 1.25", qPrintable(s), qPrintable(s), qPrintable(s))
            << QStringLiteral("y=(x-%1)^2(x-%1-3)").arg(s) << row.shift
            << QString::number(row.shift + 1.25, 'f', 2) << -2.8125 << row.intercept << row.normalIntercept
            << row.fewest;
    }
    // At a place no double holds (10⁹ + 1.3 lies 4.8·10⁻⁸ from the nearest
    // one): the lines at the place typed, worked apart (mpmath, 40 digits).
    // The sine's slope of 0.27 leaves its normal 14 times the slope's error,
    // and at 10⁹ the slope's error bound (about 60 times its error there)
    // leaves the intercepts no places known.
    const struct {
        double shift;
        const char* at;
        double slope;
        double intercept;
        double normalIntercept;
        int fewest;
    } typed[] = {
        { 1e3, "1.3", -2.73, 2730.676, -369.6495567765567765567766, 6 },
        { 1e6, "1.3", -2.73, 2730000.676, -366303.7154908424908424908, 6 },
        { 1e6, "1.7", -1.53, 1529998.844, -653599.6393529411764705882, 6 },
        { 1e9, "1.3", -2.73, 2730000000.676, -366300369.6495567765567766, 3 },
        { 1e9, "1.7", -1.53, 1529999998.844, -653594776.1099411764705882, 3 },
    };
    for (const auto& row : typed) {
        const QString s = QString::number(row.shift, 'f', 0);
        const QString x = s.left(s.size() - 1) + QLatin1String(row.at);
        QTest::addRow("(x - %s)²(x - %s - 3) at %s", qPrintable(s), qPrintable(s), qPrintable(x))
            << QStringLiteral("y=(x-%1)^2(x-%1-3)").arg(s) << row.shift << x << row.slope << row.intercept
            << row.normalIntercept << row.fewest;
    }
    const struct {
        double shift;
        double intercept;
        double normalIntercept;
        int fewest;
    } shiftedSine[] = { { 1e3, -266.8830189163821776623801, 3744.157519626056438431897, 6 },
        { 1e6, -267498.2128148792017686485, 3738339.950467991787210157, 5 },
        { 1e9, -267498828.0087776987927548, 3738334132.898833722558935, 0 } };
    for (const auto& row : shiftedSine) {
        const QString s = QString::number(row.shift, 'f', 0);
        const QString x = s.left(s.size() - 1) + QStringLiteral("1.3");
        QTest::addRow("sin(x - %s) at %s", qPrintable(s), qPrintable(x))
            << QStringLiteral("y=sin(x-%1)").arg(s) << row.shift << x << 0.2674988286245874069979841
            << row.intercept << row.normalIntercept << row.fewest;
    }
    const struct {
        double shift;
        double intercept;
        double normalIntercept;
        int fewest;
    } sine[] = { { 1e3, 1006.283185307179586, 998.4292036732051037, 6 },
        { 1e6, 1000006.283185307179586, 999998.4292036732051037, 6 },
        { 1e9, 1000000006.283185307179586, 999999998.4292036732051037, 3 } };
    for (const auto& row : sine) {
        const QString s = QString::number(row.shift, 'f', 0);
        QTest::addRow("%s + 2 sin x at pi", qPrintable(s))
            << QStringLiteral("y=%1+2sin(x)").arg(s) << 0.0 << "pi" << -2.0 << row.intercept
            << row.normalIntercept << row.fewest;
    }
    // The bell far from 0: its slope is no less there for the rest of it
    // being 0 a few units away.
    QTest::newRow("bell at 4998.5") << "y=e^(-(x-5000)²/2)" << 5000.0 << "4998.5" << 0.4869787010375245947
                                    << -2433.838384668708337 << 10264.63393201187780 << 6;
    QTest::newRow("bell at 4997.3") << "y=e^(-(x-5000)²/2)" << 5000.0 << "4997.3" << 0.070527806605609118535
                                    << -352.4224865403565298 << 70855.76714770971240 << 6;
    QTest::newRow("bell at 5001.5") << "y=e^(-(x-5000)²/2)" << 5000.0 << "5001.5" << -0.4869787010375245947
                                    << 2435.948625706537610 << -10270.14506077499716 << 6;
}

// A tangent far from 0, on a window about its point, is the one it is at 0:
// its slope and its lines shown to the places they are known, every place
// shown right, at two sizes of the page.
void TestTangents::tangentsFarFromZero()
{
    QFETCH(QString, entry);
    QFETCH(double, shift);
    QFETCH(QString, x);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(double, normalIntercept);
    QFETCH(int, fewest);
    TangentPage p({ entry }, x);
    p.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    RyOptionAxis5& xAxis = p.page.graphOptions().planeOptions.xAxisOptions;
    xAxis.Min = QString::number(shift - 4, 'f', 0);
    xAxis.Max = QString::number(shift + 4, 'f', 0);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        p.page.SetAllChange();
        paintedPage(p.page, size.width(), size.height());
        const RyTangentLine& t = *p.tangent;
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QVERIFY2(t.valid, qPrintable(t.noLineReason() + at));
        RyDerivativeList& list = p.page.tangents();
        RyConstantSet* constants = p.page.constants();
        const QString derivative = list.GetDisplayDerivative(0, constants, 6);
        const QString shownSlope = derivative.mid(derivative.lastIndexOf(QLatin1String("= ")));
        for (const auto& [shown, exact] : { std::pair { shownSlope, QVector<double> { slope } },
                 std::pair {
                     list.GetDisplayTangentLine(0, constants, 6), QVector<double> { slope, intercept } },
                 std::pair { list.GetDisplayNormalLine(0, constants, 6),
                     QVector<double> { -1 / slope, normalIntercept } },
                 std::pair { t.tangentLineText, QVector<double> { slope, intercept } } })
            QCOMPARE(ryShownPlacesWrong(shown, exact, fewest) + at, at);
    }
}

void TestTangents::copies()
{
    TangentPage p({ "y=x^2" }, "1", 1, "2");
    RyTangentLine& t = *p.tangent;
    t.selected = true;
    t.showNormal = true;
    setColour(t.normalPen, Normal);

    RyDerivativeList copy;
    copy.deepCopy(&p.page.tangents());
    QCOMPARE(copy.count(), 1);
    const RyTangentLine* c = copy.tangent(0);
    QVERIFY(c && c != &t);
    QVERIFY(!c->valid);
    QVERIFY(c->selected);
    QVERIFY(!c->function);
    QCOMPARE(c->xDisplayText, QString());
    QCOMPARE(c->deltaDisplayText, QString());
    QCOMPARE(c->tangentStart, RyPoint());
    QCOMPARE(c->tangentLineText, t.tangentLineText);
    QCOMPARE(c->secondPoint, t.secondPoint);
    QCOMPARE(c->normalPen, t.normalPen);
    QCOMPARE(c->kind, 1);
    QVERIFY(c->showNormal);
    // Getat of a copy not regenerated: its x text.
    QCOMPARE(copy.Getat(0), QStringLiteral("1"));

    // A page copy regenerates its copies on its own functions.
    RyGraphWidget other(nullptr, false, false, 1.0);
    other = p.page;
    paintedPage(other, 400, 400);
    const RyTangentLine* o = other.tangents().tangent(0);
    QVERIFY(o->valid);
    QCOMPARE(o->function, &other.functions()[0]);
    QCOMPARE(o->tangentLineText, t.tangentLineText);

    // A new tangent.
    RyTangentLine fresh;
    QCOMPARE(fresh.secondPoint, fresh.touchingPoint);
    QCOMPARE(fresh.deltaText, QStringLiteral("1"));
    QCOMPARE(fresh.normalPen, fresh.tangentPen);
    QVERIFY(fresh.showTangent && !fresh.showNormal && fresh.rightAngleMark);
    RyOptionDerivative look;
    look.kind = 1;
    setColour(look.pen, Normal, 2);
    RyTangentLine made(look);
    QCOMPARE(made.kind, 1);
    QCOMPARE(made.tangentPen, look.pen);
    QCOMPARE(made.normalPen, look.pen);
}

void TestTangents::recordRoundTrip()
{
    RyTangentLine source;
    fillEveryField(source);
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << source; });
    QCOMPARE(bytes, tangentRecord(source, 5));
    RyTangentLine read;
    read.valid = true;
    const Read r = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(bytesOf([&](QDataStream& s) { s << read; }), bytes);
    QCOMPARE(read.normalPen, source.normalPen);
    QVERIFY(read.valid);
    QVERIFY(!read.selected);
}

void TestTangents::olderRecords_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("normal");
    QTest::newRow("version 4: flags kept") << 4 << true;
    QTest::newRow("version 3: normal and flags kept") << 3 << false;
    QTest::newRow("version 2: plain pen") << 2 << false;
    QTest::newRow("version 1: nothing") << 1 << false;
}

void TestTangents::olderRecords()
{
    QFETCH(int, version);
    QFETCH(bool, normal);
    RyTangentLine source;
    fillEveryField(source);
    source.rightAngleMark = true;
    RyTangentLine target;
    target.showNormal = true;
    target.rightAngleMark = false;
    target.normalLineText = "kept";
    const QByteArray bytes = tangentRecord(source, qint8(version));
    const Read r = readWith(bytes, [&](QDataStream& s) { return target.readRecord(s); });
    QCOMPARE(r.status, QDataStream::Ok);
    if (version < 2) {
        QVERIFY(!r.result);
        QCOMPARE(r.consumed, qint64(4 + 40 + 1));
        QCOMPARE(target.xText, QString());
        return;
    }
    QVERIFY(r.result);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(target.xText, source.xText);
    QCOMPARE(target.deltaText, source.deltaText);
    QCOMPARE(target.secondPoint, source.secondPoint);
    QCOMPARE(target.kind, 1);
    QCOMPARE(target.tangentPen.color(), source.tangentPen.color());
    QCOMPARE(target.tangentPen.widthF(), 2.0);
    QCOMPARE(target.normalLineText, normal ? source.normalLineText : QStringLiteral("kept"));
    QCOMPARE(target.normalPen == source.normalPen, normal);
    QCOMPARE(target.normalEnd == source.normalEnd, normal);
    // The display flags of version 5 stay as they were.
    QVERIFY(target.showTangent && target.showNormal && !target.rightAngleMark);

    // Cut short: nothing changes.
    RyTangentLine cut;
    const Read c = readWith(bytes.left(bytes.size() - 10), [&](QDataStream& s) { return cut.readRecord(s); });
    QCOMPARE(c.status, QDataStream::ReadPastEnd);
    QCOMPARE(cut.xText, QString());
    QCOMPARE(cut.functionIndex, -1);
}

void TestTangents::listRecords()
{
    RyDerivativeList list;
    for (int i = 0; i < 2; ++i) {
        auto* t = new RyTangentLine;
        fillEveryField(*t);
        t->functionIndex = i;
        list.push_back(t);
    }
    list.MovePtrToDeleted(list.at(0));
    auto* active = new RyTangentLine;
    active->xText = "a";
    list.push_back(active);
    QCOMPARE(list.count(), 2);
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });
    QByteArray expected
        = bytesOf([](QDataStream& s) { s << QStringLiteral("RyDerivativeList") << qint8(2) << qint32(2); });
    expected += tangentRecord(*list.tangent(0), 5) + tangentRecord(*active, 5)
        + bytesOf([](QDataStream& s) { s << QStringLiteral("/RyDerivativeList/"); });
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes, goldenBytes("RyDerivativeList.two.v12", expected));

    RyDerivativeList read;
    auto* earlier = new RyTangentLine;
    read.push_back(earlier);
    const Read r = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.tangent(0)->functionIndex, 1);
    QCOMPARE(read.tangent(1)->xText, QStringLiteral("a"));
    QVERIFY(!read.tangent(0)->valid);
    // Getat of a tangent read and not regenerated: its x text.
    QCOMPARE(read.Getat(0), QStringLiteral("pi/4"));
    // What the list held stays its own, in the deleted half.
    QCOMPARE(read.deletedHalf(), (QVector<RyGraphOverlay*> { earlier }));
}

void TestTangents::damagedListRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    RyTangentLine t;
    t.xText = "2";
    const QByteArray head
        = bytesOf([](QDataStream& s) { s << QStringLiteral("RyDerivativeList") << qint8(2) << qint32(2); });
    const QByteArray closing = bytesOf([](QDataStream& s) { s << QStringLiteral("/RyDerivativeList/"); });
    const QByteArray record = tangentRecord(t, 5);
    QTest::newRow("count above the records") << head + record + closing << QDataStream::ReadCorruptData;
    QTest::newRow("huge count") << bytesOf([](QDataStream& s) {
        s << QStringLiteral("RyDerivativeList") << qint8(2) << qint32(2000000000);
    }) + record << QDataStream::ReadCorruptData;
    QTest::newRow("a record of another class") << head + record
            + bytesOf([](QDataStream& s) { s << QStringLiteral("RyOther") << qint8(5); }) + record
            + closing << QDataStream::ReadCorruptData;
    QTest::newRow("cut inside a record") << head + record + record.left(60) << QDataStream::ReadPastEnd;
}

void TestTangents::damagedListRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    RyDerivativeList list;
    auto* earlier = new RyTangentLine;
    list.push_back(earlier);
    const Read r = readWith(bytes, [&](QDataStream& s) {
        s >> list;
        return true;
    });
    QCOMPARE(r.status, status);
    // The list is left as it was.
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0), earlier);
    QCOMPARE(list.deletedCount(), 0);
}

void TestTangents::oldArchives()
{
    const QByteArray pen = oldPlainPen(QColor(0, 0, 255), 1);
    const QByteArray extendedPen = oldLogPen(QColor(0, 128, 0), 2);
    const QByteArray common = oldPoint(RyPoint(1, 1)) + oldPoint(RyPoint(3, 9)) + oldPoint(RyPoint(10, 20))
        + oldPoint(RyPoint(30, 40)) + oldInt(2, 4) + oldDouble(4) + oldDouble(-3);
    const QByteArray v4 = oldText("RyDerivativeFunction") + oldInt(1, 2) + common + oldText("d")
        + oldText("y = 4x -3") + oldText("1") + oldText("2") + pen + oldInt(1, 4)
        + oldText("/RyDerivativeFunction/");
    const QByteArray v3Common = oldPoint(RyPoint(1, 1)) + oldPoint(RyPoint(10, 20))
        + oldPoint(RyPoint(30, 40)) + oldInt(2, 4) + oldDouble(2) + oldDouble(-1);
    const QByteArray v3 = oldText("RyDerivativeFunction") + oldInt(1, 2) + v3Common + oldText("d")
        + oldText("y = 2x -1") + oldText("1") + extendedPen + oldText("/RyDerivativeFunction/");

    RyTangentLine four;
    four.valid = four.selected = true;
    four.showNormal = true;
    Read r = readWith(v4, [&](QDataStream& s) { return four.loadAsV4(s); });
    QVERIFY(r.result);
    QCOMPARE(r.consumed, qint64(v4.size()));
    QCOMPARE(four.secondPoint, RyPoint(3, 9));
    QCOMPARE(four.deltaText, QStringLiteral("2"));
    QCOMPARE(four.kind, 1);
    QCOMPARE(four.functionIndex, 2);
    QCOMPARE(four.tangentPen.color(), QColor(0, 0, 255));
    QVERIFY(!four.valid && !four.selected);
    QVERIFY(four.showNormal);

    RyTangentLine three;
    three.kind = 1;
    three.selected = true;
    r = readWith(v3, [&](QDataStream& s) { return three.loadAsV3(s); });
    QVERIFY(r.result);
    QCOMPARE(r.consumed, qint64(v3.size()));
    QCOMPARE(three.secondPoint, RyPoint(1, 1));
    QCOMPARE(three.tangentEnd, RyPoint(30, 40));
    QCOMPARE(three.kind, 0);
    QCOMPARE(three.deltaText, QStringLiteral("1"));
    QCOMPARE(three.tangentPen.color(), QColor(0, 128, 0));
    QVERIFY(!three.selected);

    // Another class: nothing changes.
    RyTangentLine other;
    other.selected = true;
    r = readWith(oldText("RyOther") + v4.mid(21), [&](QDataStream& s) { return other.loadAsV4(s); });
    QVERIFY(!r.result);
    QVERIFY(other.selected);
    QCOMPARE(r.consumed, qint64(8));

    // The lists.
    const QByteArray list4
        = oldText("RyDerivativeList") + oldInt(1, 2) + oldInt(2, 4) + v4 + v4 + oldText("/RyDerivativeList/");
    RyDerivativeList tangents;
    r = readWith(list4, [&](QDataStream& s) { return tangents.loadAsV4(s); });
    QVERIFY(r.result);
    QCOMPARE(tangents.count(), 2);
    QCOMPARE(tangents.tangent(1)->deltaText, QStringLiteral("2"));
    const QByteArray list3
        = oldText("RyDerivativeList") + oldInt(1, 2) + oldInt(1, 4) + v3 + oldText("/RyDerivativeList/");
    r = readWith(list3, [&](QDataStream& s) { return tangents.loadAsV3(s); });
    QVERIFY(r.result);
    QCOMPARE(tangents.count(), 1);
    QCOMPARE(tangents.deletedCount(), 2);
    QCOMPARE(tangents.tangent(0)->tangentLineText, QStringLiteral("y = 2x -1"));
}

void TestTangents::picture()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=0.25x^2-2", "y=0.5x^3-2x+3" });
    const auto add = [&](int fn, const QString& x, int kind, const QString& delta) {
        auto* t = new RyTangentLine(page.graphOptions().derivativeOptions);
        t->functionIndex = fn;
        t->xText = x;
        t->kind = kind;
        t->deltaText = delta;
        page.AddDerivative(t);
        return t;
    };
    RyTangentLine* withNormal = add(0, "2", 0, "1");
    withNormal->showNormal = true;
    setColour(withNormal->normalPen, QColor(0, 120, 220), 1);
    RyTangentLine* secant = add(0, "-6", 1, "3");
    setColour(secant->tangentPen, QColor(230, 120, 0), 1);
    RyTangentLine* chosen = add(1, "-1", 0, "1");
    chosen->selected = true;
    setColour(chosen->tangentPen, QColor(120, 0, 160), 0.5);
    const QImage image = paintedPage(page, 600, 600);
    QVERIFY(image.save(ryTestOutputPath("tangents.png")));

    // The normal meets the tangent at a right angle on this square plot.
    const RyVector u = withNormal->tangentEnd - withNormal->tangentStart;
    const RyVector v = withNormal->normalEnd - withNormal->normalStart;
    QVERIFY(std::abs(u.dx * v.dx + u.dy * v.dy) < 0.02 * u.length() * v.length());
    // The secant runs through both its points.
    const RyPoint halfway((secant->touchingPoint.x + secant->secondPoint.x) / 2,
        (secant->touchingPoint.y + secant->secondPoint.y) / 2);
    QVERIFY(colourNear(image, page.plane().S(halfway).toQPointF(), QColor(230, 120, 0), 1, 70));
    QVERIFY(std::abs(secant->slope + 2.25) < 1e-12);
}

QTEST_MAIN(TestTangents)
#include "tst_tangents.moc"
