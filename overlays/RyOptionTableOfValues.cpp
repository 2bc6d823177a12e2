/*
 * Supplies the factory look of a table of values and moves it through the settings, the stream
 * record and the older archive. One visitor fixes the field order for the stream and the archive.
 * Both reading paths wrap it in a step that brings the decimal places into range, while writing
 * uses it directly. The settings have a visitor of their own, which leaves out the two text
 * colours. Apart from fonts, pen and background, the factory values stand both there and in
 * Initialize and must be kept equal.
 */
#include "overlays/RyOptionTableOfValues.h"

#include "core/Fonts.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "core/SettingsClamp.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionTableOfValues");
constexpr qint8 RecordVersion = 4;
// Version 3 holds a plain toolkit pen; earlier versions hold no fields.
constexpr quint8 FirstVersionWithFields = 3;
// Passed to the stream reader as the version from which the pen is stored as a RyPen, so version 3
// can still be read with its plain pen.
constexpr int FirstRyPenVersion = 4;

// The weight of the column titles' font.
constexpr int HeaderWeight = 75;

QFont factoryFont()
{
    QFont font = RyDefaultFont();
    font.setPointSize(8);
    return font;
}

// Works on a copy, so the font passed in keeps its own weight and only the result is changed for
// the titles.
QFont headerFontOf(QFont font)
{
    font.setWeight(HeaderWeight);
    return font;
}

RyPen factoryPen()
{
    RyPen pen(QColor(134, 185, 92));
    pen.setWidthF(0.5);
    return pen;
}

// Alpha 240 of 255 leaves the background very slightly see-through.
QBrush factoryBackground()
{
    return QBrush(QColor(235, 255, 235, 240), Qt::SolidPattern);
}

// The stored fields in the order of every layout. The old archive keeps the
// text colours with the fonts, stores the margins in twentieths and the pen
// as its plain pen record, and gained the decimal places with version 2.
const auto visitRecord = [](auto& o, auto& f) {
    // Font and text colour go through one call because the old archive keeps them together.
    f.font(o.font, o.fontColor);
    f.font(o.headerFont, o.headerFontColor);
    // Unlike the margins, the gutter has no archive scale and is taken as stored.
    f.integer(o.gutter);
    // The 20 is the archive's scale for the four margins: a stored 60 gives the factory top margin
    // of 3, a stored 100 the left margin of 5.
    f.size(o.marginTop, 20);
    f.size(o.marginBottom, 20);
    f.size(o.marginLeft, 20);
    f.size(o.marginRight, 20);
    f.text(o.xTitle);
    f.text(o.yTitle);
    f.text(o.rTitle);
    f.text(o.tTitle);
    f.text(o.thTitle);
    f.integer(o.style);
    f.brush(o.backgroundBrush);
    f.plainPen(o.pen);
    f.flag(o.colorFromFunction);
    // Stream records reach this visitor from version 3 on and so pass the test. An archive record
    // of version 1 has no such field, and decimalPlaces stays as it was.
    if (f.holds(FirstVersionWithFields, 2))
        f.integer(o.decimalPlaces);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.font(QStringLiteral("Font"), o.font, factoryFont());
    keys.font(QStringLiteral("HeaderFont"), o.headerFont, headerFontOf(factoryFont()));
    keys.integer(QStringLiteral("Gutter"), o.gutter, 0, 0, 100);
    keys.integer(QStringLiteral("MarginTop"), o.marginTop, 3, 0, 100);
    keys.integer(QStringLiteral("MarginBottom"), o.marginBottom, 3, 0, 100);
    keys.integer(QStringLiteral("MarginLeft"), o.marginLeft, 5, 0, 100);
    keys.integer(QStringLiteral("MarginRight"), o.marginRight, 5, 0, 100);
    keys.text(QStringLiteral("X"), o.xTitle, QStringLiteral("x"));
    keys.text(QStringLiteral("Y"), o.yTitle, QStringLiteral("y"));
    keys.text(QStringLiteral("R"), o.rTitle, QStringLiteral("r"));
    keys.text(QStringLiteral("T"), o.tTitle, QStringLiteral("t"));
    keys.text(QStringLiteral("TH"), o.thTitle, QStringLiteral("th"));
    // The last style is both the factory value and the upper limit, so raising LastStyle would
    // also change what a missing key gives.
    keys.integer(QStringLiteral("Style"), o.style, RyOptionTableOfValues::LastStyle, 0,
        RyOptionTableOfValues::LastStyle);
    keys.integer(QStringLiteral("DecimalPlaces"), o.decimalPlaces, 6,
        RyOptionTableOfValues::FewestDecimalPlaces, RyOptionTableOfValues::MostDecimalPlaces);
    keys.brush(QStringLiteral("BackgroundBrush"), o.backgroundBrush, factoryBackground());
    keys.pen(QStringLiteral("Pen"), o.pen, factoryPen());
    keys.flag(QStringLiteral("SetColorFromFunction"), o.colorFromFunction, true);
}

