#include "KeyTyping.h"
#include "ProductWindowSupport.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "dialogs/ModalAnswer.h"

#include "app/DialogEditors.h"
#include "app/RyConstantController.h"
#include "app/RyConstantWidget.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyGQuickEntryPage.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// Replaces the field's text by `text`, typed key by key as a teacher types,
// the field taking the focus first as it does under a click.
void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    retypeKeys(edit, text);
}

// The Scales page of Graph Properties, shown.
RyAScalesPage* scalesPage(QDialog* dialog)
{
    auto* tree = dialog->findChild<QListWidget*>(QStringLiteral("tree"));
    tree->setCurrentItem(tree->findItems(QStringLiteral("Scales"), Qt::MatchExactly).value(0));
    return dialog->findChild<RyAScalesPage*>();
}

// The most times a paint of one of the page's functions read it.
qint64 mostEvaluations(const RyGraphWidget* page)
{
    qint64 most = 0;
    for (const RyFunction5& function : page->functions())
        most = std::max(most, function.evaluationCount);
    return most;
}

// A paint of an ordinary page reads a function some thousands to a few
// hundred thousand times; a search that never ends, without end.
constexpr qint64 MostPaintEvaluations = 1000000;

} // namespace

// What a teacher types into the fields of the product window, followed
// through the real window step by step: the constant rows of the
// controller, an integral's divisions read from a constant, and the graph
// properties dialog, with the page's state checked after each step.
class TestFieldFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedConstantTextsOutliveAPageChange();
    void divisionsOfAConstantWithoutAWholeValueGiveNoSum();
    void graphPropertiesClosesOnAStoredRangeItCannotMake();
    void aSubnormalWindowPaintsAndReopens();
    void limitsBeyondTheDoublesAreRefused();

private:
    // The started window, with this test's answers.
    void start();
    // The test's function editor, context menus and message answers.
    void answer(RyGraph5& window);
    void paintAll();
    void typeEntries(const QStringList& entries);
    // Runs the graph properties dialog from "Edit Graph" with `answer`;
    // true when the answer ran and the dialog closed without the watchdog.
    bool editGraph(const std::function<void(QDialog*)>& answer);
    void dragOnPage(QPointF from, QPointF to);
    void rightClickOnPage(QPointF at);
    // Opens the properties of the overlay under `at` through the page's
    // context menu and answers the dialog the program shows.
    bool editOverlayProperties(QPointF at, const std::function<void(QDialog*)>& answer);
    // The row of constant i, its controller expanded.
    RyConstantWidget* constantRow(int i);
    // A, as the row shows it and the page holds it.
    QString constantState(int i);

    std::unique_ptr<RyGraph5> m_window;
    std::function<void(RyGraphWidget*)> m_nextEdit;
    QString m_menuChoice;
};

void TestFieldFlows::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

void TestFieldFlows::init()
{
    m_nextEdit = nullptr;
    m_menuChoice.clear();
}

void TestFieldFlows::answer(RyGraph5& window)
{
    window.pageEditors().functionEditor = [this](RyGraphWidget* page, const QString&) {
        if (!m_nextEdit)
            return false;
        m_nextEdit(page);
        m_nextEdit = nullptr;
        return true;
    };
    window.pageEditors().menuRunner = [this](QMenu& menu, QPoint) {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->text() == m_menuChoice) {
                action->trigger();
                break;
            }
        }
    };
    window.setMessageQuestion([](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                  QMessageBox::StandardButtons) { return QMessageBox::No; });
}

void TestFieldFlows::cleanup()
{
    closeProductWindow(m_window);
}

void TestFieldFlows::start()
{
    QVERIFY(startProductWindow(m_window, [this](RyGraph5& window) { answer(window); }));
}

void TestFieldFlows::paintAll()
{
    paintProductWindow(*m_window);
}

void TestFieldFlows::typeEntries(const QStringList& entries)
{
    m_nextEdit = [entries](RyGraphWidget* page) { addEntries(*page, entries); };
    m_window->editGraphic();
    m_nextEdit = nullptr;
    paintAll();
}

