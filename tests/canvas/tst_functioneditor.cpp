/*
 * Runs RyGraphWidget::editGraph with a lambda installed as the function editor and checks what it
 * leaves behind. The lambda notes the state of the page at the moment it is called, changes a
 * formula and an axis limit, and returns whether the edit counts as accepted. Each test then
 * compares those notes with the page's undo stack, change flags and editedFunction signal. The
 * editors must be installed before editGraph is called, otherwise nothing opens.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The road from "Edit Graph" to the function editor and back: the
// controller snapshots the page for undo, stops its drawing while the editor
// runs and records one undo group when the editor was accepted. The editor
// itself is a recording stand-in, as the dialogs lie above the graph
// library.
class TestFunctionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void acceptedEditIsOneUndoGroup();
    void cancelledEditLeavesNoGroup();
    void pageWithoutUndoOpensNothing();
    void noEditorInstalledOpensNothing();

private:
    // The last three defaults are the opposite of what the accepted edit must show (false, true,
    // 0), so a field left unfilled fails the test.
    struct Call {
        RyGraphWidget* page = nullptr;
        QString firstKey;
        bool drawingEnabled = true;
        bool paintedNothing = false;
        int undoGroups = -1;
    };
    // An editor that records its calls and, when it accepts, edits the page
    // as the dialog does on OK.
    RyG5UiInterface::FunctionEditor recordingEditor(bool accept);
    // `editor` as the function editor of the page's window.
    static void install(RyGraphWidget& page, RyG5UiInterface::FunctionEditor editor);

    // Filled by the lambda through its captured `this`. QtTest runs all test functions on one
    // object, so cleanup() empties it between them.
    QVector<Call> m_calls;
};

void TestFunctionEditor::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestFunctionEditor::cleanup()
{
    m_calls.clear();
}

void TestFunctionEditor::install(RyGraphWidget& page, RyG5UiInterface::FunctionEditor editor)
{
    auto editors = std::make_shared<RyPageEditors>();
    editors->functionEditor = std::move(editor);
    page.controller()->setEditors(editors);
}

RyG5UiInterface::FunctionEditor TestFunctionEditor::recordingEditor(bool accept)
{
    return [this, accept](RyGraphWidget* page, const QString& firstKey) {
        Call call;
        call.page = page;
        call.firstKey = firstKey;
        call.drawingEnabled = page->drawingEnabled();
        // The state is noted before the edits below. Painting from inside the callback shows that
        // the page really draws nothing now, beyond what its flag says.
        call.paintedNothing = allWhite(paintedPage(*page, 200, 150));
        call.undoGroups = page->undoStack()->GetNumUndo();
        m_calls.append(call);
        // The edits touch a function and the graph options, so undo has two separate things to
        // restore. The page must already have an entry, as index 0 is used unchecked.
        page->functions()[0].options.Entered = QStringLiteral("y=x^2");
        page->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("5");
        return accept;
    };
}

void TestFunctionEditor::acceptedEditIsOneUndoGroup()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    // Flags and refit request start cleared, so those found set afterwards come from editGraph.
    page.SetAllChange(false);
    page.space().refitRequested = false;
    install(page, recordingEditor(true));
    QSignalSpy edited(&page, &RyGraphWidget::editedFunction);

    QCOMPARE(page.editGraph(7), 1);
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].page, &page);
    QCOMPARE(m_calls[0].firstKey, QString());
    QVERIFY(!m_calls[0].drawingEnabled);
    QVERIFY(m_calls[0].paintedNothing);
    // While the editor runs the group is not yet counted; it appears only after the editor has
    // returned true.
    QCOMPARE(m_calls[0].undoGroups, 0);
    QVERIFY(page.drawingEnabled());
    QCOMPARE(edited.count(), 1);
    QVERIFY(page.editedChange() && page.displayChange() && page.layoutChange() && page.generalChange());
    QVERIFY(page.space().refitRequested);

    RyUndo* undo = page.undoStack();
    QCOMPARE(undo->GetNumUndo(), 1);
    // One group holds two records, so a single Undo brings back both the formula "y=x" and the
    // axis maximum "10".
    QCOMPARE(undo->recordCount(), 2);
    page.Undo();
    QCOMPARE(page.functions().size(), 1);
    QCOMPARE(page.functions()[0].options.Entered, QStringLiteral("y=x"));
    QCOMPARE(page.graphOptions().planeOptions.xAxisOptions.Max, QStringLiteral("10"));
    page.Redo();
    QCOMPARE(page.functions()[0].options.Entered, QStringLiteral("y=x^2"));
    QCOMPARE(page.graphOptions().planeOptions.xAxisOptions.Max, QStringLiteral("5"));
    // Drawing is back.
    QVERIFY(!allWhite(paintedPage(page, 200, 150)));
}

void TestFunctionEditor::cancelledEditLeavesNoGroup()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    page.SetAllChange(false);
    page.space().refitRequested = false;
    install(page, recordingEditor(false));
    QSignalSpy edited(&page, &RyGraphWidget::editedFunction);

    page.editGraph(0);
    QCOMPARE(m_calls.size(), 1);
    QVERIFY(!m_calls[0].drawingEnabled);
    QVERIFY(page.drawingEnabled());
    // The signal comes after a cancelled edit too: it tells that the editor has run, not that
    // something changed.
    QCOMPARE(edited.count(), 1);
    QCOMPARE(page.undoStack()->GetNumUndo(), 0);
    QCOMPARE(page.undoStack()->recordCount(), 0);
    QVERIFY(!page.editedChange());
    QVERIFY(!page.space().refitRequested);
}

void TestFunctionEditor::pageWithoutUndoOpensNothing()
{
    RyGraphWidget copy(nullptr, false, false, 1.0);
    install(copy, recordingEditor(true));
    // The argument comes back unchanged when no editor opens, whereas the accepted edit above
    // turned 7 into 1.
    QCOMPARE(copy.editGraph(3), 3);
    QVERIFY(m_calls.isEmpty());
}

void TestFunctionEditor::noEditorInstalledOpensNothing()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    QSignalSpy edited(&page, &RyGraphWidget::editedFunction);
    // Without an editor there is no editedFunction signal either, unlike after a cancelled one.
    page.editGraph(0);
    QCOMPARE(edited.count(), 0);
    QVERIFY(page.drawingEnabled());
    QCOMPARE(page.undoStack()->GetNumUndo(), 0);
}

QTEST_MAIN(TestFunctionEditor)
#include "tst_functioneditor.moc"
