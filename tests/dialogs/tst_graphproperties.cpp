#include "RyTestSupport.h"

#include "canvas/GraphPageSupport.h"
#include "dialogs/MarkedFieldOk.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "core/PlatformServices.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "dialogs/RyGFunctionsPage.h"
#include "dialogs/RyGQuickEntry3DPage.h"
#include "dialogs/RyGQuickEntryPage.h"
#include "dialogs/RyGraphProperties5.h"
#include "equation/RyFontSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// The graph properties dialog: its pages by mode, the working copy it edits
// and what OK, Cancel and "Set As Default" do to the live page; the road
// from "Edit Graph" through the installed editor to the drawn curve.
class TestGraphProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesByMode_data();
    void pagesByMode();
    void workingCopyHasItsOwnConstants();
    void cancelLeavesThePage();
    void okCopiesBackAndBindsToThePage();
    void setAsDefaultStoresTheCopysOptions();
    void markedFieldOnAnyPageKeepsTheDialogOpen();
    void widthTypedForALineStaysWithIt_data();
    void widthTypedForALineStaysWithIt();
    void refusedWidthKeepsTheDialogOpen();
    void refusedPointStepKeepsTheDialogOpen();
    void editorFromEditGraphToTheDrawnCurve();
    void pagePictures();

private:
    static QStringList pageTitles(const RyGraphProperties5& dialog);
    static QTextEdit* entryOf(QWidget* page);
    // Clicks line `line` (from 0) of the quick-entry text, after its end.
    static void clickLine(QTextEdit* entry, int line);
};

void TestGraphProperties::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

QStringList TestGraphProperties::pageTitles(const RyGraphProperties5& dialog)
{
    auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    QStringList titles;
    for (int row = 0; row < tree->count(); ++row)
        titles << tree->item(row)->text();
    return titles;
}

QTextEdit* TestGraphProperties::entryOf(QWidget* page)
{
    return page->findChild<QTextEdit*>(QStringLiteral("functionEntry"));
}

void TestGraphProperties::clickLine(QTextEdit* entry, int line)
{
    QTextCursor cursor(entry->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QRect place = entry->cursorRect(cursor);
    QTest::mouseClick(entry->viewport(), Qt::LeftButton, Qt::NoModifier, place.center() + QPoint(20, 0));
}

void TestGraphProperties::pagesByMode_data()
{
    QTest::addColumn<bool>("mode3D");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("2D") << false << "Graph Properties"
                        << QStringList { "Axes", "Scales", "Grid", "Function Properties", "Quick Entry" };
    QTest::newRow("3D") << true << "3D Graph Properties"
                        << QStringList { "Axes 3D", "Scales 3D", "Grid 3D", "Function Properties",
                               "Quick Entry 3D" };
}

void TestGraphProperties::pagesByMode()
{
    QFETCH(bool, mode3D);
    QFETCH(QString, title);
    QFETCH(QStringList, pages);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().mode3D = mode3D;
    page.space().refitRequested = false;
    RyGraphProperties5 dialog(&page);

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(pageTitles(dialog), pages);
    auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    QCOMPARE(tree->currentItem()->text(), pages.last());
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QWidget* quickEntry = mode3D ? static_cast<QWidget*>(dialog.quickEntry3DPage()) : dialog.quickEntryPage();
    QVERIFY(quickEntry);
    QVERIFY(!(mode3D ? static_cast<QWidget*>(dialog.quickEntryPage()) : dialog.quickEntry3DPage()));
    QCOMPARE(stack->currentWidget(), quickEntry);
    QCOMPARE(dialog.focusWidget(), entryOf(quickEntry));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("applyButton"))->isHidden());
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("setAsDefault"))->isHidden());
    // The view of the live page is fitted again at its next layout.
    QVERIFY(page.space().refitRequested);
}

void TestGraphProperties::workingCopyHasItsOwnConstants()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.constants()->constant(0)->setValue(7);
    RyGraphProperties5 dialog(&page);
    RyGraphWidget* copy = dialog.workingCopy();
    QVERIFY(copy->constants() != page.constants());
    RyConstantSet fresh;
    QCOMPARE(copy->constants()->constant(0)->value(), fresh.constant(0)->value());
    QVERIFY(!copy->undoStack());
    QVERIFY(!copy->annotations());
}

