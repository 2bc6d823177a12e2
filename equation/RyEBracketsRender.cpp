#include "equation/RyEBracketsRender.h"

#include "core/Painting.h"
#include "equation/DisplayFactor.h"
#include "equation/RyETypesetContext.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace RyETypeset;

const QChar BracketPieces[29] = {
    QChar(0x222B), QChar(0x2320), QChar(0x23AE), QChar(0x2321), // integral
    QChar(0x0028), QChar(0x239B), QChar(0x239C), QChar(0x239D), // (
    QChar(0x0029), QChar(0x239E), QChar(0x239F), QChar(0x23A0), // )
    QChar(0x005B), QChar(0x23A1), QChar(0x23A2), QChar(0x23A3), // [
    QChar(0x005D), QChar(0x23A4), QChar(0x23A5), QChar(0x23A6), // ]
    QChar(0x007B), QChar(0x23A7), QChar(0x23A8), QChar(0x23A9), QChar(0x23AA), // {
    QChar(0x007D), QChar(0x23AB), QChar(0x23AC), QChar(0x23AD), // }
};

namespace
{

// The pieces a tall bracket is stacked from, bottom to top, and how many it
// needs at least.
struct Pieces {
    QString bottom;
    QString extension;
    QString middle;
    QString top;
    int minimum = 2;
};

Pieces piecesOf(int bottom, int extension, int middle, int top, int minimum)
{
    return Pieces { QString(BracketPieces[bottom]), QString(BracketPieces[extension]),
        QString(BracketPieces[middle]), QString(BracketPieces[top]), minimum };
}

bool isDoubleSquare(const QString& text)
{
    return text == QLatin1String("[|") || text == QLatin1String("|]");
}

// "|[" and "]|" are drawn as plain bars.
bool isPlainBar(const QString& text)
{
    return text == QLatin1String("|[") || text == QLatin1String("]|");
}

Pieces piecesFor(const QString& text)
{
    if (text == QLatin1String("("))
        return piecesOf(7, 6, 6, 5, 2);
    if (text == QLatin1String(")"))
        return piecesOf(11, 10, 10, 9, 2);
    if (text == QLatin1String("[") || text == QLatin1String("[|"))
        return piecesOf(15, 14, 14, 13, 2);
    if (text == QLatin1String("]") || text == QLatin1String("|]"))
        return piecesOf(19, 18, 18, 17, 2);
    if (text == QLatin1String("{"))
        return piecesOf(23, 24, 22, 21, 3);
    if (text == QLatin1String("}"))
        return piecesOf(28, 24, 27, 26, 3);
    if (text == QLatin1String("|") || isPlainBar(text))
        return piecesOf(24, 24, 24, 24, 2);
    if (text.startsWith(BracketPieces[0]))
        return piecesOf(3, 2, 2, 1, 2);
    return Pieces();
}

QFont bracketFont(QFont font)
{
    setFamily(font, QStringLiteral("Symbol"));
    font.setWeight(QFont::Bold);
    return font;
}

// A font reporting no height would divide by zero below.
int lineHeight(const QFontMetrics& font)
{
    return std::max(1, font.height());
}

bool isShort(const QString& text, const RyESize& contents, int line)
{
    return 1.2 * line >= contents.height && !isDoubleSquare(text);
}

} // namespace

RyESize RyEBracketsRender::GetExtent(QPainter* painter, QString text, RyESize contents, QFont font)
{
    contents.height = cappedExtent(contents.height);
    const QFont bracket = bracketFont(font);
    if (isActive(painter))
        painter->setFont(bracket);
    const QFontMetrics bracketMetrics = metrics(painter, bracket);
    const int line = lineHeight(bracketMetrics);

    RyESize size;
    if (isShort(text, contents, line)) {
        if (isPlainBar(text))
            text = QStringLiteral("|");
        size.width = bracketMetrics.horizontalAdvance(text);
        size.height = bracketMetrics.height();
        size.align = contents.align;
        return size;
    }

    // A font about one piece high, so that the pieces come out near their
    // natural width.
    const int descent = bracketMetrics.descent();
    const int lines = contents.height / line;
    const int k = lines > 2 ? static_cast<int>(std::ceil((lines - 2) * 0.5)) : 0;
    QFont resized = bracket;
    resized.setPointSize(std::max(1, RyPixel(contents.height / ((2 * k + 3) * 0.75))));
    if (isActive(painter))
        painter->setFont(resized);
    const QFontMetrics resizedMetrics = metrics(painter, resized);
    if (isDoubleSquare(text))
        size.width = resizedMetrics.averageCharWidth();
    else
        size.width = RyPixel(resizedMetrics.horizontalAdvance(piecesFor(text).bottom) * GLOBAL_DisplayFactor);
    size.height = contents.height + descent;
    size.align = cappedExtent(double(contents.align) + descent / 2);
    return size;
}

