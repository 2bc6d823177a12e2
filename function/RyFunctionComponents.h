#pragma once

#include "function/RyFunctionComponent.h"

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
