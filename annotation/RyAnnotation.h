#pragma once

#include "annotation/RyAutoEquateRenderer.h"
#include "annotation/RyOptionsAnnotation.h"
#include "core/RyPoint.h"
#include "core/RyVector.h"
#include "equation/RyESize.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

class QDataStream;
class QPainter;
class RyAllFormatPoint;
class RyRecordFieldReader;

// One placeholder of an annotation's text: `key` exactly as written in the
// text ("$point") and `value`, its current text with "<" and ">" escaped.
struct RyAnnoReplace {
    QString key;
    QString value;

    bool operator==(const RyAnnoReplace& other) const { return key == other.key && value == other.value; }
};

// Anchor styles 0 to 7 as offered to the user; 8 for an annotation without
// anchor. Line and marker of each style:
//   0, 1  no line (anchor to box edge while selected, on the screen); 1 a
//         point marker
//   2, 3, 4  anchor to box edge; 3 a point marker, 4 an arrowhead at the anchor
//   5, 6, 7  gap point to box edge; 6 a point marker at the anchor, 7 an
//            arrowhead at the gap point
// Other values draw neither line nor marker.
using RyAnchorType = qint32;
constexpr RyAnchorType NoAnchor = 8;

// How mathematics in an annotation's text is found: not at all (0), or the
// renderer's recogniser adds its finds to the underlined runs (1 and 2 alike).
using RyEquationMode = qint32;
constexpr RyEquationMode PlainTextEquations = 0;
constexpr RyEquationMode MarkedEquations = 1;
constexpr RyEquationMode AutomaticEquations = 2;

// A note on a graph page: a box of rich text (HTML) whose "$" placeholders
// the page fills with values, anchored at a point of the graph by a line and
// a marker. The same class is the page's hover tip.
//
// Units: Anchor and Offset are page units at zoom 1; a drawing at zoom z
// multiplies them by z. Rect, EdgePoint, GapPoint, LineStart and LineEnd are
// in the zoomed units of the last drawing, which hit tests and rubber-band
// selection between paints read. Margin and the text's size are not zoomed.
//
// A value type; each annotation owns its renderer, so annotations never
// share or evict each other's layout. GUI thread only.
class RyAnnotation
{
public:
    // Empty and hidden at offset (10, 20); options at their factory values.
    RyAnnotation();
    // The same, then LoadOptions(options).
    explicit RyAnnotation(const RyOptionsAnnotation* options);
    // A fresh annotation assigned from `other`: the font and colour of plain
    // text are the toolkit's default font and an invalid colour.
    RyAnnotation(const RyAnnotation& other);
    // Copies everything but the font and colour that plain text is set in,
    // the results of the last drawing (anchor line, text size) and the
    // renderer. The next Draw lays the text out afresh: the renderer would
    // not notice a change of most equation options on its own.
    RyAnnotation& operator=(const RyAnnotation& other);

    // What a new annotation takes over from the hover tip: as assignment,
    // but `to` also keeps its Margin, EquationMode, ShowAnchorMarker and
    // Border.
    static void copyInformation(RyAnnotation& to, const RyAnnotation& from);

    // The font and colour of the settings group "Default Annotation Font",
    // then a copy of `options` (nothing when null).
    void LoadOptions(const RyOptionsAnnotation* options);

    // Lays the box out at the page's zoom and paints box, anchor line,
    // anchor marker and text, in that order; nothing while not both Shown
    // and Visible, while its point is off the plot (PointOffPlot), or
    // without a painter. Always true.
    bool Draw(QPainter* painter, double zoom);
    // The same with the box kept inside `area` (the painter's units) where
    // it fits: a box that would cross an edge goes to the other side of its
    // anchor, and failing that along the edge; Offset follows, so the box
    // stays where it was drawn. An empty area keeps the box where it is.
    bool Draw(QPainter* painter, double zoom, const QRectF& area);
    // The same with the box drawn whole inside `page` (the painter's units),
    // outline included: a box that would cross an edge is drawn slid along
    // against that edge, one larger than the page smaller, to fit. Offset,
    // the stored place, stays; Rect, the anchor line, hit tests, selection
    // and a drag's start follow the box where it is drawn. An empty page
    // draws the box where it is.
    bool DrawInside(QPainter* painter, double zoom, const QRectF& page);

    // Appends a placeholder pair; an existing pair of the same key stays.
    void AddReplacement(QString key, QString value);
    // Gives the first pair of that key (whole, case-sensitive) the value;
    // nothing when no pair has the key.
    void UpdateReplacement(QString key, QString value);
    // Empties the text (with `clearReplacements` also the placeholders),
    // hides the annotation and reads the equation options of "Default
    // Equation Options" again, standard-font switches off. Whether it was
    // shown.
    bool Clear(bool clearReplacements);
    // Shows or hides; whether it was hidden.
    bool Show(bool on);
    // Shows it anchored at a page point (zoom 1); whether it was hidden.
    bool Show(QPoint anchor);
    // Shows it anchored at the pointer: the graph point and the page pixel;
    // whether it was hidden.
    bool Show(const RyAllFormatPoint& pointer);
    // The text from plain text, as rich text in the default annotation font
    // and colour (settings group "Default Annotation Font").
    void setFromPlainText(QString text);
    // Sets `key` in the parameter string to the number `value`.
    void SetParameterString(QString key, int value);
    // Re-anchors at a plane point and its screen point (divided by the zoom;
    // a zoom of 0 or less counts as 1) with an anchor style; anchored unless
    // the style is NoAnchor; visible.
    void UpdateAnchor(RyPoint planePoint, QPointF screenPoint, RyAnchorType style, double zoom);

