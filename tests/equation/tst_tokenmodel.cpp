/*
 * Checks the token tree an equation is parsed into: the tokens, the lists that hold them and the
 * factory that owns them. A typical test builds a small tree through the builder, runs one list or
 * token operation on it and compares the dumped text with an expected string. The dump shows type,
 * text and child lists, so fields such as the second text, dirty flags and levels are compared
 * directly. Lists hold bare pointers, and tokens stay valid until their factory is cleared or
 * deleted, which lets tests move them between lists freely.
 */
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/TokenDump.h"

#include "RyTestSupport.h"
#include "TreeBuilder.h"

#include <QtTest>

// Substituted constants are written in the locale's number form.
RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(RyETokenTypes)

class TestTokenModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row.
    // A test can therefore count on a new factory whose count starts at zero, and several of them
    // compare exact counts.
    void init();
    void cleanup();

    void newTokenHasEveryFieldSet();
    void copyGivesAnEmptyTokenOfTheSameType();
    void factoryOwnsEveryTokenItMade();
    void reassignRetypesAndMarksDirty();

    void readingOutsideTheListIsNeutral();
    void changingOutsideTheListIsIgnored();
    void listCopiesShareTokens();
    void insertAndAddCopies();

    // A slot whose name ends in _data is not a test of its own: Qt Test runs it first to fill the
    // table that the slot of the same name without the suffix reads, once per row. The two names
    // must stay in step, or the rows are no longer found.
    void splitAtCutsATokenInThree_data();
    void splitAtCutsATokenInThree();
    void splitAtKeepsTheMiddleTokenAndItsReplacement();
    void splitAtWithoutFactoryOrTokenDoesNothing();
    void cleanListRemovesEmptyRawTokensOnly();

    void numeric();
    void bracketMatching_data();
    void bracketMatching();

    void changeTokenWithErrorRetypesOnlyThisToken();
    void changeTokenRetypesTheWholeSubtree();
    void columnDepth();
    void recalcExtentMarksTheWholeTree();
    void fractionLevels();
    void scriptLevels_data();
    void scriptLevels();
    void deepTreesAreWalkedWithoutRecursion();
    void substituteConstants_data();
    void substituteConstants();
    void substituteReadsAndSetsTheFlag();
    void substituteReachesChildListsAndSkipsOtherNames();

    void dump_data();
    void dump();

private:
    // Both are created in init and deleted in cleanup, so these pointers are valid only while a
    // test function runs, not inside a _data function.
    RyETokenFactory* m_factory = nullptr;
    TreeBuilder* m_build = nullptr;
};

void TestTokenModel::init()
{
    m_factory = new RyETokenFactory;
    m_build = new TreeBuilder(*m_factory);
}

void TestTokenModel::cleanup()
{
    // The builder was constructed on the factory, so it goes first and does not outlive what it
    // refers to. Deleting the factory then releases the tokens the test made, whether or not a
    // list still holds them.
    delete m_build;
    delete m_factory;
}

