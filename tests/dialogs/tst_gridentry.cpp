/*
 * Tests how cells typed for a matrix, a column vector or a piecewise function become one line of
 * notation, and how that line reaches the annotation editor. A Cells map drives this at two
 * levels: the helpers ending in "Of" pass it straight to the notation functions, while fill()
 * types it into the fields of a real dialog. The names "matrix", "column vector" and "piecewise"
 * in the data tables select the helper, the dialog class and the editor slot. Expected notations
 * in the tables are written with a comma and go through localised() before they are compared.
 */
#include "ModalAnswer.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "core/RyLocaleInfo.h"
#include "dialogs/GridNotation.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEColumnVectorWizard.h"
#include "dialogs/RyEMatrixWizard.h"
#include "dialogs/RyEPDFWizard.h"
#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

using Cells = QMap<QString, QString>; // field name to typed text

// The system locale's list separator, the one the editor takes.
QChar separator()
{
    return RyLocaleInfo().argumentSeparator;
}

// An expected notation written with "," for the separator.
QString localised(QString notation)
{
    // Taken by value because replace() changes the string in place. Each comma is replaced, so an
    // expected text cannot hold one that is meant literally: with ";" as separator "(1),(2)"
    // becomes "(1);(2)".
    return notation.replace(QLatin1Char(','), separator());
}

// A name that is not in the map gives a null string, so a table row lists just the cells it fills
// and the rest count as empty.
QString typed(const Cells& cells, const QString& name)
{
    return cells.value(name);
}

// The texts of the dialogs' fields as the slots hand them to the notation.
QString matrixOf(const Cells& cells)
{
    // One list per column, filled from the top down, because the notation runs column by column
    // while the field names put the row first: "c20" is row 2 of column 0 and lands in
    // columns[0][2].
    QVector<QStringList> columns(8);
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 7; ++row)
            columns[column].append(typed(cells, QStringLiteral("c%1%2").arg(row).arg(column)));
    return matrixNotation(columns, separator());
}

QString columnVectorOf(const Cells& cells)
{
    QStringList column;
    // The final 0 is added after arg(), since "c%10" would be read as place marker 10 and not as
    // marker 1 with a zero behind it. Row 3 gives "c30".
    for (int row = 0; row < 7; ++row)
        column.append(typed(cells, QStringLiteral("c%1").arg(row) + QLatin1Char('0')));
    return columnVectorNotation(column, separator());
}

QString piecewiseOf(const Cells& cells)
{
    // Index i of both lists comes from the same row of the dialog: piece 2 puts "f2" and "f2_2" at
    // index 1. Empty fields are appended too, so a text's index still tells its row.
    QStringList functions;
    QStringList domains;
    for (int piece = 1; piece <= 5; ++piece) {
        functions.append(typed(cells, QStringLiteral("f%1").arg(piece)));
        domains.append(typed(cells, QStringLiteral("f%1_2").arg(piece)));
    }
    return piecewiseNotation(functions, domains, separator());
}

// Finds each field by its object name; fields that the map leaves out keep what they hold.
// QVERIFY2 returns from this function only, so after a missing field the remaining cells are not
// typed and the caller goes on, with the test already marked as failed.
void fill(QDialog* dialog, const Cells& cells)
{
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        auto* edit = dialog->findChild<QLineEdit*>(it.key());
        QVERIFY2(edit, qPrintable(it.key()));
        edit->setText(it.value());
    }
}

void clickOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// The field names of a dialog in their Tab order, then "buttonBox".
QStringList tabOrder(const QString& dialog)
{
    // The order is by row: c00, c01 up to c07, then c10; the piecewise form goes f1, f1_2, f2.
    // This differs from matrixOf(), which collects by column. forms() relies on the button box
    // being the last entry.
    QStringList names;
    if (dialog == QLatin1String("matrix")) {
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 8; ++column)
                names << QStringLiteral("c%1%2").arg(row).arg(column);
    } else if (dialog == QLatin1String("column vector")) {
        for (int row = 0; row < 7; ++row)
            names << QStringLiteral("c%1").arg(row) + QLatin1Char('0');
    } else {
        for (int piece = 1; piece <= 5; ++piece)
            names << QStringLiteral("f%1").arg(piece) << QStringLiteral("f%1_2").arg(piece);
    }
    return names << QStringLiteral("buttonBox");
}

