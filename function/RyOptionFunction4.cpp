/*
 * Gives the options of a function line their factory style, copies and compares them, and moves
 * them between memory, the settings store, binary document records and XML. The binary records are
 * positional: a tag, a version, the fields and a closing tag, so reader and writer must agree on
 * order and type, and fields added later are guarded by the version. operator>> fills a temporary
 * copy and assigns it at the end, while the loaders for older archives write straight into the
 * object. Numbers that come in are limited on reading, sizes by _clampSizes and the slope ratio by
 * clampedSlopeRatio; the writers store what the members hold. The settings store covers only part
 * of the members, so the rest depend on what the object held before.
 */
#include "function/RyOptionFunction4.h"

#include "core/DebugLog.h"
#include "core/GuardedRead.h"
#include "core/ReadOld.h"
#include "core/RyLinearMeasure.h"
#include "core/RySharedSettings.h"
#include "core/RyXmlStreamWriter.h"
#include "core/SettingsClamp.h"

#include <QPen>
#include <QSettings>
#include <QVariant>

#include <climits>

// The declaration in the header gives this const array external linkage; without it a const at
// namespace scope would be private to its translation unit. Its length is repeated as the literal
// 10 in Initialize, so the two have to change together.
const QColor pcolor[10] = {
    QColor(0, 0, 255),
    QColor(255, 0, 0),
    QColor(255, 0, 255),
    QColor(0, 255, 255),
    QColor(127, 127, 127),
    QColor(0, 255, 0),
    QColor(127, 0, 0),
    QColor(0, 127, 0),
    QColor(165, 203, 247),
    QColor(195, 195, 195),
};

namespace
{

// The tag is data in existing documents, not a reference to the class, whose name ends in another
// number. The current record and both older archive loaders compare against this text, so changing
// it would make all three turn stored records away.
const QString RecordTag = QStringLiteral("RyOptionFunction3");
const QString ClosingTag = QStringLiteral("/RyOptionFunction3/");
// Written as a single byte by operator<<. Raise it when a field is added to the record, and guard
// that field in operator>> with the new number, so that older records are still read at the right
// positions.
constexpr quint8 RecordVersion = 12;

double clampedSlopeRatio(double ratio)
{
    // A stored 0 comes back as 0.1 and a 7.5 as 5; values between the limits pass unchanged.
    return checkSetting(ratio, 0.1, 5.0);
}

// A pen of the settings store: stored as a toolkit pen, so it comes back with
// its width rounded to quarter points. Absent or not a pen: unchanged.
void readPenSetting(const QSettings& settings, const QString& key, RyPen& pen)
{
    const QVariant value = settings.value(key);
    // An absent key gives an invalid QVariant, and converting that would yield a default black
    // pen. The type test keeps the pen the caller already had instead.
    if (value.userType() == QMetaType::QPen)
        pen = value.value<QPen>();
}

// Documents of version 8 hold plain toolkit pens; later ones the pen with its
// width in points and the width text.
void readRecordPen(QDataStream& stream, RyPen& pen, quint8 version)
{
    // Version 8 is the only one that takes the lower path, because operator>> turns away anything
    // below 8 before it reads a pen. The two layouts differ, so choosing the wrong one would also
    // misplace every field after the pen.
    if (version > 8) {
        stream >> pen;
        return;
    }
    QPen qpen;
    ryReadPen(stream, qpen);
    pen.setFromStoredPen(qpen);
}

} // namespace

RyOptionFunction4::RyOptionFunction4()
{
    // The flags and sizes have no initializers in the class, so they are indeterminate until this
    // call. The texts start empty by themselves, and closestPOI starts at -1 from its initializer.
    Initialize(0);
}

// The members are default-constructed first and then assigned. A flag or size left out of
// _copyStyle would therefore hold an indeterminate value in the copy, while closestPOI gets its -1
// from the class.
RyOptionFunction4::RyOptionFunction4(const RyOptionFunction4& other)
{
    _copyStyle(other);
}