void TestGraphProperties::cancelLeavesThePage()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y=2x" });
    const QVector<RyFunction5> functionsBefore = page.functions();
    const RyOptionGraph4 optionsBefore = page.graphOptions();
    new RyBeepAnswer(&page, [] {});
    {
        RyGraphProperties5 dialog(&page);
        QTextEdit* entry = entryOf(dialog.quickEntryPage());
        entry->setPlainText(QStringLiteral("y=x^3"));
        // A page switch writes the quick-entry page into the copy, and
        // "Set As Default" changes only the settings store.
        auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
        tree->setCurrentRow(3);
        dialog.setAsDefault();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.workingCopy()->functions().at(0).options.Entered, QStringLiteral("y=x^3"));
    }
    QCOMPARE(page.functions().size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(page.functions().at(i).options, functionsBefore.at(i).options);
    // What the pages edit (a copy of the whole record does not compare
    // equal to it: the arc-length pen's width follows its resolution, which
    // copies do not carry).
    const RyOptionGraph4& options = page.graphOptions();
    QVERIFY(options.planeOptions == optionsBefore.planeOptions);
    QVERIFY(options.spaceOptions == optionsBefore.spaceOptions);
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        QVERIFY(options.functionStyles[i] == optionsBefore.functionStyles[i]);
    QCOMPARE(options.FROnly, optionsBefore.FROnly);
    QCOMPARE(options.FRSolid, optionsBefore.FRSolid);
    QCOMPARE(options.FRBrush, optionsBefore.FRBrush);
    QCOMPARE(options.findExactValues, optionsBefore.findExactValues);
}

void TestGraphProperties::okCopiesBackAndBindsToThePage()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y<x^2" });
    // A regeneration appends the boundary relations of the inequality.
    paintedPage(page, 300, 200);
    QVERIFY(page.functions().size() > 2);
    {
        RyGraphProperties5 dialog(&page);
        RyGraphWidget* copy = dialog.workingCopy();
        for (const RyFunction5& function : copy->functions())
            QCOMPARE(function.plane, &copy->plane());
        entryOf(dialog.quickEntryPage())->setPlainText(QStringLiteral("y=x\ny<x^2\ny=2"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // The copy is gone: nothing of the page may point into it.
    QCOMPARE(page.functions().size(), 3);
    QCOMPARE(page.functions().at(2).options.Entered, QStringLiteral("y=2"));
    for (const RyFunction5& function : page.functions()) {
        QCOMPARE(function.plane, &page.plane());
        QCOMPARE(function.space, &page.space());
        QCOMPARE(function.options.constantSet, page.constants());
        QVERIFY(!function.isSystemRelation);
    }
    // Evaluating before the next regeneration reads only the live page.
    RyFunction5 first = page.functions().at(0);
    Q_UNUSED(first.nx(1.0));
    const QImage picture = paintedPage(page, 300, 200);
    QVERIFY(!allWhite(picture));
}

void TestGraphProperties::setAsDefaultStoresTheCopysOptions()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    int beeps = 0;
    countBeeps(&page, beeps);
    RyGraphProperties5 dialog(&page);
    RyGraphWidget* copy = dialog.workingCopy();
    copy->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("42");
    dialog.setAsDefault();
    dialog.setAsDefault();
    QCOMPARE(beeps, 2);
    RyOptionGraph4 stored;
    stored.readSettings(QStringLiteral("RyG"));
    QCOMPARE(stored.planeOptions.xAxisOptions.Max, QStringLiteral("42"));
    // The live page is not touched.
    QCOMPARE(page.graphOptions().planeOptions.xAxisOptions.Max, QStringLiteral("10"));
    QSettings().clear();
}

// A limit typed as "2 3" on the Scales page, left for the Quick Entry page
// where the curve is changed: OK applies neither, opens the Scales page
// again with the typed text, marked, in focus. Mended, OK applies both.
void TestGraphProperties::markedFieldOnAnyPageKeepsTheDialogOpen()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    const RyOptionPlane5 planeBefore = page.graphOptions().planeOptions;
    RyGraphProperties5 dialog(&page);
    auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    tree->setCurrentRow(1);
    QWidget* scales = stack->currentWidget();
    auto* xMin = scales->findChild<QLineEdit*>(QStringLiteral("xMin"));
    QVERIFY(xMin && xMin->isEnabled());
    xMin->selectAll();
    QTest::keyClicks(xMin, QStringLiteral("2 3"));
    QVERIFY(!xMin->toolTip().isEmpty());
    tree->setCurrentRow(4);
    QCOMPARE(xMin->text(), QStringLiteral("2 3"));
    entryOf(dialog.quickEntryPage())->setPlainText(QStringLiteral("y=x^3"));

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(stack->currentWidget(), scales);
    QCOMPARE(tree->currentRow(), 1);
    QCOMPARE(dialog.focusWidget(), xMin);
    QCOMPARE(xMin->text(), QStringLiteral("2 3"));
    QVERIFY(!xMin->toolTip().isEmpty());
    QCOMPARE(page.functions().at(0).options.Entered, QStringLiteral("y=x"));
    QVERIFY(page.graphOptions().planeOptions == planeBefore);

    xMin->selectAll();
    QTest::keyClicks(xMin, QStringLiteral("-3"));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(page.functions().at(0).options.Entered, QStringLiteral("y=x^3"));
    QCOMPARE(page.graphOptions().planeOptions.xAxisOptions.Min, QStringLiteral("-3"));
}

