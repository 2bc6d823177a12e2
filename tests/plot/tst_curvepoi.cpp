// Points of interest found on sampled curves: intercepts, turning points,
// domain ends, asymptotes at breaks and at the far ends, plotted points,
// and their conversion for x = f(y) and polar curves.

#include "RyTestSupport.h"
#include "function/HandCompiledFunctions.h"

#include "core/RyConstantSet.h"
#include "core/RyVariable.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

QVector<RyPointOfInterest> ofKind(const RyFunction5& f, int kind)
{
    QVector<RyPointOfInterest> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        if (poi.type == kind)
            found << poi;
    return found;
}

// FNV-1a over the bytes of each value fed in.
class Digest
{
public:
    template <typename T> void add(T value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes)
            m_hash = (m_hash ^ byte) * 1099511628211ULL;
    }
    QString hex() const { return QString::number(m_hash, 16); }

private:
    quint64 m_hash = 14695981039346656037ULL;
};

bool isInflection(int kind)
{
    return kind == POI_INFLECTION || kind == POI_HORIZONTAL_INFLECTION || kind == POI_VERTICAL_INFLECTION;
}

// The whole result of the search in three digests, so that a change shows
// which part of it moved: every point of interest but the inflections (none
// found included, in order, every field bit for bit), the inflections, each
// with its place in the list, and the slopes and second derivatives the
// search writes into the point lists.
struct SearchDigests {
    QString points;
    QString inflections;
    QString slopes;
};

void addPoint(Digest& d, const RyPointOfInterest& poi)
{
    d.add(poi.type);
    for (const RyPoint& p : { poi.point, poi.bracketAfter, poi.bracketBefore }) {
        d.add(p.x);
        d.add(p.y);
    }
    d.add(poi.screenPoint.x());
    d.add(poi.screenPoint.y());
    d.add(poi.fn);
    d.add(poi.fn2);
    d.add(poi.segment);
    d.add(poi.sortKey);
    d.add(poi.id);
    d.add(poi.regionUsed);
    d.add(poi.located);
    d.add(poi.onEquation);
    d.add(poi.boundaryCount);
    d.add(poi.parameter);
}

SearchDigests searchDigests(const RyFunction5& f)
{
    Digest points;
    Digest inflections;
    Digest slopes;
    points.add(f.pointsOfInterest.size());
    for (int i = 0; i < f.pointsOfInterest.size(); ++i) {
        const RyPointOfInterest& poi = f.pointsOfInterest.at(i);
        if (isInflection(poi.type)) {
            inflections.add(i);
            addPoint(inflections, poi);
        } else {
            points.add(i);
            addPoint(points, poi);
        }
    }
    for (const RyDisplayList& list : f.pointLists) {
        for (const RyDisplayEntry& e : list.entries) {
            slopes.add(e.slope);
            slopes.add(e.secondDerivative);
        }
    }
    return { points.hex(), inflections.hex(), slopes.hex() };
}

// "" when the places found, in any order, are the expected ones (sorted)
// within a billionth (of the place, beyond 1); otherwise the places found.
QString differentPlaces(QVector<double> found, const QVector<double>& expected)
{
    std::sort(found.begin(), found.end());
    bool same = found.size() == expected.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = std::abs(found.at(i) - expected.at(i)) < 1e-9 * std::max(1.0, std::abs(expected.at(i)));
    if (same)
        return QString();
    QStringList shown;
    for (const double x : qAsConst(found))
        shown << QString::number(x, 'g', 17);
    return QStringLiteral("found at ") + shown.join(QStringLiteral(", "));
}

// The places from -xMax to xMax.
QVector<double> within(double xMax, QVector<double> places)
{
    places.erase(
        std::remove_if(places.begin(), places.end(), [xMax](double x) { return std::abs(x) > xMax; }),
        places.end());
    return places;
}

// The first text, at 0 to RyPointOfInterest::MostShownPlaces places and in
// exact forms too, in which a tip shows one of the points `found` otherwise
// than the nearest of the exact places (whose point is read from f), as
// "shown for expected"; "" when every text is the exact point's.
QString shownOtherwise(RyFunction5& f, const QVector<RyPointOfInterest>& found, const QVector<double>& places,
    RyPoint resolution)
{
    for (const RyPointOfInterest& poi : found) {
        const double exactX = *std::min_element(places.cbegin(), places.cend(),
            [&poi](double a, double b) { return std::abs(a - poi.point.x) < std::abs(b - poi.point.x); });
        RyPointOfInterest exact = poi;
        exact.point = f.GetPoint(exactX, 0, 0, 0);
        for (int shown = 0; shown <= RyPointOfInterest::MostShownPlaces; ++shown) {
            for (const bool exactValues : { false, true }) {
                const QString text = poi.PointString(nullptr, AS_RADIANS, exactValues, shown, resolution);
                const QString expected
                    = exact.PointString(nullptr, AS_RADIANS, exactValues, shown, resolution);
                if (text != expected)
                    return text + QStringLiteral(" for ") + expected;
            }
        }
    }
    return QString();
}

} // namespace

class TestCurvePOI : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void parabola();
    void undefinedYIntercept();
    void domainEnds();
    void slopesAreDerivatives();
    void noInflectionWithoutChangeOfBend_data();
    void noInflectionWithoutChangeOfBend();
    void tangentAsymptotes();
    void walkedAsymptote();
    void asymptotesWhateverTheYRange_data();
    void asymptotesWhateverTheYRange();
    void horizontalAsymptote();
    void obliqueAsymptote_data();
    void obliqueAsymptote();
    void plottedAsPoints();
    void rootsWithoutSignChange_data();
    void rootsWithoutSignChange();
    void pointsOnlyWhereThereIsAValue_data();
    void pointsOnlyWhereThereIsAValue();
    void inflectionsToTheLastPlace_data();
    void inflectionsToTheLastPlace();
    void inflectionsShownAsTheirPlaces_data();
    void inflectionsShownAsTheirPlaces();
    void rootsShownAsTheirPlaces_data();
    void rootsShownAsTheirPlaces();
    void extremesShownAsTheirPlaces_data();
    void extremesShownAsTheirPlaces();
    void polarCandidatesBecomeNone();
    void inverseCurveKinds();
    void parametricSearchedOnce();
    void getPoint();
    void wholeSearchUnchanged_data();
    void wholeSearchUnchanged();

