// The integral overlay's sums of strips: left, middle and right sums, the
// upper and lower sums, the trapezium and Simpson's rule, and their strips
// in bands against the axis of values.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "canvas/RyGraphWidget.h"
#include "function/RyQuadratic.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace IntegralParts;

namespace
{

// A strip count or sample count taken from a width in pixels: at least 1 and
// at most what the plot's extent (in pixels, along the curve's variable)
// allows.
int samplesPerStrip(double width, double pixelsPerSample, int plotExtent)
{
    const double most = std::max(plotExtent, 0) / pixelsPerSample + 1;
    const double m = std::floor(std::min(width / pixelsPerSample, most));
    return m >= 1 ? int(m) : 1;
}

// The strip walker of the sums: calls rule(x0, x1, h) for each strip from
// `from` on, each starting where the last ended.
template <typename Rule> void forEachStrip(double from, double to, int strips, Rule&& rule)
{
    const double h = stripWidth(from, to, strips);
    double x0 = from;
    for (int k = 0; k < strips; ++k) {
        const double x1 = stepEnd(from, to, strips, k + 1);
        rule(x0, x1, h);
        x0 = x1;
    }
}

} // namespace

void RyIntegralFunction::_regenerateleft(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 0, false);
}

void RyIntegralFunction::_regeneratemid(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 0.5, false);
}

void RyIntegralFunction::_regenerateright(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 1, true);
}

std::optional<int> RyIntegralFunction::_sumStrips(
    RyGraphWidget* page, RyConstantSet* constants, std::optional<double> againstYWhere)
{
    if (!_boundsUsable(page->plane())) {
        _setUndefined();
        _regenpointsfinish();
        return std::nullopt;
    }
    if (againstYAxis && !againstYWhere) {
        _regenpointsfinish();
        return std::nullopt;
    }
    const int n = _stripCount(constants, page->plane().AngleSystem());
    if (n == 0) {
        // No strips are drawn, and the sum has no value; the region the
        // strips would cover stays where the pointer finds the integral.
        _appendRegion(page->plane());
        m_placeOnly = true;
        _setUndefined();
        _regenpointsfinish();
        return std::nullopt;
    }
    if (againstYAxis) {
        _regenerateagainsty(n, *againstYWhere);
        return std::nullopt;
    }
    return n;
}

void RyIntegralFunction::_regenerateonepoint(
    RyGraphWidget* page, RyConstantSet* constants, double offset, bool rightEnd)
{
    const std::optional<int> n = _sumStrips(page, constants, rightEnd ? 1 : 0);
    if (!n)
        return;
    bool defined = true;
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double h) {
        const double at = rightEnd ? x1 : x0 + offset * h;
        const double f = _sampleF(at);
        const double g = _sampleG(at);
        defined = defined && HasValue(f) && HasValue(g);
        _appendQuad(RyPoint(x0, f), RyPoint(x1, f), RyPoint(x1, g), RyPoint(x0, g));
        signedValue += (f - g) * h;
        area += std::abs(f - g) * h;
    });
    _finishSum(defined);
}

void RyIntegralFunction::_regenerateminmax(RyGraphWidget* page, RyConstantSet* constants, bool maximum)
{
    // No strips against the y axis: the totals stay 0.
    const std::optional<int> n = _sumStrips(page, constants, std::nullopt);
    if (!n)
        return;
    const RyPlane5& plane = page->plane();
    const double h = stripWidth(fromValue, toValue, *n);
    // Every strip is sampled at both ends and at m - 1 inner points, and
    // its extreme refined from the best of them.
    const int m = *n > 0 ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h),
                      PixelsPerExtremeSample, _plotExtent(plane))
                         : 0;
    const double step = m > 0 ? h / m : 0.0;
    const size_t count = size_t(m) + 1;
    m_stripX.resize(count);
    m_stripF.resize(count);
    m_stripG.resize(count);
    // A strip starts where the last one ended: its left end's values are
    // the last strip's right end's.
    double endF = *n > 0 ? _sampleF(fromValue) : 0.0;
    double endG = *n > 0 ? _sampleG(fromValue) : 0.0;
    bool defined = true;
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double) {
        m_stripX[0] = x0;
        m_stripF[0] = endF;
        m_stripG[0] = endG;
        double x = x0;
        for (int j = 1; j < m; ++j) {
            x += step;
            m_stripX[size_t(j)] = x;
            m_stripF[size_t(j)] = _sampleF(x);
            m_stripG[size_t(j)] = _sampleG(x);
        }
        endF = _sampleF(x1);
        endG = _sampleG(x1);
        m_stripX[size_t(m)] = x1;
        m_stripF[size_t(m)] = endF;
        m_stripG[size_t(m)] = endG;
        const StripExtreme extreme = _stripExtreme(m, maximum);
        // A strip without an extreme reaches to the undefined number.
        const double top = extreme.found ? extreme.f : UndefinedNumber;
        const double bottom = extreme.found ? extreme.g : 0.0;
        defined = defined && extreme.found;
        _appendQuad(RyPoint(x0, top), RyPoint(x1, top), RyPoint(x1, bottom), RyPoint(x0, bottom));
        signedValue += (top - bottom) * h;
        area += std::abs(top - bottom) * h;
    });
    _finishSum(defined);
}