// Unlike a newly constructed copy, the target keeps its own closestPOI here.
RyOptionFunction4& RyOptionFunction4::operator=(const RyOptionFunction4& other)
{
    if (this != &other)
        _copyStyle(other);
    return *this;
}

// A new member has to be added here to survive any copy, and also to survive loading, since
// operator>> hands its result over by assignment. constantSet is copied as a bare pointer, so both
// objects then refer to the same set, which must outlive their use of it.
void RyOptionFunction4::_copyStyle(const RyOptionFunction4& other)
{
    Entered = other.Entered;
    Stripped = other.Stripped;
    ShowFunction = other.ShowFunction;
    ShowDerivative = other.ShowDerivative;
    ShowSecondDerivative = other.ShowSecondDerivative;
    PlotAsPoints = other.PlotAsPoints;
    ShowPointLines = other.ShowPointLines;
    Show3DPointLines = other.Show3DPointLines;
    ShowParameterDirection = other.ShowParameterDirection;
    ExtrudeIn3D = other.ExtrudeIn3D;
    PointDelta = other.PointDelta;
    constantSet = other.constantSet;
    VAsym = other.VAsym;
    HAsym = other.HAsym;
    ShowFunctionArrows = other.ShowFunctionArrows;
    ShowLow = other.ShowLow;
    ShowHigh = other.ShowHigh;
    ShadeBrush = other.ShadeBrush;
    FirstDerivPen = other.FirstDerivPen;
    SecondDerivPen = other.SecondDerivPen;
    EndCircleSize = other.EndCircleSize;
    VectorArrowSize = other.VectorArrowSize;
    OutOfRangeArrowSize = other.OutOfRangeArrowSize;
    PointDiscontinuitySize = other.PointDiscontinuitySize;
    PointStyle = other.PointStyle;
    PointSize = other.PointSize;
    UKPolar = other.UKPolar;
    slopeRatio = other.slopeRatio;
    Pen = other.Pen;
}

// Besides the style this clears constantSet, so an object that needs the page's constants must be
// given the pointer again afterwards.
void RyOptionFunction4::Initialize(int n)
{
    // Callers pass a line index modulo 10; anything else must still not
    // read outside the palette.
    n %= 10;
    // In C++ the remainder takes the sign of the dividend: -3 % 10 is -3, and adding 10 gives
    // palette entry 7.
    if (n < 0)
        n += 10;

    ShowFunction = true;
    ShowDerivative = false;
    ShowSecondDerivative = false;
    PlotAsPoints = false;
    ShowPointLines = false;
    Show3DPointLines = true;
    ShowParameterDirection = false;
    ExtrudeIn3D = true;
    PointDelta = QStringLiteral("1");
    constantSet = nullptr;
    VAsym = true;
    HAsym = false;
    ShowFunctionArrows = true;
    ShowLow = true;
    ShowHigh = true;
    EndCircleSize = 5;
    VectorArrowSize = 10;
    OutOfRangeArrowSize = 10;
    PointDiscontinuitySize = 3;
    PointStyle = 3;
    PointSize = 5;
    UKPolar = false;
    slopeRatio = 1.0;

    RyLinearMeasure width(3);
    width.Set(QStringLiteral("2pt"));
    RyPen pen(pcolor[n]);
    pen.setWidthF(width.GetPointSize());
    // One local pen serves all three members, so the order matters: the curve's pen is taken
    // before any dash style is set, then the dashed and the dotted variants. They share colour and
    // width.
    Pen = pen;
    pen.setStyle(Qt::DashLine);
    FirstDerivPen = pen;
    pen.setStyle(Qt::DotLine);
    SecondDerivPen = pen;

    QColor shade = pcolor[n];
    // Works on a local copy, so the palette entry stays opaque. Alpha 60 of 255 is about 24
    // percent, which lets what lies under the shading show through.
    shade.setAlpha(60);
    ShadeBrush = QBrush(shade, Qt::SolidPattern);
}

