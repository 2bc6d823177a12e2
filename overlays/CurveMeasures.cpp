/*
 * Decides which measures a curve takes, supplies the curve to measure and words the refusals. The
 * answer rests on the kind of the curve, except that a relation solved for one curve is let
 * through for more. For such a relation RyMeasuredCurve keeps the solved curve between calls,
 * while other functions pass through it untouched. The texts for the window are looked up by
 * measure alone, so callers settle first that a refusal is due.
 */
#include "overlays/CurveMeasures.h"

#include "function/RyFunction5.h"

#include <QCoreApplication>

bool takesMeasure(RyCurveMeasure measure, const RyFunction5& function)
{
    const RyFunctionType type = function.components.GetType();
    // A solved relation answers true for a tangent, an integral and a length; an unsolved one
    // falls to the overload below, which leaves it the tangent only.
    if (type == FT_RELATION && function.readsAsSolvedCurve())
        return measure != RyCurveMeasure::RulerEnd;
    return takesMeasure(measure, type);
}

bool takesMeasure(RyCurveMeasure measure, RyFunctionType type)
{
    switch (type) {
    case FT_CARTESIAN:
    case FT_INVERSE:
        return true;
    case FT_RELATION:
        return measure == RyCurveMeasure::Tangent;
    default:
        return false;
    }
}

bool measuredInY(const RyFunction5& function)
{
    if (function.readsAsSolvedCurve())
        return function.solvedCurveWrittenInY();
    // An unsolved relation gives false here whatever isWrittenInY says.
    return function.components.GetType() != FT_RELATION && function.isWrittenInY();
}

RyMeasuredCurve::RyMeasuredCurve() = default;
RyMeasuredCurve::~RyMeasuredCurve() = default;

const RyFunction5* RyMeasuredCurve::of(const RyFunction5* function)
{
    if (!function || !function->readsAsSolvedCurve())
        return function;
    const quint64 compile = function->compileSerial;
    // Serial 0 solves again on every call. Otherwise both the pointer and the serial must match,
    // so another relation or a new compile is not answered with the old curve.
    if (compile == 0 || function != m_relation || compile != m_compile) {
        if (!m_curve)
            m_curve = std::make_unique<RyFunction5>();
        // Overwrites the kept object in place, so a pointer handed out earlier now shows the new
        // curve. A failure is remembered too: the same compile is not tried again, and the
        // relation itself is returned.
        m_solved = function->ReadAsSolvedCurve(*m_curve);
        m_relation = function;
        m_compile = compile;
    }
    return m_solved ? m_curve.get() : function;
}

QString noMeasureReason(RyCurveMeasure measure)
{
    // Blanks that do not break keep each equation on one line.
    switch (measure) {
    case RyCurveMeasure::Integral:
        // Translations are found by context and exact source text, so changing either loses them.
        return QCoreApplication::translate("RyIntegralFunction",
            "This curve takes no integral. Integrals are taken of curves y\u00A0=\u00A0f(x) and "
            "x\u00A0=\u00A0f(y), not of polar "
            "or parametric curves or relations.");
    case RyCurveMeasure::Tangent:
        return QCoreApplication::translate("RyTangentLine",
            "This curve takes no tangent. Tangents are drawn to curves y\u00A0=\u00A0f(x) and "
            "x\u00A0=\u00A0f(y) "
            "and to relations "
            "in x and y, not to polar or parametric curves.");
    case RyCurveMeasure::CurveLength:
        return QCoreApplication::translate("RyArcLength",
            "This curve takes no curve length. Lengths are measured on curves y\u00A0=\u00A0f(x) and "
            "x\u00A0=\u00A0f(y), not on "
            "polar or parametric curves or relations.");
    case RyCurveMeasure::RulerEnd:
        break;
    }
    return QString();
}

QString offCurveReason(RyCurveMeasure measure)
{
    switch (measure) {
    case RyCurveMeasure::Integral:
        return QCoreApplication::translate("RyIntegralFunction",
            "This point is not on the curve: an integral starts at a point of its curve. Press on the "
            "curve or at one of its intercepts, extremes, inflections or crossings.");
    case RyCurveMeasure::Tangent:
        return QCoreApplication::translate("RyTangentLine",
            "This point is not on the curve: a tangent touches the curve at one of its points. Press on "
            "the curve or at one of its intercepts, extremes, inflections or crossings.");
    case RyCurveMeasure::CurveLength:
        return QCoreApplication::translate("RyArcLength",
            "This point is not on the curve: a curve length starts at a point of its curve. Press on the "
            "curve or at one of its intercepts, extremes, inflections or crossings.");
    case RyCurveMeasure::RulerEnd:
        break;
    }
    return QString();
}
