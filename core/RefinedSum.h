#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Totals made of pieces between samples (chords of a curve, trapezia under
// an integrand, bands of a Stieltjes sum), made right to a relative
// tolerance by halving the pieces where they need it.
//
// A piece's estimate reads only the samples at its two ends, and its error
// is a series in the third, fifth, ... powers of its width (true of chords
// of a smooth curve and of the trapezium and midpoint rules), so halving a
// piece and extrapolating, fine + (fine - coarse)/3, removes the leading
// term: for an integral that is Simpson's rule. Pieces are halved
// adaptively as in the adaptive Simpson's rule: the extrapolated value of a
// piece is compared with that of its two halves, and the halves are taken,
// extrapolated once more (/15), when they agree to the piece's share of the
// tolerance.
// A kink or a jump is only halved down to where its piece is small enough.
//
// The sampler answers false where there is no value: the piece then keeps
// what it has. What could not be made right (a piece still changing when its
// halvings or the samples ran out, as near a pole; a piece without a value)
// is told by unsettled(), so that a caller can show no number where the
// total is not known.

struct RefinedSample {
    double x = 0;
    double value = 0;

    bool operator==(const RefinedSample& o) const { return x == o.x && value == o.value; }
};

class RefinedSum
{
public:
    // Relative to the sum of the magnitudes of the pieces' halves.
    static constexpr double DefaultTolerance = 1e-9;
    // The most halvings of one piece, and the most new samples of one total.
    static constexpr int MostHalvings = 40;
    static constexpr int MostSamples = 1 << 16;

    // The samples of the unrefined pieces, from one end to the other; room
    // kept between totals.
    std::vector<RefinedSample> samples;

    // The refined total over the pieces between consecutive samples.
    // `sample(double x, RefinedSample& s)` fills the sample at x (its x
    // included) and answers whether there is one; `piece(const
    // RefinedSample& a, const RefinedSample& b)` is the estimate of the piece
    // between two samples.
    template <typename Sampler, typename Piece>
    double total(const Sampler& sample, const Piece& piece, double relativeTolerance = DefaultTolerance)
    {
        const size_t count = samples.size();
        m_unsettled = 0;
        if (count < 2)
            return 0;
        // First every piece is halved twice: its extrapolated halves tell
        // the size of the total, which samples alone can miss (a sine
        // sampled at its zeros), and so the tolerance.
        m_first.resize(count - 1);
        m_budget = MostSamples;
        double coarse = 0;
        double magnitude = 0;
        for (size_t i = 1; i < count; ++i) {
            const RefinedSample& a = samples[i - 1];
            const RefinedSample& b = samples[i];
            FirstHalvings& h = m_first[i - 1];
            h.whole = piece(a, b);
            h.halved = false;
            coarse += h.whole;
            if (m_budget > 0 && _take(sample, 0.5 * (a.x + b.x), h.middle)) {
                h.whole = _extrapolated(a, h.middle, b, h.whole, piece);
                h.halved = m_budget > 1 && _take(sample, 0.5 * (a.x + h.middle.x), h.left)
                    && _take(sample, 0.5 * (h.middle.x + b.x), h.right);
            }
            if (h.halved) {
                h.leftValue = _extrapolated(a, h.left, h.middle, piece(a, h.middle), piece);
                h.rightValue = _extrapolated(h.middle, h.right, b, piece(h.middle, b), piece);
                magnitude += std::abs(h.leftValue) + std::abs(h.rightValue);
            } else {
                // Left as it is: a sample was missing or the samples spent.
                _unknown();
                magnitude += std::abs(h.whole);
            }
        }
        const double width = std::abs(samples.back().x - samples.front().x);
        if (!std::isfinite(magnitude)) {
            _unknown();
            return coarse;
        }
        if (!(width > 0))
            return coarse;
        // Every piece gets the share of the tolerance its width has.
        const double tolerancePerWidth = relativeTolerance * magnitude / width;
        double sum = 0;
        for (size_t i = 1; i < count; ++i) {
            const RefinedSample& a = samples[i - 1];
            const RefinedSample& b = samples[i];
            const FirstHalvings& h = m_first[i - 1];
            sum += h.halved ? _settle(a, h.left, h.middle, h.right, b, h.whole, h.leftValue, h.rightValue,
                       sample, piece, tolerancePerWidth * std::abs(b.x - a.x), 0)
                            : h.whole;
        }
        return sum;
    }

