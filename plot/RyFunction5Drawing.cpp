// Curve drawing: the point lists of one function painted on the plane as
// runs, with jump and domain marks, out-of-range and break arrows, derivative
// curves, holes and asymptotes, and families over a constant.

#include "function/RyFunction5.h"

#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyPointMark1.h"
#include "core/RySmoothedLine.h"
#include "core/RyVariable.h"
#include "function/RyNumericAnalysis.h"
#include "plot/RyDomainOverlay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// Members a family draws at most, whatever its constant's range and delta.
constexpr int MaxFamilyMembers = 1000;

// A pen of the curve's colour at the alpha, solid, `points` wide.
RyPen markPen(const RyPen& curvePen, int alpha, double points)
{
    RyPen pen;
    pen.setColor(curvePen.color());
    SetRyPenAlpha(pen, alpha);
    pen.setWidthF(points);
    return pen;
}

} // namespace

RyVariable* RyFunction5::_dotVariable() const
{
    const RyConstantSet* constants = options.constantSet;
    if (!constants)
        return nullptr;
    if (components.GetType() == FT_PARAMETRIC)
        return constants->variable(QStringLiteral("t"));
    if (_isValidPolarEntry())
        return constants->variable(components.inverse ? QStringLiteral("r") : QStringLiteral("th"));
    if (_isWrittenInY())
        return constants->variable(QStringLiteral("y"));
    return constants->variable(QStringLiteral("x"));
}

void RyFunction5::DrawCurve(
    QPainter* painter, QVector<RyDomainOverlay>& marks, int alpha, double penWidth, double scale, bool snow)
{
    if (!isValid || isSystemRelation)
        return;
    for (int i = 0; i < pointLists.size(); ++i) {
        currentPoints = &pointLists[i];
        // The paths traced where a solved equation's branches drew nothing
        // belong to no array, and have no derivative.
        if (!currentPoints->traced) {
            SetActiveExec(currentPoints->execIndex, false);
            if (!snow) {
                DrawDerivative(painter);
                DrawSecondDerivative(painter);
            }
        }
        DrawCurveDispatcher(painter, marks, alpha, penWidth, i == 0, scale, snow);
    }
    currentPoints = nullptr;
}

void RyFunction5::DrawCurveDispatcher(QPainter* painter, QVector<RyDomainOverlay>& marks, int alpha,
    double penWidth, bool firstList, double scale, bool snow)
{
    RyPen pen = options.Pen;
    SetRyPenAlpha(pen, alpha);
    pen.setWidthF(penWidth);
    if (snow) {
        pen.setWidthF(0.01);
        pen.setColor(QColor(QStringLiteral("snow")));
    }
    if (!isValid || !options.ShowFunction || !currentPoints)
        return;
    if (currentPoints->entries.isEmpty() && currentPoints->polygons.isEmpty())
        return;
    // The paths of a solved equation's sides where its branches drew
    // nothing, drawn as a relation's.
    if (currentPoints->traced) {
        DrawCurveImplicit(painter, pen, alpha, scale);
        return;
    }
    const RyFunctionType kind = components.GetType();
    // A relation's paths get their arrows at their own ends (a path starts
    // with penUp), which the break arrows would draw a second time.
    if (!snow && kind != FT_SLOPEFIELD && kind != FT_RELATION)
        DrawCurveBreakArrows(painter, alpha, scale);
    switch (kind) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        DrawCurveMain(painter, marks, pen, alpha, scale);
        DrawCurveDiscontinuities(painter, pen, alpha, scale);
        break;
    case FT_POINTS:
    case FT_POLARPOINTS:
        DrawCurvePointVector(painter, pen, alpha, scale, kind == FT_POLARPOINTS);
        break;
    case FT_RELATION:
        DrawCurveImplicit(painter, pen, alpha, scale);
        DrawCurveDiscontinuities(painter, pen, alpha, scale);
        break;
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        DrawCurveComplex(painter, pen);
        break;
    case FT_SLOPEFIELD:
        // The field is the first list, drawn faint; the lists after it are
        // its solution curves.
        if (firstList)
            DrawSlopeField(painter, pen, 150);
        else
            DrawCurveMain(painter, marks, pen, alpha, scale);
        break;
    case FT_SURFACE:
    case FT_POLARSURFACE:
        drawContours(painter, pen);
        break;
    default:
        break;
    }
}

