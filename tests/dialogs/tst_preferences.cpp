/*
 * Checks the preferences dialog and its pages against live graph options, a document and the
 * settings file. Most tests build a Fixture, which puts two graph pages into a collection and
 * opens the dialog on the first; they then edit widgets found by object name, change rows and
 * compare the option records. A row change, accept and reject are the moments that decide whether
 * a page's fields reach the record, so the order of editing, leaving and closing is what the tests
 * vary. The number and tick-style tests drive one page directly: updateWidgets loads the fields,
 * update stores them. The tests share one settings file, which init removes before each run.
 */
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicCollection.h"
#include "dialogs/RyAxesPreferencesPage.h"
#include "dialogs/RyG5ResetPreferencesPage.h"
#include "dialogs/RyGeneralPreferencesPage.h"
#include "dialogs/RyGraphPreferencesPage.h"
#include "dialogs/RyGraphPreferencesTree.h"

#include "RyTestSupport.h"
#include "canvas/GraphOptionSamples.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

// Answers the next message box from the event loop of its exec(): a
// zero-time timer takes the active modal widget (trying again for a while
// until the box is up) and presses `button`. Whether a box showed is written
// to `found`.
void answerMessageBox(QMessageBox::StandardButton button, bool* found, int triesLeft = 200)
{
    // Call this before the click that opens the box, since that click returns only after the box
    // has closed. The first try waits 0 ms and the later ones 10 ms each, so the search gives up
    // after about two seconds; `found` then keeps the value the caller gave it.
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [button, found, triesLeft] {
        // The cast gives null both when nothing modal is up and when the modal widget is of
        // another kind, so either case counts as "not yet" and leads to another try.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                answerMessageBox(button, found, triesLeft - 1);
            return;
        }
        *found = true;
        // `button` must be one the box really has, because QMessageBox::button returns null for a
        // standard button that was not added.
        box->button(button)->click();
    });
}

// A document of two pages, the first selected, with the dialog on it.
struct Fixture {
    RyGraphicCollection document;
    // Neither graph page has a parent widget. Both are handed to the document in the constructor,
    // and the destructor gives them up through deleteAll.
    RyGraphWidget* selected = new RyGraphWidget(nullptr, true, true, 1.0);
    RyGraphWidget* other = new RyGraphWidget(nullptr, true, true, 1.0);
    std::unique_ptr<RyGraphPreferencesTree> dialog;

    // `prepare` edits the selected page's options before the dialog opens.
    explicit Fixture(std::function<void(RyOptionGraph4&)> prepare = {})
    {
        // An empty std::function tests false, and calling it would throw. The edit has to come
        // before the dialog is made, since the Axes page loads its fields as the dialog opens.
        if (prepare)
            prepare(selected->graphOptions());
        document.addGraphic(selected);
        document.addGraphic(other);
        // Index 0 is the page added first, so the document's selection and the page pointer given
        // to the dialog name the same graph.
        document.selectIndex(0);
        dialog = std::make_unique<RyGraphPreferencesTree>(&document, selected, QSettings().fileName());
    }
    ~Fixture()
    {
        // Members are destroyed only after this body has run. Without the explicit reset the
        // dialog would still exist during deleteAll, holding the pointers it was given to the
        // document and the selected page.
        dialog.reset();
        document.deleteAll();
    }
    // The object is named "tree" although it is a flat list; its rows are numbered from 0.
    QListWidget* list() const { return dialog->findChild<QListWidget*>(QStringLiteral("tree")); }
    // Shows the page of the row, as a click in the list does.
    void open(int row) { list()->setCurrentRow(row); }
    // Finds a child at any depth by type and object name. A wrong name or type ends the whole test
    // program with a message, so callers may chain calls on the result without a null check.
    template <class T> T* widget(const char* name) const
    {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
};

// Every value of the ten default styles of the options equals `value`.
bool allStyles(const RyOptionGraph4& options, qint32 RyOptionFunction4::*field, qint32 value)
{
    // The field comes in as a pointer to member, so one loop serves every qint32 field of a style.
    // It stops at the first style that differs.
    for (const RyOptionFunction4& style : options.functionStyles) {
        if (style.*field != value)
            return false;
    }
    return true;
}

} // namespace

