/*
 * Edits one ruler directly, without a working copy. The constructor remembers the end points and
 * fills the widgets; updateOptions writes the widgets back and serves both OK and "Set As
 * Default". The latter also copies the ruler's look into the page's ruler defaults and saves them.
 * Without a ruler nothing is shown or stored in one.
 */
#include "dialogs/RyGraphRulerProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformServices.h"
#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/TypedNumberFields.h"
#include "overlays/RyGraphRuler.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

RyGraphRulerProperties::RyGraphRulerProperties(RyGraphWidget* page, RyGraphRuler* ruler, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_ruler(ruler)
    , m_page(page)
{
    ui.setupUi(this);
    ui.arrows.arrowSize->setRange(1, 30);
    // Kept as texts, so that a refused entry can be undone exactly as it was written.
    if (m_ruler) {
        m_openedStartX = m_ruler->startXText;
        m_openedStartY = m_ruler->startYText;
        m_openedFinishX = m_ruler->finishXText;
        m_openedFinishY = m_ruler->finishYText;
    }
    updateWidgets();
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyGraphRulerProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyGraphRulerProperties::reject);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyGraphRulerProperties::setAsDefault);
    markUnreadableFontSizeField(ui.FontSize);
    // The page's angle setting is captured once, when the dialog opens, while the text is read
    // anew at each check. An empty string means the text is accepted.
    for (QLineEdit* end : { ui.startPoint, ui.finishPoint }) {
        markRefusedField(end, [end, angles = pageAngles(m_page)]() {
            return RyGraphRuler::IsReadablePointText(end->text(), angles) ? QString() : notANumberReason();
        });
    }
}

RyGraphRulerProperties::~RyGraphRulerProperties() = default;

void RyGraphRulerProperties::updateWidgets()
{
    if (!m_ruler)
        return;
    const RyOptionGraphRuler& look = m_ruler->options;
    ui.arrows.load(look.arrowStyle, look.arrowSize);
    ui.FontName->setCurrentFont(look.font);
    showFontSizeField(ui.FontSize, look.font.pointSizeF());
    // The box knows only two states: weights above 57 show as bold, and storing reduces any weight
    // to Bold or Normal.
    ui.Bold->setChecked(look.font.weight() > 57);
    // An oblique font also shows as italic and is stored as StyleItalic.
    ui.Italic->setChecked(look.font.style() != QFont::StyleNormal);
    ui.FontColor->setColor(look.textColor);
    ui.startPoint->setText(m_ruler->startString());
    // Only an end whose function index is -1 can be typed in. Otherwise its text is shown
    // disabled.
    ui.startPoint->setEnabled(m_ruler->functionIndex == -1);
    ui.finishPoint->setText(m_ruler->finishString());
    ui.finishPoint->setEnabled(m_ruler->finishFunction == -1);
    ui.pen.load(look.pen);
    ui.showLength->setChecked(look.showLength);
}

void RyGraphRulerProperties::updateOptions()
{
    if (!m_ruler)
        return;
    RyOptionGraphRuler& look = m_ruler->options;
    ui.arrows.store(look.arrowStyle, look.arrowSize);
    // A size the field marks keeps the font's (none for a font sized in
    // pixels, whose point size is not above 0).
    double points = look.font.pointSizeF();
    // Replaces the whole font, so the old size had to be saved before, and weight and style are
    // set again after.
    look.font = ui.FontName->currentFont();
    // The field must be read before the test of points, since it may change that variable. If a
    // 12-point font's field is refused, points stays 12 and is put back. For a font sized in
    // pixels pointSizeF is -1, so a refused field sets no point size.
    if (storeFontSizeField(points, ui.FontSize) || points > 0)
        look.font.setPointSizeF(points);
    look.font.setWeight(ui.Bold->isChecked() ? QFont::Bold : QFont::Normal);
    look.font.setStyle(ui.Italic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    look.textColor = ui.FontColor->color();
    // A point whose coordinates read as no numbers is refused: the ruler
    // keeps the one it had when the dialog opened ("Set As Default" may
    // have stored another before).
    if (!m_ruler->setStartString(ui.startPoint->text(), pageAngles(m_page))) {
        // Example: opened with 1, changed to 2 by "Set As Default", then given an unreadable text,
        // the ruler returns to 1, not to 2.
        m_ruler->startXText = m_openedStartX;
        m_ruler->startYText = m_openedStartY;
    }
    // The ends are handled separately: a refused finish does not undo an accepted start.
    if (!m_ruler->setFinishString(ui.finishPoint->text(), pageAngles(m_page))) {
        m_ruler->finishXText = m_openedFinishX;
        m_ruler->finishYText = m_openedFinishY;
    }
    ui.pen.store(look.pen);
    look.showLength = ui.showLength->isChecked();
}

void RyGraphRulerProperties::acceptFields()
{
    updateOptions();
    QDialog::accept();
}

void RyGraphRulerProperties::setAsDefault()
{
    // Runs first because the defaults are copied from the ruler, not from the widgets. The ruler
    // therefore has the edits even before OK.
    updateOptions();
    if (!m_page)
        return;
    RyOptionGraphRuler& defaults = m_page->graphOptions().rulerOptions;
    // Only the look is copied; the end points stay with the ruler. decimalPlaces has no widget
    // here and is taken over as the ruler has it. Without a ruler the page's present defaults are
    // saved unchanged.
    if (m_ruler) {
        const RyOptionGraphRuler& look = m_ruler->options;
        defaults.font = look.font;
        defaults.textColor = look.textColor;
        defaults.showLength = look.showLength;
        defaults.arrowStyle = look.arrowStyle;
        defaults.arrowSize = look.arrowSize;
        defaults.decimalPlaces = look.decimalPlaces;
        defaults.pen = look.pen;
    }
    defaults.writeSettings(QStringLiteral("RyG-Ruler"));
    systemBeep(m_page);
}