private:
    RyFunction5 _make(const QString& text, RyFunctionType kind = FT_CARTESIAN);
    // The curve of `text` (in `domain`, when given) searched on a page from
    // -xMax to xMax.
    RyFunction5 _searchedOnPage(const QString& text, double xMax, const QString& domain = QString());
    // "" when the points `found` lie at the exact `places`, none lost or
    // added, and a tip shows each as its place; otherwise what differs.
    QString _placedOtherwise(
        RyFunction5& f, const QVector<RyPointOfInterest>& found, const QVector<double>& places);

    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
};

void TestCurvePOI::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
}

RyFunction5 TestCurvePOI::_searchedOnPage(const QString& text, double xMax, const QString& domain)
{
    const QString range = QString::number(xMax);
    HandCompiledFunctions::setAxis(m_make->plane.xAxis, "-" + range, range, QStringLiteral("1"));
    RyFunction5 f = _make(text);
    if (!domain.isEmpty())
        f.String2Domain(domain);
    f.RegenerateAllBUTExec(false, false);
    return f;
}

QString TestCurvePOI::_placedOtherwise(
    RyFunction5& f, const QVector<RyPointOfInterest>& found, const QVector<double>& places)
{
    QVector<double> foundPlaces;
    for (const RyPointOfInterest& poi : found)
        foundPlaces << poi.point.x;
    const QString wrong = differentPlaces(foundPlaces, places);
    return wrong.isEmpty() ? shownOtherwise(f, found, places, m_make->plane.valueResolution()) : wrong;
}

RyFunction5 TestCurvePOI::_make(const QString& text, RyFunctionType kind)
{
    RyFunction5 f = m_make->make(QStringList { text }, kind);
    f.options.constantSet = m_constants.get();
    f.String2Domain(QString());
    return f;
}

void TestCurvePOI::parabola()
{
    RyFunction5 f = _make(QStringLiteral("X^2-4"));
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> yIntercepts = ofKind(f, POI_Y_INTERCEPT);
    QCOMPARE(yIntercepts.size(), 1);
    QCOMPARE(yIntercepts.at(0).point, RyPoint(0, -4));
    const QVector<RyPointOfInterest> roots = ofKind(f, POI_X_INTERCEPT);
    QCOMPARE(roots.size(), 2);
    QVERIFY(std::abs(roots.at(0).point.x + 2) < 1e-7);
    QVERIFY(std::abs(roots.at(1).point.x - 2) < 1e-7);
    const QVector<RyPointOfInterest> minima = ofKind(f, POI_LOCAL_MINIMUM);
    QCOMPARE(minima.size(), 1);
    QVERIFY(std::abs(minima.at(0).point.x) < 1e-4 && std::abs(minima.at(0).point.y + 4) < 1e-6);
    QVERIFY(ofKind(f, POI_LOCAL_MAXIMUM).isEmpty());
    // Every point in the list has its screen point and an id by position;
    // a point outside the visible plane has none (S would put it at the
    // end of an axis).
    const QPointF nowhere(UndefinedNumber, UndefinedNumber);
    int placed = 0;
    for (const RyPointOfInterest& poi : f.pointsOfInterest) {
        if (poi.type == POI_NOT_FOUND)
            continue;
        const bool visible = m_make->plane.Visible(poi.point);
        placed += visible;
        QCOMPARE(poi.screenPoint, visible ? m_make->plane.S(poi.point).toQPointF() : nowhere);
    }
    QVERIFY(placed >= 4);
    QCOMPARE(f.pointsOfInterest.at(0).id, qint16(0));
    QCOMPARE(f.pointsOfInterest.at(1).id, qint16(1));
    QCOMPARE(f.activeExecIndex, 0);
}

void TestCurvePOI::undefinedYIntercept()
{
    RyFunction5 f = _make(QStringLiteral("LN(X)"));
    f.RegenerateAllBUTExec(false, false);
    // Kept, as "none found", where y = 0 would be.
    QCOMPARE(f.pointsOfInterest.at(0).type, qint32(POI_NOT_FOUND));
    QCOMPARE(f.pointsOfInterest.at(0).point.x, 0.0);
    QVERIFY(ofKind(f, POI_Y_INTERCEPT).isEmpty());
}

void TestCurvePOI::domainEnds()
{
    RyFunction5 f = _make(QStringLiteral("X"));
    f.domain.low = -2;
    f.domain.high = 3;
    f.domain.lowEnd = 6;
    f.domain.highEnd = 7;
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(ofKind(f, POI_DOMAIN_START).size(), 1);
    QCOMPARE(ofKind(f, POI_DOMAIN_START).at(0).point, RyPoint(-2, -2));
    QCOMPARE(ofKind(f, POI_DOMAIN_END).at(0).point, RyPoint(3, 3));

    // An end without a value is none found.
    RyFunction5 g = _make(QStringLiteral("SQRT(X)"));
    g.domain.low = -1;
    g.domain.high = 4;
    g.domain.lowEnd = 6;
    g.domain.highEnd = 1;
    g.RegenerateAllBUTExec(false, false);
    QVERIFY(ofKind(g, POI_DOMAIN_START).isEmpty());
    QVERIFY(ofKind(g, POI_DOMAIN_END).isEmpty());
}

void TestCurvePOI::slopesAreDerivatives()
{
    RyFunction5 f = _make(QStringLiteral("X^3"));
    f.options.ShowSecondDerivative = true;
    f.RegenerateAllBUTExec(false, false);
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries) {
        if (!e.inside)
            continue;
        const double x = e.point.x;
        QVERIFY2(
            std::abs(e.slope - 3 * x * x) < 1e-3 * std::max(1.0, 3 * x * x), qPrintable(QString::number(x)));
        QVERIFY2(
            std::abs(e.secondDerivative - 6 * x) < 0.05, qPrintable(QString::number(e.secondDerivative)));
    }
    // Nearly every sample is an inflection candidate; all refine to the
    // horizontal inflection at the origin, which is listed once.
    const QVector<RyPointOfInterest> flat = ofKind(f, POI_HORIZONTAL_INFLECTION);
    QCOMPARE(flat.size(), 1);
    QVERIFY(std::abs(flat.at(0).point.x) < 1e-3 && std::abs(flat.at(0).point.y) < 1e-6);
    QVERIFY(ofKind(f, POI_INFLECTION).isEmpty());

    // sin x: one inflection at each multiple of pi on the page (the
    // refinement may also carry candidates to others far off it).
    RyFunction5 g = _make(QStringLiteral("SIN(X)"));
    g.RegenerateAllBUTExec(false, false);
    int onPage = 0;
    for (const RyPointOfInterest& poi : ofKind(g, POI_INFLECTION)) {
        QVERIFY(std::abs(std::sin(poi.point.x)) < 1e-4);
        onPage += std::abs(poi.point.x) <= 10;
    }
    QCOMPARE(onPage, 7); // 0, +-pi, +-2pi, +-3pi
}

