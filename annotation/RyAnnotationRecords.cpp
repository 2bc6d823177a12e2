// The stream records of an annotation, of every document generation.

#include "annotation/RyAnnotation.h"

#include "core/DebugLog.h"
#include "core/GuardedRead.h"
#include "core/LoadingGeneration.h"
#include "core/ReadOld.h"
#include "core/RyParameterString.h"
#include "core/RyRecordFieldReader.h"

#include <QDataStream>

namespace
{

const QString RecordTag = QStringLiteral("RyAnnotation");
const QString TipTag = QStringLiteral("RyTipInfo");
const QString OldestTag = QStringLiteral("RyGAnnotation");

constexpr quint8 RecordVersion = 5;
// The version byte of the fourth generation's layout in the data stream.
constexpr quint8 FourthVersion = 4;

// What the record has no field for travels in the parameter string.
const QString MoveWithPointKey = QStringLiteral("RyMoveWithPoint");
const QString EquationModeKey = QStringLiteral("RyEquationMode");

const QString LineBreak = QStringLiteral("\r\n");

// The least bytes of a line (a text and an unused integer) and of a
// placeholder pair (two texts): a text's length takes 4 bytes in the data
// stream and 1 in the old archive, an integer 4 in both.
constexpr int LeastStreamLineBytes = 8;
constexpr int LeastOldLineBytes = 5;
constexpr int LeastStreamPairBytes = 8;
constexpr int LeastOldPairBytes = 2;

// The old archive kept page positions in units of 1/22 of a page unit, y
// pointing up, and the margin in units of 1/25.
constexpr int OldPositionUnits = 22;
constexpr int OldMarginUnits = 25;

// A tip record always holds ten lines.
constexpr int TipLines = 10;
// Bytes of the oldest annotation record that no field of this program reads.
constexpr int OldestUnreadBytes = 48;

QString closingTag(const QString& tag)
{
    return QLatin1Char('/') + tag + QLatin1Char('/');
}

// Every line break at the end goes; those between texts stay.
void removeTrailingBreaks(QString& text)
{
    while (text.endsWith(LineBreak))
        text.chop(LineBreak.size());
}

void turnOffStandardFont(RyEOptions& options)
{
    options.useStandardFont = false;
    options.useStandardFontSize = false;
}

bool failed(const QDataStream& stream)
{
    return stream.status() != QDataStream::Ok;
}

} // namespace

void RyAnnotation::saveTo(QDataStream& stream, bool withSelection) const
{
    RyVector offset = Offset;
    if (!Options.MoveWithPoint)
        offset = RyVector(Offset.dx - Anchor.x(), Offset.dy - Anchor.y());

    RyParameterString parameters(ParameterString);
    parameters.Remove(MoveWithPointKey);
    parameters.Remove(EquationModeKey);
    QString storedParameters = parameters.text;
    if (!storedParameters.isEmpty())
        storedParameters += QLatin1Char(';');
    storedParameters += MoveWithPointKey + QLatin1Char(':') + QString::number(Options.MoveWithPoint ? 1 : 0)
        + QLatin1Char(';') + EquationModeKey + QLatin1Char(':') + QString::number(EquationMode);

    stream << RecordTag << qint8(RecordVersion) << qint32(ObjectType) << qint32(FunctionIndex) << ObjectValue
           << Anchor << offset << Font << FontColor << AnchorPoint << Anchored << Origin << qint32(ExtraValue)
           << qint32(Replacements.size());
    for (const RyAnnoReplace& pair : Replacements)
        stream << pair.key << pair.value;
    stream << ShowAnchorMarker << Visible << qint32(Margin) << Border << (withSelection && Selected)
           << EdgePoint << GapPoint << Zoom << Html << qint32(LineCount) << storedParameters << Options
           << Shown << closingTag(RecordTag);
}

