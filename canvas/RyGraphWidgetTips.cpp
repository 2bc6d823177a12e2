// The hover tips of a graph page: an annotation that names what lies under
// the pointer with live values behind placeholder keys ("$point", "$f1",
// ...), linked to it through the point of interest's tip text.

#include "canvas/RyGraphWidget.h"
#include "core/Colors.h"
#include "core/NumberText.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"

#include <QCoreApplication>

#include <cmath>

namespace
{

// Both check methods stamp this on the tip before they look at any case, so it is set even when
// they return false; GetPointOnPlaneTip leaves Origin as it finds it.
const QString TipOrigin = QStringLiteral("RyG4");

// Anchor styles of the tips.
constexpr RyAnchorType PlainAnchor = 0;
constexpr RyAnchorType PointAnchor = 5;
constexpr RyAnchorType CrossingAnchor = 6;

// How light the box of a tip is drawn against its curve's colour.
constexpr double TipBrushLightness = 0.9;

QString trTip(const char* text)
{
    return QCoreApplication::translate("RyGraphWidget", text);
}

// The end of every case: the object's tip text, the overlay it names (if
// any), the anchor, and linked, moving with its point and visible.
void finishTip(RyAnnotation& tip, const RyPointOfInterest& object, RyPoint anchor, QPointF screen,
    RyAnchorType style, RyGraphOverlay* overlay = nullptr)
{
    // Replaces the whole parameter string; the points-of-interest case therefore sets its own "fn"
    // after this call, not before.
    tip.ParameterString = object.SaveToTipString();
    // With the default null this also removes a link left on the same tip by an earlier case, so
    // that a curve's tip is not tied to a ruler hovered before.
    tip.LinkedOverlay = overlay;
    tip.UpdateAnchor(anchor, screen, style, 1.0);
    tip.Anchored = true;
    tip.Options.MoveWithPoint = true;
    tip.Visible = true;
}

void setPens(RyAnnotation& tip, const QColor& colour)
{
    tip.Options.RectPen.setColor(colour);
    tip.Options.AnchorPen.setColor(colour);
}

void setBrush(RyAnnotation& tip, const QColor& colour)
{
    tip.Options.RectBrush = QBrush(colour, Qt::SolidPattern);
}

} // namespace

