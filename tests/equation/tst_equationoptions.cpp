/*
 * Pins down the values an options record holds after construction from a preset, after Initialise,
 * after copying and after assignment. These four ways differ in which fields they set, take over
 * or leave alone, and most tests exist to fix those differences. The switches are compared as one
 * string of digits, so a whole preset fits in a table row. Further tests cover equality, which
 * looks at a few layout fields only, the splitting of the macro list and the lookup of vector
 * letters. Each test builds its own records, so their order does not matter.
 */
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The switches of a record as a text of 0 and 1, in this order:
// UseIndicatedVectors, UseAutomaticVectors, DetectColumnVectors, UseOneFont,
// UseWingdings, WipeBackground, UseDuzedazurEntry, AlignEquals,
// ShrinkNonAlgebraicFractions, NumbersOnly, ExpandMacros, SpacedSymbols,
// ScientificNotation, BackslashSubscripts, Subscripts, MatrixNotation,
// QuotedText, PlusMinus, TabMarks, LongDivision, ArcNotation,
// CombPermNotation, ReloadTables, ColumnAfterBrackets; then " " and the
// numbers LowerCase, DisplayVect, DoubleCaps, VerticalAlignStyle and
// NegativeNumberStyle.
QString switches(const RyEOptions& o)
{
    // The order is tied to the expected strings in the tests. A flag added in the middle shifts
    // the digits after it, so all those strings would have to change too.
    const bool flags[] = { o.UseIndicatedVectors, o.UseAutomaticVectors, o.DetectColumnVectors, o.UseOneFont,
        o.UseWingdings, o.WipeBackground, o.UseDuzedazurEntry, o.AlignEquals, o.ShrinkNonAlgebraicFractions,
        o.NumbersOnly, o.ExpandMacros, o.SpacedSymbols, o.ScientificNotation, o.BackslashSubscripts,
        o.Subscripts, o.MatrixNotation, o.QuotedText, o.PlusMinus, o.TabMarks, o.LongDivision, o.ArcNotation,
        o.CombPermNotation, o.ReloadTables, o.ColumnAfterBrackets };
    QString text;
    for (bool flag : flags)
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    text += QLatin1Char(' ');
    // The numbers are joined without a separator, which is readable only while each has one digit.
    // "13100" means LowerCase 1, DisplayVect 3, DoubleCaps 1 and 0 for the other two.
    for (int number :
        { o.LowerCase, o.DisplayVect, o.DoubleCaps, o.VerticalAlignStyle, o.NegativeNumberStyle })
        text += QString::number(number);
    return text;
}

} // namespace

class TestEquationOptions : public QObject
{
    Q_OBJECT
private slots:
    void presetZero();
    void presetFour();
    void switchesByPreset_data();
    void switchesByPreset();
    void valuesNoPresetNames_data();
    void valuesNoPresetNames();
    void tablesByPreset();
    void presetOutsideTheRange();
    void initialiseKeepsWhatThePresetDoesNotName();
    void localeOfTheSystem();

    void assignmentKeepsThePresetCharacter();
    void copyTakesTheSourceButNotItsPresetTables();
    void equalityComparesTheLayoutFields_data();
    void equalityComparesTheLayoutFields();
    void macrosList();
    void vectorLetters();
};

