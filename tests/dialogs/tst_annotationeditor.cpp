/*
 * Drives the annotation properties dialog as a user would and checks what it shows, what it writes
 * to the annotation and what it stores as defaults. Each test builds a RyAnnotation on the stack,
 * hands its address to the dialog, works the widgets through form() and then reads the annotation,
 * the document or the settings. Tests that need exec() create a ModalAnswer first, because the
 * modal loop blocks the test and the answer has to come from inside it. The settings are shared by
 * the whole run and hold the default font and options, so they are emptied before each test.
 * Character positions count from 0 in the plain text of the editor.
 */
#include "ModalAnswer.h"
#include "NotationTable.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "core/PlatformServices.h"
#include "core/RyPen.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "equation/RyFontSetup.h"
#include "widgets/RyAnchorStyleCombo.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// With a decimal comma a size such as 9.5 shows as 9,5, so an expected size text with a fraction
// goes through ryLocalised() or ryDecimalComma() in the tests below. Plain point sizes compared as
// numbers need neither.
RY_ALSO_DECIMAL_COMMA

namespace
{

// The character format of the character at `position` (0 is the first).
QTextCharFormat formatAt(QTextEdit* editor, int position)
{
    // QTextCursor::charFormat() reports the character before the cursor, hence the one added to
    // the position: for character 0 the cursor stands at 1. In an empty document there is no
    // position 1 and the cursor stays at 0, so ask only for characters that exist.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Selects the characters from `from` up to but not including `to`: 4 and 7 in "abc def" select
// "def".
void select(QTextEdit* editor, int from, int to)
{
    // textCursor() hands out a copy, so nothing changes in the editor until setTextCursor() gives
    // it back. The first setPosition() moves the anchor too, the second leaves it behind and so
    // spans the selection.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

// Moves the cursor without KeepAnchor, which also drops a selection that was there.
void placeCursor(QTextEdit* editor, int position)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// An annotation whose look differs from the factory values everywhere the
// dialog reads it.
RyAnnotation sampleAnnotation()
{
    // The tests lean on these values: the "0pt" width is offered for the box but not for the
    // anchor, the alpha of 180 lies inside the 10 to 255 of the opacity slider, and 3 decimal
    // places differ from the factory 2. The round cap has no widget among those the tests use,
    // which lets okWritesFreshValuesBack() tell a rebuilt pen from a kept one.
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("Area <u>A=pi r^2</u> at $point");
    annotation.EquationMode = PlainTextEquations;
    RyOptionsAnnotation& options = annotation.Options;
    options.AnchorPen.setWidthF(QStringLiteral("1.5pt"));
    options.AnchorPen.setStyle(Qt::DashLine);
    options.AnchorPen.setColor(Qt::red);
    options.AnchorPen.setCapStyle(Qt::RoundCap);
    options.RectPen.setWidthF(QStringLiteral("0pt"));
    options.RectPen.setStyle(Qt::DotLine);
    options.RectPen.setColor(Qt::blue);
    options.RectBrush = QBrush(QColor(255, 255, 200, 180), Qt::Dense4Pattern);
    options.AnchorType = 4;
    options.MoveWithPoint = false;
    options.decimalPoint = 3;
    return annotation;
}

} // namespace

// The annotation editor: its form, what it shows of an annotation and
// writes back at OK, "Set As Default", the formatting row, the refilling of
// an emptied text and the insertion of notation.
class TestAnnotationEditor : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() once ahead of everything and init() before each test function,
    // and again before each row of a table. A slot ending in _data fills the table for the slot of
    // the same name.
    void initTestCase();
    void init();

    void form();
    void opensEmptyTextAsDefaultBlank();
    void boldShownByWeight_data();
    void boldShownByWeight();
    void annotationWithoutAnchorKeepsIt();
    void okWritesFreshValuesBack();
    void okKeepsWhatNoItemShows();
    void cancelLeavesTheAnnotation();
    void setAsDefaultStores_data();
    void setAsDefaultStores();
    void editThroughTheAnnotationList();
    void increaseAndDecrease_data();
    void increaseAndDecrease();
    void sizeStepShowsLocaleDecimalSign();
    void unreadableSizeAppliesNothing_data();
    void unreadableSizeAppliesNothing();
    void typedSizeKeepsFocusPickedSizeReturnsIt();
    void boldWithAndWithoutSelection();
    void alignmentChangesTheCursorsParagraph();
    void boldShortcutTwiceLeavesBoldOn();
    void selectionSetsTheToolbarOnly();
    void emptiedText();
    void autoSwitchesEquationOff();
    void insertion_data();
    void insertion();
    void surroundingKeepsParagraphBreak();
    void typedOperandLandsBetweenParentheses();
    void textNamesNoResourceThatIsLoaded();
    void picture();

private:
    // The dialog shown and active, for focus and shortcut checks.
    static bool showActive(QDialog& dialog);

    // Handed to countBeeps() with a dialog, and back to 0 in init(). The tests expect one beep for
    // each press of "Set As Default" and none for OK or Cancel alone.
    int m_beeps = 0;
};

// A failed check here makes QtTest skip all the tests, so none of them runs against settings that
// ryUseProgramSettings() could not set up. The fonts are installed before the first dialog is
// built.
void TestAnnotationEditor::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// A test that stores a default font or default options would otherwise change what the next dialog
// opens with: boldShownByWeight() leaves a 14 point font behind, while
// opensEmptyTextAsDefaultBlank() counts on 12. sync() writes the emptied settings out at once.
void TestAnnotationEditor::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    m_beeps = 0;
}

// Focus and keyboard shortcuts work only in the active window, and activation arrives through the
// event loop, so this waits for it. It gives false when the wait times out; callers put it in
// QVERIFY, as the checks after it would fail for the wrong reason.
bool TestAnnotationEditor::showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