// A teacher types a width into the width box of the selected line, leaves
// the box with Tab and clicks another line: the width stays with the line it
// was typed for, the box shows the line clicked with its own width, its list
// marks that width (or none where it lists no such width), and OK applies
// the typed one.
void TestGraphProperties::widthTypedForALineStaysWithIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("points");
    QTest::newRow("a width the list holds") << "5pt" << 5.0;
    QTest::newRow("a width the list does not hold") << "7pt" << 7.0;
    QTest::newRow("in millimetres") << "2mm" << 2 / 25.4 * 72;
}

void TestGraphProperties::widthTypedForALineStaysWithIt()
{
    QFETCH(QString, typed);
    QFETCH(double, points);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y=x^2" });
    const QString secondWidth = page.functions().at(1).options.Pen.widthString();
    RyGraphProperties5 dialog(&page);
    dialog.resize(900, 720);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* quickEntry = dialog.quickEntryPage();
    QTextEdit* entry = entryOf(quickEntry);
    auto* width = quickEntry->findChild<QComboBox*>(QStringLiteral("LineWidth"));
    QVERIFY(width && width->lineEdit());
    // The list's item for a width, -1 for none.
    const auto listed = [width](const QString& text) { return width->findText(text); };
    clickLine(entry, 0);
    QCOMPARE(entry->textCursor().blockNumber(), 0);

    QTest::mouseDClick(width->lineEdit(), Qt::LeftButton);
    width->lineEdit()->selectAll();
    QTest::keyClicks(width->lineEdit(), typed);
    QCOMPARE(width->currentText(), typed);
    QTest::keyClick(width->lineEdit(), Qt::Key_Tab);
    clickLine(entry, 1);
    QCOMPARE(entry->textCursor().blockNumber(), 1);
    QCOMPARE(width->currentText(), secondWidth);
    QCOMPARE(width->currentIndex(), listed(secondWidth));

    clickLine(entry, 0);
    QCOMPARE(width->currentText(), typed);
    QCOMPARE(width->currentIndex(), listed(typed));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(qAbs(page.functions().at(0).options.Pen.widthF() - points) < 1e-9);
    QCOMPARE(page.functions().at(0).options.Pen.widthString(), typed);
    QCOMPARE(page.functions().at(1).options.Pen.widthString(), secondWidth);
}

