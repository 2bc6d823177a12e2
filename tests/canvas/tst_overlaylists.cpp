/*
 * Checks a list that owns its overlays in two halves, an active and a deleted one, using
 * RyTestOverlay, which counts its live instances and logs the calls it receives. Tests fill the
 * list through one helper, act on it by index or by pointer, and then compare the contents of both
 * halves. Indexes count the active half alone, so they shift when an overlay leaves it, while
 * pointers stay good until the overlay is destroyed. Deletion with undo runs through a RyUndo
 * group, which must be opened before the deletion and closed before its records are undone or
 * redone.
 */
#include "RyTestOverlay.h"

#include "canvas/RyUndo.h"
#include "canvas/RyUndoRec.h"

#include <QtTest>

#include <memory>

// The owning overlay list: its two halves, the moves between them, hit tests,
// selection, removal by function and deletion of the selection with undo.
class TestOverlayLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushReturnsThePosition();
    void movingAPointerNotInItsHalfChangesNothing_data();
    void movingAPointerNotInItsHalfChangesNothing();
    void restoredOverlaysComeBackLast();
    void removeTakesTheOverlayOut();
    void topmostOverlayIsHit();
    void selection();
    void forwardingToOneOverlay();
    void wholeListOperations();
    void removeFn_data();
    void removeFn();
    void deleteSelected_data();
    void deleteSelected();
    void deleteSelectedWithoutOpenGroup();
    void undoingADeletionRestoresAtTheEnd();
    void destroyingTheListDestroysBothHalves();

private:
    // A list of overlays of the given functions, each a 10 x 10 pixel square
    // 5 pixels right of the one before, so that neighbours overlap.
    void fill(const QList<int>& functions);
    // The pointer is borrowed: the list still owns the overlay. Fetch it before a move, since the
    // same index may name another overlay afterwards, or none.
    RyGraphOverlay* overlay(int i) const { return m_list->at(i); }

    std::unique_ptr<RyTestOverlayList> m_list;
};

// Qt Test calls this before each test function, and before each row of a data-driven one, so no
// row sees the overlays of another.
void TestOverlayLists::init()
{
    m_list = std::make_unique<RyTestOverlayList>();
}

void TestOverlayLists::cleanup()
{
    // The list has to go before the count is read, because the overlays it owns live as long as it
    // does. Any overlay still counted after that was lost by the test that just ran.
    m_list.reset();
    QCOMPARE(RyTestOverlay::alive, 0);
}

void TestOverlayLists::fill(const QList<int>& functions)
{
    for (int function : functions) {
        // The count before the push gives the place: the third overlay gets x = 5 * 2 = 10 and
        // covers pixels 10 to 19, sharing 10 to 14 with the second.
        const int x = 5 * m_list->count();
        m_list->push_back(new RyTestOverlay(function, QRect(x, 0, 10, 10)));
    }
}

void TestOverlayLists::pushReturnsThePosition()
{
    fill({ 0, 1, 2 });
    QCOMPARE(m_list->push_back(new RyTestOverlay(3)), 3);
    // The result is the last index after the insertion, 4 of five overlays, although the new
    // overlay itself stands first, as the next check shows.
    QCOMPARE(m_list->push_front(new RyTestOverlay(4)), 4);
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 4, 0, 1, 2, 3 }));
    QCOMPARE(m_list->at(5), nullptr);
    QCOMPARE(m_list->at(-1), nullptr);
}

void TestOverlayLists::movingAPointerNotInItsHalfChangesNothing_data()
{
    QTest::addColumn<bool>("toActive");
    QTest::addColumn<int>("which");
    // which: 0..2 an active overlay, 3 the deleted overlay, -1 a stranger,
    // -2 null.
    QTest::newRow("to active: an active overlay") << true << 1;
    QTest::newRow("to active: one of another list") << true << -1;
    QTest::newRow("to active: null") << true << -2;
    QTest::newRow("to deleted: the deleted overlay") << false << 3;
    QTest::newRow("to deleted: one of another list") << false << -1;
    QTest::newRow("to deleted: null") << false << -2;
}