// Pins the parts of the form that other tests and stored values depend on, such as item texts,
// ranges and focus policies.
void TestAnnotationEditor::form()
{
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Annotation Properties"));
    QCOMPARE(dialog.objectName(), QStringLiteral("RyAnnotation3Properties"));
    QCOMPARE(dialog.size(), QSize(439, 419));

    // Item text and index agree from 0 to 10, which is why other tests can set index 5 and expect
    // 5 decimal places. A value such as 12 has no item; okKeepsWhatNoItemShows() covers that.
    QStringList places;
    for (int i = 0; i < ui.decimalPoints->count(); ++i)
        places << ui.decimalPoints->itemText(i);
    QCOMPARE(places, (QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }));
    // The box may have a zero-width border, the anchor line may not: "0pt" comes first in the box
    // list and is missing from the anchor list, where findText() gives -1.
    QCOMPARE(ui.penWidth_2->itemText(0), QStringLiteral("0pt"));
    QVERIFY(ui.penWidth->itemText(0) != QStringLiteral("0pt"));
    QCOMPARE(ui.penWidth->findText(QStringLiteral("0pt")), -1);
    QVERIFY(ui.penWidth->isEditable());
    QVERIFY(ui.penWidth_2->isEditable());
    QVERIFY(ui.FontSize->isEditable());
    // The lower end of 10 matters at OK: an alpha below it is raised when the slider takes it, as
    // okWritesFreshValuesBack() shows with 5.
    QCOMPARE(ui.ShadeOpacity->minimum(), 10);
    QCOMPARE(ui.ShadeOpacity->maximum(), 255);

    // A click on one of these must not take the focus from the text, or the next typed character
    // would miss it and the format just chosen would go unused.
    for (QPushButton* button : { ui.Bold, ui.Italic, ui.StrikeOut, ui.Increase, ui.Decrease, ui.Equation })
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    for (QPushButton* button : { ui.Bold, ui.Italic, ui.StrikeOut, ui.Equation })
        QVERIFY(button->isCheckable());
    QCOMPARE(ui.autoequate->text(), QStringLiteral("Auto"));
    QCOMPARE(ui.autoequate->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(ui.Bold->toolTip(), QStringLiteral("Bold font"));
    QCOMPARE(ui.FontColor->size(), QSize(35, 23));

    // Every icon of the formatting row is in the bundle.
    for (const char* name : { "fontBold", "fontItalic", "fontStrikeOut", "fontIncrease", "fontDecrease",
             "justifyLeft", "justifyCentre", "justifyRight", "fontEquation" }) {
        const QString path = QStringLiteral(":/RyFontCombo/%1.png").arg(QLatin1String(name));
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
    // With this attribute the layout places a widget by its full rectangle instead of the
    // rectangle the style reports, so the spacing does not shift with the style. The casts give
    // the list one common element type.
    for (QWidget* widget : { static_cast<QWidget*>(ui.Bold), static_cast<QWidget*>(ui.autoequate),
             static_cast<QWidget*>(ui.FontColor) })
        QVERIFY(widget->testAttribute(Qt::WA_LayoutUsesWidgetRect));
}

// An annotation without text opens with a single blank, because a character format needs a
// character to sit on. The blank carries the default font, here the built-in one since init()
// emptied the settings.
void TestAnnotationEditor::opensEmptyTextAsDefaultBlank()
{
    RyAnnotation annotation;
    QVERIFY(annotation.Html.isEmpty());
    RyAnnotation3Properties dialog(&annotation);
    QTextEdit* editor = dialog.form().textEdit;
    QCOMPARE(editor->toPlainText(), QStringLiteral(" "));
    const QTextCharFormat blank = formatAt(editor, 0);
    QCOMPARE(blank.fontFamily(), QStringLiteral("Times New Roman"));
    QCOMPARE(blank.fontPointSize(), 12.0);
    QCOMPARE(blank.foreground().color(), QColor(Qt::black));
    QVERIFY(!blank.fontItalic());
    QCOMPARE(blank.fontWeight(), int(QFont::Normal));
    QCOMPARE(dialog.form().FontSize->currentText(), QStringLiteral("12"));

    // The blank stays selected: the first typed character replaces it and
    // takes its format.
    QVERIFY(editor->textCursor().hasSelection());
    QTest::keyClicks(editor, QStringLiteral("y"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("y"));
    QCOMPARE(formatAt(editor, 0).fontFamily(), QStringLiteral("Times New Roman"));
    QCOMPARE(formatAt(editor, 0).fontPointSize(), 12.0);
}

// The two weights lie on either side of the border QFont itself uses: 57 is QFont::Medium, 63 is
// QFont::DemiBold, and bold begins above Medium. Both are heavier than Normal, so comparing with
// Normal would press the button for 57 too.
void TestAnnotationEditor::boldShownByWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("57 is not bold") << 57 << false;
    QTest::newRow("63 is bold") << 63 << true;
}

void TestAnnotationEditor::boldShownByWeight()
{
    QFETCH(int, weight);
    QFETCH(bool, bold);
    // The font goes into the settings before the dialog is built, and the annotation has no text,
    // so the editor opens with the blank in this font. The weight must reach the text unrounded,
    // although the button can show only on or off.
    QFont font(QStringLiteral("Times New Roman"), 14);
    font.setWeight(weight);
    QSettings().setValue(QStringLiteral("Default Annotation Font/Font"), font);
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    QCOMPARE(dialog.form().Bold->isChecked(), bold);
    QCOMPARE(dialog.form().FontSize->currentText(), QStringLiteral("14"));
    QCOMPARE(formatAt(dialog.form().textEdit, 0).fontWeight(), weight);
}

// With NoAnchor the anchor widgets are disabled and show no style, and OK must then leave both the
// anchor type and the anchor pen as they were.
void TestAnnotationEditor::annotationWithoutAnchorKeepsIt()
{
    RyAnnotation annotation = sampleAnnotation();
    annotation.Options.AnchorType = NoAnchor;
    const RyPen anchorPen = annotation.Options.AnchorPen;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    for (QWidget* widget : { static_cast<QWidget*>(ui.anchorStyle), static_cast<QWidget*>(ui.penStyle),
             static_cast<QWidget*>(ui.penWidth), static_cast<QWidget*>(ui.penColor) })
        QVERIFY(!widget->isEnabled());
    QCOMPARE(ui.anchorStyle->currentIndex(), -1);
    // Puts a text into the disabled width box from code. If OK read the box without regard to its
    // state, the pen would come back 3pt wide and the last comparison would fail.
    ui.penWidth->setEditText(QStringLiteral("3pt"));

    // Has to exist before exec(), which does not return until the dialog is closed; its timer
    // fires inside that loop. `stuck` is checked as well, since the watchdog also ends the loop,
    // by rejecting.
    ModalAnswer answer([](QDialog* shown) { standardButton(shown, QDialogButtonBox::Ok)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(annotation.Options.AnchorType, NoAnchor);
    QCOMPARE(annotation.Options.AnchorPen, anchorPen);
}

// Checks that OK builds the pens and the brush anew from the widgets instead of patching the
// stored ones, and that it moves the offset when "move with point" is switched on.
void TestAnnotationEditor::okWritesFreshValuesBack()
{
    RyAnnotation annotation = sampleAnnotation();
    // These start values are chosen to come back changed: the mode as plain text, and the alpha of
    // 5 as 10, the least the slider can hold.
    annotation.EquationMode = MarkedEquations;
    annotation.Options.RectBrush = QBrush(QColor(10, 20, 30, 5));
    const QPointF anchor(100, 50);
    // Anchor and offset give the worked case for the switch to moving with the point: (110, 70)
    // minus the anchor (100, 50) leaves (10, 20). The offset is then measured from the anchor, so
    // the box does not jump on the page.
    annotation.Anchor = anchor;
    annotation.Offset = RyVector(110, 70);
    RyAnnotation3Properties dialog(&annotation);
    QCOMPARE(dialog.form().ShadeOpacity->value(), 10);
    QVERIFY(!dialog.form().moveWithPoint->isChecked());
    dialog.form().moveWithPoint->setChecked(true);

    ModalAnswer answer([](QDialog* shown) { standardButton(shown, QDialogButtonBox::Ok)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.answered && !answer.stuck);

    const RyOptionsAnnotation& options = annotation.Options;
    // The expected pens start from a plain RyPen and get only width, style and colour. The round
    // cap that sampleAnnotation() set is therefore gone after OK, which the check of capStyle()
    // spells out.
    RyPen anchorPen;
    anchorPen.setWidthF(QStringLiteral("1.5pt"));
    anchorPen.setStyle(Qt::DashLine);
    anchorPen.setColor(Qt::red);
    QCOMPARE(options.AnchorPen, anchorPen);
    QCOMPARE(options.AnchorPen.capStyle(), RyPen().capStyle());
    RyPen rectPen;
    rectPen.setWidthF(QStringLiteral("0pt"));
    rectPen.setStyle(Qt::DotLine);
    rectPen.setColor(Qt::blue);
    QCOMPARE(options.RectPen, rectPen);
    QCOMPARE(options.RectPen.widthString(), QStringLiteral("0pt"));
    // Alpha 5 went in and 10 comes out, because the slider raised it when the dialog opened.
    // Colour and solid pattern pass through unchanged.
    QCOMPARE(options.RectBrush, QBrush(QColor(10, 20, 30, 10), Qt::SolidPattern));
    QCOMPARE(options.AnchorType, 4);
    QCOMPARE(options.decimalPoint, 3);
    QVERIFY(options.MoveWithPoint);
    // Moving with the point: the box stays where it was.
    QCOMPARE(annotation.Offset, RyVector(10, 20));
    // The mode went in as MarkedEquations, so this is what the buttons said at OK and not the
    // stored value handed back. The underline that marks the equation stays in the text all the
    // same.
    QCOMPARE(annotation.EquationMode, PlainTextEquations);
    QVERIFY(annotation.Html.contains(QStringLiteral("A=pi r^2")));
    QVERIFY(annotation.Html.contains(QStringLiteral("text-decoration: underline")));

    // "Auto" checked gives automatic recognition.
    RyAnnotation3Properties again(&annotation);
    // accept() is called directly here, without exec(): writing back belongs to accept() and does
    // not depend on the modal loop.
    again.form().autoequate->setChecked(true);
    again.accept();
    QCOMPARE(annotation.EquationMode, AutomaticEquations);
}

// A stored value that matches no item leaves its combo box at index -1, and OK must take that as
// "not chosen" and keep the value. Writing the index or a fallback instead would silently change
// documents that hold such values.
void TestAnnotationEditor::okKeepsWhatNoItemShows()
{
    RyAnnotation annotation = sampleAnnotation();
    annotation.Options.decimalPoint = 12;
    annotation.Options.RectPen.setStyle(Qt::CustomDashLine);
    annotation.Options.AnchorType = 9;
    RyAnnotation3Properties dialog(&annotation);
    QCOMPARE(dialog.form().decimalPoints->currentIndex(), -1);
    QCOMPARE(dialog.form().penStyle_2->currentIndex(), -1);
    QCOMPARE(dialog.form().anchorStyle->currentIndex(), -1);
    dialog.accept();
    QCOMPARE(annotation.Options.decimalPoint, 12);
    QCOMPARE(annotation.Options.RectPen.style(), Qt::CustomDashLine);
    QCOMPARE(annotation.Options.AnchorType, 9);
    // Only the style of the box pen had no item. Its colour still makes the round trip through the
    // dialog.
    QCOMPARE(annotation.Options.RectPen.color(), QColor(Qt::blue));
}

// Changes one thing of each kind, text, options and mode, so that a widget writing straight into
// the annotation before OK would be caught by the comparison with the copy.
void TestAnnotationEditor::cancelLeavesTheAnnotation()
{
    RyAnnotation annotation = sampleAnnotation();
    const RyAnnotation before = annotation;
    RyAnnotation3Properties dialog(&annotation);
    countBeeps(&dialog, m_beeps);
    dialog.form().textEdit->setPlainText(QStringLiteral("changed"));
    dialog.form().decimalPoints->setCurrentIndex(7);
    dialog.form().autoequate->setChecked(true);

    ModalAnswer answer([](QDialog* shown) { standardButton(shown, QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(annotation.Html, before.Html);
    QCOMPARE(annotation.Options, before.Options);
    QCOMPARE(annotation.EquationMode, before.EquationMode);
    QCOMPARE(annotation.Offset, before.Offset);
    QVERIFY(!dialog.setAsDefaultPressed);
    QCOMPARE(m_beeps, 0);
}

// In `sizeText` and `pickedFamily` a null string means the widget is left alone, while an empty
// one is really entered; the test tells them apart with isNull(). Sizes with a unit are stored in
// points at 72 to the inch: 0.5in gives 36, and 1cm gives 72 / 2.54 = 28.346457.
void TestAnnotationEditor::setAsDefaultStores_data()
{
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("pickedFamily");
    QTest::addColumn<QString>("family");
    const QString times = QStringLiteral("Times New Roman");
    // Untouched, the font box shows the family Times New Roman resolves to
    // (Liberation Serif on Debian), which must not replace the stored one.
    QTest::newRow("as shown") << QString() << 12.0 << QString() << times;
    QTest::newRow("1cm") << "1cm" << 28.346457 << QString() << times;
    QTest::newRow("0.5in") << "0.5in" << 36.0 << QString() << times;
    QTest::newRow("bare points") << "20" << 20.0 << QString() << times;
    QTest::newRow("empty keeps the size") << "" << 12.0 << QString() << times;
    QTest::newRow("letters keep the size") << "big" << 12.0 << QString() << times;
    QTest::newRow("picked family") << "14" << 14.0 << "DejaVu Sans"
                                   << "DejaVu Sans";
}

void TestAnnotationEditor::setAsDefaultStores()
{
    QFETCH(QString, sizeText);
    QFETCH(double, points);
    QFETCH(QString, pickedFamily);
    QFETCH(QString, family);
    RyAnnotation annotation = sampleAnnotation();
    RyAnnotation3Properties dialog(&annotation);
    countBeeps(&dialog, m_beeps);
    // Loads the stored defaults into the widgets in place of the sample's own look. The settings
    // are empty at this point, so font and size start from the built-in Times New Roman at 12
    // points.
    dialog.loadDefaults(RyAnnotationList::DefaultsGroup);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    if (!pickedFamily.isNull())
        ui.FontName->setCurrentFont(QFont(pickedFamily));
    if (!sizeText.isNull())
        ui.FontSize->setEditText(sizeText);
    ui.FontColor->setColor(QColor(0, 128, 0));
    ui.decimalPoints->setCurrentIndex(5);

    // Pressing twice shows that the button stays usable and stores again, with one beep for each
    // press. Cancel then ends the dialog, so whatever is in the settings came from the button and
    // not from OK.
    ModalAnswer answer([](QDialog* shown) {
        shown->findChild<QPushButton*>(QStringLiteral("setAsDefault"))->click();
        shown->findChild<QPushButton*>(QStringLiteral("setAsDefault"))->click();
        standardButton(shown, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered && !answer.stuck);
    QVERIFY(dialog.setAsDefaultPressed);
    QCOMPARE(m_beeps, 2);
    // The caller's copy took the widgets at the press.
    QCOMPARE(annotation.Options.decimalPoint, 5);

    // The options and the font live in two separate groups, so the first has to be closed before
    // the second is opened; otherwise the second would be looked up inside "Annotation".
    QSettings settings;
    settings.beginGroup(QStringLiteral("Annotation"));
    for (const char* key : { "RectPen", "AnchorPen", "RectBrush", "AnchorType", "decimalPoint" })
        QVERIFY2(settings.contains(QLatin1String(key)), key);
    QCOMPARE(settings.value(QStringLiteral("decimalPoint")).toInt(), 5);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Default Annotation Font"));
    const QFont font = settings.value(QStringLiteral("Font")).value<QFont>();
    // The expected 28.346457 is itself rounded, about 3e-7 from the exact value, so the sizes are
    // compared with a tolerance of 1e-6.
    QVERIFY2(
        qAbs(font.pointSizeF() - points) < 1e-6, qPrintable(QString::number(font.pointSizeF(), 'g', 12)));
    QCOMPARE(font.family(), family);
    QCOMPARE(settings.value(QStringLiteral("FontColor")).value<QColor>(), QColor(0, 128, 0));
}

// Runs the dialog the way a page does, through RyAnnotationList::Edit() with runEditor as the
// callback. The list must keep the same annotation object, OK must change only that object, and
// the page's defaults may change only through "Set As Default".
void TestAnnotationEditor::editThroughTheAnnotationList()
{
    RyAnnotationList list;
    auto* listed = new RyAnnotation(sampleAnnotation());
    list.push_back(listed);
    RyOptionsAnnotation pageDefaults;
    QCOMPARE(pageDefaults.decimalPoint, 2);

    {
        // The dialog is made inside Edit(), so the test gets at it only here, and finds its
        // widgets by object name. Select all followed by typing replaces the old text as a user
        // would.
        ModalAnswer answer([this](QDialog* shown) {
            countBeeps(shown, m_beeps);
            auto* editor = shown->findChild<QTextEdit*>(QStringLiteral("textEdit"));
            QTest::keySequence(editor, QKeySequence::SelectAll);
            QTest::keyClicks(editor, QStringLiteral("Typed here"));
            standardButton(shown, QDialogButtonBox::Ok)->click();
        });
        list.Edit(0, &pageDefaults, &RyAnnotation3Properties::runEditor);
        QVERIFY(answer.answered && !answer.stuck);
    }
    QCOMPARE(list.at(0), listed);
    QVERIFY(listed->Html.contains(QStringLiteral("Typed here")));
    QVERIFY(!listed->Html.contains(QStringLiteral("A=pi r^2")));
    QCOMPARE(pageDefaults.decimalPoint, 2);
    QCOMPARE(m_beeps, 0);

    const RyAnnotation before = *listed;
    {
        // The block around each ModalAnswer ends the first one, with its watchdog, before this one
        // starts; a watchdog left running could reject the second dialog.
        ModalAnswer answer([this](QDialog* shown) {
            countBeeps(shown, m_beeps);
            shown->findChild<QComboBox*>(QStringLiteral("decimalPoints"))->setCurrentIndex(4);
            shown->findChild<QTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("dropped"));
            shown->findChild<QPushButton*>(QStringLiteral("setAsDefault"))->click();
            standardButton(shown, QDialogButtonBox::Cancel)->click();
        });
        list.Edit(0, &pageDefaults, &RyAnnotation3Properties::runEditor);
        QVERIFY(answer.answered && !answer.stuck);
    }
    // Cancel drops the edited text and the 4 decimal places for the annotation, yet the page's
    // defaults have gone from 2 to 4: the press of "Set As Default" counts even when the dialog is
    // cancelled.
    QCOMPARE(listed->Html, before.Html);
    QCOMPARE(listed->Options, before.Options);
    QCOMPARE(pageDefaults.decimalPoint, 4);
    QCOMPARE(m_beeps, 1);
}

// The step depends on the size it starts from. Up, the rows fit 1 below 12, 2 from 12, 12 from 36
// and 24 from 48. Down, they fit 24 from 72, 12 from 48, 4 from 36, 2 from 14, 1 from 1, and no
// step below 1. The two directions do not mirror each other: 36 goes up to 48 but down to 32.
void TestAnnotationEditor::increaseAndDecrease_data()
{
    QTest::addColumn<bool>("larger");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // clang-format off
    const double increases[][2] = { { 6, 7 }, { 11.5, 12.5 }, { 12.5, 14.5 }, { 35, 37 }, { 37, 49 },
        { 47, 59 }, { 60, 84 }, { 72, 96 }, { 11, 12 }, { 12, 14 }, { 34, 36 }, { 36, 48 }, { 48, 72 },
        { 10.5, 11.5 } };
    // The low end matters most: 1 may go down to 0, but 0.8 and 0.5 stay, as a full step would
    // make them negative.
    const double decreases[][2] = { { 100, 76 }, { 71, 59 }, { 50, 38 }, { 47, 43 }, { 40, 36 },
        { 35, 33 }, { 15, 13 }, { 13.5, 12.5 }, { 1.5, 0.5 }, { 0.8, 0.8 }, { 72, 48 }, { 48, 36 },
        { 36, 32 }, { 32, 30 }, { 14, 12 }, { 13, 12 }, { 1, 0 }, { 0.5, 0.5 } };
    // clang-format on
    for (const auto& step : increases)
        QTest::addRow("Increase %g", step[0]) << true << step[0] << step[1];
    for (const auto& step : decreases)
        QTest::addRow("Decrease %g", step[0]) << false << step[0] << step[1];
}

// Sets the size, presses one button and checks both the shown text and the format for the text
// typed next. The row that ends at 0 checks the shown text alone, since a font has no point size
// of 0.
void TestAnnotationEditor::increaseAndDecrease()
{
    QFETCH(bool, larger);
    QFETCH(double, from);
    QFETCH(double, to);
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    ui.FontSize->setEditText(ryLocalised(QString::number(from)));
    int updates = 0;
    // Connected after the start size is set, so the count covers the button press and not the
    // setup. More than one update is allowed.
    connect(&dialog, &RyAnnotation3Properties::needUpdate, [&updates] { ++updates; });
    (larger ? ui.Increase : ui.Decrease)->click();
    QCOMPARE(ui.FontSize->currentText(), ryLocalised(QString::number(to)));
    QVERIFY(updates >= 1);
    // The new size applies to the text typed next.
    if (to > 0)
        QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), to);
}

// A size typed with a point is read in either locale, but the step writes its result with the
// locale's sign. The second press then starts from the dialog's own text: 8.5 gives "9,5", and
// that has to be read again to give 10.5.
void TestAnnotationEditor::sizeStepShowsLocaleDecimalSign()
{
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    ui.FontSize->setEditText(QStringLiteral("8.5"));
    ui.Increase->click();
    QCOMPARE(ui.FontSize->currentText(), ryDecimalComma() ? QStringLiteral("9,5") : QStringLiteral("9.5"));
    QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 9.5);
    ui.Increase->click();
    QCOMPARE(ui.FontSize->currentText(), ryLocalised(QStringLiteral("10.5")));
    QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 10.5);
}

void TestAnnotationEditor::unreadableSizeAppliesNothing_data()
{
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("undefined number") << "1000000000001.2";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-4";
    QTest::newRow("two numbers") << "2 3";
    QTest::newRow("too large") << "2000";
}

// A size the field refuses is marked and applies nothing, also where its
// readable start ("2" of "2 3") applied a size while it was typed: the text
// takes the size it had before the typing back.
void TestAnnotationEditor::unreadableSizeAppliesNothing()
{
    QFETCH(QString, sizeText);
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    // Picks 20 as the last good size, which every row must find in place at the end.
    ui.FontSize->setCurrentIndex(ui.FontSize->findText(QStringLiteral("20")));
    QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 20.0);
    QLineEdit* field = ui.FontSize->lineEdit();
    // Real key strokes are used because each one is a change of its own: "2000" passes through 2,
    // 20 and 200 before it is refused. In the "empty" row the Backspace alone does the work.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, sizeText);
    QCOMPARE(ui.FontSize->currentText(), sizeText);
    QVERIFY(!field->toolTip().isEmpty());
    QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 20.0);
    // A step needs a readable size to start from; without one both buttons leave the field and the
    // text format as they are.
    ui.Increase->click();
    QCOMPARE(ui.FontSize->currentText(), sizeText);
    ui.Decrease->click();
    QCOMPARE(ui.FontSize->currentText(), sizeText);
    QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 20.0);
    // OK stays open at the field.
    QVERIFY(showActive(dialog));
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    // A result of 0 alone would not prove much, as it is also the value of a dialog never closed,
    // so visibility is checked before it.
    QCOMPARE(dialog.result(), 0);
    // The edit of an editable combo box and the box itself can each be the one that reports the
    // focus, so either will do.
    QVERIFY(field->hasFocus() || ui.FontSize->hasFocus());
}

// Typing a size must leave the focus in the field, or the second digit of "30" would land in the
// text and replace the selected "abc". Picking from the list is complete in one go, so there the
// focus returns to the text.
void TestAnnotationEditor::typedSizeKeepsFocusPickedSizeReturnsIt()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("abc");
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    select(ui.textEdit, 0, 3);
    QLineEdit* field = ui.FontSize->lineEdit();
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("30"));
    QCOMPARE(ui.FontSize->currentText(), QStringLiteral("30"));
    QCOMPARE(formatAt(ui.textEdit, 1).fontPointSize(), 30.0);
    QVERIFY(ui.FontSize->hasFocus() || field->hasFocus());
    QVERIFY(!ui.textEdit->hasFocus());

    ui.FontSize->setCurrentIndex(ui.FontSize->findText(QStringLiteral("14")));
    QCOMPARE(formatAt(ui.textEdit, 1).fontPointSize(), 14.0);
    QVERIFY(ui.textEdit->hasFocus());
}