void TestTokenModel::newTokenHasEveryFieldSet()
{
    const RyEToken* token = m_factory->Create(TK_VARIABLE);
    QCOMPARE(token->type, TK_VARIABLE);
    QVERIFY(token->text.isEmpty());
    QVERIFY(token->secondText.isEmpty());
    QCOMPARE(token->modifier, 0);
    QCOMPARE(token->extent, RyESize());
    QCOMPARE(token->tokenValue, 0);
    QCOMPARE(token->xOffset, 0);
    QCOMPARE(token->fractionLevel, 0);
    QCOMPARE(token->powerParamLevel, 0.0);
    // QRect counts its right and bottom edges as inside, so corners (0, 0) and (-1, -1) give width
    // and height 0: right - left + 1 = -1 - 0 + 1 = 0. This is the same value as a default QRect.
    QCOMPARE(token->drawnRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
    QVERIFY(token->drawnRect.isEmpty());
    QVERIFY(token->dirty);
    QCOMPARE(token->formatIndex, -1);
    for (const RyETokenList* list : { &token->firstList, &token->secondList, &token->thirdList }) {
        QVERIFY(list->isEmpty());
        // A new list starts dirty as well as its token, so its zero extent is not mistaken for a
        // measured one.
        QVERIFY(list->dirty);
        QCOMPARE(list->extent, RyESize());
    }
}

// Copy takes over the type and nothing else. The fraction has a text, two filled child lists, a
// second text and a modifier, yet the dump of the copy is the bare type name, without quotes or
// brackets. Copying null still yields a token, of type TK_ERROR, so the result can be
// dereferenced.
void TestTokenModel::copyGivesAnEmptyTokenOfTheSameType()
{
    RyEToken* original = m_build->fraction(QStringLiteral("1"), QStringLiteral("2"));
    original->secondText = QStringLiteral("over");
    original->modifier = 4;
    const RyEToken* copy = m_factory->Copy(original);
    QVERIFY(copy != original);
    QCOMPARE(dumpToken(copy), QStringLiteral("FRACTION"));
    QVERIFY(copy->secondText.isEmpty());
    QCOMPARE(copy->modifier, 0);
    QCOMPARE(m_factory->Copy(nullptr)->type, TK_ERROR);
}

void TestTokenModel::factoryOwnsEveryTokenItMade()
{
    // Under AddressSanitizer any token the factory lost track of is a leak,
    // and any token deleted twice an error.
    RyETokenList root;
    // Each pass wraps the tree built so far: the new column takes the old root entries into its
    // second list, then becomes the only entry of root. The result is a chain of 50 columns, each
    // reached through the second list of the one above it.
    for (int row = 0; row < 50; ++row) {
        RyEToken* column = m_build->token(TK_COLUMN);
        column->firstList.Add(m_build->fraction(QString::number(row), QStringLiteral("7")));
        column->secondList = root; // shares pointers, owns nothing
        // This empties only the list. The tokens live on in the factory and are still reachable
        // through the second list that was assigned just before, so the assignment has to come
        // first.
        root.RemoveAll();
        root.Add(column);
    }
    // Tokens taken out of every list still belong to the factory.
    m_build->token(TK_RAW, QStringLiteral("orphan"));
    // One pass makes four tokens: the column, the fraction and the two numbers inside it. With the
    // orphan that is 50 * 4 + 1 = 201, so the count does not depend on whether a list refers to a
    // token.
    QCOMPARE(m_factory->count(), 50 * 4 + 1);
    m_factory->Clear();
    QCOMPARE(m_factory->count(), 0);

    // The factory is used again after Clear, as an equation does at every parse.
    m_build->fraction(QStringLiteral("3"), QStringLiteral("4"));
    // The count starts again from zero after Clear: one fraction and its two numbers make 3.
    QCOMPARE(m_factory->count(), 3);
    {
        RyETokenFactory local(0);
        // The builder here is a temporary that is gone at the end of this statement. The three
        // tokens remain, because they belong to the local factory and not to the builder.
        TreeBuilder(local).fraction(QStringLiteral("5"), QStringLiteral("6"));
        QCOMPARE(local.count(), 3);
    } // destroyed with its tokens
}

void TestTokenModel::reassignRetypesAndMarksDirty()
{
    RyEToken* token = m_build->token(TK_RAW, QStringLiteral("pi"));
    // The modifier and the dirty flag are set away from their starting values first. Otherwise the
    // checks below would pass even if Reassign left both fields alone.
    token->modifier = 4;
    token->dirty = false;
    token->Reassign(TK_GREEK, QString(QChar(0x03C0)), QStringLiteral("pi"));
    QCOMPARE(token->type, TK_GREEK);
    QCOMPARE(token->text, QString(QChar(0x03C0)));
    QCOMPARE(token->secondText, QStringLiteral("pi"));
    QCOMPARE(token->modifier, 0);
    QVERIFY(token->dirty);
}

void TestTokenModel::readingOutsideTheListIsNeutral()
{
    RyETokenList list;
    list.Add(m_build->number(QStringLiteral("4")));
    list.Add(nullptr);
    QCOMPARE(list.TokenAt(0), TK_NUMBER);
    QCOMPARE(list.InfoAt(0), QStringLiteral("4"));
    // The list has two entries, so 2 is the first index past the end; -1 and 100 cover the other
    // side and a distant index. Reads there give TK_ERROR, an empty string or null, which lets a
    // caller look at the neighbours of a token without checking the bounds first.
    for (int i : { -1, 2, 100 }) {
        QCOMPARE(list.TokenAt(i), TK_ERROR);
        QCOMPARE(list.InfoAt(i), QString());
        QCOMPARE(list.GetAt(i), nullptr);
    }
    // A null entry reads as no token at all.
    QCOMPARE(list.TokenAt(1), TK_ERROR);
    QCOMPARE(list.InfoAt(1), QString());
}

// Changes with an index outside the list leave it as it was, without an error. The limit differs
// by one between the operations: with two entries, SetAt and RemoveAt already ignore index 2,
// while InsertAt accepts 2 as the append position and ignores 3.
void TestTokenModel::changingOutsideTheListIsIgnored()
{
    RyETokenList list = m_build->listOf({ TK_NUMBER, TK_ADD });
    RyEToken* stray = m_build->token(TK_VARIABLE);
    list.SetAt(2, stray);
    list.SetAt(-1, stray);
    list.RemoveAt(2);
    list.RemoveAt(-1);
    list.InsertAt(3, stray);
    list.InsertAt(-1, stray);
    list.InsertCopyAt(5, TK_POWER, m_factory);
    QCOMPARE(dumpTokens(list), QStringLiteral("NUMBER ADD"));

    list.InsertAt(2, stray); // at the end: appends
    list.SetAt(0, m_build->number(QStringLiteral("9")));
    list.RemoveAt(1);
    // The steps in turn: appending gives NUMBER ADD VARIABLE, SetAt puts the 9 in place of the
    // first entry, and RemoveAt(1) takes out the ADD.
    QCOMPARE(dumpTokens(list), QStringLiteral("NUMBER\"9\" VARIABLE"));
    list.RemoveAll();
    QVERIFY(list.isEmpty());
}

// Assignment and copy construction differ on purpose-relevant state: assignment replaces only the
// token pointers and leaves the target's own dirty flag and extent, while a constructed copy takes
// the pointers but starts dirty with a zero extent. Neither makes new tokens, so a change to a
// shared token shows in both lists.
void TestTokenModel::listCopiesShareTokens()
{
    RyETokenList source = m_build->listOf({ TK_NUMBER, TK_ADD, TK_NUMBER });
    RyETokenList target;
    target.dirty = false;
    target.extent.width = 40;
    target = source;
    QCOMPARE(target.tokens, source.tokens);
    QVERIFY(!target.dirty);
    QCOMPARE(target.extent.width, 40);

    source.extent.width = 12;
    source.dirty = false;
    const RyETokenList copy(source);
    QCOMPARE(copy.tokens, source.tokens);
    QVERIFY(copy.dirty);
    QCOMPARE(copy.extent, RyESize());
    // Three tokens were made by listOf, and still three exist after one assignment and one copy
    // construction.
    QCOMPARE(m_factory->count(), 3);
}

void TestTokenModel::insertAndAddCopies()
{
    RyETokenList list;
    // Add and AddCopy return the number of entries after the call, not the index of the new one.
    // The index is the returned value minus one.
    QCOMPARE(list.AddCopy(TK_ADD, m_factory), 1);
    QCOMPARE(list.AddCopy(TK_POWER, m_factory), 2);
    QCOMPARE(list.AddCopy(TK_OPEN, m_factory), 3);
    QCOMPARE(list.Add(m_build->number(QStringLiteral("2"))), 4);
    list.InsertCopyAt(0, TK_POWER, m_factory);
    list.InsertCopyAt(1, TK_ADD, m_factory);
    // The texts depend on the call as well as on the type. AddCopy gives an ADD the text "+",
    // whereas InsertCopyAt leaves the inserted ADD without text; a POWER gets "^" from both, and
    // OPEN has no text here.
    QCOMPARE(dumpTokens(list), QStringLiteral("POWER\"^\" ADD ADD\"+\" POWER\"^\" OPEN NUMBER\"2\""));
    // Without a factory no token can be made, so nothing is appended and the returned count stays
    // at 6: four entries from the adds above and two from the inserts.
    QCOMPARE(list.AddCopy(TK_ADD, nullptr), 6);
    QCOMPARE(m_factory->count(), 6);
}

// Both start and end are inclusive positions in the text. Cutting "ab+c" at 2 to 2 gives "ab", "+"
// and "c". Positions outside the text are limited to it, and an end before the start gives an
// empty middle: 2 to 0 yields "ab", nothing and "+c". Three tokens come out in each row, even if
// parts of them are empty.
void TestTokenModel::splitAtCutsATokenInThree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle character") << "ab+c" << 2 << 2 << "RAW\"ab\" ADD\"+\" RAW\"c\"";
    QTest::newRow("first character") << "ab+c" << 0 << 0 << "RAW ADD\"a\" RAW\"b+c\"";
    QTest::newRow("last character") << "ab+c" << 3 << 3 << "RAW\"ab+\" ADD\"c\" RAW";
    QTest::newRow("whole text") << "ab+c" << 0 << 3 << "RAW ADD\"ab+c\" RAW";
    QTest::newRow("end past the text") << "ab+c" << 2 << 9 << "RAW\"ab\" ADD\"+c\" RAW";
    QTest::newRow("start past the text") << "ab+c" << 7 << 9 << "RAW\"ab+c\" ADD RAW";
    QTest::newRow("end before start") << "ab+c" << 2 << 0 << "RAW\"ab\" ADD RAW\"+c\"";
    QTest::newRow("negative start") << "ab+c" << -3 << 0 << "RAW ADD\"a\" RAW\"b+c\"";
    QTest::newRow("empty text") << "" << 0 << 0 << "RAW ADD RAW";
}

