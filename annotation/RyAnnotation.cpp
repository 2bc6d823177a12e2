/*
 * Holds a text box that may be tied to an anchor by a line and marker, and draws it on a plot. The
 * text is kept as HTML; each drawing substitutes the replacement pairs, has the renderer lay out
 * and measure the result, and builds Rect around it. Anchor and Offset are stored without zoom,
 * while Rect and the line's ends are in drawn pixels. Drawing records these, and the hit and
 * selection tests read them, so they answer for the last drawing. A drag must call PointInRect
 * before MoveRect, since the former records the starting offset.
 */
#include "annotation/RyAnnotation.h"

#include "annotation/RyClosedTextDocument.h"
#include "canvas/RyAllFormatPoint.h"
#include "core/Fonts.h"
#include "core/Geometry.h"
#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyParameterString.h"
#include "core/RyPointMark1.h"

#include <QLineF>
#include <QPainter>
#include <QSettings>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace
{

const QString DefaultFontGroup = QStringLiteral("Default Annotation Font");

// The selection outline, in whole points, whatever the outline's own width.
constexpr int SelectionOutlinePoints = 4;
// An outline colour whose red, green and blue are all above this would not
// show a selection on the white page: the selection is light grey then.
constexpr int PaleComponent = 200;

// Each step of the anchor line's edge walk keeps this share of the distance
// from the anchor, and the walk stops within this distance of the anchor.
constexpr double EdgeWalkFactor = 0.95;
constexpr double EdgeWalkStop = 1.0;

constexpr double MarkerSize = 5.0;
constexpr int MarkerFillAlpha = 180;
constexpr int ArrowSize = 5;

// The text's top-left corner lies Margin / 2 (whole-number division) inside
// the box.
constexpr int TextAlignment = 0x21; // left edge 0x01, top 0x20

// Non-overlapping occurrences of key in text, as QString::replace finds them;
// 0 for an empty key.
qint64 occurrences(const QString& text, const QString& key)
{
    // Counted in 64 bits because the caller multiplies it by a length difference, which could
    // overflow an int.
    qint64 count = 0;
    if (key.isEmpty())
        return count;
    for (int i = text.indexOf(key); i >= 0; i = text.indexOf(key, i + key.size()))
        ++count;
    return count;
}

} // namespace

RyAnnotation::RyAnnotation() = default;

RyAnnotation::RyAnnotation(const RyOptionsAnnotation* options)
{
    // The default font is read from the settings even when options is null.
    LoadOptions(options);
}

RyAnnotation::RyAnnotation(const RyAnnotation& other)
{
    *this = other;
}

RyAnnotation& RyAnnotation::operator=(const RyAnnotation& other)
{
    // Assignment copies the whole record; copyInformation() leaves the target its own marker
    // switch, border, margin and equation mode.
    if (this != &other)
        _copyFrom(other, true);
    return *this;
}

void RyAnnotation::copyInformation(RyAnnotation& to, const RyAnnotation& from)
{
    if (&to != &from)
        to._copyFrom(from, false);
}

void RyAnnotation::_copyFrom(const RyAnnotation& other, bool whole)
{
    // Members are copied by hand, so a new one must be added to this list to travel with a copy,
    // or to the block under `whole` if copyInformation() should leave it alone.
    ObjectType = other.ObjectType;
    FunctionIndex = other.FunctionIndex;
    ObjectValue = other.ObjectValue;
    Anchor = other.Anchor;
    Offset = other.Offset;
    AnchorPoint = other.AnchorPoint;
    Anchored = other.Anchored;
    AnchorInView = other.AnchorInView;
    AnchorOpen = other.AnchorOpen;
    Origin = other.Origin;
    ExtraValue = other.ExtraValue;
    Replacements = other.Replacements;
    Visible = other.Visible;
    Selected = other.Selected;
    Zoom = other.Zoom;
    Html = other.Html;
    LineCount = other.LineCount;
    ParameterString = other.ParameterString;
    LinkedOverlay = other.LinkedOverlay;
    Options = other.Options;
    Rect = other.Rect;
    m_drawnShift = other.m_drawnShift;
    MoveBase = other.MoveBase;
    Shown = other.Shown;
    if (whole) {
        ShowAnchorMarker = other.ShowAnchorMarker;
        Border = other.Border;
        Margin = other.Margin;
        EquationMode = other.EquationMode;
    }
    // The renderer compares only a few equation options with those of its
    // last layout; a copy may differ in any of the others.
    m_forceLayout = true;
}

