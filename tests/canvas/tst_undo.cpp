#include "RyTestOverlay.h"

#include "canvas/RyUndo.h"
#include "canvas/RyUndoCreate.h"
#include "canvas/RyUndoDelete.h"
#include "canvas/RyUndoEdit.h"
#include "canvas/RyUndoRec.h"

#include <QtTest>

#include <memory>

// A record that writes "undo name" and "redo name" to a shared log and counts
// how many records exist, so that a test sees which the stack deleted.
class LoggingRecord : public RyUndoRec
{
public:
    LoggingRecord(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    {
        ++alive;
    }
    ~LoggingRecord() override { --alive; }
    void Undo() override { m_log << QStringLiteral("undo ") + m_name; }
    void Redo() override { m_log << QStringLiteral("redo ") + m_name; }

    static inline int alive = 0;

private:
    QString m_name;
    QStringList& m_log;
};

// The undo stack of a page and the three kinds of undo record.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupsAreUndoneAndRedoneWhole();
    void emptyGroupLeavesNoTrace();
    void recordsOutsideAGroupStayTheCallers();
    void modesExcludeEachOther();
    void newEditEndsTheRedoHistory();
    void redoSwitchedOff();
    void destroyingTheStackDeletesRecordsOnly();
    void maintenance();

    void createAndDeleteRecords_data();
    void createAndDeleteRecords();
    void editRecordSwapsTheValue();
    void editRecordBuiltTooLateRestoresNothing();
    void reportLines();

private:
    // Runs one undo or redo group as the page does; the records taken.
    int undoGroup();
    int redoGroup();
    void group(const QStringList& names);

    std::unique_ptr<RyUndo> m_undo;
    QStringList m_log;
};

void TestUndo::init()
{
    m_undo = std::make_unique<RyUndo>();
    m_log.clear();
}

void TestUndo::cleanup()
{
    m_undo.reset();
    QCOMPARE(LoggingRecord::alive, 0);
}

int TestUndo::undoGroup()
{
    int taken = 0;
    m_undo->OpenForUndo();
    while (RyUndoRec* record = m_undo->GetUndoRec()) {
        record->Undo();
        ++taken;
    }
    m_undo->CloseForUndo();
    return taken;
}

int TestUndo::redoGroup()
{
    int taken = 0;
    m_undo->OpenForRedo();
    while (RyUndoRec* record = m_undo->GetRedoRec()) {
        record->Redo();
        ++taken;
    }
    m_undo->CloseForRedo();
    return taken;
}

void TestUndo::group(const QStringList& names)
{
    QCOMPARE(m_undo->OpenNew(), 0);
    for (const QString& name : names)
        QVERIFY(m_undo->AddRec(new LoggingRecord(name, m_log)));
    QCOMPARE(m_undo->CloseNew(), 0);
}

void TestUndo::groupsAreUndoneAndRedoneWhole()
{
    group({ "a1", "a2", "a3" });
    group({ "b1" });
    QCOMPARE(m_undo->GetNumUndo(), 2);
    QCOMPARE(m_undo->GetNumRedo(), 0);

    QCOMPARE(undoGroup(), 1);
    QCOMPARE(undoGroup(), 3);
    QCOMPARE(m_log, (QStringList { "undo b1", "undo a3", "undo a2", "undo a1" }));
    QCOMPARE(m_undo->GetNumUndo(), 0);
    QCOMPARE(m_undo->GetNumRedo(), 1);

    m_log.clear();
    QCOMPARE(redoGroup(), 3); // the older group first, in the order added
    QCOMPARE(redoGroup(), 1);
    QCOMPARE(redoGroup(), 0);
    QCOMPARE(m_log, (QStringList { "redo a1", "redo a2", "redo a3", "redo b1" }));
    QCOMPARE(m_undo->GetNumUndo(), 2);
    QCOMPARE(m_undo->GetNumRedo(), 0);
}

void TestUndo::emptyGroupLeavesNoTrace()
{
    group({ "a1" });
    undoGroup();
    QCOMPARE(m_undo->GetNumRedo(), 1);
    group({ "b1" });
    undoGroup();

    QCOMPARE(m_undo->OpenNew(), 0);
    QCOMPARE(m_undo->CloseNew(), 0);
    QCOMPARE(m_undo->GetNumUndo(), 0);
    // ... but the redo history ended all the same.
    QCOMPARE(m_undo->GetNumRedo(), 0);
    QCOMPARE(LoggingRecord::alive, 0);
}

