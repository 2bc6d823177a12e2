/*
 * Drives the helper buttons of the annotation editor as a user would and reads back the editor
 * text, the focus, the tick marks and the stored settings. buttons() checks the shape of each
 * menu. entries() then runs every row of entries_data(), taking the expected result from
 * fixedNotation() or entryDialogOf() by slot name. Where a click opens a modal dialog, a
 * ModalAnswer set up beforehand answers it in a callback, and the test checks afterwards what the
 * callback noted. init() empties the settings before each row, so stored defaults do not reach the
 * next one.
 */
#include "ModalAnswer.h"
#include "NotationTable.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "core/PlatformServices.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "equation/RyFontSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <optional>

namespace
{

// Gives null when no tool button has that object name. buttons() checks for this, while entries()
// uses the result at once, so the names in entries_data() must be real object names.
QToolButton* toolButton(RyAnnotation3Properties& dialog, const QString& name)
{
    return dialog.findChild<QToolButton*>(name);
}

// The entry dialog each entry that asks for fields opens.
QString entryDialogOf(const QByteArray& slot)
{
    // Keyed by slot name, with the class name of the dialog as the value, because entries()
    // compares it with the meta-object's className(). "sum" and "product" share one class, so the
    // class name alone does not tell those two apart.
    static const QHash<QByteArray, QString> dialogs = {
        { "nRoot", "RyERootWizard" },
        { "limit", "RyELimitWizard" },
        { "integral", "RyEIntegralWizard" },
        { "bounds", "RyEBoundsWizard" },
        { "ddx", "RyEDerivativeAtPointWizard" },
        { "sum", "RyESummationWizard" },
        { "product", "RyESummationWizard" },
        { "scientific", "RyEScientificNotationWizard" },
        { "matrix", "RyEMatrixWizard" },
        { "columnVector", "RyEColumnVectorWizard" },
        { "PDF", "RyEPDFWizard" },
    };
    // A slot that is not in the table gives an empty string, which entries() reads as "this entry
    // opens no dialog".
    return dialogs.value(slot);
}

} // namespace

// The "Equation Helpers" row of the annotation editor: its buttons, the
// seven menus with every entry and the slot it reaches, and the options
// button's run of the "Equation Options" dialog.
class TestEquationHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buttons_data();
    void buttons();
    void entries_data();
    void entries();
    void degreesAndOptionsClick();
    void editOptions_data();
    void editOptions();
    void optionsReachThePageOnlyWithTheEditor_data();
    void optionsReachThePageOnlyWithTheEditor();
    void picture();

private:
    static bool showActive(QDialog& dialog);

    // Raised through countBeeps() in editOptions(). It is a member so that init() can set it back
    // to zero before each data row.
    int m_beeps = 0;
};

void TestEquationHelpers::initTestCase()
{
    // Has to come first: init() clears whatever store a default QSettings opens. If this check
    // fails, Qt Test runs no test function, and so init() never gets to clear anything.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
    // The signal spells the mode by its alias of qint32.
    qRegisterMetaType<RyEquationMode>("RyEquationMode");
}

void TestEquationHelpers::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    m_beeps = 0;
}

// The focus checks in entries() need this, because QWidget::hasFocus() is true only inside the
// active window. Gives false when the window does not become active in time, so callers wrap it in
// QVERIFY.
bool TestEquationHelpers::showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

// The entry counts have to agree with the lists in entries_data(). An entry added to a menu needs
// a change here, a row there, and a new total in both places that expect 97.
void TestEquationHelpers::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("entries");

    QTest::newRow("symbols") << "symbols"
                             << "Mathematical Symbols" << 29;
    QTest::newRow("greekLetters") << "greekLetters"
                                  << "Lowercase Greek Letters" << 23;
    QTest::newRow("UCGreekLetters") << "UCGreekLetters"
                                    << "Uppercase Greek Letters" << 11;
    QTest::newRow("equationNumbers") << "equationNumbers"
                                     << "Equation Numbers" << 10;
    QTest::newRow("equationTools") << "equationTools"
                                   << "Roots and Other Formatting" << 13;
    QTest::newRow("wizards") << "wizards"
                             << "Calculus and Statistics" << 8;
    QTest::newRow("grids") << "grids"
                           << "Matrices, Vectors and Piecewise Defined Functions" << 3;
}

