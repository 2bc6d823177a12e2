#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Richardson extrapolation of a sequence of estimates made at steps that
// halve from one to the next, whose error is a series of terms each smaller
// than the one before by `factor` at every step more in its column: 2 for a
// series in the step (values read at doubling distances, whose error runs
// in 1/x, 1/x², ...), 4 for one in its square. Of every extrapolation the
// one whose neighbours agree best is kept (Ridders' estimate of the error).
class RichardsonTableau
{
public:
    static constexpr int Columns = 8;

    // `stopError`: the relative error below which an estimate that grows
    // worse again means that rounding now spoils the smaller steps. Errors
    // are relative to the larger of `scale` and the best estimate: the size
    // of the quantity estimated where it is near 0 (a slope at a turning
    // point is known to a part of how fast the function changes beside it).
    RichardsonTableau(double factor, double stopError, double scale = 1)
        : factor(factor)
        , stopError(stopError)
        , scale(scale)
    {
    }

    // Adds the estimate at the next step; true when it gave a new best
    // estimate.
    bool add(double estimate)
    {
        std::array<double, Columns> row {};
        row[0] = estimate;
        bool better = false;
        double power = factor;
        const int width = std::min(count, Columns - 1);
        for (int j = 1; j <= width; ++j) {
            row[j] = (power * row[j - 1] - previous[j - 1]) / (power - 1);
            power *= factor;
            const double e = std::max(std::abs(row[j] - row[j - 1]), std::abs(row[j] - previous[j - 1]));
            if (e <= error) {
                error = e;
                best = row[j];
                better = true;
            }
        }
        // Ridders' stop: the diagonal moved away by more than twice the
        // best error, so rounding now spoils the smaller steps.
        if (width >= 1 && std::abs(row[width] - previous[width - 1]) >= 2 * error
            && error <= stopError * size())
            worse = true;
        previous = row;
        ++count;
        return better;
    }

    // Whether no later step can improve the best estimate: rounding spoils
    // them, or the best is within `closedError` of size().
    bool settled(double closedError) const { return count >= 2 && (worse || error <= closedError * size()); }

    // What the errors are parts of: the larger of `scale` and the best
    // estimate's size.
    double size() const { return std::max(scale, std::abs(best)); }

    double factor;
    double stopError;
    double scale;
    std::array<double, Columns> previous {};
    int count = 0;
    double best = 0;
    double error = std::numeric_limits<double>::infinity();
    bool worse = false;
};
