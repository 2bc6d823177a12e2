#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "annotation/RyAnnotation.h"
#include "app/RyAboutDialog.h"
#include "app/RyGraph5.h"
#include "app/RyUpdateAvailableDlg.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicCollection.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyArcLengthProperties.h"
#include "dialogs/RyDerivativeProperties.h"
#include "dialogs/RyEBoundsWizard.h"
#include "dialogs/RyEColumnVectorWizard.h"
#include "dialogs/RyEDerivativeAtPointWizard.h"
#include "dialogs/RyEIntegralWizard.h"
#include "dialogs/RyELimitWizard.h"
#include "dialogs/RyEMatrixWizard.h"
#include "dialogs/RyEPDFWizard.h"
#include "dialogs/RyERootWizard.h"
#include "dialogs/RyEScientificNotationWizard.h"
#include "dialogs/RyESummationWizard.h"
#include "dialogs/RyEquationPreferencesTree.h"
#include "dialogs/RyGraphPreferencesTree.h"
#include "dialogs/RyGraphProperties5.h"
#include "dialogs/RyGraphRulerProperties.h"
#include "dialogs/RyIntegralProperties.h"
#include "dialogs/RyMarkedPointProperties.h"
#include "dialogs/RyTableProperties.h"
#include "equation/RyEOptions.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>
#include <QSettings>
#include <QWizard>
#include <QtTest>

#include <functional>
#include <memory>

// Every dialog on a classroom projector: it opens within the free area of
// the screen, title bar and frame included, with OK, Cancel and every other
// button on the screen and inside the dialog; however long a function's
// text, the dialogs that list the functions keep within the screen's width
// and show the text whole in the list's tip. The suite runs it on X
// displays of 1024 x 768 and 800 x 600 pixels, framed by a window manager,
// with the fonts a desktop has; offscreen, where windows have no frame and
// text is drawn wider, it has nothing to say.
class TestDialogsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDialogFitsTheScreen_data();
    void everyDialogFitsTheScreen();
    void longFunctionTextsKeepTheWidth_data();
    void longFunctionTextsKeepTheWidth();
    void firstStartPagesFitTheScreen();
};

namespace
{

using DialogMaker = std::function<std::unique_ptr<QDialog>(RyGraphWidget& page)>;

// A page of `entries`, compiled, with one overlay of each kind on its first
// function, each current.
std::unique_ptr<RyGraphWidget> pageWith(const QStringList& entries)
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, entries);
    paintedPage(*page, 600, 400);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("-5");
    integral->toText = QStringLiteral("5");
    page->currentIntegral = page->AddIntegral(integral);
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page->currentTangent = page->AddDerivative(tangent);
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("1");
    point->yText = QStringLiteral("1");
    page->currentMarkedPoint = page->AddMarkedPoint(point);
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    page->currentTableOfValues = page->AddTableOfValues(table);
    return page;
}

template <typename Dialog> DialogMaker onPage()
{
    return [](RyGraphWidget& page) { return std::make_unique<Dialog>(&page); };
}

template <typename Dialog> DialogMaker alone()
{
    return [](RyGraphWidget&) { return std::make_unique<Dialog>(nullptr); };
}

// Where a widget stands on the screen.
QRect onScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// What keeps a dialog from being used on the screen: its frame or a button
// outside the free area, or a button outside the dialog.
QString outOfReach(const QDialog& dialog)
{
    const QRect free = dialog.screen()->availableGeometry();
    QStringList faults;
    if (!free.contains(dialog.frameGeometry()))
        faults << QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                      .arg(dialog.frameGeometry().x())
                      .arg(dialog.frameGeometry().y())
                      .arg(dialog.frameGeometry().width())
                      .arg(dialog.frameGeometry().height())
                      .arg(free.width())
                      .arg(free.height());
    const QRect inside = onScreen(&dialog);
    const auto* wizard = qobject_cast<const QWizard*>(&dialog);
    const auto wizardButton = [wizard](const QAbstractButton* button) {
        if (!wizard)
            return false;
        for (const QWizard::WizardButton which :
            { QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton })
            if (wizard->button(which) == button)
                return true;
        return false;
    };
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const bool command = qobject_cast<const QDialogButtonBox*>(button->parentWidget())
            || button->objectName() == QLatin1String("setAsDefault") || wizardButton(button);
        if (!command || !button->isVisibleTo(&dialog))
            continue;
        const QRect at = onScreen(button);
        if (!inside.contains(at) || !free.contains(at))
            faults << QStringLiteral("button \"%1\" at %2,%3 out of reach")
                          .arg(button->text())
                          .arg(at.x())
                          .arg(at.y());
    }
    return faults.join(QStringLiteral("; "));
}

