// Painting a graph page: the full paint, the thumbnail and the drawing of
// plane or space with everything on them.

#include "canvas/RyGraphWidget.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyG5UiInterface.h"
#include "core/DebugLog.h"
#include "core/RyConstantSet.h"

#include <QPainter>

#include <algorithm>

bool RyGraphWidget::_layOutAndRegenerate(QPainter* painter, QRect rect)
{
    // The ranges the end of this paint brings in step are taken before the
    // layout, from the side the page showed when they were edited: laid out
    // with the others, the first picture after such an edit would differ
    // from the next.
    const bool threeD = in3DMode();
    syncronizeAxesAndSpace();
    SetRect(painter, 1, m_adjustTables, rect);
    bool changed = ForceRegenerate();
    // Only the compile tells whether the page is 3D. A page that turned to
    // or from 3D was laid out for what it was: lay it out for what it is and
    // regenerate it on that layout, so that its first picture is not drawn
    // in a space or on a plane never laid out.
    if (in3DMode() != threeD) {
        syncronizeAxesAndSpace();
        SetAllChange();
        SetRect(painter, 1, m_adjustTables, m_referenceRect);
        changed = ForceRegenerate() || changed;
    }
    return changed;
}

void RyGraphWidget::paint(QPainter* painter, QRect rect)
{
    const bool changed = _layOutAndRegenerate(painter, rect);
    if (!m_drawingEnabled)
        return;
    DrawInstructions(painter, 1, false);
    if (painter && painter->isActive()) {
        if (m_annotations) {
            if (changed)
                updateAnnotations();
            placeAnnotationAnchors();
            m_annotations->Draw(painter, 1.0, QRectF(rect));
        }
    }
    if (NeedsController())
        emit constantFound();
    emit setRectCalled();
    syncronizeAxesAndSpace();
}

void RyGraphWidget::drawPointerTip(QPainter* painter, QRect rect)
{
    if (!m_drawingEnabled || !painter || !painter->isActive())
        return;
    // The tip follows the page: an edit, an undo or a constant changed
    // since the pointer came to rest may have moved or changed what it
    // names. Its box is kept inside the page.
    m_controller->RefreshTip(this, m_tip, &m_annotationOptions);
    m_tip.Draw(painter, 1.0 / displayFactor(), QRectF(rect));
}

void RyGraphWidget::drawThumb(QPainter* painter, QColor background, int x, int y, int width, int height)
{
    if (!painter)
        return;
    const QRect remembered = m_referenceRect;
    painter->resetTransform();
    painter->setPen(QPen(background));
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    painter->drawRect(x, y, width, height);
    painter->setRenderHint(QPainter::Antialiasing);

    const int w = remembered.width();
    const int h = remembered.height();
    const bool drawable = w > 0 && h > 0;
    if (drawable) {
        const double s = std::min(double(width) / w, double(height) / h);
        painter->translate(x + int((width - w * s) * 0.5), y + int((height - h * s) * 0.5));
        painter->scale(s, s);
    }
    _layOutAndRegenerate(painter, remembered);
    if (drawable)
        DrawInstructions(painter, 1, true);
    m_referenceRect = remembered;
    if (m_annotations && painter->isActive()) {
        placeAnnotationAnchors();
        m_annotations->Draw(painter, 1.0, QRectF(remembered));
    }
}

bool RyGraphWidget::DrawInstructions(QPainter* painter, int scale, bool thumbnail)
{
    m_options.planeOptions.SizeFactor = m_options.planeSizeFactor;
    const bool result = RegenerateFunctionsPartB(m_constants, m_anyComplex);
    if (!painter || !painter->isActive())
        return result;
    DrawRegions(painter, scale);
    if (in3DMode())
        _draw3D(painter, scale);
    else
        _draw2D(painter, scale, thumbnail);
    return result;
}

void RyGraphWidget::_draw3D(QPainter* painter, int scale)
{
    qCDebug(ryDebug) << "RyGraphWidget Draw3D";
    m_options.spaceOptions.SizeFactor = scale;
    m_space.addAxesElements();
    m_space.addGridElements();
    const bool solids = m_integrals.need3D();
    for (int i = 0; i < m_functions.size(); ++i) {
        RyFunction5& function = m_functions[i];
        const RyFunctionComponents& kind = function.components;
        // Beside a solid of revolution only surfaces are shown.
        if (solids && !(kind.typed && !kind.unclassified && kind.surface))
            continue;
        const bool ownDerivative = function.options.ShowDerivative;
        if (m_showAllDerivatives)
            function.options.ShowDerivative = true;
        m_space.addDrawingElements(function.elements3D, i);
        function.options.ShowDerivative = ownDerivative;
    }
    m_integrals.addDrawingElementsToSpace(&m_space);
    m_space.draw(painter);
}

void RyGraphWidget::_draw2D(QPainter* painter, int scale, bool thumbnail)
{
    m_plane.options.SizeFactor = scale;
    m_plane.DrawBackground(painter);
    if (m_plane.options.gridOptions.ShowGrid)
        m_plane.DrawGrid(painter);
    _drawOverlays(painter, PaintedUnderAxes, scale);
    m_plane.DrawB(painter, m_anyComplex, thumbnail);
    // Tables stay whole on the page, wherever their origins lie on it now.
    m_tables.SetPageArea(m_referenceRect);
    _drawOverlays(painter, PaintedUnderCurves, scale);

    m_domainMarks.clear();
    const int family = m_constants->familyIndex();
    for (RyFunction5& function : m_functions) {
        const bool ownDerivative = function.options.ShowDerivative;
        if (m_showAllDerivatives)
            function.options.ShowDerivative = true;
        if (family >= 0)
            function.DrawFamily(painter, m_domainMarks, family, m_constants->familyFade(),
                m_constants->graded(), scale, false);
        else
            function.DrawCurve(painter, m_domainMarks, 255, function.options.Pen.widthF(), scale, false);
        function.options.ShowDerivative = ownDerivative;
    }

    _drawOverlays(painter, PaintedOverCurves, scale);
    DrawDomainOverlays(painter, scale);
    m_controller->DrawTempIntegral(painter);
    m_controller->DrawTempRuler(painter);
    m_controller->DrawTempArc(painter);
    m_controller->DrawTempDertivative(painter);
    m_controller->DrawSelectRect(painter);
}

template <std::size_t Count>
void RyGraphWidget::_drawOverlays(QPainter* painter, const RyOverlayKind (&kinds)[Count], int scale)
{
    for (const RyOverlayKind kind : kinds)
        overlayList(kind).Draw(painter, &m_plane, m_constants, scale, false);
}

void RyGraphWidget::DrawDomainOverlays(QPainter* painter, double scale)
{
    const bool join = m_options.JoinDomainJumps;
    if (join) {
        for (const RyDomainOverlay& line : qAsConst(m_piecewiseLines))
            line.Draw(painter, scale);
    }
    // Closed ends last: where one piece ends in a closed circle and the
    // next in an open one at the same point, the function has its value
    // there, and the point is seen filled whatever the order of the entries.
    for (const bool closedEnds : { false, true }) {
        for (const RyDomainOverlay& mark : qAsConst(m_domainMarks)) {
            if ((mark.kind == RyDomainOverlay::ClosedEnd) == closedEnds
                && (join || mark.kind != RyDomainOverlay::DottedLine))
                mark.Draw(painter, scale);
        }
    }
}
