// 3D points, vectors and parametric curves: entries that live only in the
// 3D space and become its elements directly.

#include "function/RyFunction5.h"

#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "equation/RyEquation6.h"
#include "function/RyPointListFactor.h"
#include "plot/CurveBreaks.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/RySpace3D.h"

namespace
{

// The samples of a 3D parametric curve.
constexpr int ParametricSamples = 100;
// Arrowheads of 3D vectors: a filled triangle, in pixels.
constexpr RyArrowType VectorHead = ArrowTriangle;
constexpr int VectorHeadSize = 5;
// Guide lines of points, in points.
constexpr double GuideLineWidth = 0.5;
// The markers of addPoint3DTicks.
constexpr int TickMarkerSize = 5;

// How the next point or vector counts: plainly, or added or subtracted
// after a "+" or "-" (the operation codes of those signs).
enum WalkMode : int { WM_PLAIN = 1, WM_ADD = OP_ADD, WM_SUBTRACT = OP_SUBTRACT };

RyPoint3D scaled(const RyPoint3D& p, double factor)
{
    return RyPoint3D(p.x * factor, p.y * factor, p.z * factor);
}

} // namespace

void RyFunction5::Generate3DPointVector(bool keepTip)
{
    if (!space)
        return;
    RyPoint3D start;
    RyPoint3D tip;
    double scale = 1;
    int mode = WM_PLAIN;
    const auto addElement = [this](Ry3DElement* element) { elements3D.append(element); };
    // Points and vectors are drawn only within the box, as curves and
    // surfaces are: a line is cut at the faces it crosses, a point or an
    // arrowhead outside is left out, and so are the guide lines toward it.
    const auto inBox = [this](const RyPoint3D& p) {
        RyPoint3D a = p, b = p;
        return space->cutToBox(a, b);
    };

    for (const RyFunctionComponent& part : qAsConst(components.items)) {
        switch (part.type) {
        case FC_OPERATOR:
            if (part.execute == QLatin1String("+"))
                mode = WM_ADD;
            else if (part.execute == QLatin1String("-"))
                mode = WM_SUBTRACT;
            scale = 1;
            break;
        case FC_PLAIN:
            if (!ReadPointListFactor(part.text).applyTo(mode, scale, WM_PLAIN))
                return;
            break;
        case FC_VECTOR3D: {
            const RyPoint3D v = scaled(string2Point3D(part.execute), scale);
            if (!keepTip) {
                const double sign = mode == WM_SUBTRACT ? -1 : 1;
                tip = RyPoint3D(tip.x + sign * v.x, tip.y + sign * v.y, tip.z + sign * v.z);
            }
            if (Ry3DLine* line = _boxedLine(start, tip, options.Pen))
                addElement(line);
            if (inBox(tip)) {
                Ry3DArrow* head = space->newElement<Ry3DArrow>();
                head->set(space, tip, start, options.Pen, VectorHead, VectorHeadSize);
                addElement(head);
                addPoint3DLines(tip);
            }
            // The next vector starts at this one's head.
            start = tip;
            mode = WM_PLAIN;
            break;
        }
        case FC_POINT3D: {
            const RyPoint3D p = scaled(string2Point3D(part.execute), scale);
            if (!keepTip)
                tip = p;
            Ry3DLine* join = nullptr;
            if (mode == WM_ADD) {
                join = _boxedLine(start, tip, options.Pen);
                mode = WM_PLAIN;
            }
            start = tip;
            if (inBox(start)) {
                Ry3DPoint* marker = space->newElement<Ry3DPoint>();
                marker->set(
                    space, start, options.Pen, RyPointType(options.PointStyle), options.PointSize, -1);
                addElement(marker);
                addPoint3DLines(start);
            }
            if (join)
                addElement(join);
            break;
        }
        default:
            break;
        }
    }
}