void TestTokenModel::splitAtCutsATokenInThree()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    RyETokenList list;
    list.Add(m_build->token(TK_RAW, text));
    // With an empty replacement text the middle token keeps the characters cut out for it, and the
    // second text passed along is dropped too. The loop below checks that "ignored" reaches none
    // of the three tokens.
    list.SplitAt(0, start, end, TK_ADD, m_factory, QString(), QStringLiteral("ignored"));
    QCOMPARE(dumpTokens(list), expected);
    for (const RyEToken* token : list)
        QVERIFY(token->secondText.isEmpty());
}

void TestTokenModel::splitAtKeepsTheMiddleTokenAndItsReplacement()
{
    RyETokenList list;
    list.Add(m_build->number(QStringLiteral("1")));
    RyEToken* raw = m_build->token(TK_RAW, QStringLiteral("2pix"));
    raw->secondText = QStringLiteral("old");
    list.Add(raw);
    list.Add(m_build->number(QStringLiteral("3")));

    // Positions 1 to 2 of "2pix" are "pi", so "2" and "x" become new RAW tokens on either side.
    // The replacement text is not empty this time, so it takes the place of "pi" in the middle
    // token, and the second text is stored with it.
    list.SplitAt(1, 1, 2, TK_GREEK, m_factory, QString(QChar(0x03C0)), QStringLiteral("pi"));
    QCOMPARE(list.count(), 5);
    // Object identity matters to code that holds a pointer to the token being split: after the
    // call that pointer refers to the middle part, at index 2 instead of 1.
    QCOMPARE(list.GetAt(2), raw); // the middle part is the same object
    QCOMPARE(raw->type, TK_GREEK);
    QCOMPARE(raw->secondText, QStringLiteral("pi"));
    QCOMPARE(dumpTokens(list),
        QStringLiteral("NUMBER\"1\" RAW\"2\" GREEK\"%1\" RAW\"x\" NUMBER\"3\"").arg(QChar(0x03C0)));
    // The old second text described the unsplit token, so it must not be carried into the outer
    // parts.
    QVERIFY(list.GetAt(1)->secondText.isEmpty());
    QVERIFY(list.GetAt(3)->secondText.isEmpty());
    QVERIFY(list.GetAt(1)->dirty && list.GetAt(3)->dirty);
}

