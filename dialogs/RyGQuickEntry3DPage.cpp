#include "dialogs/RyGQuickEntry3DPage.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/AxisPageFields.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/QuickEntryAxes.h"
#include "dialogs/TypedNumberFields.h"
#include "plot/RySpace3D.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

RyGQuickEntry3DPage::RyGQuickEntry3DPage(RyGraphWidget* graph, QWidget* parent)
    : RyFunctionEntryPage(graph, false, parent)
{
    ui.setupUi(this);
    setFunctionEntry(ui.functionEntry, ui.equationwidget);
    m_axes[X].slider = ui.xSlider;
    m_axes[X].label = ui.xAxis;
    m_axes[X].maximum = ui.xMax;
    m_axes[Y].slider = ui.ySlider;
    m_axes[Y].label = ui.yAxis;
    m_axes[Y].maximum = ui.yMax;
    m_axes[Z].slider = ui.zSlider;
    m_axes[Z].label = ui.zAxis;
    m_axes[Z].maximum = ui.zMax;
    updateWidgets();

    connect(ui.xSlider, &QSlider::valueChanged, this, &RyGQuickEntry3DPage::xSlider);
    connect(ui.ySlider, &QSlider::valueChanged, this, &RyGQuickEntry3DPage::ySlider);
    connect(ui.zSlider, &QSlider::valueChanged, this, &RyGQuickEntry3DPage::zSlider);
    connect(ui.xMax, &QLineEdit::textChanged, this, &RyGQuickEntry3DPage::xMaxChanged);
    connect(ui.yMax, &QLineEdit::textChanged, this, &RyGQuickEntry3DPage::yMaxChanged);
    connect(ui.zMax, &QLineEdit::textChanged, this, &RyGQuickEntry3DPage::zMaxChanged);
    for (AxisState& state : m_axes) {
        const AxisState* shown = &state;
        state.markMaximum
            = markRefusedField(state.maximum, [this, shown]() { return shown->refusal(_angles()); });
    }
    connect(ui.angle.Degrees, &QRadioButton::toggled, this, &RyGQuickEntry3DPage::_angleUnitChanged);
    connectFunctionEntry();
    connectCurveStyle(ui.curve);
}

// The copy may be gone already: nothing of it is touched here.
RyGQuickEntry3DPage::~RyGQuickEntry3DPage() = default;

QString RyGQuickEntry3DPage::AxisState::refusal(RyAngleSystem angles) const
{
    return typedMaximumRefusal(
        maximum->text(), ratio, asStored ? std::optional(minText) : std::nullopt, angles);
}

RyAngleSystem RyGQuickEntry3DPage::_angles() const
{
    return RyAngleSystem(ui.angle.angleSystem());
}

void RyGQuickEntry3DPage::_angleUnitChanged()
{
    if (loading() || !graph())
        return;
    // A maximum typed as an expression of angles reads anew in the unit.
    setMinFromRatios();
    for (AxisState& state : m_axes)
        state.markMaximum();
    QWidget::repaint(placeRect(ui.axeswidget));
}

RyOptionAxis5& RyGQuickEntry3DPage::_spaceAxis(Axis axis) const
{
    RyOptionSpace3D& space = graph()->graphOptions().spaceOptions;
    return axis == X ? space.xAxisOptions : axis == Y ? space.yAxisOptions : space.zAxisOptions;
}

void RyGQuickEntry3DPage::setFirstKey(QString key)
{
    m_firstKey = key;
    updateWidgets();
}

void RyGQuickEntry3DPage::update()
{
    updateGraph();
    updateWidgets();
}

void RyGQuickEntry3DPage::updateGraph()
{
    updateSelectedFromWidgets();
    if (!graph())
        return;
    extractFunctions();
    for (Axis axis : { X, Y, Z }) {
        RyOptionAxis5& options = _spaceAxis(axis);
        const AxisState& state = m_axes[axis];
        options.NotateEnd = state.label->text();
        // A maximum the axis cannot read, or one that the minimum made from
        // it does not lie below, is refused with that minimum and the steps
        // made from it: that axis keeps its whole stored range.
        if (!state.refusal(_angles()).isEmpty()
            || !IsDrawableAxisRange(state.minText, state.maximum->text(), _angles()))
            continue;
        options.Max = state.maximum->text();
        options.Min = state.minText;
        options.Major = state.majorText;
        options.Minor = state.minorText;
    }
    RyOptionGraph4& options = graph()->graphOptions();
    options.planeOptions.AngleSystem = ui.angle.angleSystem();
    RyOptionSpace3D& space = options.spaceOptions;
    space.shadingOpacity = quint8(ui.ShadeOpacity->value());
    space.surfaceResolution = quint8(ui.xDivisions->value());
    space.useShading = ui.shaded->isChecked();
    space.gridOptions.ShowGrid = ui.ShowGrid->isChecked();
}

