/*
 * Holds the options of one graph axis, gives them their starting values and moves them between
 * memory, binary records and a settings store. Range and step values are kept as typed text and
 * turned into numbers only when asked for, in an angle unit supplied by the caller. One field walk
 * serves both writing and reading of the records, and a second one does the same for settings, so
 * each layout is spelled out once. Texts that come from outside pass through KeepReadableRange,
 * which relies on the text checks at the end and puts factory values back where a text fails.
 * Record readers fill a copy and assign it only if the stream is still good.
 */
#include "plot/RyOptionAxis5.h"

#include "core/Fonts.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "function/TypedNumberReader.h"

#include <climits>
#include <cmath>

namespace
{

// The version written; readers take 4 and later.
constexpr qint8 RecordVersion = 7;
// Versions 4 and earlier hold plain toolkit pens.
constexpr int FirstRyPenVersion = 5;

// The range and step texts with how an axis reads each and its factory
// value.
struct RangeText {
    // Pointer to the member that holds the text, so one table can serve any axis object through
    // this->*text.
    QString RyOptionAxis5::*text;
    // Limits and steps need different tests: a limit is judged after its degree marks are removed,
    // a step is judged exactly as typed.
    bool (*readable)(const QString&, std::optional<RyAngleSystem>);
    const char* factory;
};
// Named because KeepReadableRange also needs this pair on its own, when both limits are readable
// but do not form a range. The two must therefore stay readable, in order and drawable together.
const char FactoryMin[] = "-10";
const char FactoryMax[] = "10";
// _resetBasics writes every factory text from this table and KeepReadableRange repairs from it, so
// a changed default reaches both.
const RangeText RangeTexts[] = {
    { &RyOptionAxis5::Max, IsReadableAxisLimit, FactoryMax },
    { &RyOptionAxis5::Min, IsReadableAxisLimit, FactoryMin },
    { &RyOptionAxis5::Major, IsReadableAxisStep, "2" },
    { &RyOptionAxis5::Minor, IsReadableAxisStep, "1" },
};

RyPen solidPen(double points)
{
    RyPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(points);
    return pen;
}

QFont italicDefaultFont()
{
    QFont font = RyDefaultFont();
    font.setItalic(true);
    return font;
}

// The stored fields in the order of every layout. The old archive stores five
// sizes in twentieths and ScaleGap in tenths of a point; it never held the
// last two fields.
template <typename Axis, typename Fields> void visitRecord(Axis& o, Fields& f)
{
    // Axis is deduced as const when writing and as non-const when reading. Both directions run
    // these same calls, so swapping, dropping or inserting one here shifts all that follows in
    // records already stored. A new field goes at the end behind its own holds test, together with
    // a higher RecordVersion.
    f.text(o.NotateEnd);
    f.text(o.NotateMid);
    f.flag(o.NotateEndEqn);
    f.flag(o.NotateMidEqn);
    f.font(o.NotateMidFont, o.NotateMidColor);
    f.font(o.ScaleFont, o.ScaleColor);
    f.font(o.NotateEndFont, o.NotateEndColor);
    f.flag(o.AutoMin);
    f.flag(o.AutoMax);
    f.text(o.Max);
    f.text(o.Min);
    f.flag(o.AutoMajor);
    f.flag(o.AutoMinor);
    f.text(o.Major);
    f.text(o.Minor);
    f.integer(o.TickStyle);
    // The second argument is the number of old archive units to one unit of the field: a tick size
    // of 5 stands there as 100, while a ScaleGap of 5 stands as 50.
    f.size(o.AxisPipSize, 20);
    f.flag(o.ShowNegativeArrow);
    f.flag(o.ShowPositiveArrow);
    f.flag(o.ExpandScaleForArrows);
    f.size(o.ArrowSize, 20);
    f.real(o.ArrowRatio);
    f.integer(o.ArrowType);
    f.flag(o.AllowBreakScale);
    f.integer(o.BreakType);
    f.size(o.BreakWidth, 20);
    f.size(o.BreakHeight, 20);
    f.size(o.StandardGap, 20);
    f.size(o.ScaleGap, 10);
    f.flag(o.LogScale);
    f.flag(o.ShowAxis);
    f.flag(o.ShowTicks);
    f.flag(o.ShowScale);
    f.pen(o.AxisPen);
    f.pen(o.MinorTickPen);
    f.pen(o.MajorTickPen);
    f.flag(o.BlankUnderScale);
    f.flag(o.ShowZero);
    f.flag(o.RotateNotations);
    f.flag(o.RotateScale);
    f.integer(o.AxisType);
    f.flag(o.LabelTickLocation);
    f.flag(o.ShowTickAtZero);
    f.flag(o.LargeGrid);
    f.flag(o.ShowAsTime);
    f.flag(o.Use24HourTime);
    f.flag(o.ShowSeconds);
    // Each test ends the walk for records too old to hold what follows, so the groups build on one
    // another and must stay in order of age. The first number applies to the current stream and
    // the second to the old archive, where INT_MAX means no archive version has the field.
    if (!f.holds(4, 2))
        return;
    f.flag(o.DetectAngleCues);
    if (!f.holds(4, 3))
        return;
    f.text(o.NotateEndAlt);
    if (!f.holds(6, INT_MAX))
        return;
    f.flag(o.ReverseDirection);
    if (!f.holds(7, INT_MAX))
        return;
    f.flag(o.restrictGraphToGrid);
}

// The settings keys in the order they are read and written. Keys whose
// missing value is the field itself keep the current value.
template <typename Axis, typename Keys> void visitSettings(Axis& o, Keys& keys)
{
    // Default pens are thinner on the desktop.
    const RyPen defaultPen = solidPen(desktop() ? 0.5 : 1.0);

    // For each key the name comes first, then the field, then the value used when the key is
    // missing. Whole numbers add the lowest and highest value accepted.
    keys.text(QStringLiteral("NotateEnd"), o.NotateEnd, o.NotateEnd);
    keys.text(QStringLiteral("NotateEndAlt"), o.NotateEndAlt, o.NotateEndAlt);
    keys.text(QStringLiteral("NotateMid"), o.NotateMid, o.NotateMid);
    keys.flag(QStringLiteral("NotateEndEqn"), o.NotateEndEqn, false);
    keys.flag(QStringLiteral("NotateMidEqn"), o.NotateMidEqn, false);
    keys.font(QStringLiteral("NotateMidFont"), o.NotateMidFont, RyDefaultFont());
    keys.font(QStringLiteral("ScaleFont"), o.ScaleFont, RyDefaultFont());
    keys.font(QStringLiteral("NotateEndFont"), o.NotateEndFont, RyDefaultFont());
    keys.flag(QStringLiteral("AutoMax"), o.AutoMax, o.AutoMax);
    keys.flag(QStringLiteral("AutoMin"), o.AutoMin, o.AutoMin);
    keys.text(QStringLiteral("Max"), o.Max, o.Max);
    keys.text(QStringLiteral("Min"), o.Min, o.Min);
    keys.flag(QStringLiteral("AutoMajor"), o.AutoMajor, o.AutoMajor);
    keys.flag(QStringLiteral("AutoMinor"), o.AutoMinor, o.AutoMinor);
    keys.text(QStringLiteral("Major"), o.Major, o.Major);
    keys.text(QStringLiteral("Minor"), o.Minor, o.Minor);
    keys.integer(QStringLiteral("TickStyle"), o.TickStyle, 0, 0, 4);
    keys.integer(QStringLiteral("AxisPipSize"), o.AxisPipSize, 5, 0, RyOptionAxis5::MostTickSize);
    keys.flag(QStringLiteral("ShowNegativeArrow"), o.ShowNegativeArrow, o.ShowNegativeArrow);
    keys.flag(QStringLiteral("ShowPositiveArrow"), o.ShowPositiveArrow, o.ShowPositiveArrow);
    keys.flag(QStringLiteral("ExpandScaleForArrows"), o.ExpandScaleForArrows, o.ExpandScaleForArrows);
    keys.integer(QStringLiteral("ArrowSize"), o.ArrowSize, o.ArrowSize, 0, RyOptionAxis5::MostArrowSize);
    keys.integer(QStringLiteral("ArrowType"), o.ArrowType, o.ArrowType, 0, 20);
    keys.wholeNumber(QStringLiteral("ArrowRatio"), o.ArrowRatio, o.ArrowRatio, 0, 5);
    keys.flag(QStringLiteral("AllowBreakScale"), o.AllowBreakScale, true);
    keys.integer(QStringLiteral("BreakType"), o.BreakType, 1, 0, 4);
    keys.integer(QStringLiteral("BreakWidth"), o.BreakWidth, 5, 0, RyOptionAxis5::MostBreakSize);
    keys.integer(QStringLiteral("BreakHeight"), o.BreakHeight, 5, 0, RyOptionAxis5::MostBreakSize);
    keys.integer(QStringLiteral("StandardGap"), o.StandardGap, 5, 0, 50);
    keys.integer(QStringLiteral("ScaleGap"), o.ScaleGap, 5, 0, 50);
    keys.flag(QStringLiteral("LogScale"), o.LogScale, false);
    keys.flag(QStringLiteral("ShowAxis"), o.ShowAxis, o.ShowAxis);
    keys.flag(QStringLiteral("ShowTicks"), o.ShowTicks, o.ShowTicks);
    keys.flag(QStringLiteral("ShowScale"), o.ShowScale, o.ShowScale);
    // This key is written but not read back, so reading settings leaves LabelTickLocation as it
    // was.
    if (Keys::writes)
        keys.flag(QStringLiteral("LabelTickLocation"), o.LabelTickLocation, true);
    keys.flag(QStringLiteral("ShowTickAtZero"), o.ShowTickAtZero, true);
    // The fallback is a fixed pen, not the current one. Reading a store without these keys on the
    // desktop therefore replaces the 0.75 point pens set by Initialise with 0.5 point ones.
    keys.pen(QStringLiteral("AxisPen"), o.AxisPen, defaultPen);
    keys.pen(QStringLiteral("MinorTickPen"), o.MinorTickPen, defaultPen);
    keys.pen(QStringLiteral("MajorTickPen"), o.MajorTickPen, defaultPen);
    keys.flag(QStringLiteral("ShowZero"), o.ShowZero, false);
    keys.flag(QStringLiteral("RotateNotations"), o.RotateNotations, true);
    keys.flag(QStringLiteral("RotateScale"), o.RotateScale, true);
    // An axis of the space keeps its placement along world x, y or z.
    if (Keys::writes || !o.In3D)
        keys.integer(QStringLiteral("AxisType"), o.AxisType, 0, 0, 6);
    keys.flag(QStringLiteral("BlankUnderScale"), o.BlankUnderScale, false);
    keys.flag(QStringLiteral("LargeGrid"), o.LargeGrid, false);
    keys.flag(QStringLiteral("DetectAngleCues"), o.DetectAngleCues, false);
    keys.flag(QStringLiteral("ShowAsTime"), o.ShowAsTime, false);
    keys.flag(QStringLiteral("Use24HourTime"), o.Use24HourTime, false);
    keys.flag(QStringLiteral("ShowSeconds"), o.ShowSeconds, false);
    keys.flag(QStringLiteral("restrictGraphToGrid"), o.restrictGraphToGrid, false);
}

} // namespace