void TestCurvePOI::noInflectionWithoutChangeOfBend_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("falling line") << "3-X";
    QTest::newRow("rising line") << "2*X+1";
    // High up, the sampled slopes of a gentle line are mostly rounding.
    QTest::newRow("gentle line high up") << "0.0001*X+1000";
    QTest::newRow("ln x bends one way") << "LN(X)";
    QTest::newRow("x^4 bends one way") << "X^4";
    QTest::newRow("e^-x bends one way") << "EXP(-X)";
}

void TestCurvePOI::noInflectionWithoutChangeOfBend()
{
    QFETCH(QString, function);
    RyFunction5 f = _make(function);
    f.RegenerateAllBUTExec(false, false);
    for (const int kind : { POI_INFLECTION, POI_HORIZONTAL_INFLECTION })
        QVERIFY2(ofKind(f, kind).isEmpty(), qPrintable(QString::number(ofKind(f, kind).value(0).point.x)));
}

void TestCurvePOI::tangentAsymptotes()
{
    RyFunction5 f = _make(QStringLiteral("TAN(X)"));
    f.options.VAsym = true;
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> asymptotes = ofKind(f, POI_VERTICAL_ASYMPTOTE);
    // The odd multiples of pi/2 between -10 and 10.
    QCOMPARE(asymptotes.size(), 6);
    for (const RyPointOfInterest& poi : asymptotes) {
        const double k = std::round(poi.point.x / M_PI - 0.5);
        QVERIFY2(std::abs(poi.point.x - (k + 0.5) * M_PI) < 1e-5,
            qPrintable(QString::number(poi.point.x, 'g', 12)));
        // Placed on the pole, between the places bracketing it, where the
        // sampler found the curve running off on either side.
        QVERIFY(poi.bracketBefore.x < poi.point.x && poi.point.x < poi.bracketAfter.x);
        QVERIFY(poi.located);
    }

    // Without VAsym, none.
    RyFunction5 g = _make(QStringLiteral("TAN(X)"));
    g.options.VAsym = false;
    g.RegenerateAllBUTExec(false, false);
    QVERIFY(ofKind(g, POI_VERTICAL_ASYMPTOTE).isEmpty());
}

void TestCurvePOI::walkedAsymptote()
{
    // ln(x) has no value left of 0: the break begins at the first sample
    // without one, and the walk places the asymptote at the edge of the
    // defined part, where |ln x| > 3.
    RyFunction5 f = _make(QStringLiteral("-LN(-X)"));
    f.options.VAsym = true;
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> asymptotes = ofKind(f, POI_VERTICAL_ASYMPTOTE);
    QCOMPARE(asymptotes.size(), 1);
    QVERIFY(asymptotes.at(0).located);
    QVERIFY(asymptotes.at(0).point.x < 0 && asymptotes.at(0).point.x > -0.04);
}

void TestCurvePOI::asymptotesWhateverTheYRange_data()
{
    QTest::addColumn<QString>("function");
    // The asymptotes' places; none where the curve ends with a value.
    QTest::addColumn<QVector<double>>("asymptotes");
    QTest::newRow("ln(x+1)") << "LN(X+1)" << QVector<double> { -1 };
    QTest::newRow("ln(x-2)") << "LN(X-2)" << QVector<double> { 2 };
    QTest::newRow("ln(2x+1)") << "LN(2*X+1)" << QVector<double> { -0.5 };
    QTest::newRow("-ln(-x): the curve on the left") << "-LN(-X)" << QVector<double> { 0 };
    QTest::newRow("ln(3-x)") << "LN(3-X)" << QVector<double> { 3 };
    QTest::newRow("5 ln(x+1)") << "5*LN(X+1)" << QVector<double> { -1 };
    QTest::newRow("ln(x+1)/10") << "LN(X+1)/10" << QVector<double> { -1 };
    QTest::newRow("1/sqrt(x-1)") << "1/SQRT(X-1)" << QVector<double> { 1 };
    QTest::newRow("sqrt(x+1): an end with a value") << "SQRT(X+1)" << QVector<double> {};
    QTest::newRow("sqrt(x+1)-3: an end off the page") << "SQRT(X+1)-3" << QVector<double> {};
    QTest::newRow("3-sqrt(2-x)") << "3-SQRT(2-X)" << QVector<double> {};
    QTest::newRow("arcsin(x): ends with values") << "ASIN(X)" << QVector<double> {};
}

// A point of interest does not depend on how far the page's y range
// reaches: the asymptote where a logarithm's curve ends is found when the
// curve leaves the page before it reaches the place as well as when it is
// drawn down to it.
void TestCurvePOI::asymptotesWhateverTheYRange()
{
    QFETCH(QString, function);
    QFETCH(QVector<double>, asymptotes);
    for (const char* reach : { "2", "5", "10", "0.5" }) {
        HandCompiledFunctions::setAxis(m_make->plane.yAxis, QLatin1String("-") + QLatin1String(reach),
            QLatin1String(reach), QStringLiteral("1"));
        RyFunction5 f = _make(function);
        f.options.VAsym = true;
        f.RegenerateAllBUTExec(false, false);
        const QVector<RyPointOfInterest> found = ofKind(f, POI_VERTICAL_ASYMPTOTE);
        const QString at = QStringLiteral(" with y from -%1 to %1").arg(QLatin1String(reach));
        QCOMPARE(QString::number(found.size()) + at, QString::number(asymptotes.size()) + at);
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(std::abs(found.at(i).point.x - asymptotes.at(i)) < 1e-9,
                qPrintable(QString::number(found.at(i).point.x, 'g', 17) + at));
    }
}

void TestCurvePOI::horizontalAsymptote()
{
    RyFunction5 f = _make(QStringLiteral("2+1/X"));
    f.options.HAsym = true;
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> asymptotes = ofKind(f, POI_HORIZONTAL_ASYMPTOTE);
    QCOMPARE(asymptotes.size(), 1);
    QVERIFY(std::abs(asymptotes.at(0).point.y - 2) < 1e-9);
    QCOMPARE(asymptotes.at(0).point.x, 0.0);
    QVERIFY(ofKind(f, POI_OBLIQUE_ASYMPTOTE).isEmpty());

    // Outside the window: none.
    RyFunction5 g = _make(QStringLiteral("20+1/X"));
    g.options.HAsym = true;
    g.RegenerateAllBUTExec(false, false);
    QVERIFY(ofKind(g, POI_HORIZONTAL_ASYMPTOTE).isEmpty());
}

