#include "equation/RyEToken.h"

// The Office Math of the big-operator and box words of a TK_CODEDRAW2. None
// is written yet: each gives an empty text, as a word that names no
// structure does.

QString RyEToken::_OMMLLimit(const RyEOptions& /*options*/, int& /*lastFormatIndex*/,
    const QList<RyFontColor>& /*spanFormats*/, const RyStrikeOutInfo& /*strikeOut*/, double /*size*/) const
{
    return QString();
}

QString RyEToken::_OMMLIntegral(const RyEOptions& /*options*/, int& /*lastFormatIndex*/,
    const QList<RyFontColor>& /*spanFormats*/, const RyStrikeOutInfo& /*strikeOut*/, double /*size*/) const
{
    return QString();
}

QString RyEToken::_OMMLSigma(const RyEOptions& /*options*/, int& /*lastFormatIndex*/,
    const QList<RyFontColor>& /*spanFormats*/, const RyStrikeOutInfo& /*strikeOut*/, double /*size*/) const
{
    return QString();
}

QString RyEToken::_OMMLProduct(const RyEOptions& /*options*/, int& /*lastFormatIndex*/,
    const QList<RyFontColor>& /*spanFormats*/, const RyStrikeOutInfo& /*strikeOut*/, double /*size*/) const
{
    return QString();
}

QString RyEToken::_OMMLBox(const RyEOptions& /*options*/, int& /*lastFormatIndex*/,
    const QList<RyFontColor>& /*spanFormats*/, const RyStrikeOutInfo& /*strikeOut*/, double /*size*/) const
{
    return QString();
}
