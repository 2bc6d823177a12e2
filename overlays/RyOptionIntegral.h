#pragma once

#include "core/RyPen.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The look and method that new integrals take: the shading brush, the
// outline pen, the method, the number of strips of the approximations and
// whether labels also show the area. Every page's graph options hold one, as
// do the graph defaults (settings group "RyG-Integral"); the creation tool
// copies it into each new integral.
//
// A plain value type that owns its brush, pen and text.
class RyOptionIntegral
{
public:
    // Factory values.
    RyOptionIntegral();
    RyOptionIntegral(const RyOptionIntegral& other) = default;
    virtual ~RyOptionIntegral() = default;
    RyOptionIntegral& operator=(const RyOptionIntegral& other) = default;

    // Factory values of every member but saveAsDefault.
    void Initialize();

    // The settings group `group`. A missing key takes its factory value (not
    // the current one); the method is kept within 0 to 7. saveAsDefault is
    // neither read nor written.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record "RyOptionIntegral" in documents of the two older archive
    // generations; the oldest holds only the brush and showArea. False with
    // another tag or a version below 1, before anything changes; otherwise
    // whether the closing tag was right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);

    bool operator==(const RyOptionIntegral& other) const;
    bool operator!=(const RyOptionIntegral& other) const { return !(*this == other); }

    // Methods: 0 the exact integral, then the sums 1 trapezium, 2 Simpson's
    // rule, 3 minimum, 4 maximum, 5 midpoint, 6 left and 7 right.
    static constexpr qint32 LastRenderType = 7;

    // Fill of the shaded region, the strips and the surfaces of solids.
    QBrush brush;
    // Outline of the shading and lines of solids.
    RyPen pen;
    // One of the methods above. Documents may hold any value, and are kept
    // as they are: an integral builds nothing for a value outside 0 to 7.
    qint32 renderType = 0;
    // Number of strips of the sums, as typed; evaluated when used.
    QString divisions;
    // Labels also show the area where it differs from the signed value.
    bool showArea = true;
    // Store the page's integral options as the defaults after an accepted
    // edit; run-time only, never stored.
    bool saveAsDefault = false;
};

// The data-stream record "integral", version 3: brush, showArea, renderType
// and divisions (not the pen). Another tag reads nothing more; versions below
// 2 read only the closing text, which is never checked. A damaged or short
// record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionIntegral& options);
QDataStream& operator>>(QDataStream& stream, RyOptionIntegral& options);
QDebug operator<<(QDebug debug, const RyOptionIntegral& options);