void TestOverlayLists::movingAPointerNotInItsHalfChangesNothing()
{
    QFETCH(bool, toActive);
    QFETCH(int, which);
    fill({ 0, 1, 2, 3 });
    // Taken while index 3 still names it. After the move the active half has only indexes 0 to 2,
    // the ones the rows use.
    RyGraphOverlay* deleted = overlay(3);
    m_list->MovePtrToDeleted(deleted);
    const QVector<RyGraphOverlay*> active = m_list->activeHalf();
    const QVector<RyGraphOverlay*> deletedHalf = m_list->deletedHalf();

    // This overlay lives on the stack and is destroyed when the test returns, before cleanup
    // counts. The list must not take it in, since it would later delete an object it does not own.
    RyTestOverlay stranger(9);
    RyGraphOverlay* pointer = which >= 0 && which < 3 ? overlay(which)
        : which == 3                                  ? deleted
        : which == -1                                 ? &stranger
                                                      : nullptr;
    if (toActive)
        m_list->MovePtrToActive(pointer);
    else
        m_list->MovePtrToDeleted(pointer);
    // The halves are compared pointer by pointer, so a duplicate, a lost overlay or a changed
    // order fails too. A pointer held twice would be deleted twice.
    QCOMPARE(m_list->activeHalf(), active);
    QCOMPARE(m_list->deletedHalf(), deletedHalf);
}

void TestOverlayLists::restoredOverlaysComeBackLast()
{
    fill({ 0, 1, 2, 3 });
    // Both pointers are fetched before the first move: once overlay 1 has left, the one at index 3
    // would be at index 2.
    RyGraphOverlay* b = overlay(1);
    RyGraphOverlay* d = overlay(3);
    m_list->MovePtrToDeleted(b);
    m_list->MovePtrToDeleted(d);
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 0, 2 }));
    QCOMPARE(functionsOf(m_list->deletedHalf()), (QList<int> { 1, 3 }));
    m_list->MovePtrToActive(b);
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 0, 2, 1 }));
    QCOMPARE(functionsOf(m_list->deletedHalf()), (QList<int> { 3 }));
    // The same move again finds nothing to move.
    m_list->MovePtrToActive(b);
    QCOMPARE(m_list->count(), 3);
}

void TestOverlayLists::removeTakesTheOverlayOut()
{
    fill({ 0, 1, 2 });
    QCOMPARE(m_list->Remove(-1), nullptr);
    QCOMPARE(m_list->Remove(3), nullptr);
    // Remove hands ownership to the caller, unlike the moves to the deleted half, so the overlay
    // must be deleted here or cleanup would still count it.
    std::unique_ptr<RyGraphOverlay> removed(m_list->Remove(1));
    QCOMPARE(removed->functionIndex, 1);
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 0, 2 }));
    QCOMPARE(m_list->deletedCount(), 0);
}

void TestOverlayLists::topmostOverlayIsHit()
{
    fill({ 0, 1, 2 }); // squares at x 0, 5 and 10, each 10 wide
    RyAllFormatPoint pointer;
    const auto hitAt = [&](int x) {
        pointer.pixelPosition = QPoint(x, 5);
        return m_list->AtPoint(pointer, nullptr);
    };
    QCOMPARE(hitAt(2), 0);
    QCOMPARE(hitAt(7), 1); // in squares 0 and 1: the later one, drawn on top
    // Pixel 12 lies in square 1 (5 to 14) and in square 2 (10 to 19), so the higher index wins
    // again.
    QCOMPARE(hitAt(12), 2);
    QCOMPARE(hitAt(40), -1);
    RyTestOverlayList empty;
    QCOMPARE(empty.AtPoint(pointer, nullptr), -1);
}

void TestOverlayLists::selection()
{
    fill({ 0, 1, 2 });
    // Indexes just outside 0 to 2 are ignored and select nothing.
    m_list->SetSelect(-1, true);
    m_list->SetSelect(3, true);
    QVERIFY(!overlay(0)->selected && !overlay(1)->selected && !overlay(2)->selected);

    m_list->SetSelect(0, true);
    // The rectangle covers x 10 to 29. The second square, 5 to 14, overlaps it but is not wholly
    // inside, so it stays unselected.
    m_list->SelectRect(QRect(10, 0, 20, 20)); // holds only the third square
    QVERIFY(overlay(0)->selected); // the rectangle adds to the selection
    QVERIFY(!overlay(1)->selected);
    QVERIFY(overlay(2)->selected);

    m_list->ClearSelection();
    QVERIFY(!overlay(0)->selected && !overlay(2)->selected);
    m_list->SelectAll();
    QVERIFY(overlay(0)->selected && overlay(1)->selected && overlay(2)->selected);
}

