#pragma once

#include <QPaintDevice>

#include <memory>

class QPaintEngine;
class RyClipCuttingEngine;

// A paint device that hands everything painted on it to another device with
// the painter's clip worked into the shapes themselves: a shape the clip cuts
// arrives cut, one wholly outside arrives not at all, and one wholly inside
// arrives as it was painted. Made for a target that ignores the clip, as the
// toolkit's SVG generator does, so that its picture shows what a device that
// clips (the screen, an image, a printer) shows; nothing changes where no
// clip is set.
//
// Under a clip that is a convex polygon (a plot's rectangle) a cut shape's
// lines and curves are cut where the clip's edges cross them and stroked
// with the shape's own pen, so that they stay lines of that width and dash
// (a line cut at both ends ends flat there; one the clip cuts aslant ends
// square to itself, by up to half its pen's width off the edge); its fill is
// cut to the clip. Under any other clip the outline of its pen is cut and
// filled.
//
// Pictures and text are taken whole where they lie inside the clip; a
// picture the clip cuts is cut to the clip's bounding box, and a text to the
// clip as the outline of its glyphs.
//
// The device reports the target's size and resolutions as its own. The
// target must outlive it, and no other painter may be open on the target
// while one is open on the device.
class RyClipCuttingDevice : public QPaintDevice
{
public:
    explicit RyClipCuttingDevice(QPaintDevice* target);
    ~RyClipCuttingDevice() override;
    RyClipCuttingDevice(const RyClipCuttingDevice&) = delete;
    RyClipCuttingDevice& operator=(const RyClipCuttingDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintDevice* m_target; // not owned
    // Made on first use; owned.
    mutable std::unique_ptr<RyClipCuttingEngine> m_engine;
};
