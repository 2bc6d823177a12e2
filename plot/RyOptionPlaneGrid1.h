#pragma once

#include "core/RyPen.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The grid of a graph: whether it is shown, lines or dots at the crossings, a
// rectangular or polar grid, a major and a minor pen per axis and the dots'
// style, colour and size. The plane and the space options embed one each; in
// the space three flags choose the coordinate planes that carry a grid.
//
// A plain value type that owns its pens and colours.
class RyOptionPlaneGrid1
{
public:
    // The factory values of Initialise, except that the six pens are default
    // pens (black, 1 pt) and the colours invalid.
    RyOptionPlaneGrid1() = default;

    // Factory values; the group is not used and the z pens stay as they are.
    void Initialise(QString group);

    // The settings group `group` (the owner's group followed by "-Grid").
    // Every key has a fixed value for when it is missing; integers are kept
    // in their ranges.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record in the archive layout of the oldest documents. Always true;
    // an archive version of 0 or less reads nothing more. A record cut short
    // leaves this record as it was.
    bool loadAsV4(QDataStream& stream);

    bool operator==(const RyOptionPlaneGrid1& other) const;
    bool operator!=(const RyOptionPlaneGrid1& other) const { return !(*this == other); }

    // The number of rays the polar grid can have; documents and settings may
    // hold any number, and the grid draws that many rays.
    static constexpr int MostPolarRays = 72;

    bool ShowGrid = true; // in 2D and 3D
    // In 3D: grids on the xy, yz and xz coordinate planes.
    bool showGridxy = true;
    bool showGridyz = false;
    bool showGridxz = false;
    // Dots at the crossings instead of lines.
    bool ShowGridDots = false;
    // Circles and rays instead of a rectangular grid.
    bool UsePolarGrid = false;
    qint32 PolarRays = 24; // 0 to MostPolarRays
    // Lines at the major and minor steps of each axis.
    RyPen xGridMajorPen;
    RyPen xGridMinorPen;
    RyPen yGridMajorPen;
    RyPen yGridMinorPen;
    RyPen zGridMajorPen;
    RyPen zGridMinorPen;
    // Point-mark styles of the dots at minor and major crossings, 0 to 10.
    qint32 MinorDot = 2;
    qint32 MajorDot = 1;
    QColor MinorDotColor;
    QColor MajorDotColor;
    qint32 MinorDotSize = 3; // 0 to 15
    qint32 MajorDotSize = 6; // 0 to 15
};

// The data-stream record, version 4: a version byte and the fields, with no
// class name and no closing string. Reading takes versions 2 to 4 and reads a
// later one as 4; versions 0 and 1 read nothing after the version byte.
// PolarRays is kept within 0 to MostPolarRays. A damaged or short record
// leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionPlaneGrid1& options);
QDataStream& operator>>(QDataStream& stream, RyOptionPlaneGrid1& options);
QDebug operator<<(QDebug debug, const RyOptionPlaneGrid1& options);