void TestEquationOptions::presetZero()
{
    const RyEOptions options(0);
    QCOMPARE(options.Preset, EP_TEXT);
    QCOMPARE(options.FractionGap, 0);
    QCOMPARE(options.MatrixVerticalSpacing, 500);
    QCOMPARE(options.MatrixHorizontalSpacing, 500);
    QCOMPARE(options.Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(options.Font.pointSize(), 12);
    QVERIFY(!options.Font.italic());
    QCOMPARE(options.Font.weight(), static_cast<int>(QFont::Normal));
    QCOMPARE(options.FontColor, QColor("black"));
    QCOMPARE(options.PowerRaise, 0.6);
    QCOMPARE(options.GeneralPen.widthF(), 0.75);
    // The width as text follows the decimal sign of the system, while the number itself does not.
    QCOMPARE(options.GeneralPen.widthString(),
        ryDecimalComma() ? QStringLiteral("0,75pt") : QStringLiteral("0.75pt"));
    QCOMPARE(options.GeneralPen.qPen().widthF(), 0.75);
    QCOMPARE(options.GeneralPen.color(), QColor("black"));
    QCOMPARE(options.GeneralPen.style(), Qt::SolidLine);
    QCOMPARE(options.PermCombStyle, 2);
    QVERIFY(options.UnitsBold && options.UnitsItalic && options.QuoteItalic && !options.QuoteBold);
    QCOMPARE(options.VectorFont, QStringLiteral("Times New Roman"));
    QCOMPARE(options.VectorColor, QColor("black"));
    QCOMPARE(options.TabWidth, 80);
    QCOMPARE(options.VerticalSpacing, 1000);
    QVERIFY(options.VariablesItalic && !options.VariablesBold && !options.FunctionsItalic);
    QCOMPARE(options.OverrideColor, QColor("blue"));
    QVERIFY(!options.OverrideBold && !options.OverrideItalic && !options.OverrideColored);
    QCOMPARE(options.CodeDrawWords, QStringLiteral("int,sigma,sum,product,lim,box,so,@"));
    QCOMPARE(options.MarkSymbols, QStringLiteral("`,176,o,8728"));
    // Only the tail of the long table is compared, which is enough to notice a list that was cut
    // short.
    QCOMPARE(options.EntryShortcuts.right(7), QStringLiteral(",au,197"));
    QVERIFY(options.logicAnd.isEmpty());

    // Construction without an argument must give the same record as preset 0.
    const RyEOptions byDefault;
    QCOMPARE(byDefault.Preset, EP_TEXT);
    QCOMPARE(switches(byDefault), switches(options));
    QCOMPARE(byDefault.MacroList, options.MacroList);
}

void TestEquationOptions::presetFour()
{
    const RyEOptions options(EP_NUMBERS);
    QVERIFY(options.NumbersOnly);
    // The one table this preset fills, as a name followed by its code point; the lists checked in
    // the loop below are empty.
    QCOMPARE(options.GreekLetters, QStringLiteral("pi,960"));
    QCOMPARE(options.NegativeNumberStyle, 1);
    // The loop goes over addresses, so the strings of the record itself are checked and none is
    // copied.
    for (const QString* text : { &options.RelationSymbols, &options.NamedSymbols, &options.MarkSymbols,
             &options.UnitsList, &options.FunctionNames, &options.InverseFunctionNames,
             &options.EntryShortcuts, &options.CodeDrawWords, &options.ModifierMarks, &options.MacroList,
             &options.CircledNumbers, &options.TickSymbols, &options.NumberSets, &options.ExtraSymbols })
        QVERIFY(text->isEmpty());
}

void TestEquationOptions::switchesByPreset_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("expected");
    // Where a preset leaves a switch alone it is off.
    QTest::newRow("0") << 0 << "111110101011110111111111 13100";
    QTest::newRow("1") << 1 << "111010111011110111100010 00100";
    QTest::newRow("2") << 2 << "000001111001100001100000 00000";
    QTest::newRow("3") << 3 << "000100110001100001100000 00000";
    // The ones stand at places 4, 7 and 10: UseOneFont, UseDuzedazurEntry and NumbersOnly. The
    // last digit is NegativeNumberStyle 1.
    QTest::newRow("4") << 4 << "000100100100000000000000 00001";
    QTest::newRow("5") << 5 << "000100000001111001100000 00000";
    QTest::newRow("6") << 6 << "000101000001100001100000 00000";
}

void TestEquationOptions::switchesByPreset()
{
    QFETCH(int, preset);
    // QTEST fetches the "expected" column itself, so only the preset needs a QFETCH.
    QTEST(switches(RyEOptions(preset)), "expected");
}

void TestEquationOptions::valuesNoPresetNames_data()
{
    QTest::addColumn<int>("preset");
    for (int preset = 0; preset <= 6; ++preset)
        QTest::addRow("%d", preset) << preset;
}