void TestTokenModel::splitAtWithoutFactoryOrTokenDoesNothing()
{
    RyETokenList list;
    list.Add(m_build->token(TK_RAW, QStringLiteral("abc")));
    list.SplitAt(0, 1, 1, TK_ADD, nullptr, QString(), QString());
    // Index 1 is just past the only entry, so there is no token to split. The overload that takes
    // three ready tokens ignores the index in the same way.
    list.SplitAt(1, 0, 0, TK_ADD, m_factory, QString(), QString());
    list.SplitAt(1, m_build->token(TK_ADD), m_build->token(TK_ADD), m_build->token(TK_ADD));
    QCOMPARE(dumpTokens(list), QStringLiteral("RAW\"abc\""));

    // This overload cuts no text. It puts the three given tokens in place of the entry at the
    // index, so the old RAW token leaves the list.
    list.SplitAt(0, m_build->number(QStringLiteral("1")), m_build->token(TK_ADD),
        m_build->number(QStringLiteral("2")));
    QCOMPARE(dumpTokens(list), QStringLiteral("NUMBER\"1\" ADD NUMBER\"2\""));
}

void TestTokenModel::cleanListRemovesEmptyRawTokensOnly()
{
    RyETokenList list;
    list.Add(m_build->token(TK_RAW));
    // Two empty RAW tokens in a row catch a pass that steps over the entry moving into a freed
    // place. The one at the end of the list covers the last index. Empty tokens of other types and
    // null entries have to stay.
    list.Add(m_build->token(TK_RAW));
    list.Add(m_build->token(TK_RAW, QStringLiteral("x")));
    list.Add(m_build->token(TK_QUOTED));
    list.Add(nullptr);
    list.Add(m_build->token(TK_SPACE));
    RyEToken* withChildren = m_build->token(TK_BRACKETS);
    withChildren->firstList.Add(m_build->token(TK_RAW)); // not visited: the pass works on one list
    list.Add(withChildren);
    list.Add(m_build->token(TK_RAW));
    list.CleanList();
    QCOMPARE(dumpTokens(list), QStringLiteral("RAW\"x\" QUOTED null SPACE BRACKETS[RAW]"));
}

void TestTokenModel::numeric()
{
    RyETokenList empty;
    // An empty list counts as numeric, since there is no entry to object to. That also makes empty
    // child lists harmless when brackets are checked.
    QVERIFY(empty.Numeric());

    RyETokenList numbers;
    numbers.Add(m_build->number(QStringLiteral("1")));
    RyEToken* brackets = m_build->token(TK_BRACKETS, QStringLiteral("(,)"));
    RyEToken* inner = m_build->token(TK_BRACKETS, QStringLiteral("[,]"));
    inner->firstList.Add(m_build->number(QStringLiteral("2")));
    brackets->firstList.Add(inner);
    brackets->secondList.Add(m_build->number(QStringLiteral("3")));
    numbers.Add(brackets);
    QVERIFY(numbers.Numeric());

    // The ADD sits two bracket levels down in a third list, so the answer changes only if the walk
    // covers all three child lists at depth. Removing it again isolates the next check, which adds
    // a variable at the top level.
    inner->thirdList.Add(m_build->token(TK_ADD));
    QVERIFY(!numbers.Numeric());
    inner->thirdList.RemoveAll();
    numbers.Add(m_build->token(TK_VARIABLE, QStringLiteral("x")));
    QVERIFY(!numbers.Numeric());

    RyETokenList withNull;
    withNull.Add(nullptr);
    // A null entry makes the list not numeric, unlike an empty list.
    QVERIFY(!withNull.Numeric());
}

// FindClosingBracket counts nesting from the given index and returns where the count is back at
// zero, so a start that is no opening bracket returns itself: "x(x)" from 0 gives 0.
// FindOpeningBracket searches backwards from a closing bracket and gives -1 for other starts.
// FindInnerBracketPair finds an opening with no other opening before its closing: "(())" from 0
// gives 1 and 2.
void TestTokenModel::bracketMatching_data()
{
    QTest::addColumn<QString>("types"); // ( and ) for TK_OPEN and TK_CLOSE, x for anything else
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("opening"); // FindOpeningBracket(from)
    QTest::addColumn<int>("innerOpen");
    QTest::addColumn<int>("innerClose");
    QTest::newRow("nested pair from the outer opening") << "(())" << 0 << 3 << -1 << 1 << 2;
    QTest::newRow("nested pair from the outer closing") << "(())" << 3 << 3 << 0 << -1 << -1;
    QTest::newRow("nested pair from the inner closing") << "(())" << 2 << 2 << 1 << -1 << -1;
    // The closing bracket at 0 has no opening before it in the search, so the inner pair skips it.
    // The opening at 1 is then reported with -1 for the missing closing, so callers must test both
    // halves of the pair.
    QTest::newRow("close before open") << ")(" << 0 << 0 << -1 << 1 << -1;
    QTest::newRow("not a bracket") << "x(x)" << 0 << 0 << -1 << 1 << 3;
    QTest::newRow("unclosed") << "((x)" << 0 << -1 << -1 << 1 << 3;
    QTest::newRow("unopened") << "(x))" << 3 << 3 << -1 << -1 << -1;
    QTest::newRow("later pair") << "()(x)" << 2 << 4 << -1 << 2 << 4;
    QTest::newRow("outside the list") << "()" << 5 << -1 << -1 << -1 << -1;
    // A negative start is treated differently by the searches: the two single-bracket searches
    // return -1, while the inner-pair search begins at the start of the list and finds 0 and 1.
    QTest::newRow("negative index") << "()" << -1 << -1 << -1 << 0 << 1;
}