// Copies the field set that operator== compares, so a new option belongs in both. The flags worked
// out by SetAxisTypeFlags are not part of the copy, as they follow from AxisType.
RyOptionAxis5& RyOptionAxis5::operator=(const RyOptionAxis5& other)
{
    if (this == &other)
        return *this;
    NotateEnd = other.NotateEnd;
    NotateEndAlt = other.NotateEndAlt;
    NotateMid = other.NotateMid;
    NotateEndEqn = other.NotateEndEqn;
    NotateMidEqn = other.NotateMidEqn;
    NotateMidFont = other.NotateMidFont;
    NotateMidColor = other.NotateMidColor;
    ScaleFont = other.ScaleFont;
    ScaleColor = other.ScaleColor;
    NotateEndFont = other.NotateEndFont;
    NotateEndColor = other.NotateEndColor;
    AutoMax = other.AutoMax;
    AutoMin = other.AutoMin;
    Max = other.Max;
    Min = other.Min;
    AutoMajor = other.AutoMajor;
    AutoMinor = other.AutoMinor;
    Major = other.Major;
    Minor = other.Minor;
    ShowNegativeArrow = other.ShowNegativeArrow;
    ShowPositiveArrow = other.ShowPositiveArrow;
    ExpandScaleForArrows = other.ExpandScaleForArrows;
    AllowBreakScale = other.AllowBreakScale;
    LargeGrid = other.LargeGrid;
    ReverseDirection = other.ReverseDirection;
    restrictGraphToGrid = other.restrictGraphToGrid;
    BreakType = other.BreakType;
    BreakWidth = other.BreakWidth;
    BreakHeight = other.BreakHeight;
    TickStyle = other.TickStyle;
    AxisPipSize = other.AxisPipSize;
    ArrowType = other.ArrowType;
    ArrowSize = other.ArrowSize;
    ArrowRatio = other.ArrowRatio;
    StandardGap = other.StandardGap;
    ScaleGap = other.ScaleGap;
    LogScale = other.LogScale;
    ShowAxis = other.ShowAxis;
    ShowTicks = other.ShowTicks;
    ShowScale = other.ShowScale;
    AxisPen = other.AxisPen;
    MinorTickPen = other.MinorTickPen;
    MajorTickPen = other.MajorTickPen;
    BlankUnderScale = other.BlankUnderScale;
    ShowZero = other.ShowZero;
    RotateNotations = other.RotateNotations;
    RotateScale = other.RotateScale;
    AxisType = other.AxisType;
    LabelTickLocation = other.LabelTickLocation;
    ShowTickAtZero = other.ShowTickAtZero;
    DetectAngleCues = other.DetectAngleCues;
    ShowAsTime = other.ShowAsTime;
    Use24HourTime = other.Use24HourTime;
    ShowSeconds = other.ShowSeconds;
    SizeFactor = other.SizeFactor;
    ScaleAbsolute = other.ScaleAbsolute;
    UseNotateEndAlt = other.UseNotateEndAlt;
    IncludeZero = other.IncludeZero;
    In3D = other.In3D;
    // Equal labels are left alone, so the list is replaced only when its contents differ.
    if (CategoryLabels != other.CategoryLabels)
        CategoryLabels = other.CategoryLabels;
    return *this;
}

