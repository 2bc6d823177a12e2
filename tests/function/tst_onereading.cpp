#include "AlgebraProgram.h"
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "equation/RyEquation6.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/RyFunction5.h"
#include "function/RyNumberLine1.h"
#include "function/TypedNumberReader.h"
#include "plot/RyPlane5.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

// Numbers typed side by side ("2 3") are no product a textbook writes: every
// reader of typed text refuses them, the same digits joined or with a product
// sign between them read as the number they are. Whether a text has one
// reading is the parse's answer alone, carried with its execute text.
class TestOneReading : public QObject
{
    Q_OBJECT

private slots:
    void everyReader_data();
    void everyReader();
    void theParseAloneRefuses_data();
    void theParseAloneRefuses();
};

namespace
{

const double pi = 3.141592653589793;
const double refused = UndefinedNumber;

// A typed number's value as the compiled entry `entry` gives it at x = `x`;
// the undefined number where the entry is not drawn.
double entryValue(RyPlane5& plane, const QString& entry, double x)
{
    RyFunction5 f(&plane);
    f.options.Entered = typedInLocale(entry);
    f.RegenerateExecs(false);
    return f.isValid && f.activeExec ? f.Fox(x, SoftUndefinedNumber).y : refused;
}

} // namespace

// Each text as a number field, an entry, an entry solved by the algebra
// library, a domain, a number line and a point's coordinate read it: its
// value, or refused. Texts are written with a decimal point and typed in the
// running locale's form.
void TestOneReading::everyReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("joined") << "23" << 23.0;
    QTest::newRow("product sign") << "2*3" << 6.0;
    QTest::newRow("times sign") << "2\u00D73" << 6.0;
    QTest::newRow("side by side") << "2 3" << refused;
    QTest::newRow("two blanks between") << "2  3" << refused;
    QTest::newRow("three numbers") << "1 2 3" << refused;
    QTest::newRow("negative first") << "-2 3" << refused;
    QTest::newRow("a decimal beside a whole number") << "2.5 3" << refused;
    QTest::newRow("after a power") << "2^2 3" << refused;
    QTest::newRow("a fraction after a power") << "2^2 1/2" << refused;
    QTest::newRow("fractions side by side") << "\u03C0/2 1/2" << refused;
    QTest::newRow("after a root") << "\u221A2 3" << refused;
    QTest::newRow("after a function") << "sin 2 3" << refused;
    QTest::newRow("in brackets") << "(2 3)" << refused;
    QTest::newRow("groups side by side") << "(2) (3)" << 6.0;
    QTest::newRow("pi after a blank") << "2 \u03C0" << 2 * pi;
    QTest::newRow("pi after a number") << "2\u03C0" << 2 * pi;
    QTest::newRow("mixed numeral") << "2 3/4" << 2.75;
    QTest::newRow("negative mixed numeral") << "-2 3/4" << -2.75;
    QTest::newRow("a mixed numeral of a decimal") << "2 1.5/2" << refused;
}

void TestOneReading::everyReader()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    RyPlane5 plane;

    const TypedNumberReading field = ReadTypedNumber(typedInLocale(text), nullptr, AS_RADIANS);
    QCOMPARE(field.form == TypedNumberReading::Refused, value == refused);
    RY_COMPARE_VALUE(field.value, value);

    RY_COMPARE_VALUE(entryValue(plane, QStringLiteral("y = ") + text, 0), value);

    RyFunction5 restricted(&plane);
    restricted.options.Entered = typedInLocale(QStringLiteral("y = x; x < ") + text);
    restricted.RegenerateExecs(false);
    QCOMPARE(restricted.isValid, value != refused);
    if (value != refused)
        QCOMPARE(restricted.domain.high, value);

    RyNumberLine1 line;
    line.Set(typedInLocale(QStringLiteral("x < ") + text));
    QCOMPARE(line.valid, value != refused);
    if (value != refused)
        QCOMPARE(line.high, value);

    RyFunction5 point(&plane);
    point.options.Entered = typedInLocale(QStringLiteral("(1, ") + text + QLatin1Char(')'));
    point.RegenerateExecs(false);
    QCOMPARE(point.isValid, value != refused);

    // The library solves the entry for y; its answer is read back.
    if (ryHaveAlgebraProgram()) {
        const double atOne = entryValue(plane, QStringLiteral("(") + text + QStringLiteral(")y = 1"), 0);
        if (value == refused)
            RY_COMPARE_VALUE(atOne, refused);
        else
            QCOMPARE(atOne, 1 / value);
    }
}

// The execute text of a line the parse found no one reading of has no blank
// in it that the tokenizer would stumble on: it reads whole as written, and
// only the parse's answer carried with it refuses it.
void TestOneReading::theParseAloneRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("execute");

    QTest::newRow("side by side") << "2 3"
                                  << "2*3";
    QTest::newRow("after a power") << "2^2 3"
                                   << "2^(2)*3";
    QTest::newRow("groups side by side") << "x^2 1/2"
                                         << "x^(2)*(((1)/(2)))";
    QTest::newRow("in an entry") << "y = 2 3"
                                 << "y=2*3";
}

void TestOneReading::theParseAloneRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, execute);
    RyEquation6 parser;
    const RyExecuteText parsed = RyFunction5::ExecuteTextOf(parser, typed, false);
    QCOMPARE(parsed.text, execute);
    QVERIFY(!parsed.whole);

    RyExecArray raw;
    QVERIFY(String2RawExec(RyExecuteText::written(parsed.text), raw).expression());
    const QVector<RyExec> asWritten = raw.execs;
    QVERIFY(!String2RawExec(parsed, raw).whole);
    QCOMPARE(raw.execs, asWritten); // the same instructions, refused
}

QTEST_MAIN(TestOneReading)
#include "tst_onereading.moc"
