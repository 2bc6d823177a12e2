/*
 * Runs a form that trades values with a graph's plane options in two directions: a commit writes
 * widgets and held texts into the graph, a reload fills the widgets from it. Each axis has its
 * maximum in a field, while its minimum, steps and ratio wait in members until a commit stores
 * them as a set. Typing a maximum recomputes these and repaints the preview without committing,
 * whereas a slider move commits and reloads at once. Signals raised by a reload are ignored
 * through loading(), and one flag per axis tells a range still as stored from one that was edited.
 */
#include "dialogs/RyGQuickEntryPage.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "dialogs/AxisPageFields.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/QuickEntryAxes.h"
#include "dialogs/TypedNumberFields.h"
#include "widgets/ResourceIcons.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

// The preset pictures live in a bundle of this static library, which the
// linker keeps only because this refers to it.
static void initQuickEntryIcons()
{
    // The static local runs the lambda at the first call only, so further pages do not register
    // the bundle again.
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyQuickEntryIcons);
        return true;
    }();
    Q_UNUSED(registered);
}

// The order matters: the icon bundle is registered before the icon paths are looked up, and the
// widgets are filled before anything is connected. The mark functions are set after that first
// fill, so updateWidgets() has to cope with their being empty.
RyGQuickEntryPage::RyGQuickEntryPage(RyGraphWidget* graph, QWidget* parent)
    : RyFunctionEntryPage(graph, false, parent)
{
    ui.setupUi(this);
    setFunctionEntry(ui.functionEntry, ui.equationwidget);
    initQuickEntryIcons();
    ui.freeAxesButton->setIcon(resourceIcon(QStringLiteral(":/RyGraph5/Resources/AspectFree.png")));
    ui.squareAxesButton->setIcon(resourceIcon(QStringLiteral(":/RyGraph5/Resources/AspectEqual.png")));
    ui.trigAxesButton->setIcon(resourceIcon(QStringLiteral(":/RyGraph5/Resources/AspectTrig.png")));
    for (QPushButton* button : { ui.freeAxesButton, ui.squareAxesButton, ui.trigAxesButton })
        button->setIconSize(iconScaler(35, 35));
    updateWidgets();

    connect(ui.freeAxesButton, &QPushButton::clicked, this, &RyGQuickEntryPage::axesFree);
    connect(ui.squareAxesButton, &QPushButton::clicked, this, &RyGQuickEntryPage::axesSquare);
    connect(ui.trigAxesButton, &QPushButton::clicked, this, &RyGQuickEntryPage::axesTrig);
    connect(ui.horizontalSlider, &QSlider::valueChanged, this, &RyGQuickEntryPage::horizontalslider);
    connect(ui.verticalSlider, &QSlider::valueChanged, this, &RyGQuickEntryPage::verticalslider);
    connect(ui.xMax, &QLineEdit::textChanged, this, &RyGQuickEntryPage::xMaxChanged);
    connect(ui.yMax, &QLineEdit::textChanged, this, &RyGQuickEntryPage::yMaxChanged);
    // Going from one unit to the other toggles "Degrees" either way, so this one connection
    // catches both directions.
    connect(ui.angle.Degrees, &QRadioButton::toggled, this, &RyGQuickEntryPage::_angleUnitChanged);
    // A click is a choice by hand, after which there is no earlier unit to give back. The signal
    // must be clicked and not toggled: setChecked() in xMaxChanged() emits only toggled, and so
    // leaves the remembered unit alone.
    for (QRadioButton* unit : { ui.angle.Degrees, ui.angle.Radians })
        connect(unit, &QRadioButton::clicked, this, [this]() { m_degreesBeforeTypedMaximum.reset(); });
    m_markXMax = markRefusedField(ui.xMax, [this]() { return _xMaxRefusal(); });
    m_markYMax = markRefusedField(ui.yMax, [this]() { return _yMaxRefusal(); });
    connectFunctionEntry();
    connectCurveStyle(ui.curve);
    connect(ui.shading.ShadeColor, &RyColorButton::colorChange, this, &RyGQuickEntryPage::_updateFromWidget);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*> {
             ui.shading.HalfPlanes, ui.shading.FeasibleRegion, ui.shading.SolidShading })
        connect(button, &QAbstractButton::clicked, this, &RyGQuickEntryPage::_updateFromWidget);
}

// The copy may be gone already: nothing of it is touched here.
RyGQuickEntryPage::~RyGQuickEntryPage() = default;

void RyGQuickEntryPage::setFirstKey(QString key)
{
    m_firstKey = key;
    updateWidgets();
}

