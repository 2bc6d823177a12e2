/*
 * Sets up, presets, stores and reads back the options of a plane: three axis records, a grid
 * record and the plane's own fields. Two field visitors carry the storage formats, one for binary
 * records and one for settings keys, and a reader or a writer passed to them decides the
 * direction, so both directions share one order and one set of names. The presets run through
 * MiniInit, which resets part of the record and then lets the plane type adjust the axes. Binary
 * loads fill a copy and assign it once the stream is still good at the end, so a short record
 * leaves the target as it was.
 */
#include "plot/RyOptionPlane5.h"

#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "core/SettingsClamp.h"

namespace
{

const QString RecordTag = QStringLiteral("RyOptionPlane5");
const QString ClosingTag = QStringLiteral("/RyOptionPlane5/");
// The version written; version 2 holds plain toolkit pens.
constexpr qint8 RecordVersion = 3;
// Given to the field reader in operator>>, which passes it with the record's version so that pens
// of a version 2 record are read in their older layout.
constexpr int FirstRyPenVersion = 3;

const QString OldTag = QStringLiteral("RyOptionPlane4");
const QString OldClosingTag = QStringLiteral("/RyOptionPlane4/");
const QString OldestTag = QStringLiteral("RyOptionAxes2");
const QString OldestClosingTag = QStringLiteral("/RyOptionAxes2/");

// The default that the settings visitor gives for the origin pen and the triangle grid pen.
RyPen halfPointPen()
{
    RyPen pen;
    pen.setWidthF(0.5);
    return pen;
}

// The plane's own fields after the embedded records, in the order of the data
// stream and of the "RyOptionPlane4" archive record, which stores the origin
// radius and the gap in twentieths of a point.
template <typename Plane, typename Fields> void visitRecord(Plane& o, Fields& f)
{
    // The call order is the format itself: moving, adding or removing a line shifts everything
    // behind it in stored records. A new field therefore needs a new record version and a
    // condition on it. Plane is deduced as const when writing and non-const when reading, so one
    // body serves both.
    f.integer(o.ShowOriginStyle);
    // The divisor belongs to the archive form: 100 stored there stands for 5 points.
    f.size(o.ShowOriginRadius, 20);
    f.pen(o.ShowOriginPen);
    f.size(o.StandardGap, 20);
    f.integer(o.AngleSystem);
    f.integer(o.ScaleRestriction);
    f.real(o.xScaleMeasurement);
    f.real(o.yScaleMeasurement);
    f.flag(o.RectBias);
    f.real(o.KeyZoomRatio);
    f.flag(o.FillBackground);
    f.colour(o.BackgroundColor);
    f.flag(o.UseSupplementaryAxis);
    f.pen(o.TriGraph_GridPen);
    f.text(o.TriGraph_A);
    f.text(o.TriGraph_B);
    f.text(o.TriGraph_C);
}

// Numeric keys take name, field, default, least and greatest value, so the ranges stand here once
// for reading and writing. Renaming a key or a group suffix cuts off values already stored under
// the old name.
template <typename Plane, typename Keys> void visitSettings(Plane& o, Keys& keys)
{
    // The embedded records first, each in its own group.
    keys.record(QStringLiteral("-x"), o.xAxisOptions);
    keys.record(QStringLiteral("-y"), o.yAxisOptions);
    keys.record(QStringLiteral("-s"), o.sAxisOptions);
    keys.record(QStringLiteral("-Grid"), o.gridOptions);
    keys.integer(QStringLiteral("ShowOriginStyle"), o.ShowOriginStyle, 1, 0, 4);
    keys.integer(
        QStringLiteral("ShowOriginRadius"), o.ShowOriginRadius, 5, 0, RyOptionPlane5::MostOriginRadius);
    keys.pen(QStringLiteral("ShowOriginPen"), o.ShowOriginPen, halfPointPen());
    keys.integer(QStringLiteral("StandardGap"), o.StandardGap, 5, 0, 50);
    keys.integer(QStringLiteral("AngleSystem"), o.AngleSystem, AS_DEGREES, AS_DEGREES, AS_GRADS);
    keys.integer(QStringLiteral("ScaleRestriction"), o.ScaleRestriction, 0, 0, 2);
    // The lower bound of 1e-12 keeps zero and negative measurements out of the settings.
    keys.real(QStringLiteral("xScaleMeasurement"), o.xScaleMeasurement, 1000.0, 1e-12, 1e12);
    keys.real(QStringLiteral("yScaleMeasurement"), o.yScaleMeasurement, 1000.0, 1e-12, 1e12);
    keys.flag(QStringLiteral("RectBias"), o.RectBias, false);
    keys.real(QStringLiteral("KeyZoomRatio"), o.KeyZoomRatio, 1.33, RyOptionPlane5::LeastKeyZoomRatio,
        RyOptionPlane5::GreatestKeyZoomRatio);
    keys.flag(QStringLiteral("FillBackground"), o.FillBackground, false);
    keys.colour(QStringLiteral("BackgroundColor"), o.BackgroundColor, QColor(Qt::white));
    keys.flag(QStringLiteral("UseSupplementaryAxis"), o.UseSupplementaryAxis, false);
    keys.pen(QStringLiteral("TriGraph_GridPen"), o.TriGraph_GridPen, halfPointPen());
    keys.text(QStringLiteral("TriGraph_A"), o.TriGraph_A, QStringLiteral("A"));
    keys.text(QStringLiteral("TriGraph_B"), o.TriGraph_B, QStringLiteral("B"));
    keys.text(QStringLiteral("TriGraph_C"), o.TriGraph_C, QStringLiteral("C"));
}

// Consumes the text even when it doesn't match, so a caller that wants to try another format on
// the same stream has to move back first.
bool readOldTag(QDataStream& stream, const QString& expected)
{
    QString tag;
    readOld(stream, tag);
    return tag == expected;
}

} // namespace

