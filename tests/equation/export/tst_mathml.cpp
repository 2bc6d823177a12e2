/*
 * Compares the MathML of token trees and whole equations with exact strings, so that a changed
 * blank or line break fails too. Trees come from a short text notation, from the builder m_build,
 * or from typed text that RyEquation6 parses. The first two kinds go mostly through markup(),
 * which passes the fixture's options; an equation converts under the options given to Set(). Tests
 * with a _data partner run once for each row it adds, and init() sets up the fixture before each
 * run. Where escaping or depth matters, the result is also checked for well-formed XML.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"
#include "equation/export/ExportCases.h"
#include "equation/export/XmlCheck.h"

#include <QtTest>

#include <memory>

// Numbers and the argument separator follow the system locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

// The markup of a cell holding a logical bracket group around one number,
// as TreeBuilder::matrix(pattern) makes them; an empty text for an empty
// cell.
QString table(const QList<QStringList>& rows)
{
    // Rows come in reading order, while a pattern lists its cells column by column. For "BBB BBB"
    // the first row is therefore { "0", "4" }: the first cell of each column.
    QString markup = QStringLiteral("<mml:mrow><mml:mtable>");
    for (const QStringList& row : rows) {
        markup += QStringLiteral("<mml:mtr>");
        for (const QString& cell : row) {
            markup += QStringLiteral("<mml:mtd>");
            // An empty text still gets its mtd element, so the row keeps its number of columns.
            if (!cell.isEmpty())
                markup
                    += QStringLiteral("<mml:mrow><mml:mn>") + cell + QStringLiteral("</mml:mn></mml:mrow>");
            markup += QStringLiteral("</mml:mtd>");
        }
        markup += QStringLiteral("</mml:mtr>");
    }
    // Without any rows this is an mtable with nothing in it, still inside its mrow; the rows for
    // unclosed columns and empty lists expect that.
    return markup + QStringLiteral("</mml:mtable></mml:mrow>");
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture base supplies m_build,
// m_options and tree().
class TestMathMl : public QObject, private ExportFixture
{
    Q_OBJECT
private slots:
    // QtTest finds the tests through the private slots. A name ending in _data is not a test but
    // fills the table for the slot of the same name without the ending.
    void init();

    void equationIsOneRowUnderItsOwnOptions();

    void multiplicationSignOnlyWhenConvertedAlone();
    void formatsTakeNoPart();

    void brackets_data();
    void brackets();
    void barOverABracketGroup();
    void vectorStyles_data();
    void vectorStyles();
    void tokenTextsAreEscaped_data();
    void tokenTextsAreEscaped();

    void matrix_data();
    void matrix();

    void deepNestingGivesValidMarkup();

private:
    QString markup(const RyETokenList& list) const
    {
        // The options are read at the moment of the call, so a test that needs other settings
        // changes *m_options before it calls this.
        return list.GetMathML(QString(), QString(), *m_options);
    }
};

void TestMathMl::init()
{
    // QtTest calls init() before each test function and again before each data row.
    makeFixture();
}

void TestMathMl::equationIsOneRowUnderItsOwnOptions()
{
    // x to the power of the group n+1, as the parser builds it; the
    // conversion uses the options of the last parse, not the caller's.
    RyEOptions options(EP_TEXT);
    // This setting puts the arrow over AB in the second half. GetMathML() is called there without
    // options, so the arrow can only come from those handed to Set().
    options.DoubleCaps = 1;
    RyEquation6 equation;
    equation.Set(QStringLiteral("x^(n+1)"), options);
    // The typed round brackets only group the exponent: n+1 arrives in a plain mrow, without an
    // mfenced.
    QCOMPARE(equation.GetMathML(),
        expected(R"(<mml:mrow><mml:msup><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow><mml:mi>n</mml:mi>)"
                 R"(<mml:mo>+</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup></mml:mrow>)"));

    // A second Set() on the same object replaces the first entry; nothing of x^(n+1) may remain in
    // the markup.
    equation.Set(QStringLiteral("AB"), options);
    QCOMPARE(equation.GetMathML(),
        expected(
            R"(<mml:mrow><mml:mover accent="true"><mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow>)"
            R"(<mml:mo>→</mml:mo></mml:mover></mml:mrow>)"));
}

void TestMathMl::multiplicationSignOnlyWhenConvertedAlone()
{
    bool absorbed = false;
    RyEToken* times = m_build->token(TK_MULTIPLY, QStringLiteral("*"));
    // The same token object is used twice: here it is converted directly, and below it becomes the
    // last cell of the matrix. Both must give the mo element.
    QCOMPARE(times->GetMathML(QString(), absorbed, *m_options), QStringLiteral("<mml:mo>*</mml:mo>"));
    // A matrix cell is converted alone.
    RyEToken* matrix = m_build->matrix({ m_build->brackets(
                                             QStringLiteral(","), { m_build->number(QStringLiteral("1")) }),
        m_build->brackets(QStringLiteral(","), { m_build->number(QStringLiteral("2")) }), m_build->space(),
        m_build->brackets(QStringLiteral(","), { m_build->number(QStringLiteral("3")) }), times });
    // The list runs down the columns, 1 and 2, then the blank, then 3 and the sign, whereas the
    // markup runs along the rows: 1 3, then 2 *. The sign is no bracket group, so its cell has no
    // mrow.
    QCOMPARE(markup(m_build->list({ matrix })),
        QStringLiteral("<mml:mrow><mml:mtable>"
                       "<mml:mtr><mml:mtd><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:mtd>"
                       "<mml:mtd><mml:mrow><mml:mn>3</mml:mn></mml:mrow></mml:mtd></mml:mtr>"
                       "<mml:mtr><mml:mtd><mml:mrow><mml:mn>2</mml:mn></mml:mrow></mml:mtd>"
                       "<mml:mtd><mml:mo>*</mml:mo></mml:mtd></mml:mtr>"
                       "</mml:mtable></mml:mrow>"));
}

void TestMathMl::formatsTakeNoPart()
{
    // Character formats, bold and italic settings and colours change
    // nothing: the markup carries no style.
    const RyETokenList plain = tree(R"(VARIABLE"x" FUNCTION"sin" NUMBER"2")");
    // Built a second time from the same text, so that plain stays the unformatted reference.
    RyETokenList styled = tree(R"(VARIABLE"x" FUNCTION"sin" NUMBER"2")");
    for (RyEToken* token : styled)
        TreeBuilder::formatted(token, 0);
    // Token formats and options both differ from the plain side, which markup() converts with the
    // fixture's options. One comparison thus covers both influences.
    RyEOptions options(EP_TEXT);
    options.VariablesBold = true;
    options.FunctionsItalic = true;
    options.MultiplyStyle = 2;
    QCOMPARE(styled.GetMathML(QString(), QString(), options), markup(plain));
}

void TestMathMl::brackets_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("markup");
    // clang-format off
    const auto fence = [](const char* open, const char* close, const char* content) {
        // The line breaks after the opening mfenced tag and after the closing one belong to the
        // compared text. The three-argument arg() fills all places in one pass, so a percent sign
        // in the content would not be replaced again.
        return QStringLiteral("<mml:mfenced open=\"%1\" close=\"%2\" separators=\"|\">\r\n<mml:mrow>%3</mml:mrow></mml:mfenced>\r\n")
            .arg(QString::fromUtf8(open), QString::fromUtf8(close), QString::fromUtf8(content));
    };
    // In the notation the quoted text of BRACKETS is the opening, a comma and the closing; the
    // square brackets after it hold the content. The raw strings with ~ are needed where the text
    // itself contains a round bracket followed by a quote, which would end a plain raw string.
    QTest::newRow("round") << R"~(BRACKETS"(,)"[VARIABLE"x"])~" << fence("(", ")", "<mml:mi>x</mml:mi>");
    QTest::newRow("square") << R"(BRACKETS"[,]"[VARIABLE"x"])" << fence("[", "]", "<mml:mi>x</mml:mi>");
    QTest::newRow("curly") << R"(BRACKETS"{,}"[VARIABLE"x"])" << fence("{", "}", "<mml:mi>x</mml:mi>");
    QTest::newRow("mixed") << R"~(BRACKETS"[,)"[VARIABLE"x"])~" << fence("[", ")", "<mml:mi>x</mml:mi>");
    QTest::newRow("bars") << R"(BRACKETS"|,|"[VARIABLE"x"])" << fence("|", "|", "<mml:mi>x</mml:mi>");
    // Of a double bracket only the bars survive here, while the next row turns its pair into one
    // character on each side.
    QTest::newRow("bars around square brackets") << R"(BRACKETS"|[,]|"[VARIABLE"x"])" << fence("|", "|", "<mml:mi>x</mml:mi>");
    QTest::newRow("double square brackets") << R"(BRACKETS"[|,|]"[VARIABLE"x"])" << fence("⟦", "⟧", "<mml:mi>x</mml:mi>");
    // A lone comma means that both sides are empty, and the group becomes a bare mrow. The row
    // "empty text" has no comma either, and that gives a fence with two empty attributes instead.
    // One typed side, as in ",)", is enough for a fence.
    QTest::newRow("logical: a row, no fence") << R"(BRACKETS","[VARIABLE"x"])" << QStringLiteral("<mml:mrow><mml:mi>x</mml:mi></mml:mrow>");
    QTest::newRow("empty group") << R"~(BRACKETS"(,)")~" << fence("(", ")", "");
    QTest::newRow("empty text") << R"(BRACKETS[VARIABLE"x"])" << fence("", "", "<mml:mi>x</mml:mi>");
    // The typesetting draws no closing bracket for these; neither does the fence.
    QTest::newRow("never closed") << R"(BRACKETS"(,"[VARIABLE"x"])" << fence("(", "", "<mml:mi>x</mml:mi>");
    QTest::newRow("closed by #") << R"(BRACKETS"(,#"[VARIABLE"x"])" << fence("(", "", "<mml:mi>x</mml:mi>");
    QTest::newRow("logical opening, typed closing") << R"~(BRACKETS",)"[VARIABLE"x"])~" << fence("", ")", "<mml:mi>x</mml:mi>");
    // The power is a sibling after the group, not its child. The whole fence, with its final line
    // break, moves into the mrow of the base, and the single number of the exponent gets no mrow.
    QTest::newRow("a power after the group takes it as its base")
        << R"~(BRACKETS"(,)"[VARIABLE"x"] POWER[NUMBER"2"])~"
        << QStringLiteral("<mml:msup><mml:mrow>") + fence("(", ")", "<mml:mi>x</mml:mi>")
               + QStringLiteral("</mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    // clang-format on
}

void TestMathMl::brackets()
{
    // QFETCH names the variables after the columns, so they hide the member functions tree() and
    // markup(); the calls below need this-> for that reason.
    QFETCH(QString, tree);
    QFETCH(QString, markup);
    QCOMPARE(this->markup(this->tree(tree)), markup);
}

void TestMathMl::barOverABracketGroup()
{
    // The parser empties the text of a group when it puts a bar over it.
    const QString fence = QStringLiteral(
        "<mml:mfenced open=\"\" close=\"\" separators=\"|\">\r\n<mml:mrow>"
        "<mml:mi>a</mml:mi><mml:mo>+</mml:mo><mml:mi>b</mml:mi></mml:mrow></mml:mfenced>\r\n");
    RyEToken* barred = m_build->barredBrackets({ m_build->variable(QStringLiteral("a")),
        m_build->token(TK_ADD, QStringLiteral("+")), m_build->variable(QStringLiteral("b")) });
    // The bar is a minus sign set as an accent over the fence, whose open and close stay empty.
    QCOMPARE(markup(m_build->list({ barred })),
        QStringLiteral("<mml:mover accent=\"true\">") + fence
            + QStringLiteral("<mml:mo>-</mml:mo></mml:mover>"));

    // Typed text must give the same markup as the hand-built group, apart from the outer mrow that
    // an equation adds.
    RyEquation6 equation;
    equation.Set(QStringLiteral("(a+b)_"), *m_options);
    QCOMPARE(equation.GetMathML(),
        QStringLiteral("<mml:mrow><mml:mover accent=\"true\">") + fence
            + QStringLiteral("<mml:mo>-</mml:mo></mml:mover></mml:mrow>"));
}

void TestMathMl::vectorStyles_data()
{
    // One number serves two options, yet the decorations differ between the columns: 1 is an arrow
    // over AB but a line under v, and 3 is the arrow over v.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("twoCapitals");
    QTest::addColumn<QString>("lowerCase");
    // clang-format off
    QTest::newRow("0") << 0
        << expected("<mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow>")
        << expected(R"(<mml:mrow><mml:mi mathvariant="bold">v</mml:mi></mml:mrow>)");
    QTest::newRow("1") << 1
        << expected(R"(<mml:mover accent="true"><mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow><mml:mo>→</mml:mo></mml:mover>)")
        << expected(R"(<mml:munder accentunder="false"><mml:mrow><mml:mi mathvariant="bold">v</mml:mi></mml:mrow><mml:mo>_</mml:mo></mml:munder>)");
    QTest::newRow("2") << 2
        << expected(R"(<mml:mover accent="true"><mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow><mml:mo>_</mml:mo></mml:mover>)")
        << expected(R"(<mml:munder accentunder="true"><mml:mrow><mml:mi mathvariant="bold">v</mml:mi></mml:mrow><mml:mo>~</mml:mo></mml:munder>)");
    QTest::newRow("3") << 3
        << QString::fromUtf8("<mml:mover accent=\"true\"><mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow><mml:mo>\u20E1</mml:mo></mml:mover>")
        << expected(R"(<mml:mover accent="true"><mml:mrow><mml:mi mathvariant="bold">v</mml:mi></mml:mrow><mml:mo>→</mml:mo></mml:mover>)");
    // A number outside 0 to 3 gives no markup at all, not even the letters; only 0 means letters
    // without a decoration.
    QTest::newRow("4: nothing") << 4 << QString() << QString();
    QTest::newRow("-1: nothing") << -1 << QString() << QString();
    // clang-format on
}

void TestMathMl::vectorStyles()
{
    QFETCH(int, style);
    QFETCH(QString, twoCapitals);
    QFETCH(QString, lowerCase);
    // Both options have to be set before markup() runs.
    m_options->DoubleCaps = style;
    m_options->DisplayVect = style;
    QCOMPARE(markup(tree(R"(ABVECTOR"AB")")), twoCapitals);
    QCOMPARE(markup(tree(R"(LCVECTOR"v")")), lowerCase);
}

void TestMathMl::tokenTextsAreEscaped_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("quoted a<b & c") << R"(QUOTED"\"a<b & c\"")" << QStringLiteral("<mml:mtext>\"a&lt;b &amp; c\"</mml:mtext>");
    QTest::newRow("quoted R&D>0") << R"(QUOTED"R&D>0")" << QStringLiteral("<mml:mtext>R&amp;D&gt;0</mml:mtext>");
    QTest::newRow("raw") << R"(RAW"<b>")" << QStringLiteral("<mml:mtext>&lt;b&gt;</mml:mtext>");
    QTest::newRow("symbol") << R"(SYMBOL"&")" << QStringLiteral("<mml:mi>&amp;</mml:mi>");
    QTest::newRow("function") << R"(FUNCTION"f<g")" << QStringLiteral("<mml:mi mathvariant=\"normal\">f&lt;g</mml:mi>");
    // The text must be split into characters before it is escaped. Escaped first, "<&" would be
    // nine characters long, and the split would cut through the entities.
    QTest::newRow("two capitals") << R"(ABVECTOR"<&")" << QStringLiteral("<mml:mrow><mml:mi>&lt;</mml:mi><mml:mi>&amp;</mml:mi></mml:mrow>");
    // In an attribute the double quote must be escaped because it would end the value; in element
    // content, two rows on, it needs no escape.
    QTest::newRow("bracket texts in attributes") << R"(BRACKETS"<,\"")"
        << QStringLiteral("<mml:mfenced open=\"&lt;\" close=\"&quot;\" separators=\"|\">\r\n<mml:mrow></mml:mrow></mml:mfenced>\r\n");
    QTest::newRow("double quote in content stays") << R"(UNIT"\"")" << QStringLiteral("<mml:mtext>\"</mml:mtext>");
    // clang-format on
    // Characters XML cannot carry are dropped; tab, line feed and carriage
    // return stay, and a character beyond U+FFFF stays whole.
    QTest::newRow("controls") << QStringLiteral("QUOTED\"a\x01\x1F\tb\nc\rd\"")
                              << QStringLiteral("<mml:mtext>a\tb\nc\rd</mml:mtext>");
    // 0xD800 is the first half of a pair and needs a second half after it. Here b follows, so only
    // the half is dropped and b stays.
    QTest::newRow("non-characters and a lone surrogate")
        << QStringLiteral("RAW\"a") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("b\"")
        << QStringLiteral("<mml:mtext>ab</mml:mtext>");
    const QString doubleStruckX = QString::fromUcs4(U"\U0001D54F");
    QTest::newRow("a character beyond U+FFFF") << QStringLiteral("DOUBLESTRUCK\"") + doubleStruckX
            + QLatin1Char('"') << QStringLiteral("<mml:mi>") + doubleStruckX + QStringLiteral("</mml:mi>");
    // Each character takes two QChars, so the text is four long. A split by QChar would leave the
    // halves 0xD835 and 0xDD4F, neither of which may stand alone.
    QTest::newRow("first and last character beyond U+FFFF")
        << QStringLiteral("ABVECTOR\"") + doubleStruckX + doubleStruckX + QLatin1Char('"')
        << QStringLiteral("<mml:mrow><mml:mi>") + doubleStruckX + QStringLiteral("</mml:mi><mml:mi>")
            + doubleStruckX + QStringLiteral("</mml:mi></mml:mrow>");
}

void TestMathMl::tokenTextsAreEscaped()
{
    QFETCH(QString, tree);
    QFETCH(QString, markup);
    const QString converted = this->markup(this->tree(tree));
    QCOMPARE(converted, markup);
    // The exact comparison alone would accept an expected text that is itself broken XML; the
    // check returns an empty text when it finds no error.
    const QString error = mathMlFragmentError(converted);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMathMl::matrix_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("markup");
    // Each cell holds the number of its position in the cell list.
    // clang-format off
    QTest::newRow("3 by 2") << "BBB BBB" << table({ { "0", "4" }, { "1", "5" }, { "2", "6" } });
    QTest::newRow("a blank after the last column") << "BBB BBB " << table({ { "0", "4" }, { "1", "5" }, { "2", "6" } });
    QTest::newRow("two blanks between columns") << "BBB  BBB  " << table({ { "0", "5" }, { "1", "6" }, { "2", "7" } });
    QTest::newRow("two by two") << "BB BB" << table({ { "0", "3" }, { "1", "4" } });
    QTest::newRow("three columns") << "BB BB BB" << table({ { "0", "3", "6" }, { "1", "4", "7" } });
    // A column counts once a blank closes it. Without one there are no columns, whereas "BB "
    // below has one.
    QTest::newRow("one column, no blank: an empty table") << "BBB" << table({});
    QTest::newRow("one column and a blank") << "BB " << table({ { "0" }, { "1" } });
    QTest::newRow("empty list") << "" << table({});
    QTest::newRow("blanks only") << "  " << table({});
    // The third row looks two places after each column's start. From 0 that is position 2, the
    // blank, so the cell is empty; from 3 it is position 5.
    QTest::newRow("a short column: its missing cell falls on the blank") << "BB BBB " << table({ { "0", "3" }, { "1", "4" }, { "", "5" } });
    // The closed column has two cells, so the table has two rows and position 5 is left out.
    QTest::newRow("a longer last column is cut to the longest closed one") << "BB BBB" << table({ { "0", "3" }, { "1", "4" } });
    // The last column starts at 4, the end of the list; rows two and three would need positions 5
    // and 6 and stay empty.
    QTest::newRow("a short last column: cells past the list are empty") << "BBB B" << table({ { "0", "4" }, { "1", "" }, { "2", "" } });
    QTest::newRow("a leading blank: the first column starts after it") << " BB BB" << table({ { "1", "4" }, { "2", "5" } });
    QTest::newRow("no-space marks are neither cells nor separators") << "BB!BB" << table({});
    // clang-format on
}

void TestMathMl::matrix()
{
    QFETCH(QString, pattern);
    QFETCH(QString, markup);
    QCOMPARE(this->markup(m_build->list({ m_build->matrix(pattern) })), markup);
}

void TestMathMl::deepNestingGivesValidMarkup()
{
    // A tree far deeper than any typed text gives markup without
    // exhausting the stack; the innermost levels are left out whole.
    const RyETokenList root = nestedBrackets(*m_build, 100000);
    const QString converted = markup(root);
    // The outermost fence must be there and the x at the centre must not, which shows that the cut
    // happens at the inner end.
    QVERIFY(converted.startsWith(QLatin1String("<mml:mfenced open=\"(\"")));
    QVERIFY(!converted.contains(QLatin1String("<mml:mi>x</mml:mi>")));
    const QString error = mathMlFragmentError(converted);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMathMl)
#include "tst_mathml.moc"
