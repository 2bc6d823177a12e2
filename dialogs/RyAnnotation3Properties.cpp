/*
 * Edits one annotation through a form: updateWidgets() copies its text, pens, background and
 * options into the widgets, and updateOptions() copies them back. The formatting slots go through
 * _format(), which changes the text and reports the result with needUpdate. In the other
 * direction, updateToolbar() makes the formatting row follow the text cursor. The flag
 * m_updatingToolbar keeps the two directions apart, since filling a font or size field emits the
 * same signals as a choice by the user. The size field also remembers which size to go back to
 * while a new one is being typed.
 */
#include "dialogs/RyAnnotation3Properties.h"

#include "annotation/RyAnnotationList.h"
#include "annotation/RyClosedTextDocument.h"
#include "core/Fonts.h"
#include "core/NumberText.h"
#include "core/PlatformServices.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"
#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/RyPenWidgets.h"
#include "widgets/RyAnchorStyleCombo.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QKeySequence>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

// The icons of the formatting row and of the equation helpers live in
// bundles of this static library, which the linker keeps only because this
// refers to them.
static void initEditorIcons()
{
    // The static local runs the lambda once, however many dialogs are opened. Q_INIT_RESOURCE must
    // not be used inside a namespace, so this function has to stay outside the unnamed one below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyFontComboIcons);
        Q_INIT_RESOURCE(RyEquationHelperIcons);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace
{

const QString BoxOptionsGroup = QStringLiteral("Annotation");
const QString NotationMarker = QStringLiteral("<*>");

// A font is shown bold above this weight (the toolkit's DemiBold is 63).
constexpr int BoldShownAbove = 57;
// The slider cannot go below 10 of 255. A stored background with alpha 0 is therefore shown as 10,
// and updateOptions() writes 10 back.
constexpr int MinimumOpacity = 10;
constexpr int MaximumOpacity = 255;

// The size steps of Increase and Decrease, in points.
double largerSize(double points)
{
    // The steps grow with the size: 11 gives 12, 12 gives 14, 36 gives 48 and 48 gives 72.
    if (points < 12)
        return points + 1;
    if (points < 36)
        return points + 2;
    if (points < 48)
        return points + 12;
    return points + 24;
}

double smallerSize(double points)
{
    // This does not mirror largerSize() everywhere: 34 goes up to 36, but 36 goes down to 32. The
    // tests run from the largest limit down, so the first match decides; 72 gives 48 and 14 gives
    // 12. Sizes below 1 stay as they are.
    if (points >= 72)
        return points - 24;
    if (points >= 48)
        return points - 12;
    if (points >= 36)
        return points - 4;
    if (points >= 14)
        return points - 2;
    if (points >= 1)
        return points - 1;
    return points;
}

// The size the formatting row shows, as every size field shows one.
QString shownSize(const QFont& font)
{
    return fontSizeText(font.pointSizeF());
}

// A fresh pen of the width text, style and colour the widgets show; a style
// combo without a current item keeps the style of `old`.
RyPen penFromWidgets(const RyPen& old, const RyLineStyleCombo* style, const RyLineWidthCombo* width,
    const RyColorButton* colour)
{
    RyPen pen;
    pen.setStyle(old.style());
    RyPenWidgets::store(pen, style, width, colour);
    return pen;
}

} // namespace

RyAnnotation3Properties::RyAnnotation3Properties(RyAnnotation* annotation, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_annotation(annotation)
{
    initEditorIcons();
    m_ui.setupUi(this);
    createEquationToolbars();
    // Annotation text comes from documents: the editor never loads a file
    // or a style sheet its text names.
    m_ui.textEdit->setDocument(new RyClosedTextDocument);
    // QTextEdit does not take ownership of a document it is given; as a child of the editor, the
    // document is deleted with it.
    m_ui.textEdit->document()->setParent(m_ui.textEdit);
    m_ui.ShadeOpacity->setRange(MinimumOpacity, MaximumOpacity);
    // The rectangle may have no line; the anchor line always has one.
    m_ui.penWidth_2->addZero();
    // This runs before the connections below, so filling the widgets starts none of the slots. It
    // also reads the default font that setToBlank() needs further down.
    updateWidgets();

    if (m_annotation && m_annotation->Options.AnchorType == NoAnchor) {
        for (QWidget* widget :
            { static_cast<QWidget*>(m_ui.anchorStyle), static_cast<QWidget*>(m_ui.penStyle),
                static_cast<QWidget*>(m_ui.penWidth), static_cast<QWidget*>(m_ui.penColor) })
            widget->setEnabled(false);
    }
    // With this attribute the layout places the widgets by their real rectangles instead of the
    // margins a style may report, so the row lines up alike in different styles.
    for (QWidget* widget : { static_cast<QWidget*>(m_ui.FontColor), static_cast<QWidget*>(m_ui.Equation),
             static_cast<QWidget*>(m_ui.Bold), static_cast<QWidget*>(m_ui.Italic),
             static_cast<QWidget*>(m_ui.StrikeOut), static_cast<QWidget*>(m_ui.Increase),
             static_cast<QWidget*>(m_ui.Decrease), static_cast<QWidget*>(m_ui.justifyLeft),
             static_cast<QWidget*>(m_ui.justifyCentre), static_cast<QWidget*>(m_ui.justifyRight),
             static_cast<QWidget*>(m_ui.autoequate) })
        widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    using Self = RyAnnotation3Properties;
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &Self::accept);
    connect(m_ui.buttonBox, &QDialogButtonBox::rejected, this, &Self::reject);
    connect(m_ui.setAsDefault, &QPushButton::clicked, this, &Self::setAsDefault);
    // The buttons are connected through clicked(), which setChecked() does not emit, so
    // updateToolbar() can tick them without formatting the text. The font and size boxes also
    // signal changes made by the program, which is why they depend on m_updatingToolbar.
    connect(m_ui.Bold, &QPushButton::clicked, this, qOverload<bool>(&Self::slotFontBold));
    connect(m_ui.Italic, &QPushButton::clicked, this, qOverload<bool>(&Self::slotFontItalic));
    connect(m_ui.autoequate, &QCheckBox::clicked, this, &Self::autoequate);
    connect(m_ui.Equation, &QPushButton::clicked, this, &Self::slotFontUnderline);
    connect(m_ui.StrikeOut, &QPushButton::clicked, this, &Self::slotFontStrikeOut);
    connect(m_ui.justifyLeft, &QPushButton::clicked, this, &Self::slotjustifyLeft);
    connect(m_ui.justifyCentre, &QPushButton::clicked, this, &Self::slotjustifyCenter);
    connect(m_ui.justifyRight, &QPushButton::clicked, this, &Self::slotjustifyRight);
    connect(m_ui.Increase, &QPushButton::clicked, this, &Self::increaseFont);
    connect(m_ui.Decrease, &QPushButton::clicked, this, &Self::decreaseFont);
    connect(m_ui.FontName, &QFontComboBox::currentFontChanged, this, qOverload<>(&Self::fontFamily));
    connect(m_ui.FontColor, &RyColorButton::colorChange, this, qOverload<>(&Self::fontColor));
    // Both signals of the size box lead to the same slot. fontSize() asks which one called it, to
    // tell a pick from the list from a typed key.
    connect(
        m_ui.FontSize, qOverload<int>(&QComboBox::currentIndexChanged), this, qOverload<>(&Self::fontSize));
    connect(m_ui.FontSize, &QComboBox::editTextChanged, this, qOverload<>(&Self::fontSize));
    markUnreadableFontSizeField(m_ui.FontSize);
    connect(m_ui.textEdit, &QTextEdit::selectionChanged, this, &Self::updateToolbar);
    connect(m_ui.textEdit, &QTextEdit::textChanged, this, &Self::textChanged);
    // Slots run in the order of their connection, so autoequate() has already switched "Equation"
    // when textChanged() runs for the same click.
    connect(m_ui.autoequate, &QCheckBox::clicked, this, &Self::textChanged);

    m_boldShortcut = new QShortcut(QKeySequence::Bold, m_ui.textEdit);
    m_boldShortcut->setContext(Qt::WindowShortcut);
    connect(m_boldShortcut, &QShortcut::activated, this, qOverload<>(&Self::slotFontBold));
    m_italicShortcut = new QShortcut(QKeySequence::Italic, m_ui.textEdit);
    m_italicShortcut->setContext(Qt::WindowShortcut);
    connect(m_italicShortcut, &QShortcut::activated, this, qOverload<>(&Self::slotFontItalic));

    m_listSeparator = RyLocaleInfo().argumentSeparator;

    if (m_annotation && !m_annotation->Html.isEmpty())
        m_ui.textEdit->setHtml(m_annotation->Html);
    else
        setToBlank();
    // setChecked() emits no clicked(), so autoequate() does not run here and the state of
    // "Equation" has to be set by hand.
    const bool automatic = m_annotation && m_annotation->EquationMode == AutomaticEquations;
    m_ui.autoequate->setChecked(automatic);
    // "Equation" is off while "Auto" is on, from the start.
    m_ui.Equation->setEnabled(!automatic);
}

RyAnnotation3Properties::~RyAnnotation3Properties() = default;

bool RyAnnotation3Properties::runEditor(RyAnnotation& copy, const QString& defaultsGroup, bool& setAsDefault)
{
    // The constructor has already filled the text, with the font from
    // RyAnnotationList::DefaultsGroup where it was blank. The group loaded next therefore affects
    // later blanks, not the first one. "Set As Default" writes into `copy` even if the dialog is
    // then cancelled, so the caller must go by the returned value and not by whether `copy`
    // changed.
    RyAnnotation3Properties dialog(&copy);
    dialog.loadDefaults(defaultsGroup);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    setAsDefault = dialog.setAsDefaultPressed;
    return accepted;
}

void RyAnnotation3Properties::_readDefaultFont(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    m_defaultFont = settings.value(QStringLiteral("Font"), RyDefaultFont()).value<QFont>();
    m_defaultFontColor = settings.value(QStringLiteral("FontColor"), QColor(Qt::black)).value<QColor>();
}

void RyAnnotation3Properties::loadDefaults(QString group)
{
    _readDefaultFont(group);
    m_defaultsGroup = group;
}

void RyAnnotation3Properties::updateWidgets()
{
    _readDefaultFont(RyAnnotationList::DefaultsGroup);
    // Showing the default font formats nothing.
    m_updatingToolbar = true;
    m_ui.FontName->setCurrentFont(m_defaultFont);
    m_ui.FontSize->setEditText(shownSize(m_defaultFont));
    // fontSize() returns early while the flag is set, so the typing state has to be reset
    // explicitly whenever the program fills the field.
    _sizeShown();
    m_ui.Bold->setChecked(m_defaultFont.weight() > BoldShownAbove);
    m_ui.Italic->setChecked(m_defaultFont.style() != QFont::StyleNormal);
    m_ui.FontColor->setColor(m_defaultFontColor);
    m_updatingToolbar = false;
    if (!m_annotation)
        return;

    const RyOptionsAnnotation& options = m_annotation->Options;
    // The flag is off again here. Once the constructor has made its connections, as in a call from
    // update(), setHtml() runs textChanged(), which refills an empty text and emits needUpdate.
    m_ui.textEdit->setHtml(m_annotation->Html);
    RyPenWidgets::load(options.AnchorPen, m_ui.penStyle, m_ui.penWidth, m_ui.penColor);
    // The index is the number of places itself. In a combo of six items a stored 9 would give -1,
    // and updateOptions() then leaves the 9 alone.
    const bool placesShown = options.decimalPoint >= 0 && options.decimalPoint < m_ui.decimalPoints->count();
    m_ui.decimalPoints->setCurrentIndex(placesShown ? options.decimalPoint : -1);
    RyPenWidgets::load(options.RectPen, m_ui.penStyle_2, m_ui.penWidth_2, m_ui.penColor_2);
    m_ui.ShadeColor->setColor(options.RectBrush.color());
    m_ui.ShadeOpacity->setValue(options.RectBrush.color().alpha());
    m_ui.autoequate->setChecked(m_annotation->EquationMode == AutomaticEquations);
    m_ui.moveWithPoint->setChecked(options.MoveWithPoint);
    // The type is looked up in the item data, so the order of the items is free to differ from the
    // numbers. An unknown type gives -1 and an empty combo.
    m_ui.anchorStyle->setCurrentIndex(m_ui.anchorStyle->findData(int(options.AnchorType)));
}

void RyAnnotation3Properties::updateOptions()
{
    if (!m_annotation)
        return;
    m_annotation->SetMoveWithPoint(m_ui.moveWithPoint->isChecked());
    m_annotation->Html = m_ui.textEdit->toHtml();
    RyOptionsAnnotation& options = m_annotation->Options;
    if (m_ui.decimalPoints->currentIndex() >= 0)
        options.decimalPoint = m_ui.decimalPoints->currentIndex();
    // An annotation without anchor keeps its anchor pen and type: their
    // widgets are disabled.
    if (options.AnchorType != NoAnchor) {
        options.AnchorPen = penFromWidgets(options.AnchorPen, m_ui.penStyle, m_ui.penWidth, m_ui.penColor);
        if (m_ui.anchorStyle->currentIndex() >= 0)
            options.AnchorType = m_ui.anchorStyle->currentData().toInt();
    }
    options.RectPen = penFromWidgets(options.RectPen, m_ui.penStyle_2, m_ui.penWidth_2, m_ui.penColor_2);
    // The opacity comes from the slider, whatever alpha the colour button holds.
    QColor background = m_ui.ShadeColor->color();
    background.setAlpha(m_ui.ShadeOpacity->value());
    options.RectBrush = QBrush(background, Qt::SolidPattern);
    // MarkedEquations is not stored here. It occurs only in currentMode(); in the annotation,
    // marked equations are the underlined stretches of the HTML.
    m_annotation->EquationMode = m_ui.autoequate->isChecked() ? AutomaticEquations : PlainTextEquations;
}

void RyAnnotation3Properties::acceptFields()
{
    // The values must be in the annotation before the dialog closes, because the caller uses its
    // copy as soon as exec() returns.
    updateOptions();
    QDialog::accept();
}

void RyAnnotation3Properties::update()
{
    // Writing first keeps the user's edits, since updateWidgets() overwrites the form from the
    // annotation. The last call needs its QDialog qualifier; without it this method would call
    // itself endlessly.
    updateOptions();
    updateWidgets();
    QDialog::update();
}

void RyAnnotation3Properties::setAsDefault()
{
    // The annotation takes the form's values here already, so the box options written next are the
    // ones on screen.
    updateOptions();
    if (m_annotation)
        m_annotation->Options.writeSettings(BoxOptionsGroup);

    // The font box shows the family a stored family resolves to ("Liberation
    // Serif" for "Times New Roman"): only a family the user picked replaces
    // the stored one.
    const QString shownFamily = m_ui.FontName->currentFont().family();
    if (shownFamily != QFontInfo(m_defaultFont).family())
        m_defaultFont.setFamily(shownFamily);
    // Family, size and colour come from the formatting row, which follows the text cursor. Weight
    // and slant stay as they were in the stored font. An unreadable size gives 0 and leaves the
    // stored size.
    const double points = _typedSize();
    if (points > 0)
        m_defaultFont.setPointSizeF(points);
    m_defaultFontColor = m_ui.FontColor->color();
    {
        QSettings settings;
        settings.beginGroup(RyAnnotationList::DefaultsGroup);
        settings.setValue(QStringLiteral("Font"), m_defaultFont);
        settings.setValue(QStringLiteral("FontColor"), m_defaultFontColor);
        settings.endGroup();
        // sync() writes the values out now, so they are kept even if the dialog is cancelled
        // afterwards.
        settings.sync();
    }
    setAsDefaultPressed = true;
    systemBeep(this);
}

void RyAnnotation3Properties::setToBlank()
{
    QTextEdit* editor = m_ui.textEdit;
    // The format needs a character to sit on, so the text gets a blank. It also makes the text
    // non-empty, and textChanged() then sees nothing left to refill.
    editor->setPlainText(QStringLiteral(" "));
    QTextCharFormat format;
    format.setFontFamily(m_defaultFont.family());
    format.setFontPointSize(m_defaultFont.pointSizeF());
    format.setFontItalic(m_defaultFont.style() != QFont::StyleNormal);
    format.setFontWeight(m_defaultFont.weight());
    format.setForeground(m_defaultFontColor);
    QTextCursor cursor = editor->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // An emptied paragraph keeps the format too, so that the character that
    // replaces the selected blank takes it.
    cursor.mergeBlockCharFormat(format);
    // textCursor() returned a copy; the blank is selected in the editor only once the cursor is
    // handed back.
    editor->setTextCursor(cursor);
}

RyEquationMode RyAnnotation3Properties::currentMode() const
{
    if (m_ui.autoequate->isChecked())
        return AutomaticEquations;
    return m_ui.Equation->isChecked() ? MarkedEquations : PlainTextEquations;
}

void RyAnnotation3Properties::focusTextEdit()
{
    m_ui.textEdit->setFocus(Qt::OtherFocusReason);
    updateToolbar();
}

void RyAnnotation3Properties::_emitNeedUpdate()
{
    emit needUpdate(m_ui.textEdit->toHtml(), m_ui.textEdit->toPlainText(), currentMode(), true);
}

template <typename Apply> void RyAnnotation3Properties::_format(Apply apply, bool focusText)
{
    // Without this return, moving the text cursor would reformat the text: updateToolbar() fills
    // the font box, whose signal leads back here through fontFamily().
    if (m_updatingToolbar)
        return;
    apply(m_ui.textEdit);
    m_ui.textEdit->viewport()->update();
    if (focusText)
        m_ui.textEdit->setFocus(Qt::OtherFocusReason);
    // With nothing selected, a character format applies just to what is typed next and the
    // document reports no change, so the signal is sent from here.
    _emitNeedUpdate();
}

void RyAnnotation3Properties::slotFontBold(bool on)
{
    _format([on](QTextEdit* editor) { editor->setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

void RyAnnotation3Properties::slotFontBold()
{
    slotFontBold(true);
}

void RyAnnotation3Properties::slotFontItalic(bool on)
{
    _format([on](QTextEdit* editor) { editor->setFontItalic(on); });
}

void RyAnnotation3Properties::slotFontItalic()
{
    slotFontItalic(true);
}

void RyAnnotation3Properties::slotFontUnderline(bool on)
{
    _format([on](QTextEdit* editor) { editor->setFontUnderline(on); });
}

void RyAnnotation3Properties::slotFontStrikeOut(bool on)
{
    _format([on](QTextEdit* editor) {
        // QTextEdit has no setter for strikeout. Merging a format that holds this one property
        // leaves the others of the selection untouched.
        QTextCharFormat format;
        format.setFontStrikeOut(on);
        editor->mergeCurrentCharFormat(format);
    });
}

void RyAnnotation3Properties::slotjustifyLeft()
{
    _format([](QTextEdit* editor) { editor->setAlignment(Qt::AlignLeft); });
}

void RyAnnotation3Properties::slotjustifyCenter()
{
    _format([](QTextEdit* editor) { editor->setAlignment(Qt::AlignHCenter); });
}

void RyAnnotation3Properties::slotjustifyRight()
{
    _format([](QTextEdit* editor) { editor->setAlignment(Qt::AlignRight); });
}

void RyAnnotation3Properties::fontFamily()
{
    const QString family = m_ui.FontName->currentFont().family();
    // The lambda may refer to the local variable because _format() calls it before returning.
    _format([&family](QTextEdit* editor) { editor->setFontFamily(family); });
}

void RyAnnotation3Properties::fontColor()
{
    const QColor colour = m_ui.FontColor->color();
    _format([&colour](QTextEdit* editor) { editor->setTextColor(colour); });
}

double RyAnnotation3Properties::_typedSize() const
{
    double points = 0;
    return readFontSize(m_ui.FontSize->currentText(), points) ? points : 0;
}

void RyAnnotation3Properties::fontSize()
{
    // This test has to come first: updateToolbar() sets the edit text, which would otherwise count
    // as the user's first key.
    if (m_updatingToolbar)
        return;
    // Every key typed into the field runs this: the focus stays there until
    // a size is picked from the list.
    static const QMetaMethod typed = QMetaMethod::fromSignal(&QComboBox::editTextChanged);
    const bool whileTyping = sender() == m_ui.FontSize && senderSignalIndex() == typed.methodIndex();
    // The size is taken at the first key only. With 10 pt text, typing "2" applies 2 pt and "24"
    // applies 24 pt, yet the remembered size stays 10, so clearing the field brings 10 back.
    if (whileTyping && !m_typingSize) {
        m_typingSize = true;
        m_sizeBeforeTyping = m_ui.textEdit->currentFont().pointSizeF();
    }
    const double points = _typedSize();
    if (points <= 0) {
        // A size the field refuses (the empty field while a size is
        // retyped, letters, "2 3") applies nothing: what the readable start
        // of the text ("2") applied while it was typed gives way to the size
        // the text had before.
        if (whileTyping && m_typedSizeApplied && m_sizeBeforeTyping > 0) {
            // Passing false keeps the focus in the size field, so the user can go on typing. A
            // font set in pixels reports a point size of -1, and the condition above then leaves
            // nothing to restore.
            const double before = m_sizeBeforeTyping;
            _format([before](QTextEdit* editor) { editor->setFontPointSize(before); }, false);
        }
        m_typedSizeApplied = false;
        return;
    }
    _format([points](QTextEdit* editor) { editor->setFontPointSize(points); }, !whileTyping);
    // Only a typed size can be taken back later. A picked one clears this flag and ends the
    // typing, so the next key remembers the size afresh.
    m_typedSizeApplied = whileTyping;
    if (!whileTyping)
        m_typingSize = false;
}

void RyAnnotation3Properties::_sizeShown()
{
    m_typingSize = false;
    m_typedSizeApplied = false;
}

void RyAnnotation3Properties::_setTypedSize(double points)
{
    // m_updatingToolbar is not set here, so any change signal of the field reaches fontSize() and
    // formats the text. _sizeShown() must come afterwards, to drop the typing state such a signal
    // may have started.
    showFontSizeField(m_ui.FontSize, points);
    _sizeShown();
    _emitNeedUpdate();
}

void RyAnnotation3Properties::increaseFont()
{
    // The step starts from the size in the field, not from the text. With 12 shown the result is
    // 14, and a selection of mixed sizes is not stepped size by size.
    const double points = _typedSize();
    if (points > 0)
        _setTypedSize(largerSize(points));
}

void RyAnnotation3Properties::decreaseFont()
{
    const double points = _typedSize();
    if (points > 0)
        _setTypedSize(smallerSize(points));
}

void RyAnnotation3Properties::autoequate(bool on)
{
    m_ui.Equation->setEnabled(!on);
    emit fontAutoequate(on);
    _emitNeedUpdate();
}

void RyAnnotation3Properties::textChanged()
{
    if (m_refilling)
        return;
    if (m_ui.textEdit->toPlainText().isEmpty()) {
        // The refill changes the document and so reports text changes itself. In the underlined
        // case the text is still empty, and a nested run would refill it again. The flag also
        // reduces the whole refill to the one needUpdate below.
        m_refilling = true;
        if (!m_ui.autoequate->isChecked() && m_ui.Equation->isChecked()) {
            // There is nothing to select in an empty text, so the underline becomes the format of
            // the insertion point.
            m_ui.textEdit->selectAll();
            m_ui.textEdit->setFontUnderline(true);
        } else {
            setToBlank();
        }
        m_refilling = false;
    }
    _emitNeedUpdate();
}

void RyAnnotation3Properties::updateToolbar()
{
    // The flag must cover every setter up to the end, since the font box may show a substitute
    // family that would otherwise be written into the text.
    m_updatingToolbar = true;
    const QFont font = m_ui.textEdit->currentFont();
    m_ui.FontName->setCurrentFont(font);
    m_ui.FontSize->setEditText(shownSize(font));
    _sizeShown();
    // The limit itself does not count as bold: weight 57 leaves the button up, 63 and 75 press it.
    m_ui.Bold->setChecked(font.weight() > BoldShownAbove);
    m_ui.Italic->setChecked(font.style() != QFont::StyleNormal);
    // currentMode() reads this button, so with "Auto" off the mode sent by needUpdate depends on
    // whether the text at the cursor is underlined.
    m_ui.Equation->setChecked(font.underline());
    m_ui.StrikeOut->setChecked(font.strikeOut());
    m_ui.FontColor->setColor(m_ui.textEdit->textColor());
    m_ui.Equation->setEnabled(!m_ui.autoequate->isChecked());
    m_updatingToolbar = false;
}

void RyAnnotation3Properties::sendText(QString text)
{
    // The text takes the format at the cursor, so notation inserted into an underlined stretch is
    // underlined as well.
    m_ui.textEdit->insertPlainText(text);
    m_ui.textEdit->setFocus(Qt::OtherFocusReason);
}

void RyAnnotation3Properties::surroundSelection(QString notationTemplate)
{
    QTextCursor cursor = m_ui.textEdit->textCursor();
    if (cursor.hasSelection()) {
        // The selection goes in as plain text; its paragraph breaks stay.
        const QString selected = cursor.selection().toPlainText();
        // With "x+1" selected, the template "sr(<*>)" becomes "sr(x+1)". insertText() replaces the
        // selection and leaves the cursor behind the new text.
        cursor.insertText(notationTemplate.replace(NotationMarker, selected));
        m_ui.textEdit->setTextCursor(cursor);
        m_ui.textEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int start = cursor.position();
    // The marker has to be found before remove() changes the template in place. With the cursor at
    // 5 and "sr(<*>)", the marker is at 3, "sr()" is inserted and the cursor goes to 8, between
    // the brackets.
    const int marker = notationTemplate.indexOf(NotationMarker);
    cursor.insertText(notationTemplate.remove(NotationMarker));
    m_ui.textEdit->setFocus(Qt::OtherFocusReason);
    // A template without a marker leaves the cursor after it.
    cursor.setPosition(marker < 0 ? cursor.position() : start + marker);
    m_ui.textEdit->setTextCursor(cursor);
}