bool RyAnnotation::loadFromV5(QDataStream& stream)
{
    if (LoadingVersion < 5)
        return false;
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version)) {
        // Another class's record where an annotation must stand: the list
        // around it is damaged, and would otherwise fill with blank
        // annotations read from the middle of other records.
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return true;
    }
    if (version == FourthVersion) {
        _readFourthGeneration(stream, false, version);
        RyRecordFieldReader(stream, RyRecordFieldReader::DataStream, version).closingTag(RecordTag);
        return true;
    }
    if (version < RecordVersion)
        return true;

    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version);
    stream >> ObjectType >> FunctionIndex >> ObjectValue >> Anchor >> Offset >> Font;
    ryReadColour(stream, FontColor);
    stream >> AnchorPoint >> Anchored >> Origin >> ExtraValue;
    Replacements.clear();
    _readPairs(fields);
    stream >> ShowAnchorMarker >> Visible >> Margin >> Border >> Selected >> EdgePoint >> GapPoint >> Zoom
        >> Html >> LineCount >> ParameterString >> Options;
    // Earlier writers stored "no outline" as a false Border.
    if (!Border) {
        Options.RectPen.setWidth(0);
        Border = true;
    }
    stream >> Shown;
    Shown = true;
    fields.closingTag(RecordTag);

    // A missing key is a record of another writer: the offset is taken from
    // the anchor and mathematics is recognised.
    RyParameterString parameters(ParameterString);
    const bool movesWithPoint
        = parameters.Get(MoveWithPointKey).isEmpty() || parameters.GetInt(MoveWithPointKey) != 0;
    const int mode = parameters.GetInt(EquationModeKey);
    EquationMode = mode >= PlainTextEquations && mode <= AutomaticEquations ? mode : AutomaticEquations;
    parameters.Remove(MoveWithPointKey);
    parameters.Remove(EquationModeKey);
    ParameterString = parameters.text;
    Options.MoveWithPoint = true;
    SetMoveWithPoint(movesWithPoint);
    return true;
}

void RyAnnotation::_readPairs(RyRecordFieldReader& fields)
{
    const qint32 count = fields.count(LeastStreamPairBytes, LeastOldPairBytes);
    for (qint32 i = 0; i < count; ++i) {
        RyAnnoReplace pair;
        fields.text(pair.key);
        fields.text(pair.value);
        if (fields.failed())
            return;
        Replacements.append(pair);
    }
}

// The fourth generation's record after its version, in the data stream or in
// the old archive, which keeps positions and the margin in finer units.
void RyAnnotation::_readFourthGeneration(QDataStream& stream, bool oldArchive, int version)
{
    RyRecordFieldReader fields(stream,
        oldArchive ? RyRecordFieldReader::OldArchive : RyRecordFieldReader::DataStream, version,
        RecordVersion);

    // The lines, each followed by a break; the last break goes once the
    // text has three characters, so a single empty line keeps its break.
    QString text;
    const qint32 lines = fields.count(LeastStreamLineBytes, LeastOldLineBytes);
    for (qint32 i = 0; i < lines; ++i) {
        QString line;
        qint32 unused = 0;
        fields.text(line);
        fields.integer(unused);
        if (fields.failed())
            return;
        text += line + LineBreak;
    }
    if (text.size() >= 3)
        text.chop(LineBreak.size());

    _readPairs(fields);
    fields.text(ParameterString);
    fields.integer(ObjectType);
    fields.integer(FunctionIndex);
    fields.real(ObjectValue);
    fields.flag(Anchored);
    fields.flag(ShowAnchorMarker);
    fields.flag(Shown);
    Shown = true;
    fields.flag(Visible);
    if (oldArchive) {
        QPoint anchor;
        readOldCPoint(stream, anchor);
        Anchor = QPointF(anchor.x() / OldPositionUnits, anchor.y() / -OldPositionUnits);
        AnchorPoint.loadAsV4(stream);
    } else {
        stream >> Anchor >> AnchorPoint;
    }
    fields.integer(Options.AnchorType);
    if (!oldArchive)
        Options.EquationOptions.useStandardFont = false;
    if (oldArchive) {
        RyVector offset;
        offset.loadAsV4(stream);
        Offset = RyVector(offset.dx / double(OldPositionUnits), offset.dy / -double(OldPositionUnits));
    } else {
        stream >> Offset;
    }
    fields.size(Margin, OldMarginUnits);
    fields.flag(Border);
    fields.flag(Selected);
    if (oldArchive) {
        EdgePoint.loadAsV4(stream);
        GapPoint.loadAsV4(stream);
    } else {
        stream >> EdgePoint >> GapPoint;
    }
    // The data stream keeps toolkit pens (their points rounded to quarter
    // points), the old archive its plain pen records.
    fields.plainPen(Options.AnchorPen);
    fields.plainPen(Options.RectPen);
    fields.brush(Options.RectBrush);
    // The old archive's font is the annotation's; the data stream's font and
    // colour only set the text.
    QFont textFont;
    QColor textColour;
    fields.font(textFont, textColour);
    if (!oldArchive)
        fields.colour(textColour);
    fields.integer(ExtraValue);
    if (fields.holds(0, 2))
        fields.flag(Options.MoveWithPoint);
    if (fields.holds(0, 3))
        fields.text(Origin);
    if (fields.failed())
        return;

    if (oldArchive) {
        Font = textFont;
        FontColor = textColour;
        Html = _richText(text, false, Font, nullptr);
    } else {
        Html = _richText(text, false, textFont, &textColour);
        if (ryDebug().isDebugEnabled())
            lookAhead(stream, 32);
    }
}

