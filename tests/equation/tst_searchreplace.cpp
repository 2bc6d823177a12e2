/*
 * Exercises the table that maps search keys to a replacement and a token type, and the set of such
 * tables loaded from the equation options. A separated list becomes entries through Set() or
 * Add(); Sort() then puts longer keys first, so that Match() and ReplaceMatch() meet a long word
 * before a shorter one that begins it. LoadSearchReplace() fills a whole set of tables from a
 * RyEOptions record. The later tests check the words it produces, when a second load replaces,
 * extends or keeps the tables, and that sets loaded from equal options do not affect each other.
 */
#include "equation/CSearchReplaceArray.h"
#include "equation/RyEOptions.h"
#include "equation/RyESearchReplaceTables.h"

#include "RyTestSupport.h"

#include <QtTest>

Q_DECLARE_METATYPE(RyETokenTypes)

namespace
{

// The counted entries as "key=value" items separated by " | ".
QString entries(const CSearchReplaceArray& table)
{
    // Only counted entries are shown. An empty table gives an empty string, while a table with one
    // empty entry gives "=", so the two can be told apart in the expected texts.
    QStringList items;
    for (int i = 0; i < table.count(); ++i)
        items << table.at(i).search + QLatin1Char('=') + table.at(i).replacement;
    return items.join(QStringLiteral(" | "));
}

QString character(int code)
{
    return QString(QChar(code));
}

// True when the keys never get longer from one entry to the next.
bool longestFirst(const CSearchReplaceArray& table)
{
    for (int i = 1; i < table.count(); ++i) {
        if (table.at(i).search.size() > table.at(i - 1).search.size())
            return false;
    }
    return true;
}

} // namespace

class TestSearchReplace : public QObject
{
    Q_OBJECT
private slots:
    void fillingFromLists_data();
    void fillingFromLists();
    void setEmptiesAndAddAppends();
    void sortPutsLongerAndLaterKeysFirst();
    void matchingAndReplacing();
    void atMost199EntriesAreCounted();
    void replaceAllProtectsKeysWithoutReplacement();

    void logicList();
    void presetZeroVocabulary();
    void reducedLoadHasOnlyGreekNames();
    void reducedLoadAddsToLoadedTables();
    void tablesAreLoadedOnceUnlessReloadIsOn();
    void switchesAddWords();
    void laterEqualKeyWins();
    void sharedTablesStayIndependent();
    void otherVocabularyIsNotTakenFromTheCache();
};

// With pairs false each item is a key without a replacement; with pairs true the items alternate
// between key and value. The expected text has the form that entries() gives.
void TestSearchReplace::fillingFromLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("items") << "sin,cos,tan" << false << ","
                           << "sin= | cos= | tan=";
    QTest::newRow("items with an empty one") << "a,,b" << false << ","
                                             << "a= | = | b=";
    QTest::newRow("one item") << "sin" << false << ","
                              << "sin=";
    QTest::newRow("empty item list") << "" << false << ","
                                     << "=";
    QTest::newRow("trailing separator") << "a,b," << false << ","
                                        << "a= | b= | =";
    QTest::newRow("codes become characters") << "a,1,b,2" << true << ","
                                             << "a=" + character(1) + " | b=" + character(2);
    QTest::newRow("Greek code") << "pi,960" << true << ","
                                << "pi=" + character(0x03C0);
    // This row and those below mark out which values turn into a character: whole numbers from 1
    // to 65499. 0, 65500, -5, 2.5 and a run of digits too long for an integer remain text.
    QTest::newRow("highest code") << "a,65499" << true << ","
                                  << "a=" + character(65499);
    QTest::newRow("text value") << "a,x2" << true << ","
                                << "a=x2";
    QTest::newRow("zero stays text") << "a,0" << true << ","
                                     << "a=0";
    QTest::newRow("too large stays text") << "a,65500" << true << ","
                                          << "a=65500";
    QTest::newRow("long digit run stays text") << "a,99999999999999999999" << true << ","
                                               << "a=99999999999999999999";
    QTest::newRow("decimal stays text") << "a,2.5,b,2.5" << true << ","
                                        << "a=2.5 | b=2.5";
    QTest::newRow("negative stays text") << "a,-5" << true << ","
                                         << "a=-5";
    // The digits are read as decimal in spite of the zeros: 65 is A, whereas octal 65 would be 53,
    // the character 5.
    QTest::newRow("leading zeros") << "a,0065" << true << ","
                                   << "a=A";
    QTest::newRow("empty value") << "_and,,_or," << true << ","
                                 << "_and= | _or=";
    QTest::newRow("trailing key dropped") << "a,b,c" << true << ","
                                          << "a=b";
    QTest::newRow("no separator gives nothing") << "abc" << true << ","
                                                << "";
    // The list ends in a separator and splits into five items; the empty fifth is a key without a
    // value and is dropped. Only the first = in each expected item comes from entries().
    QTest::newRow("macro list") << "qf%x=(-b+-sr(b2-4ac))/2a%pv7%3.1415927%" << true << "%"
                                << "qf=x=(-b+-sr(b2-4ac))/2a | pv7=3.1415927";
    QTest::newRow("blank in a key") << " :, :" << true << ","
                                    << " := :";
}

