/*
 * Checks how RyEOptions takes its fields from a QSettings group and writes them back. A test fills
 * a group through store() or writeSettings(), or leaves it empty, then calls readSettings() on a
 * record built from a preset and compares fields. The expected values show three sources for a
 * field: the stored value brought into its range, a fixed factory value where the key is absent,
 * or, for some keys, the value the record already held. The tests share one store, so init() has
 * to empty it before each of them.
 */
#include "core/Fonts.h"
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

const QString defaultGroup = QStringLiteral("Default Equation Options");

using KeyValues = QList<QPair<QString, QVariant>>;

// A value for every key of the equation options, each in its range and
// different from the value preset 0 gives (so that a key that is not read,
// or is read into another field, shows). The letter flags carry the pattern
// `lettersOdd`: B, D, F ... true when it is set, A, C, E ... otherwise.
KeyValues storedKeys(bool lettersOdd)
{
    // A value outside its range would be changed on reading, and the copy written back would then
    // differ from the stored one. So MatrixHorizontalSpacing is 700, below its limit of 1000, and
    // MatrixVerticalSpacing is 50, below 150.
    KeyValues keys = {
        { "PowerRaise", 0.45 },
        { "FractionGap", 4 },
        { "SqrtGap", 9 },
        { "BoxGap", 7 },
        { "SqrtThickness1", 120 },
        { "SqrtThickness2", 250 },
        { "MultiplyStyle", 2 },
        { "FracLevelMax", 7 },
        { "PowerLevelMax", 8 },
        { "FracLevelRatio", 0.15 },
        { "PowerLevelRatio", 0.85 },
        { "VectorArrowSize", 33 },
        { "GeneralPen", QPen(QColor(200, 10, 10), 1.5, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin) },
        { "IntegralStyle", 1 },
        { "PermCombStyle", 1 },
        { "UnitsBold", false },
        { "UnitsItalic", false },
        { "QuoteBold", true },
        { "QuoteItalic", false },
        { "UnitsFont", "Arial" },
        { "QuoteFont", "Courier" },
        { "FunctionFont", "Helvetica" },
        { "VectorFont", "DejaVu Sans" },
        { "GreekColor", QColor(1, 0, 0) },
        { "VariableColor", QColor(0, 0, 255) },
        { "FunctionColor", QColor(255, 0, 0) },
        { "UnitColor", QColor(0, 3, 0) },
        { "QuoteColor", QColor(4, 4, 0) },
        { "VectorColor", QColor(5, 0, 5, 128) },
        { "redTicks", true },
        { "ShrinkNonAlgebraicFractions", false },
        { "ExpandSubtract", false },
        { "NegativeNumberStyle", 2 },
        { "MatrixVerticalSpacing", 50 },
        { "MatrixHorizontalSpacing", 700 },
        { "MatrixAlign", 2 },
        { "UseWordFont", true },
        { "useStandardFont", true },
        { "useStandardFontSize", true },
        { "forceEquationsToStandard", false },
        { "FunctionsItalic", true },
        { "FunctionsBold", true },
        { "VariablesItalic", false },
        { "VariablesBold", true },
        { "GreekItalic", true },
        { "GreekBold", true },
    };
    // Letter 1 is B: 1 % 2 == 1 holds, so B is true when lettersOdd is true. Letter 0 is A, where
    // the test fails and equals lettersOdd only when that is false. Between the two patterns each
    // letter is true once.
    for (int letter = 0; letter < 26; ++letter)
        keys.append({ QStringLiteral("Letters_") + QChar('A' + letter), (letter % 2 == 1) == lettersOdd });
    QFont font(QStringLiteral("DejaVu Sans"), 17);
    font.setBold(true);
    font.setItalic(true);
    keys += KeyValues {
        { "UsePhiVariant", true },
        { "UseSigmaVariant", true },
        { "UseThetaVariant", true },
        { "UseUpsilonVariant", true },
        { "UsePiVariant", true },
        { "Font", font },
        { "FontColor", QColor(6, 7, 8) },
        { "TabWidth", 40 },
        { "VerticalSpacing", 2500 },
        { "LowerCase", 2 },
        { "DisplayVect", 1 },
        { "DoubleCaps", 2 },
        { "DetectColumnVectors", false },
        { "UnitsList", "kg,m,s" },
        { "MacroList", "pp%3.14%" },
        { "RaiseDecimal", true },
        { "UseDuzedazurEntry", false },
        { "ThickVinculum", true },
        { "UseIndicatedVectors", false },
        { "UseAutomaticVectors", false },
        { "UseWingdings", false },
        { "WipeBackground", true },
        { "VerticalAlignStyle", 1 },
        { "AlignEquals", true },
        { "UseOneFont", false },
        { "ArrowHeadStyle", 1 },
        { "logicAnd", "1001" },
        { "logicOr", "1002" },
        { "logicImplies", "1003" },
        { "logicIff", "1004" },
        { "logicNot", "1005" },
        { "logicQed", "1006" },
        { "logicNor", "1007" },
    };
    return keys;
}

