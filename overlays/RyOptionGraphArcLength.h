#pragma once

#include "core/RyPen.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The look of an arc length: the pen of the measured section, which its two
// arrowheads take as well, and the arrowheads' style and size. Every arc
// length keeps its own; every page's graph options keep one for new arc
// lengths, as do the graph defaults (settings group "RyG-ArcLength").
//
// A plain value type that owns its pen.
class RyOptionGraphArcLength
{
public:
    // Factory values.
    RyOptionGraphArcLength();
    RyOptionGraphArcLength(const RyOptionGraphArcLength& other) = default;
    virtual ~RyOptionGraphArcLength() = default;
    RyOptionGraphArcLength& operator=(const RyOptionGraphArcLength& other) = default;

    // A solid red pen of 0.5 pt, arrowheads of style 6 and size 5.
    void Initialize();

    // The settings group `group`. A missing key takes a value of its own,
    // which differs from the factory values: a red pen of 4 pt and arrowheads
    // of style 8; numbers are kept in their ranges.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    bool operator==(const RyOptionGraphArcLength& other) const;
    bool operator!=(const RyOptionGraphArcLength& other) const { return !(*this == other); }

    RyPen pen;
    // Arrowhead type of RyArrowMark1: 0 none, 1 to 21 the shapes (any other
    // value draws nothing); 0 to 21 in the settings.
    qint8 arrowStyle = 6;
    // Arrowhead size, 0 to 50 in the settings.
    qint8 arrowSize = 5;
};

// The data-stream record "RyOptionGraphArcLength", version 1: pen, arrow style
// and size. Another tag reads nothing more and version 0 nothing after its
// byte; every other version is read as 1. The closing text is read and not
// checked. A damaged or short record leaves the record as it was and the
// stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionGraphArcLength& options);
QDataStream& operator>>(QDataStream& stream, RyOptionGraphArcLength& options);
QDebug operator<<(QDebug debug, const RyOptionGraphArcLength& options);