void TestSearchReplace::fillingFromLists()
{
    QFETCH(QString, list);
    QFETCH(bool, pairs);
    QFETCH(QString, separator);
    CSearchReplaceArray table;
    const int last = table.Set(list, TK_SYMBOL, pairs, separator.at(0).toLatin1());
    QTEST(entries(table), "expected");
    QCOMPARE(last, table.count() - 1);
    for (int i = 0; i < table.count(); ++i)
        QCOMPARE(table.at(i).type, TK_SYMBOL);
}

void TestSearchReplace::setEmptiesAndAddAppends()
{
    CSearchReplaceArray table;
    QCOMPARE(table.count(), 0);
    QCOMPARE(table.capacity(), 200);
    QCOMPARE(table.Add(QStringLiteral("a,b"), TK_UNIT, false), 1);
    QCOMPARE(table.Add(QStringLiteral("c"), TK_FUNCTION, false), 2);
    QCOMPARE(table.at(2).type, TK_FUNCTION);
    QCOMPARE(table.Set(QStringLiteral("x,1"), TK_GREEK, true), 0);
    QCOMPARE(entries(table), QStringLiteral("x=") + character(1));
    QCOMPARE(table.Set(QStringLiteral("nothing"), TK_GREEK, true), -1);
    QCOMPARE(table.count(), 0);
    // An index outside the slots gives a default entry, so at() can be called with the -1 that
    // Set() returns for a table left empty.
    QCOMPARE(table.at(-1), CSREntry());
    QCOMPARE(table.at(200), CSREntry());
}

// Keys of equal length come out in reverse order of the list, not in alphabetical order: ab
// precedes yz in the list and follows it when sorted, and x and q likewise change places. The
// empty key is the shortest and goes last.
void TestSearchReplace::sortPutsLongerAndLaterKeysFirst()
{
    CSearchReplaceArray table;
    table.Set(QStringLiteral("o,cos,c"), TK_FUNCTION, false);
    table.Sort();
    QCOMPARE(entries(table), QStringLiteral("cos= | c= | o="));

    table.Set(QStringLiteral("ab,x,abcd,yz,q,abc,"), TK_FUNCTION, false);
    table.Sort();
    QCOMPARE(entries(table), QStringLiteral("abcd= | abc= | yz= | ab= | q= | x= | ="));
}

