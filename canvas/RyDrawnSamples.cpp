#include "canvas/RyDrawnSamples.h"

#include "core/Noise.h"
#include "function/RyFunction5.h"
#include "plot/RyPlotCut.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();

thread_local qint64 samplesReadHere = 0;

// How far v lies beyond low .. high, as v less the nearer end: every value
// inside the range lies at least this far from v, also as its difference
// rounds (a rounded difference moves with its terms). Infinite beside an
// empty range.
double gap(double low, double high, double v)
{
    return v < low ? low - v : v > high ? v - high : 0.0;
}

// What a mark's or a chord's screen point reads of the plane: each axis'
// range, its logarithmic sides, its screen points at the ends and beyond
// them, and the range drawn (RyAxis5::RBeyond, S, AtFraction, drawMin and
// drawMax, which RyPlotCut reads with the constant OnPlotSlack). Equal keys,
// equal screen points.
constexpr int AxisKeyLength = 18;
using MappingKey = std::array<double, 2 * AxisKeyLength>;

void writeAxisKey(const RyAxis5* axis, double* key)
{
    if (!axis) {
        std::fill_n(key, AxisKeyLength, 0.0);
        return;
    }
    const double values[AxisKeyLength] = { 1, axis->logScale ? 1.0 : 0.0, axis->min, axis->max,
        axis->drawMin(), axis->drawMax(), axis->logPosLow, axis->logPosHigh, axis->logNegLow,
        axis->logNegHigh, axis->start.x, axis->start.y, axis->end.x, axis->end.y, axis->beforeStart.x,
        axis->beforeStart.y, axis->afterEnd.x, axis->afterEnd.y };
    std::copy_n(values, AxisKeyLength, key);
}

MappingKey mappingKey(const RyPlane5* plane)
{
    MappingKey key {};
    if (plane) {
        writeAxisKey(plane->xAxis, key.data());
        writeAxisKey(plane->yAxis, key.data() + AxisKeyLength);
    }
    return key;
}

// One list's drawn samples with what they were made from. Lists of a
// function never sampled are never found again (serial 0).
struct KeptSamples {
    quint64 serial = 0;
    int list = -1;
    const void* storage = nullptr;
    int length = -1;
    MappingKey mapping {};
    quint64 lastUse = 0;
    RyDrawnSamples samples;

    bool madeFrom(quint64 s, int l, const void* data, int n, const MappingKey& m) const
    {
        // Bitwise, so that a key holding no number equals itself.
        return serial == s && list == l && storage == data && length == n
            && std::memcmp(mapping.data(), m.data(), sizeof(double) * m.size()) == 0;
    }
};

// The lists hit-tested last: a page's functions and their branches, each
// list read again at every move of the pointer. The least recently used
// is made afresh for a list not among them; each keeps its room.
constexpr int KeptListCount = 32;

struct KeptLists {
    std::array<KeptSamples, KeptListCount> lists;
    // Calls so far, the clock of lastUse.
    quint64 uses = 0;
};

} // namespace

const RyDrawnSamples::Box RyDrawnSamples::Empty = { Infinity, -Infinity, Infinity, -Infinity };

