// Analysis of a sampled graph page: the crossings of its curves, the lines
// joining the pieces of piecewise-defined functions, and the points of
// interest under the pointer.

#include "canvas/RyGraphWidget.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyCurveProximity.h"

#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RyPointMark1.h"
#include "plot/RyLocus.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// Crossings found within this part of the window of each other are one.
constexpr double SameCrossingPart = Noise::SameOnWindowShare;

// Curves whose pieces the page joins by dotted lines where one's interval
// ends where the next one's begins: y = f(x), x = f(y) and the two polar
// kinds (and a polar surface, which only a 3D page holds).
bool joinsPieces(const RyFunction5& function)
{
    const RyFunctionType kind = function.components.GetType();
    return kind == FT_CARTESIAN || kind == FT_INVERSE || kind == FT_POLAR || kind == FT_INVERSEPOLAR
        || (kind == FT_POLARSURFACE && function.components.polar);
}

// The outline of the markers of points of interest: solid, a quarter point.
RyPen markerPen(const QColor& colour)
{
    RyPen pen(colour);
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(0.25);
    return pen;
}

// A parametric curve is the pair of its first two arrays, one curve.
bool hasSecondBranch(const RyFunction5& function)
{
    return (function.hasPlusMinus || function.relationLinks.size() > 1)
        && function.components.GetType() != FT_PARAMETRIC;
}

} // namespace

void RyGraphWidget::RegenerateIntersections()
{
    if (in3DMode())
        return;
    for (RyFunction5& function : m_functions)
        function.intersections.clear();
    m_intersections.clear();

    const int count = m_functions.size();
    QVector<bool> eligible(count);
    for (int i = 0; i < count; ++i)
        eligible[i] = m_functions.at(i).isValid && RyLocus(m_functions.at(i)).takesPartInCrossings();

    for (int a = 0; a < count; ++a) {
        if (!eligible.at(a))
            continue;
        _searchChainCorners(a);
        for (int b = a + 1; b < count; ++b) {
            if (!eligible.at(b))
                continue;
            RyFunction5& first = m_functions[a];
            RyFunction5& second = m_functions[b];
            RegenerateIntersectionsHelper(a, b);
            // Only the first two branches of an entry drawn as several curves
            // (plus-minus signs, the bounds of a chain of inequalities) are
            // searched, in the order first/first, second/first,
            // second/second, first/second.
            const bool firstBranches = hasSecondBranch(first);
            const bool secondBranches = hasSecondBranch(second);
            if (firstBranches && !secondBranches) {
                first.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                first.SetActiveExec(0, true);
            } else if (secondBranches && !firstBranches) {
                second.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(0, true);
            } else if (firstBranches && secondBranches) {
                first.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                first.SetActiveExec(0, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(0, true);
            }
            // Each link of a chain of inequalities is a curve of its own
            // (1 ≤ x² + y² ≤ 4: two circles, each in two halves): the
            // arrays beyond the first two are searched too, after them.
            const int searchedA = firstBranches ? 2 : 1;
            const int searchedB = secondBranches ? 2 : 1;
            const int arraysA = first.relationLinks.isEmpty() ? searchedA : first.execArrays.size();
            const int arraysB = second.relationLinks.isEmpty() ? searchedB : second.execArrays.size();
            for (int i = 0; i < arraysA; ++i) {
                for (int j = 0; j < arraysB; ++j) {
                    if (i < searchedA && j < searchedB)
                        continue;
                    first.SetActiveExec(i, true);
                    second.SetActiveExec(j, true);
                    RegenerateIntersectionsHelper(a, b);
                }
            }
            if (arraysA > searchedA || arraysB > searchedB) {
                first.SetActiveExec(0, true);
                second.SetActiveExec(0, true);
            }
        }
    }
}

void RyGraphWidget::RegenerateIntersectionsHelper(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_functions.size() || b >= m_functions.size() || a == b)
        return;
    _searchCrossings(m_functions[a], a, m_functions[b], b);
}