void TestTokenModel::bracketMatching()
{
    QFETCH(QString, types);
    QFETCH(int, from);
    RyETokenList list;
    int position = 0;
    for (const QChar c : types) {
        // The bracket texts do not have to agree: "(" may close with "]".
        if (c == QLatin1Char('('))
            list.Add(m_build->token(TK_OPEN, position % 2 ? QStringLiteral("[") : QStringLiteral("(")));
        else if (c == QLatin1Char(')'))
            list.Add(m_build->token(TK_CLOSE, position % 2 ? QStringLiteral(")") : QStringLiteral("]")));
        else
            list.Add(m_build->token(TK_VARIABLE, QStringLiteral("x")));
        ++position;
    }
    QTEST(list.FindClosingBracket(from), "closing");
    QTEST(list.FindOpeningBracket(from), "opening");
    const QPair<int, int> inner = list.FindInnerBracketPair(from);
    QTEST(inner.first, "innerOpen");
    QTEST(inner.second, "innerClose");
}

void TestTokenModel::changeTokenWithErrorRetypesOnlyThisToken()
{
    RyEToken* fraction = m_build->fraction(QStringLiteral("1"), QStringLiteral("2"));
    fraction->firstList.Add(m_build->fraction(QStringLiteral("3"), QStringLiteral("4")));
    // TK_ERROR as the old type stands for whatever type this token has, and it limits the change
    // to this token. The nested fraction keeps its type although it equals the old type of the
    // outer one.
    fraction->ChangeToken(TK_ERROR, TK_NUMBER);
    QCOMPARE(dumpToken(fraction),
        QStringLiteral("NUMBER\"/\"[NUMBER\"1\" FRACTION\"/\"[NUMBER\"3\"][NUMBER\"4\"]][NUMBER\"2\"]"));
}

void TestTokenModel::changeTokenRetypesTheWholeSubtree()
{
    RyETokenList root;
    RyEToken* outer = m_build->fraction(QStringLiteral("1"), QStringLiteral("2"));
    RyEToken* brackets = m_build->token(TK_BRACKETS);
    brackets->firstList.Add(m_build->fraction(QStringLiteral("3"), QStringLiteral("4")));
    outer->secondList.Add(brackets);
    RyEToken* big = m_build->token(TK_CODEDRAW2, QStringLiteral("sum"));
    big->thirdList.Add(m_build->fraction(QStringLiteral("5"), QStringLiteral("6")));
    root.Add(outer);
    root.Add(nullptr);
    root.Add(big);
    // The three fractions sit at the top level, inside brackets in a second list and in a third
    // list, so each kind of nesting is reached once. The null entry between them must be skipped
    // without ending the walk.
    root.ChangeTokens(TK_FRACTION, TK_SMALLFRACTION);
    QCOMPARE(dumpTokens(root),
        QStringLiteral(
            "SMALLFRACTION\"/\"[NUMBER\"1\"][NUMBER\"2\" BRACKETS[SMALLFRACTION\"/\"[NUMBER\"3\"]"
            "[NUMBER\"4\"]]] null CODEDRAW2\"sum\"[][][SMALLFRACTION\"/\"[NUMBER\"5\"][NUMBER\"6\"]]"));
}

// Columns are chained through their second list: the first list holds one row, the second the
// rest. Each column with a rest adds one, and a rest that is not a column counts as the last row.
// For outer that is 1 + 1 + 1 = 3. A column whose second list is empty or starts with null counts
// 0.
void TestTokenModel::columnDepth()
{
    QCOMPARE(m_build->number(QStringLiteral("1"))->ColumnDepth(), 0);

    RyEToken* lonely = m_build->token(TK_COLUMN);
    QCOMPARE(lonely->ColumnDepth(), 0);
    lonely->secondList.Add(nullptr);
    QCOMPARE(lonely->ColumnDepth(), 0);

    // Three rows: row, then a column of row plus a last row.
    RyEToken* inner = m_build->token(TK_COLUMN);
    inner->firstList.Add(m_build->number(QStringLiteral("2")));
    inner->secondList.Add(m_build->number(QStringLiteral("3")));
    QCOMPARE(inner->ColumnDepth(), 2);
    RyEToken* outer = m_build->token(TK_COLUMN);
    outer->firstList.Add(m_build->number(QStringLiteral("1")));
    outer->secondList.Add(inner);
    QCOMPARE(outer->ColumnDepth(), 3);

    // A column whose rest is an empty column counts one.
    RyEToken* top = m_build->token(TK_COLUMN);
    top->secondList.Add(m_build->token(TK_COLUMN));
    QCOMPARE(top->ColumnDepth(), 1);
}

void TestTokenModel::recalcExtentMarksTheWholeTree()
{
    RyETokenList root;
    RyEToken* outer = m_build->fraction(QStringLiteral("1"), QStringLiteral("2"));
    RyEToken* deep = m_build->token(TK_CODEDRAW2, QStringLiteral("int"));
    deep->thirdList.Add(m_build->number(QStringLiteral("7")));
    outer->firstList.Add(deep);
    root.Add(outer);
    root.Add(nullptr);

    QVector<RyEToken*> all { outer, deep, deep->thirdList.GetAt(0), outer->firstList.GetAt(0),
        outer->secondList.GetAt(0) };
    QVector<RyETokenList*> lists { &root, &outer->firstList, &outer->secondList, &outer->thirdList,
        &deep->firstList, &deep->secondList, &deep->thirdList };
    // New tokens and lists are dirty from the start, so the flags are cleared first; otherwise the
    // checks after RecalcExtent would prove nothing. Empty lists are included, because they have
    // to be marked too.
    for (RyEToken* token : all)
        token->dirty = false;
    for (RyETokenList* list : lists)
        list->dirty = false;
    root.RecalcExtent();
    for (RyEToken* token : all)
        QVERIFY(token->dirty);
    for (RyETokenList* list : lists)
        QVERIFY(list->dirty);

    RyETokenList empty;
    empty.dirty = false;
    empty.RecalcExtent();
    QVERIFY(empty.dirty);
}

