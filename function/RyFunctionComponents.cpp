/*
 * Holds the parts of one dissected function entry and translates between a function kind and the
 * flags that stand for it. SetType turns a kind into flags; GetType packs the flags into bits and
 * looks for the row of the kind table they fit, and GetExecute uses that kind to choose which
 * parts make up the text. Parts and flags are independent, so emptying an object for reuse takes
 * both Clear and ClearFlags.
 */
#include "function/RyFunctionComponents.h"

RyFunctionComponents& RyFunctionComponents::operator=(const RyFunctionComponents& other)
{
    // Clearing first would empty both sides on self-assignment.
    if (this == &other)
        return *this;
    Clear();
    for (const RyFunctionComponent& part : other.items)
        items.append(part);
    _copyFlags(other);
    return *this;
}

// The one list of flags behind both assignment and ClearFlags, which copies from a default object.
// A flag added to the class but not here would survive both.
void RyFunctionComponents::_copyFlags(const RyFunctionComponents& other)
{
    inverse = other.inverse;
    polar = other.polar;
    parametricX = other.parametricX;
    parametricY = other.parametricY;
    parametricZ = other.parametricZ;
    cartesian = other.cartesian;
    points = other.points;
    typed = other.typed;
    complex = other.complex;
    slopeField = other.slopeField;
    surface = other.surface;
    surfaceX = other.surfaceX;
    surfaceY = other.surfaceY;
    unclassified = other.unclassified;
}

void RyFunctionComponents::Clear()
{
    items.clear();
}

void RyFunctionComponents::ClearFlags()
{
    _copyFlags(RyFunctionComponents());
}

void RyFunctionComponents::AddComponent(
    QString executeText, QString typedText, RyFunctionComponentType partType)
{
    if (executeText.isEmpty())
        return;
    RyFunctionComponent part;
    part.Set(executeText, typedText, partType);
    items.append(part);
}

void RyFunctionComponents::AddComponent(const RyFunctionComponent& part)
{
    items.append(part);
}

RyFunctionComponent RyFunctionComponents::GetComponent(int partType, int n) const
{
    if (n >= 1) {
        for (const RyFunctionComponent& part : items) {
            // The && keeps n from falling unless the type matches. Looking for the second FC_POINT
            // among point, plain, point, n goes from 2 to 1, stays 1, then reaches 0 at the third
            // part.
            if (part.type == partType && --n == 0)
                return part;
        }
    }
    return RyFunctionComponent();
}

QString RyFunctionComponents::GetDomain() const
{
    for (const RyFunctionComponent& part : items) {
        if (part.type == FC_DOMAIN)
            return part.text;
    }
    return QString();
}

int RyFunctionComponents::CountType(int partType) const
{
    int count = 0;
    for (const RyFunctionComponent& part : items)
        if (part.type == partType)
            ++count;
    return count;
}

QString RyFunctionComponents::GetExecute(QString fallback) const
{
    switch (GetType()) {
    case FT_PARAMETRIC:
        // A missing expression contributes an empty text, since GetComponent then returns the
        // default part, but the separator stays. The parts 3t and t^2 give "3t; t^2", the first
        // alone "3t; ".
        return GetComponent(FC_FIRST, 1).text + QLatin1String("; ") + GetComponent(FC_SECOND, 1).text;
    case FT_PARAMETRIC3D:
        return GetComponent(FC_FIRST, 1).text + QLatin1String("; ") + GetComponent(FC_SECOND, 1).text
            + QLatin1String("; ") + GetComponent(FC_THIRD, 1).text;
    case FT_POINTS:
    case FT_POLARPOINTS:
        return fallback;
    default:
        return GetComponent(FC_FIRST, 1).text;
    }
}

