#pragma once

// Chains of inequalities made the way a textbook prints a band between two
// curves (lo < y < hi, lo ≤ y ≤ hi, hi > y > lo), the bounds made by a
// TypedEntryMaker (TypedEntries.h), and the check of a compiled chain
// against what the textbook means by it: the band where both inequalities
// hold, each bound read as the same text typed alone as y = bound (whose own
// reading the entry tests compare with the bound's reference).
//
// Shared by the typed-entry tests and by the compile fuzz target.

#include "TypedEntries.h"

#include "function/RyFunction5.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

struct TypedChain {
    QString text;
    QString low;
    QString high;
    // The bounds' order in the text: high first in hi > y > lo.
    bool descending = false;
};

inline TypedChain makeTypedChain(TypedEntryMaker& maker, const std::function<int(int)>& choose, int depth)
{
    const auto pick = [&choose](int count) { return std::clamp(choose(count), 0, count - 1); };
    TypedChain chain;
    chain.low = maker.make(depth).text;
    chain.high = maker.make(depth).text;
    chain.descending = pick(3) == 0;
    static const char* const rising[] = { "<", "\u2264", "<=" };
    static const char* const falling[] = { ">", "\u2265", ">=" };
    const char* const* signs = chain.descending ? falling : rising;
    const QString blank = pick(2) == 0 ? QStringLiteral(" ") : QString();
    const QString first = QString::fromUtf8(signs[pick(3)]);
    const QString second = QString::fromUtf8(signs[pick(3)]);
    const QString& outer = chain.descending ? chain.high : chain.low;
    const QString& inner = chain.descending ? chain.low : chain.high;
    chain.text = outer + blank + first + blank + QStringLiteral("y") + blank + second + blank + inner;
    return chain;
}

// How a compiled chain departs from its meaning, "" when it does not: it is
// drawn exactly when both bounds typed alone are, each bound is a curve of
// its own, in the order written, with the value of that bound typed alone,
// and at every place read the side tests put points below, between and
// above the bounds where the band says. Points within a thousandth of a
// bound, and bounds the evaluator takes as no number, are left out.
inline QString typedChainMisread(RyFunction5& function, const TypedChain& chain)
{
    RyFunction5 low(function.plane);
    RyFunction5 high(function.plane);
    low.options.Entered = QStringLiteral("y=") + chain.low;
    high.options.Entered = QStringLiteral("y=") + chain.high;
    low.options.constantSet = high.options.constantSet = function.options.constantSet;
    low.RegenerateExecs(false);
    high.RegenerateExecs(false);
    const bool boundsDrawn = low.isValid && high.isValid;
    if (function.isValid != boundsDrawn)
        return chain.text + (boundsDrawn ? QStringLiteral(": not drawn") : QStringLiteral(": drawn"));
    if (!boundsDrawn)
        return QString();
    if (function.execArrays.size() != 2)
        return chain.text + QStringLiteral(": %1 curves").arg(function.execArrays.size());
    const auto describe = [&](const char* what, double x, double y, double program, double reference) {
        return QStringLiteral("%1 at (%2, %3): %4 %5, meant %6")
            .arg(chain.text)
            .arg(x)
            .arg(y)
            .arg(QLatin1String(what))
            .arg(program, 0, 'g', 17)
            .arg(reference, 0, 'g', 17);
    };
    for (const double x : TypedEntryPlaces) {
        const double lowValue = low.Fox(x, SoftUndefinedNumber).y;
        const double highValue = high.Fox(x, SoftUndefinedNumber).y;
        const double bounds[]
            = { chain.descending ? highValue : lowValue, chain.descending ? lowValue : highValue };
        for (int i = 0; i < 2; ++i) {
            function.SetActiveExec(i, false);
            const double value = function.Fox(x, SoftUndefinedNumber).y;
            if (!(value == bounds[i] || (std::isnan(value) && std::isnan(bounds[i]))))
                return describe("bound", x, 0, value, bounds[i]);
        }
        function.SetActiveExec(0, true);
        const auto usable = [](double v) { return std::isfinite(v) && std::abs(v) < 1e9; };
        if (!usable(lowValue) || !usable(highValue))
            continue;
        const auto margin = [](double v) { return std::max(1.0, 1e-6 * std::abs(v)); };
        for (const double y :
            { lowValue - margin(lowValue), (lowValue + highValue) / 2, highValue + margin(highValue) }) {
            if (std::abs(y - lowValue) < 1e-3 * margin(lowValue)
                || std::abs(y - highValue) < 1e-3 * margin(highValue))
                continue;
            const bool inside = lowValue < y && y < highValue;
            if (function.SatisfiesRelationNoEqual(RyPoint(x, y), true) != inside)
                return describe("inside", x, y, !inside, inside);
            if (function.SatisfiesRelationNoEqual(RyPoint(x, y), false) != !inside)
                return describe("outside", x, y, inside, !inside);
        }
    }
    return QString();
}