// Sets the part of the options that Initialise and MiniInit have in common, with the pen width as
// their only difference. Notation texts, arrows, breaks and gaps are not touched, so a caller that
// needs those reset must do it itself.
void RyOptionAxis5::_resetBasics(double penPoints)
{
    NotateMidFont = RyDefaultFont();
    NotateMidColor = QColor(QStringLiteral("black"));
    ScaleFont = RyDefaultFont();
    ScaleColor = QColor(QStringLiteral("black"));
    NotateEndFont = italicDefaultFont();
    NotateEndColor = QColor(QStringLiteral("black"));
    AutoMax = false;
    AutoMin = false;
    for (const RangeText& field : RangeTexts)
        this->*field.text = QString::fromLatin1(field.factory);
    AutoMajor = true;
    AutoMinor = true;
    TickStyle = 0;
    AxisPipSize = 5;
    LogScale = false;
    ShowAxis = true;
    ShowTicks = true;
    ShowScale = true;
    // The tick pens are copied from AxisPen, so it has to be set first.
    AxisPen = solidPen(penPoints);
    MinorTickPen = AxisPen;
    MajorTickPen = AxisPen;
    BlankUnderScale = false;
    AxisType = 0;
    DetectAngleCues = false;
    SizeFactor = 1.0;
    ScaleAbsolute = false;
    IncludeZero = true;
}