// Opens the settings file's address when the desktop is asked to.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival and never cleared, so comparing the whole list also shows an
    // address opened twice.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot, and its name must match the string given to setUrlHandler.
    void openUrl(const QUrl& url) { opened.append(url); }
};

// QtTest runs the private slots in the order they are declared, with init before each test
// function and before each row of a data-driven one. A slot ending in _data fills the table for
// the function of the same name. Slots that edit through the dialog mostly use a Fixture; the
// others build a bare page on a local record.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dialogFrame();
    void graphPageEditsSurviveCancelOnceLeft();
    void graphPageCancelOnPageChangesNothing();
    void graphPageNumbers_data();
    void graphPageNumbers();
    void wholeNumberBeyondTheFieldSaysSo();
    void pagesWithoutRecordDoNothing();

    void axesPageWritesXToY();
    void okWithAMarkedFieldAppliesNothing();
    void axesPageTickStyles_data();
    void axesPageTickStyles();

    void generalPageFactorySettings();
    void generalPageStoresOnLeaving();
    void generalPageUnlistedValueKept();

    void resetCancelledTouchesNothing();
    void resetConfirmed();
    void editConfig();
};

void TestPreferences::initTestCase()
{
    // This must succeed first, since init and the tests all reach the file through QSettings().
    // When a check fails here, QtTest runs none of the test functions.
    QVERIFY(ryUseProgramSettings());
}

void TestPreferences::init()
{
    // A default-constructed RyOptionGraph4 takes up stored values, as
    // graphPageCancelOnPageChangesNothing shows. A file left by an earlier test would therefore
    // change the starting numbers of the next one. Removing a file that is not there merely
    // returns false.
    QFile::remove(QSettings().fileName());
}

void TestPreferences::dialogFrame()
{
    Fixture f;
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Ry Graph Preferences"));
    QStringList titles;
    for (int i = 0; i < f.list()->count(); ++i)
        titles << f.list()->item(i)->text();
    // The other tests pass row numbers to open() that rest on this order: 0 Axes, 1 Graph, 2
    // General, 3 Reset.
    QCOMPARE(titles, (QStringList { "Axes", "Graph", "General", "Reset" }));
    auto* stack = f.widget<QStackedWidget>("stackedWidget");
    QVERIFY(qobject_cast<RyAxesPreferencesPage*>(stack->currentWidget()));
    QCOMPARE(f.list()->currentRow(), 0);
    // The Axes page shows the live values when the dialog opens.
    QCOMPARE(f.widget<QLineEdit>("arrowSize")->text(),
        QString::number(f.selected->graphOptions().planeOptions.xAxisOptions.ArrowSize));
    // The dialog is never shown here, so isVisible() would be false for both buttons. isHidden()
    // tells the one hidden on purpose from the one that would appear with the dialog.
    QVERIFY(f.widget<QPushButton>("setAsDefault")->isHidden());
    QVERIFY(!f.widget<QPushButton>("applyButton")->isHidden());
}

void TestPreferences::graphPageEditsSurviveCancelOnceLeft()
{
    Fixture f;
    // Puts the old values into the file, so that the last two checks can tell an edit of the live
    // record from an edit of the stored defaults.
    f.selected->graphOptions().writeSettings(QStringLiteral("RyG"));
    // Whole copies: the record's own copy leaves out the overlay options.
    RyOptionGraph4 before;
    // Taken while the Axes page is still current, so the comparison at the end also covers what
    // that page writes back, with nothing edited, when row 1 opens.
    copyWhole(before, f.selected->graphOptions());
    RyOptionGraph4 otherBefore;
    copyWhole(otherBefore, f.other->graphOptions());
    const qint32 oldSize = before.functionStyles[0].EndCircleSize;
    f.open(1);
    // One field stands for all default styles: the 7 typed here has to arrive as EndCircleSize in
    // each of the ten.
    f.widget<QLineEdit>("domainSize")->setText(QStringLiteral("7"));
    f.widget<QCheckBox>("shadeAcceptRegion")->setChecked(!before.FRAgree);
    f.widget<QLineEdit>("keyZoomRatio")->setText(QStringLiteral("8"));
    // Changing the row is what writes the Graph page's fields to the record. The reject that
    // follows drops only what is pending on the page then shown, General, and does not undo the
    // earlier write.
    f.open(2);
    f.dialog->reject();

    const RyOptionGraph4& after = f.selected->graphOptions();
    QVERIFY(allStyles(after, &RyOptionFunction4::EndCircleSize, 7));
    QCOMPARE(after.FRAgree, !before.FRAgree);
    QCOMPARE(after.planeOptions.KeyZoomRatio, 8.0);
    // Nothing else of the record changed, and nothing of the other page.
    RyOptionGraph4 expected;
    // The expected record starts as a copy of the old one and receives just the three edits, so a
    // change to another compared field fails the test without being named here.
    copyWhole(expected, before);
    for (RyOptionFunction4& style : expected.functionStyles)
        style.EndCircleSize = 7;
    expected.FRAgree = !before.FRAgree;
    expected.planeOptions.KeyZoomRatio = 8;
    QCOMPARE(after, expected);
    QCOMPARE(f.other->graphOptions(), otherBefore);
    QSettings settings;
    // The file still holds the old size and flag: leaving a page edits the live options, and
    // storing them as defaults is a separate step.
    QCOMPARE(settings.value(QStringLiteral("RyG-Functions-0/EndCircleSize")).toInt(), oldSize);
    QCOMPARE(settings.value(QStringLiteral("RyG/FRAgree")).toBool(), before.FRAgree);
}

