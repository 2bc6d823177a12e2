/*
 * Moves the limits, steps, restriction and number font of the three space axes between the options
 * record and the page's controls. Clicks on the Auto boxes and restriction buttons lead to
 * update(), which stores the typed texts and then refills and enables the fields.
 */
#include "dialogs/RyAScales3DPage.h"

#include "plot/RyOptionSpace3D.h"

#include <QCheckBox>
#include <QRadioButton>

RyAScales3DPage::RyAScales3DPage(RyOptionSpace3D* options, const qint32* angleSystem, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
    , m_angleSystem(angleSystem)
{
    ui.setupUi(this);
    // The list holds pointers so that the forms themselves are not copied.
    for (const RyAxisScaleForm* axis : { &ui.xScales, &ui.yScales, &ui.zScales }) {
        const RyAxisScaleControls& fields = axis->fields;
        // The marking and the later store get the same angle unit pointer, so both judge a text in
        // the same unit.
        markUnreadableAxisScale(fields, m_angleSystem);
        for (QCheckBox* autoBox : { fields.autoMin, fields.autoMax, fields.autoMajor, fields.autoMinor })
            connect(autoBox, &QAbstractButton::clicked, this, &RyAScales3DPage::update);
    }
    // The signal is clicked, not toggled, because updateWidgets() also sets these buttons and must
    // not trigger another store.
    connect(ui.scalesFree, &QAbstractButton::clicked, this, &RyAScales3DPage::update);
    connect(ui.scalesEqualAspect, &QAbstractButton::clicked, this, &RyAScales3DPage::update);
}

void RyAScales3DPage::update()
{
    // The Auto boxes and texts must reach the record before the refill reads them back.
    updateAxes();
    updateWidgets();
}

void RyAScales3DPage::updateWidgets()
{
    if (!m_options)
        return;
    showScaleFont(m_options->xAxisOptions, ui.font, ui.FontColor);
    const struct {
        const RyOptionAxis5& axis;
        const RyAxisScaleControls& fields;
    } axes[] = { { m_options->xAxisOptions, ui.xScales.fields },
        { m_options->yAxisOptions, ui.yScales.fields }, { m_options->zAxisOptions, ui.zScales.fields } };
    // The Auto boxes are filled before the last loop, as enableAxisScale() is given the controls
    // and not the axis.
    for (const auto& row : axes)
        showAxisScale(row.axis, row.fields);
    // A restriction outside 0 and 1 checks neither.
    showChoice({ ui.scalesFree, ui.scalesEqualAspect }, m_options->ScaleRestriction);
    // Only the Auto boxes disable fields.
    for (const auto& row : axes)
        enableAxisScale(row.fields, false);
}

void RyAScales3DPage::updateAxes()
{
    if (!m_options)
        return;
    RyOptionAxis5& x = m_options->xAxisOptions;
    RyOptionAxis5& y = m_options->yAxisOptions;
    RyOptionAxis5& z = m_options->zAxisOptions;
    storeScaleFont(ui.font, ui.FontColor, { &x, &y, &z });
    storeAxisScale(x, ui.xScales.fields, m_angleSystem);
    storeAxisScale(y, ui.yScales.fields, m_angleSystem);
    storeAxisScale(z, ui.zScales.fields, m_angleSystem);
    storeChoice({ ui.scalesFree, ui.scalesEqualAspect }, m_options->ScaleRestriction);
}