void TestOverlayLists::forwardingToOneOverlay()
{
    fill({ 0, 1 });
    auto* second = static_cast<RyTestOverlay*>(overlay(1));
    // Of the three calls only the one with a valid index may reach an overlay; the log of the
    // second must hold exactly one entry and that of the first none.
    m_list->MoveBy(1, 1.5, -2, 0.25);
    m_list->MoveBy(2, 1, 1, 1);
    m_list->MoveBy(-1, 1, 1, 1);
    QCOMPARE(second->calls, QStringList { QStringLiteral("MoveBy 1.5 -2 0.25") });
    QVERIFY(static_cast<RyTestOverlay*>(overlay(0))->calls.isEmpty());

    RyAllFormatPoint from, to;
    to.pixelPosition = QPoint(3, 4);
    // The second square starts at (5, 0), and going from the default point to (3, 4) shifts it to
    // (8, 4). The call with index 5 must add nothing to that.
    m_list->MoveTo(1, from, to, 1.0);
    m_list->MoveTo(5, from, to, 1.0);
    QCOMPARE(second->area(), QRect(8, 4, 10, 10));

    // The changed y shows that the answer comes from the overlay. An index outside the list gives
    // (0, 0), not the point passed in.
    QCOMPARE(m_list->ModifyPoint(1, RyPoint(1, 2)), RyPoint(1, 4));
    QCOMPARE(m_list->ModifyPoint(-1, RyPoint(1, 2)), RyPoint(0, 0));
}

void TestOverlayLists::wholeListOperations()
{
    fill({ 0, 1 });
    m_list->Draw(nullptr, nullptr, nullptr, 1.5, true);
    m_list->RegeneratePoints(nullptr, nullptr);
    // The whole log is compared, so each overlay must get both calls once and in this order.
    const QStringList expected { QStringLiteral("Draw 1.5 0 1"), QStringLiteral("Regenerate") };
    QCOMPARE(static_cast<RyTestOverlay*>(overlay(0))->calls, expected);
    QCOMPARE(static_cast<RyTestOverlay*>(overlay(1))->calls, expected);

    QVERIFY(!m_list->ContainsConstant(QStringLiteral("a")));
    // Only the last overlay has the constant, so the search must go on past the first.
    static_cast<RyTestOverlay*>(overlay(1))->constant = QStringLiteral("a");
    QVERIFY(m_list->ContainsConstant(QStringLiteral("a")));

    // A made-up address that is only stored and compared. Nothing lies there, so setSpace must not
    // read through it.
    auto* space = reinterpret_cast<RySpace3D*>(0x10);
    m_list->setSpace(space);
    QCOMPARE(overlay(0)->space, space);
    QCOMPARE(overlay(1)->space, space);
}

void TestOverlayLists::removeFn_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("andAbove");
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<QList<int>>("deleted");
    QTest::newRow("2 and above") << 2 << true << QList<int> { 1 } << QList<int> { 2, 2, 3 };
    QTest::newRow("2 alone") << 2 << false << QList<int> { 1, 3 } << QList<int> { 2, 2 };
    QTest::newRow("no such function") << 7 << false << QList<int> { 1, 2, 2, 3 } << QList<int> {};
    QTest::newRow("0 and above") << 0 << true << QList<int> {} << QList<int> { 1, 2, 2, 3 };
}

void TestOverlayLists::removeFn()
{
    QFETCH(int, index);
    QFETCH(bool, andAbove);
    QFETCH(QList<int>, active);
    QFETCH(QList<int>, deleted);
    // The two neighbouring 2s catch a removal loop that skips the overlay following one it has
    // just taken out.
    fill({ 1, 2, 2, 3 });
    m_list->RemoveFn(index, andAbove);
    QCOMPARE(functionsOf(m_list->activeHalf()), active);
    // The removed overlays stay the list's, so none is lost (cleanup counts).
    QCOMPARE(functionsOf(m_list->deletedHalf()), deleted);
}