void TestTokenModel::fractionLevels()
{
    // A built-up fraction keeps its parts at its own level, a small fraction
    // puts them one level deeper; third lists are not visited.
    const RyEOptions options;
    RyETokenList root;
    RyEToken* fraction = m_build->fraction(QStringLiteral("1"), QStringLiteral("2"));
    RyEToken* small = m_build->fraction(QStringLiteral("3"), QStringLiteral("4"), TK_SMALLFRACTION);
    RyEToken* nested = m_build->fraction(QStringLiteral("5"), QStringLiteral("6"), TK_SMALLFRACTION);
    small->secondList.Add(nested);
    RyEToken* third = m_build->number(QStringLiteral("9"));
    // An impossible level serves as a marker: if the walk entered the third list, it would be
    // overwritten.
    third->fractionLevel = -7;
    small->thirdList.Add(third);
    fraction->firstList.Add(small);
    root.Add(fraction);
    root.SetFractionLevel(0, options);

    QCOMPARE(fraction->fractionLevel, 0);
    QCOMPARE(fraction->firstList.GetAt(0)->fractionLevel, 0);
    QCOMPARE(small->fractionLevel, 0);
    QCOMPARE(small->firstList.GetAt(0)->fractionLevel, 1);
    QCOMPARE(nested->fractionLevel, 1);
    QCOMPARE(nested->firstList.GetAt(0)->fractionLevel, 2);
    QCOMPARE(third->fractionLevel, -7);

    small->SetFractionLevel(3, options);
    // Starting from 3, the parts of small, among them nested, get 4, and the parts of nested get
    // 5. The call works from any token, not just from the root list.
    QCOMPARE(nested->secondList.GetAt(0)->fractionLevel, 5);
}

// Levels start at 2.0, so a row shows the step added for each child list: a power raises both by
// 1, a subscript both by 1.5, and a root only its second list. For TK_CODEDRAW2 the text decides
// as well as the type: "@" adds 1.25 to the first list and "int" adds 1, while "box" and "so"
// leave it unchanged. Only this type passes its level to the third list.
void TestTokenModel::scriptLevels_data()
{
    QTest::addColumn<RyETokenTypes>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("third"); // -1: not visited
    QTest::newRow("power") << TK_POWER << "^" << 3.0 << 3.0 << -1.0;
    QTest::newRow("permutation") << TK_PERMUTATION << "P" << 3.0 << 3.0 << -1.0;
    QTest::newRow("combination") << TK_COMBINATION << "C" << 3.0 << 3.0 << -1.0;
    QTest::newRow("subscript") << TK_SUBSCRIPT << "\\" << 3.5 << 3.5 << -1.0;
    QTest::newRow("root") << TK_ROOT << "root" << 2.0 << 3.0 << -1.0;
    QTest::newRow("brackets") << TK_BRACKETS << "(,)" << 2.0 << 3.0 << -1.0;
    QTest::newRow("big operator @") << TK_CODEDRAW2 << "@" << 3.25 << 3.0 << 2.0;
    QTest::newRow("box") << TK_CODEDRAW2 << "box" << 2.0 << 3.0 << 2.0;
    QTest::newRow("so") << TK_CODEDRAW2 << "so" << 2.0 << 3.0 << 2.0;
    QTest::newRow("integral") << TK_CODEDRAW2 << "int" << 3.0 << 3.0 << 2.0;
    QTest::newRow("long division") << TK_LONGDIV << "div" << 2.0 << 2.0 << -1.0;
    QTest::newRow("fraction") << TK_FRACTION << "/" << 2.0 << 2.0 << -1.0;
}

void TestTokenModel::scriptLevels()
{
    QFETCH(RyETokenTypes, type);
    QFETCH(QString, text);
    QFETCH(double, third);
    const RyEOptions options;
    RyEToken* token = m_build->token(type, text);
    RyEToken* lists[3] = { m_build->number(QStringLiteral("1")), m_build->number(QStringLiteral("2")),
        m_build->number(QStringLiteral("3")) };
    token->firstList.Add(lists[0]);
    token->secondList.Add(lists[1]);
    token->thirdList.Add(lists[2]);
    // The marker -1 stays if the third list is not visited, which is what rows expecting -1.0
    // check.
    lists[2]->powerParamLevel = -1.0;
    token->SetPowerParamLevel(2.0, options);
    QCOMPARE(token->powerParamLevel, 2.0);
    QTEST(lists[0]->powerParamLevel, "first");
    QTEST(lists[1]->powerParamLevel, "second");
    QCOMPARE(lists[2]->powerParamLevel, third);
}

