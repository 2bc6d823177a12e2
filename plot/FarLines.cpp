#include "plot/FarLines.h"

#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RichardsonTableau.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace FarLines
{

// The readings lie at √2 times the powers of two: no such x lies on a whole
// number or a simple fraction, where a periodic function would repeat
// itself. They reach this many doublings out first (about 9.5e7), and where
// those decide no line, this many (about 5e13): beyond that x keeps fewer
// than seven bits of fraction, and a function of its fraction (x - ⌊x⌋)
// would read the same at every reading.
constexpr double Start = 1.4142135623730951;
constexpr int FirstReach = 26;
constexpr int FurthestReach = 45;
// At least this many readings in a row, the furthest out that have values,
// decide a line.
constexpr int Least = 8;
// Each reading is read again this part further out, between it and the
// next, where a function that only seemed to settle at the readings (a
// period that divides them) shows that it does not.
constexpr double Beside = 0.2718281828459045;

// A limit extrapolated as a series in 1/x: its last few readings, and each
// read again beside, stay at the limit within this part of the function's
// scale (or of the limit), and f(x) - slope x within the rounding of f(x)
// more.
constexpr int Tail = 4;
constexpr double Tolerance = 1e-6;
// The extrapolation stops where its error is this part of the limit (of 1
// at least), or grows again once below the other; a limit is one where the
// error is at most this part of the function's scale (or of the limit)
// then.
constexpr double ClosedError = 1e-13;
constexpr double StopError = 1e-11;
constexpr double Settled = Noise::SettledShare;
// An extrapolation is known within this many times its error estimate: the
// band its neighbours in the tableau keep to (Ridders' stop).
constexpr double ErrorBand = 2;
// Readings that settle as a series only beyond a scale far from 1
// (x/(x + 10^9), whose readings come to 1 only past 10^9): extrapolated from
// the nearest reading out of which they do, at least Least of them. There
// the readings, and apart from them those beside them, extrapolate to one
// limit, each far closer than this part of how far the readings themselves
// stand from it: values that only lie near the limit (sin x / x far out,
// below any tolerance of the function's scale) do not.
constexpr double SeriesFit = 1e-6;
constexpr double Shrink = 0.75;
// Readings that come to their limit faster than any power of x (b^(-x²))
// stand off it by more than its tolerance at one reading and on it, to
// their rounding, at the next: from one reading to the next they came at
// least this many times closer to it (b^-6, 1/64 for b = 2, whose reading
// at 2^(3/2) is b^-8). Readings whose digits run out (x(√(x² + 1) - x))
// stand off their last value by about as much as those before them.
constexpr double FastApproach = 1.0 / 16;
// Readings beyond those that decided a line, in a row, that move away from
// it tell that the function has not come to it (movesAway).
constexpr int AwayReadings = 3;

// A limit the readings narrow into: over this many stretches of this many
// doublings each, the middle half of the readings (and of those beside
// them) narrows at least by this ratio per doubling (a little slower than
// that of x^(-1/5)).
// The limit is then the extrapolation of readings that come to it from one
// side, or the band of an oscillation with the rest of the way, as a
// geometric series of bands, about it; either within this part of the
// function's scale (or of the limit), and taken as the number of the fewest
// digits there. Normed to the band's narrowing, an oscillation that dies
// away keeps its readings within this many times the width of its middle
// half: tan x / x, whose poles reach out of any band, has none.
constexpr int BandStretches = 3;
constexpr int BandDoublings = 8;
constexpr double SlowestRatio = 0.88;
constexpr double Narrow = 1e-4;
constexpr double MostOutlier = 6;

// The values of f at the readings of one side, read out as far as asked.
class Readings
{
public:
    Readings(const Value& f, double direction)
        : f(f)
        , direction(direction)
    {
    }

    // Reads on out to `reach` doublings. True when the readings in a row
    // that reach out furthest, at least Least of them, are new: they decide
    // something the readings before did not.
    bool readTo(int reach)
    {
        const int before = last;
        readOn(reach);
        for (int j = reach; j > last; --j)
            if (HasValue(values[j])) {
                last = j;
                break;
            }
        // A reading whose beside, a little further out, has no value lies at
        // the edge of where f has values: the readings that decide stand
        // before it. 75e^(x/37)/(34 + 420e^(x/37)) has none past about
        // 420,000, where e^(x/37) overflows even extended values, and its
        // reading at 370,728 is the last.
        if (last > before && !HasValue(besideValue(last)))
            last = last > 0 && HasValue(values[last - 1]) ? last - 1 : before;
        if (last < 0 || last == before)
            return false;
        first = last;
        while (first > 0 && HasValue(values[first - 1]))
            --first;
        return last - first + 1 >= Least;
    }

    // Reads on out to `reach` doublings, leaving the row that decides as it
    // is.
    void readOn(int reach)
    {
        for (int j = read + 1; j <= reach; ++j) {
            x[j] = direction * Start * std::ldexp(1.0, j);
            values[j] = f(x[j]);
            besideRead[j] = false;
            roundings[j] = besideRoundings[j] = std::numeric_limits<double>::quiet_NaN();
        }
        read = std::max(read, reach);
    }

    double at(int j) const { return x[j]; }
    double value(int j) const { return values[j]; }
    double besideAt(int j) const { return x[j] * (1 + Beside); }
    double besideValue(int j)
    {
        if (!besideRead[j]) {
            besides[j] = f(besideAt(j));
            besideRead[j] = true;
        }
        return besides[j];
    }

    // The rounding the value `value` read at `xRead`, one of the readings or
    // one beside them, carries (Noise::carriedAt), measured once at each.
    double rounding(double xRead, double value)
    {
        const int j = std::ilogb(std::abs(xRead) / Start);
        double* kept = nullptr;
        if (j >= 0 && j <= read)
            kept = xRead == at(j) ? &roundings[j] : xRead == besideAt(j) ? &besideRoundings[j] : nullptr;
        if (!kept)
            return Noise::carriedAt(f, xRead, value, direction);
        if (std::isnan(*kept))
            *kept = Noise::carriedAt(f, xRead, value, direction);
        return *kept;
    }

    // The readings in a row that reach out furthest.
    int first = -1;
    int last = -1;

private:
    const Value& f;
    const double direction;
    int read = -1;
    std::array<double, FurthestReach + 1> x {};
    std::array<double, FurthestReach + 1> values {};
    std::array<double, FurthestReach + 1> besides {};
    std::array<bool, FurthestReach + 1> besideRead {};
    std::array<double, FurthestReach + 1> roundings {};
    std::array<double, FurthestReach + 1> besideRoundings {};
};

// What the limits below read of the readings: u(x, f(x)) (f itself,
// f(x)/x, f(x) - slope x), the size its limit is decided against, and the
// tolerance of each reading about the limit.
using Reading = std::function<double(double x, double value)>;
using Size = std::function<double(double limit)>;
using Spread = std::function<double(double x, double value, double limit)>;

// Whether the readings came to `limit` as they reach out, rather than fell
// onto it where their digits ran out: where every reading of u from `from`
// on is the limit itself, the last one before that is not lies within
// `spread` of it, or stands at most FastApproach times as far from it as
// the reading before it. The readings of x(√(x² + 1) - x) are 0 from where
// x² + 1 rounds to x², while those before stand at 1/2; e^x far left comes
// to 0 from values of 10^-300; 4^(-x²) - 1/4 comes to -1/4 from 1.5 x 10^-5
// off it, 4000 times closer than the reading before, and is -1/4 to its
// rounding from the next one on.
bool cameToLimit(Readings& r, const Reading& u, const Spread& spread, double limit, int from)
{
    for (int j = r.last; j >= r.first; --j) {
        const double reading = u(r.at(j), r.value(j));
        if (reading == limit)
            continue;
        if (j >= from || std::abs(reading - limit) <= spread(r.at(j), r.value(j), limit))
            return true;
        return j > r.first
            && std::abs(reading - limit) <= FastApproach * std::abs(u(r.at(j - 1), r.value(j - 1)) - limit);
    }
    return true;
}

// A limit the readings decide: its value, how far it is known, and whether
// it was read from the band the readings narrow into.
struct Limit {
    bool found = false;
    double value = 0;
    double knownTo = 0;
    bool banded = false;
    // Where no limit was decided though the readings settled as a series
    // from the nearest on: the furthest reading the extrapolation read, and
    // the limit it gave (`value`); -1 otherwise.
    int settledAt = -1;
};

// The limit of u as a series in 1/x: the readings Richardson extrapolated
// from `from` out to where rounding spoils them (f(x) - slope x loses the
// digits of f(x) as x grows), if the extrapolation settles within a small
// part of size(limit) and the readings come no farther from it as they
// reach out. With `settledThere`, the last readings and those beside them
// each stay at the limit within `spread`; else the readings and those
// beside them extrapolate to one limit, far closer than the readings stand
// from it (SeriesFit). The last readings, where none of them differs
// from another at all (e^x far left), are the limit itself. `own`: the
// rounding of a reading's own size, which costs no readings.
Limit seriesLimit(Readings& r, const Reading& u, const Size& size, const Spread& spread,
    const Spread& rounding, const Spread& own, const Spread& drift, int from, bool settledThere)
{
    // Read in units of the size of the last reading, so that the tableau's
    // own bounds (of 1 at least) are parts of it.
    const double unit = size(u(r.at(r.last), r.value(r.last)));
    if (!(unit > 0) || !std::isfinite(unit))
        return Limit();
    int settledAt = from;
    // The best extrapolation lies within the band of the one it bettered,
    // or within the rounding of the size of the reading that made it, as
    // those of a series do; the readings of an oscillation that dies away
    // (f(x) - x of x + sin(x)/x) extrapolate to values that leap far out of
    // each other's bands however small each band is (-2.5 x 10^-6 within
    // 1.5 x 10^-8, then 8 x 10^-8 within 5 x 10^-9): no number. Earlier
    // leaps, where a rational function's nearest readings stand beside its
    // poles, are passed over.
    const auto extrapolated = [&](bool beside, double& error) {
        RichardsonTableau tableau(2, StopError);
        bool leapt = false;
        for (int j = from; j <= r.last && !tableau.settled(ClosedError); ++j) {
            const double x = beside ? r.besideAt(j) : r.at(j);
            const double value = beside ? r.besideValue(j) : r.value(j);
            const double last = tableau.best;
            const double lastError = tableau.error;
            if (tableau.add(u(x, value) / unit)) {
                leapt = !(std::abs(tableau.best - last)
                    <= ErrorBand * (lastError + tableau.error) + own(x, value, tableau.best * unit) / unit);
            }
            settledAt = beside ? settledAt : j;
        }
        error = tableau.error * unit;
        return leapt ? std::numeric_limits<double>::quiet_NaN() : tableau.best * unit;
    };
    double error = 0;
    double limit = extrapolated(false, error);
    if (!std::isfinite(limit) || !(error <= Settled * size(limit)))
        return Limit();
    Limit unsettled;
    unsettled.value = limit;
    unsettled.settledAt = settledAt;
    // Each reading from `start` on stands no farther from the limit than
    // the one before it, within `drift`: readings that move away from it as
    // they reach out (1/(1 + (x/10^13)^2), whose readings before 10^8 are 1
    // to their rounding) have not come to it.
    // Where `moved` is asked, one of them at least stands farther from it
    // than its drift: readings that all stay at one value to their rounding
    // (tan^-1(x/10^15) / x before 10^8) tell nothing of where they go.
    // The drift, which measures the rounding a reading carries, is asked
    // only where the reading stands farther than the one before, or where
    // none has yet been seen to stand farther than its drift.
    const auto cameCloser = [&](int start, bool moved) {
        double before = std::numeric_limits<double>::infinity();
        bool away = false;
        for (int j = start; j <= r.last; ++j) {
            const double distance = std::abs(u(r.at(j), r.value(j)) - limit);
            if (!(distance <= before) && !(distance <= before + drift(r.at(j), r.value(j), limit)))
                return false;
            away = away || (moved && distance > drift(r.at(j), r.value(j), limit));
            before = distance;
        }
        return away || !moved;
    };
    // Whether the extrapolation's error fits the readings: a small part of
    // how far the last reading stands from the limit (of the readings
    // beside, with `beside`), and that reading's rounding.
    const auto fits = [&](bool beside, double error) {
        const double x = beside ? r.besideAt(r.last) : r.at(r.last);
        const double value = beside ? r.besideValue(r.last) : r.value(r.last);
        const double part = SeriesFit * std::abs(u(x, value) - limit);
        return error <= part || error <= part + rounding(x, value, limit);
    };
    if (settledThere) {
        if (!cameCloser(r.last - Tail + 1, false))
            return unsettled;
        for (int j = r.last - Tail + 1; j <= r.last; ++j) {
            const double besideValue = r.besideValue(j);
            if (!HasValue(besideValue))
                return unsettled;
            if (!(std::abs(u(r.at(j), r.value(j)) - limit) <= spread(r.at(j), r.value(j), limit))
                || !(std::abs(u(r.besideAt(j), besideValue) - limit)
                    <= spread(r.besideAt(j), besideValue, limit)))
                return unsettled;
        }
    } else {
        if (!cameCloser(from, true) || !fits(false, error))
            return unsettled;
        for (int j = from; j <= r.last; ++j)
            if (!HasValue(r.besideValue(j)))
                return unsettled;
        double besideError = 0;
        const double besideLimit = extrapolated(true, besideError);
        if (!fits(true, besideError) || !(std::abs(besideLimit - limit) <= Settled * size(limit)))
            return unsettled;
    }
    // The extrapolation tells the limit no closer than its band: where the
    // readings carry the rounding of larger parts (x(√(x² + 1) - x), whose
    // parts are about x²), it is wide, and 1/2 lies 1.25 x 10^-11 from the
    // extrapolation, which estimates its own error as 1.23 x 10^-11. Nor
    // does it tell the limit closer than the rounding of the size of the
    // furthest reading it read: f(x) - x of x + sin(x)/x far out is
    // sin(x)/x give or take the rounding of x, and its readings, which
    // shrink as 1/x, extrapolate to 8 x 10^-8 within 5 x 10^-9 while the
    // furthest of them carries 1.7 x 10^-7. The limit is the number of the
    // fewest digits within the band.
    const double within = std::max(ErrorBand * error, own(r.at(settledAt), r.value(settledAt), limit));
    const double simplest = SimplestBetween(limit - within, limit + within);
    if (std::isfinite(simplest))
        limit = simplest;
    const double lastReading = u(r.at(r.last), r.value(r.last));
    bool unchanged = true;
    for (int j = r.last - Tail + 1; j < r.last; ++j)
        unchanged = unchanged && u(r.at(j), r.value(j)) == lastReading;
    if (unchanged)
        limit = lastReading;
    if (!cameToLimit(r, u, spread, limit, r.last - Tail + 1))
        return unsettled;
    return { true, limit, std::max(Settled * size(limit), within), false };
}

// The furthest of the readings from `from` on before the first whose
// rounding is more than the tolerance about `limit` they are judged
// within: beyond it the readings have lost the digits that tell the
// limit. x(√(x² + 1) - x), whose parts are about x² and differ by 1/(2x),
// reads 1/2 to its rounding out to about 2 x 10^4, and past 10^8, where
// x² + 1 rounds to x², reads exactly 0 again: the readings are asked out
// from `from` in steps that double, then halved back, so that none of
// those beyond is taken for judged.
int lastJudged(Readings& r, const Spread& spread, const Spread& rounding, double limit, int from)
{
    const auto judged
        = [&](int j) { return rounding(r.at(j), r.value(j), limit) <= spread(r.at(j), r.value(j), limit); };
    int good = from;
    int bad = r.last + 1;
    for (int step = 1; good + step <= r.last; step *= 2) {
        if (!judged(good + step)) {
            bad = good + step;
            break;
        }
        good += step;
    }
    if (bad > r.last) {
        if (good == r.last || judged(r.last))
            return r.last;
        bad = r.last;
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (judged(middle) ? good : bad) = middle;
    }
    return good;
}

// The readings of u over one stretch of doublings, in ascending |x|: at
// the powers of two and, once asked, beside them.
struct Stretch {
    std::array<double, 2 * BandDoublings + 1> readings {};
    std::array<double, 2 * BandDoublings + 1> places {};
    int count = 0;

    void add(double place, double reading)
    {
        int i = count++;
        for (; i > 0 && std::abs(places[std::size_t(i - 1)]) > std::abs(place); --i) {
            places[std::size_t(i)] = places[std::size_t(i - 1)];
            readings[std::size_t(i)] = readings[std::size_t(i - 1)];
        }
        places[std::size_t(i)] = place;
        readings[std::size_t(i)] = reading;
    }
    double first() const { return readings[0]; }
    double last() const { return readings[std::size_t(count - 1)]; }
    double low() const { return *std::min_element(readings.cbegin(), readings.cbegin() + count); }
    double high() const { return *std::max_element(readings.cbegin(), readings.cbegin() + count); }
    // The readings in ascending order, and the width of their middle half:
    // the band without the outliers of a periodic function (tan 40x near its
    // poles).
    std::array<double, 2 * BandDoublings + 1> sorted() const
    {
        std::array<double, 2 * BandDoublings + 1> values = readings;
        std::sort(values.begin(), values.begin() + count);
        return values;
    }
    double middleWidth() const
    {
        const auto values = sorted();
        return values[std::size_t(count - 1 - count / 4)] - values[std::size_t(count / 4)];
    }
    // Whether the readings go one way, with `before` ahead of them.
    bool monotone(double before, bool rising) const
    {
        for (int i = 0; i < count; ++i) {
            const double reading = readings[std::size_t(i)];
            if (rising ? reading < before : reading > before)
                return false;
            before = reading;
        }
        return true;
    }
};

using Stretches = std::array<Stretch, BandStretches>;

// Readings that come to their limit from one side: the last extrapolation
// of the stretches' ends as a geometric series (Aitken's), within its
// difference from the one before (far more than its error where the
// readings come to the limit as a power of x times a logarithm, ln x / x).
// False where the readings do not go one way.
bool fromOneSide(const Stretches& stretches, double& low, double& high)
{
    const bool rising = stretches.back().last() > stretches.front().first();
    double before = stretches.front().first();
    for (const Stretch& stretch : stretches) {
        if (!stretch.monotone(before, rising))
            return false;
        before = stretch.last();
    }
    std::array<double, BandStretches + 1> ends;
    for (int k = 0; k < BandStretches; ++k)
        ends[std::size_t(k)] = stretches[std::size_t(k)].first();
    ends.back() = stretches.back().last();
    const auto extrapolated = [&ends](int k) {
        const double step = ends[std::size_t(k)] - ends[std::size_t(k - 1)];
        const double ratio = step / (ends[std::size_t(k - 1)] - ends[std::size_t(k - 2)]);
        return ratio >= 0 && ratio < 1 ? ends[std::size_t(k)] + step * ratio / (1 - ratio)
                                       : ends[std::size_t(k)];
    };
    const double limit = extrapolated(BandStretches);
    const double size = std::max(std::abs(limit), std::abs(ends.back()));
    const double error = std::abs(limit - extrapolated(BandStretches - 1)) + Noise::ofValues(size, size, 1);
    low = limit - error;
    high = limit + error;
    return std::isfinite(low) && std::isfinite(high);
}

// Readings that oscillate about their limit: the last stretch's band, with
// twice the rest of the way beyond it on either side. False where a reading,
// normed to the narrowing, lies far out of the band of the others.
bool aboutTheLimit(const Stretches& stretches, double ratio, double& low, double& high)
{
    // Each reading's distance from the middle of the last stretch, scaled
    // up by the narrowing from its place to the stretch's start.
    const Stretch& last = stretches.back();
    const double centre = last.sorted()[std::size_t(last.count / 2)];
    const double power = ratio > 0 ? -std::log2(ratio) / BandDoublings : 0;
    for (int k = 1; k < BandStretches; ++k) {
        const Stretch& stretch = stretches[std::size_t(k)];
        Stretch normed;
        for (int i = 0; i < stretch.count; ++i) {
            const double growth
                = std::pow(std::abs(stretch.places[std::size_t(i)] / stretch.places[0]), power);
            normed.add(stretch.places[std::size_t(i)], (stretch.readings[std::size_t(i)] - centre) * growth);
        }
        if (!(normed.high() - normed.low() <= MostOutlier * normed.middleWidth()))
            return false;
    }
    const double rest = (last.high() - last.low()) * ratio / (1 - ratio);
    low = last.low() - 2 * rest;
    high = last.high() + 2 * rest;
    return std::isfinite(low) && std::isfinite(high);
}

// The limit of u as the band its readings narrow into as a power of x does.
// Over three stretches of doublings, the last of them holding the furthest
// reading, the middle half of the readings narrows at least as fast as
// x^(-1/5) from each stretch to the next: a periodic function (sin x,
// tan 40x), whatever its outliers, keeps about the same width, and a slower
// one (1/ln x) narrows less. The readings at the powers of two show whether
// they narrow; those beside them, at other places of an oscillation, must
// agree. The band is known no closer than the furthest reading's `drift`:
// f(x) - slope x moves by the slope's own rounding times x.
Limit bandLimit(Readings& r, const Reading& u, const Size& size, const Spread& spread, const Spread& drift)
{
    const int start = r.last - BandStretches * BandDoublings;
    if (start < r.first)
        return Limit();
    // Each stretch holds the readings at both of its ends, so that each is
    // the one before it, 2^BandDoublings times further out.
    Stretches stretches;
    for (int k = 0; k < BandStretches; ++k)
        for (int j = start + k * BandDoublings; j <= start + (k + 1) * BandDoublings; ++j)
            stretches[std::size_t(k)].add(r.at(j), u(r.at(j), r.value(j)));
    double ratio = 0;
    const auto narrows = [&](double most) {
        for (int k = 1; k < BandStretches; ++k) {
            const double before = stretches[std::size_t(k - 1)].middleWidth();
            const double after = stretches[std::size_t(k)].middleWidth();
            if (!(after <= most * before))
                return false;
            ratio = before > 0 ? after / before : 0;
        }
        return true;
    };
    // The few readings at the powers of two alone only tell a band that
    // does not narrow at all.
    if (!narrows(1))
        return Limit();
    for (int j = start; j < r.last; ++j) {
        const double besideValue = r.besideValue(j);
        if (!HasValue(besideValue))
            return Limit();
        stretches[std::size_t((j - start) / BandDoublings)].add(r.besideAt(j), u(r.besideAt(j), besideValue));
    }
    double low = 0, high = 0;
    if (!narrows(std::pow(SlowestRatio, BandDoublings))
        || !(fromOneSide(stretches, low, high) || aboutTheLimit(stretches, ratio, low, high)))
        return Limit();
    const double reach = drift(r.at(r.last), r.value(r.last), (low + high) / 2);
    low -= reach;
    high += reach;
    const double limit = SimplestBetween(low, high);
    if (!std::isfinite(limit) || !(high - low <= Narrow * size(limit))
        || !cameToLimit(r, u, spread, limit, r.last - BandDoublings))
        return Limit();
    return { true, limit, std::max(limit - low, high - limit), true };
}

// The limit of u: as a series where the readings from the nearest on
// settle as one does (with `near`), or else as the band they narrow into,
// or else (with `settling`) as a series from the nearest reading out of
// which they settle as one does.
Limit limitOf(Readings& r, const Reading& u, const Size& size, const Spread& spread, const Spread& rounding,
    const Spread& own, const Spread& drift, bool near, bool settling)
{
    if (near) {
        Limit limit = seriesLimit(r, u, size, spread, rounding, own, drift, r.first, true);
        if (limit.found)
            return limit;
        // Readings that settled as a series and then lost their digits: the
        // limit is decided from those before the first that has, where they
        // are enough.
        if (limit.settledAt >= 0) {
            const int judged = lastJudged(r, spread, rounding, limit.value, limit.settledAt);
            if (judged < r.last && judged - r.first + 1 >= Least) {
                const int last = r.last;
                r.last = judged;
                limit = seriesLimit(r, u, size, spread, rounding, own, drift, r.first, true);
                r.last = last;
                if (limit.found)
                    return limit;
            }
        }
    }
    const Limit limit = bandLimit(r, u, size, spread, drift);
    if (limit.found || !settling)
        return limit;
    // Out past its scale a series goes one way, each step (from a reading to
    // the next) at most Shrink times the one before, to their rounding: the
    // starts are the readings from which the last ones all do.
    int start = r.last - 1;
    for (; start > r.first; --start) {
        const double before = u(r.at(start), r.value(start)) - u(r.at(start - 1), r.value(start - 1));
        const double after = u(r.at(start + 1), r.value(start + 1)) - u(r.at(start), r.value(start));
        const auto goesOn = [&](double noise) {
            return std::abs(after) <= noise
                || (std::abs(after) <= Shrink * std::abs(before) + noise && after * before > 0);
        };
        if (!goesOn(0)
            && !goesOn(drift(r.at(start), r.value(start), 0) + drift(r.at(start + 1), r.value(start + 1), 0)))
            break;
    }
    for (int from = start; from <= r.last - Least + 1; ++from) {
        const Limit settled = seriesLimit(r, u, size, spread, rounding, own, drift, from, false);
        if (settled.found)
            return settled;
    }
    return Limit();
}

// The slope the furthest readings settle on, known to their rounding,
// where f(x)/x at the last few of them out to the furthest reach is one
// value, as far as `slope` is known; else `slope` as it is. x/3 + ln x / x, whose f(x)/x comes to 1/3 as
// ln x / x² does, which no series in 1/x extrapolates, reads 1/3 to its
// rounding from 10^9 on: the slope the nearer readings extrapolate to is
// 5 x 10^-15 off, which at 10^8 is as much as ln x / x, and f(x) - slope x
// there would not come to 0.
void toFurthestSlope(Readings& r, Limit& slope, const Spread& rounding)
{
    r.readOn(FurthestReach);
    const double furthest = r.value(FurthestReach) / r.at(FurthestReach);
    for (int j = FurthestReach - Tail + 1; j <= FurthestReach; ++j)
        if (!HasValue(r.value(j)) || !(r.value(j) / r.at(j) == furthest))
            return;
    if (!(std::abs(furthest - slope.value) <= slope.knownTo))
        return;
    slope.value = furthest;
    slope.knownTo = rounding(r.at(FurthestReach), r.value(FurthestReach), furthest);
}

// The line the readings decide, if any; with `near` and `settling` as
// limitOf takes them. `banded`: decided from the band of a slowly settling
// or oscillating function, whose limit the readings further out know more
// closely.
Line lineOf(Readings& r, double scale, double beyond, bool near, bool settling, bool& banded)
{
    Line line;
    const Size functionSize = [scale](double limit) { return std::max(std::abs(scale), std::abs(limit)); };
    const Spread relative
        = [&functionSize](double, double, double limit) { return Tolerance * functionSize(limit); };
    // The rounding a reading of f (and of f - slope x) carries, which is how
    // far it may move from its limit from one reading to the next by
    // rounding alone: x²/(x + 1) - x far out carries that of its parts.
    const Spread rounding = [&r](double x, double v, double) { return r.rounding(x, v); };
    const Spread own = [](double, double v, double) { return Noise::ofValues(v, v, 1); };

    // A horizontal asymptote where f tends to a limit.
    const Limit height = limitOf(
        r, [](double, double v) { return v; }, functionSize, relative, rounding, own, rounding, near,
        settling);
    banded = height.banded;
    if (height.found) {
        line.found = true;
        line.height = height.value;
        line.heightKnownTo = height.knownTo;
        return line;
    }
    // An oblique one where f(x)/x tends to a slope and, with it, f(x) -
    // slope x to a limit.
    const Size slopeSize = [](double limit) { return std::abs(limit); };
    const Spread slopeRounding
        = [&rounding](double x, double v, double limit) { return rounding(x, v, limit) / std::abs(x); };
    const Spread slopeOwn
        = [&own](double x, double v, double limit) { return own(x, v, limit) / std::abs(x); };
    Limit slope = limitOf(
        r, [](double x, double v) { return v / x; }, slopeSize,
        [](double, double, double limit) { return Tolerance * std::abs(limit); }, slopeRounding, slopeOwn,
        slopeRounding, near, settling);
    if (!slope.found || !(slope.value != 0))
        return line;
    toFurthestSlope(r, slope, slopeRounding);
    // f - slope x is read to the rounding of f too.
    const Reading intercept = [&slope](double x, double v) { return v - slope.value * x; };
    const Spread interceptSpread = [&relative](double x, double v, double limit) {
        return relative(x, v, limit) + Noise::ofValues(v, v, 1);
    };
    // It moves by the slope's own error times x as well.
    const Spread interceptDrift = [&rounding, &slope](double x, double v, double limit) {
        return rounding(x, v, limit) + slope.knownTo * std::abs(x);
    };
    const Limit cut
        = limitOf(r, intercept, functionSize, interceptSpread, rounding, own, interceptDrift, near, settling);
    if (!cut.found)
        return line;
    banded = slope.banded || cut.banded;
    line.found = true;
    line.oblique = true;
    line.slope = slope.value;
    line.slopeKnownTo = slope.knownTo;
    line.height = cut.value;
    line.heightKnownTo = cut.knownTo;
    line.onLine = true;
    for (int j = r.first; j <= r.last && line.onLine; ++j)
        if (std::abs(r.at(j)) > beyond)
            line.onLine = std::abs(intercept(r.at(j), r.value(j)) - cut.value)
                <= Noise::ofValues(r.value(j), r.value(j), 1);
    return line;
}

// Whether the readings from `from` on move away from the line as they
// reach out: the last AwayReadings of them at least each stand off it by
// more than the rounding they carry and at least 1/Shrink times as far as
// the one before. So do those of 1/(1 + (x/10^17)^2), which are 1 to their
// rounding out to 10^8 and then fall away from it as x² does, and those of
// tan^-1(x/10^20), which lie on y = x/10^20 out to 10^13 and then fall
// below it as x³ does; those of √(x² + x) - x, which lose their digits far
// out, scatter about their line instead, and those of x²/(x + 1) - x stand
// off y = -1 by the rounding of their parts, which doubles as x does.
bool movesAway(Readings& r, const Line& line, int from)
{
    const int start = std::max(from, r.first);
    if (r.last - start + 1 < AwayReadings)
        return false;
    const auto distance = [&r, &line](int j) {
        return std::abs(r.value(j) - (line.oblique ? line.slope * r.at(j) : 0) - line.height);
    };
    for (int j = r.last; j > r.last - AwayReadings; --j) {
        const double before = j > start ? distance(j - 1) : 0;
        const double off = distance(j);
        if (!(Shrink * off >= before) || !(off > Noise::ofValues(r.value(j), r.value(j), 1))
            || !(off > r.rounding(r.at(j), r.value(j))))
            return false;
    }
    return true;
}

Line OnSide(const Value& f, int side, double scale, double beyond)
{
    Readings readings(f, side < 0 ? -1 : 1);
    // A line decided from a band is taken from the furthest readings that
    // decide one: there the band is narrowest. Where rounding spoils them
    // (f(x) - slope x), the nearer readings stand. A series settled from
    // the nearest reading on is taken from the nearer readings only: out
    // where the values of sin x / x are below the extrapolation's tolerance
    // of the function's scale, it would take any values that small for a
    // limit (of tan x / x too), which the band does not, nor a series
    // fitted to how far the readings stand from their limit; that one is
    // asked only where no line was decided otherwise.
    Line found;
    int decidedAt = 0;
    for (const int reach : { FirstReach, FurthestReach }) {
        if (!readings.readTo(reach))
            continue;
        bool banded = false;
        const Line line = lineOf(readings, scale, beyond, reach == FirstReach, !found.found, banded);
        if (!line.found)
            continue;
        found = line;
        decidedAt = reach;
        if (!banded)
            break;
    }
    // A line the nearer readings decided holds where the further ones do
    // not move away from it: a function whose scale lies far out (10^17)
    // keeps its value at x = 0 to its rounding at every nearer reading.
    // Where they do, the line is decided from all the readings as from the
    // further ones.
    if (found.found && decidedAt == FirstReach) {
        readings.readTo(FurthestReach);
        if (movesAway(readings, found, FirstReach + 1)) {
            bool banded = false;
            found = lineOf(readings, scale, beyond, false, true, banded);
        }
    }
    return found;
}

} // namespace FarLines