// Builds a fresh annotation and dialog for each of the two equation modes, since the row is
// expected to look the same and stay enabled in both.
void TestEquationHelpers::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, toolTip);
    QFETCH(int, entries);
    for (RyEquationMode mode : { PlainTextEquations, AutomaticEquations }) {
        RyAnnotation annotation;
        annotation.EquationMode = mode;
        RyAnnotation3Properties dialog(&annotation);
        QToolButton* tool = toolButton(dialog, button);
        QVERIFY(tool);
        QCOMPARE(tool->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(tool->toolTip(), toolTip);
        QVERIFY(tool->isEnabled());
        // With a default action a tool button takes its text, icon and tool tip from that action.
        // These buttons keep their own and serve only to open the menu.
        QVERIFY(!tool->defaultAction());
        QMenu* menu = tool->menu();
        QVERIFY(menu);
        // The menu and its actions are children of the dialog, not of the button or the menu. The
        // total further down counts on this, as it looks only at the dialog's direct children.
        QCOMPARE(menu->parent(), &dialog);
        QVERIFY(menu->title().isEmpty());
        QCOMPARE(menu->actions().size(), entries);
        for (QAction* action : menu->actions()) {
            QCOMPARE(action->parent(), &dialog);
            QVERIFY(action->isCheckable());
            QVERIFY(!action->isChecked());
        }
        // These two sit in the same row but act on a plain click, so they must not carry a menu.
        for (const char* pushName : { "degrees", "options" }) {
            auto* push = dialog.findChild<QPushButton*>(QString::fromLatin1(pushName));
            QVERIFY(push->isEnabled());
            QVERIFY(!push->menu());
        }
        // The sum of the seven counts in buttons_data(): 29 + 23 + 11 + 10 + 13 + 8 + 3 = 97. It
        // also shows that the dialog has no further action as a direct child.
        QCOMPARE(dialog.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 97);
    }
}

