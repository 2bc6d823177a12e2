#pragma once

// Where a relation g changes sign along one side of the tracing grid, a
// stretch of one coordinate between two corners: by passing 0 (a crossing
// of the relation) or by running off (a pole, where it has no point), which
// the one pole rule (core/Poles.h) tells at the side's length, whatever the
// scale of g. The implicit tracer asks it of every cell side, and the lines
// of a relation in one coordinate alone of every stretch between two
// corners. g is called as g(t) and answers a double, which may be the
// undefined number.

#include "core/DefinedEdge.h"
#include "core/NumberText.h"
#include "core/Poles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace CellSideCrossings
{

// Halvings of a side toward a crossing: to a sixty-fourth of the side.
constexpr int Halvings = 6;
// Halvings that place a change of sign the pole rule is asked about, from
// the sixty-fourth of a side the crossing's halvings leave: to a billionth
// of the side, within a tenth of the nearest distance the rule reads at.
constexpr int CrossingPoleHalvings = 24;
// A root beside a pole between two ends of one sign is read this part of
// the side's length from each pole found, on the side of each end.
constexpr double BesidePole = 1e-6;

// The sign the tracing reads: 0 counts as positive.
inline bool nonNegative(double g)
{
    return g >= 0;
}

// The halvings of a side from p to q toward a change of sign of g, keeping
// the half across which the sign changes: the ends and their values move
// with the halving. The last place halved at.
template <typename G> double bisectSide(const G& g, double& p, double& gp, double& q, double& gq)
{
    double m = p;
    for (int i = 0; i < Halvings; ++i) {
        m = (p + q) * 0.5;
        const double gm = g(m);
        if (nonNegative(gm) != nonNegative(gp)) {
            q = m;
            gq = gm;
        } else {
            gp = gm;
            p = m;
        }
    }
    return m;
}

// Where g, from p (where it has the value gp) toward q (where it has none),
// takes the other sign before its values end: true, with p and q narrowed
// to a bracket of that change of sign and gp and gq their values. False
// where g keeps its sign up to the last place with a value: the relation
// has no point on that part, however the values beyond the edge would be
// read.
template <typename G> bool otherSignBeforeEdge(const G& g, double& p, double& gp, double& q, double& gq)
{
    for (int i = 0; i < DefinedEdge::Halvings; ++i) {
        const double m = p + (q - p) / 2;
        if (m == p || m == q)
            return false;
        const double gm = g(m);
        if (!HasValue(gm)) {
            q = m;
        } else if (nonNegative(gm) != nonNegative(gp)) {
            q = m;
            gq = gm;
            return true;
        } else {
            p = m;
            gp = gm;
        }
    }
    return false;
}

// Whether the relation g crosses 0 on a side from p to q (gp and gq at its
// corners), and where (`at`, the last place halved at); p, q and their
// values are narrowed to a bracket of the crossing. A crossing whose ends
// both end nearer 0 than the larger corner needs no more looking at: toward
// a pole the values grow. A side with a value at one end only has a
// crossing where g changes sign within the part that has values.
template <typename G>
bool crossingOnSide(const G& g, double& p, double& gp, double& q, double& gq, double& at)
{
    const double length = std::abs(q - p);
    if (HasValue(gp) != HasValue(gq)) {
        if (!HasValue(gp)) {
            std::swap(p, q);
            std::swap(gp, gq);
        }
        if (!otherSignBeforeEdge(g, p, gp, q, gq))
            return false;
    }
    if (!HasValue(gp) || !HasValue(gq) || nonNegative(gp) == nonNegative(gq))
        return false;
    const double cornerP = std::abs(gp);
    const double cornerQ = std::abs(gq);
    at = bisectSide(g, p, gp, q, gq);
    if (!HasValue(gp) || !HasValue(gq))
        return false;
    if (std::max(std::abs(gp), std::abs(gq)) < std::max(cornerP, cornerQ))
        return true;
    return !Poles::poleAt(g, Poles::signChangeBetween(g, p, gp, q, gq, length, CrossingPoleHalvings), length);
}

// The root of g between p and q, whose values gp and gq have one sign,
// beside a pole between them: g changes sign across the pole, and back
// across the root, between the pole and one of the ends. True with `at`
// the last place halved at, and p, q and their values narrowed to a
// bracket of the root.
template <typename G>
bool rootBesidePole(const G& g, double& p, double& gp, double& q, double& gq, double& at)
{
    const double length = std::abs(q - p);
    const double low = std::min(p, q), high = std::max(p, q);
    for (const double pole : Poles::polesBetween(g, low, high, length, CrossingPoleHalvings)) {
        for (const double end : { p, q }) {
            double from = end;
            double atEnd = end == p ? gp : gq;
            double beside = pole + (end < pole ? -BesidePole : BesidePole) * length;
            double atBeside = g(beside);
            if (HasValue(atBeside) && nonNegative(atBeside) != nonNegative(atEnd)) {
                at = bisectSide(g, from, atEnd, beside, atBeside);
                p = from;
                gp = atEnd;
                q = beside;
                gq = atBeside;
                return true;
            }
        }
    }
    return false;
}

} // namespace CellSideCrossings