void RyFunction5::_storeRunPoint(QPainter* painter, const RyPen& pen, QPointF point, int& count)
{
    // A full scratch array is drawn and the run continues from its last
    // point, so a run of any length is drawn whole.
    if (count >= ScreenPointCount) {
        _drawtoscreen(painter, pen, count);
        screenPoints[0] = screenPoints.at(count - 1);
        count = 1;
    }
    screenPoints[count++] = point;
}

void RyFunction5::DrawCurveMain(
    QPainter* painter, QVector<RyDomainOverlay>& marks, RyPen pen, int alpha, double scale)
{
    if (!currentPoints || !plane)
        return;
    const RyOpCode drawnRelation = relationOfArray(currentPoints->execIndex);
    if (drawnRelation == OP_GREATER || drawnRelation == OP_LESS)
        pen.setStyle(Qt::DashLine);
    const RyPen endPen = markPen(options.Pen, alpha, 1);
    const int endSize = options.EndCircleSize;
    const RyFunctionType kind = components.GetType();
    const bool polarForm = _isValidPolarEntry();
    const bool inverseForm = _isWrittenInY();
    const auto endMark = [&](bool closed, QPointF at) {
        const bool drawnClosed = closed && !usesSgn;
        marks.append(RyDomainOverlay(drawnClosed ? RyDomainOverlay::ClosedEnd : RyDomainOverlay::OpenEnd, at,
            QPointF(), endSize, endPen));
    };

    // 1. Runs.
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    screenPoints.detach();
    int n = 0;
    bool waiting = !entries.isEmpty() && entries.at(0).penUp;
    for (int i = 0; i < entries.size(); ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        if (waiting) {
            if (entry.penUp || !plane->Visible(entry.point))
                continue;
            _storeRunPoint(painter, pen, plane->S(entry.point).toQPointF(), n);
            waiting = false;
        } else if (!entry.penUp) {
            if (entry.inside)
                _storeRunPoint(painter, pen, plane->S(entry.point).toQPointF(), n);
        } else if (entry.jump == 1) {
            _drawtoscreen(painter, pen, n);
            const RyDisplayEntry& before = entries.at(std::max(0, i - 1));
            const int guess = GuessBreakLowOpen(before, entry);
            const bool laterClosed = guess == 1 || (guess == -1 && entry.point.y > before.point.y);
            const bool earlierClosed = guess != 2 && !laterClosed;
            const QPointF q = plane->S(entry.point).toQPointF();
            if (n > 0) {
                const QPointF p = screenPoints.at(n - 1);
                marks.append(RyDomainOverlay(RyDomainOverlay::DottedLine, p, q, endSize, options.Pen));
                endMark(earlierClosed, p);
            }
            // A jump before any stored point marks only its far side.
            endMark(laterClosed, q);
            screenPoints[0] = q;
            n = 1;
            waiting = true;
        } else if (entry.jump == 0) {
            _drawtoscreen(painter, pen, n);
            n = 0;
            waiting = true;
            // A break inside the window (a pole between this sample and the
            // one before) starts the next run at this sample.
            if (entry.inside && plane->Visible(entry.point)) {
                _storeRunPoint(painter, pen, plane->S(entry.point).toQPointF(), n);
                waiting = false;
            }
        } else {
            // The run is kept: the next visible sample continues it.
            waiting = true;
        }
    }
    if (n > 0)
        _drawtoscreen(painter, pen, n);

    // 2. Domain ends.
    if (kind != FT_RELATION && kind != FT_SLOPEFIELD) {
        for (int end = 0; end < 2; ++end) {
            const bool low = end == 0;
            const int endKind = low ? domain.lowEnd : domain.highEnd;
            const double t = low ? drawLow : drawHigh;
            const bool shown = low ? options.ShowLow : options.ShowHigh;
            // An open end is excluded: its circle stands where the curve
            // ends, the limit from inside, which differs from the value at
            // the end where the function jumps there.
            const RyPoint e(t, EndValue(t, low, endKind == 7));
            // An end off the plot has no mark.
            RyPoint at;
            const auto onPlot = [&]() {
                return shown && plane->PlotPoint(plane->Cartesian(e, polarForm, inverseForm), at);
            };
            switch (endKind) {
            case 1:
                if (options.ShowFunctionArrows && !options.PlotAsPoints)
                    Arrows(painter, inverseForm ? RyPoint(e.y, e.x) : e, RyPoint(0, 0), low, alpha, scale);
                break;
            case 2:
                if (onPlot()) {
                    const RyPoint inner = Fox(low ? t + 0.001 : t - 0.001, SoftUndefinedNumber);
                    marks.append(RyDomainOverlay(RyDomainOverlay::Chevron, at.toQPointF(),
                        plane->SBeyond(plane->Cartesian(inner, polarForm, inverseForm)).toQPointF(), endSize,
                        endPen));
                }
                break;
            case 6:
            case 7:
                if (onPlot())
                    marks.append(
                        RyDomainOverlay(endKind == 6 ? RyDomainOverlay::ClosedEnd : RyDomainOverlay::OpenEnd,
                            at.toQPointF(), QPointF(), endSize, endPen));
                break;
            default:
                break;
            }
        }
    }

    // 3. The variable dot, where it is on the plot.
    if (const RyVariable* dotVariable = _dotVariable()) {
        if (dotVariable->dotMode() != 0 && RyPlane5::placed(RyPoint(endMarkX, endMarkY)))
            marks.append(RyDomainOverlay(RyDomainOverlay::ClosedEnd, QPointF(endMarkX, endMarkY), QPointF(),
                options.PointSize, endPen));
    }

    // 4. Parameter direction.
    addParameterDirectionArrows(alpha, marks);
}

