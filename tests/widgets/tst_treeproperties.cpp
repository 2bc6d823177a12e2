#include "widgets/RefusedFields.h"
#include "widgets/RyPropertiesPage.h"
#include "widgets/RyTreeProperties.h"

#include "RyTestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace
{

// The option record a test page edits: one text.
struct Record {
    QString text;
};

// A page with one line edit on a record, writing down every page operation
// ("A update", "A updateWidgets", ...) in a log shared by the pages of one
// dialog. It keeps the base updateDefaults().
class RecordingPage : public RyPropertiesPage
{
public:
    RecordingPage(const QString& name, Record* record, QStringList* log)
        : m_name(name)
        , m_record(record)
        , m_log(log)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    ~RecordingPage() override { m_log->append(m_name + QStringLiteral(" deleted")); }

    void update() override
    {
        m_log->append(m_name + QStringLiteral(" update"));
        m_record->text = edit->text();
    }
    void updateWidgets() override
    {
        m_log->append(m_name + QStringLiteral(" updateWidgets"));
        edit->setText(m_record->text);
    }
    void setDefaultFocus() override
    {
        m_log->append(m_name + QStringLiteral(" setDefaultFocus"));
        edit->setFocus();
    }

    QLineEdit* edit;

private:
    QString m_name;
    Record* m_record;
    QStringList* m_log;
};

// A dialog on the frame whose defaults are the page's own. Its log lives
// outside it: the pages write into it while the frame deletes them.
class TestDialog : public RyTreeProperties
{
public:
    TestDialog(bool showSetAsDefault, QStringList* log)
        : RyTreeProperties(showSetAsDefault)
        , m_log(log)
    {
    }
    void setAsDefault() override
    {
        m_log->append(QStringLiteral("dialog setAsDefault"));
        updateDefaultsFromPage();
    }

private:
    QStringList* m_log;
};

// A dialog with the pages A, B and C on three live records, as a derived
// dialog builds it; `openOn` is the page it opens on (-1: none). The log,
// the records and the dialog are declared in the order that lets the pages
// log and hold their records until the dialog has deleted them.
struct Fixture {
    explicit Fixture(int openOn, bool showSetAsDefault = true)
        : dialog(showSetAsDefault, &log)
    {
        for (int i = 0; i < 3; ++i) {
            const QString name(QChar('A' + i));
            records[i].text = name + QStringLiteral(" stored");
            pages[i] = new RecordingPage(name, &records[i], &log);
            dialog.addWidget(QStringLiteral("Page ") + name, pages[i]);
        }
        dialog.resizeandlock();
        if (openOn >= 0)
            dialog.setCurrentItem(pages[openOn]);
    }
    QListWidget* tree() { return dialog.findChild<QListWidget*>(QStringLiteral("tree")); }
    QStackedWidget* stack() { return dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget")); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QPushButton* standardButton(QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }
    void show()
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    QStringList log;
    Record records[3];
    TestDialog dialog;
    RecordingPage* pages[3];
};

} // namespace

class TestTreeProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addingPagesRunsNoPageOperation();
    void openingLoadsAndFocusesThePage();
    void okRightAfterOpeningWritesOnlyTheOpeningPage();
    void switchingPagesWritesTheOldAndLoadsTheNew();
    void cancelKeepsWhatPagesWroteOnSwitches();
    void setCurrentItemWithoutPageDoesNothing();
    void setAsDefaultButtonFollowsTheFlag_data();
    void setAsDefaultButtonFollowsTheFlag();
    void baseUpdateDefaultsWritesTheRecordOnly();
    void destroyingTheDialogDeletesItsPagesInOrder();
    void onlyTypedRefusedTextsOutliveAReload();
};

