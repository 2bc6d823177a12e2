#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyETokenTypes.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontColor.h"
#include "equation/RyStrikeOutInfo.h"
#include "equation/export/TokenKinds.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"
#include "equation/export/ExportCases.h"

#include <QtTest>

#include <memory>

// What the export formats share: the walk over a list, the output of each
// token type, the locale's signs and the token kinds that every format
// writes alike. Each row belongs to one format and holds that format's own
// expected text.

// Numbers and the argument separator follow the system locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

enum class Format { MathMl, Latex, LibreOffice, OfficeMath };

QString formatName(Format format)
{
    switch (format) {
    case Format::MathMl:
        return QStringLiteral("MathML");
    case Format::Latex:
        return QStringLiteral("LaTeX");
    case Format::LibreOffice:
        return QStringLiteral("LibreOffice");
    case Format::OfficeMath:
        return QStringLiteral("Office Math");
    }
    return QString();
}

// The mark each format writes for a token of no known kind.
QString confusedMark(Format format)
{
    switch (format) {
    case Format::MathMl:
        return QStringLiteral("<mml:mtext>Confused</mml:mtext>");
    case Format::OfficeMath:
        return QStringLiteral("<m:r>Confused</m:r>");
    case Format::Latex:
    case Format::LibreOffice:
        return QStringLiteral("Confused");
    }
    return QString();
}

// Adds the rows of one format to a table whose first column is the format:
// the row's name is prefixed with the format's, and the format's column is
// filled in.
struct FormatRows {
    Format format;

    QTestData& newRow(const char* name) const
    {
        return QTest::newRow(qPrintable(formatName(format) + QStringLiteral(": ") + QString::fromUtf8(name)))
            << int(format);
    }
};

} // namespace

class TestExportContract : public QObject, private ExportFixture
{
    Q_OBJECT
private slots:
    void init();

    void emptyEquation_data();
    void emptyEquation();
    void listWalk_data();
    void listWalk();
    void tokens_data();
    void tokens();
    void locale_data();
    void locale();
    void bigOperators_data();
    void bigOperators();
    void absorbedFlagOnlyForPowersAndSubscripts_data();
    void absorbedFlagOnlyForPowersAndSubscripts();
    void everyKindAsTheTableSays_data();
    void everyKindAsTheTableSays();
    void divisionSignsAlike_data();
    void divisionSignsAlike();

private:
    static void addTreeColumns();
    void compareTree();
    void useOptionsOf(Format format);
    QString convert(Format format, const RyETokenList& list, const QString& open = QString(),
        const QString& close = QString()) const;
    QString convertAlone(Format format, const RyEToken& token, bool& absorbed,
        const QString& previous = QStringLiteral("PREVIOUS")) const;
    static QString convert(Format format, const RyEquation6& equation);

    QList<RyFontColor> m_formats;
};