void TestSearchReplace::matchingAndReplacing()
{
    CSearchReplaceArray table;
    table.Set(QStringLiteral("o,cos,c"), TK_FUNCTION, false);
    table.Add(QStringLiteral("pi,960"), TK_GREEK, true);
    table.Sort();

    // The result is the index of the last character matched, so cos in cosh gives 2 and c alone
    // gives 0; -1 means no match. Only the start of the text is tried, so xcos fails until the
    // first character is cut off with mid(1).
    QCOMPARE(table.Match(u"cosh"), 2);
    QCOMPARE(table.Match(u"c"), 0);
    QCOMPARE(table.Match(u"pix"), 1);
    QCOMPARE(table.Match(u"xcos"), -1);
    QCOMPARE(table.Match(u""), -1);
    QCOMPARE(table.Match(QStringView(u"xcos").mid(1)), 2);

    QString text = QStringLiteral("cosh");
    // The text is cut down to the key found, not replaced: cosh becomes cos. The replacement is in
    // the entry returned, as pie shows below, where the text becomes pi and the entry holds the
    // Greek letter.
    const CSREntry cos = table.ReplaceMatch(text);
    QCOMPARE(text, QStringLiteral("cos"));
    QCOMPARE(cos.search, QStringLiteral("cos"));
    QCOMPARE(cos.type, TK_FUNCTION);

    text = QStringLiteral("pie");
    QCOMPARE(table.ReplaceMatch(text).replacement, character(0x03C0));
    QCOMPARE(text, QStringLiteral("pi"));

    text = QStringLiteral("xyz");
    const CSREntry none = table.ReplaceMatch(text);
    QCOMPARE(text, QStringLiteral("xyz"));
    QCOMPARE(none, CSREntry());
    QCOMPARE(none.type, TK_ERROR);

    QVERIFY(table.Find(u"cos"));
    QVERIFY(!table.Find(u"cosh"));
    QCOMPARE(table.Replace(u"pi").replacement, character(0x03C0));
    QCOMPARE(table.Replace(u"p"), CSREntry());

    // An empty key is never matched, but ReplaceMatch takes it as a prefix.
    CSearchReplaceArray withEmpty;
    withEmpty.Set(QStringLiteral(",z"), TK_UNIT, false);
    QCOMPARE(withEmpty.Match(u"abc"), -1);
    text = QStringLiteral("abc");
    QCOMPARE(withEmpty.ReplaceMatch(text).type, TK_UNIT);
    QCOMPARE(text, QString());
}

void TestSearchReplace::atMost199EntriesAreCounted()
{
    QStringList items;
    // The numbers are padded to three digits so that no key begins another. Unpadded, w19 would
    // match the start of w199 and the checks for uncounted keys below would fail.
    for (int i = 0; i < 250; ++i)
        items << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    CSearchReplaceArray table;
    // Of the 200 slots 199 are counted, index 0 to 198. The items from w199 on go into slot 199
    // one over the other, so the last one, w249, is left there, and a search does not reach it.
    QCOMPARE(table.Set(items.join(QLatin1Char(',')), TK_UNIT, false), 198);
    QCOMPARE(table.count(), 199);
    QCOMPARE(table.at(198).search, QStringLiteral("w198"));
    QCOMPARE(table.at(199).search, QStringLiteral("w249")); // overwritten, never searched
    QCOMPARE(table.Match(u"w198"), 3);
    QCOMPARE(table.Match(u"w199"), -1);
    QCOMPARE(table.Match(u"w249"), -1);
    QVERIFY(!table.Find(u"w249"));
    QCOMPARE(table.Add(QStringLiteral("more"), TK_UNIT, false), 198);
}

void TestSearchReplace::replaceAllProtectsKeysWithoutReplacement()
{
    CSearchReplaceArray arrows;
    arrows.Set(QStringLiteral("-->"), TK_IVRIGHT, false);
    arrows.Add(QStringLiteral("<--"), TK_IVLEFT, false);
    arrows.Sort();
    QString text = QStringLiteral("a-->b");
    // The arrows have no replacement, so a mark is put before each character of the key instead.
    // The text then no longer contains --> as one run, and a later search for it finds nothing.
    // expanded() gives the same form for a text passed to it.
    arrows.replaceAll(text);
    const QChar mark(0x07AC);
    QCOMPARE(text, QStringLiteral("a") + mark + '-' + mark + '-' + mark + '>' + QStringLiteral("b"));
    QCOMPARE(expanded(QStringLiteral("ab")), QString(mark) + 'a' + mark + 'b');
    QCOMPARE(expanded(QString()), QString());

    CSearchReplaceArray symbols;
    symbols.Set(QStringLiteral("pi,960,,X"), TK_GREEK, true); // the second pair has an empty key
    text = QStringLiteral("2pi+pi");
    // The empty key has to be passed over, since it would match at every position and put an X
    // there.
    symbols.replaceAll(text);
    QCOMPARE(text, QStringLiteral("2") + character(0x03C0) + '+' + character(0x03C0));
}

