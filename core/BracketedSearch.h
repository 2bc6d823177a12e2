#pragma once

#include "core/Noise.h"
#include "core/Poles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

// Where a function of one variable reaches zero, or its smallest value,
// between samples that bracket the place: Brent's methods, which keep the
// place bracketed while taking secant or parabolic steps where those are
// trusted and bisection or golden-section steps otherwise. The function is
// called as f(x) and answers a double.

// The x between a and b where f changes sign, given fa = f(a) and fb = f(b)
// of opposite signs (or one of them 0), to the spacing of doubles at x (and
// at the bracket's width, for a root at 0). Where f jumps across 0 (a pole,
// a step) it is the place of the jump. The values must be finite numbers.
template <typename F> double bracketedRoot(const F& f, double a, double fa, double b, double fb)
{
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    const double least = Noise::ofBracket(b - a);
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    // Each pass at least halves the bracket within a few steps, and 60
    // halvings take it to the least width.
    for (int pass = 0; pass < 200; ++pass) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance = Noise::ofBracketEnd(b, least);
        const double half = 0.5 * (c - b);
        if (std::abs(half) <= tolerance || fb == 0)
            return b;
        if (std::abs(e) < tolerance || std::abs(fa) <= std::abs(fb)) {
            d = half;
            e = half;
        } else {
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * half * q - std::abs(tolerance * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = half;
            }
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

struct BracketedMinimum {
    double x = 0;
    double value = 0;
    // The width of the last bracket, which holds x and the place of the
    // smallest value (a pole's place too).
    double resolution = 0;
};

// The smallest value of f between a and b (a < b), searched from x between
// them, where fx = f(x) lies at or below f at a and at b. x is found to
// about the square root of the spacing of doubles, plus `tolerance`, which
// at a smooth minimum is the spacing of doubles in the value. A value that
// is not a finite number counts as larger than every other.
template <typename F>
BracketedMinimum bracketedMinimum(const F& f, double a, double b, double x, double fx, double tolerance)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const auto value = [&f](double u) {
        const double v = f(u);
        return std::isfinite(v) ? v : std::numeric_limits<double>::infinity();
    };
    if (!std::isfinite(fx))
        fx = infinity;
    const double golden = 0.5 * (3 - std::sqrt(5.0));
    double v = x;
    double w = x;
    double fv = fx;
    double fw = fx;
    double d = 0;
    double e = 0;
    for (int pass = 0; pass < 100; ++pass) {
        const double middle = 0.5 * (a + b);
        const double tolerance1 = Noise::ofExtremePlace(x) + tolerance / 3;
        const double tolerance2 = 2 * tolerance1;
        // The search ends with a bracket about 4 tolerance1 wide.
        if (std::abs(x - middle) <= tolerance2 - 0.5 * (b - a))
            break;
        bool parabolic = false;
        if (std::abs(e) > tolerance1) {
            // The parabola through x, w and v; not finite where one of
            // them has no value, and then a golden step is taken.
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::abs(q);
            r = e;
            if (std::isfinite(p) && std::isfinite(q) && q != 0 && std::abs(p) < std::abs(0.5 * q * r)
                && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                const double u = x + d;
                if (u - a < tolerance2 || b - u < tolerance2)
                    d = x < middle ? tolerance1 : -tolerance1;
                parabolic = true;
            }
        }
        if (!parabolic) {
            e = (x >= middle ? a : b) - x;
            d = golden * e;
        }
        const double u = x + (std::abs(d) >= tolerance1 ? d : (d > 0 ? tolerance1 : -tolerance1));
        const double fu = value(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return { x, fx, b - a };
}

// Where a sample is an end of a bracket, f this part of the way to the
// other end tells whether f falls between them.
constexpr double EndProbe = 1e-6;
// A sample this many times the size of the function near it may have
// fallen next to a pole: few smooth functions grow so much between samples,
// and Poles::polesBetween tells whether it did. A screen of cost only: a
// sample it passes over is searched as any other, and runsIntoPole asks the
// one pole rule of where that search ends.
constexpr double PoleJump = 1e6;
// Halvings that place such a pole, down to the spacing of doubles.
constexpr int PoleHalvings = 64;
// A pole is told by how f falls as the search closes in: from half the
// bracket (`reach`) to the geometric middle between reach and the search's
// last bracket, and on from there to the place found, which is a like
// factor nearer. Poles::runsOff judges the two falls, as every pole test
// does: at a smooth minimum, a kink or a cusp like |x|^p (p down to about
// 1/5) the second is a small part of the first, at a pole of a power the
// larger, at ln's about the same.
// A bracket less than this many times as wide as the search's last one
// (a place far from 0 in a narrow bracket) is too narrow to tell a pole:
// the three readings would lie nearer together than the square root of
// the factor the pole rule reads at, 1/Poles::Approach.
constexpr double PoleZoom = 1 / Poles::Approach;

// Whether f, whose smallest value between low and high the search found,
// falls without bound there (a pole). The falls are judged against each
// other, not against the size of f or the values at the samples, so that
// a sample beside the pole's other side (1/x just right of 0, in a search
// for its least value) or on a root neither hides a pole nor makes one.
// At each distance f is read on both sides of the place found (inside the
// bracket, where it has a value) and the smaller value taken, so that a
// jump the search closed in on from its lower side is no pole.
template <typename F> bool runsIntoPole(const F& f, const BracketedMinimum& found, double low, double high)
{
    if (high < low)
        std::swap(low, high);
    const double reach = 0.5 * (high - low);
    if (!(reach >= PoleZoom * found.resolution))
        return false;
    const auto smallestAt = [&](double distance) {
        double smallest = std::numeric_limits<double>::infinity();
        for (const double u : { found.x - distance, found.x + distance }) {
            if (u >= low && u <= high) {
                const double v = f(u);
                if (std::isfinite(v))
                    smallest = std::min(smallest, v);
            }
        }
        return smallest;
    };
    const double far = smallestAt(reach);
    const double middle = smallestAt(std::sqrt(reach * found.resolution));
    return far > found.value && Poles::runsOff(far, middle, found.value);
}

// A sample and its size |f(x)|; a size below 0 where there is no sample.
struct SampleSize {
    double x = 0;
    double size = -1;
};

// Whether the sample fell next to a pole, `magnitude` being |f| (0 or not
// finite where f has no value): it towers over the function's scale near
// it, the sizes of its neighbours and of |f| halfway to them. A neighbour on
// a root of f is tiny beside every sample (cos at pi/2 is 6e-17), but
// halfway to it |f| is of the sample's own size, while beside a pole all of
// them are far below it. |f| halfway is read only where the neighbours
// alone let the sample tower over them; the pole itself, placed between the
// neighbours, only where it towers over all of them (a narrow finite peak
// towers too, but |f| does not run off there).
template <typename F>
bool besidePole(
    const F& magnitude, const SampleSize& sample, const SampleSize& before, const SampleSize& after)
{
    double scale = std::max(before.size, after.size);
    if (!(scale > 0 && sample.size > PoleJump * scale))
        return false;
    for (const SampleSize* neighbour : { &before, &after }) {
        if (neighbour->size >= 0)
            scale = std::max(scale, magnitude(0.5 * (sample.x + neighbour->x)));
    }
    if (!(sample.size > PoleJump * scale))
        return false;
    const double low = before.size >= 0 ? before.x : sample.x;
    const double high = after.size >= 0 ? after.x : sample.x;
    return !Poles::polesBetween(
        magnitude, std::min(low, high), std::max(low, high), 0.5 * std::abs(high - low), PoleHalvings)
                .empty();
}

// The least value found near samples, or that f falls without bound there.
struct SampledLeast {
    bool pole = false;
    // The sample holding the least value; -1 where a search between the
    // samples found a smaller one (at x), or where no sample has a value.
    int sample = -1;
    double x = 0;
    double value = std::numeric_limits<double>::infinity();
};

// The least value of f near the n samples at x (rising or falling), where
// `sampleValue(j)` is f(x[j]) (not a finite number where f has none), and
// whether f falls without bound there instead. A pole lies beside a valley
// of the samples, whether or not that valley holds the least sample: each
// sample at or below its neighbours and below one of them, and the least
// sample, is searched between its neighbours (at an end of the samples,
// where f falls a little way in), and every search tells whether it ran
// into a pole. Beside a sample without a value f may fall unseen towards
// it (to 0 for x ln|x| at 0, without bound for ln x): it is searched there
// where f, as near that sample as the search tells places apart, lies below
// the sample with a value. `tolerance` is the searches' (bracketedMinimum).
template <typename F, typename Values>
SampledLeast leastNearSamples(const F& f, const double* x, const Values& sampleValue, int n, double tolerance)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const auto valueAt = [&](int j) {
        const double v = sampleValue(j);
        return std::isfinite(v) ? v : infinity;
    };
    SampledLeast least;
    for (int j = 0; j < n; ++j) {
        const double v = valueAt(j);
        if (v < least.value)
            least = { false, j, x[j], v };
    }
    if (least.sample < 0)
        return least;
    const int best = least.sample;
    const auto sizeAt = [&](int j) {
        SampleSize size;
        if (j >= 0 && j < n)
            size = { x[j], std::abs(valueAt(j)) };
        return size;
    };
    const auto magnitude = [&f](double u) { return std::abs(f(u)); };
    // Searches between low and high from start, where f is below its
    // values at both.
    const auto search = [&](double low, double high, double start, double startValue) {
        if (high < low)
            std::swap(low, high);
        const BracketedMinimum found = bracketedMinimum(f, low, high, start, startValue, tolerance);
        if (runsIntoPole(f, found, low, high))
            least.pole = true;
        else if (found.value < least.value)
            least = { false, -1, found.x, found.value };
    };
    // Searches between x[j] and x[k] where f `distance` from x[from] (one of
    // them) towards the other lies below v = f(x[j]).
    const auto searchWhereFalling = [&](int j, double v, int k, int from, double distance) {
        const int to = from == j ? k : j;
        const double probe = x[from] + (x[to] > x[from] ? distance : -distance);
        const double probeValue = f(probe);
        if (probeValue < v)
            search(x[j], x[k], probe, probeValue);
    };
    // Beside a sample without a value, f is read as near it as the search
    // tells places apart: ln x - 20x rises from -20 at 1 to -3.996 at 0.05
    // and falls below -20 only within 2e-9 of 0.
    const auto searchBesideGap = [&](int j, double v, int k) {
        const double gap = std::abs(x[j] - x[k]);
        searchWhereFalling(j, v, k, k, std::min(0.5 * gap, Noise::ofExtremePlace(x[k]) + tolerance));
    };
    // The values of the samples before j, at j and after it, each read once;
    // a missing neighbour at an end counts as level with the sample.
    double v = valueAt(0);
    double before = v;
    for (int j = 0; j < n && !least.pole; ++j) {
        const double after = j + 1 < n ? valueAt(j + 1) : v;
        if (v != infinity && (j == best || (v <= before && v <= after && (v < before || v < after)))) {
            if (besidePole(magnitude, sizeAt(j), sizeAt(j - 1), sizeAt(j + 1))) {
                least.pole = true;
                break;
            }
            if (j > 0 && j + 1 < n) {
                search(x[j - 1], x[j + 1], x[j], v);
            } else if (n >= 2) {
                const int next = j > 0 ? j - 1 : 1;
                searchWhereFalling(j, v, next, j, std::abs(x[next] - x[j]) * EndProbe);
            }
        }
        if (v != infinity && before == infinity && j > 0 && !least.pole)
            searchBesideGap(j, v, j - 1);
        if (v != infinity && after == infinity && j + 1 < n && !least.pole)
            searchBesideGap(j, v, j + 1);
        before = v;
        v = after;
    }
    return least;
}

// Whether |f| has no bound near the n samples at x with the sizes |f(x)|
// (0 where f has no value), `magnitude` being |f|: the largest value of |f|
// near them, the least of -|f|. A sample of size 0 (a root, or no value)
// counts as none, beside which |f| may grow unseen.
template <typename F> bool poleNearSamples(const F& magnitude, const double* x, const double* size, int n)
{
    if (n < 1)
        return false;
    const auto negative = [&magnitude](double u) { return -magnitude(u); };
    const auto negativeSize
        = [size](int j) { return size[j] > 0 ? -size[j] : std::numeric_limits<double>::infinity(); };
    return leastNearSamples(negative, x, negativeSize, n, 1e-12 * std::abs(x[n - 1] - x[0])).pole;
}

// The steps of a golden-section search over the bracket [low, high], for
// callers whose extreme has a corner (a distance, a modulus), where the
// parabolic steps of bracketedMinimum gain nothing, or who stop by rules of
// their own. Two inner places, left < right, split the bracket in the golden
// ratio; each cut keeps the part around the inner place the caller chose
// and puts the next inner place into it, which `readNew` reads. Where the
// bracket is as narrow as doubles allow, the places are no longer in order.
template <typename F> struct GoldenSection {
    // (√5 − 1)/2, the part of the bracket each cut keeps.
    static constexpr double Part = 0.6180339887498949;

    GoldenSection(const F& f, double low, double high)
        : f(f)
        , low(low)
        , high(high)
        , left(high - Part * (high - low))
        , right(low + Part * (high - low))
    {
    }

    bool ordered() const { return low < left && left < right && right < high; }
    // The values at both inner places, the left one first.
    void readInner()
    {
        leftValue = f(left);
        rightValue = f(right);
    }
    // Keeps [low, right] (`keepLeft`) or [left, high]: the kept inner place
    // becomes the outer one of the new pair, its value with it, and the
    // other end takes the value of the place it moved to.
    void cut(bool keepLeft)
    {
        if (keepLeft) {
            high = right;
            highValue = rightValue;
            right = left;
            rightValue = leftValue;
            left = high - Part * (high - low);
            newIsLeft = true;
        } else {
            low = left;
            lowValue = leftValue;
            left = right;
            leftValue = rightValue;
            right = low + Part * (high - low);
            newIsLeft = false;
        }
    }
    // The value at the inner place the last cut put.
    double readNew()
    {
        double& value = newIsLeft ? leftValue : rightValue;
        value = f(newIsLeft ? left : right);
        return value;
    }
    double newPlace() const { return newIsLeft ? left : right; }

    const F& f;
    double low;
    double high;
    double left;
    double right;
    double leftValue = 0;
    double rightValue = 0;
    // The values at the ends, where the caller gave them: each cut moves
    // an end onto an inner place and takes its value.
    double lowValue = 0;
    double highValue = 0;
    bool newIsLeft = false;
};

// The plain searches of a bracket, whose every step is a halving or a
// golden-section cut: for callers whose function may jump, fall off its
// defined part or read no more than a side of the place, where the
// interpolating steps above gain nothing.

// Halvings that take a bracket down to neighbouring doubles, whatever its
// width: a turning point, or any change of sign, placed as closely as
// doubles allow.
constexpr int TurningHalvings = 64;
// Halvings of bisect: a bracket a few Newton steps wide comes down to
// about a billionth of itself.
constexpr int BisectionHalvings = 30;
// Golden-section steps that take a bracket of a few difference steps down
// to the resolution of doubles.
constexpr int GoldenSteps = 90;

// Halves the bracket from `near` to `far`, whose ends lie on the two sides of
// a zero (side(u) gives +1 or -1 for the side u lies on, 0 where it cannot
// tell), down to two neighbouring doubles, or to `width` when that is wider;
// each end stays on its side. The halving ends early at a place whose side
// cannot be told.
template <typename Side>
void narrowToSignChange(const Side& side, double& near, double& far, int nearSide, double width = 0)
{
    for (int i = 0; i < TurningHalvings; ++i) {
        if (std::abs(far - near) <= width)
            break;
        const double middle = near + (far - near) / 2;
        if (middle == near || middle == far)
            break;
        const int s = side(middle);
        if (s == 0)
            break;
        (s == nearSide ? near : far) = middle;
    }
}

// Where `value` reaches `target` between x0 and x1 (whose values are v0 and
// v1): the end with the larger value is the high end (x0 when they tie), and
// each halving keeps the end on the other side of the target.
struct Bisection {
    double high;
    double low;
    double middle; // the last midpoint
    double middleValue; // the value there
};

template <typename Value>
Bisection bisect(double x0, double v0, double x1, double v1, double target, const Value& value)
{
    Bisection b;
    b.high = v1 > v0 ? x1 : x0;
    b.low = v1 > v0 ? x0 : x1;
    b.middle = x0;
    b.middleValue = v0;
    for (int i = 0; i < BisectionHalvings; ++i) {
        b.middle = (b.high + b.low) / 2;
        b.middleValue = value(b.middle);
        (b.middleValue > target ? b.high : b.low) = b.middle;
    }
    return b;
}

// Where f is smallest (largest without `minimum`) between low and high,
// where it has a single extreme. Golden section: each step keeps the part of
// the bracket that holds the smaller (larger) of two inner values, down to
// the resolution of doubles.
template <typename Value> double extremeBetween(const Value& f, double low, double high, bool minimum)
{
    const auto better = [minimum](double a, double b) { return minimum ? a < b : a > b; };
    GoldenSection<Value> search(f, low, high);
    search.readInner();
    for (int i = 0; i < GoldenSteps && search.ordered(); ++i) {
        search.cut(better(search.leftValue, search.rightValue));
        search.readNew();
    }
    return better(search.leftValue, search.rightValue) ? search.left : search.right;
}

// Where g comes nearest 0 between low and high from the side `sign` gives
// (1: g above 0 there, -1: below), where it has a single such valley (the
// gap between two curves that touch, a curve that touches the axis);
// places without a value are never nearest.
template <typename Value> double valleyBottom(const Value& g, double low, double high, double sign)
{
    const auto toward0 = [&g, sign](double u) {
        const double v = g(u);
        return HasValue(v) ? sign * v : std::numeric_limits<double>::infinity();
    };
    return extremeBetween(toward0, low, high, true);
}
