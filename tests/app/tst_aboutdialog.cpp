/*
 * Checks RyAboutDialog in two QtTest cases, each with a dialog of its own. One builds it in an
 * empty working directory and reads its labels, colour and font; the other runs it modally and
 * ends it from a queued timer.
 */
#include "RyTestSupport.h"

#include "app/RyAboutDialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The about box: its texts, the three ways to end it, and opening without
// the icon file.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsWithoutIconFile();
    void endings_data();
    void endings();
};

void TestAboutDialog::textsWithoutIconFile()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString previous = QDir::currentPath();
    // The dialog is built while the current directory is empty, so a file looked up relative to it
    // is not found.
    QVERIFY(QDir::setCurrent(empty.path()));
    RyAboutDialog dialog;
    QDir::setCurrent(previous);

    QCOMPARE(dialog.ui.product->text(), QStringLiteral("Ry Graph - V6.002.2"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ry Graph 6"));
    QCOMPARE(dialog.ui.ok->text(), QStringLiteral("OK"));
    QVERIFY(dialog.ui.icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dialog.ui.product->palette().color(QPalette::Active, QPalette::WindowText), QColor(20, 132, 3));
    QVERIFY(dialog.ui.product->font().bold());
    QCOMPARE(dialog.ui.product->font().pointSize(), 17);
}

void TestAboutDialog::endings_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("OK") << 0;
    QTest::newRow("close button") << 1;
    QTest::newRow("Escape") << 2;
}

void TestAboutDialog::endings()
{
    QFETCH(int, way);
    RyAboutDialog dialog;
    // exec() blocks, so the ending is queued beforehand and runs inside the dialog's event loop.
    QTimer::singleShot(0, &dialog, [&] {
        if (way == 0)
            dialog.ui.ok->click();
        else if (way == 1)
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // A watchdog so that a dialog that does not end fails instead of hanging.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(99); });
    // 99 is the watchdog's result; a different one means the chosen ending worked in time.
    QVERIFY(dialog.exec() != 99);
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
