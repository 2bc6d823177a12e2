/*
 * Holds the factory look of integrals and moves it through the settings, the current stream record
 * and two older archive layouts. The stream and the newer archive share one field visitor, while
 * the oldest layout has a short reader of its own. The pen travels only through the settings, and
 * saveAsDefault through none of these forms.
 */
#include "overlays/RyOptionIntegral.h"

#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

// The stream and the archives use different tags for the same class. Changing either would make
// existing documents fail the tag check.
const QString RecordTag = QStringLiteral("integral");
constexpr qint8 RecordVersion = 3;
// Versions 0 and 1 of the data stream hold no fields, only the closing text;
// every version of the archive holds them.
constexpr int FirstVersionWithFields = 2;

const QString OldTag = QStringLiteral("RyOptionIntegral");

const QColor IntegralGreen(0, 200, 100);

// Alpha 60 of 255 makes the fill about 24 percent opaque, so what lies beneath the shading still
// shows.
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
    // The first number is the limit for stream versions, the second for archive versions. Stream
    // version 1 is below 2 and stops here with the fields untouched; archive version 1 meets its
    // limit of 1 and goes on to the brush.
    if (!f.holds(FirstVersionWithFields, 1))
        return;
    f.brush(o.brush);
    f.flag(o.showArea);
    f.integer(o.renderType);
    f.text(o.divisions);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.brush(QStringLiteral("Brush"), o.brush, factoryBrush());
    keys.pen(QStringLiteral("Pen"), o.pen, factoryPen());
    // Only this path keeps the method within its range; visitRecord hands over the stored number
    // as it is.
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

void RyOptionIntegral::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionIntegral::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionIntegral::loadAsV4(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, OldTag, *this, visitRecord);
}

// The brush is taken straight from the stream and the flag through the field reader, so their
// order must match the stored layout. Method, divisions and pen are not touched.
bool RyOptionIntegral::loadAsV3(QDataStream& stream)
{
    // The brush as a logical brush record, always solid.
    return RyRecordFieldReader::readOldTagged(
        stream, OldTag, *this, [&stream](RyOptionIntegral& o, RyRecordFieldReader& f) {
            readOldLogBrush(stream, o.brush);
            f.flag(o.showArea);
        });
}

// saveAsDefault counts although it is not stored, so two records that differ only in that switch
// are unequal.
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

// The first version with fields is given as 0, so visitRecord also runs for versions 0 and 1 and
// leaves the decision to its own version test.
QDataStream& operator>>(QDataStream& stream, RyOptionIntegral& options)
{
    // Every version is read up to its closing text.
    RyRecordFieldReader::readTagged(stream, RecordTag, 0, options, visitRecord);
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
