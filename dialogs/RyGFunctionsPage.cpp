/*
 * Edits the functions of the graph's working copy together with their derivative pens, marks,
 * shading and angle system. Most controls run update(), which stores the widgets into the copy and
 * then fills them again from it; the pens, colours and curve style only store into the selected
 * function. Since filling makes widgets send signals, each fill holds a LoadingScope, and the
 * write-backs of style and shading do nothing while one exists. The typed point step gets extra
 * state, because a refused text has to survive these refills.
 */
#include "dialogs/RyGFunctionsPage.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/RyPenWidgets.h"
#include "dialogs/TypedNumberFields.h"
#include "widgets/RefusedFields.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

RyGFunctionsPage::RyGFunctionsPage(RyGraphWidget* graph, QWidget* parent)
    : RyFunctionEntryPage(graph, true, parent)
{
    ui.setupUi(this);
    setFunctionEntry(ui.functionEntry, ui.equationwidget);
    // The first fill needs the text box handed over above, and runs before any signal is
    // connected, so it starts no write-back and no rebuild of the list.
    updateWidgets();

    connectFunctionEntry();
    connectCurveStyle(ui.curve);
    const auto toSelected = qOverload<int>(&RyFunctionEntryPage::updateSelectedFromWidgets);
    for (QComboBox* combo :
        { static_cast<QComboBox*>(ui.LineStyle_1), static_cast<QComboBox*>(ui.LineWidth_1),
            static_cast<QComboBox*>(ui.LineStyle_2), static_cast<QComboBox*>(ui.LineWidth_2) })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, toSelected);
    // A typed derivative width is the selected line's once its box is left.
    for (QComboBox* width :
        { static_cast<QComboBox*>(ui.LineWidth_1), static_cast<QComboBox*>(ui.LineWidth_2) })
        connect(width->lineEdit(), &QLineEdit::editingFinished, this,
            qOverload<>(&RyFunctionEntryPage::updateSelectedFromWidgets));
    for (RyColorButton* button : { ui.FunctionColor_1, ui.FunctionColor_2 })
        connect(button, &RyColorButton::colorChange, this,
            qOverload<>(&RyFunctionEntryPage::updateSelectedFromWidgets));
    connect(ui.shading.ShadeColor, &RyColorButton::colorChange, this, &RyGFunctionsPage::_updateFromWidget);
    // clicked() is not sent by setChecked(), so filling these buttons causes no signal here.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*> { ui.shading.HalfPlanes,
             ui.shading.FeasibleRegion, ui.shading.SolidShading, ui.showFunction, ui.show1stDerivative,
             ui.show2ndDerivative, ui.showVerticalAsymptotes, ui.showOtherAsymptotes, ui.showOutOfRangeArrows,
             ui.showLowDomainMark, ui.showHighDomainMark, ui.showPointLines, ui.plotAsPoints })
        connect(button, &QAbstractButton::clicked, this, &RyGFunctionsPage::_updateFromWidget);
    // The point step may name the page's constants ("a/2"). Marked before
    // each write-back, which keeps a marked text in the field.
    markUnreadableNumberField(ui.lineEdit, true, pageAngles(graph));
    // textChanged() is also sent by setText(), so filling this field does come back to
    // _updateFromWidget(), which then stops at its loading() test.
    connect(ui.lineEdit, &QLineEdit::textChanged, this, &RyGFunctionsPage::_updateFromWidget);
}

// The copy may be gone already: nothing of it is touched here.
RyGFunctionsPage::~RyGFunctionsPage() = default;

void RyGFunctionsPage::update()
{
    // Storing comes first; the other order would overwrite the user's input with the old state of
    // the copy.
    updateGraph();
    updateWidgets();
}

void RyGFunctionsPage::updateGraph()
{
    // The style and shading steps do nothing while the page is loading, but the function list and
    // the angle system are taken over regardless.
    updateSelectedFromWidgets();
    updateShadingFromWidgets();
    extractFunctions();
    if (graph())
        graph()->graphOptions().planeOptions.AngleSystem = ui.angle.angleSystem();
}

void RyGFunctionsPage::updateWidgets()
{
    if (!graph())
        return;
    // The scopes count, so those opened inside the calls below do not end this one: the depth goes
    // from 1 to 2 and back to 1, and reaches 0 only on return.
    LoadingScope loading(this);
    // Comes before the style widgets are filled: setting the text can move the cursor to the first
    // line and so change m_selected, which the calls below use.
    _buildFunctionString();
    ui.angle.load(graph()->graphOptions().planeOptions.AngleSystem);
    updateWidgetsFromSelected(m_selected);
    updateWidgetsFromShading();
}