// Gives an axis its full starting state. The last letter of the group name picks the axis: a name
// ending in "y" yields the titles "y" and "Im(z)", one ending in "z" yields "z" with no
// alternative, and any other name, the empty one included, is treated as x.
void RyOptionAxis5::Initialise(QString group, bool in3D)
{
    In3D = in3D;
    UseNotateEndAlt = false;
    // back() must not be called on an empty string, so an empty group gives a null character,
    // which matches neither letter and ends in the x branch.
    const QChar last = group.isEmpty() ? QChar() : group.back();
    if (last == QLatin1Char('y')) {
        NotateEnd = QStringLiteral("y");
        NotateEndAlt = QStringLiteral("Im(z)");
    } else if (last == QLatin1Char('z')) {
        NotateEnd = QStringLiteral("z");
        NotateEndAlt.clear();
    } else {
        NotateEnd = QStringLiteral("x");
        NotateEndAlt = QStringLiteral("Re(z)");
    }
    NotateMid.clear();

    // Has to come before the lines below, because it turns ticks and scale on and sets AxisType to
    // 0, and an axis in space needs all three overridden.
    _resetBasics(0.75);
    NotateEndEqn = false;
    NotateMidEqn = false;
    ShowNegativeArrow = !in3D;
    ShowPositiveArrow = true;
    ExpandScaleForArrows = true;
    AllowBreakScale = !in3D;
    LargeGrid = false;
    ReverseDirection = false;
    restrictGraphToGrid = false;
    BreakType = 1;
    BreakWidth = 5;
    BreakHeight = 5;
    ArrowType = 1;
    ArrowSize = 10;
    ArrowRatio = 2.0;
    StandardGap = 5;
    ScaleGap = 5;
    ShowTicks = !in3D;
    ShowScale = !in3D;
    ShowZero = false;
    RotateNotations = true;
    RotateScale = true;
    // Type 8 has its own row in SetAxisTypeFlags, vertical with centred titles. Type 0 has none
    // and falls back to the horizontal case.
    AxisType = in3D ? 8 : 0;
    LabelTickLocation = true;
    ShowTickAtZero = false;
    ShowAsTime = false;
    Use24HourTime = false;
    ShowSeconds = false;
}

