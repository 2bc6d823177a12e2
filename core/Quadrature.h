#pragma once

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/Poles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// Integrals of a function of one variable over an interval, right to the
// places results are shown with and the same whatever samples a picture
// drew: an adaptive Gauss-Kronrod rule over the regular parts, and from a
// place where the function runs off without bound (a pole) the improper
// integral where it converges, or the word that it does not.
//
// The function is called as f(x) and answers a double; a value that is no
// finite number makes the total unknown (callers count a place without a
// value as they choose, before it gets here).

namespace Quadrature
{

// A total and a bound of its error: the estimates of the rule, the
// rounding of doubles, and at a pole the part that no sample can reach.
struct Total {
    double value = 0;
    // Infinite where the total is not known.
    double error = 0;
    // The integral of |f|, the scale rounding is measured on.
    double magnitude = 0;
    // The improper integral has no value (it runs off without bound).
    bool diverges = false;
    // Toward a pole f changes sign without end (sin(1/x)/x at 0): the
    // integral of |f| there is no longer |value|.
    bool signChangesWithoutEnd = false;

    bool known() const { return !diverges && std::isfinite(error) && std::isfinite(value); }
    Total& operator+=(const Total& o)
    {
        value += o.value;
        error += o.error;
        magnitude += o.magnitude;
        diverges = diverges || o.diverges;
        signChangesWithoutEnd = signChangesWithoutEnd || o.signChangesWithoutEnd;
        return *this;
    }
};

// The error a total is held to, in parts of its magnitude (the integral of
// |f|, so that a total near 0 of a large f is held to the size of f), and
// the most pieces one regular part is cut into.
constexpr double RelativeTolerance = 2e-15;
constexpr int MostPieces = 1000;
// Halves of a piece whose errors add up to this part of its error or more,
// yet lie within NoiseLevel of their size, and whose values add up to its
// value within NoiseAgreement, are known as well as the rounding of f's
// values lets them be (a feature not yet followed leaves larger errors).
constexpr double NoiseShrink = 0.99;
constexpr double NoiseLevel = 1e-6;
constexpr double NoiseAgreement = 1e-5;
constexpr int NoiseHalvings = 8;

// Abscissas of the 15-point Kronrod rule on [-1, 1] (the odd ones those of
// the 7-point Gauss rule), from the ends to the middle, and the weights.
constexpr double KronrodNodes[8] = { 0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0 };
constexpr double KronrodWeights[8]
    = { 0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
          0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
          0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
          0.204432940075298892414161999234649, 0.209482141084727828012999174891714 };
constexpr double GaussWeights[4] = { 0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327 };

// One piece from a to b (either order: the value takes the sign of b - a).
struct Piece {
    double a = 0;
    double b = 0;
    double value = 0;
    double error = 0;
    double magnitude = 0;
};

template <typename F> Piece kronrodPiece(const F& f, double a, double b)
{
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = f(centre);
    double kronrod = fc * KronrodWeights[7];
    double gauss = fc * GaussWeights[3];
    double magnitude = std::abs(fc) * KronrodWeights[7];
    for (int j = 0; j < 7; ++j) {
        const double step = half * KronrodNodes[j];
        const double f1 = f(centre - step);
        const double f2 = f(centre + step);
        kronrod += KronrodWeights[j] * (f1 + f2);
        magnitude += KronrodWeights[j] * (std::abs(f1) + std::abs(f2));
        if (j % 2 == 1)
            gauss += GaussWeights[j / 2] * (f1 + f2);
    }
    Piece piece;
    piece.a = a;
    piece.b = b;
    piece.value = kronrod * half;
    piece.magnitude = magnitude * std::abs(half);
    // The 7-point rule is the cruder one: the two differ by about its error,
    // which is far more than the 15-point rule's. Not finite where f had a
    // value that is no number.
    piece.error = std::max(std::abs(kronrod - gauss) * std::abs(half), Noise::ofSum(piece.magnitude));
    if (!std::isfinite(piece.value) || !std::isfinite(piece.magnitude))
        piece.error = std::numeric_limits<double>::infinity();
    return piece;
}

// The integral of f over the pieces between consecutive `breaks` (count of
// them, from one end of the interval to the other), each halved where its
// error is the largest until the error is within RelativeTolerance of the
// total's magnitude (or within `enough`, where the total is a part of a
// larger one that asks no more), or the pieces run out. The breaks are
// where the caller knows f to change (its samples), so that no narrow
// feature lies between the first nodes unseen.
template <typename F>
Total regularIntegral(
    const F& f, const double* breaks, int count, double enough = 0, double relative = RelativeTolerance)
{
    Total total;
    if (count < 2)
        return total;
    std::vector<Piece> pieces;
    pieces.reserve(size_t(count) + 64);
    const auto byError = [](const Piece& p, const Piece& q) { return p.error < q.error; };
    double error = 0;
    double magnitude = 0;
    for (int i = 1; i < count; ++i) {
        if (breaks[i] == breaks[i - 1])
            continue;
        pieces.push_back(kronrodPiece(f, breaks[i - 1], breaks[i]));
        error += pieces.back().error;
        magnitude += pieces.back().magnitude;
    }
    std::make_heap(pieces.begin(), pieces.end(), byError);
    // Pieces too narrow to halve keep their error; they leave the heap.
    std::vector<Piece> settled;
    int made = int(pieces.size());
    int noisy = 0;
    while (!pieces.empty() && std::isfinite(error) && error > std::max(enough, relative * magnitude)
        && made < MostPieces) {
        std::pop_heap(pieces.begin(), pieces.end(), byError);
        const Piece worst = pieces.back();
        pieces.pop_back();
        const double middle = 0.5 * (worst.a + worst.b);
        if (middle == worst.a || middle == worst.b) {
            settled.push_back(worst);
            continue;
        }
        const Piece left = kronrodPiece(f, worst.a, middle);
        const Piece right = kronrodPiece(f, middle, worst.b);
        error += left.error + right.error - worst.error;
        magnitude += left.magnitude + right.magnitude - worst.magnitude;
        made += 2;
        // Halves known to NoiseLevel of their size, whose sum is the
        // whole's, but no better known: the rules differ by the rounding of
        // f's values there, which halving again does not lessen. They keep
        // their error and leave the heap; after NoiseHalvings such, the
        // total is as well known as the rounding lets it be.
        const double sum = left.value + right.value;
        const double halvesError = left.error + right.error;
        if (halvesError >= NoiseShrink * worst.error
            && halvesError <= NoiseLevel * (left.magnitude + right.magnitude)
            && std::abs(sum - worst.value) <= NoiseAgreement * std::abs(sum)) {
            settled.push_back(left);
            settled.push_back(right);
            if (++noisy >= NoiseHalvings)
                break;
            continue;
        }
        pieces.push_back(left);
        std::push_heap(pieces.begin(), pieces.end(), byError);
        pieces.push_back(right);
        std::push_heap(pieces.begin(), pieces.end(), byError);
    }
    // Added up again from the pieces, with the rounding of the running
    // updates left out, and compensated (Neumaier).
    double sum = 0;
    double compensation = 0;
    total.error = 0;
    total.magnitude = 0;
    for (const std::vector<Piece>* list : { &pieces, &settled }) {
        for (const Piece& piece : *list) {
            const double next = sum + piece.value;
            compensation += std::abs(sum) >= std::abs(piece.value) ? (sum - next) + piece.value
                                                                   : (piece.value - next) + sum;
            sum = next;
            total.error += piece.error;
            total.magnitude += piece.magnitude;
        }
    }
    total.value = sum + compensation;
    if (!std::isfinite(total.value))
        total.error = std::numeric_limits<double>::infinity();
    return total;
}

template <typename F>
Total regularIntegral(const F& f, double a, double b, double enough = 0, double relative = RelativeTolerance)
{
    const double breaks[2] = { a, b };
    return regularIntegral(f, breaks, 2, enough, relative);
}

// The integral of a model of f toward a pole beyond its last reading, in
// parts of that reading (powerTail), its error, and (where asked) the
// derivatives of its log by the rate and by the power.
struct PartOfModel {
    double value = 0;
    double error = 0;
    double rateSlope = 0;
    double powerSlope = 0;
};

// The integral over s from 0 to infinity of e^(-rate s) (1 + s)^power,
// for rate >= 0: infinite where it diverges (rate 0 and power -1 or more).
// Computed by the double-exponential rule of Boost.Math (exp_sinh), with
// its error estimate; with `slopes`, also the derivatives of its log.
PartOfModel powerTail(double rate, double power, bool slopes = false);

// How near a pole its samples go, in units of the spacing of doubles at
// the pole: there the distance x - pole of a sample is known to a
// hundred-thousandth (the place of the pole itself to the spacing).
constexpr double NearestReach = 1e5;
// How near a pole at 0 its samples go, in parts of the width integrated:
// the doubles go on much nearer, but f at such places may have no number
// (1/x² has none below 1e-154); far enough for a logarithm's tail
// (1/(x ln²x) leaves 1/645 of its integral nearer).
constexpr double DeepestReach = 1e-280;
// The first blocks of the integral from a pole are three decades of the
// distance wide (Poles::Approach, as the other pole tests read), the later
// ones half their distance in ln t, so that a logarithm's factor, which
// changes with ln t, changes by as much from block to block.
constexpr double FirstBlocks = 6.907755278982137; // ln 1000
constexpr double BlockGrowth = 0.5;

// The fewest blocks: each is read at three places, which give a model of
// the function beyond it, and three models are judged together.
constexpr int FewestBlocks = 4, ReadingsPerBlock = 3;

// The model of f toward a pole, in u = ln t (t the distance), is
// g(u) = f t = A e^(rate u) |u|^power: rate = 1 - p for a power t^-p, and
// power that of a logarithm's factor. A rate that changes f t by less than
// this part over the distance from u = 0 to the readings is no rate (the
// log of the model then decides), nor a power this near -1.
constexpr double FlatRate = 1e-6, FlatPower = 1e-6;

// The model error, the difference of the two models' parts beyond the
// readings, at which the blocks stop: well within the places shown.
constexpr double ModelTolerance = 1e-12;

// The relative rounding of a reading of f t: f's own, and the log of it.
constexpr double ReadingRounding = Noise::ValueRounding;

// A model decides only where its integral over the deepest block lies
// within this part of the integral of f t there.
constexpr double ModelMiss = 1e-3;

// The readings toward a pole a judgement is made from: placed[j] in u (the
// distance in ln t, below 0), read[j] of f t there, three a block from the
// far side toward the pole, `last` the deepest.
struct PoleReadings {
    const double* placed = nullptr;
    const double* read = nullptr;
    int last = 0;
    // Where the blocks end (the lower end of the deepest block), and that
    // block's upper end and the integral of f t over it, which the model
    // through its readings must give back.
    double end = 0;
    double blockTop = 0;
    double blockIntegral = 0;
    // The relative error of a reading.
    double rounding = ReadingRounding;
};

// What the models say of the integral of f t over u below the blocks: it
// diverges, or it has `tail`, known to `error`.
struct PoleJudgement {
    bool usable = false;
    bool diverges = false;
    double tail = 0;
    double error = 0;
};

// The judgement of the integral of f t below the blocks from the models
// through the readings of the last three blocks (Quadrature.cpp says how):
// where f t has no rate toward the pole, also one logarithm deeper; and
// only where the model gives back the integral over the deepest block.
PoleJudgement judgeBeyondReadings(const PoleReadings& readings);

// f read toward a pole from one side (`side` 1 above it, -1 below), at the
// distance t from it, and as f t at u = ln t, the integrand over u.
template <typename F> struct TowardPole {
    const F& f;
    double pole = 0;
    double side = 1;

    // f t at u: t is the distance of the place read from the pole, exact
    // where it is no more than the pole's size.
    double inLogarithm(double u) const
    {
        const double x = pole + side * std::exp(u);
        return f(x) * (side * (x - pole));
    }
    // The same, and where it was read, in ln t.
    double readingAt(double u, double& placed) const
    {
        const double x = pole + side * std::exp(u);
        const double t = side * (x - pole);
        placed = std::log(t);
        return f(x) * t;
    }
};

// Where the blocks from a pole lie, in u = ln t: from `top`, the far end,
// down to `bottom`, the nearest place read (NearestReach, DeepestReach, or
// the last place where f has a value). `tooNear`: the far end lies too
// near the pole to tell it from a steep rise; `withoutValues`: f has no
// value anywhere toward the pole on this side.
struct PoleStretch {
    double top = 0;
    double bottom = 0;
    // The spacing of doubles at the pole.
    double spacing = 0;
    bool tooNear = false;
    bool withoutValues = false;
};

template <typename F> PoleStretch stretchFromPole(const TowardPole<F>& toward, double reach)
{
    PoleStretch stretch;
    const double pole = std::abs(toward.pole);
    stretch.spacing = std::nextafter(pole, std::numeric_limits<double>::infinity()) - pole;
    stretch.top = std::log(reach);
    stretch.bottom = std::log(std::max(NearestReach * stretch.spacing, reach * DeepestReach));
    // Too near another place of the interval to tell a pole from a steep
    // rise: each block must at least halve the distance.
    const auto roomy = [&stretch]() { return stretch.top - stretch.bottom >= FewestBlocks * std::log(2.0); };
    if (!roomy()) {
        stretch.tooNear = true;
        return stretch;
    }
    // Where f has no value that near the pole (the evaluator gives tan x
    // none within 1e-8 of pi/2), the blocks end at the last place it has
    // one, and the readings there.
    const auto readable = [&toward](double u) {
        const double g = toward.inLogarithm(u);
        return std::isfinite(g) && g != 0;
    };
    if (readable(stretch.bottom))
        return stretch;
    double with = stretch.bottom;
    while (with < stretch.top && !readable(with))
        with += FirstBlocks;
    // No value anywhere toward the pole on this side (ln x below 0):
    // nothing runs off here.
    if (!(with < stretch.top)) {
        stretch.withoutValues = true;
        return stretch;
    }
    double without = std::max(stretch.bottom, with - FirstBlocks);
    DefinedEdge::halve(readable, with, without, PoleHalvings);
    stretch.bottom = with;
    stretch.tooNear = !roomy();
    return stretch;
}

// The blocks of the integral from a pole, each integrated over u = ln t
// and read at three places, from the far end toward the pole; from the
// third block on, each is followed by a judgement of what lies beyond. The
// walk gives the total with the least error of those the judgements give
// (its error infinite where none was judged), or where a judgement found
// the integral diverging, the blocks' own total.
template <typename F> class BlockWalk
{
public:
    BlockWalk(const TowardPole<F>& toward, const PoleStretch& stretch)
        : m_toward(toward)
        , m_stretch(stretch)
        // Thinner blocks where the room is short of FewestBlocks full ones.
        , m_fewestWidth(std::min(FirstBlocks, (stretch.top - stretch.bottom) / FewestBlocks))
    {
        m_best.error = std::numeric_limits<double>::infinity();
    }

    void run()
    {
        double high = m_stretch.top;
        m_above = m_toward.inLogarithm(high);
        while (high > m_stretch.bottom && m_readings + ReadingsPerBlock <= MostReadings) {
            const double width
                = m_fewestWidth < FirstBlocks ? m_fewestWidth : std::max(FirstBlocks, -BlockGrowth * high);
            double low = high - width;
            if (low - m_stretch.bottom < 0.5 * m_fewestWidth)
                low = m_stretch.bottom;
            const std::optional<double> block = _block(low, high);
            if (!block || !_judge(low, high, *block))
                break;
            high = low;
        }
        m_blocks.value = m_toward.side * m_sum;
    }

    const Total& best() const { return m_best; }
    const Total& blocks() const { return m_blocks; }
    bool diverges() const { return m_diverges; }
    // f oscillates toward the pole: a block changed faster than its
    // quadrature could follow, or the readings changed sign again and
    // again.
    bool oscillates() const { return m_unfollowed || m_signChanges >= 2; }
    bool unfollowed() const { return m_unfollowed; }

private:
    static constexpr int MostReadings = 32 * ReadingsPerBlock;

    // The block from low to high: its integral over u, added to the
    // blocks', and its three readings, the last at its lower end, so that
    // the deepest model lies as near the pole as can be. None where it is
    // not known, or not followed.
    std::optional<double> _block(double low, double high)
    {
        // No finer than the places can be read there.
        const double readable = m_stretch.spacing / std::exp(low);
        const double enough = RelativeTolerance * m_blocks.magnitude;
        const Total block = regularIntegral([this](double u) { return m_toward.inLogarithm(u); }, low, high,
            enough, std::max(RelativeTolerance, readable));
        if (!block.known())
            return std::nullopt;
        if (block.error > std::max(enough, std::max(NoiseLevel, readable) * block.magnitude)) {
            m_unfollowed = true;
            return std::nullopt;
        }
        m_sum += block.value;
        m_blocks.error += block.error;
        m_blocks.magnitude += block.magnitude;
        for (int j = ReadingsPerBlock - 1; j >= 0; --j, ++m_readings) {
            const double u = j > 0 ? low + (high - low) * j / ReadingsPerBlock : low;
            m_read[m_readings] = m_toward.readingAt(u, m_placed[m_readings]);
            const int before = m_readings - 1;
            m_signChanges += before >= 0 && m_read[m_readings] != 0 && m_read[before] != 0
                && (m_read[m_readings] > 0) != (m_read[before] > 0);
        }
        const double below = m_read[m_readings - 1];
        m_offPlaces += _offPlaces(m_above, below, high - low, readable, block.magnitude);
        m_above = below;
        return block.value;
    }

    // What the places read lying off the ones asked for (by up to half the
    // spacing of doubles, `readable` relative to t) moves a block's total
    // by, at most: f t changes by its log's slope times that, and the slope
    // and size of f t over the block are those of the exponential through
    // the readings at its ends (twice that, for a curve between them).
    static double _offPlaces(double above, double below, double width, double readable, double magnitude)
    {
        if (!std::isfinite(above) || !std::isfinite(below) || above == 0 || below == 0
            || (above > 0) != (below > 0))
            return magnitude * readable / 2;
        const double slope = std::log(above / below) / width;
        const double overBlock = slope == 1 ? width : std::expm1((slope - 1) * width) / (slope - 1);
        return 2 * std::abs(slope) * std::abs(below) * readable / 2 * overBlock;
    }

    // The judgement after the block from low to high with the given
    // integral: false where the walk ends (it diverges, or the model error
    // is within ModelTolerance of the total).
    bool _judge(double low, double high, double block)
    {
        const int k = m_readings - 1;
        if (k < 3 * ReadingsPerBlock - 1)
            return true;
        const PoleJudgement judgement = judgeBeyondReadings({ m_placed, m_read, k, low, high, block });
        if (!judgement.usable)
            return true;
        if (judgement.diverges) {
            m_diverges = true;
            return false;
        }
        const double error = m_blocks.error + judgement.error + m_offPlaces + Noise::ofSum(judgement.tail);
        if (error < m_best.error) {
            m_best.value = m_toward.side * (m_sum + judgement.tail);
            m_best.error = error;
            m_best.magnitude = m_blocks.magnitude + std::abs(judgement.tail);
        }
        return judgement.error > ModelTolerance * (m_blocks.magnitude + std::abs(judgement.tail));
    }

    const TowardPole<F>& m_toward;
    const PoleStretch& m_stretch;
    const double m_fewestWidth;
    // The blocks' total (its value apart, in u), and the best judged.
    Total m_blocks;
    double m_sum = 0;
    Total m_best;
    bool m_diverges = false;
    bool m_unfollowed = false;
    int m_signChanges = 0;
    // The readings (where t is read, in ln t, and f t there), from the far
    // side toward the pole; f t at the upper end of the block being read;
    // and what the places lying off move the blocks' total by.
    double m_placed[MostReadings];
    double m_read[MostReadings];
    int m_readings = 0;
    double m_above = 0;
    double m_offPlaces = 0;
};

// Toward a pole where f oscillates ever faster (sin(1/x)/x at 0), no block
// of ln t can be integrated whole, but each hump of f can: the stretch
// between two neighbouring places where |f| is least (its roots, where it
// changes sign). They are found walking toward the pole in steps of a part
// of the width the next hump is expected to have (from the last two), or of
// the distance before the first two.
constexpr double ScanStep = 1.0 / 32;
constexpr double StepsPerHump = 8;
// A hump found wider or narrower than expected (by more than this factor),
// or before the widths are known, may hide another within a step: it is
// scanned again with a quarter of the step, until two scans agree (a few
// times at most; where they never do, there is no hump).
constexpr double ExpectedWidthFactor = 2;
constexpr int Rescans = 12;
// A hump is no narrower than this many spacings of doubles at the pole (the
// places read there lie off by a millionth of it, at most), nor than this
// part of its distance from the pole: narrower ones are the rounding of f's
// values (e^x - 1 - x near 0 steps with e^x), not an oscillation toward the
// pole (the humps of sin(1/x) are that narrow only within 3e-8 of 0, far
// nearer than they are followed).
constexpr double NarrowestHump = 1e6, NarrowestPart = 1e-7;

// The humps of f toward a pole, one after the other, as distances t from it.
template <typename F> class HumpScan
{
public:
    HumpScan(const TowardPole<F>& toward, double start, double nearest)
        : m_toward(toward)
        , m_at(start)
        , m_nearest(nearest)
    {
    }

    // The next place toward the pole where |f| is least: where f changes
    // sign, or where |f| is least between larger values beside it. False
    // where there is none before the nearest place read.
    bool next(double& place)
    {
        double step = _expectedWidth() / StepsPerHump;
        if (!_scan(step, place, m_least))
            return false;
        // Scans that never agree find no hump but the rounding of f's
        // values (1 - cos x near 0): there is none to follow.
        bool agree = _asExpected(m_at - place);
        for (int rescan = 0; rescan < Rescans && !agree; ++rescan) {
            step /= 4;
            double finer = 0;
            if (!_scan(step, finer, m_least))
                return false;
            agree = std::abs(finer - place) <= AgreeingScans * (m_at - place);
            place = finer;
        }
        if (!agree)
            return false;
        m_widths[2] = m_widths[1];
        m_widths[1] = m_widths[0];
        m_widths[0] = m_at - place;
        m_at = place;
        return true;
    }

    // |f| at the last place found, and how far off it may lie (0 at a root).
    double leastSize() const { return m_least.size; }
    double resolution() const { return m_least.resolution; }

private:
    struct Least {
        double size = 0;
        double resolution = 0;
    };

    // Two scans agree where their places lie this part of the hump apart.
    static constexpr double AgreeingScans = 1e-6;

    double _f(double t) const { return m_toward.f(m_toward.pole + m_toward.side * t); }

    // Whether a hump of this width is as wide as the last three let
    // expect.
    bool _asExpected(double width) const
    {
        const double expected = _expectedWidth();
        return m_widths[2] > 0 && width <= ExpectedWidthFactor * expected
            && width >= expected / ExpectedWidthFactor;
    }

    // Before any hump is known, a part of the distance; then the width of
    // the hump before the last as the widths changed over two humps (the
    // humps may alternate, a wide lobe and a narrow one), or with fewer
    // known, the last as it changed from the one before.
    double _expectedWidth() const
    {
        if (!(m_widths[0] > 0))
            return m_at * ScanStep * StepsPerHump;
        if (!(m_widths[1] > 0))
            return m_widths[0];
        if (!(m_widths[2] > 0))
            return m_widths[0] * std::clamp(m_widths[0] / m_widths[1], 0.25, 2.0);
        return m_widths[1] * std::clamp(m_widths[0] / m_widths[2], 0.25, 2.0);
    }

    // From the last place found, in steps of `widest` at most, and of a
    // part of the distance as the pole nears.
    bool _scan(double widest, double& place, Least& found) const
    {
        const auto size = [this](double t) { return std::abs(_f(t)); };
        const auto stepFrom = [widest](double t) { return std::min(widest, ScanStep * t); };
        // The first step only leaves the place where |f| was least.
        double a = m_at - stepFrom(m_at);
        if (!(a > m_nearest))
            return false;
        double fa = _f(a);
        double beforeSize = size(m_at);
        double before = m_at;
        bool risen = std::abs(fa) > beforeSize;
        for (;;) {
            const double b = a - stepFrom(a);
            if (!(b > m_nearest))
                return false;
            const double fb = _f(b);
            if (fb == 0 || (fa > 0 && fb < 0) || (fa < 0 && fb > 0)) {
                place = bracketedRoot([this](double t) { return _f(t); }, b, fb, a, fa);
                found = { 0, 0 };
                return true;
            }
            const double sizeA = std::abs(fa);
            const double sizeB = std::abs(fb);
            if (risen && sizeA < beforeSize && sizeA <= sizeB) {
                // Searched from b, so that the search's own resolution
                // (relative to the place) is that of the hump's width.
                const BracketedMinimum least = bracketedMinimum(
                    [&size, b](double s) { return size(b + s); }, 0, before - b, a - b, sizeA, 0);
                place = b + least.x;
                found = { least.value, least.resolution };
                return true;
            }
            risen = risen || sizeB > sizeA;
            beforeSize = sizeA;
            before = a;
            a = b;
            fa = fb;
        }
    }

    const TowardPole<F>& m_toward;
    // The last place found, and the widths of the last three humps, the
    // last first.
    double m_at;
    double m_nearest;
    double m_widths[3] = { 0, 0, 0 };
    Least m_least;
};

// Cycles of two humps each, from the far end toward the pole: two halves of
// a period where f changes sign (a lobe of each sign), two periods where it
// does not. Their integrals change smoothly from cycle to cycle, where the
// humps' own alternate; f's mean over a cycle, as f t in u, is read as the
// blocks read f t, and the models through those readings judge the sum of
// the cycles beyond the last (judgeBeyondReadings). Where the humps
// alternate in sign, the integral swings about that sum by a hump's
// integral, and converges only where the humps shrink toward the pole.
//
// The first block of cycles is FirstCycleBlock wide in u, later ones this
// part of their distance in ln t, each of at least ReadingsPerBlock cycles;
// at most MostCycles cycles, each hump integrated to HumpTolerance of its
// size, the cycles stopping where the model error is within CycleTolerance
// of the integral of |f| (cycles cost far more than blocks).
constexpr double FirstCycleBlock = 1, CycleBlockGrowth = 0.1;
constexpr int MostCycles = 8192, MostCyclesPerBlock = 512;
constexpr double HumpTolerance = 1e-9, CycleTolerance = 1e-8;

// One cycle: its integral and the error of that, the larger of its humps'
// sizes, where it lies in u, how far its integral may lie off as a reading
// of f's mean (its ends off the places where |f| is least by up to the
// scan's resolution move it by |f| there times that), and whether its humps
// have opposite signs.
struct Cycle {
    double value = 0;
    double error = 0;
    double swing = 0;
    double high = 0;
    double low = 0;
    double offEnds = 0;
    bool alternates = false;
};

// A hump's integral, with the error of the rule and that of the places read
// lying off by half the spacing of doubles: f moves by its slope times
// that, and over a hump of width w the slope of a lobe of height h adds up
// to about 2h = pi times the hump's integral over w.
template <typename F> Total humpIntegral(const F& f, double low, double high, double spacing)
{
    Total hump = regularIntegral(f, low, high, 0, HumpTolerance);
    hump.error += M_PI * hump.magnitude * (spacing / 2) / (high - low);
    return hump;
}

// The reading of f t a cycle gives: its mean over the cycle in u, at the
// place where an exponential of the given rate has its mean over the cycle.
inline double cycleReading(const Cycle& cycle, double rate, double& placed)
{
    const double width = cycle.high - cycle.low;
    const double x = rate * width;
    placed = cycle.low + (std::abs(x) < 1e-8 ? width / 2 : std::log(std::expm1(x) / x) / rate);
    return cycle.value / width;
}

// Whether the humps' sizes shrink toward the pole: the model through three
// of them (at u, deepest first) has a rate, or without one a power below 0.
bool shrinksTowardPole(const double* u, const double* size);

// The walk of cycles toward a pole: run() gives the integral from the pole
// over its humps, or none where f has no humps toward the pole.
template <typename F> class CycleWalk
{
public:
    CycleWalk(const TowardPole<F>& toward, const PoleStretch& stretch, double reach)
        : m_toward(toward)
        , m_spacing(stretch.spacing)
        , m_narrowest(NarrowestHump * stretch.spacing)
        , m_reach(reach)
        , m_scan(toward, reach, std::max(std::exp(stretch.bottom), m_narrowest))
    {
        m_best.error = std::numeric_limits<double>::infinity();
    }

    std::optional<Total> run()
    {
        double first = 0;
        if (!m_scan.next(first))
            return std::nullopt;
        // Before the first hump.
        m_total = regularIntegral(_distance(), first, m_reach);
        _add(m_total.value);
        m_high = first;
        m_blockHigh = std::log(first);
        m_blockLow = std::min(m_blockHigh - FirstCycleBlock, -FirstCycleBlock);
        Cycle cycle;
        for (int cycles = 0; cycles < MostCycles && m_readings + ReadingsPerBlock <= MostReadings; ++cycles) {
            if (!_nextCycle(cycle))
                break;
            m_block.push_back(cycle);
            m_blockIntegral += cycle.value;
            const int inBlock = int(m_block.size());
            if ((cycle.low > m_blockLow && inBlock < MostCyclesPerBlock) || inBlock < ReadingsPerBlock)
                continue;
            const double blockTop = m_blockHigh;
            const double blockIntegral = m_blockIntegral;
            _readBlock();
            if (m_readings < 3 * ReadingsPerBlock)
                continue;
            if (!_judge(cycle, blockTop, blockIntegral))
                break;
        }
        if (m_diverges) {
            Total total = m_total;
            total.value = m_toward.side * _sum();
            total.diverges = true;
            return total;
        }
        return m_best;
    }

private:
    static constexpr int MostReadings = 64 * ReadingsPerBlock;

    double _sum() const { return m_sum + m_compensation; }

    // f of the distance t from the pole.
    auto _distance() const
    {
        return [this](double t) { return m_toward.f(m_toward.pole + m_toward.side * t); };
    }

    // Added compensated (Neumaier): the humps' integrals alternate in sign.
    void _add(double value)
    {
        const double next = m_sum + value;
        m_compensation
            += std::abs(m_sum) >= std::abs(value) ? (m_sum - next) + value : (value - next) + m_sum;
        m_sum = next;
    }

    // The next two humps from m_high toward the pole: false where they are
    // not both there (none before the nearest place read, or narrower than
    // the places can be read).
    bool _nextCycle(Cycle& cycle)
    {
        cycle = Cycle();
        cycle.high = std::log(m_high);
        cycle.offEnds = m_scan.leastSize() * m_scan.resolution();
        double sign = 0;
        double bottom = m_high;
        for (int h = 0; h < 2; ++h) {
            double low = 0;
            if (!m_scan.next(low) || !(bottom - low >= std::max(m_narrowest, NarrowestPart * low)))
                return false;
            const Total hump = humpIntegral(_distance(), low, bottom, m_spacing);
            cycle.value += hump.value;
            cycle.error += hump.error;
            cycle.swing = std::max(cycle.swing, std::abs(hump.value));
            cycle.alternates = h == 1 && (hump.value > 0) != (sign > 0);
            m_total.magnitude += hump.magnitude;
            sign = hump.value;
            bottom = low;
        }
        cycle.offEnds += m_scan.leastSize() * m_scan.resolution();
        cycle.low = std::log(bottom);
        m_high = bottom;
        _add(cycle.value);
        m_total.error += cycle.error;
        m_alternates = cycle.alternates;
        return true;
    }

    // Three readings of the full block, from cycles a third, two thirds and
    // all the way into it (the last its last cycle), each placed by the
    // rate of f t between the last two readings; and the next block.
    void _readBlock()
    {
        const int n = int(m_block.size());
        for (int j = 1; j <= ReadingsPerBlock; ++j, ++m_readings) {
            const Cycle& cycle = m_block[size_t(n * j / ReadingsPerBlock - 1)];
            double where = 0;
            const double value = cycleReading(cycle, m_rate, where);
            if (m_lastReading != 0 && (value > 0) == (m_lastReading > 0))
                m_rate = std::log(value / m_lastReading) / (where - m_lastPlaced);
            m_read[m_readings] = cycleReading(cycle, m_rate, m_placed[m_readings]);
            m_swing[m_readings] = cycle.swing;
            m_rounding[m_readings] = (cycle.error + cycle.offEnds) / std::abs(cycle.value);
            m_lastReading = value;
            m_lastPlaced = where;
        }
        m_blockHigh = m_block.back().low;
        m_blockLow = m_blockHigh - std::max(FirstCycleBlock, CycleBlockGrowth * -m_blockHigh);
        m_block.clear();
        m_blockIntegral = 0;
    }

    // The judgement after a block ending with `cycle`, which began at
    // `blockTop`, with its integral: false where the walk ends (it
    // diverges, the total is known well enough, or deeper it is known less
    // well).
    bool _judge(const Cycle& cycle, double blockTop, double blockIntegral)
    {
        const int k = m_readings - 1;
        // Humps of alternate signs that do not shrink swing the integral
        // without end; those too small to tell from the total's error (the
        // rounding of f's values, e^x - 1 - x near 0, makes such) count in
        // its error.
        const double deepest[3] = { m_placed[k], m_placed[k - 1], m_placed[k - 2] };
        const double swings[3] = { m_swing[k], m_swing[k - 1], m_swing[k - 2] };
        double swing = 0;
        if (m_alternates && !shrinksTowardPole(deepest, swings)) {
            swing = *std::max_element(swings, swings + 3);
            if (swing > CycleTolerance * m_total.magnitude) {
                m_diverges = true;
                return false;
            }
        }
        const double readingError
            = *std::max_element(m_rounding + k + 1 - 3 * ReadingsPerBlock, m_rounding + k + 1);
        const PoleJudgement judgement
            = judgeBeyondReadings({ m_placed, m_read, k, cycle.low, blockTop, blockIntegral, readingError });
        if (!judgement.usable)
            return true;
        if (judgement.diverges) {
            m_diverges = true;
            return false;
        }
        const double error = m_total.error + judgement.error + Noise::ofSum(judgement.tail) + swing;
        // Deeper, the places read are known less well: once that outweighs
        // what the model gains, the cycles stop.
        if (!(error < m_best.error))
            return false;
        m_best.value = m_toward.side * (_sum() + judgement.tail);
        m_best.error = error;
        m_best.magnitude = m_total.magnitude + std::abs(judgement.tail);
        m_best.signChangesWithoutEnd = m_alternates;
        return judgement.error > CycleTolerance * m_best.magnitude;
    }

    const TowardPole<F>& m_toward;
    const double m_spacing;
    const double m_narrowest;
    const double m_reach;
    HumpScan<F> m_scan;
    // The humps' total so far (its value compensated apart), and the
    // total judged with the least error.
    Total m_total;
    double m_sum = 0;
    double m_compensation = 0;
    Total m_best;
    bool m_diverges = false;
    bool m_alternates = false;
    // Where the last cycle ended (t), the cycles of the block being walked,
    // its ends (u) and its integral.
    double m_high = 0;
    std::vector<Cycle> m_block;
    double m_blockHigh = 0;
    double m_blockLow = 0;
    double m_blockIntegral = 0;
    // The readings (as the blocks' readings), the humps' sizes and the
    // readings' relative errors beside them, and the last reading with
    // the rate that places the next.
    double m_placed[MostReadings];
    double m_read[MostReadings];
    double m_swing[MostReadings];
    double m_rounding[MostReadings];
    int m_readings = 0;
    double m_lastReading = 0;
    double m_lastPlaced = 0;
    double m_rate = 0;
};

// The integral of f from `pole` over `width` (its sign the direction),
// where f may run off without bound at the pole: the improper integral, the
// limit of the integrals from ever nearer the pole, where there is one.
//
// The distance t from the pole is cut into blocks (FirstBlocks, then
// BlockGrowth), integrated in u = ln t, where a power or a logarithm
// running off is smooth, down to where no sample is known well (or to the
// last place with a value, where f has none that near). Beyond the blocks
// f t is modelled as A e^(rate u) |u|^power, which holds powers t^-p,
// logarithms and their products (1/(t ln²t), t^-0.99, ln t), from three
// readings of f in every block: from the third block on,
// judgeBeyondReadings tells whether the integral diverges, or gives the
// model's part beyond the blocks and its error. The total is the one with
// the least error of those judged (deeper, the model holds better, but the
// places read are known less well), the blocks stopping where the model
// error is within ModelTolerance of the total, or at the deepest place;
// it is not known where no model could be judged.
template <typename F> Total integralFromPole(const F& f, double pole, double width)
{
    const double reach = std::abs(width);
    if (!(reach > 0) || !std::isfinite(reach))
        return Total();
    const TowardPole<F> toward { f, pole, width < 0 ? -1.0 : 1.0 };
    Total unknown;
    unknown.error = std::numeric_limits<double>::infinity();
    const PoleStretch stretch = stretchFromPole(toward, reach);
    if (stretch.tooNear)
        return unknown;
    if (stretch.withoutValues) {
        // What there is counts as it is.
        Total part = regularIntegral(
            [&toward](double u) { return toward.inLogarithm(u); }, stretch.bottom, stretch.top);
        part.value *= toward.side;
        return part;
    }
    BlockWalk<F> walk(toward, stretch);
    walk.run();
    // Where f oscillates, its humps carry the integral: where the blocks
    // could not follow f (and what they found before holds nothing deeper),
    // or no model could be judged for the readings' signs (and where f has
    // no humps, or too few to judge, what the blocks found stands).
    if (walk.unfollowed() || (walk.oscillates() && !walk.diverges() && !walk.best().known())) {
        const std::optional<Total> cycles = CycleWalk<F>(toward, stretch, reach).run();
        if (cycles && (cycles->known() || cycles->diverges))
            return *cycles;
        if (walk.unfollowed())
            return unknown;
    }
    if (walk.diverges()) {
        Total total = walk.blocks();
        total.diverges = true;
        return total;
    }
    return walk.best().known() ? walk.best() : unknown;
}

// The places between the n samples x (rising or falling) where |f| runs
// off without bound, `size` holding |f| there (0 where f has no value):
// appended to `poles` in the samples' order, each once. `magnitude` is |f|
// (0 where f has no value). A pole is looked for where the samples peak
// (searched between the peak's neighbours, and told by runsIntoPole), at
// an end of the samples where they rise toward it, and at the edge of a
// part without values (ln x at 0), where |f| must run off toward it from
// the side with values (Poles::unboundedToward).
template <typename F>
void polesNearSamples(
    const F& magnitude, const double* x, const double* size, int n, std::vector<double>& poles)
{
    if (n < 2)
        return;
    const double span = std::abs(x[n - 1] - x[0]);
    const double sampleSpacing = span / (n - 1);
    const double tolerance = 1e-12 * span;
    // |f| where it has a value and is not 0, for the pole header's test of
    // a value.
    const auto valued = [&magnitude](double u) {
        const double v = magnitude(u);
        return v > 0 ? v : UndefinedNumber;
    };
    const auto negative = [&magnitude](double u) {
        const double v = magnitude(u);
        return v > 0 ? -v : 0.0;
    };
    // A pole placed within `reach` of `place`: halved down to the spacing
    // of doubles (the search that found it ends at the square root of
    // that, too far from the pole for an integral from it), or the sample
    // without a value within that reach, where the function has none
    // because it is the pole (1/x at 0).
    const auto add = [&](double place, double reach) {
        bool onSample = false;
        for (int k = 0; k < n; ++k) {
            if (!(size[k] > 0) && std::abs(x[k] - place) <= reach) {
                place = x[k];
                onSample = true;
                break;
            }
        }
        if (!onSample && reach > 0) {
            // Of the places where |f| may run off there, the largest.
            double largest = -1;
            for (const double candidate :
                Poles::placesBetween(magnitude, place - reach, place + reach, reach, PoleHalvings)) {
                const double size = magnitude(candidate);
                if (size > largest) {
                    largest = size;
                    place = candidate;
                }
            }
        }
        // At the edge of a stretch without a value so narrow that it holds
        // the pole (the evaluator gives tan and cot none within 1e-8 of
        // theirs), the pole lies about it, as the pole header places it.
        if (!onSample && HasValue(valued(place))) {
            for (const double side : { -1.0, 1.0 }) {
                const double beyond = place + side * tolerance;
                if (!HasValue(valued(beyond))) {
                    place = Poles::poleBesideStretch(valued, place, beyond, sampleSpacing);
                    break;
                }
            }
        }
        for (const double known : poles) {
            if (Poles::samePole(known, place, sampleSpacing))
                return;
        }
        poles.push_back(place);
    };
    const auto searchBetween = [&](double a, double b, double start, double startSize) {
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        const BracketedMinimum found = bracketedMinimum(negative, low, high, start, -startSize, tolerance);
        if (runsIntoPole(negative, found, low, high))
            add(found.x, std::max(found.resolution, tolerance));
    };
    // The edge between a sample without a value (or on a root) at `empty`
    // and one with a value at `full`, halved to the spacing of doubles.
    const auto edge = [&](double empty, double full) {
        DefinedEdge::halve([&magnitude](double u) { return magnitude(u) > 0; }, full, empty, PoleHalvings);
        return full;
    };
    for (int j = 0; j < n; ++j) {
        const double v = size[j];
        if (!(v > 0))
            continue;
        const double before = j > 0 ? size[j - 1] : -1;
        const double after = j + 1 < n ? size[j + 1] : -1;
        const bool peak = v >= before && v >= after && (v > before || v > after);
        if (peak && j > 0 && j + 1 < n) {
            searchBetween(x[j - 1], x[j + 1], x[j], v);
        } else if (peak) {
            // At an end: a pole there, or one just inside, toward which the
            // samples rise.
            const int k = j > 0 ? j - 1 : 1;
            const double inward = x[k] > x[j] ? 1 : -1;
            const double gap = std::abs(x[k] - x[j]);
            if (Poles::unboundedToward(magnitude, x[j], inward, gap)) {
                add(x[j], 0);
            } else {
                const double probe = x[j] + inward * gap * EndProbe;
                const double probeSize = magnitude(probe);
                if (probeSize > v)
                    searchBetween(x[j], x[k], probe, probeSize);
            }
        }
        // Beside a place without a value.
        for (const int k : { j - 1, j + 1 }) {
            if (k < 0 || k >= n || size[k] > 0)
                continue;
            const double place = edge(x[k], x[j]);
            const double inward = x[j] > x[k] ? 1 : -1;
            const double reach = std::max(std::abs(x[j] - place), std::abs(x[j] - x[k]) * 1e-3);
            if (Poles::unboundedToward(magnitude, place, inward, reach))
                add(place, 1e-12 * std::abs(x[j] - x[k]));
        }
    }
}

} // namespace Quadrature