// The group reaches the axes with a suffix whose last character picks their titles: "Plane"
// becomes "Plane-y", which gives "y" and "Im(z)". The supplementary axis ends in "s" and so gets
// the titles of an x axis.
void RyOptionPlane5::Initialise(RyPlaneType type, QString group)
{
    xAxisOptions.Initialise(group + QStringLiteral("-x"), false);
    yAxisOptions.Initialise(group + QStringLiteral("-y"), false);
    sAxisOptions.Initialise(group + QStringLiteral("-s"), false);
    gridOptions.Initialise(group + QStringLiteral("-Grid"));

    ShowOriginStyle = 1;
    ShowOriginRadius = 5;
    ShowOriginPen = RyPen();
    StandardGap = 5;
    AngleSystem = AS_DEGREES;
    ScaleRestriction = 0;
    xScaleMeasurement = 1000.0;
    yScaleMeasurement = 1000.0;
    RectBias = false;
    KeyZoomRatio = 1.33;
    FillBackground = false;
    BackgroundColor = QColor(Qt::white);
    UseSupplementaryAxis = false;
    TriGraph_A = QStringLiteral("A");
    TriGraph_B = QStringLiteral("B");
    TriGraph_C = QStringLiteral("C");
    SizeFactor = 1.0;
    // Follows the axis reset, which would overwrite it. Here and in _applyPlaneType just the
    // AxisType number is set; the placement members derived from it stay as they are until
    // SetAxisTypeFlags runs on the axis.
    xAxisOptions.AxisType = 1;

    // Comes last because the plane type replaces values set above, such as limits and
    // UseSupplementaryAxis.
    _applyPlaneType(type, true);
}

// A partial reset that the Standard presets build on. The angle system, background, origin style
// and radius, zoom ratio and triangle texts survive it, while the grid is reset completely.
// UseSupplementaryAxis survives too, unless the type is PT_TWO_VALUE_AXES, which turns it on.
void RyOptionPlane5::MiniInit(RyPlaneType type, QString group)
{
    xAxisOptions.MiniInit(group + QStringLiteral("-x"));
    yAxisOptions.MiniInit(group + QStringLiteral("-y"));
    sAxisOptions.MiniInit(group + QStringLiteral("-s"));
    gridOptions.Initialise(group + QStringLiteral("-Grid"));

    ShowOriginPen = RyPen();
    StandardGap = 5;
    ScaleRestriction = 0;
    xScaleMeasurement = 1000.0;
    yScaleMeasurement = 1000.0;
    SizeFactor = 1.0;
    // Needed after the axis MiniInit calls, since those put AxisType back to 0.
    xAxisOptions.AxisType = 1;

    _applyPlaneType(type, false);
}