void TestTokenModel::deepTreesAreWalkedWithoutRecursion()
{
    // 200000 nested bracket tokens: a recursive walk would exhaust the stack.
    const int depth = 200000;
    RyETokenList root;
    RyEToken* outer = m_build->token(TK_BRACKETS);
    root.Add(outer);
    RyEToken* current = outer;
    // The chain is built downwards with a pointer to the innermost token, so building needs no
    // recursion either. That pointer is also how the checks below reach the bottom without walking
    // the tree.
    for (int i = 1; i < depth; ++i) {
        RyEToken* next = m_build->token(TK_BRACKETS);
        current->firstList.Add(next);
        current = next;
    }
    current->firstList.Add(m_build->number(QStringLiteral("1")));
    const RyEOptions options;

    QVERIFY(root.Numeric());
    root.RecalcExtent();
    root.SetFractionLevel(0, options);
    root.SetPowerParamLevel(0.0, options);
    QCOMPARE(current->firstList.GetAt(0)->powerParamLevel, 0.0);
    // Only the innermost token is a NUMBER. That Numeric turns false afterwards shows that both
    // this walk and the one in Numeric get to the bottom.
    root.ChangeTokens(TK_NUMBER, TK_VARIABLE);
    QCOMPARE(current->firstList.TokenAt(0), TK_VARIABLE);
    QVERIFY(!root.Numeric());
    // The dump has a depth limit of its own and writes "[...]" for what lies below it, so a failed
    // comparison on a very deep tree stays printable.
    QVERIFY(dumpTokens(root).contains(QStringLiteral("[...]")));
}

void TestTokenModel::substituteConstants_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<RyETokenTypes>("operation");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("expected");
    // Only a plus directly before a negative value is merged with its sign: 3 + -2 becomes 3 - 2,
    // and the new SUBTRACT has no text. After times or minus the operator stays and the number
    // keeps its sign, as in the next two rows.
    QTest::newRow("negative after plus") << "-2" << TK_ADD << "+"
                                         << "NUMBER\"3\" SUBTRACT NUMBER\"2\"";
    QTest::newRow("negative after times") << "-2" << TK_MULTIPLY << "*"
                                          << "NUMBER\"3\" MULTIPLY\"*\" NUMBER\"-2\"";
    QTest::newRow("negative after minus") << "-2" << TK_SUBTRACT << "-"
                                          << "NUMBER\"3\" SUBTRACT\"-\" NUMBER\"-2\"";
    QTest::newRow("positive after plus") << "4" << TK_ADD << "+"
                                         << "NUMBER\"3\" ADD\"+\" NUMBER\"4\"";
    // A value is put in as the text it keeps, which reads back as it to the
    // last bit, with "." as its decimal sign: the display form writes the
    // locale's.
    QTest::newRow("exact value") << "1/4" << TK_ADD << "+"
                                 << "NUMBER\"3\" ADD\"+\" NUMBER\"1/4\"";
    QTest::newRow("decimal value") << "1.5" << TK_ADD << "+"
                                   << "NUMBER\"3\" ADD\"+\" NUMBER\"1.5\"";
}

void TestTokenModel::substituteConstants()
{
    QFETCH(QString, value);
    QFETCH(RyETokenTypes, operation);
    QFETCH(QString, sign);
    QFETCH(QString, expected);
    RyConstantSet constants;
    constants.constant(0)->adjustValue(value);
    RyETokenList list;
    list.Add(m_build->number(QStringLiteral("3")));
    list.Add(m_build->token(operation, sign));
    RyEToken* variable = m_build->token(TK_VARIABLE, QStringLiteral("a"));
    list.Add(variable);
    // Substitution puts a new NUMBER token in the place of the variable instead of retyping it.
    // Other lists that share the variable's pointer therefore still see the variable.
    list.Substitute(&constants, m_factory);
    QCOMPARE(dumpTokens(list), expected);
    QVERIFY(list.GetAt(2)->dirty);
    QCOMPARE(variable->type, TK_VARIABLE); // left in the factory, unchanged
}

void TestTokenModel::substituteReadsAndSetsTheFlag()
{
    RyConstantSet constants;
    constants.constant(1)->adjustValue(QStringLiteral("5"));
    // A cleared flag holds back one occurrence only: the first "b" is left as it is and the flag
    // is set again, so the second "b" is replaced by 5. The result depends on the order in which
    // the list is walked.
    constants.constant(1)->setSubstitute(false);
    RyETokenList list;
    list.Add(m_build->token(TK_VARIABLE, QStringLiteral("b")));
    list.Add(m_build->token(TK_VARIABLE, QStringLiteral("b")));
    list.Substitute(&constants, m_factory);
    QCOMPARE(dumpTokens(list), QStringLiteral("VARIABLE\"b\" NUMBER\"5\""));
    QVERIFY(constants.constant(1)->substitute());

    const int made = m_factory->count();
    // The first "b" is still a variable and the flag is now set, so a call that did any work would
    // replace it. Unchanged text and token count show that a missing factory or constant set stops
    // the call.
    list.Substitute(&constants, nullptr);
    list.Substitute(nullptr, m_factory);
    QCOMPARE(m_factory->count(), made);
    QCOMPARE(dumpTokens(list), QStringLiteral("VARIABLE\"b\" NUMBER\"5\""));
}