void TestPreferences::graphPageCancelOnPageChangesNothing()
{
    Fixture f;
    f.open(1); // leaving the Axes page writes it back
    RyOptionGraph4 before;
    copyWhole(before, f.selected->graphOptions());
    // 9 lies within the 0 to 100 a size may have, so it is the reject with this page still current
    // that keeps it out, and not a refused text.
    f.widget<QLineEdit>("domainSize")->setText(QStringLiteral("9"));
    f.widget<QLineEdit>("dotsDensity")->setText(QStringLiteral("77"));
    f.dialog->reject();
    QCOMPARE(f.selected->graphOptions(), before);

    // OK on the page writes it back, as typed, within the ranges the
    // settings keep the numbers in.
    Fixture g;
    g.open(1);
    g.widget<QLineEdit>("dotsDensity")->setText(QStringLiteral("400"));
    g.widget<QLineEdit>("keyZoomRatio")->setText(QStringLiteral("8"));
    // With no row change before it, accept itself has to write back the page that is current.
    g.dialog->accept();
    QCOMPARE(g.selected->graphOptions().FRDivisions, 400);
    QCOMPARE(g.selected->graphOptions().planeOptions.KeyZoomRatio, 8.0);
    // The caller stores the page's options as the defaults.
    g.selected->graphOptions().writeSettings(QStringLiteral("RyG"));
    // The record is spread over several groups: the zoom ratio of planeOptions lies under
    // "RyG-Axes", the flags of the graph itself under "RyG", and each style under "RyG-Functions-"
    // with its index.
    QCOMPARE(QSettings().value(QStringLiteral("RyG-Axes/KeyZoomRatio")).toDouble(), 8.0);
    // A new page reads them back as they were stored.
    const RyOptionGraph4 defaults;
    QCOMPARE(defaults.planeOptions.KeyZoomRatio, 8.0);
    QCOMPARE(defaults.FRDivisions, 400);
}