void RyOptionFunction4::setPenColor(QColor colour)
{
    Pen.setColor(colour);
}

// Works on whatever the members hold, so it must run after the last size has been read: an
// EndCircleSize of 250 becomes 100 and a PointStyle of 0 becomes 1. slopeRatio is not covered
// here; its readers limit it themselves.
void RyOptionFunction4::_clampSizes()
{
    EndCircleSize = checkSetting(EndCircleSize, 0, MostMarkSize);
    VectorArrowSize = checkSetting(VectorArrowSize, 0, MostMarkSize);
    OutOfRangeArrowSize = checkSetting(OutOfRangeArrowSize, 0, MostMarkSize);
    PointDiscontinuitySize = checkSetting(PointDiscontinuitySize, 0, MostMarkSize);
    PointStyle = checkSetting(PointStyle, 1, 8);
    PointSize = checkSetting(PointSize, 0, 50);
}

// The texts, ShadeBrush, PointDelta and the switches for the curve, its derivatives and point
// plotting have no key here and keep their values. Call Initialize first where those, and pens
// missing from the store, should have factory values.
void RyOptionFunction4::readSettings(QString group, int n, QSettings* store)
{
    const RySharedSettings shared(store);
    QSettings& settings = shared.store();
    // Only the suffix goes through arg, so a percent sign in the group name is left alone. A group
    // "Style" with n = 3 becomes "Style-3"; n is not reduced modulo 10 as in Initialize. The
    // matching endGroup is needed, or later keys would land inside this group.
    settings.beginGroup(group + QStringLiteral("-%1").arg(n));
    VAsym = settings.value(QStringLiteral("VAsym"), true).toBool();
    HAsym = settings.value(QStringLiteral("HAsym"), false).toBool();
    ShowFunctionArrows = settings.value(QStringLiteral("ShowFunctionArrows"), true).toBool();
    ShowLow = settings.value(QStringLiteral("ShowLow"), true).toBool();
    ShowHigh = settings.value(QStringLiteral("ShowHigh"), true).toBool();
    // Three of these defaults differ from the factory style on purpose: a
    // style without stored sizes gets 5 for each.
    EndCircleSize = settings.value(QStringLiteral("EndCircleSize"), 5).toInt();
    // Initialize sets 10 for both arrow sizes and 3 for PointDiscontinuitySize, so reading an
    // empty group changes these three members of a fresh style.
    VectorArrowSize = settings.value(QStringLiteral("VectorArrowSize"), 5).toInt();
    OutOfRangeArrowSize = settings.value(QStringLiteral("OutOfRangeArrowSize"), 5).toInt();
    UKPolar = settings.value(QStringLiteral("UKPolar"), false).toBool();
    PointDiscontinuitySize = settings.value(QStringLiteral("PointDiscontinuitySize"), 5).toInt();
    PointStyle = settings.value(QStringLiteral("PointStyle"), 3).toInt();
    PointSize = settings.value(QStringLiteral("PointSize"), 5).toInt();
    slopeRatio = clampedSlopeRatio(settings.value(QStringLiteral("slopeRatio"), 1.0).toDouble());
    _clampSizes();
    readPenSetting(settings, QStringLiteral("Pen"), Pen);
    readPenSetting(settings, QStringLiteral("FirstDerivPen"), FirstDerivPen);
    readPenSetting(settings, QStringLiteral("SecondDerivPen"), SecondDerivPen);
    settings.endGroup();
}