void TestTokenModel::substituteReachesChildListsAndSkipsOtherNames()
{
    RyConstantSet constants;
    constants.constant(2)->adjustValue(QStringLiteral("7")); // c
    constants.constant(3)->adjustValue(QStringLiteral("-1")); // d
    constants.constant(4)->adjustValue(QStringLiteral("8")); // m
    constants.constant(5)->adjustValue(QStringLiteral("9")); // k: never substituted
    RyETokenList list;
    RyEToken* fraction = m_build->token(TK_FRACTION, QStringLiteral("/"));
    fraction->firstList.Add(m_build->token(TK_VARIABLE, QStringLiteral("c")));
    fraction->secondList.Add(m_build->token(TK_ADD, QStringLiteral("+")));
    fraction->secondList.Add(m_build->token(TK_VARIABLE, QStringLiteral("d")));
    RyEToken* big = m_build->token(TK_CODEDRAW2, QStringLiteral("sum"));
    big->thirdList.Add(m_build->token(TK_VARIABLE, QStringLiteral("m")));
    list.Add(m_build->token(TK_VARIABLE, QStringLiteral("d"))); // first in the list: keeps its minus
    list.Add(m_build->token(TK_ADD, QStringLiteral("+")));
    list.Add(m_build->token(TK_VARIABLE, QStringLiteral("d")));
    list.Add(fraction);
    list.Add(big);
    list.Add(m_build->token(TK_VARIABLE, QStringLiteral("k")));
    // The low byte of U+0161 is 0x61, the code of "a". A name cut down to eight bits would be
    // taken for the first constant, so the comparison has to use the full character.
    list.Add(m_build->token(TK_VARIABLE, QString(QChar(0x0161)))); // a letter above U+00FF
    list.Add(m_build->token(TK_VARIABLE));
    // The text matches a constant's name but the type is not TK_VARIABLE, so the token stays. The
    // variable without text just above checks that reading its first character is guarded.
    list.Add(m_build->token(TK_GREEK, QStringLiteral("a")));
    list.Add(nullptr);
    list.Substitute(&constants, m_factory);
    // The sign rule applies within each list on its own. The first "d" has nothing before it and
    // becomes -1; the second follows a plus and gives SUBTRACT and 1. The same happens inside the
    // fraction, where the plus is the first entry of the second list.
    QCOMPARE(dumpTokens(list),
        QStringLiteral(
            "NUMBER\"-1\" SUBTRACT NUMBER\"1\" FRACTION\"/\"[NUMBER\"7\"][SUBTRACT NUMBER\"1\"] "
            "CODEDRAW2\"sum\"[][][NUMBER\"8\"] VARIABLE\"k\" VARIABLE\"%1\" VARIABLE GREEK\"a\" null")
            .arg(QChar(0x0161)));
}

// Rows carry an example number instead of tokens, because Qt Test runs this function before init,
// when no builder exists yet. The number is matched by the switch in dump, so the two have to be
// changed together.
void TestTokenModel::dump_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<QString>("expected");
    QTest::newRow("flat") << 0 << "NUMBER\"6.02\" MULTIPLY\"*\" NUMBER\"10\" POWER\"^\"[NUMBER\"23\"]";
    QTest::newRow("nested")
        << 1 << "BRACKETS\",\"[FRACTION\"/\"[BRACKETS\",\"[NUMBER\"1\"]][BRACKETS\",\"[NUMBER\"2\"]]]";
    // An empty list is written as "[]" when a later one has content, so that the position of the
    // filled list stays readable. Trailing empty lists are left out, as is an empty text.
    QTest::newRow("empty first list") << 2 << "FRACTION\"/\"[][NUMBER\"2\"]";
    QTest::newRow("escapes") << 3 << "QUOTED\"\\\"a\\\\b\\u{9}\\\"\"";
    QTest::newRow("null and unknown type") << 4 << "null TYPE77 TYPE-1\"?\"";
    QTest::newRow("empty list") << 5 << "";
}

void TestTokenModel::dump()
{
    QFETCH(int, example);
    RyETokenList list;
    switch (example) {
    case 0: {
        list.Add(m_build->number(QStringLiteral("6.02")));
        list.Add(m_build->token(TK_MULTIPLY, QStringLiteral("*")));
        list.Add(m_build->number(QStringLiteral("10")));
        RyEToken* power = m_build->token(TK_POWER, QStringLiteral("^"));
        power->firstList.Add(m_build->number(QStringLiteral("23")));
        list.Add(power);
        break;
    }
    case 1: {
        RyEToken* fraction = m_build->token(TK_FRACTION, QStringLiteral("/"));
        for (RyETokenList* part : { &fraction->firstList, &fraction->secondList }) {
            RyEToken* brackets = m_build->token(TK_BRACKETS, QStringLiteral(","));
            brackets->firstList.Add(
                m_build->number(part == &fraction->firstList ? QStringLiteral("1") : QStringLiteral("2")));
            part->Add(brackets);
        }
        RyEToken* outer = m_build->token(TK_BRACKETS, QStringLiteral(","));
        outer->firstList.Add(fraction);
        list.Add(outer);
        break;
    }
    case 2: {
        RyEToken* fraction = m_build->token(TK_FRACTION, QStringLiteral("/"));
        fraction->secondList.Add(m_build->number(QStringLiteral("2")));
        list.Add(fraction);
        break;
    }
    case 3:
        list.Add(m_build->token(TK_QUOTED, QStringLiteral("\"a\\b\t\"")));
        break;
    case 4:
        list.Add(nullptr);
        // Values outside the named types are legal input for the dump, which falls back to "TYPE"
        // and the number, negative ones included.
        list.Add(m_build->token(static_cast<RyETokenTypes>(77)));
        list.Add(m_build->token(static_cast<RyETokenTypes>(-1), QStringLiteral("?")));
        break;
    // Example 5 has no case and ends here with the list still empty, which must give an empty
    // string.
    default:
        break;
    }
    QTEST(dumpTokens(list), "expected");
}

// The class is declared in a .cpp file, so the output of moc has to be included at the end of it;
// without that the Q_OBJECT class does not link.
QTEST_MAIN(TestTokenModel)
#include "tst_tokenmodel.moc"