void TestPreferences::graphPageNumbers_data()
{
    // `field` is the object name of the line edit. `expected` is a double for the whole number
    // fields too, so that one column can also carry the NaN marker.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected"); // NaN: the previous value stays

    // NaN equals nothing, itself included, so the test has to ask std::isnan and can never compare
    // with this value directly.
    const double kept = std::nan("");
    // A whole number field refuses a fraction rather than cut it.
    QTest::newRow("size with a fraction") << "domainSize"
                                          << "5.9" << kept;
    QTest::newRow("negative size with a fraction") << "discontinuitySize"
                                                   << "-2.7" << kept;
    // Sizes the settings keep from 0 to 100.
    QTest::newRow("whole negative size") << "discontinuitySize"
                                         << "-2" << kept;
    QTest::newRow("size above the range") << "discontinuitySize"
                                          << "101" << kept;
    // The text is worked out before the whole number rule applies: 18/3 is exactly 6 and passes,
    // while 5.9 does not.
    QTest::newRow("size of a quotient") << "domainSize"
                                        << "18/3" << 6.0;
    QTest::newRow("size no number") << "vectorArrowSize"
                                    << "abc" << kept;
    // 3000000000 is above 2147483647, the largest 32-bit int, so a plain conversion could not hold
    // it.
    QTest::newRow("size outside int") << "outOfRangeArrowSize"
                                      << "3000000000" << kept;
    QTest::newRow("density as typed") << "dotsDensity"
                                      << "400" << 400.0;
    QTest::newRow("density above the range") << "dotsDensity"
                                             << "1000" << kept;
    QTest::newRow("density empty") << "dotsDensity"
                                   << "" << kept;
    QTest::newRow("zoom ratio as typed") << "keyZoomRatio"
                                         << "8" << 8.0;
    // Zoom steps from 1.01 to 10, as the settings keep them.
    QTest::newRow("zoom ratio above the range") << "keyZoomRatio"
                                                << "20" << kept;
    QTest::newRow("zoom ratio -1") << "keyZoomRatio"
                                   << "-1" << kept;
    QTest::newRow("zoom ratio 0") << "keyZoomRatio"
                                  << "0" << kept;
    // About 3.14159, inside the range of 1.01 to 10, so the field takes a constant by its name.
    QTest::newRow("zoom ratio pi") << "keyZoomRatio"
                                   << "pi" << M_PI;
    QTest::newRow("zoom ratio no number") << "keyZoomRatio"
                                          << "abc" << kept;
    // Read as every number field reads, as the entry y = <text>: e is
    // Euler's number, and a text without a value is refused.
    QTest::newRow("zoom ratio 1e2 is e to the 2nd") << "keyZoomRatio"
                                                    << "1e2" << std::exp(2.0);
    QTest::newRow("zoom ratio ee is e squared") << "keyZoomRatio"
                                                << "ee" << M_E * M_E;
    QTest::newRow("zoom ratio root") << "keyZoomRatio"
                                     << "sqrt(2)" << M_SQRT2;
    // Read as 2 + 3/4 = 2.75. The product 2 * 3/4 = 1.5 would lie in the range as well, so the
    // expected number is what tells the two readings apart.
    QTest::newRow("zoom ratio mixed numeral") << "keyZoomRatio"
                                              << "2 3/4" << 2.75;
    QTest::newRow("zoom ratio 0/0") << "keyZoomRatio"
                                    << "0/0" << kept;
    QTest::newRow("zoom ratio 1/0") << "keyZoomRatio"
                                    << "1/0" << kept;
    // As a product this would be 6, which the range allows; the row therefore shows that two
    // numerals side by side have no value at all.
    QTest::newRow("zoom ratio numbers side by side") << "keyZoomRatio"
                                                     << "2 3" << kept;
    // The same text that gives 2.75 for the zoom ratio: here it has a value, but not a whole one,
    // so the size stays.
    QTest::newRow("size of a mixed numeral") << "domainSize"
                                             << "2 3/4" << kept;
    QTest::newRow("density 1/0") << "dotsDensity"
                                 << "1/0" << kept;
}

void TestPreferences::graphPageNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, expected);

    RyOptionGraph4 options;
    // The styles get 10, 11 and so on up to 19. Were a refused text to write one style's size into
    // all of them, the numbers would no longer differ.
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        options.functionStyles[i].VectorArrowSize = 10 + i; // styles keep their own on failure
    options.FRDivisions = 150;
    options.planeOptions.KeyZoomRatio = 1.5;
    const RyOptionGraph4 before = options;

    // The page works straight on `options`, which must outlive it. `before` is a separate copy and
    // keeps the old numbers for the comparison.
    RyGraphPreferencesPage page(&options);
    page.updateWidgets();
    // Setting the text is enough to set or clear the tool tip; the mark does not wait for
    // update().
    page.findChild<QLineEdit*>(field)->setText(typed);
    // A text that is not taken is marked as refused.
    QCOMPARE(page.findChild<QLineEdit*>(field)->toolTip().isEmpty(), !std::isnan(expected));
    page.update();

    // Maps the field's object name to the member it edits. The density and the zoom ratio belong
    // to the whole graph, so `style` has no effect on them. The last return serves keyZoomRatio,
    // and a row with a new field name needs a branch of its own above it.
    auto value = [&](const RyOptionGraph4& o, int style) -> double {
        const RyOptionFunction4& s = o.functionStyles[style];
        if (field == "domainSize")
            return s.EndCircleSize;
        if (field == "discontinuitySize")
            return s.PointDiscontinuitySize;
        if (field == "vectorArrowSize")
            return s.VectorArrowSize;
        if (field == "outOfRangeArrowSize")
            return s.OutOfRangeArrowSize;
        if (field == "dotsDensity")
            return o.FRDivisions;
        return o.planeOptions.KeyZoomRatio;
    };
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i) {
        // A refused text leaves each style with its own earlier number, for example 10 to 19 for
        // vectorArrowSize. An accepted one must be the same in all styles, as 6 is for "18/3".
        const double want = std::isnan(expected) ? value(before, i) : expected;
        // QCOMPARE allows doubles a small relative difference, so an evaluated "ee" need not match
        // M_E * M_E to the last bit.
        QCOMPARE(value(options, i), want);
    }
    // The page reloads what it stored.
    if (!std::isnan(expected))
        QCOMPARE(page.findChild<QLineEdit*>(field)->text(), RyC(expected, -1));
}

