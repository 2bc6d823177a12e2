/*
 * Feeds small token trees to the shared list walk and to the matrix and column readers, and
 * compares the results with literal texts, indexes and counts. Trees are written in a compact
 * notation, a token type, its text in quotes and then its lists in square brackets, which the
 * builder turns into tokens. The data methods only store that notation, and the test of the same
 * name builds the tree and checks it. Converters defined here take the place of a real format, so
 * the expected strings show the order of calls and what the walk itself adds.
 */
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/MarkupText.h"

#include "equation/TreeBuilder.h"

#include <QtTest>

#include <memory>

// The list walk and the matrix reading that every export format shares,
// driven by a converter that writes each token as its text and a power as
// "{base}^text", so that what reaches the converter shows in the result.

namespace
{

// The record grows over calls and is read after the walk, so the walk has to call the object it is
// given, not a copy, and a test that checks the record starts with a new one.
struct Recording {
    QStringList previousTexts; // what each call was handed as `previous`
    bool absorbedOnEntry = false; // some call found `absorbed` already set

    QString operator()(const RyEToken& token, const QString& previous, bool& absorbed)
    {
        previousTexts << previous;
        // Read before the power branch below sets the flag itself, and or-ed so that one stale
        // flag stays on record through later calls.
        absorbedOnEntry = absorbedOnEntry || absorbed;
        if (token.type == TK_POWER) {
            // Tells the walk that the returned text already contains `previous`. Without it "a"
            // would be written twice, as "a{a}^2" instead of "{a}^2".
            absorbed = true;
            return QLatin1Char('{') + previous + QStringLiteral("}^") + token.text;
        }
        return token.text;
    }
};

} // namespace

class TestExportWalk : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void walk_data();
    void walk();
    void converterSeesPendingTextAndAClearedFlag();
    void multiplicationConvertedOrWritingNothing();
    void everyPieceGoesThroughTheFormatsAppend();
    void nestingDeeperThanTheLimitGivesOpenAndClose();

    void matrixLayout_data();
    void matrixLayout();
    void cellsOfRow_data();
    void cellsOfRow();
    void columnRows_data();
    void columnRows();

    void firstAndLastCharacters();

private:
    std::unique_ptr<RyETokenFactory> m_factory;
    std::unique_ptr<TreeBuilder> m_build;
};

// Qt Test runs this before each data row of a test but after the data method, so a data method
// must not use `m_build`; that is why rows hold trees as text.
void TestExportWalk::init()
{
    m_factory = std::make_unique<RyETokenFactory>();
    m_build = std::make_unique<TreeBuilder>(*m_factory);
}

void TestExportWalk::walk_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("empty") << "" << "<>";
    QTest::newRow("in order") << R"(VARIABLE"a" ADD"+" VARIABLE"b")" << "<a+b>";
    QTest::newRow("a power takes the output before it") << R"(VARIABLE"a" POWER"2" ADD"+")" << "<{a}^2+>";
    QTest::newRow("a power first has an empty base") << R"(POWER"2" VARIABLE"a")" << "<{}^2a>";
    // The first power's output has absorbed "a" and is not offered as a base in turn, so the
    // second power gets an empty one.
    QTest::newRow("a power after a power") << R"(VARIABLE"a" POWER"2" POWER"3")" << "<{a}^2{}^3>";
    // The walk puts the "*" between touching numbers itself. It stays outside the base: the power
    // takes "2", not "1*2".
    QTest::newRow("adjacent numbers") << R"(NUMBER"1" NUMBER"2" POWER"3")" << "<1*{2}^3>";
    QTest::newRow("numbers across a no-space mark") << R"(NUMBER"1" NOSPACE"!" NUMBER"2")" << "<1*2>";
    QTest::newRow("a no-space mark is no base") << R"(VARIABLE"a" NOSPACE"!" POWER"2")" << "<{a}^2>";
    // Unlike a no-space mark, a space is written and parts the numbers, so no "*" is added.
    QTest::newRow("numbers apart") << R"(NUMBER"1" SPACE" " NUMBER"2")" << "<1 2>";
    // A null entry writes nothing but ends both the base and the run of numbers: the power gets
    // "{}", and "1" and "2" meet without a "*".
    QTest::newRow("a null entry") << R"(VARIABLE"a" null POWER"2" NUMBER"1" null NUMBER"2")" << "<a{}^212>";
    // clang-format on
}

