#pragma once

// Where a sampled curve goes between two of its samples: the halvings that
// tell a curve crossing a band of values from one running off toward a pole
// or jumping, and the narrowing of a bracket to the border of the drawn
// window. The samplers of y = f(x), x = f(y), polar, parametric and space
// curves ask these wherever a curve may pass a pole between two samples;
// where the poles lie and whether the curve runs off there are the answers
// of core/Poles.h (polesBetween, poleAt), by which every pole is decided,
// and a pole of y = f(x) found here also gets its vertical asymptote. The
// value functions are called as value(parameter) and answer a double,
// which may be the undefined number or no number at all.

#include "core/NumberText.h"
#include "core/Poles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace CurveBreaks
{

// Halvings that look for a place inside a band between two samples on
// opposite sides of it, down to the resolution of doubles.
constexpr int CrossingHalvings = 52;
// Values on both sides that have run this many times further from the
// band's middle than the nearer of the two samples' end the halving: the
// bracket then holds the place the curve runs off toward, if it does.
constexpr double RunOffReach = 16;
// A window crossing is narrowed until the value changes by less than this
// part of the window's extent across it (an eighth of a pixel on a plot of
// 500 pixels), in at most this many halvings.
constexpr double BorderPrecision = 1.0 / 4000;
constexpr int BorderHalvings = 24;

// Where a value lies against the closed band [low, high]: -1 below, 0
// within, 1 above. An undefined value, and one that is not a number, lies
// above.
inline int sideOfBand(double v, double low, double high)
{
    if (v < low)
        return -1;
    return v <= high ? 0 : 1;
}

// What lies between two parameters whose values are on opposite sides of a
// band.
struct BandPassage {
    enum Kind {
        Through, // the curve passes through the band: continuous there
        RunsOff, // the curve runs off toward a pole between the two sides
        Apart, // the values stay apart, bounded: a jump
    };
    Kind kind = Apart;
    // Through: a parameter whose value lies within the band, and the value.
    double at = 0;
    double value = 0;
    // The last bracket, its ends on the two sides of the band (the side of
    // `a` is that of the first parameter).
    double a = 0;
    double valueA = 0;
    double b = 0;
    double valueB = 0;
    // RunsOff: the place of the pole, within the bracket.
    double pole = 0;
    // A half the halving left where the value lies beyond the value at the
    // end kept, away from the band: the curve turns back within that half,
    // at a largest value or a pole. The half, its farthest value and the
    // middle of the band it lies beyond.
    bool overshot = false;
    double overshootLow = 0;
    double overshootHigh = 0;
    double overshoot = 0;
    double overshootMiddle = 0;

    // Keeps the farther of this passage's overshoot and another's.
    void keepOvershoot(const BandPassage& other)
    {
        if (other.overshot
            && (!overshot
                || std::abs(other.overshoot - other.overshootMiddle)
                    > std::abs(overshoot - overshootMiddle))) {
            overshot = true;
            overshootLow = other.overshootLow;
            overshootHigh = other.overshootHigh;
            overshoot = other.overshoot;
            overshootMiddle = other.overshootMiddle;
        }
    }
};

// Halves the bracket [a, b], whose values lie on opposite sides of the band
// [low, high], keeping the half whose ends still lie on opposite sides: a
// continuous curve reaches the band, a pole lets both ends run off and a
// jump keeps them apart. The halving ends early where the values have both
// run `runOff` from the band's middle, and at least RunOffReach times as far
// as the nearer at the start. A curve that does not reach the band runs off
// where Poles::polesBetween finds a pole in the last bracket, read at the
// first bracket's width; otherwise it jumps. A half left behind where the
// curve turns back is noted (`overshot`) for the caller, who knows whether
// the turn leaves the drawn window.
template <typename Value>
BandPassage passAcrossBand(double a, double valueA, double b, double valueB, double low, double high,
    double runOff, const Value& value)
{
    BandPassage passage;
    const double spacing = std::abs(b - a);
    const int sideA = sideOfBand(valueA, low, high);
    const double middle = (low + high) / 2;
    // How far the nearer of the two values lies from the band's middle:
    // toward a pole both run off, so that it grows without bound.
    const auto reach = [&]() { return std::min(std::abs(valueA - middle), std::abs(valueB - middle)); };
    const double limit = std::max(RunOffReach * reach(), runOff);
    const auto bracket = [&](BandPassage::Kind kind) {
        passage.kind = kind;
        passage.a = a;
        passage.valueA = valueA;
        passage.b = b;
        passage.valueB = valueB;
        return passage;
    };
    for (int k = 0; k < CrossingHalvings && !(reach() >= limit); ++k) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        const double v = value(m);
        const int side = sideOfBand(v, low, high);
        if (side == 0) {
            passage.at = m;
            passage.value = v;
            return bracket(BandPassage::Through);
        }
        // The end the half left behind starts from: beyond it, away from
        // the band, the curve has turned back within that half.
        double& end = side == sideA ? a : b;
        double& endValue = side == sideA ? valueA : valueB;
        const double beyond = std::abs(v - middle);
        if (HasValue(v) && HasValue(endValue) && beyond > std::abs(endValue - middle)
            && (!passage.overshot || beyond > std::abs(passage.overshoot - middle))) {
            passage.overshot = true;
            passage.overshootLow = std::min(end, m);
            passage.overshootHigh = std::max(end, m);
            passage.overshoot = v;
            passage.overshootMiddle = middle;
        }
        end = m;
        endValue = v;
    }
    const Poles::Places poles
        = Poles::polesBetween(value, std::min(a, b), std::max(a, b), spacing, CrossingHalvings);
    if (poles.empty())
        return bracket(BandPassage::Apart);
    passage.pole = poles.at[0];
    return bracket(BandPassage::RunsOff);
}