// Runs after the axes have been reset and changes just what differs for the type; limits it
// doesn't name keep the text of that reset. The initialising flag matters for PT_DISTRIBUTION
// alone, whose ranges are set by Initialise and not by MiniInit.
void RyOptionPlane5::_applyPlaneType(RyPlaneType type, bool initialising)
{
    RyOptionAxis5& x = xAxisOptions;
    RyOptionAxis5& y = yAxisOptions;
    switch (type) {
    case PT_PLANE:
        y.AxisType = 2;
        break;
    case PT_DISTRIBUTION:
        if (!initialising)
            break;
        x.Min = QStringLiteral("-4");
        x.Max = QStringLiteral("4");
        y.AxisType = 2;
        y.Min = QStringLiteral("0");
        y.Max = QStringLiteral("0.5");
        // With the automatic flags on, these limits are starting values: the next SetPlaneAuto
        // replaces all four.
        x.AutoMin = x.AutoMax = y.AutoMin = y.AutoMax = true;
        break;
    case PT_FIRST_QUADRANT:
        // Only the minimums are fixed at 0; the maximums stay as the reset left them.
        x.Min = QStringLiteral("0");
        y.AxisType = 2;
        y.Min = QStringLiteral("0");
        x.AutoMin = x.AutoMax = y.AutoMin = y.AutoMax = true;
        break;
    case PT_TWO_VALUE_AXES:
        x.Min = QStringLiteral("0");
        y.AxisType = 3;
        y.Min = QStringLiteral("0");
        // Types 2, 3 and 4 all run vertically, so this plane has two upright value axes beside the
        // horizontal x axis.
        sAxisOptions.AxisType = 4;
        sAxisOptions.Min = QStringLiteral("0");
        UseSupplementaryAxis = true;
        break;
    default:
        break;
    }
}

void RyOptionPlane5::StandardFunction()
{
    MiniInit(PT_PLANE, QStringLiteral("Plane"));
}

// Both axes get the same range, -10 to 10. The assignments must follow MiniInit, which resets the
// range texts and puts ScaleRestriction back to 0.
void RyOptionPlane5::StandardPolar()
{
    MiniInit(PT_PLANE, QStringLiteral("Plane"));
    xAxisOptions.Max = QStringLiteral("10");
    xAxisOptions.Min = QStringLiteral("-10");
    yAxisOptions.Max = QStringLiteral("10");
    yAxisOptions.Min = QStringLiteral("-10");
    ScaleRestriction = 1;
}

// The x range is one full turn in the plane's own unit, 0 to 360 in degrees or 0 to 2pi in
// radians, and y spans -1 to 1. The unit itself isn't changed.
void RyOptionPlane5::StandardTrig()
{
    const qint32 angleSystem = AngleSystem;
    MiniInit(PT_PLANE, QStringLiteral("Plane"));
    if (angleSystem != AS_DEGREES && angleSystem != AS_RADIANS)
        return; // grads: the function preset
    xAxisOptions.Max = angleSystem == AS_DEGREES ? QStringLiteral("360") : QStringLiteral("2pi");
    xAxisOptions.Min = QStringLiteral("0");
    // Lets the typical angle just stored in Max select degree steps for the x axis.
    xAxisOptions.DetectAngleCues = true;
    yAxisOptions.Max = QStringLiteral("1");
    yAxisOptions.Min = QStringLiteral("-1");
}

// Call Initialise first: many axis keys fall back to the record's current value when they are
// absent, so a record that was not set up would keep its empty texts.
void RyOptionPlane5::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionPlane5::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

// Limits are stored as text, so the numbers are converted and handed to the text overload, which
// also drops the category labels.
void RyOptionPlane5::SetPlane(double xMin, double xMax, double yMin, double yMax)
{
    SetPlane(RyC(xMin, -1), RyC(xMax, -1), RyC(yMin, -1), RyC(yMax, -1));
}

// The labels must go because they win over the texts: with three labels left on x, GetMax would
// give 3 and GetMin 0, whatever xMin and xMax say. The automatic flags stay, so a later
// SetPlaneAuto may replace these limits, and the texts are stored without a check that they form a
// range.
void RyOptionPlane5::SetPlane(QString xMin, QString xMax, QString yMin, QString yMax)
{
    xAxisOptions.Min = xMin;
    xAxisOptions.Max = xMax;
    yAxisOptions.Min = yMin;
    yAxisOptions.Max = yMax;
    // Numeric axes again for x and y.
    xAxisOptions.CategoryLabels.clear();
    yAxisOptions.CategoryLabels.clear();
}