void TestCurvePOI::obliqueAsymptote_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::newRow("x + 1/x") << "X+1/X" << true << 1.0 << 0.0;
    QTest::newRow("2x - 3 + 1/x") << "2*X-3+1/X" << true << 2.0 << -3.0;
    QTest::newRow("a line is no asymptote of itself") << "X" << false << 0.0 << 0.0;
    QTest::newRow("a parabola has none") << "X^2" << false << 0.0 << 0.0;
}

void TestCurvePOI::obliqueAsymptote()
{
    QFETCH(QString, function);
    QFETCH(bool, found);
    RyFunction5 f = _make(function);
    f.options.HAsym = true;
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> asymptotes = ofKind(f, POI_OBLIQUE_ASYMPTOTE);
    QCOMPARE(asymptotes.size(), found ? 1 : 0);
    if (!found)
        return;
    QFETCH(double, slope);
    QFETCH(double, intercept);
    // The limits far out, to the resolution of doubles.
    QVERIFY2(std::abs(asymptotes.at(0).parameter - slope) < 1e-12,
        qPrintable(QString::number(asymptotes.at(0).parameter, 'g', 17)));
    QVERIFY2(std::abs(asymptotes.at(0).point.y - intercept) < 1e-12,
        qPrintable(QString::number(asymptotes.at(0).point.y, 'g', 17)));
}

void TestCurvePOI::plottedAsPoints()
{
    RyFunction5 f = _make(QStringLiteral("X^2-4"));
    f.options.PlotAsPoints = true;
    f.options.PointDelta = QStringLiteral("1");
    f.domain.low = -3;
    f.domain.high = 3;
    f.domain.lowEnd = 6;
    f.domain.highEnd = 6;
    m_constants->variable(QStringLiteral("x"))->setDotMode(1);
    f.RegenerateAllBUTExec(false, false);
    int drawn = 0;
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries)
        drawn += e.inside;
    QCOMPARE(drawn, 7);
    QCOMPARE(ofKind(f, POI_POINT).size(), drawn);
    QCOMPARE(ofKind(f, POI_VARIABLE_VALUE).size(), 1);
    QCOMPARE(ofKind(f, POI_DOMAIN_START).size(), 1);
    QCOMPARE(ofKind(f, POI_DOMAIN_END).size(), 1);
    QCOMPARE(f.pointsOfInterest.size(), drawn + 3);
}

void TestCurvePOI::rootsWithoutSignChange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // The domain as "low high" with closed ends, or "" for none.
    QTest::addColumn<QString>("domain");
    // Every x intercept (y intercept of x = f(y)) on the page, in order.
    QTest::addColumn<QVector<double>>("roots");
    // The extreme at the root or, with no root, at its place: 6 maximum,
    // 7 minimum, 0 none to check.
    QTest::addColumn<int>("extreme");
    QTest::addColumn<RyPoint>("extremePoint");
    const int y = FT_CARTESIAN;
    const QVector<double> sineRoots { -3 * M_PI, -2 * M_PI, -M_PI, 0, M_PI, 2 * M_PI, 3 * M_PI };
    // Touching the axis.
    QTest::newRow("(x - 2)^2") << "(X-2)^2" << y << "" << QVector<double> { 2 } << int(POI_LOCAL_MINIMUM)
                               << RyPoint(2, 0);
    QTest::newRow("x^2") << "X^2" << y << "" << QVector<double> { 0 } << int(POI_LOCAL_MINIMUM)
                         << RyPoint(0, 0);
    QTest::newRow("x^2 - 4x + 4, its rounding below 0")
        << "X^2-4*X+4" << y << "" << QVector<double> { 2 } << int(POI_LOCAL_MINIMUM) << RyPoint(2, 0);
    QTest::newRow("-(x + 3)^2") << "-(X+3)^2" << y << "" << QVector<double> { -3 } << int(POI_LOCAL_MAXIMUM)
                                << RyPoint(-3, 0);
    QTest::newRow("sin^2 x") << "SIN(X)^2" << y << "" << sineRoots << int(POI_LOCAL_MINIMUM)
                             << RyPoint(M_PI, 0);
    // Ending on it.
    QTest::newRow("sqrt(x + 4)") << "SQRT(X+4)" << y << "" << QVector<double> { -4 } << 0 << RyPoint();
    QTest::newRow("arccos(x/2)") << "ACOS(X/2)" << y << "" << QVector<double> { 2 } << 0 << RyPoint();
    QTest::newRow("x on [0, 5]") << "X" << y << "0 5" << QVector<double> { 0 } << 0 << RyPoint();
    // A corner on it, which is the minimum there.
    QTest::newRow("|x - 1|") << "ABS(X-1)" << y << "" << QVector<double> { 1 } << int(POI_LOCAL_MINIMUM)
                             << RyPoint(1, 0);
    QTest::newRow("|x - 1| + (x - 1)/2: sides of unlike slopes")
        << "ABS(X-1)+(X-1)/2" << y << "" << QVector<double> { 1 } << int(POI_LOCAL_MINIMUM) << RyPoint(1, 0);
    QTest::newRow("|x^2 - 4|") << "ABS(X^2-4)" << y << "" << QVector<double> { -2, 2 }
                               << int(POI_LOCAL_MINIMUM) << RyPoint(2, 0);
    QTest::newRow("|x + 3| + 2: a corner off the axis")
        << "ABS(X+3)+2" << y << "" << QVector<double> {} << int(POI_LOCAL_MINIMUM) << RyPoint(-3, 2);
    // Crossing it, named as before.
    QTest::newRow("x^3") << "X^3" << y << "" << QVector<double> { 0 } << 0 << RyPoint();
    // Near it only: no root.
    QTest::newRow("x^2 + 0.001") << "X^2+0.001" << y << "" << QVector<double> {} << int(POI_LOCAL_MINIMUM)
                                 << RyPoint(0, 0.001);
    QTest::newRow("|x - 1| + 10^-6") << "ABS(X-1)+0.000001" << y << "" << QVector<double> {}
                                     << int(POI_LOCAL_MINIMUM) << RyPoint(1, 1e-6);
    QTest::newRow("sqrt(x + 4) + 0.001")
        << "SQRT(X+4)+0.001" << y << "" << QVector<double> {} << 0 << RyPoint();
    QTest::newRow("x on [0.001, 5]") << "X" << y << "0.001 5" << QVector<double> {} << 0 << RyPoint();
    // x = f(y): where the curve meets the y axis.
    QTest::newRow("x = (y - 1)^2") << "(X-1)^2" << int(FT_INVERSE) << "" << QVector<double> { 1 } << 0
                                   << RyPoint();
    QTest::newRow("x = sqrt(3 - y)") << "SQRT(3-X)" << int(FT_INVERSE) << "" << QVector<double> { 3 } << 0
                                     << RyPoint();
}