// Resets only the shared basics, with thinner pens than Initialise. The group name is not used,
// and the titles, arrows and In3D keep their values.
void RyOptionAxis5::MiniInit(QString)
{
    _resetBasics(0.5);
}

// Takes over only the four range and step texts. The Auto flags stay as they are, so a step copied
// here can still belong to an axis that has AutoMajor set.
void RyOptionAxis5::shallowCopy(const RyOptionAxis5& other)
{
    Min = other.Min;
    Max = other.Max;
    Major = other.Major;
    Minor = other.Minor;
}

// Works out direction, sides and text alignments from AxisType by looking for its row in the
// table. Type 3, for example, becomes vertical with the end title at bottom right and a flipped
// normal. Nothing else here calls this, so it must be run again after AxisType changes through
// assignment or reading.
void RyOptionAxis5::SetAxisTypeFlags()
{
    // Toolkit alignment flags.
    constexpr int Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;
    constexpr int Top = Qt::AlignTop, Bottom = Qt::AlignBottom, Middle = Qt::AlignVCenter;
    struct Placement {
        qint32 type;
        bool vertical;
        bool midNotationSide;
        bool scaleSide;
        int endNotationAlign;
        int scaleAlign;
        int midNotationAlign;
        bool flipNormal;
    };
    // clang-format off
    static const Placement placements[] = {
        // type vertical mid side scale side end title       numbers       middle title    flip
        { 1,    false,   true,    true,      Top | Left,      Top | Centre, Top | Right,    false },
        { 2,    true,    false,   false,     Bottom | Centre, Top | Centre, Top | Centre,   true },
        { 3,    true,    false,   false,     Bottom | Right,  Top | Centre, Top | Right,    true },
        { 4,    true,    true,    true,      Bottom | Left,   Top | Centre, Top | Left,     false },
        { 8,    true,    false,   false,     Middle | Centre, Top | Centre, Middle | Centre, true },
    };
    // clang-format on

    FlipNormal = false;
    for (const Placement& p : placements) {
        if (p.type != AxisType)
            continue;
        Vertical = p.vertical;
        MidNotationSide = p.midNotationSide;
        ScaleSide = p.scaleSide;
        EndNotationAlign = p.endNotationAlign;
        ScaleAlign = p.scaleAlign;
        MidNotationAlign = p.midNotationAlign;
        FlipNormal = p.flipNormal;
        return;
    }
    // Any other type runs horizontally; the alignments stay as they were.
    Vertical = false;
    MidNotationSide = true;
    ScaleSide = true;
}