// Each limit is judged by its own flag: with AutoMax set and AutoMin clear on x, xMax is taken and
// the typed minimum stays. Category labels are kept, unlike in SetPlane.
void RyOptionPlane5::SetPlaneAuto(double xMin, double xMax, double yMin, double yMax)
{
    if (xAxisOptions.AutoMin)
        xAxisOptions.Min = RyC(xMin, -1);
    if (xAxisOptions.AutoMax)
        xAxisOptions.Max = RyC(xMax, -1);
    if (yAxisOptions.AutoMin)
        yAxisOptions.Min = RyC(yMin, -1);
    if (yAxisOptions.AutoMax)
        yAxisOptions.Max = RyC(yMax, -1);
}

void RyOptionPlane5::SetColorScheme(RyColorScheme scheme)
{
    RyColorSchemeColours colours;
    // A scheme without colours leaves the whole record unchanged.
    if (!colorSchemeColours(scheme, colours))
        return;
    BackgroundColor = colours.background;
    FillBackground = true;
    // Recolours the grid and all three axes in place and returns the pen for the origin, which is
    // the plane's own field.
    ShowOriginPen = applyColorScheme(colours, gridOptions, { &xAxisOptions, &yAxisOptions, &sAxisOptions });
}

// False for a wrong tag, a version below 1 or a stream that fails on the way, with this record
// unchanged in those cases.
bool RyOptionPlane5::loadAsV4(QDataStream& stream)
{
    if (!readOldTag(stream, OldTag))
        return false;
    short version = 0;
    readOld(stream, version);
    if (version < 1)
        return false;

    // Starting from a copy keeps the current value of members the archive doesn't hold, such as
    // SizeFactor.
    RyOptionPlane5 read(*this);
    read.xAxisOptions.loadAsV4(stream);
    read.yAxisOptions.loadAsV4(stream);
    read.sAxisOptions.loadAsV4(stream);
    read.gridOptions.loadAsV4(stream);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    visitRecord(read, fields);
    QString closing;
    readOld(stream, closing);
    // The results of the embedded loads are not looked at, since an axis load returns true even
    // when cut short; the stream status, which stays failed once set, covers them all.
    if (stream.status() != QDataStream::Ok)
        return false;
    *this = read;
    // The closing text decides the result after the fields have been taken over.
    return closing == OldClosingTag;
}

bool RyOptionPlane5::loadAsV3(QDataStream& stream)
{
    return _loadAxes2(stream, false);
}

bool RyOptionPlane5::loadAsV3AxesOptions(QDataStream& stream)
{
    return _loadAxes2(stream, true);
}