// Every place where a curve meets the axis is an intercept: where it
// crosses, touches, ends on it or has a corner on it, but not where it only
// comes near.
void TestCurvePOI::rootsWithoutSignChange()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, domain);
    QFETCH(QVector<double>, roots);
    RyFunction5 f = _make(text, RyFunctionType(kind));
    const QStringList ends = domain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ends.size() == 2) {
        f.domain.low = ends.at(0).toDouble();
        f.domain.high = ends.at(1).toDouble();
        f.domain.lowEnd = f.domain.highEnd = 6;
    }
    f.RegenerateAllBUTExec(false, false);
    const bool inverse = kind == FT_INVERSE;
    const int rootKind = inverse ? POI_Y_INTERCEPT : POI_X_INTERCEPT;
    QVector<double> found;
    for (const RyPointOfInterest& poi : ofKind(f, rootKind)) {
        // The intercept of x = f(y) at y = 0 is its own kind.
        const double along = inverse ? poi.point.y : poi.point.x;
        const double across = inverse ? poi.point.x : poi.point.y;
        QVERIFY2(std::abs(across) < 1e-12, qPrintable(QString::number(across)));
        if (std::abs(along) <= 10)
            found << along;
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), roots.size());
    for (int i = 0; i < roots.size(); ++i)
        QVERIFY2(
            std::abs(found.at(i) - roots.at(i)) < 1e-9, qPrintable(QString::number(found.at(i), 'g', 17)));

    QFETCH(int, extreme);
    QFETCH(RyPoint, extremePoint);
    if (extreme == 0)
        return;
    bool named = false;
    for (const RyPointOfInterest& poi : ofKind(f, extreme))
        named = named
            || (std::abs(poi.point.x - extremePoint.x) < 1e-9
                && std::abs(poi.point.y - extremePoint.y) < 1e-12);
    QVERIFY(named);
}

void TestCurvePOI::pointsOnlyWhereThereIsAValue_data()
{
    QTest::addColumn<QString>("text");
    // The domain as "low high lowEnd highEnd" (6 closed, 7 open), or "".
    QTest::addColumn<QString>("domain");
    QTest::addColumn<int>("kind");
    // The x of every point of that kind on the page, in order.
    QTest::addColumn<QVector<double>>("places");
    const int xIntercept = POI_X_INTERCEPT;
    const double root3 = std::sqrt(3.0);
    // Where the function has no value there is no point, though its values
    // come as near to one as doubles tell.
    QTest::newRow("x ln x: no root at its open end") << "X*LN(X)"
                                                     << "" << xIntercept << QVector<double> { 1 };
    QTest::newRow("x ln x: its minimum")
        << "X*LN(X)"
        << "" << int(POI_LOCAL_MINIMUM) << QVector<double> { std::exp(-1.0) };
    QTest::newRow("sin x / x: no maximum at its hole")
        << "SIN(X)/X"
        << "" << int(POI_LOCAL_MAXIMUM) << QVector<double> { -7.725251836937707, 7.725251836937707 };
    QTest::newRow("x^2 ln|x|: no maximum at its hole") << "X^2*LN(ABS(X))"
                                                       << "" << int(POI_LOCAL_MAXIMUM) << QVector<double> {};
    QTest::newRow("x^2 ln|x|: roots beside its hole") << "X^2*LN(ABS(X))"
                                                      << "" << xIntercept << QVector<double> { -1, 1 };
    QTest::newRow("x^2 on 0 < x <= 2: no y intercept at its open end")
        << "X^2"
        << "0 2 7 6" << int(POI_Y_INTERCEPT) << QVector<double> {};
    QTest::newRow("x^2 on 1 < x <= 2: no y intercept outside its domain")
        << "X^2"
        << "1 2 7 6" << int(POI_Y_INTERCEPT) << QVector<double> {};
    QTest::newRow("x^2 on 0 <= x <= 2: the y intercept at its closed end")
        << "X^2"
        << "0 2 6 6" << int(POI_Y_INTERCEPT) << QVector<double> { 0 };
    // Closed ends on the axis are roots, at whole and at irrational places.
    QTest::newRow("sqrt(x + 4)") << "SQRT(X+4)"
                                 << "" << xIntercept << QVector<double> { -4 };
    QTest::newRow("sqrt(x^2 - 3)") << "SQRT(X^2-3)"
                                   << "" << xIntercept << QVector<double> { -root3, root3 };
    QTest::newRow("-sqrt(x^2 - 3)") << "-SQRT(X^2-3)"
                                    << "" << xIntercept << QVector<double> { -root3, root3 };
    QTest::newRow("sqrt(4 - x^2)") << "SQRT(4-X^2)"
                                   << "" << xIntercept << QVector<double> { -2, 2 };
}

void TestCurvePOI::pointsOnlyWhereThereIsAValue()
{
    QFETCH(QString, text);
    QFETCH(QString, domain);
    QFETCH(int, kind);
    QFETCH(QVector<double>, places);
    RyFunction5 f = _make(text);
    const QStringList ends = domain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ends.size() == 4) {
        f.domain.low = ends.at(0).toDouble();
        f.domain.high = ends.at(1).toDouble();
        f.domain.lowEnd = ends.at(2).toInt();
        f.domain.highEnd = ends.at(3).toInt();
    }
    f.RegenerateAllBUTExec(false, false);
    QVector<double> found;
    for (const RyPointOfInterest& poi : ofKind(f, kind)) {
        if (std::abs(poi.point.x) <= 10)
            found << poi.point.x;
    }
    const QString wrong = differentPlaces(found, places);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCurvePOI::inflectionsToTheLastPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QVector<double>>("places");
    const QVector<double> gauss { -1, 1 };
    const QVector<double> witch { -1 / std::sqrt(3.0), 1 / std::sqrt(3.0) };
    const QVector<double> quartic { -std::sqrt(10.0 / 3), std::sqrt(10.0 / 3) };
    // Pages from -xMax to xMax: a narrower page samples more closely, and
    // the second difference of the search, taken over a thousandth of the
    // spacing, rounds more.
    for (const double xMax : { 10.0, 1.5 }) {
        QTest::addRow("e^(-x^2/2), x to %g", xMax) << "EXP(-X^2/2)" << xMax << gauss;
        QTest::addRow("1/(1 + x^2), x to %g", xMax) << "1/(1+X^2)" << xMax << witch;
    }
    QTest::newRow("x^4/20 - x^2 + x/3") << "X^4/20-X^2+X/3" << 10.0 << quartic;
    QTest::newRow("sin x, x to 4") << "SIN(X)" << 4.0 << QVector<double> { -M_PI, 0, M_PI };
    QTest::newRow("x^3: a flat inflection") << "X^3" << 1.5 << QVector<double> { 0 };
}

