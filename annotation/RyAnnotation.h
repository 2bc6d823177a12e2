#pragma once

#include "annotation/RyOptionsAnnotation.h"
#include "core/RyPoint.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

// One placeholder of an annotation's text: `key` exactly as written in the
// text ("$point") and `value`, its current text with "<" and ">" escaped.
struct RyAnnoReplace {
    QString key;
    QString value;

    bool operator==(const RyAnnoReplace& other) const { return key == other.key && value == other.value; }
};

// Anchor styles 0 to 7 as offered to the user; 8 for an annotation without
// anchor.
using RyAnchorType = qint32;
constexpr RyAnchorType NoAnchor = 8;

// A note on a graph page: rich text (HTML) whose "$" placeholders the page
// fills with values, anchored at a point of the graph. The same class is the
// page's hover tip.
//
// So far the annotation holds its text, placeholders, link to the object it
// describes, anchor and look; laying out and painting its box with the
// annotation renderer are still to come, so Draw paints nothing yet.
class RyAnnotation
{
public:
    // Empty and hidden; options at their factory values.
    RyAnnotation();
    RyAnnotation(const RyAnnotation& other);
    // Copies everything but the font and colour that plain text is set in.
    RyAnnotation& operator=(const RyAnnotation& other);

    // Paints the annotation at the page's zoom; true.
    bool Draw(QPainter* painter, double zoom);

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
    // The text from plain text, as rich text in the default annotation font
    // and colour (settings group "Default Annotation Font").
    void setFromPlainText(QString text);
    // Sets `key` in the parameter string to the number `value`.
    void SetParameterString(QString key, int value);
    // Re-anchors at a plane point and its screen point (divided by the zoom;
    // a zoom of 0 or less counts as 1) with an anchor style; anchored unless
    // the style is NoAnchor; visible.
    void UpdateAnchor(RyPoint planePoint, QPointF screenPoint, RyAnchorType style, double zoom);

    // "<" becomes "&lt;", then ">" becomes "&gt;"; nothing else is escaped.
    static QString escaped(QString value);

    // Kind of the object described: its point-of-interest kind.
    int ObjectType = 0;
    // Index of that object's function.
    int FunctionIndex = 0;
    // The anchor in page units at zoom 1.
    QPointF Anchor;
    // The font and colour in which plain text becomes rich text.
    QFont Font;
    QColor FontColor;
    // The anchor in graph units.
    RyPoint AnchorPoint;
    // Tied to a point of the graph; the page refreshes only anchored
    // annotations.
    bool Anchored = false;
    // Origin tag; the page's tips set "RyG4".
    QString Origin;
    QVector<RyAnnoReplace> Replacements;
    bool ShowAnchorMarker = false;
    // The content is valid for drawing.
    bool Visible = false;
    // The text as rich text, placeholders not substituted.
    QString Html;
    // Text blocks when Html was last made from plain text.
    int LineCount = 0;
    // The linked object as key:value text (the key "fn" and a "POI4" point).
    QString ParameterString;
    RyOptionsAnnotation Options;
    // Switched on.
    bool Shown = false;
};
