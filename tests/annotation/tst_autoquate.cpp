/*
 * Checks the recogniser that finds mathematical words in prose, from whole texts down to the
 * weight of one character. In the table-driven checks a data function fills rows, and the slot of
 * the same name runs once per row with a fresh recogniser. The expected numbers build on each
 * other: a word is rewritten through the replacement table, the weights of the resulting
 * characters multiply into its score, and the scores decide which ranges of the text count as
 * mathematics. Shortcuts come from the application's settings, which are wiped before every run of
 * a slot, so no row depends on what another stored.
 */
#include "RyTestSupport.h"

#include "annotation/RyAutoquate1.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

using Ranges = QList<QPair<int, int>>;

namespace
{

// The recogniser must read its shortcuts from this same group, otherwise a stored list has no
// effect and shortcutsFromTheSettings fails.
const QString defaultGroup = QStringLiteral("Default Equation Options");

// The list is one string in which names and expansions alternate, each closed by a percent sign:
// "zz%x+1%" defines the name zz with the expansion x+1.
void storeShortcuts(const QString& macroList)
{
    // A default-constructed QSettings takes its location from the application's identity, so this
    // has to run after initTestCase has chosen the settings to use.
    QSettings settings;
    settings.beginGroup(defaultGroup);
    settings.setValue(QStringLiteral("MacroList"), macroList);
    settings.endGroup();
    settings.sync();
}

// Collects the messages of the debug stream while it lives.
class MessageCollector
{
public:
    // Swaps the process-wide message handler for one that appends to the shared list. Messages are
    // not passed on to the previous handler, so they do not reach the test log while a collector
    // lives.
    MessageCollector()
    {
        // The list is static and outlives a collector, so messages left by an earlier one would
        // otherwise be counted again.
        s_messages.clear();
        // Qt takes a plain function pointer here. A lambda converts to one when it captures
        // nothing, which is why it can reach the static list but no member of this object.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { s_messages.append(text); });
    }
    // Puts the earlier handler back even when a failed check leaves the test function early.
    // Collectors that overlap must therefore end in reverse order of their creation.
    ~MessageCollector() { qInstallMessageHandler(m_previous); }
    // A copy would restore the handler a second time when it is destroyed, possibly while another
    // collector is still in use.
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;
    const QStringList& messages() const { return s_messages; }

private:
    // Shared by all collectors, so a second one started while the first still lives empties the
    // first one's messages.
    static QStringList s_messages;
    QtMessageHandler m_previous;
};
QStringList MessageCollector::s_messages;

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself but
// supplies the rows for the slot with the rest of its name, so the two names must change together.
class TestAutoquate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void equationList_data();
    void equationList();
    void wordsAndScoresAfterLoading_data();
    void wordsAndScoresAfterLoading();
    void equationStr_data();
    void equationStr();
    void wordProbability_data();
    void wordProbability();
    void characterWeights_data();
    void characterWeights();
    void replaceUsedWords_data();
    void replaceUsedWords();
    void replacementTableLayout();
    void shortcutsFromTheSettings();
    void debugLineIsOffByDefault();

private:
};

void TestAutoquate::initTestCase()
{
    // Runs once before all tests. Everything after it clears and writes settings, so a failure
    // here has to stop the whole run.
    QVERIFY(ryUseProgramSettings());
}

