// Measuring and drawing of bracket groups: the contents between an opening
// and a closing bracket, short brackets written as glyphs and tall ones
// stacked from pieces, the two limits at the closing bracket's right, and the
// bar over the whole group.

#include "core/Painting.h"
#include "equation/RyEBracketsRender.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>

#include <algorithm>
#include <optional>

using namespace RyETypeset;

namespace
{

// The opening and closing strings of a bracket text "open,close"; "#"
// stands for a missing side, and a text without a comma has no closing one.
struct BracketStrings {
    QString opening;
    QString closing;
};

BracketStrings splitBrackets(const QString& text)
{
    const int comma = text.indexOf(QLatin1Char(','));
    BracketStrings strings;
    strings.opening = comma < 0 ? text : text.left(comma);
    if (comma >= 0)
        strings.closing = text.mid(comma + 1);
    if (strings.opening == QLatin1String("#"))
        strings.opening.clear();
    if (strings.closing == QLatin1String("#"))
        strings.closing.clear();
    return strings;
}

// Exactly two limit tokens make limits; any other count is ignored.
bool hasLimits(const RyEToken& token)
{
    return token.secondList.count() == 2;
}

RyESize measureLimit(RyEToken* limit, const RyETypesetContext& context)
{
    if (!limit)
        return RyESize();
    return limit->GetExtent(
        context.painter, 0, RyESize(), context.options, context.factory, context.spanFormats);
}

} // namespace

void RyEToken::_extentBrackets(RyESize& size, const RyETypesetContext& context)
{
    size = firstList.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
    if (text.isEmpty())
        return;
    const BracketStrings strings = splitBrackets(text);
    const QFont& font = context.options.Font;

    if (hasLimits(*this)) {
        const RyESize upper = measureLimit(secondList.GetAt(0), context);
        const RyESize lower = measureLimit(secondList.GetAt(1), context);
        size.width = cappedExtent(size.width + std::max(upper.width, lower.width) * 1.2);
        const int grow = cappedExtent((double(upper.height) + lower.height) * 1.2 - size.height);
        if (grow > 0) {
            size.height = cappedExtent(double(size.height) + grow);
            size.align = cappedExtent(size.align + grow * 0.25);
        }
    }

    const RyESize opening = RyEBracketsRender::GetExtent(context.painter, strings.opening, size, font);
    size.width = cappedExtent(double(size.width) + opening.width);
    const RyESize closing = RyEBracketsRender::GetExtent(context.painter, strings.closing, size, font);
    size.width = cappedExtent(size.width + closing.width * 0.8333);
    if (closing.width > 0) {
        size.height = closing.height;
        size.align = closing.align;
    }
}

void RyEToken::_drawBrackets(int x, int y, const RyETypesetContext& context)
{
    // A brace without a closing bracket introduces cases; their matrix is
    // aligned left whatever the options say.
    std::optional<RyEOptions> leftAligned;
    if (text == QLatin1String("{,#")) {
        leftAligned.emplace(context.options);
        leftAligned->MatrixAlign = 0;
    }
    const RyEOptions& contentOptions = leftAligned ? *leftAligned : context.options;
    QPainter* painter = context.painter;
    const QFont& font = context.options.Font;
    const QColor colour = painter ? painter->pen().color() : QColor();

    // An empty text has no brackets to draw, but may still carry a bar.
    RyESize contents = firstList.extent;
    BracketStrings strings = splitBrackets(text);
    const bool limits = hasLimits(*this);
    RyESize outer = RyEBracketsRender::GetExtent(painter, strings.opening, contents, font);

    // The opening bracket; written as a glyph in the token's font when short.
    int openingWidth = 0;
    const auto writeOpening = [&] {
        SelectGUI(painter, context.options, context.spanFormats);
        writeText(painter, x, y, strings.opening);
        openingWidth = _currentFontMetrics(painter).horizontalAdvance(strings.opening);
    };
    if (RyEBracketsRender::Draw(painter, x, y, strings.opening, contents, font, colour)) {
        openingWidth = RyEBracketsRender::GetExtent(painter, strings.opening, contents, font).width;
    } else if (!limits) {
        writeOpening();
    } else {
        // Limits need a bracket tall enough to hang them from.
        contents.height = RyPixel(contents.height * 1.5);
        if (!RyEBracketsRender::Draw(painter, x, y, strings.opening, contents, font, colour))
            writeOpening();
        outer = RyEBracketsRender::GetExtent(painter, strings.opening, contents, font);
        openingWidth = outer.width;
    }

    firstList.Draw(painter, x + openingWidth, limits ? y - extent.raise : y, contentOptions, context.factory,
        context.spanFormats, *context.strikeOut);

    // The closing bracket, in the token's own pen rather than that of the
    // last token of the contents.
    const int closingX = x + openingWidth + firstList.extent.width;
    SelectGUI(painter, context.options, context.spanFormats);
    if (!RyEBracketsRender::Draw(painter, closingX, y, strings.closing, contents, font, colour)) {
        SelectGUI(painter, context.options, context.spanFormats);
        writeText(painter, closingX, y, strings.closing);
    }
    const int groupWidth = openingWidth + firstList.extent.width
        + RyEBracketsRender::GetExtent(painter, strings.closing, contents, font).width;

    // The upper limit hangs from the bracket's top, the lower one stands on
    // its bottom.
    if (limits) {
        RyEToken* upper = secondList.GetAt(0);
        RyEToken* lower = secondList.GetAt(1);
        if (upper) {
            const RyESize u = measureLimit(upper, context);
            upper->Draw(painter, x + groupWidth, RyPixel(y - outer.height + outer.align + 0.5 * u.height),
                true, context.options, context.factory, context.spanFormats, *context.strikeOut);
        }
        if (lower) {
            measureLimit(lower, context);
            lower->Draw(painter, x + groupWidth, y + outer.align, false, context.options, context.factory,
                context.spanFormats, *context.strikeOut);
        }
    }

    // A bar over the whole group.
    if (modifier == 4) {
        SelectGUI(painter, context.options, context.spanFormats);
        if (isActive(painter)) {
            const int top = y - extent.height + extent.align;
            painter->drawLine(x, top, x + groupWidth, top);
        }
    }
}
