/*
 * Stores how a graph page shows three-dimensional space and keeps its view frame consistent.
 * Initialise, the rotations and orientate set or turn viewRight and viewDown, then go through
 * _normaliseView, which derives viewDepth from them. Settings pass through one visitSettings
 * template for reading and writing, while the stream operators list their fields separately and
 * have to be changed together. The view, the screen placement and the surface resolution travel
 * only in the stream record, not in the settings.
 */
#include "plot/RyOptionSpace3D.h"

#include "core/NumberText.h"
#include "core/RyRecordFieldReader.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "plot/RyOptionPlane5.h"

#include <iterator>

namespace
{

// Both texts are part of the file format: a record whose opening tag differs from RecordTag is not
// read.
const QString RecordTag = QStringLiteral("RyOptionSpace3D");
const QString ClosingTag = QStringLiteral("/RyOptionSpace3D/");
// The reader refuses version 0 and otherwise has a single layout, so a change of fields needs a
// branch in the reader as well as a higher number here.
constexpr qint8 RecordVersion = 1;

// The placement types that put an axis along world x, y and z.
constexpr qint32 AlongX = 1;
constexpr qint32 AlongY = 2;
constexpr qint32 AlongZ = 7;

template <typename Space, typename Keys> void visitSettings(Space& o, Keys& keys)
{
    // The embedded records first, each in its own group.
    keys.record(QStringLiteral("-x"), o.xAxisOptions);
    // Each suffix matches the one Initialise and MiniInit append for the same record, so names and
    // settings groups agree.
    keys.record(QStringLiteral("-y"), o.yAxisOptions);
    keys.record(QStringLiteral("-z"), o.zAxisOptions);
    keys.record(QStringLiteral("-Grid"), o.gridOptions);
    keys.flag(QStringLiteral("useShading"), o.useShading, true);
    keys.integer(QStringLiteral("shadingOpacity"), o.shadingOpacity, 150, 10, 255);
    keys.integer(QStringLiteral("ScaleRestriction"), o.ScaleRestriction, 0, 0, 2);
    // The limits come from the plane's options, so both kinds of graph accept the same zoom steps,
    // 1.01 to 10.
    keys.real(QStringLiteral("KeyZoomRatio"), o.KeyZoomRatio, 1.33, RyOptionPlane5::LeastKeyZoomRatio,
        RyOptionPlane5::GreatestKeyZoomRatio);
    keys.flag(QStringLiteral("FillBackground"), o.FillBackground, false);
    keys.colour(QStringLiteral("BackgroundColor"), o.BackgroundColor, QColor(Qt::white));
}

} // namespace

void RyOptionSpace3D::Initialise(RyPlaneType, QString group)
{
    xAxisOptions.Initialise(group + QStringLiteral("-x"), true);
    yAxisOptions.Initialise(group + QStringLiteral("-y"), true);
    zAxisOptions.Initialise(group + QStringLiteral("-z"), true);
    gridOptions.Initialise(group + QStringLiteral("-Grid"));
    // Set after the axes' own Initialise, so these placements hold whatever that call leaves in
    // AxisType.
    xAxisOptions.AxisType = AlongX;
    yAxisOptions.AxisType = AlongY;
    zAxisOptions.AxisType = AlongZ;

    useShading = true;
    shadingOpacity = 150;
    surfaceResolution = 50;
    ScaleRestriction = 0;
    KeyZoomRatio = 1.33;
    FillBackground = false;
    BackgroundColor = QColor(Qt::white);
    screenScale = RyPoint(1.0, 1.0);
    centre = RyPoint(0.0, 0.0);
    SizeFactor = 1.0;

    // Only the directions matter here, as the lengths are normalised next. The first becomes
    // (-0.707, 0.707, 0); the second has length 2.236 and becomes (0.447, 0.447, -0.775). World x
    // thus runs left and down on the screen, world y right and down, and world z up.
    viewRight = RyVector3D(-1, 1, 0);
    viewDown = RyVector3D(1, 1, -1.732050808);
    // Gives viewDepth its value, here about (0.548, 0.548, 0.632); it has to follow both
    // assignments.
    _normaliseView();
}

