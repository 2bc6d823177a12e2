/*
 * Gives an annotation's look its factory values, settings keys, stream record and comparison.
 * Reading and writing share one visitor per store, visitRecord for the stream and visitSettings
 * for the settings, so a field added there is handled in both directions. loadAsV3 stands apart
 * and reads the old archive layout field by field. The equation options are in neither visitor;
 * they are read from a settings group of their own.
 */
#include "annotation/RyOptionsAnnotation.h"

#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"

#include <algorithm>

namespace
{

const QString RecordTag = QStringLiteral("RyOptionsAnnotation");
const QString EquationOptionsGroup = QStringLiteral("Default Equation Options");

constexpr qint8 RecordVersion = 5;
// Versions before this one hold plain toolkit pens.
constexpr int FirstRyPenVersion = 4;

const QColor TranslucentWhite(255, 255, 255, 220);

// The order of these calls is the order of the fields in the stream, for reader and writer alike,
// so a new field goes at the end behind a version test of its own.
const auto visitRecord = [](auto& o, auto& f) {
    if (!f.holds(3, INT_MAX))
        return;
    f.pen(o.RectPen);
    f.pen(o.AnchorPen);
    f.brush(o.RectBrush);
    f.integer(o.AnchorType);
    if (f.holds(5, INT_MAX))
        f.integer(o.decimalPoint);
};

// Decimal places reach the number formatter of the placeholders: a stored
// count is kept within what the settings allow.
constexpr qint32 MostDecimalPlaces = 10;

const auto readRecord = [](RyOptionsAnnotation& o, RyRecordFieldReader& f) {
    visitRecord(o, f);
    // With an older record decimalPoint did not come from the stream and is left alone. A stored
    // 25 becomes 10, a stored -3 becomes 0.
    if (f.holds(5, INT_MAX))
        o.decimalPoint = std::clamp(o.decimalPoint, 0, MostDecimalPlaces);
};

template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    keys.pen(QStringLiteral("RectPen"), o.RectPen, RyPen());
    keys.pen(QStringLiteral("AnchorPen"), o.AnchorPen, RyPen());
    keys.brush(QStringLiteral("RectBrush"), o.RectBrush, QBrush(TranslucentWhite, Qt::SolidPattern));
    keys.integer(QStringLiteral("AnchorType"), o.AnchorType, 0, 0, 7);
    keys.integer(QStringLiteral("decimalPoint"), o.decimalPoint, 2, 0, MostDecimalPlaces);
}

} // namespace

RyOptionsAnnotation::RyOptionsAnnotation()
{
    Initialize();
}

void RyOptionsAnnotation::Initialize()
{
    RyPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setColor(Qt::black);
    pen.setWidthF(0.25);
    RectPen = pen;
    AnchorPen = pen;
    // A default QBrush has the style NoBrush and setColor leaves the style alone, so this brush
    // carries the colour but paints nothing until it is given a pattern.
    QBrush brush;
    brush.setColor(TranslucentWhite);
    RectBrush = brush;
    AnchorType = 0;
    MoveWithPoint = true;
    EquationOptions.readSettings(EquationOptionsGroup);
    // Set after the read, so both switches end up off whatever the group holds.
    EquationOptions.useStandardFont = false;
    EquationOptions.useStandardFontSize = false;
    decimalPoint = 2;
}

void RyOptionsAnnotation::readSettings(QString group)
{
    {
        // The block ends the reader's life before the next group is read.
        RySettingsKeyReader keys(group);
        visitSettings(*this, keys);
    }
    EquationOptions.readSettings(EquationOptionsGroup);
}

void RyOptionsAnnotation::writeSettings(QString group) const
{
    RySettingsKeyWriter keys(group);
    visitSettings(*this, keys);
}

bool RyOptionsAnnotation::loadAsV3(QDataStream& stream)
{
    QString name;
    readOld(stream, name);
    if (stream.status() != QDataStream::Ok || name != RecordTag)
        return false;
    short version = 0;
    readOld(stream, version);
    // Fields are read into a copy, so a stream that runs out leaves this object untouched.
    RyOptionsAnnotation read(*this);
    if (version > 0) {
        QFont unusedFont;
        QColor unusedColour;
        readOld(stream, unusedFont, unusedColour);
        readOldLogPen(stream, read.RectPen);
        readOldLogPen(stream, read.AnchorPen);
        readOldLogBrush(stream, read.RectBrush);
        readOld(stream, read.AnchorType);
        // Dropped, but they must be read to bring the stream to the closing tag.
        for (int i = 0; i < 6; ++i) {
            int unused = 0;
            readOld(stream, unused);
        }
    }
    QString closing;
    readOld(stream, closing);
    if (stream.status() != QDataStream::Ok)
        return false;
    *this = read;
    // The fields are already taken over here, so a wrong closing tag gives false with the object
    // changed. The tag expected is "/RyOptionsAnnotation/".
    return closing == QLatin1Char('/') + RecordTag + QLatin1Char('/');
}

bool RyOptionsAnnotation::operator==(const RyOptionsAnnotation& o) const
{
    return RectPen == o.RectPen && AnchorPen == o.AnchorPen && RectBrush == o.RectBrush
        && AnchorType == o.AnchorType && EquationOptions == o.EquationOptions
        && EquationOptions.useStandardFont == o.EquationOptions.useStandardFont
        && EquationOptions.useStandardFontSize == o.EquationOptions.useStandardFontSize
        && MoveWithPoint == o.MoveWithPoint && decimalPoint == o.decimalPoint;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionsAnnotation& options)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, options, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionsAnnotation& options)
{
    // A version 3 record lies below FirstRyPenVersion, so its pens are read in the toolkit's
    // format.
    RyRecordFieldReader::readTagged(stream, RecordTag, 0, options, readRecord, FirstRyPenVersion);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionsAnnotation& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionsAnnotation(rectangle " << o.RectPen << ", anchor " << o.AnchorPen
                    << ", fill " << o.RectBrush << ", anchor style " << o.AnchorType << ", move with point "
                    << o.MoveWithPoint << ", places " << o.decimalPoint << ", standard font "
                    << o.EquationOptions.useStandardFont << "/" << o.EquationOptions.useStandardFontSize
                    << ")";
    return debug;
}