void TestUndo::recordsOutsideAGroupStayTheCallers()
{
    auto record = std::make_unique<LoggingRecord>(QStringLiteral("r"), m_log);
    QVERIFY(!m_undo->AddRec(record.get()));
    QVERIFY(!m_undo->AddRec(nullptr));
    QCOMPARE(record->group, -1);
    QCOMPARE(m_undo->GetNumUndo(), 0);

    m_undo->OpenNew();
    QVERIFY(!m_undo->AddRec(nullptr));
    QVERIFY(m_undo->AddRec(record.release()));
    m_undo->CloseNew();
    QCOMPARE(m_undo->GetNumUndo(), 1);
}

void TestUndo::modesExcludeEachOther()
{
    // Nothing to undo: the undo opens all the same and answers 4.
    QCOMPARE(m_undo->OpenForUndo(), 4);
    QVERIFY(m_undo->isUndoOpen());
    QCOMPARE(m_undo->GetUndoRec(), nullptr);
    QCOMPARE(m_undo->OpenNew(), 1);
    QVERIFY(!m_undo->isNewOpen());
    QCOMPARE(m_undo->GetNumUndo(), 0);
    QCOMPARE(m_undo->OpenForRedo(), 0);
    QVERIFY(!m_undo->isRedoOpen());
    QCOMPARE(m_undo->CloseForUndo(), 0);
    QCOMPARE(m_undo->CloseForUndo(), 2);
    // Closing an undo of nothing leaves the numbering at 0, so that the next
    // group is group 1 and can be undone.
    QCOMPARE(m_undo->GetNumUndo(), 0);

    // Closing what is not open.
    QCOMPARE(m_undo->CloseNew(), 2);
    QCOMPARE(m_undo->CloseForRedo(), 0);

    group({ "a1" });
    QCOMPARE(m_undo->OpenNew(), 0);
    QCOMPARE(m_undo->OpenForUndo(), 1);
    QCOMPARE(m_undo->OpenNew(), 1);
    QCOMPARE(m_undo->GetUndoRec(), nullptr);
    QVERIFY(m_undo->AddRec(new LoggingRecord(QStringLiteral("a2"), m_log)));
    QCOMPARE(m_undo->CloseNew(), 0);
    QCOMPARE(m_undo->GetNumUndo(), 2);
    m_log.clear();
    QCOMPARE(undoGroup(), 1);
    QCOMPARE(undoGroup(), 1);
    QCOMPARE(m_log, (QStringList { "undo a2", "undo a1" }));
}

void TestUndo::newEditEndsTheRedoHistory()
{
    group({ "a1" });
    group({ "b1", "b2" });
    undoGroup();
    QCOMPARE(LoggingRecord::alive, 3);
    group({ "c1" });
    QCOMPARE(LoggingRecord::alive, 2); // b1 and b2 are gone
    QCOMPARE(m_undo->GetNumUndo(), 2);
    QCOMPARE(m_undo->GetNumRedo(), 0);
    m_log.clear();
    undoGroup();
    undoGroup();
    QCOMPARE(m_log, (QStringList { "undo c1", "undo a1" }));
}

void TestUndo::redoSwitchedOff()
{
    m_undo->SetRedoMode(false);
    group({ "a1", "a2" });
    QCOMPARE(undoGroup(), 2);
    QCOMPARE(m_undo->GetNumRedo(), 0);
    QCOMPARE(m_undo->OpenForRedo(), 0);
    QVERIFY(!m_undo->isRedoOpen());
    QCOMPARE(m_undo->GetRedoRec(), nullptr);
    // The undone records are still alive for their caller; the stack frees
    // them when it goes (cleanup counts).
    QCOMPARE(LoggingRecord::alive, 2);
}

void TestUndo::destroyingTheStackDeletesRecordsOnly()
{
    RyTestOverlayList list;
    auto* overlay = new RyTestOverlay(0);
    list.push_back(overlay);
    m_undo->OpenNew();
    m_undo->AddRec(new RyUndoCreate<RyGraphOverlay, RyGraphOverlayList>(&list, overlay));
    m_undo->AddRec(new LoggingRecord(QStringLiteral("a"), m_log));
    m_undo->CloseNew();
    group({ "b" });
    undoGroup(); // "b" on the redo list

    m_undo.reset();
    QCOMPARE(LoggingRecord::alive, 0);
    QCOMPARE(list.at(0), overlay); // the object a record named is alive
    QCOMPARE(RyTestOverlay::alive, 1);
}

