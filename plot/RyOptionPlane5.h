#pragma once

#include "core/AngleSystem.h"
#include "core/RyPen.h"
#include "plot/RyColorScheme.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "plot/RyPlaneType.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// The options of the two-dimensional coordinate system of a graph page: the
// x, y and supplementary axes, the grid, the origin mark, the layout gap, the
// angle unit, the scale restriction, the zoom step, the background and the
// triangular axes. Every page's graph options hold one, and so do the graph
// defaults; the plane copies it before every layout, so copying reads no
// settings and stays cheap.
class RyOptionPlane5
{
public:
    // The ranges the settings keep these preferences in, and the
    // preferences pages take.
    static constexpr qint32 MostOriginRadius = 50;
    static constexpr double LeastKeyZoomRatio = 1.01;
    static constexpr double GreatestKeyZoomRatio = 10.0;

    // The factory values of the plane's own members; the embedded records as
    // constructed. Owners call Initialise, read the settings or a record.
    RyOptionPlane5() = default;
    RyOptionPlane5(const RyOptionPlane5& other) = default;
    virtual ~RyOptionPlane5() = default;
    // Copies every member, SizeFactor included.
    virtual RyOptionPlane5& operator=(const RyOptionPlane5& other) = default;

    // Factory defaults for a kind of graph. `group` only names the embedded
    // records: the axes take its last letter for their titles.
    virtual void Initialise(RyPlaneType type, QString group);
    // Resets ranges, scale restriction, grid and basic pens and keeps the
    // user's appearance choices (origin mark, angle unit, zoom step,
    // background, triangular axes).
    virtual void MiniInit(RyPlaneType type, QString group);
    // Presets of the quick-entry page, each a MiniInit of a function plane
    // first: free scales; -10 to 10 on equal scales; one period of the
    // trigonometric functions in the page's angle unit (nothing more for
    // grads).
    virtual void StandardFunction();
    virtual void StandardPolar();
    virtual void StandardTrig();

    // The settings group `group` for the plane's own keys and the groups
    // `group` followed by "-x", "-y", "-s" and "-Grid" for the embedded
    // records. Numbers are kept in their ranges.
    virtual void readSettings(QString group, QSettings* store = nullptr);
    virtual void writeSettings(QString group, QSettings* store = nullptr) const;

    // The x and y ranges; numbers are written with six decimals at most.
    // Both clear the category labels of the x and y axes.
    void SetPlane(double xMin, double xMax, double yMin, double yMax);
    void SetPlane(QString xMin, QString xMax, QString yMin, QString yMax);
    // Writes only the ends whose automatic flag is set.
    void SetPlaneAuto(double xMin, double xMax, double yMin, double yMax);
    // Background, axis and grid colours of a scheme; a value that is not a
    // scheme changes nothing.
    void SetColorScheme(RyColorScheme scheme);

    // The records of the older file generations: "RyOptionPlane4" and the
    // two forms of "RyOptionAxes2". False with another tag or a version
    // below the first one known, before anything changes; otherwise whether
    // the closing tag was right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
    bool loadAsV3AxesOptions(QDataStream& stream);

    bool operator==(const RyOptionPlane5& other) const;
    bool operator!=(const RyOptionPlane5& other) const { return !(*this == other); }

    RyOptionAxis5 xAxisOptions;
    RyOptionAxis5 yAxisOptions;
    // The supplementary axis, shown while UseSupplementaryAxis is set.
    RyOptionAxis5 sAxisOptions;
    RyOptionPlaneGrid1 gridOptions;
    // Origin mark, 0 to 4: none, a circle, labelled 0 in the x-axis form, in
    // the y-axis form, or offset from the origin.
    qint32 ShowOriginStyle = 1;
    qint32 ShowOriginRadius = 5; // points, 0 to MostOriginRadius
    RyPen ShowOriginPen;
    qint32 StandardGap = 5; // left by the plane layout, points, 0 to 50
    // The page's angle unit, a RyAngleSystem code (0 degrees, 1 radians,
    // 2 grads). Kept as a plain int: documents may hold any 32-bit value,
    // which RyPlane5::AngleSystem() reads safely; the settings reader keeps
    // it within 0 to 2.
    qint32 AngleSystem = AS_DEGREES;
    // 0 free scales, 1 equal scales on x and y, 2 the fixed scales below.
    qint32 ScaleRestriction = 0;
    // Hundredths of a millimetre per axis unit (1000 is 1 cm per unit).
    double xScaleMeasurement = 1000.0;
    double yScaleMeasurement = 1000.0;
    // Under scale restrictions: true keeps the axes at full length and
    // changes the ranges; false keeps the ranges and shortens an axis.
    bool RectBias = false;
    // Factor of one zoom step of the canvas zoom tools, LeastKeyZoomRatio
    // to GreatestKeyZoomRatio.
    double KeyZoomRatio = 1.33;
    bool FillBackground = false;
    QColor BackgroundColor = QColor(255, 255, 255);
    bool UseSupplementaryAxis = false;
    // The grid pen and the titles of the three triangular axes.
    RyPen TriGraph_GridPen;
    QString TriGraph_A = QStringLiteral("A");
    QString TriGraph_B = QStringLiteral("B");
    QString TriGraph_C = QStringLiteral("C");
    // Run-time drawing factor, never stored: the page sets it to the integer
    // scale it lays the page out with (1 on screen).
    double SizeFactor = 1.0;

private:
    // The row of `type` in the table of plane kinds; MiniInit applies only
    // the kinds whose ranges it also resets.
    void _applyPlaneType(RyPlaneType type, bool initialising);
    bool _loadAxes2(QDataStream& stream, bool axesOptionsForm);
};

// The data-stream record "RyOptionPlane5", version 3 (version 2, with plain
// toolkit pens, is still read). Another tag reads nothing more, another
// version nothing after its byte; the closing text is read and not checked.
// A damaged or short record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionPlane5& options);
QDataStream& operator>>(QDataStream& stream, RyOptionPlane5& options);
QDebug operator<<(QDebug debug, const RyOptionPlane5& options);
