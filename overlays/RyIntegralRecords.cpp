// The integral overlay's stream records: the fields a record holds, read
// and written in order, and the older layouts it still reads.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"

#include <climits>

namespace
{

const QString RecordTag = QStringLiteral("RyIntegralFunction");
constexpr qint8 RecordVersion = 4;
// Versions 0 and 1 hold nothing after the version byte; version 2 a plain
// toolkit pen; version 4 added the rotation and the end faces.
constexpr quint8 FirstVersionWithFields = 2;
constexpr int FirstRyPenVersion = 3;
constexpr int FirstRotationVersion = 4;

// The rotation is stored in a signed byte.
void rotationField(const RyIntegralFunction& o, RyRecordFieldWriter& f)
{
    f.byte(qint8(o.rotation));
}

void rotationField(RyIntegralFunction& o, RyRecordFieldReader& f)
{
    qint8 stored = 0;
    f.byte(stored);
    o.rotation = stored;
}

// The fields of the data-stream record and of the version-4 archive, in
// order. The archive keeps the pen as its plain pen record and has neither
// rotation nor end faces.
const auto visitRecord = [](auto& o, auto& f) {
    f.integer(o.reserved);
    f.flag(o.betweenFunctions);
    f.text(o.fromText);
    f.text(o.toText);
    f.integer(o.functionIndex);
    f.integer(o.secondIndex);
    f.real(o.signedValue);
    f.real(o.area);
    f.flag(o.againstYAxis);
    f.flag(o.areaDiffers);
    f.plainPen(o.pen);
    f.brush(o.brush);
    f.flag(o.showArea);
    f.text(o.divisions);
    f.integer(o.renderType);
    f.text(o.fromLabel);
    f.text(o.toLabel);
    if (!f.holds(FirstRotationVersion, INT_MAX))
        return;
    rotationField(o, f);
    f.flag(o.showEndCaps);
};

} // namespace

// Stream records.
namespace
{

// Copies the fields a record holds, so that a record is read into a copy and
// taken only when the stream stayed good. The base's operator= is not used:
// it leaves the labels out.
void copyStored(const RyIntegralFunction& from, RyIntegralFunction& to)
{
    to.reserved = from.reserved;
    to.betweenFunctions = from.betweenFunctions;
    to.fromText = from.fromText;
    to.toText = from.toText;
    to.functionIndex = from.functionIndex;
    to.secondIndex = from.secondIndex;
    to.signedValue = from.signedValue;
    to.area = from.area;
    to.againstYAxis = from.againstYAxis;
    to.areaDiffers = from.areaDiffers;
    to.pen = from.pen;
    to.brush = from.brush;
    to.showArea = from.showArea;
    to.divisions = from.divisions;
    to.renderType = from.renderType;
    to.fromLabel = from.fromLabel;
    to.toLabel = from.toLabel;
    to.rotation = from.rotation;
    to.showEndCaps = from.showEndCaps;
}

// Reads the fields `visit` lists and the closing text into a copy of the
// integral; the copy is taken when the stream stayed good. Whether the
// closing text was right.
template <typename Visit>
bool readFields(QDataStream& stream, RyRecordFieldReader& fields, RyIntegralFunction& integral, Visit visit)
{
    RyIntegralFunction read;
    copyStored(integral, read);
    visit(read, fields);
    const bool closed = fields.closingTag(RecordTag);
    if (stream.status() != QDataStream::Ok)
        return false;
    copyStored(read, integral);
    return closed;
}

} // namespace

bool RyIntegralFunction::readRecord(QDataStream& stream)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < FirstVersionWithFields)
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    readFields(stream, fields, *this, visitRecord);
    m_lastInputs.reset();
    return true;
}

bool RyIntegralFunction::loadAsV4(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    m_lastInputs.reset();
    return readFields(stream, fields, *this, visitRecord);
}

bool RyIntegralFunction::loadAsV3(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    m_lastInputs.reset();
    return readFields(stream, fields, *this, [&stream](RyIntegralFunction& o, RyRecordFieldReader& f) {
        QString skippedText;
        bool skippedFlag = false;
        f.integer(o.reserved);
        f.flag(o.betweenFunctions);
        f.text(o.fromText);
        f.text(o.toText);
        f.integer(o.functionIndex);
        f.integer(o.secondIndex);
        f.text(skippedText);
        f.text(skippedText);
        f.real(o.signedValue);
        f.real(o.area);
        f.flag(o.againstYAxis);
        f.flag(skippedFlag);
        f.flag(o.areaDiffers);
        QColor colour;
        readOldColorref(stream, colour);
        o.brush = QBrush(colour, Qt::SolidPattern);
        f.flag(o.showArea);
    });
}

QDataStream& operator<<(QDataStream& stream, const RyIntegralFunction& integral)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, integral, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyIntegralFunction& integral)
{
    integral.readRecord(stream);
    return stream;
}

QDebug operator<<(QDebug debug, const RyIntegralFunction& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyIntegralFunction(function " << o.functionIndex << ", second " << o.secondIndex
                    << (o.betweenFunctions ? ", between" : "") << (o.againstYAxis ? ", against y" : "")
                    << ", from " << o.fromText << " to " << o.toText << ", method " << o.renderType
                    << ", divisions " << o.divisions << ", value " << o.signedValue << ", area " << o.area
                    << ", rotation " << o.rotation << ")";
    return debug;
}
