#pragma once

// A small overlay of the tests' own, for the list and undo tests that need
// overlays before every overlay kind can be placed: it is hit inside a screen
// rectangle, records what the list asks of it, and counts how many exist, so
// that a test can see every one destroyed.

#include "canvas/RyGraphOverlay.h"
#include "canvas/RyGraphOverlayList.h"

#include <QRect>
#include <QStringList>

class RyTestOverlay : public RyGraphOverlay
{
public:
    explicit RyTestOverlay(int function = -1, QRect area = QRect())
        : m_area(area)
    {
        functionIndex = function;
        ++alive;
    }
    ~RyTestOverlay() override { --alive; }

    void Draw(QPainter*, RyPlane5*, RyConstantSet*, double zoom, bool provisional, bool hidden) override
    {
        calls << QStringLiteral("Draw %1 %2 %3").arg(zoom).arg(provisional).arg(hidden);
    }
    void RegeneratePoints(RyGraphWidget*, RyConstantSet*) override { calls << QStringLiteral("Regenerate"); }
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5*) override
    {
        return m_area.contains(pointer.pixelPosition);
    }
    bool SelectRect(QRect rect) override
    {
        if (rect.contains(m_area))
            selected = true;
        return selected;
    }
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double) override
    {
        m_area.translate(to.pixelPosition - from.pixelPosition);
    }
    void MoveBy(double dx, double dy, double dz) override
    {
        calls << QStringLiteral("MoveBy %1 %2 %3").arg(dx).arg(dy).arg(dz);
    }
    bool ContainsConstant(QString name) const override { return name == constant; }
    RyPoint ModifyPoint(RyPoint point) const override { return RyPoint(point.x, 2 * point.y); }

    QRect area() const { return m_area; }

    QStringList calls;
    QString constant;
    static inline int alive = 0;

private:
    QRect m_area;
};

// An overlay list of the tests' own; like every concrete list it owns the
// overlays of both halves.
class RyTestOverlayList : public RyGraphOverlayList
{
public:
    ~RyTestOverlayList() override { deleteOwned(); }
};

// The function indices of a half, in order.
inline QList<int> functionsOf(const QVector<RyGraphOverlay*>& half)
{
    QList<int> functions;
    for (const RyGraphOverlay* overlay : half)
        functions << overlay->functionIndex;
    return functions;
}