// Decides by order: ruler, arc length, marked point, crossing, found points, integral, tangent and
// last the curve itself. The first case that matches fills the tip and returns true, so what is
// drawn on a curve wins over the curve. On false, just the "fn" parameter and Origin have been
// written here.
bool RyGraphWidget::CheckGraphTipRyD(RyAnnotation& tip, RyAllFormatPoint pointer)
{
    // Every test runs first, on every move, whichever case is then taken.
    const RyPointOfInterest crossing = FindPointOfIntersection(pointer);
    const RyPointOfInterest function = FindCloseFunction(pointer);
    const RyPointOfInterest integral = FindCloseIntegral(pointer);
    const RyPointOfInterest tangent = FindCloseTangentLine(pointer);
    const RyPointOfInterest marked = FindCloseMarkedPoint(pointer);
    const RyPointOfInterest ruler = FindCloseRuler(pointer);
    const RyPointOfInterest arc = FindCloseArcLength(pointer);

    tip.SetParameterString(QStringLiteral("fn"), -1);
    tip.Origin = TipOrigin;

    const RyAngleSystem angles = m_plane.AngleSystem();
    // Copied before a case calls Clear, so the numbers are written with the decimal places the tip
    // came in with.
    const int places = tip.Options.decimalPoint;
    const bool exactValues = m_options.findExactValues;
    RyOptionPOI* poiOptions = &m_options.poiOptions;
    // An index outside the list gives an invalid colour instead of a failed lookup; callers test
    // isValid() and otherwise set no colour of their own.
    const auto functionColour = [this](int i) {
        return i >= 0 && i < m_functions.size() ? m_functions.at(i).options.Pen.color() : QColor();
    };

    // The lookup happens in the initialiser, before the type is tested, so at() is also handed the
    // id of a search that found nothing. The case is taken when the type matches and the cast
    // gives an item.
    if (auto* item = dynamic_cast<RyGraphRuler*>(m_rulers.at(ruler.id));
        ruler.type == POI_HIT_RULER && item) {
        tip.Clear(true);
        tip.AddReplacement(QStringLiteral("$length"), item->length(exactValues));
        // The text holds the key and not the number; the number is in the replacement added above.
        // The cases below split their live values from their text in the same way.
        tip.setFromPlainText(QStringLiteral("$length"));
        tip.ObjectType = ruler.type;
        tip.FunctionIndex = ruler.fn;
        setPens(tip, item->options.pen.color());
        // The middle is averaged twice, in graph units for the anchor and in pixels for the
        // screen, the latter cut to whole pixels: ends at x 10 and 21 give pixel 15.
        const RyPoint middle(
            (item->startPoint.x + item->finishPoint.x) / 2, (item->startPoint.y + item->finishPoint.y) / 2);
        const QPointF screen(int((item->startScreenPoint.x + item->finishScreenPoint.x) / 2),
            int((item->startScreenPoint.y + item->finishScreenPoint.y) / 2));
        finishTip(tip, ruler, middle, screen, PlainAnchor, item);
        return true;
    }
    if (auto* item = dynamic_cast<RyArcLength*>(m_arcLengths.at(arc.id));
        arc.type == POI_HIT_ARC_LENGTH && item) {
        tip.Clear(true);
        tip.AddReplacement(QStringLiteral("$length"), ResultText(item->arcLength, -1));
        tip.AddReplacement(QStringLiteral("$start"), ResultText(item->startValue(), 4));
        tip.AddReplacement(QStringLiteral("$stop"), ResultText(item->stopValue(), 4));
        tip.setFromPlainText(QStringLiteral("Curve length\r\n$start to $stop\r\n= $length"));
        tip.ObjectType = arc.type;
        tip.FunctionIndex = arc.fn;
        setPens(tip, item->options.pen.color());
        finishTip(tip, arc, item->middlePoint, QPointF(item->middlePixel), PlainAnchor, item);
        return true;
    }
    // Tested before crossings and found points, so a mark placed on an intersection shows its own
    // tip.
    if (auto* item = dynamic_cast<RyMarkedPoint*>(m_markedPoints.at(marked.id));
        marked.type == POI_HIT_MARKED_POINT && item) {
        tip.Clear(true);
        QString text = QStringLiteral("$point");
        // The range test comes first in the chain, so that at() is not reached with an index
        // outside the list. A mark on a parametric curve gets a second line for the parameter;
        // other marks show the point alone.
        if (marked.fn >= 0 && marked.fn < m_functions.size()
            && m_functions.at(marked.fn).components.GetType() == FT_PARAMETRIC)
            text += QStringLiteral("\r\n$parameter");
        tip.AddReplacement(QStringLiteral("$point"), item->PointString());
        tip.AddReplacement(QStringLiteral("$parameter"), item->ParameterString());
        tip.setFromPlainText(text);
        tip.ObjectType = marked.type;
        tip.FunctionIndex = marked.fn;
        setPens(tip, item->options.color);
        finishTip(tip, marked, item->point, QPointF(int(item->screenPoint.x), int(item->screenPoint.y)),
            PointAnchor, item);
        return true;
    }
    if (crossing.type == POI_INTERSECTION) {
        const QString name = crossing.Description(poiOptions, false);
        tip.Clear(true);
        tip.AddReplacement(QStringLiteral("$point"),
            crossing.PointString(poiOptions, angles, exactValues, places, m_plane.valueResolution()));
        tip.setFromPlainText(name + QStringLiteral("\n$point"));
        tip.ObjectType = POI_INTERSECTION;
        // A crossing has no single curve to take a colour from, so the pens and the white box are
        // fixed, and no overlay is linked.
        setPens(tip, QColor(50, 50, 0));
        setBrush(tip, Qt::white);
        finishTip(tip, crossing, crossing.point, crossing.screenPoint, CrossingAnchor);
        return true;
    }
    // Unlike the searches at the top, this one runs just when the four cases above did not match.
    // It has to come before m_foundPoints is read, and the emptiness test guards first().
    if (FindPOI(pointer.pixelPosition) && !m_foundPoints.isEmpty()) {
        const RyPointOfInterest first = m_foundPoints.first();
        // Also serves the comparison below: as it yields text, two points count as the same when
        // they read the same, even if their values differ in digits that are not shown.
        const auto coordinates = [&](const RyPointOfInterest& poi) {
            return poi.PointString(poiOptions, angles, exactValues, places, m_plane.valueResolution());
        };
        const QString shown = coordinates(first);
        tip.Clear(true);
        QString text;
        // The names of the points the tip shows: those at the first one's
        // coordinates, as shown. A point found near the pointer elsewhere (a
        // turn of a curve that oscillates toward the first point) is not
        // named with coordinates that are not its own.
        for (const RyPointOfInterest& found : qAsConst(m_foundPoints)) {
            const QString name = found.Description(poiOptions, false);
            // Points named A and B at the first one's coordinates give the lines A, B and then the
            // key; a second A adds no line, since contains() finds the first.
            if (!text.contains(name) && coordinates(found) == shown)
                text += name + QStringLiteral("\n");
        }
        text += QStringLiteral("$point");
        tip.AddReplacement(QStringLiteral("$point"), shown);
        tip.setFromPlainText(text);
        tip.ObjectType = first.type;
        tip.FunctionIndex = first.fn;
        const QColor colour = functionColour(first.fn);
        if (colour.isValid()) {
            setPens(tip, colour);
            setBrush(tip, LightenColor(colour, TipBrushLightness));
        }
        finishTip(tip, first, first.point, first.screenPoint, CrossingAnchor);
        tip.SetParameterString(QStringLiteral("fn"), first.fn);
        if (first.type == POI_SLOPE_FIELD) {
            tip.AddReplacement(QStringLiteral("$slope"), ShownNumber(first.parameter, -1));
            tip.setFromPlainText(QStringLiteral("= $slope"));
            // finishTip has already passed CrossingAnchor, so the style is overridden here and not
            // before.
            tip.Options.AnchorType = PointAnchor;
        } else if (first.type == POI_VARIABLE_VALUE_PARAMETRIC) {
            tip.AddReplacement(QStringLiteral("$parameter"), ShownNumber(first.parameter, -1));
            tip.setFromPlainText(text + QStringLiteral("\nt = $parameter"));
            tip.Options.AnchorType = PointAnchor;
        }
        return true;
    }
    if (auto* item = dynamic_cast<RyIntegralFunction*>(m_integrals.at(integral.id));
        integral.type == POI_HIT_INTEGRAL && item) {
        tip.Clear(true);
        QString text = QStringLiteral("$equation = $integral");
        tip.AddReplacement(QStringLiteral("$equation"), m_integrals.Getequation(integral.id, m_constants));
        tip.AddReplacement(QStringLiteral("$integral"), m_integrals.Getintegral(integral.id, m_constants));
        // Without a differing area the tip stays at "$equation = $integral"; with one, a second
        // line such as "Area = $area" follows, its first word translated and its key not.
        if (m_integrals.GetAreaDifferent(integral.id)) {
            text += QStringLiteral("\n") + trTip("Area") + QStringLiteral(" = $area");
            tip.AddReplacement(QStringLiteral("$area"), m_integrals.Getarea(integral.id, m_constants));
        }
        tip.setFromPlainText(text);
        tip.ObjectType = POI_HIT_INTEGRAL;
        const QColor colour = functionColour(item->functionIndex);
        if (colour.isValid())
            setBrush(tip, LightenColor(colour, TipBrushLightness));
        finishTip(tip, integral, integral.point, integral.screenPoint, PlainAnchor, item);
        return true;
    }
    if (auto* item = m_tangents.at(tangent.id); tangent.type == POI_HIT_TANGENT && item) {
        tip.Clear(true);
        tip.AddReplacement(
            QStringLiteral("$equation"), m_tangents.GetDisplayDerivative(tangent.id, m_constants));
        tip.AddReplacement(
            QStringLiteral("$tangentline"), m_tangents.GetDisplayTangentLine(tangent.id, m_constants));
        tip.AddReplacement(
            QStringLiteral("$normalline"), m_tangents.GetDisplayNormalLine(tangent.id, m_constants));
        tip.setFromPlainText(QStringLiteral("$equation\n\n$tangentline\n\nNormal\n$normalline"));
        tip.ObjectType = POI_HIT_TANGENT;
        const QColor colour = functionColour(item->functionIndex);
        if (colour.isValid())
            setBrush(tip, LightenColor(colour, TipBrushLightness));
        finishTip(tip, tangent, tangent.point, tangent.screenPoint, PlainAnchor, item);
        return true;
    }
    if (function.fn >= 0 && function.fn < m_functions.size()) {
        const RyFunction5& hit = m_functions.at(function.fn);
        tip.Clear(true);
        QString text = QStringLiteral("$f1");
        // The heading goes before the key: "1st Derivative of", a new line, then $f1, which stands
        // for the function as entered and not for the derivative's formula.
        if (function.type == POI_ON_FIRST_DERIVATIVE)
            text.prepend(trTip("1st Derivative of") + QStringLiteral("\n"));
        else if (function.type == POI_ON_SECOND_DERIVATIVE)
            text.prepend(trTip("2nd Derivative of") + QStringLiteral("\n"));
        tip.AddReplacement(QStringLiteral("$f1"), hit.GetEnteredString(m_constants));
        tip.setFromPlainText(text);
        tip.ObjectType = function.type;
        tip.FunctionIndex = function.fn;
        setPens(tip, hit.options.Pen.color());
        setBrush(tip, LightenColor(hit.options.Pen.color(), TipBrushLightness));
        finishTip(tip, function, function.point, function.screenPoint, PointAnchor);
        return true;
    }
    return false;
}

