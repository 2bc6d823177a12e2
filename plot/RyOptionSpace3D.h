#pragma once

#include "core/RyPoint.h"
#include "core/RyVector3D.h"
#include "plot/RyColorScheme.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "plot/RyPlaneType.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The standard views of the space: which world axis points up (or down) on
// the screen and where the others run.
enum RySpaceStandardOrientation : int {
    // z up, x to the lower left, y to the lower right: the frame of
    // Initialise and the page's home orientation.
    SO_Z_UP = 0,
    // y up, x to the lower right, z to the lower left.
    SO_Z_LEFT = 1,
    // y up, x to the upper right, z to the lower right.
    SO_Z_RIGHT = 2,
    // z down, x to the upper left, y to the upper right.
    SO_Z_DOWN = 3,
    // z up, y to the left, x nearly straight away from the viewer.
    SO_X_AWAY_Z_UP = 4,
    // y down, z to the left, x nearly straight away from the viewer.
    SO_X_AWAY_Y_DOWN = 5,
    // y down, z to the right, x nearly straight toward the viewer.
    SO_X_TOWARD_Y_DOWN = 6,
    // z down, y to the left, x nearly straight toward the viewer.
    SO_X_TOWARD_Z_DOWN = 7,
};

// Everything stored about the three-dimensional view of a graph page: the x,
// y and z axes, the grid, surface shading and sampling, the scale
// restriction, the background, and the view: three unit vectors that fix how
// world directions appear on the screen, a screen scale and the screen
// position of the origin. With P a point after the space's own per-axis
// scaling, screen x = centre.x + screenScale.x (viewRight . P), screen y =
// centre.y + screenScale.y (viewDown . P) and depth = viewDepth . P, larger
// being nearer.
class RyOptionSpace3D
{
public:
    // Factory values of the space's own members except the view vectors,
    // which are zero; the embedded records as constructed. Owners call
    // Initialise, read the settings or a record.
    RyOptionSpace3D() = default;
    RyOptionSpace3D(const RyOptionSpace3D& other) = default;
    virtual ~RyOptionSpace3D() = default;
    virtual RyOptionSpace3D& operator=(const RyOptionSpace3D& other) = default;

    // Factory defaults, the grid's included; the type is not used and
    // `group` only names the embedded records. The axes run along world x,
    // y and z; the view shows z up, x toward the lower left and nearer the
    // viewer, y toward the lower right.
    virtual void Initialise(RyPlaneType type, QString group);
    // Resets the axes' ranges, fonts and pens, keeping their placement
    // along world x, y and z, and the scale restriction.
    virtual void MiniInit(RyPlaneType type, QString group);

    // The settings group `group` for the space's own keys and the groups
    // `group` followed by "-x", "-y", "-z" and "-Grid" for the embedded
    // records. Numbers are kept in their ranges; the view is not in the
    // settings.
    virtual void readSettings(QString group, QSettings* store = nullptr);
    virtual void writeSettings(QString group, QSettings* store = nullptr) const;

    // The three ranges; numbers are written with six decimals at most. Both
    // clear the category labels of the three axes.
    void SetSpace(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);
    void SetSpace(QString xMin, QString xMax, QString yMin, QString yMax, QString zMin, QString zMax);
    // Background, axis and grid colours of a scheme; a value that is not a
    // scheme changes nothing.
    void SetColorScheme(RyColorScheme scheme);

    // Turn the view about a world axis (radians), then make viewRight and
    // viewDown unit vectors again and rebuild viewDepth.
    void rotateX(double angle);
    void rotateY(double angle);
    void rotateZ(double angle);
    // One of the standard views; any other value only renormalises the view.
    void orientate(RySpaceStandardOrientation orientation);

    bool operator==(const RyOptionSpace3D& other) const;
    bool operator!=(const RyOptionSpace3D& other) const { return !(*this == other); }

    // The factor by which the space multiplies every axis's ends when it
    // measures the extent of the axes.
    static constexpr double extentFactor = 2.2;

    RyOptionAxis5 xAxisOptions;
    RyOptionAxis5 yAxisOptions;
    RyOptionAxis5 zAxisOptions;
    // With the grids on the xy, yz and xz coordinate planes.
    RyOptionPlaneGrid1 gridOptions;
    // Surfaces as shaded polygons rather than contour lines.
    bool useShading = true;
    quint8 shadingOpacity = 150; // alpha of the shading, 10 to 255
    // Sampling steps over a range (surfaces, and curves drawn in the space).
    quint8 surfaceResolution = 50;
    // 0: every axis drawn at the same length; otherwise one unit has the same
    // length on all three axes.
    qint32 ScaleRestriction = 0;
    // Zoom step factor, kept like the plane's; the view does not use it.
    double KeyZoomRatio = 1.33;
    bool FillBackground = false;
    QColor BackgroundColor = QColor(255, 255, 255);
    // Unit world directions: toward the viewer, along the screen's x axis
    // and along its y axis (downwards).
    RyVector3D viewDepth;
    RyVector3D viewRight;
    RyVector3D viewDown;
    // Screen units per scaled world unit along screen x and y.
    RyPoint screenScale = RyPoint(1.0, 1.0);
    // Screen position of the world origin.
    RyPoint centre;
    // Run-time drawing factor, never stored: the page sets it to the integer
    // scale it lays the page out with (1 on screen).
    double SizeFactor = 1.0;

private:
    // Makes viewRight and viewDown unit vectors (a zero vector stays zero)
    // and sets viewDepth to their normalised cross product viewDown x
    // viewRight.
    void _normaliseView();
    // Turns both view vectors with `rotation`, then normalises the view.
    void _rotate(void (RyVector3D::*rotation)(double), double angle);
};

// The data-stream record "RyOptionSpace3D", version 1. Another tag reads
// nothing more, version 0 nothing after its byte, and any other version is
// read as version 1; the closing text is read and not checked. The view is
// taken as stored. A damaged or short record leaves the record as it was and
// the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionSpace3D& options);
QDataStream& operator>>(QDataStream& stream, RyOptionSpace3D& options);
QDebug operator<<(QDebug debug, const RyOptionSpace3D& options);