// The order inside each list matters: the position of an entry becomes its index, and entries()
// picks the menu action by that index before it compares the text. Moving an entry in the menu
// therefore means moving it here too.
void TestEquationHelpers::entries_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("slot");

    struct Menu {
        const char* button;
        QList<QPair<const char*, const char*>> entries; // text, slot
    };
    // clang-format off
    const QList<Menu> menus = {
        { "symbols", {
            { "Less Than or Equal To (<=)", "lessEqual" }, { "Greater Than or Equal To (>=)", "greaterEqual" },
            { "Not Equal (<>)", "notEqual" }, { "Congruent To (~=)", "congruence" },
            { "Approximately Equal (~~)", "approximatelyEqual" }, { "Congruent To (-=)", "congruence2" },
            { "Plus Minus (+-)", "plusMinus" }, { "Divide (/ space)", "divide" }, { "Arrow (->)", "arrow" },
            { "Implies (=>)", "implies" }, { "Infinity (inf)", "inf" }, { "Triangle (tri)", "tri" },
            { "Angle (ang)", "ang" }, { "Perpendicular (perp)", "perp" }, { "And/Intersection (and)", "setAnd" },
            { "Or/Union (or)", "setOr" }, { "Element of (element)", "element" },
            { "Not Element of (notelement)", "notelement" }, { "Subset of (subset)", "subset" },
            { "Not Subset of (notsubset)", "notsubset" }, { "Proper Subset of (propersubset)", "propersubset" },
            { "Proportion (prop)", "prop" }, { "Therefore (tf)", "tf" }, { "Partial Derivative (pd)", "pd" },
            { "There Exists (te)", "te" }, { "For All (fa)", "fa" }, { "Nabla (nabla)", "nabla" },
            { "Angstrom Unit (au)", "au" }, { "Dot Product (dp)", "dp" } } },
        { "greekLetters", {
            { "Lowercase Pi (pi)", "pi" }, { "Lowercase Theta (th)", "th" }, { "Lowercase Alpha (al)", "al" },
            { "Lowercase Beta (be)", "be" }, { "Lowercase Chi (ch)", "ch" }, { "Lowercase Delta(de)", "de" },
            { "Lowercase Epsilon (ep)", "ep" }, { "Lowercase Phi (ph)", "ph" }, { "Lowercase Gamma (ga)", "ga" },
            { "Lowercase Lambda (la)", "la" }, { "Lowercase Mu (mu)", "mu" }, { "Lowercase Rho (rh)", "rh" },
            { "Lowercase Sigma (si)", "si" }, { "Lowercase Zeta (ze)", "ze" }, { "Lowercase Omega (om)", "om" },
            { "Lowercase Eta (et)", "et" }, { "Lowercase Io (io)", "io" }, { "Lowercase Kappa (ka)", "ka" },
            { "Lowercase Nu (nu)", "nu" }, { "Lowercase Xi (xi)", "xi" }, { "Lowercase Tau (ta)", "ta" },
            { "Lowercase Upsilon (up)", "up" }, { "Lowercase Psi (ps)", "ps" } } },
        { "UCGreekLetters", {
            { "Uppercase Sigma (SI)", "SI" }, { "Uppercase Delta (DE)", "DE" }, { "Uppercase Omega (OM)", "OM" },
            { "Uppercase Gamma (GA)", "GA" }, { "Uppercase Theta (TH)", "TH" }, { "Uppercase Pi (PI)", "PI" },
            { "Uppercase Lambda (LA)", "LA" }, { "Uppercase Xi (XI)", "XI" }, { "Uppercase Upsilon (UP)", "UP" },
            { "Uppercase Phi (PH)", "PH" }, { "Uppercase Psi (PS)", "PS" } } },
        { "equationNumbers", {
            { "Equation 1 (1)", "e1" }, { "Equation 2 (2)", "e2" }, { "Equation 3 (3)", "e3" },
            { "Equation 4 (4)", "e4" }, { "Equation 5 (5)", "e5" }, { "Equation 6 (6)", "e6" },
            { "Equation 7 (7)", "e7" }, { "Equation 8 (8)", "e8" }, { "Equation 9 (9)", "e9" },
            { "Equation 0 (0)", "e0" } } },
        { "equationTools", {
            { "Square Root (sr)", "squareRoot" }, { "nth Root (root)", "nRoot" }, { "Power (^)", "power" },
            { "subscript (\\)", "subscript" }, { "Complement (_)", "bar" }, { "Hat (^^)", "hat" },
            { "Dot (:)", "dot" }, { "Double Dot (::)", "doubleDot" }, { "Arc (arc)", "arc" },
            { "Box (box)", "box" }, { "Arrow Left (<--)", "vectorLeft" }, { "Arrow Right (-->)", "vectorRight" },
            { "Arrow Both (<->)", "vectorBoth" } } },
        { "wizards", {
            { "Limit (lim)", "limit" }, { "Integral (int)", "integral" },
            { "Bounds of Definite Integral", "bounds" }, { "d/dx at a Point (d/dx|)", "ddx" },
            { "Summation Notation (sigma)", "sum" }, { "Product Notation (product)", "product" },
            { "Scientific Notation (2.3E3)", "scientific" }, { "Short Division (div)", "shortDivision" } } },
        { "grids", {
            { "Matrix", "matrix" }, { "Column Vector", "columnVector" },
            { "Piecewise Defined Function", "PDF" } } },
    };
    // clang-format on
    int rows = 0;
    for (const Menu& menu : menus) {
        for (int index = 0; index < menu.entries.size(); ++index) {
            const auto& entry = menu.entries.at(index);
            // The row name counts from one and the index column from zero, so "symbols 1
            // lessEqual" carries index 0.
            QTest::addRow("%s %d %s", menu.button, index + 1, entry.second) << QString::fromLatin1(
                menu.button) << index << QString::fromLatin1(entry.first) << QByteArray(entry.second);
            ++rows;
        }
    }
    // Catches an entry dropped from the table by accident. entries() alone would not notice, since
    // it checks only the rows it is given.
    QCOMPARE(rows, 97);
}