// A width that does not read ("2 3", "pi /") or that the page does not draw
// is marked, and OK stays at it; mended, OK applies it.
void TestGraphProperties::refusedWidthKeepsTheDialogOpen()
{
    for (const QString& typed : { QStringLiteral("2 3"), QStringLiteral("pi /"), QStringLiteral("30pt") }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        addEntries(page, { "y=x" });
        const RyPen penBefore = page.functions().at(0).options.Pen;
        RyGraphProperties5 dialog(&page);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* width = dialog.quickEntryPage()->findChild<QComboBox*>(QStringLiteral("LineWidth"));
        width->lineEdit()->setFocus();
        width->lineEdit()->selectAll();
        QTest::keyClicks(width->lineEdit(), typed);
        QTest::keyClick(width->lineEdit(), Qt::Key_Tab);
        QCOMPARE(width->currentText(), typed);
        // Typed whole: the box completes a digit to the item it begins.
        okAtMarkedFieldThenMended(dialog, width->lineEdit(), typed, QStringLiteral("4pt"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(page.functions().at(0).options.Pen.widthF(), 4.0);
        QVERIFY(penBefore.widthF() != 4.0);
    }
}

// The step of a function plotted as points, typed key by key on the
// Functions page: a text the entry y=<text> does not read ("2 3") is marked,
// stays in the field across page switches and while the page writes back at
// every key, and OK stays at it without applying its readable start "2";
// mended, OK applies it as typed and the page plots the points at whole
// multiples of its value.
void TestGraphProperties::refusedPointStepKeepsTheDialogOpen()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    RyGraphProperties5 dialog(&page);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    tree->setCurrentRow(3);
    auto* functions = qobject_cast<RyGFunctionsPage*>(
        dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget());
    QVERIFY(functions);
    functions->findChild<QCheckBox*>(QStringLiteral("plotAsPoints"))->click();
    auto* step = functions->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    step->setFocus();
    step->selectAll();
    QTest::keyClicks(step, QStringLiteral("2 3"));
    QCOMPARE(step->text(), QStringLiteral("2 3"));
    QVERIFY(!step->toolTip().isEmpty());
    QCOMPARE(dialog.workingCopy()->functions().at(0).options.PointDelta, QStringLiteral("1"));
    tree->setCurrentRow(0);
    tree->setCurrentRow(3);
    QCOMPARE(step->text(), QStringLiteral("2 3"));
    step->setFocus();
    step->selectAll();
    okAtMarkedFieldThenMended(dialog, step, QStringLiteral("2 3"), QStringLiteral("sqrt(2)"));
    if (QTest::currentTestFailed())
        return;
    const RyFunction5& function = page.functions().at(0);
    QCOMPARE(function.options.PointDelta, QStringLiteral("sqrt(2)"));
    QVERIFY(function.options.PlotAsPoints);
    paintedPage(page, 400, 300);
    const QVector<RyDisplayEntry>& samples = page.functions().at(0).pointLists.at(0).entries;
    QVERIFY(samples.size() > 2);
    QCOMPARE(samples.at(1).point.x, samples.at(0).point.x + std::sqrt(2.0));
}

void TestGraphProperties::editorFromEditGraphToTheDrawnCurve()
{
    // The program's editor, driven without exec(): the key is typed and OK
    // pressed as a user would.
    auto editors = std::make_shared<RyPageEditors>();
    editors->functionEditor = [](RyGraphWidget* graph, const QString& firstKey) {
        RyGraphProperties5 dialog(graph);
        dialog.setFirstKey(firstKey);
        QTextEdit* entry = entryOf(dialog.quickEntryPage());
        QTest::keyClicks(entry, QStringLiteral("y=x^2"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog.result() == QDialog::Accepted;
    };
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.controller()->setEditors(editors);
    page.editGraph(0);
    QCOMPARE(page.functions().size(), 1);
    QCOMPARE(page.functions().at(0).options.Entered, QStringLiteral("y=x^2"));
    QCOMPARE(page.undoStack()->GetNumUndo(), 1);

    const QImage picture = paintedPage(page, 400, 300);
    picture.save(ryTestOutputPath(QStringLiteral("graphproperties-edited-parabola.png")));
    const RyPoint onCurve = page.plane().S(RyPoint(2, 4));
    QVERIFY(colourNear(picture, QPointF(onCurve.x, onCurve.y), penColour(page, 0)));

    page.Undo();
    QVERIFY(page.functions().isEmpty());
}

void TestGraphProperties::pagePictures()
{
    for (bool mode3D : { false, true }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().mode3D = mode3D;
        addEntries(page, mode3D ? QStringList { "z=sin(x)cos(y)" } : QStringList { "y=x^2-2", "y<sin(x)" });
        RyGraphProperties5 dialog(&page);
        dialog.resize(900, 720);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
        for (int row : { 4, 3 }) {
            tree->setCurrentRow(row);
            QApplication::processEvents();
            const QImage picture = dialog.grab().toImage();
            QVERIFY(!picture.isNull());
            picture.save(ryTestOutputPath(
                QStringLiteral("graphproperties-%1-%2.png").arg(mode3D ? "3d" : "2d").arg(row)));
        }
    }
}

QTEST_MAIN(TestGraphProperties)
#include "tst_graphproperties.moc"