// Any name but the first two gives the piecewise form, as in slotOf(), tabOrder() and notation(),
// so a further dialog needs a branch in all four. No parent is passed, which leaves the unique_ptr
// as sole owner.
std::unique_ptr<QDialog> makeDialog(const QString& dialog)
{
    if (dialog == QLatin1String("matrix"))
        return std::make_unique<RyEMatrixWizard>(nullptr);
    if (dialog == QLatin1String("column vector"))
        return std::make_unique<RyEColumnVectorWizard>(nullptr);
    return std::make_unique<RyEPDFWizard>(nullptr);
}

// invokeMethod() looks these names up at run time, so a renamed slot still compiles and shows as a
// failed invocation.
const char* slotOf(const QString& dialog)
{
    if (dialog == QLatin1String("matrix"))
        return "matrix";
    if (dialog == QLatin1String("column vector"))
        return "columnVector";
    return "PDF";
}

// Where the Tab key goes from `widget`: the next widget of the focus chain
// that takes focus by Tab.
QWidget* nextTabStop(QWidget* widget)
{
    // The focus chain is a ring: the walk ends when it is back at the start, and the result is
    // null if no other widget takes Tab. The policy is tested as a bit because Qt::StrongFocus,
    // for one, contains TabFocus.
    for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    return nullptr;
}

// In the editor's text "A = M here" the M is selected, and the focus is
// on "moveWithPoint" (a widget that keeps it when the window deactivates).
QTextEdit* selectTheM(RyAnnotation3Properties& editor)
{
    QTextEdit* text = editor.form().textEdit;
    // textCursor() returns a copy, so the selection takes effect only with setTextCursor().
    // Position 4 is just before the M; moving to 5 with KeepAnchor leaves the anchor at 4 and
    // selects that one character.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    editor.form().moveWithPoint->setFocus();
    return text;
}

// Activation may arrive after show() has returned, so the wait runs the event loop until it does.
// The result is false when the time runs out, and callers have to check it.
bool showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

} // namespace

// Makes Cells usable as a test data column. It stands outside the unnamed namespace because the
// macro specialises a global template, and it needs the alias because the comma in QMap<QString,
// QString> would split the macro's argument.
Q_DECLARE_METATYPE(Cells)

// The matrix, column vector and piecewise-function entry: the notation of
// the cells, the editor's cell slot, the three dialogs and the slots that
// run them.
class TestGridEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void cellSlot_data();
    void cellSlot();
    void notation_data();
    void notation();
    void fullMatrix();
    void forms_data();
    void forms();
    void okReplacesTheSelection_data();
    void okReplacesTheSelection();
    void escapeInsertsNothing_data();
    void escapeInsertsNothing();
    void picture();
};