bool RyEBracketsRender::Draw(
    QPainter* painter, int x, int y, QString& text, RyESize contents, QFont font, QColor)
{
    contents.height = cappedExtent(contents.height);
    const QFont bracket = bracketFont(font);
    if (isActive(painter))
        painter->setFont(bracket);
    const QFontMetrics bracketMetrics = metrics(painter, bracket);
    if (isShort(text, contents, lineHeight(bracketMetrics))) {
        if (isPlainBar(text))
            text = QStringLiteral("|");
        return false;
    }
    const RyESize size = GetExtent(painter, text, contents, font);

    // n pieces of height L fill the contents' height.
    const Pieces pieces = piecesFor(text);
    const int ascent = std::max(1, bracketMetrics.ascent());
    const int count
        = static_cast<int>(std::ceil(std::max(double(contents.height) / ascent, double(pieces.minimum))));
    const int pieceHeight = contents.height / count;
    SetFontFromHeight(painter, pieceHeight);
    if (!isActive(painter))
        return true;
    const QFontMetrics fitted = metrics(painter, painter->font());

    if (isDoubleSquare(text)) {
        const int w = fitted.averageCharWidth();
        const int top = y - contents.height + contents.align;
        const int bottom = y + contents.align;
        const int half = w / 2;
        if (text == QLatin1String("[|")) {
            const QLine lines[4] = { QLine(x + w, bottom, x, bottom), QLine(x, bottom, x, top),
                QLine(x, top, x + w, top), QLine(x + half, top, x + half, bottom) };
            painter->drawLines(lines, 4);
        } else {
            const QLine lines[4] = { QLine(x, bottom, x + w, bottom), QLine(x + w, bottom, x + w, top),
                QLine(x + w, top, x, top), QLine(x + half, top, x + half, bottom) };
            painter->drawLines(lines, 4);
        }
        return true;
    }

    const int left = x + RyPixel(0.25 * fitted.horizontalAdvance(pieces.bottom));
    const int bottomBaseline = y + size.align - fitted.descent();
    // A brace has its middle piece half-way up.
    const int middle = pieces.minimum == 3 ? static_cast<int>(std::ceil(count * 0.5)) : -1;
    for (int i = 1; i <= count; ++i) {
        const QString* piece = &pieces.extension;
        if (i == 1)
            piece = &pieces.bottom;
        else if (i == count)
            piece = &pieces.top;
        else if (i == middle)
            piece = &pieces.middle;
        if (!piece->isEmpty())
            painter->drawText(left, bottomBaseline - (i - 1) * pieceHeight, *piece);
    }
    return true;
}

void SetFontFromHeight(QPainter* painter, int height)
{
    if (!isActive(painter) || height <= 0)
        return;
    constexpr double Step = 0.25; // points
    constexpr double Smallest = 1.0; // points

    const QFont start = painter->font();
    const double points = pointSize(start);
    // The k-th quarter point below (direction -1) or above (+1) the start,
    // reached step by step so that every size is the same double a walk
    // from the start would give.
    const auto sizeAt = [points](int k, double direction) {
        double size = points;
        for (int i = 0; i < k; ++i)
            size += direction * Step;
        return size;
    };
    QFont drawing = start;
    const auto fitted = [&drawing](double size) {
        drawing.setPointSizeF(size);
        drawing.setWeight(99);
        return drawing;
    };
    const auto ascentOf
        = [painter](const QFont& font) { return metrics(painter, measuringFont(font)).ascent(); };
    // The first of the sizes 1..count at which `reached` holds, count + 1
    // where none does. A font's ascent grows with its size, so `reached`
    // holds from some size on: halving finds it in a few measurements,
    // each of which loads a font.
    const auto firstReached = [](int count, const auto& reached) {
        int low = 1;
        int high = count + 1;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (reached(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };

    const int ascent = ascentOf(start);
    if (ascent > height) {
        // The sizes down to the smallest, one quarter point apart.
        int count = 0;
        for (double size = points - Step; size >= Smallest; size -= Step)
            ++count;
        const int first
            = firstReached(count, [&](int k) { return ascentOf(fitted(sizeAt(k, -1))) <= height; });
        if (first <= count) {
            // The last size whose ascent still exceeded the height.
            painter->setFont(fitted(sizeAt(first, -1) + Step));
        } else if (count > 0) {
            // The smallest size still exceeds the height: keep it.
            painter->setFont(fitted(sizeAt(count, -1)));
        }
        return;
    }
    if (ascent < height) {
        // At most ten quarter points more.
        constexpr int Larger = 10;
        const int first
            = firstReached(Larger, [&](int k) { return ascentOf(fitted(sizeAt(k, 1))) >= height; });
        painter->setFont(fitted(sizeAt(std::min(first, Larger), 1)));
    }
}