// Runs before each test function and again before each data row. Rows that rely on the preset
// shortcuts, such as "pv7", need a store without a MacroList.
void TestAutoquate::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// A range is the start of a word and its length plus one for the separator after it. In "Let the
// radius r = 3t be fixed" the word r starts at 15 and gives {15, 2}, and 3t starts at 19 and gives
// {19, 3}.
void TestAutoquate::equationList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("ranges");

    QTest::newRow("formula inside prose")
        << "Let the radius r = 3t be fixed" << Ranges { { 15, 2 }, { 17, 2 }, { 19, 3 } };
    QTest::newRow("fraction inside prose")
        << "The slope is m = 3/4 here" << Ranges { { 13, 2 }, { 15, 2 }, { 17, 4 } };
    QTest::newRow("one word formula") << "Solve 2x+3=7 for x" << Ranges { { 6, 7 }, { 17, 2 } };
    // The word subset scores exactly 1 and "a" scores 1.26 * 0.793650793, a hair below 1. Neither
    // is reported, and x is found again at 11.
    QTest::newRow("special word then a below 1") << "y subset a x" << Ranges { { 0, 2 }, { 11, 2 } };
    // Two blanks in a row enclose an empty word. It has length 0 but still owns a separator, hence
    // {5, 1}, and the digit after it starts at 6.
    QTest::newRow("empty word between two blanks")
        << "2x +  1" << Ranges { { 0, 3 }, { 3, 2 }, { 5, 1 }, { 6, 2 } };
    QTest::newRow("neutral first word joins") << "a b" << Ranges { { 0, 2 }, { 2, 2 } };
    // The text has 9 characters. Closing the odd quote makes the last word four characters long,
    // so its range starts at 6 with length 5 and ends at 11. Callers that cut the text by these
    // ranges must allow for that.
    QTest::newRow("odd quote: last range two past the end")
        << "n > 2 \"cm" << Ranges { { 0, 2 }, { 2, 2 }, { 4, 2 }, { 6, 5 } };
    QTest::newRow("odd quote after y =") << "y = \"abc" << Ranges { { 0, 2 }, { 2, 2 }, { 4, 6 } };
    QTest::newRow("quoted run after prose") << "say \"hello world\" now" << Ranges {};
    QTest::newRow("quoted run alone") << "\"hello world\"" << Ranges { { 0, 14 } };
    // RHS scores 0.88 and stays prose, while other short words in capitals, such as AB, get a flat
    // 1.26.
    QTest::newRow("RHS escapes the short-word rule") << "RHS = 0" << Ranges { { 4, 2 }, { 6, 2 } };
    QTest::newRow("LHS and RHS") << "LHS = RHS" << Ranges { { 4, 2 } };
    QTest::newRow("A is neutral, circle is prose") << "A circle" << Ranges {};
    QTest::newRow("empty text") << "" << Ranges {};
    QTest::newRow("blanks only") << "   " << Ranges {};
    QTest::newRow("a alone") << "a" << Ranges { { 0, 2 } };
    QTest::newRow("be stays prose before the")
        << "Let y = 2x + 1 be the line" << Ranges { { 4, 2 }, { 6, 2 }, { 8, 3 }, { 11, 2 }, { 13, 2 } };
    // The word element is neutral with a score of 1. Here it is taken in between x and A, whereas
    // in the next row the "a" after it falls below 1 and element stays out with it.
    QTest::newRow("element joins before A") << "x element A" << Ranges { { 0, 2 }, { 2, 8 }, { 10, 2 } };
    QTest::newRow("element stays before a") << "x element a y" << Ranges { { 0, 2 }, { 12, 2 } };
    QTest::newRow("empty word takes the score before it")
        << "x  = 3" << Ranges { { 0, 2 }, { 2, 1 }, { 3, 2 }, { 5, 2 } };
    // The word becomes x(x) and scores 2.0 * 1.1 * 1.3 * 1.1 = 3.146, well above the prose around
    // it.
    QTest::newRow("brackets raise the base") << "sin(x) is positive" << Ranges { { 0, 7 } };
    // The unit cm is rewritten to one character of weight 1.1, which lifts it to about 1.1 and so
    // just over 1.
    QTest::newRow("unit after a number") << "The area is 5 cm" << Ranges { { 12, 2 }, { 14, 3 } };
    QTest::newRow("one-character word") << "yes - no" << Ranges { { 4, 2 } };
    QTest::newRow("tab and line break separate") << "x\ty\nz" << Ranges { { 0, 2 }, { 2, 2 }, { 4, 2 } };
    // The accent is exchanged for the degree sign one for one, so the positions after it do not
    // shift.
    QTest::newRow("grave accent is one character") << "30` is an angle" << Ranges { { 0, 4 } };
    QTest::newRow("no-break space separates") << QString("so x\u00a0y") << Ranges { { 3, 2 }, { 5, 2 } };
}

