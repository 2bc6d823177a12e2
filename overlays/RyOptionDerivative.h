#pragma once

#include "core/RyPen.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The look of new tangents: one pen, which a new tangent takes for both its
// tangent and its normal line, and whether it is a tangent or a secant.
// Every page's graph options hold one, as do the graph defaults (settings
// group "RyG-Derivative").
//
// A plain value type that owns its pen.
class RyOptionDerivative
{
public:
    // Factory values.
    RyOptionDerivative();
    RyOptionDerivative(const RyOptionDerivative& other) = default;
    virtual ~RyOptionDerivative() = default;
    RyOptionDerivative& operator=(const RyOptionDerivative& other) = default;

    // A solid red pen of 0.5 pt; a tangent.
    void Initialize();

    // The settings group `group`. A missing key takes its factory value; the
    // kind is kept within 0 to 1.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record "RyOptionDerivative" in documents of the two older archive
    // generations; the oldest holds only the pen. False with another tag or
    // a version of 0 or less, before anything changes; otherwise whether the
    // closing tag was right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);

    bool operator==(const RyOptionDerivative& other) const;
    bool operator!=(const RyOptionDerivative& other) const { return !(*this == other); }

    RyPen pen;
    // 0 a tangent, 1 a secant (settings key "Style"). Documents may hold any
    // value and keep it.
    qint32 kind = 0;
};

// The data-stream record "RyOptionDerivative", version 3: the pen and the
// kind. Version 2 holds a plain toolkit pen; any other version reads nothing
// after its byte, and another tag nothing after the tag. The closing text is
// read and not checked. A damaged or short record leaves the record as it
// was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionDerivative& options);
QDataStream& operator>>(QDataStream& stream, RyOptionDerivative& options);
QDebug operator<<(QDebug debug, const RyOptionDerivative& options);
