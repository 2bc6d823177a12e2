/*
 * Checks how an execute text is turned into instructions, which use flags it sets, and whether it
 * was read as a whole. Most rows pair a text with the expected instructions in words, which ops()
 * turns into an array for the comparison. The tokenizer never refuses a text: what it cannot read
 * becomes an end instruction, and the reading it returns tells whether the result can be used. The
 * free functions and the methods of RyFunction5 are run on the same input where both exist,
 * because they must agree; the methods leave their flags on the function object.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "function/ExecuteTextTokenizer.h"
#include "function/RyFunction5.h"
#include "function/TokenSets.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

class TestTokenizer : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void functionNames_data();
    void functionNames();
    void decimalSignAndSeparatorOfTheLocale();
    void useFlags_data();
    void useFlags();
    void flagsAreOnlySet();
    void translate_data();
    void translate();
    void tableOrder();
    void readsAsWritten_data();
    void readsAsWritten();
    void listsReadWhole_data();
    void listsReadWhole();
};

// Execute texts as they reach the tokenizer, and the instructions they give.
void TestTokenizer::tokens_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Words are separated by blanks, and "end" is the instruction that takes the place of
    // something unread. θ is written as q.
    QTest::addColumn<QString>("expected");
    // The tokenizer inserts the product sign that a text leaves out between a number and a letter,
    // between two letters, or between brackets side by side.
    QTest::newRow("number before a letter is a product") << "2X^2+3" << "2 * x ^ 2 + 3";
    QTest::newRow("lower case is read upper case") << "2x^2+3" << "2 * x ^ 2 + 3";
    QTest::newRow("two letters") << "XY" << "x * y";
    // No product is inserted between a letter and a number after it, nor between a closing bracket
    // and a letter. Two operands then stand side by side, and readsAsWritten() expects "Y=X2" to
    // fail.
    QTest::newRow("letter then number") << "X2" << "x 2";
    QTest::newRow("brackets side by side") << "(X+1)(X-1)" << "( x + 1 ) * ( x - 1 )";
    QTest::newRow("closing bracket then letter") << "(X)X" << "( x ) x";
    QTest::newRow("number then bracket") << "2(X)" << "2 * ( x )";
    QTest::newRow("bracket runs") << "((X))" << "( ( x ) )";
    // A sign before a letter or a bracket becomes the factor -1 with a product; before a number it
    // becomes part of the number.
    QTest::newRow("sign of a letter") << "-X" << "-1 * x";
    QTest::newRow("negative number") << "-2" << "-2";
    QTest::newRow("negative exponent") << "X^-2" << "x ^ -2";
    // After an operand the minus is a difference and the number stays positive. What stands before
    // the minus decides between the two readings.
    QTest::newRow("difference") << "3-2" << "3 - 2";
    QTest::newRow("sign in brackets") << "(-X)" << "( -1 * x )";
    QTest::newRow("sign after an operator") << "X*-Y" << "x * -1 * y";
    QTest::newRow("sign after a relation") << "Y=-3" << "y = -3";
    QTest::newRow("sign before a bracket") << "-(X)" << "-1 * ( x )";
    QTest::newRow("difference after a bracket") << "(X)-2" << "( x ) - 2";
    QTest::newRow("difference of a function") << "X-SIN(X)" << "x - sin ( x )";
    // Minuses cancel in pairs. After an operand an even count leaves a plus and an odd count a
    // minus, so "3--2" is 3 + 2 and "X---3" is x - 3.
    QTest::newRow("minus a negative number") << "3--2" << "3 + 2";
    QTest::newRow("minus a negated letter") << "X--3" << "x + 3";
    QTest::newRow("number minus a negated letter") << "2--X" << "2 + x";
    QTest::newRow("minus a negated bracket") << "X--(X)" << "x + ( x )";
    QTest::newRow("three minuses") << "X---3" << "x - 3";
    // Where no operand stands before it, an even run of minuses vanishes altogether and leaves no
    // plus behind.
    QTest::newRow("double minus at the start") << "--X" << "x";
    QTest::newRow("double minus after an operator") << "X*--2" << "x * 2";
    // Of three minuses one is left, and after a relation it is a sign, hence the factor -1.
    QTest::newRow("three minuses after a relation") << "Y=---X" << "y = -1 * x";
    QTest::newRow("double minus with a blank") << "X- -3" << "x + 3";
    // A minus with nothing after it to apply to is left unread in its place.
    QTest::newRow("double minus before an operator") << "X--+2" << "x end + 2";
    QTest::newRow("minus at the end") << "X-" << "x end";
    QTest::newRow("minus before an operator") << "X-+2" << "x end + 2";
    QTest::newRow("minus before a closing bracket") << "(X-)" << "( x end )";
    QTest::newRow("minus before a relation") << "X-=2" << "x end = 2";
    // A factorial ends an operand, so the minus after it is a difference and not the sign of the
    // 2.
    QTest::newRow("difference after a factorial") << "X!-2" << "x ! - 2";
    QTest::newRow("factorial before an operator") << "X!+1" << "x ! + 1";
    QTest::newRow("difference after k") << "K-2" << "k - 2";
    // θ counts as an operand too. Were the minus read as a sign, -1 would follow q with no
    // operator between them.
    QTest::newRow("difference after theta") << QString::fromUtf8("θ-1*X") << "q - 1 * x";
    QTest::newRow("sine") << "SIN(X)" << "sin ( x )";
    QTest::newRow("number then function") << "2SIN(X)" << "2 * sin ( x )";
    // A run of letters that matches no name gives one end for the whole run, even though K and X
    // are both known letters by themselves.
    QTest::newRow("name after a letter") << "KX" << "end";
    QTest::newRow("letter before a name") << "XK" << "end";
    QTest::newRow("number then k") << "2K" << "2 * k";
    // A blank after an operator leaves an end in its place, while a blank at the start or between
    // two minuses leaves nothing.
    QTest::newRow("blank after an operator") << "2+ 3" << "2 + end 3";
    QTest::newRow("blank before anything") << " X+1" << "x + 1";
    // Operators side by side are passed on as they stand. Rejecting them is the task of the
    // reading's result, as the row "Y=X*+2" of readsAsWritten() shows.
    QTest::newRow("run of operators") << "X*+2" << "x * + 2";
    QTest::newRow("double star") << "X**2" << "x * * 2";
    // The unknown sign takes the X after it along: one end stands for both, and the product after
    // the number is still inserted.
    QTest::newRow("unknown sign") << QString::fromUtf8("3÷X") << "3 * end";
    // A plus at the very start stays as an instruction, but after an opening bracket or a relation
    // it is dropped.
    QTest::newRow("plus sign at the start") << "+X" << "+ x";
    QTest::newRow("plus sign in brackets") << "2(+X)" << "2 * ( x )";
    QTest::newRow("plus sign after a relation") << "Y=+SIGN*X" << "y = sign * x";
    QTest::newRow("times sign") << QString::fromUtf8("3×X") << "3 * x";
    QTest::newRow("lone decimal point") << "X+." << "x + end";
    // A malformed number gives one end as a whole; it is not split into 1.2 and .3.
    QTest::newRow("two decimal points") << "1.2.3" << "end";
    QTest::newRow("blank between digits") << "2 3" << "end";
    QTest::newRow("number without its leading digit") << ".5X" << "0.5 * x";
    QTest::newRow("number without digits after its point") << "2.+X" << "2 + x";
    QTest::newRow("relation") << "X>2" << "x > 2";
    // Two relation signs in a row are not combined into one: ">=" gives a single end. The single
    // character ≥ is the form that is read.
    QTest::newRow("run of relations") << "X>=2" << "x end 2";
    QTest::newRow("relation sign") << QString::fromUtf8("X≥2") << "x >= 2";
    QTest::newRow("pi") << QString::fromUtf8("2π") << "2 * pi";
    QTest::newRow("pi before a letter") << QString::fromUtf8("2πX") << "2 * pi * x";
    QTest::newRow("letter before pi") << QString::fromUtf8("Xπ") << "x * pi";
    QTest::newRow("theta") << QString::fromUtf8("SIN(θ)") << "sin ( q )";
    QTest::newRow("e to the x") << "E^X" << "e ^ x";
    QTest::newRow("factorial") << "5!" << "5 !";
    // The digit after SIGN does not reach the instruction, so differently numbered signs give the
    // same one.
    QTest::newRow("plus-minus placeholder") << "SIGN1*X" << "sign * x";
    QTest::newRow("log with a base") << "LOG\\(2)(X)" << "log\\ ( 2 ) * ( x )";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestTokenizer::tokens()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The array starts with old content to show that its instructions are replaced and not added
    // to, while the index of the point list is left alone.
    RyExecArray out = ops("z z z");
    out.pointListIndex = 2;
    (void)String2RawExec(RyExecuteText::written(text), out);
    QCOMPARE(out.execs, ops(expected).execs);
    QCOMPARE(out.pointListIndex, 2);
}

void TestTokenizer::functionNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // Several spellings share one instruction, such as ASIN with ARCSIN and SQRT with SR.
    QTest::addColumn<QString>("expected");
    // clang-format off
    const char* const names[][2] = {
        { "SIN", "sin" },       { "COS", "cos" },          { "TAN", "tan" },       { "ASIN", "asin" },
        { "ARCSIN", "asin" },   { "ACOS", "acos" },        { "ARCCOS", "acos" },   { "ATAN", "atan" },
        { "ARCTAN", "atan" },   { "SINH", "sinh" },        { "COSH", "cosh" },     { "TANH", "tanh" },
        { "SEC", "sec" },       { "COSEC", "cosec" },      { "COT", "cot" },       { "ASEC", "asec" },
        { "ARCSEC", "asec" },   { "ACOSEC", "acosec" },    { "ARCCOSEC", "acosec" }, { "ACOT", "acot" },
        { "ARCCOT", "acot" },   { "ABS", "abs" },          { "SGN", "sgn" },       { "EXP", "exp" },
        { "LN", "ln" },         { "LOG", "log" },          { "SQRT", "sqrt" },     { "SR", "sqrt" },
        { "GINT", "gint" },     { "NORMAL", "normal" },    { "CIS", "cis" },       { "SIGN", "sign" },
        { "SIGN7", "sign" },    { "ASINH", "asinh" },      { "ARCSINH", "asinh" }, { "ACOSH", "acosh" },
        { "ARCCOSH", "acosh" }, { "ATANH", "atanh" },      { "ARCTANH", "atanh" },
    };
    // clang-format on
    for (const auto& row : names)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    // clang-format on
}

void TestTokenizer::functionNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The bracket after the name exposes a name matched too short: ARCSINH taken for ARCSIN would
    // leave an H before the bracket.
    RyExecArray out;
    (void)String2RawExec(RyExecuteText::written(name + "(X)"), out);
    QCOMPARE(out.execs, ops(expected + " ( x )").execs);
}

void TestTokenizer::decimalSignAndSeparatorOfTheLocale()
{
    // With a decimal comma the same number is written "1,5", and both spellings have to give the
    // value 1.5.
    RyExecArray out;
    (void)String2RawExec(RyExecuteText::written(ryDecimalComma() ? "1,5X" : "1.5X"), out);
    QCOMPARE(out.execs, ops("1.5 * x").execs);

    // The decimal sign is read first: with a decimal comma "1,5;2" is 1.5 and 2.
    (void)String2RawExec(RyExecuteText::written(ryDecimalComma() ? "1,5;2" : "1.5,2"), out);
    // The separator becomes OP_COMMA in either locale, whether it was written as a comma or a
    // semicolon. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    QCOMPARE(
        out.execs, (QVector<RyExec> { RyExec(OP_NUMBER, 1.5), RyExec(OP_COMMA, 0), RyExec(OP_NUMBER, 2) }));
}

void TestTokenizer::useFlags_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the flags that end up set
    QTest::newRow("none") << "X^2+ABS(X)" << "";
    // Each constant letter sets its own flag and the common one as well; X sets neither.
    QTest::newRow("constants") << "A*X+B-C/D+M" << "constant a b c d m";
    QTest::newRow("k") << "2K" << "constant k";
    QTest::newRow("sine") << "SIN(X)" << "trig";
    // The trig flag covers more than the circular functions: hyperbolic, inverse and cis calls set
    // it too.
    QTest::newRow("hyperbolic") << "COSH(X)" << "trig";
    QTest::newRow("cis") << "CIS(X)" << "trig";
    QTest::newRow("inverse secant") << "ARCSEC(X)" << "trig";
    QTest::newRow("sign function") << "SGN(X)" << "sgn";
    QTest::newRow("square root and log") << "SQRT(X)+LOG(X)" << "";
    // The K is part of a name that cannot be read, so it does not count as a use of the constant
    // k.
    QTest::newRow("name that matches nothing") << "QK" << "";
    // Every letter is itself: the name of a function is read before, with
    // the parts of its entry.
    QTest::newRow("k before brackets") << "K*(X)=X" << "constant k";
    // clang-format on
}

// The flags of a function or of a tokenized text, which share their names.
template <typename Flags> static QString setFlags(const Flags& f)
{
    // The names are joined in the order of the table below, so an expected string must list them
    // in that order, as in "constant a trig".
    QStringList set;
    // clang-format off
    const std::pair<bool, const char*> flags[] = {
        { f.usesConstant, "constant" }, { f.usesA, "a" }, { f.usesB, "b" }, { f.usesC, "c" },
        { f.usesD, "d" }, { f.usesM, "m" }, { f.usesK, "k" }, { f.usesTrig, "trig" }, { f.usesSgn, "sgn" },
    };
    // clang-format on
    for (const auto& flag : flags)
        if (flag.first)
            set << flag.second;
    return set.join(' ');
}

void TestTokenizer::useFlags()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RyExecArray out;
    QCOMPARE(setFlags(String2RawExec(RyExecuteText::written(text), out).uses), expected);

    // The function's tokenizer sets the same flags on the function.
    RyFunction5 function;
    (void)function.String2RawExec(RyExecuteText::written(text), out);
    // The function is new for each row because its flags add up over successive texts, as
    // flagsAreOnlySet() shows.
    QCOMPARE(setFlags(function), expected);
}

void TestTokenizer::flagsAreOnlySet()
{
    // The first text sets the flags for the constant, a and trig; the second uses none of these
    // and clears none. A caller that wants the flags of one text alone must reset them first.
    RyFunction5 function;
    RyExecArray out;
    (void)function.String2RawExec(RyExecuteText::written("A+SIN(X)"), out);
    (void)function.String2RawExec(RyExecuteText::written("X"), out);
    QCOMPARE(setFlags(function), QString("constant a trig"));
}

void TestTokenizer::translate_data()
{
    // clang-format off
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("expected");
    QTest::newRow("x") << "X" << int(OP_X);
    // Page letters are looked up in upper case, since lower-case letters serve as the codes of
    // function names.
    QTest::newRow("slope") << "S" << int(OP_S);
    QTest::newRow("theta") << QString(QChar(0x03B8)) << int(OP_THETA);
    // Alone, p and q are letters the page does not know, as g or h are.
    QTest::newRow("p") << "P" << int(OP_END);
    QTest::newRow("q") << "Q" << int(OP_END);
    QTest::newRow("capital theta") << QString(QChar(0x0398)) << int(OP_THETA);
    QTest::newRow("phi") << QString(QChar(0x03C6)) << int(OP_PHI);
    QTest::newRow("capital pi") << QString(QChar(0x03A0)) << int(OP_PI);
    QTest::newRow("f") << "F" << int(OP_F);
    QTest::newRow("h") << "H" << int(OP_END);
    QTest::newRow("times sign") << QString(QChar(0x00D7)) << int(OP_MULTIPLY);
    QTest::newRow("not equal") << QString(QChar(0x2260)) << int(OP_NOTEQUAL);
    QTest::newRow("plus-minus") << QString(QChar(0x00B1)) << int(OP_SIGN);
    QTest::newRow("colon") << ":" << int(OP_SEPARATOR);
    QTest::newRow("semicolon") << ";" << int(OP_SEPARATOR);
    QTest::newRow("tilde") << "~" << int(OP_TILDE);
    // Before the lookup a function name is replaced by one lower-case code letter: i stands for
    // SIN and a for NORMAL. A lower-case letter of the user must therefore be raised before that
    // step, or it would read as a function.
    QTest::newRow("code letter of sine") << "i" << int(OP_SIN);
    QTest::newRow("code letter of normal") << "a" << int(OP_NORMAL);
    // A token has to be exactly one character; a second character, even a blank, or none at all
    // gives OP_END.
    QTest::newRow("two characters") << "XX" << int(OP_END);
    QTest::newRow("with a blank") << "X " << int(OP_END);
    QTest::newRow("empty") << "" << int(OP_END);
    // clang-format on
}

void TestTokenizer::translate()
{
    QFETCH(QString, token);
    QFETCH(int, expected);
    RyUseFlags flags;
    QCOMPARE(int(Translate(token, flags)), expected);
    RyFunction5 function;
    // The method on the function has to give the same instruction as the free function.
    QCOMPARE(int(function.Translate(token)), expected);
}

// A later row must never match inside the code of an earlier one, and every
// name must reach its own row: replacing the names in table order has to
// leave each name as its own code letter.
void TestTokenizer::tableOrder()
{
    // For example, if SIN stood above ASIN, replacing it first would turn ASIN into "Ai", and the
    // longer name could no longer match.
    for (const RyTokenSet& row : TokenSets) {
        QString text = QString::fromLatin1(row.name);
        // The whole table is applied, also after the row's own name has been replaced, so a later
        // row that changed its code letter would show as well.
        for (const RyTokenSet& set : TokenSets)
            text.replace(QLatin1String(set.name), QString(QChar(set.code)));
        QCOMPARE(text, QString(QChar(row.code)));
        // Upper-casing leaves no code letter in a text.
        QVERIFY2(QChar(row.code).toUpper() != QChar(row.code) && isCodeLetter(row.code), row.name);
    }
}

// The test functions defined after this line still run: their slots are declared in the class, and
// moc takes them from there.
QTEST_GUILESS_MAIN(TestTokenizer)
#include "tst_tokenizer.moc"

// Execute texts, and whether their instructions read whole as written.
void TestTokenizer::readsAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    // The row is labelled with the text as written here, while its data is the localised one, so a
    // row has the same name in both locales.
    const auto row = [](const char* text, bool whole) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << whole;
    };
    // An empty text has nothing left unread and counts as whole.
    row("", true);
    row("Y=2*X^(2)+1", true);
    row("Y=-X", true);
    // The two minuses have merged into one plus by the time the instructions are judged, so no run
    // of operators remains.
    row("Y=X--2", true);
    row("Y=X!+1", true);
    row("Y=X!-2", true);
    row("Y=(SIN(X))", true);
    row("Y=(LOG(X))/(LOG(2))", true);
    row("Y=SIGN1*X", true);
    row("Y=+SIGN*X", true); // the form of y=±x
    row("Y=+X", true);
    row("+X", true);
    row("(X+1", false);
    row("X+1)", false);
    row("Y=X^(2)+Y^(2)<9", false); // two sides only
    row("X^(2)+Y^(2)<9", true);
    // A chain of two signs passes when both point the same way, as < with < or > with ≥. Opposite
    // directions fail, and so does an equals sign combined with another relation.
    row("1<Y<X", true);
    row(u8"3>Y\u2265X", true);
    row("1<Y>X", false);
    row("Y=X<2", false);
    row("Y=X=2", false);
    row(u8"Y\u2260X", true);
    // A relation inside brackets fails, even where the brackets themselves match.
    row("Y=X*(0<X)", false);
    row("Y=X**2", false);
    row("Y=X*+2", false);
    row("Y=X^+2", false);
    // The plus after an opening bracket is dropped while tokenizing, so this passes, whereas a
    // plus after another operator stays and fails.
    row("Y=2*(+X)", true);
    row("Y=X//2", false);
    // Empty brackets fail wherever they stand: as an exponent, as a term or as a whole side.
    row("Y=X^()*2", false);
    row("Y=X+()", false);
    row("Y=()", false);
    row("Y=X-", false);
    row("Y=(X-)", false);
    row("Y=X-*2", false);
    row("Y=X=>2", false);
    row("Y=X>=2", false);
    row("Y=X2", false);
    // A function name needs its bracketed argument; neither the end of the text nor an operator
    // may follow it.
    row("Y=SIN", false);
    row("Y=SIN+X", false);
    // A factorial needs an operand before it, and the result of another factorial does not pass as
    // one.
    row("Y=!X", false);
    row("Y=X!!", false);
    row("Y=X~2", false);
    // Parts divided by a separator do not form one expression, even though each part could be read
    // alone.
    row("Y=X;X>0", false);
    row("Y=X:X>0", false);
    // A list: its separator is the locale's.
    QTest::newRow("Y=(1,2)") << QString::fromLatin1(ryDecimalComma() ? "Y=(1;2)" : "Y=(1,2)") << false;
    row("Y=KX", false);
    row("Y=H", false);
    // The blank after the operator has left an end among the instructions, which is enough to fail
    // the text.
    row("Y=2+ X", false);
    row(u8"Y=3\u00F7X", false); // ÷
    row(u8"Y=X\u00B2", false); // ²
    row(u8"Y=2\u20ACX", false); // €
    row(u8"Y=X\u21922", false); // →
}

void TestTokenizer::readsAsWritten()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    RyExecArray array;
    const RyRawReading reading = String2RawExec(RyExecuteText::written(text), array);
    // expression() asks for more than whole: a list such as "X<2;X>0" is whole in listsReadWhole()
    // but is not a single expression.
    QCOMPARE(reading.expression(), whole);
}

// Lists read whole item by item: the coordinates of a point, the ends of an
// interval, the parts of an entry; an item read in part fails the text.
void TestTokenizer::listsReadWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("list");
    // The rows are written with a comma, which is exchanged for the locale's list separator; the
    // row names keep the comma.
    const QString comma = ryDecimalComma() ? QStringLiteral(";") : QStringLiteral(",");
    const auto row = [&comma](const char* text, bool whole, bool list) {
        QTest::newRow(text) << QString::fromUtf8(text).replace(QLatin1Char(','), comma) << whole << list;
    };
    row("(1,2)", true, true);
    row("(1,-2,3)", true, true);
    row("<1,2>", true, true);
    row("(0,2*π)", true, true);
    row("X<2;X>0", true, true);
    // The separator is found, so this is a list, but its second item ends in an operator and fails
    // the whole text. An empty item does the same in the next two rows.
    row("(0,4*)", false, true);
    row("(0,)", false, true);
    row("(,1)", false, true);
    row("<1,2", false, true);
    // The two ends of an interval may differ in kind, so an angle bracket can be closed by a round
    // one and the other way round. A bracket left open fails.
    row("<1,2)", true, true);
    row("(1,2>", true, true);
    row("X<2**3", false, false);
    row("X<(((2)/()))+3", false, false);
    // Without a separator the angle signs are relations and not brackets, so neither this text nor
    // the chain below is a list.
    row("X<2", true, false);
    row("1<X<2", true, false);
    row("", true, false);
    // Built from a QChar because the row helper takes a C string, which would end at the zero
    // character. The character must not pass as the end of the text, so the reading is not whole.
    QTest::newRow("NUL") << QStringLiteral("SQRT(3") + QChar(0) + QStringLiteral(")") << false << false;
}

void TestTokenizer::listsReadWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(bool, list);
    RyExecArray array;
    const RyRawReading reading = String2RawExec(RyExecuteText::written(text), array);
    // The two answers are independent: "(0,)" is a list but not whole, and "X<2" is whole but not
    // a list.
    QCOMPARE(reading.whole, whole);
    QCOMPARE(reading.list, list);
}
