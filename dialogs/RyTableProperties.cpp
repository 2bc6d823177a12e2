/*
 * Edits the page's current table of values in place and paints a small sample of it. Releasing a
 * style button or the automatic switch runs update, which stores the widgets into the table, fills
 * them again from it and asks for a repaint; the other fields wait for such a release, OK or the
 * default button. paintEvent draws from the stored table, so the sample shows what was applied,
 * not what is still being typed.
 */
#include "dialogs/RyTableProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformServices.h"
#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/TypedNumberFields.h"
#include "widgets/RefusedFields.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace
{

void showFont(const QFont& font, const QColor& colour, QFontComboBox* name, RyFontSizeCombo* size,
    RyColorButton* colourButton)
{
    name->setCurrentFont(font);
    showFontSizeField(size, font.pointSizeF());
    colourButton->setColor(colour);
}

// Takes just the family from the font list, so the weight, slant and other attributes of the font
// survive.
void storeFont(QFont& font, QColor& colour, const QFontComboBox* name, const RyFontSizeCombo* size,
    const RyColorButton* colourButton)
{
    font.setFamily(name->currentFont().family());
    // A size the field marks keeps the font's.
    double points = font.pointSizeF();
    if (storeFontSizeField(points, size))
        font.setPointSizeF(points);
    colour = colourButton->color();
}

} // namespace

RyTableProperties::RyTableProperties(RyGraphWidget* page, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_page(page)
    , m_tableIndex(page ? page->currentTableOfValues : -1)
{
    ui.setupUi(this);
    // Taken before anything is stored, because update writes to the table while the dialog is
    // open; a refused text must go back to the value from the opening, not to one applied in
    // between.
    if (const RyTableOfValues* opened = table()) {
        m_openedStart = opened->start;
        m_openedIncrement = opened->increment;
    }
    updateWidgets();

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyTableProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyTableProperties::reject);
    // This is the class's own update, which hides the ones of QWidget: it stores the fields before
    // it repaints.
    const auto apply = qOverload<>(&RyTableProperties::update);
    const QList<QAbstractButton*> appliers { ui.line, ui.tee, ui.ladder, ui.grid, ui.line_2, ui.tee_2,
        ui.ladder_2, ui.grid_2, ui.Automatic };
    // released comes from the user's click and not from setChecked, so refilling the buttons in
    // updateWidgets does not start another round.
    for (QAbstractButton* button : appliers)
        connect(button, &QAbstractButton::released, this, apply);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyTableProperties::setAsDefault);
    markUnreadableNumberField(ui.startFrom, true, pageAngles(m_page));
    markUnreadableNumberField(ui.increment, true, pageAngles(m_page));
    // The places and entries a table draws: more would be cut without a word.
    markUnreadableIntegerField(ui.decimalPlace, RyOptionTableOfValues::FewestDecimalPlaces,
        RyOptionTableOfValues::MostDecimalPlaces);
    markUnreadableIntegerField(ui.count, 0, RyTableOfValues::MaxEntries);
    markUnreadableFontSizeField(ui.FontSize);
    markUnreadableFontSizeField(ui.FontSize_2);
}

RyTableProperties::~RyTableProperties() = default;

// static_cast checks nothing, so the list must hold nothing but RyTableOfValues; a null entry
// stays null.
RyTableOfValues* RyTableProperties::table() const
{
    return m_page ? static_cast<RyTableOfValues*>(m_page->tablesOfValues().at(m_tableIndex)) : nullptr;
}

void RyTableProperties::updateWidgets()
{
    const RyTableOfValues* shown = table();
    if (!shown)
        return;
    const RyOptionTableOfValues& look = shown->options;
    ui.penColor->setColor(look.pen.color());
    showWidthField(look.pen, ui.penWidth);
    // This form has no style list for the background, hence the null here and in updateOptions.
    showBrush(look.backgroundBrush, nullptr, ui.ShadeColor, ui.ShadeOpacity);
    QRadioButton* const styles[]
        = { ui.line, ui.tee, ui.ladder, ui.grid, ui.line_2, ui.tee_2, ui.ladder_2, ui.grid_2 };
    for (int style = 0; style <= RyOptionTableOfValues::LastStyle; ++style) {
        // Unchecking one of an exclusive group needs the group off for a
        // moment, so that a style outside 0..7 shows none.
        styles[style]->setAutoExclusive(false);
        // The position in the array is the style number and must agree with the array in
        // updateOptions: style 3 checks grid, style 4 line_2.
        styles[style]->setChecked(look.style == style);
        styles[style]->setAutoExclusive(true);
    }
    ui.Automatic->setChecked(shown->automatic);
    ui.decimalPlace->setText(RyC(double(look.decimalPlaces), -1));
    ui.startFrom->setText(shown->start);
    ui.increment->setText(shown->increment);
    ui.count->setText(RyC(double(shown->count), -1));
    showFont(look.headerFont, look.headerFontColor, ui.FontName, ui.FontSize, ui.FontColor);
    showFont(look.font, look.fontColor, ui.FontName_2, ui.FontSize_2, ui.FontColor_2);
    ui.setColorFromFunction->setChecked(look.colorFromFunction);
    ui.startFrom->setEnabled(!shown->automatic);
    ui.increment->setEnabled(!shown->automatic);
    ui.count->setEnabled(!shown->automatic);
}

