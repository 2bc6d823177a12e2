#include "ProductWindowSupport.h"
#include "RyTestSupport.h"

#include "canvas/ExactRecords.h"
#include "canvas/PointerPageSupport.h"
#include "dialogs/ModalAnswer.h"
#include "plot/OptionRecordSamples.h"

#include "annotation/RyAnnotationList.h"
#include "app/DialogEditors.h"
#include "app/RyGraph5.h"
#include "canvas/RyGraphicCollection.h"
#include "core/RyLocaleInfo.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyOptionIntegral.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <functional>

// The editors the program installs into its window at start-up: every one is
// there, on every page of that window alone, and "Edit Properties..." on an
// integral runs the real integral dialog.
class TestDialogEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEditorInstalled();
    void integralDialogFromTheMenu();
    void integralSetAsDefaultThenCancel();
    void markedFieldKeepsTheDialogOpen_data();
    void markedFieldKeepsTheDialogOpen();
};

Q_DECLARE_METATYPE(RyG5UiInterface::OverlayKind)

namespace
{

using Kind = RyG5UiInterface::OverlayKind;

// One overlay of each kind on the page's first function, that of `kind`
// current, the table's start, step and count typed; the controller has
// taken the page and its undo stack (from a key that does nothing).
void addTypedOverlays(PointerPage& p, Kind kind)
{
    installProductOverlayDialogs(*p.editors);
    addOneOverlayOfEachKind(p);
    auto* table = static_cast<RyTableOfValues*>(p.page.tablesOfValues().at(0));
    table->automatic = false;
    table->start = "0";
    table->increment = "1";
    table->count = 5;
    p.page.currentOverlay(kind) = 0;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip());
}

// The integral from 0 to 2 of such a page, current.
RyIntegralFunction* currentIntegral(PointerPage& p)
{
    addTypedOverlays(p, Kind::Integral);
    return p.page.integrals().integral(0);
}

// What a field of a dialog shows: a line edit its text, a check box its
// state.
QString shown(QDialog* dialog, const QString& field)
{
    if (auto* edit = dialog->findChild<QLineEdit*>(field))
        return edit->text();
    auto* box = dialog->findChild<QAbstractButton*>(field);
    return box && box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

// Changes a field as a user does: a line edit retyped, a check box clicked.
void change(QDialog* dialog, const QString& field, const QString& text)
{
    if (auto* edit = dialog->findChild<QLineEdit*>(field)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return;
    }
    dialog->findChild<QAbstractButton*>(field)->click();
}

} // namespace

void TestDialogEditors::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    QSettings().clear();
}