void RyAnnotation::_readDefaultFont()
{
    QSettings settings;
    settings.beginGroup(DefaultFontGroup);
    // Without a stored entry the font is RyDefaultFont() and the colour black.
    Font = settings.value(QStringLiteral("Font"), RyDefaultFont()).value<QFont>();
    FontColor = settings.value(QStringLiteral("FontColor"), QColor(QStringLiteral("black"))).value<QColor>();
}

void RyAnnotation::LoadOptions(const RyOptionsAnnotation* options)
{
    _readDefaultFont();
    if (options)
        Options = *options;
}

QString RyAnnotation::escaped(QString value)
{
    // Values are put into HTML, so "a < b" must become "a &lt; b" or the bracket would be read as
    // markup. An ampersand passes unchanged, so a value may bring its own entities.
    value.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    value.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return value;
}

void RyAnnotation::AddReplacement(QString key, QString value)
{
    // A key may be added twice. The first pair then replaces its occurrences, and the second finds
    // only what an inserted value brought in.
    Replacements.append({ key, escaped(value) });
}

void RyAnnotation::UpdateReplacement(QString key, QString value)
{
    // Changes the first pair with this key; an unknown key changes nothing.
    for (RyAnnoReplace& pair : Replacements) {
        if (pair.key == key) {
            pair.value = escaped(value);
            return;
        }
    }
}

QString RyAnnotation::substituted(QString text) const
{
    _replacestring(text);
    return text;
}

void RyAnnotation::_replacestring(QString& text) const
{
    // Pairs are applied in list order on the same text, so a later key is also found inside a
    // value that an earlier pair inserted.
    for (const RyAnnoReplace& pair : Replacements) {
        if (pair.key.isEmpty())
            continue;
        const qint64 count = occurrences(text, pair.key);
        if (count == 0)
            continue;
        // Three occurrences of a 2-character key with a 10-character value grow the text by 3 *
        // (10 - 2) = 24. A pair that would pass the limit is skipped whole, leaving its keys
        // visible, and the next pair is still tried. Replacements that shorten the text are not
        // limited.
        const qint64 growth = count * (qint64(pair.value.size()) - pair.key.size());
        if (growth > 0 && text.size() + growth > MaximumSubstitutedLength)
            continue;
        text.replace(pair.key, pair.value, Qt::CaseSensitive);
    }
}

bool RyAnnotation::Clear(bool clearReplacements)
{
    Html.clear();
    if (clearReplacements)
        Replacements.clear();
    // The earlier state is saved before it is reset, so the caller learns whether something was on
    // show.
    const bool wasShown = Shown;
    Shown = false;
    Visible = false;
    // The stored defaults may switch the standard font on; it is switched off afterwards so that
    // the fonts in the HTML count.
    Options.EquationOptions.readSettings(QStringLiteral("Default Equation Options"));
    Options.EquationOptions.useStandardFont = false;
    Options.EquationOptions.useStandardFontSize = false;
    return wasShown;
}

bool RyAnnotation::Show(bool on)
{
    // Answers the state before the call, whatever `on` is: hiding an annotation that is already
    // hidden also gives true.
    const bool wasHidden = !Shown;
    Shown = on;
    Visible = on;
    return wasHidden;
}

bool RyAnnotation::Show(QPoint anchor)
{
    Anchor = anchor;
    return Show(true);
}

