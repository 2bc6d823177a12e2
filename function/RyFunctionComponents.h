#pragma once

#include "function/RyFunctionComponent.h"
#include "function/RyFunctionType.h"

#include <QDebug>
#include <QVector>

// The dissected entry of a function: its parts in the order they were found
// and the fourteen kind flags from which the function's kind is read. Rebuilt
// at every compile, never stored.
class RyFunctionComponents
{
public:
    RyFunctionComponents() = default;
    RyFunctionComponents(const RyFunctionComponents& other) = default;
    virtual ~RyFunctionComponents() = default;
    // Replaces the parts by copies of the other's, in order, and copies the
    // flags.
    virtual RyFunctionComponents& operator=(const RyFunctionComponents& other);
    // Removes every part; the flags stay.
    virtual void Clear();
    // Sets the fourteen flags false; the parts stay.
    void ClearFlags();

    // Appends a part; nothing when the execute text is empty.
    void AddComponent(QString executeText, QString typedText, RyFunctionComponentType partType);
    // Appends a copy of the part, empty or not.
    void AddComponent(const RyFunctionComponent& part);
    // A copy of the n-th part (from 1, in list order) of that type; the
    // default part (empty, FC_WHOLE) when there is none or n is below 1.
    RyFunctionComponent GetComponent(int partType, int n) const;
    // The typed text of the first domain part; empty when there is none.
    QString GetDomain() const;
    // The number of parts of that type.
    int CountType(int partType) const;
    // The typed text that stands for the whole entry: the first expression,
    // joined by "; " with the second (and third) of a parametric curve;
    // `fallback` itself for point entries.
    QString GetExecute(QString fallback) const;

    // The kind the flags describe. `unclassified` outranks everything, then
    // a clear `typed` reads FT_NONE; otherwise each kind needs exactly its
    // flags (some kinds ignore surfaceX, surfaceY, parametricZ or
    // cartesian, which other steps of the compile leave set), and any other
    // combination is FT_UNCLASSIFIED.
    RyFunctionType GetType() const;
    // Sets `typed` (false only for FT_NONE) and the flags of the kind, on
    // top of the present ones unless `clear`. FT_RELATION, FT_RESERVED and
    // values outside the enumeration set `typed` alone.
    void SetType(RyFunctionType type, bool clear);
    // A plane parametric curve: typed, x(t) or y(t), and no z(t).
    bool isParametricXY() const;
    // Any parametric curve.
    bool isParametricXYZ() const;

    bool operator==(const RyFunctionComponents& other) const;
    bool operator!=(const RyFunctionComponents& other) const { return !(*this == other); }

    bool inverse = false;
    bool polar = false;
    bool parametricX = false;
    bool parametricY = false;
    bool parametricZ = false;
    bool cartesian = false;
    bool points = false;
    bool typed = false;
    bool complex = false;
    bool slopeField = false;
    bool surface = false;
    bool surfaceX = false;
    bool surfaceY = false;
    bool unclassified = false;

    QVector<RyFunctionComponent> items;

private:
    void _copyFlags(const RyFunctionComponents& other);
};

QDebug operator<<(QDebug debug, const RyFunctionComponents& components);