// Besides comparing the list, rebuilds the word positions from the recogniser's own word list and
// checks that the ranges agree with them.
void TestAutoquate::equationList()
{
    QFETCH(QString, text);
    QFETCH(Ranges, ranges);

    RyAutoquate1 recogniser;
    // Keeps the content from before the call, to show that closing quotes and exchanging accents
    // do not reach the caller's string.
    const QString passed = text;
    QCOMPARE(recogniser.equationList(text), ranges);
    QCOMPARE(text, passed);

    // Every reported range starts at its word in the text passed.
    const QStringList& words = recogniser.words();
    QCOMPARE(recogniser.wordScores().size(), words.size());
    int start = 0;
    // Index of the next range not yet matched to a word. It advances only on a match, so a range
    // that starts inside a word or comes out of order blocks all later ones.
    int next = 0;
    for (const QString& word : words) {
        if (next < ranges.size() && ranges.at(next).first == start) {
            QCOMPARE(ranges.at(next).second, word.size() + 1);
            // With an odd number of quotes the last word carries a closing quote the loaded text
            // does not have, so the two cannot be compared. The loaded text is used and not the
            // one passed, as it already holds degree signs for accents.
            if (text.count(QLatin1Char('"')) % 2 == 0)
                QCOMPARE(recogniser.loadedText().mid(start, word.size()), word);
            ++next;
        }
        // One character is counted for the separator. For "2x +  1" the starts run 0, 3, 5, 6, and
        // the empty word moves the position by one.
        start += word.size() + 1;
    }
    // Fails if a range was left over that matched no word start.
    QCOMPARE(next, ranges.size());
}

void TestAutoquate::wordsAndScoresAfterLoading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("loadedText");

    // Splitting nothing still yields one word, so the words and the scores are never empty lists
    // after a load.
    QTest::newRow("empty text: one empty word") << "" << QStringList { "" } << "";
    QTest::newRow("leading and trailing blanks") << " x " << QStringList { "", "x", "" } << " x ";
    QTest::newRow("grave accent to degree sign")
        << "90` turn" << QStringList { QString("90\u00b0"), "turn" } << QString("90\u00b0 turn");
    QTest::newRow("quoted run with blanks is one word")
        << "so \"a b\" c" << QStringList { "so", "\"a b\"", "c" } << "so \"a b\" c";
    QTest::newRow("quoted run glued to its neighbours")
        << "f(x)=\"ab\"+1" << QStringList { "f(x)=\"ab\"+1" } << "f(x)=\"ab\"+1";
    // Blanks inside quotes are protected but a tab is not, so the run falls apart into two words
    // with one quote each.
    QTest::newRow("a tab inside quotes still separates")
        << "\"a\tb\"" << QStringList { "\"a", "b\"" } << "\"a\tb\"";
    QTest::newRow("empty quotes stay") << "x \"\" y" << QStringList { "x", "\"\"", "y" } << "x \"\" y";
    // The closing quote is added to the word, not to the loaded text.
    QTest::newRow("odd quote closes the last run") << "x \"ab" << QStringList { "x", "\"ab\"" } << "x \"ab";
}

void TestAutoquate::wordsAndScoresAfterLoading()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QString, loadedText);

    RyAutoquate1 recogniser;
    // Loading a longer text first shows that the second load replaces words, scores and text
    // instead of adding to them.
    recogniser.load(QStringLiteral("something long to replace = 1 2 3"));
    recogniser.load(text);
    QCOMPARE(recogniser.words(), words);
    QCOMPARE(recogniser.loadedText(), loadedText);
    QCOMPARE(recogniser.wordScores().size(), words.size());
    // A score is a product of weights, so a single zero would wipe out what all other characters
    // of the word contribute.
    for (double score : recogniser.wordScores())
        QVERIFY(score > 0.0);
}

// In the notation prose stands in double quotes and mathematics stands bare. The blank after a
// prose run goes inside its quotes, as in "The slope is "m, while the one after a formula stays
// outside.
void TestAutoquate::equationStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notation");

    QTest::newRow("prose around a formula") << "The slope is m = 3/4 here"
                                            << "\"The slope is \"m = 3/4 \"here\"";
    QTest::newRow("tab becomes a blank") << "x\ty"
                                         << "x y";
    QTest::newRow("prose only") << "see the line"
                                << "\"see the line\"";
    QTest::newRow("empty text: empty run") << ""
                                           << "\"\"";
    QTest::newRow("smoothed special word") << "x element A"
                                           << "x element A";
    // A word that scores exactly 1 does not switch the mode: element stays with the mathematics
    // before it, and in "the A circle" the A stays with the text. At the very start such a word
    // opens mathematics.
    QTest::newRow("1 keeps mathematics") << "x element the"
                                         << "x element \"the\"";
    QTest::newRow("1 first opens mathematics") << "element the"
                                               << "element \"the\"";
    QTest::newRow("1 keeps text") << "the A circle"
                                  << "\"the A circle\"";
    QTest::newRow("degree sign kept") << "30` turn" << QString("30\u00b0 \"turn\"");
}

void TestAutoquate::equationStr()
{
    QFETCH(QString, text);
    QFETCH(QString, notation);

    RyAutoquate1 recogniser;
    QCOMPARE(recogniser.RyEquationStr(text), notation);
}