// Each entry, chosen twice on a fresh editor: ticked, then unticked, and its
// slot runs both times. Fixed notation goes in at the cursor; an entry
// dialog opens and Escape inserts nothing and leaves the focus.
void TestEquationHelpers::entries()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QByteArray, slot);

    QString inserted;
    bool fixed = false;
    for (const auto& row : fixedNotation()) {
        if (row.first == slot) {
            inserted = row.second;
            fixed = true;
        }
    }
    const QString entryDialog = entryDialogOf(slot);
    // Both sides are bool, so this asks for exactly one of the two: the slot has a fixed notation
    // or an entry dialog. A slot found in neither table, or in both, fails here before anything is
    // triggered.
    QVERIFY2(fixed != !entryDialog.isEmpty(), slot.constData());
    // The table's text can contain this marker, but the editor is not expected to show it, so it
    // is taken out before the comparison.
    inserted.remove(QStringLiteral("<*>"));

    RyAnnotation annotation;
    annotation.Html = QStringLiteral("ab");
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    QTextEdit* editor = dialog.form().textEdit;
    QTextCursor cursor = editor->textCursor();
    // Between the "a" and the "b", so that text put at the start or the end would be told apart
    // from text put in at the cursor.
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    // The focus starts away from the editor. Otherwise the later checks could not tell whether an
    // entry moved it there or it had been there all along.
    dialog.form().moveWithPoint->setFocus(Qt::OtherFocusReason);
    QWidget* focused = dialog.focusWidget();
    QVERIFY(focused && focused != editor);

    const QList<QAction*> actions = toolButton(dialog, button)->menu()->actions();
    QVERIFY(index < actions.size());
    QAction* action = actions.at(index);
    QCOMPARE(action->text(), text);

    // Two passes over the same action: the first trigger leaves it ticked, the second unticked.
    // The slot has to do its work both times, whatever the new tick state is.
    for (bool tickedAfter : { true, false }) {
        if (fixed) {
            const QString before = editor->toPlainText();
            action->trigger();
            // With X as the inserted text, the first pass turns "ab" into "aXb". The second starts
            // from "aXb" with the cursor at 1 again and gives "aXXb".
            QCOMPARE(editor->toPlainText(), before.left(1) + inserted + before.mid(1));
            QVERIFY(editor->hasFocus());
            // Sets up the second pass: the insertion has moved both the focus and the cursor, and
            // the next comparison counts on position 1.
            dialog.form().moveWithPoint->setFocus(Qt::OtherFocusReason);
            cursor = editor->textCursor();
            cursor.setPosition(1);
            editor->setTextCursor(cursor);
        } else {
            QString shown;
            // Set up before the trigger, because the dialog has already been opened and answered
            // by the time trigger() returns. The class name is copied out before Escape closes the
            // dialog.
            ModalAnswer answer([&shown](QDialog* entry) {
                shown = QString::fromLatin1(entry->metaObject()->className());
                QTest::keyClick(entry, Qt::Key_Escape);
            });
            action->trigger();
            QVERIFY(answer.answered && !answer.stuck);
            QCOMPARE(shown, entryDialog);
            QCOMPARE(editor->toPlainText(), QStringLiteral("ab"));
            // The editor's window is not active again yet: its focus child tells.
            QCOMPARE(dialog.focusWidget(), focused);
        }
        QCOMPARE(action->isChecked(), tickedAfter);
    }
}

