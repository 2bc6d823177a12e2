#pragma once

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The look of a marked point: marker style, size and colour, and whether
// dashed construction lines run to both axes. Every marked point keeps its
// own; every page's graph options keep one for new points, as do the graph
// defaults (settings group "RyG-MarkedPoint").
//
// A plain value type; a new record holds the factory values.
class RyOptionMarkedPoint
{
public:
    RyOptionMarkedPoint() = default;
    RyOptionMarkedPoint(const RyOptionMarkedPoint& other) = default;
    virtual ~RyOptionMarkedPoint() = default;
    RyOptionMarkedPoint& operator=(const RyOptionMarkedPoint& other) = default;

    // The settings group `group`. A missing key takes its factory value;
    // numbers are kept in their ranges. saveAsDefault is neither read nor
    // written.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record "RyOptionMarkedPoint" in documents of the older archive
    // generation, which stores the size in tenths. False with another tag or
    // a version of 0 or less, before anything changes; otherwise whether the
    // closing tag was right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);

    bool operator==(const RyOptionMarkedPoint& other) const;
    bool operator!=(const RyOptionMarkedPoint& other) const { return !(*this == other); }

    // Marker type of RyPointMark1, 0 to 10 in the settings (3 a circle); a
    // marker of a type it does not know is drawn as a dot.
    qint32 style = 3;
    // Marker size in points, 0 to 50 in the settings.
    qint32 size = 6;
    QColor color = QColor(0, 0, 255);
    // Dashed lines from the point to both axes.
    bool showConstruction = false;
    // Store the page's marked point options as the defaults after an
    // accepted edit; run-time only, never stored.
    bool saveAsDefault = false;
};

// The data-stream record "RyOptionMarkedPoint", version 3: style, size, colour
// and construction lines. Another tag reads nothing more, a version below 3
// nothing after its byte, a later version is read as 3; the closing text is
// read and not checked. A damaged or short record leaves the record as it
// was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionMarkedPoint& options);
QDataStream& operator>>(QDataStream& stream, RyOptionMarkedPoint& options);
QDebug operator<<(QDebug debug, const RyOptionMarkedPoint& options);