// Rows written as products show how a score arises. The plain base is 0.999999, and "then" is
// weighed as xen: 0.999999 * 1.1 * 0.8 * 0.8 = 0.703999296.
void TestAutoquate::wordProbability_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("score");

    QTest::newRow("then") << "then" << 0.703999296;
    QTest::newRow("x^2") << "x^2" << 4.3999956;
    QTest::newRow("x2") << "x2" << 2.1999978;
    // Here 1.26 is the whole result. The digits of "12" would otherwise bring in a weight of 2.0
    // each.
    QTest::newRow("AB") << "AB" << 1.26;
    QTest::newRow("ABC") << "ABC" << 1.26;
    QTest::newRow("12") << "12" << 1.26;
    QTest::newRow("I,") << "I," << 1.26;
    QTest::newRow("RHS") << "RHS" << 0.87999912;
    QTest::newRow("LHS") << "LHS" << 0.511999488;
    QTest::newRow("the") << "the" << 0.87999912;
    QTest::newRow("say") << "say" << 0.999999 * 0.8 * 0.793650793 * 1.1;
    QTest::newRow("a") << "a" << 1.26 * 0.793650793;
    QTest::newRow("lower-case letter") << "q" << 1.26 * 0.8;
    QTest::newRow("brackets: base 2") << "sin(x)" << 2.0 * 1.1 * 1.3 * 1.1;
    QTest::newRow("cm is a unit") << "cm" << 0.999999 * 1.1;
    QTest::newRow("quoted run") << "\"hello world\"" << 1.0;
    QTest::newRow("element") << "element" << 1.0;
    QTest::newRow("I") << "I" << 1.0;
    QTest::newRow("A") << "A" << 1.0;
    QTest::newRow("subset") << "subset" << 1.0;
    QTest::newRow("be") << "be" << 1.0;
    // Capitalised, the word misses the special case that gives "be" its flat 1. It is rewritten
    // and ends with the weight of a single "a".
    QTest::newRow("Be is not special") << "Be" << 0.999999 * 0.793650793;
    // The letters between the quotes add no factor. What counts is f 0.8, the open parenthesis
    // 1.3, x 1.1 and the equals sign 2.0, on the bracket base of 2.
    QTest::newRow("quoted content blanked") << "f(x)=\"ab\"" << 2.0 * 0.8 * 1.3 * 1.1 * 2.0;
    // The part _and turns into the superset sign, whose weight is 4.0, and p adds 0.8.
    QTest::newRow("logic keyword") << "p_and" << 0.999999 * 0.8 * 4.0;
    QTest::newRow("empty word") << "" << 0.999999;
}

void TestAutoquate::wordProbability()
{
    QFETCH(QString, word);
    QFETCH(double, score);

    RyAutoquate1 recogniser;
    const double found = recogniser.wordProbability(word);
    // An absolute tolerance replaces the relative one of QCOMPARE, and the message prints twelve
    // digits so that a small drift can be read off.
    QVERIFY2(qAbs(found - score) <= 1e-9, qPrintable(QString::number(found, 'g', 12)));
}

void TestAutoquate::characterWeights_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("weight");

    QTest::newRow("blank") << QChar(' ') << 0 << 1.0;
    QTest::newRow("superset") << QChar(0x2283) << 3 << 4.0;
    QTest::newRow("x") << QChar('x') << 0 << 1.1;
    QTest::newRow("y") << QChar('y') << 2 << 1.1;
    QTest::newRow("I first") << QChar('I') << 0 << 0.793650793;
    QTest::newRow("I later") << QChar('I') << 1 << 1.00001;
    QTest::newRow("a later") << QChar('a') << 4 << 0.793650793;
    QTest::newRow("A first") << QChar('A') << 0 << 0.793650793;
    QTest::newRow("A later") << QChar('A') << 2 << 1.00001;
    QTest::newRow("double quote") << QChar('"') << 1 << 0.793650793;
    QTest::newRow("digit") << QChar('7') << 0 << 2.0;
    QTest::newRow("Arabic-Indic digit") << QChar(0x0663) << 0 << 2.0;
    // Unicode classes this character as another kind of number, not as a decimal digit, so it
    // falls through to the neutral weight.
    QTest::newRow("superscript two is no digit") << QChar(0x00B2) << 0 << 1.0;
    QTest::newRow("lower-case letter") << QChar('q') << 0 << 0.8;
    QTest::newRow("Greek lower case") << QChar(0x03B8) << 0 << 0.8;
    QTest::newRow("upper-case letter") << QChar('Q') << 0 << 1.00001;
    QTest::newRow("double-struck R") << QChar(0x211D) << 0 << 1.00001;
    QTest::newRow("vertical bar") << QChar('|') << 0 << 2.0;
    QTest::newRow("tilde") << QChar('~') << 0 << 2.0;
    QTest::newRow("plus") << QChar('+') << 0 << 2.0;
    QTest::newRow("backslash") << QChar('\\') << 0 << 2.0;
    QTest::newRow("underscore") << QChar('_') << 0 << 2.0;
    QTest::newRow("open parenthesis") << QChar('(') << 0 << 1.3;
    QTest::newRow("close parenthesis") << QChar(')') << 0 << 1.0;
    QTest::newRow("star") << QChar('*') << 0 << 1.2;
    QTest::newRow("at") << QChar('@') << 0 << 1.75;
    QTest::newRow("minus") << QChar('-') << 0 << 1.0;
    QTest::newRow("degree sign") << QChar(0x00B0) << 0 << 1.0;
    QTest::newRow("tab") << QChar('\t') << 0 << 1.0;
}