// Stored texts can hold anything, so the range is repaired only after all keys are in, when Min
// and Max can be judged as a pair.
void RyOptionAxis5::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
    KeepReadableRange();
}

void RyOptionAxis5::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

// Replaces labels and values together. Once labels are present, GetMin and GetMax take the range
// from them and no longer from the typed limits.
void RyOptionAxis5::SetLabels(QStringList& labels, QList<double>& values)
{
    CategoryLabels.clear();
    CategoryLabels = labels;
    CategoryValues.clear();
    CategoryValues = values;
}

// With two or more labels the range ends at their count, so five labels give 5. A single label
// counts as 1 only if it has text; a single empty one leaves the typed Max in force.
double RyOptionAxis5::GetMax(RyAngleSystem angles) const
{
    if (CategoryLabels.size() >= 2)
        return CategoryLabels.size();
    if (CategoryLabels.size() == 1 && !CategoryLabels.first().isEmpty())
        return 1;
    return ReadAxisNumber(Max, angles);
}

// Any label at all starts the range at 0, even a single empty one.
double RyOptionAxis5::GetMin(RyAngleSystem angles) const
{
    return CategoryLabels.isEmpty() ? ReadAxisNumber(Min, angles) : 0;
}

// Repairs in two passes. First each unreadable text gets its own factory value, then the limits
// are judged together. With Min "20" and an unreadable Max, the first pass sets Max to "10"; 20 to
// 10 is no range, so the second pass resets both to -10 and 10. Steps are checked only for having
// a value, not for their sign.
void RyOptionAxis5::KeepReadableRange()
{
    // The record does not know its page's angle unit.
    for (const RangeText& field : RangeTexts) {
        if (!field.readable(this->*field.text, std::nullopt))
            this->*field.text = QString::fromLatin1(field.factory);
    }
    if (!IsDrawableAxisRange(Min, Max, std::nullopt)) {
        Min = QString::fromLatin1(FactoryMin);
        Max = QString::fromLatin1(FactoryMax);
    }
}

// Reads a record of the old archive. A version of zero or less leaves the axis unchanged. The
// result is true on every path, so a failed read shows only in the stream status.
bool RyOptionAxis5::loadAsV4(QDataStream& stream)
{
    short version = 0;
    readOld(stream, version);
    if (version <= 0)
        return true;
    // Starting from a copy lets fields that the record lacks, such as In3D or ReverseDirection,
    // keep their present values, and a stream that breaks off midway leaves this axis untouched.
    RyOptionAxis5 read(*this);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    visitRecord(read, fields);
    read.KeepReadableRange();
    if (stream.status() == QDataStream::Ok)
        *this = read;
    return true;
}

