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
    QString result = QString::fromUtf8(text);
    result.replace(QLatin1String("{dec}"), ryDecimalComma() ? QLatin1String(",") : QLatin1String("."));
    result.replace(QLatin1String("{sep}"), ryDecimalComma() ? QLatin1String(";") : QLatin1String(","));
    result.replace(QLatin1String("{bo}"), QLatin1String("<b>") + QLatin1String(arialOpening));
    result.replace(QLatin1String("{bc}"), QLatin1String("</span></b>"));
    result.replace(QLatin1String("{o}"), QLatin1String(arialOpening));
    result.replace(QLatin1String("{m}"), QLatin1String(mathOpening));
    result.replace(QLatin1String("{c}"), QLatin1String("</span>"));
    return result;
}

} // namespace

class TestOfficeMath : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void wellFormednessCheck_data();
    void wellFormednessCheck();

    void emptyEquationGivesNothing();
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

    void isNumberFraction_data();
    void isNumberFraction();

    void equationFromPlainAndFormattedText();
    void corpusIsWellFormed();

private:
    RyETokenList tree(const QString& description) { return m_build->tree(description); }
    // The list converted with the fixture's span formats, between two empty
    // texts unless told.
    QString convert(const RyETokenList& list, double size = 1.5, int* lastFormatIndex = nullptr,
        const QString& open = QString(), const QString& close = QString()) const
    {
        int last = -2;
        const RyStrikeOutInfo strikeOut;
        const QString markup = list.GetOMML(open, close, *m_options, last, m_formats, strikeOut, size);
        if (lastFormatIndex)
            *lastFormatIndex = last;
        return markup;
    }

    std::unique_ptr<RyETokenFactory> m_factory;
    std::unique_ptr<TreeBuilder> m_build;
    std::unique_ptr<RyEOptions> m_options;
    QList<RyFontColor> m_formats;
};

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
    m_options->DoubleCaps = 0;
    m_options->DisplayVect = 0;
    m_formats = {
        { QFont(QStringLiteral("Arial"), 15, QFont::Normal), QColor(Qt::black) },
        { QFont(QStringLiteral("Arial"), 11), QColor(Qt::black) },
        { QFont(QStringLiteral("Times New Roman"), 9, QFont::Bold, true), QColor(Qt::blue) },
    };
}

void TestOfficeMath::wellFormednessCheck_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("wellFormed");
    // clang-format off
    QTest::newRow("runs") << "<m:r>x</m:r><m:r>y</m:r>" << true;
    QTest::newRow("HTML styling") << "<b><i><span style='font-size:6pt;'><m:r>x</m:r></span></i></b>" << true;
    QTest::newRow("a no-break space") << "<m:r>&nbsp;</m:r>" << true;
    QTest::newRow("an m:val attribute") << "<m:chr m:val=\"&quot;\"/>" << true;
    QTest::newRow("MathML") << "<mml:mo>&gt;</mml:mo>" << true;
    QTest::newRow("text beside elements") << "<m:r>1</m:r>*<m:r>2</m:r>" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("another HTML element") << "<p>x</p>" << false;
    QTest::newRow("an undeclared prefix") << "<w:r>x</w:r>" << false;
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
    QCOMPARE(officeMathFragmentError(fragment).isEmpty(), wellFormed);
}

void TestOfficeMath::emptyEquationGivesNothing()
{
    RyEquation6 equation;
    QCOMPARE(equation.GetOMML(1.5), QString());
    equation.Set(QString(), *m_options);
    QCOMPARE(equation.GetOMML(1.5), QString());
}

