/*
 * Compares the text dump of tokens and token lists with exact strings, down to the spaces and the
 * CR LF that ends a line. The trees are built by hand, so neither the parser nor a painter takes
 * part. A list's Report writes the prefix and the token's index, then the token's own Report
 * writes the type, sizes, value or text. Lists inside a token follow on lines of their own, under
 * a longer prefix.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"

#include "RyTestSupport.h"
#include "TypesetTrees.h"

#include <QtTest>

// Indices are written as whole numbers whatever the decimal sign.
RY_ALSO_DECIMAL_COMMA

class TestTokenReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a token must not be kept
    // from one row to the next.
    void init() { m_factory.Clear(); }

    void powerOfX();
    void emptyListAppendsNothing();
    void textAndAccentMark_data();
    void textAndAccentMark();
    void unnamedTypesAreConfused_data();
    void unnamedTypesAreConfused();
    void tokenValueAndSizes();
    void nestedListsPrefixTheirPath();
    void appendsToWhatIsThere();

private:
    RyETokenFactory m_factory;
};

void TestTokenReport::powerOfX()
{
    TypesetTreeBuilder b(m_factory);
    RyETokenList list;
    list.Add(b.variable("x"));
    // The exponent goes into the first list, so its line begins with " 1 " and then its own index
    // 0. That 1 is the number of the list, not the index of the power.
    list.Add(b.token(TK_POWER, "^", { b.number("2") }));
    QString out;
    list.Report(out, QString());
    QCOMPARE(out,
        QStringLiteral("0 - TK_VARIABLE align = 0, adjust = 0 \"x\"\r\n"
                       "1 - TK_POWER align = 0, adjust = 0 \"^\"\r\n"
                       " 1 0 - TK_NUMBER align = 0, adjust = 0 \"2\"\r\n"));
}

void TestTokenReport::emptyListAppendsNothing()
{
    QString out = QStringLiteral("kept");
    // The prefix must not be written either when no token follows it.
    RyETokenList().Report(out, QStringLiteral("  "));
    QCOMPARE(out, QStringLiteral("kept"));
}

void TestTokenReport::textAndAccentMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("line");
    QTest::newRow("no accent") << "x" << 0 << "TK_VARIABLE align = 0, adjust = 0 \"x\"\r\n";
    QTest::newRow("dot") << "x" << 1 << "TK_VARIABLE align = 0, adjust = 0 \"x.\"\r\n";
    QTest::newRow("two dots") << "x" << 2 << "TK_VARIABLE align = 0, adjust = 0 \"x:\"\r\n";
    QTest::newRow("hat") << "x" << 3 << "TK_VARIABLE align = 0, adjust = 0 \"x^\"\r\n";
    QTest::newRow("bar") << "x" << 4 << "TK_VARIABLE align = 0, adjust = 0 \"x_\"\r\n";
    // A modifier outside 1 to 4 adds no mark but keeps the quoted text.
    QTest::newRow("unknown accent") << "x" << 9 << "TK_VARIABLE align = 0, adjust = 0 \"x\"\r\n";
    QTest::newRow("empty text: no quotes, no mark") << "" << 4 << "TK_VARIABLE align = 0, adjust = 0\r\n";
}

void TestTokenReport::textAndAccentMark()
{
    QFETCH(QString, text);
    QFETCH(int, modifier);
    QFETCH(QString, line);
    TypesetTreeBuilder b(m_factory);
    RyEToken* token = b.variable(text);
    token->modifier = modifier;
    QString out;
    // The prefix belongs to the list's part of the line. If the token wrote it too, this text
    // would show up in the comparison.
    token->Report(out, QStringLiteral("ignored by the token itself"));
    QCOMPARE(out, line);
}

void TestTokenReport::unnamedTypesAreConfused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The numbers probe the edges of the named types: 57 and 58 lie in a gap between named ones,
    // 60 and 1000 above them, and -1 below zero.
    QTest::newRow("0") << 0 << "TK_ERROR";
    QTest::newRow("56") << 56 << "TK_MTEXTRASYMBOL";
    QTest::newRow("57") << 57 << "TK_CONFUSED";
    QTest::newRow("58") << 58 << "TK_CONFUSED";
    QTest::newRow("59") << 59 << "TK_EQUATIONNUMBER";
    QTest::newRow("60") << 60 << "TK_CONFUSED";
    QTest::newRow("1000") << 1000 << "TK_CONFUSED";
    QTest::newRow("-1") << -1 << "TK_CONFUSED";
}

void TestTokenReport::unnamedTypesAreConfused()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    TypesetTreeBuilder b(m_factory);
    // Built without text, so the line ends straight after the sizes, with no quotes.
    RyEToken* token = b.token(static_cast<RyETokenTypes>(type));
    QString out;
    token->Report(out, QString());
    QCOMPARE(out, name + " align = 0, adjust = 0\r\n");
}

void TestTokenReport::tokenValueAndSizes()
{
    TypesetTreeBuilder b(m_factory);
    RyEToken* gap = b.token(TK_DELTA);
    gap->tokenValue = -37;
    gap->extent.align = 4;
    gap->extent.adjust = -12;
    gap->extent.width = 99; // not shown
    QString out;
    gap->Report(out, QString());
    // The value comes after the sizes and has a space behind it, before the line end.
    QCOMPARE(out, QStringLiteral("TK_DELTA align = 4, adjust = -12 -37 \r\n"));
}

void TestTokenReport::nestedListsPrefixTheirPath()
{
    TypesetTreeBuilder b(m_factory);
    // A bracket group holding a fraction whose denominator holds a root with
    // an index: the index is two levels deep, in a second list inside a
    // first list.
    RyEToken* root = b.token(TK_ROOT, "root", { b.number("8") }, { b.number("3") });
    RyEToken* fraction = b.token(TK_FRACTION, "/", { b.number("1") }, { root });
    RyEToken* group = b.token(TK_BRACKETS, "(,)", { fraction });
    // The two empty lists write nothing, yet k still reports under 3: the number is the list's
    // fixed place, not a count of filled lists.
    RyEToken* sum = b.token(TK_CODEDRAW2, "sum", {}, {}, { b.variable("k") });
    RyETokenList list;
    list.Add(group);
    list.Add(sum);
    QString out;
    // Each level adds a space, the list number and a space to the prefix. The 3 of the root's
    // index gets "> 1  2  2 " (brackets' first list, fraction's second, root's second) and then
    // its own index 0.
    list.Report(out, QStringLiteral(">"));
    QCOMPARE(out,
        QStringLiteral(">0 - TK_BRACKETS align = 0, adjust = 0 \"(,)\"\r\n"
                       "> 1 0 - TK_FRACTION align = 0, adjust = 0 \"/\"\r\n"
                       "> 1  1 0 - TK_NUMBER align = 0, adjust = 0 \"1\"\r\n"
                       "> 1  2 0 - TK_ROOT align = 0, adjust = 0 \"root\"\r\n"
                       "> 1  2  1 0 - TK_NUMBER align = 0, adjust = 0 \"8\"\r\n"
                       "> 1  2  2 0 - TK_NUMBER align = 0, adjust = 0 \"3\"\r\n"
                       ">1 - TK_CODEDRAW2 align = 0, adjust = 0 \"sum\"\r\n"
                       "> 3 0 - TK_VARIABLE align = 0, adjust = 0 \"k\"\r\n"));
}

void TestTokenReport::appendsToWhatIsThere()
{
    TypesetTreeBuilder b(m_factory);
    RyETokenList list;
    // Twelve tokens take the index to two digits.
    for (int i = 0; i < 12; ++i)
        list.Add(b.number(QString::number(i)));
    QString out = QStringLiteral("head\r\n");
    list.Report(out, QString());
    QVERIFY(out.startsWith(QLatin1String("head\r\n0 - TK_NUMBER")));
    QVERIFY(out.endsWith(QLatin1String("11 - TK_NUMBER align = 0, adjust = 0 \"11\"\r\n")));
    // One line end from the head and twelve from the tokens.
    QCOMPARE(out.count(QLatin1String("\r\n")), 13);
}

// A core application is enough here; a test that needs fonts or a painter would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestTokenReport)
#include "tst_tokenreport.moc"