int RyFunction5::GuessBreakLowOpen(const RyDisplayEntry& a, const RyDisplayEntry& b) const
{
    // Where in its unit interval the jump lies, as the fractional part, so
    // that fractions above a half match as well.
    const double m = (a.point.x + b.point.x) / 2;
    const double unit = std::floor(m);
    const double d = m - unit;
    static const double fractions[]
        = { 0.5, 0.33333333333, 0.66666666666, 0.25, 0.75, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9 };
    double candidate;
    if (_neardecimal(d, 0) || _neardecimal(d, 1)) {
        candidate = std::floor(m + 0.5); // the whole number nearest to the jump
    } else {
        const double* match = std::find_if(
            std::begin(fractions), std::end(fractions), [d](double f) { return _neardecimal(d, f); });
        if (match == std::end(fractions))
            return -1;
        candidate = unit + *match;
    }
    // The value at the jump belongs to the side it lies nearer to; where
    // there is none, both ends are open.
    if (!RyNumericAnalysis(*this).HasValueAt(candidate))
        return 2;
    const double v = _value(candidate);
    return std::abs(v - a.point.y) > std::abs(v - b.point.y) ? 1 : 0;
}

void RyFunction5::Arrows(QPainter* painter, RyPoint end, RyPoint second, bool lowEnd, int alpha, double scale)
{
    if (_isValidPolarEntry() || !plane || !plane->xAxis || !plane->yAxis)
        return;
    RyPen pen = options.Pen;
    pen.setStyle(Qt::SolidLine);
    SetRyPenAlpha(pen, alpha);

    const double xMin = plane->xMin();
    const double xMax = plane->xAxis->drawMax();
    const double yMin = plane->yAxis->drawMin();
    const double yMax = plane->yAxis->drawMax();
    const double h = plane->xAxis->logScale ? std::abs(end.x - second.x) : (xMax - xMin) / 70;
    const double x = end.x, y = end.y;
    if (!(x >= xMin && x <= xMax && y >= yMin && y <= yMax))
        return;
    // Near the border: within a tenth of the drawing area's width or height
    // of one of its edges, as it is drawn (on a window about the origin, the
    // outer fifth of each half), wherever the window lies; a curve's end
    // inside, a circle's on a window about its centre, gets none.
    const QPointF at = plane->S(end).toQPointF();
    const QPointF low = plane->S(RyPoint(xMin, yMin)).toQPointF();
    const QPointF high = plane->S(RyPoint(xMax, yMax)).toQPointF();
    const double xBand = std::abs(high.x() - low.x()) / 10;
    const double yBand = std::abs(high.y() - low.y()) / 10;
    if (!(std::abs(at.x() - low.x()) <= xBand || std::abs(at.x() - high.x()) <= xBand
            || std::abs(at.y() - low.y()) <= yBand || std::abs(at.y() - high.y()) <= yBand))
        return;

    RyPoint inner;
    if (components.GetType() == FT_RELATION || (currentPoints && currentPoints->traced)) {
        inner = second;
    } else {
        // The curve h further in, on the same piece: a step that reaches past
        // a pole or out of the drawing area is halved until it does not, so
        // that the arrow never points against the curve.
        const bool inY = _isWrittenInY();
        const double from = inY ? y : x;
        double step = h;
        for (int i = 0; i < 20; ++i) {
            const double parameter = lowEnd ? from + step : from - step;
            const double value = _value(parameter);
            inner = inY ? RyPoint(value, parameter) : RyPoint(parameter, value);
            if (plane->Visible(inner))
                break;
            step /= 2;
        }
    }
    RyArrowMark1 arrow;
    arrow.pen = pen;
    arrow.brush = QBrush(pen.color(), Qt::SolidPattern);
    arrow.Draw(painter, plane->S(end), plane->S(inner), ArrowTriangle,
        RyPixel(options.OutOfRangeArrowSize * scale), false);
}

