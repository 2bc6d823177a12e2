#pragma once

// Helpers for the tests of typeset equations: token trees built by hand,
// painters on an image and on a recording device, and reading back what was
// drawn.

#include "core/RecordingPaintDevice.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyFontColor.h"
#include "equation/RyStrikeOutInfo.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <initializer_list>

// Tokens made by one factory, which owns them.
class TokenBuilder
{
public:
    explicit TokenBuilder(RyETokenFactory& factory)
        : m_factory(factory)
    {
    }

    RyEToken* token(RyETokenTypes type, const QString& text = QString(),
        std::initializer_list<RyEToken*> first = {}, std::initializer_list<RyEToken*> second = {},
        std::initializer_list<RyEToken*> third = {})
    {
        RyEToken* made = m_factory.Create(type);
        made->text = text;
        for (RyEToken* t : first)
            made->firstList.Add(t);
        for (RyEToken* t : second)
            made->secondList.Add(t);
        for (RyEToken* t : third)
            made->thirdList.Add(t);
        return made;
    }
    RyEToken* variable(const QString& letter) { return token(TK_VARIABLE, letter); }
    RyEToken* number(const QString& digits) { return token(TK_NUMBER, digits); }

    // Each token of a list gets the levels a parse would give it.
    static RyETokenList listOf(std::initializer_list<RyEToken*> tokens, const RyEOptions& options)
    {
        RyETokenList list;
        for (RyEToken* t : tokens)
            list.Add(t);
        list.SetFractionLevel(0, options);
        list.SetPowerParamLevel(0.0, options);
        return list;
    }

private:
    RyETokenFactory& m_factory;
};

// Measures and draws lists with no span formats.
struct Typesetter {
    QPainter* painter;
    const RyEOptions& options;
    RyETokenFactory* factory;
    QList<RyFontColor> spanFormats;

    RyESize measure(RyETokenList& list) { return list.GetExtent(painter, options, factory, spanFormats); }
    void draw(RyETokenList& list, int x, int y)
    {
        RyStrikeOutInfo strikeOut;
        list.Draw(painter, x, y, options, factory, spanFormats, strikeOut);
    }
};

// A painter on a white image of 96 dots per inch.
struct ImageCanvas {
    QImage image;
    QPainter painter;
    explicit ImageCanvas(int width = 800, int height = 400)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter.begin(&image);
    }
};

// A painter on a device of 72 dots per inch that records what is drawn.
struct RecordingCanvas {
    RecordingPaintDevice device;
    QPainter painter;
    RecordingCanvas() { painter.begin(&device); }

    QStringList records() const { return device.texts(); }
    // The records starting with the word ("text", "line", "polygon" ...).
    QStringList recordsOf(const QString& word) const
    {
        return records().filter(QRegularExpression(QStringLiteral("^") + word + QStringLiteral(" ")));
    }
};

// A recorded text: where its baseline starts and what it says.
struct DrawnText {
    double x = 0;
    double y = 0;
    QString text;
};

inline QList<DrawnText> drawnTexts(const RecordingCanvas& canvas)
{
    QList<DrawnText> texts;
    static const QRegularExpression pattern(QStringLiteral("^text ([-0-9.e]+),([-0-9.e]+) (.*)$"));
    for (const QString& record : canvas.records()) {
        const QRegularExpressionMatch match = pattern.match(record);
        if (match.hasMatch())
            texts.append(
                DrawnText { match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3) });
    }
    return texts;
}

// A recorded straight line.
struct DrawnLine {
    QPointF from;
    QPointF to;
};

inline QList<DrawnLine> drawnLines(const RecordingCanvas& canvas)
{
    QList<DrawnLine> lines;
    static const QRegularExpression pattern(
        QStringLiteral("^line ([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)$"));
    for (const QString& record : canvas.records()) {
        const QRegularExpressionMatch match = pattern.match(record);
        if (match.hasMatch())
            lines.append(DrawnLine { QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()) });
    }
    return lines;
}

// The equation font of these tests, and the font of brackets drawn beside it.
inline QFont testEquationFont()
{
    return QFont(QStringLiteral("Times New Roman"), 14);
}

inline QFont bracketFontOf(QFont font)
{
    font.setFamily(QStringLiteral("Symbol"));
    font.setWeight(QFont::Bold);
    return font;
}