// The commit has to come first: the reload refills every field from the copy, so edits not yet
// committed, such as an axis label, would be lost.
void RyGQuickEntryPage::update()
{
    updateGraph();
    updateWidgets();
}

void RyGQuickEntryPage::updateGraph()
{
    updateSelectedFromWidgets();
    updateShadingFromWidgets();
    RyGraphWidget* copy = graph();
    if (!copy)
        return;
    extractFunctions();
    RyOptionGraph4& options = copy->graphOptions();
    RyOptionPlane5& plane = options.planeOptions;
    plane.gridOptions.ShowGrid = ui.ShowGrid->isChecked();
    options.findExactValues = ui.findExactValues->isChecked();
    plane.xAxisOptions.NotateEnd = ui.xAxis->text();
    plane.yAxisOptions.NotateEnd = ui.yAxis->text();
    // A maximum the axis cannot read, or one not above the minimum its ratio
    // makes from it, is refused with that minimum and the steps made from
    // it: that axis keeps its whole stored range.
    const auto storeRange = [this](RyOptionAxis5& axis, const QString& refusal, const QString& max,
                                const QString& min, const QString& major, const QString& minor) {
        // The axes are judged apart: a refused x maximum holds back neither the y range nor the
        // labels. The four texts go in together because the steps were chosen for that maximum.
        if (!refusal.isEmpty() || !IsDrawableAxisRange(min, max, _angles()))
            return;
        axis.Max = max;
        axis.Min = min;
        axis.Major = major;
        axis.Minor = minor;
    };
    storeRange(plane.xAxisOptions, _xMaxRefusal(), ui.xMax->text(), m_xMinText, m_xMajorText, m_xMinorText);
    storeRange(plane.yAxisOptions, _yMaxRefusal(), ui.yMax->text(), m_yMinText, m_yMajorText, m_yMinorText);
    // The ranges above were tested in the unit of the radio buttons, not in the stored one, so the
    // unit is stored even when both ranges are refused.
    plane.AngleSystem = ui.angle.angleSystem();
}

void RyGQuickEntryPage::updateWidgets()
{
    RyGraphWidget* copy = graph();
    if (!copy)
        return;
    {
        // setText() and setValue() emit the same signals as a user's edit. Without this scope
        // xMaxChanged() would clear the as-stored flag and choose new steps in the middle of the
        // load.
        LoadingScope loading(this);
        const RyOptionGraph4& options = copy->graphOptions();
        const RyOptionPlane5& plane = options.planeOptions;
        ui.ShowGrid->setChecked(plane.gridOptions.ShowGrid);
        ui.findExactValues->setChecked(options.findExactValues);
        ui.xAxis->setText(plane.xAxisOptions.NotateEnd);
        ui.yAxis->setText(plane.yAxisOptions.NotateEnd);
        ui.xMax->setText(plane.xAxisOptions.Max);
        ui.yMax->setText(plane.yAxisOptions.Max);
        m_xMinText = plane.xAxisOptions.Min;
        m_yMinText = plane.yAxisOptions.Min;
        showFunctionText(m_firstKey);
        m_hRatio = ratioFromTexts(ui.xMax->text(), m_xMinText, _angles());
        m_vRatio = ratioFromTexts(ui.yMax->text(), m_yMinText, _angles());
        m_xAsStored = true;
        m_yAsStored = true;
        // Empty during the constructor's first fill. Testing one is enough, because the
        // constructor sets both together.
        if (m_markXMax) {
            m_markXMax();
            m_markYMax();
        }
        m_xMajorText = plane.xAxisOptions.Major;
        m_xMinorText = plane.xAxisOptions.Minor;
        m_yMajorText = plane.yAxisOptions.Major;
        m_yMinorText = plane.yAxisOptions.Minor;
        ui.angle.load(plane.AngleSystem);
        resetSliders();
    }
    updateWidgetsFromSelected(m_selected);
    updateWidgetsFromShading();
}

void RyGQuickEntryPage::updateDefaults()
{
    RyGraphWidget* copy = graph();
    if (!copy || m_selected < 0)
        return;
    RyOptionFunction4& style = defaultStyleToStore(*copy, m_selected);
    ui.curve.store(style);
    // The half-plane brush only from a line that holds a function.
    ui.shading.storeDefault(*copy, style, m_selected < copy->functions().size() ? m_selected : -1);
}

void RyGQuickEntryPage::axesFree()
{
    _applyPreset(&RyOptionPlane5::StandardFunction);
}

void RyGQuickEntryPage::axesSquare()
{
    _applyPreset(&RyOptionPlane5::StandardPolar);
}

void RyGQuickEntryPage::axesTrig()
{
    _applyPreset(&RyOptionPlane5::StandardTrig);
}

