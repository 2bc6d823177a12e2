#include "RyTestSupport.h"

#include "../canvas/PointerPageSupport.h"
#include "../dialogs/ModalAnswer.h"

#include "annotation/RyAnnotationList.h"
#include "app/DialogEditors.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QLineEdit>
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
};

namespace
{

using Kind = RyG5UiInterface::OverlayKind;

// The integral exactly as undo must give it back: its record as documents
// of record version 12 hold it, and its selected flag.
QByteArray exactly(const RyIntegralFunction& integral)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << integral << integral.selected;
    return bytes;
}

} // namespace

void TestDialogEditors::initTestCase()
{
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
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "0";
    integral->toText = "2";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    p.relayout();
    p.page.currentIntegral = 0;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip());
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

QTEST_MAIN(TestDialogEditors)
#include "tst_dialogeditors.moc"