// Every page of the window has every dialog, a page added later too, and
// says why a tool made nothing in a message of its own window; a window
// the program installed nothing into gives its pages none.
void TestDialogEditors::everyEditorInstalled()
{
    RyGraph5 window;
    installDialogEditors(window);
    QStringList messages;
    window.setMessageQuestion([&messages](QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text, QMessageBox::StandardButtons buttons) {
        messages << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(parent ? parent->metaObject()->className() : "none")
                        .arg(int(icon))
                        .arg(title, text)
                        .arg(int(buttons));
        return QMessageBox::Ok;
    });
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    window.newGraphic();
    RyGraph5 other;
    other.setArguments({ QStringLiteral("rygraph") });
    other.create();

    QCOMPARE(window.document()->pages().size(), 2);
    for (RyGraphicBase* base : window.document()->pages()) {
        auto* page = qobject_cast<RyGraphWidget*>(base);
        const RyPageEditors& editors = page->controller()->editors();
        QVERIFY(editors.functionEditor);
        QVERIFY(editors.annotationEditor);
        for (const Kind kind : AllOverlayKinds)
            QVERIFY2(editors.overlayEditor(kind), qPrintable(QString::number(int(kind))));
        // Menus run modally.
        QVERIFY(!editors.menuRunner);
        editors.toolNotice(page, QStringLiteral("Why."));
    }
    const QString notice = QStringLiteral("RyGraph5 %1 Ry Graph Why. %2")
                               .arg(int(QMessageBox::Information))
                               .arg(int(QMessageBox::Ok));
    QCOMPARE(messages, QStringList({ notice, notice }));

    const RyPageEditors& none = other.selectedPage()->controller()->editors();
    QVERIFY(!none.functionEditor);
    QVERIFY(!none.annotationEditor);
    QVERIFY(!none.toolNotice);
    for (const Kind kind : AllOverlayKinds)
        QVERIFY(!none.overlayEditor(kind));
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

// OK with a field marked as refused ("2 3", "pi /") in an overlay's dialog
// applies nothing, not even the other change made beside it: the dialog
// stays open with the focus in the marked field and no undo group, and
// Cancel then leaves the page as it was. Mending the field and OK applies
// both, as one group.
void TestDialogEditors::markedFieldKeepsTheDialogOpen_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("changed");
    const QString comma = RyLocaleInfo().argumentSeparator;
    QTest::newRow("integral bound 2 3") << Kind::Integral << "lowBound"
                                        << "2 3"
                                        << "1/2"
                                        << "divisions"
                                        << "12";
    QTest::newRow("integral bound pi /") << Kind::Integral << "highBound"
                                         << "pi /"
                                         << "pi/2"
                                         << "showArea"
                                         << "";
    QTest::newRow("integral strips 2 3") << Kind::Integral << "divisions"
                                         << "2 3"
                                         << "23"
                                         << "lowBound"
                                         << "-1";
    QTest::newRow("tangent at 2 3") << Kind::Tangent << "at"
                                    << "2 3"
                                    << "3/2"
                                    << "showNormal"
                                    << "";
    QTest::newRow("tangent at pi /") << Kind::Tangent << "at"
                                     << "pi /"
                                     << "pi/4"
                                     << "showRightAngle"
                                     << "";
    QTest::newRow("table step 2 3") << Kind::TableOfValues << "increment"
                                    << "2 3"
                                    << "1/4"
                                    << "decimalPlace"
                                    << "3";
    QTest::newRow("table start pi /") << Kind::TableOfValues << "startFrom"
                                      << "pi /"
                                      << "pi/4"
                                      << "count"
                                      << "7";
    QTest::newRow("table count 2 3") << Kind::TableOfValues << "count"
                                     << "2 3"
                                     << "23"
                                     << "startFrom"
                                     << "-2";
    QTest::newRow("curve length end 2 3") << Kind::ArcLength << "finishPoint"
                                          << "2 3"
                                          << "3/2"
                                          << "startPoint"
                                          << "-1/2";
    QTest::newRow("ruler end pi /") << Kind::Ruler << "startPoint"
                                    << "(0" + comma + "pi /)"
                                    << "(0" + comma + "pi/2)"
                                    << "finishPoint"
                                    << "(2" + comma + "3)";
}

void TestDialogEditors::markedFieldKeepsTheDialogOpen()
{
    QFETCH(Kind, kind);
    QFETCH(QString, marked);
    QFETCH(QString, typed);
    QFETCH(QString, mended);
    QFETCH(QString, other);
    QFETCH(QString, changed);
    PointerPage p({ "y=x^2-1" }, "-4", "4", "-4", "4");
    addTypedOverlays(p, kind);
    const QByteArray before = (RecordBytes() << p.page).bytes();
    const auto openDialog = [&](const std::function<void(QDialog*)>& answer) {
        ModalAnswer modal(answer);
        if (kind == Kind::TableOfValues)
            p.controller()._editTable();
        else
            p.controller()._edit();
        QVERIFY(modal.answered);
        QVERIFY(!modal.stuck);
    };

    // The other change, then the marked field, then OK; `closing` ends it.
    QString otherShown;
    const auto markedOk = [&](QDialog* dialog, const std::function<void(QLineEdit*)>& closing) {
        auto* field = dialog->findChild<QLineEdit*>(marked);
        QVERIFY(field);
        change(dialog, other, changed);
        otherShown = shown(dialog, other);
        change(dialog, marked, typed);
        QVERIFY(!field->toolTip().isEmpty());
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), field);
        QCOMPARE(field->text(), typed);
        QCOMPARE(shown(dialog, other), otherShown);
        QCOMPARE(p.undoGroups(), 0);
        closing(field);
    };
    openDialog([&](QDialog* dialog) {
        markedOk(dialog, [&](QLineEdit*) { standardButton(dialog, QDialogButtonBox::Cancel)->click(); });
    });
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE((RecordBytes() << p.page).bytes(), before);

    openDialog([&](QDialog* dialog) {
        markedOk(dialog, [&](QLineEdit* field) {
            change(dialog, marked, mended);
            QVERIFY(field->toolTip().isEmpty());
            standardButton(dialog, QDialogButtonBox::Ok)->click();
            QVERIFY(!dialog->isVisible());
        });
    });
    QCOMPARE(p.undoGroups(), 1);
    // Both changes are there when the dialog opens again.
    openDialog([&](QDialog* dialog) {
        QCOMPARE(shown(dialog, marked), mended);
        QCOMPARE(shown(dialog, other), otherShown);
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    p.page.Undo();
    QCOMPARE((RecordBytes() << p.page).bytes(), before);
}

QTEST_MAIN(TestDialogEditors)
#include "tst_dialogeditors.moc"