// Forgetting the remembered unit matters later: otherwise the next refused x maximum would switch
// the preset's unit back.
void RyGQuickEntryPage::_applyPreset(void (RyOptionPlane5::*preset)())
{
    // The preset's unit is the teacher's choice.
    m_degreesBeforeTypedMaximum.reset();
    // Pending edits are committed so that the reload does not drop them. The preset must follow
    // the commit, or the page's own ranges and unit would overwrite it.
    updateGraph();
    if (graph())
        (graph()->graphOptions().planeOptions.*preset)();
    updateWidgets();
}

void RyGQuickEntryPage::updateWidgetsFromSelected(int line)
{
    if (!graph())
        return;
    // updateWidgets() has closed its own scope by the time it calls this, and other callers may
    // have none, so the load needs one here.
    LoadingScope loading(this);
    ui.curve.load(lineStyle(*graph(), line));
}

void RyGQuickEntryPage::storeSelected(RyOptionFunction4& options)
{
    ui.curve.store(options);
}

void RyGQuickEntryPage::updateWidgetsFromShading()
{
    if (!graph())
        return;
    LoadingScope loading(this);
    ui.shading.load(*graph(), m_selected);
}

void RyGQuickEntryPage::updateShadingFromWidgets()
{
    // During a load the widgets may not match the copy yet, so nothing is written back.
    if (graph() && !loading())
        ui.shading.store(*graph(), m_selected);
}