void TestEquationOptions::valuesNoPresetNames()
{
    QFETCH(int, preset);
    const RyEOptions options(preset);
    // These values are the same in a new record of any preset from 0 to 6, so a preset that starts
    // to set one of them fails here.
    QVERIFY(!options.UsePiVariant);
    QCOMPARE(options.VectorArrowSize, 5);
    QVERIFY(!options.useStandardFont);
    QVERIFY(!options.useStandardFontSize);
    QVERIFY(options.forceEquationsToStandard);
    QCOMPARE(options.Preset, static_cast<EquationProducts>(preset));
}

void TestEquationOptions::tablesByPreset()
{
    // Greek letters as code points in presets 0, 5 and 6, as symbol-font codes in 1 and 2.
    QVERIFY(RyEOptions(0).GreekLetters.startsWith(QStringLiteral("pi,960,th,952,al,945")));
    QCOMPARE(RyEOptions(6).GreekLetters, RyEOptions(0).GreekLetters);
    QVERIFY(RyEOptions(1).GreekLetters.startsWith(QStringLiteral("pi,112,th,113")));
    QCOMPARE(RyEOptions(2).GreekLetters, RyEOptions(1).GreekLetters);
    QCOMPARE(RyEOptions(5).GreekLetters, QStringLiteral("pi,960,th,952,ph,966"));

    // The lists as they stand, repeated and empty items included.
    QVERIFY(RyEOptions(6).RelationSymbols.contains(QStringLiteral("=~,8773,,=>,8658")));
    // The commas on both sides keep longer names that contain "rank" out of the count. The
    // repeated entry is part of the expected table.
    QCOMPARE(RyEOptions(6).FunctionNames.count(QStringLiteral(",rank,")), 2);
    // Two commas in a row make an empty item. Dropping it would shift the items after it, so code
    // that reads the list by position would be affected.
    QVERIFY(RyEOptions(6).FunctionNames.contains(QStringLiteral("sgn,,normal")));
    QCOMPARE(RyEOptions(2).FunctionNames.count(QStringLiteral(",rank,")), 2);
    QVERIFY(RyEOptions(2).FunctionNames.endsWith(QStringLiteral(",randexponential,diceroll")));

    QCOMPARE(RyEOptions(1).UnitsList, QStringLiteral("UnitsList"));
    QCOMPARE(RyEOptions(1).MacroList.left(14), QStringLiteral("#G%6.67E-11%#h"));
    QCOMPARE(RyEOptions(5).CodeDrawWords, QStringLiteral("int,@"));
    QCOMPARE(RyEOptions(3).CodeDrawWords, QStringLiteral("int"));
    QVERIFY(RyEOptions(2).CodeDrawWords.isEmpty());
    QCOMPARE(RyEOptions(5).EntryShortcuts, RyEOptions(3).EntryShortcuts);
    QVERIFY(RyEOptions(5).EntryShortcuts.endsWith(QStringLiteral("yyyyyy,y6")));
    QCOMPARE(RyEOptions(5).NamedSymbols, QStringLiteral("tri,8710,+-,177"));
    QVERIFY(RyEOptions(5).ModifierMarks.isEmpty());
    // Presets 4 and 5 are missing because their ModifierMarks are checked to be empty, in
    // presetFour and just above.
    for (int preset : { 0, 1, 2, 6 })
        QCOMPARE(RyEOptions(preset).ModifierMarks, QStringLiteral("::,:,^^,_"));
    // Preset 4 is left out because its list is empty.
    for (int preset : { 0, 1, 2, 3, 5, 6 })
        QCOMPARE(RyEOptions(preset).InverseFunctionNames, QStringLiteral("sin-1,cos-1,tan-1"));
    // Starts at 1 because preset 0 does fill CircledNumbers, as checked after the loop.
    for (int preset = 1; preset <= 6; ++preset) {
        QVERIFY(RyEOptions(preset).CircledNumbers.isEmpty());
        QVERIFY(RyEOptions(preset).ExtraSymbols.isEmpty());
    }
    QVERIFY(RyEOptions(0).CircledNumbers.startsWith(QStringLiteral("(0),9450,(1),9312")));
    QCOMPARE(RyEOptions(0).TickSymbols, QStringLiteral("ck,10003,tk,10003,cr,10007"));
}