bool TestFieldFlows::editGraph(const std::function<void(QDialog*)>& answer)
{
    const bool answered = answerGraphProperties(*m_window, m_nextEdit, answer);
    paintAll();
    return answered;
}

void TestFieldFlows::dragOnPage(QPointF from, QPointF to)
{
    dragOnDocument(m_window->document(), documentPosition(*m_window, from), documentPosition(*m_window, to));
}

void TestFieldFlows::rightClickOnPage(QPointF at)
{
    rightClickOnDocument(m_window->document(), documentPosition(*m_window, at));
}

bool TestFieldFlows::editOverlayProperties(QPointF at, const std::function<void(QDialog*)>& answer)
{
    // The product's overlay dialogs, as the program installs them; this
    // test's own function editor stays.
    installProductOverlayDialogs(*m_window);
    ModalAnswer modal(answer);
    m_menuChoice = QStringLiteral("Edit Properties...");
    rightClickOnPage(at);
    m_menuChoice.clear();
    paintAll();
    return modal.answered && !modal.stuck;
}

RyConstantWidget* TestFieldFlows::constantRow(int i)
{
    if (!m_window->controllerExpanded())
        m_window->moreToolsAction()->trigger();
    paintAll();
    return m_window->constantController()->constantRow(i);
}

QString TestFieldFlows::constantState(int i)
{
    const RyConstantWidget* row = m_window->constantController()->constantRow(i);
    const RyConstant* constant = m_window->selectedPage()->constants()->constant(i);
    return QStringLiteral("fields %1 and %2, stored %3 and %4")
        .arg(row->ui.value->text(), row->ui.delta->text(), constant->valueText(), constant->deltaText());
}

// A teacher types the value of a as sqrt(3) and its step as sqrt(2), adds a
// second page with its own a, and comes back: both fields show what was
// typed, as after an undo, a redo and on a copy of the page, while the
// constant holds the values to the last bit. A slider step then shows the
// value it stored; typed again, the text stays.
void TestFieldFlows::typedConstantTextsOutliveAPageChange()
{
    start();
    typeEntries({ QStringLiteral("y=a*x^2") });
    RyGraphWidget* first = m_window->selectedPage();
    RyConstantWidget* row = constantRow(0);
    QVERIFY(row->isVisibleTo(m_window->constantController()));
    const QString value = QStringLiteral("sqrt(3)");
    const QString step = QStringLiteral("\u221A2");
    retype(row->ui.value, value);
    QTest::keyClick(row->ui.value, Qt::Key_Enter);
    retype(row->ui.delta, step);
    QTest::keyClick(row->ui.delta, Qt::Key_Enter);
    paintAll();
    const RyConstant* a = first->constants()->constant(0);
    QCOMPARE(a->value(), std::sqrt(3.0));
    QCOMPARE(a->delta(), std::sqrt(2.0));
    const QString typed = QStringLiteral("fields %1 and %2, stored %3 and %4")
                              .arg(value, step, a->valueText(), a->deltaText());
    QCOMPARE(constantState(0), typed);

    // A second page with a = 5, step 1/2, and back.
    m_window->newGraphic();
    typeEntries({ QStringLiteral("y=a*x") });
    RyGraphWidget* second = m_window->selectedPage();
    QVERIFY(second != first);
    second->constants()->constant(0)->setValue(5);
    second->constants()->constant(0)->setDeltaText(QStringLiteral("1/2"));
    m_window->filmStrip()->thumbnails()->setSelected(first);
    paintAll();
    m_window->filmStrip()->thumbnails()->setSelected(second);
    paintAll();
    QCOMPARE(constantState(0), QStringLiteral("fields 5 and 1/2, stored 5 and 1/2"));
    m_window->filmStrip()->thumbnails()->setSelected(first);
    paintAll();
    QCOMPARE(m_window->selectedPage(), first);
    QCOMPARE(constantState(0), typed);
    m_window->grab().save(ryTestOutputPath(QStringLiteral("fieldflows-typed-constant.png")));

    // Undo and redo of the page's entry, and a window of another size.
    for (QAction* action : { m_window->undoAction(), m_window->redoAction() }) {
        action->trigger();
        m_window->resize(720, 560);
        paintAll();
        QVERIFY2(
            constantState(0) == typed, qPrintable(action->text() + QLatin1String(": ") + constantState(0)));
    }
    QCOMPARE(a->value(), std::sqrt(3.0));

    // A copy of the page shows the texts typed on the page it copies.
    m_window->newCopyGraphic();
    paintAll();
    QVERIFY(m_window->selectedPage() != first);
    QCOMPARE(constantState(0), typed);
    m_window->filmStrip()->thumbnails()->setSelected(first);
    paintAll();

    // One step of the slider: the field shows the value stored, sqrt(3) +
    // sqrt(2) in decimals, also after a page change.
    row->startSlider();
    row->sliderAction(QAbstractSlider::SliderSingleStepAdd);
    row->ui.valueSlider->setValue(1);
    row->sliderAction(QAbstractSlider::SliderSingleStepAdd);
    row->resetSlider();
    paintAll();
    QVERIFY(a->valueText() != ryLocalised(QStringLiteral("1.7320508075688772")));
    QVERIFY(std::abs(a->value() - (std::sqrt(3.0) + std::sqrt(2.0))) < 1e-6);
    const QString stepped
        = QStringLiteral("fields %1 and %2, stored %1 and %3").arg(a->valueText(), step, a->deltaText());
    QCOMPARE(constantState(0), stepped);
    m_window->filmStrip()->thumbnails()->setSelected(second);
    paintAll();
    m_window->filmStrip()->thumbnails()->setSelected(first);
    paintAll();
    QCOMPARE(constantState(0), stepped);
}

