#include "overlays/RyTableOfValuesList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyTableOfValues.h"

namespace
{
const QString RecordTag = QStringLiteral("RyTableOfValuesList");
constexpr qint8 RecordVersion = 2;
// The shortest table record that reads: its name (34 bytes) and a version
// byte below 3.
constexpr qint64 LeastTableBytes = 35;
} // namespace

RyTableOfValuesList::~RyTableOfValuesList()
{
    deleteOwned();
}

bool RyTableOfValuesList::AdjustDrawWindow(QRect&, int)
{
    return false;
}

void RyTableOfValuesList::deepCopy(const RyTableOfValuesList* other)
{
    copyObjectsFrom<RyTableOfValues>(other);
}

bool RyTableOfValuesList::loadAsV4(QDataStream& stream)
{
    // A table whose closing text is wrong still counts as read.
    return ListRecords::readOldObjects<RyTableOfValues>(
        stream, *this, RecordTag, [](QDataStream& s, RyTableOfValues& table) {
            table.loadAsV4(s);
            return s.status() == QDataStream::Ok;
        });
}

QDataStream& operator<<(QDataStream& stream, const RyTableOfValuesList& list)
{
    return ListRecords::writeObjects<RyTableOfValues>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyTableOfValuesList& list)
{
    return ListRecords::readObjects<RyTableOfValues>(stream, list, RecordTag, RecordVersion, LeastTableBytes,
        [](QDataStream& s, RyTableOfValues& table) { return table.readRecord(s); });
}
