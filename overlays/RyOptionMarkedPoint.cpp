/*
 * Carries the look of a marked point to and from the settings, the stream record and the older
 * archive. One visitor describes the record for the stream and the archive alike, and a second one
 * describes the settings in both directions. The factory values given for missing keys repeat the
 * member initialisers of the class, so a change to one has to be made in the other.
 */
#include "overlays/RyOptionMarkedPoint.h"

#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionMarkedPoint");
constexpr qint8 RecordVersion = 3;

// The stored fields of the data stream and of the archive, which keeps the
// size in tenths and gained the construction lines with version 2.
const auto visitRecord = [](auto& o, auto& f) {
    f.integer(o.style);
    // The 10 is the archive's scale: a stored 60 there means a size of 6.
    f.size(o.size, 10);
    f.colour(o.color);
    // Stream records need version 3 for this flag, archive records version 2. An archive record of
    // version 1 ends with the colour, and reading a flag from it would take bytes that belong to
    // what follows.
    if (f.holds(RecordVersion, 2))
        f.flag(o.showConstruction);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.integer(QStringLiteral("Style"), o.style, 3, 0, 10);
    keys.integer(QStringLiteral("Size"), o.size, 6, 0, 50);
    keys.colour(QStringLiteral("Colour"), o.color, QColor(0, 0, 255));
    keys.flag(QStringLiteral("ShowConstruction"), o.showConstruction, false);
}

} // namespace

void RyOptionMarkedPoint::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionMarkedPoint::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionMarkedPoint::loadAsV4(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, RecordTag, *this, visitRecord);
}

// saveAsDefault takes part, so a change to that switch alone makes the records differ.
bool RyOptionMarkedPoint::operator==(const RyOptionMarkedPoint& o) const
{
    return style == o.style && size == o.size && color == o.color && showConstruction == o.showConstruction
        && saveAsDefault == o.saveAsDefault;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionMarkedPoint& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionMarkedPoint& options)
{
    // Earlier versions hold no fields.
    RyRecordFieldReader::readTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionMarkedPoint& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionMarkedPoint(style " << o.style << ", size " << o.size << ", colour "
                    << o.color << ", construction " << o.showConstruction << ", save as default "
                    << o.saveAsDefault << ")";
    return debug;
}