void RyGQuickEntryPage::horizontalslider(int value)
{
    if (loading())
        return;
    // The ratio and the flag are set before the mark is renewed, since the refusal reads both, and
    // the minimum is made before update() stores it. If the typed maximum is still refused, the
    // commit skips this range and the reload puts the stored maximum back into the field.
    m_hRatio = ratioFromLocation(value, false);
    m_xAsStored = false;
    m_markXMax();
    setMinFromRatios();
    update();
    // update() is this page's commit and reload, which hides QWidget's function of that name, so
    // the preview is repainted explicitly.
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntryPage::verticalslider(int value)
{
    if (loading())
        return;
    m_vRatio = ratioFromLocation(value, false);
    m_yAsStored = false;
    m_markYMax();
    setMinFromRatios();
    // This commits the whole page, so an accepted x maximum that was still waiting is stored as
    // well.
    update();
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntryPage::xMaxChanged(QString)
{
    // A load sets the maximum and then every value this would compute.
    if (loading() || !graph())
        return;
    // Cleared before the refusal is asked for: while it is set, the test is given the stored
    // minimum, which no longer belongs to the new text.
    m_xAsStored = false;
    // A maximum that is refused ("", "abc", "-5") chooses nothing; the
    // preview shows the stored range meanwhile.
    if (_xMaxRefusal().isEmpty()) {
        const RyTypedMaximum typed = stepsForTypedMaximum(ui.xMax->text(), m_xMinText,
            graph()->graphOptions().planeOptions.xAxisOptions, _angles(), m_xMajorText, m_xMinorText);
        QRadioButton* unit = nullptr;
        if (typed.stepsChosen && typed.kind == SK_PI)
            unit = ui.angle.Radians;
        else if (typed.stepsChosen && typed.kind == SK_DEGREES)
            unit = ui.angle.Degrees;
        // The test below asks whether a unit is remembered at all, not which one. With "Degrees"
        // checked, "pi" remembers true and checks "Radians"; replacing it by "360" checks
        // "Degrees" but keeps the first memory; a refused text then restores "Degrees" and empties
        // it.
        if (unit && !unit->isChecked()) {
            if (!m_degreesBeforeTypedMaximum)
                m_degreesBeforeTypedMaximum = ui.angle.Degrees->isChecked();
            // Through the toggled signal this runs _angleUnitChanged() before returning, which
            // already renews minima and marks. The call further down serves the texts that change
            // no unit.
            unit->setChecked(true);
        }
        setMinFromRatios();
        graph()->SetAllChange(true);
    } else if (m_degreesBeforeTypedMaximum) {
        // The unit that the readable start of this text chose ("pi" of
        // "pi+") goes back.
        (*m_degreesBeforeTypedMaximum ? ui.angle.Degrees : ui.angle.Radians)->setChecked(true);
        m_degreesBeforeTypedMaximum.reset();
    }
    // The preview shows the typed range at once, its break marks included.
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntryPage::yMaxChanged(QString)
{
    if (loading() || !graph())
        return;
    m_yAsStored = false;
    if (_yMaxRefusal().isEmpty()) {
        // The result is dropped, so a y maximum leaves the unit alone, although _angles() still
        // reads it in that unit.
        stepsForTypedMaximum(ui.yMax->text(), m_yMinText, graph()->graphOptions().planeOptions.yAxisOptions,
            _angles(), m_yMajorText, m_yMinorText);
        setMinFromRatios();
        graph()->SetAllChange(true);
    }
    QWidget::repaint(placeRect(ui.axeswidget));
}

RyAngleSystem RyGQuickEntryPage::_angles() const
{
    // Read from the radio buttons, so it can differ from the copy's unit until the next commit.
    return RyAngleSystem(ui.angle.angleSystem());
}

QString RyGQuickEntryPage::_xMaxRefusal() const
{
    // An axis as stored is judged with its real minimum. After an edit none is passed and the
    // ratio alone stands for it, because the minimum will be made from that ratio.
    return typedMaximumRefusal(
        ui.xMax->text(), m_hRatio, m_xAsStored ? std::optional(m_xMinText) : std::nullopt, _angles());
}

QString RyGQuickEntryPage::_yMaxRefusal() const
{
    return typedMaximumRefusal(
        ui.yMax->text(), m_vRatio, m_yAsStored ? std::optional(m_yMinText) : std::nullopt, _angles());
}

void RyGQuickEntryPage::_angleUnitChanged()
{
    if (loading() || !graph())
        return;
    // A maximum typed as an expression of angles reads anew in the unit.
    setMinFromRatios();
    // Both marks are renewed, even for an axis as stored, because its maximum is read in the new
    // unit too.
    m_markXMax();
    m_markYMax();
    QWidget::repaint(placeRect(ui.axeswidget));
}

void RyGQuickEntryPage::setMinFromRatios()
{
    if (!m_xAsStored)
        m_xMinText = minimumFromRatio(ui.xMax->text(), m_hRatio, _angles());
    if (!m_yAsStored)
        m_yMinText = minimumFromRatio(ui.yMax->text(), m_vRatio, _angles());
}

void RyGQuickEntryPage::resetSliders()
{
    // Outside a load, a position that changes here acts like a slider moved by hand: it replaces
    // the ratio by that of the stop and commits the page.
    ui.horizontalSlider->setValue(locationFromRatio(m_hRatio, false));
    ui.verticalSlider->setValue(locationFromRatio(m_vRatio, false));
}

void RyGQuickEntryPage::_updateFromWidget()
{
    if (!loading())
        update();
}

void RyGQuickEntryPage::paintAxesPreview(QPainter* painter)
{
    // Stored before the early return, so axesRect() is current even when nothing is drawn.
    m_axesRect = placeRect(ui.axeswidget);
    if (!graph() || m_axesRect.isEmpty())
        return;
    // Only the shape of the axes: no grid, numbers, ticks, titles or origin
    // mark, whatever the graph shows.
    m_previewOptions = graph()->graphOptions().planeOptions;
    QFont tiny = m_previewOptions.xAxisOptions.ScaleFont;
    // QFont accepts only sizes above zero, so a minute one makes the text take next to no room.
    tiny.setPointSizeF(0.01);
    for (RyOptionAxis5* axis : { &m_previewOptions.xAxisOptions, &m_previewOptions.yAxisOptions }) {
        axis->ShowTicks = false;
        axis->ShowScale = false;
        axis->ArrowSize = 5;
        axis->StandardGap = 5;
        axis->NotateEnd.clear();
        axis->UseNotateEndAlt = false;
        axis->ScaleFont = tiny;
    }
    m_previewOptions.yAxisOptions.NotateEndFont = tiny;
    // The typed range where it can be read, else the stored one.
    if (_xMaxRefusal().isEmpty()) {
        // Maximum and minimum are replaced as a pair, so a typed end is not combined with a stored
        // one.
        m_previewOptions.xAxisOptions.Max = ui.xMax->text();
        m_previewOptions.xAxisOptions.Min = m_xMinText;
    }
    if (_yMaxRefusal().isEmpty()) {
        m_previewOptions.yAxisOptions.Max = ui.yMax->text();
        m_previewOptions.yAxisOptions.Min = m_yMinText;
    }
    m_previewOptions.AngleSystem = ui.angle.angleSystem();
    m_previewOptions.ShowOriginStyle = 0;
    m_previewOptions.StandardGap = 1;
    m_previewOptions.ScaleRestriction = 0;
    m_previewOptions.gridOptions.ShowGrid = false;
    m_previewPlane.Initialise(m_axesRect, m_previewOptions, painter);
    m_previewPlane.DrawBackground(painter);
    m_previewPlane.DrawB(painter, false, true);
}