void TestGridEntry::initTestCase()
{
    // If this fails, Qt Test runs no test function and no init(), so init() does not clear any
    // settings unless ryUseProgramSettings() has succeeded.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestGridEntry::init()
{
    // Qt Test calls init() before each data row, so nothing that one row or an earlier run has
    // stored can change the next. sync() writes the cleared state out at once.
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestGridEntry::cellSlot_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("addSep"); // -1: the argument left out
    QTest::addColumn<QString>("expected");
    // The separator goes in front of the bracketed text, and leaving the argument out acts like
    // true. An empty text gives nothing, not even a separator, while a blank counts as content.
    // Brackets in the text are not looked at, so "(a)" is wrapped once more.
    QTest::newRow("one argument") << "5" << -1 << ",(5)";
    QTest::newRow("with separator") << "5" << 1 << ",(5)";
    QTest::newRow("without separator") << "5" << 0 << "(5)";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("empty, without separator") << "" << 0 << "";
    QTest::newRow("a blank is filled") << " " << -1 << ",( )";
    QTest::newRow("typed brackets pass") << "(a)" << 0 << "((a))";
}

// _m reached as the toolbar's code reaches slots: through the meta-object
// system, with one argument or two.
void TestGridEntry::cellSlot()
{
    QFETCH(QString, value);
    QFETCH(int, addSep);
    QFETCH(QString, expected);
    RyAnnotation annotation;
    RyAnnotation3Properties editor(&annotation);
    // No row expects this start value, so a call that did not write its result cannot pass for one
    // that returned an empty string.
    QString result = QStringLiteral("unset");
    // Each form is looked up by its own signature, with a QString alone or with a QString and a
    // bool; invokeMethod() returns false if the editor offers no match.
    const bool invoked = addSep < 0
        ? QMetaObject::invokeMethod(&editor, "_m", Q_RETURN_ARG(QString, result), Q_ARG(QString, value))
        : QMetaObject::invokeMethod(
            &editor, "_m", Q_RETURN_ARG(QString, result), Q_ARG(QString, value), Q_ARG(bool, addSep == 1));
    QVERIFY(invoked);
    QCOMPARE(result, localised(expected));
}

void TestGridEntry::notation_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("expected"); // "," stands for the separator
    const QString matrix = QStringLiteral("matrix");
    const QString vector = QStringLiteral("column vector");
    const QString piecewise = QStringLiteral("piecewise");

    QTest::newRow("matrix: empty") << matrix << Cells() << "[]";
    // The rule behind the matrix rows: a filled cell below the top row has a separator in front,
    // an empty cell leaves no trace, a column with content ends in two blanks and an empty column
    // is skipped. Here columns 6 and 7 hold only their bottom cell, giving ",(y)  " and ",(z)  ".
    QTest::newRow("matrix: bottom row, last two columns")
        << matrix << Cells { { "c66", "y" }, { "c67", "z" } } << "[,(y)  ,(z)  ]";
    QTest::newRow("matrix: 3 x 2") << matrix
                                   << Cells { { "c00", "1" }, { "c10", "2" }, { "c20", "3" }, { "c01", "4" },
                                          { "c11", "5" }, { "c21", "6" } }
                                   << "[(1),(2),(3)  (4),(5),(6)  ]";
    QTest::newRow("matrix: 2 x 2") << matrix
                                   << Cells { { "c00", "1" }, { "c01", "2" }, { "c10", "3" }, { "c11", "4" } }
                                   << "[(1),(3)  (2),(4)  ]";
    QTest::newRow("matrix: c12 only") << matrix << Cells { { "c12", "z" } } << "[,(z)  ]";
    // The 7 from row 6 follows the 1 from row 0 with a single separator, since the five empty
    // cells between them add none. Column 7 comes second for the same reason.
    QTest::newRow("matrix: holes close up")
        << matrix << Cells { { "c00", "1" }, { "c60", "7" }, { "c07", "x" } } << "[(1),(7)  (x)  ]";
    QTest::newRow("matrix: holes and a column below the top")
        << matrix << Cells { { "c00", "a" }, { "c20", "b" }, { "c13", "c" } } << "[(a),(b)  ,(c)  ]";
    QTest::newRow("matrix: last column moves left") << matrix << Cells { { "c07", "x" } } << "[(x)  ]";
    QTest::newRow("matrix: a blank is filled") << matrix << Cells { { "c00", " " } } << "[( )  ]";
    QTest::newRow("matrix: typed text passes unchanged")
        << matrix << Cells { { "c00", "f(x;y) [1]" } } << "[(f(x;y) [1])  ]";

    QTest::newRow("vector: empty") << vector << Cells() << "()";
    QTest::newRow("vector: two blanks") << vector << Cells { { "c00", "  " } } << "((  )  )";
    QTest::newRow("vector: three") << vector << Cells { { "c00", "1" }, { "c10", "2" }, { "c20", "3" } }
                                   << "((1),(2),(3)  )";
    QTest::newRow("vector: holes close up")
        << vector << Cells { { "c00", "a" }, { "c30", "b" }, { "c50", "c" } } << "((a),(b),(c)  )";
    QTest::newRow("vector: below the top") << vector << Cells { { "c30", "x" } } << "(,(x)  )";

    // The opening "{  " and the closing "#" stand even with no cell filled; a list with content
    // adds its pieces and two blanks between them.
    QTest::newRow("piecewise: empty") << piecewise << Cells() << "{  #";
    QTest::newRow("piecewise: two pieces")
        << piecewise << Cells { { "f1", "x^2" }, { "f1_2", "x<0" }, { "f2", "x" }, { "f2_2", "x>=0" } }
        << "{  (x^2),(x)  (x<0),(x>=0)  #";
    // Functions and domains are written one list after the other, each by the rule of a matrix
    // column. The 1 is in row 3 and gets a separator in front, the domain is in row 1 and gets
    // none.
    QTest::newRow("piecewise: pair by order, not by row")
        << piecewise << Cells { { "f3", "1" }, { "f1_2", "x<0" } } << "{  ,(1)  (x<0)  #";
    QTest::newRow("piecewise: no domains")
        << piecewise << Cells { { "f1", "x^2" }, { "f2", "x" } } << "{  (x^2),(x)  #";
    QTest::newRow("piecewise: a domain only") << piecewise << Cells { { "f1_2", "x<0" } } << "{  (x<0)  #";
    QTest::newRow("piecewise: second row only")
        << piecewise << Cells { { "f2", "x" }, { "f2_2", "x>0" } } << "{  ,(x)  ,(x>0)  #";
}

