/*
 * Builds the inequation shading group and moves its state between the widgets and the page. One
 * set of brush widgets serves two targets: the page's feasible-region brush, or the shade brush of
 * a line in half-plane mode. The mode buttons decide which one is written. build must run before
 * the other methods, since they use the widgets it creates.
 */
#include "dialogs/RyShadingWidgets.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/OverlayFormParts.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyShadeStyleCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// Creates the widgets without texts, which retranslate supplies, so a change of language needs no
// rebuild.
QGroupBox* RyShadingWidgets::build(QWidget* parent)
{
    groupBox = new QGroupBox(parent);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* row = new QHBoxLayout(groupBox);
    auto* modes = new QVBoxLayout;
    HalfPlanes = new QRadioButton(groupBox);
    HalfPlanes->setObjectName(QStringLiteral("HalfPlanes"));
    FeasibleRegion = new QRadioButton(groupBox);
    FeasibleRegion->setObjectName(QStringLiteral("FeasibleRegion"));
    SolidShading = new QCheckBox(groupBox);
    SolidShading->setObjectName(QStringLiteral("SolidShading"));
    modes->addWidget(HalfPlanes);
    modes->addWidget(FeasibleRegion);
    modes->addWidget(SolidShading);
    row->addLayout(modes);

    auto* brush = new QGridLayout;
    ShadeStyle = new RyShadeStyleCombo(groupBox);
    ShadeStyle->setObjectName(QStringLiteral("ShadeStyle"));
    ShadeStyle->setMinimumWidth(70);
    ShadeColor = new RyColorButton(groupBox);
    ShadeColor->setObjectName(QStringLiteral("ShadeColor"));
    ShadeColor->setMinimumWidth(35);
    label_9 = new QLabel(groupBox);
    label_9->setObjectName(QStringLiteral("label_9"));
    label_9->setAlignment(Qt::AlignCenter);
    ShadeOpacity = new QSlider(Qt::Horizontal, groupBox);
    ShadeOpacity->setObjectName(QStringLiteral("ShadeOpacity"));
    ShadeOpacity->setRange(10, 255);
    brush->addWidget(ShadeStyle, 0, 0);
    brush->addWidget(ShadeColor, 0, 1);
    brush->addWidget(label_9, 1, 0, 1, 2);
    brush->addWidget(ShadeOpacity, 2, 0, 1, 2);
    row->addLayout(brush);
    return groupBox;
}

// The caller passes the translation context, so the texts are looked up under the name of the form
// that holds the group.
void RyShadingWidgets::retranslate(const char* context)
{
    groupBox->setTitle(QCoreApplication::translate(context, "Inequation Shading"));
    HalfPlanes->setText(QCoreApplication::translate(context, "Half Planes"));
    FeasibleRegion->setText(QCoreApplication::translate(context, "ONLY Feasible Region"));
    SolidShading->setText(QCoreApplication::translate(context, "Solid Shading if Possible"));
    label_9->setText(QCoreApplication::translate(context, "Opacity"));
}

void RyShadingWidgets::load(const RyGraphWidget& graph, int selected) const
{
    const RyOptionGraph4& options = graph.graphOptions();
    if (options.FROnly)
        FeasibleRegion->setChecked(true);
    else
        HalfPlanes->setChecked(true);
    // The feasible-region brush belongs to the page and needs no line; a half-plane brush needs a
    // selected one. With neither, the brush widgets stay as they are.
    if (options.FROnly || selected >= 0) {
        const QBrush& brush = options.FROnly ? options.FRBrush : lineStyle(graph, selected).ShadeBrush;
        showBrush(brush, ShadeStyle, ShadeColor, ShadeOpacity);
    }
    SolidShading->setChecked(options.FRSolid);
    SolidShading->setEnabled(options.FROnly);
}

void RyShadingWidgets::store(RyGraphWidget& graph, int selected) const
{
    RyOptionGraph4& options = graph.graphOptions();
    // Tests HalfPlanes alone, so with neither button checked the page goes to feasible-region
    // mode.
    options.FROnly = !HalfPlanes->isChecked();
    options.FRSolid = SolidShading->isChecked();
    if (options.FROnly) {
        options.FRBrush = brushFromWidgets(ShadeStyle, ShadeColor, ShadeOpacity, options.FRBrush);
    } else if (selected >= 0 && selected < graph.functions().size()) {
        QBrush& brush = graph.functions()[selected].options.ShadeBrush;
        // The brush is a reference into the page's list, so this assignment changes the function
        // itself.
        brush = brushFromWidgets(ShadeStyle, ShadeColor, ShadeOpacity, brush);
    }
}

// The mode and the feasible-region brush still go into the page. `selected` is not used as an
// index here, so it needs no upper limit; a negative one means that load showed no line's brush,
// and `style` keeps its own.
void RyShadingWidgets::storeDefault(RyGraphWidget& graph, RyOptionFunction4& style, int selected) const
{
    RyOptionGraph4& options = graph.graphOptions();
    options.FROnly = !HalfPlanes->isChecked();
    if (options.FROnly)
        options.FRBrush = brushFromWidgets(ShadeStyle, ShadeColor, ShadeOpacity, options.FRBrush);
    else if (selected >= 0)
        style.ShadeBrush = brushFromWidgets(ShadeStyle, ShadeColor, ShadeOpacity, style.ShadeBrush);
}