void RyGraphWidget::_searchChainCorners(int a)
{
    RyFunction5& chain = m_functions[a];
    const QVector<RyRelationLink>& links = chain.relationLinks;
    if (links.size() < 2)
        return;
    // The link whose boundary an array is: the last one it starts at or
    // after (a link solved with plus-minus signs has several arrays).
    const auto linkOf = [&links](int array) {
        int link = 0;
        for (int i = 0; i < links.size(); ++i) {
            if (links.at(i).firstArray <= array)
                link = i;
        }
        return link;
    };
    // The other link is read from a copy of the entry with its array
    // active, as the same curve typed on a line of its own would be.
    RyFunction5 other(chain);
    const int arrays = chain.execArrays.size();
    for (int i = 0; i < arrays; ++i) {
        for (int j = i + 1; j < arrays; ++j) {
            if (linkOf(i) == linkOf(j))
                continue;
            chain.SetActiveExec(i, true);
            other.SetActiveExec(j, true);
            _searchCrossings(chain, a, other, a);
        }
    }
    chain.SetActiveExec(0, true);
}

void RyGraphWidget::_searchCrossings(RyFunction5& first, int a, RyFunction5& second, int b)
{
    if (!first.currentPoints || !second.currentPoints)
        return;
    // The searches read the curves as they are selected and change neither
    // function, so the lists stay where they are.
    if (first.currentPoints->entries.isEmpty() || second.currentPoints->entries.isEmpty())
        return;
    const bool onEquation = first.relation == OP_EQUAL || second.relation == OP_EQUAL;
    const qint16 boundaryCount = qint16(int(first.isSystemRelation) + int(second.isSystemRelation));

    // Two finds are one crossing where they lie within a billionth of the
    // window of each other, or within the rounding of the places far from 0:
    // closer crossings no tip tells apart, and a window a billionth wide
    // still shows each of its own.
    const RyPoint span(m_plane.xAxis->drawMax() - m_plane.xAxis->drawMin(),
        m_plane.yAxis->drawMax() - m_plane.yAxis->drawMin());
    const double xSame = SameCrossingPart * span.x;
    const double ySame = SameCrossingPart * span.y;
    const auto sameCrossing = [xSame, ySame](const RyPoint& p, const RyPoint& q) {
        // The rounding of the places themselves, as a value of slope 1.
        const double placeX = Noise::placeRounding(std::max(std::abs(p.x), std::abs(q.x)), 1);
        const double placeY = Noise::placeRounding(std::max(std::abs(p.y), std::abs(q.y)), 1);
        return std::abs(p.x - q.x) <= std::max(xSame, placeX)
            && std::abs(p.y - q.y) <= std::max(ySame, placeY);
    };
    const RyLocus firstLocus(first);
    const RyLocus secondLocus(second);
    // Stores a meeting unless it is known already; false once the page's
    // list is full. Curves that touch are listed too, but not where they
    // touch the page's boundary relations. Where two inequalities'
    // boundaries touch, the page lists the point, and their regions take it
    // for no corner: the functions' lists, which the regions walk, keep the
    // crossings alone.
    const auto store = [&](const RyLocus::Meeting& meeting) {
        if (meeting.touch && boundaryCount != 0)
            return true;
        if (m_intersections.size() >= MaxIntersections)
            return false;
        const RyPoint& crossing = meeting.point;
        const bool known = std::any_of(m_intersections.cbegin(), m_intersections.cend(),
            [&](const RyPointOfInterest& found) { return sameCrossing(found.point, crossing); });
        if (known || !firstLocus.HasValueAt(crossing) || !secondLocus.HasValueAt(crossing))
            return true;
        RyPointOfInterest entry;
        entry.point = crossing;
        // A crossing off the plot, where the curves are not drawn, has no
        // place on the page.
        RyPoint screen(UndefinedNumber, UndefinedNumber);
        m_plane.PlotPoint(crossing, screen);
        entry.screenPoint = QPointF(screen.x, screen.y);
        entry.type = POI_INTERSECTION;
        entry.fn = qint16(a);
        entry.fn2 = qint16(b);
        entry.id = qint16(m_intersections.size());
        entry.onEquation = onEquation;
        entry.boundaryCount = boundaryCount;
        entry.knownTo = meeting.knownTo;
        m_intersections.append(entry);
        if (meeting.touch && !onEquation)
            return true;
        entry.segment = qint16(meeting.sample);
        first.intersections.append(entry);
        // Two links of one chain meet: the entry's list holds the corner
        // once, on the first link's sample.
        if (a == b)
            return true;
        entry.fn = qint16(b);
        entry.fn2 = qint16(a);
        entry.segment = qint16(meeting.otherSample);
        second.intersections.append(entry);
        return true;
    };
    firstLocus.Meetings(secondLocus, span, store);
}