// A whole number beyond the range a size is kept in, the integer's range
// too, is refused with a tip that names the range, not that it is no
// number.
void TestPreferences::wholeNumberBeyondTheFieldSaysSo()
{
    RyOptionGraph4 options;
    RyGraphPreferencesPage page(&options);
    page.updateWidgets();
    auto* size = page.findChild<QLineEdit*>(QStringLiteral("outOfRangeArrowSize"));
    const QString outside = QStringLiteral("Outside 0 to 100: the last value is kept");
    // Sixty nines exceed 64-bit integers too, so the message cannot depend on the text fitting an
    // integer type. 101 is the nearest whole number above the range.
    for (const QString& typed : { QStringLiteral("3000000000"), QString(60, QLatin1Char('9')),
             QStringLiteral("101"), QStringLiteral("-3000000000") }) {
        size->setText(typed);
        QCOMPARE(size->toolTip(), outside);
    }
    // A good text has to clear the tip that the refused ones before it left behind.
    size->setText(QStringLiteral("12"));
    QCOMPARE(size->toolTip(), QString());
}

void TestPreferences::pagesWithoutRecordDoNothing()
{
    RyGraphicCollection document;
    RyGraphPreferencesTree dialog(&document, nullptr, QSettings().fileName());
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    // The dialog opens on row 0, so this order leaves each of the four pages once and enters each
    // again, all with no graph record behind them.
    for (int row : { 1, 2, 3, 0, 1 })
        list->setCurrentRow(row);
    dialog.accept();
    // The General page works on the document and not on a graph, so it is live even here. Leaving
    // it with nothing changed must keep the zoom at 1.5, the 150% of its list.
    QCOMPARE(document.zoom(), 1.5);
}

void TestPreferences::axesPageWritesXToY()
{
    // The two axes start out different, 7 against 12 and opposite grid flags, so that copying x to
    // y is visible. The third axis gets numbers of its own to show that the copy does not reach
    // it.
    Fixture f([](RyOptionGraph4& options) {
        RyOptionPlane5& plane = options.planeOptions;
        plane.xAxisOptions.BreakWidth = 7;
        plane.yAxisOptions.BreakWidth = 12;
        plane.yAxisOptions.LargeGrid = !plane.xAxisOptions.LargeGrid;
        plane.sAxisOptions.BreakWidth = 33;
        plane.sAxisOptions.ArrowSize = 3;
    });
    // A reference into the live record: the checks after open(1) read through it what the page has
    // written.
    RyOptionPlane5& plane = f.selected->graphOptions().planeOptions;
    const RyOptionAxis5 supplementary = plane.sAxisOptions;
    QCOMPARE(f.widget<QLineEdit>("breakWidth")->text(), QStringLiteral("7"));

    f.widget<QLineEdit>("arrowSize")->setText(QStringLiteral("25"));
    f.widget<QLineEdit>("axisTickSize")->setText(QStringLiteral("7"));
    f.widget<QLineEdit>("originRadius")->setText(QStringLiteral("junk"));
    const int radius = plane.ShowOriginRadius;
    // A refused field does not hold back a row change. The good fields are written and the origin
    // radius keeps its number. OK behaves differently, as okWithAMarkedFieldAppliesNothing shows.
    f.open(1);

    // This field was not touched, yet y goes from 12 to 7: leaving the page gives y the x value
    // shown, edited or not.
    QCOMPARE(plane.yAxisOptions.BreakWidth, 7);
    QCOMPARE(plane.xAxisOptions.ArrowSize, 25);
    QCOMPARE(plane.yAxisOptions.ArrowSize, 25);
    QCOMPARE(plane.xAxisOptions.AxisPipSize, 7);
    QCOMPARE(plane.yAxisOptions.AxisPipSize, 7);
    QCOMPARE(plane.ShowOriginRadius, radius);
    QCOMPARE(plane.yAxisOptions.LargeGrid, plane.xAxisOptions.LargeGrid);
    QVERIFY(plane.sAxisOptions == supplementary);
}