// Inflections are placed as closely as roots: to far more places than any
// label shows.
void TestCurvePOI::inflectionsToTheLastPlace()
{
    QFETCH(QString, text);
    QFETCH(double, xMax);
    QFETCH(QVector<double>, places);
    RyFunction5 f = _searchedOnPage(text, xMax);
    QVector<double> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest) {
        if ((poi.type == POI_INFLECTION || poi.type == POI_HORIZONTAL_INFLECTION)
            && std::abs(poi.point.x) <= xMax)
            found << poi.point.x;
    }
    const QString wrong = differentPlaces(found, places);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCurvePOI::inflectionsShownAsTheirPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QVector<double>>("places");
    const double pi = M_PI;
    const double bend = std::sqrt(1.5);
    const double quartic = std::sqrt(10.0 / 3);
    // Pages from -xMax to xMax: each samples and places its inflections
    // from other samples.
    for (const double xMax : { 10.0, 2.0 }) {
        const QVector<double> multiplesOfPi = within(xMax, { -3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi });
        QTest::addRow("x^3, x to %g", xMax) << "X^3" << xMax << QVector<double> { 0 };
        QTest::addRow("x^3 - 3x, x to %g", xMax) << "X^3-3*X" << xMax << QVector<double> { 0 };
        QTest::addRow("sin x, x to %g", xMax) << "SIN(X)" << xMax << multiplesOfPi;
        QTest::addRow("tan x, x to %g", xMax) << "TAN(X)" << xMax << multiplesOfPi;
        QTest::addRow("tanh x, x to %g", xMax) << "TANH(X)" << xMax << QVector<double> { 0 };
        QTest::addRow("x e^(-x^2), x to %g", xMax)
            << "X*EXP(-X^2)" << xMax << QVector<double> { -bend, 0, bend };
        QTest::addRow("x^4/20 - x^2 + x/3, x to %g", xMax)
            << "X^4/20-X^2+X/3" << xMax << within(xMax, { -quartic, quartic });
    }
}

// What a tip or a label shows of an inflection, at every number of places
// it can ask for and in exact forms too, is what it shows of the inflection
// itself: the search places it no less closely than that shows.
void TestCurvePOI::inflectionsShownAsTheirPlaces()
{
    QFETCH(QString, text);
    QFETCH(double, xMax);
    QFETCH(QVector<double>, places);
    RyFunction5 f = _searchedOnPage(text, xMax);
    QVector<RyPointOfInterest> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest) {
        if ((poi.type == POI_INFLECTION || poi.type == POI_HORIZONTAL_INFLECTION)
            && std::abs(poi.point.x) <= xMax)
            found << poi;
    }
    const QString wrong = _placedOtherwise(f, found, places);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCurvePOI::rootsShownAsTheirPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QVector<double>>("places");
    const double pi = M_PI;
    for (const double xMax : { 10.0, 3.0 }) {
        QTest::addRow("x^2 - 4, x to %g", xMax) << "X^2-4" << QString() << xMax << QVector<double> { -2, 2 };
        QTest::addRow("x^3 - x, x to %g", xMax)
            << "X^3-X" << QString() << xMax << QVector<double> { -1, 0, 1 };
        QTest::addRow("sin x, x to %g", xMax)
            << "SIN(X)" << QString() << xMax
            << within(xMax, { -3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi });
        QTest::addRow("e^x - 2, x to %g", xMax)
            << "EXP(X)-2" << QString() << xMax << QVector<double> { std::log(2.0) };
        // Double roots, where the curve touches the axis without crossing.
        QTest::addRow("x^2, x to %g", xMax) << "X^2" << QString() << xMax << QVector<double> { 0 };
        QTest::addRow("(x - 1)^2 (x + 2), x to %g", xMax)
            << "(X-1)^2*(X+2)" << QString() << xMax << QVector<double> { -2, 1 };
        // Roots where the curve ends: at the end of its defined part and at
        // the end of its domain.
        QTest::addRow("sqrt(4 - x^2), x to %g", xMax)
            << "SQRT(4-X^2)" << QString() << xMax << QVector<double> { -2, 2 };
        QTest::addRow("x^2 - 2 for x >= sqrt 2, x to %g", xMax)
            << "X^2-2" << QStringLiteral("x >= sqrt(2)") << xMax << QVector<double> { std::sqrt(2.0) };
    }
}

// What a tip or a label shows of an x intercept, at every number of places
// it can ask for and in exact forms too, is what it shows of the root
// itself; no root is lost or added.
void TestCurvePOI::rootsShownAsTheirPlaces()
{
    QFETCH(QString, text);
    QFETCH(QString, domain);
    QFETCH(double, xMax);
    QFETCH(QVector<double>, places);
    RyFunction5 f = _searchedOnPage(text, xMax, domain);
    const QString wrong = _placedOtherwise(f, ofKind(f, POI_X_INTERCEPT), places);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCurvePOI::extremesShownAsTheirPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QVector<double>>("places");
    const double pi = M_PI;
    // The turns of x^4/20 - x^2 + x/3, where x^3 - 10x + 5/3 = 0: 2 r cos(a/3
    // - 2πk/3), r = sqrt(10/3), cos a = -sqrt(3/10) / 4.
    const double r = std::sqrt(10.0 / 3);
    const double a = std::acos(-std::sqrt(0.3) / 4);
    QVector<double> quartic;
    for (const int k : { 0, 1, 2 })
        quartic << 2 * r * std::cos(a / 3 - 2 * pi * k / 3);
    std::sort(quartic.begin(), quartic.end());
    for (const double xMax : { 10.0, 3.0 }) {
        QTest::addRow("x^4/20 - x^2 + x/3, x to %g", xMax)
            << "X^4/20-X^2+X/3" << xMax << within(xMax, quartic);
        QTest::addRow("(x - 1)^2 (x + 2), x to %g", xMax)
            << "(X-1)^2*(X+2)" << xMax << QVector<double> { -1, 1 };
        QTest::addRow("x^3 - 3x, x to %g", xMax) << "X^3-3*X" << xMax << QVector<double> { -1, 1 };
        QTest::addRow("sin x, x to %g", xMax)
            << "SIN(X)" << xMax
            << within(xMax, { -5 * pi / 2, -3 * pi / 2, -pi / 2, pi / 2, 3 * pi / 2, 5 * pi / 2 });
        QTest::addRow("cos x, x to %g", xMax)
            << "COS(X)" << xMax << within(xMax, { -3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi });
        QTest::addRow("x e^(-x), x to %g", xMax) << "X*EXP(-X)" << xMax << QVector<double> { 1 };
        QTest::addRow("x^2 - 4x + 1, x to %g", xMax) << "X^2-4*X+1" << xMax << QVector<double> { 2 };
        QTest::addRow("sqrt(4 - x^2), x to %g", xMax) << "SQRT(4-X^2)" << xMax << QVector<double> { 0 };
        QTest::addRow("x^4 - 2x^2, x to %g", xMax) << "X^4-2*X^2" << xMax << QVector<double> { -1, 0, 1 };
        QTest::addRow("x + 1/x, x to %g", xMax) << "X+1/X" << xMax << QVector<double> { -1, 1 };
        // Turns close to a pole, within the reach of the search's differences.
        const double nearPole = std::sqrt(0.001);
        QTest::addRow("x + 1/(1000x), x to %g", xMax)
            << "X+0.001/X" << xMax << QVector<double> { -nearPole, nearPole };
        // A corner, where the slope jumps across 0 instead of passing it.
        QTest::addRow("|x|, x to %g", xMax) << "ABS(X)" << xMax << QVector<double> { 0 };
    }
}