void TestEquationOptions::presetOutsideTheRange()
{
    // A number without a preset is stored as it is, neither refused nor moved into range. The
    // record still gets the general defaults, but its name tables stay empty.
    const RyEOptions options(9);
    QCOMPARE(static_cast<int>(options.Preset), 9);
    QCOMPARE(options.SqrtGap, 6);
    QCOMPARE(options.Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(options.VerticalSpacing, 1000);
    QVERIFY(options.TabMarks);
    QVERIFY(options.GreekLetters.isEmpty());
    QVERIFY(options.FunctionNames.isEmpty());
    // The two ones are ShrinkNonAlgebraicFractions at place 9 and TabMarks at place 19, so these
    // are on without any preset naming them.
    QCOMPARE(switches(options), QStringLiteral("000000001000000000100000 00000"));
    QCOMPARE(static_cast<int>(RyEOptions(-1).Preset), -1);
}

void TestEquationOptions::initialiseKeepsWhatThePresetDoesNotName()
{
    RyEOptions options(0);
    options.UsePiVariant = true;
    options.VectorArrowSize = 12;
    options.ColumnAfterBrackets = true;
    options.logicAnd = QStringLiteral("8226");
    options.CircledNumbers = QStringLiteral("x,1");
    options.FractionGap = 4;
    options.Letters_Q = true;
    // Initialise works on the record as it stands, so the result is not the same as a new
    // RyEOptions(5). LongDivision stays on from preset 0, where a new preset 5 has it off, and the
    // tables that preset 5 does not name keep their text. FractionGap and Letters_Q, on the other
    // hand, are reset.
    options.Initialise(5);
    QVERIFY(options.UsePiVariant);
    QCOMPARE(options.VectorArrowSize, 12);
    QVERIFY(options.ColumnAfterBrackets);
    QCOMPARE(options.logicAnd, QStringLiteral("8226"));
    QCOMPARE(options.CircledNumbers, QStringLiteral("x,1"));
    QVERIFY(options.LongDivision); // preset 5 leaves it as it was
    QCOMPARE(options.FractionGap, 0);
    QVERIFY(!options.Letters_Q);
    QCOMPARE(options.Preset, EP_FUNCTIONS);
}

void TestEquationOptions::localeOfTheSystem()
{
    const RyEOptions options(5);
    if (ryDecimalComma()) {
        QCOMPARE(options.LocaleInfo.decimalSign, QLatin1Char(','));
        // With a decimal comma the arguments need another separator, or "1,5" could be read as one
        // number or as two arguments.
        QCOMPARE(options.LocaleInfo.argumentSeparator, QLatin1Char(';'));
    } else {
        QCOMPARE(options.LocaleInfo.decimalSign, QLatin1Char('.'));
        QCOMPARE(options.LocaleInfo.argumentSeparator, QLatin1Char(','));
    }
    const RyEOptions copy(options);
    QCOMPARE(copy.LocaleInfo.decimalSign, options.LocaleInfo.decimalSign);
}

void TestEquationOptions::assignmentKeepsThePresetCharacter()
{
    RyEOptions text(0);
    text.UsePiVariant = true;
    text.VectorArrowSize = 9;
    text.OverrideBold = true;
    text.OverrideColor = QColor("green");
    text.FractionGap = 3;
    text.FunctionColor = QColor("red");
    text.GeneralPen.setWidthF(2.5);

    RyEOptions numbers(4);
    // Assignment takes the layout, the switches of the notation and most tables from the source,
    // but the target keeps its own Preset and several other fields. The result is therefore a
    // mixture: still EP_NUMBERS, yet without NumbersOnly.
    numbers = text;
    QCOMPARE(numbers.Preset, EP_NUMBERS);
    QVERIFY(!numbers.NumbersOnly);
    QVERIFY(numbers.QuotedText);
    QVERIFY(!numbers.UsePiVariant);
    QCOMPARE(numbers.VectorArrowSize, 5);
    // All six are on in preset 0 and off in preset 4, so finding them off shows that assignment
    // passed them over.
    for (bool kept : { numbers.TabMarks, numbers.LongDivision, numbers.ArcNotation, numbers.CombPermNotation,
             numbers.ReloadTables, numbers.ColumnAfterBrackets })
        QVERIFY(!kept);
    QVERIFY(numbers.CircledNumbers.isEmpty());
    QVERIFY(numbers.TickSymbols.isEmpty());
    QVERIFY(numbers.NumberSets.isEmpty());
    QVERIFY(numbers.ExtraSymbols.isEmpty());
    // The override settings belong to the target as well; the bold and the green set on the source
    // do not arrive.
    QVERIFY(!numbers.OverrideBold);
    QCOMPARE(numbers.OverrideColor, QColor("blue"));
    QCOMPARE(numbers.RelationSymbols, text.RelationSymbols);
    QCOMPARE(numbers.GreekLetters, text.GreekLetters);
    QCOMPARE(numbers.MacroList, text.MacroList);
    QCOMPARE(numbers.FractionGap, 3);
    QCOMPARE(numbers.FunctionColor, QColor("red"));
    QCOMPARE(numbers.GeneralPen, text.GeneralPen);
    // Preset 4 starts with 1 here, so the 0 comes from the source.
    QCOMPARE(numbers.NegativeNumberStyle, 0);
    // The records count as equal although Preset and other fields differ, because equality does
    // not look at those.
    QVERIFY(numbers == text);

    numbers = numbers; // to itself: nothing changes
    QCOMPARE(numbers.Preset, EP_NUMBERS);
    QCOMPARE(numbers.FractionGap, 3);
}

void TestEquationOptions::copyTakesTheSourceButNotItsPresetTables()
{
    RyEOptions source(0);
    source.OverrideItalic = true;
    source.OverrideColored = true;
    source.OverrideColor = QColor("green");
    source.VectorArrowSize = 20;
    source.UsePiVariant = true;
    source.MatrixAlign = 2;
    source.GeneralPen.setColor(QColor("red"));

    // The copy constructor is neither a full duplicate nor the same as assignment. It takes
    // Preset, VectorArrowSize and UsePiVariant from the source, which assignment does not, but
    // leaves four preset tables empty and puts the override settings back to their defaults. A
    // record of preset 0 passed by value therefore arrives without its circled numbers and ticks.
    const RyEOptions copy(source);
    QVERIFY(copy.CircledNumbers.isEmpty());
    QVERIFY(copy.TickSymbols.isEmpty());
    QVERIFY(copy.NumberSets.isEmpty());
    QVERIFY(copy.ExtraSymbols.isEmpty());
    QVERIFY(!copy.OverrideItalic && !copy.OverrideColored);
    QCOMPARE(copy.OverrideColor, QColor("blue"));
    QCOMPARE(copy.RelationSymbols, source.RelationSymbols);
    QCOMPARE(copy.NamedSymbols, source.NamedSymbols);
    QCOMPARE(copy.MarkSymbols, source.MarkSymbols);
    QCOMPARE(copy.GreekLetters, source.GreekLetters);
    QCOMPARE(copy.MatrixAlign, 2);
    QCOMPARE(copy.GeneralPen, source.GeneralPen);
    // The fields that assignment leaves alone are the source's as well.
    QCOMPARE(copy.Preset, EP_TEXT);
    QCOMPARE(copy.VectorArrowSize, 20);
    QVERIFY(copy.UsePiVariant);
    // All the switches arrive, including the six that assignment leaves alone.
    QCOMPARE(switches(copy), switches(source));

    // The outcome must be the same whether the temporary is copied or, as from C++17 on, the
    // object is built in place.
    const RyEOptions functions(RyEOptions(5));
    QCOMPARE(functions.Preset, EP_FUNCTIONS);
    QCOMPARE(switches(functions), switches(RyEOptions(5)));
}

void TestEquationOptions::equalityComparesTheLayoutFields_data()
{
    // The number selects a case of the switch in the test; 0 has no case and leaves the records
    // alike.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("nothing") << 0 << true;
    // This row and the next two change fields that equality ignores. Two equal records can
    // therefore still look different when drawn, so equality alone does not show that nothing has
    // changed.
    QTest::newRow("colour") << 1 << true;
    QTest::newRow("gap and style") << 2 << true;
    QTest::newRow("tables, switches and preset") << 3 << true;
    // From here on each row changes a single compared field, so a failure names the field that
    // dropped out of the comparison.
    QTest::newRow("font size") << 4 << false;
    QTest::newRow("font family") << 5 << false;
    QTest::newRow("vertical spacing") << 6 << false;
    QTest::newRow("column vectors") << 7 << false;
    QTest::newRow("align equals") << 8 << false;
}

void TestEquationOptions::equalityComparesTheLayoutFields()
{
    QFETCH(int, change);
    const RyEOptions original(0);
    RyEOptions other(0);
    switch (change) {
    case 1:
        other.FontColor = QColor("red");
        other.GreekColor = QColor("green");
        break;
    case 2:
        other.FractionGap = 5;
        other.VariablesBold = true;
        other.MultiplyStyle = 2;
        break;
    case 3:
        other.GreekLetters.clear();
        other.NumbersOnly = true;
        other.Preset = EP_FUNCTIONS;
        break;
    case 4:
        other.Font.setPointSize(14);
        break;
    case 5:
        other.Font.setFamily(QStringLiteral("Arial"));
        break;
    case 6:
        other.VerticalSpacing = 1200;
        break;
    case 7:
        // Turning the value over makes the records differ whatever the preset holds.
        other.DetectColumnVectors = !other.DetectColumnVectors;
        break;
    case 8:
        other.AlignEquals = !other.AlignEquals;
        break;
    default:
        break;
    }
    QTEST(original == other, "equal");
    // The second operator is checked apart, so that the two cannot drift away from each other.
    QTEST(!(original != other), "equal");
}

void TestEquationOptions::macrosList()
{
    RyEOptions options(0);
    // The list is split at "%" into names and their replacements by turns. The empty last item
    // comes from a "%" at the end of the text, so the count is odd and a loop over pairs must
    // allow for it.
    QCOMPARE(options.macrosList(),
        QStringList(
            { "qf", "x=(-b+-sr(b2-4ac))/2a", "pv7", "3.1415927", "pv20", "3.14159265358979323846", "" }));
    options.MacroList.clear();
    // An empty text still gives one empty item, not an empty list, so a caller cannot use
    // isEmpty() on the result to find out that there are no macros.
    QCOMPARE(options.macrosList(), QStringList({ "" }));
    options.MacroList = QStringLiteral("A%%b");
    // The empty piece between two signs is kept, so the later items hold their places.
    QCOMPARE(options.macrosList(), QStringList({ "A", "", "b" }));
}

void TestEquationOptions::vectorLetters()
{
    RyEOptions options(0);
    for (char letter = 'a'; letter <= 'z'; ++letter)
        QVERIFY(!options.isVectorLetter(QLatin1Char(letter)));
    // The first and last letters are included to catch a range that is off by one at either end.
    options.Letters_A = true;
    options.Letters_V = true;
    options.Letters_Z = true;
    QVERIFY(options.isVectorLetter(QLatin1Char('a')));
    QVERIFY(options.isVectorLetter(QLatin1Char('v')));
    QVERIFY(options.isVectorLetter(QLatin1Char('z')));
    QVERIFY(!options.isVectorLetter(QLatin1Char('b')));
    // The flags have capital names but answer for small letters only.
    QVERIFY(!options.isVectorLetter(QLatin1Char('A')));
    // A letter outside a to z must give false and not be used as an index into the flags.
    QVERIFY(!options.isVectorLetter(QChar(0x03B1)));
    // LetterFlags holds pointers to members in alphabetical order, so the index is the distance
    // from "a": 118 - 97 = 21 for "v". A letter put out of order would make isVectorLetter read
    // the wrong flag.
    QCOMPARE(options.*RyEOptions::LetterFlags[21], true); // V
}

QTEST_MAIN(TestEquationOptions)
#include "tst_equationoptions.moc"
