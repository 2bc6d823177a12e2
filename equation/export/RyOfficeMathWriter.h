#pragma once

#include "equation/RyFontColor.h"

#include <QChar>
#include <QList>
#include <QString>

class RyEOptions;
class RyEToken;
class RyETokenList;
struct RyStrikeOutInfo;

// Writes the pieces that the Office Math of one token is made of, with the
// conversion's context (options, last format index, span formats,
// strike-out state, size divisor) held once, so that every piece hands it on
// unchanged. Lives for one call of a token's converter; refers to, and
// outlives none of, what it is given.
//
// Each piece is written when it is asked for, and the run opening records
// the token's format index as it is written: ask for the pieces in the
// order in which they stand in the markup.
class RyOfficeMathWriter
{
public:
    RyOfficeMathWriter(const RyEToken& token, const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size);

    // The HTML that opens and closes the token's styled run; both empty for
    // a token without a character format.
    QString runOpening() const;
    QString runClosing() const;
    // The run opening, what `body()` returns, the run closing, asked for in
    // this order.
    template <class Body> QString styled(Body&& body) const
    {
        QString markup = runOpening();
        markup += body();
        markup += runClosing();
        return markup;
    }

    // `open`, the Office Math of the list's tokens, `close`.
    QString list(const RyETokenList& tokens, const QString& open, const QString& close) const;
    // Another token converted on its own: no base, its absorbed flag
    // dropped.
    QString alone(const RyEToken& other) const;

    // The opening of an accent over what follows it, up to "<m:e>": its
    // mark `accent` as the m:chr value, and the token's run styling around
    // empty control properties. `plainAccentHead` writes no m:chr, so that
    // Office Math shows its default accent, the circumflex.
    QString accentHead(QChar accent) const;
    QString plainAccentHead() const;
    // The run styling around empty control properties, as the properties
    // of an accent, a bar or a script element hold it.
    QString styledControlProperties() const;
    // The opening of the element m:`element` up to its content: its
    // properties m:`element`Pr holding styledControlProperties() alone.
    QString elementHead(QLatin1String element) const;

    // "<m:r>", the text escaped for element content, "</m:r>".
    static QString plainRun(const QString& text);

private:
    const RyEToken& m_token;
    const RyEOptions& m_options;
    int& m_lastFormatIndex;
    const QList<RyFontColor>& m_spanFormats;
    const RyStrikeOutInfo& m_strikeOut;
    double m_size;
};