void TestExportWalk::walk()
{
    QFETCH(QString, tree);
    QFETCH(QString, result);
    Recording convert;
    QCOMPARE(exportTokenList(m_build->tree(tree), QStringLiteral("<"), QStringLiteral(">"), convert), result);
}

void TestExportWalk::converterSeesPendingTextAndAClearedFlag()
{
    Recording convert;
    exportTokenList(m_build->tree(R"(VARIABLE"a" VARIABLE"b" POWER"2" VARIABLE"c" NUMBER"1" NUMBER"2")"),
        QString(), QString(), convert);
    // One entry per token. "c" sees nothing because the power took "b", and the last number sees
    // nothing because the "*" added between the numbers comes after "1".
    QCOMPARE(convert.previousTexts, (QStringList { "", "a", "b", "", "c", "" }));
    QVERIFY(!convert.absorbedOnEntry);
}

void TestExportWalk::multiplicationConvertedOrWritingNothing()
{
    const RyETokenList list
        = m_build->tree(R"(VARIABLE"a" MULTIPLY"*" POWER"2" NUMBER"1" MULTIPLY"*" NUMBER"2")");
    Recording converted;
    // Here both stars come from tokens: the first is ordinary output and so becomes the power's
    // base, the second stands between the numbers, where the walk adds none of its own.
    QCOMPARE(exportTokenList(list, QString(), QString(), converted), QStringLiteral("a{*}^21*2"));
    // Written as nothing, it still ends the base and parts the numbers.
    Recording silent;
    QCOMPARE(exportTokenList(list, QString(), QString(), silent, ExportMultiply::WriteNothing),
        QStringLiteral("a{}^212"));
    // Six tokens less the two multiplications, which do not reach the converter in this mode.
    QCOMPARE(silent.previousTexts.size(), 4);
}

void TestExportWalk::everyPieceGoesThroughTheFormatsAppend()
{
    // The opening text is where the result starts; every output, the "*"
    // and the closing text are added by the format's append, in order.
    QStringList pieces;
    // The bar marks every call, also one with an empty piece, which `pieces` leaves out. Eight
    // bars against five pieces therefore mean three empty appends.
    const auto append = [&pieces](QString& text, const QString& piece) {
        if (!piece.isEmpty())
            pieces << piece;
        text += QLatin1Char('|') + piece;
    };
    Recording convert;
    const QString result = exportTokenList(m_build->tree(R"(VARIABLE"a" POWER"2" NUMBER"1" NUMBER"2")"),
        QStringLiteral("<"), QStringLiteral(">"), convert, ExportMultiply::Convert, append);
    QCOMPARE(pieces, (QStringList { "{a}^2", "1", "*", "2", ">" }));
    QCOMPARE(result.count(QLatin1Char('|')), 8);
    QCOMPARE(QString(result).remove(QLatin1Char('|')), QStringLiteral("<{a}^21*2>"));
}