// The preferences edit the live options: OK with a size typed as "2 3"
// writes neither it nor the arrow size changed beside it, and stays open
// at the marked field; mended, OK writes both.
void TestPreferences::okWithAMarkedFieldAppliesNothing()
{
    Fixture f;
    const RyOptionPlane5 before = f.selected->graphOptions().planeOptions;
    auto* breakWidth = f.widget<QLineEdit>("breakWidth");
    f.widget<QLineEdit>("arrowSize")->setText(QStringLiteral("25"));
    // With the old text selected, the first key replaces it; otherwise the keys would be added to
    // the stored number.
    breakWidth->selectAll();
    QTest::keyClicks(breakWidth, QStringLiteral("2 3"));
    QVERIFY(!breakWidth->toolTip().isEmpty());
    QPushButton* ok = f.dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ok->click();
    // result() starts at 0, which is QDialog::Rejected, so this says that the dialog has not been
    // accepted. The focus check below shows where OK led instead.
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    // The dialog's own focusWidget() is asked, because it names the child that last took the focus
    // even when the window is not active.
    QCOMPARE(f.dialog->focusWidget(), breakWidth);
    QVERIFY(f.selected->graphOptions().planeOptions == before);

    breakWidth->selectAll();
    QTest::keyClicks(breakWidth, QStringLiteral("23"));
    ok->click();
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.selected->graphOptions().planeOptions.xAxisOptions.BreakWidth, 23);
    QCOMPARE(f.selected->graphOptions().planeOptions.xAxisOptions.ArrowSize, 25);
}

void TestPreferences::axesPageTickStyles_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("shown"); // empty: no button
    QTest::addColumn<int>("storedX");
    QTest::addColumn<int>("storedY");

    // A style of 0 on either axis shows the button for both sides, and storing then writes 0 to
    // both: x 0 with y 2 comes back as 0 and 0. The other four buttons combine x 1 or 2, below or
    // above, with y 1 or 2, left or right.
    QTest::newRow("both") << 0 << 0 << "bothSides" << 0 << 0;
    QTest::newRow("x both, y right") << 0 << 2 << "bothSides" << 0 << 0;
    QTest::newRow("x below, y both") << 1 << 0 << "bothSides" << 0 << 0;
    QTest::newRow("below left") << 1 << 1 << "belowLeft" << 1 << 1;
    QTest::newRow("below right") << 1 << 2 << "belowRight" << 1 << 2;
    QTest::newRow("above left") << 2 << 1 << "aboveLeft" << 2 << 1;
    QTest::newRow("above right") << 2 << 2 << "aboveRight" << 2 << 2;
    // No button stands for 3 and 4. None is checked, and storing with none checked must leave the
    // pair alone.
    QTest::newRow("unlisted styles survive") << 3 << 4 << "" << 3 << 4;
}

void TestPreferences::axesPageTickStyles()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, shown);
    QFETCH(int, storedX);
    QFETCH(int, storedY);

    RyOptionPlane5 plane;
    plane.xAxisOptions.TickStyle = x;
    plane.yAxisOptions.TickStyle = y;
    RyAxesPreferencesPage page(&plane);
    page.updateWidgets();
    // Stays empty when no button is checked, which is what the last row of the table expects.
    QString checked;
    for (QRadioButton* button : page.findChildren<QRadioButton*>()) {
        if (button->isChecked())
            checked = button->objectName();
    }
    QCOMPARE(checked, shown);
    // Stores without any click, so this shows what merely opening and leaving the page does to the
    // pair.
    page.update();
    QCOMPARE(plane.xAxisOptions.TickStyle, storedX);
    QCOMPARE(plane.yAxisOptions.TickStyle, storedY);

    // Picking a button sets the pair.
    page.findChild<QRadioButton*>(QStringLiteral("aboveLeft"))->setChecked(true);
    // Runs after every row, the one with 3 and 4 included: an actual pick replaces even styles
    // that no button stands for.
    page.update();
    QCOMPARE(plane.xAxisOptions.TickStyle, 2);
    QCOMPARE(plane.yAxisOptions.TickStyle, 1);
}