// With a selection a button formats just the selected characters; without one it sets the format
// for what is typed next.
void TestAnnotationEditor::boldWithAndWithoutSelection()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("abc def");
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    QTextEdit* editor = ui.textEdit;
    select(editor, 4, 7);
    ui.Bold->click();
    // "def" covers positions 4 to 6, so exactly these must be heavier than Normal.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(formatAt(editor, i).fontWeight() > QFont::Normal, i >= 4);

    // The x typed at 3 moves the rest by one, giving "abcx def". The loop over 0 to 2 and 5 to 7
    // therefore looks at the old letters on both sides of it.
    placeCursor(editor, 3);
    ui.Bold->click(); // now released
    ui.Italic->click();
    QTest::keyClicks(editor, QStringLiteral("x"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("abcx def"));
    QVERIFY(formatAt(editor, 3).fontItalic());
    for (int i : { 0, 1, 2, 5, 6, 7 })
        QVERIFY(!formatAt(editor, i).fontItalic());

    select(editor, 0, 3);
    ui.StrikeOut->click();
    QVERIFY(formatAt(editor, 0).fontStrikeOut());
    QVERIFY(!formatAt(editor, 5).fontStrikeOut());
}

// Alignment belongs to the paragraph, so a bare cursor in the second one must change that block
// and leave its neighbours alone.
void TestAnnotationEditor::alignmentChangesTheCursorsParagraph()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("<p>first</p><p>second</p><p>third</p>");
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    QTextDocument* document = ui.textEdit->document();
    // The mask drops the vertical flags, which may be set beside the horizontal ones and would
    // spoil a plain comparison.
    const auto horizontal = [document](int block) {
        return int(document->findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    };
    placeCursor(ui.textEdit, document->findBlockByNumber(1).position() + 2);
    ui.justifyCentre->click();
    QCOMPARE(horizontal(1), int(Qt::AlignHCenter));
    QVERIFY(horizontal(0) != Qt::AlignHCenter);
    QVERIFY(horizontal(2) != Qt::AlignHCenter);

    // A selection aligns every paragraph it touches.
    select(ui.textEdit, 2, document->findBlockByNumber(2).position() + 1);
    ui.justifyRight->click();
    for (int block = 0; block < 3; ++block)
        QCOMPARE(horizontal(block), int(Qt::AlignRight));
    ui.justifyLeft->click();
    for (int block = 0; block < 3; ++block)
        QCOMPARE(horizontal(block), int(Qt::AlignLeft));
}

