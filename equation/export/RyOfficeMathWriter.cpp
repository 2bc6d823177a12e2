/*
 * Builds Office Math fragments as strings for one token, passing the same stored context to every
 * conversion. Styling comes from the token itself, while nested content goes back through the
 * GetOMML of a list or of another token. The heads for accents and other elements share one block
 * of styled control properties and leave their element open, so the caller must append the content
 * and the closing tags.
 */
#include "equation/export/RyOfficeMathWriter.h"

#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/export/MarkupText.h"

RyOfficeMathWriter::RyOfficeMathWriter(const RyEToken& token, const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size)
    : m_token(token)
    , m_options(options)
    , m_lastFormatIndex(lastFormatIndex)
    , m_spanFormats(spanFormats)
    , m_strikeOut(strikeOut)
    , m_size(size)
{
}

QString RyOfficeMathWriter::runOpening() const
{
    // This can change the caller's format index even though the method is const, because the
    // member is a reference.
    return m_token.styleOMMLStart(m_options, m_lastFormatIndex, m_spanFormats, m_size, false);
}

QString RyOfficeMathWriter::runClosing() const
{
    return m_token.styleOMMLEnd(m_options, m_lastFormatIndex, m_spanFormats);
}

QString RyOfficeMathWriter::list(const RyETokenList& tokens, const QString& open, const QString& close) const
{
    return tokens.GetOMML(open, close, m_options, m_lastFormatIndex, m_spanFormats, m_strikeOut, m_size);
}

QString RyOfficeMathWriter::alone(const RyEToken& other) const
{
    // GetOMML needs a variable to report absorption in; with an empty base there is no earlier
    // markup to take in.
    bool absorbed = false;
    return other.GetOMML(
        QString(), absorbed, m_options, m_lastFormatIndex, m_spanFormats, m_strikeOut, m_size);
}

QString RyOfficeMathWriter::accentHead(QChar accent) const
{
    QString head = QStringLiteral("<m:acc><m:accPr><m:chr m:val=\"");
    // The mark lands inside a quoted attribute, so it is escaped for that place.
    head += xmlEscapedAttribute(QString(accent));
    head += QStringLiteral("\"/>");
    head += styledControlProperties();
    head += QStringLiteral("</m:accPr><m:e>");
    return head;
}

QString RyOfficeMathWriter::plainAccentHead() const
{
    QString head = QStringLiteral("<m:acc><m:accPr>");
    head += styledControlProperties();
    head += QStringLiteral("</m:accPr><m:e>");
    return head;
}

QString RyOfficeMathWriter::styledControlProperties() const
{
    QString properties = runOpening();
    properties += QStringLiteral("<m:ctrlPr></m:ctrlPr>");
    properties += runClosing();
    return properties;
}

QString RyOfficeMathWriter::elementHead(QLatin1String element) const
{
    // For example, limLow opens m:limLow, then writes a complete m:limLowPr; m:limLow itself stays
    // open.
    QString head = QStringLiteral("<m:") + element + QStringLiteral("><m:") + element + QStringLiteral("Pr>");
    head += styledControlProperties();
    head += QStringLiteral("</m:") + element + QStringLiteral("Pr>");
    return head;
}

QString RyOfficeMathWriter::plainRun(const QString& text)
{
    return QStringLiteral("<m:r>") + xmlEscapedText(text) + QStringLiteral("</m:r>");
}
