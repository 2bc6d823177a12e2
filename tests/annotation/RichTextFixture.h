#pragma once

// Annotation text made the way the program makes it: typed into a real
// rich-text editor, run by run, and exported with toHtml(). The readers find
// fixed substrings of that export, so hand-written HTML alone would not show
// whether they read the toolkit's own form.

#include "annotation/RichTextTags.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

class RichTextFixture
{
public:
    // The document's default font is fixed so that the body's style does not
    // follow the machine's fonts.
    explicit RichTextFixture(const QFont& defaultFont = QFont(QStringLiteral("Liberation Serif"), 12))
        : m_cursor(m_edit.document())
    {
        m_edit.document()->setDefaultFont(defaultFont);
    }

    // Types `text` at the end in the given character format (none: plain).
    RichTextFixture& run(const QString& text, const QTextCharFormat& format = QTextCharFormat())
    {
        m_cursor.insertText(text, format);
        return *this;
    }
    // Starts a new paragraph with the given alignment.
    RichTextFixture& paragraph(Qt::Alignment alignment = Qt::AlignLeft)
    {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        m_cursor.insertBlock(format);
        return *this;
    }

    QString html() const { return m_edit.toHtml(); }
    QString bodyAttributes() const
    {
        return RyRichText::_extractTag(html(), QStringLiteral("body"), 0).at(2);
    }
    // The paragraph elements of the body.
    QStringList paragraphs() const
    {
        const QString body = RyRichText::_extractTag(html(), QStringLiteral("body"), 0).at(1);
        return RyRichText::_splitTag(body, QStringLiteral("p"));
    }
    // The items of one paragraph: its span elements and the text between them.
    QStringList items(int paragraph = 0) const
    {
        const QStringList all = paragraphs();
        if (paragraph < 0 || paragraph >= all.size())
            return QStringList();
        const QString content = RyRichText::_extractTag(all.at(paragraph), QStringLiteral("p"), 0).at(1);
        return RyRichText::_splitTag(content, QStringLiteral("span"));
    }
    // The paragraph's default format, as the renderer reads it.
    RyFontColor defaultFormat() const { return RyRichText::_getFont(bodyAttributes()); }

private:
    QTextEdit m_edit;
    QTextCursor m_cursor;
};

// The style text the editor writes for one run in `format`.
inline QString exportedStyle(const QTextCharFormat& format)
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("x"), format);
    return RyRichText::_extractTag(fixture.items().value(0), QStringLiteral("span"), 0).at(2);
}

inline QTextCharFormat underlined(const QColor& color = QColor())
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    if (color.isValid())
        format.setForeground(color);
    return format;
}