void TestOverlayLists::deleteSelected_data()
{
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<QList<int>>("selectedOnes");
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<QList<int>>("deleted");
    // The result does not tell whether anything was deleted: it is true with nothing selected and
    // false for the empty list.
    QTest::addColumn<bool>("result");
    QTest::newRow("all three selected") << QList<int> { 0, 1, 2 } << QList<int> { 0, 1, 2 } << QList<int> {}
                                        << QList<int> { 0, 1, 2 } << true;
    QTest::newRow("second and fourth of four") << QList<int> { 0, 1, 2, 3 } << QList<int> { 1, 3 }
                                               << QList<int> { 0, 2 } << QList<int> { 1, 3 } << true;
    QTest::newRow("nothing selected")
        << QList<int> { 0, 1, 2 } << QList<int> {} << QList<int> { 0, 1, 2 } << QList<int> {} << true;
    QTest::newRow("empty list") << QList<int> {} << QList<int> {} << QList<int> {} << QList<int> {} << false;
}

void TestOverlayLists::deleteSelected()
{
    QFETCH(QList<int>, functions);
    QFETCH(QList<int>, selectedOnes);
    QFETCH(QList<int>, active);
    QFETCH(QList<int>, deleted);
    QFETCH(bool, result);
    fill(functions);
    for (int i : selectedOnes)
        m_list->SetSelect(i, true);

    RyUndo undo;
    // The group must be open before the deletion, or the stack takes no records.
    undo.OpenNew();
    QCOMPARE(m_list->DeleteSelected(&undo), result);
    QCOMPARE(undo.recordCount(), deleted.size());
    undo.CloseNew();
    // One group is one undo step however many records it holds; a group closed without records
    // adds no step.
    QCOMPARE(undo.GetNumUndo(), deleted.isEmpty() ? 0 : 1);
    QCOMPARE(functionsOf(m_list->activeHalf()), active);
    QCOMPARE(functionsOf(m_list->deletedHalf()), deleted);
    // Deletion leaves the selected flag set, so an overlay moved back is still selected.
    for (const RyGraphOverlay* overlay : m_list->deletedHalf())
        QVERIFY(overlay->selected);
}

void TestOverlayLists::deleteSelectedWithoutOpenGroup()
{
    // The stack takes no record: the list drops it again (no leak), and the
    // overlays still leave the active half, kept in the deleted one.
    fill({ 0, 1 });
    m_list->SelectAll();
    RyUndo undo;
    QVERIFY(m_list->DeleteSelected(&undo));
    QCOMPARE(undo.GetNumUndo(), 0);
    QCOMPARE(m_list->deletedCount(), 2);

    // The overlay returns still selected, so the next call deletes it again without a new
    // selection, this time with no undo stack at all.
    m_list->MovePtrToActive(m_list->deletedAt(0));
    QVERIFY(m_list->DeleteSelected(nullptr));
    QCOMPARE(m_list->deletedCount(), 2);
}

void TestOverlayLists::undoingADeletionRestoresAtTheEnd()
{
    fill({ 0, 1, 2, 3 });
    m_list->SetSelect(1, true);
    m_list->SetSelect(3, true);
    RyUndo undo;
    undo.OpenNew();
    m_list->DeleteSelected(&undo);
    undo.CloseNew();

    // Records are undone last first: 3, then 1.
    undo.OpenForUndo();
    // Deleting left { 0, 2 }. Each undo appends its overlay, giving { 0, 2, 3 } and then { 0, 2,
    // 3, 1 }: the old positions do not come back. The loop ends when the stack returns null.
    while (RyUndoRec* record = undo.GetUndoRec())
        record->Undo();
    undo.CloseForUndo();
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 0, 2, 3, 1 }));
    QCOMPARE(m_list->deletedCount(), 0);

    undo.OpenForRedo();
    while (RyUndoRec* record = undo.GetRedoRec())
        record->Redo();
    undo.CloseForRedo();
    // Redone in the order the records were added: 1, then 3.
    QCOMPARE(functionsOf(m_list->activeHalf()), (QList<int> { 0, 2 }));
    QCOMPARE(functionsOf(m_list->deletedHalf()), (QList<int> { 1, 3 }));
}

void TestOverlayLists::destroyingTheListDestroysBothHalves()
{
    fill({ 0, 1, 2, 3 });
    m_list->MovePtrToDeleted(overlay(1));
    m_list->RemoveFn(3, false);
    // Two overlays are now in each half and all four are alive, so neither way of removing
    // destroys anything before the list goes.
    QCOMPARE(RyTestOverlay::alive, 4);
    m_list.reset();
    QCOMPARE(RyTestOverlay::alive, 0);
}

// The class declares Q_OBJECT in a source file, so its moc file has to be included below, or its
// meta-object code would be undefined at link time.
QTEST_MAIN(TestOverlayLists)
#include "tst_overlaylists.moc"