void store(const QString& group, const KeyValues& keys)
{
    // Adds to the group or overwrites equal keys but removes nothing, so a group holds only the
    // given keys if it was empty before. For a key listed twice the later value stays. sync()
    // writes the values out here instead of leaving that to the event loop or the destructor.
    QSettings settings;
    settings.beginGroup(group);
    for (const auto& key : keys)
        settings.setValue(key.first, key.second);
    settings.endGroup();
    settings.sync();
}

// A record of preset 0 read from a group that holds only the keys given.
RyEOptions readFrom(const KeyValues& keys)
{
    store(defaultGroup, keys);
    RyEOptions options(EP_TEXT);
    // Fields without a stored key do not simply stay at preset 0: many change to a factory value
    // here. A caller can count on the fields it stored and should not compare the rest with the
    // preset.
    options.readSettings(defaultGroup);
    return options;
}

} // namespace

class TestOptionSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void emptyGroupGivesTheFactoryValues();
    void emptyGroupKeepsTheCurrentValueKeys();
    void valuesReadAreLimited_data();
    void valuesReadAreLimited();
    void writingKeepsValuesOutOfRange();
    void everyKeyRoundTrips_data();
    void everyKeyRoundTrips();
    void penIsReadInQuarterPoints();

private:
};

void TestOptionSettings::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

// QtTest calls this before each test function and each data row. Without it, keys left by one row
// would reach the next: valuesReadAreLimited() stores a single key per row, and the empty group
// tests need a store with no keys at all.
void TestOptionSettings::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// FractionGap goes from 0 to 3, MatrixVerticalSpacing from 500 to 10 and UnitsBold from true to
// false. This shows that readSettings() assigns a value for a missing key instead of skipping it.
void TestOptionSettings::emptyGroupGivesTheFactoryValues()
{
    RyEOptions options(EP_TEXT);
    // Preset 0 differs from the factory values of these keys.
    QCOMPARE(options.FractionGap, 0);
    QCOMPARE(options.MatrixVerticalSpacing, 500);
    QCOMPARE(options.UnitsBold, true);
    QCOMPARE(options.AlignEquals, false);

    options.readSettings(defaultGroup);
    QCOMPARE(options.FractionGap, 3);
    QCOMPARE(options.MatrixVerticalSpacing, 10);
    QCOMPARE(options.MatrixHorizontalSpacing, 500);
    QCOMPARE(options.UnitsBold, false);
    QCOMPARE(options.UnitsItalic, false);
    QCOMPARE(options.QuoteItalic, false);
    QCOMPARE(options.AlignEquals, true);
    QCOMPARE(options.ExpandSubtract, true);
    QCOMPARE(options.forceEquationsToStandard, true);
    QCOMPARE(options.VariablesItalic, true);
    QCOMPARE(options.UseDuzedazurEntry, true);
    QCOMPARE(options.PowerRaise, 0.6);
    QCOMPARE(options.FracLevelRatio, 0.3);
    QCOMPARE(options.SqrtThickness2, 90);
    QCOMPARE(options.PermCombStyle, 2);
    QCOMPARE(options.TabWidth, 80);
    QCOMPARE(options.VerticalSpacing, 1000);
    QCOMPARE(options.UnitsFont, QStringLiteral("Times New Roman"));
    QCOMPARE(options.logicAnd, QStringLiteral("8226"));
    QCOMPARE(options.logicNot, QStringLiteral("126"));
    QCOMPARE(options.logicNor, QStringLiteral("8711"));
    QCOMPARE(options.logicQed, QStringLiteral("8756"));
    QCOMPARE(options.FunctionColor, QColor(Qt::black));
    QCOMPARE(options.FontColor, QColor(Qt::black));
    QCOMPARE(options.Font, RyDefaultFont());
    QCOMPARE(options.GeneralPen.widthF(), 0.75);
    QCOMPARE(options.GeneralPen.widthString(),
        ryDecimalComma() ? QStringLiteral("0,75pt") : QStringLiteral("0.75pt"));
    QCOMPARE(options.GeneralPen.color(), QColor(Qt::black));
    QCOMPARE(options.GeneralPen.style(), Qt::SolidLine);

    // Reading stores nothing.
    QVERIFY(QSettings().allKeys().isEmpty());
}

