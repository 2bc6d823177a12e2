/*
 * Checks reading and writing of a text that holds entries as key:value pairs separated by
 * semicolons, kept in the public text field of RyParameterString. A plain test first builds one
 * record step by step; the table-driven tests then feed a whole text in and compare a single
 * result. Reads leave the text alone, while Set and Remove rewrite it, and the two treat empty
 * entries differently. Expected number texts depend on the running locale, because Set writes a
 * double with that locale's decimal sign.
 */
#include "core/NumberText.h"
#include "core/RyParameterString.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <climits>

RY_ALSO_DECIMAL_COMMA

class TestParameterString : public QObject
{
    Q_OBJECT
private slots:
    void recordOfAPointOfInterest();
    // Qt Test calls a slot ending in _data before the slot of the same name, then runs that test
    // once for each row. The names must match, or QFETCH finds no columns.
    void get_data();
    void get();
    void set_data();
    void set();
    void remove_data();
    void remove();
    void numbers_data();
    void numbers();
};

void TestParameterString::recordOfAPointOfInterest()
{
    RyParameterString p;
    // A fresh object has no type entry, and asking for the type gives an empty text.
    QCOMPARE(p.GetType(), QString());
    p.SetType("POI4");
    QCOMPARE(p.text, QString("*PST*:POI4"));
    // A double is written with the locale's decimal sign, so 1.5 becomes 1,5 in a decimal-comma
    // run. The text "2" below is stored as given.
    p.Set("px", 1.5);
    p.Set("py", "2");
    QCOMPARE(
        p.text, ryDecimalComma() ? QString("*PST*:POI4;px:1,5;py:2") : QString("*PST*:POI4;px:1.5;py:2"));
    // The number must read back as 1.5 from either spelling.
    QCOMPARE(p.GetDouble("px"), 1.5);
    // A second Set on a known key changes the entry where it stands: px stays ahead of py, and the
    // type entry is untouched.
    p.Set("px", 3);
    QCOMPARE(p.text, QString("*PST*:POI4;px:3;py:2"));
    QCOMPARE(p.GetType(), QString("POI4"));
    QCOMPARE(p.GetInt("py"), 2);
}

void TestParameterString::get_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of two") << "a:1;a:2"
                                  << "a"
                                  << "1";
    QTest::newRow("value with a colon") << "a:1:2"
                                        << "a"
                                        << "1:2";
    // Only the first colon of an entry separates key from value, so a time survives: "t:09:05"
    // gives key t and value 09:05.
    QTest::newRow("time of day") << "t:09:05;b:2"
                                 << "t"
                                 << "09:05";
    // The entry splits into key a and value b:c, so a key that itself holds a colon can never be
    // found.
    QTest::newRow("colon ends the key") << "a:b:c"
                                        << "a:b"
                                        << "";
    QTest::newRow("missing") << "a:1"
                             << "b"
                             << "";
    // A:1 is passed over because the case differs, and the search goes on to a:2.
    QTest::newRow("case sensitive") << "A:1;a:2"
                                    << "a"
                                    << "2";
    // A key without a colon, a key with an empty value and a missing key all read as an empty
    // text, so Get alone cannot tell them apart.
    QTest::newRow("key only") << "a;b:2"
                              << "a"
                              << "";
    QTest::newRow("empty value") << "a:;b:2"
                                 << "a"
                                 << "";
    QTest::newRow("empty entries kept") << ";;b:2;"
                                        << "b"
                                        << "2";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "";
    QTest::newRow("empty key meets empty entry") << "a:1;;"
                                                 << ""
                                                 << "";
    QTest::newRow("value is not a key") << "a:b"
                                        << "b"
                                        << "";
}

void TestParameterString::get()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(RyParameterString(text).Get(key), expected);
}

