/*
 * Looks up a page's tangents by index for their label texts, and reads and writes the list record
 * in the present and two older layouts. The getters pass on what the tangent holds from its last
 * regeneration and give an empty text when the index finds no tangent. Both readers collect the
 * tangents in a temporary vector and put them into the active half at the end, so a record that
 * breaks off leaves the list unchanged.
 */
#include "overlays/RyDerivativeList.h"

#include "canvas/ListRecords.h"
#include "core/GuardedRead.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "function/RyFunction5.h"
#include "overlays/RyTangentLine.h"

#include <memory>
#include <vector>

namespace
{

const QString RecordTag = QStringLiteral("RyDerivativeList");
// Written as the version and also the lowest one the reader takes, so raising it would make the
// reader refuse records written with 2.
constexpr qint8 RecordVersion = 2;
// Lower bounds of the size of one tangent record (tags, points and numbers),
// against which a count is checked before anything is read by it.
constexpr qint64 LeastRecordBytes = 150;
constexpr qint64 LeastOldRecordBytes = 100;

using ReadTangents = std::vector<std::unique_ptr<RyTangentLine>>;

// Puts tangents read whole in place of the active half.
void replaceActiveHalf(RyDerivativeList& list, ReadTangents& read)
{
    list.emptyActiveHalf();
    // Each release() hands a tangent to the list, so the vector's pointers are empty when it is
    // destroyed and delete nothing.
    for (std::unique_ptr<RyTangentLine>& tangent : read)
        list.push_back(tangent.release());
}

// Reads the old-archive list record with the tangent reader `readOne`
// (loadAsV4 or loadAsV3).
template <typename ReadOne> bool readOldList(QDataStream& stream, RyDerivativeList& list, ReadOne readOne)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version) || stream.status() != QDataStream::Ok)
        return false;
    int count = 0;
    ::readOld(stream, count);
    ReadTangents read;
    if (stream.status() != QDataStream::Ok || !ryCountFits(stream, count, LeastOldRecordBytes))
        return false;
    // A failed read ends the loop; the tangent it was filling is still in the vector and is
    // deleted with it on return.
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        auto tangent = std::make_unique<RyTangentLine>();
        readOne(*tangent, stream);
        read.push_back(std::move(tangent));
    }
    QString end;
    ::readOld(stream, end);
    if (stream.status() != QDataStream::Ok)
        return false;
    // The replacement comes before the closing text is compared, so false for a wrong closing text
    // goes with a list that already holds the tangents read. The earlier returns leave the list as
    // it was.
    replaceActiveHalf(list, read);
    return end == ListRecords::closing(RecordTag);
}

} // namespace

RyDerivativeList::~RyDerivativeList()
{
    deleteOwned();
}

RyTangentLine* RyDerivativeList::tangent(int i) const
{
    return dynamic_cast<RyTangentLine*>(at(i));
}

QString RyDerivativeList::GetDisplayDerivative(int i, RyConstantSet*, int places)
{
    const RyTangentLine* t = tangent(i);
    if (!t)
        return QString();
    // A tangent without a slope names none. The function's text in it is
    // its shown text already (RyFunction5::GetEnteredString).
    const QString derivative = t->textsAt(places).derivative;
    if (derivative.isEmpty())
        return QString();
    // Both conditions must hold for the bare text: kind 1 with a width gives it as it is, while
    // kind 0, or kind 1 without a width, gets "d/dx " in front.
    if (t->kind != 0 && t->hasWidth())
        return derivative;
    return QStringLiteral("d/dx ") + derivative;
}

QString RyDerivativeList::GetDisplayTangentLine(int i, RyConstantSet*, int places)
{
    const RyTangentLine* t = tangent(i);
    return t ? t->textsAt(places).tangentLine : QString();
}

QString RyDerivativeList::GetDisplayNormalLine(int i, RyConstantSet*, int places)
{
    const RyTangentLine* t = tangent(i);
    return t ? t->textsAt(places).normalLine : QString();
}

QString RyDerivativeList::Getf1(int i, RyConstantSet* constants)
{
    const RyTangentLine* t = tangent(i);
    if (!t || !t->function)
        return QString();
    return t->function->GetEnteredString(constants);
}

QString RyDerivativeList::Getat(int i)
{
    RyTangentLine* t = tangent(i);
    if (!t)
        return QString();
    // The first call stores the typed text as the display text, so this getter changes the tangent
    // and later calls return the stored text until something else sets it.
    if (t->xDisplayText.isEmpty())
        t->xDisplayText = t->xText;
    return t->xDisplayText;
}

QString RyDerivativeList::Getslope(int i)
{
    const RyTangentLine* t = tangent(i);
    return t ? ResultText(t->slope, 4) : QString();
}

QString RyDerivativeList::Getintercept(int i)
{
    const RyTangentLine* t = tangent(i);
    return t ? ResultText(t->intercept, 4) : QString();
}

void RyDerivativeList::UpdatePoint(RyPoint& point, int i)
{
    if (const RyTangentLine* t = tangent(i))
        point = t->ProjectPoint(point);
}

void RyDerivativeList::deepCopy(const RyDerivativeList* other)
{
    copyObjectsFrom<RyTangentLine>(other);
}

bool RyDerivativeList::loadAsV4(QDataStream& stream)
{
    return readOldList(stream, *this, [](RyTangentLine& t, QDataStream& s) { t.loadAsV4(s); });
}

bool RyDerivativeList::loadAsV3(QDataStream& stream)
{
    return readOldList(stream, *this, [](RyTangentLine& t, QDataStream& s) { t.loadAsV3(s); });
}

QDataStream& operator<<(QDataStream& stream, const RyDerivativeList& list)
{
    // All entries are checked before the first byte is written, so a refused list leaves no
    // partial record, and the static_cast in the loop below can rely on the type.
    for (RyGraphOverlay* overlay : list.activeHalf()) {
        if (!dynamic_cast<const RyTangentLine*>(overlay)) {
            stream.setStatus(QDataStream::WriteFailed);
            return stream;
        }
    }
    stream << RecordTag << RecordVersion << qint32(list.count());
    for (RyGraphOverlay* overlay : list.activeHalf())
        stream << *static_cast<const RyTangentLine*>(overlay);
    stream << ListRecords::closing(RecordTag);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyDerivativeList& list)
{
    QString name;
    stream >> name;
    if (stream.status() != QDataStream::Ok || name != RecordTag)
        return stream;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < RecordVersion)
        return stream;
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !ryCountFits(stream, count, LeastRecordBytes))
        return stream;
    ReadTangents read;
    // A record that is not a tangent's leaves the data out of step.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        auto tangent = std::make_unique<RyTangentLine>();
        // A false result can come with a stream that is still Ok. Marking it corrupt ends the loop
        // and keeps the replacement below from happening.
        if (!tangent->readRecord(stream) && stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        read.push_back(std::move(tangent));
    }
    QString end;
    stream >> end;
    // The closing text only has to be readable here; unlike in readOldList, it is not compared.
    if (stream.status() == QDataStream::Ok)
        replaceActiveHalf(list, read);
    return stream;
}