bool RyAnnotation::Show(const RyAllFormatPoint& pointer)
{
    // Both forms of the anchor are stored: the graph position and its pixel position.
    AnchorPoint = pointer.graphPosition;
    Anchor = pointer.pixelPosition;
    return Show(true);
}

void RyAnnotation::setFromPlainText(QString text)
{
    // Replaces Font and FontColor with the stored defaults, so changes made to them earlier do not
    // affect this text.
    _readDefaultFont();
    Html = _richText(text, true, Font, &FontColor, &LineCount);
}

QString RyAnnotation::_richText(
    const QString& text, bool plain, const QFont& font, const QColor* colour, int* blocks)
{
    // The text passes through a document so that Html has the form of Qt's own export. With
    // `plain` set, text that looks like markup is kept as typed characters.
    RyClosedTextDocument document;
    document.setUndoRedoEnabled(false);
    if (!plain && Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamily(font.family());
    if (font.pointSizeF() > 0)
        format.setFontPointSize(font.pointSizeF());
    format.setFontItalic(font.style() != QFont::StyleNormal);
    format.setFontWeight(font.weight());
    if (colour)
        format.setForeground(*colour);
    // Merging changes just the properties set above. An underline in rich input survives, which
    // matters because underlined runs are typeset as equations.
    cursor.mergeCharFormat(format);
    // Counts paragraphs, not the lines that wrapping would give.
    if (blocks)
        *blocks = document.blockCount();
    return document.toHtml();
}

void RyAnnotation::SetParameterString(QString key, int value)
{
    RyParameterString parameters(ParameterString);
    parameters.Set(key, double(value));
    ParameterString = parameters.text;
}

void RyAnnotation::UpdateAnchor(RyPoint planePoint, QPointF screenPoint, RyAnchorType style, double zoom)
{
    AnchorPoint = planePoint;
    // The anchor is stored without zoom because drawing multiplies by it: screen point (300, 200)
    // at zoom 2 is kept as (150, 100). A zoom of 0 or less leaves the point as given.
    Anchor = zoom > 0 ? screenPoint / zoom : screenPoint;
    Options.AnchorType = style;
    Anchored = style != NoAnchor;
    Visible = true;
}

void RyAnnotation::SetMoveWithPoint(bool on)
{
    // Without this return a repeated call would shift the offset a second time.
    if (on == Options.MoveWithPoint)
        return;
    // The offset is relative to the anchor when the box moves with it, and absolute otherwise.
    // Converting it leaves the box where it is: with the anchor at x 100, an absolute 130 becomes
    // 30, and switching off gives 130 again.
    const double sign = on ? -1 : 1;
    Offset.dx += sign * Anchor.x();
    Offset.dy += sign * Anchor.y();
    Options.MoveWithPoint = on;
}

bool RyAnnotation::PointInRect(QPoint p)
{
    // A drag starts where the box is drawn.
    MoveBase = RyVector(Offset.dx + m_drawnShift.dx, Offset.dy + m_drawnShift.dy);
    if (PointOffPlot())
        return false;
    if (_lineHittable()) {
        const RyPoint& s = LineStart;
        const RyPoint& e = LineEnd;
        const RyPoint point(p);
        // The distance is the cross product divided by the line's length. For a line from (0, 0)
        // to (10, 0) and p (4, 3) it is 30 / 10 = 3, and 10 + 3 exceeds p's distance from both
        // ends. The end test is loose away from the line: (12, 3) passes, as 13 is more than
        // 12.37, while (12, 0) fails.
        const double length = DistanceBetweenPoints(s, e);
        const double distance
            = std::abs((s.y - point.y) * (e.x - s.x) + (e.y - s.y) * (point.x - s.x)) / length;
        // Between the ends: neither end is further from p than the line's
        // length plus p's distance from the line.
        if (length + distance >= DistanceBetweenPoints(point, s)
            && length + distance >= DistanceBetweenPoints(point, e) && distance < LineHitDistance)
            return true;
    }
    return Rect.contains(p);
}

void RyAnnotation::MoveRect(const RyVector& displacement)
{
    // The displacement counts from the start of the drag, not from the last move. From a base of
    // 30, moves of 5 and then 8 give 35 and then 38. It is in the unzoomed units of Offset.
    Offset = RyVector(MoveBase.dx + displacement.dx, MoveBase.dy + displacement.dy);
}

bool RyAnnotation::SelectRect(QRect r)
{
    // With both opposite corners inside r the whole box is inside; a box merely touched by the
    // selection is not selected.
    const QPoint topLeft(RyPixel(Rect.left()), RyPixel(Rect.top()));
    const QPoint bottomRight(RyPixel(Rect.left() + Rect.width()), RyPixel(Rect.top() + Rect.height()));
    Selected = !PointOffPlot() && r.contains(topLeft) && r.contains(bottomRight);
    return Selected;
}

RyPoint RyAnnotation::GetScreenPoint() const
{
    // Uses the zoom of the last drawing call.
    return RyPoint(Anchor * Zoom);
}

bool RyAnnotation::Draw(QPainter* painter, double zoom)
{
    return _draw(painter, zoom, QRectF(), AsStored);
}

bool RyAnnotation::Draw(QPainter* painter, double zoom, const QRectF& area)
{
    // May change Offset for good, so the box stays at its new place in later drawings.
    return _draw(painter, zoom, area, MovedInside);
}

bool RyAnnotation::DrawInside(QPainter* painter, double zoom, const QRectF& page)
{
    // Keeps the stored Offset: a box that had to be moved or shrunk is recorded in m_drawnShift
    // and Rect alone.
    return _draw(painter, zoom, page, DrawnInside);
}

namespace
{

// The start of a box of `size` on one axis, from `start`, kept within
// [low, high] where it fits: first its mirror image across `anchor` (the
// same distance on the other side), then moved along the axis until it
// touches the edge. A box longer than the room starts at `low`.
double keptInside(double start, double size, double anchor, double low, double high)
{
    if (start >= low && start + size <= high)
        return start;
    // In a range of 0 to 100, a box of 30 starting at 85 with its anchor at 80 would end at 115.
    // Its mirror image starts at 160 - 85 - 30 = 45 and ends at 75, again 5 from the anchor, so 45
    // is returned.
    const double mirrored = 2 * anchor - start - size;
    if (mirrored >= low && mirrored + size <= high)
        return mirrored;
    return SlideInside(start, size, low, high);
}

} // namespace

bool RyAnnotation::_draw(QPainter* painter, double zoom, const QRectF& area, Placement placement)
{
    // Stored before the early returns, so GetScreenPoint() follows the zoom even when nothing is
    // drawn.
    Zoom = zoom;
    if (!Shown || !Visible || !painter)
        return true;
    if (PointOffPlot()) {
        // Nothing drawn is left to hit.
        Rect = QRectF();
        m_drawnShift = RyVector(0, 0);
        m_lineDrawn = false;
        return true;
    }

    // A copy, so the settings forced for drawing do not reach the stored options.
    RyEOptions options(Options.EquationOptions);
    options.useStandardFont = false;
    options.DetectColumnVectors = false;
    options.AlignEquals = false;
    options.UseAutomaticVectors = false;
    options.EquationMarkers = true;

    // Substituting at each drawing leaves Html with its keys, so a changed replacement shows the
    // next time. A pending forced layout is used once and then cleared.
    Renderer.set(substituted(Html), options, EquationMode != PlainTextEquations, m_forceLayout, false);
    m_forceLayout = false;
    TextSize = Renderer.size(painter);

    double left = Offset.dx;
    double top = Offset.dy;
    if (Options.MoveWithPoint) {
        left += Anchor.x();
        top += Anchor.y();
    }
    // Zoom applies to the corner alone, since the measured text is already in the painter's
    // pixels. Anchor 100 and offset 30 at zoom 2 put the left edge at 260.
    Rect = QRectF(left * zoom, top * zoom, TextSize.width + Margin, TextSize.height + Margin);
    m_drawnShift = RyVector(0, 0);
    double textScale = 1;
    if (placement == MovedInside && !area.isEmpty() && zoom > 0) {
        // A box that does not follow its anchor is mirrored about its own centre, which gives the
        // same place again, so in effect it is only slid.
        const QPointF anchor = Options.MoveWithPoint ? Anchor * zoom : Rect.center();
        const QPointF placed(
            keptInside(Rect.left(), Rect.width(), anchor.x(), area.left(), area.left() + area.width()),
            keptInside(Rect.top(), Rect.height(), anchor.y(), area.top(), area.top() + area.height()));
        if (placed != Rect.topLeft()) {
            // Back to unzoomed units: a move from 260 to 240 at zoom 2 lowers the offset by 10.
            // Rect is moved as well, because the drawing below uses it.
            Offset.dx += (placed.x() - Rect.left()) / zoom;
            Offset.dy += (placed.y() - Rect.top()) / zoom;
            Rect.moveTopLeft(placed);
        }
    } else if (placement == DrawnInside && zoom > 0) {
        // The outline reaches half its width beyond the box.
        const double reach = std::ceil(std::max(_outlinePen().widthF(), 1.0) / 2);
        // The page is narrowed on each side so the outline fits too: a width of 3 takes 2 pixels,
        // and no outline takes 1.
        const RyBoxPlacement placed = PlaceBoxInside(Rect, area.adjusted(reach, reach, -reach, -reach));
        if (placed.scale != 1 || placed.topLeft != Rect.topLeft()) {
            textScale = placed.scale;
            Rect = QRectF(placed.topLeft, Rect.size() * textScale);
            // PointInRect() adds this shift to Offset, so dragging starts from the drawn place and
            // the box does not jump.
            m_drawnShift = RyVector(placed.topLeft.x() / zoom - left, placed.topLeft.y() / zoom - top);
        }
    }

    painter->save();
    _drawrectangle(painter);
    // The line comes before the marker because it sets EdgePoint and GapPoint, which the arrow
    // uses. The text is drawn last and lies on top.
    _drawanchorline(painter);
    _drawanchorpoint(painter);
    painter->restore();

    // A box drawn smaller than it is has its text drawn smaller with it.
    const int inset = Margin / 2;
    if (textScale != 1) {
        // The origin moves to the box's corner before scaling, so the corner stays fixed while the
        // inset shrinks with the text: 4 at scale 0.5 becomes 2 pixels.
        painter->save();
        painter->translate(Rect.topLeft());
        painter->scale(textScale, textScale);
        Renderer.drawText(painter, inset, inset, TextAlignment, 0.0, false);
        painter->restore();
    } else {
        Renderer.drawText(
            painter, RyPixel(Rect.left() + inset), RyPixel(Rect.top() + inset), TextAlignment, 0.0, false);
    }
    return true;
}

QPen RyAnnotation::_outlinePen() const
{
    RyPen outline = Options.RectPen;
    // A selected box gets an outline even if its own width is 0. All three components must be pale
    // to change the colour: yellow (255, 255, 0) stays, white turns light grey.
    if (Selected && selectionMarksShown()) {
        outline.setWidth(SelectionOutlinePoints);
        const QColor colour = outline.color();
        if (colour.red() > PaleComponent && colour.green() > PaleComponent && colour.blue() > PaleComponent)
            outline.setColor(QColor(QStringLiteral("lightgrey")));
    } else if (!(Options.RectPen.widthF() > 0)) {
        return QPen(Qt::NoPen);
    }
    return outline.qPen();
}

void RyAnnotation::_drawrectangle(QPainter* painter)
{
    // Filling and outlining are separate passes, so a box without an outline still gets its
    // background.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Options.RectBrush);
    painter->drawRect(Rect);

    painter->setBrush(Qt::NoBrush);
    const QPen outline = _outlinePen();
    if (outline.style() != Qt::NoPen) {
        painter->setPen(outline);
        painter->drawRect(Rect);
    }
}

void RyAnnotation::_drawanchorline(QPainter* painter)
{
    const RyAnchorType style = Options.AnchorType;
    // Styles 2 to 7 have a permanent line; 0 and 1 show one just while the selection is visible.
    // From 5 on the line begins at a gap from the anchor.
    const bool always = style >= 2 && style <= 7;
    const bool whileSelected = style == 0 || style == 1;
    if (!always && !(whileSelected && Selected && selectionMarksShown()))
        return;

    const RyPoint anchor(Anchor * Zoom);
    // With the anchor at (0, 0) and a box from x 150 to 250 centred on y 0, the point goes from
    // 200 through 190, 180.5, 171.5, 162.9 and 154.8 to 147.0, just outside the edge.
    EdgePoint = RyPoint(Rect.center());
    RyVector d = EdgePoint - anchor;
    // From the centre toward the anchor until the point has left the box; an
    // anchor inside the box leaves a line of at most EdgeWalkStop.
    while (Rect.contains(EdgePoint.toQPointF())) {
        // Written as a negated comparison so that a length that is not a number also ends the
        // walk.
        if (!(d.length() > EdgeWalkStop))
            break;
        d = RyVector(d.dx * EdgeWalkFactor, d.dy * EdgeWalkFactor);
        EdgePoint = anchor + d;
    }

    // A copy is normalised because d still holds the real distance. The gap grows with zoom, so it
    // keeps its proportion to the drawing.
    RyVector gap = d;
    gap.MakeUnitVector();
    const double gapLength = AnchorGap * Zoom;
    GapPoint = anchor + RyVector(gap.dx * gapLength, gap.dy * gapLength);

    const RyPoint& start = style >= 5 ? GapPoint : anchor;
    painter->setPen(Options.AnchorPen.qPen());
    painter->drawLine(QLineF(start.toQPointF(), EdgePoint.toQPointF()));
    // The ends are kept for PointInRect(), so the line that was drawn can be clicked as well as
    // the box.
    LineStart = start;
    LineEnd = EdgePoint;
    m_lineDrawn = true;
}

void RyAnnotation::_drawanchorpoint(QPainter* painter)
{
    if (!ShowAnchorMarker)
        return;
    const RyAnchorType style = Options.AnchorType;
    const QColor colour = Options.AnchorPen.color();
    const RyPoint anchor(Anchor * Zoom);
    // Styles 1, 3 and 6 mark the anchor with a circle, even where the line of style 6 begins at
    // the gap; AnchorOpen chooses the white one. The other styles without an arrow get no marker.
    if (style == 1 || style == 3 || style == 6) {
        RyPointMark1 marker;
        marker.pen = RyPen(colour);
        QColor fill = colour;
        fill.setAlpha(MarkerFillAlpha);
        marker.brush = QBrush(fill, Qt::SolidPattern);
        marker.Draw(painter, anchor, AnchorOpen ? PointWhiteCircle : PointCircle, MarkerSize);
    } else if (style == 4 || style == 7) {
        RyArrowMark1 arrow;
        arrow.pen = Options.AnchorPen;
        QColor fill = colour;
        fill.setAlpha(255);
        arrow.brush = QBrush(fill, Qt::SolidPattern);
        // Style 4 places the arrow by the anchor itself, style 7 by the gap point where its line
        // begins. Both styles have a permanent line, so EdgePoint is fresh from this drawing.
        arrow.Draw(painter, style == 4 ? anchor : GapPoint, EdgePoint, ArrowNotched, ArrowSize, false);
    }
}