// One preset could not tell a kept value from a fixed default, so two are read from the same empty
// group. LowerCase stays 1 for EP_TEXT and 0 for EP_NUMBERS, DisplayVect stays 3 and 0; a factory
// value would make them equal.
void TestOptionSettings::emptyGroupKeepsTheCurrentValueKeys()
{
    RyEOptions text(EP_TEXT);
    text.readSettings(defaultGroup);
    const RyEOptions presetText(EP_TEXT);
    QCOMPARE(text.LowerCase, 1);
    QCOMPARE(text.DisplayVect, 3);
    QCOMPARE(text.DoubleCaps, 1);
    QCOMPARE(text.UseWingdings, true);
    QCOMPARE(text.UseOneFont, true);
    QCOMPARE(text.DetectColumnVectors, true);
    QCOMPARE(text.UnitsList, presetText.UnitsList);
    QCOMPARE(text.MacroList, presetText.MacroList);

    RyEOptions numbers(EP_NUMBERS);
    numbers.readSettings(defaultGroup);
    QCOMPARE(numbers.LowerCase, 0);
    QCOMPARE(numbers.DisplayVect, 0);
    QCOMPARE(numbers.UseWingdings, false);
    QCOMPARE(numbers.UseIndicatedVectors, false);
    QCOMPARE(numbers.ShrinkNonAlgebraicFractions, false);
    QCOMPARE(numbers.DetectColumnVectors, false);
    QCOMPARE(numbers.UnitsList, QString());
    QCOMPARE(numbers.MacroList, QString());
    // Nothing outside the settings is touched.
    QCOMPARE(numbers.NumbersOnly, true);
    QCOMPARE(numbers.Preset, EP_NUMBERS);
    QCOMPARE(numbers.GreekLetters, QStringLiteral("pi,960"));
}