// The shortcut sets bold rather than toggling it: the second press on the same selection must
// leave the weight above Normal. The final text check shows that none of the key strokes typed a
// character or replaced the selection.
void TestAnnotationEditor::boldShortcutTwiceLeavesBoldOn()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("abc");
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    QTextEdit* editor = dialog.form().textEdit;
    editor->setFocus();
    select(editor, 0, 3);
    QTest::keySequence(editor, QKeySequence::Bold);
    QVERIFY(formatAt(editor, 1).fontWeight() > QFont::Normal);
    QTest::keySequence(editor, QKeySequence::Bold);
    QVERIFY(formatAt(editor, 1).fontWeight() > QFont::Normal);
    QTest::keySequence(editor, QKeySequence::Italic);
    QVERIFY(formatAt(editor, 1).fontItalic());
    QCOMPARE(editor->toPlainText(), QStringLiteral("abc"));
}

// Moving the selection loads size, weight, strike-out and colour into the widgets. Those same
// widgets apply a format when the user changes them, so this checks that loading them does not
// feed back into the text.
void TestAnnotationEditor::selectionSetsTheToolbarOnly()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("plain <u>eq</u> <span style=\"font-size:10.5pt; font-weight:600; "
                                     "text-decoration: line-through; color:#ff0000;\">big</span>");
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    // Taken after the dialog has loaded the text, because toHtml() writes its own form of the
    // markup and would not equal annotation.Html.
    const QString html = ui.textEdit->toHtml();

    // The plain text is "plain eq big", which puts "eq" at 6 and 7 and "big" at 9 to 11.
    select(ui.textEdit, 6, 8); // "eq"
    QVERIFY(ui.Equation->isChecked());
    QVERIFY(!ui.StrikeOut->isChecked());
    select(ui.textEdit, 0, 5); // "plain"
    QVERIFY(!ui.Equation->isChecked());
    select(ui.textEdit, 9, 12); // "big"
    QCOMPARE(ui.FontSize->currentText(), ryLocalised(QStringLiteral("10.5")));
    QVERIFY(ui.Bold->isChecked());
    QVERIFY(ui.StrikeOut->isChecked());
    QCOMPARE(ui.FontColor->color(), QColor(Qt::red));
    QCOMPARE(ui.textEdit->toHtml(), html);
}

