#pragma once

#include "equation/RyExecuteText.h"

#include <QDebug>
#include <QString>

// What one part of a dissected function entry is. Values 2, 8 and 14 are
// unused.
enum RyFunctionComponentType : qint32 {
    // A whole piece of the entry between part separators, before bracket
    // analysis; also the type of the empty part a failed lookup returns.
    FC_WHOLE = 0,
    // "+", "-", "*" or "~" written before a bracket group.
    FC_OPERATOR = 1,
    // An interval or set, or a plain part or point that reads as a domain.
    FC_DOMAIN = 3,
    FC_VECTOR = 4, // <3,4>
    FC_POINT = 5, // (1,2)
    // A bracket group whose brackets fit none of the forms.
    FC_BADGROUP = 6,
    // Text outside bracket groups, not yet parsed.
    FC_PLAIN = 7,
    // The parsed expressions: the function itself (or x(t)), y(t) and z(t).
    FC_FIRST = 9,
    FC_SECOND = 10,
    FC_THIRD = 11,
    // "p" before a bracket group: its points and vectors are polar.
    FC_POLARMARK = 12,
    FC_VECTOR3D = 13, // <1,2,3>
    FC_POINT3D = 15 // (1,2,3)
};

// One part of a dissected function entry.
class RyFunctionComponent
{
public:
    RyFunctionComponent() = default;
    RyFunctionComponent(const RyFunctionComponent& other) = default;
    virtual ~RyFunctionComponent() = default;
    virtual RyFunctionComponent& operator=(const RyFunctionComponent& other);

    void Set(QString executeText, QString typedText, RyFunctionComponentType partType);
    // A part parsed: its execute text with the parse's answer.
    void Set(const RyExecuteText& executeText, QString typedText, RyFunctionComponentType partType);
    // The execute text with the parse's answer, as the tokenizer takes it.
    RyExecuteText executeText() const { return { execute, whole }; }

    bool operator==(const RyFunctionComponent& other) const;
    bool operator!=(const RyFunctionComponent& other) const { return !(*this == other); }

    // The evaluator text of the part once parsed; until then the same as
    // `text`. This is what is compiled and what the domain test reads.
    QString execute;
    // The part as typed; kept when `execute` is replaced.
    QString text;
    RyFunctionComponentType type = FC_WHOLE;
    // Whether the parse found one reading of the part (RyExecuteText); one
    // without is never compiled.
    bool whole = true;
};

QDebug operator<<(QDebug debug, const RyFunctionComponent& part);