void RyGraphWidget::GeneratePiecewiseDefinedLines()
{
    if (in3DMode())
        return;
    m_piecewiseLines.clear();
    const int count = m_functions.size();
    for (int i = 0; i < count; ++i) {
        if (!joinsPieces(m_functions.at(i)))
            continue;
        for (int k = 0; k < count; ++k) {
            if (k == i || !joinsPieces(m_functions.at(k)))
                continue;
            RyFunction5& ending = m_functions[i];
            RyFunction5& starting = m_functions[k];
            const double upper = ending.domain.high;
            const double lower = starting.domain.low;
            if (!(std::abs(upper - lower) <= 1e-8))
                continue;
            RyPen pen = ending.options.Pen;
            pen.setStyle(Qt::DotLine);
            pen.setColor(QColor(128, 128, 128));
            // From where one curve ends to where the next begins: at an
            // open end, or one without a value, where the curve tends to.
            const RyPoint from = m_plane.S(ending.DomainEndPoint(false));
            const RyPoint to = m_plane.S(starting.DomainEndPoint(true));
            m_piecewiseLines.append(RyDomainOverlay(RyDomainOverlay::DottedLine, QPointF(from.x, from.y),
                QPointF(to.x, to.y), ending.options.EndCircleSize, pen));
        }
    }
}

bool RyGraphWidget::FindPOI(QPoint pixel)
{
    m_foundPoints.clear();
    for (int j = 0; j < m_functions.size(); ++j) {
        RyFunction5& function = m_functions[j];
        if (function.isValid)
            pointsOfInterestNear(function, QPointF(pixel), m_foundPoints, j);
    }
    std::sort(m_foundPoints.begin(), m_foundPoints.end(), POICompare);
    return !m_foundPoints.isEmpty();
}

RyPointOfInterest RyGraphWidget::FindPointOfIntersection(RyAllFormatPoint pointer)
{
    // The nearest crossing within the pointer's reach (under 10 squared
    // pixels), not the first: crossings a few pixels apart each name their
    // own pixel.
    const QPoint pixel = pointer.pixelPosition;
    const RyPointOfInterest* nearest = nullptr;
    double nearestDistance = 10;
    for (const RyPointOfInterest& crossing : qAsConst(m_intersections)) {
        const RyPoint screen(crossing.screenPoint);
        const double dx = screen.x - pixel.x();
        const double dy = screen.y - pixel.y();
        const double distance = dx * dx + dy * dy;
        if (distance < nearestDistance && crossing.boundaryCount == 0) {
            nearest = &crossing;
            nearestDistance = distance;
        }
    }
    return nearest ? *nearest : RyPointOfInterest();
}

void RyGraphWidget::DrawPOI(QPainter* painter, double)
{
    if (!painter)
        return;
    constexpr double MarkerSize = 15;
    RyPointMark1 marker;
    const QColor crossingColour(50, 50, 0);
    marker.pen = markerPen(crossingColour);
    marker.brush = QBrush(crossingColour, Qt::SolidPattern);
    for (const RyPointOfInterest& crossing : qAsConst(m_intersections)) {
        if (crossing.boundaryCount == 0)
            marker.Draw(painter, RyPoint(crossing.screenPoint.x(), crossing.screenPoint.y()), PointCircle,
                MarkerSize);
    }
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (!function.isValid || function.isSystemRelation)
            continue;
        QColor colour = function.options.Pen.color();
        marker.pen = markerPen(colour);
        colour.setAlpha(120);
        marker.brush = QBrush(colour, Qt::SolidPattern);
        for (const RyPointOfInterest& point : function.pointsOfInterest) {
            switch (point.type) {
            case POI_NOT_FOUND:
            case POI_POINT_DISCONTINUITY:
            case POI_VERTICAL_ASYMPTOTE:
            case POI_HORIZONTAL_ASYMPTOTE:
            case POI_OBLIQUE_ASYMPTOTE:
            case POI_SLOPE_FIELD:
                continue;
            default:
                marker.Draw(
                    painter, RyPoint(point.screenPoint.x(), point.screenPoint.y()), PointCircle, MarkerSize);
            }
        }
    }
}

