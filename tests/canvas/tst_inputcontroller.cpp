#include "annotation/RyAnnotationList.h"
#include "canvas/RyG5UiInterface.h"

#include <QSignalSpy>
#include <QtTest>

// The page's input controller as far as the page builds on it: the shared
// tool mode and pointed annotation, the zoom, the using-in-draw flag and the
// signals.
class TestInputController : public QObject
{
    Q_OBJECT

private slots:
    void sharesThePagesIntegers();
};

void TestInputController::sharesThePagesIntegers()
{
    int toolMode = 6;
    int pointed = -1;
    RyAnnotationList annotations;
    RyG5UiInterface controller(toolMode, pointed, &annotations);
    QCOMPARE(toolMode, 0); // the select tool
    QCOMPARE(controller.annotations(), &annotations);
    toolMode = 3;
    pointed = 2;
    QCOMPARE(controller.toolMode(), 3);
    QCOMPARE(controller.pointedAnnotation(), 2);

    QCOMPARE(controller.zoom(), 1.0);
    controller.setZoom(1.5);
    QCOMPARE(controller.zoom(), 1.5);
    QVERIFY(!controller.usingInDraw());
    controller.setUsingInDraw();
    QVERIFY(controller.usingInDraw());

    QSignalSpy focus(&controller, &RyG5UiInterface::movingFocus);
    QSignalSpy edited(&controller, &RyG5UiInterface::editedFunctions);
    QSignalSpy update(&controller, &RyG5UiInterface::forceUpdate);
    QVERIFY(focus.isValid() && edited.isValid() && update.isValid());

    int workingCopyMode = 1;
    RyG5UiInterface withoutList(workingCopyMode, pointed, nullptr);
    QCOMPARE(workingCopyMode, 0);
    QCOMPARE(withoutList.annotations(), nullptr);
}

QTEST_MAIN(TestInputController)
#include "tst_inputcontroller.moc"
