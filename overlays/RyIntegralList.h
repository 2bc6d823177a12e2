#pragma once

#include "canvas/RyGraphOverlayList.h"

#include <QDataStream>
#include <QString>

class RyConstantSet;
class RyFunction5;
class RyIntegralFunction;
class RySpace3D;

// The integrals of one graph page (RyIntegralFunction objects in both
// halves), owned by the list. Indices are positions in the active half; an
// index of -1 or at or beyond the count names no integral.
//
class RyIntegralList : public RyGraphOverlayList
{
public:
    RyIntegralList() = default;
    // Deletes every integral of both halves.
    ~RyIntegralList() override;

    // The last integral whose solid of revolution lies under the pointer in
    // the space; -1 when none does.
    int At3DPoint(RyAllFormatPoint& pointer, RySpace3D* space);
    // Hands every integral's 3D elements to the space.
    void addDrawingElementsToSpace(RySpace3D* space);
    // Whether any active integral is turned into a solid of revolution, so
    // that the page must be drawn in 3D.
    bool need3D() const;

    // Integral i; null when i names none.
    RyIntegralFunction* integral(int i) const;

    // The label of integral i in the equation notation: "int(from,to) f  dx"
    // (the separator ";" under a decimal comma; "dy" of a curve x = f(y)),
    // with " - [g]" between two functions, "int(f(from),f(to)) x  dy" in
    // bands against the axis of values ("y  dx" of a curve x = f(y)), or
    // "Sum" for an approximation. Clears the constant d's one-shot substitution flag
    // so that the d of "dx" stays a letter; copies the typed bounds into
    // empty bound labels. With `places` from 0 the numbers the integral
    // computed (bounds that read a constant, the heights against the y
    // axis) have that many decimals; -1 shows them as the bound labels
    // hold them, up to 6.
    QString Getequation(int i, RyConstantSet* constants, int places = -1);
    // The signed value (up to `places` places, -1 for 6, and no more than
    // its error bound vouches for); "Undefined" where it has none.
    QString Getintegral(int i, RyConstantSet* constants, int places = -1);
    // The unsigned area (up to `places` places), or "Undefined".
    QString Getarea(int i, RyConstantSet* constants, int places = 4);
    // The volume of the solid of revolution (up to `places` places, -1 for
    // 6), or "Undefined".
    QString getVolume(int i, RyConstantSet* constants, int places = -1);
    // "rotated around x axis" or "rotated around y axis"; "" when not turned.
    QString getRotatedString(int i);
    // Whether the integral shows its area beside a signed value that differs.
    bool GetAreaDifferent(int i);
    // The display texts of the bound functions; "" without one.
    QString Getf1(int i, RyConstantSet* constants);
    QString Getf2(int i, RyConstantSet* constants);
    // The display texts of the bounds, copying the typed bound into an empty
    // bound label first.
    QString Getlower(int i, RyConstantSet* constants);
    QString Getupper(int i, RyConstantSet* constants);

    // An integral in the equation notation as labels write it: "int(from,to)
    // " + integrand + "  dx" ("  dy" along y), the separator ";" under a
    // decimal comma, the bounds shown with the constants' values put in
    // (ShownNumberText) and the integrand as integrandText gives it. The
    // integral dialog's preview writes it so too.
    static QString integralText(const QString& from, const QString& to, const QString& integrand, bool alongY,
        RyConstantSet* constants);
    // What an integral of `first`, against an axis or between it and
    // `second` (null for none), integrates as labels write it: each
    // function's shown text (RyFunction5::GetEnteredString) with the
    // constants' values, "f - [g]" between two.
    static QString integrandText(
        const RyFunction5& first, const RyFunction5* second, RyConstantSet* constants);

    // Replaces both halves by copies of the other list's integrals, without
    // function pointers or 3D elements (the copies' page sets them when it
    // regenerates). The integrals this list held stay owned, at the end of
    // the deleted half, where no undo record loses them.
    void deepCopy(const RyIntegralList* other);

    // The record "RyIntegralList" of the older archive layouts (version-4 and
    // version-3 documents), each integral read by its reader of the same
    // generation: see ListRecords::readOldObjects. An integral whose record
    // is not read whole (another tag, a version below 1, a wrong closing
    // text, a short record) refuses the whole list.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);

private:
    // The labels of an integral of one function and between two functions.
    QString _onefunceqnstr(int i, QChar separator, RyConstantSet* constants, int places);
    QString _betweeneqnstr(int i, RyConstantSet* constants, int places);
};

// The record "RyIntegralList", version 2, with the record of every active
// integral: see ListRecords::writeObjects and readObjects. An integral
// record of another class or of a version without fields refuses the list.
QDataStream& operator<<(QDataStream& stream, const RyIntegralList& list);
QDataStream& operator>>(QDataStream& stream, RyIntegralList& list);
