#include "canvas/RyGraphWidget.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyG5UiInterface.h"
#include "core/DebugLog.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstantSet.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <utility>

RyGraphWidget::RyGraphWidget(
    RyConstantSet* constants, bool createUndo, bool withAnnotationList, double zoom, QWidget* parent)
    : RyGraphicBase(parent)
    , m_constants(constants)
    , m_hasAnnotationList(withAnnotationList)
{
    if (!m_constants) {
        m_constants = m_ownConstants = new RyConstantSet;
        m_ownsConstants = true;
    }
    m_form.setupUi(this);
    if (createUndo)
        this->createUndo();
    if (withAnnotationList)
        m_annotations = new RyAnnotationList;

    m_controller = new RyG5UiInterface(m_toolMode, m_pointedAnnotation, m_annotations);
    connect(m_controller, &RyG5UiInterface::movingFocus, this, &RyGraphicBase::movingFocus);
    connect(m_controller, &RyG5UiInterface::editedFunctions, this, &RyGraphWidget::handleEditedFunction);
    connect(m_controller, &RyG5UiInterface::forceUpdate, this, &RyGraphWidget::modifyUpdate);
    m_controller->setZoom(zoom);

    setContextMenuPolicy(Qt::PreventContextMenu);
    // The options read the settings as they were made; reading them again
    // would give the same.
    Initialize(&m_options);
    setMouseTracking(true);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    setAutoFillBackground(true);

    m_annotationOptions.readSettings(QStringLiteral("Annotation"));
    m_annotationOptions.EquationOptions.useStandardFont = false;

    connect(&m_rotationTimer, &QTimer::timeout, this, &RyGraphWidget::performAnimation);
    connect(this, &RyGraphicBase::stateChanged, this, qOverload<>(&RyGraphWidget::SetAllChange));
}

RyGraphWidget::~RyGraphWidget()
{
    qCDebug(ryDebug) << "~RyGraphWidget()";
    delete m_controller;
    if (m_hasAnnotationList)
        delete m_annotations;
    // Only the set the page made: m_constants may be another one by now.
    delete m_ownConstants;
    // The space deletes the elements the functions refer to; the functions
    // only forget them.
}

RyGraphWidget& RyGraphWidget::operator=(const RyGraphWidget& other)
{
    if (this == &other)
        return *this;
    for (const RyOverlayKind kind : AllOverlayKinds)
        this->*overlayKind(kind).current = other.*overlayKind(kind).current;
    m_functions = other.m_functions;
    // What this page kept was made from its own functions.
    m_keptBoundaryRelations.clear();
    m_keptAnalysis.reset();
    m_domainMarks = other.m_domainMarks;
    m_piecewiseLines = other.m_piecewiseLines;
    m_options = other.m_options;
    m_planeMouseRects = other.m_planeMouseRects;
    m_plane = other.m_plane;
    // The rulers and arc lengths stay this page's own.
    for (const RyOverlayKind kind : AllOverlayKinds) {
        const RyOverlayKindRow& row = overlayKind(kind);
        if (row.deepCopy)
            row.deepCopy(row.list(*this), row.list(const_cast<RyGraphWidget&>(other)));
    }
    m_foundPoints = other.m_foundPoints;
    m_referenceRect = other.m_referenceRect;
    m_regions = other.m_regions;
    m_dotGrid = other.m_dotGrid;
    m_showAllDerivatives = other.m_showAllDerivatives;
    m_editedChange = other.m_editedChange;
    m_displayChange = other.m_displayChange;
    m_layoutChange = other.m_layoutChange;
    m_generalChange = other.m_generalChange;
    m_intersections = other.m_intersections;
    if (m_annotations)
        m_annotations->deepCopy(other.m_annotations);
    // The copies are bound to the other page's plane, space and constants
    // until this page's next regeneration binds them here; until then they
    // must not point at the other page.
    BindFunctions();
    return *this;
}

void RyGraphWidget::Initialize(RyOptionGraph4* options)
{
    if (options)
        m_options = *options;
    else
        m_options.Initialize();
    m_plane.Initialise(m_options.planeOptions);
    m_space.setAngleSystem(m_plane.AngleSystem());
    m_space.Initialise(m_options.spaceOptions);
    m_showAllDerivatives = false;
}