void TestGridEntry::notation()
{
    QFETCH(QString, dialog);
    QFETCH(Cells, cells);
    QFETCH(QString, expected);
    // No dialog takes part here, so a failure in this test points to the notation itself and not
    // to the forms or the slots.
    const QString notation = dialog == QLatin1String("matrix") ? matrixOf(cells)
        : dialog == QLatin1String("column vector")             ? columnVectorOf(cells)
                                                               : piecewiseOf(cells);
    QCOMPARE(notation, localised(expected));
}

void TestGridEntry::fullMatrix()
{
    Cells cells;
    QString expected = QStringLiteral("[");
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 7; ++row) {
            // Each cell holds its own row and column, so swapped indexes would show: row 3 of
            // column 5 holds "35". Plain digits also keep brackets and separators out of the
            // cells, which the counts below depend on.
            const QString text = QStringLiteral("%1%2").arg(row).arg(column);
            cells.insert(QStringLiteral("c") + text, text);
            expected
                += (row > 0 ? QString(separator()) : QString()) + QLatin1Char('(') + text + QLatin1Char(')');
        }
        expected += QStringLiteral("  ");
    }
    expected += QLatin1Char(']');
    const QString notation = matrixOf(cells);
    QCOMPARE(notation, expected);
    // 7 rows by 8 columns give 56 opening brackets. Each column has 6 separators, because its top
    // cell has none, which makes 48.
    QCOMPARE(notation.count(QLatin1Char('(')), 56);
    QCOMPARE(notation.count(separator()), 8 * 6);
    QVERIFY(notation.endsWith(QStringLiteral(")  ]")));
}

void TestGridEntry::forms_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cellWidth"); // the widest a cell may grow
    QTest::newRow("matrix") << "matrix"
                            << "Matrix" << QSize(632, 300) << 50;
    QTest::newRow("column vector") << "column vector"
                                   << "Column Vector" << QSize(238, 290) << 50;
    QTest::newRow("piecewise") << "piecewise"
                               << "Piecewise Defined Function" << QSize(334, 198) << QWIDGETSIZE_MAX;
}

void TestGridEntry::forms()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(int, cellWidth);
    const std::unique_ptr<QDialog> shown = makeDialog(dialog);
    QCOMPARE(shown->windowTitle(), title);
    QCOMPARE(shown->size(), size);
    QVERIFY(!shown->parentWidget());

    const QStringList order = tabOrder(dialog);
    // The last name is the button box, so the fields number one less than the names: 56, 7 and 10.
    // An extra field without a place in the Tab order fails here as well.
    QCOMPARE(shown->findChildren<QLineEdit*>().size(), order.size() - 1);
    for (int i = 0; i + 1 < order.size(); ++i) {
        auto* cell = shown->findChild<QLineEdit*>(order.at(i));
        QVERIFY2(cell, qPrintable(order.at(i)));
        QVERIFY(cell->text().isEmpty());
        QCOMPARE(cell->maximumWidth(), cellWidth);
        QCOMPARE(cell->maxLength(), QLineEdit().maxLength());
        QVERIFY(cell->inputMask().isEmpty() && cell->placeholderText().isEmpty() && !cell->validator());
        QWidget* next = nextTabStop(cell);
        // Tab goes from the last field to the OK button, not to the box that holds it; stepping up
        // to the parent makes it comparable with the final name "buttonBox".
        if (next && next->parentWidget()->objectName() == QLatin1String("buttonBox"))
            next = next->parentWidget();
        QVERIFY2(next && next->objectName() == order.at(i + 1), qPrintable(order.at(i)));
    }
    auto* buttons = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);

    if (dialog != QLatin1String("piecewise")) {
        // The brackets are the large labels on either side.
        const auto* open = shown->findChild<QLabel*>(QStringLiteral("label"));
        const auto* close = shown->findChild<QLabel*>(QStringLiteral("label_2"));
        QCOMPARE(open->text() + close->text(),
            dialog == QLatin1String("matrix") ? QStringLiteral("[]") : QStringLiteral("()"));
        QCOMPARE(open->font().pointSize(), 150);
    }
}

