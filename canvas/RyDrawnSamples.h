#pragma once

// The samples of one point list as a page draws them, for the pointer's hit
// tests: each sample's screen point where it is drawn as a mark, whether the
// chord from the sample before it is drawn, and the pixel boxes of short
// stretches of samples, so that a test reads the samples of the stretches
// within reach of the pointer alone. Distances are squared screen pixels.

#include "core/RyPoint.h"

#include <QPointF>
#include <QVector>

class RyDisplayEntry;
class RyFunction5;
class RyPlotCut;

class RyDrawnSamples
{
public:
    // Samples in one stretch of a box.
    static constexpr int Stretch = 16;

    // The chord found at the pointer's height: it ends at sample `index`
    // and is met at fraction `t` of the way from the sample before, `across`
    // pixels along the screen's x from the pointer (negative to the left).
    struct Chord {
        int index = -1;
        double t = 0;
        double across = 0;
    };

    // Makes these the samples `entries` as drawn on the plot of `cut`: a
    // mark where RyPlotCut::mark draws one, a chord between two samples in
    // a run (inside, on the plot, not starting a run afresh) at different
    // heights.
    void make(const QVector<RyDisplayEntry>& entries, const RyPlotCut& cut);

    // The squared distance from `pointer` to the nearest mark among every
    // `step`-th sample (the first of them sample 0), where one is nearer
    // than `best`, the first of equals, with its index in `index`; `best`
    // and `index` untouched otherwise.
    double nearestMark(QPointF pointer, int step, double best, int& index) const;
    // Of the chords that pass the pointer's height, the nearest to it along
    // the screen's x, where one is nearer than `best` (squared pixels), the
    // first of equals, in `chord`; the squared distance along x, or `best`
    // with `chord` untouched.
    double nearestAtHeight(QPointF pointer, double best, Chord& chord) const;

    // The screen point of the mark of sample i (see nearestMark).
    QPointF markAt(int i) const { return QPointF(m_samples.at(i).x, m_samples.at(i).y); }

    // The samples read by nearestMark and nearestAtHeight since the
    // program started, in this thread: what the hit tests cost, for tests
    // and benchmarks.
    static qint64 samplesRead();

private:
    struct Sample {
        double x = 0;
        double y = 0;
        // Drawn as a mark: x and y hold its screen point.
        bool marked = false;
        // The chord from the sample before is drawn.
        bool chord = false;
    };
    // A pixel box; an empty one has left > right and top > bottom.
    struct Box {
        double left;
        double right;
        double top;
        double bottom;
        void add(double x, double y);
    };
    static const Box Empty;

    QVector<Sample> m_samples;
    // Of the marks of each stretch, and of the chords ending in it (their
    // x widened by the rounding of the point read along them).
    QVector<Box> m_markBoxes;
    QVector<Box> m_chordBoxes;
};

// The drawn samples of point list `list` of f on the plot of its plane
// (which f must have): kept from an earlier call in this thread while nothing
// they are made from has changed (the sampling that made the list, its
// storage and length, and the plane's mapping), else made afresh. A list
// of a function not sampled since it was made or copied (a samplingSerial
// of 0) is made afresh at every call. Valid until the next call.
const RyDrawnSamples& drawnSamples(const RyFunction5& f, int list);