void RyGraphWidget::SetRect(QPainter* painter, int scale, bool adjustTables, QRect rect)
{
    if (!painter)
        return;
    // An inactive painter has no device to measure on: the rectangle and
    // the flags change, nothing is laid out.
    QPaintDevice* device = painter->isActive() ? painter->device() : nullptr;
    if (device)
        GLOBAL_ReportedDPI = device->logicalDpiX();
    // The reference rectangle stays the rectangle the page was given: the
    // plane alone is laid out in what the tables leave of it. Stored
    // shrunk, every later paint with the reference rectangle (widget,
    // pictures, thumbnails) would take the tables' margins again.
    QRect layout = rect;
    if (adjustTables) {
        m_tables.AdjustDrawWindow(layout, scale);
        m_layoutChange = true;
    }
    const bool sameRect = rect == m_referenceRect;
    if (sameRect && !m_editedChange && !m_displayChange && !m_layoutChange)
        return;
    if (!sameRect) {
        if (rect.bottom() - rect.top() + 1 <= 0)
            rect.setBottom(rect.top() + 9);
        // The 3D view is fitted to the size of the page it is drawn on. A
        // page laid out at another size than before (a page selected after
        // the document area changed, or merged from another window) is
        // fitted afresh, as the selected page is when the window is resized;
        // the view stored with a page is kept while its size is.
        if (m_referenceRect.isValid() && rect.size() != m_referenceRect.size())
            m_space.refitRequested = true;
        m_referenceRect = rect;
        const int horizontalDpi = device ? device->logicalDpiX() : reportedDPI();
        const int verticalDpi = device ? device->logicalDpiY() : reportedDPI();
        m_widthMM = horizontalDpi > 0 ? int(rect.width() * 25.4 / horizontalDpi) : 0;
        m_heightMM = verticalDpi > 0 ? int(rect.height() * 25.4 / verticalDpi) : 0;
        m_aspectRatio = double(rect.width() / rect.height());
    }
    // A page without height, or tables that take all of it, leave the plane
    // 10 pixels.
    if (layout.height() <= 0)
        layout.setBottom(layout.top() + 9);
    if (layout.width() <= 0 && rect.width() > 0)
        layout.setRight(layout.left() + 9);

    if (in3DMode()) {
        m_plane.Initialise(m_options.planeOptions);
        m_space.setAngleSystem(m_plane.AngleSystem());
        m_space.Initialise(m_options.spaceOptions);
        m_options.spaceOptions.SizeFactor = scale;
        if (device) {
            // Integrals take their sample spacing from the plane's mapping,
            // also on a page that was never shown in 2D.
            RyPlaneMouseRects planeRects;
            m_plane.options.SizeFactor = scale;
            m_plane.SetRect(layout, painter, planeRects);
            m_space.SetRect(layout, painter, m_planeMouseRects);
        }
    } else if (device) {
        m_plane.options = m_options.planeOptions;
        m_plane.options.SizeFactor = scale;
        m_plane.SetRect(layout, painter, m_planeMouseRects);
    } else {
        m_plane.Initialise(m_options.planeOptions);
    }
    if (!sameRect)
        m_layoutChange = true;
}

bool RyGraphWidget::SetConstants(RyConstantSet* constants)
{
    // Without a set the page could evaluate nothing: it keeps the one it has.
    if (!constants)
        return false;
    m_constants = constants;
    connect(
        constants, &RyConstantSet::constantChanged, this, &RyGraphicBase::updateAll, Qt::UniqueConnection);
    return true;
}

QString RyGraphWidget::canvasSize() const
{
    return QStringLiteral("%1mm x %2mm").arg(m_widthMM).arg(m_heightMM);
}

void RyGraphWidget::setZoom(double zoom)
{
    RyGraphicBase::setZoom(zoom);
    m_controller->setZoom(zoom);
}

QString RyGraphWidget::report() const
{
    if (m_functions.isEmpty())
        return QStringLiteral("Empty");
    return m_functions.first().options.Entered;
}

void RyGraphWidget::UpdateExtendedOptions(RyOptionGraph4& preferences)
{
    m_options.FRAgree = preferences.FRAgree;
    m_options.FRDivisions = preferences.FRDivisions;
    m_options.ReplacePlusMinusOnDisplay = preferences.ReplacePlusMinusOnDisplay;
    m_options.RightClickOnAxes = preferences.RightClickOnAxes;
    m_options.typeToEnter = preferences.typeToEnter;
    m_options.JoinDomainJumps = preferences.JoinDomainJumps;
    m_options.findExactValues = preferences.findExactValues;
    m_options.mode3D = preferences.mode3D;

    const auto copyMarkSizes = [](RyOptionFunction4& to, const RyOptionFunction4& from) {
        to.EndCircleSize = from.EndCircleSize;
        to.VectorArrowSize = from.VectorArrowSize;
        to.OutOfRangeArrowSize = from.OutOfRangeArrowSize;
        to.PointDiscontinuitySize = from.PointDiscontinuitySize;
        to.UKPolar = from.UKPolar;
    };
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        copyMarkSizes(m_options.functionStyles[i], preferences.functionStyles[i]);
    for (RyFunction5& function : m_functions)
        copyMarkSizes(function.options, preferences.functionStyles[0]);

    RyOptionPlane5& plane = m_options.planeOptions;
    const RyOptionPlane5& wanted = preferences.planeOptions;
    plane.KeyZoomRatio = wanted.KeyZoomRatio;
    plane.FillBackground = wanted.FillBackground;
    plane.BackgroundColor = wanted.BackgroundColor;
    plane.ShowOriginRadius = wanted.ShowOriginRadius;
    const auto copyAxis = [](RyOptionAxis5& to, const RyOptionAxis5& from) {
        to.BreakWidth = from.BreakWidth;
        to.BreakHeight = from.BreakHeight;
        to.TickStyle = from.TickStyle;
        to.AxisPipSize = from.AxisPipSize;
        to.ArrowSize = from.ArrowSize;
        to.ExpandScaleForArrows = from.ExpandScaleForArrows;
        to.restrictGraphToGrid = from.restrictGraphToGrid;
        to.LargeGrid = from.LargeGrid;
        to.BlankUnderScale = from.BlankUnderScale;
    };
    copyAxis(plane.xAxisOptions, wanted.xAxisOptions);
    copyAxis(plane.yAxisOptions, wanted.yAxisOptions);
}