// Reals are compared exactly, without tolerance, and the flags derived from AxisType are left out.
bool RyOptionAxis5::operator==(const RyOptionAxis5& o) const
{
    return NotateEnd == o.NotateEnd && NotateEndAlt == o.NotateEndAlt && NotateMid == o.NotateMid
        && NotateEndEqn == o.NotateEndEqn && NotateMidEqn == o.NotateMidEqn
        && NotateMidFont == o.NotateMidFont && NotateMidColor == o.NotateMidColor && ScaleFont == o.ScaleFont
        && ScaleColor == o.ScaleColor && NotateEndFont == o.NotateEndFont
        && NotateEndColor == o.NotateEndColor && AutoMax == o.AutoMax && AutoMin == o.AutoMin && Max == o.Max
        && Min == o.Min && AutoMajor == o.AutoMajor && AutoMinor == o.AutoMinor && Major == o.Major
        && Minor == o.Minor && ShowNegativeArrow == o.ShowNegativeArrow
        && ShowPositiveArrow == o.ShowPositiveArrow && ExpandScaleForArrows == o.ExpandScaleForArrows
        && AllowBreakScale == o.AllowBreakScale && LargeGrid == o.LargeGrid
        && ReverseDirection == o.ReverseDirection && restrictGraphToGrid == o.restrictGraphToGrid
        && BreakType == o.BreakType && BreakWidth == o.BreakWidth && BreakHeight == o.BreakHeight
        && TickStyle == o.TickStyle && AxisPipSize == o.AxisPipSize && ArrowType == o.ArrowType
        && ArrowSize == o.ArrowSize && ArrowRatio == o.ArrowRatio && StandardGap == o.StandardGap
        && ScaleGap == o.ScaleGap && LogScale == o.LogScale && ShowAxis == o.ShowAxis
        && ShowTicks == o.ShowTicks && ShowScale == o.ShowScale && AxisPen == o.AxisPen
        && MinorTickPen == o.MinorTickPen && MajorTickPen == o.MajorTickPen
        && BlankUnderScale == o.BlankUnderScale && ShowZero == o.ShowZero
        && RotateNotations == o.RotateNotations && RotateScale == o.RotateScale && AxisType == o.AxisType
        && LabelTickLocation == o.LabelTickLocation && ShowTickAtZero == o.ShowTickAtZero
        && DetectAngleCues == o.DetectAngleCues && ShowAsTime == o.ShowAsTime
        && Use24HourTime == o.Use24HourTime && ShowSeconds == o.ShowSeconds && SizeFactor == o.SizeFactor
        && ScaleAbsolute == o.ScaleAbsolute && UseNotateEndAlt == o.UseNotateEndAlt
        && IncludeZero == o.IncludeZero && In3D == o.In3D && CategoryLabels == o.CategoryLabels;
}

// Writes the version byte first, since the reader needs it to decide which fields follow.
QDataStream& operator<<(QDataStream& stream, const RyOptionAxis5& options)
{
    stream << RecordVersion;
    RyRecordFieldWriter fields(stream);
    visitRecord(options, fields);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionAxis5& options)
{
    // Compared as unsigned: the bytes of negative versions read as later ones.
    quint8 version = 0;
    stream >> version;
    // A version below 4 returns with only its one byte consumed and the stream status still good,
    // so the caller cannot tell from the status that the options were not read.
    if (stream.status() != QDataStream::Ok || version < 4)
        return stream;
    RyOptionAxis5 read(options);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    visitRecord(read, fields);
    read.KeepReadableRange();
    // On failure the stream has already moved on, but options keeps its earlier contents whole.
    if (stream.status() == QDataStream::Ok)
        options = read;
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionAxis5& o)
{
    // Restores the caller's spacing when the function returns, so nospace() affects only this
    // output.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionAxis5(" << o.NotateEnd << "/" << o.NotateEndAlt << ", mid " << o.NotateMid
                    << ", range " << o.Min << (o.AutoMin ? "(auto)" : "") << " to " << o.Max
                    << (o.AutoMax ? "(auto)" : "") << ", steps " << o.Major << (o.AutoMajor ? "(auto)" : "")
                    << "/" << o.Minor << (o.AutoMinor ? "(auto)" : "") << ", type " << o.AxisType
                    << (o.In3D ? " 3D" : "") << ", ticks " << o.TickStyle << "/" << o.AxisPipSize
                    << ", arrows " << o.ShowNegativeArrow << o.ShowPositiveArrow << " type " << o.ArrowType
                    << " size " << o.ArrowSize << " ratio " << o.ArrowRatio << ", pens " << o.AxisPen
                    << o.MinorTickPen << o.MajorTickPen << ", labels " << o.CategoryLabels << ")";
    return debug;
}

