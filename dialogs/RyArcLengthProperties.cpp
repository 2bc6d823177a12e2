/*
 * Carries the ends, arrowheads and pen of one arc length between the object and the dialog's
 * fields. The constructor remembers the end texts before it fills the fields; each later store
 * passes them along as the fallback. OK and "Set As Default" both store through updateOptions(),
 * the second then copying the look from the arc length to the page's defaults.
 */
#include "dialogs/RyArcLengthProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "dialogs/TypedNumberFields.h"
#include "overlays/RyArcLength.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

RyArcLengthProperties::RyArcLengthProperties(RyGraphWidget* page, RyArcLength* arcLength, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_arcLength(arcLength)
    , m_page(page)
{
    ui.setupUi(this);
    ui.arrows.arrowSize->setRange(1, 30);
    if (m_arcLength) {
        // Recorded once, so a store made by "Set As Default" does not move the fallback to a newer
        // text.
        m_openedStartText = m_arcLength->startText;
        m_openedStopText = m_arcLength->stopText;
    }
    updateWidgets();
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyArcLengthProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyArcLengthProperties::reject);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyArcLengthProperties::setAsDefault);
    // updateOptions() passes the same flag and page angles when storing, so a text is marked and
    // stored under the same reading.
    markUnreadableNumberField(ui.startPoint, true, pageAngles(m_page));
    markUnreadableNumberField(ui.finishPoint, true, pageAngles(m_page));
}

RyArcLengthProperties::~RyArcLengthProperties() = default;

void RyArcLengthProperties::updateWidgets()
{
    if (!m_arcLength)
        return;
    const RyOptionGraphArcLength& look = m_arcLength->options;
    ui.arrows.load(look.arrowStyle, look.arrowSize);
    ui.startPoint->setText(m_arcLength->startText);
    ui.finishPoint->setText(m_arcLength->stopText);
    ui.pen.load(look.pen);
}

void RyArcLengthProperties::updateOptions()
{
    if (!m_arcLength)
        return;
    RyOptionGraphArcLength& look = m_arcLength->options;
    ui.arrows.store(look.arrowStyle, look.arrowSize);
    // An end that reads as no number is refused: the arc length keeps the
    // one it had when the dialog opened.
    storeTypedNumber(m_arcLength->startText, ui.startPoint, m_openedStartText, true, pageAngles(m_page));
    storeTypedNumber(m_arcLength->stopText, ui.finishPoint, m_openedStopText, true, pageAngles(m_page));
    ui.pen.store(look.pen);
}

void RyArcLengthProperties::acceptFields()
{
    updateOptions();
    // Names the QDialog version because this class's accept() is what leads here.
    QDialog::accept();
}

void RyArcLengthProperties::setAsDefault()
{
    updateOptions();
    if (!m_page)
        return;
    RyOptionGraphArcLength& defaults = m_page->graphOptions().arcLengthOptions;
    // The start and stop texts are left out: they belong to this arc length, not to a default
    // look.
    if (m_arcLength) {
        defaults.pen = m_arcLength->options.pen;
        defaults.arrowStyle = m_arcLength->options.arrowStyle;
        defaults.arrowSize = m_arcLength->options.arrowSize;
    }
    defaults.writeSettings(QStringLiteral("RyG-ArcLength"));
    systemBeep(m_page);
}