void RyGraphWidget::syncronizeAxesAndSpace()
{
    RyOptionPlane5& plane = m_options.planeOptions;
    RyOptionSpace3D& space = m_options.spaceOptions;
    if (in3DMode()) {
        plane.xAxisOptions.shallowCopy(space.xAxisOptions);
        plane.yAxisOptions.shallowCopy(space.yAxisOptions);
    } else {
        space.xAxisOptions.shallowCopy(plane.xAxisOptions);
        space.yAxisOptions.shallowCopy(plane.yAxisOptions);
    }
}

void RyGraphWidget::setUsingInDraw()
{
    m_controller->setUsingInDraw(true);
}

RankOrder RyGraphWidget::OrderAt(double x)
{
    RankOrder order;
    const int count = m_functions.size();
    const int ranked = std::min(count, int(RankOrder::Positions));
    // (rank, value) in ascending value; a function without a value at x is
    // ranked as count + 1.
    QVector<std::pair<qint32, double>> ranks;
    for (int i = 0; i < ranked; ++i) {
        const double y = m_functions.at(i).Gety(x);
        const qint32 rank = y == RyFunction5::NoYFound ? qint32(count + 1) : qint32(i);
        auto at = std::find_if(ranks.begin(), ranks.end(), [y](const auto& r) { return r.second > y; });
        ranks.insert(at, std::make_pair(rank, y));
    }
    for (int i = 0; i < RankOrder::Positions; ++i)
        order.ranks[i] = i < ranks.size() ? ranks.at(i).first : RankOrder::AnyRank;
    for (int i = 0; i + 1 < ranks.size(); ++i) {
        const double value = ranks.at(i).second;
        if (value == ranks.at(i + 1).second && value != RyFunction5::NoYFound)
            order.flags[i] = order.flags[i + 1] = 1;
    }
    return order;
}

void RyGraphWidget::selectAll()
{
    // Shown at once, by the keyboard as from the menu: a Delete must not
    // remove what the page does not show as selected.
    m_controller->SelectAll(this);
    updateAll();
}

void RyGraphWidget::SetAllChange(bool on)
{
    m_editedChange = m_displayChange = m_layoutChange = m_generalChange = on;
}

void RyGraphWidget::SetAllChange()
{
    SetAllChange(true);
}

void RyGraphWidget::performAnimation()
{
    const auto angle = [](bool negative, bool positive) {
        return positive ? RotationStep : negative ? -RotationStep : 0.0;
    };
    RyOptionSpace3D& view = m_options.spaceOptions;
    // Each turn also rebuilds the depth direction from the turned frame, so
    // that the depth order of the picture follows the view.
    view.rotateX(angle(m_options.rotateXAuto, m_options.rotateX2Auto));
    view.rotateY(angle(m_options.rotateYAuto, m_options.rotateY2Auto));
    view.rotateZ(angle(m_options.rotateZAuto, m_options.rotateZ2Auto));
    updateAll();
}

void RyGraphWidget::handleEditedFunction()
{
    emit editedFunction();
}

void RyGraphWidget::modifyUpdate()
{
    m_tip.Clear(true);
    updateAll();
    emit updateControllerToolbar();
}

void RyGraphWidget::_setHomeOrientation(void (RyOptionGraph4::*orientation)())
{
    (m_options.*orientation)();
    // A turn by nothing rebuilds the depth direction from the new frame.
    m_options.spaceOptions.rotateZ(0);
    m_space.refitRequested = true;
    updateAll();
}

void RyGraphWidget::setSpaceHomeOrientationzUp()
{
    _setHomeOrientation(&RyOptionGraph4::zUp);
}

void RyGraphWidget::setSpaceHomeOrientationzLeft()
{
    _setHomeOrientation(&RyOptionGraph4::zLeft);
}

void RyGraphWidget::setSpaceHomeOrientationzRight()
{
    _setHomeOrientation(&RyOptionGraph4::zRight);
}