void TestUndo::maintenance()
{
    group({ "a1" });
    group({ "b1", "b2" });
    QString report = m_undo->UndoReport();
    QCOMPARE(report, QString()); // these records have no report line

    m_undo->DeleteLastRec(); // b2: group 2 still holds b1
    QCOMPARE(LoggingRecord::alive, 2);
    QCOMPARE(m_undo->GetNumUndo(), 2);
    m_undo->DeleteLastRec(); // b1: group 2 is gone
    QCOMPARE(LoggingRecord::alive, 1);
    QCOMPARE(m_undo->GetNumUndo(), 1);

    QCOMPARE(undoGroup(), 1);
    QCOMPARE(m_log, QStringList { "undo a1" });
    m_undo->DeleteLastRec(); // the undo list is empty: nothing
    QCOMPARE(LoggingRecord::alive, 1);
    m_undo->ClearUndo();
    QCOMPARE(LoggingRecord::alive, 0);
    QCOMPARE(m_undo->GetNumUndo(), 0);
    QCOMPARE(m_undo->GetNumRedo(), 0);
    QCOMPARE(m_undo->OpenNew(), 0);
}

void TestUndo::createAndDeleteRecords_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("create") << true;
    QTest::newRow("delete") << false;
}

void TestUndo::createAndDeleteRecords()
{
    QFETCH(bool, create);
    RyTestOverlayList list;
    auto* first = new RyTestOverlay(0);
    auto* second = new RyTestOverlay(1);
    list.push_back(first);
    list.push_back(second);
    if (!create)
        list.MovePtrToDeleted(first);

    std::unique_ptr<RyUndoRec> record;
    if (create)
        record = std::make_unique<RyUndoCreate<RyGraphOverlay, RyGraphOverlayList>>(&list, first);
    else
        record = std::make_unique<RyUndoDelete<RyGraphOverlay, RyGraphOverlayList>>(&list, first);
    QCOMPARE(record->group, -1);

    // Undo of a creation hides the object, undo of a deletion brings it back
    // last; twice in a row cannot duplicate it.
    record->Undo();
    record->Undo();
    QCOMPARE(functionsOf(list.activeHalf()), (create ? QList<int> { 1 } : QList<int> { 1, 0 }));
    QCOMPARE(functionsOf(list.deletedHalf()), (create ? QList<int> { 0 } : QList<int> {}));
    record->Redo();
    record->Redo();
    QCOMPARE(functionsOf(list.activeHalf()), (create ? QList<int> { 1, 0 } : QList<int> { 1 }));

    // Without a list or an object a record does nothing.
    const QVector<RyGraphOverlay*> active = list.activeHalf();
    RyUndoCreate<RyGraphOverlay, RyGraphOverlayList> noList(nullptr, second);
    RyUndoDelete<RyGraphOverlay, RyGraphOverlayList> noObject(&list, nullptr);
    noList.Undo();
    noObject.Undo();
    noObject.Redo();
    QCOMPARE(list.activeHalf(), active);
}

void TestUndo::editRecordSwapsTheValue()
{
    QVector<int> value { 1, 2 };
    RyUndoEdit<QVector<int>> record(&value);
    value = { 3 };
    record.Undo();
    QCOMPARE(value, (QVector<int> { 1, 2 }));
    record.Redo();
    QCOMPARE(value, (QVector<int> { 3 }));
    record.Undo();
    record.Redo();
    QCOMPARE(value, (QVector<int> { 3 }));

    record.SetCopy({ 7 });
    record.Undo();
    QCOMPARE(value, (QVector<int> { 7 }));

    RyUndoEdit<double> noTarget(nullptr);
    noTarget.Undo();
    noTarget.Redo();
}

void TestUndo::editRecordBuiltTooLateRestoresNothing()
{
    bool flag = false;
    flag = true;
    RyUndoEdit<bool> record(&flag);
    record.Undo();
    QVERIFY(flag);
}

void TestUndo::reportLines()
{
    RyTestOverlayList list;
    auto* overlay = new RyTestOverlay(0);
    list.push_back(overlay);
    double value = 1;
    m_undo->OpenNew();
    m_undo->AddRec(new RyUndoCreate<RyGraphOverlay, RyGraphOverlayList>(&list, overlay));
    m_undo->AddRec(new RyUndoDelete<RyGraphOverlay, RyGraphOverlayList>(&list, overlay));
    m_undo->AddRec(new RyUndoEdit<double>(&value));
    m_undo->CloseNew();
    const QString expected = QStringLiteral("UndoCreate %1 \r\nUndoEdit %2 \r\n")
                                 .arg(qint64(reinterpret_cast<qintptr>(overlay)))
                                 .arg(qint64(reinterpret_cast<qintptr>(&value)));
    QCOMPARE(m_undo->UndoReport(), expected);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
