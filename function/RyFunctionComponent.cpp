/*
 * Copies, fills, compares and prints one part of a function: the text to execute, the typed text,
 * the type and whether it is whole.
 */
#include "function/RyFunctionComponent.h"

RyFunctionComponent& RyFunctionComponent::operator=(const RyFunctionComponent& other)
{
    execute = other.execute;
    text = other.text;
    type = other.type;
    whole = other.whole;
    return *this;
}

void RyFunctionComponent::Set(QString executeText, QString typedText, RyFunctionComponentType partType)
{
    execute = executeText;
    text = typedText;
    type = partType;
    whole = true;
}

void RyFunctionComponent::Set(
    const RyExecuteText& executeText, QString typedText, RyFunctionComponentType partType)
{
    Set(executeText.text, typedText, partType);
    // Must follow the call above, which sets whole to true and would overwrite a false flag.
    whole = executeText.whole;
}

bool RyFunctionComponent::operator==(const RyFunctionComponent& other) const
{
    return type == other.type && execute == other.execute && text == other.text && whole == other.whole;
}

QDebug operator<<(QDebug debug, const RyFunctionComponent& part)
{
    // Puts the caller's spacing back on return, since nospace() changes the stream's own state.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyFunctionComponent(" << int(part.type) << ", " << part.execute << ", " << part.text;
    if (!part.whole)
        debug << ", no one reading";
    debug << ")";
    return debug;
}