void TestOptionSettings::valuesReadAreLimited_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");

    QTest::newRow("FractionGap above") << "FractionGap" << QVariant(9) << 5.0;
    QTest::newRow("FractionGap below") << "FractionGap" << QVariant(-4) << 0.0;
    QTest::newRow("FractionGap in range") << "FractionGap" << QVariant(2) << 2.0;
    // The key is present, so the factory value 3 does not apply: text that does not convert gives
    // 0, which lies within the range.
    QTest::newRow("FractionGap not a number") << "FractionGap" << QVariant("wide") << 0.0;
    QTest::newRow("PowerRaise above") << "PowerRaise" << QVariant(1.7) << 1.0;
    QTest::newRow("PowerRaise below") << "PowerRaise" << QVariant(-0.2) << 0.0;
    // Qt converts this text to a real NaN, which compares false with both bounds and could slip
    // through a plain limit check; 0.0 is required instead.
    QTest::newRow("PowerRaise not a number") << "PowerRaise" << QVariant("nan") << 0.0;
    QTest::newRow("FracLevelRatio above") << "FracLevelRatio" << QVariant(3.5) << 1.0;
    QTest::newRow("MatrixVerticalSpacing above") << "MatrixVerticalSpacing" << QVariant(500) << 150.0;
    QTest::newRow("MatrixHorizontalSpacing above") << "MatrixHorizontalSpacing" << QVariant(1001) << 1000.0;
    QTest::newRow("SqrtThickness2 above") << "SqrtThickness2" << QVariant(301) << 300.0;
    QTest::newRow("TabWidth above") << "TabWidth" << QVariant(81) << 80.0;
    QTest::newRow("VerticalSpacing above") << "VerticalSpacing" << QVariant(6000) << 5000.0;
    QTest::newRow("VectorArrowSize below") << "VectorArrowSize" << QVariant(-1) << 0.0;
    QTest::newRow("ArrowHeadStyle above") << "ArrowHeadStyle" << QVariant(2) << 1.0;
    // Keys whose default is the current value are limited as well.
    QTest::newRow("LowerCase above") << "LowerCase" << QVariant(3) << 2.0;
    QTest::newRow("DoubleCaps below") << "DoubleCaps" << QVariant(-1) << 0.0;
}

void TestOptionSettings::valuesReadAreLimited()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(double, expected);

    const RyEOptions options = readFrom({ { key, stored } });
    // Fields cannot be looked up by name at run time, so this map ties the key of a row to the
    // field it should reach, with integers widened to double to share one type. A new row with
    // another key needs an entry here.
    const QMap<QString, double> fields = {
        { "FractionGap", options.FractionGap },
        { "PowerRaise", options.PowerRaise },
        { "FracLevelRatio", options.FracLevelRatio },
        { "MatrixVerticalSpacing", options.MatrixVerticalSpacing },
        { "MatrixHorizontalSpacing", options.MatrixHorizontalSpacing },
        { "SqrtThickness2", options.SqrtThickness2 },
        { "TabWidth", options.TabWidth },
        { "VerticalSpacing", options.VerticalSpacing },
        { "VectorArrowSize", options.VectorArrowSize },
        { "ArrowHeadStyle", options.ArrowHeadStyle },
        { "LowerCase", options.LowerCase },
        { "DoubleCaps", options.DoubleCaps },
    };
    // QMap::value() gives 0.0 for an unknown key, which would pass in rows that expect 0.0, so the
    // key has to be checked first.
    QVERIFY(fields.contains(key));
    QCOMPARE(fields.value(key), expected);
}

// Limits apply when reading, not when writing. A record with a gap of 500 is therefore stored as
// 500 and read back as 150, so a write followed by a read does not always restore the record.
void TestOptionSettings::writingKeepsValuesOutOfRange()
{
    // Preset 0 has a matrix row gap beyond what the settings accept.
    RyEOptions options(EP_TEXT);
    QCOMPARE(options.MatrixVerticalSpacing, 500);
    options.writeSettings(defaultGroup);

    // Written at once: the file holds the group before any other sync.
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[Default%20Equation%20Options]"));
    // The line breaks on both sides make the whole line match, so neither a longer key with the
    // same ending nor a value such as 5000 passes.
    QVERIFY(text.contains("\nMatrixVerticalSpacing=500\n"));

    RyEOptions readBack(EP_TEXT);
    readBack.readSettings(defaultGroup);
    QCOMPARE(readBack.MatrixVerticalSpacing, 150);
}

void TestOptionSettings::everyKeyRoundTrips_data()
{
    QTest::addColumn<bool>("lettersOdd");
    QTest::newRow("letters A, C, E ...") << false;
    QTest::newRow("letters B, D, F ...") << true;
}

