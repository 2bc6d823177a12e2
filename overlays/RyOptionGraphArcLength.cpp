/*
 * Holds the factory look of an arc length mark, a red pen and two arrow values, and carries it to
 * and from settings and the data stream. One visitor names the record's fields and another the
 * settings keys; each is used for reading and for writing, which keeps the two directions alike.
 * The defaults for missing settings keys differ from the values of a fresh object.
 */
#include "overlays/RyOptionGraphArcLength.h"

#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionGraphArcLength");
constexpr qint8 RecordVersion = 1;
// Version 0 holds no fields; every later one is read as 1.
constexpr quint8 FirstVersionWithFields = 1;

RyPen redPen(double points)
{
    RyPen pen;
    SetRyPen(pen, Qt::SolidLine, points, QColor(255, 0, 0), -1);
    return pen;
}

const auto visitRecord = [](auto& o, auto& f) {
    // The calls fix the field order of the record. No range is given for the arrow bytes here,
    // unlike in visitSettings.
    f.pen(o.pen);
    f.byte(o.arrowStyle);
    f.byte(o.arrowSize);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    // A missing key gives a pen of 4 points and arrow style 8, whereas Initialize sets 0.5 and 6;
    // the arrow size is 5 in both.
    keys.pen(QStringLiteral("Pen"), o.pen, redPen(4));
    keys.integer(QStringLiteral("arrowStyle"), o.arrowStyle, 8, 0, 21);
    keys.integer(QStringLiteral("arrowSize"), o.arrowSize, 5, 0, 50);
}

} // namespace

RyOptionGraphArcLength::RyOptionGraphArcLength()
{
    Initialize();
}

void RyOptionGraphArcLength::Initialize()
{
    pen = redPen(0.5);
    arrowStyle = 6;
    arrowSize = 5;
}

void RyOptionGraphArcLength::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionGraphArcLength::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionGraphArcLength::operator==(const RyOptionGraphArcLength& o) const
{
    return pen == o.pen && arrowStyle == o.arrowStyle && arrowSize == o.arrowSize;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionGraphArcLength& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionGraphArcLength& options)
{
    RyRecordFieldReader::readTagged(stream, RecordTag, FirstVersionWithFields, options, visitRecord);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionGraphArcLength& o)
{
    // Restores the caller's spacing when the function returns, which nospace() below would
    // otherwise leave changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionGraphArcLength(pen " << o.pen << ", arrows " << int(o.arrowStyle) << "/"
                    << int(o.arrowSize) << ")";
    return debug;
}