// Reads both forms of the oldest record. The axes-options form starts at version 2 instead of 1,
// lacks the block of unused values, orders the step flags differently and from version 3 on ends
// with two more numbers. The supplementary axis isn't part of either form and keeps its values.
bool RyOptionPlane5::_loadAxes2(QDataStream& stream, bool axesOptionsForm)
{
    if (!readOldTag(stream, OldestTag))
        return false;
    short version = 0;
    readOld(stream, version);
    if (version < (axesOptionsForm ? 2 : 1))
        return false;

    // One flat list: what it holds once goes to both axes.
    RyOptionPlane5 read(*this);
    RyOptionAxis5& x = read.xAxisOptions;
    RyOptionAxis5& y = read.yAxisOptions;
    RyOptionPlaneGrid1& grid = read.gridOptions;
    RyRecordFieldReader f(stream, RyRecordFieldReader::OldArchive, version);
    // Reads one stored value into the x axis and copies it to y, with the field named by a member
    // pointer. The helpers below wrap it by type; calling a reader once per axis instead would
    // consume two values and shift the rest.
    auto both = [&](auto member, auto readField) {
        readField(x.*member);
        y.*member = x.*member;
    };
    auto flags = [&](bool RyOptionAxis5::*member) { both(member, [&](bool& v) { f.flag(v); }); };
    auto integers = [&](qint32 RyOptionAxis5::*member) { both(member, [&](qint32& v) { f.integer(v); }); };
    auto sizes = [&](qint32 RyOptionAxis5::*member, int divisor) {
        both(member, [&](qint32& v) { f.size(v, divisor); });
    };
    auto font = [&](QFont RyOptionAxis5::*font, QColor RyOptionAxis5::*colour) {
        f.font(x.*font, x.*colour);
        y.*font = x.*font;
        y.*colour = x.*colour;
    };
    // Targets for values that must be consumed to keep the position in the stream but are then
    // dropped.
    QString unusedText;
    qint32 unusedNumber = 0;
    bool unusedFlag = false;

    f.text(x.NotateEnd);
    f.text(y.NotateEnd);
    f.text(x.NotateMid);
    f.text(y.NotateMid);
    font(&RyOptionAxis5::NotateMidFont, &RyOptionAxis5::NotateMidColor);
    font(&RyOptionAxis5::ScaleFont, &RyOptionAxis5::ScaleColor);
    font(&RyOptionAxis5::NotateEndFont, &RyOptionAxis5::NotateEndColor);
    // Not read from the stream: the plain form turns degree steps on for x, while the other form
    // leaves the flag as it was.
    if (!axesOptionsForm)
        x.DetectAngleCues = true;
    f.flag(grid.ShowGrid);
    f.flag(grid.ShowGridDots);
    f.flag(grid.UsePolarGrid);
    f.integer(grid.PolarRays);
    f.pen(grid.xGridMajorPen);
    f.pen(grid.xGridMinorPen);
    f.pen(grid.yGridMajorPen);
    f.pen(grid.yGridMinorPen);
    if (!axesOptionsForm) {
        // A text, a 16-bit and four 32-bit numbers and a text no longer used.
        f.text(unusedText);
        short unusedShort = 0;
        readOld(stream, unusedShort);
        for (int i = 0; i < 4; ++i)
            f.integer(unusedNumber);
        f.text(unusedText);
    }
    f.integer(grid.MinorDot);
    f.integer(grid.MajorDot);
    f.colour(grid.MinorDotColor);
    f.colour(grid.MajorDotColor);
    f.flag(x.AutoMax);
    f.flag(y.AutoMax);
    f.flag(x.AutoMin);
    f.flag(y.AutoMin);
    f.text(x.Max);
    f.text(y.Max);
    f.text(x.Min);
    f.text(y.Min);
    // The same four flags in two orders: by axis here, by kind of step in the other form. Swapped,
    // the y major flag would end up in the x minor one.
    if (axesOptionsForm) {
        f.flag(x.AutoMajor);
        f.flag(x.AutoMinor);
        f.flag(y.AutoMajor);
        f.flag(y.AutoMinor);
    } else {
        f.flag(x.AutoMajor);
        f.flag(y.AutoMajor);
        f.flag(x.AutoMinor);
        f.flag(y.AutoMinor);
    }
    f.text(x.Major);
    f.text(y.Major);
    f.text(x.Minor);
    f.text(y.Minor);
    bool noOrigin = false;
    f.flag(noOrigin);
    // The flag is read in both forms to stay in step, but the axes-options form gives style 0
    // whatever it holds. In the plain form a set flag gives 0 and a clear one gives 1.
    read.ShowOriginStyle = axesOptionsForm || noOrigin ? 0 : 1;
    f.size(read.ShowOriginRadius, 20);
    f.pen(read.ShowOriginPen);
    flags(&RyOptionAxis5::ShowNegativeArrow);
    flags(&RyOptionAxis5::ShowPositiveArrow);
    flags(&RyOptionAxis5::AllowBreakScale);
    integers(&RyOptionAxis5::BreakType);
    // Twentieths of a point, as with the sizes further down: a stored 100 becomes 5.
    sizes(&RyOptionAxis5::BreakWidth, 20);
    sizes(&RyOptionAxis5::BreakHeight, 20);
    integers(&RyOptionAxis5::TickStyle);
    sizes(&RyOptionAxis5::AxisPipSize, 20);
    sizes(&RyOptionAxis5::ArrowSize, 20);
    both(&RyOptionAxis5::ArrowRatio, [&](double& v) { f.real(v); });
    sizes(&RyOptionAxis5::StandardGap, 20);
    f.flag(unusedFlag);
    // From here to the scale flags the values are stored per axis, x before y, so the shared
    // helpers don't apply.
    f.flag(x.LogScale);
    f.flag(y.LogScale);
    f.flag(x.ShowAxis);
    f.flag(y.ShowAxis);
    f.flag(x.ShowTicks);
    f.flag(y.ShowTicks);
    f.flag(x.ShowScale);
    f.flag(y.ShowScale);
    f.integer(read.AngleSystem);
    f.pen(x.AxisPen);
    f.pen(y.AxisPen);
    f.integer(read.ScaleRestriction);
    f.flag(read.RectBias);
    f.real(read.xScaleMeasurement);
    f.real(read.yScaleMeasurement);
    flags(&RyOptionAxis5::BlankUnderScale);
    f.real(read.KeyZoomRatio);
    if (axesOptionsForm && version >= 3) {
        f.integer(unusedNumber);
        f.integer(unusedNumber);
    }
    QString closing;
    f.text(closing);
    if (stream.status() != QDataStream::Ok)
        return false;
    // Done on the copy after the status check, so the count is within range before it reaches this
    // record.
    grid.PolarRays = checkSetting(grid.PolarRays, 0, RyOptionPlaneGrid1::MostPolarRays);
    // Limits such as "abc", or a minimum of 5 with a maximum of 2, would leave the axis without a
    // scale; this puts factory texts in their place.
    x.KeepReadableRange();
    y.KeepReadableRange();
    *this = read;
    return closing == OldestClosingTag;
}

