#pragma once

#include "core/RyPen.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;
class RyConstantSet;
class RyXmlStreamWriter;

// The ten default curve colours of function lines 0 to 9, opaque; built once
// at start-up and only read afterwards.
extern const QColor pcolor[10];

// Everything about one function line that is not its compiled form: the text
// the user typed, how the curve and its derivatives are drawn and which marks
// appear. It is all a document stores of a function; the rest is rebuilt
// from `Entered` at the next regeneration. The graph options keep ten of these
// as the default styles of function lines 0 to 9.
//
// Sizes are in points, before the page's drawing scale. The record owns its
// texts, brush and pens, not the constant set it points to.
class RyOptionFunction4
{
public:
    // The largest size of a curve's marks (domain ends, vector and
    // out-of-range arrows, holes) that the settings and documents keep and
    // the preferences page takes, in points.
    static constexpr qint32 MostMarkSize = 100;

    // The style of line 0, empty texts, no constant set.
    RyOptionFunction4();
    // Copies like operator=; the copy has no closest point of interest.
    RyOptionFunction4(const RyOptionFunction4& other);
    virtual ~RyOptionFunction4() = default;
    // Copies every member except closestPOI, the texts and the constant set
    // pointer included.
    RyOptionFunction4& operator=(const RyOptionFunction4& other);

    // The factory style of default line n (0 to 9; any other n is taken
    // modulo 10). Leaves the texts and closestPOI alone.
    void Initialize(int n);
    // The colour of the curve's pen only; derivative pens and shade keep theirs.
    void setPenColor(QColor colour);

    // The default style n in the settings group "<group>-<n>". Numbers are
    // clamped into their ranges; a pen or other key that is absent keeps
    // the current value or takes the key's own default.
    void readSettings(QString group, int n, QSettings* store = nullptr);
    void writeSettings(QString group, int n, QSettings* store = nullptr) const;

    // The record in documents of the two older archive generations. Each
    // returns whether the record's closing tag was found; what was read
    // before a wrong closing tag stays. Sizes are clamped as the settings
    // are.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
    // The element "RyOptionsFunction" (version 9) with one child per stored
    // member of that version.
    void writeXML(RyXmlStreamWriter& writer) const;

    // Equal when every stored member is equal (the constant set and
    // closestPOI are run-time state and not compared).
    bool operator==(const RyOptionFunction4& other) const;
    bool operator!=(const RyOptionFunction4& other) const { return !(*this == other); }

    // The line as the user typed it.
    QString Entered;
    // The part after the first "=" of the compiled equation (the whole text
    // without one); stored only.
    QString Stripped;
    bool ShowFunction;
    bool ShowDerivative;
    bool ShowSecondDerivative;
    // Separate points every PointDelta instead of a line.
    bool PlotAsPoints;
    // Dashed guide lines for listed points.
    bool ShowPointLines;
    // Dotted guide lines for 3D points.
    bool Show3DPointLines;
    // Direction arrows along parametric curves.
    bool ShowParameterDirection;
    // In a 3D view a function of one variable spans the whole z range.
    bool ExtrudeIn3D;
    // The step between plotted points, as typed; evaluated when used.
    QString PointDelta;
    // The page's constants; not owned, not stored.
    RyConstantSet* constantSet = nullptr;
    bool VAsym;
    bool HAsym;
    // Arrows where the curve leaves the plane.
    bool ShowFunctionArrows;
    // Marks at the lower and upper end of a restricted domain.
    bool ShowLow;
    bool ShowHigh;
    // Shading of the function's inequality region.
    QBrush ShadeBrush;
    RyPen FirstDerivPen;
    RyPen SecondDerivPen;
    // The four sizes of a curve's marks, 0 to MostMarkSize.
    qint32 EndCircleSize;
    qint32 VectorArrowSize;
    qint32 OutOfRangeArrowSize;
    qint32 PointDiscontinuitySize;
    // Marker type of plotted points, 1 to 8 (3 is a circle).
    qint32 PointStyle;
    qint32 PointSize; // 0 to 50
    // Parts of a polar curve with negative r are not drawn.
    bool UKPolar;
    // Density of a slope field: slope lines are spaced by the axis step
    // divided by this ratio, 0.1 to 5.
    double slopeRatio;
    // Index of the point of interest last found near the pointer, -1 for
    // none; kept by the function, never copied or stored.
    qint64 closestPOI = -1;
    RyPen Pen;

private:
    friend QDataStream& operator>>(QDataStream& stream, RyOptionFunction4& options);

    void _copyStyle(const RyOptionFunction4& other);
    // Keeps sizes and PointStyle within the ranges of the settings store;
    // every reader of settings and documents applies it.
    void _clampSizes();
};

// The document record "RyOptionFunction3", version 12. Reading stops after the
// tag when it is another record's, and after the version byte below 8; a
// damaged record changes nothing. Read sizes and slope ratio are clamped as
// the settings are.
QDataStream& operator<<(QDataStream& stream, const RyOptionFunction4& options);
QDataStream& operator>>(QDataStream& stream, RyOptionFunction4& options);
QDebug operator<<(QDebug debug, const RyOptionFunction4& options);