void RyFunction5::DrawCurveBreakArrows(QPainter* painter, int alpha, double scale)
{
    if (!plane || !currentPoints || !currentPoints->breakArrows || options.PlotAsPoints
        || !options.ShowFunctionArrows)
        return;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    if (n < 2)
        return;
    // Samples of y = f(x) and x = f(y) past the drawn interval whose value
    // still lies in the window: the curve ends there rather than leaving.
    const bool explicitKind = components.GetType() == FT_CARTESIAN || components.GetType() == FT_INVERSE;
    const bool inY = _isWrittenInY();
    // An interval of the value ends the curve where the value leaves it.
    const bool valueInterval = IntervalBoundsValue();
    const auto counts = [this, inY, valueInterval](const RyDisplayEntry& entry) {
        if (!HasValue(entry.point) || entry.jump != 0)
            return false;
        if (valueInterval)
            return domain.Contains(inY ? entry.point.x : entry.point.y);
        return entry.point.x >= domain.low && entry.point.x <= domain.high;
    };
    const RyAxis5* valueAxis = inY ? plane->xAxis : plane->yAxis;
    const auto pastDrawnEnd = [&](const RyDisplayEntry& entry) {
        const double parameter = inY ? entry.point.y : entry.point.x;
        const double value = inY ? entry.point.x : entry.point.y;
        return explicitKind && valueAxis && !(parameter >= drawLow && parameter <= drawHigh)
            && value >= valueAxis->drawMin() && value <= valueAxis->drawMax();
    };
    bool broken = entries.at(0).penUp;
    for (int i = 1; i < n; ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        if (broken && !entry.penUp) {
            // The curve comes back from off the window; an arrow without a
            // second point is left out. Where the break ends where the
            // curve has no value (the left end of y = 3 + √(9 - (x - 4)²)),
            // the curve starts there rather than coming back: as where it
            // stops having one, it gets none.
            if (counts(entry) && counts(entries.at(i - 1)) && i + 1 < n)
                Arrows(painter, entry.point, entries.at(i + 1).point, true, alpha, scale);
            broken = false;
        } else if (!broken && entry.penUp && entry.jump == 0) {
            // The curve leaves. The far side of a jump lies inside: the curve
            // goes on there and comes back nowhere. A curve that leaves past
            // the end of its drawn interval has the end's own arrow.
            broken = true;
            if (counts(entry) && i >= 2 && !pastDrawnEnd(entry))
                Arrows(painter, entries.at(i - 1).point, entries.at(i - 2).point, false, alpha, scale);
            // A sample drawn beside a pole starts the branch beyond it at
            // the border: the curve comes back there.
            if (explicitKind && entry.inside && plane->Visible(entry.point)) {
                if (counts(entry) && i + 1 < n)
                    Arrows(painter, entry.point, entries.at(i + 1).point, true, alpha, scale);
                broken = false;
            }
        }
    }
}

void RyFunction5::DrawDerivative(QPainter* painter)
{
    if (!isValid || !options.ShowDerivative || options.PlotAsPoints || !currentPoints || !plane)
        return;
    if (components.GetType() == FT_PARAMETRIC || _isValidPolarEntry() || _isWrittenInY())
        return;
    _drawDerivativeRuns(painter, options.FirstDerivPen, &RyDisplayEntry::slope);
}