RyIntegralFunction::StripExtreme RyIntegralFunction::_stripExtreme(int m, bool maximum)
{
    // The search looks for the smallest value of `sign` (f - g); where f or
    // g has no value there is none.
    const double sign = maximum ? -1 : 1;
    const auto signedDifference = [sign](double f, double g) {
        return !HasValue(f) || !HasValue(g) ? std::numeric_limits<double>::infinity() : sign * (f - g);
    };
    const auto value = [&](double x) { return signedDifference(_f(x), _g(x)); };
    const auto sampleValue
        = [&](int j) { return signedDifference(m_stripF[size_t(j)], m_stripG[size_t(j)]); };
    const SampledLeast least = leastNearSamples(value, m_stripX.data(), sampleValue, m + 1,
        ExtremeTolerance * std::abs(m_stripX[size_t(m)] - m_stripX[0]));
    // A strip holding a pole, or without a value, has no extreme.
    StripExtreme extreme;
    if (least.pole || least.value == std::numeric_limits<double>::infinity())
        return extreme;
    extreme.found = true;
    extreme.x = least.x;
    if (least.sample >= 0) {
        extreme.f = m_stripF[size_t(least.sample)];
        extreme.g = m_stripG[size_t(least.sample)];
    } else {
        extreme.f = _f(least.x);
        extreme.g = _g(least.x);
    }
    return extreme;
}

void RyIntegralFunction::_regeneratetrapezium(RyGraphWidget* page, RyConstantSet* constants)
{
    const std::optional<int> n = _sumStrips(page, constants, 0.5);
    if (!n)
        return;
    // Each strip starts at the heights the last one ended at.
    double f0 = *n > 0 ? _sampleF(fromValue) : 0.0;
    double g0 = *n > 0 ? _sampleG(fromValue) : 0.0;
    bool defined = HasValue(f0) && HasValue(g0);
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double h) {
        const double f1 = _sampleF(x1);
        const double g1 = _sampleG(x1);
        defined = defined && HasValue(f1) && HasValue(g1);
        _appendQuad(RyPoint(x0, f0), RyPoint(x1, f1), RyPoint(x1, g1), RyPoint(x0, g0));
        signedValue += (f0 + f1 - g0 - g1) * h / 2;
        area += std::abs(f0 + f1 - g0 - g1) * h / 2;
        f0 = f1;
        g0 = g1;
    });
    _finishSum(defined);
}

void RyIntegralFunction::_regeneratesimpsons(RyGraphWidget* page, RyConstantSet* constants)
{
    const std::optional<int> n = _sumStrips(page, constants, 0.5);
    if (!n)
        return;
    const RyPlane5& plane = page->plane();
    const double h = stripWidth(fromValue, toValue, *n);
    // Outline steps of every strip's parabolas, from the first strip's width.
    const int m = *n > 0 ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h),
                      PixelsPerParabolaStep, _plotExtent(plane))
                         : 0;
    const double step = m > 0 ? h / m : 0.0;
    double sum = 0;
    double absoluteSum = 0;
    double f0 = *n > 0 ? _sampleF(fromValue) : 0.0;
    double g0 = *n > 0 ? _sampleG(fromValue) : 0.0;
    RyQuadratic qf;
    RyQuadratic qg;
    bool defined = HasValue(f0) && HasValue(g0);
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double) {
        const double xm = x0 + h / 2;
        const double fm = _sampleF(xm);
        const double f1 = _sampleF(x1);
        const double gm = _sampleG(xm);
        const double g1 = _sampleG(x1);
        for (const double value : { fm, f1, gm, g1 })
            defined = defined && HasValue(value);
        qf.SetThreePoints(x0, f0, xm, fm, x1, f1);
        qg.SetThreePoints(x0, g0, xm, gm, x1, g1);
        QVector<RyPoint>& strip = _appendPolygon(2 * m + 2);
        double x = x0;
        for (int j = 0; j <= m; ++j) {
            strip[j] = RyPoint(x, qf.Fox(x));
            strip[2 * m + 1 - j] = RyPoint(x, qg.Fox(x));
            x += step;
        }
        const double bracket = f0 + 4 * fm + f1 - g0 - 4 * gm - g1;
        sum += bracket;
        absoluteSum += std::abs(bracket);
        f0 = f1;
        g0 = g1;
    });
    signedValue = sum * h / 6;
    area = absoluteSum * h / 6;
    _finishSum(defined);
}

void RyIntegralFunction::_regenerateagainsty(int strips, double where)
{
    double f0 = strips > 0 ? _sampleF(fromValue) : 0.0;
    bool defined = HasValue(f0);
    forEachStrip(fromValue, toValue, strips, [&](double x0, double x1, double) {
        const double f1 = _sampleF(x1);
        defined = defined && HasValue(f1);
        // The band's edge away from the y axis: at the left end, at the right
        // end, or slanting from one end to the other (trapezium, Simpson's).
        const double lowX = where == 1 ? x1 : x0;
        const double highX = where == 0 ? x0 : x1;
        _appendQuad(RyPoint(lowX, f0), RyPoint(highX, f1), RyPoint(0, f1), RyPoint(0, f0));
        const double width = where == 0 ? x0 : where == 1 ? x1 : (x0 + x1) / 2;
        const double contribution = (f1 - f0) * width;
        signedValue += contribution;
        area += std::abs(contribution);
        f0 = f1;
    });
    _finishSum(defined);
}