void TestAutoquate::characterWeights()
{
    QFETCH(QChar, character);
    QFETCH(int, position);
    QFETCH(double, weight);

    RyAutoquate1 recogniser;
    QCOMPARE(recogniser.rankChar(character, position), weight);
}

// The table is applied in order, so an early entry can consume letters a later one would need. In
// "cosec" the sec goes first and leaves cox; had cos gone first, the result would be xec. Moving
// an entry can change many scores.
void TestAutoquate::replaceUsedWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("result");

    QTest::newRow("State: capitals before lower-casing") << "State"
                                                         << "to";
    QTest::newRow("state") << "state"
                           << "to";
    QTest::newRow("Length") << "Length"
                            << "to";
    // Without the capital L only the th at the end is replaced, so the two spellings give
    // different results.
    QTest::newRow("length") << "length"
                            << "lengx";
    QTest::newRow("Sine: S first, then xi") << "Sine"
                                            << "xne";
    QTest::newRow("Sin") << "Sin"
                         << "xn";
    QTest::newRow("sin") << "sin"
                         << "x";
    QTest::newRow("cosec: sec runs first") << "cosec"
                                           << "cox";
    QTest::newRow("cosine") << "cosine"
                            << "coxe";
    QTest::newRow("tangent: ang before tan") << "tangent"
                                             << "txent";
    QTest::newRow("omega: ga before om") << "omega"
                                         << "xex";
    QTest::newRow("theta") << "theta"
                           << "xxa";
    QTest::newRow("number") << "number"
                            << "xmar";
    QTest::newRow("elements") << "elements"
                              << "as";
    QTest::newRow("sigma") << "sigma"
                           << "a";
    QTest::newRow("upsilon") << "upsilon"
                             << "axlon";
    QTest::newRow("nCr") << "nCr"
                         << "x";
    QTest::newRow("ncr") << "ncr"
                         << "nx";
    // The capital P is already exchanged when the shortcuts are applied, so the preset name pv20
    // no longer occurs in the word.
    QTest::newRow("Pv20: shortcut never meets capitals") << "Pv20"
                                                         << "xv20";
    QTest::newRow("pv7: preset shortcut") << "pv7"
                                          << "x";
    QTest::newRow("PV7") << "PV7"
                         << "xx7";
    QTest::newRow("2kg") << "2kg"
                         << "2x";
    QTest::newRow("5km") << "5km"
                         << "5x";
    QTest::newRow("mL") << "mL"
                        << "mx";
    QTest::newRow("n!!") << "n!!"
                         << "n2";
    QTest::newRow("_iff") << "_iff" << QString(QChar(0x2283));
    QTest::newRow("_and") << "_and" << QString(QChar(0x2283));
    QTest::newRow("quotes removed last") << "f(x)=\"ab\""
                                         << "f(x)=ab";
    QTest::newRow("empty word") << ""
                                << "";
}

void TestAutoquate::replaceUsedWords()
{
    QFETCH(QString, word);
    QFETCH(QString, result);

    RyAutoquate1 recogniser;
    const QString passed = word;
    QCOMPARE(recogniser.replaceUsedWords(word), result);
    QCOMPARE(word, passed);
}

