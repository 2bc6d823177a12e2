#pragma once

#include "canvas/RyGraphOverlayList.h"
#include "core/RyPoint.h"

#include <QDataStream>
#include <QString>

class RyConstantSet;
class RyTangentLine;

// The tangents, secants and normals of one graph page (RyTangentLine objects
// in both halves), owned by the list. Indices are positions in the active
// half.
//
// The text getters give the texts of tangent i's last regeneration in the
// equation notation, with the constants' values put in (unchanged without a
// constant set); for an index outside the active half they give "", since
// annotations keep a tangent's index in documents and an undo or a damaged
// file can leave it stale.
class RyDerivativeList : public RyGraphOverlayList
{
public:
    RyDerivativeList() = default;
    // Deletes every tangent of both halves.
    ~RyDerivativeList() override;

    // The tangent at i of the active half; null outside it.
    RyTangentLine* tangent(int i) const;

    // `places` gives the decimals of every number the tangent computed
    // (RyTangentLine::textsAt); -1 shows up to 6, as the stored texts. The
    // texts hold the function's shown text with the values of the constants
    // the tangent was regenerated with; `constants` is not read again.
    //
    // The derivative label ($equation): the derivative text, with "d/dx "
    // in front unless the tangent is a secant of a width other than 0.
    QString GetDisplayDerivative(int i, RyConstantSet* constants, int places = -1);
    QString Getequation(int i, RyConstantSet* constants) { return GetDisplayDerivative(i, constants); }
    // The tangent line's equation ($tangentline).
    QString GetDisplayTangentLine(int i, RyConstantSet* constants, int places = -1);
    QString Gettangentline(int i, RyConstantSet* constants) { return GetDisplayTangentLine(i, constants); }
    // The normal line's equation ($normalline).
    QString GetDisplayNormalLine(int i, RyConstantSet* constants, int places = -1);
    // The function's text; "" while the tangent has no function bound.
    QString Getf1(int i, RyConstantSet* constants);
    // The x display text; a tangent not regenerated yet shows its x text.
    QString Getat(int i);
    // Slope and intercept with up to 4 places; "Undefined" where there is
    // none (a vertical tangent, no tangent).
    QString Getslope(int i);
    QString Getintercept(int i);
    // Projects the point onto tangent i's line; nothing for an index outside
    // the active half.
    void UpdatePoint(RyPoint& point, int i);

    // Replaces both halves by copies of the other list's tangents (not valid,
    // no display texts, until regenerated). The tangents this list held stay
    // owned, at the end of the deleted half.
    void deepCopy(const RyDerivativeList* other);

    // The record "RyDerivativeList" of the older archive layouts: the class
    // name, a 16-bit version above 0, a 32-bit count and that many tangent
    // records of the layout. The tangents read replace the active half (its
    // tangents move to the deleted half) only when the whole record was
    // read; otherwise the list stays as it was. True when the closing text
    // was right.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
};

// The record "RyDerivativeList", version 2: the count of the active half and
// each active tangent's record. A list holding anything but tangents is not
// written (the stream fails). The reader takes versions from 2 on (below 2
// it reads nothing after the version byte); the tangents read replace the
// active half as with loadAsV4, and a tangent record of another class or an
// unknown version marks the stream corrupt.
QDataStream& operator<<(QDataStream& stream, const RyDerivativeList& list);
QDataStream& operator>>(QDataStream& stream, RyDerivativeList& list);
