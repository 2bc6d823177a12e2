#include "overlays/RyOptionIntegral.h"

#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("integral");
constexpr qint8 RecordVersion = 3;
// Versions 0 and 1 hold no fields.
constexpr quint8 FirstVersionWithFields = 2;

const QString OldTag = QStringLiteral("RyOptionIntegral");

const QColor IntegralGreen(0, 200, 100);

QBrush factoryBrush()
{
    QColor colour = IntegralGreen;
    colour.setAlpha(60);
    return QBrush(colour, Qt::SolidPattern);
}

RyPen factoryPen()
{
    RyPen pen(IntegralGreen);
    pen.setWidth(1);
    return pen;
}

// The stored fields, in the order of the data stream and of the version-4
// archive; the pen is in neither.
const auto visitRecord = [](auto& o, auto& f) {
    f.brush(o.brush);
    f.flag(o.showArea);
    f.integer(o.renderType);
    f.text(o.divisions);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.brush(QStringLiteral("Brush"), o.brush, factoryBrush());
    keys.pen(QStringLiteral("Pen"), o.pen, factoryPen());
    keys.integer(QStringLiteral("RenderType"), o.renderType, 0, 0, RyOptionIntegral::LastRenderType);
    keys.text(QStringLiteral("Divisions"), o.divisions, QStringLiteral("10"));
    keys.flag(QStringLiteral("ShowArea"), o.showArea, true);
}

} // namespace

RyOptionIntegral::RyOptionIntegral()
{
    Initialize();
}

void RyOptionIntegral::Initialize()
{
    brush = factoryBrush();
    pen = factoryPen();
    renderType = 0;
    divisions = QStringLiteral("10");
    showArea = true;
}

void RyOptionIntegral::readSettings(QString group)
{
    RySettingsKeyReader keys(group);
    visitSettings(*this, keys);
}

void RyOptionIntegral::writeSettings(QString group) const
{
    RySettingsKeyWriter keys(group);
    visitSettings(*this, keys);
}

bool RyOptionIntegral::loadAsV4(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, OldTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    return fields.readInto(*this, OldTag, visitRecord);
}

bool RyOptionIntegral::loadAsV3(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, OldTag, version))
        return false;
    // The brush as a logical brush record, always solid.
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    return fields.readInto(*this, OldTag, [&stream](RyOptionIntegral& o, RyRecordFieldReader& f) {
        readOldLogBrush(stream, o.brush);
        f.flag(o.showArea);
    });
}

bool RyOptionIntegral::operator==(const RyOptionIntegral& o) const
{
    return brush == o.brush && pen == o.pen && renderType == o.renderType && divisions == o.divisions
        && showArea == o.showArea && saveAsDefault == o.saveAsDefault;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionIntegral& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionIntegral& options)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version))
        return stream;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version);
    fields.readInto(options, RecordTag, [version](RyOptionIntegral& o, RyRecordFieldReader& f) {
        if (version >= FirstVersionWithFields)
            visitRecord(o, f);
    });
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionIntegral& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionIntegral(brush " << o.brush << ", pen " << o.pen << ", method "
                    << o.renderType << ", divisions " << o.divisions << ", show area " << o.showArea
                    << ", save as default " << o.saveAsDefault << ")";
    return debug;
}