bool RyAnnotation::loadFromV4(QDataStream& stream)
{
    if (LoadingVersion != 4)
        return false;
    QString name;
    readOld(stream, name);
    if (name != RecordTag)
        return false;
    short version = 0;
    readOld(stream, version);
    if (version > 0)
        _readFourthGeneration(stream, true, version);
    else if (!failed(stream))
        Html = _richText(QString(), false, Font, nullptr);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    return fields.closingTag(RecordTag) && !failed(stream);
}

// The tip record's rectangle and lines: EdgePoint becomes the rectangle's
// centre in whole units; the lines come back each followed by a break.
QString RyAnnotation::_readTipLines(RyRecordFieldReader& fields)
{
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    fields.integer(left);
    fields.integer(top);
    fields.integer(right);
    fields.integer(bottom);
    EdgePoint = RyPoint(double((qint64(left) + right) / 2), double((qint64(top) + bottom) / 2));
    QString text;
    for (int i = 0; i < TipLines; ++i) {
        QString line;
        qint32 unused = 0;
        fields.text(line);
        fields.integer(unused);
        if (fields.failed())
            break;
        text += line + LineBreak;
    }
    return text;
}

bool RyAnnotation::loadFromV3(QDataStream& stream)
{
    if (LoadingVersion != 3)
        return false;
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, TipTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    QString text = _readTipLines(fields);
    removeTrailingBreaks(text);
    qint32 unused = 0;
    QString unusedText;
    fields.integer(unused);
    fields.text(unusedText);
    fields.integer(FunctionIndex);
    fields.real(ObjectValue);
    Shown = true;
    Visible = true;
    if (!fields.failed())
        Html = _richText(text, false, Font, nullptr);
    turnOffStandardFont(Options.EquationOptions);
    return fields.closingTag(TipTag) && !fields.failed();
}

bool RyAnnotation::loadV3TipInfo(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, TipTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    Html += _readTipLines(fields);
    removeTrailingBreaks(Html);
    qint32 unused = 0;
    fields.integer(unused);
    Shown = true;
    Visible = true;
    return fields.closingTag(TipTag) && !fields.failed();
}

bool RyAnnotation::loadAsRyGV3(QDataStream& stream)
{
    if (LoadingVersion != 3)
        return false;
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, OldestTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    loadV3TipInfo(stream);

    bool unusedFlag = false;
    qint32 unused = 0;
    double unusedNumber = 0;
    QString unusedText;
    for (int i = 0; i < 2; ++i)
        fields.flag(unusedFlag);
    for (int i = 0; i < 4; ++i)
        fields.integer(unused);
    fields.text(unusedText);
    fields.integer(unused);
    fields.font(Font, FontColor);
    // The oldest layout stored fonts at twice their size.
    if (Font.pointSizeF() > 0)
        Font.setPointSizeF(Font.pointSizeF() * 0.5);
    moveForward(stream, OldestUnreadBytes);
    // A point, a rectangle, two numbers, a point, two integers, two numbers
    // and five integers that nothing reads.
    for (int i = 0; i < 2 + 4; ++i)
        fields.integer(unused);
    for (int i = 0; i < 2; ++i)
        fields.real(unusedNumber);
    for (int i = 0; i < 2 + 2; ++i)
        fields.integer(unused);
    for (int i = 0; i < 2; ++i)
        fields.real(unusedNumber);
    for (int i = 0; i < 5; ++i)
        fields.integer(unused);
    fields.real(AnchorPoint.x);
    fields.real(AnchorPoint.y);
    Shown = true;
    Visible = true;
    if (!fields.failed())
        Html = _richText(Html, false, Font, nullptr);
    turnOffStandardFont(Options.EquationOptions);
    return fields.closingTag(OldestTag) && !fields.failed();
}
