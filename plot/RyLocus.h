#pragma once

// The set of points one entry of a page names in the plane, read the way the
// page draws it, and the questions the page asks of it. An entry is drawn
// in one of two ways:
// - along a parameter (AlongParameter): y = f(x), x = f(y), the polar kinds
//   and parametric curves, among them every relation the algebra program
//   solved for y or x, each branch a curve of its own (the active array);
// - traced (Traced): the zero set of g(x, y) = left side - right side over
//   the window, for a relation the algebra program leaves unsolved and for
//   an equation in x alone or y alone.
// A question is asked here and answered here for both ways, whichever way
// each entry taking part is drawn: a relation typed so that it is traced
// and the same relation solved give the same answers. What one way lacks
// is added as its case of the question, never at a caller.
//
// A RyLocus reads its function's active array and current list as its
// owner selected them (SetActiveExec), through the function's const
// interface: it evaluates it (the evaluation counts grow) and changes
// nothing else. It holds the function by reference and is made where it is
// used.

#include "core/RyPoint.h"
#include "plot/RyPlaneCurve.h"
#include "plot/RyPointSearch.h"

#include <functional>

class RyFunction5;

class RyLocus
{
public:
    enum Reading {
        Unread, // point sets, complex loci, slope fields, surfaces, unclassified entries
        AlongParameter,
        Traced,
    };

    explicit RyLocus(const RyFunction5& function);

    Reading reading() const;
    const RyFunction5& function() const { return m_function; }

    // Whether the entry takes part in the crossings of a page: every curve
    // read along a parameter and every traced relation (an inequality with
    // its boundary), whatever its compile left.
    bool takesPartInCrossings() const;

    // Where this locus and `other` cross or touch, each meeting handed to
    // `store` as it is found (its point, the samples before it on this
    // locus's list and on the other's, whether it is a touch, how far its
    // place is known); the search ends where `store` returns false (a full
    // list), and then so does the result. Who answers:
    // - two curves read along one coordinate (two y = f(x), two x = f(y)):
    //   the gap between them (RyPlaneCurve::MeetingsAlong), touches too;
    // - a line x = c across a curve y = f(x) (y = c across x = f(y)): its
    //   one crossing at c;
    // - other pairs of curves: the crossings of the chords of their sampled
    //   lists, each refined on the curves (RyPlaneCurve::RefineIntersection,
    //   in the plane for polar and parametric curves), and the pole where
    //   two curves, one of them polar, both pass through it;
    // - a traced relation and a curve: g read along the curve, at its
    //   samples and wherever the traced paths cross its chords, and
    //   searched where it changes sign and where it turns toward 0 (a
    //   touch where it reaches 0 within its rounding);
    // - two traced relations: the crossings of their traced paths, each
    //   refined on both relations at once.
    // `span` is the window's spans, how far a refinement may wander (a few
    // of them each way).
    using Meeting = RyPlaneCurve::Meeting;
    bool Meetings(const RyLocus& other, RyPoint span, const std::function<bool(const Meeting&)>& store) const;

    // Whether the entry has a value at plane point p, which a search found
    // on it: a curve read along one coordinate has one at p's place there,
    // within its domain, an open end or a hole left out; a traced relation
    // where both its sides have one; polar and parametric curves are
    // searched only within the parameters their samples span, and have one.
    bool HasValueAt(RyPoint p) const;

    // Whether plane point p lies on the side of the relation that `sense`
    // names (true: where it holds), the same test for both readings
    // (RyFunction5::RelationHoldsAt). False for an equation and where a
    // side has no value.
    bool Holds(RyPoint p, bool sense) const;

    // The points the entry lists (its points of interest), found from
    // `samples`, its current list as the sampler left it (null for none),
    // and numbered after `known`, the points found before it. Who answers:
    // - curves read along a parameter, and the unread kinds (point sets,
    //   complex loci, slope fields): the search of their samples
    //   (RyPointSearch), with the slopes and turns it reads there;
    // - a traced relation in x alone: each line x = c its samples draw, as
    //   the line x = c lists it, its x intercept (c, 0) (in y alone: each
    //   line y = c as its y intercept (0, c)), known as far as the relation
    //   tells its place; a relation of both coordinates lists none.
    RyPointSearchResult Points(const RyDisplayList* samples, QVector<RyPointOfInterest> known) const;

private:
    // Into `points`, the lines x = c (y = c, unless `alongX`) drawn as the
    // runs of `samples`, each at its place.
    void _listLines(const RyDisplayList& samples, bool alongX, QVector<RyPointOfInterest>& points) const;

    const RyFunction5& m_function;
    // Read from the function's kind when first asked (the side test, asked
    // at every dot of a region, needs none).
    mutable bool m_readingKnown = false;
    mutable Reading m_reading = Unread;
};