// Keys and members mirror readSettings; a key renamed on one side only would make the reader fall
// back to its default, or for a pen to the current value.
void RyOptionFunction4::writeSettings(QString group, int n, QSettings* store) const
{
    const RySharedSettings shared(store);
    QSettings& settings = shared.store();
    settings.beginGroup(group + QStringLiteral("-%1").arg(n));
    settings.setValue(QStringLiteral("VAsym"), VAsym);
    settings.setValue(QStringLiteral("HAsym"), HAsym);
    settings.setValue(QStringLiteral("ShowFunctionArrows"), ShowFunctionArrows);
    settings.setValue(QStringLiteral("ShowLow"), ShowLow);
    settings.setValue(QStringLiteral("ShowHigh"), ShowHigh);
    settings.setValue(QStringLiteral("PointStyle"), PointStyle);
    settings.setValue(QStringLiteral("PointSize"), PointSize);
    // Stored as a QPen because readPenSetting accepts that type alone; a value of another type
    // would be ignored on reading and the pen would stay as it was.
    settings.setValue(QStringLiteral("Pen"), QVariant::fromValue(Pen.qPen()));
    settings.setValue(QStringLiteral("FirstDerivPen"), QVariant::fromValue(FirstDerivPen.qPen()));
    settings.setValue(QStringLiteral("SecondDerivPen"), QVariant::fromValue(SecondDerivPen.qPen()));
    settings.setValue(QStringLiteral("EndCircleSize"), EndCircleSize);
    settings.setValue(QStringLiteral("VectorArrowSize"), VectorArrowSize);
    settings.setValue(QStringLiteral("OutOfRangeArrowSize"), OutOfRangeArrowSize);
    settings.setValue(QStringLiteral("UKPolar"), UKPolar);
    settings.setValue(QStringLiteral("slopeRatio"), slopeRatio);
    settings.setValue(QStringLiteral("PointDiscontinuitySize"), PointDiscontinuitySize);
    settings.endGroup();
    // On disk when the outermost record written goes.
    if (shared.outermost())
        settings.sync();
}

namespace
{

// Sizes of the older archives are stored in finer units: a 32-bit integer
// divided by `divisor`, truncated toward zero.
qint32 readOldSize(QDataStream& stream, int divisor)
{
    int value = 0;
    readOld(stream, value);
    // With divisor 20 a stored 107 gives 5. A negative result is possible, as -30 gives -1, and is
    // raised to 0 by the later call of _clampSizes.
    return value / divisor;
}

// The string is consumed even when it does not match. The loaders then return false with the
// members untouched, but the stream stands after that string.
bool readOldTag(QDataStream& stream)
{
    QString tag;
    readOld(stream, tag);
    return tag == RecordTag;
}

} // namespace

// The version blocks add up: a version 7 record runs through all of them, while version 4 stops
// after the derivative pens and goes on to the closing tag. Members of skipped blocks keep their
// earlier values, and so do those no block reads, such as UKPolar and slopeRatio.
bool RyOptionFunction4::loadAsV4(QDataStream& stream)
{
    if (!readOldTag(stream))
        return false;
    short version = 0;
    readOld(stream, version);
    if (version >= 1) {
        readOld(stream, Entered);
        readOld(stream, Stripped);
        readOld(stream, VAsym);
        readOld(stream, HAsym);
        readOld(stream, ShowFunctionArrows);
        readOld(stream, ShowLow);
        readOld(stream, ShowHigh);
        readOld(stream, ShadeBrush);
        readOld(stream, Pen);
        EndCircleSize = readOldSize(stream, 20);
        PointDiscontinuitySize = readOldSize(stream, 20);
    }
    if (version >= 4) {
        readOld(stream, PointStyle);
        // Point sizes use a finer unit than the marks' 20: a stored 25 means 5 here, whereas a
        // mark of size 5 is stored as 100.
        PointSize = readOldSize(stream, 5);
        readOld(stream, FirstDerivPen);
        readOld(stream, SecondDerivPen);
    }
    if (version >= 5) {
        readOld(stream, ShowFunction);
        readOld(stream, ShowDerivative);
        readOld(stream, ShowSecondDerivative);
        readOld(stream, PlotAsPoints);
        readOld(stream, PointDelta);
    }
    if (version >= 6)
        readOld(stream, ShowPointLines);
    if (version >= 7) {
        VectorArrowSize = readOldSize(stream, 20);
        OutOfRangeArrowSize = readOldSize(stream, 20);
    }
    // Runs before the closing tag is checked, because the values stay in the object even when this
    // function returns false.
    _clampSizes();
    QString closing;
    readOld(stream, closing);
    return closing == ClosingTag;
}

