#pragma once

// What the files of the integral overlay share: the steps and sample
// counts every part of it reads, the key of everything a regeneration is
// made from, and the quadrature of a part between two splits (the exact
// integral's and the solid's). Included by the overlay's own files only.

#include "overlays/RyIntegralFunction.h"

#include "core/NumberText.h"
#include "core/Quadrature.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/CurveMeasures.h"
#include "plot/RyAxis5.h"

#include <cmath>

namespace IntegralParts
{

// Whether an integral is taken of the curve: the one answer every tool and
// dialog asks.
inline bool integrates(const RyFunction5& function)
{
    return takesMeasure(RyCurveMeasure::Integral, function);
}

// Screen pixels per sample of the exact integral, per sample of the minimum
// and maximum strips, and per outline step of Simpson's rule.
constexpr double PixelsPerSample = 3;
// Between the samples of the exact integral's outline, places are added by
// halving (at most FollowingHalvings times, and at most MostFollowingSamples
// per pixel of the plot's extent in all) wherever a curve lies farther than
// this many pixels off the chord halfway: the shading follows the curve,
// and its area is the one measured to within a fraction of a pixel along
// its length.
constexpr double FollowingTolerance = 0.25;
constexpr int FollowingHalvings = 12;
constexpr int MostFollowingSamples = 8;
constexpr double PixelsPerExtremeSample = 5;
constexpr double PixelsPerParabolaStep = 3;
// The search for a strip's extreme ends within this part of the strip's
// width (and the square root of the spacing of doubles at x).
constexpr double ExtremeTolerance = 1e-12;

// The totals start from this many equal intervals between the bounds,
// whatever the picture, and the quadrature from pieces of TotalStride of
// them. A pole the same as a bound (Poles::samePole at the spacing of
// those samples) is at the bound.
constexpr int TotalIntervals = 256;
constexpr size_t TotalStride = 8;

// A value that counts as 0 in the exact integral.
inline double definedOrZero(double value)
{
    return HasValue(value) ? value : 0.0;
}

// Which compile of a function a regeneration evaluated; 0 for none or an
// unknown one.
// The width of each of `strips` equal strips from `from` to `to`; negative
// when the bounds fall, 0 without strips.
inline double stripWidth(double from, double to, int strips)
{
    return strips > 0 ? (to - from) / strips : 0.0;
}

// The end of the k-th of `steps` equal steps from `from` to `to` (k from 0,
// the start, to `steps`). Every end is placed from the lower bound
// (from + k h, the last at `to` itself), not by adding h up, so that an end
// falls where the user counts it (0 for -1 to 1 in 10 strips, not 2.8e-17,
// where 1/x is huge rather than undefined) and never beyond the upper bound
// (where a pole at the bound has the other branch's values).
inline double stepEnd(double from, double to, int steps, int k)
{
    return k >= steps ? to : from + k * stripWidth(from, to, steps);
}

// Everything a mapping through one axis reads.
struct AxisMapping {
    bool present = false;
    bool logScale = false;
    double min = 0, max = 0;
    // The range the shading is cut to.
    double drawMin = 0, drawMax = 0;
    RyPoint start, end, beforeStart, afterEnd;
    double logPosLow = 0, logPosHigh = 0, logNegLow = 0, logNegHigh = 0;

    explicit AxisMapping(const RyAxis5* axis = nullptr)
    {
        if (!axis)
            return;
        present = true;
        logScale = axis->logScale;
        min = axis->min;
        max = axis->max;
        drawMin = axis->drawMin();
        drawMax = axis->drawMax();
        start = axis->start;
        end = axis->end;
        beforeStart = axis->beforeStart;
        afterEnd = axis->afterEnd;
        logPosLow = axis->logPosLow;
        logPosHigh = axis->logPosHigh;
        logNegLow = axis->logNegLow;
        logNegHigh = axis->logNegHigh;
    }
    bool operator==(const AxisMapping& o) const
    {
        return present == o.present && logScale == o.logScale && min == o.min && max == o.max
            && drawMin == o.drawMin && drawMax == o.drawMax && start == o.start && end == o.end
            && beforeStart == o.beforeStart && afterEnd == o.afterEnd && logPosLow == o.logPosLow
            && logPosHigh == o.logPosHigh && logNegLow == o.logNegLow && logNegHigh == o.logNegHigh;
    }
};

// The value texts of a constant set, which its values are read from.
struct ConstantTexts {
    const RyConstantSet* set = nullptr;
    std::array<QString, RyConstantSet::ConstantCount> texts;

