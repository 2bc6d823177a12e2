#include "overlays/RyOptionPOI.h"

#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionPOI");
constexpr qint8 RecordVersion = 2;

// The counts in the order of every layout, with their keys and factory values.
struct Count {
    const char* key;
    qint32 RyOptionPOI::*field;
    qint32 factory;
};

// clang-format off
const Count Counts[] = {
    { "DPyInt",         &RyOptionPOI::DPyInt,         8 },
    { "DPxInt",         &RyOptionPOI::DPxInt,         6 },
    { "DPHInflect",     &RyOptionPOI::DPHInflect,     4 },
    { "DPLocalMax",     &RyOptionPOI::DPLocalMax,     4 },
    { "DPLocalMin",     &RyOptionPOI::DPLocalMin,     4 },
    { "DPInterSect",    &RyOptionPOI::DPInterSect,    6 },
    { "DPVInflect",     &RyOptionPOI::DPVInflect,     4 },
    { "DPPInflect",     &RyOptionPOI::DPPInflect,     3 },
    { "DPPolarTurn",    &RyOptionPOI::DPPolarTurn,    3 },
    { "DPPointDiscont", &RyOptionPOI::DPPointDiscont, 4 },
    { "DPHAsym",        &RyOptionPOI::DPHAsym,        4 },
    { "DPVAsym",        &RyOptionPOI::DPVAsym,        4 },
};
// clang-format on

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    for (const Count& count : Counts)
        keys.integer(QLatin1String(count.key), o.*count.field, count.factory, 0, 10);
}

// Reads the counts into a copy and keeps it only when the stream is still
// good; the oldest archive puts a text before each count. True when the
// closing tag was right.
bool readCounts(QDataStream& stream, RyOptionPOI& options, RyRecordFieldReader::Layout layout, int version,
    bool textBeforeEach)
{
    RyRecordFieldReader fields(stream, layout, version);
    return fields.readInto(options, RecordTag, [textBeforeEach](RyOptionPOI& o, RyRecordFieldReader& f) {
        for (const Count& count : Counts) {
            if (textBeforeEach) {
                QString unused;
                f.text(unused);
            }
            f.integer(o.*count.field);
        }
    });
}

bool loadOld(QDataStream& stream, RyOptionPOI& options, bool textBeforeEach)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    return readCounts(stream, options, RyRecordFieldReader::OldArchive, version, textBeforeEach);
}

} // namespace

void RyOptionPOI::Initialise()
{
    for (const Count& count : Counts)
        this->*count.field = count.factory;
}

void RyOptionPOI::readSettings(QString group)
{
    RySettingsKeyReader keys(group);
    visitSettings(*this, keys);
}

void RyOptionPOI::writeSettings(QString group) const
{
    RySettingsKeyWriter keys(group);
    visitSettings(*this, keys);
}

bool RyOptionPOI::loadAsV4(QDataStream& stream)
{
    return loadOld(stream, *this, false);
}

bool RyOptionPOI::loadAsV3(QDataStream& stream)
{
    return loadOld(stream, *this, true);
}

bool RyOptionPOI::operator==(const RyOptionPOI& o) const
{
    for (const Count& count : Counts) {
        if (this->*count.field != o.*count.field)
            return false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionPOI& options)
{
    RyRecordFieldWriter::writeTagged(
        stream, RecordTag, RecordVersion, options, [](const RyOptionPOI& o, RyRecordFieldWriter& f) {
            for (const Count& count : Counts)
                f.integer(o.*count.field);
        });
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionPOI& options)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < RecordVersion)
        return stream;
    readCounts(stream, options, RyRecordFieldReader::DataStream, version, false);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionPOI& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionPOI(";
    const char* separator = "";
    for (const Count& count : Counts) {
        debug << separator << count.key << " " << o.*count.field;
        separator = ", ";
    }
    debug << ")";
    return debug;
}
