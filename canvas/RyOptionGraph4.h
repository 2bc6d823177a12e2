#pragma once

#include "function/RyOptionFunction4.h"
#include "overlays/RyOptionDerivative.h"
#include "overlays/RyOptionGraphArcLength.h"
#include "overlays/RyOptionGraphRuler.h"
#include "overlays/RyOptionIntegral.h"
#include "overlays/RyOptionMarkedPoint.h"
#include "overlays/RyOptionPOI.h"
#include "overlays/RyOptionTableOfValues.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionSpace3D.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QString>

#include <functional>

// The options of one graph page, and at the same time the program's graph
// defaults (the settings group "RyG" and its subgroups): ten default function
// styles, the plane and space options, the default look of every overlay
// kind, the points-of-interest places, the shading of inequations and a few
// page-wide switches. Dialogs edit a copy and the interview writes it back to
// the settings; undo records keep whole copies.
//
// A plain aggregate that owns all its members by value and draws nothing.
class RyOptionGraph4
{
public:
    // The saved defaults: factory values, then the settings group "RyG".
    RyOptionGraph4();
    // Built-in values, then assignment from `other`, so the overlay options
    // and planeSizeFactor are the built-in ones, not `other`'s. Reads no
    // settings.
    RyOptionGraph4(const RyOptionGraph4& other);
    virtual ~RyOptionGraph4() = default;
    // Copies every member except the six overlay option records (tangent,
    // integral, ruler, marked point, table and arc length) and
    // planeSizeFactor.
    RyOptionGraph4& operator=(const RyOptionGraph4& other);

    // Factory values, then readSettings("RyG"), which alone sets FROnly and
    // FRAgree.
    void Initialize();

    // Each embedded record from its own group (`prefix` followed by "-Axes",
    // "-Space", "-Functions" and "-n" for style n, "-Derivative",
    // "-Integral", "-Ruler", "-MarkedPoint", "-TableOfValues", "-ArcLength"
    // and "-POI"), then the record's own keys from the group `prefix`. A
    // missing key takes its default, numbers are kept in their ranges.
    // mode3D, the rotation switches and planeSizeFactor are never stored.
    void readSettings(QString prefix);
    void writeSettings(QString prefix) const;

    // Home orientations of the 3D view: set the second and third frame
    // vectors (viewRight and viewDown of the space options) to fixed values
    // and leave the first (viewDepth) as it is.
    void zUp();
    void zLeft();
    void zRight();

    // The record "RyOptionGraph4" of documents of the previous generation,
    // in the old archive layout. False with another tag or a version of 0 or
    // less, before anything changes; otherwise whether the closing tag was
    // right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);
    // The record "RyOptionGraph3" of the oldest documents, which also holds
    // the page's annotation options: they are read with
    // `annotationOptions.loadAsV3(stream)` at their place in the record.
    // Results as loadAsV4.
    template <typename AnnotationOptions>
    bool loadAsV3(QDataStream& stream, AnnotationOptions& annotationOptions)
    {
        return _loadAsV3(stream, [&annotationOptions](QDataStream& in) { annotationOptions.loadAsV3(in); });
    }

    // Equal when every member is equal, run-time switches included.
    bool operator==(const RyOptionGraph4& other) const;
    bool operator!=(const RyOptionGraph4& other) const { return !(*this == other); }

    // The number of default function styles.
    static constexpr int FunctionStyles = 10;
    // The range of FRDivisions.
    static constexpr qint32 FewestDivisions = 50;
    static constexpr qint32 MostDivisions = 500;

    // The style of function line i; a new line takes style i modulo 10.
    RyOptionFunction4 functionStyles[FunctionStyles];
    RyOptionPlane5 planeOptions;
    RyOptionSpace3D spaceOptions;
    // The default look of new overlays of each kind.
    RyOptionDerivative derivativeOptions;
    RyOptionIntegral integralOptions;
    RyOptionGraphRuler rulerOptions;
    RyOptionMarkedPoint markedPointOptions;
    RyOptionTableOfValues tableOfValuesOptions;
    RyOptionGraphArcLength arcLengthOptions;
    // Shade only the feasible region of a system of inequations, not each
    // inequation's half-plane.
    bool FROnly = true;
    // Half-planes shade the side where the inequation holds (true) or where
    // it fails (false).
    bool FRAgree = false;
    // Brush of shaded regions.
    QBrush FRBrush = QBrush(QColor(0, 200, 0, 60), Qt::SolidPattern);
    // Upper bound of the dot columns of a region built from dots,
    // FewestDivisions to MostDivisions; readers of documents keep it there.
    qint32 FRDivisions = 200;
    // Regions as polygons where possible; off: dots only.
    bool FRSolid = true;
    // Preference switches that are stored and copied; no drawing reads them.
    bool ReplacePlusMinusOnDisplay = true;
    bool RightClickOnAxes = true;
    bool typeToEnter = false;
    // Automatic 3D rotation, and continuous rotation about x, y and z in
    // each direction; run-time only, copied but never stored.
    bool autoRotate = false;
    bool rotateXAuto = false;
    bool rotateX2Auto = false;
    bool rotateYAuto = false;
    bool rotateY2Auto = false;
    bool rotateZAuto = false;
    bool rotateZ2Auto = false;
    // Exact forms of the values of points of interest.
    bool findExactValues = true;
    // Join the pieces of piecewise-defined functions.
    bool JoinDomainJumps = true;
    RyOptionPOI poiOptions;
    // The page shows its 3D view; stored in documents, not in the settings.
    bool mode3D = false;
    // Decimal places for areas, 0 to 10 in the settings; stored only.
    qint32 DPArea = 4;
    // Copied into the plane options' size factor at every drawing; never
    // stored or copied.
    double planeSizeFactor = 1.0;

private:
    friend QDataStream& operator>>(QDataStream& stream, RyOptionGraph4& options);

    // Reads the fields of a data-stream record of `version` (5 or later).
    void _readRecord(QDataStream& stream, int version);
    // Copies the members that assignment leaves alone, so that a reader can
    // work on a whole copy.
    void _copyOverlayOptions(const RyOptionGraph4& other);
    bool _loadAsV3(QDataStream& stream, const std::function<void(QDataStream&)>& readAnnotationOptions);
    // Sets the second and third frame vectors of the space options.
    void _setHomeFrame(const double right[3], const double down[3]);
};

// The data-stream record "RyOptionGraph4", version 7. Versions 5 and 6 hold
// fewer fields (the rest keeps its values); a later version is read as 7;
// another tag reads nothing more and a version below 5 nothing after its
// byte. The closing text is read and not checked. FRDivisions is kept in its
// range. A damaged or short record leaves the record as it was and the
// stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionGraph4& options);
QDataStream& operator>>(QDataStream& stream, RyOptionGraph4& options);
QDebug operator<<(QDebug debug, const RyOptionGraph4& options);