void TestPreferences::generalPageFactorySettings()
{
    Fixture f;
    f.open(2);
    for (const char* name : { "copyResolution", "exportResolution", "oleResolution" })
        QCOMPARE(f.widget<QComboBox>(name)->currentText(), QStringLiteral("300 (Default)"));
    QCOMPARE(f.widget<QComboBox>("viewZoom")->currentText(), QStringLiteral("150%"));
    // The lengths of the lists are fixed here, so adding an entry to either box means changing
    // these numbers too.
    QCOMPARE(f.widget<QComboBox>("viewZoom")->count(), 9);
    QCOMPARE(f.widget<QComboBox>("oleResolution")->count(), 8);
    QVERIFY(f.widget<QCheckBox>("transparentPNG")->isChecked());
}

void TestPreferences::generalPageStoresOnLeaving()
{
    Fixture f;
    f.open(2);
    auto* copy = f.widget<QComboBox>("copyResolution");
    // findText gives -1 for a label that is not in the list, and that would clear the selection.
    // The text must match the entry exactly, the part in brackets included.
    copy->setCurrentIndex(copy->findText(QStringLiteral("600 (High Resolution)")));
    auto* zoom = f.widget<QComboBox>("viewZoom");
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
    // Leaving the page turns the labels into numbers: "600 (High Resolution)" becomes 600 and
    // "200%" becomes 2.0.
    f.open(3);
    QCOMPARE(f.document.copyResolution(), 600);
    QCOMPARE(f.document.exportResolution(), 300);
    QCOMPARE(f.document.zoom(), 2.0);
    // The zoom belongs to the document, so it has to reach both graph pages and not just the
    // selected one.
    QCOMPARE(f.selected->zoom(), 2.0);
    QCOMPARE(f.other->zoom(), 2.0);

    f.open(2);
    f.widget<QCheckBox>("transparentPNG")->setChecked(false);
    // The General page is current at this point, so accept is what carries the cleared box into
    // the document.
    f.dialog->accept();
    QVERIFY(!f.document.transparentPNG());
    // The caller stores the document settings on Accepted.
    f.document.writeSettings(QStringLiteral("BaseDoc"));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("BaseDoc/transparentPNG")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("BaseDoc/copyResolution")).toInt(), 600);
}

void TestPreferences::generalPageUnlistedValueKept()
{
    RyGraphicCollection document;
    // Neither 555 nor 110% is in the lists, so both boxes show no entry, index -1.
    document.setCopyResolution(555);
    document.setZoom(1.1);
    RyGeneralPreferencesPage page(&document);
    page.updateWidgets();
    QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("copyResolution"))->currentIndex(), -1);
    QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("viewZoom"))->currentIndex(), -1);
    // With no entry selected there is no choice to store. Writing one anyway would replace 555 and
    // 1.1 merely because the page had been opened.
    page.update();
    QCOMPARE(document.copyResolution(), 555);
    QCOMPARE(document.zoom(), 1.1);
}

void TestPreferences::resetCancelledTouchesNothing()
{
    Fixture f;
    {
        // The inner scope destroys the QSettings object, which writes its values to disk; the
        // check for the file's existence below relies on that.
        QSettings settings;
        settings.setValue(QStringLiteral("Recent/file1"), QStringLiteral("a.ryg"));
    }
    // 2.0 and 321 differ from the factory values 1.5 and 200, so a reset that ran in spite of
    // Cancel would show.
    f.document.setZoom(2.0);
    f.selected->graphOptions().FRDivisions = 321;
    auto* page = f.dialog->findChild<RyG5ResetPreferencesPage*>();
    bool found = false;
    answerMessageBox(QMessageBox::Cancel, &found);
    page->findChild<QPushButton*>(QStringLiteral("reset"))->click();
    // Without this check, a button that did nothing at all would pass the rest of the test.
    QVERIFY(found);
    QVERIFY(QFile::exists(QSettings().fileName()));
    QCOMPARE(QSettings().value(QStringLiteral("Recent/file1")).toString(), QStringLiteral("a.ryg"));
    QCOMPARE(f.document.zoom(), 2.0);
    QCOMPARE(f.selected->graphOptions().FRDivisions, 321);
}