namespace
{

// The fourteen kind flags as bits, for the kind table.
enum KindFlag : quint16 {
    Inverse = 1 << 0,
    Polar = 1 << 1,
    ParametricX = 1 << 2,
    ParametricY = 1 << 3,
    ParametricZ = 1 << 4,
    Cartesian = 1 << 5,
    Points = 1 << 6,
    Typed = 1 << 7,
    Complex = 1 << 8,
    SlopeField = 1 << 9,
    Surface = 1 << 10,
    SurfaceX = 1 << 11,
    SurfaceY = 1 << 12,
    Unclassified = 1 << 13,
};

struct KindRow {
    RyFunctionType type;
    quint16 required; // besides Typed
    quint16 ignored; // may be set or clear
};

// Each kind with the flags it needs and those it tolerates. No two rows
// accept the same combination.
// clang-format off
const KindRow KindRows[] = {
    { FT_INVERSE, Cartesian | Inverse, SurfaceX | SurfaceY },
    { FT_CARTESIAN, Cartesian, SurfaceX | SurfaceY },
    { FT_INVERSEPOLAR, Polar | Inverse, Cartesian | SurfaceX | SurfaceY },
    { FT_POLAR, Polar, Cartesian | SurfaceX | SurfaceY },
    { FT_COMPLEXPOLAR, Complex | Polar, Cartesian | SurfaceX | SurfaceY },
    { FT_COMPLEX, Complex, Cartesian | SurfaceX | SurfaceY },
    { FT_PARAMETRIC, ParametricX | ParametricY, Cartesian | SurfaceX | SurfaceY },
    { FT_PARAMETRIC3D, ParametricX | ParametricY | ParametricZ, Cartesian | SurfaceX | SurfaceY },
    { FT_POINTS, Points, SurfaceX | SurfaceY },
    { FT_POINTS3D, Surface | Points, ParametricZ | SurfaceX | SurfaceY },
    { FT_POLARPOINTS, Points | Polar, ParametricZ | SurfaceX | SurfaceY },
    { FT_SURFACE, Surface, ParametricZ },
    { FT_SURFACEX, Surface | SurfaceX, ParametricZ },
    { FT_SURFACEY, Surface | SurfaceY, ParametricZ },
    { FT_POLARSURFACE, Surface | Polar, ParametricZ | SurfaceX | SurfaceY },
    { FT_RELATION, 0, ParametricZ | SurfaceX | SurfaceY },
    { FT_SLOPEFIELD, SlopeField, ParametricZ | Cartesian | SurfaceX | SurfaceY },
};
// clang-format on

// The flags a kind sets, `typed` aside.
quint16 flagsOfType(RyFunctionType type)
{
    // Apart from FT_UNCLASSIFIED, which has no row, each case returns the `required` flags of its
    // row in KindRows, so GetType reads back a kind set on cleared flags. A new kind needs both a
    // case and a row.
    switch (type) {
    case FT_CARTESIAN:
        return Cartesian;
    case FT_INVERSE:
        return Cartesian | Inverse;
    case FT_POLAR:
        return Polar;
    case FT_INVERSEPOLAR:
        return Inverse | Polar;
    case FT_PARAMETRIC:
        return ParametricX | ParametricY;
    case FT_POINTS:
        return Points;
    case FT_POLARPOINTS:
        return Points | Polar;
    case FT_COMPLEX:
        return Complex;
    case FT_COMPLEXPOLAR:
        return Complex | Polar;
    case FT_SLOPEFIELD:
        return SlopeField;
    case FT_SURFACE:
        return Surface;
    case FT_SURFACEX:
        return Surface | SurfaceX;
    case FT_SURFACEY:
        return Surface | SurfaceY;
    case FT_POLARSURFACE:
        return Surface | Polar;
    case FT_POINTS3D:
        return Surface | Points;
    case FT_PARAMETRIC3D:
        return ParametricX | ParametricY | ParametricZ;
    case FT_UNCLASSIFIED:
        return Unclassified;
    default:
        return 0; // FT_NONE, FT_RELATION, FT_RESERVED and anything else
    }
}

} // namespace