void RyFunction5::DrawSecondDerivative(QPainter* painter)
{
    if (!isValid || !options.ShowSecondDerivative || options.PlotAsPoints || !currentPoints || !plane)
        return;
    _drawDerivativeRuns(painter, options.SecondDerivPen, &RyDisplayEntry::secondDerivative);
}

void RyFunction5::_drawDerivativeRuns(QPainter* painter, RyPen pen, double RyDisplayEntry::*derivative)
{
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    if (entries.size() < 2)
        return;
    SetRyPenAlpha(pen, 255);
    screenPoints.detach();
    int n = 0;
    for (int i = 0; i < entries.size() - 1; ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        const RyPoint plotted(entry.point.x, entry.*derivative);
        // A run ends where the plotted point leaves the drawing area and where
        // the curve has no value.
        if (plane->Visible(plotted) && HasValue(entry.point.y)) {
            _storeRunPoint(painter, pen, plane->S(plotted).toQPointF(), n);
        } else if (n > 0) {
            _drawtoscreen(painter, pen, n);
            n = 0;
        }
    }
    if (n > 0)
        _drawtoscreen(painter, pen, n);
}

void RyFunction5::DrawCurveDiscontinuities(QPainter* painter, RyPen pen, int alpha, double scale)
{
    if (!painter || !plane || !plane->xAxis || !plane->yAxis)
        return;
    const bool polarForm = _isValidPolarEntry();
    const bool inverseForm = _isWrittenInY();
    // The pen's changes carry over to the later marks of this call.
    const auto asymptotePen = [&pen, alpha]() {
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1);
        SetRyPenAlpha(pen, alpha);
        return pen.qPen();
    };
    for (const RyPointOfInterest& poi : qAsConst(pointsOfInterest)) {
        switch (poi.type) {
        case POI_POINT_DISCONTINUITY:
            if (plane->OnPlot(poi.point)) {
                pen.setStyle(Qt::SolidLine);
                SetRyPenAlpha(pen, alpha);
                RyArrowMark1 hole;
                hole.pen = pen;
                hole.brush = QBrush(pen.color(), Qt::SolidPattern);
                const RyPoint at = polarForm || inverseForm ? plane->S(poi.point, polarForm, inverseForm)
                                                            : plane->SBeyond(poi.point);
                hole.Draw(painter, at, at, ArrowWhiteCircle, RyPixel(options.PointDiscontinuitySize * scale),
                    false);
            }
            break;
        // An asymptote off the plot is not drawn: S would hold it at the
        // plot's edge.
        case POI_VERTICAL_ASYMPTOTE:
            if (RyPoint at;
                options.VAsym && plane->PlotPoint(RyPoint(poi.point.x, plane->yAxis->drawMin()), at)) {
                painter->setPen(asymptotePen());
                painter->drawLine(QPointF(at.x, plane->ScreenTop()), QPointF(at.x, plane->ScreenBottom()));
            }
            break;
        case POI_HORIZONTAL_ASYMPTOTE:
            if (RyPoint at;
                options.HAsym && plane->PlotPoint(RyPoint(plane->xAxis->drawMin(), poi.point.y), at)) {
                painter->setPen(asymptotePen());
                painter->drawLine(QPointF(plane->ScreenLeft(), at.y), QPointF(plane->ScreenRight(), at.y));
            }
            break;
        case POI_OBLIQUE_ASYMPTOTE: {
            QLineF line;
            if (options.HAsym && plane->PlotLine(poi.parameter, poi.point.y, line)) {
                painter->setPen(asymptotePen());
                painter->drawLine(line);
            }
            break;
        }
        default:
            break;
        }
    }
}

void RyFunction5::addParameterDirectionArrows(int alpha, QVector<RyDomainOverlay>& marks)
{
    if (components.GetType() != FT_PARAMETRIC || !options.ShowParameterDirection || !currentPoints || !plane)
        return;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    // With fewer samples the first chevron would have no sample before it.
    if (entries.size() < 7)
        return;
    const int n = entries.size() - 4;
    RyPen pen = options.Pen;
    SetRyPenAlpha(pen, alpha);
    // A chevron off the plot is left out. One at a sample inside that starts
    // a run after a pole or a jump stands at the sample after it, so that it
    // points along the curve, not across the break.
    for (int k : { n / 3, (2 * n) / 3, n }) {
        while (k + 1 < entries.size() && entries.at(k).penUp && entries.at(k).inside)
            ++k;
        RyPoint at;
        if (plane->PlotPoint(entries.at(k).point, at))
            marks.append(RyDomainOverlay(RyDomainOverlay::Chevron, at.toQPointF(),
                plane->SBeyond(entries.at(k - 1).point).toQPointF(), options.PointSize, pen));
    }
}