void TestPreferences::resetConfirmed()
{
    Fixture f;
    {
        QSettings settings;
        // Three kinds of entry to follow: a group that must vanish, a flag that must return to
        // false, and a zoom that must not come back.
        settings.setValue(QStringLiteral("Recent/file1"), QStringLiteral("a.ryg"));
        settings.setValue(QStringLiteral("BaseDoc/interviewed"), true);
        settings.setValue(QStringLiteral("BaseDoc/viewZoom"), 2.5);
    }
    f.document.setZoom(2.5);
    f.selected->graphOptions().FRDivisions = 321;
    f.open(3);
    auto* page = f.dialog->findChild<RyG5ResetPreferencesPage*>();
    bool found = false;
    answerMessageBox(QMessageBox::Ok, &found);
    page->findChild<QPushButton*>(QStringLiteral("reset"))->click();
    QVERIFY(found);
    // Cancelling the dialog after the reset must not bring the old values back, neither in the
    // document nor in the record.
    f.dialog->reject();

    QCOMPARE(f.document.zoom(), 1.5);
    QCOMPARE(f.selected->zoom(), 1.5);
    QCOMPARE(f.other->zoom(), 1.5);
    QCOMPARE(f.selected->graphOptions().FRDivisions, 200); // factory value
    QSettings settings;
    // The "Recent" group fails this test of names if it survives. The loop also passes when there
    // are no groups, hence the two contains checks that follow.
    for (const QString& group : settings.childGroups())
        QVERIFY2(
            group == QLatin1String("BaseDoc") || group.startsWith(QLatin1String("RyG")), qPrintable(group));
    QVERIFY(settings.childGroups().contains(QStringLiteral("BaseDoc")));
    QVERIFY(settings.childGroups().contains(QStringLiteral("RyG")));
    // A missing key would read as false too, so the key's presence is checked before its value.
    QVERIFY(settings.contains(QStringLiteral("BaseDoc/interviewed")));
    QCOMPARE(settings.value(QStringLiteral("BaseDoc/interviewed")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("RyG/FRDivisions")).toInt(), 200);
}

void TestPreferences::editConfig()
{
    UrlRecorder recorder;
    // From here until the handler is unset, file addresses opened by this process go to the
    // recorder instead of a desktop program. The service does not take ownership of it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "openUrl");
    Fixture f;
    const QString file = QSettings().fileName();
    auto* page = f.dialog->findChild<RyG5ResetPreferencesPage*>();
    auto* button = page->findChild<QPushButton*>(QStringLiteral("editConfig"));

    // Missing file: confirming does nothing.
    QVERIFY(!QFile::exists(file));
    bool found = false;
    answerMessageBox(QMessageBox::Ok, &found);
    button->click();
    QVERIFY(found);
    QVERIFY(recorder.opened.isEmpty());

    {
        QSettings settings;
        settings.setValue(QStringLiteral("Recent/file1"), QStringLiteral("a.ryg"));
    }
    QVERIFY(QFile::exists(file));
    // answerMessageBox only ever sets the flag to true, so it has to be cleared before each new
    // question.
    found = false;
    answerMessageBox(QMessageBox::Cancel, &found);
    button->click();
    QVERIFY(found);
    QVERIFY(recorder.opened.isEmpty());

    found = false;
    answerMessageBox(QMessageBox::Ok, &found);
    button->click();
    QVERIFY(found);
    // Three clicks, but one address: the missing file and the cancelled question add nothing to
    // the list.
    QCOMPARE(recorder.opened, QList<QUrl> { QUrl::fromLocalFile(file) });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// QTEST_MAIN supplies a main() with a QApplication, which the widgets need. The moc output is
// included below because the classes with Q_OBJECT are declared in this source and not in a
// header.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