RyFunctionType RyFunctionComponents::GetType() const
{
    // No row of the table knows this flag, and SetType sets it together with `typed`, so it has to
    // be tested before the lookup.
    if (unclassified)
        return FT_UNCLASSIFIED;
    if (!typed)
        return FT_NONE;
    // `typed` stays out of the bits: no row names it in `required` or `ignored`, so with it set
    // none would fit.
    const quint16 flags = (inverse ? Inverse : 0) | (polar ? Polar : 0) | (parametricX ? ParametricX : 0)
        | (parametricY ? ParametricY : 0) | (parametricZ ? ParametricZ : 0) | (cartesian ? Cartesian : 0)
        | (points ? Points : 0) | (complex ? Complex : 0) | (slopeField ? SlopeField : 0)
        | (surface ? Surface : 0) | (surfaceX ? SurfaceX : 0) | (surfaceY ? SurfaceY : 0);
    // The order of the rows does not matter, as at most one can fit. With polar and cartesian set
    // the bits are 2 + 32 = 34: FT_CARTESIAN does not ignore Polar and sees 34 instead of 32,
    // while FT_POLAR drops the 32 and matches on 2.
    for (const KindRow& row : KindRows)
        if ((flags & ~row.ignored) == row.required)
            return row.type;
    return FT_UNCLASSIFIED;
}

// Without `clear` the kinds mix: FT_INVERSE on top of FT_POLAR leaves polar, inverse and cartesian
// set, which GetType reads as FT_INVERSEPOLAR. An `unclassified` already set also stays and hides
// any kind set later until the flags are cleared.
void RyFunctionComponents::SetType(RyFunctionType type, bool clear)
{
    if (clear)
        ClearFlags();
    // Assigned, not added: FT_NONE takes `typed` away even when the other flags stay, and GetType
    // then reads FT_NONE unless `unclassified` is set.
    typed = type != FT_NONE;
    const quint16 flags = flagsOfType(type);
    inverse |= (flags & Inverse) != 0;
    polar |= (flags & Polar) != 0;
    parametricX |= (flags & ParametricX) != 0;
    parametricY |= (flags & ParametricY) != 0;
    parametricZ |= (flags & ParametricZ) != 0;
    cartesian |= (flags & Cartesian) != 0;
    points |= (flags & Points) != 0;
    complex |= (flags & Complex) != 0;
    slopeField |= (flags & SlopeField) != 0;
    surface |= (flags & Surface) != 0;
    surfaceX |= (flags & SurfaceX) != 0;
    surfaceY |= (flags & SurfaceY) != 0;
    unclassified |= (flags & Unclassified) != 0;
}

bool RyFunctionComponents::isParametricXY() const
{
    // One of the two flags is enough, which is looser than GetType: with `parametricX` as the only
    // kind flag this is true while the kind is FT_UNCLASSIFIED.
    return typed && (parametricX || parametricY) && !parametricZ;
}

bool RyFunctionComponents::isParametricXYZ() const
{
    return typed && (parametricX || parametricY || parametricZ);
}

bool RyFunctionComponents::operator==(const RyFunctionComponents& other) const
{
    // Compares the flags themselves, not the kind they add up to: two polar entries differ when
    // only one has `cartesian` set. The parts must agree in order too.
    return inverse == other.inverse && polar == other.polar && parametricX == other.parametricX
        && parametricY == other.parametricY && parametricZ == other.parametricZ
        && cartesian == other.cartesian && points == other.points && typed == other.typed
        && complex == other.complex && slopeField == other.slopeField && surface == other.surface
        && surfaceX == other.surfaceX && surfaceY == other.surfaceY && unclassified == other.unclassified
        && items == other.items;
}

QDebug operator<<(QDebug debug, const RyFunctionComponents& components)
{
    QDebugStateSaver saver(debug);
    // Same order as the KindFlag bits, with bit 0 on the left. A plain Cartesian function prints
    // 00000101000000, for `cartesian` and `typed`.
    const bool flags[] = { components.inverse, components.polar, components.parametricX,
        components.parametricY, components.parametricZ, components.cartesian, components.points,
        components.typed, components.complex, components.slopeField, components.surface, components.surfaceX,
        components.surfaceY, components.unclassified };
    QString flagText;
    for (bool flag : flags)
        flagText += flag ? QLatin1Char('1') : QLatin1Char('0');
    debug.nospace() << "RyFunctionComponents(flags " << flagText.toLatin1().constData() << ", "
                    << components.items << ")";
    return debug;
}