// Shows the dialog as exec() would, without its event loop.
void showAndSettle(QDialog& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A window manager frames the window after it is mapped.
    QTest::qWait(50);
}

} // namespace

Q_DECLARE_METATYPE(DialogMaker)

void TestDialogsFit::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("windows fit a screen with a window manager's frame: see the runs on X displays");
    QVERIFY(ryUseProgramSettings());
    QSettings().clear();
    RyFontSetup::install();
}

void TestDialogsFit::everyDialogFitsTheScreen_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<DialogMaker>("make");
    const QStringList plane = { QStringLiteral("y=x^2"), QStringLiteral("y=2x+1") };
    const QStringList space = { QStringLiteral("z=x*y") };
    QTest::newRow("Graph Properties") << plane << onPage<RyGraphProperties5>();
    QTest::newRow("3D Graph Properties") << space << onPage<RyGraphProperties5>();
    QTest::newRow("Preferences") << plane << DialogMaker([](RyGraphWidget& page) -> std::unique_ptr<QDialog> {
        static RyGraphicCollection document;
        return std::make_unique<RyGraphPreferencesTree>(&document, &page, QSettings().fileName());
    });
    QTest::newRow("Equation Options") << plane << DialogMaker([](RyGraphWidget&) -> std::unique_ptr<QDialog> {
        static RyEOptions options;
        return std::make_unique<RyEquationPreferencesTree>(&options);
    });
    QTest::newRow("Integral Properties") << plane << onPage<RyIntegralProperties>();
    QTest::newRow("Tangent Properties") << plane << onPage<RyDerivativeProperties>();
    QTest::newRow("Table Properties") << plane << onPage<RyTableProperties>();
    QTest::newRow("Marked Point Properties") << plane << onPage<RyMarkedPointProperties>();
    QTest::newRow("Arc Length Properties") << plane << DialogMaker([](RyGraphWidget& page) {
        static RyArcLength arc;
        arc.functionIndex = 0;
        arc.startText = QStringLiteral("-1");
        arc.stopText = QStringLiteral("1");
        return std::make_unique<RyArcLengthProperties>(&page, &arc);
    });
    QTest::newRow("Ruler Properties") << plane << DialogMaker([](RyGraphWidget& page) {
        static RyGraphRuler ruler;
        return std::make_unique<RyGraphRulerProperties>(&page, &ruler);
    });
    QTest::newRow("Annotation Properties") << plane << DialogMaker([](RyGraphWidget&) {
        static RyAnnotation annotation;
        return std::make_unique<RyAnnotation3Properties>(&annotation);
    });
    QTest::newRow("Scientific Notation") << plane << alone<RyEScientificNotationWizard>();
    QTest::newRow("Probability Density") << plane << alone<RyEPDFWizard>();
    QTest::newRow("Integral helper") << plane << alone<RyEIntegralWizard>();
    QTest::newRow("Matrix helper") << plane << alone<RyEMatrixWizard>();
    QTest::newRow("Column Vector helper") << plane << alone<RyEColumnVectorWizard>();
    QTest::newRow("Root helper") << plane << alone<RyERootWizard>();
    QTest::newRow("Limit helper") << plane << alone<RyELimitWizard>();
    QTest::newRow("Derivative helper") << plane << alone<RyEDerivativeAtPointWizard>();
    QTest::newRow("Bounds helper") << plane << alone<RyEBoundsWizard>();
    QTest::newRow("Summation helper") << plane << alone<RyESummationWizard>();
    QTest::newRow("About") << plane << alone<RyAboutDialog>();
    QTest::newRow("Update Available") << plane << alone<RyUpdateAvailableDlg>();
}