// An emptied text has two outcomes. With "Equation" on it stays empty and the next typing is
// underlined, the mark of an equation; with it off, the text is filled again with one blank in the
// default font.
void TestAnnotationEditor::emptiedText()
{
    // "Equation" switched on at the end of the text, then the text deleted
    // with Backspace: what is typed next is an equation.
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("ab");
    annotation.EquationMode = PlainTextEquations;
    {
        RyAnnotation3Properties dialog(&annotation);
        const Ui_RyAnnotation3Properties& ui = dialog.form();
        QVERIFY(!ui.autoequate->isChecked());
        placeCursor(ui.textEdit, 2);
        ui.Equation->click();
        QVERIFY(ui.Equation->isChecked());
        // The keys go through the editor one at a time, so the text becomes empty by the user's
        // deletion and not by a call that replaces the document.
        QTest::keyClick(ui.textEdit, Qt::Key_Backspace);
        QTest::keyClick(ui.textEdit, Qt::Key_Backspace);
        QCOMPARE(ui.textEdit->toPlainText(), QString());
        QVERIFY(ui.textEdit->currentCharFormat().fontUnderline());
        QTest::keyClicks(ui.textEdit, QStringLiteral("x=1"));
        QCOMPARE(ui.textEdit->toPlainText(), QStringLiteral("x=1"));
        QVERIFY(formatAt(ui.textEdit, 0).fontUnderline());
        QVERIFY(formatAt(ui.textEdit, 2).fontUnderline());
    }
    annotation.Html = QStringLiteral("old text");
    {
        RyAnnotation3Properties dialog(&annotation);
        const Ui_RyAnnotation3Properties& ui = dialog.form();
        QTest::keySequence(ui.textEdit, QKeySequence::SelectAll);
        QVERIFY(!ui.Equation->isChecked());
        QTest::keyClick(ui.textEdit, Qt::Key_Delete);
        QCOMPARE(ui.textEdit->toPlainText(), QStringLiteral(" "));
        QCOMPARE(formatAt(ui.textEdit, 0).fontFamily(), QStringLiteral("Times New Roman"));
        QCOMPARE(formatAt(ui.textEdit, 0).fontPointSize(), 12.0);
        QVERIFY(!formatAt(ui.textEdit, 0).fontUnderline());
    }
}