void TestOfficeMath::listWalk_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("no-space marks only") << R"(NOSPACE"!!" NOSPACE"!!")" << "<m:sub><m:r>" << "</m:r></m:sub>"
        << "<m:sub><m:r></m:r></m:sub>";
    QTest::newRow("an empty list") << "" << "<m:r>" << "</m:r>" << "<m:r></m:r>";
    QTest::newRow("adjacent numbers") << R"(NUMBER"12" NUMBER"5")" << "" << ""
        << "<m:r>12</m:r>*<m:r>5</m:r>";
    QTest::newRow("numbers across a no-space mark") << R"(NUMBER"12" NOSPACE"!!" NUMBER"5")" << "" << ""
        << "<m:r>12</m:r>*<m:r>5</m:r>";
    QTest::newRow("a number and a variable") << R"(NUMBER"2" VARIABLE"x")" << "" << ""
        << "<m:r>2</m:r><m:r>x</m:r>";
    QTest::newRow("a power takes its base") << R"(VARIABLE"z" POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power first has an empty base") << R"(POWER"^"[NUMBER"3"] VARIABLE"z")" << "" << ""
        << "<m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup><m:r>z</m:r>";
    QTest::newRow("a power after an opening bracket") << R"(VARIABLE"z" OPEN"(" POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:r>z</m:r><m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power with an empty exponent") << R"(VARIABLE"z" POWER"^")" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power after a power") << R"(VARIABLE"z" POWER"^"[NUMBER"2"] POWER"^"[NUMBER"3"])" << "" << ""
        << "<m:sSup><m:e><m:r>z</m:r></m:e><m:sup><m:r><m:r>2</m:r></m:r></m:sup></m:sSup>"
           "<m:sSup><m:e></m:e><m:sup><m:r><m:r>3</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a power over a number after a number") << R"(NUMBER"1" NUMBER"2" POWER"^"[VARIABLE"n"])"
        << "" << "" << "<m:r>1</m:r>*<m:sSup><m:e><m:r>2</m:r></m:e><m:sup><m:r><m:r>n</m:r></m:r></m:sup></m:sSup>";
    QTest::newRow("a subscript takes its base") << R"(VARIABLE"x" SUBSCRIPT"\\"[NUMBER"1"] ADD"+")" << "" << ""
        << "<m:sSub><m:e><m:r>x</m:r></m:e><m:sub><m:r><m:r>1</m:r></m:r></m:sub></m:sSub><m:r>+</m:r>";
    QTest::newRow("an evaluation bar takes its base") << R"(VARIABLE"F" CODEDRAW2"@"[NUMBER"0"])" << "" << ""
        << "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
           "<m:e><m:r>F</m:r></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>";
    QTest::newRow("an evaluation bar first") << R"(CODEDRAW2"@"[NUMBER"0"])" << "" << ""
        << "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
           "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>";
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
    for (int type = -1; type <= RyETokenTypeCount + 1; ++type) {
        for (const QString& text : { QStringLiteral("x"), QStringLiteral("@") }) {
            RyEToken* token = m_build->tokenOfType(type, text);
            token->firstList = tree(QStringLiteral("NUMBER\"1\""));
            token->secondList = tree(QStringLiteral("NUMBER\"2\""));
            const bool absorbing = type == TK_POWER || type == TK_SUBSCRIPT
                || (type == TK_CODEDRAW2 && text == QLatin1String("@"));
            bool absorbed = !absorbing; // the converter clears it
            int last = -2;
            const QString markup
                = token->GetOMML(previous, absorbed, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
            const QString row = QStringLiteral("type %1, text %2: %3").arg(type).arg(text, markup);
            QVERIFY2(absorbed == absorbing, qPrintable(row));
            QVERIFY2(markup.contains(previous) == absorbing, qPrintable(row));
            QVERIFY2(officeMathFragmentError(markup).isEmpty(), qPrintable(row));
        }
    }
}