void TestTreeProperties::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestTreeProperties::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestTreeProperties::addingPagesRunsNoPageOperation()
{
    Fixture f(-1);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.tree()->count(), 3);
    QCOMPARE(f.tree()->currentItem(), nullptr);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.tree()->item(i)->text(), QStringLiteral("Page %1").arg(QChar('A' + i)));
        const QVariant data = f.tree()->item(i)->data(Qt::UserRole);
        QCOMPARE(int(data.type()), int(QMetaType::VoidStar));
        QCOMPARE(data.value<void*>(), static_cast<void*>(f.pages[i]));
        QCOMPARE(f.stack()->widget(i), f.pages[i]);
    }
    // The page added last is the stack's current page; the dialog took the
    // pages over.
    QCOMPARE(f.stack()->currentWidget(), f.pages[2]);
    QVERIFY(f.dialog.isAncestorOf(f.pages[0]));
    QVERIFY(f.tree()->minimumWidth() >= 150 && f.tree()->maximumWidth() <= 250);
}

void TestTreeProperties::openingLoadsAndFocusesThePage()
{
    Fixture f(-1);
    f.pages[1]->edit->setText(QStringLiteral("typed before opening"));
    f.dialog.setCurrentItem(f.pages[1]);
    QCOMPARE(f.log, QStringList({ "B updateWidgets", "B setDefaultFocus" }));
    QCOMPARE(f.tree()->currentRow(), 1);
    QCOMPARE(f.stack()->currentWidget(), f.pages[1]);
    QCOMPARE(f.pages[1]->edit->text(), QStringLiteral("B stored"));
    f.show();
    QCOMPARE(QApplication::focusWidget(), f.pages[1]->edit);
}

void TestTreeProperties::okRightAfterOpeningWritesOnlyTheOpeningPage()
{
    Fixture f(1);
    f.log.clear();
    for (RecordingPage* page : f.pages)
        page->edit->setText(QStringLiteral("edited"));
    f.standardButton(QDialogButtonBox::Ok)->click();
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.log, QStringList({ "B update" }));
    QCOMPARE(f.records[0].text, QStringLiteral("A stored"));
    QCOMPARE(f.records[1].text, QStringLiteral("edited"));
    QCOMPARE(f.records[2].text, QStringLiteral("C stored"));
}

void TestTreeProperties::switchingPagesWritesTheOldAndLoadsTheNew()
{
    Fixture f(0);
    f.log.clear();
    f.tree()->setCurrentRow(1);
    f.tree()->setCurrentRow(0);
    QCOMPARE(f.log, QStringList({ "A update", "B updateWidgets", "B update", "A updateWidgets" }));
    QCOMPARE(f.stack()->currentWidget(), f.pages[0]);

    // Picking the row on show again runs nothing.
    f.log.clear();
    f.tree()->setCurrentRow(0);
    QVERIFY(f.log.isEmpty());

    // Pages sharing what others wrote: a page shown again reloads its record.
    f.records[0].text = QStringLiteral("written elsewhere");
    f.tree()->setCurrentRow(2);
    QCOMPARE(f.records[0].text, QStringLiteral("A stored")); // A wrote its widgets back on leaving
    f.records[0].text = QStringLiteral("written elsewhere");
    f.tree()->setCurrentRow(0);
    QCOMPARE(f.pages[0]->edit->text(), QStringLiteral("written elsewhere"));
}

void TestTreeProperties::cancelKeepsWhatPagesWroteOnSwitches()
{
    Fixture f(0);
    f.pages[0]->edit->setText(QStringLiteral("A edited"));
    f.tree()->setCurrentRow(1);
    f.pages[1]->edit->setText(QStringLiteral("B edited"));
    f.log.clear();
    f.standardButton(QDialogButtonBox::Cancel)->click();
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.records[0].text, QStringLiteral("A edited"));
    QCOMPARE(f.records[1].text, QStringLiteral("B stored"));
}

void TestTreeProperties::setCurrentItemWithoutPageDoesNothing()
{
    Fixture f(2);
    f.show();
    f.pages[0]->edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.pages[0]->edit);
    f.log.clear();

    f.dialog.setCurrentItem(nullptr);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.tree()->currentRow(), 2);
    QCOMPARE(f.stack()->currentWidget(), f.pages[2]);
    QCOMPARE(QApplication::focusWidget(), f.pages[0]->edit);

    // With nothing current, OK writes nothing back.
    Fixture unopened(-1);
    unopened.standardButton(QDialogButtonBox::Ok)->click();
    QCOMPARE(unopened.dialog.result(), int(QDialog::Accepted));
    QVERIFY(unopened.log.isEmpty());
}

