#pragma once

#include "plot/RyAxis5.h"

#include <QSize>
#include <QStringList>

// An axis whose scale shows texts (categories) instead of numbers: category
// k (from 0) takes the values k to k + 1 and its label stands at k + 0.5, so
// the axis runs from 0 to the number of labels. The labels are the options'
// CategoryLabels. Mapping is the numeric axis' own; layout, drawing and grid
// are replaced. The step texts and grid indices stay what an earlier range
// preparation left (none on a new axis, so such an axis draws no grid).
class RyLabelAxis2 : public RyAxis5
{
public:
    RyLabelAxis2() = default;
    ~RyLabelAxis2() override = default;
    using RyAxis5::operator=;
    using RyAxis5::Initialise;

    // Lays the axis out between the two screen points (no reversal, the
    // normal never flipped), measures the labels in the options' ScaleFont
    // and chooses labelMode; returns the thickness.
    int Initialise(RyPoint first, RyPoint second, QPainter* painter, const RyOptionAxis5& axisOptions,
        RyPlaneMouseRects& rects) override;
    // The thickness of a vertical (Width) or horizontal (Height) category
    // axis of the options, laid out over `length` pixels (100 when length is
    // not positive).
    int Width(QPainter* painter, const RyOptionAxis5& axisOptions, int length) override;
    int Height(QPainter* painter, const RyOptionAxis5& axisOptions, int length) override;
    // Grid lines of the category scale, moved back half a category when
    // LabelTickLocation puts the ticks at the middles; none on a
    // logarithmic axis.
    void DrawGrid(QPainter* painter, RyPen& minorPen, RyPen& majorPen, RyVector low, RyVector high) override;
    // Line, break mark, a tick and a label per category, end ticks and
    // titles. noText plays no part; faint leaves out ticks and labels. An
    // axis without labels draws no category tick.
    void Draw(QPainter* painter, bool noText, bool faint) override;

    // The largest width and, separately, the largest height of the labels
    // in the painter's font; (0, 0) without labels or painter.
    QSize MaxLabelSize(QPainter* painter) const;
    // The screen length of one category.
    double CategoryWidth() const;

    QStringList labels;
    // 0 labels upright, 1 turned by -60 degrees, 2 turned by 270 degrees
    // (horizontal axes only; a vertical axis keeps 0).
    int labelMode = 0;
    // How many categories one label needs along the axis; at least 1.
    int labelEvery = 1;
};