void TestDialogsFit::everyDialogFitsTheScreen()
{
    QFETCH(QStringList, entries);
    QFETCH(DialogMaker, make);
    std::unique_ptr<RyGraphWidget> page = pageWith(entries);
    std::unique_ptr<QDialog> dialog = make(*page);
    showAndSettle(*dialog);
    if (QTest::currentTestFailed())
        return;
    const QString fault = outOfReach(*dialog);
    dialog->grab().save(ryTestOutputPath(QStringLiteral("dialogsfit-%1-%2.png")
                                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                                             .arg(dialog->screen()->size().width())));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDialogsFit::longFunctionTextsKeepTheWidth_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("Integral Properties") << onPage<RyIntegralProperties>();
    QTest::newRow("Tangent Properties") << onPage<RyDerivativeProperties>();
}

void TestDialogsFit::longFunctionTextsKeepTheWidth()
{
    QFETCH(DialogMaker, make);
    // A calculus book's integrand, and one much longer than any screen.
    QString sum = QStringLiteral("y=x");
    for (int k = 1; k <= 40; ++k)
        sum += QStringLiteral("+sin(%1x)/%1").arg(k);
    const QStringList entries
        = { QStringLiteral("y=1/\u221A|x| + 1/\u221A|x \u2212 1| + 1/\u221A|x \u2212 2|"), sum };
    std::unique_ptr<RyGraphWidget> page = pageWith(entries);
    std::unique_ptr<QDialog> dialog = make(*page);
    showAndSettle(*dialog);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(outOfReach(*dialog).isEmpty(), qPrintable(outOfReach(*dialog)));
    auto* functions = dialog->findChild<QComboBox*>(QStringLiteral("firstFunction"));
    QVERIFY(functions);
    int longest = -1;
    for (int i = 0; i < functions->count(); ++i)
        if (longest < 0 || functions->itemText(i).size() > functions->itemText(longest).size())
            longest = i;
    QVERIFY(longest >= 0 && functions->itemText(longest).size() > 400);
    functions->setCurrentIndex(longest);
    // The tip shows the whole text; the box keeps the dialog's width.
    QCOMPARE(functions->toolTip(), functions->itemText(longest));
    QVERIFY2(outOfReach(*dialog).isEmpty(), qPrintable(outOfReach(*dialog)));
}

// The first-start pages as the product window shows them at its first
// start: on every page, Back, Next or Finish and Cancel on the screen
// within the wizard, which lies within the screen; the four pictures of
// the last page scroll where the screen is too small for them.
void TestDialogsFit::firstStartPagesFitTheScreen()
{
    QSettings().clear();
    RyGraph5 window;
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.runInterview();
    QWizard* wizard = window.interviewWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));

    QTest::qWait(50);
    const int width = wizard->screen()->size().width();
    for (int page = 1;; ++page) {
        const QString fault = outOfReach(*wizard);
        wizard->grab().save(
            ryTestOutputPath(QStringLiteral("dialogsfit-first-start-%1-%2.png").arg(page).arg(width)));
        QVERIFY2(fault.isEmpty(), qPrintable(wizard->currentPage()->title() + ": " + fault));
        if (wizard->nextId() == -1)
            break;
        wizard->next();
        QTest::qWait(20);
    }
    QCOMPARE(wizard->currentPage()->title(), QStringLiteral("Broken Scales"));
    QVERIFY(wizard->button(QWizard::FinishButton)->isVisible());
    wizard->button(QWizard::CancelButton)->click();
    QSettings().clear();
}

QTEST_MAIN(TestDialogsFit)
#include "tst_dialogsfit.moc"