// What a tip shows of a local extreme, at every number of places it can ask
// for and in exact forms too, is what it shows of the extreme itself; no
// extreme is lost or added.
void TestCurvePOI::extremesShownAsTheirPlaces()
{
    QFETCH(QString, text);
    QFETCH(double, xMax);
    QFETCH(QVector<double>, places);
    RyFunction5 f = _searchedOnPage(text, xMax);
    QVector<RyPointOfInterest> found = ofKind(f, POI_LOCAL_MINIMUM) + ofKind(f, POI_LOCAL_MAXIMUM);
    found.erase(std::remove_if(found.begin(), found.end(),
                    [xMax](const RyPointOfInterest& poi) { return std::abs(poi.point.x) > xMax; }),
        found.end());
    const QString wrong = _placedOtherwise(f, found, places);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCurvePOI::polarCandidatesBecomeNone()
{
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = _make(QStringLiteral("COS(X)"), FT_POLAR);
    f.RegenerateAllBUTExec(false, false);
    // r = cos θ changes sign at 90 and 270 degrees; the y intercept and
    // those candidates are none found in polar terms.
    QVERIFY(ofKind(f, POI_X_INTERCEPT).isEmpty());
    QVERIFY(ofKind(f, POI_Y_INTERCEPT).isEmpty());
    QVERIFY(ofKind(f, POI_NOT_FOUND).size() >= 3);
    // Turning points of r keep (angle, radius) and get the screen point of
    // their plane point.
    const QVector<RyPointOfInterest> turning = ofKind(f, POI_POLAR_TURNING_POINT);
    QVERIFY(!turning.isEmpty());
    for (const RyPointOfInterest& poi : turning) {
        const double theta = poi.point.x * M_PI / 180;
        const QPointF expected
            = m_make->plane.S(RyPoint(poi.point.y * std::cos(theta), poi.point.y * std::sin(theta)))
                  .toQPointF();
        QVERIFY(std::abs(poi.screenPoint.x() - expected.x()) < 1e-6);
    }
}

void TestCurvePOI::inverseCurveKinds()
{
    RyFunction5 f = _make(QStringLiteral("X^2-4"), FT_INVERSE); // x = y^2 - 4
    f.RegenerateAllBUTExec(false, false);
    // The y intercept of f(y) is where the curve meets the x axis.
    const QVector<RyPointOfInterest> xIntercepts = ofKind(f, POI_X_INTERCEPT_OF_X_CURVE);
    QCOMPARE(xIntercepts.size(), 1);
    QCOMPARE(xIntercepts.at(0).point, RyPoint(-4, 0));
    QCOMPARE(ofKind(f, POI_Y_INTERCEPT).size(), 2);
    QCOMPARE(ofKind(f, POI_TURNING_POINT).size(), 1);
}

void TestCurvePOI::parametricSearchedOnce()
{
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X"), QStringLiteral("X^2") }, FT_PARAMETRIC);
    f.options.constantSet = m_constants.get();
    f.String2Domain(QString());
    f.execArrays[1].valid = false;
    m_constants->variable(QStringLiteral("t"))->setDotMode(1);
    f.RegenerateAllBUTExec(false, false);
    // One variable dot, though the curve has two expressions.
    QCOMPARE(ofKind(f, POI_VARIABLE_VALUE_PARAMETRIC).size(), 1);
    QCOMPARE(ofKind(f, POI_Y_INTERCEPT).size(), 1);
}

void TestCurvePOI::getPoint()
{
    RyFunction5 f
        = m_make->make(QStringList { QStringLiteral("SQRT(X)"), QStringLiteral("-SQRT(X)") }, FT_CARTESIAN);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.GetPoint(4, 0, 0, 1), RyPoint(4, -2));
    QCOMPARE(f.activeExecIndex, 1);
    QCOMPARE(f.currentPoints, &f.pointLists[1]);
}