void TestOfficeMath::runStyle_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("markup");
    const QFont arial(QStringLiteral("Arial"), 15, QFont::Normal);
    const QColor black(Qt::black);
    const QString arialRun = expected("{o}<m:r>2</m:r>{c}");
    const auto weighted = [](int weight) { return QFont(QStringLiteral("Arial"), 15, weight); };
    QFont oblique = arial;
    oblique.setStyle(QFont::StyleOblique);
    const double infinity = std::numeric_limits<double>::infinity();

    // clang-format off
    QTest::newRow("15 pt over 1.5") << arial << black << 1.5 << arialRun;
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
    QTest::newRow("blue") << arial << QColor(Qt::blue) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#0000ff;'><m:r>2</m:r></span>";
    QTest::newRow("red") << arial << QColor(255, 0, 0) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#ff0000;'><m:r>2</m:r></span>";
    QTest::newRow("black given as HSV") << arial << QColor::fromHsv(0, 0, 0) << 1.5 << arialRun;
    QTest::newRow("black, half transparent") << arial << QColor(0, 0, 0, 128) << 1.5
        << "<span style='font-size:10pt;font-family:\"Arial\";color:#000000;'><m:r>2</m:r></span>";
    QTest::newRow("no colour") << arial << QColor() << 1.5 << arialRun;
    QTest::newRow("bold italic blue 9-pt Times New Roman")
        << QFont(QStringLiteral("Times New Roman"), 9, QFont::Bold, true) << QColor(Qt::blue) << 1.5
        << "<b><i><span style='font-size:6pt;font-family:\"Times New Roman\";color:#0000ff;'>"
           "<m:r>2</m:r></span></i></b>";
    QTest::newRow("a family with an apostrophe, & and <")
        << QFont(QStringLiteral("O'Neil & <Sons> \"Serif\""), 15) << black << 1.5
        << "<span style='font-size:10pt;font-family:\"O&#39;Neil &amp; &lt;Sons&gt; \"Serif\"\";'>"
           "<m:r>2</m:r></span>";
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
    m_formats = { { QFont(), QColor() }, { font, color } };
    RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), 1);
    int last = -2;
    const QString converted = convert(m_build->list({ number }), size, &last);
    QCOMPARE(converted, markup);
    QCOMPARE(last, 1);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::lastFormatIndexIsThatOfTheRunOpenedLast()
{
    int last = 0;
    // A token without a format leaves it alone.
    QCOMPARE(convert(tree(R"(VARIABLE"a" ADD"+")"), 1.5, &last), QStringLiteral("<m:r>a</m:r><m:r>+</m:r>"));
    QCOMPARE(last, -2);

    // An unstyled token after a styled one of format 2.
    RyETokenList list = m_build->list({ TreeBuilder::formatted(m_build->variable(QStringLiteral("a")), 2),
        m_build->token(TK_ADD, QStringLiteral("+")) });
    QCOMPARE(convert(list, 1.5, &last),
        QStringLiteral("<b><i><span style='font-size:6pt;font-family:\"Times New Roman\";color:#0000ff;'>"
                       "<m:r>a</m:r></span></i></b><m:r>+</m:r>"));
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
    for (const int index : { 3, 1000, -2 }) {
        RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), index);
        int last = 0;
        QCOMPARE(convert(m_build->list({ number }), 1.5, &last),
            QStringLiteral("<span style='font-size:12pt;font-family:\"Georgia\";color:#008000;'>"
                           "<m:r>2</m:r></span>"));
        QCOMPARE(last, index);
    }
}

void TestOfficeMath::shrinkingChangesTheSizeAlone()
{
    // A bold italic exponent: shrinking by its script level makes the size
    // smaller and leaves the tags, so the closing fits either opening.
    RyEToken* number = TreeBuilder::formatted(m_build->number(QStringLiteral("2")), 2);
    number->powerParamLevel = 1;
    int last = -2;
    const QString full = number->styleOMMLStart(*m_options, last, m_formats, 1.0, false);
    const QString shrunk = number->styleOMMLStart(*m_options, last, m_formats, 1.0, true);
    QCOMPARE(full,
        QStringLiteral("<b><i><span style='font-size:9pt;font-family:\"Times New Roman\";color:#0000ff;'>"));
    QVERIFY(shrunk.startsWith(QLatin1String("<b><i><span style='font-size:")));
    QVERIFY(shrunk.endsWith(QLatin1String("pt;font-family:\"Times New Roman\";color:#0000ff;'>")));
    QVERIFY2(shrunk != full, qPrintable(shrunk));
    QCOMPARE(number->styleOMMLEnd(*m_options, last, m_formats), QStringLiteral("</span></i></b>"));
    QCOMPARE(last, 2);
}

