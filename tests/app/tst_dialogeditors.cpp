#include "RyTestSupport.h"

#include "canvas/ExactRecords.h"
#include "canvas/PointerPageSupport.h"
#include "dialogs/ModalAnswer.h"

#include "annotation/RyAnnotationList.h"
#include "app/DialogEditors.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyOptionIntegral.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// The editors the program installs at start-up: every one is there, and
// "Edit Properties..." on an integral runs the real integral dialog.
class TestDialogEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEditorInstalled();
    void integralDialogFromTheMenu();
    void integralSetAsDefaultThenCancel();
};

namespace
{

using Kind = RyG5UiInterface::OverlayKind;

// An integral of y = x^2 from 0 to 2, current, on page `p`, whose controller
// has taken the page and its undo stack (from a key that does nothing).
RyIntegralFunction* currentIntegral(PointerPage& p)
{
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "0";
    integral->toText = "2";
    p.page.AddIntegral(integral);
    p.relayout();
    p.page.currentIntegral = 0;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip());
    return integral;
}

} // namespace

void TestDialogEditors::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    QSettings().clear();
    installDialogEditors();
}

void TestDialogEditors::everyEditorInstalled()
{
    // Each setter hands back what was installed; it is put back at once.
    const auto functions = RyG5UiInterface::setFunctionEditor({});
    QVERIFY(functions);
    RyG5UiInterface::setFunctionEditor(functions);
    const auto annotations = RyAnnotationList::setAnnotationEditor({});
    QVERIFY(annotations);
    RyAnnotationList::setAnnotationEditor(annotations);
    for (Kind kind : { Kind::Integral, Kind::ArcLength, Kind::Tangent, Kind::MarkedPoint, Kind::Ruler,
             Kind::TableOfValues })
        QVERIFY2(RyG5UiInterface::hasOverlayEditor(kind), qPrintable(QString::number(int(kind))));
}

void TestDialogEditors::integralDialogFromTheMenu()
{
    PointerPage p({ "y=x^2" }, "-4", "4", "-4", "4");
    RyIntegralFunction* integral = currentIntegral(p);
    const QByteArray before = exactly(*integral);
    QVERIFY(integral->divisions != "12");

    QString shownClass;
    ModalAnswer answer([&](QDialog* shown) {
        shownClass = shown->metaObject()->className();
        auto* divisions = shown->findChild<QLineEdit*>(QStringLiteral("divisions"));
        QVERIFY(divisions);
        divisions->setText("12");
        standardButton(shown, QDialogButtonBox::Ok)->click();
    });
    p.menuChoice = "Edit Properties...";
    p.controller()._loadpopupmenu(RyAnnotation(), QPoint());
    QVERIFY(answer.answered);
    QVERIFY(!answer.stuck);
    QCOMPARE(shownClass, QString("RyIntegralProperties"));
    QCOMPARE(integral->divisions, QString("12"));
    QCOMPARE(p.undoGroups(), 1);
    const QByteArray after = exactly(*integral);
    p.page.Undo();
    QCOMPARE(exactly(*integral), before);
    p.page.Redo();
    QCOMPARE(exactly(*integral), after);
}

// The dialog writes the integral and the page's default look at "Set As
// Default"; Cancel takes back what it wrote into the integral, while the
// defaults and their settings keep the new look.
void TestDialogEditors::integralSetAsDefaultThenCancel()
{
    PointerPage p({ "y=x^2" }, "-4", "4", "-4", "4");
    RyIntegralFunction* integral = currentIntegral(p);
    const QByteArray before = exactly(*integral);
    QVERIFY(integral->divisions != "25");
    ModalAnswer answer([&](QDialog* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("divisions"))->setText("25");
        shown->findChild<QPushButton*>(QStringLiteral("setAsDefault"))->click();
        standardButton(shown, QDialogButtonBox::Cancel)->click();
    });
    p.menuChoice = "Edit Properties...";
    p.controller()._loadpopupmenu(RyAnnotation(), QPoint());
    QVERIFY(answer.answered);
    QVERIFY(!answer.stuck);
    QCOMPARE(exactly(*integral), before);
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.page.graphOptions().integralOptions.divisions, QString("25"));
    RyOptionIntegral stored;
    stored.readSettings(QStringLiteral("RyG-Integral"));
    QCOMPARE(stored.divisions, QString("25"));
    QSettings().clear();
}

QTEST_MAIN(TestDialogEditors)
#include "tst_dialogeditors.moc"