void RyFunction5::_drawtoscreen(QPainter* painter, const RyPen& pen, int count)
{
    if (!painter || count <= 0)
        return;
    count = std::min(count, ScreenPointCount);
    painter->setPen(pen.qPen());
    if (!options.PlotAsPoints) {
        // A run of one point is no line.
        if (count >= 2)
            painter->drawPolyline(screenPoints.constData(), count);
        return;
    }
    RyPointMark1 marker;
    marker.pen = pen;
    QColor fill = pen.color();
    fill.setAlpha(255);
    marker.brush = QBrush(fill, Qt::SolidPattern);
    for (int i = 0; i < count; ++i)
        marker.Draw(painter, RyPoint(screenPoints.at(i)), RyPointType(options.PointStyle), options.PointSize);
}

void RyFunction5::drawSmoothedLine(
    QPainter* painter, const RyPen& pen, double scale, QVector<RyPoint>& points)
{
    RySmoothedLine line;
    line.addPoints(points);
    line.finalize();
    line.draw(painter, &pen, scale);
    points.clear();
}

void RyFunction5::PlotCurveAsPoints(QPainter* painter, const RyPen& pen, const QPointF* points, int count)
{
    if (!painter || !points)
        return;
    painter->setPen(pen.qPen());
    for (int i = 0; i < count; ++i)
        safeDrawEllipse(painter, RyPixel(points[i].x() - 25), RyPixel(points[i].y() - 25), 50, 50);
}

void RyFunction5::DrawFamily(QPainter* painter, QVector<RyDomainOverlay>& marks, int, double fadeBase,
    bool graded, double scale, bool snow)
{
    const RyConstantSet* constants = options.constantSet;
    RyConstant* family = constants && constants->familyIndex() >= 0
        ? constants->constant(constants->familyIndex())
        : nullptr;
    const double delta = family ? family->delta() : 0;
    // Without a family, or with a step that never reaches the end of the
    // range, the one curve of the present value.
    if (!family || !std::isfinite(delta) || !(delta > 0)) {
        DrawCurve(painter, marks, 255, options.Pen.widthF(), scale, snow);
        return;
    }

    const double low = family->low();
    const double high = family->high();
    const double halfSpan = (high - low) / (2 * delta);
    const double s
        = halfSpan < 0 ? std::ceil(halfSpan - 0.5) : std::floor(halfSpan + 0.5); // halves away from zero
    const QString savedText = family->valueText();
    const auto regenerate = [this]() {
        GeneratePoints(false);
        _fixAllCoordinates();
    };

    if (!(s >= 1)) {
        family->adjustValue(low);
        regenerate();
        DrawCurve(painter, marks, 255, options.Pen.widthF(), scale, snow);
    } else {
        // Member i at low + i delta, counted rather than summed so that
        // rounding neither adds nor loses the last member.
        const double reach = high + std::abs(delta) * 1e-9;
        // Powers of a base within 0..1 stay within 0..1: alphas 55..255 and
        // width factors 0.3..1, whatever the caller was handed.
        const float base = float(RyConstantSet::boundedFamilyFade(fadeBase));
        for (int i = 0; i < MaxFamilyMembers; ++i) {
            const double value = low + i * delta;
            if (!(value <= reach))
                break;
            family->adjustValue(value);
            regenerate();
            const double k = std::abs(s - i);
            int alpha = 255;
            double widthFactor = 1;
            if (graded) {
                const float p = std::pow(base, float(k));
                alpha = int(p * 200 + 55);
                widthFactor = p * 0.7 + 0.3;
            }
            DrawCurve(painter, marks, alpha, options.Pen.widthF() * widthFactor, scale, snow);
        }
    }

    // The present value's lists as a regeneration leaves them, with the
    // points of interest that hover tips and overlays read between paints:
    // those the page's regeneration kept, when nothing they were made from
    // has changed, else made again.
    family->adjustValue(savedText);
    if (_putBackPlaneSampling())
        return;
    GeneratePoints(false);
    GeneratePOI();
    _fixAllCoordinates();
    FixPointsOfInterest();
}
