#pragma once

// OK in a dialog while one of its fields is marked as refused.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

// Presses OK with `field` marked, holding `typed`: the dialog stays open
// with the focus in the field (or in the combo box whose edit it is), its text selected and the reason shown
// beside it, so that `mended` typed replaces it; OK then closes the dialog
// with Accepted. The caller checks QTest::currentTestFailed() after it.
inline void okAtMarkedFieldThenMended(
    QDialog& dialog, QLineEdit* field, const QString& typed, const QString& mended)
{
    QPushButton* ok
        = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(!field->toolTip().isEmpty());
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The edit of a combo box hands its focus to the box, which passes the
    // keys on to it.
    QCOMPARE(dialog.focusWidget(), field->focusProxy() ? field->focusProxy() : field);
    QCOMPARE(field->text(), typed);
    QCOMPARE(field->selectedText(), typed);
    // Why OK did nothing is shown at the field until the field is mended.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), field->toolTip());
    QTest::keyClicks(field, mended);
    QCOMPARE(field->text(), mended);
    QVERIFY(field->toolTip().isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible());
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}
