/*
 * Copies the look of one marked point into the widgets and back. The point is found through the
 * index taken at construction, and the methods that use it test for null first. OK stores the
 * widgets in the point, while the default button sends them through the same _storeLook into the
 * page's options.
 */
#include "dialogs/RyMarkedPointProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "overlays/RyMarkedPoint.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>

RyMarkedPointProperties::RyMarkedPointProperties(RyGraphWidget* page, QWidget* parent)
    : QDialog(parent)
    , m_page(page)
    , m_pointIndex(page ? page->currentMarkedPoint : -1)
{
    ui.setupUi(this);
    // Set before updateWidgets, because the slider clamps to its range: a size of 40 is shown as
    // 30, and OK then stores 30.
    ui.PointSize->setRange(1, 30);
    updateWidgets();
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyMarkedPointProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyMarkedPointProperties::reject);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyMarkedPointProperties::setAsDefault);
}

RyMarkedPointProperties::~RyMarkedPointProperties() = default;

RyMarkedPoint* RyMarkedPointProperties::markedPoint() const
{
    if (!m_page || m_pointIndex < 0)
        return nullptr;
    return dynamic_cast<RyMarkedPoint*>(m_page->markedPoints().at(m_pointIndex));
}

void RyMarkedPointProperties::updateWidgets()
{
    const RyMarkedPoint* point = markedPoint();
    if (!point)
        return;
    const RyOptionMarkedPoint& look = point->options;
    ui.PointStyle->setCurrentIndex(ui.PointStyle->findData(int(look.style)));
    ui.PointSize->setValue(look.size);
    ui.PointColor->setColor(look.color);
    ui.showConstructionLines->setChecked(look.showConstruction);
}

// Without a current style item the target keeps its own style. When the target is the page's
// default, that is the former default style, not the style of the point.
void RyMarkedPointProperties::_storeLook(RyOptionMarkedPoint& look) const
{
    look.color = ui.PointColor->color();
    if (ui.PointStyle->currentIndex() >= 0)
        look.style = ui.PointStyle->currentData().toInt();
    look.size = ui.PointSize->value();
    look.showConstruction = ui.showConstructionLines->isChecked();
}

void RyMarkedPointProperties::updateOptions()
{
    if (RyMarkedPoint* point = markedPoint())
        _storeLook(point->options);
}

void RyMarkedPointProperties::accept()
{
    updateOptions();
    QDialog::accept();
}

// Works with a page but no current point, in which case the existing defaults are written out.
void RyMarkedPointProperties::setAsDefault()
{
    if (!m_page)
        return;
    RyOptionMarkedPoint& defaults = m_page->graphOptions().markedPointOptions;
    // Without a point the widgets show no look of one: the page's default
    // is stored as it is.
    if (markedPoint())
        _storeLook(defaults);
    defaults.writeSettings(QStringLiteral("RyG-MarkedPoint"));
    systemBeep(m_page);
}