    // Switches whether the box follows its anchor, converting Offset so that
    // the box stays where it is now.
    void SetMoveWithPoint(bool on);

    // The record "RyAnnotation", version 5, the only one written. Offset is
    // written from the anchor whatever MoveWithPoint is, so every reader
    // places the box where it is; MoveWithPoint and EquationMode, which have
    // no field, travel as the keys "RyMoveWithPoint" and "RyEquationMode"
    // appended to the written ParameterString. Without `withSelection` the
    // annotation is written as not selected: a record that tells what the
    // annotation holds, whether or not it is chosen now.
    void saveTo(QDataStream& stream, bool withSelection = true) const;

    // The readers of the records of every document generation. Each reads
    // nothing and answers false while a document of another generation
    // loads (LoadingVersion), so a list can try them in turn. Streams come
    // from files: a count that cannot fit in the data that remains refuses
    // the stream (ReadCorruptData) and nothing further is read; a negative
    // count reads as none. When the stream fails, the fields read so far
    // stay and the stream's status tells; the caller drops the annotation.
    //
    // Generation 5 and later: the record "RyAnnotation" of version 5 or
    // later, or of version 4 in the same stream form (lines of plain text,
    // toolkit pens). True once the generation matches, whatever was read:
    // another tag is read and nothing after it, an earlier version byte
    // leaves the rest of the record in the stream. Another tag marks the
    // stream ReadCorruptData: in a list it can only be damage. Shown is always set;
    // an outline stored as absent (Border false) becomes a pen of 0 points.
    bool loadFromV5(QDataStream& stream);
    // Generation 4: the old-archive record "RyAnnotation". False with
    // another tag (read); otherwise whether the closing text was right.
    bool loadFromV4(QDataStream& stream);
    bool loadAsV4(QDataStream& stream) { return loadFromV4(stream); }
    // Generation 3: the old-archive tip record "RyTipInfo" as a whole
    // annotation, and the annotation record "RyGAnnotation" around one.
    // False with another tag or a version of 0 or less (the rest left in the
    // stream); otherwise whether the closing text was right.
    bool loadFromV3(QDataStream& stream);
    bool loadAsRyGV3(QDataStream& stream);
    // The tip record nested in "RyGAnnotation", in any generation: its lines
    // are appended to Html as plain text.
    bool loadV3TipInfo(QDataStream& stream);

    // Whether the page point p (zoomed units of the last drawing) is less
    // than 10 units from the anchor line, between its ends, or lies in the
    // box (edges inside). A line never drawn, or of length 0, is not hit,
    // nor is an annotation whose point is off the plot. Remembers Offset as
    // the base of MoveRect.
    bool PointInRect(QPoint p);
    // Offset = the offset at the last PointInRect + displacement: every move
    // of a drag counts from the press.
    void MoveRect(const RyVector& displacement);
    // Selected exactly when the rubber band r holds both the top-left and the
    // bottom-right corner of the box (edges inside), as last drawn: never an
    // annotation whose point is off the plot. Selected.
    bool SelectRect(QRect r);

    // Anchored to a point that is now off the plot, or gone from the graph:
    // not drawn, not hit.
    bool PointOffPlot() const { return Anchored && !AnchorInView; }

    // Anchor x Zoom.
    RyPoint GetScreenPoint() const;
    void SetOffsetx(int x) { Offset.dx = x; }
    void scaleAnchor(double factor) { Anchor *= factor; }

    // "<" becomes "&lt;", then ">" becomes "&gt;"; nothing else is escaped.
    static QString escaped(QString value);
    // The text with every pair's key replaced by its value, pairs in order, a
    // later key also found in values already put in. Placeholders come from
    // documents: a pair with an empty key is skipped, and so is a pair that
    // would make a text longer than MaximumSubstitutedLength longer still.
    QString substituted(QString text) const;
    // Characters; a text doubled by each of a chain of pairs stops growing
    // here.
    static constexpr int MaximumSubstitutedLength = 1000000;
    // The length of the anchor line's gap at zoom 1, in page units.
    static constexpr double AnchorGap = 10.0;
    // How far from the anchor line a point still hits it, in zoomed units.
    static constexpr double LineHitDistance = 10.0;