// Divisions typed as a: with a = 2 the right-hand sum of y = x^2 over 0..2
// has 2 strips and is 5; with a = 2.5, which the dialog marks "Not a whole
// number", the page draws no strips and the sum shows no value, never the
// sum of 2 strips; with a = 4 it is 3.75 over 4 strips; a = 200000, more
// strips than a page draws, shows no value either. At two window sizes.
void TestFieldFlows::divisionsOfAConstantWithoutAWholeValueGiveNoSum()
{
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    RyGraphWidget* page = m_window->selectedPage();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(0, 0), QPointF(2, 0));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->integrals().count(), 1);
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));

    QVERIFY(editOverlayProperties(QPointF(1.5, 0.5), [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lowBound"))->setText(QStringLiteral("0"));
        dialog->findChild<QLineEdit*>(QStringLiteral("highBound"))->setText(QStringLiteral("2"));
        dialog->findChild<QRadioButton*>(QStringLiteral("styleRight"))->click();
        retype(dialog->findChild<QLineEdit*>(QStringLiteral("divisions")), QStringLiteral("a"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(integral->divisions, QStringLiteral("a"));
    QCOMPARE(integral->renderType, int(RyIntegralFunction::Right));

    RyConstantWidget* row = constantRow(0);
    QVERIFY(row->isVisibleTo(m_window->constantController()));
    const struct {
        const char* a;
        const char* sum;
        int strips;
    } steps[] = { { "2", "5", 2 }, { "2.5", "Undefined", 0 }, { "4", "3.75", 4 },
        { "200000", "Undefined", 0 }, { "2", "5", 2 } };
    for (const auto& step : steps) {
        retype(row->ui.value, ryLocalised(QString::fromLatin1(step.a)));
        QTest::keyClick(row->ui.value, Qt::Key_Enter);
        for (const QSize size : { QSize(1000, 760), QSize(760, 600) }) {
            m_window->resize(size);
            paintAll();
            const QString where
                = QStringLiteral("a = %1 at %2x%3").arg(step.a).arg(size.width()).arg(size.height());
            QVERIFY2(row->ui.value->toolTip().isEmpty(), qPrintable(where));
            const QString shown = page->integrals().Getintegral(0, page->constants(), -1);
            QVERIFY2(shown == ryLocalised(QString::fromLatin1(step.sum)),
                qPrintable(where + QLatin1String(": ") + shown));
            QVERIFY2(integral->shadePolygons.size() == step.strips,
                qPrintable(where + QStringLiteral(": %1 strips").arg(integral->shadePolygons.size())));
            QCOMPARE(HasValue(integral->area), step.strips > 0);
            m_window->document()->grab().save(ryTestOutputPath(
                QStringLiteral("fieldflows-divisions-a-%1-%2.png").arg(step.a).arg(size.width())));
        }
    }
}

// An x maximum of 0 typed on the Scales page is taken; the next Ctrl+E then
// OK closes the dialog, though the Quick Entry page cannot make a range to
// 0 from its slider: it shows the stored range unmarked and stores it again
// as it is. A maximum typed there that no slider position makes a range of
// is marked with a reason that names the maximum; mended, OK takes it.
void TestFieldFlows::graphPropertiesClosesOnAStoredRangeItCannotMake()
{
    start();
    typeEntries({ QStringLiteral("y=x") });
    RyGraphWidget* page = m_window->selectedPage();
    const RyOptionAxis5& x = page->graphOptions().planeOptions.xAxisOptions;
    QVERIFY(editGraph([](QDialog* dialog) {
        auto* tree = dialog->findChild<QListWidget*>(QStringLiteral("tree"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Scales"), Qt::MatchExactly).value(0));
        auto* scales = dialog->findChild<RyAScalesPage*>();
        auto* max = scales->findChild<QLineEdit*>(QStringLiteral("xMax"));
        retype(max, QStringLiteral("0"));
        QVERIFY2(max->toolTip().isEmpty(), qPrintable(max->toolTip()));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(x.Max, QStringLiteral("0"));
    QCOMPARE(x.Min, QStringLiteral("-10"));

    // Ctrl+E, then OK at once.
    QString quickEntryMark;
    QVERIFY(editGraph([&](QDialog* dialog) {
        auto* quickEntry = dialog->findChild<RyGQuickEntryPage*>();
        QVERIFY(quickEntry->isVisible());
        auto* max = quickEntry->findChild<QLineEdit*>(QStringLiteral("xMax"));
        QCOMPARE(max->text(), QStringLiteral("0"));
        quickEntryMark = max->toolTip();
        dialog->grab().save(ryTestOutputPath(QStringLiteral("fieldflows-quick-entry-to-0.png")));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(quickEntryMark, QString());
    QCOMPARE(x.Max, QStringLiteral("0"));
    QCOMPARE(x.Min, QStringLiteral("-10"));
    paintAll();
    QCOMPARE(page->plane().xAxis->max, 0.0);

    // Typed on Quick Entry, -5 makes no range with the slider's ratio: the
    // mark names the maximum, stays across a page switch, and OK stays at
    // it; 5, typed over it, is taken with the minimum its ratio makes.
    QString typedMark;
    QVERIFY(editGraph([&](QDialog* dialog) {
        auto* quickEntry = dialog->findChild<RyGQuickEntryPage*>();
        auto* max = quickEntry->findChild<QLineEdit*>(QStringLiteral("xMax"));
        retype(max, QStringLiteral("-5"));
        typedMark = max->toolTip();
        dialog->grab().save(ryTestOutputPath(QStringLiteral("fieldflows-quick-entry-minus-5.png")));
        auto* tree = dialog->findChild<QListWidget*>(QStringLiteral("tree"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Scales"), Qt::MatchExactly).value(0));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Quick Entry"), Qt::MatchExactly).value(0));
        QCOMPARE(max->text(), QStringLiteral("-5"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(max->hasFocus());
        retype(max, QStringLiteral("5"));
        QVERIFY2(max->toolTip().isEmpty(), qPrintable(max->toolTip()));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(typedMark, QStringLiteral("The maximum must be above 0: the last values are kept"));
    QCOMPARE(x.Max, QStringLiteral("5"));
    QVERIFY(IsOrderedAxisRange(x.Min, x.Max, AS_DEGREES));
}

// Ctrl+E, x Maximum 10^(-320), OK: a window of subnormal width is painted
// with every search ended where the places run out, and so is the document
// that stores it when it is opened again.
void TestFieldFlows::aSubnormalWindowPaintsAndReopens()
{
    start();
    typeEntries({ QStringLiteral("y=x"), QStringLiteral("y=|x|") });
    RyGraphWidget* page = m_window->selectedPage();
    const RyOptionAxis5& x = page->graphOptions().planeOptions.xAxisOptions;
    QVERIFY(editGraph([&](QDialog* dialog) {
        auto* max = scalesPage(dialog)->findChild<QLineEdit*>(QStringLiteral("xMax"));
        retype(max, QStringLiteral("10^(-320)"));
        QVERIFY2(max->toolTip().isEmpty(), qPrintable(max->toolTip()));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(x.Max, QStringLiteral("10^(-320)"));
    const double subnormal = ReadAxisNumber(QStringLiteral("10^(-320)"), AS_RADIANS);
    QVERIFY(subnormal > 0 && subnormal < std::numeric_limits<double>::min());
    QCOMPARE(page->plane().xAxis->enteredMax, subnormal);
    QVERIFY2(
        mostEvaluations(page) <= MostPaintEvaluations, qPrintable(QString::number(mostEvaluations(page))));
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("fieldflows-subnormal-window.png")));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stored = folder.filePath(QStringLiteral("narrow.ryg"));
    QVERIFY(m_window->saveFile(stored));
    std::unique_ptr<RyGraph5> opened;
    QVERIFY(startProductWindow(opened, [this](RyGraph5& window) { answer(window); }));
    QVERIFY(opened->loadFile(stored));
    paintProductWindow(*opened);
    RyGraphWidget* read = opened->selectedPage();
    QCOMPARE(read->graphOptions().planeOptions.xAxisOptions.Max, QStringLiteral("10^(-320)"));
    QCOMPARE(read->plane().xAxis->enteredMax, subnormal);
    QVERIFY2(
        mostEvaluations(read) <= MostPaintEvaluations, qPrintable(QString::number(mostEvaluations(read))));
}

// Limits farther than 10^308 from 0, or farther apart, are refused with a
// tip that names the range, and OK stays at the field; x Maximum 10^308 is
// taken and the axis numbered to it.
void TestFieldFlows::limitsBeyondTheDoublesAreRefused()
{
    start();
    typeEntries({ QStringLiteral("y=x") });
    RyGraphWidget* page = m_window->selectedPage();
    const RyOptionAxis5& x = page->graphOptions().planeOptions.xAxisOptions;
    const QString far = QStringLiteral(
        "The limits must lie within \u00B110\u00B3\u2070\u2078 and at most 10\u00B3\u2070\u2078 apart: the "
        "last values are kept");
    QStringList tips;
    QVERIFY(editGraph([&](QDialog* dialog) {
        RyAScalesPage* scales = scalesPage(dialog);
        auto* min = scales->findChild<QLineEdit*>(QStringLiteral("xMin"));
        auto* max = scales->findChild<QLineEdit*>(QStringLiteral("xMax"));
        retype(max, QStringLiteral("1.5*10^308"));
        tips << max->toolTip();
        retype(max, QStringLiteral("10^308"));
        retype(min, QStringLiteral("-10^308"));
        tips << min->toolTip() << max->toolTip();
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        retype(min, QStringLiteral("-10"));
        tips << min->toolTip() << max->toolTip();
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(tips, QStringList({ far, far, far, QString(), QString() }));
    QCOMPARE(x.Max, QStringLiteral("10^308"));
    QCOMPARE(x.Min, QStringLiteral("-10"));
    QImage picture(m_window->document()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    const QVector<RyAxis5::ScaleNumber> numbers = page->plane().xAxis->scaleNumbers(&painter);
    QVERIFY(numbers.size() >= 2);
    QCOMPARE(numbers.last().text, QStringLiteral("1\u00D710\u00B3\u2070\u2078"));
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("fieldflows-window-to-1e308.png")));
}

QTEST_MAIN(TestFieldFlows)
#include "tst_fieldflows.moc"