// SizeFactor counts although it isn't stored, so a record read back into one with another factor
// differs from its source. The axis comparison leaves out the derived placement members and
// CategoryValues. Real numbers are compared exactly.
bool RyOptionPlane5::operator==(const RyOptionPlane5& o) const
{
    return xAxisOptions == o.xAxisOptions && yAxisOptions == o.yAxisOptions && sAxisOptions == o.sAxisOptions
        && gridOptions == o.gridOptions && ShowOriginStyle == o.ShowOriginStyle
        && ShowOriginRadius == o.ShowOriginRadius && ShowOriginPen == o.ShowOriginPen
        && StandardGap == o.StandardGap && AngleSystem == o.AngleSystem
        && ScaleRestriction == o.ScaleRestriction && xScaleMeasurement == o.xScaleMeasurement
        && yScaleMeasurement == o.yScaleMeasurement && RectBias == o.RectBias
        && KeyZoomRatio == o.KeyZoomRatio && FillBackground == o.FillBackground
        && BackgroundColor == o.BackgroundColor && UseSupplementaryAxis == o.UseSupplementaryAxis
        && TriGraph_GridPen == o.TriGraph_GridPen && TriGraph_A == o.TriGraph_A && TriGraph_B == o.TriGraph_B
        && TriGraph_C == o.TriGraph_C && SizeFactor == o.SizeFactor;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionPlane5& options)
{
    stream << RecordTag << RecordVersion;
    // The embedded records carry their own version bytes, so they can change format without a new
    // RecordVersion here.
    stream << options.xAxisOptions << options.yAxisOptions << options.sAxisOptions << options.gridOptions;
    RyRecordFieldWriter fields(stream);
    visitRecord(options, fields);
    stream << ClosingTag;
    return stream;
}

// Versions 2 and 3 are accepted; a wrong tag or another version returns with the options
// untouched.
QDataStream& operator>>(QDataStream& stream, RyOptionPlane5& options)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || (version != 2 && version != 3))
        return stream;

    // A copy again, so that members outside the record, SizeFactor among them, keep the target's
    // values.
    RyOptionPlane5 read(options);
    stream >> read.xAxisOptions >> read.yAxisOptions >> read.sAxisOptions >> read.gridOptions;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    visitRecord(read, fields);
    QString closing;
    // Read to move past the end of the record, which leaves the stream at whatever follows; a
    // record cut off before it fails the status check.
    stream >> closing;
    if (stream.status() == QDataStream::Ok)
        options = read;
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionPlane5& o)
{
    // Restores the caller's spacing on return, which nospace() changes for this output.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionPlane5(x " << o.xAxisOptions << ", y " << o.yAxisOptions << ", s "
                    << o.sAxisOptions << (o.UseSupplementaryAxis ? " shown" : "") << ", grid "
                    << o.gridOptions << ", origin " << o.ShowOriginStyle << "/" << o.ShowOriginRadius << " "
                    << o.ShowOriginPen << ", gap " << o.StandardGap << ", angles " << o.AngleSystem
                    << ", restriction " << o.ScaleRestriction << " " << o.xScaleMeasurement << "/"
                    << o.yScaleMeasurement << (o.RectBias ? " rect" : "") << ", zoom " << o.KeyZoomRatio
                    << ", background " << o.BackgroundColor << (o.FillBackground ? " filled" : "")
                    << ", triangle " << o.TriGraph_A << o.TriGraph_B << o.TriGraph_C << " "
                    << o.TriGraph_GridPen << ", size factor " << o.SizeFactor << ")";
    return debug;
}
