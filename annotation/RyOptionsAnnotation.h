#pragma once

#include "core/RyPen.h"
#include "equation/RyEOptions.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QString>

// How an annotation looks: the outline of its box, the pen of its anchor line
// and marker, the fill of its box, the anchor style, the options that
// typeset the mathematics in its text, whether the box follows its anchor,
// and the decimal places of the numbers put into its placeholders.
//
// Every annotation owns one, and every graph page one more as the defaults of
// its new annotations, read from the settings group "Annotation". A plain
// value type.
class RyOptionsAnnotation
{
public:
    // The factory values (Initialize).
    RyOptionsAnnotation();
    RyOptionsAnnotation(const RyOptionsAnnotation& other) = default;
    virtual ~RyOptionsAnnotation() = default;
    RyOptionsAnnotation& operator=(const RyOptionsAnnotation& other) = default;

    // Solid black pens of 0.25 pt, a translucent white fill (alpha 220)
    // without pattern, no anchor, the box moving with its anchor, 2 places,
    // and the equation options of "Default Equation Options" with the two
    // standard-font switches off.
    void Initialize();

    // The settings group `group` (callers pass "Annotation"): RectPen,
    // AnchorPen, RectBrush, AnchorType (0 to 7) and decimalPoint (0 to 10),
    // each missing key with a default of its own (1 pt pens, a solid fill),
    // then the equation options from "Default Equation Options" as stored.
    // MoveWithPoint is not read.
    void readSettings(QString group);
    // The same five keys; the store is written at once.
    void writeSettings(QString group) const;

    // The record "RyOptionsAnnotation" inside the graph options of the oldest
    // documents (old archive layout). False with another tag, before
    // anything changes, or with a record cut short (the record as it was);
    // otherwise whether the closing tag was right.
    bool loadAsV3(QDataStream& stream);

    // Equal when every member is; the equation options compare by their
    // layout options and the two standard-font switches.
    bool operator==(const RyOptionsAnnotation& other) const;
    bool operator!=(const RyOptionsAnnotation& other) const { return !(*this == other); }

    // Outline of the annotation box.
    RyPen RectPen;
    // Anchor line and anchor marker.
    RyPen AnchorPen;
    // Fill of the box; its colour's alpha is the box's opacity.
    QBrush RectBrush;
    // Anchor style: 0 to 7 as offered, 8 for an annotation without anchor.
    qint32 AnchorType = 0;
    RyEOptions EquationOptions;
    // The box's offset is taken from the anchor, so it follows its point.
    bool MoveWithPoint = true;
    // Decimal places of numbers written into placeholders, 0 to 10.
    qint32 decimalPoint = 2;
};

// The data-stream record "RyOptionsAnnotation", version 5: both pens with
// their widths in points, the fill, the anchor style and the decimal places.
// Versions 3 (toolkit pens, no places) and 4 (no places) are read too, a
// later version as 5; versions 0 to 2 hold no fields; another tag is read
// and nothing after it. MoveWithPoint and the equation options are not in
// the record. The decimal places read are kept within 0 to 10; the anchor
// style is taken as stored (an unknown style draws no mark). A damaged or short record leaves
// the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionsAnnotation& options);
QDataStream& operator>>(QDataStream& stream, RyOptionsAnnotation& options);
QDebug operator<<(QDebug debug, const RyOptionsAnnotation& options);