// Two buttons give three modes: "Auto" on is AutomaticEquations, both off is PlainTextEquations,
// and "Equation" on is MarkedEquations. "Equation" is disabled while "Auto" is on, so the two
// cannot contradict each other.
void TestAnnotationEditor::autoSwitchesEquationOff()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("text");
    annotation.EquationMode = PlainTextEquations;
    RyAnnotation3Properties dialog(&annotation);
    const Ui_RyAnnotation3Properties& ui = dialog.form();
    QVERIFY(ui.Equation->isEnabled());
    QList<RyEquationMode> modes;
    connect(&dialog, &RyAnnotation3Properties::needUpdate,
        [&modes](QString, QString, RyEquationMode mode, bool) { modes << mode; });
    ui.autoequate->click();
    QVERIFY(ui.autoequate->isChecked());
    QVERIFY(!ui.Equation->isEnabled());
    // The first update after the click must already carry the new mode, or a preview fed by the
    // signal would lag one change behind. value(0) does not assert when no signal came.
    QCOMPARE(modes.value(0), AutomaticEquations);
    QCOMPARE(dialog.currentMode(), AutomaticEquations);
    ui.autoequate->click();
    QVERIFY(ui.Equation->isEnabled());
    QCOMPARE(dialog.currentMode(), PlainTextEquations);
    ui.Equation->click();
    QCOMPARE(dialog.currentMode(), MarkedEquations);

    // An annotation that opens with "Auto" has "Equation" off.
    annotation.EquationMode = AutomaticEquations;
    RyAnnotation3Properties automatic(&annotation);
    QVERIFY(automatic.form().autoequate->isChecked());
    QVERIFY(!automatic.form().Equation->isEnabled());
}