void RyGFunctionsPage::updateDefaults()
{
    if (!graph())
        return;
    RyOptionFunction4& style = defaultStyleToStore(*graph(), m_selected);
    // The kept step is the default style's own here, not m_openedPointStep, which belongs to the
    // selected line. Target and kept step are therefore the same string in this call.
    if (m_selected >= 0)
        _storeStyle(style, style.PointDelta);
    ui.shading.storeDefault(*graph(), style, m_selected);
}

void RyGFunctionsPage::updateWidgetsFromSelected(int line)
{
    if (!graph())
        return;
    // Without this, the first combo to change would store the whole form into the line, including
    // widgets that still show the previous line.
    LoadingScope loading(this);
    const RyOptionFunction4& style = lineStyle(*graph(), line);
    ui.curve.load(style);
    ui.showFunction->setChecked(style.ShowFunction);
    ui.show1stDerivative->setChecked(style.ShowDerivative);
    ui.show2ndDerivative->setChecked(style.ShowSecondDerivative);
    ui.showVerticalAsymptotes->setChecked(style.VAsym);
    ui.showOtherAsymptotes->setChecked(style.HAsym);
    ui.showOutOfRangeArrows->setChecked(style.ShowFunctionArrows);
    ui.showLowDomainMark->setChecked(style.ShowLow);
    ui.showHighDomainMark->setChecked(style.ShowHigh);
    ui.showPointLines->setChecked(style.ShowPointLines);
    ui.plotAsPoints->setChecked(style.PlotAsPoints);
    // A refused step typed for this line stays in view, marked, while the
    // page writes back and reloads at every key; another line shows its own.
    if (line != m_pointStepLine || fieldRefusal(ui.lineEdit).isEmpty())
        ui.lineEdit->setText(style.PointDelta);
    // Changes only with the line. If a line is opened with the step "0.5" and "1" is typed, the
    // reload after storing finds the same line and still remembers "0.5".
    if (line != m_pointStepLine)
        m_openedPointStep = style.PointDelta;
    // Set last, because both tests above compare against the line shown before.
    m_pointStepLine = line;
    RyPenWidgets::load(style.FirstDerivPen, ui.LineStyle_1, ui.LineWidth_1, ui.FunctionColor_1);
    RyPenWidgets::load(style.SecondDerivPen, ui.LineStyle_2, ui.LineWidth_2, ui.FunctionColor_2);
}

void RyGFunctionsPage::storeSelected(RyOptionFunction4& options)
{
    // Hands over the step the line had when it was opened, not the one stored by the latest key
    // press.
    _storeStyle(options, m_openedPointStep);
}

void RyGFunctionsPage::_storeStyle(RyOptionFunction4& options, const QString& keptStep)
{
    ui.curve.store(options);
    options.ShowFunction = ui.showFunction->isChecked();
    options.ShowDerivative = ui.show1stDerivative->isChecked();
    options.ShowSecondDerivative = ui.show2ndDerivative->isChecked();
    options.VAsym = ui.showVerticalAsymptotes->isChecked();
    options.HAsym = ui.showOtherAsymptotes->isChecked();
    options.ShowFunctionArrows = ui.showOutOfRangeArrows->isChecked();
    options.ShowLow = ui.showLowDomainMark->isChecked();
    options.ShowHigh = ui.showHighDomainMark->isChecked();
    options.ShowPointLines = ui.showPointLines->isChecked();
    options.PlotAsPoints = ui.plotAsPoints->isChecked();
    // Reading the step needs the graph for its angle settings, so without a graph the member is
    // left alone.
    if (graph())
        storeTypedNumber(options.PointDelta, ui.lineEdit, keptStep, true, pageAngles(graph()));
    RyPenWidgets::store(options.FirstDerivPen, ui.LineStyle_1, ui.LineWidth_1, ui.FunctionColor_1);
    RyPenWidgets::store(options.SecondDerivPen, ui.LineStyle_2, ui.LineWidth_2, ui.FunctionColor_2);
}

void RyGFunctionsPage::updateWidgetsFromShading()
{
    if (!graph())
        return;
    LoadingScope loading(this);
    ui.shading.load(*graph(), m_selected);
}

void RyGFunctionsPage::updateShadingFromWidgets()
{
    if (graph() && !loading())
        ui.shading.store(*graph(), m_selected);
}

void RyGFunctionsPage::_buildFunctionString()
{
    // The graph is not tested here; updateWidgets() returns early without one.
    const QString text = functionListText(*graph());
    // Setting the text puts the cursor at the start, so a list unchanged since the last call
    // leaves the box alone, and with it the selected line.
    if (text != m_lastFunctionText)
        functionEntry()->setPlainText(text);
    m_lastFunctionText = text;
}

void RyGFunctionsPage::_updateFromWidget()
{
    // update() ends by filling the widgets, whose signals lead back here; without this test a
    // changed point step would start another round from inside the first.
    if (!loading())
        update();
}