// The list has the form Set() takes for pairs. A code that is not set leaves an empty value but
// keeps its separator, so the seven words still pair up; without the last comma _nor would be
// dropped as a key without a value.
void TestSearchReplace::logicList()
{
    RyEOptions options;
    QCOMPARE(options.logicList(), QStringLiteral("_and,,_or,,_imp,,_not,,_qed,,_iff,,_nor,"));
    options.logicAnd = QStringLiteral("8226");
    options.logicOr = QStringLiteral("8744");
    options.logicImplies = QStringLiteral("8835");
    options.logicNot = QStringLiteral("126");
    options.logicQed = QStringLiteral("8756");
    options.logicIff = QStringLiteral("8801");
    options.logicNor = QStringLiteral("8711");
    QCOMPARE(options.logicList(),
        QStringLiteral("_and,8226,_or,8744,_imp,8835,_not,126,_qed,8756,_iff,8801,"
                       "_nor,8711"));
}

void TestSearchReplace::presetZeroVocabulary()
{
    RyESearchReplaceTables tables;
    tables.LoadSearchReplace(RyEOptions(0));
    QVERIFY(tables.loaded);
    // The number of all main entries of preset 0. A word added to that preset changes it, and with
    // it the counts that build on 162 in the tests below, such as 159, 163 and 164.
    QCOMPARE(tables.mainTable.count(), 162);
    QVERIFY(longestFirst(tables.mainTable));
    QCOMPARE(tables.mainTable.at(0).search, QStringLiteral("propersubset"));

    QCOMPARE(entries(tables.macroTable),
        QStringLiteral("pv20=3.14159265358979323846 | pv7=3.1415927 | qf=x=(-b+-sr(b2-4ac))/2a"));
    QCOMPARE(tables.shortcutTable.count(), 11);
    QCOMPARE(tables.shortcutTable.Replace(u"au").replacement, character(0x00C5));
    QCOMPARE(tables.shortcutTable.Replace(u"yyyyyy").replacement, QStringLiteral("y6"));
    QCOMPARE(entries(tables.arrowTable), QStringLiteral("<->= | <--= | -->="));
    QCOMPARE(tables.arrowTable.Replace(u"<--").type, TK_IVLEFT);
    QCOMPARE(tables.circledNumberTable.count(), 10);
    QCOMPARE(tables.circledNumberTable.Replace(u"(0)").replacement, character(0x24EA));
    QCOMPARE(tables.circledNumberTable.Replace(u"(9)").type, TK_EQUATIONNUMBER);
    QCOMPARE(tables.spareTable.count(), 0);

    struct Word {
        const char16_t* key;
        QString replacement;
        RyETokenTypes type;
    };
    const Word words[] = {
        { u">=", character(0x2265), TK_SPACEDSYMBOL },
        { u"<=>", character(0x21D4), TK_SPACEDSYMBOL },
        { u"/ ", character(0x00F7), TK_SPACEDSYMBOL },
        { u"tri", character(0x2206), TK_SYMBOL },
        { u"es", character(0x2205), TK_SYMBOL },
        { u"RR", character(0x211D), TK_DOUBLESTRUCK },
        { u"-+", character(0x2213), TK_MTEXTRASYMBOL },
        { u"`", character(0x00B0), TK_UNBOLDSYMBOL },
        { u"o", character(0x2218), TK_UNBOLDSYMBOL },
        { u"_nor", QString(), TK_UNBOLDSYMBOL },
        { u"cr", character(0x2717), TK_WDSYMBOL },
        { u"PS", character(0x03A8), TK_GREEK },
        { u"kg", QString(), TK_UNIT },
        { u"arccot", QString(), TK_FUNCTION },
        { u"cos-1", QString(), TK_ARCSINCOSTAN },
        { u"sr", QString(), TK_SQRT },
        { u"\u221A", QString(), TK_SQRT },
        { u"root", QString(), TK_ROOT },
        { u"arc", QString(), TK_ARC },
        { u"div", QString(), TK_LONGDIV },
        { u"@", QString(), TK_CODEDRAW2 },
        { u"^^", QString(), TK_MODIFIER },
        { u"+-", character(0x00B1), TK_RAW },
        { u"[|", QString(), TK_OPEN },
        { u"|]", QString(), TK_CLOSE },
        { u"!!", QString(), TK_NOSPACE },
        { u" :", QStringLiteral(" :"), TK_SPACEDCOLON },
    };
    for (const Word& word : words) {
        const CSREntry entry = tables.mainTable.Replace(QStringView(word.key));
        // Replace() gives a default entry for a missing key, and its empty replacement would look
        // like that of a word without one. Comparing the key first shows that the word is there.
        QCOMPARE(entry.search, QStringView(word.key).toString());
        QCOMPARE(entry.replacement, word.replacement);
        QCOMPARE(entry.type, word.type);
    }
    QCOMPARE(tables.mainTable.Match(u"propersubsets"), 11);
    QCOMPARE(tables.mainTable.Match(u"notelement"), 9);
}