// Works on three groups: Preset holds preset 0 and proves that the chosen values differ from it,
// the default group holds those values, and Copy receives what a record read from them writes.
// Comparing the last two finds a key that is lost on either way.
void TestOptionSettings::everyKeyRoundTrips()
{
    QFETCH(bool, lettersOdd);
    const KeyValues keys = storedKeys(lettersOdd);
    // 46 keys, 26 letters and 33 more keys make 105. A key added to the settings has to be added
    // to storedKeys() and counted here.
    QCOMPARE(keys.size(), 105);
    RyEOptions(EP_TEXT).writeSettings(QStringLiteral("Preset"));
    for (const auto& key : keys) {
        // A letter stored as false may well equal preset 0. It is skipped here because the other
        // data row stores the same letter as true.
        const bool unflaggedLetter = key.first.startsWith(QStringLiteral("Letters_")) && !key.second.toBool();
        if (!unflaggedLetter && QSettings().value(QStringLiteral("Preset/") + key.first) == key.second)
            QFAIL(qPrintable(key.first + QStringLiteral(" holds the value of preset 0")));
    }

    // Read every key into a record, write the record to another group: the
    // two groups hold the same keys with the same values.
    const RyEOptions options = readFrom(keys);
    options.writeSettings(QStringLiteral("Copy"));

    QSettings settings;
    settings.beginGroup(QStringLiteral("Copy"));
    QStringList written = settings.childKeys();
    // The group has to be closed before the loop below: with Copy still open, the path Copy/key
    // would be looked up as Copy/Copy/key.
    settings.endGroup();
    QStringList expectedKeys;
    for (const auto& key : keys)
        expectedKeys.append(key.first);
    written.sort();
    expectedKeys.sort();
    QCOMPARE(written, expectedKeys);

    for (const auto& key : keys) {
        const QVariant copied = settings.value(QStringLiteral("Copy/") + key.first);
        const QVariant stored = settings.value(defaultGroup + QLatin1Char('/') + key.first);
        if (copied != stored)
            QFAIL(qPrintable(key.first + QStringLiteral(": ") + copied.toString() + QStringLiteral(" != ")
                + stored.toString()));
    }

    // A few fields by name, so that a key read into the wrong field shows.
    QCOMPARE(options.FunctionColor, QColor(Qt::red));
    QCOMPARE(options.VariableColor, QColor(Qt::blue));
    QCOMPARE(options.MatrixHorizontalSpacing, 700);
    QCOMPARE(options.MatrixVerticalSpacing, 50);
    QCOMPARE(options.Letters_B, lettersOdd);
    QCOMPARE(options.Letters_Z, lettersOdd);
    QCOMPARE(options.Letters_A, !lettersOdd);
    QCOMPARE(options.GeneralPen.style(), Qt::DashLine);
    QCOMPARE(options.GeneralPen.widthF(), 1.5);
    QCOMPARE(options.Font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(options.Font.pointSize(), 17);
    QCOMPARE(options.logicIff, QStringLiteral("1004"));
    QCOMPARE(options.logicQed, QStringLiteral("1006"));
    // The list ends in a separator, so splitting pp%3.14% leaves an empty third item.
    QCOMPARE(options.macrosList(), QStringList({ "pp", "3.14", "" }));
}

// 1.1 points are 4.4 quarters and come back as 4 quarters, that is 1.0. Rounding to the nearest
// quarter and cutting off would both give this. A whole width has no decimals in its text, so the
// decimal separator plays no part.
void TestOptionSettings::penIsReadInQuarterPoints()
{
    QPen pen(Qt::black);
    pen.setWidthF(1.1);
    const RyEOptions options = readFrom({ { "GeneralPen", pen } });
    QCOMPARE(options.GeneralPen.widthF(), 1.0);
    QCOMPARE(options.GeneralPen.widthString(), QStringLiteral("1pt"));
}

QTEST_MAIN(TestOptionSettings)
#include "tst_optionsettings.moc"
