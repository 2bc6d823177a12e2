#pragma once

#include "canvas/RyGraphOverlayList.h"
#include "core/RyPoint.h"

#include <QDataStream>
#include <QString>

class RyConstantSet;

// The tangents, secants and normals of one graph page (RyTangentLine objects
// in both halves), owned by the list. Indices are positions in the active
// half.
//
// The display texts answer "" until the tangents compute their lines.
class RyDerivativeList : public RyGraphOverlayList
{
public:
    RyDerivativeList() = default;
    // Deletes every tangent of both halves.
    ~RyDerivativeList() override;

    // The texts of tangent i: its derivative label, the tangent line's and
    // the normal line's equations, in the equation notation.
    QString GetDisplayDerivative(int i, RyConstantSet* constants);
    QString GetDisplayTangentLine(int i, RyConstantSet* constants);
    QString GetDisplayNormalLine(int i, RyConstantSet* constants);
    // Projects the point onto tangent i; unchanged while no tangent has a
    // line.
    void UpdatePoint(RyPoint& point, int i);

    // Replaces both halves by copies of the other list's tangents. The
    // tangents this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyDerivativeList* other);

    // The record "RyDerivativeList" of the older archive layouts: see
    // ListRecords::readOld.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
};

// The record "RyDerivativeList", version 2: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyDerivativeList& list);
QDataStream& operator>>(QDataStream& stream, RyDerivativeList& list);
