#pragma once

#include "core/RyPen.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QString>

class QSettings;

// The look of a table of values: fonts and text colours of the column titles
// and of the values, spacing around and between cells, the pen of the lines,
// the five column titles, the style, the background, whether the table takes
// its colours from its function, and the decimal places of the values. Every
// table keeps its own; every page's graph options keep one for new tables,
// as do the graph defaults (settings group "RyG-TableOfValues").
//
// Spacings are in the table's drawing units (pixels at zoom 1). A plain value
// type that owns its fonts, colours, pen, texts and brush.
class RyOptionTableOfValues
{
public:
    // Factory values; both text colours invalid.
    RyOptionTableOfValues();
    RyOptionTableOfValues(const RyOptionTableOfValues& other) = default;
    virtual ~RyOptionTableOfValues() = default;
    // Copies every member, the text colours included.
    RyOptionTableOfValues& operator=(const RyOptionTableOfValues& other) = default;

    // Factory values of every member but the two text colours.
    void Initialize();

    // The settings group `group`. A missing key takes its factory value;
    // numbers are kept in their ranges. The text colours are neither read
    // nor written.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record in documents of the older archive generation, which also
    // holds the text colours and stores the margins in twentieths. False
    // with another tag or a version of 0 or less, before anything changes;
    // otherwise whether the closing tag was right. A record cut short
    // changes nothing.
    bool loadAsV4(QDataStream& stream);

    bool operator==(const RyOptionTableOfValues& other) const;
    bool operator!=(const RyOptionTableOfValues& other) const { return !(*this == other); }

    // Styles 0 to 3 are vertical tables, 4 to 7 their horizontal partners:
    // line, tee, ladder and grid rulings. A table of another style draws
    // nothing.
    static constexpr qint32 LastStyle = 7;
    // The range of decimal places of the values.
    static constexpr qint32 FewestDecimalPlaces = -10;
    static constexpr qint32 MostDecimalPlaces = 10;

    // The values' font and text colour (invalid: the painter's colour).
    QFont font;
    QColor fontColor;
    // The column titles' font and text colour.
    QFont headerFont;
    QColor headerFontColor;
    // Between cells, 0 to 100.
    qint32 gutter = 0;
    // Around the text of each cell, 0 to 100.
    qint32 marginTop = 3;
    qint32 marginBottom = 3;
    qint32 marginLeft = 5;
    qint32 marginRight = 5;
    // The table's lines.
    RyPen pen;
    // Titles of the x, y, radius, parameter and angle columns, in the
    // equation notation ("th" shows as theta).
    QString xTitle;
    QString yTitle;
    QString rTitle;
    QString tTitle;
    QString thTitle;
    qint32 style = LastStyle;
    // Fill behind the cells.
    QBrush backgroundBrush;
    // The table takes pen and background from its function's colour.
    bool colorFromFunction = true;
    // Places of the value texts, FewestDecimalPlaces to MostDecimalPlaces;
    // readers of documents keep them in that range, since the texts are
    // built with that many places.
    qint32 decimalPlaces = 6;
};

// The data-stream record "RyOptionTableOfValues", version 4. Version 3 holds a
// plain toolkit pen; versions 0 to 2 read nothing after the version byte,
// later ones are read as 4. Another tag reads nothing more; the closing text
// is read and not checked; the text colours are not in it. A damaged or
// short record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionTableOfValues& options);
QDataStream& operator>>(QDataStream& stream, RyOptionTableOfValues& options);
QDebug operator<<(QDebug debug, const RyOptionTableOfValues& options);