void TestSearchReplace::reducedLoadHasOnlyGreekNames()
{
    RyESearchReplaceTables tables;
    tables.LoadSearchReplace(RyEOptions(4));
    QCOMPARE(entries(tables.mainTable), QStringLiteral("pi=") + character(0x03C0));
    QCOMPARE(tables.mainTable.at(0).type, TK_GREEK);
    for (const CSearchReplaceArray* table : { &tables.macroTable, &tables.shortcutTable, &tables.arrowTable,
             &tables.circledNumberTable, &tables.spareTable })
        QCOMPARE(table->count(), 0);

    RyEOptions greek(0);
    // Preset 0 with this flag set gives Greek names and no macros as well, so the flag selects the
    // reduced load and not the number of the preset.
    greek.NumbersOnly = true;
    RyESearchReplaceTables more;
    more.LoadSearchReplace(greek);
    QCOMPARE(more.mainTable.count(), 34);
    QCOMPARE(more.mainTable.Replace(u"OM").replacement, character(0x03A9));
    QCOMPARE(more.macroTable.count(), 0);
}

// A reduced load adds to what the tables hold instead of replacing it: 162 + 2 = 164, then 166
// after the same names again. The main table is sorted again after adding, and the macros and
// circled numbers stay as they were.
void TestSearchReplace::reducedLoadAddsToLoadedTables()
{
    RyEOptions options(0); // reloads at every parse
    RyESearchReplaceTables tables;
    tables.LoadSearchReplace(options);
    options.NumbersOnly = true;
    options.GreekLetters = QStringLiteral("xi,958,zz,1");
    tables.LoadSearchReplace(options);
    QCOMPARE(tables.mainTable.count(), 164);
    QVERIFY(longestFirst(tables.mainTable));
    QCOMPARE(tables.mainTable.Replace(u"zz").replacement, character(1));
    QCOMPARE(tables.macroTable.count(), 3);
    QCOMPARE(tables.circledNumberTable.count(), 10);

    // The same again adds the names once more; the sort puts the later copy first.
    tables.LoadSearchReplace(options);
    QCOMPARE(tables.mainTable.count(), 166);
}

// The flag of the options passed to the call decides. With ReloadTables off, a set already loaded
// is left alone even though the options differ; with it on, the new vocabulary replaces the old.
// kg works as a marker because preset 5 does not have it.
void TestSearchReplace::tablesAreLoadedOnceUnlessReloadIsOn()
{
    RyESearchReplaceTables tables;
    RyEOptions functions(5); // ReloadTables off
    tables.LoadSearchReplace(functions);
    const int count = tables.mainTable.count();
    QVERIFY(!tables.mainTable.Find(u"kg"));

    RyEOptions text(0);
    text.ReloadTables = false;
    tables.LoadSearchReplace(text);
    QCOMPARE(tables.mainTable.count(), count);

    text.ReloadTables = true;
    tables.LoadSearchReplace(text);
    QCOMPARE(tables.mainTable.count(), 162);
    QVERIFY(tables.mainTable.Find(u"kg"));
}