void TestAnnotationEditor::insertion_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("text"); // a template holds "<*>"
    QTest::addColumn<bool>("selected");

    const QList<QPair<QByteArray, QString>> rows = fixedNotation();
    // Counts 34 plain entries, 34 Greek ones, 10 equation numbers and 9 templates. Adding a slot
    // to the table means raising this number; it guards against a row lost unnoticed.
    QCOMPARE(rows.size(), 87);
    // Each slot runs twice, once with the bare cursor and once with a selection, since plain
    // notation replaces a selection while a template wraps it.
    for (const auto& row : rows) {
        QTest::addRow("%s, nothing selected", row.first.constData()) << row.first << row.second << false;
        QTest::addRow("%s, x+1 selected", row.first.constData()) << row.first << row.second << true;
    }
}

// Calls each slot by name and works out the expected text and cursor from the table entry. In "pre
// x+1 post" the insertion always starts at 4, and "x+1" takes 4 to 6.
void TestAnnotationEditor::insertion()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    const QString marker = QStringLiteral("<*>");
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("pre x+1 post");
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    QTextEdit* editor = dialog.form().textEdit;
    // Moves the focus away from the text first, so the last check proves that the slot itself
    // gives it back.
    dialog.form().FontSize->setFocus();
    if (selected)
        select(editor, 4, 7);
    else
        placeCursor(editor, 4);

    // The slot is looked up by name at run time, so a renamed or removed one does not break the
    // build but makes this call return false; the name is printed then.
    QVERIFY2(QMetaObject::invokeMethod(&dialog, slot.constData()), slot.constData());

    // With "sr(<*>)" and the selection, the text becomes "sr(x+1)" and the cursor goes behind it,
    // at 4 + 7 = 11. With nothing selected it becomes "sr()" and the cursor stands where the
    // marker was, at 4 + 3 = 7. Plain "<=" puts it at 6 either way.
    QString expected = text;
    int cursorAt = 4;
    if (!text.contains(marker)) {
        cursorAt += text.size();
    } else if (selected) {
        expected.replace(marker, QStringLiteral("x+1"));
        cursorAt += expected.size();
    } else {
        cursorAt += text.indexOf(marker);
        expected.remove(marker);
    }
    const QString rest = selected ? QStringLiteral(" post") : QStringLiteral("x+1 post");
    QCOMPARE(editor->toPlainText(), QStringLiteral("pre ") + expected + rest);
    QCOMPARE(editor->textCursor().position(), cursorAt);
    QVERIFY(!editor->textCursor().hasSelection());
    QVERIFY(editor->hasFocus());
}

