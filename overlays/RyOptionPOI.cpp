/*
 * Drives every operation on the decimal-place counts from one table of key, member and factory
 * value. Settings, stream, both archive layouts, comparison and debug output all loop over it, so
 * a count without a row would be left out of them all. The order of the rows is also the stored
 * order of the counts, which are told apart in the stream by position alone.
 */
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
    // Serves both as the settings key and as the label in the debug output; renaming it would
    // orphan values already stored under the old key.
    const char* key;
    // A pointer to member, so one row works for any object: o.*count.field picks that object's
    // count, and is read-only when o is const.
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

// The counts of the data stream and of the previous archive generation.
const auto visitCounts = [](auto& o, auto& f) {
    // No row has a version test, so adding, removing or moving a row changes the layout of version
    // 2 and shifts every later count in existing documents.
    for (const Count& count : Counts)
        f.integer(o.*count.field);
};

// The oldest archive generation puts a text before each count.
const auto visitOldestCounts = [](RyOptionPOI& o, RyRecordFieldReader& f) {
    for (const Count& count : Counts) {
        // The text is read only to move past it and is not compared with the row's key; the count
        // is still assigned by position.
        QString unused;
        f.text(unused);
        f.integer(o.*count.field);
    }
};

} // namespace

// Restores the table's values. A new object does not come through here but takes the member
// initialisers, so both sets have to agree.
void RyOptionPOI::Initialise()
{
    for (const Count& count : Counts)
        this->*count.field = count.factory;
}

void RyOptionPOI::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionPOI::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionPOI::loadAsV4(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, RecordTag, *this, visitCounts);
}

bool RyOptionPOI::loadAsV3(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, RecordTag, *this, visitOldestCounts);
}

// Stops at the first count that differs.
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
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitCounts);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionPOI& options)
{
    // Earlier versions hold no counts.
    RyRecordFieldReader::readTagged(stream, RecordTag, RecordVersion, options, visitCounts);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionPOI& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionPOI(";
    // Empty for the first row and a comma afterwards, giving "RyOptionPOI(DPyInt 8, DPxInt 6, ..."
    // for factory values.
    const char* separator = "";
    for (const Count& count : Counts) {
        debug << separator << count.key << " " << o.*count.field;
        separator = ", ";
    }
    debug << ")";
    return debug;
}