void TestCurvePOI::wholeSearchUnchanged_data()
{
    // The whole result is pinned, so that a faster search that found one
    // point more or less, in another order or a last bit apart, fails here,
    // and the digest that changes tells what moved: the roots, extremes,
    // asymptotes and intercepts, the inflections, or the written slopes.
    // Found points are few; the count shows how many candidates were kept
    // as none found.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("secondDerivative");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("inflections");
    QTest::addColumn<QString>("slopes");
    const auto row = [](const char* name, const char* text, bool secondDerivative, int count, int found,
                         const char* points, const char* inflections, const char* slopes) {
        QTest::newRow(name) << QString::fromLatin1(text) << secondDerivative << count << found
                            << QString::fromLatin1(points) << QString::fromLatin1(inflections)
                            << QString::fromLatin1(slopes);
    };
    // The digest of nothing: no inflection.
    const char* const none = "cbf29ce484222325";
    // The halving that places an inflection stops a thousandth of the last
    // place a tip shows from it (inflectionsShownAsTheirPlaces holds the
    // shown texts): each inflection moves by less than 1e-13 in x, where
    // the halving went on to the neighbouring doubles before, so every
    // inflections digest moves and nothing else does. The second
    // difference that tells an inflection's side is extrapolated to cancel
    // its step's fourth power: the inflections of x^3, tan x and the quartic
    // move again by less than a thousandth of a tenth place (the texts
    // inflectionsShownAsTheirPlaces holds are now the exact points' at every
    // place), those of x^3 - 3x and sin x not at all.
    // A root is placed to a thousandth of the last place a tip shows of it,
    // where the search stopped at a value within 1e-8 of 0 before: the
    // points digests move by the roots alone (each now within 1e-13 of the
    // root, most on its nearest double), extremes and asymptotes stay.
    // A local extreme is placed where an extrapolated central slope changes
    // sign, to a thousandth of the last place a tip shows of its x, where
    // the rounding of the plain central slope left it up to 1e-9 off: the
    // extremes of x^3 - 3x (at +-0.9999999997 before), x + 1/x (at
    // +-1.0000000008) and the quartic (-3.2425301692 for -3.2425301694, and
    // 2.7e-10 off at 3.07539663835) now show as their places at every place
    // (extremesShownAsTheirPlaces holds the texts); those of sin x move by
    // less than 1e-12 and show as before.
    // Only these points digests move.
    // The searches' tolerances are parts of the function's own values a
    // little way off, where they were of 1 at least (a slope within 1e-4,
    // a value within 1e-8): the points digests move by the places where
    // Newton stops before a point is placed to its shown places, each by
    // less than 1e-14 (the minimum of x^3 - 3x at 0.99999999999999156 for
    // 1.0000000000000009, the root of x^3 at 5e-14 for -5e-14, the quartic's
    // root at -4.8e-26 for -1.6e-16), and by the candidates kept as none
    // found (tangent, reciprocal); nothing shown moves.
    // An inflection search whose probes find no change of sign ends where
    // it was sampled, none found, rather than halving toward none: the
    // points digests of sin x, tan x, ln x and the quartic move by those
    // records alone; nothing found moves.
    // The slopes are read over a part of the sample spacing (and a few
    // roundings of x), where they were read over 10^-10, and the inflection
    // search starts from a fortieth of a spacing, where it did from 10^-3:
    // every slopes digest moves in the slopes' last digits, and the points
    // and inflections digests by the places the searches stop at, each
    // within a thousandth of the last place a tip shows of it (the texts
    // extremesShownAsTheirPlaces and inflectionsShownAsTheirPlaces hold
    // are the same); nothing shown moves.
    // An inflection is placed again where the zeros of second differences
    // over halving steps, extrapolated to no step, know it nearer than its
    // search did: those of sin x at ±2π move by 4e-14 toward ±2π, that of
    // x^3 - 3x from 1.4e-14 to -1.5e-15.
    row("cubic: extrema, inflection, intercepts", "X^3-3*X", false, 504, 7, "5b098e00ab817984",
        "fd573fff42031a9b", "46a2051023c75986");
    row("flat inflection, second derivative written", "X^3", true, 500, 3, "58abfc44a5632da9",
        "af10f433a35fa780", "93d79cfdd0cc5a80");
    // A point found off the window is none found: the inflections of sin x
    // that the search ran on to far past ±10 are no longer
    // listed, and only its points and inflections digests move.
    row("sine: many inflections", "SIN(X)", true, 502, 21, "835eaa4a479735cf", "87f75d57675a46c1",
        "92936094d35bb82c");
    // The sampler places the poles it breaks at as asymptotes, on the pole
    // to a halving (tangent, reciprocal); the tangent's inflections, at kπ,
    // are refined from the samples beside those breaks and move in their
    // last bits. The tangent's poles lie in the middle of the stretch about
    // each where the evaluator gives no value (within 1e-8 of it), where
    // they were placed anywhere in it before: only its points digest moved.
    // Horizontal and oblique asymptotes are the limits far out, where they
    // were the values at ±100000 and ±500 before: 1/(x - 3) tends to 0
    // (within 2e-16, for 3e-10), x + 1/x to the line of slope 1
    // (0.9999999999999999 for 0.999996). Only those points digests move.
    // A limit extrapolated as a series is the number of the fewest digits
    // within its band: 1/(x - 3) tends to 0 itself, where it tended to
    // -1.2e-16; only its points digest moves.
    // A change of sign of the value across a pole between two samples is
    // the pole's: its candidate root is no point, and stays unrefined where
    // the samples found it (tangent, reciprocal, x + 1/x); only those
    // points digests move, and no point found.
    row("tangent: asymptotes at breaks", "TAN(X)", false, 514, 21, "5c5da50168f13360", "7fad9a8bbd3615db",
        "3abb7d49d30da486");
    row("reciprocal: pole, horizontal asymptote", "1/(X-3)", false, 502, 3, "c19558a4b4dd96f", none,
        "bdf0c7145862273d");
    // With its vertical asymptote at 0, where the curve runs off between
    // two drawn samples. Its turns at ±1 are placed by the shortest reach of
    // the extrapolated slope that tells its sign, where the pole beside them
    // made the longest one's truncation count: they move in their last
    // bits, within a thousandth of the last place a tip shows.
    // Its slope is 1, which f(x)/x reads from about 10^8 on, where it was
    // 0.9999999999999999 as extrapolated from the nearer readings: only its
    // points digest moves.
    row("oblique asymptote", "X+1/X", false, 226, 4, "c093ff514c27096a", none, "c9247987e52b822d");
    row("logarithm: walked asymptote", "LN(X)", false, 254, 2, "c21f56ce8b01a456", none, "c02fec48b8ce62db");
    row("quartic with a bump", "X^4/20-X^2+X/3", true, 504, 10, "eb218e3b0f9e3950", "4f592e390d0c885d",
        "f32b1a6210559a3e");
}

void TestCurvePOI::wholeSearchUnchanged()
{
    QFETCH(QString, text);
    QFETCH(bool, secondDerivative);
    QFETCH(int, count);
    QFETCH(int, found);
    QFETCH(QString, points);
    QFETCH(QString, inflections);
    QFETCH(QString, slopes);
    RyFunction5 f = _make(text);
    f.options.VAsym = true;
    f.options.HAsym = true;
    f.options.ShowSecondDerivative = secondDerivative;
    f.RegenerateAllBUTExec(false, false);
    int foundNow = 0;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        foundNow += poi.type != POI_NOT_FOUND;

    QCOMPARE(f.pointsOfInterest.size(), count);
    QCOMPARE(foundNow, found);
    // All three in one comparison, so that a failure shows each of them.
    const SearchDigests digests = searchDigests(f);
    const auto shown = [](const QString& points, const QString& inflections, const QString& slopes) {
        return QStringLiteral("points %1, inflections %2, slopes %3").arg(points, inflections, slopes);
    };
    QCOMPARE(shown(digests.points, digests.inflections, digests.slopes), shown(points, inflections, slopes));
}

QTEST_MAIN(TestCurvePOI)
#include "tst_curvepoi.moc"