void TestOfficeMath::tokens_data()
{
    // One token converted on its own, without and with format 0; where the
    // two columns differ only by the run styling around the whole, the
    // styled column is "{o}...{c}" with the plain markup between.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("styled");
    QTest::addColumn<bool>("absorbs");

    const auto row = [](const char* name, const char* tree, const char* plain, const char* styled,
                         bool absorbs = false) {
        QTest::newRow(name) << QString::fromUtf8(tree) << expected(plain)
                            << (styled ? expected(styled)
                                       : expected("{o}") + expected(plain) + expected("{c}"))
                            << absorbs;
    };
    // clang-format off
    row("error", R"(ERROR"x")", "", "");
    row("type 61", R"(TYPE61"x")", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("type 60", R"(TYPE60)", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("a negative type", R"(TYPE-1)", "<m:r>Confused</m:r>", "<m:r>Confused</m:r>");
    row("number", R"(NUMBER"0.125")", "<m:r>0{dec}125</m:r>", nullptr);
    row("number with two points", R"(NUMBER"1.2.3")", "<m:r>1{dec}2{dec}3</m:r>", nullptr);
    row("power first", R"(POWER"^"[NUMBER"2"])",
        "<m:sSup><m:e></m:e><m:sup><m:r><m:r>2</m:r></m:r></m:sup></m:sSup>", nullptr, true);
    row("power with an empty exponent", R"(POWER"^")",
        "<m:sSup><m:e></m:e><m:sup><m:r></m:r></m:sup></m:sSup>", nullptr, true);
    row("function", R"(FUNCTION"sin")", "<m:r>sin</m:r>", nullptr);
    row("inverse function", R"(ARCSINCOSTAN"cos-1")",
        "<m:sSup><m:e>cos</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>", nullptr);
    row("inverse function of two characters", R"(ARCSINCOSTAN"co")",
        "<m:sSup><m:e>co</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>", nullptr);
    row("square root", R"(SQRT[VARIABLE"x"])",
        "<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e><m:r><m:r>x</m:r></m:r></m:e></m:rad>",
        nullptr);
    row("empty square root", R"(SQRT)",
        "<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e><m:r></m:r></m:e></m:rad>", nullptr);
    row("root with a degree", R"(ROOT[VARIABLE"x"][NUMBER"3"])",
        "<m:rad><m:radPr></m:radPr><m:deg><m:r><m:r>3</m:r></m:r></m:deg><m:e><m:r><m:r>x</m:r></m:r></m:e></m:rad>",
        nullptr);
    row("root base", R"(ROOTBASE"x")", "TK_ROOTBASE", "TK_ROOTBASE");
    row("Lim", R"(CODEDRAW2"Lim"[VARIABLE"x"])", "", "");
    row("integral written out", R"(CODEDRAW2"integral"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])", "", "");
    row("evaluation bar", R"(CODEDRAW2"@"[NUMBER"0"])",
        "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
        "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>",
        "<m:sSub><m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
        "<m:e></m:e></m:d></m:e><m:sub><m:r><m:r>0</m:r></m:r></m:sub></m:sSub>", true);
    row("separator", R"(SEPARATOR"|")", "<m:r>{sep}</m:r>", nullptr);
    row("unit", R"(UNIT"cm")", "<m:r>cm</m:r>", nullptr);
    row("symbol", R"(SYMBOL"≤")", "<m:r>≤</m:r>", "<b>{m}<m:r>≤</m:r>{c}</b>");
    row("spaced symbol", R"(SPACEDSYMBOL"∈")", "<m:r>∈</m:r>", "<b>{m}<m:r>∈</m:r>{c}</b>");
    row("Greek letter", R"(GREEK"α")",
        "<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>α</span></m:r>",
        "{m}<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>α</span></m:r>{c}");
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
    row("one caret", R"(MODIFIER"^"[VARIABLE"x"])", "", "");
    row("plus", R"(ADD"plus")", "<m:r>+</m:r>", nullptr);
    row("minus", R"(SUBTRACT"−")", "<m:r>-</m:r>", nullptr);
    row("division", R"(DIVIDE"÷")", "<m:r>/</m:r>", nullptr);
    row("multiplication", R"(MULTIPLY"·")", "<m:r>·</m:r>", "{m}<m:r>·</m:r>{c}");
    row("raw text", R"(RAW"abc")", "<m:r>abc</m:r>", nullptr);
    row("quoted text", R"(QUOTED"\"area\"")", "<m:r>\"area\"</m:r>", nullptr);
    row("blank", R"(SPACE" ")", "<m:r>&nbsp;</m:r>", nullptr);
    row("no-space mark", R"(NOSPACE"!!")", "", "");
    row("opening bracket", R"(OPEN"(")", "", "");
    row("closing bracket", R"-(CLOSE")")-", "", "");
    row("opening logical bracket", R"(OPENLOGICAL"(")", "", "");
    row("closing logical bracket", R"-(CLOSELOGICAL")")-", "", "");
    row("variable", R"(VARIABLE"x")", "<m:r>x</m:r>", nullptr);
    row("subscript first", R"(SUBSCRIPT"\\"[NUMBER"1"])",
        "<m:sSub><m:e></m:e><m:sub><m:r><m:r>1</m:r></m:r></m:sub></m:sSub>", nullptr, true);
    row("equals", R"(EQUAL"≠")", "<m:r>=</m:r>", nullptr);
    // clang-format on
}

void TestOfficeMath::tokens()
{
    QFETCH(QString, tree);
    QFETCH(QString, plain);
    QFETCH(QString, styled);
    QFETCH(bool, absorbs);
    RyEToken* token = this->tree(tree).GetAt(0);
    QVERIFY(token);
    for (const bool withFormat : { false, true }) {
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

void TestOfficeMath::vectorStyles_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("style"); // DoubleCaps or DisplayVect
    QTest::addColumn<bool>("withFormat");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("AB plain") << R"(ABVECTOR"AB")" << 0 << false << "<m:r>AB</m:r>";
    QTest::newRow("AB plain, styled") << R"(ABVECTOR"AB")" << 0 << true << expected("{o}<m:r>AB</m:r>{c}");
    QTest::newRow("A plain") << R"(ABVECTOR"A")" << 0 << true << expected("{o}<m:r>AA</m:r>{c}");
    QTest::newRow("empty plain") << R"(ABVECTOR)" << 0 << false << "<m:r></m:r>";
    QTest::newRow("AB arrow") << R"(ABVECTOR"AB")" << 1 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("AB arrow, styled") << R"(ABVECTOR"AB")" << 1 << true
        << expected("{o}<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/>{o}<m:ctrlPr></m:ctrlPr>{c}</m:accPr>"
                    "<m:e>AB</m:e></m:acc>{c}");
    QTest::newRow("A𝐁 arrow, a surrogate pair whole") << R"(ABVECTOR"A𝐁")" << 1 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>A𝐁</m:e></m:acc>");
    QTest::newRow("AB bar") << R"(ABVECTOR"AB")" << 2 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("empty bar") << R"(ABVECTOR)" << 2 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u0305\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e></m:e></m:acc>");
    QTest::newRow("AB double arrow") << R"(ABVECTOR"AB")" << 3 << false
        << QString::fromUtf8("<m:acc><m:accPr><m:chr m:val=\"\u20E1\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>");
    QTest::newRow("AB style 4") << R"(ABVECTOR"AB")" << 4 << false << "";
    QTest::newRow("AB style 4, styled") << R"(ABVECTOR"AB")" << 4 << true << expected("{o}{c}");
    QTest::newRow("v bold") << R"(LCVECTOR"v")" << 0 << false << "<m:r><b>v</b></m:r>";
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
    m_options->DoubleCaps = style;
    m_options->DisplayVect = style;
    RyETokenList list = this->tree(tree);
    list.GetAt(0)->formatIndex = withFormat ? 0 : -1;
    const QString converted = convert(list);
    QCOMPARE(converted, markup);
    QCOMPARE(officeMathFragmentError(converted), QString());
}

void TestOfficeMath::tokenTextsAreEscaped_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("variable") << R"(VARIABLE"a<b&c>d")" << "<m:r>a&lt;b&amp;c&gt;d</m:r>";
    QTest::newRow("quotes stay") << R"(QUOTED"\"it's\"")" << "<m:r>\"it's\"</m:r>";
    QTest::newRow("number") << R"(NUMBER"1<2")" << "<m:r>1&lt;2</m:r>";
    QTest::newRow("function name") << R"(ARCSINCOSTAN"&lt-1")" << "<m:sSup><m:e>&amp;lt</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>";
    QTest::newRow("Greek letter") << R"(GREEK"<")"
        << "<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>&lt;</span></m:r>";
    QTest::newRow("two capitals") << R"(ABVECTOR"&x<")" << "<m:r>&amp;&lt;</m:r>";
    QTest::newRow("lower-case vector") << R"(LCVECTOR"<")" << "<m:r><b>&lt;</b></m:r>";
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
    plain.Set(QStringLiteral("a+b"), *m_options);
    QCOMPARE(plain.GetOMML(1.5), QStringLiteral("<m:r>a</m:r><m:r>+</m:r><m:r>b</m:r>"));

    // Parsed from two spans, each token styles its run by its own span.
    RyEquation6 formatted;
    formatted.Set(QStringLiteral("a+b"), { QStringLiteral("a+"), QStringLiteral("b") },
        { m_formats.at(0), m_formats.at(2) }, *m_options);
    const QString secondSpan = QStringLiteral(
        "<b><i><span style='font-size:%1pt;font-family:\"Times New Roman\";color:#0000ff;'><m:r>b</m:r>"
        "</span></i></b>");
    QCOMPARE(formatted.GetOMML(1.5), expected("{o}<m:r>a</m:r>{c}{o}<m:r>+</m:r>{c}") + secondSpan.arg(6));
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
    options.DoubleCaps = 0;
    QCOMPARE(vector.GetOMML(1.5),
        QString::fromUtf8(
            "<m:acc><m:accPr><m:chr m:val=\"\u20D7\"/><m:ctrlPr></m:ctrlPr></m:accPr><m:e>AB</m:e></m:acc>"));
}

void TestOfficeMath::corpusIsWellFormed()
{
    // Each entry plain, and as one span of a bold italic blue font.
    const RyEOptions options(EP_TEXT);
    for (const ExportCorpusEntry& entry : exportCorpus) {
        const QString text = QString::fromUtf8(entry.text);
        RyEquation6 plain;
        plain.Set(text, options);
        RyEquation6 formatted;
        formatted.Set(text, { text }, { m_formats.at(2) }, options);
        for (const QString& markup : { plain.GetOMML(1.5), formatted.GetOMML(1.5) }) {
            const QString error = officeMathFragmentError(markup);
            QVERIFY2(error.isEmpty(),
                qPrintable(QString::fromUtf8(entry.structure) + QStringLiteral(": ") + error
                    + QLatin1Char('\n') + markup));
        }
    }
}

QTEST_MAIN(TestOfficeMath)
#include "tst_officemath.moc"
