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

bool RyFunctionComponents::operator==(const RyFunctionComponents& other) const
{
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