void TestGridEntry::okReplacesTheSelection_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("expected");
    QTest::newRow("matrix") << "matrix"
                            << Cells { { "c00", "1" }, { "c10", "2" }, { "c20", "3" }, { "c01", "4" },
                                   { "c11", "5" }, { "c21", "6" } }
                            << "[(1),(2),(3)  (4),(5),(6)  ]";
    QTest::newRow("empty matrix") << "matrix" << Cells() << "[]";
    QTest::newRow("column vector") << "column vector"
                                   << Cells { { "c00", "a" }, { "c30", "b" }, { "c50", "c" } }
                                   << "((a),(b),(c)  )";
    QTest::newRow("piecewise") << "piecewise"
                               << Cells { { "f1", "x^2" }, { "f1_2", "x<0" }, { "f2", "x" },
                                      { "f2_2", "x>=0" } }
                               << "{  (x^2),(x)  (x<0),(x>=0)  #";
}

// One run of each slot through the dialog's exec(): the notation replaces
// the selected text, the cursor ends after it and the text has the focus.
void TestGridEntry::okReplacesTheSelection()
{
    QFETCH(QString, dialog);
    QFETCH(Cells, cells);
    QFETCH(QString, expected);
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("A = M here");
    RyAnnotation3Properties editor(&annotation);
    QVERIFY(showActive(editor));
    QTextEdit* text = selectTheM(editor);

    QString title;
    // Set up before the slot is invoked, because the slot returns only once its dialog has closed
    // and the typing has to happen in between. The lambda captures by reference, so title and
    // cells must outlive that call.
    ModalAnswer answer([&](QDialog* shown) {
        title = shown->windowTitle();
        fill(shown, cells);
        clickOk(shown);
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, slotOf(dialog)));
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(title, makeDialog(dialog)->windowTitle());
    const QString inserted = localised(expected);
    QCOMPARE(text->toPlainText(), QStringLiteral("A = ") + inserted + QStringLiteral(" here"));
    // The M at position 4 is replaced, so the cursor ends at 4 plus the inserted length: "[]"
    // gives "A = [] here" with the cursor at 6.
    QCOMPARE(text->textCursor().position(), 4 + inserted.size());
    QCOMPARE(editor.focusWidget(), text);
}

void TestGridEntry::escapeInsertsNothing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("matrix") << "matrix";
    QTest::newRow("column vector") << "column vector";
    QTest::newRow("piecewise") << "piecewise";
}

// Escape (the dialogs have no Cancel) rejects: typed cells are dropped, the
// text and its selection stay and the focus is not moved.
void TestGridEntry::escapeInsertsNothing()
{
    QFETCH(QString, dialog);
    RyAnnotation annotation;
    annotation.Html = QStringLiteral("A = M here");
    RyAnnotation3Properties editor(&annotation);
    QVERIFY(showActive(editor));
    QTextEdit* text = selectTheM(editor);

    ModalAnswer answer([&](QDialog* shown) {
        // Something is typed first, into c00 or f1, so that a dialog which inserted its cells on
        // Escape would change the text.
        fill(shown, { { tabOrder(dialog).first(), QStringLiteral("typed") } });
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, slotOf(dialog)));
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(text->toPlainText(), QStringLiteral("A = M here"));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("M"));
    QCOMPARE(editor.focusWidget(), editor.form().moveWithPoint);
}

// The three dialogs filled with the examples, side by side, for a person to
// look at.
void TestGridEntry::picture()
{
    const std::pair<const char*, Cells> examples[] = {
        { "matrix",
            Cells { { "c00", "1" }, { "c10", "2" }, { "c20", "3" }, { "c01", "4" }, { "c11", "5" },
                { "c21", "6" }, { "c66", "y" }, { "c67", "z" } } },
        { "column vector", Cells { { "c00", "a" }, { "c30", "b" }, { "c50", "c" } } },
        { "piecewise", Cells { { "f1", "x^2" }, { "f1_2", "x<0" }, { "f2", "x" }, { "f2_2", "x>=0" } } },
    };
    QVector<QPixmap> grabs;
    for (const auto& example : examples) {
        const std::unique_ptr<QDialog> shown = makeDialog(QLatin1String(example.first));
        fill(shown.get(), example.second);
        QVERIFY(showActive(*shown));
        grabs.append(shown->grab());
        shown->hide();
    }
    int width = 0;
    int height = 0;
    for (const QPixmap& grab : grabs) {
        width += grab.width() + 8;
        height = std::max(height, grab.height());
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    // The pixels of a new QImage are undefined, so the sheet is filled before drawing; the grey
    // stays visible in the 8 pixel gaps and below the lower dialogs.
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    int x = 0;
    for (const QPixmap& grab : grabs) {
        painter.drawPixmap(x, 0, grab);
        x += grab.width() + 8;
    }
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("grid-entry-dialogs.png"))));
}

QTEST_MAIN(TestGridEntry)
#include "tst_gridentry.moc"