void TestTreeProperties::setAsDefaultButtonFollowsTheFlag_data()
{
    QTest::addColumn<bool>("flag");
    QTest::newRow("with Set As Default") << true;
    QTest::newRow("without Set As Default") << false;
}

void TestTreeProperties::setAsDefaultButtonFollowsTheFlag()
{
    QFETCH(bool, flag);
    Fixture f(1, flag);
    f.show();
    QCOMPARE(f.button("setAsDefault")->isVisible(), flag);
    QCOMPARE(f.button("setAsDefault")->text(), QStringLiteral("Set As Default"));
    QPushButton* apply = f.button("applyButton");
    QVERIFY(apply->isVisible());
    QCOMPARE(apply->text(), QStringLiteral("Apply"));

    f.log.clear();
    apply->click();
    QVERIFY(f.log.isEmpty());
    QVERIFY(f.dialog.isVisible());

    if (flag) {
        f.pages[1]->edit->setText(QStringLiteral("B default"));
        f.button("setAsDefault")->click();
        QCOMPARE(f.log, QStringList({ "dialog setAsDefault", "B update" }));
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.records[1].text, QStringLiteral("B default"));
    }
}

void TestTreeProperties::baseUpdateDefaultsWritesTheRecordOnly()
{
    Fixture f(0);
    f.log.clear();
    f.pages[0]->edit->setText(QStringLiteral("A as default"));
    f.dialog.updateDefaultsFromPage();
    QCOMPARE(f.log, QStringList({ "A update" }));
    QCOMPARE(f.records[0].text, QStringLiteral("A as default"));
    QVERIFY(QSettings().allKeys().isEmpty());

    // And a bare page does nothing at all.
    RyPropertiesPage bare;
    bare.updateDefaults();
    bare.updateWidgets();
    bare.setDefaultFocus();
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestTreeProperties::destroyingTheDialogDeletesItsPagesInOrder()
{
    QStringList log;
    {
        Fixture f(1);
        f.show();
        f.tree()->setCurrentRow(2);
        f.log.clear();
        // No page operation runs while the dialog is torn down, also not on
        // the page on show. The fixture's log outlives the dialog; keep what
        // the destruction wrote.
        QObject::connect(&f.dialog, &QObject::destroyed, [&] { log = f.log; });
    }
    QCOMPARE(log, QStringList({ "A deleted", "B deleted", "C deleted" }));
}

// A field marked for a text a load put in it (a stored value that another
// page has since mended) shows what the next load puts in it, unmarked, and
// OK closes; a refused text the user typed stays in view, marked, through
// page switches, and OK stays at it.
void TestTreeProperties::onlyTypedRefusedTextsOutliveAReload()
{
    Fixture f(-1);
    QLineEdit* edit = f.pages[0]->edit;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        showFieldRefusal(edit, text == QLatin1String("bad") ? QStringLiteral("refused") : QString());
    });
    f.records[0].text = QStringLiteral("bad");
    f.dialog.setCurrentItem(f.pages[0]);
    f.show();
    QCOMPARE(fieldRefusal(edit), QStringLiteral("refused"));
    f.tree()->setCurrentRow(1);
    f.records[0].text = QStringLiteral("mended");
    f.tree()->setCurrentRow(0);
    QCOMPARE(edit->text(), QStringLiteral("mended"));
    QCOMPARE(fieldRefusal(edit), QString());

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("bad"));
    for (int row : { 1, 2, 0 }) {
        // A page keeps its stored value for a text it refuses.
        f.records[0].text = QStringLiteral("mended");
        f.tree()->setCurrentRow(row);
    }
    QCOMPARE(edit->text(), QStringLiteral("bad"));
    QCOMPARE(fieldRefusal(edit), QStringLiteral("refused"));
    f.standardButton(QDialogButtonBox::Ok)->click();
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.dialog.refusedField(), edit);
}

QTEST_MAIN(TestTreeProperties)
#include "tst_treeproperties.moc"