void RyDrawnSamples::Box::add(double x, double y)
{
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void RyDrawnSamples::make(const QVector<RyDisplayEntry>& entries, const RyPlotCut& cut)
{
    const int n = entries.size();
    m_samples.resize(n);
    const int stretches = (n + Stretch - 1) / Stretch;
    m_markBoxes.fill(Empty, stretches);
    m_chordBoxes.fill(Empty, stretches);
    bool previousDrawn = false;
    for (int i = 0; i < n; ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        Sample& sample = m_samples[i];
        RyPoint at;
        sample.marked = cut.mark(entry.point, at);
        sample.x = at.x;
        sample.y = at.y;
        const bool drawn = entry.inside && sample.marked;
        sample.chord = drawn && previousDrawn && !entry.penUp && !entry.jump && m_samples.at(i - 1).y != at.y;
        previousDrawn = drawn;
        if (!sample.marked)
            continue;
        Box& marks = m_markBoxes[i / Stretch];
        marks.add(at.x, at.y);
        if (!sample.chord)
            continue;
        // A point read along the chord lies between its ends but for the
        // rounding of a sum of their sizes (the least normal double holds
        // the rounding of a result below the normal range).
        const Sample& before = m_samples.at(i - 1);
        const double rounding
            = Noise::ofSum(std::abs(before.x) + std::abs(at.x) + std::numeric_limits<double>::min());
        Box& chords = m_chordBoxes[i / Stretch];
        chords.add(std::min(before.x, at.x) - rounding, std::min(before.y, at.y));
        chords.add(std::max(before.x, at.x) + rounding, std::max(before.y, at.y));
    }
}

double RyDrawnSamples::nearestMark(QPointF pointer, int step, double best, int& index) const
{
    const int n = m_samples.size();
    for (int k = 0; k < m_markBoxes.size(); ++k) {
        const Box& box = m_markBoxes.at(k);
        const double gapX = gap(box.left, box.right, pointer.x());
        const double gapY = gap(box.top, box.bottom, pointer.y());
        if (!(gapX * gapX + gapY * gapY < best))
            continue;
        const int first = k * Stretch;
        const int end = std::min(first + Stretch, n);
        for (int i = (first + step - 1) / step * step; i < end; i += step) {
            ++samplesReadHere;
            const Sample& sample = m_samples.at(i);
            if (!sample.marked)
                continue;
            const QPointF d = QPointF(sample.x, sample.y) - pointer;
            const double d2 = d.x() * d.x() + d.y() * d.y();
            if (d2 < best) {
                best = d2;
                index = i;
            }
        }
    }
    return best;
}

double RyDrawnSamples::nearestAtHeight(QPointF pointer, double best, Chord& chord) const
{
    const int n = m_samples.size();
    const double height = pointer.y();
    for (int k = 0; k < m_chordBoxes.size(); ++k) {
        const Box& box = m_chordBoxes.at(k);
        if (!(box.top <= height && height <= box.bottom))
            continue;
        const double gapX = gap(box.left, box.right, pointer.x());
        if (!(gapX * gapX < best))
            continue;
        const int end = std::min((k + 1) * Stretch, n);
        for (int i = std::max(k * Stretch, 1); i < end; ++i) {
            ++samplesReadHere;
            const Sample& at = m_samples.at(i);
            if (!at.chord)
                continue;
            const Sample& before = m_samples.at(i - 1);
            if (!(std::min(before.y, at.y) <= height && height <= std::max(before.y, at.y)))
                continue;
            const double t = (height - before.y) / (at.y - before.y);
            const double across = before.x + t * (at.x - before.x) - pointer.x();
            if (across * across < best) {
                best = across * across;
                chord = { i, t, across };
            }
        }
    }
    return best;
}

qint64 RyDrawnSamples::samplesRead()
{
    return samplesReadHere;
}

const RyDrawnSamples& drawnSamples(const RyFunction5& f, int list)
{
    thread_local KeptLists kept;
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(list).entries;
    const quint64 serial = f.samplingSerial;
    const void* storage = entries.constData();
    const MappingKey mapping = mappingKey(f.plane);
    ++kept.uses;
    KeptSamples* slot = &kept.lists[0];
    for (KeptSamples& candidate : kept.lists) {
        if (serial != 0 && candidate.madeFrom(serial, list, storage, entries.size(), mapping)) {
            candidate.lastUse = kept.uses;
            return candidate.samples;
        }
        if (candidate.lastUse < slot->lastUse)
            slot = &candidate;
    }
    slot->serial = serial;
    slot->list = list;
    slot->storage = storage;
    slot->length = entries.size();
    slot->mapping = mapping;
    slot->lastUse = kept.uses;
    slot->samples.make(entries, RyPlotCut(*f.plane));
    return slot->samples;
}