// Takes over only the switches, the curve's pen and two mark sizes. The texts, the shading and the
// derivative pens are not set from this record, and below version 3 nothing but the tags and the
// version is read.
bool RyOptionFunction4::loadAsV3(QDataStream& stream)
{
    if (!readOldTag(stream))
        return false;
    short version = 0;
    readOld(stream, version);
    if (version >= 3) {
        readOld(stream, VAsym);
        readOld(stream, HAsym);
        readOld(stream, ShowFunctionArrows);
        readOld(stream, ShowLow);
        readOld(stream, ShowHigh);
        // These variables receive fields that have no counterpart in the class. Each must still be
        // read, with its own type and in its place, or the pen and the sizes after it would be
        // taken from the wrong bytes.
        QColor unusedColour;
        int unusedNumber = 0;
        short unusedShort = 0;
        QString unusedText;
        readOldColorref(stream, unusedColour);
        readOld(stream, unusedNumber);
        readOld(stream, unusedNumber);
        readOldLogPen(stream, Pen);
        EndCircleSize = readOldSize(stream, 20);
        readOld(stream, unusedText);
        readOld(stream, unusedShort);
        for (int i = 0; i < 4; ++i)
            readOld(stream, unusedNumber);
        readOld(stream, unusedText);
        PointDiscontinuitySize = readOldSize(stream, 20);
        _clampSizes();
    }

    // A closing tag that is not at the read position may stand four bytes
    // before it; the probe's failure does not count against the stream.
    const QDataStream::Status statusBefore = stream.status();
    const qint64 position = markLocation(stream);
    QString closing;
    readOld(stream, closing);
    if (closing != ClosingTag && stream.device()) {
        // The distance covers what the probe consumed plus four bytes. If the probe began at 200
        // and ended at 212, the move is 16 and the second attempt starts at 196. The bounds keep
        // the value valid for the conversion to int.
        moveBack(stream, int(qBound<qint64>(0, stream.device()->pos() - position + 4, INT_MAX)));
        // QDataStream ignores setStatus while an error is already set, so the status has to be
        // reset before the earlier one can be put back. An error from before the probe is thus
        // kept.
        stream.resetStatus();
        stream.setStatus(statusBefore);
        readOld(stream, closing);
    }
    // Without a device the second attempt is skipped, and the result rests on the first read
    // alone.
    return closing == ClosingTag;
}

// The version in this element is independent of RecordVersion, and raising one does not affect the
// other. ExtrudeIn3D, ShowParameterDirection, UKPolar and slopeRatio have no element, so the XML
// does not carry the full record.
void RyOptionFunction4::writeXML(RyXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("RyOptionsFunction"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("9"));
    writer.writeElement(QStringLiteral("Entered"), Entered);
    writer.writeElement(QStringLiteral("Stripped"), Stripped);
    writer.writeElement(QStringLiteral("VAsym"), VAsym);
    writer.writeElement(QStringLiteral("HAsym"), HAsym);
    writer.writeElement(QStringLiteral("ShowFunctionArrows"), ShowFunctionArrows);
    writer.writeElement(QStringLiteral("ShowLow"), ShowLow);
    writer.writeElement(QStringLiteral("ShowHigh"), ShowHigh);
    writer.writeElement(QStringLiteral("ShadeBrush"), ShadeBrush);
    writer.writeElement(QStringLiteral("Pen"), Pen);
    writer.writeElement(QStringLiteral("EndCircleSize"), EndCircleSize);
    writer.writeElement(QStringLiteral("PointDiscontinuitySize"), PointDiscontinuitySize);
    writer.writeElement(QStringLiteral("PointStyle"), PointStyle);
    writer.writeElement(QStringLiteral("PointSize"), PointSize);
    writer.writeElement(QStringLiteral("FirstDerivPen"), FirstDerivPen);
    writer.writeElement(QStringLiteral("SecondDerivPen"), SecondDerivPen);
    writer.writeElement(QStringLiteral("ShowFunction"), ShowFunction);
    writer.writeElement(QStringLiteral("ShowDerivative"), ShowDerivative);
    writer.writeElement(QStringLiteral("ShowSecondDerivative"), ShowSecondDerivative);
    writer.writeElement(QStringLiteral("PlotAsPoints"), PlotAsPoints);
    writer.writeElement(QStringLiteral("PointDelta"), PointDelta);
    writer.writeElement(QStringLiteral("ShowPointLines"), ShowPointLines);
    writer.writeElement(QStringLiteral("Show3DPointLines"), Show3DPointLines);
    writer.writeElement(QStringLiteral("VectorArrowSize"), VectorArrowSize);
    writer.writeElement(QStringLiteral("OutOfRangeArrowSize"), OutOfRangeArrowSize);
    writer.writeEndElement();
}

