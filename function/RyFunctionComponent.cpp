#include "function/RyFunctionComponent.h"

RyFunctionComponent& RyFunctionComponent::operator=(const RyFunctionComponent& other)
{
    execute = other.execute;
    text = other.text;
    type = other.type;
    return *this;
}

void RyFunctionComponent::Set(QString executeText, QString typedText, RyFunctionComponentType partType)
{
    execute = executeText;
    text = typedText;
    type = partType;
}

bool RyFunctionComponent::operator==(const RyFunctionComponent& other) const
{
    return type == other.type && execute == other.execute && text == other.text;
}

QDebug operator<<(QDebug debug, const RyFunctionComponent& part)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyFunctionComponent(" << int(part.type) << ", " << part.execute << ", " << part.text
                    << ")";
    return debug;
}