void RyTableProperties::updateOptions()
{
    RyTableOfValues* edited = table();
    if (!edited)
        return;
    RyOptionTableOfValues& look = edited->options;
    storeWidthField(look.pen, ui.penWidth, true);
    look.pen.setColor(ui.penColor->color());
    look.backgroundBrush = brushFromWidgets(nullptr, ui.ShadeColor, ui.ShadeOpacity, look.backgroundBrush);
    const QRadioButton* const styles[]
        = { ui.line, ui.tee, ui.ladder, ui.grid, ui.line_2, ui.tee_2, ui.ladder_2, ui.grid_2 };
    // With no button checked the style is left alone, so a number outside 0 to 7 survives an OK.
    for (int style = 0; style <= RyOptionTableOfValues::LastStyle; ++style)
        if (styles[style]->isChecked())
            look.style = style;
    edited->automatic = ui.Automatic->isChecked();
    look.decimalPlaces = readIntegerField(ui.decimalPlace, look.decimalPlaces,
        RyOptionTableOfValues::FewestDecimalPlaces, RyOptionTableOfValues::MostDecimalPlaces);
    // A start or increment that reads as no number is refused: the table
    // keeps the one it had when the dialog opened.
    storeTypedNumber(edited->start, ui.startFrom, m_openedStart, true, pageAngles(m_page));
    storeTypedNumber(edited->increment, ui.increment, m_openedIncrement, true, pageAngles(m_page));
    edited->count = readIntegerField(ui.count, edited->count, 0, RyTableOfValues::MaxEntries);
    storeFont(look.headerFont, look.headerFontColor, ui.FontName, ui.FontSize, ui.FontColor);
    storeFont(look.font, look.fontColor, ui.FontName_2, ui.FontSize_2, ui.FontColor_2);
    look.colorFromFunction = ui.setColorFromFunction->isChecked();
}

void RyTableProperties::acceptFields()
{
    updateOptions();
    QDialog::accept();
}

void RyTableProperties::update()
{
    // Stops a nested call from storing widgets that are half refilled.
    if (m_updating)
        return;
    m_updating = true;
    // updateWidgets alone would replace a refused text by the stored value while the user is still
    // correcting it.
    keepingRefusedTexts(this, [this]() {
        updateOptions();
        updateWidgets();
    });
    m_updating = false;
    // Must name QDialog: a plain update() would call this method again, and as m_updating is
    // already false it would never end.
    QDialog::update();
}

void RyTableProperties::setAsDefault()
{
    updateOptions();
    const RyTableOfValues* edited = table();
    if (!edited)
        return;
    RyOptionTableOfValues& defaults = m_page->graphOptions().tableOfValuesOptions;
    // Copies the look as a whole; the start, increment, count and automatic switch are members of
    // the table itself and do not become defaults.
    defaults = edited->options;
    defaults.writeSettings(QStringLiteral("RyG-TableOfValues"));
    systemBeep(m_page);
}

void RyTableProperties::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const RyTableOfValues* shown = table();
    if (!shown)
        return;
    ui.startFrom->setEnabled(!shown->automatic);
    ui.increment->setEnabled(!shown->automatic);
    ui.count->setEnabled(!shown->automatic);
    m_sample.start = shown->start;
    m_sample.increment = shown->increment;
    m_sample.options = shown->options;
    // The sample has three entries whatever the table's own count, and with automatic off it keeps
    // the start and increment copied above.
    m_sample.count = 3;
    m_sample.automatic = false;
    m_sample.GenerateDummyPoints();
    // The reference point of a vertical table is the right edge of its
    // first column: measure the sample on a scratch picture of the dialog's
    // resolution first, so that its top-left corner lands on the frame's
    // and it stays inside the frame whatever the style.
    const QPoint corner = ui.frame->mapTo(this, QPoint(0, 0));
    m_sample.origin = corner;
    m_sample.Validate();
    // One pixel is enough, because the picture is thrown away and just the bounding rectangle that
    // Draw leaves in the sample is used.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    // An inch is 0.0254 m, so 96 dots per inch become 3780 dots per metre. The resolution must
    // match the dialog's, or fonts sized in points would measure differently.
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    {
        QPainter measuring(&scratch);
        m_sample.Draw(&measuring, nullptr, nullptr, 1.0, false, false);
    }
    // Shifts the origin by the measured error: with the corner at (20, 10) and a measured top left
    // of (-15, 10), the origin moves by (35, 0) to (55, 10), and the table's top left lands on
    // (20, 10).
    m_sample.origin += corner - m_sample.GetBoundingRect().topLeft();
    QPainter painter(this);
    m_sample.Draw(&painter, nullptr, nullptr, 1.0, false, false);
}
