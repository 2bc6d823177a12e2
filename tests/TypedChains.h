#pragma once

// Chains of inequalities made the way a textbook prints a band between two
// curves (lo < y < hi, lo ≤ y ≤ hi, hi > y > lo), the bounds made by a
// TypedEntryMaker (TypedEntries.h), and the check of a compiled chain
// against what the textbook means: the band where both inequalities hold.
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
    TypedEntryValue low;
    TypedEntryValue high;
    // The bounds' order in the text: high first in hi > y > lo.
    bool descending = false;
    bool textbookSigns = false;
};

inline TypedChain makeTypedChain(TypedEntryMaker& maker, const std::function<int(int)>& choose, int depth)
{
    const auto pick = [&choose](int count) { return std::clamp(choose(count), 0, count - 1); };
    const TypedEntry low = maker.make(depth);
    const TypedEntry high = maker.make(depth);
    TypedChain chain;
    chain.low = low.value;
    chain.high = high.value;
    chain.descending = pick(3) == 0;
    chain.textbookSigns = low.textbookSigns || high.textbookSigns;
    static const char* const rising[] = { "<", "\u2264", "<=" };
    static const char* const falling[] = { ">", "\u2265", ">=" };
    const char* const* signs = chain.descending ? falling : rising;
    const QString blank = pick(2) == 0 ? QStringLiteral(" ") : QString();
    const QString first = QString::fromUtf8(signs[pick(3)]);
    const QString second = QString::fromUtf8(signs[pick(3)]);
    const TypedEntry& outer = chain.descending ? high : low;
    const TypedEntry& inner = chain.descending ? low : high;
    chain.text
        = outer.text + blank + first + blank + QStringLiteral("y") + blank + second + blank + inner.text;
    return chain;
}

// How a compiled chain departs from its reference, "" when it does not: it
// is drawn (unless made with textbook signs, which may have no reading),
// each bound is a curve of its own with the bound's value, in the order
// written, and at every place read the side tests put points below, between
// and above the bounds where the band says. Points within a thousandth of a
// bound, and bounds the evaluator takes as no number, are left out.
inline QString typedChainMisread(RyFunction5& function, const TypedChain& chain)
{
    const QString signs = chain.textbookSigns ? QStringLiteral(" (textbook signs)") : QString();
    if (!function.isValid)
        return chain.textbookSigns ? QString() : chain.text + QStringLiteral(": not drawn");
    if (function.execArrays.size() != 2)
        return chain.text + signs + QStringLiteral(": %1 curves").arg(function.execArrays.size());
    const auto describe = [&](const char* what, double x, double y, double program, double reference) {
        return QStringLiteral("%1%2 at (%3, %4): %5 %6, written %7")
            .arg(chain.text, signs)
            .arg(x)
            .arg(y)
            .arg(QLatin1String(what))
            .arg(program, 0, 'g', 17)
            .arg(reference, 0, 'g', 17);
    };
    for (const double x : TypedEntryPlaces) {
        const double low = chain.low(x);
        const double high = chain.high(x);
        const double bounds[] = { chain.descending ? high : low, chain.descending ? low : high };
        for (int i = 0; i < 2; ++i) {
            function.SetActiveExec(i, false);
            const double program = function.Fox(x, SoftUndefinedNumber).y;
            if (!sameTypedEntryValue(program, bounds[i]))
                return describe("bound", x, 0, program, bounds[i]);
        }
        function.SetActiveExec(0, true);
        const auto usable = [](double v) { return std::isfinite(v) && std::abs(v) < 1e9; };
        if (!usable(low) || !usable(high))
            continue;
        const auto margin = [](double v) { return std::max(1.0, 1e-6 * std::abs(v)); };
        for (const double y : { low - margin(low), (low + high) / 2, high + margin(high) }) {
            if (std::abs(y - low) < 1e-3 * margin(low) || std::abs(y - high) < 1e-3 * margin(high))
                continue;
            const bool inside = low < y && y < high;
            if (function.SatisfiesRelationNoEqual(RyPoint(x, y), true) != inside)
                return describe("inside", x, y, !inside, inside);
            if (function.SatisfiesRelationNoEqual(RyPoint(x, y), false) != !inside)
                return describe("outside", x, y, inside, !inside);
        }
    }
    return QString();
}