namespace
{

// The rows of each format, after the test class: moc does not follow every
// raw string, and would miss a class written after them.
// clang-format off
void addMathMlListWalkRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("power of a logical group: x^(n+1)")
        << R"(VARIABLE"x" POWER[BRACKETS","[VARIABLE"n" ADD"+" NUMBER"1"]])"
        << expected(R"(<mml:msup><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow><mml:mi>n</mml:mi><mml:mo>+</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup>)");
    rows.newRow("a multiplication writes nothing: x*y")
        << R"(VARIABLE"x" MULTIPLY"*" VARIABLE"y")"
        << expected("<mml:mi>x</mml:mi><mml:mi>y</mml:mi>");
    rows.newRow("adjacent numbers: 12 5")
        << R"(NUMBER"12" NUMBER"5")"
        << expected("<mml:mn>12</mml:mn>*<mml:mn>5</mml:mn>");
    rows.newRow("a no-space mark keeps numbers adjacent")
        << R"(NUMBER"12" NOSPACE"!!" NUMBER"5")"
        << expected("<mml:mn>12</mml:mn>*<mml:mn>5</mml:mn>");
    rows.newRow("a blank parts numbers")
        << R"(NUMBER"12" SPACE" " NUMBER"5")"
        << expected("<mml:mn>12</mml:mn><mml:mi>{nbsp}</mml:mi><mml:mn>5</mml:mn>");
    rows.newRow("a multiplication parts numbers: 2*3")
        << R"(NUMBER"2" MULTIPLY"*" NUMBER"3")"
        << expected("<mml:mn>2</mml:mn><mml:mn>3</mml:mn>");
    rows.newRow("three numbers in a row")
        << R"(NUMBER"1" NUMBER"2" NUMBER"3")"
        << expected("<mml:mn>1</mml:mn>*<mml:mn>2</mml:mn>*<mml:mn>3</mml:mn>");
    rows.newRow("a number is the base of the power after it: 6*10^23")
        << R"(NUMBER"6" MULTIPLY"*" NUMBER"10" POWER[BRACKETS","[NUMBER"23"]])"
        << expected("<mml:mn>6</mml:mn><mml:msup><mml:mrow><mml:mn>10</mml:mn></mml:mrow><mml:mrow><mml:mn>23</mml:mn></mml:mrow></mml:msup>");
    rows.newRow("a power first in its list has an empty base")
        << R"(POWER[NUMBER"2"])"
        << expected("<mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    rows.newRow("a power after a power has an empty base: x^2^3")
        << R"(VARIABLE"x" POWER[NUMBER"2"] POWER[NUMBER"3"])"
        << expected("<mml:msup><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mn>2</mml:mn></mml:msup>"
                    "<mml:msup><mml:mrow></mml:mrow><mml:mn>3</mml:mn></mml:msup>");
    rows.newRow("a multiplication leaves the power after it no base: x*^2")
        << R"(VARIABLE"x" MULTIPLY"*" POWER[NUMBER"2"])"
        << expected("<mml:mi>x</mml:mi><mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    rows.newRow("a no-space mark passes the base on: x!!^2")
        << R"(VARIABLE"x" NOSPACE"!!" POWER[NUMBER"2"])"
        << expected("<mml:msup><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    rows.newRow("a token without markup leaves no base")
        << R"(VARIABLE"x" OPEN"(" POWER[NUMBER"2"])"
        << expected("<mml:mi>x</mml:mi><mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    rows.newRow("a base only from the power's own list")
        << R"(VARIABLE"x" BRACKETS","[POWER[NUMBER"2"]])"
        << expected("<mml:mi>x</mml:mi><mml:mrow><mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup></mml:mrow>");
    rows.newRow("subscript: x\\1")
        << R"(VARIABLE"x" SUBSCRIPT[BRACKETS","[NUMBER"1"]])"
        << expected("<mml:msub><mml:mi>x</mml:mi><mml:mrow><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:mrow></mml:msub>");
    rows.newRow("a subscript first in its list has one child")
        << R"(SUBSCRIPT[NUMBER"1"])"
        << expected("<mml:msub><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:msub>");
    rows.newRow("a null entry writes nothing and leaves no base")
        << R"(VARIABLE"x" null POWER[NUMBER"2"])"
        << expected("<mml:mi>x</mml:mi><mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup>");
    rows.newRow("empty list") << "" << QString();
    // clang-format on
}

void addLatexListWalkRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("power of a logical group: x^(n+1)")
        << R"(VARIABLE"x" POWER[BRACKETS","[VARIABLE"n" ADD"+" NUMBER"1"]])" << R"({x}^{{n}+1})";
    rows.newRow("a subscript, then a power on no base")
        << R"(VARIABLE"x" SUBSCRIPT[NUMBER"1"] POWER[NUMBER"2"])" << R"({x}_1^2)";
    rows.newRow("a power after a power has an empty base: x^2^3")
        << R"(VARIABLE"x" POWER[NUMBER"2"] POWER[NUMBER"3"])" << R"({x}^2^3)";
    rows.newRow("a power first in its list has an empty base") << R"(POWER[NUMBER"2"])" << "^2";
    rows.newRow("a no-space mark passes the base on: x!!^2")
        << R"(VARIABLE"x" NOSPACE"!!" POWER[NUMBER"2"])" << R"({x}^2)";
    rows.newRow("a multiplication is the power's base")
        << R"(VARIABLE"x" MULTIPLY"*" POWER[NUMBER"2"])" << R"({x}\times^2)";
    rows.newRow("a base only from the power's own list")
        << R"(VARIABLE"x" BRACKETS","[POWER[NUMBER"2"]])" << R"({x}{^2})";
    rows.newRow("adjacent numbers: 12 5") << R"(NUMBER"12" NUMBER"5")" << "12*5";
    rows.newRow("a no-space mark keeps numbers adjacent") << R"(NUMBER"12" NOSPACE"!!" NUMBER"5")" << "12*5";
    rows.newRow("a blank parts numbers") << R"(NUMBER"12" SPACE" " NUMBER"5")" << "12~5";
    rows.newRow("three numbers in a row") << R"(NUMBER"1" NUMBER"2" NUMBER"3")" << "1*2*3";
    rows.newRow("a number is the base of the power after it")
        << R"(NUMBER"6" MULTIPLY"*" NUMBER"10" POWER[BRACKETS","[NUMBER"23"]])" << R"(6\times10^{23})";
    rows.newRow("a null entry writes nothing and leaves no base")
        << R"(VARIABLE"x" null POWER[NUMBER"2"])" << R"({x}^2)";
    rows.newRow("empty list") << "" << "";
    // clang-format on
}

void addLibreOfficeListWalkRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("empty list") << "" << QString();
    rows.newRow("adjacent numbers: 12 5") << R"(NUMBER"12" NUMBER"5")" << "12*5";
    rows.newRow("a no-space mark keeps numbers adjacent") << R"(NUMBER"12" NOSPACE"!!" NUMBER"5")" << "12*5";
    rows.newRow("a blank parts numbers") << R"(NUMBER"12" SPACE" " NUMBER"5")" << "12~5";
    rows.newRow("subscript, then power: x\\1^2") << R"(VARIABLE"x" SUBSCRIPT[NUMBER"1"] POWER[NUMBER"2"])" << "{x}_1^2";
    rows.newRow("power of a logical group: x^(n+1)")
        << R"(VARIABLE"x" POWER[BRACKETS","[VARIABLE"n" ADD"+" NUMBER"1"]])" << "{x}^{{n}+1}";
    rows.newRow("a power first in its list has an empty base") << R"(POWER[NUMBER"2"])" << "^2";
    rows.newRow("a power after a power has an empty base: x^2^3")
        << R"(VARIABLE"x" POWER[NUMBER"2"] POWER[NUMBER"3"])" << "{x}^2^3";
    rows.newRow("a number is the base of the power after it: 6*10^23")
        << R"(NUMBER"6" MULTIPLY"*" NUMBER"10" POWER[NUMBER"23"])" << "6 times 10^23";
    rows.newRow("three numbers in a row") << R"(NUMBER"1" NUMBER"2" NUMBER"3")" << "1*2*3";
    rows.newRow("a null entry writes nothing") << R"(VARIABLE"x" null NUMBER"1")" << "{x}1";
    // clang-format on
}

void addMathMlTokensRows(const FormatRows& rows)
{
    addTokensWithoutOutput(rows);

    // clang-format off
    const auto row = [&rows](const char* name, const char* tree, const char* markup) {
        rows.newRow(name) << tree << expected(markup);
    };
    row("TK_FUNCTION", R"(FUNCTION"sin")", R"(<mml:mi mathvariant="normal">sin</mml:mi>)");
    row("TK_ARCSINCOSTAN", R"(ARCSINCOSTAN"sin-1")",
        R"(<mml:msup><mml:mrow><mml:mi mathvariant="normal">sin</mml:mi></mml:mrow><mml:mrow><mml:mo>-</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup>)");
    row("TK_ARCSINCOSTAN shorter than three", R"(ARCSINCOSTAN"s")",
        R"(<mml:msup><mml:mrow><mml:mi mathvariant="normal">s</mml:mi></mml:mrow><mml:mrow><mml:mo>-</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup>)");
    row("TK_SQRT", R"(SQRT"sqrt"[VARIABLE"x"])", "<mml:msqrt><mml:mi>x</mml:mi></mml:msqrt>");
    row("TK_ROOT", R"(ROOT"root"[VARIABLE"x"][NUMBER"3"])",
        "<mml:mroot><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow><mml:mn>3</mml:mn></mml:mrow></mml:mroot>");
    row("TK_ROOT without an index", R"(ROOT"root"[VARIABLE"x"])",
        "<mml:mroot><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow></mml:mrow></mml:mroot>");
    row("TK_ROOTBASE", R"(ROOTBASE"3")", "TK_ROOTBASE");
    row("TK_UNIT", R"(UNIT"cm")", "<mml:mtext>cm</mml:mtext>");
    row("TK_SYMBOL", R"(SYMBOL"∪")", "<mml:mi>∪</mml:mi>");
    row("TK_SPACEDSYMBOL", R"(SPACEDSYMBOL"≥")", "<mml:mi>≥</mml:mi>");
    row("TK_GREEK", R"(GREEK"θ")", "<mml:mi>θ</mml:mi>");
    row("bar", R"(MODIFIER"_"[VARIABLE"x"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mo>-</mml:mo></mml:mover>)");
    row("hat", R"(MODIFIER"^^"[VARIABLE"x"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mo>^</mml:mo></mml:mover>)");
    row("dot", R"(MODIFIER":"[VARIABLE"x"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mo>.</mml:mo></mml:mover>)");
    row("double dot", R"(MODIFIER"::"[VARIABLE"x"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mo>¨</mml:mo></mml:mover>)");
    row("TK_ADD", R"(ADD"+")", "<mml:mo>+</mml:mo>");
    row("TK_SUBTRACT", R"(SUBTRACT"-")", "<mml:mo>-</mml:mo>");
    row("TK_DIVIDE", R"(DIVIDE"/")", "<mml:mo>\u00F7</mml:mo>");
    row("TK_DIVIDE division sign", "DIVIDE\"\u00F7\"", "<mml:mo>\u00F7</mml:mo>");
    row("TK_RAW", R"(RAW"'")", "<mml:mtext>'</mml:mtext>");
    row("TK_QUOTED", R"(QUOTED"\"area\"")", R"(<mml:mtext>"area"</mml:mtext>)");
    row("TK_SPACE", R"(SPACE" ")", "<mml:mi>{nbsp}</mml:mi>");
    row("TK_VARIABLE", R"(VARIABLE"x")", "<mml:mi>x</mml:mi>");
    row("TK_EQUAL", R"(EQUAL"=")", "<mml:mo>=</mml:mo>");
    row("TK_FRACTION", R"(FRACTION"/"[NUMBER"1"][NUMBER"2"])",
        "<mml:mfrac><mml:mrow><mml:mn>1</mml:mn></mml:mrow><mml:mrow><mml:mn>2</mml:mn></mml:mrow></mml:mfrac>");
    row("fraction with an empty denominator", R"(FRACTION"/"[NUMBER"1"])",
        "<mml:mfrac><mml:mrow><mml:mn>1</mml:mn></mml:mrow><mml:mrow></mml:mrow></mml:mfrac>");
    row("TK_SMALLFRACTION", R"(SMALLFRACTION"/"[NUMBER"3"][NUMBER"4"])",
        "<mml:mfrac><mml:mrow><mml:mn>3</mml:mn></mml:mrow><mml:mrow><mml:mn>4</mml:mn></mml:mrow></mml:mfrac>");
    row("column of two rows ending in a bracket group",
        R"(COLUMN[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2" ADD"+" VARIABLE"x"]])",
        "<mml:mtable><mml:mtr><mml:mtd><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:mtd></mml:mtr>"
        "<mml:mtr><mml:mtd><mml:mn>2</mml:mn><mml:mo>+</mml:mo><mml:mi>x</mml:mi></mml:mtd></mml:mtr></mml:mtable>");
    row("column of three rows",
        R"(COLUMN[VARIABLE"a"][COLUMN[VARIABLE"b"][BRACKETS","[VARIABLE"c"]]])",
        "<mml:mtable><mml:mtr><mml:mtd><mml:mi>a</mml:mi></mml:mtd></mml:mtr><mml:mtr><mml:mtd><mml:mi>b</mml:mi></mml:mtd></mml:mtr>"
        "<mml:mtr><mml:mtd><mml:mi>c</mml:mi></mml:mtd></mml:mtr></mml:mtable>");
    row("a row never takes the markup before the column as a base",
        R"(VARIABLE"x" COLUMN[POWER[NUMBER"2"]])",
        "<mml:mi>x</mml:mi><mml:mtable><mml:mtr><mml:mtd><mml:msup><mml:mrow></mml:mrow><mml:mn>2</mml:mn></mml:msup></mml:mtd></mml:mtr></mml:mtable>");
    row("column whose chain ends in a null entry", R"(COLUMN[VARIABLE"a"][null])",
        "<mml:mtable><mml:mtr><mml:mtd><mml:mi>a</mml:mi></mml:mtd></mml:mtr></mml:mtable>");
    row("TK_IVRIGHT", R"(IVRIGHT"-->"[VARIABLE"a"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo>→</mml:mo></mml:mover>)");
    row("TK_IVLEFT", R"(IVLEFT"<--"[VARIABLE"a"])",
        R"(<mml:mover accent="true"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo>←</mml:mo></mml:mover>)");
    row("TK_IVBOTH", R"(IVBOTH"<->"[VARIABLE"a"])",
        "<mml:mover accent=\"true\"><mml:mrow><mml:mi>a</mml:mi></mml:mrow><mml:mo>\u20E1</mml:mo></mml:mover>");
    row("TK_GREATER", R"(GREATER">")", "<mml:mo>&gt;</mml:mo>");
    row("TK_LESS", R"(LESS"<")", "<mml:mo>&lt;</mml:mo>");
    row("TK_DEGREE", R"(DEGREE"°")", "<mml:mi>°</mml:mi>");
    row("TK_ARC", R"(ARC[ABVECTOR"AB"])",
        "<mml:mover><mml:mrow><mml:mrow><mml:mi>A</mml:mi><mml:mi>B</mml:mi></mml:mrow></mml:mrow><mml:mo>⌒</mml:mo></mml:mover>");
    row("TK_LONGDIV", R"(LONGDIV"div"[NUMBER"3"][NUMBER"12"])",
        R"(<mml:menclose notation="longdiv"><mml:mn>3</mml:mn></mml:menclose>)");
    row("TK_PERMUTATION", R"(PERMUTATION"P"[NUMBER"2"][NUMBER"5"])",
        R"(<mml:msubsup><mml:mrow><mml:mi mathvariant="bold">P</mml:mi></mml:mrow><mml:mrow><mml:mn>2</mml:mn></mml:mrow><mml:mrow><mml:mn>5</mml:mn></mml:mrow></mml:msubsup>)");
    row("TK_COMBINATION", R"(COMBINATION"C"[VARIABLE"r"][VARIABLE"n"])",
        R"(<mml:msubsup><mml:mrow><mml:mi mathvariant="bold">C</mml:mi></mml:mrow><mml:mrow><mml:mi>r</mml:mi></mml:mrow><mml:mrow><mml:mi>n</mml:mi></mml:mrow></mml:msubsup>)");
    row("TK_WDSYMBOL", R"(WDSYMBOL"✓")", "<mml:mi>✓</mml:mi>");
    row("TK_UNBOLDSYMBOL", R"(UNBOLDSYMBOL"∘")", "<mml:mi>∘</mml:mi>");
    row("TK_DOUBLESTRUCK", R"(DOUBLESTRUCK"ℝ")", "<mml:mi>ℝ</mml:mi>");
    row("TK_MTEXTRASYMBOL", R"(MTEXTRASYMBOL"Å")", "<mml:mi>Å</mml:mi>");
    row("type 57, the column break", R"(COLUMNBREAK"&")", "<mml:mtext>Confused</mml:mtext>");
    row("type 58, the spaced colon", R"(SPACEDCOLON" :")", "<mml:mtext> :</mml:mtext>");
    row("TK_EQUATIONNUMBER", R"(EQUATIONNUMBER"①")", "<mml:mi>①</mml:mi>");
    row("type 60", R"(TYPE60"x")", "<mml:mtext>Confused</mml:mtext>");
    row("type 61", R"(TYPE61)", "<mml:mtext>Confused</mml:mtext>");
    row("a negative type", R"(TYPE-1)", "<mml:mtext>Confused</mml:mtext>");
    // clang-format on
}

void addLatexTokensRows(const FormatRows& rows)
{
    addTokensWithoutOutput(rows);

    // clang-format off
    const auto row = [&rows](const char* name, const char* tree, const char* latex) {
        rows.newRow(name) << tree << QString::fromUtf8(latex);
    };
    row("TK_FUNCTION", R"(FUNCTION"sin")", R"(\operatorname{sin})");
    row("TK_ARCSINCOSTAN", R"(ARCSINCOSTAN"sin-1")", R"(\operatorname{sin}^{-1})");
    row("TK_ARCSINCOSTAN shorter than three", R"(ARCSINCOSTAN"s")", R"(\operatorname{s}^{-1})");
    row("TK_SQRT", R"(SQRT"sqrt"[BRACKETS","[VARIABLE"x" ADD"+" NUMBER"1"]])", R"(\sqrt{{x}+1})");
    row("TK_ROOT without an index",
        R"(ROOT"root"[BRACKETS","[VARIABLE"y" ADD"+" NUMBER"1"]])", R"(\sqrt[{2}]{{y}+1})");
    row("TK_ROOT with an index", R"(ROOT"root"[VARIABLE"x"][NUMBER"3"])", R"(\sqrt[3]{x})");
    row("TK_ROOT with the index ()", R"~(ROOT"root"[VARIABLE"x"][RAW"()"])~", R"(\sqrt[{2}]{x})");
    row("TK_ROOTBASE", R"(ROOTBASE"3")", "TK_ROOTBASE");
    row("TK_UNIT", R"(UNIT"cm")", "cm");
    row("bar", R"(MODIFIER"_"[VARIABLE"x"])", R"(\bar{x})");
    row("hat", R"(MODIFIER"^^"[VARIABLE"x"])", R"(\hat{x})");
    row("dot", R"(MODIFIER":"[VARIABLE"x"])", R"(\dot{x})");
    row("double dot", R"(MODIFIER"::"[VARIABLE"x"])", R"(\ddot{x})");
    row("TK_ADD", R"(ADD"+")", "+");
    row("TK_SUBTRACT", R"(SUBTRACT"-")", "-");
    row("TK_DIVIDE", R"(DIVIDE"/")", R"(\div)");
    row("TK_DIVIDE division sign", "DIVIDE\"\u00F7\"", R"(\div)");
    row("TK_RAW", R"(RAW"'")", "'");
    row("TK_QUOTED", R"(QUOTED"\"area\"")", R"("area")");
    row("TK_SPACE", R"(SPACE" ")", "~");
    row("TK_VARIABLE", R"(VARIABLE"x")", "{x}");
    row("TK_EQUAL", R"(EQUAL"=")", "=");
    row("TK_FRACTION", R"(FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]])", R"(\frac{1}{2})");
    row("fraction with an empty denominator", R"(FRACTION"/"[BRACKETS","[NUMBER"1"]])", R"(\frac{1})");
    row("TK_SMALLFRACTION", R"(SMALLFRACTION"/"[BRACKETS","[NUMBER"3"]][BRACKETS","[NUMBER"4"]])", R"(\frac{3}{4})");
    row("column of p, q and r", R"(COLUMN[VARIABLE"p"][COLUMN[VARIABLE"q"][BRACKETS","[VARIABLE"r"]]])",
        R"(\begin{matrix}{p}\\
{q}\\
{r}
\end{matrix})");
    row("column of two bracket groups", R"(COLUMN[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2" ADD"+" VARIABLE"x"]])",
        R"(\begin{matrix}{1}\\
2+{x}
\end{matrix})");
    row("column of one row", R"(COLUMN[VARIABLE"a"])", R"(\begin{matrix}{a}
\end{matrix})");
    row("column whose chain ends in a null entry", R"(COLUMN[VARIABLE"a"][null])", R"(\begin{matrix}{a}
\end{matrix})");
    row("a row never takes the text before the column as a base", R"(VARIABLE"x" COLUMN[POWER[NUMBER"2"]])",
        R"({x}\begin{matrix}^2
\end{matrix})");
    row("matrix of the columns 1, 2, 3 and 4, 5, 6",
        R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] BRACKETS","[NUMBER"3"] SPACE" " BRACKETS","[NUMBER"4"] BRACKETS","[NUMBER"5"] BRACKETS","[NUMBER"6"]])",
        R"(\begin{matrix}{1}&{4}\\
{2}&{5}\\
{3}&{6}
\end{matrix})");
    row("TK_IVRIGHT", R"(IVRIGHT"-->"[VARIABLE"a"])", R"(\overset{\rightarrow}{a})");
    row("TK_IVLEFT", R"(IVLEFT"<--"[VARIABLE"a"])", R"(\overset{\leftarrow}{a})");
    row("TK_IVBOTH", R"(IVBOTH"<->"[VARIABLE"a"])", R"(\overset{\leftrightarrow} {a})");
    row("TK_GREATER", R"(GREATER">")", ">");
    row("TK_LESS", R"(LESS"<")", "<");
    row("TK_DEGREE", R"(VARIABLE"x" DEGREE"`")", R"({x}^{\circ})");
    row("TK_ARC", R"(ARC[ABVECTOR"AB"])", R"(\widehat {AB})");
    row("TK_LONGDIV", R"(LONGDIV"div"[NUMBER"3"][NUMBER"12"])", "3");
    row("TK_WHOLENUMBER", R"(WHOLENUMBER"2")", "2");
    row("type 57, the column break", R"(COLUMNBREAK"&")", "Confused");
    row("type 58, the spaced colon", R"(SPACEDCOLON" :")", " :");
    row("TK_EQUATIONNUMBER", R"(EQUATIONNUMBER"①")", "①");
    row("type 60", R"(TYPE60"x")", "Confused");
    row("type 61", "TYPE61", "Confused");
    row("a negative type", "TYPE-1", "Confused");
    // clang-format on
}

void addLibreOfficeTokensRows(const FormatRows& rows)
{
    addTokensWithoutOutput(rows);

    // clang-format off
    const auto nothing = [&rows](const char* name, const char* tree) { rows.newRow(name) << tree << QString(); };
    nothing("big-operator word so", R"(CODEDRAW2"so"[VARIABLE"x"])");
    nothing("box, not even its contents", R"(CODEDRAW2"box"[VARIABLE"x" EQUAL"=" NUMBER"2"])");

    const auto row = [&rows](const char* name, const char* tree, const char* formula) {
        rows.newRow(name) << tree << QString::fromUtf8(formula);
    };
    row("TK_FUNCTION", R"(FUNCTION"sin")", "sin");
    row("TK_ARCSINCOSTAN", R"(ARCSINCOSTAN"sin-1")", "sin^{-1}");
    row("TK_ARCSINCOSTAN shorter than three", R"(ARCSINCOSTAN"s")", "s^{-1}");
    row("TK_SQRT", R"(SQRT"sqrt"[BRACKETS","[VARIABLE"x"]])", "sqrt{{x}}");
    row("TK_ROOT", R"(ROOT"root"[VARIABLE"x"][NUMBER"3"])", "nroot3{x}");
    row("TK_ROOT with an empty index", R"(ROOT"root"[BRACKETS","[VARIABLE"y" ADD"+" NUMBER"1"]])", "nroot{2}{{y}+1}");
    row("TK_ROOT with the index ()", R"~(ROOT"root"[VARIABLE"x"][RAW"()"])~", "nroot{2}{x}");
    row("TK_ROOTBASE", R"(ROOTBASE"3")", "TK_ROOTBASE");
    row("TK_UNIT", R"(UNIT"cm")", "cm");
    row("TK_RAW", R"(RAW"'")", "'");
    row("TK_QUOTED: no quotation marks added", R"(QUOTED"area")", "area");
    row("TK_QUOTED: its own kept", R"(QUOTED"\"area\"")", "\"area\"");
    row("TK_DEGREE", R"(DEGREE"°")", "°");
    row("TK_WHOLENUMBER", R"(WHOLENUMBER"2")", "2");
    row("type 58, the spaced colon", R"(SPACEDCOLON" :")", " :");
    row("bar", R"(MODIFIER"_"[VARIABLE"x"])", " bar {x}");
    row("hat", R"(MODIFIER"^^"[VARIABLE"x"])", " hat {x}");
    row("dot", R"(MODIFIER":"[VARIABLE"x"])", " dot {x}");
    row("double dot", R"(MODIFIER"::"[VARIABLE"x"])", " ddot {x}");
    row("TK_ADD", R"(ADD"+")", "+");
    row("TK_SUBTRACT", R"(SUBTRACT"-")", "-");
    row("TK_DIVIDE", R"(DIVIDE"/")", " div ");
    row("TK_DIVIDE division sign", "DIVIDE\"\u00F7\"", " div ");
    row("TK_SPACE", R"(SPACE" ")", "~");
    row("TK_VARIABLE", R"(VARIABLE"x")", "{x}");
    row("TK_EQUAL", R"(EQUAL"=")", "=");
    row("TK_GREATER", R"(GREATER">")", ">");
    row("TK_LESS", R"(LESS"<")", "<");
    row("TK_FRACTION", R"(FRACTION"/"[NUMBER"1"][NUMBER"2"])", "{1 over 2}");
    row("fraction with an empty denominator", R"(FRACTION"/"[NUMBER"1"])", "{1 over }");
    row("TK_SMALLFRACTION", R"(SMALLFRACTION"/"[NUMBER"3"][NUMBER"4"])", "{3 over 4}");
    row("TK_IVRIGHT", R"(IVRIGHT"-->"[VARIABLE"a"])", " widevec {a}");
    row("TK_IVLEFT", R"(IVLEFT"<--"[VARIABLE"a"])", " widevec {a}");
    row("TK_IVBOTH", R"(IVBOTH"<->"[VARIABLE"a"])", " widevec {a}");
    row("TK_ARC", R"(ARC[ABVECTOR"AB"])", " widehat {AB}");
    row("TK_LONGDIV: its first list alone", R"(LONGDIV"div"[NUMBER"3"][NUMBER"12"])", "3");
    row("type 57, the column break", R"(COLUMNBREAK"&")", "Confused");
    row("type 60", R"(TYPE60"x")", "Confused");
    row("type 61", R"(TYPE61)", "Confused");
    row("a negative type", R"(TYPE-1)", "Confused");
    // clang-format on
}

void addMathMlLocaleRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("number: 2.5") << R"(NUMBER"2.5")" << expected("<mml:mn>2{dec}5</mml:mn>");
    rows.newRow("whole number keeps its point") << R"(WHOLENUMBER"2.5")" << expected("<mml:mn>2.5</mml:mn>");
    rows.newRow("separator written ,") << R"(SEPARATOR",")" << expected("<mml:mo>{sep}</mml:mo>");
    rows.newRow("separator written ;") << R"(SEPARATOR";")" << expected("<mml:mo>{sep}</mml:mo>");
    rows.newRow("separator without text") << "SEPARATOR" << expected("<mml:mo>{sep}</mml:mo>");
    rows.newRow("adjacent decimals") << R"(NUMBER"0.5" NUMBER"1.25")" << expected("<mml:mn>0{dec}5</mml:mn>*<mml:mn>1{dec}25</mml:mn>");
    // clang-format on
}

void addLatexLocaleRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("number: 3.5") << R"(NUMBER"3.5")" << expected("3{dec}5");
    rows.newRow("whole number keeps its point") << R"(WHOLENUMBER"0.75")" << expected("0.75");
    rows.newRow("separator written ,") << R"(SEPARATOR",")" << expected("{sep}");
    rows.newRow("separator written ;") << R"(SEPARATOR";")" << expected("{sep}");
    rows.newRow("separator without text") << "SEPARATOR" << expected("{sep}");
    rows.newRow("adjacent decimals") << R"(NUMBER"0.5" NUMBER"1.25")" << expected("0{dec}5*1{dec}25");
    rows.newRow("a decimal in an exponent") << R"(VARIABLE"x" POWER[BRACKETS","[NUMBER"1.5"]])" << expected("{x}^{1{dec}5}");
    // clang-format on
}

void addLibreOfficeLocaleRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("number: 3.5") << R"(NUMBER"3.5")" << expected("3{dec}5");
    rows.newRow("adjacent decimals") << R"(NUMBER"0.5" NUMBER"1.25")" << expected("0{dec}5*1{dec}25");
    rows.newRow("whole number keeps its point") << R"(WHOLENUMBER"2.5")" << "2.5";
    rows.newRow("separator written ,") << R"(SEPARATOR",")" << expected("{sep}");
    rows.newRow("separator written ;") << R"(SEPARATOR";")" << expected("{sep}");
    rows.newRow("separator without text") << "SEPARATOR" << expected("{sep}");
    rows.newRow("a point in a unit stays") << R"(UNIT"m.s")" << "m.s";
    // clang-format on
}
void addMathMlBigOperatorsRows(const FormatRows& rows)
{
    // clang-format off
    const char* const bareIntegral = R"(<mml:mrow><mml:mo stretchy="false">∫</mml:mo></mml:mrow><mml:mrow><mml:mi>y</mml:mi><mml:mo>+</mml:mo><mml:mn>1</mml:mn></mml:mrow>)";
    for (int style : { 0, 1 })
        rows.newRow(qPrintable(QStringLiteral("integral without limits, style %1").arg(style)))
            << style << R"(CODEDRAW2"int"[][][VARIABLE"y" ADD"+" NUMBER"1"])" << expected(bareIntegral);
    rows.newRow("integral with a lower limit only, style 1") << 1
        << R"(CODEDRAW2"int"[NUMBER"0"][][VARIABLE"x"])"
        << expected(R"(<mml:mrow><mml:munderover><mml:mo stretchy="false">∫</mml:mo><mml:mrow><mml:mn>0</mml:mn></mml:mrow><mml:mrow></mml:mrow></mml:munderover><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>)");
    rows.newRow("integral with limits, style 0") << 0
        << R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])"
        << expected(R"(<mml:mrow><mml:msubsup><mml:mo stretchy="false">∫</mml:mo><mml:mrow><mml:mn>0</mml:mn></mml:mrow><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:msubsup><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>)");
    rows.newRow("integral with an upper limit only and no operand, style 0") << 0
        << R"(CODEDRAW2"int"[][NUMBER"1"])"
        << expected(R"(<mml:mrow><mml:msubsup><mml:mo stretchy="false">∫</mml:mo><mml:mrow></mml:mrow><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:msubsup><mml:mrow></mml:mrow></mml:mrow>)");
    rows.newRow("integral under style 2") << 2 << R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])" << QString();
    rows.newRow("integral under style -1") << -1 << R"(CODEDRAW2"int"[][][VARIABLE"x"])" << QString();
    const char* const sum = R"(<mml:mrow><mml:munderover><mml:mo stretchy="false">∑</mml:mo><mml:mrow><mml:mi>i</mml:mi><mml:mo>=</mml:mo><mml:mn>1</mml:mn></mml:mrow><mml:mrow><mml:mi>n</mml:mi></mml:mrow></mml:munderover><mml:mrow><mml:mi>i</mml:mi></mml:mrow></mml:mrow>)";
    for (int style : { 0, 1, 2 }) {
        rows.newRow(qPrintable(QStringLiteral("sum with limits, style %1").arg(style))) << style
            << R"(CODEDRAW2"sum"[VARIABLE"i" EQUAL"=" NUMBER"1"][VARIABLE"n"][VARIABLE"i"])" << expected(sum);
    }
    rows.newRow("sigma is a sum") << 0
        << R"(CODEDRAW2"sigma"[VARIABLE"i" EQUAL"=" NUMBER"1"][VARIABLE"n"][VARIABLE"i"])" << expected(sum);
    rows.newRow("sum without limits") << 0 << R"(CODEDRAW2"sum"[][][VARIABLE"k"])"
        << expected(R"(<mml:mrow><mml:mo stretchy="false">∑</mml:mo></mml:mrow><mml:mrow><mml:mi>k</mml:mi></mml:mrow>)");
    rows.newRow("product with an upper limit only") << 0 << R"(CODEDRAW2"product"[][VARIABLE"n"][VARIABLE"k"])"
        << expected(R"(<mml:mrow><mml:munderover><mml:mo stretchy="false">∏</mml:mo><mml:mrow></mml:mrow><mml:mrow><mml:mi>n</mml:mi></mml:mrow></mml:munderover><mml:mrow><mml:mi>k</mml:mi></mml:mrow></mml:mrow>)");
    rows.newRow("product without anything") << 0 << R"(CODEDRAW2"product")"
        << expected(R"(<mml:mrow><mml:mo stretchy="false">∏</mml:mo></mml:mrow><mml:mrow></mml:mrow>)");
    rows.newRow("limit over an empty list") << 0 << R"(CODEDRAW2"lim")"
        << expected(R"(<mml:munder><mml:mrow><mml:mi mathvariant="normal">lim</mml:mi></mml:mrow><mml:mrow></mml:mrow></mml:munder>)");
    rows.newRow("limit") << 0 << R"(CODEDRAW2"lim"[VARIABLE"x" SPACEDSYMBOL"→" NUMBER"0"])"
        << expected(R"(<mml:munder><mml:mrow><mml:mi mathvariant="normal">lim</mml:mi></mml:mrow><mml:mrow><mml:mi>x</mml:mi><mml:mi>→</mml:mi><mml:mn>0</mml:mn></mml:mrow></mml:munder>)");
    rows.newRow("box around nothing") << 0 << R"(CODEDRAW2"box")" << expected(R"(<mml:menclose notation="box"></mml:menclose>)");
    rows.newRow("box") << 0 << R"(CODEDRAW2"box"[VARIABLE"x" EQUAL"=" NUMBER"2"])"
        << expected(R"(<mml:menclose notation="box"><mml:mi>x</mml:mi><mml:mo>=</mml:mo><mml:mn>2</mml:mn></mml:menclose>)");
    rows.newRow("a box takes no base but is one") << 0
        << R"(VARIABLE"x" CODEDRAW2"box"[VARIABLE"y"] POWER[NUMBER"2"])"
        << expected(R"(<mml:mi>x</mml:mi><mml:msup><mml:mrow><mml:menclose notation="box"><mml:mi>y</mml:mi></mml:menclose></mml:mrow><mml:mn>2</mml:mn></mml:msup>)");
    // clang-format on
}

void addLatexBigOperatorsRows(const FormatRows& rows)
{
    // clang-format off
    for (int style : { 0, 1 }) {
        rows.newRow(qPrintable(QStringLiteral("integral with limits, style %1").arg(style))) << style
            << R"(CODEDRAW2"int"[NUMBER"2"][NUMBER"5"][VARIABLE"y"])" << R"(\int_{2} ^{5} {y})";
        rows.newRow(qPrintable(QStringLiteral("integral without limits, style %1").arg(style))) << style
            << R"(CODEDRAW2"int"[][][VARIABLE"x"])" << R"(\int{x})";
    }
    rows.newRow("integral with a lower limit only") << 0
        << R"(CODEDRAW2"int"[NUMBER"0"][][VARIABLE"x"])" << R"(\int_{0} {x})";
    rows.newRow("integral with an upper limit only and no operand") << 0
        << R"(CODEDRAW2"int"[][NUMBER"1"])" << R"(\int^{1} )";
    rows.newRow("integral under style 2: no limits") << 2
        << R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])" << R"(\int{x})";
    rows.newRow("an integrand that starts with a letter") << 0
        << R"(CODEDRAW2"int"[][][UNIT"dx"])" << R"(\int dx)";
    rows.newRow("sum with only an upper limit and no body") << 0
        << R"(CODEDRAW2"sum"[][VARIABLE"n"])" << R"(\sum^{{n}} )";
    rows.newRow("sum") << 2
        << R"(CODEDRAW2"sum"[VARIABLE"i" EQUAL"=" NUMBER"1"][VARIABLE"n"][VARIABLE"i"])" << R"(\sum_{{i}=1} ^{{n}} {i})";
    rows.newRow("sigma is a sum") << 0
        << R"(CODEDRAW2"sigma"[VARIABLE"i" EQUAL"=" NUMBER"1"][VARIABLE"n"][VARIABLE"i"])" << R"(\sum_{{i}=1} ^{{n}} {i})";
    rows.newRow("product") << 0
        << R"(CODEDRAW2"product"[VARIABLE"k" EQUAL"=" NUMBER"1"][VARIABLE"n"][VARIABLE"k"])" << R"(\prod_{{k}=1} ^{{n}} {k})";
    rows.newRow("product without anything") << 0 << R"(CODEDRAW2"product")" << R"(\prod)";
    rows.newRow("limit over an empty list") << 0 << R"(CODEDRAW2"lim")" << R"(\lim)";
    rows.newRow("limit") << 0 << R"(CODEDRAW2"lim"[VARIABLE"x" SUBTRACT"-" NUMBER"1"])" << R"(\lim_{{x}-1})";
    rows.newRow("limit with an arrow") << 0 << R"(CODEDRAW2"lim"[VARIABLE"x" SPACEDSYMBOL"→" NUMBER"0"])"
        << R"(\lim_{{x}\to0})";
    // The boxed expression is kept, in a box.
    rows.newRow("box") << 0 << R"(CODEDRAW2"box"[VARIABLE"x" EQUAL"=" NUMBER"2"])" << R"(\boxed{{x}=2})";
    rows.newRow("box around nothing") << 0 << R"(CODEDRAW2"box")" << R"(\boxed{})";
    rows.newRow("big operators take no base") << 0
        << R"(VARIABLE"q" CODEDRAW2"sum"[][][VARIABLE"i"] CODEDRAW2"lim")" << R"({q}\sum{i}\lim)";
    // clang-format on
}

void addLibreOfficeBigOperatorsRows(const FormatRows& rows)
{
    // clang-format off
    rows.newRow("limit over nothing") << 0 << R"(CODEDRAW2"lim")" << " lim ";
    rows.newRow("limit over 0") << 0 << R"(CODEDRAW2"lim"[NUMBER"0"][NUMBER"9"][VARIABLE"x"])" << " lim csub{0}";
    rows.newRow("integral a, b, 2, style 0") << 0 << R"(CODEDRAW2"int"[VARIABLE"a"][VARIABLE"b"][NUMBER"2"])" << " int _{{a}} ^{{b}} 2";
    rows.newRow("integral a, b, 2, style 1") << 1 << R"(CODEDRAW2"int"[VARIABLE"a"][VARIABLE"b"][NUMBER"2"])" << " int csub{{a}} csup{{b}} 2";
    rows.newRow("integral with only an upper limit, style 0") << 0 << R"(CODEDRAW2"int"[][NUMBER"1"][VARIABLE"x"])" << " int ^{1} {x}";
    rows.newRow("integral with only an upper limit, style 1") << 1 << R"(CODEDRAW2"int"[][NUMBER"1"][VARIABLE"x"])" << " int csup{1} {x}";
    rows.newRow("integral with only a lower limit, style 1") << 1 << R"(CODEDRAW2"int"[NUMBER"0"][][VARIABLE"x"])" << " int csub{0} {x}";
    rows.newRow("integral without limits") << 0 << R"(CODEDRAW2"int"[][][VARIABLE"y" ADD"+" NUMBER"1"])" << " int {y}+1";
    rows.newRow("integral under style 2: no limits") << 2 << R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])" << " int {x}";
    rows.newRow("sum 0, 4, k") << 0 << R"(CODEDRAW2"sum"[NUMBER"0"][NUMBER"4"][VARIABLE"k"])" << " sum csub{0} csup{4} {k}";
    rows.newRow("sum under integral style 0 and 1 alike") << 1 << R"(CODEDRAW2"sum"[NUMBER"0"][NUMBER"4"][VARIABLE"k"])" << " sum csub{0} csup{4} {k}";
    rows.newRow("sigma is a sum") << 0 << R"(CODEDRAW2"sigma"[NUMBER"1"][NUMBER"9"][NUMBER"2"])" << " sum csub{1} csup{9} 2";
    rows.newRow("sum without limits") << 0 << R"(CODEDRAW2"sum"[][][VARIABLE"k"])" << " sum {k}";
    rows.newRow("product 0, 4, k") << 0 << R"(CODEDRAW2"product"[NUMBER"0"][NUMBER"4"][VARIABLE"k"])" << " prod csub{0} csup{4} {k}";
    rows.newRow("a limit's body stands after it, as the next token")
        << 0 << R"(CODEDRAW2"lim"[VARIABLE"x" SYMBOL"→" NUMBER"0"] FUNCTION"sin")" << " lim csub{{x} toward 0}sin";
    // clang-format on
}

// clang-format on

void addRowsOfEachFormat(void (*mathMl)(const FormatRows&), void (*latex)(const FormatRows&),
    void (*libreOffice)(const FormatRows&))
{
    mathMl(FormatRows { Format::MathMl });
    latex(FormatRows { Format::Latex });
    libreOffice(FormatRows { Format::LibreOffice });
}

} // namespace

void TestExportContract::init()
{
    makeFixture();
}

// The options each format's rows are written for: beyond the fixture's,
// the plainest multiplication and integral styles, and a permutation style.
void TestExportContract::useOptionsOf(Format format)
{
    if (format == Format::MathMl)
        return;
    m_options->MultiplyStyle = 0;
    m_options->IntegralStyle = 0;
    m_options->PermCombStyle = format == Format::LibreOffice ? 2 : 0;
}

// The columns of a table of trees: the format, a tree description and the
// format's text of it.
void TestExportContract::addTreeColumns()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("expected");
}

void TestExportContract::compareTree()
{
    QFETCH(int, format);
    QFETCH(QString, tree);
    QFETCH(QString, expected);
    useOptionsOf(Format(format));
    QCOMPARE(convert(Format(format), m_build->tree(tree)), expected);
}

QString TestExportContract::convert(
    Format format, const RyETokenList& list, const QString& open, const QString& close) const
{
    switch (format) {
    case Format::MathMl:
        return list.GetMathML(open, close, *m_options);
    case Format::Latex:
        return list.GetLatex(open, close, *m_options);
    case Format::LibreOffice:
        return list.GetLibreOffice(open, close, *m_options);
    case Format::OfficeMath: {
        int last = -1;
        return list.GetOMML(open, close, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
    }
    }
    return QString();
}

QString TestExportContract::convert(Format format, const RyEquation6& equation)
{
    switch (format) {
    case Format::MathMl:
        return equation.GetMathML();
    case Format::Latex:
        return equation.GetLatex();
    case Format::LibreOffice:
        return equation.GetLibreOffice();
    case Format::OfficeMath:
        return equation.GetOMML(1.5);
    }
    return QString();
}

QString TestExportContract::convertAlone(
    Format format, const RyEToken& token, bool& absorbed, const QString& previous) const
{
    switch (format) {
    case Format::MathMl:
        return token.GetMathML(previous, absorbed, *m_options);
    case Format::Latex:
        return token.GetLatex(previous, absorbed, *m_options);
    case Format::LibreOffice:
        return token.GetLibreOffice(previous, absorbed, *m_options);
    case Format::OfficeMath: {
        int last = -1;
        return token.GetOMML(previous, absorbed, *m_options, last, m_formats, RyStrikeOutInfo(), 1.5);
    }
    }
    return QString();
}

void TestExportContract::emptyEquation_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("MathML: an empty row") << int(Format::MathMl) << QStringLiteral("<mml:mrow></mml:mrow>");
    QTest::newRow("LaTeX: nothing") << int(Format::Latex) << QString();
    QTest::newRow("LibreOffice: nothing") << int(Format::LibreOffice) << QString();
    QTest::newRow("Office Math: nothing") << int(Format::OfficeMath) << QString();
}

void TestExportContract::emptyEquation()
{
    // Never parsed, and parsed from an empty text.
    QFETCH(int, format);
    QFETCH(QString, expected);
    useOptionsOf(Format(format));
    RyEquation6 equation;
    QCOMPARE(convert(Format(format), equation), expected);
    equation.Set(QString(), *m_options);
    QCOMPARE(convert(Format(format), equation), expected);
}

void TestExportContract::listWalk_data()
{
    addTreeColumns();
    addRowsOfEachFormat(addMathMlListWalkRows, addLatexListWalkRows, addLibreOfficeListWalkRows);
}

void TestExportContract::listWalk()
{
    QFETCH(int, format);
    QFETCH(QString, tree);
    QFETCH(QString, expected);
    useOptionsOf(Format(format));
    const RyETokenList list = m_build->tree(tree);
    QCOMPARE(convert(Format(format), list), expected);
    // The opening and closing texts stand around it unchanged (texts of
    // the format's own).
    static const QStringList opens = { QStringLiteral("<a>"), QStringLiteral("<"), QStringLiteral("{") };
    static const QStringList closes = { QStringLiteral("</a>"), QStringLiteral(">"), QStringLiteral("}") };
    const QString& open = opens.at(format);
    const QString& close = closes.at(format);
    QCOMPARE(convert(Format(format), list, open, close), open + expected + close);
}

void TestExportContract::tokens_data()
{
    addTreeColumns();
    addRowsOfEachFormat(addMathMlTokensRows, addLatexTokensRows, addLibreOfficeTokensRows);
}

void TestExportContract::tokens()
{
    compareTree();
}

void TestExportContract::locale_data()
{
    addTreeColumns();
    addRowsOfEachFormat(addMathMlLocaleRows, addLatexLocaleRows, addLibreOfficeLocaleRows);
}

void TestExportContract::locale()
{
    compareTree();
}

void TestExportContract::bigOperators_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("integralStyle");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("expected");
    addRowsOfEachFormat(addMathMlBigOperatorsRows, addLatexBigOperatorsRows, addLibreOfficeBigOperatorsRows);
}

void TestExportContract::bigOperators()
{
    QFETCH(int, format);
    QFETCH(int, integralStyle);
    QFETCH(QString, tree);
    QFETCH(QString, expected);
    useOptionsOf(Format(format));
    m_options->IntegralStyle = integralStyle;
    QCOMPARE(convert(Format(format), m_build->tree(tree)), expected);
}

void TestExportContract::absorbedFlagOnlyForPowersAndSubscripts_data()
{
    // `expected` left null: the token takes no base, so its output holds
    // nothing of `previous`.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("absorbs");
    // clang-format off
    const auto row = [](Format format, const char* name, const char* token, const char* previous,
                         const char* expected, bool absorbs) {
        QTest::newRow(qPrintable(formatName(format) + QStringLiteral(": ") + QLatin1String(name)))
            << int(format) << token << previous << (expected ? QString::fromUtf8(expected) : QString()) << absorbs;
    };
    row(Format::MathMl, "a variable", "variable", "<mml:mi>y</mml:mi>", "<mml:mi>x</mml:mi>", false);
    row(Format::MathMl, "a power", "power", "<mml:mi>y</mml:mi>",
        "<mml:msup><mml:mrow><mml:mi>y</mml:mi></mml:mrow><mml:mn>2</mml:mn></mml:msup>", true);
    row(Format::MathMl, "a subscript", "subscript", "<mml:mi>y</mml:mi>",
        "<mml:msub><mml:mi>y</mml:mi><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:msub>", true);
    row(Format::MathMl, "a big operator takes no base", "sum", "<mml:mi>q</mml:mi>", nullptr, false);
    row(Format::Latex, "a variable", "variable", "{y}", "{x}", false);
    row(Format::Latex, "a power", "power", "{y}", "{y}^2", true);
    row(Format::Latex, "a subscript", "subscript", "{y}", "{y}_1", true);
    row(Format::Latex, "a big operator takes no base", "sum", "{q}", nullptr, false);
    row(Format::Latex, "a matrix takes no base", "matrix", "{q}", nullptr, false);
    row(Format::Latex, "a bracket group takes no base", "brackets", "{q}", nullptr, false);
    row(Format::LibreOffice, "a variable", "variable", "{y}", "{x}", false);
    row(Format::LibreOffice, "a power", "power", "{y}", "{y}^2", true);
    row(Format::LibreOffice, "a subscript", "subscript", "{y}", "{y}_1", true);
    row(Format::LibreOffice, "a big operator takes no base", "sum", "{q}", " sum {i}", false);
    // clang-format on
}

void TestExportContract::absorbedFlagOnlyForPowersAndSubscripts()
{
    QFETCH(int, format);
    QFETCH(QString, token);
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QFETCH(bool, absorbs);
    useOptionsOf(Format(format));
    RyEToken* made = nullptr;
    if (token == QLatin1String("variable"))
        made = m_build->variable(QStringLiteral("x"));
    else if (token == QLatin1String("power"))
        made = m_build->power({ m_build->number(QStringLiteral("2")) });
    else if (token == QLatin1String("subscript"))
        made = m_build->subscript({ m_build->number(QStringLiteral("1")) });
    else if (token == QLatin1String("sum"))
        made = m_build->codeDraw(QStringLiteral("sum"), {}, {}, { m_build->variable(QStringLiteral("i")) });
    else if (token == QLatin1String("matrix"))
        made = m_build->matrix(QStringLiteral("BB"));
    else
        made = m_build->brackets(QStringLiteral("(,)"), { m_build->variable(QStringLiteral("i")) });
    bool absorbed = !absorbs; // the converter sets it
    const QString output = convertAlone(Format(format), *made, absorbed, previous);
    if (expected.isNull())
        QVERIFY2(!output.contains(previous), qPrintable(output));
    else
        QCOMPARE(output, expected);
    QCOMPARE(absorbed, absorbs);
}

void TestExportContract::everyKindAsTheTableSays_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("type");
    for (Format format : { Format::MathMl, Format::Latex, Format::LibreOffice, Format::OfficeMath }) {
        for (int type = -1; type <= RyETokenTypeCount + 1; ++type) {
            const QString name = tokenTypeName(RyETokenTypes(type));
            QTest::newRow(qPrintable(formatName(format) + QStringLiteral(": ")
                + (name.isEmpty() ? QStringLiteral("type %1").arg(type) : name)))
                << int(format) << type;
        }
    }
}

void TestExportContract::everyKindAsTheTableSays()
{
    // A token of each type, with a text and child lists that its format
    // draws: a silent kind writes nothing in every format, an unknown one
    // the format's "Confused" mark, and every other kind output of the
    // format's own, which a case the format's converter lacks would not be.
    QFETCH(int, format);
    QFETCH(int, type);
    useOptionsOf(Format::Latex);
    QString text = QStringLiteral("x");
    switch (type) {
    case TK_CODEDRAW2:
        text = QStringLiteral("sum");
        break;
    case TK_MODIFIER:
        text = QStringLiteral("_");
        break;
    case TK_BRACKETS:
        text = QStringLiteral("(,)");
        break;
    case TK_ABVECTOR:
        text = QStringLiteral("AB");
        break;
    case TK_MTEXTRASYMBOL:
        text = QStringLiteral("l");
        break;
    default:
        break;
    }
    RyEToken* token = m_build->tokenOfType(type, text);
    token->firstList.Add(m_build->variable(QStringLiteral("a")));
    token->secondList.Add(m_build->number(QStringLiteral("2")));
    token->thirdList.Add(m_build->variable(QStringLiteral("b")));

    const TokenKind& kind = tokenKind(type);
    bool absorbed = !kind.takesBase(); // the converter sets it
    const QString output = convertAlone(Format(format), *token, absorbed);
    // Only a kind that takes a base writes the text before it, and says so.
    QCOMPARE(absorbed, kind.takesBase());
    QCOMPARE(output.contains(QLatin1String("PREVIOUS")), kind.takesBase());
    if (kind.silent()) {
        QCOMPARE(output, QString());
    } else if (kind.unknown()) {
        QCOMPARE(output, confusedMark(Format(format)));
    } else {
        QVERIFY2(!output.isEmpty(), qPrintable(output));
        QVERIFY2(output != confusedMark(Format(format)), qPrintable(output));
    }
}

// A "÷" that divides, and a spaced slash or a "÷" that the parse left
// without one reading, are written as the format's division sign, once, as
// the flat form writes them: no format writes a slash that reads as a
// fraction where the entry has none.
void TestExportContract::divisionSignsAlike_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    for (Format format : { Format::MathMl, Format::Latex, Format::LibreOffice, Format::OfficeMath }) {
        for (const char* typed : { "y = 6\u00F7x", "y = 1 / 2x", "y = 1\u00F72x", "y = x / 1/2" }) {
            QTest::newRow(qPrintable(formatName(format) + QStringLiteral(": ") + QString::fromUtf8(typed)))
                << int(format) << QString::fromUtf8(typed);
        }
    }
}

void TestExportContract::divisionSignsAlike()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    RyEquation6 equation;
    equation.Set(typed, RyEOptions(EP_FUNCTIONS));
    const QString output = convert(Format(format), equation);
    QString sign;
    switch (Format(format)) {
    case Format::MathMl:
        sign = QStringLiteral("<mml:mo>\u00F7</mml:mo>");
        break;
    case Format::Latex:
        sign = QStringLiteral("\\div");
        break;
    case Format::LibreOffice:
        sign = QStringLiteral(" div ");
        break;
    case Format::OfficeMath:
        sign = QStringLiteral("\u00F7");
        break;
    }
    QVERIFY2(output.count(sign) == 1, qPrintable(output));
}

QTEST_MAIN(TestExportContract)
#include "tst_exportcontract.moc"