void TestEquationHelpers::degreesAndOptionsClick()
{
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("90");
    RyAnnotation3Properties dialog(&annotation);
    QTextEdit* editor = dialog.form().textEdit;
    // The symbol goes in at the cursor, so the cursor has to stand behind the "90" for the result
    // to read "90`".
    editor->moveCursor(QTextCursor::End);
    QCOMPARE(dialog.form().degrees->toolTip(), QStringLiteral("Degrees Symbol"));
    QCOMPARE(dialog.form().options->toolTip(), QStringLiteral("Edit Equation Options"));
    dialog.form().degrees->click();
    QCOMPARE(editor->toPlainText(), QStringLiteral("90`"));

    QString title;
    ModalAnswer answer([&title](QDialog* shown) {
        title = shown->windowTitle();
        // Cancel ends the modal run with nothing to apply. This test only asks which dialog the
        // button opens, and editOptions() covers what the dialog does.
        standardButton(shown, QDialogButtonBox::Cancel)->click();
    });
    dialog.form().options->click();
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(title, QStringLiteral("Equation Options"));
}

void TestEquationHelpers::editOptions_data()
{
    QTest::addColumn<bool>("setAsDefault");
    QTest::addColumn<bool>("ok");

    QTest::newRow("Cancel") << false << false;
    QTest::newRow("OK") << false << true;
    QTest::newRow("Set As Default, then Cancel") << true << false;
}