void TestExportWalk::nestingDeeperThanTheLimitGivesOpenAndClose()
{
    // Each level converts its child list with its own walk.
    struct Nested {
        // Passes itself on, so each nested group adds one "(" and one ")" and the count of
        // brackets gives the depth that was written.
        QString operator()(const RyEToken& token, const QString&, bool&)
        {
            return exportTokenList(token.firstList, QStringLiteral("("), QStringLiteral(")"), *this);
        }
    };
    // Builds `depth` groups, each the only entry of the one above, which makes `depth` + 1 lists
    // with the root. The root is written without brackets, so a depth one below the limit is the
    // deepest that is written in full.
    const auto nest = [this](int depth) {
        RyETokenList root;
        RyETokenList* innermost = &root;
        for (int level = 0; level < depth; ++level) {
            RyEToken* group = m_build->brackets(QString(), {});
            innermost->Add(group);
            innermost = &group->firstList;
        }
        return root;
    };
    // The root list and the lists below it, up to the limit, are written.
    QCOMPARE(exportTokenList(nest(ExportMaximumNesting - 1), QString(), QString(), Nested()),
        QString(ExportMaximumNesting - 1, QLatin1Char('('))
            + QString(ExportMaximumNesting - 1, QLatin1Char(')')));
    // Deeper, the list at the limit is written as its opening and closing
    // texts alone, and nothing below it.
    QCOMPARE(exportTokenList(nest(ExportMaximumNesting + 50), QString(), QString(), Nested()),
        QString(ExportMaximumNesting, QLatin1Char('(')) + QString(ExportMaximumNesting, QLatin1Char(')')));
    // The count is back to zero afterwards.
    QCOMPARE(exportTokenList(nest(3), QString(), QString(), Nested()), QStringLiteral("((()))"));
}

// Starts are indexes into the token list, where blanks and no-space marks take a place too. The
// row count comes from columns closed by a blank: "BBB" gives 0, and "B BBB B" gives 3 from its
// middle column. In "B!B !B" the mark moves the second start to 4 but leaves the count at 2.
void TestExportWalk::matrixLayout_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVector<int>>("columnStarts");
    QTest::addColumn<int>("rowCount");
    // clang-format off
    QTest::newRow("empty") << "" << QVector<int> {} << 0;
    QTest::newRow("one column") << "BBB" << QVector<int> { 0 } << 0;
    QTest::newRow("two columns") << "BB BB" << QVector<int> { 0, 3 } << 2;
    QTest::newRow("a run at the end starts a column past the list") << "BB BB " << QVector<int> { 0, 3, 6 } << 2;
    QTest::newRow("runs of blanks") << "BB  BB  " << QVector<int> { 0, 4, 8 } << 2;
    QTest::newRow("the deepest closed column counts") << "B BBB B" << QVector<int> { 0, 2, 6 } << 3;
    QTest::newRow("a leading blank") << " BB" << QVector<int> { 1 } << 0;
    QTest::newRow("no-space marks count for nothing") << "B!B !B" << QVector<int> { 0, 4 } << 2;
    // clang-format on
}

void TestExportWalk::matrixLayout()
{
    QFETCH(QString, pattern);
    QFETCH(QVector<int>, columnStarts);
    QFETCH(int, rowCount);
    const ExportMatrixLayout layout = exportMatrixLayout(m_build->matrix(pattern)->firstList);
    QCOMPARE(layout.columnStarts, columnStarts);
    QCOMPARE(layout.rowCount, rowCount);
}

// A cell is looked up at column start plus row. "BBB BBB" starts at 0 and 4, so row 2 reads 2 and
// 6. The lookup does not stop at a column's end: in "B BBB ", row 1 of the first column meets the
// blank and row 2 reads the next column's cell. A column that starts past the list, at 6 here, is
// left out, while a row past the list gives empty cells.
void TestExportWalk::cellsOfRow_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // A cell shows the number it holds (its position), "!" a no-space mark
    // and "-" an empty cell.
    // clang-format off
    QTest::newRow("first row") << "BBB BBB" << 0 << QStringList { "0", "4" };
    QTest::newRow("last row") << "BBB BBB" << 2 << QStringList { "2", "6" };
    QTest::newRow("a column past the list has no cells") << "B BBB " << 0 << QStringList { "0", "2" };
    QTest::newRow("a short column meets its blank") << "B BBB " << 1 << QStringList { "-", "3" };
    QTest::newRow("then the next column's cells") << "B BBB " << 2 << QStringList { "2", "4" };
    QTest::newRow("a no-space mark is a cell") << "B!B BB" << 1 << QStringList { "!", "5" };
    QTest::newRow("past the list") << "BB BB" << 5 << QStringList { "-", "-" };
    QTest::newRow("no columns") << "" << 0 << QStringList {};
    // clang-format on
}