void RyOptionSpace3D::MiniInit(RyPlaneType, QString group)
{
    xAxisOptions.MiniInit(group + QStringLiteral("-x"));
    yAxisOptions.MiniInit(group + QStringLiteral("-y"));
    zAxisOptions.MiniInit(group + QStringLiteral("-z"));
    // The placements are put back after the axes' reset, as in Initialise. The grid, shading,
    // background, zoom step and view are not touched.
    xAxisOptions.AxisType = AlongX;
    yAxisOptions.AxisType = AlongY;
    zAxisOptions.AxisType = AlongZ;
    ScaleRestriction = 0;
    SizeFactor = 1.0;
}

void RyOptionSpace3D::readSettings(QString group, QSettings* store)
{
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionSpace3D::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionSpace3D::SetSpace(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
{
    // Goes through the text overload, so the ends are stored in one form and the category labels
    // are cleared in one place.
    SetSpace(RyC(xMin, -1), RyC(xMax, -1), RyC(yMin, -1), RyC(yMax, -1), RyC(zMin, -1), RyC(zMax, -1));
}

void RyOptionSpace3D::SetSpace(
    QString xMin, QString xMax, QString yMin, QString yMax, QString zMin, QString zMax)
{
    xAxisOptions.Min = xMin;
    xAxisOptions.Max = xMax;
    yAxisOptions.Min = yMin;
    yAxisOptions.Max = yMax;
    zAxisOptions.Min = zMin;
    zAxisOptions.Max = zMax;
    // Numeric axes again.
    xAxisOptions.CategoryLabels.clear();
    yAxisOptions.CategoryLabels.clear();
    zAxisOptions.CategoryLabels.clear();
}

void RyOptionSpace3D::SetColorScheme(RyColorScheme scheme)
{
    RyColorSchemeColours colours;
    // The lookup fills a local record first, so an unknown scheme returns before any member has
    // changed.
    if (!colorSchemeColours(scheme, colours))
        return;
    BackgroundColor = colours.background;
    // Switched on along with the colour, because the fill has its own flag and may have been off.
    FillBackground = true;
    applyColorScheme(colours, gridOptions, { &xAxisOptions, &yAxisOptions, &zAxisOptions });
}

void RyOptionSpace3D::_normaliseView()
{
    // Both vectors need unit length before the cross product. This corrects lengths only and
    // leaves the angle between the two as it is.
    viewRight.MakeUnitVector();
    viewDown.MakeUnitVector();
    const RyVector3D& d = viewDown;
    const RyVector3D& r = viewRight;
    // The order is down x right, which points toward the viewer. With right (1, 0, 0) and down (0,
    // -1, 0) it gives (0, 0, 1); swapping the operands would reverse near and far.
    viewDepth = RyVector3D(d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x);
    // The product of two unit vectors is shorter than one unless they are exactly perpendicular,
    // so it needs normalising of its own.
    viewDepth.MakeUnitVector();
}

void RyOptionSpace3D::_rotate(void (RyVector3D::*rotation)(double), double angle)
{
    (viewRight.*rotation)(angle);
    (viewDown.*rotation)(angle);
    // Both vectors have turned by the same angle, so the frame keeps its shape. viewDepth is
    // rebuilt rather than turned, and normalising each time keeps rounding errors in the lengths
    // from adding up over many small rotations.
    _normaliseView();
}

void RyOptionSpace3D::rotateX(double angle)
{
    _rotate(&RyVector3D::rotateX, angle);
}

void RyOptionSpace3D::rotateY(double angle)
{
    _rotate(&RyVector3D::rotateY, angle);
}

void RyOptionSpace3D::rotateZ(double angle)
{
    _rotate(&RyVector3D::rotateZ, angle);
}

// Replaces the view with a row from a fixed table, whatever rotations came before; screenScale and
// centre stay as they are. The rows follow the values of RySpaceStandardOrientation, so the two
// have to be changed together.
void RyOptionSpace3D::orientate(RySpaceStandardOrientation orientation)
{
    // The frames are stored with these digits; a few are rounded, so the
    // views come back to unit length when they are normalised.
    constexpr double a = 0.447214;
    // The digits fit together as unit vectors: 2 a a + b b, 2 c c and p p + q q each come to 1
    // within rounding.
    constexpr double b = 0.774596690245918;
    constexpr double c = 0.707107;
    constexpr double p = 0.24253562503633297;
    constexpr double q = 0.9701425001453319;
    struct Frame {
        double right[3];
        double down[3];
    };
    // clang-format off
    static const Frame frames[] = {
        { { -c,  c,  0 }, {  a,  a, -b } },
        { {  c,  0, -c }, {  a, -b,  a } },
        { {  c,  0,  c }, { -a, -b,  a } },
        { { -c,  c,  0 }, { -a, -a,  b } },
        { {  p, -q,  0 }, { -p,  0, -q } },
        { {  p,  0, -q }, {  p,  q,  0 } },
        { { -p,  0,  q }, { -p,  q,  0 } },
        { { -p, -q,  0 }, {  p,  0,  q } },
    };
    // clang-format on
    if (orientation >= 0 && orientation < int(std::size(frames))) {
        // The range test above makes this index valid. For example, SO_Z_LEFT is 1 and takes the
        // second row, whose down vector (a, -b, a) puts world y upwards.
        const Frame& frame = frames[orientation];
        viewRight = RyVector3D(frame.right[0], frame.right[1], frame.right[2]);
        viewDown = RyVector3D(frame.down[0], frame.down[1], frame.down[2]);
    }
    _normaliseView();
}

bool RyOptionSpace3D::operator==(const RyOptionSpace3D& o) const
{
    // SizeFactor counts here although it is never stored: a record written at factor 2 and read
    // into new options, where the factor is 1, compares unequal.
    return xAxisOptions == o.xAxisOptions && yAxisOptions == o.yAxisOptions && zAxisOptions == o.zAxisOptions
        && gridOptions == o.gridOptions && useShading == o.useShading && shadingOpacity == o.shadingOpacity
        && surfaceResolution == o.surfaceResolution && ScaleRestriction == o.ScaleRestriction
        && KeyZoomRatio == o.KeyZoomRatio && FillBackground == o.FillBackground
        && BackgroundColor == o.BackgroundColor && viewDepth == o.viewDepth && viewRight == o.viewRight
        && viewDown == o.viewDown && screenScale == o.screenScale && centre == o.centre
        && SizeFactor == o.SizeFactor;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionSpace3D& o)
{
    stream << RecordTag << RecordVersion;
    // The embedded records write their own version bytes, so their layouts can change without a
    // new version of this record. The order has to match the reader's.
    stream << o.xAxisOptions << o.yAxisOptions << o.zAxisOptions << o.gridOptions;
    stream << o.useShading << o.shadingOpacity << o.surfaceResolution << o.ScaleRestriction << o.KeyZoomRatio
           << o.FillBackground << o.BackgroundColor;
    stream << o.viewDepth << o.viewRight << o.viewDown;
    stream << o.screenScale.x << o.screenScale.y << o.centre.x << o.centre.y;
    stream << ClosingTag;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionSpace3D& options)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version == 0)
        return stream;

    // Reading into a copy of the target keeps its SizeFactor, which the record lacks, and leaves
    // the target untouched if the stream fails part way.
    RyOptionSpace3D o(options);
    stream >> o.xAxisOptions >> o.yAxisOptions >> o.zAxisOptions >> o.gridOptions;
    stream >> o.useShading >> o.shadingOpacity >> o.surfaceResolution >> o.ScaleRestriction >> o.KeyZoomRatio
        >> o.FillBackground >> o.BackgroundColor;
    stream >> o.viewDepth >> o.viewRight >> o.viewDown;
    stream >> o.screenScale.x >> o.screenScale.y >> o.centre.x >> o.centre.y;
    QString closing;
    // Reading the closing text moves the stream past this record for whatever follows. A record
    // that ends before it fails the status test below, so nothing is taken over.
    stream >> closing;
    if (stream.status() == QDataStream::Ok)
        options = o;
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionSpace3D& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionSpace3D(x " << o.xAxisOptions << ", y " << o.yAxisOptions << ", z "
                    << o.zAxisOptions << ", grid " << o.gridOptions << ", shading " << o.useShading << " "
                    << int(o.shadingOpacity) << ", resolution " << int(o.surfaceResolution)
                    << ", restriction " << o.ScaleRestriction << ", zoom " << o.KeyZoomRatio
                    << ", background " << o.BackgroundColor << (o.FillBackground ? " filled" : "")
                    << ", view " << o.viewRight << o.viewDown << o.viewDepth << ", scale " << o.screenScale
                    << ", centre " << o.centre << ", size factor " << o.SizeFactor << ")";
    return debug;
}