void TestParameterString::set_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // Set rebuilds the text without empty entries, even where the value stays the same. Remove, in
    // contrast, keeps them.
    QTest::newRow("empty entries dropped") << ";a:1;;b:2;"
                                           << "b"
                                           << "2"
                                           << "a:1;b:2";
    QTest::newRow("appended") << "a:1"
                              << "c"
                              << "3"
                              << "a:1;c:3";
    // Set changes the first entry of a repeated key, the same one that Get reads, so a value just
    // set is also the value read back.
    QTest::newRow("first of two changed") << "a:1;a:2"
                                          << "a"
                                          << "9"
                                          << "a:9;a:2";
    // All of the old value 1:2 goes, not just the part up to its second colon.
    QTest::newRow("old value with a colon goes") << "a:1:2;b:3"
                                                 << "a"
                                                 << "5"
                                                 << "a:5;b:3";
    QTest::newRow("value with a colon") << "b:3"
                                        << "k"
                                        << "09:05"
                                        << "b:3;k:09:05";
    QTest::newRow("over a value with a colon") << "k:1:2"
                                               << "k"
                                               << "3:4"
                                               << "k:3:4";
    QTest::newRow("key only gets a value") << "a;b:2"
                                           << "a"
                                           << "7"
                                           << "a:7;b:2";
    QTest::newRow("case sensitive") << "A:1"
                                    << "a"
                                    << "2"
                                    << "A:1;a:2";
    QTest::newRow("into empty text") << ""
                                     << "k"
                                     << "v"
                                     << "k:v";
}

void TestParameterString::remove_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last entries") << "fn:2;k:1"
                                  << "fn:2";
    // Unlike Set, Remove takes out each entry of the key, with or without a value: k:1 and the
    // bare k both go.
    QTest::newRow("every entry of the key") << "k:1;a:2;k"
                                            << "a:2";
    // The text splits into "", a:1, "", k:3 and "". Dropping k:3 and joining the rest with
    // semicolons gives ";a:1;;".
    QTest::newRow("empty entries kept") << ";a:1;;k:3;"
                                        << ";a:1;;";
    QTest::newRow("only the key") << "k:1"
                                  << "";
    // The whole key must match: kk begins with k but stays.
    QTest::newRow("a longer key stays") << "kk:1;k:09:05"
                                        << "kk:1";
    QTest::newRow("missing") << "a:1;;"
                             << "a:1;;";
    QTest::newRow("empty text") << ""
                                << "";
}

void TestParameterString::remove()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RyParameterString parameters(text);
    parameters.Remove(QStringLiteral("k"));
    QCOMPARE(parameters.text, expected);
}

void TestParameterString::set()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    RyParameterString p(text);
    p.Set(key, value);
    QCOMPARE(p, RyParameterString(expected));
    // Whatever the text held before, the value must come back unchanged, colons included.
    QCOMPARE(p.Get(key), value);
}

void TestParameterString::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<int>("asInt");
    // Values may be simple expressions: 1/4 is worked out as 0.25, and the integer read truncates
    // that to 0.
    QTest::newRow("fraction") << "v:1/4" << 0.25 << 0;
    QTest::newRow("pi") << "v:pi" << RyPi << 3;
    QTest::newRow("negative truncates towards zero") << "v:-2.7" << -2.7 << -2;
    QTest::newRow("decimal comma") << "v:1,5" << 1.5 << 1;
    // A value that cannot be read gives UndefinedNumber as a double and INT_MIN as an int. Callers
    // have to test for these, since no error is reported otherwise.
    QTest::newRow("missing") << "w:1" << UndefinedNumber << INT_MIN;
    QTest::newRow("not a number") << "v:abc" << UndefinedNumber << INT_MIN;
    QTest::newRow("key only") << "v" << UndefinedNumber << INT_MIN;
    // 3000000000 lies above INT_MAX, 2147483647 with 32-bit ints. The integer read then gives
    // INT_MIN instead of a wrapped number, while the double holds the value exactly.
    QTest::newRow("beyond int") << "v:3000000000" << 3e9 << INT_MIN;
}

void TestParameterString::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, asDouble);
    QFETCH(int, asInt);
    const RyParameterString p(text);
    QCOMPARE(p.GetDouble("v"), asDouble);
    QCOMPARE(p.GetInt("v"), asInt);
}

// Runs with a core application object only, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestParameterString)
#include "tst_parameterstring.moc"