// Both cases run, without an early return. When the pointer hits a function and a solid, the
// second block clears the tip and writes it anew, so the solid wins; the function's tip stays when
// no solid is hit.
bool RyGraphWidget::CheckGraphTip3D(RyAnnotation& tip, RyAllFormatPoint pointer)
{
    const RyPointOfInterest volume = FindCloseVolume(pointer);
    const RyPointOfInterest function = FindCloseFunction3D(pointer);
    tip.SetParameterString(QStringLiteral("fn"), -1);
    tip.Origin = TipOrigin;
    bool found = false;

    if (function.fn >= 0 && function.fn < m_functions.size()) {
        const RyFunction5& hit = m_functions.at(function.fn);
        tip.Clear(true);
        tip.FunctionIndex = function.fn;
        // A 3D tip knows no parametric or derivative kinds.
        tip.ObjectType = POI_ON_FUNCTION;
        tip.AddReplacement(QStringLiteral("$f1"), hit.GetEnteredString(m_constants));
        tip.setFromPlainText(QStringLiteral("$f1"));
        setPens(tip, hit.options.Pen.color());
        setBrush(tip, LightenColor(hit.options.Pen.color(), TipBrushLightness));
        // Pinned to the pointer's own pixel, not to function.screenPoint as the tip of a curve in
        // the plane is.
        finishTip(tip, function, function.point, QPointF(pointer.pixelPosition), PlainAnchor);
        found = true;
    }
    if (auto* item = dynamic_cast<RyIntegralFunction*>(m_integrals.at(volume.id));
        volume.type == POI_HIT_SOLID && item) {
        tip.Clear(true);
        tip.AddReplacement(QStringLiteral("$volume"), m_integrals.getVolume(volume.id, m_constants));
        tip.AddReplacement(QStringLiteral("$around"), m_integrals.getRotatedString(volume.id));
        tip.AddReplacement(QStringLiteral("$equation"), m_integrals.Getequation(volume.id, m_constants));
        // The translated part carries the key "$equation", so a translation must keep it unchanged
        // or the equation drops out. 0x2248 is the almost-equal sign, which marks the volume as an
        // approximation.
        tip.setFromPlainText(trTip("Volume of $equation\r\n") + QStringLiteral("$around\r\n") + QChar(0x2248)
            + QStringLiteral(" $volume"));
        tip.ObjectType = POI_HIT_SOLID;
        // value() gives a default function for an index outside the list, so the colour can be
        // read before the range test; that test then decides whether the colour is used.
        const QColor colour = m_functions.value(item->functionIndex).options.Pen.color();
        if (item->functionIndex >= 0 && item->functionIndex < m_functions.size())
            setBrush(tip, LightenColor(colour, TipBrushLightness));
        finishTip(tip, volume, volume.point, volume.screenPoint, PlainAnchor, item);
        found = true;
    }
    return found;
}

bool RyGraphWidget::GetPointOnPlaneTip(RyAnnotation& tip, RyAllFormatPoint pointer)
{
    // The pixel is turned into plane coordinates first, as the visibility test works on these. A
    // pointer outside the visible plane leaves before the tip is touched.
    const RyPoint at = m_plane.L(QPointF(pointer.pixelPosition));
    if (!m_plane.Visible(at))
        return true;
    RyPointOfInterest point;
    point.type = POI_POINT;
    point.point = m_plane.ToGrid(at, 1);
    // Taken back from the gridded point, not from the pointer, so that the anchor on the screen
    // and the printed coordinates belong to the same spot.
    point.screenPoint = m_plane.S(point.point).toQPointF();
    tip.Clear(true);
    tip.AddReplacement(QStringLiteral("$point"),
        point.PointString(&m_options.poiOptions, AS_DEGREES, m_options.findExactValues,
            tip.Options.decimalPoint, m_plane.valueResolution()));
    tip.setFromPlainText(trTip("Point on Plane") + QStringLiteral(" $point"));
    tip.ObjectType = POI_POINT;
    tip.FunctionIndex = -1;
    finishTip(tip, point, point.point, point.screenPoint, PlainAnchor);
    return true;
}