    void read(const RyConstantSet* constants)
    {
        set = constants;
        for (int i = 0; i < RyConstantSet::ConstantCount; ++i) {
            const RyConstant* constant = constants ? constants->constant(i) : nullptr;
            texts[size_t(i)] = constant ? constant->valueText() : QString();
        }
    }
    bool operator==(const ConstantTexts& o) const { return set == o.set && texts == o.texts; }
};

} // namespace IntegralParts

struct RyIntegralFunction::InputKey {
    using AxisMapping = IntegralParts::AxisMapping;
    using ConstantTexts = IntegralParts::ConstantTexts;
    const RyGraphWidget* page = nullptr;
    bool in3D = false;
    qint32 functionIndex = -1;
    qint32 secondIndex = -1;
    bool firstPresent = false;
    bool secondPresent = false;
    quint64 firstCompile = 0;
    quint64 secondCompile = 0;
    bool betweenFunctions = false;
    bool againstYAxis = false;
    qint32 renderType = 0;
    qint32 rotation = 0;
    QString fromText;
    QString toText;
    QString divisions;
    ConstantTexts pageConstants;
    ConstantTexts givenConstants;
    AxisMapping xMapping;
    AxisMapping yMapping;
    int plotWidth = 0;
    int plotHeight = 0;
    int angleSystem = 0;
    QChar decimalSign;

    // Whether the regeneration can be trusted to come out the same again:
    // every function it read has a known compile.
    bool repeatable() const
    {
        return (!firstPresent || firstCompile != 0) && (!secondPresent || secondCompile != 0);
    }

    bool operator==(const InputKey& o) const
    {
        return page == o.page && in3D == o.in3D && functionIndex == o.functionIndex
            && secondIndex == o.secondIndex && firstPresent == o.firstPresent
            && secondPresent == o.secondPresent && firstCompile == o.firstCompile
            && secondCompile == o.secondCompile && betweenFunctions == o.betweenFunctions
            && againstYAxis == o.againstYAxis && renderType == o.renderType && rotation == o.rotation
            && fromText == o.fromText && toText == o.toText && divisions == o.divisions
            && pageConstants == o.pageConstants && givenConstants == o.givenConstants
            && xMapping == o.xMapping && yMapping == o.yMapping && plotWidth == o.plotWidth
            && plotHeight == o.plotHeight && angleSystem == o.angleSystem && decimalSign == o.decimalSign;
    }
};

template <typename F>
Quadrature::Total RyIntegralFunction::_fromPole(const F& integrand, double pole, double end, bool value) const
{
    if (value) {
        for (const WholeStretch& stretch : m_wholeStretches)
            if (stretch.pole == pole && stretch.end == end)
                return stretch.total;
    }
    return Quadrature::integralFromPole(integrand, pole, end - pole);
}

template <typename F>
Quadrature::Total RyIntegralFunction::_partTotal(
    const F& integrand, const Split& from, const Split& to, bool value)
{
    if (!from.pole && !to.pole) {
        // Pieces between every TotalStride-th sample of the totals that lies
        // inside the part start the quadrature.
        const double direction = to.x < from.x ? -1 : 1;
        m_breaks.clear();
        m_breaks.push_back(from.x);
        for (size_t i = 0; i < m_totalX.size(); i += IntegralParts::TotalStride) {
            const double x = m_totalX[i];
            if (direction * (x - from.x) > 0 && direction * (to.x - x) > 0)
                m_breaks.push_back(x);
        }
        m_breaks.push_back(to.x);
        return Quadrature::regularIntegral(integrand, m_breaks.data(), int(m_breaks.size()));
    }
    const auto reversed = [](Quadrature::Total total) {
        total.value = -total.value;
        return total;
    };
    if (from.pole && to.pole) {
        const double middle = 0.5 * (from.x + to.x);
        Quadrature::Total total = _fromPole(integrand, from.x, middle, value);
        total += reversed(_fromPole(integrand, to.x, middle, value));
        return total;
    }
    if (from.pole)
        return _fromPole(integrand, from.x, to.x, value);
    return reversed(_fromPole(integrand, to.x, from.x, value));
}