// A step of a coordinate between two samples longer than this part of the
// window's extent (a few pixels) is looked at for a pole.
constexpr double LongStep = 1.0 / 64;

// A long step of a coordinate between two samples, from u at a to v at b,
// may pass through a pole: the curve runs off toward infinity and comes
// back from the other side. The halving looks for the coordinate within the
// middle third of the step, as a continuous curve has it, or for its values
// either side running off (beyond `runOff` from the step's middle).
//
// A value within the middle third at one place may be a step function's own
// value in the middle of its step (sgn at 0): the curve passes through only
// where it also passes from either end that has a value to that place;
// otherwise the answer is what lies between that end and the place.
template <typename Value>
BandPassage passAcrossStep(double a, double u, double b, double v, double runOff, const Value& value)
{
    const auto halve = [&](double from, double valueFrom, double to, double valueTo) {
        const double third = std::abs(valueTo - valueFrom) / 3;
        return passAcrossBand(from, valueFrom, to, valueTo, std::min(valueFrom, valueTo) + third,
            std::max(valueFrom, valueTo) - third, runOff, value);
    };
    BandPassage passage = halve(a, u, b, v);
    if (passage.kind != BandPassage::Through)
        return passage;
    for (const auto& end : { std::make_pair(a, u), std::make_pair(b, v) }) {
        if (!HasValue(end.second))
            continue;
        BandPassage half = halve(end.first, end.second, passage.at, passage.value);
        if (half.kind != BandPassage::Through) {
            half.keepOvershoot(passage);
            return half;
        }
        passage.keepOvershoot(half);
    }
    return passage;
}

// The passage across the poles from `first` to `last` (first <= last) between
// the parameters a and b, whose values lie within the band [low, high]: the
// bracket of the places nearest the poles, one before the first and one
// after the last, whose values lie beyond the band, halving from a toward
// the first and from b toward the last. A side without such a place before
// the halving reaches its pole comes to the pole within the band, as
// e^(-1/x) comes to 0 from the right of its pole: its end of the bracket is
// the nearest place read. Where neither side has one (the curve leaves the
// band nearer to the poles than doubles tell) the passage is Apart.
template <typename Value>
BandPassage runOffAt(
    double first, double last, double a, double b, double low, double high, const Value& value)
{
    BandPassage passage;
    passage.pole = first;
    const auto beyond = [&](double pole, double from, double& at, double& v) {
        at = from;
        for (int k = 0; k < CrossingHalvings; ++k) {
            const double m = pole + (at - pole) / 2;
            if (m == pole || m == at) {
                if (k == 0)
                    v = value(at);
                return false;
            }
            at = m;
            v = value(m);
            if (HasValue(v) && sideOfBand(v, low, high) != 0)
                return true;
        }
        return false;
    };
    const bool leavesBefore = beyond(first, a, passage.a, passage.valueA);
    const bool leavesAfter = beyond(last, b, passage.b, passage.valueB);
    if (leavesBefore || leavesAfter)
        passage.kind = BandPassage::RunsOff;
    return passage;
}

// Narrows a bracket of a parameter `in`, whose sample lies in the window, and
// one `out`, whose sample does not, to the window's border between them: the
// inside end, as a parameter and its sample. `inWindow(parameter, sample)`
// evaluates the sample at a parameter and says whether it lies in the
// window; `close(sampleIn, sampleOut)` says when the two ends are near
// enough to stop.
template <typename Sample, typename InWindow, typename Close>
std::pair<double, Sample> narrowToBorder(
    double in, Sample sampleIn, double out, Sample sampleOut, const InWindow& inWindow, const Close& close)
{
    for (int k = 0; k < BorderHalvings && !close(sampleIn, sampleOut); ++k) {
        const double m = in + (out - in) / 2;
        if (m == in || m == out)
            break;
        Sample sample;
        if (inWindow(m, sample)) {
            in = m;
            sampleIn = sample;
        } else {
            out = m;
            sampleOut = sample;
        }
    }
    return { in, sampleIn };
}

} // namespace CurveBreaks