void RyGQuickEntry3DPage::updateWidgets()
{
    if (!graph())
        return;
    {
        LoadingScope loading(this);
        const RyOptionGraph4& options = graph()->graphOptions();
        const RyOptionSpace3D& space = options.spaceOptions;
        for (Axis axis : { X, Y, Z }) {
            const RyOptionAxis5& stored = _spaceAxis(axis);
            m_axes[axis].label->setText(stored.NotateEnd);
            m_axes[axis].maximum->setText(stored.Max);
            m_axes[axis].minText = stored.Min;
        }
        ui.ShowGrid->setChecked(space.gridOptions.ShowGrid);
        showFunctionText(m_firstKey);
        for (Axis axis : { X, Y, Z }) {
            AxisState& state = m_axes[axis];
            state.ratio = ratioFromTexts(state.maximum->text(), state.minText, _angles());
            state.asStored = true;
            if (state.markMaximum)
                state.markMaximum();
            state.majorText = _spaceAxis(axis).Major;
            state.minorText = _spaceAxis(axis).Minor;
        }
        ui.angle.load(options.planeOptions.AngleSystem);
        resetSliders();
        // The sliders hold 10 to 255 and 1 to 120: a stored value outside
        // shows at the nearer end and is stored so at the next commit.
        ui.ShadeOpacity->setValue(space.shadingOpacity);
        ui.xDivisions->setValue(space.surfaceResolution);
        if (space.useShading)
            ui.shaded->setChecked(true);
        else
            ui.contourLines->setChecked(true);
    }
    updateWidgetsFromSelected(m_selected);
}

void RyGQuickEntry3DPage::updateDefaults()
{
    if (graph() && m_selected >= 0)
        ui.curve.store(defaultStyleToStore(*graph(), m_selected));
}

void RyGQuickEntry3DPage::updateWidgetsFromSelected(int line)
{
    if (!graph())
        return;
    LoadingScope loading(this);
    ui.curve.load(lineStyle(*graph(), line));
}

void RyGQuickEntry3DPage::storeSelected(RyOptionFunction4& options)
{
    ui.curve.store(options);
}

void RyGQuickEntry3DPage::xSlider(int value)
{
    _sliderMoved(X, value);
}

void RyGQuickEntry3DPage::ySlider(int value)
{
    _sliderMoved(Y, value);
}

void RyGQuickEntry3DPage::zSlider(int value)
{
    _sliderMoved(Z, value);
}

void RyGQuickEntry3DPage::_sliderMoved(Axis axis, int value)
{
    if (loading())
        return;
    m_axes[axis].ratio = ratioFromLocation(value, false);
    m_axes[axis].asStored = false;
    m_axes[axis].markMaximum();
    setMinFromRatios();
    update();
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntry3DPage::xMaxChanged(QString)
{
    _maximumTyped(X);
}

void RyGQuickEntry3DPage::yMaxChanged(QString)
{
    _maximumTyped(Y);
}

void RyGQuickEntry3DPage::zMaxChanged(QString)
{
    _maximumTyped(Z);
}

void RyGQuickEntry3DPage::_maximumTyped(Axis axis)
{
    // A load sets the maxima and then every value this would compute; a
    // commit in the middle of it would store half-loaded widgets.
    if (loading() || !graph())
        return;
    AxisState& state = m_axes[axis];
    state.asStored = false;
    // Every typed maximum is committed at once, so one that is refused ("",
    // "abc", "-5") waits in its field, marked, without a commit that would
    // put the stored one back.
    if (!state.refusal(_angles()).isEmpty()) {
        QWidget::repaint(placeRect(ui.axeswidget));
        return;
    }
    stepsForTypedMaximum(
        state.maximum->text(), state.minText, _spaceAxis(axis), _angles(), state.majorText, state.minorText);
    setMinFromRatios();
    graph()->SetAllChange(true);
    update();
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntry3DPage::setMinFromRatios()
{
    for (AxisState& state : m_axes) {
        if (!state.asStored)
            state.minText = minimumFromRatio(state.maximum->text(), state.ratio, _angles());
    }
}

void RyGQuickEntry3DPage::resetSliders()
{
    for (Axis axis : { Z, Y, X })
        m_axes[axis].slider->setValue(locationFromRatio(m_axes[axis].ratio, false));
}

void RyGQuickEntry3DPage::paintAxesPreview(QPainter* painter)
{
    m_axesRect = placeRect(ui.axeswidget);
    if (!graph() || m_axesRect.isEmpty())
        return;
    // The three axes with their end labels x, y and z, never numbers or
    // ticks, whatever the graph shows.
    m_previewOptions = graph()->graphOptions().spaceOptions;
    QFont labelFont = m_previewOptions.xAxisOptions.ScaleFont;
    labelFont.setPointSizeF(12);
    const QString names[3] = { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") };
    RyOptionAxis5* axes[3]
        = { &m_previewOptions.xAxisOptions, &m_previewOptions.yAxisOptions, &m_previewOptions.zAxisOptions };
    for (Axis axis : { X, Y, Z }) {
        RyOptionAxis5& preview = *axes[axis];
        preview.ShowTicks = false;
        preview.ShowScale = false;
        preview.ArrowSize = 5;
        preview.StandardGap = 5;
        preview.UseNotateEndAlt = false;
        preview.NotateEnd = names[axis];
        preview.NotateMid.clear();
        // The typed range where it can be read, else the stored one.
        if (m_axes[axis].refusal(_angles()).isEmpty()) {
            preview.Max = m_axes[axis].maximum->text();
            preview.Min = m_axes[axis].minText;
        }
        preview.ScaleFont = labelFont;
    }
    m_previewOptions.yAxisOptions.NotateEndFont = labelFont;
    m_previewOptions.zAxisOptions.NotateEndFont = labelFont;
    m_previewOptions.ScaleRestriction = 0;
    RySpace3D space;
    space.setAngleSystem(_angles());
    space.Initialise(m_axesRect, m_previewOptions, painter);
    space.DrawBackground(painter);
    // Titles on (the axes' own text switch off): the end labels are the
    // point of this preview; numbers and ticks are off in the options.
    space.DrawB(painter, false, false);
}