// The result may carry no value when the text cannot be read. The checks below test for that with
// HasValue, while GetMax and GetMin pass it on as it is.
double ReadAxisNumber(const QString& text, RyAngleSystem angles)
{
    return TypedNumberValue(text, nullptr, angles);
}

// Swaps the typed text for its exact form when the reading has one; any other kind of reading
// returns the text unchanged.
QString AxisStepText(const QString& text, RyAngleSystem angles)
{
    const TypedNumberReading reading = ReadTypedNumber(text, nullptr, angles);
    return reading.form == TypedNumberReading::Exact ? reading.exactText : text;
}

namespace
{

// A limit as the axis reads it: without its degree marks.
double readAxisLimit(QString text, RyAngleSystem angles)
{
    // The text is passed by value, so removing the marks does not alter the caller's string.
    text.remove(QLatin1Char('`'));
    return ReadAxisNumber(text, angles);
}

// Whether `holds` holds in the page's unit, or without one in some unit.
template <typename Judgement> bool onThePage(std::optional<RyAngleSystem> angles, Judgement holds)
{
    if (angles)
        return holds(*angles);
    // The whole judgement runs in one unit at a time. Two limits therefore have to pass together
    // in the same unit; one passing in degrees and the other only in radians is not enough.
    return holds(AS_RADIANS) || holds(AS_DEGREES) || holds(AS_GRADS);
}

} // namespace

bool IsReadableAxisLimit(const QString& text, std::optional<RyAngleSystem> angles)
{
    return onThePage(angles, [&text](RyAngleSystem unit) { return HasValue(readAxisLimit(text, unit)); });
}

// Equal limits fail, as the comparison is strict. The size of the numbers does not matter here,
// unlike in IsDrawableAxisRange.
bool IsOrderedAxisRange(const QString& minText, const QString& maxText, std::optional<RyAngleSystem> angles)
{
    return onThePage(angles, [&](RyAngleSystem unit) {
        const double min = readAxisLimit(minText, unit);
        const double max = readAxisLimit(maxText, unit);
        return HasValue(min) && HasValue(max) && min < max;
    });
}

bool IsDrawableAxisRange(double min, double max)
{
    // As a typed limit reads: "10^308" and "5*10^307" come out of the
    // evaluator a rounding or two either side of the numbers they name.
    const auto within = [](double size, double rounding) {
        // Takes the possible rounding off the size before comparing, so a limit typed right at the
        // border is not refused for its last digits.
        return size - Noise::ValueRounding * rounding <= FarthestAxisLimit;
    };
    // The span gets slack from both magnitudes, as each limit brings its own rounding: 3 to 5
    // spans 2 but is allowed the rounding of 8. Limits of -1e308 and 1e308 overflow both span and
    // sum to infinity; their difference is then not a number, the comparison is false and the
    // range is refused.
    return HasValue(min) && HasValue(max) && min < max && within(std::abs(min), std::abs(min))
        && within(std::abs(max), std::abs(max)) && within(max - min, std::abs(min) + std::abs(max));
}

bool IsDrawableAxisRange(const QString& minText, const QString& maxText, std::optional<RyAngleSystem> angles)
{
    return onThePage(angles, [&](RyAngleSystem unit) {
        return IsDrawableAxisRange(readAxisLimit(minText, unit), readAxisLimit(maxText, unit));
    });
}

// Asks only for a value, so "-2" passes here and is turned down by IsSteppingAxisStep.
bool IsReadableAxisStep(const QString& text, std::optional<RyAngleSystem> angles)
{
    return onThePage(angles, [&text](RyAngleSystem unit) { return HasValue(ReadAxisNumber(text, unit)); });
}

bool IsSteppingAxisStep(const QString& text, std::optional<RyAngleSystem> angles)
{
    return onThePage(angles, [&text](RyAngleSystem unit) {
        const double step = ReadAxisNumber(text, unit);
        // Zero is accepted; only negative steps and texts without a value fail.
        return HasValue(step) && step >= 0;
    });
}