void RyFunction5::Generate3DParametric()
{
    if (!space || !activeExec || !activeExec->valid || execArrays.size() < 2)
        return;
    const double low = domain.low;
    const double high = domain.high;
    const double step = (high - low) / (ParametricSamples - 1);
    RyVariable* t = options.constantSet ? options.constantSet->variable(QStringLiteral("t")) : nullptr;
    const double tv = t ? t->value() : low;
    sampleParameter = tv;

    double coordinates[3][ParametricSamples];
    double atVariable[3];
    for (int axis = 0; axis < 3; ++axis) {
        // With no third array nothing is active and every z is 0.
        SetActiveExec(axis, false);
        for (int i = 0; i < ParametricSamples; ++i)
            coordinates[axis][i] = Fox(low + i * step, SoftUndefinedNumber).y;
        atVariable[axis] = Fox(tv, SoftUndefinedNumber).y;
    }
    SetActiveExec(0, false);
    samplePoint3D = RyPoint3D(atVariable[0], atVariable[1], atVariable[2]);

    // The curve is drawn in pieces: a sample without a value ends one, and
    // so does a pole or a jump of a coordinate between two samples, found as
    // on a plane curve where the coordinate's step is long against the
    // extent of its samples.
    const auto defined = [&coordinates](int i) {
        return HasValue(coordinates[0][i]) && HasValue(coordinates[1][i]) && HasValue(coordinates[2][i]);
    };
    double extent[3];
    for (int axis = 0; axis < 3; ++axis) {
        double least = 0, most = 0;
        bool any = false;
        for (int i = 0; i < ParametricSamples; ++i) {
            if (!defined(i))
                continue;
            const double c = coordinates[axis][i];
            least = any ? std::min(least, c) : c;
            most = any ? std::max(most, c) : c;
            any = true;
        }
        extent[axis] = most - least;
    }
    const auto breaksBefore = [&](int i) {
        const double a = low + (i - 1) * step;
        const double b = low + i * step;
        for (int axis = 0; axis < 3; ++axis) {
            const double u = coordinates[axis][i - 1];
            const double v = coordinates[axis][i];
            if (!(std::abs(v - u) > extent[axis] * CurveBreaks::LongStep))
                continue;
            SetActiveExec(axis, false);
            const auto value = [this](double t) { return _value(t); };
            if (CurveBreaks::passAcrossStep(a, u, b, v, 0, value).kind != CurveBreaks::BandPassage::Through)
                return true;
        }
        return false;
    };
    // Outside the box the curve is not drawn: a step that leaves or enters
    // it ends or starts a piece at the face it crosses, as surfaces are cut.
    Ry3DPolyLine* curve = nullptr;
    const auto add = [&](const RyPoint3D& w) {
        if (!curve) {
            curve = space->newElement<Ry3DPolyLine>();
            static_cast<RyPen&>(curve->pen) = options.Pen;
            elements3D.append(curve);
        }
        const RyPoint3D p = space->S(w);
        curve->addPoint(QPointF(p.x, p.y));
    };
    const auto sample = [&coordinates](int i) {
        return RyPoint3D(coordinates[0][i], coordinates[1][i], coordinates[2][i]);
    };
    for (int i = 0; i < ParametricSamples; ++i) {
        if (!defined(i)) {
            curve = nullptr;
            continue;
        }
        const RyPoint3D here = sample(i);
        if (i == 0 || !defined(i - 1) || breaksBefore(i)) {
            curve = nullptr;
            RyPoint3D a = here, b = here;
            if (space->cutToBox(a, b))
                add(here);
            continue;
        }
        RyPoint3D a = sample(i - 1), b = here;
        if (!space->cutToBox(a, b)) {
            curve = nullptr;
            continue;
        }
        if (!curve)
            add(a);
        add(b);
        if (!(b == here))
            curve = nullptr;
    }
    SetActiveExec(0, false);

    if (t && t->dotMode() != 0) {
        Ry3DPoint* dot = space->newElement<Ry3DPoint>();
        dot->set(space, samplePoint3D, options.Pen, RyPointType(options.PointStyle), options.PointSize, -1);
        elements3D.append(dot);
    }
}

RyPoint3D RyFunction5::string2Point3D(QString text)
{
    RyEquation6 parser;
    RyExecArray raw;
    if (!String2RawExec(ExecuteTextOf(parser, text, true), raw).whole)
        return RyPoint3D();
    const int size = raw.count();
    int firstSeparator = -1;
    int secondSeparator = -1;
    for (int i = 0; i < size && secondSeparator < 0; ++i) {
        if (raw.execs.at(i).op != OP_COMMA)
            continue;
        if (firstSeparator < 0)
            firstSeparator = i;
        else
            secondSeparator = i;
    }
    if (size < 2 || firstSeparator < 0)
        return RyPoint3D();
    const RyOpCode opening = raw.execs.at(0).op;
    const RyOpCode closing = raw.execs.at(size - 1).op;
    if ((opening != OP_OPEN && opening != OP_LESS) || (closing != OP_CLOSE && closing != OP_GREATER))
        return RyPoint3D();

    // Each coordinate is evaluated on its own by a function of this one's
    // plane and constants.
    RyFunction5 evaluator(plane);
    evaluator.options.constantSet = options.constantSet;
    const auto coordinate = [&evaluator, &raw](int first, int last) {
        RyExecArray slice = raw.Mid(first, last);
        RawExec2FunctionExec(slice, false);
        evaluator.execArrays = { slice };
        evaluator.SetActiveExec(0, false);
        return evaluator.Fox(0, SoftUndefinedNumber).y;
    };
    const int close = size - 1;
    const double x = coordinate(1, firstSeparator - 1);
    if (secondSeparator < 0)
        return RyPoint3D(x, coordinate(firstSeparator + 1, close - 1), 0);
    return RyPoint3D(
        x, coordinate(firstSeparator + 1, secondSeparator - 1), coordinate(secondSeparator + 1, close - 1));
}

void RyFunction5::addPoint3DLines(const RyPoint3D& p)
{
    if (!space || !options.Show3DPointLines)
        return;
    RyPen guide = options.Pen;
    guide.setStyle(Qt::DotLine);
    guide.setWidthF(GuideLineWidth);
    const RyPoint3D foot(p.x, p.y, 0);
    const RyPoint3D ends[3][2]
        = { { RyPoint3D(p.x, 0, 0), foot }, { RyPoint3D(0, p.y, 0), foot }, { foot, p } };
    for (const auto& end : ends) {
        if (Ry3DLine* line = _boxedLine(end[0], end[1], guide))
            elements3D.append(line);
    }
}

Ry3DLine* RyFunction5::_boxedLine(RyPoint3D from, RyPoint3D to, const RyPen& pen)
{
    if (!space || !space->cutToBox(from, to))
        return nullptr;
    Ry3DLine* line = space->newElement<Ry3DLine>();
    line->set(space, from, to, pen, false);
    return line;
}

void RyFunction5::addPoint3DTicks(RySpace3D* target, const RyPoint3D& p, const RyPen& pen)
{
    if (!target)
        return;
    for (const RyPoint3D& onAxis : { RyPoint3D(p.x, 0, 0), RyPoint3D(0, p.y, 0), RyPoint3D(0, 0, p.z) }) {
        Ry3DPoint* dot = target->newElement<Ry3DPoint>();
        dot->set(target, onAxis, pen, PointDot, TickMarkerSize, -1);
        elements3D.append(dot);
    }
}