// Pins the order of the table: 28 entries that see capitals, then 63 after the lower-casing, then
// the shortcuts, then 91 more, 182 together. An entry inserted in one group has to move the
// constants with it.
void TestAutoquate::replacementTableLayout()
{
    const QVector<RyAutoquate1::Replacement>& table = RyAutoquate1::replacementTable();
    QCOMPARE(table.size(), 182);
    QCOMPARE(RyAutoquate1::lastEntryBeforeLowerCase, 28);
    QCOMPARE(RyAutoquate1::lastEntryBeforeShortcuts - RyAutoquate1::lastEntryBeforeLowerCase, 63);
    QCOMPARE(table.size() - RyAutoquate1::lastEntryBeforeShortcuts, 91);

    // The group boundaries fall where the lower-casing and the shortcuts belong.
    QCOMPARE(table.at(RyAutoquate1::lastEntryBeforeLowerCase - 1).before, QStringLiteral("Z"));
    QCOMPARE(table.at(RyAutoquate1::lastEntryBeforeLowerCase).before, QStringLiteral("angles"));
    QCOMPARE(table.at(RyAutoquate1::lastEntryBeforeShortcuts - 1).before, QStringLiteral("prop"));
    QCOMPARE(table.at(RyAutoquate1::lastEntryBeforeShortcuts).before, QStringLiteral("arcsin"));
    QCOMPARE(table.last().before, QStringLiteral("\""));
    QCOMPARE(table.last().after, QString());

    for (int i = 0; i < table.size(); ++i) {
        const QString& before = table.at(i).before;
        // An empty search string would match between all characters of a word. The message gives
        // the entry's number counted from 1.
        QVERIFY2(!before.isEmpty(), qPrintable(QString::number(i + 1)));
        // After the lower-casing no entry could match a capital.
        if (i >= RyAutoquate1::lastEntryBeforeLowerCase)
            QVERIFY2(before == before.toLower(), qPrintable(before));
    }
}

void TestAutoquate::shortcutsFromTheSettings()
{
    RyAutoquate1 recogniser;
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("zz")), QStringLiteral("zz"));
    // Unreplaced, zz scores 0.999999 * 0.8 * 0.8, about 0.64, and is prose. Once it stands for x
    // it scores about 1.1 and becomes a range.
    QCOMPARE(recogniser.equationList(QStringLiteral("zz")), Ranges {});

    // A change of the stored shortcuts counts from the next call.
    storeShortcuts(QStringLiteral("zz%x+1%"));
    QCOMPARE(RyAutoquate1::shortcutNames(), QStringList { "zz" });
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("zz")), QStringLiteral("x"));
    QCOMPARE(recogniser.equationList(QStringLiteral("zz")), (Ranges { { 0, 3 } }));
    QCOMPARE(recogniser.equationList(QStringLiteral("see zz here")), (Ranges { { 4, 3 } }));
    // The stored list replaces the preset's shortcuts; expansions are no names.
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("pv7")), QStringLiteral("pv7"));
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("x+1")), QStringLiteral("x+1"));

    // The word is lower case when the shortcuts apply: a capital name never matches.
    storeShortcuts(QStringLiteral("ZZ%x+1%%y%"));
    QCOMPARE(RyAutoquate1::shortcutNames(), QStringList { "ZZ" });
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("zz")), QStringLiteral("zz"));
    // Each capital Z is exchanged for x by the first group, long before the shortcuts come into
    // play.
    QCOMPARE(recogniser.replaceUsedWords(QStringLiteral("ZZ")), QStringLiteral("xx"));
    QCOMPARE(recogniser.equationList(QStringLiteral("zz")), Ranges {});
}

void TestAutoquate::debugLineIsOffByDefault()
{
    RyAutoquate1 recogniser;
    {
        MessageCollector collector;
        recogniser.equationList(QStringLiteral("x = 2 here"));
        QVERIFY2(collector.messages().isEmpty(), qPrintable(collector.messages().join('\n')));
    }

    // The rule switches on the debug level of the category ry.debug for the whole process.
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    MessageCollector collector;
    recogniser.wordProbability(QStringLiteral("then"));
    // Early returns write nothing.
    recogniser.wordProbability(QStringLiteral("AB"));
    recogniser.wordProbability(QStringLiteral("element"));
    // Reset before the checks below, because a failing check returns at once and would leave the
    // category switched on.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(collector.messages().size(), 1);
    QVERIFY(collector.messages().first().startsWith(QStringLiteral("Word probability")));
    // The line shows the word after replacement, where th has become x.
    QVERIFY(collector.messages().first().contains(QStringLiteral("xen")));
}

QTEST_MAIN(TestAutoquate)
#include "tst_autoquate.moc"