void RyGraphWidget::DrawHighlightPOI(QPainter* painter, RyAnnotation& annotation, double scale)
{
    if (!painter || !m_plane.xAxis || !m_plane.yAxis)
        return;
    RyPointOfInterest poi;
    poi.LoadFromTipString(RyParameterString(annotation.ParameterString));
    const QColor colour = annotation.Options.AnchorPen.color();
    const RyPoint p = annotation.AnchorPoint;
    const auto dashedPen = [&colour](double width) {
        RyPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(width);
        return pen.qPen();
    };
    const auto screen = [this](RyPoint q) { return m_plane.S(q).toQPointF(); };
    const auto line = [&](RyPoint a, RyPoint b, double width) {
        painter->setPen(dashedPen(width));
        painter->drawLine(screen(a), screen(b));
    };
    // A line of the plot: only its part on the plot, nothing when it misses.
    const auto plotLine = [&](bool onPlot, const QLineF& part, double width) {
        if (!onPlot)
            return;
        painter->setPen(dashedPen(width));
        painter->drawLine(part);
    };
    QLineF part;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    switch (annotation.ObjectType) {
    case POI_POINT:
    case POI_COMPLEX_POINT:
    case POI_HIT_MARKED_POINT:
        // Construction lines to both axes.
        line(p, RyPoint(0, p.y), 1);
        line(p, RyPoint(p.x, 0), 1);
        break;
    case POI_VECTOR_POINT:
    case POI_COMPLEX_CIS_POINT: {
        // The angle from the positive x direction to the point, and its radius.
        const QPointF o = screen(RyPoint(0, 0));
        const QPointF q = screen(p);
        const double distance = std::hypot(q.x() - o.x(), q.y() - o.y());
        const double radius = std::sqrt(double(qint64(std::pow(std::min(0.33333 * distance, 500.0), 2))));
        painter->setPen(dashedPen(1));
        // The origin itself has no direction: only the line, no arc.
        if (radius > 0) {
            const double angle = std::atan2(o.y() - q.y(), q.x() - o.x()) * 180 / M_PI;
            const double span = angle < 0 ? angle + 360 : angle;
            const QRectF box(o.x() - radius, o.y() - radius, 2 * radius, 2 * radius);
            painter->drawArc(box, 0, qRound(span * 16));
        }
        painter->drawLine(q, o);
        break;
    }
    case POI_VERTICAL_ASYMPTOTE:
        plotLine(m_plane.PlotSegment(
                     RyPoint(p.x, m_plane.yAxis->drawMax()), RyPoint(p.x, m_plane.yAxis->drawMin()), part),
            part, 1);
        break;
    case POI_HORIZONTAL_ASYMPTOTE:
        plotLine(m_plane.PlotSegment(
                     RyPoint(m_plane.xAxis->drawMin(), p.y), RyPoint(m_plane.xAxis->drawMax(), p.y), part),
            part, 1.5);
        break;
    case POI_OBLIQUE_ASYMPTOTE:
        plotLine(m_plane.PlotLine(poi.parameter, poi.point.y, part), part, 1.5);
        break;
    case POI_HIT_INTEGRAL:
        break;
    default: {
        bool small = false;
        switch (annotation.ObjectType) {
        case POI_HIT_TANGENT:
        case POI_ON_FUNCTION:
        case POI_ON_PARAMETRIC_FUNCTION:
        case POI_SLOPE_FIELD:
        case POI_ON_FIRST_DERIVATIVE:
        case POI_ON_SECOND_DERIVATIVE:
        case POI_HIT_RULER:
            small = true;
            break;
        default:
            break;
        }
        RyPointMark1 marker;
        marker.pen = markerPen(colour);
        QColor fill = colour;
        fill.setAlpha(120);
        marker.brush = QBrush(fill, Qt::SolidPattern);
        // A point off the plot is not marked at the plot's edge.
        if (RyPoint at; m_plane.PlotPoint(p, at))
            marker.Draw(painter, at, PointCircle, scale * (small ? 25 : 50));
        break;
    }
    }
    painter->restore();
}
