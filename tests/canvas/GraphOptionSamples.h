#pragma once

// Graph options records for the graph option tests: one with every stored
// member away from its factory value, a reading page's record with run-time
// switches of its own, and a copy that keeps the overlay options (the
// record's own copy does not).

#include "canvas/RyOptionGraph4.h"

#include "overlays/OverlayOptionSamples.h"

namespace QTest
{
template <> inline char* toString(const RyOptionGraph4& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionFunction4& value)
{
    return debugText(value);
}
} // namespace QTest

// Makes `target` equal to `source` in every member.
inline void copyWhole(RyOptionGraph4& target, const RyOptionGraph4& source)
{
    target = source;
    target.derivativeOptions = source.derivativeOptions;
    target.integralOptions = source.integralOptions;
    target.rulerOptions = source.rulerOptions;
    target.markedPointOptions = source.markedPointOptions;
    target.tableOfValuesOptions = source.tableOfValuesOptions;
    target.arcLengthOptions = source.arcLengthOptions;
    target.planeSizeFactor = source.planeSizeFactor;
}

// Every stored member away from the values of `base`; the run-time members
// (rotation switches, planeSizeFactor) are left as `base` has them.
inline void changeStored(RyOptionGraph4& o)
{
    o.planeOptions = changedPlane();
    o.spaceOptions = changedSpace();
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i) {
        o.functionStyles[i].Initialize((i + 3) % RyOptionGraph4::FunctionStyles);
        o.functionStyles[i].Entered = QStringLiteral("y=%1x^2").arg(i);
    }
    o.derivativeOptions = changedDerivative();
    o.integralOptions = changedIntegral();
    o.rulerOptions = changedRuler();
    o.markedPointOptions = changedMarkedPoint();
    o.tableOfValuesOptions = changedTable();
    o.arcLengthOptions = changedArcLength();
    o.FROnly = !o.FROnly;
    o.FRAgree = !o.FRAgree;
    o.FRBrush = QBrush(QColor(200, 0, 0, 90), Qt::Dense3Pattern);
    o.FRDivisions = 321;
    o.FRSolid = !o.FRSolid;
    o.ReplacePlusMinusOnDisplay = !o.ReplacePlusMinusOnDisplay;
    o.RightClickOnAxes = !o.RightClickOnAxes;
    o.typeToEnter = !o.typeToEnter;
    o.findExactValues = !o.findExactValues;
    o.JoinDomainJumps = !o.JoinDomainJumps;
    o.poiOptions = changedPOI();
    o.mode3D = !o.mode3D;
    o.DPArea = 7;
}

// Run-time members of a reading page that no reader may touch.
inline void setRunTimeSwitches(RyOptionGraph4& o)
{
    o.autoRotate = true;
    o.rotateXAuto = true;
    o.rotateY2Auto = true;
    o.rotateZAuto = true;
    o.planeSizeFactor = 2.5;
}