// Texts are compared as typed, so "x^2" and "x ^2" differ even though they may draw the same
// curve. slopeRatio is compared exactly, without tolerance. A new stored member has to be added
// here, or a change to it would go unnoticed.
bool RyOptionFunction4::operator==(const RyOptionFunction4& other) const
{
    return Entered == other.Entered && Stripped == other.Stripped && ShowFunction == other.ShowFunction
        && ShowDerivative == other.ShowDerivative && ShowSecondDerivative == other.ShowSecondDerivative
        && PlotAsPoints == other.PlotAsPoints && ShowPointLines == other.ShowPointLines
        && Show3DPointLines == other.Show3DPointLines
        && ShowParameterDirection == other.ShowParameterDirection && ExtrudeIn3D == other.ExtrudeIn3D
        && PointDelta == other.PointDelta && VAsym == other.VAsym && HAsym == other.HAsym
        && ShowFunctionArrows == other.ShowFunctionArrows && ShowLow == other.ShowLow
        && ShowHigh == other.ShowHigh && ShadeBrush == other.ShadeBrush
        && FirstDerivPen == other.FirstDerivPen && SecondDerivPen == other.SecondDerivPen
        && EndCircleSize == other.EndCircleSize && VectorArrowSize == other.VectorArrowSize
        && OutOfRangeArrowSize == other.OutOfRangeArrowSize
        && PointDiscontinuitySize == other.PointDiscontinuitySize && PointStyle == other.PointStyle
        && PointSize == other.PointSize && UKPolar == other.UKPolar && slopeRatio == other.slopeRatio
        && Pen == other.Pen;
}

// The order of these fields is the format and must match operator>>. The sizes are qint32, which
// fixes their width on every platform. The encoding of brushes and texts also depends on the
// QDataStream version, which the caller has to set alike for writing and reading.
QDataStream& operator<<(QDataStream& stream, const RyOptionFunction4& options)
{
    stream << RecordTag << RecordVersion;
    stream << options.Entered << options.Stripped;
    stream << options.VAsym << options.HAsym << options.ShowFunctionArrows << options.ShowLow
           << options.ShowHigh;
    stream << options.ShadeBrush;
    qCDebug(ryDebug) << "ShadeBrush save" << options.ShadeBrush;
    stream << options.Pen;
    qCDebug(ryDebug) << "Pen save" << options.Pen;
    stream << options.EndCircleSize << options.PointDiscontinuitySize << options.PointStyle
           << options.PointSize;
    stream << options.FirstDerivPen << options.SecondDerivPen;
    stream << options.ShowFunction << options.ShowDerivative << options.ShowSecondDerivative
           << options.PlotAsPoints;
    stream << options.PointDelta;
    stream << options.ShowPointLines;
    stream << options.VectorArrowSize << options.OutOfRangeArrowSize;
    // The first three flags belong to version 10 and UKPolar to version 11, which is why the
    // reader tests for them separately. slopeRatio follows as version 12, and a further field
    // would go after it, ahead of the closing tag.
    stream << options.ExtrudeIn3D << options.Show3DPointLines << options.ShowParameterDirection
           << options.UKPolar;
    stream << options.slopeRatio;
    stream << ClosingTag;
    return stream;
}