// The options dialog opens on "Fonts" without "Apply" and edits a copy:
// only OK carries a change into the annotation's equation options, while
// "Set As Default" has already stored it whatever follows. needUpdate
// follows once either way.
void TestEquationHelpers::editOptions()
{
    QFETCH(bool, setAsDefault);
    QFETCH(bool, ok);
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("y=<u>x^2</u>");
    annotation.EquationMode = AutomaticEquations;
    // The starting value has to be false, because clicking "useStandard" is the one change made
    // below and would otherwise leave nothing to see.
    QVERIFY(!annotation.Options.EquationOptions.useStandardFont);
    const RyEOptions before = annotation.Options.EquationOptions;
    RyAnnotation3Properties dialog(&annotation);
    // Attached after the dialog is built, so only signals sent from here on are counted.
    QSignalSpy needUpdate(&dialog, &RyAnnotation3Properties::needUpdate);

    QString page;
    // Starts as true, the value the test rejects, so the check below passes only if the callback
    // really looked at the button. The callback just notes what it sees, as QVERIFY inside it
    // would return from the callback and not from the test.
    bool applyShown = true;
    ModalAnswer answer([&](QDialog* shown) {
        countBeeps(shown, m_beeps);
        const QListWidgetItem* current
            = shown->findChild<QListWidget*>(QStringLiteral("tree"))->currentItem();
        page = current ? current->text() : QString();
        applyShown = shown->findChild<QPushButton*>(QStringLiteral("applyButton"))->isVisible();
        shown->findChild<QRadioButton*>(QStringLiteral("useStandard"))->click();
        if (setAsDefault)
            shown->findChild<QPushButton*>(QStringLiteral("setAsDefault"))->click();
        standardButton(shown, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    dialog.form().options->click();
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(page, QStringLiteral("Fonts"));
    QVERIFY(!applyShown);

    RyEOptions expected = before;
    // The expected record is the old one with a single field set, so the comparison also fails if
    // the dialog alters any other option on the way. In the "Set As Default" row ok is false, so
    // the annotation must stay as it was.
    expected.useStandardFont = ok;
    QVERIFY(annotation.Options.EquationOptions == expected);
    QCOMPARE(annotation.Options.EquationOptions.useStandardFont, ok);

    QCOMPARE(needUpdate.size(), 1);
    // The signal carries the HTML, the plain text, the equation mode and a flag. The plain text
    // has lost the underline tags: "y=<u>x^2</u>" arrives as "y=x^2".
    const QList<QVariant> arguments = needUpdate.takeFirst();
    QCOMPARE(arguments.at(0).toString(), dialog.form().textEdit->toHtml());
    QCOMPARE(arguments.at(1).toString(), QStringLiteral("y=x^2"));
    QCOMPARE(arguments.at(2).value<RyEquationMode>(), AutomaticEquations);
    QCOMPARE(arguments.at(3).toBool(), true);

    QSettings settings;
    settings.beginGroup(QStringLiteral("Default Equation Options"));
    // init() emptied the store, so the key can be there only because this row clicked "Set As
    // Default". The "OK" row must not leave it behind.
    QCOMPARE(settings.contains(QStringLiteral("useStandardFont")), setAsDefault);
    if (setAsDefault)
        QCOMPARE(settings.value(QStringLiteral("useStandardFont")).toBool(), true);
    // One beep belongs to "Set As Default". OK and Cancel on their own are silent.
    QCOMPARE(m_beeps, setAsDefault ? 1 : 0);
}

void TestEquationHelpers::optionsReachThePageOnlyWithTheEditor_data()
{
    QTest::addColumn<bool>("editorOk");
    QTest::newRow("editor cancelled") << false;
    QTest::newRow("editor accepted") << true;
}

// Options accepted in the options dialog stay with the editor's copy of the
// annotation: the page's annotation has them only when the editor is
// accepted too.
void TestEquationHelpers::optionsReachThePageOnlyWithTheEditor()
{
    QFETCH(bool, editorOk);
    RyAnnotationList list;
    auto* listed = new RyAnnotation;
    listed->Html = QStringLiteral("y=x");
    list.push_back(listed);
    RyOptionsAnnotation pageDefaults;
    // Both rows need this starting value: the cancelled one expects it to stay false, the accepted
    // one expects it to turn true.
    QVERIFY(!listed->Options.EquationOptions.useStandardFont);

    bool optionsAnswered = false;
    // Two modal dialogs are nested here. The outer callback answers the editor, and while it runs
    // it sets up a second ModalAnswer for the options dialog that its own click opens. The inner
    // object ends with the callback, so its outcome is copied to optionsAnswered.
    ModalAnswer answer([editorOk, &optionsAnswered](QDialog* editor) {
        ModalAnswer options([](QDialog* shown) {
            shown->findChild<QRadioButton*>(QStringLiteral("useStandard"))->click();
            // The options are accepted in both rows, so only the editor's own button decides
            // whether the change arrives.
            standardButton(shown, QDialogButtonBox::Ok)->click();
        });
        editor->findChild<QPushButton*>(QStringLiteral("options"))->click();
        optionsAnswered = options.answered && !options.stuck;
        standardButton(editor, editorOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    list.Edit(0, &pageDefaults, &RyAnnotation3Properties::runEditor);
    QVERIFY(answer.answered && !answer.stuck);
    QVERIFY(optionsAnswered);
    // The list still holds the same object after editing, so an accepted change is written into it
    // and pointers to the annotation stay valid.
    QCOMPARE(list.at(0), listed);
    QCOMPARE(listed->Options.EquationOptions.useStandardFont, editorOk);
    // The page's defaults are handed to Edit() as well, but a change to one annotation must not
    // reach them, whichever button closes the editor.
    QVERIFY(!pageDefaults.EquationOptions.useStandardFont);
}

// The row and each of its menus, opened, into PNG files to look at.
void TestEquationHelpers::picture()
{
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    QVERIFY(showActive(dialog));
    const QPixmap row = dialog.form().groupBox->grab();
    QVERIFY(row.save(ryTestOutputPath(QStringLiteral("equation-helpers.png"))));
    // Each tool button in the group box is expected to have a menu, since it is used without a
    // check. The object name goes into the file name, as in "equation-helpers-symbols.png".
    for (QToolButton* button : dialog.form().groupBox->findChildren<QToolButton*>()) {
        QMenu* menu = button->menu();
        // popup() returns at once, unlike exec(), so the test can wait for the menu, grab it and
        // hide it again before the next one opens.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPixmap opened = menu->grab();
        menu->hide();
        QVERIFY(!opened.isNull());
        QVERIFY(opened.save(
            ryTestOutputPath(QStringLiteral("equation-helpers-%1.png").arg(button->objectName()))));
    }
}

QTEST_MAIN(TestEquationHelpers)
#include "tst_equationhelpers.moc"