    // How far the last total may be from the true one in the pieces that
    // could not be made right to the tolerance: the sum of their last
    // changes, infinite where a piece had no value, no finite estimate, or
    // found the samples spent. 0 when every piece settled. A pole inside the
    // range keeps its pieces changing by about as much at every halving.
    double unsettled() const { return m_unsettled; }

    // Whether the last total is known to the places results are shown with:
    // six decimals, or nine significant digits for totals above 1000.
    bool known(double total) const { return isKnown(m_unsettled, total); }
    // The same for a total made of several, whose unsettled parts add up to
    // `unsettled`.
    static bool isKnown(double unsettled, double total)
    {
        return unsettled <= std::max(ShownError, DefaultTolerance * std::abs(total));
    }
    static constexpr double ShownError = 5e-8;

private:
    // A piece halved once (through its middle) and its halves halved again
    // (through the left and right quarters), with the extrapolated values
    // of the piece and of its halves.
    struct FirstHalvings {
        RefinedSample middle, left, right;
        double whole = 0;
        double leftValue = 0;
        double rightValue = 0;
        bool halved = false;
    };

    template <typename Sampler> bool _take(const Sampler& sample, double x, RefinedSample& s)
    {
        --m_budget;
        return sample(x, s);
    }

    // The piece from a to b through its middle m, extrapolated from its
    // estimate as a whole and as two halves.
    template <typename Piece>
    static double _extrapolated(const RefinedSample& a, const RefinedSample& m, const RefinedSample& b,
        double whole, const Piece& piece)
    {
        const double halves = piece(a, m) + piece(m, b);
        return halves + (halves - whole) / 3;
    }

    // The piece from a to b through m, whose extrapolated value is `whole`:
    // its halves through the quarters l and r.
    template <typename Sampler, typename Piece>
    double _refine(const RefinedSample& a, const RefinedSample& m, const RefinedSample& b, double whole,
        const Sampler& sample, const Piece& piece, double tolerance, int halvings)
    {
        RefinedSample left;
        RefinedSample right;
        if (m_budget <= 1 || !_take(sample, 0.5 * (a.x + m.x), left)
            || !_take(sample, 0.5 * (m.x + b.x), right)) {
            _unknown();
            return whole;
        }
        const double leftValue = _extrapolated(a, left, m, piece(a, m), piece);
        const double rightValue = _extrapolated(m, right, b, piece(m, b), piece);
        return _settle(
            a, left, m, right, b, whole, leftValue, rightValue, sample, piece, tolerance, halvings);
    }

    // The piece a .. b whose extrapolated value is `whole`, and its halves
    // a .. m through l and m .. b through r with theirs: the halves when
    // they agree with the whole to the tolerance, else each refined.
    template <typename Sampler, typename Piece>
    double _settle(const RefinedSample& a, const RefinedSample& l, const RefinedSample& m,
        const RefinedSample& r, const RefinedSample& b, double whole, double leftValue, double rightValue,
        const Sampler& sample, const Piece& piece, double tolerance, int halvings)
    {
        const double change = leftValue + rightValue - whole;
        if (!std::isfinite(change)) {
            _unknown();
            return whole;
        }
        if (std::abs(change) <= 15 * tolerance)
            return leftValue + rightValue + change / 15;
        if (halvings >= MostHalvings) {
            m_unsettled += std::abs(change);
            return leftValue + rightValue + change / 15;
        }
        // Both halves are refined or neither: four more samples at least.
        if (m_budget < 4) {
            _unknown();
            return leftValue + rightValue + change / 15;
        }
        return _refine(a, l, m, leftValue, sample, piece, tolerance / 2, halvings + 1)
            + _refine(m, r, b, rightValue, sample, piece, tolerance / 2, halvings + 1);
    }

    void _unknown() { m_unsettled = std::numeric_limits<double>::infinity(); }

    std::vector<FirstHalvings> m_first;
    int m_budget = 0;
    double m_unsettled = 0;
};