// A foreign tag or a version below 8 leaves the stream status at Ok, so the status alone does not
// tell a caller that the options were replaced.
QDataStream& operator>>(QDataStream& stream, RyOptionFunction4& options)
{
    QString tag;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != RecordTag)
        return stream;
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < 8)
        return stream;

    // Read into a copy, so that a damaged record leaves the options as they
    // were.
    RyOptionFunction4 read(options);
    stream >> read.Entered >> read.Stripped;
    stream >> read.VAsym >> read.HAsym >> read.ShowFunctionArrows >> read.ShowLow >> read.ShowHigh;
    ryReadBrush(stream, read.ShadeBrush);
    if (version > 8)
        qCDebug(ryDebug) << "ShadeBrush load" << read.ShadeBrush;
    readRecordPen(stream, read.Pen, version);
    stream >> read.EndCircleSize >> read.PointDiscontinuitySize >> read.PointStyle >> read.PointSize;
    readRecordPen(stream, read.FirstDerivPen, version);
    readRecordPen(stream, read.SecondDerivPen, version);
    stream >> read.ShowFunction >> read.ShowDerivative >> read.ShowSecondDerivative >> read.PlotAsPoints;
    stream >> read.PointDelta;
    stream >> read.ShowPointLines;
    stream >> read.VectorArrowSize >> read.OutOfRangeArrowSize;
    // Where a record is too old for a field, the copy still holds the value from the target. A
    // version 9 record thus keeps all five later members, and a version 11 record replaces all but
    // slopeRatio.
    if (version >= 10)
        stream >> read.ExtrudeIn3D >> read.Show3DPointLines >> read.ShowParameterDirection;
    if (version >= 11)
        stream >> read.UKPolar;
    if (version >= 12) {
        stream >> read.slopeRatio;
        // A ratio of 0 or below would divide by zero when slope lines are
        // spaced.
        read.slopeRatio = clampedSlopeRatio(read.slopeRatio);
    }
    QString closing;
    stream >> closing;
    // QDataStream keeps its first error until it is reset, so this single test covers all the
    // reads above, including the pens and the brush.
    if (stream.status() != QDataStream::Ok)
        return stream;

    read._clampSizes();
    // The constantSet pointer was copied from the target and returns to it unchanged, and the
    // assignment skips closestPOI, so loading leaves the run-time state alone.
    options = read;
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionFunction4& options)
{
    // Restores the caller's spacing at the end, which nospace would otherwise change for the rest
    // of the message. Without spaces, neighbouring flags run together, as in "show
    // truefalsefalse".
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionFunction4(" << options.Entered << ", stripped " << options.Stripped
                    << ", show " << options.ShowFunction << options.ShowDerivative
                    << options.ShowSecondDerivative << ", points " << options.PlotAsPoints << " every "
                    << options.PointDelta << ", lines " << options.ShowPointLines << options.Show3DPointLines
                    << ", direction " << options.ShowParameterDirection << ", extrude " << options.ExtrudeIn3D
                    << ", asymptotes " << options.VAsym << options.HAsym << ", arrows "
                    << options.ShowFunctionArrows << ", ends " << options.ShowLow << options.ShowHigh
                    << ", shade " << options.ShadeBrush << ", pens " << options.Pen << options.FirstDerivPen
                    << options.SecondDerivPen << ", sizes " << options.EndCircleSize << "/"
                    << options.VectorArrowSize << "/" << options.OutOfRangeArrowSize << "/"
                    << options.PointDiscontinuitySize << ", point style " << options.PointStyle << " size "
                    << options.PointSize << ", UK polar " << options.UKPolar << ", slope ratio "
                    << options.slopeRatio << ")";
    return debug;
}