// A selection that runs over a paragraph end must keep the break when a template wraps it.
// QTextCursor gives such a break as a special separator character, so handling the selection as
// plain text could lose the second paragraph.
void TestAnnotationEditor::surroundingKeepsParagraphBreak()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("<p>ab</p><p>cd</p>");
    RyAnnotation3Properties dialog(&annotation);
    QTextEdit* editor = dialog.form().textEdit;
    select(editor, 1, 4); // "b", the break, "c"
    QVERIFY(QMetaObject::invokeMethod(&dialog, "box"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("abox(b\nc)d"));
    QCOMPARE(editor->document()->blockCount(), 2);

    // A selected marker goes in as it is; only the template's is replaced.
    editor->setPlainText(QStringLiteral("p<*>q"));
    select(editor, 0, 5);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "arc"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("arc(p<*>q)"));

    // A template without a marker goes in whole, the cursor after it.
    placeCursor(editor, 0);
    dialog.surroundSelection(QStringLiteral("abs"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("absarc(p<*>q)"));
    QCOMPARE(editor->textCursor().position(), 3);
}

// "y=" is 2 long and "sr(" adds 3, so the cursor waits at 5, between the parentheses, and the
// typed 2 lands there without a move by hand.
void TestAnnotationEditor::typedOperandLandsBetweenParentheses()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("y=");
    RyAnnotation3Properties dialog(&annotation);
    QTextEdit* editor = dialog.form().textEdit;
    placeCursor(editor, 2);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "squareRoot"));
    QCOMPARE(editor->textCursor().position(), 5);
    QTest::keyClicks(editor, QStringLiteral("2"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("y=sr(2)"));
}

// Annotation text can come from a document, and showing it must not fetch the files it names or
// offer its links to a mouse click.
void TestAnnotationEditor::textNamesNoResourceThatIsLoaded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("big.png"));
    // The picture really exists at that path and is 60 wide, so a document that loaded it would
    // show 60. Any narrower result, including a null image with width 0, means the file was not
    // used.
    QImage big(60, 60, QImage::Format_RGB32);
    big.fill(Qt::red);
    QVERIFY(big.save(path));
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("<img src=\"%1\"> and <a href=\"file://%1\">a link</a>").arg(path);
    RyAnnotation3Properties dialog(&annotation);
    QTextDocument* document = dialog.form().textEdit->document();
    const QImage shown = document->resource(QTextDocument::ImageResource, QUrl(path)).value<QImage>();
    QVERIFY(shown.width() < 60);
    QVERIFY(!(dialog.form().textEdit->textInteractionFlags() & Qt::LinksAccessibleByMouse));
}

// Saves a picture of the filled dialog for a look by eye; the test itself checks little beyond
// that it could be written.
void TestAnnotationEditor::picture()
{
    RyAnnotation annotation = sampleAnnotation();
    annotation.Html = QStringLiteral("<p>The area of the circle is <u>A=pi r^2</u>.</p><p "
                                     "align=\"center\"><b>Bold</b> and <i>italic</i></p>");
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    select(dialog.form().textEdit, 27, 35);
    const QPixmap grab = dialog.grab();
    QVERIFY(grab.save(ryTestOutputPath(QStringLiteral("annotation-editor.png"))));
    // A lower bound and not an exact width, because grab() counts device pixels and gives more of
    // them on a scaled display.
    QVERIFY(grab.width() >= 439);
}

// The macro supplies main() with the application object the widgets need. As the test class is
// declared in this source file, its moc output has to be included here, after the class.
QTEST_MAIN(TestAnnotationEditor)
#include "tst_annotationeditor.moc"