void TestSearchReplace::switchesAddWords()
{
    RyEOptions options(0);
    options.ArcNotation = false;
    options.LongDivision = false;
    options.PlusMinus = false;
    RyESearchReplaceTables tables;
    tables.LoadSearchReplace(options);
    // Each switch turned off takes away one word, arc, div and +-, so 162 becomes 159.
    QCOMPARE(tables.mainTable.count(), 159);
    QVERIFY(!tables.mainTable.Find(u"arc"));
    QVERIFY(!tables.mainTable.Find(u"div"));
    QVERIFY(!tables.mainTable.Find(u"+-"));
}

void TestSearchReplace::laterEqualKeyWins()
{
    // Preset 5 names "+-" as a symbol and adds it again for the plus-minus
    // switch; the later entry is found first.
    RyESearchReplaceTables tables;
    tables.LoadSearchReplace(RyEOptions(5));
    QString text = QStringLiteral("+-1");
    QCOMPARE(tables.mainTable.Match(text), 1);
    const CSREntry entry = tables.mainTable.ReplaceMatch(text);
    // TK_RAW belongs to the entry of the switch. It wins because Sort() reverses the order of keys
    // with equal length, which moves the later copy in front of the earlier one.
    QCOMPARE(entry.type, TK_RAW);
    QCOMPARE(entry.replacement, character(0x00B1));
    QVERIFY(longestFirst(tables.mainTable));
}

void TestSearchReplace::sharedTablesStayIndependent()
{
    RyESearchReplaceTables first;
    RyESearchReplaceTables second;
    first.LoadSearchReplace(RyEOptions(0));
    second.LoadSearchReplace(RyEOptions(0));
    QCOMPARE(entries(first.mainTable), entries(second.mainTable));

    first.mainTable.Add(QStringLiteral("extra"), TK_UNIT, false);
    first.macroTable.Set(QString(), TK_RAW, true);
    QCOMPARE(first.mainTable.count(), 163);
    QCOMPARE(second.mainTable.count(), 162);
    QCOMPARE(first.macroTable.count(), 0);
    QCOMPARE(second.macroTable.count(), 3);

    // A set loaded after the change still gets 162 entries without the extra word, so additions to
    // one set do not reach what later loads receive.
    RyESearchReplaceTables third;
    third.LoadSearchReplace(RyEOptions(0));
    QCOMPARE(third.mainTable.count(), 162);
    QVERIFY(!third.mainTable.Find(u"extra"));
}

void TestSearchReplace::otherVocabularyIsNotTakenFromTheCache()
{
    RyEOptions options(0);
    RyESearchReplaceTables before;
    before.LoadSearchReplace(options);

    options.MacroList = QStringLiteral("ab%cd");
    options.logicAnd = QStringLiteral("8226");
    RyESearchReplaceTables after;
    after.LoadSearchReplace(options);
    QCOMPARE(entries(after.macroTable), QStringLiteral("ab=cd"));
    QCOMPARE(after.mainTable.Replace(u"_and").replacement, character(8226));
    QCOMPARE(before.mainTable.Replace(u"_and").replacement, QString());

    // Many vocabularies in turn, each loaded correctly.
    for (int i = 0; i < 20; ++i) {
        options.UnitsList = QStringLiteral("u%1").arg(i);
        // A new set is loaded whatever ReloadTables says. One unit stands in place of ten, so the
        // count is 162 - 10 + 1 = 153, and a table taken from an earlier round would lack the unit
        // looked for.
        RyESearchReplaceTables tables;
        tables.LoadSearchReplace(options);
        QVERIFY(tables.mainTable.Find(options.UnitsList));
        QCOMPARE(tables.mainTable.count(), 153);
    }
}

QTEST_MAIN(TestSearchReplace)
#include "tst_searchreplace.moc"
