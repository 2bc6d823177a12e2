#pragma once

#include "equation/RyESize.h"
#include "equation/RyFontColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;
class RyEOptions;
class RyETokenFactory;
class RyETokenList;
struct RyStrikeOutInfo;

// What every measuring and drawing routine of a token needs: the painter,
// the equation's options, token factory and character formats, and while
// drawing the struck-out run (null while measuring). Lives on the stack of
// one RyEToken::GetExtent or Draw call.
struct RyETypesetContext {
    QPainter* painter;
    const RyEOptions& options;
    RyETokenFactory* factory;
    const QList<RyFontColor>& spanFormats;
    RyStrikeOutInfo* strikeOut;
};

// Helpers shared by the typesetting sources.
namespace RyETypeset
{

// Whether the painter can paint: non-null with an active paint engine.
bool isActive(const QPainter* painter);
// The painter's current font; the default font when it cannot paint.
QFont currentFont(const QPainter* painter);
// Metrics of a font on the painter's device (the screen's without one).
QFontMetrics metrics(const QPainter* painter, const QFont& font);
// Gives the font another family. A font that came back from a painter or a
// text format may carry a family list, which would win over the family.
void setFamily(QFont& font, const QString& family);
// The font with the family "Cambria" in place of exactly "Cambria Math":
// heights and descents of the mathematics font are taken from its text font.
QFont measuringFont(QFont font);
// Metrics of the painter's current font measured as measuringFont says.
QFontMetrics measuringMetrics(const QPainter* painter);
// Width and height of the text as one line.
inline QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}
// The font at `factor` times its size, never below 1 point (or 1 pixel for
// a font sized in pixels).
void scaleFont(QFont& font, double factor);
// The point size of a font, also for one sized in pixels.
double pointSize(const QFont& font);

// The largest size, in pixels, that brackets and drawn symbols give a
// token. Their layouts grow by a factor at every level of nesting (limits
// within limits, integrals within integral limits); a pathological input
// stops growing here instead of overflowing, and a tall bracket never
// stacks more pieces than this height needs.
constexpr int MaximumExtent = 1 << 20;
// The pixels truncated to an int within -MaximumExtent to MaximumExtent; 0
// for a value that is not a number.
int cappedExtent(double pixels);

// A child list measured and drawn with the context's painter, options,
// factory, span formats and struck-out run.
RyESize measureList(RyETokenList& list, const RyETypesetContext& context);
void drawList(RyETokenList& list, int x, int y, const RyETypesetContext& context);
// Writes the text with its baseline starting at (x, y) in the painter's font
// and pen; nothing when the painter cannot paint or the text is empty.
void writeText(QPainter* painter, int x, int y, const QString& text);

} // namespace RyETypeset
