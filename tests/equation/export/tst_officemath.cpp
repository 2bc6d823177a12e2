/*
 * Checks the Office MathML text that equation tokens, token lists and whole equations convert to,
 * against expected strings compared exactly and a well-formedness check. The data functions hold
 * rows of token trees written as text; TreeBuilder turns a description into tokens, and the test
 * function converts them, through convert() for a list or GetOMML() for a single token. The last
 * tests start from typed text instead and go through the parser in RyEquation6. Factory, builder,
 * options and span formats are shared members that init() makes anew, so a test may change them
 * freely before it converts. A token finds its styling by formatIndex in m_formats, and the
 * conversion reports the index it used last through a reference argument.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"
#include "equation/RyStrikeOutInfo.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"
#include "equation/export/ExportCorpus.h"
#include "equation/export/XmlCheck.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// Numbers, the argument separator and the font sizes follow the system
// locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

// The run styling of the fixture's format 0 (15-pt Arial, black, regular)
// at the divisor 1.5, and of the same font where the token's class makes it
// the mathematics font.
const char arialOpening[] = "<span style='font-size:10pt;font-family:\"Arial\";'>";
const char mathOpening[] = "<span style='font-size:10pt;font-family:\"Cambria Math\";'>";

// An expected text written in UTF-8, with {dec} for the locale's decimal
// sign, {sep} for its argument separator, {o} and {c} for the run opening
// and closing of format 0, {m} for that opening in the mathematics font,
// {bo} and {bc} for them bold.
QString expected(const char* text)
{
    // The replacements need no particular order: no placeholder is part of another, since the b in
    // {bo} stands between the brace and the o, and none of the inserted texts contains a
    // placeholder. Text without placeholders passes through unchanged.
    QString result = QString::fromUtf8(text);
    result.replace(QLatin1String("{dec}"), ryDecimalComma() ? QLatin1String(",") : QLatin1String("."));
    // The argument separator moves with the decimal sign: where the comma is the decimal sign the
    // separator is a semicolon, otherwise a comma, so the two never coincide.
    result.replace(QLatin1String("{sep}"), ryDecimalComma() ? QLatin1String(";") : QLatin1String(","));
    // The bold tag stands outside the span, so {bc} has to close the span first and the bold tag
    // second. An expected text that pairs {bo} with {c} would leave the bold tag open.
    result.replace(QLatin1String("{bo}"), QLatin1String("<b>") + QLatin1String(arialOpening));
    result.replace(QLatin1String("{bc}"), QLatin1String("</span></b>"));
    result.replace(QLatin1String("{o}"), QLatin1String(arialOpening));
    result.replace(QLatin1String("{m}"), QLatin1String(mathOpening));
    result.replace(QLatin1String("{c}"), QLatin1String("</span>"));
    // The head of a one-column matrix as a COLUMN token writes it. Unlike the head built in
    // matrix_data() it has no control properties, so the two cannot be exchanged.
    result.replace(QLatin1String("{column}"),
        QLatin1String("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"1\"/><m:mcJc m:val=\"center\"/>"
                      "</m:mcPr></m:mc></m:mcs></m:mPr>"));
    return result;
}

} // namespace

// Qt Test calls init() before each test function and again before each of its data rows, while a
// data function runs before the init() of its own rows. A data function therefore must not build
// tokens or read the fixture's members; its rows carry tree descriptions as text, which the test
// function builds after init() has run.
class TestOfficeMath : public QObject
{
    Q_OBJECT
private slots:
    void init();

    // Qt Test pairs a data function with its test by name alone: the slot with the suffix _data
    // fills the table and the slot without it runs once per row. Renaming one of a pair without
    // the other leaves the test without its rows.
    void wellFormednessCheck_data();
    void wellFormednessCheck();

    void listWalk_data();
    void listWalk();
    void previousTextOnlyInAbsorbingTokens();

    void runStyle_data();
    void runStyle();
    void lastFormatIndexIsThatOfTheRunOpenedLast();
    void formatOutsideTheSpanFormatsTakesTheOptionsFont();
    void shrinkingChangesTheSizeAlone();

    void tokens_data();
    void tokens();
    void vectorStyles_data();
    void vectorStyles();
    void tokenTextsAreEscaped_data();
    void tokenTextsAreEscaped();

    void brackets_data();
    void brackets();
    void permutationsAndCombinations_data();
    void permutationsAndCombinations();
    void bigOperators_data();
    void bigOperators();
    void matrix_data();
    void matrix();
    void styledMatrix();
    void evaluationBarOperation();

    void isNumberFraction_data();
    void isNumberFraction();

    void equationFromPlainAndFormattedText();
    void structuresFromFormattedText_data();
    void structuresFromFormattedText();
    void corpusIsWellFormed();

private:
    // Builds through the current m_build, so it can be called only after init(). In test functions
    // that fetch a column named tree, the local variable hides this method and the call has to be
    // written with this.
    RyETokenList tree(const QString& description) { return m_build->tree(description); }
    // The list converted with the fixture's span formats, between two empty
    // texts unless told.
    QString convert(const RyETokenList& list, double size = 1.5, int* lastFormatIndex = nullptr,
        const QString& open = QString(), const QString& close = QString()) const
    {
        // Starts at -2 so that a conversion that opens no styled run hands back a value of its
        // own: -1 is what the tests set for a token without a format, and 0 and above are
        // positions in m_formats.
        int last = -2;
        const RyStrikeOutInfo strikeOut;
        const QString markup = list.GetOMML(open, close, *m_options, last, m_formats, strikeOut, size);
        // The index is copied out after the conversion, so the caller's earlier value has no
        // influence on it. A test that passes 0 and reads -2 back learns that no run was opened.
        if (lastFormatIndex)
            *lastFormatIndex = last;
        return markup;
    }

    // Declared before m_build, which is constructed from it. Members are destroyed in reverse
    // order, so when the test object ends the builder goes before the factory.
    std::unique_ptr<RyETokenFactory> m_factory;
    std::unique_ptr<TreeBuilder> m_build;
    std::unique_ptr<RyEOptions> m_options;
    // Indexed by a token's formatIndex, so the order of the entries is part of the expected texts.
    // At the divisor 1.5 entry 0 gives 15 / 1.5 = 10 pt, entry 1 gives 11 / 1.5 = 7.333333 pt and
    // entry 2 gives 9 / 1.5 = 6 pt.
    QList<RyFontColor> m_formats;
};

// Gives each test function and each row a fresh fixture, so that an option changed by one row,
// such as DoubleCaps in vectorStyles(), cannot reach the next. PermCombStyle and IntegralStyle are
// not set here: the tests that run through their styles set them, and elsewhere the value from the
// RyEOptions constructor holds.
void TestOfficeMath::init()
{
    m_factory = std::make_unique<RyETokenFactory>();
    m_build = std::make_unique<TreeBuilder>(*m_factory);
    m_options = std::make_unique<RyEOptions>(EP_TEXT);
    // No class of token is drawn bold or italic of its own accord, and a
    // Greek letter keeps its span's colour, so that a run's styling is its
    // span format's unless a row says otherwise.
    m_options->VariablesItalic = false;
    m_options->VariablesBold = false;
    m_options->FunctionsItalic = false;
    m_options->FunctionsBold = false;
    m_options->UnitsItalic = false;
    m_options->UnitsBold = false;
    m_options->GreekItalic = false;
    m_options->GreekBold = false;
    m_options->UseOneFont = true;
    // Style 0 makes a two-capital vector a plain run and a lower-case vector a bold letter without
    // an accent. vectorStyles() overrides both options row by row.
    m_options->DoubleCaps = 0;
    m_options->DisplayVect = 0;
    m_formats = {
        { QFont(QStringLiteral("Arial"), 15, QFont::Normal), QColor(Qt::black) },
        { QFont(QStringLiteral("Arial"), 11), QColor(Qt::black) },
        { QFont(QStringLiteral("Times New Roman"), 9, QFont::Bold, true), QColor(Qt::blue) },
    };
}

// The rows fix what officeMathFragmentError() accepts and refuses. The other tests take an empty
// error text as their verdict on the markup, so a checker that let everything through would make
// that half of them worthless.
void TestOfficeMath::wellFormednessCheck_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("wellFormed");
    // clang-format off
    QTest::newRow("runs") << "<m:r>x</m:r><m:r>y</m:r>" << true;
    QTest::newRow("HTML styling") << "<b><i><span style='font-size:6pt;'><m:r>x</m:r></span></i></b>" << true;
    // XML itself predefines just five entities, and the no-break space is not among them. The
    // checker has to know this one, because the converter writes it for a blank; the row with
    // another named space below shows that the allowance goes no further.
    QTest::newRow("a no-break space") << "<m:r>&nbsp;</m:r>" << true;
    QTest::newRow("an m:val attribute") << "<m:chr m:val=\"&quot;\"/>" << true;
    // Some tokens are written with MathML elements in between, such as the comparison signs, long
    // division and the row under a vector arrow, so this prefix has to count as declared too.
    QTest::newRow("MathML") << "<mml:mo>&gt;</mml:mo>" << true;
    // Bare text between elements has to pass, as the list conversion puts an asterisk outside any
    // run between two adjacent numbers.
    QTest::newRow("text beside elements") << "<m:r>1</m:r>*<m:r>2</m:r>" << true;
    // No markup at all is valid, since a number of token types write nothing.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("another HTML element") << "<p>x</p>" << false;
    QTest::newRow("an undeclared prefix") << "<w:r>x</w:r>" << false;
    // The prefix alone is not enough: here it is bound to a foreign namespace, so a check that
    // looked at the element's written name would wrongly accept it. The next row does the same for
    // a span, which must stand in no namespace.
    QTest::newRow("m: in another namespace") << "<m:r xmlns:m=\"urn:other\">x</m:r>" << false;
    QTest::newRow("a span in a namespace") << "<span xmlns=\"urn:other\">x</span>" << false;
    QTest::newRow("an unknown entity") << "<m:r>&ensp;</m:r>" << false;
    QTest::newRow("a raw &") << "<m:r>R&D</m:r>" << false;
    QTest::newRow("unclosed") << "<m:r><span>x</m:r>" << false;
    // clang-format on
}

void TestOfficeMath::wellFormednessCheck()
{
    QFETCH(QString, fragment);
    QFETCH(bool, wellFormed);
    // Compares just whether there is an error, so the wording of the checker's messages can change
    // without touching the rows.
    QCOMPARE(officeMathFragmentError(fragment).isEmpty(), wellFormed);
}

// The rows follow the list conversion from token to token. Markup already produced is held back as
// the possible base of the next token: a power, a subscript or an evaluation bar takes it into
// itself, and any other token lets it be written as it stands. The opening and closing texts go
// around the result.
void TestOfficeMath::listWalk_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("no-space marks only") << R"(NOSPACE"!!" NOSPACE"!!")" << "<m:sub><m:r>" << "</m:r></m:sub>"
        << "<m:sub><m:r></m:r></m:sub>";
    // The opening and closing texts are written even when there is nothing between them, which is
    // how an empty radicand or exponent comes out as an empty run.
    QTest::newRow("an empty list") << "" << "<m:r>" << "</m:r>" << "<m:r></m:r>";
    // Two numbers side by side need a visible product sign: without the asterisk 12 and 5 would
    // read as 125. It is plain text between the two runs and not a run of its own.
    QTest::newRow("adjacent numbers") << R"(NUMBER"12" NUMBER"5")" << "" << ""
        << "<m:r>12</m:r>*<m:r>5</m:r>";
    // The no-space mark writes nothing and does not part the numbers either, so the asterisk still
    // appears. An implementation that looked just at the entry directly before the 5 would miss
    // it.
    QTest::newRow("numbers across a no-space mark") << R"(NUMBER"12" NOSPACE"!!" NUMBER"5")" << "" << ""
        << "<m:r>12</m:r>*<m:r>5</m:r>";
    QTest::newRow("a number and a variable") << R"(NUMBER"2" VARIABLE"x")" << "" << ""
        << "<m:r>2</m:r><m:r>x</m:r>";
    // The base moves instead of being copied: the run with z stands inside the power and no longer
    // in front of it.
    QTest::newRow("a power takes its base") << R"(VARIABLE"z" POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power first has an empty base") << R"(POWER"^"[NUMBER"3"] VARIABLE"z")" << "" << ""
        << "<m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup><m:r>z</m:r>";
    // The opening bracket writes nothing but still cuts the power off from z. The letter is
    // written on its own and the power's base stays empty, instead of reaching back across the
    // bracket.
    QTest::newRow("a power after an opening bracket") << R"(VARIABLE"z" OPEN"(" POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:r>z</m:r><m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power with an empty exponent") << R"(VARIABLE"z" POWER"^")" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r></m:r></m:sup></m:sSup>";
    // A finished power is not offered as a base. The first power takes z, and the second, finding
    // nothing left to take, gets an empty base instead of wrapping the first.
    QTest::newRow("a power after a power") << R"(VARIABLE"z" POWER"^"[NUMBER"2"] POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r><m:r>2</m:r></m:r></m:sup></m:sSup>"
           "<m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    // Just the 2 becomes the base. The asterisk between the two numbers is decided before the
    // power takes its base and stays outside, giving 1 * 2 to the n and not the product raised to
    // n.
    QTest::newRow("a power over a number after a number") << R"(NUMBER"1" NUMBER"2" POWER"^"[VARIABLE"n"])"
        << "" << "" << "<m:r>1</m:r>*<m:sSup><m:e><m:r>2</m:r></m:e><m:sup><m:r><m:r>n</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a subscript takes its base") << R"(VARIABLE"x" SUBSCRIPT"\\"[NUMBER"1"] ADD"+")" << "" << ""
        << "<m:sSub><m:e><m:r>x</m:r></m:e><m:sub><m:r><m:r>1</m:r></m:r></m:sub></m:sSub><m:r>+</m:r>";
    // The base is wrapped twice: in a delimiter with an empty opening character and a bar as the
    // closing one, and that in a subscript which carries the limit, here 0.
    QTest::newRow("an evaluation bar takes its base") << R"(VARIABLE"F" CODEDRAW2"@"[NUMBER"0"])" << "" << ""
        << "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
           "<m:e><m:r>F</m:r></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>";
    QTest::newRow("an evaluation bar first") << R"(CODEDRAW2"@"[NUMBER"0"])" << "" << ""
        << "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
           "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>";
    // A null entry must not stop the conversion. It writes nothing, but unlike the no-space mark
    // between two numbers it breaks the link to what stands before, so the power after it has an
    // empty base.
    QTest::newRow("a null entry") << R"(VARIABLE"a" null POWER"^"[NUMBER"2"])" << "" << ""
        << "<m:r>a</m:r><m:sSup><m:e></m:e><m:sup><m:r><m:r>2</m:r></m:r></m:sup></m:sSup>";
    // clang-format on
}

void TestOfficeMath::listWalk()
{
    QFETCH(QString, tree);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, markup);
    // The local variable fetched above has the same name as the method, hence the explicit this.
    const QString converted = convert(this->tree(tree), 1.5, nullptr, open, close);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::previousTextOnlyInAbsorbingTokens()
{
    // Every type, with texts and child lists that give most branches
    // something to write: only a power, a subscript and the evaluation bar
    // write the previous text, and each of them says so.
    const QString previous = QStringLiteral("<m:r>PREVIOUS</m:r>");
    // The range begins below zero and ends above the type count, so that values that name no known
    // type are converted too; these must neither take the previous text nor produce broken markup.
    for (int type = -1; type <= RyETokenTypeCount + 1; ++type) {
        // The evaluation bar is not a type of its own: it is TK_CODEDRAW2 with the text @. Both
        // texts are needed to show that the same type takes the base with one and leaves it with
        // the other.
        for (const QString& text : { QStringLiteral("x"), QStringLiteral("@") }) {
            RyEToken* token = m_build->tokenOfType(type, text);
            token->firstList = tree(QStringLiteral("NUMBER\"1\""));
            token->secondList = tree(QStringLiteral("NUMBER\"2\""));
            const bool absorbing = type == TK_POWER || type == TK_SUBSCRIPT
                || (type == TK_CODEDRAW2 && text == QLatin1String("@"));
            // Set to the opposite of what is expected, so that a converter that forgets to write
            // the flag fails. For a number the expected value is false and the flag goes in as
            // true.
            bool absorbed = !absorbing; // the converter clears it
            int last = -2;
            const QString markup
                = token->GetOMML(previous, absorbed, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
            // The text and the markup are filled in by one call with two arguments. Chained single
            // calls would look for place markers again in what was just inserted, and a percent
            // sign in the text could then be replaced.
            const QString row = QStringLiteral("type %1, text %2: %3").arg(type).arg(text, markup);
            QVERIFY2(absorbed == absorbing, qPrintable(row));
            // The flag and the text have to agree. A caller that goes by the flag would lose the
            // base if it were set without the text being written, and would write it twice in the
            // opposite case.
            QVERIFY2(markup.contains(previous) == absorbing, qPrintable(row));
            QVERIFY2(officeMathFragmentError(markup).isEmpty(), qPrintable(row));
        }
    }
}

// Each row is one font, colour and divisor with the run expected around the number 2. The tags
// always nest in the same order: bold outermost, then italic, then the span with size, family and
// colour.
void TestOfficeMath::runStyle_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("markup");
    const QFont arial(QStringLiteral("Arial"), 15, QFont::Normal);
    const QColor black(Qt::black);
    const QString arialRun = expected("{o}<m:r>2</m:r>{c}");
    // The two weights used below bracket the point at which a run becomes bold: 57 still gives the
    // plain run and 63 already has the bold tag.
    const auto weighted = [](int weight) { return QFont(QStringLiteral("Arial"), 15, weight); };
    // QFont reports an oblique style as italic, so this font has to come out with the italic tag
    // although it was never set to italic.
    QFont oblique = arial;
    oblique.setStyle(QFont::StyleOblique);
    const double infinity = std::numeric_limits<double>::infinity();

    // clang-format off
    QTest::newRow("15 pt over 1.5") << arial << black << 1.5 << arialRun;
    // The quotient 7.3333… is written with six decimals and the locale's decimal sign. The next
    // row, 12 / 1.5 = 8, shows that a whole result has neither a sign nor trailing zeros.
    QTest::newRow("11 pt over 1.5") << QFont(QStringLiteral("Arial"), 11) << black << 1.5
        << expected("<span style='font-size:7{dec}333333pt;font-family:\"Arial\";'><m:r>2</m:r></span>");
    QTest::newRow("12 pt over 1.5") << QFont(QStringLiteral("Arial"), 12) << black << 1.5
        << "<span style='font-size:8pt;font-family:\"Arial\";'><m:r>2</m:r></span>";
    QTest::newRow("over 1") << arial << black << 1.0
        << "<span style='font-size:15pt;font-family:\"Arial\";'><m:r>2</m:r></span>";
    QTest::newRow("weight 57") << weighted(57) << black << 1.5 << arialRun;
    QTest::newRow("weight 63") << weighted(63) << black << 1.5 << expected("<b>{o}<m:r>2</m:r>{c}</b>");
    QTest::newRow("bold") << weighted(QFont::Bold) << black << 1.5 << expected("<b>{o}<m:r>2</m:r>{c}</b>");
    QTest::newRow("italic") << QFont(QStringLiteral("Arial"), 15, QFont::Normal, true) << black << 1.5
        << expected("<i>{o}<m:r>2</m:r>{c}</i>");
    QTest::newRow("oblique") << oblique << black << 1.5 << expected("<i>{o}<m:r>2</m:r>{c}</i>");
    // A colour is written just when it differs from black, as lower-case hexadecimal after the
    // family. The rows with plain black have no colour part at all.
    QTest::newRow("blue") << arial << QColor(Qt::blue) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#0000ff;'><m:r>2</m:r></span>";
    QTest::newRow("red") << arial << QColor(255, 0, 0) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#ff0000;'><m:r>2</m:r></span>";
    // QColor's own comparison also looks at the colour model, so this black is not equal to
    // Qt::black. It still must count as black and write no colour, which a plain comparison of the
    // two objects would get wrong.
    QTest::newRow("black given as HSV") << arial << QColor::fromHsv(0, 0, 0) << 1.5 << arialRun;
    // The transparency decides whether the colour counts as plain black, but is not itself
    // written: an alpha of 128 brings out the colour part, which then holds just the three zero
    // channels.
    QTest::newRow("black, half transparent") << arial << QColor(0, 0, 0, 128) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#000000;'><m:r>2</m:r></span>";
    // An invalid QColor counts as no wish for a colour and gives the same run as black.
    QTest::newRow("no colour") << arial << QColor() << 1.5 << arialRun;
    QTest::newRow("bold italic blue 9-pt Times New Roman")
        << QFont(QStringLiteral("Times New Roman"), 9, QFont::Bold, true) << QColor(Qt::blue) << 1.5
        << "<b><i><span style='font-size:6pt;font-family:\"Times New Roman\";color:#0000ff;'>"
           "<m:r>2</m:r></span></i></b>";
    // The style attribute is delimited by apostrophes, so an apostrophe in the family name has to
    // become a character reference or it would end the attribute early. The ampersand and the
    // angle bracket are escaped as XML demands, while double quotes may stay inside such an
    // attribute.
    QTest::newRow("a family with an apostrophe, & and <")
        << QFont(QStringLiteral("O'Neil & <Sons> \"Serif\""), 15) << black << 1.5
        << "<span style='font-size:10pt;font-family:\"O&#39;Neil &amp; &lt;Sons&gt; \"Serif\"\";'>"
           "<m:r>2</m:r></span>";
    // A divisor that is zero, negative, infinite or not a number is treated as 1 and leaves 15 pt
    // as it is. Plain division would give an infinite size, -10 pt, 0 or no number at all.
    for (const double size : { 0.0, -1.5, infinity, -infinity, std::nan("") })
        QTest::addRow("divisor %g counts as 1", size) << arial << black << size
            << "<span style='font-size:15pt;font-family:\"Arial\";'><m:r>2</m:r></span>";
    // clang-format on
}

void TestOfficeMath::runStyle()
{
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    QFETCH(double, size);
    QFETCH(QString, markup);
    // The font under test sits at index 1 behind an empty entry, so a converter that always took
    // the first format would show at once. This replaces the fixture's formats for the current row
    // alone, since init() restores them.
    m_formats = { { QFont(), QColor() }, { font, color } };
    RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), 1);
    int last = -2;
    const QString converted = convert(m_build->list({ number }), size, &last);
    QCOMPARE(converted, markup);
    // The index reported back is the one whose run was opened, even where the font and colour are
    // plain.
    QCOMPARE(last, 1);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

// The index passed by reference is written when a styled run is opened and never set back when the
// run closes. The cases below tell apart a token without a format, a format followed by none,
// nested runs and a child list that is skipped.
void TestOfficeMath::lastFormatIndexIsThatOfTheRunOpenedLast()
{
    int last = 0;
    // A token without a format leaves it alone.
    QCOMPARE(convert(tree(R"(VARIABLE"a" ADD"+")"), 1.5, &last), QStringLiteral("<m:r>a</m:r><m:r>+</m:r>"));
    // Still the starting value from convert(), and not the 0 this variable held before the call.
    QCOMPARE(last, -2);

    // An unstyled token after a styled one of format 2.
    RyETokenList list = m_build->list({ TreeBuilder::formatted(m_build->variable(QStringLiteral("a")), 2),
        m_build->token(TK_ADD, QStringLiteral("+")) });
    QCOMPARE(convert(list, 1.5, &last),
        QStringLiteral("<b><i><span style='font-size:6pt;font-family:\"Times New Roman\";color:#0000ff;'>"
                       "<m:r>a</m:r></span></i></b><m:r>+</m:r>"));
    // The plus sign has no format and leaves the 2 in place; it neither resets the index nor
    // inherits the styling of the letter before it.
    QCOMPARE(last, 2);

    // A styled power over a styled base and exponent: the power's opening
    // comes before its exponent's, and the runs nest.
    RyEToken* power = TreeBuilder::formatted(
        m_build->power({ TreeBuilder::formatted(m_build->number(QStringLiteral("3")), 1) }), 0);
    list = m_build->list({ TreeBuilder::formatted(m_build->variable(QStringLiteral("z")), 2), power });
    const QString markup = convert(list, 1.5, &last);
    QCOMPARE(markup,
        expected("{o}<m:sSup><m:e><b><i><span style='font-size:6pt;font-family:\"Times New Roman\";"
                 "color:#0000ff;'><m:r>z</m:r></span></i></b></m:e><m:sup><m:r>"
                 "<span style='font-size:7{dec}333333pt;font-family:\"Arial\";'><m:r>3</m:r></span>"
                 "</m:r></m:sup></m:sSup>{c}"));
    // The runs are opened in the order 2 for the base, 0 for the power and 1 for its exponent, so
    // 1 remains. That the power's run is the last to close, and the first in the text, makes no
    // difference.
    QCOMPARE(last, 1);
    QCOMPARE(officeMathFragmentError(markup), QString());

    // A mark that names no accent leaves its list unconverted: the styled
    // letter under it opens no run.
    list = m_build->list({ m_build->token(TK_MODIFIER, QStringLiteral("^"),
        { TreeBuilder::formatted(m_build->variable(QStringLiteral("x")), 1) }) });
    QCOMPARE(convert(list, 1.5, &last), QString());
    QCOMPARE(last, -2);
}

void TestOfficeMath::formatOutsideTheSpanFormatsTakesTheOptionsFont()
{
    m_options->Font = QFont(QStringLiteral("Georgia"), 18);
    m_options->FontColor = QColor(0, 128, 0);
    // With three formats the valid indices are 0 to 2. Tried are the first one past the end, one
    // far beyond it, and a negative one other than -1, which means no format. Each must fall back
    // to the font of the options, 18 / 1.5 = 12 pt, without reading outside the list.
    for (const int index : { 3, 1000, -2 }) {
        RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), index);
        int last = 0;
        QCOMPARE(convert(m_build->list({ number }), 1.5, &last),
            QStringLiteral("<span style='font-size:12pt;font-family:\"Georgia\";color:#008000;'>"
                           "<m:r>2</m:r></span>"));
        // The index is reported as the token has it and is not corrected to a valid one.
        QCOMPARE(last, index);
    }
}

void TestOfficeMath::shrinkingChangesTheSizeAlone()
{
    // A bold italic exponent: shrinking by its script level makes the size
    // smaller and leaves the tags, so the closing fits either opening.
    RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), 2);
    // The level on which the last argument of styleOMMLStart() acts. The same token is opened
    // twice below, once without and once with the shrinking, so that nothing but the size can
    // differ.
    number->powerParamLevel = 1;
    int last = -2;
    const QString full = number->styleOMMLStart(*m_options, last, m_formats, 1.0, false);
    const QString shrunk = number->styleOMMLStart(*m_options, last, m_formats, 1.0, true);
    QCOMPARE(full,
        QStringLiteral("<b><i><span style='font-size:9pt;font-family:\"Times New Roman\";color:#0000ff;'>"));
    QVERIFY(shrunk.startsWith(QLatin1String("<b><i><span style='font-size:")));
    QVERIFY(shrunk.endsWith(QLatin1String("pt;font-family:\"Times New Roman\";color:#0000ff;'>")));
    // Fixes that the size changes but not to what value, as the prefix and suffix checks above
    // cover everything around the number. The factor can be tuned without breaking this test.
    QVERIFY2(shrunk != full, qPrintable(shrunk));
    // The closing takes no shrink flag and so cannot know how the run was opened. That works as
    // long as shrinking adds or drops no tag.
    QCOMPARE(number->styleOMMLEnd(*m_options, last, m_formats), QStringLiteral("</span></i></b>"));
    QCOMPARE(last, 2);
}

void TestOfficeMath::tokens_data()
{
    // One token converted on its own, without and with format 0; where the
    // two columns differ only by the run styling around the whole, the
    // styled column is left out ("{o}{plain}{c}").
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("styled");
    // Whether the token takes the markup before it as its base. It is true just for the rows with
    // a power, a subscript or the evaluation bar, and tokens() checks the flag along with the
    // text.
    QTest::addColumn<bool>("absorbs");

    // A null styled text and an empty one mean different things: null stands for the plain markup
    // inside the run of format 0, empty for a token that writes nothing even with a format. The
    // placeholders of the styled text are expanded first and {plain} afterwards, since expected()
    // leaves that name alone.
    const auto row = [](const char* name, const char* tree, const char* plain, const char* styled,
                         bool absorbs = false) {
        // "{plain}" in the styled column stands for the plain markup.
        QString withStyle = styled ? expected(styled) : expected("{o}{plain}{c}");
        withStyle.replace(QLatin1String("{plain}"), expected(plain));
        QTest::newRow(name) << QString::fromUtf8(tree) << expected(plain) << withStyle << absorbs;
    };
    // clang-format off
    row("error", R"(ERROR"x")", "", "");
    // A type the converter does not know writes a fixed word and takes no styling, so both columns
    // are spelled out instead of using the null shorthand.
    row("type 61", R"(TYPE61"x")", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("type 60", R"(TYPE60)", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("a negative type", R"(TYPE-1)", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    // The point of the stored number becomes the locale's decimal sign, wherever it occurs; the
    // next row has two of them.
    row("number", R"(NUMBER"0.125")", "<m:r>0{dec}125</m:r>", nullptr);
    row("number with two points", R"(NUMBER"1.2.3")", "<m:r>1{dec}2{dec}3</m:r>", nullptr);
    row("power first", R"(POWER"^"[NUMBER"2"])",
        "<m:sSup><m:e></m:e><m:sup><m:r><m:r>2</m:r></m:r></m:sup></m:sSup>", nullptr, true);
    row("power with an empty exponent", R"(POWER"^")",
        "<m:sSup><m:e></m:e><m:sup><m:r></m:r></m:sup></m:sSup>", nullptr, true);
    row("function", R"(FUNCTION"sin")", "<m:r>sin</m:r>", nullptr);
    // The last two characters of the name are cut off and -1 is written as a separate exponent:
    // cos-1 becomes cos with the superscript -1. A name of just two characters, as in the next
    // row, is kept whole instead of being cut to nothing.
    row("inverse function", R"(ARCSINCOSTAN"cos-1")",
        "<m:sSup><m:e>cos</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>", nullptr);
    row("inverse function of two characters", R"(ARCSINCOSTAN"co")",
        "<m:sSup><m:e>co</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>", nullptr);
    row("square root", R"(SQRT[VARIABLE"x"])",
        "<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e><m:r><m:r>x</m:r></m:r></m:e></m:rad>",
        nullptr);
    row("empty square root", R"(SQRT)",
        "<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e><m:r></m:r></m:e></m:rad>", nullptr);
    // The first child list is the radicand and the second the degree, but the markup has the
    // degree first. Without a degree, as for the square root above, the degree element stays in
    // place, empty and marked as hidden.
    row("root with a degree", R"(ROOT[VARIABLE"x"][NUMBER"3"])",
        "<m:rad><m:radPr></m:radPr><m:deg><m:r><m:r>3</m:r></m:r></m:deg><m:e><m:r><m:r>x</m:r></m:r></m:e></m:rad>",
        nullptr);
    row("root base", R"(ROOTBASE"x")", "TK_ROOTBASE", "TK_ROOTBASE");
    row("Lim", R"(CODEDRAW2"Lim"[VARIABLE"x"])", "", "");
    row("integral written out", R"(CODEDRAW2"integral"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])", "", "");
    // With a format the markup is the same as without: the bar has no run of its own, and just its
    // base and limit could bring styling with them.
    row("evaluation bar", R"(CODEDRAW2"@"[NUMBER"0"])",
        "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
        "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>",
        "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
        "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>", true);
    // The text of the token is ignored and the locale's argument separator written, so the result
    // depends on the locale and not on what was stored.
    row("separator", R"(SEPARATOR"|")", "<m:r>{sep}</m:r>", nullptr);
    row("unit", R"(UNIT"cm")", "<m:r>cm</m:r>", nullptr);
    // With a format the class of the token changes the run: the family becomes the mathematics
    // font and the run is bold, although format 0 is a regular Arial. Without a format neither
    // appears.
    row("symbol", R"(SYMBOL"≤")", "<m:r>≤</m:r>", "<b>{m}<m:r>≤</m:r>{c}</b>");
    row("spaced symbol", R"(SPACEDSYMBOL"∈")", "<m:r>∈</m:r>", "<b>{m}<m:r>∈</m:r>{c}</b>");
    // The line break inside the tag is part of the expected text, which is compared exactly; to an
    // XML parser it is ordinary white space between the name and its attribute.
    row("Greek letter", R"(GREEK"α")",
        "<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>α</span></m:r>",
        "{m}<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>α</span></m:r>{c}");
    // For an accent the run styling goes around the control properties and not around the whole.
    // The accent is given as a combining character, except for the hat in the next row, which
    // leaves it out because the hat is the default accent of Office MathML.
    row("bar", R"(MODIFIER"_"[VARIABLE"x"])",
        "<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>",
        "<m:acc><m:accPr><m:chr m:val=\"\u0305\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>");
    row("hat", R"(MODIFIER"^^"[VARIABLE"x"])",
        "<m:acc><m:accPr><m:ctrlPr></m:ctrlPr></m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>",
        "<m:acc><m:accPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>");
    row("dot", R"(MODIFIER":"[VARIABLE"x"])",
        "<m:acc><m:accPr><m:chr m:val=\"\u0307\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>",
        "<m:acc><m:accPr><m:chr m:val=\"\u0307\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><m:r><m:r>x</m:r></m:r></m:e></m:acc>");
    row("two dots over nothing", R"(MODIFIER"::")",
        "<m:acc><m:accPr><m:chr m:val=\"\u0308\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><m:r></m:r></m:e></m:acc>",
        "<m:acc><m:accPr><m:chr m:val=\"\u0308\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><m:r></m:r></m:e></m:acc>");
    // A single caret names no accent, the hat being two of them, and the token then writes
    // nothing, not even its content.
    row("one caret", R"(MODIFIER"^"[VARIABLE"x"])", "", "");
    row("plus", R"(ADD"plus")", "<m:r>+</m:r>", nullptr);
    row("minus", R"(SUBTRACT"−")", "<m:r>-</m:r>", nullptr);
    row("slash left over", R"(DIVIDE"/")", "<m:r>÷</m:r>", nullptr);
    row("slash without one reading", R"(RAW"/")", "<m:r>÷</m:r>", nullptr);
    row("division sign", R"(DIVIDE"÷")", "<m:r>÷</m:r>", nullptr);
    row("multiplication", R"(MULTIPLY"·")", "<m:r>·</m:r>", "{m}<m:r>·</m:r>{c}");
    row("raw text", R"(RAW"abc")", "<m:r>abc</m:r>", nullptr);
    row("quoted text", R"(QUOTED"\"area\"")", "<m:r>\"area\"</m:r>", nullptr);
    // A blank is written as a no-break space, since a run holding just an ordinary space could be
    // dropped or collapsed by the reader.
    row("blank", R"(SPACE" ")", "<m:r>&nbsp;</m:r>", nullptr);
    row("no-space mark", R"(NOSPACE"!!")", "", "");
    row("opening bracket", R"(OPEN"(")", "", "");
    // The raw string needs a delimiter of its own here, because the description contains a closing
    // bracket followed by a quotation mark, which would end an undelimited one.
    row("closing bracket", R"-(CLOSE")")-", "", "");
    row("opening logical bracket", R"(OPENLOGICAL"(")", "", "");
    row("closing logical bracket", R"-(CLOSELOGICAL")")-", "", "");
    row("variable", R"(VARIABLE"x")", "<m:r>x</m:r>", nullptr);
    row("subscript first", R"(SUBSCRIPT"\\"[NUMBER"1"])",
        "<m:sSub><m:e></m:e><m:sub><m:r><m:r>1</m:r></m:r></m:sub></m:sSub>", nullptr, true);
    row("equals", R"(EQUAL"≠")", "<m:r>=</m:r>", nullptr);
    row("parameter", R"(PARAMETER"p")", "", "");
    row("tab", R"(TAB"\t")", "", "");
    row("absolute-value bar", R"(ABS"|")", "", "");
    row("delta", R"(DELTA"d")", "", "");
    row("equation marker", R"(EQUATIONMARKER"#")", "", "");
    row("type 57", R"(TYPE57"&")", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("spaced colon", R"(TYPE58" :")", "<m:r> :</m:r>", nullptr);
    row("quoted spaced colon", R"(QUOTED" :")", "<m:r> :</m:r>", nullptr);
    row("greater", R"(GREATER"≥")", "<mml:mo>&gt;</mml:mo>", nullptr);
    row("less", R"(LESS"≤")", "<mml:mo>&lt;</mml:mo>", nullptr);
    row("degree", R"(DEGREE"°")", "<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>°</m:r>", nullptr);
    // The class changes the size too: 14.5 pt where the other tokens of format 0 come out at 10
    // pt. The family stays Arial.
    row("whole number", R"(WHOLENUMBER"2")", "<m:r>2</m:r>",
        "<span style='font-size:14{dec}5pt;font-family:\"Arial\";'><m:r>2</m:r></span>");
    row("tick", R"(WDSYMBOL"✓")", "<m:r>✓</m:r>", "{m}<m:r>✓</m:r>{c}");
    row("unbold symbol", R"(UNBOLDSYMBOL"∞")", "<m:r>∞</m:r>", "{m}<m:r>∞</m:r>{c}");
    row("equation number", R"(EQUATIONNUMBER"①")", "<m:r>①</m:r>", "{m}<m:r>①</m:r>{c}");
    // The double-struck character is replaced by its plain capital, and the look comes from the
    // script property. Five letters are known, R, C, Z, N and Q; any other text, like the H and
    // the doubled R below, leaves the run without a letter but with its properties.
    row("double-struck R", R"(DOUBLESTRUCK"ℝ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>R</m:r>",
        "{m}<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>R</m:r>{c}");
    row("double-struck C", R"(DOUBLESTRUCK"ℂ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>C</m:r>", "{m}{plain}{c}");
    row("double-struck Z", R"(DOUBLESTRUCK"ℤ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>Z</m:r>", "{m}{plain}{c}");
    row("double-struck N", R"(DOUBLESTRUCK"ℕ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>N</m:r>", "{m}{plain}{c}");
    row("double-struck Q", R"(DOUBLESTRUCK"ℚ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>Q</m:r>", "{m}{plain}{c}");
    row("double-struck H: no letter", R"(DOUBLESTRUCK"ℍ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr></m:r>", "{m}{plain}{c}");
    row("double-struck RR: no letter", R"(DOUBLESTRUCK"ℝℝ")",
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr></m:r>", "{m}{plain}{c}");
    row("script l", R"(MTEXTRASYMBOL"l")",
        "<m:r><m:rPr><m:scr m:val=\"script\"/><m:sty m:val=\"i\"/></m:rPr>l</m:r>", "{m}{plain}{c}");
    row("minus-or-plus", R"(MTEXTRASYMBOL"m")", "<m:r>∓</m:r>", "{m}<m:r>∓</m:r>{c}");
    // A text that is neither l nor m writes no content. With a format the empty run remains, which
    // the expected text {m}{c} shows.
    row("another extra symbol", R"(MTEXTRASYMBOL"p")", "", "{m}{c}");
    // Here the styling appears twice, around the whole accent and again around its control
    // properties, unlike the modifiers above, which have just the inner one.
    row("arrow right", R"(IVRIGHT"-->"[VARIABLE"a"])",
        "<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><mml:mrow><m:r>a</m:r></mml:mrow></m:e></m:acc>",
        "{o}<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><mml:mrow><m:r>a</m:r></mml:mrow></m:e></m:acc>{c}");
    row("arrow left", R"(IVLEFT"<--"[VARIABLE"a"])",
        "<m:acc><m:accPr><m:chr m:val=\"\u20D6\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><mml:mrow><m:r>a</m:r></mml:mrow></m:e></m:acc>",
        "{o}<m:acc><m:accPr><m:chr m:val=\"\u20D6\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><mml:mrow><m:r>a</m:r></mml:mrow></m:e></m:acc>{c}");
    row("arrow both ways over nothing", R"(IVBOTH"<->")",
        "<m:acc><m:accPr><m:chr m:val=\"\u20E1\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><mml:mrow></mml:mrow></m:e></m:acc>",
        "{o}<m:acc><m:accPr><m:chr m:val=\"\u20E1\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e><mml:mrow></mml:mrow></m:e></m:acc>{c}");
    row("arc", R"(ARC"arc"[VARIABLE"A" VARIABLE"B"])",
        "<m:acc><m:accPr></m:accPr><m:e><m:r><m:r>A</m:r><m:r>B</m:r></m:r></m:e></m:acc>", nullptr);
    row("long division", R"(LONGDIV"div"[NUMBER"3"])",
        "<mml:menclose notation=\"longdiv\"><m:r>3</m:r></mml:menclose>", nullptr);
    row("fraction", R"(FRACTION"/"[NUMBER"1"][VARIABLE"x"])",
        "<m:f><m:num><m:r><m:r>1</m:r></m:r></m:num><m:den><m:r><m:r>x</m:r></m:r></m:den></m:f>", nullptr);
    row("small fraction", R"(SMALLFRACTION"/"[NUMBER"1"][VARIABLE"x"])",
        "<m:f><m:num><m:r><m:r>1</m:r></m:r></m:num><m:den><m:r><m:r>x</m:r></m:r></m:den></m:f>", nullptr);
    // Without a numerator no fraction is written at all and the denominator is left out with it; a
    // format still leaves its empty run. A missing denominator, in the next row, keeps the
    // fraction and gives it an empty run below.
    row("fraction without a numerator", R"(FRACTION"/"[][VARIABLE"x"])", "", "{o}{c}");
    row("fraction without a denominator", R"(FRACTION"/"[NUMBER"1"])",
        "<m:f><m:num><m:r><m:r>1</m:r></m:r></m:num><m:den><m:r></m:r></m:den></m:f>", nullptr);
    // A column is a chain: the first child list is a row, and the second holds either a further
    // column with the remaining rows or a bracket group with the last one. Here a is the first
    // row, the inner column gives b, and the bracket group ends the chain with c.
    row("column of three rows", R"(COLUMN[VARIABLE"a"][COLUMN[VARIABLE"b"][BRACKETS","[VARIABLE"c"]]])",
        "{column}<m:mr><m:e><m:r><m:r>a</m:r></m:r></m:e></m:mr><m:mr><m:e><m:r><m:r>b</m:r></m:r></m:e></m:mr>"
        "<m:mr><m:e><m:r><m:r>c</m:r></m:r></m:e></m:mr></m:m>", nullptr);
    // An empty last row is left out, not written as an empty cell.
    row("column whose second row is empty", R"(COLUMN[VARIABLE"a"][BRACKETS","])",
        "{column}<m:mr><m:e><m:r><m:r>a</m:r></m:r></m:e></m:mr></m:m>", nullptr);
    row("column whose first row is empty", R"(COLUMN[][BRACKETS","[VARIABLE"b"]])", "", "{o}{c}");
    // clang-format on
}

void TestOfficeMath::tokens()
{
    QFETCH(QString, tree);
    QFETCH(QString, plain);
    QFETCH(QString, styled);
    QFETCH(bool, absorbs);
    // The pointer is used after the temporary list it came from is gone, so this relies on the
    // tokens outliving the list that held them.
    RyEToken* token = this->tree(tree).GetAt(0);
    QVERIFY(token);
    for (const bool withFormat : { false, true }) {
        // The same token is converted twice, so the conversion must not leave anything in it that
        // changes the second result; -1 means no format and 0 is the first entry of m_formats.
        token->formatIndex = withFormat ? 0 : -1;
        bool absorbed = !absorbs;
        int last = -2;
        const QString markup
            = token->GetOMML(QString(), absorbed, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
        QCOMPARE(markup, withFormat ? styled : plain);
        QCOMPARE(absorbed, absorbs);
        QCOMPARE(officeMathFragmentError(markup), QString());
    }
}

// One style number serves both vector classes, as a row has just one vector: the capitals follow
// DoubleCaps, the small letters DisplayVect. The capitals know 0 plain, 1 arrow, 2 bar and 3
// double arrow; the small letters 0 bold alone, 1 bar, 2 tilde below and 3 arrow. Other values
// write no content.
void TestOfficeMath::vectorStyles_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("style"); // DoubleCaps or DisplayVect
    QTest::addColumn<bool>("withFormat");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("AB plain") << R"(ABVECTOR"AB")" << 0 << false << "<m:r>AB</m:r>";
    QTest::newRow("AB plain, styled") << R"(ABVECTOR"AB")" << 0 << true << expected("{o}<m:r>AB</m:r>{c}");
    // The plain style writes the first and the last character of the text. With a single letter
    // both are the same one, so A comes out twice.
    QTest::newRow("A plain") << R"(ABVECTOR"A")" << 0 << true << expected("{o}<m:r>AA</m:r>{c}");
    QTest::newRow("empty plain") << R"(ABVECTOR)" << 0 << false << "<m:r></m:r>";
    QTest::newRow("AB arrow") << R"(ABVECTOR"AB")" << 1 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("AB arrow, styled") << R"(ABVECTOR"AB")" << 1 << true
        << expected("{o}<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr>"
                    "<m:e>AB</m:e></m:acc>{c}");
    // The accent styles write the text as it is. The second letter takes two UTF-16 units, and
    // picking single units would leave half of it and so invalid text.
    QTest::newRow("A𝐁 arrow, a surrogate pair whole") << R"(ABVECTOR"A𝐁")" << 1 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>A𝐁</m:e></m:acc>");
    QTest::newRow("AB bar") << R"(ABVECTOR"AB")" << 2 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("empty bar") << R"(ABVECTOR)" << 2 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e></m:e></m:acc>");
    QTest::newRow("AB double arrow") << R"(ABVECTOR"AB")" << 3 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20E1\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("AB style 4") << R"(ABVECTOR"AB")" << 4 << false << "";
    // Just the content is missing for an unknown style; the run of the format is still opened and
    // closed.
    QTest::newRow("AB style 4, styled") << R"(ABVECTOR"AB")" << 4 << true << expected("{o}{c}");
    QTest::newRow("v bold") << R"(LCVECTOR"v")" << 0 << false << "<m:r><b>v</b></m:r>";
    // The bold tag appears twice: inside the run, where the letter has it without any format, and
    // around the span, because this class makes the run bold although format 0 is regular.
    QTest::newRow("v bold, styled") << R"(LCVECTOR"v")" << 0 << true << expected("{bo}<m:r><b>v</b></m:r>{bc}");
    QTest::newRow("v over a bar") << R"(LCVECTOR"v")" << 1 << false
        << "<m:bar><m:barPr><m:ctrlPr></m:ctrlPr></m:barPr><m:e><b>v</b></m:e></m:bar>";
    QTest::newRow("v over a bar, styled") << R"(LCVECTOR"v")" << 1 << true
        << expected("{bo}<m:bar><m:barPr>{bo}<m:ctrlPr></m:ctrlPr>{bc}</m:barPr><m:e><b>v</b></m:e></m:bar>{bc}");
    QTest::newRow("v over a tilde") << R"(LCVECTOR"v")" << 2 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u0330\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><b>v</b></m:e></m:acc>");
    QTest::newRow("v under an arrow") << R"(LCVECTOR"v")" << 3 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e><b>v</b></m:e></m:acc>");
    QTest::newRow("v style -1, styled") << R"(LCVECTOR"v")" << -1 << true << expected("{bo}{bc}");
    // clang-format on
}

void TestOfficeMath::vectorStyles()
{
    QFETCH(QString, tree);
    QFETCH(int, style);
    QFETCH(bool, withFormat);
    QFETCH(QString, markup);
    // Setting both options is harmless, since the row's only token reads the one that belongs to
    // its class.
    m_options->DoubleCaps = style;
    m_options->DisplayVect = style;
    RyETokenList list = this->tree(tree);
    list.GetAt(0)->formatIndex = withFormat ? 0 : -1;
    const QString converted = convert(list);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

// Texts come from the user and may hold characters that mean something in XML. These rows cover
// classes that treat their text differently before writing it, because escaping has to come at the
// right point in each.
void TestOfficeMath::tokenTextsAreEscaped_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("variable") << R"(VARIABLE"a<b&c>d")" << "<m:r>a&lt;b&amp;c&gt;d</m:r>";
    // In element content quotation marks need no escaping and stay readable. In an attribute it is
    // different: brackets_data() expects the double quote of a delimiter character to be escaped.
    QTest::newRow("quotes stay") << R"(QUOTED"\"it's\"")" << "<m:r>\"it's\"</m:r>";
    QTest::newRow("number") << R"(NUMBER"1<2")" << "<m:r>1&lt;2</m:r>";
    // The suffix of two characters is cut and the rest escaped as literal text. That rest happens
    // to look like the beginning of an entity, and must not be taken for one.
    QTest::newRow("function name") << R"(ARCSINCOSTAN"&lt-1")" << "<m:sSup><m:e>&amp;lt</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>";
    QTest::newRow("Greek letter") << R"(GREEK"<")"
        << "<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>&lt;</span></m:r>";
    // First and last character are picked before escaping. The other way round the last character
    // of the text would be the semicolon that ends the escaped angle bracket.
    QTest::newRow("two capitals") << R"(ABVECTOR"&x<")" << "<m:r>&amp;&lt;</m:r>";
    QTest::newRow("lower-case vector") << R"(LCVECTOR"<")" << "<m:r><b>&lt;</b></m:r>";
    // XML 1.0 forbids this character even as a reference, so it can just be dropped. The letter
    // after the escape sequence must not be a hexadecimal digit, or the compiler would read it as
    // part of the number; z is none.
    QTest::newRow("a control character is dropped") << "RAW\"a\x01z\"" << "<m:r>az</m:r>";
    // clang-format on
}

void TestOfficeMath::tokenTextsAreEscaped()
{
    QFETCH(QString, tree);
    QFETCH(QString, markup);
    const QString converted = convert(this->tree(tree));
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::brackets_data()
{
    // A bracket group of the given text around the variable x (or the
    // given content), with the given scripts (its second child list), under
    // a bar (modifier 4, the text emptied as the parser leaves it) when
    // `barred`; converted without and with format 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("scripts");
    QTest::addColumn<bool>("barred");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("styled");

    // "{d:(:)}" stands for the opening of a delimiter with those two
    // characters, "{D:(:)}" for the same styled; "{/d}" closes either.
    // "{bar}" and "{BAR}" are the heads of the overline accent.
    const auto markup = [](const char* text) {
        // Takes the two characters from between the colons. The first may be anything but a colon
        // or a closing brace, an opening brace included, so that {d:{: } gives an opening brace
        // and a blank; either may be empty, as in {d::}.
        static const QRegularExpression plainHead(QStringLiteral("\\{d:([^:}]*):([^}]*)\\}"));
        static const QRegularExpression styledHead(QStringLiteral("\\{D:([^:}]*):([^}]*)\\}"));
        QString result = QString::fromUtf8(text);
        result.replace(plainHead,
            QStringLiteral(
                "<m:d><m:dPr><m:begChr m:val=\"\\1\"/><m:endChr m:val=\"\\2\"/><m:ctrlPr></m:ctrlPr>"
                "</m:dPr><m:e>"));
        // The styled opening puts the run around both characters and the control properties
        // together. It brings in {o} and {c}, which is why expected() has to come last, after
        // these replacements.
        result.replace(styledHead,
            QStringLiteral("<m:d><m:dPr>{o}<m:begChr m:val=\"\\1\"/><m:endChr m:val=\"\\2\"/>"
                           "<m:ctrlPr></m:ctrlPr>{c}</m:dPr><m:e>"));
        result.replace(QLatin1String("{/d}"), QLatin1String("</m:e></m:d>"));
        result.replace(QLatin1String("{bar}"),
            QString::fromUtf8(
                "<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>"));
        result.replace(QLatin1String("{BAR}"),
            QString::fromUtf8(
                "<m:acc><m:accPr><m:chr m:val=\"\u0305\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr><m:e>"));
        return expected(result.toUtf8().constData());
    };
    // The content comes last because it has a default, the variable x; just the row with an empty
    // group passes another. Plain and styled texts are written out separately, as the styling also
    // goes inside the delimiter's properties.
    const auto row = [&markup](const char* name, const char* text, const char* scripts, bool barred,
                         const char* plain, const char* styled, const char* content = R"(VARIABLE"x")") {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(content)
                            << QString::fromUtf8(scripts) << barred << markup(plain) << markup(styled);
    };
    // The superscript comes first and the subscript second: the 2 ends up above and the 1 below.
    const char* const twoScripts = R"(NUMBER"2" NUMBER"1")";
    // clang-format off
    row("round", "(,)", "", false, "{d:(:)}<m:r>x</m:r>{/d}", "{o}{D:(:)}<m:r>x</m:r>{/d}{c}");
    row("bars", "|,|", "", false, "{d:|:|}<m:r>x</m:r>{/d}", "{o}{D:|:|}<m:r>x</m:r>{/d}{c}");
    // Just the bars are kept as the delimiter characters and the square brackets inside them are
    // dropped, whereas in the next row the bracket and the bar together become one double square
    // bracket.
    row("floor-like bars", "|[,]|", "", false, "{d:|:|}<m:r>x</m:r>{/d}", "{o}{D:|:|}<m:r>x</m:r>{/d}{c}");
    row("double square brackets", "[|,|]", "", false, "{d:⟦:⟧}<m:r>x</m:r>{/d}", "{o}{D:⟦:⟧}<m:r>x</m:r>{/d}{c}");
    // A lone comma means a group without visible brackets: the content gets a run around it and no
    // delimiter is written. Fractions and matrices in these tests use such groups for their parts.
    row("invisible", ",", "", false, "<m:r><m:r>x</m:r></m:r>", "{o}<m:r><m:r>x</m:r></m:r>{c}");
    // The # stands for a deliberately missing closing bracket and gives a blank as the closing
    // character. A group that was simply never closed, two rows below, gets an empty one.
    row("closed by #", "(#", "", false, "{d:(: }<m:r>x</m:r>{/d}", "{o}{D:(: }<m:r>x</m:r>{/d}{c}");
    row("closed by # as parsed", "{,#", "", false, "{d:{: }<m:r>x</m:r>{/d}", "{o}{D:{: }<m:r>x</m:r>{/d}{c}");
    row("not closed", "(,", "", false, "{d:(:}<m:r>x</m:r>{/d}", "{o}{D:(:}<m:r>x</m:r>{/d}{c}");
    row("one character", "[", "", false, "{d:[:[}<m:r>x</m:r>{/d}", "{o}{D:[:[}<m:r>x</m:r>{/d}{c}");
    row("empty text and content", "", "", false, "{d::}{/d}", "{o}{D::}{/d}{c}", "");
    row("XML characters", "&,\"", "", false, "{d:&amp;:&quot;}<m:r>x</m:r>{/d}",
        "{o}{D:&amp;:&quot;}<m:r>x</m:r>{/d}{c}");
    // The scripts go around the finished bracket, so the subscript and superscript belong to the
    // whole group. With a format the bracket is enclosed in two equal runs, and the properties of
    // the scripts get one of their own.
    row("two scripts", "[,]", twoScripts, false,
        "<m:sSubSup><m:sSubSupPr><m:ctrlPr></m:ctrlPr></m:sSubSupPr><m:e>{d:[:]}<m:r>x</m:r>{/d}</m:e>"
        "<m:sub><m:r>1</m:r></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>",
        "<m:sSubSup><m:sSubSupPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:sSubSupPr><m:e>{o}{o}{D:[:]}<m:r>x</m:r>{/d}{c}{c}"
        "</m:e><m:sub><m:r>1</m:r></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>");
    // Scripts are written just when the second child list has exactly two entries. With one, or
    // with three as in the next row, the result is the bracket alone.
    row("one script", "[,]", R"(NUMBER"2")", false, "{d:[:]}<m:r>x</m:r>{/d}", "{o}{D:[:]}<m:r>x</m:r>{/d}{c}");
    row("three scripts", "[,]", R"(NUMBER"2" NUMBER"1" NUMBER"3")", false, "{d:[:]}<m:r>x</m:r>{/d}",
        "{o}{D:[:]}<m:r>x</m:r>{/d}{c}");
    // A null still counts as an entry, so there are two scripts: the 2 goes above and the
    // subscript element is written empty.
    row("a null script", "[,]", R"(NUMBER"2" null)", false,
        "<m:sSubSup><m:sSubSupPr><m:ctrlPr></m:ctrlPr></m:sSubSupPr><m:e>{d:[:]}<m:r>x</m:r>{/d}</m:e>"
        "<m:sub></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>",
        "<m:sSubSup><m:sSubSupPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:sSubSupPr><m:e>{o}{o}{D:[:]}<m:r>x</m:r>{/d}{c}{c}"
        "</m:e><m:sub></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>");
    // The accent encloses the delimiter, whose characters are empty because the group's text is.
    // The bar itself comes from the modifier and not from the text.
    row("overlined", "", "", true, "{bar}{d::}<m:r>x</m:r>{/d}</m:e></m:acc>",
        "{o}{BAR}{D::}<m:r>x</m:r>{/d}</m:e></m:acc>{c}");
    row("overlined with two scripts", "", twoScripts, true,
        "<m:sSubSup><m:sSubSupPr><m:ctrlPr></m:ctrlPr></m:sSubSupPr><m:e>{bar}{d::}<m:r>x</m:r>{/d}</m:e></m:acc>"
        "</m:e><m:sub><m:r>1</m:r></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>",
        "<m:sSubSup><m:sSubSupPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:sSubSupPr><m:e>{o}{o}{BAR}{D::}<m:r>x</m:r>{/d}"
        "</m:e></m:acc>{c}{c}</m:e><m:sub><m:r>1</m:r></m:sub><m:sup><m:r>2</m:r></m:sup></m:sSubSup>");
    // clang-format on
}

void TestOfficeMath::brackets()
{
    QFETCH(QString, text);
    QFETCH(QString, content);
    QFETCH(QString, scripts);
    QFETCH(bool, barred);
    QFETCH(QString, plain);
    QFETCH(QString, styled);
    RyEToken* group = m_build->token(TK_BRACKETS, text);
    group->firstList = tree(content);
    group->secondList = tree(scripts);
    if (barred)
        group->modifier = 4;
    for (const bool withFormat : { false, true }) {
        group->formatIndex = withFormat ? 0 : -1;
        // A bracket group must clear this flag, which therefore goes in as true. The text z handed
        // over as the previous markup appears in none of the expected results.
        bool absorbed = true;
        int last = -2;
        // The markup before it is no base.
        const QString markup = group->GetOMML(
            QStringLiteral("<m:r>z</m:r>"), absorbed, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
        QCOMPARE(markup, withFormat ? styled : plain);
        QVERIFY(!absorbed);
        QCOMPARE(officeMathFragmentError(markup), QString());
    }
}

// The three styles differ in where the 5 goes: style 2 puts it at the upper left, style 1 at the
// lower left and style 0 at the upper right above the 2. The letter itself is bold in each, with
// or without a format.
void TestOfficeMath::permutationsAndCombinations_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("style"); // PermCombStyle
    QTest::addColumn<bool>("withFormat");
    QTest::addColumn<QString>("markup");
    // n = 5 things, r = 2 taken: the subscript r in the first child list.
    // clang-format off
    const char* const permutation = R"(PERMUTATION"P"[NUMBER"2"][NUMBER"5"])";
    QTest::newRow("style 2") << permutation << 2 << false
        << "<m:sPre><m:sPrePr><m:ctrlPr></m:ctrlPr></m:sPrePr><m:sup><m:r><m:r>5</m:r></m:r></m:sup>"
           "<m:sub>&nbsp;</m:sub><m:e><m:sSub><m:sSubPr><m:ctrlPr></m:ctrlPr></m:sSubPr><m:e><b>P</b></m:e>"
           "<m:sub><m:r><m:r>2</m:r></m:r></m:sub></m:sSub></m:e></m:sPre>";
    // In the styles with a left script the unused corner holds a no-break space. The run is
    // repeated around each set of control properties and around the letter; the two numbers have
    // no format and stay bare.
    QTest::newRow("style 2, styled") << permutation << 2 << true
        << expected("<m:sPre><m:sPrePr>{bo}<m:ctrlPr></m:ctrlPr>{bc}</m:sPrePr><m:sup><m:r><m:r>5</m:r></m:r></m:sup>"
                    "<m:sub>&nbsp;</m:sub><m:e><m:sSub><m:sSubPr>{bo}<m:ctrlPr></m:ctrlPr>{bc}</m:sSubPr>"
                    "<m:e>{bo}<b>P</b>{bc}</m:e><m:sub><m:r><m:r>2</m:r></m:r></m:sub></m:sSub></m:e></m:sPre>");
    QTest::newRow("style 1") << permutation << 1 << false
        << "<m:sPre><m:sPrePr><m:ctrlPr></m:ctrlPr></m:sPrePr><m:sub><m:r><m:r>5</m:r></m:r></m:sub>"
           "<m:sup>&nbsp;</m:sup><m:e><m:sSub><m:sSubPr><m:ctrlPr></m:ctrlPr></m:sSubPr><m:e><b>P</b></m:e>"
           "<m:sub><m:r><m:r>2</m:r></m:r></m:sub></m:sSub></m:e></m:sPre>";
    QTest::newRow("style 0") << permutation << 0 << false
        << "<m:sSubSup><m:sSubSupPr><m:ctrlPr></m:ctrlPr></m:sSubSupPr><m:e><b>P</b></m:e>"
           "<m:sub><m:r><m:r>2</m:r></m:r></m:sub><m:sup><m:r><m:r>5</m:r></m:r></m:sup></m:sSubSup>";
    QTest::newRow("style 0, styled") << permutation << 0 << true
        << expected("<m:sSubSup><m:sSubSupPr>{bo}<m:ctrlPr></m:ctrlPr>{bc}</m:sSubSupPr><m:e>{bo}<b>P</b>{bc}</m:e>"
                    "<m:sub><m:r><m:r>2</m:r></m:r></m:sub><m:sup><m:r><m:r>5</m:r></m:r></m:sup></m:sSubSup>");
    // An unknown style writes nothing, and unlike the vectors not even an empty run, although the
    // token has a format.
    QTest::newRow("style 3") << permutation << 3 << true << "";
    QTest::newRow("combination, style 2") << R"(COMBINATION"C"[VARIABLE"r"][VARIABLE"n"])" << 2 << false
        << "<m:sPre><m:sPrePr><m:ctrlPr></m:ctrlPr></m:sPrePr><m:sup><m:r><m:r>n</m:r></m:r></m:sup>"
           "<m:sub>&nbsp;</m:sub><m:e><m:sSub><m:sSubPr><m:ctrlPr></m:ctrlPr></m:sSubPr><m:e><b>C</b></m:e>"
           "<m:sub><m:r><m:r>r</m:r></m:r></m:sub></m:sSub></m:e></m:sPre>";
    // Missing child lists give empty runs in both script positions, so the structure stays
    // complete.
    QTest::newRow("combination without numbers, style 0") << R"(COMBINATION"C")" << 0 << false
        << "<m:sSubSup><m:sSubSupPr><m:ctrlPr></m:ctrlPr></m:sSubSupPr><m:e><b>C</b></m:e>"
           "<m:sub><m:r></m:r></m:sub><m:sup><m:r></m:r></m:sup></m:sSubSup>";
    // clang-format on
}

void TestOfficeMath::permutationsAndCombinations()
{
    QFETCH(QString, tree);
    QFETCH(int, style);
    QFETCH(bool, withFormat);
    QFETCH(QString, markup);
    m_options->PermCombStyle = style;
    RyETokenList list = this->tree(tree);
    list.GetAt(0)->formatIndex = withFormat ? 0 : -1;
    const QString converted = convert(list);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::bigOperators_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("integralStyle");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("styled");

    // Puts the expected text together from the parts that vary. The head stops before the control
    // properties, since these are the one place where the plain and the styled text differ.
    const auto bigOperator = [](const char* head, const char* limits, const char* operand, bool styled) {
        return expected(head) + expected(styled ? "{o}<m:ctrlPr></m:ctrlPr>{c}" : "<m:ctrlPr></m:ctrlPr>")
            + QStringLiteral("</m:naryPr>") + expected(limits) + expected(operand)
            + QStringLiteral("</m:nary>");
    };
    const auto row = [&](const char* name, const char* tree, int style, const char* head, const char* limits,
                         const char* operand = "<m:e><m:r><m:r>y</m:r></m:r></m:e>") {
        QTest::newRow(name) << QString::fromUtf8(tree) << style << bigOperator(head, limits, operand, false)
                            << bigOperator(head, limits, operand, true);
    };
    const char* const integral = R"(CODEDRAW2"int"[NUMBER"2"][NUMBER"5"][VARIABLE"y"])";
    // The first child list is the lower limit, here 2, the second the upper one, here 5, and the
    // third the operand y.
    const char* const bothLimits
        = "<m:sub><m:r><m:r>2</m:r></m:r></m:sub><m:sup><m:r><m:r>5</m:r></m:r></m:sup>";
    // Written just when both limits are empty; then both script elements are empty as well. If one
    // limit is given, nothing is hidden and the other gets an empty run, as the rows with a single
    // limit show.
    const char* const hidden = "<m:subHide m:val=\"on\"/><m:supHide m:val=\"on\"/>";
    // clang-format off
    row("integral, limits beside", integral, 0, "<m:nary><m:naryPr><m:limLoc m:val=\"subSup\"/>", bothLimits);
    row("integral, limits under and over", integral, 1, "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/>",
        bothLimits);
    // The joined head is a temporary that lives until the end of this statement. The row is
    // complete by then, because the strings are built inside the call.
    row("integral without limits", R"(CODEDRAW2"int"[][][VARIABLE"y"])", 0,
        QByteArray("<m:nary><m:naryPr><m:limLoc m:val=\"subSup\"/>").append(hidden).constData(),
        "<m:sub></m:sub><m:sup></m:sup>");
    row("integral without limits, style 1", R"(CODEDRAW2"int"[][][VARIABLE"y"])", 1,
        QByteArray("<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/>").append(hidden).constData(),
        "<m:sub></m:sub><m:sup></m:sup>");
    row("integral with an upper limit only", R"(CODEDRAW2"int"[][NUMBER"5"][VARIABLE"y"])", 0,
        "<m:nary><m:naryPr><m:limLoc m:val=\"subSup\"/>",
        "<m:sub><m:r></m:r></m:sub><m:sup><m:r><m:r>5</m:r></m:r></m:sup>");
    row("integral with a lower limit only and no integrand", R"(CODEDRAW2"int"[NUMBER"2"])", 0,
        "<m:nary><m:naryPr><m:limLoc m:val=\"subSup\"/>",
        "<m:sub><m:r><m:r>2</m:r></m:r></m:sub><m:sup><m:r></m:r></m:sup>", "<m:e><m:r></m:r></m:e>");
    // Sums and products have their limits under and over the sign whatever the integral style is,
    // so both styles expect the same head. The style number goes into the row name to tell the
    // rows apart.
    for (const int style : { 0, 1 }) {
        const QByteArray suffix = QByteArray(", style ") + QByteArray::number(style);
        row(("sigma" + suffix).constData(), R"(CODEDRAW2"sigma"[NUMBER"2"][NUMBER"5"][VARIABLE"y"])", style,
            "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"∑\"/>", bothLimits);
        row(("sum" + suffix).constData(), R"(CODEDRAW2"sum"[NUMBER"2"][NUMBER"5"][VARIABLE"y"])", style,
            "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"∑\"/>", bothLimits);
        row(("product" + suffix).constData(), R"(CODEDRAW2"product"[NUMBER"2"][NUMBER"5"][VARIABLE"y"])", style,
            "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"∏\"/>", bothLimits);
    }
    row("sum without limits", R"(CODEDRAW2"sum"[][][VARIABLE"y"])", 0,
        QByteArray("<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"∑\"/>").append(hidden).constData(),
        "<m:sub></m:sub><m:sup></m:sup>");
    row("product with a lower limit only", R"(CODEDRAW2"product"[NUMBER"2"][][VARIABLE"y"])", 0,
        "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"∏\"/>",
        "<m:sub><m:r><m:r>2</m:r></m:r></m:sub><m:sup><m:r></m:r></m:sup>");

    // Any integral style besides 0 and 1 writes nothing, with or without a format.
    QTest::newRow("integral, style 2") << integral << 2 << QString() << QString();
    QTest::newRow("integral, style -1") << integral << -1 << QString() << QString();
    // The word is set upright through its run properties. The styling goes around the control
    // properties and around the word, while the tokens below it keep their own formats, here none.
    QTest::newRow("limit") << R"(CODEDRAW2"lim"[VARIABLE"x" SYMBOL"→" NUMBER"0"])" << 0
        << "<m:limLow><m:limLowPr><m:ctrlPr></m:ctrlPr></m:limLowPr><m:e><m:r><m:rPr><m:scr m:val=\"roman\"/>"
           "<m:sty m:val=\"p\"/></m:rPr>lim</m:r></m:e><m:lim><m:r><m:r>x</m:r><m:r>→</m:r><m:r>0</m:r></m:r>"
           "</m:lim></m:limLow>"
        << expected("<m:limLow><m:limLowPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:limLowPr><m:e>{o}<m:r><m:rPr>"
                    "<m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>lim</m:r>{c}</m:e><m:lim><m:r><m:r>x</m:r>"
                    "<m:r>→</m:r><m:r>0</m:r></m:r></m:lim></m:limLow>");
    QTest::newRow("box around nothing") << R"(CODEDRAW2"box")" << 0
        << "<m:borderBox><m:borderBoxPr><m:ctrlPr></m:ctrlPr></m:borderBoxPr><m:e><m:r></m:r></m:e></m:borderBox>"
        << expected("<m:borderBox><m:borderBoxPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:borderBoxPr><m:e><m:r></m:r></m:e>"
                    "</m:borderBox>");
    QTest::newRow("box") << R"(CODEDRAW2"box"[VARIABLE"x" EQUAL"=" NUMBER"2"])" << 0
        << "<m:borderBox><m:borderBoxPr><m:ctrlPr></m:ctrlPr></m:borderBoxPr><m:e><m:r><m:r>x</m:r><m:r>=</m:r>"
           "<m:r>2</m:r></m:r></m:e></m:borderBox>"
        << expected("<m:borderBox><m:borderBoxPr>{o}<m:ctrlPr></m:ctrlPr>{c}</m:borderBoxPr><m:e><m:r><m:r>x</m:r>"
                    "<m:r>=</m:r><m:r>2</m:r></m:r></m:e></m:borderBox>");
    // clang-format on
}

void TestOfficeMath::bigOperators()
{
    QFETCH(QString, tree);
    QFETCH(int, integralStyle);
    QFETCH(QString, plain);
    QFETCH(QString, styled);
    // Has to be set before the conversion, which reads the options at that time; building the tree
    // does not depend on it.
    m_options->IntegralStyle = integralStyle;
    RyETokenList list = this->tree(tree);
    for (const bool withFormat : { false, true }) {
        list.GetAt(0)->formatIndex = withFormat ? 0 : -1;
        const QString converted = convert(list);
        QCOMPARE(converted, withFormat ? styled : plain);
        QCOMPARE(officeMathFragmentError(converted), QString());
    }
}

// A pattern runs down the columns, not along the rows: BBB BBB has the first column at positions 0
// to 2, the blank at 3 and the second column at 4 to 6. The rows are therefore 0 and 4, 1 and 5, 2
// and 6. As each group holds its own position, a misplaced cell shows directly in the text.
void TestOfficeMath::matrix_data()
{
    // Patterns of TreeBuilder::matrix: "B" a bracket group holding its own
    // position, " " a blank. "{head:n}" is the head declaring n columns.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("markup");
    const auto cell
        = [](int position) { return QStringLiteral("<m:e><m:r><m:r>%1</m:r></m:r></m:e>").arg(position); };
    // The column count is declared once for the whole matrix and has to match the number of
    // columns found, or the rows would not fit the head.
    const auto head = [](int columns) {
        return QStringLiteral(
            "<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"%1\"/><m:mcJc m:val=\"center\"/>"
            "</m:mcPr></m:mc></m:mcs><m:ctrlPr></m:ctrlPr></m:mPr>")
            .arg(columns);
    };
    const auto row = [&cell](std::initializer_list<int> positions) {
        QString markup = QStringLiteral("<m:mr>");
        for (const int position : positions)
            markup += cell(position);
        return markup + QStringLiteral("</m:mr>");
    };
    // clang-format off
    QTest::newRow("three rows, no blank after the last column") << "BBB BBB"
        << head(2) + row({ 0, 4 }) + row({ 1, 5 }) + row({ 2, 6 }) + "</m:m>";
    QTest::newRow("a blank after the last column") << "BB BB "
        << head(2) + row({ 0, 3 }) + row({ 1, 4 }) + "</m:m>";
    // Several blanks in a row part two columns just like one, and those at the end add no column.
    // The blanks take up positions 2 and 3, so the second column begins at 4.
    QTest::newRow("runs of blanks") << "BB  BB   " << head(2) + row({ 0, 4 }) + row({ 1, 5 }) + "</m:m>";
    // The deepest column gives the number of rows. Where another is shorter its cell is left out,
    // so the third row here has one cell and not two.
    QTest::newRow("a short column") << "BBB BB " << head(2) + row({ 0, 4 }) + row({ 1, 5 }) + row({ 2 }) + "</m:m>";
    QTest::newRow("a short first column") << "BB BBB " << head(2) + row({ 0, 3 }) + row({ 1, 4 }) + row({ 5 }) + "</m:m>";
    QTest::newRow("no blank") << "BBB" << head(1) + "</m:m>";
    // A blank at the start does not open an empty column; it just shifts the positions, and the
    // first column holds 1 and 2.
    QTest::newRow("a blank first") << " BB BB " << head(2) + row({ 1, 4 }) + row({ 2, 5 }) + "</m:m>";
    // Without entries the head declares 0 columns and no rows follow.
    QTest::newRow("empty") << "" << head(0) + "</m:m>";
    // clang-format on
}

void TestOfficeMath::matrix()
{
    QFETCH(QString, pattern);
    QFETCH(QString, markup);
    const RyETokenList list = m_build->list({ m_build->matrix(pattern) });
    const QString converted = convert(list);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::styledMatrix()
{
    // The matrix's own format styles its properties only. A cell that is
    // no bracket group gets a run of its own around its fragment, and a
    // power there has no base; a column is as deep as its bracket groups.
    const auto cell = [this](int position) {
        // The same kind of group as in the patterns, an invisible bracket with its position as
        // content, so that the cells can be recognised in the result.
        return m_build->brackets(QStringLiteral(","), { m_build->number(QString::number(position)) });
    };
    RyEToken* matrix = TreeBuilder::formatted(
        m_build->matrix({ cell(0), cell(1), m_build->number(QStringLiteral("7")), m_build->space(), cell(4),
            m_build->power({ m_build->number(QStringLiteral("3")) }), cell(6) }),
        0);
    // Both columns have two bracket groups, at 0 and 1 and at 4 and 6, which makes two rows. The
    // first row takes 0 and 4, the second 1 and the power; the third entry of each column, the 7
    // and the group at 6, lies below that depth and is not written.
    const QString converted = convert(m_build->list({ matrix }));
    QCOMPARE(converted,
        expected(
            "<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"2\"/><m:mcJc "
            "m:val=\"center\"/></m:mcPr></m:mc>"
            "</m:mcs>{o}<m:ctrlPr></m:ctrlPr>{c}</m:mPr>"
            "<m:mr><m:e><m:r><m:r>0</m:r></m:r></m:e><m:e><m:r><m:r>4</m:r></m:r></m:e></m:mr>"
            "<m:mr><m:e><m:r><m:r>1</m:r></m:r></m:e>"
            "<m:e><m:r><m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup></m:r></m:e></m:mr>"
            "</m:m>"));
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::evaluationBarOperation()
{
    // The bar that nothing in the program writes: a blank as its base.
    RyEToken* bar = m_build->codeDraw(QStringLiteral("@"));
    int last = -2;
    // Without a limit there is nothing to write, and the method returns before it opens a run.
    // That is why the index checked below is still -2 even after the call with a format.
    QCOMPARE(bar->_OMMLAt(*m_options, last, m_formats, RyStrikeOutInfo(), 1.5), QString());
    bar->formatIndex = 0;
    QCOMPARE(bar->_OMMLAt(*m_options, last, m_formats, RyStrikeOutInfo(), 1.5), QString());
    QCOMPARE(last, -2);

    bar->firstList = tree(QStringLiteral("VARIABLE\"x\" EQUAL\"=\" NUMBER\"2\""));
    for (const bool withFormat : { false, true }) {
        bar->formatIndex = withFormat ? 0 : -1;
        const QString markup = bar->_OMMLAt(*m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
        // The control properties appear twice, for the subscript and for the delimiter inside it,
        // and each time with the run styling of the token if it has a format.
        const char* const control = withFormat ? "{o}<m:ctrlPr></m:ctrlPr>{c}" : "<m:ctrlPr></m:ctrlPr>";
        QCOMPARE(markup,
            expected("<m:sSub><m:sSubPr>") + expected(control)
                + expected("</m:sSubPr><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/>")
                + expected(control)
                + expected(
                    "</m:dPr><m:e>&nbsp;</m:e></m:d></m:e><m:sub><m:r><m:r>x</m:r><m:r>=</m:r><m:r>2</m:r>"
                    "</m:r></m:sub></m:sSub>"));
        QCOMPARE(officeMathFragmentError(markup), QString());
    }
    // Set by the second pass, the one with format 0; the pass without a format left it alone.
    QCOMPARE(last, 0);
}

// True just for a token of type FRACTION in which each side is one bracket group with a single
// number inside. The other rows each break one of these conditions: the wrong type, a variable,
// two numbers, no groups, an empty side or a null in place of a group.
void TestOfficeMath::isNumberFraction_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("numberFraction");
    // clang-format off
    QTest::newRow("a number") << R"(NUMBER"1")" << false;
    QTest::newRow("1 over 2") << R"(FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]])" << true;
    QTest::newRow("small fraction") << R"(SMALLFRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]])" << false;
    QTest::newRow("a variable on top") << R"(FRACTION"/"[BRACKETS","[VARIABLE"x"]][BRACKETS","[NUMBER"2"]])" << false;
    QTest::newRow("two numbers below") << R"(FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2" NUMBER"3"]])" << false;
    QTest::newRow("numbers without brackets") << R"(FRACTION"/"[NUMBER"1"][NUMBER"2"])" << false;
    QTest::newRow("empty numerator") << R"(FRACTION"/"[][BRACKETS","[NUMBER"2"]])" << false;
    QTest::newRow("empty denominator") << R"(FRACTION"/"[BRACKETS","[NUMBER"1"]])" << false;
    QTest::newRow("empty fraction") << R"(FRACTION"/")" << false;
    QTest::newRow("a null numerator") << R"(FRACTION"/"[null][BRACKETS","[NUMBER"2"]])" << false;
    // clang-format on
}

void TestOfficeMath::isNumberFraction()
{
    QFETCH(QString, tree);
    QFETCH(bool, numberFraction);
    QCOMPARE(this->tree(tree).GetAt(0)->isNumberFraction(), numberFraction);
}

void TestOfficeMath::equationFromPlainAndFormattedText()
{
    // Parsed from plain text, no token has a format.
    RyEquation6 plain;
    // The overload without spans: no formats are given, so the tokens have none and the runs come
    // out without any styling.
    plain.Set(QStringLiteral("a+b"), *m_options);
    QCOMPARE(plain.GetOMML(1.5), QStringLiteral("<m:r>a</m:r><m:r>+</m:r><m:r>b</m:r>"));

    // Parsed from two spans, each token styles its run by its own span.
    RyEquation6 formatted;
    // Span texts and formats are parallel lists, and the span texts joined give the whole text.
    // Inside the equation the formats are counted from its own list, so the bold italic one, entry
    // 2 of the fixture, is the second here.
    formatted.Set(QStringLiteral("a+b"), { QStringLiteral("a+"), QStringLiteral("b") },
        { m_formats.at(0), m_formats.at(2) }, *m_options);
    const QString secondSpan = QStringLiteral(
        "<b><i><span style='font-size:%1pt;font-family:\"Times New Roman\";color:#0000ff;'><m:r>b</m:r>"
        "</span></i></b>");
    // Tokens are not merged into one run: the a and the plus come from the same span and still
    // open and close the styling separately.
    QCOMPARE(formatted.GetOMML(1.5), expected("{o}<m:r>a</m:r>{c}{o}<m:r>+</m:r>{c}") + secondSpan.arg(6));
    // A divisor of 0 counts as 1, so the sizes are the original 15 and 9 pt.
    QCOMPARE(formatted.GetOMML(0),
        QStringLiteral("<span style='font-size:15pt;font-family:\"Arial\";'>"
                       "<m:r>a</m:r></span><span style='font-size:15pt;"
                       "font-family:\"Arial\";'><m:r>+</m:r></span>")
            + secondSpan.arg(9));

    // The options are those of the last parse, not the caller's.
    RyEOptions options = *m_options;
    options.DoubleCaps = 1;
    RyEquation6 vector;
    vector.Set(QStringLiteral("AB"), options);
    // Changes the caller's object after the parse. If the equation read it again when converting,
    // the plain style 0 would apply and the result would be a simple run with AB instead of the
    // arrow.
    options.DoubleCaps = 0;
    QCOMPARE(vector.GetOMML(1.5),
        QString::fromUtf8(
            "<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>"));
}

void TestOfficeMath::structuresFromFormattedText_data()
{
    // Typed text parsed as one span of format 2: "{S}" and "{/S}" stand for
    // its run opening and closing. The parser leaves the groups it makes
    // for the limits after a bracket without a format.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("permutation") << "5P2"
        << "{S}<m:r><m:sPre><m:sPrePr>{S}<m:ctrlPr></m:ctrlPr>{/S}</m:sPrePr>"
           "<m:sup><m:r>{S}<m:r>{S}<m:r>5</m:r>{/S}</m:r>{/S}</m:r></m:sup><m:sub>&nbsp;</m:sub>"
           "<m:e><m:sSub><m:sSubPr>{S}<m:ctrlPr></m:ctrlPr>{/S}</m:sSubPr><m:e>{S}<b>P</b>{/S}</m:e>"
           "<m:sub><m:r>{S}<m:r>{S}<m:r>2</m:r>{/S}</m:r>{/S}</m:r></m:sub></m:sSub></m:e></m:sPre></m:r>{/S}";
    // The number before the ampersand becomes the superscript and the one after it the subscript.
    // Both stay without styling, although the whole text was given as one styled span.
    QTest::newRow("bracket with limits") << "[x]3&1"
        << "<m:sSubSup><m:sSubSupPr>{S}<m:ctrlPr></m:ctrlPr>{/S}</m:sSubSupPr>"
           "<m:e>{S}{S}<m:d><m:dPr>{S}<m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/><m:ctrlPr></m:ctrlPr>{/S}</m:dPr>"
           "<m:e>{S}<m:r>x</m:r>{/S}</m:e></m:d>{/S}{/S}</m:e>"
           "<m:sub><m:r><m:r>1</m:r></m:r></m:sub><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSubSup>";
    // clang-format on
}

void TestOfficeMath::structuresFromFormattedText()
{
    QFETCH(QString, text);
    QFETCH(QString, markup);
    // The run of format 2 at the divisor 1.5: 9 / 1.5 = 6 pt. It is replaced here and not by
    // expected(), whose placeholders stand for format 0.
    markup.replace(QLatin1String("{S}"),
        QLatin1String("<b><i><span style='font-size:6pt;font-family:\"Times New Roman\";color:#0000ff;'>"));
    markup.replace(QLatin1String("{/S}"), QLatin1String("</span></i></b>"));
    RyEquation6 equation;
    // The permutation row expects the number at the upper left, the form of style 2, without
    // setting PermCombStyle. It therefore rests on the value the RyEOptions constructor gives for
    // the fixture.
    equation.Set(text, { text }, { m_formats.at(2) }, *m_options);
    const QString converted = equation.GetOMML(1.5);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::corpusIsWellFormed()
{
    // Each entry plain, and as one span of a bold italic blue font.
    const RyEOptions options(EP_TEXT);
    // Uses options straight from the constructor instead of the fixture's, so that the bold and
    // italic settings which init() switches off keep their initial values here.
    for (const ExportCorpusEntry& entry : exportCorpus) {
        const QString text = QString::fromUtf8(entry.text);
        RyEquation6 plain;
        plain.Set(text, options);
        RyEquation6 formatted;
        formatted.Set(text, { text }, { m_formats.at(2) }, options);
        // Checks the form of the markup and not its content; the exact texts are left to the tests
        // above. The styled variant matters because each run adds nested tags that have to close
        // in the right order.
        for (const QString& markup : { plain.GetOMML(1.5), formatted.GetOMML(1.5) }) {
            const QString error = officeMathFragmentError(markup);
            // The test ends at the first entry that fails, so the message names the structure and
            // carries the error and the whole markup.
            QVERIFY2(error.isEmpty(),
                qPrintable(QString::fromUtf8(entry.structure) + QStringLiteral(": ") + error
                    + QLatin1Char('\n') + markup));
        }
    }
}

// Supplies main() with the application object that fonts need. The class is declared in a source
// file and not in a header, so the code moc generates for it has to be included below, after the
// declaration.
QTEST_MAIN(TestOfficeMath)
#include "tst_officemath.moc"
