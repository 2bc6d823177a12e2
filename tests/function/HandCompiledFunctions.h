#pragma once

// Functions compiled by hand for the tests of the numeric routines and the
// point queries: the arrays come straight from execute texts through the
// tokenizer and the postfix converter, and the kind, the relation sides and
// the plane are set directly, as the compile would leave them.
//
// Every array is written in X for its one argument (x of y = f(x), y of
// x = f(y), θ of r = f(θ), t of a parametric part); Y reads the second
// argument.
//
// The plane's axes are set by hand (ranges only, no screen) for the numeric
// tests; layOut lays out a plane of the same ranges in a painter's rectangle
// for the tests that draw.

#include "FunctionTestSupport.h"

#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlaneMouseRects.h"

#include <QPainter>
#include <QRect>

#include <QStringList>

// A point of interest of that kind at (x, y).
inline RyPointOfInterest poiAt(double x, double y, int kind)
{
    RyPointOfInterest poi;
    poi.point = RyPoint(x, y);
    poi.type = kind;
    return poi;
}

// A plane from -10 to 10 on both axes, with major step 2, in radians, and
// the function makers that bind it. Not copyable: the functions keep a
// pointer to its plane.
class HandCompiledFunctions
{
public:
    HandCompiledFunctions()
    {
        plane.xAxis = new RyAxis5;
        plane.yAxis = new RyAxis5;
        setAxis(plane.xAxis, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("2"));
        setAxis(plane.yAxis, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("2"));
        plane.options.AngleSystem = AS_RADIANS;
    }
    HandCompiledFunctions(const HandCompiledFunctions&) = delete;
    HandCompiledFunctions& operator=(const HandCompiledFunctions&) = delete;

    // The axis' texts, and its range as the numbers they stand for.
    static void setAxis(RyAxis5* axis, const QString& min, const QString& max, const QString& step)
    {
        axis->minText = min;
        axis->maxText = max;
        axis->majorText = step;
        axis->min = axis->gridMin = min.toDouble();
        axis->max = axis->gridMax = max.toDouble();
    }

    void setAngleSystem(RyAngleSystem system) { plane.options.AngleSystem = system; }

    // A valid function of `kind` with one array per execute text, the first
    // active, bound to the plane; the difference steps are those of a
    // sampling step of 0.01.
    RyFunction5 make(const QStringList& executeTexts, RyFunctionType kind)
    {
        RyFunction5 function(&plane);
        for (const QString& text : executeTexts)
            function.execArrays.append(compiledExpression(text));
        function.components.SetType(kind, true);
        function.isValid = true;
        function.diffStep = 1e-5;
        function.diffStep2 = 2e-5;
        function.diffStepSquared = 1e-10;
        function.SetActiveExec(0, true);
        return function;
    }

    RyFunction5 make(const QString& executeText, RyFunctionType kind = FT_CARTESIAN)
    {
        return make(QStringList { executeText }, kind);
    }

    // y = f(x) with the denominator array the compile finds for it.
    RyFunction5 make(const QString& executeText, const QString& denominator)
    {
        RyFunction5 function = make(executeText);
        function.denominatorExec = compiledExpression(denominator);
        return function;
    }

    // Lays the plane out in `rect` of the painter's device from factory
    // function-plane options with both ranges -10 to 10 (major step 2) and
    // the angle unit in force; the hand-set axes are replaced by laid-out
    // ones. Functions made before stay bound.
    void layOut(QPainter* painter, const QRect& rect)
    {
        const int angleSystem = plane.options.AngleSystem;
        plane.options.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.options.AngleSystem = angleSystem;
        plane.options.SetPlane(-10, 10, -10, 10);
        plane.SetRect(rect, painter, rects);
    }

    // An inequality with its two sides compiled on their own, as they are
    // loaded from "left relation right" (X and Y read the point's x and y).
    RyFunction5 makeRelation(const QString& left, RyOpCode relation, const QString& right)
    {
        RyFunction5 function = make(QStringList(), FT_RELATION);
        function.leftSideExec = compiledExpression(left);
        function.rightSideExec = compiledExpression(right);
        function.relation = relation;
        return function;
    }

    RyPlane5 plane;
    RyPlaneMouseRects rects;
};