void TestExportWalk::cellsOfRow()
{
    QFETCH(QString, pattern);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const RyETokenList& list = m_build->matrix(pattern)->firstList;
    QStringList shown;
    for (const RyEToken* cell : exportMatrixLayout(list).cellsOfRow(list, row)) {
        // An empty cell comes back as null, so this test has to precede the ones that read the
        // token.
        if (!cell)
            shown << QStringLiteral("-");
        else if (cell->type == TK_BRACKETS)
            shown << cell->firstList.GetAt(0)->text;
        else
            shown << QStringLiteral("!");
    }
    QCOMPARE(shown, cells);
}

// The first list of a COLUMN is a row and its second list holds the rest of the chain. An entry
// there that is not a COLUMN gives its own first list as the last row, whatever its type: with
// NUMBER"1"[VARIABLE"b"] the row is "b" and the "1" is not written. An empty row ends the chain,
// so "c" below one is not reached.
void TestExportWalk::columnRows_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("rows");
    // clang-format off
    QTest::newRow("an empty first row: none") << R"(COLUMN[][VARIABLE"b"])" << QStringList {};
    QTest::newRow("one row") << R"(COLUMN[VARIABLE"a"])" << QStringList { "a" };
    QTest::newRow("the last row a bracket group")
        << R"(COLUMN[VARIABLE"a"][COLUMN[VARIABLE"b"][BRACKETS","[VARIABLE"c"]]])" << QStringList { "a", "b", "c" };
    QTest::newRow("the chain ends in a null entry") << R"(COLUMN[VARIABLE"a"][null])" << QStringList { "a" };
    QTest::newRow("the chain ends at an empty row")
        << R"(COLUMN[VARIABLE"a"][COLUMN[][BRACKETS","[VARIABLE"c"]]])" << QStringList { "a" };
    QTest::newRow("two tokens in a row") << R"(COLUMN[VARIABLE"a" ADD"+"][NUMBER"1"[VARIABLE"b"]])"
        << QStringList { "a+", "b" };
    // clang-format on
}

void TestExportWalk::columnRows()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, rows);
    QStringList written;
    for (const RyETokenList* row : exportColumnRows(*m_build->tree(tree).GetAt(0)))
        written << exportTokenList(*row, QString(), QString(), Recording());
    QCOMPARE(written, rows);
}

void TestExportWalk::firstAndLastCharacters()
{
    // This character lies outside the basic plane, so QString stores it as two UTF-16 units;
    // taking a single unit would cut it in half.
    const QString pair = QString::fromUcs4(U"\U0001D54F");
    QCOMPARE(firstCharacter(QString()), QString());
    QCOMPARE(lastCharacter(QString()), QString());
    QCOMPARE(firstCharacter(QStringLiteral("(,)")), QStringLiteral("("));
    QCOMPARE(lastCharacter(QStringLiteral("(,)")), QStringLiteral(")"));
    QCOMPARE(firstCharacter(pair + QStringLiteral("ab")), pair);
    QCOMPARE(lastCharacter(QStringLiteral("ab") + pair), pair);
    QCOMPARE(firstCharacter(pair), pair);
    // A lone half of a pair is one character.
    QCOMPARE(firstCharacter(pair.right(1) + QStringLiteral("a")), pair.right(1));
    // `left(1)` is the high half, which would need a low half after it; at the end of the text
    // there is none, so it stands alone.
    QCOMPARE(lastCharacter(QStringLiteral("a") + pair.left(1)), pair.left(1));
}

QTEST_MAIN(TestExportWalk)
#include "tst_exportwalk.moc"