// Reads the record's fields, keeping the decimal places in range: every
// value text is built with that many places.
const auto readRecord = [](RyOptionTableOfValues& o, RyRecordFieldReader& f) {
    visitRecord(o, f);
    // Has to follow the visit, which may just have stored an unchecked number. Where the record
    // lacks the field, the value already in the object is checked instead.
    o.decimalPlaces = checkSetting(o.decimalPlaces, RyOptionTableOfValues::FewestDecimalPlaces,
        RyOptionTableOfValues::MostDecimalPlaces);
};

} // namespace

RyOptionTableOfValues::RyOptionTableOfValues()
{
    Initialize();
}

// Does not set fontColor or headerFontColor, so a call on an object in use keeps its text colours.
void RyOptionTableOfValues::Initialize()
{
    font = factoryFont();
    // Derived from the member assigned just above, so the font must be set first.
    headerFont = headerFontOf(font);
    gutter = 0;
    marginTop = 3;
    marginBottom = 3;
    marginLeft = 5;
    marginRight = 5;
    xTitle = QStringLiteral("x");
    yTitle = QStringLiteral("y");
    rTitle = QStringLiteral("r");
    tTitle = QStringLiteral("t");
    thTitle = QStringLiteral("th");
    style = LastStyle;
    decimalPlaces = 6;
    backgroundBrush = factoryBackground();
    pen = factoryPen();
    colorFromFunction = true;
}

void RyOptionTableOfValues::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionTableOfValues::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionTableOfValues::loadAsV4(QDataStream& stream)
{
    return RyRecordFieldReader::readOldTagged(stream, RecordTag, *this, readRecord);
}

// Compares the text colours too, though the settings do not hold them; objects with the same
// stored settings can still be unequal.
bool RyOptionTableOfValues::operator==(const RyOptionTableOfValues& o) const
{
    return font == o.font && fontColor == o.fontColor && headerFont == o.headerFont
        && headerFontColor == o.headerFontColor && gutter == o.gutter && marginTop == o.marginTop
        && marginBottom == o.marginBottom && marginLeft == o.marginLeft && marginRight == o.marginRight
        && pen == o.pen && xTitle == o.xTitle && yTitle == o.yTitle && rTitle == o.rTitle
        && tTitle == o.tTitle && thTitle == o.thTitle && style == o.style
        && backgroundBrush == o.backgroundBrush && colorFromFunction == o.colorFromFunction
        && decimalPlaces == o.decimalPlaces;
}

// Writes through visitRecord and so stores decimalPlaces unchecked; a number out of range is
// corrected when the record is read back.
QDataStream& operator<<(QDataStream& stream, const RyOptionTableOfValues& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

// The two version limits work together: version 2 yields no fields, version 3 all of them with a
// plain pen, and version 4 all of them with a RyPen.
QDataStream& operator>>(QDataStream& stream, RyOptionTableOfValues& options)
{
    RyRecordFieldReader::readTagged(
        stream, RecordTag, FirstVersionWithFields, options, readRecord, FirstRyPenVersion);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionTableOfValues& o)
{
    // Restores the caller's spacing mode on return, since nospace below would otherwise stay in
    // force for later output.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionTableOfValues(font " << o.font << " " << o.fontColor << ", header "
                    << o.headerFont << " " << o.headerFontColor << ", gutter " << o.gutter << ", margins "
                    << o.marginTop << "/" << o.marginBottom << "/" << o.marginLeft << "/" << o.marginRight
                    << ", pen " << o.pen << ", titles " << o.xTitle << o.yTitle << o.rTitle << o.tTitle
                    << o.thTitle << ", style " << o.style << ", background " << o.backgroundBrush
                    << ", from function " << o.colorFromFunction << ", places " << o.decimalPlaces << ")";
    return debug;
}