    // Kind of the object described: its point-of-interest kind, or the code
    // of an overlay kind, set by the page's tip builders.
    int ObjectType = 0;
    // Index of that object's function.
    int FunctionIndex = 0;
    // Kept beside the two above: read from records, copied and written.
    double ObjectValue = 0.0;
    // The anchor in page units at zoom 1.
    QPointF Anchor;
    // Top-left corner of the box in page units at zoom 1: from the page
    // origin, or from Anchor while the options' MoveWithPoint is on.
    RyVector Offset { 10, 20 };
    // The font and colour in which plain text becomes rich text.
    QFont Font;
    QColor FontColor;
    // The anchor in graph units.
    RyPoint AnchorPoint;
    // Tied to a point of the graph; the page refreshes only anchored
    // annotations.
    bool Anchored = false;
    // The point the anchor marks exists and lies on the plot. While it does
    // not, an anchored annotation is not drawn at all, on the screen or in
    // any picture, and nothing can hit or band-select it: its box would
    // point at nothing. It keeps its offset and comes back beside the point
    // when the point returns. Set by the page at each placement; not stored.
    bool AnchorInView = true;
    // The point the anchor marks is one its curve leaves out and draws as an
    // open circle (a hole, an open end of a domain): the point marker is
    // open too, white inside. Set by the page at each placement; not stored.
    bool AnchorOpen = false;
    // Origin tag; the page's tips set "RyG4".
    QString Origin;
    // Kept in every record generation: read, copied and written.
    int ExtraValue = 0;
    QVector<RyAnnoReplace> Replacements;
    bool ShowAnchorMarker = false;
    // The content is valid for drawing.
    bool Visible = false;
    // Space around the text in page units at any zoom, added once to its
    // width and height; the text starts Margin / 2 in.
    int Margin = 14;
    // The outline is governed by RectPen's width alone. New annotations keep
    // their outline through a save.
    bool Border = true;
    bool Selected = false;
    // Where the anchor line leaves the box, and the point at the gap's
    // length from the anchor toward the box, as last drawn.
    RyPoint EdgePoint;
    RyPoint GapPoint;
    // Zoom of the last drawing.
    double Zoom = 1.0;
    // The text as rich text, placeholders not substituted.
    QString Html;
    // Text blocks when Html was last made from plain text.
    int LineCount = 0;
    // The linked object as key:value text (the key "fn" and a "POI4" point).
    QString ParameterString;
    // The overlay (integral, tangent, marked point, ruler, arc length) the
    // annotation was made on, while it exists: the page finds the overlay's
    // place in its list, which deletions and their undoing change, through
    // it. Null for other objects and for an annotation read from a
    // document, which the page links at its first refresh. Copied, never
    // stored; a copy on another page is linked again there.
    QPointer<QObject> LinkedOverlay;
    RyOptionsAnnotation Options;
    // The box as laid out by the last drawing.
    QRectF Rect;
    // Where a drag starts from: Offset at the last PointInRect, moved to
    // where the box was drawn.
    RyVector MoveBase;
    // The ends of the anchor line as last drawn: the anchor or the gap
    // point, and the edge point.
    RyPoint LineStart;
    RyPoint LineEnd;
    // Switched on.
    bool Shown = false;
    RyEquationMode EquationMode = AutomaticEquations;
    RyAutoEquateRenderer Renderer;
    // Size of the rendered text at the last drawing, device pixels.
    RyESize TextSize;

private:
    // `text` through an off-screen editor, taken as rich text when it looks
    // like markup (never with `plain`), every character set in the font
    // (family, size, italic, weight) and, unless null, the colour: the
    // editor's HTML, and in `blocks` its number of text blocks.
    static QString _richText(
        const QString& text, bool plain, const QFont& font, const QColor* colour, int* blocks = nullptr);
    void _readFourthGeneration(QDataStream& stream, bool oldArchive, int version);
    void _readPairs(RyRecordFieldReader& fields);
    QString _readTipLines(RyRecordFieldReader& fields);
    void _copyFrom(const RyAnnotation& other, bool whole);
    void _readDefaultFont();
    // Where a drawing puts the box: at Offset; inside an area, Offset moved
    // with it (the hover tip); or inside the page with Offset kept.
    enum Placement { AsStored, MovedInside, DrawnInside };
    bool _draw(QPainter* painter, double zoom, const QRectF& area, Placement placement);
    // The pen the box is outlined with: RectPen, 4 points wide and never
    // near white while drawn selected (on the screen, selectionMarksShown);
    // no pen for an outline of width 0.
    QPen _outlinePen() const;
    void _replacestring(QString& text) const;
    // A line has been drawn, and the last one drawn is longer than 0.
    bool _lineHittable() const { return m_lineDrawn && LineStart != LineEnd; }
    void _drawrectangle(QPainter* painter);
    void _drawanchorline(QPainter* painter);
    void _drawanchorpoint(QPainter* painter);

    // An anchor line has been drawn since the annotation was made.
    bool m_lineDrawn = false;
    // The next Draw lays the text out even when the renderer's cache would
    // keep the old layout.
    bool m_forceLayout = false;
    // How far the last drawing put the box from the place Offset gives it,
    // in page units at zoom 1 (DrawInside).
    RyVector m_drawnShift { 0, 0 };
};
