/*
 * Gives the look of new tangents its factory values and carries it to and from settings, the data
 * stream and two older archives. The fields are named once per storage form in a visitor, and the
 * reader or writer passed to it decides the direction, so both directions keep the same fields in
 * the same order. Reading from the data stream first settles the version, since the form of the
 * pen depends on it.
 */
#include "overlays/RyOptionDerivative.h"

#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionDerivative");
constexpr qint8 RecordVersion = 3;
// Version 2 holds a plain toolkit pen; no other version is read.
constexpr quint8 OnlyOlderVersion = 2;
// Compared with the version read from the stream: a record of version 2 is below 3 and so holds
// the plain toolkit pen, one of version 3 a RyPen.
constexpr int FirstRyPenVersion = 3;

RyPen factoryPen()
{
    RyPen pen;
    SetRyPen(pen, Qt::SolidLine, 0.5, QColor(255, 0, 0), -1);
    return pen;
}

// The stored fields of the data stream and of the version-4 archive, which
// keeps the pen as its plain pen record.
const auto visitRecord = [](auto& o, auto& f) {
    // The order of these calls is the order of the fields in the record, so changing it makes
    // stored documents unreadable.
    f.plainPen(o.pen);
    f.integer(o.kind);
};

// Options is deduced as const when writeSettings calls this, so one body serves both directions.
// The numbers after the kind are its default 0 and its range 0 to 1.
template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.pen(QStringLiteral("Pen"), o.pen, factoryPen());
    keys.integer(QStringLiteral("Style"), o.kind, 0, 0, 1);
}

} // namespace

RyOptionDerivative::RyOptionDerivative()
{
    Initialize();
}

void RyOptionDerivative::Initialize()
{
    pen = factoryPen();
    kind = 0;
}

void RyOptionDerivative::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionDerivative::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionDerivative::loadAsV4(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, RecordTag, *this, visitRecord);
}

bool RyOptionDerivative::loadAsV3(QDataStream& stream)
{
    // The oldest archive holds only the pen, as its extended pen record.
    return RyRecordFieldReader::readOldTagged(
        stream, RecordTag, *this, [](RyOptionDerivative& o, RyRecordFieldReader& f) { f.pen(o.pen); });
}

bool RyOptionDerivative::operator==(const RyOptionDerivative& o) const
{
    return pen == o.pen && kind == o.kind;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionDerivative& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionDerivative& options)
{
    quint8 version = 0;
    // The tag has to be read first, as the version is known only after it; on a refusal the
    // options are untouched.
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version)
        || (version != OnlyOlderVersion && version != quint8(RecordVersion)))
        return stream;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    fields.readInto(options, RecordTag, visitRecord);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionDerivative& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionDerivative(pen " << o.pen << ", kind " << o.kind << ")";
    return debug;
}
