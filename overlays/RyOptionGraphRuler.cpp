/*
 * Gives a ruler's look its factory values and carries it to and from settings and the data stream.
 * One generic visitor lists the stream fields and another the settings keys; each serves both
 * reading and writing, so the two directions share one list. The factory font and pen are built by
 * functions used both for a fresh object and for missing settings keys. The other factory values
 * are written out twice, in Initialize and in the settings visitor, and have to be changed
 * together.
 */
#include "overlays/RyOptionGraphRuler.h"

#include "core/Fonts.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionGraphRuler");
constexpr qint8 RecordVersion = 1;
// Version 0 holds no fields; every later one is read as 1.
constexpr quint8 FirstVersionWithFields = 1;

QFont factoryFont()
{
    QFont font = RyDefaultFont();
    font.setPointSize(8);
    return font;
}

RyPen factoryPen()
{
    RyPen pen { QColor(Qt::black) };
    pen.setWidthF(0.5);
    return pen;
}

const auto visitRecord = [](auto& o, auto& f) {
    // The font field takes a colour along with the font. Here the text colour is a field of its
    // own, so a throwaway fills that place and o.textColor stays untouched until the next call.
    QColor unused;
    f.font(o.font, unused);
    f.colour(o.textColor);
    f.pen(o.pen);
    f.byte(o.arrowStyle);
    f.byte(o.arrowSize);
    f.byte(o.decimalPlaces);
    f.flag(o.showLength);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.font(QStringLiteral("Font"), o.font, factoryFont());
    keys.integer(QStringLiteral("arrowStyle"), o.arrowStyle, 8, 0, 21);
    keys.integer(QStringLiteral("arrowSize"), o.arrowSize, 5, 0, 50);
    keys.integer(QStringLiteral("DecimalPlaces"), o.decimalPlaces, 6, -10, 10);
    keys.pen(QStringLiteral("Pen"), o.pen, factoryPen());
    keys.flag(QStringLiteral("showLength"), o.showLength, true);
}

} // namespace

RyOptionGraphRuler::RyOptionGraphRuler()
{
    Initialize();
}

// Leaves textColor alone: it is invalid after construction, but a later call keeps whatever colour
// was set.
void RyOptionGraphRuler::Initialize()
{
    font = factoryFont();
    decimalPlaces = 6;
    arrowStyle = 8;
    arrowSize = 5;
    pen = factoryPen();
    showLength = true;
}

void RyOptionGraphRuler::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionGraphRuler::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

// Includes textColor, which the settings do not carry. A ruler with red text, written to settings
// and read into a new object, therefore compares unequal.
bool RyOptionGraphRuler::operator==(const RyOptionGraphRuler& o) const
{
    return font == o.font && textColor == o.textColor && pen == o.pen && decimalPlaces == o.decimalPlaces
        && arrowStyle == o.arrowStyle && arrowSize == o.arrowSize && showLength == o.showLength;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionGraphRuler& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionGraphRuler& options)
{
    RyRecordFieldReader::readTagged(stream, RecordTag, FirstVersionWithFields, options, visitRecord);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionGraphRuler& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionGraphRuler(font " << o.font << ", text " << o.textColor << ", pen " << o.pen
                    << ", places " << int(o.decimalPlaces) << ", arrows " << int(o.arrowStyle) << "/"
                    << int(o.arrowSize) << ", show length " << o.showLength << ")";
    return debug;
}
