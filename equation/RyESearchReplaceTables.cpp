#include "equation/RyESearchReplaceTables.h"

#include "equation/RyEOptions.h"

#include <array>
#include <mutex>

namespace
{

// Everything of an options record that the tables are filled from.
const QString RyEOptionValues::*const vocabularyTexts[] = {
    &RyEOptionValues::MacroList,
    &RyEOptionValues::EntryShortcuts,
    &RyEOptionValues::RelationSymbols,
    &RyEOptionValues::NamedSymbols,
    &RyEOptionValues::NumberSets,
    &RyEOptionValues::ExtraSymbols,
    &RyEOptionValues::MarkSymbols,
    &RyEOptionValues::logicAnd,
    &RyEOptionValues::logicOr,
    &RyEOptionValues::logicImplies,
    &RyEOptionValues::logicNot,
    &RyEOptionValues::logicQed,
    &RyEOptionValues::logicIff,
    &RyEOptionValues::logicNor,
    &RyEOptionValues::CircledNumbers,
    &RyEOptionValues::TickSymbols,
    &RyEOptionValues::GreekLetters,
    &RyEOptionValues::UnitsList,
    &RyEOptionValues::FunctionNames,
    &RyEOptionValues::InverseFunctionNames,
    &RyEOptionValues::CodeDrawWords,
    &RyEOptionValues::ModifierMarks,
};
constexpr size_t vocabularySize = sizeof(vocabularyTexts) / sizeof(vocabularyTexts[0]);

struct Vocabulary {
    std::array<QString, vocabularySize> texts;
    bool numbersOnly = false;
    bool arcNotation = false;
    bool longDivision = false;
    bool plusMinus = false;
    bool functionText = false;

    explicit Vocabulary(const RyEOptions& options)
        : numbersOnly(options.NumbersOnly)
    {
        if (numbersOnly) {
            // Only the Greek names count for a reduced parse.
            texts[0] = options.GreekLetters;
            return;
        }
        for (size_t i = 0; i < vocabularySize; ++i)
            texts[i] = options.*vocabularyTexts[i];
        arcNotation = options.ArcNotation;
        longDivision = options.LongDivision;
        plusMinus = options.PlusMinus;
        functionText = options.Preset == EP_FUNCTIONS;
    }

    bool operator==(const Vocabulary& other) const
    {
        return numbersOnly == other.numbersOnly && arcNotation == other.arcNotation
            && longDivision == other.longDivision && plusMinus == other.plusMinus
            && functionText == other.functionText && texts == other.texts;
    }
};

struct CachedTables {
    Vocabulary vocabulary;
    RyESearchReplaceTables tables;
};

// The tables of the last few vocabularies: in practice the presets in use
// and the user's own settings.
class TableCache
{
public:
    bool find(const Vocabulary& vocabulary, RyESearchReplaceTables& tables)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const CachedTables& entry : m_entries) {
            if (entry.vocabulary == vocabulary) {
                tables = entry.tables;
                return true;
            }
        }
        return false;
    }

    void store(const Vocabulary& vocabulary, const RyESearchReplaceTables& tables)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_entries.size() < Size)
            m_entries.push_back(CachedTables { vocabulary, tables });
        else
            m_entries[m_next] = CachedTables { vocabulary, tables };
        m_next = (m_next + 1) % Size;
    }

private:
    static constexpr size_t Size = 8;
    std::mutex m_mutex;
    std::vector<CachedTables> m_entries;
    size_t m_next = 0;
};

TableCache& tableCache()
{
    static TableCache cache;
    return cache;
}

// Adds the letters the Greek names of the list become to `letters`, each
// once.
void addGreekLetters(const QString& list, QString& letters)
{
    CSearchReplaceArray names;
    names.Set(list, TK_GREEK, true);
    for (int i = 0; i < names.count(); ++i) {
        const QString& letter = names.at(i).replacement;
        if (letter.size() == 1 && letter.at(0).unicode() > 0x7F && !letters.contains(letter.at(0)))
            letters += letter;
    }
}

} // namespace

void RyESearchReplaceTables::LoadSearchReplace(const RyEOptions& options)
{
    if (loaded && !options.ReloadTables)
        return;
    loaded = true;

    // A reduced load adds to whatever the tables hold; only a load into
    // empty tables gives a result that depends on the options alone.
    const bool shareable = !options.NumbersOnly
        || (macroTable.count() == 0 && shortcutTable.count() == 0 && arrowTable.count() == 0
            && mainTable.count() == 0 && circledNumberTable.count() == 0 && spareTable.count() == 0);
    if (!shareable) {
        _addGreekOnly(options);
        return;
    }
    const Vocabulary vocabulary(options);
    RyESearchReplaceTables found;
    if (tableCache().find(vocabulary, found)) {
        macroTable = found.macroTable;
        shortcutTable = found.shortcutTable;
        arrowTable = found.arrowTable;
        mainTable = found.mainTable;
        circledNumberTable = found.circledNumberTable;
        spareTable = found.spareTable;
        greekLetters = found.greekLetters;
        return;
    }
    if (options.NumbersOnly)
        _addGreekOnly(options);
    else
        _fill(options);
    tableCache().store(vocabulary, *this);
}

void RyESearchReplaceTables::_addGreekOnly(const RyEOptions& options)
{
    mainTable.Add(options.GreekLetters, TK_GREEK, true);
    addGreekLetters(options.GreekLetters, greekLetters);
    mainTable.Sort();
    circledNumberTable.Sort();
    spareTable.Sort();
}

void RyESearchReplaceTables::_fill(const RyEOptions& options)
{
    macroTable.Set(options.MacroList, TK_RAW, true, '%');
    macroTable.Sort();
    shortcutTable.Set(options.EntryShortcuts, TK_RAW, true);
    shortcutTable.Sort();
    arrowTable.Set(QStringLiteral("-->"), TK_IVRIGHT, false);
    arrowTable.Add(QStringLiteral("<--"), TK_IVLEFT, false);
    arrowTable.Add(QStringLiteral("<->"), TK_IVBOTH, false);
    arrowTable.Sort();

    mainTable.Set(options.RelationSymbols, TK_SPACEDSYMBOL, true);
    mainTable.Add(options.NamedSymbols, TK_SYMBOL, true);
    mainTable.Add(options.NumberSets, TK_DOUBLESTRUCK, true);
    mainTable.Add(options.ExtraSymbols, TK_MTEXTRASYMBOL, true);
    mainTable.Add(options.MarkSymbols, TK_UNBOLDSYMBOL, true);
    mainTable.Add(options.logicList(), TK_UNBOLDSYMBOL, true);
    circledNumberTable.Set(options.CircledNumbers, TK_EQUATIONNUMBER, true);
    mainTable.Add(options.TickSymbols, TK_WDSYMBOL, true);
    mainTable.Add(options.GreekLetters, TK_GREEK, true);
    greekLetters.clear();
    addGreekLetters(options.GreekLetters, greekLetters);
    mainTable.Add(options.UnitsList, TK_UNIT, false);
    mainTable.Add(options.FunctionNames, TK_FUNCTION, false);
    mainTable.Add(options.InverseFunctionNames, TK_ARCSINCOSTAN, false);
    // The radical sign is how the program shows "sr" (exact values such as
    // √3): typed back, it is the same root of the operand after it.
    mainTable.Add(QStringLiteral("sqrt,sr,\u221A"), TK_SQRT, false);
    mainTable.Add(QStringLiteral("root"), TK_ROOT, false);
    if (options.ArcNotation)
        mainTable.Add(QStringLiteral("arc"), TK_ARC, false);
    if (options.LongDivision)
        mainTable.Add(QStringLiteral("div"), TK_LONGDIV, false);
    mainTable.Add(options.CodeDrawWords, TK_CODEDRAW2, false);
    mainTable.Add(options.ModifierMarks, TK_MODIFIER, false);
    if (options.PlusMinus)
        mainTable.Add(QStringLiteral("+-,177"), TK_RAW, true);
    // Bars around square brackets, "|[x]|", are the bars the display form
    // writes. The double square brackets "[|x|]" of an integer part are
    // read nowhere in the text of a function, where square brackets are
    // brackets and a bar right inside them is a modulus: "[|x − 1| + 2]".
    if (options.Preset == EP_FUNCTIONS) {
        mainTable.Add(QStringLiteral("|["), TK_OPEN, false);
        mainTable.Add(QStringLiteral("]|"), TK_CLOSE, false);
    } else {
        mainTable.Add(QStringLiteral("|[,[|"), TK_OPEN, false);
        mainTable.Add(QStringLiteral("]|,|]"), TK_CLOSE, false);
    }
    // "!!" is a blank that is not drawn, except in the text of a function,
    // where "!" is the factorial sign and "4!!" two of them, never 4 with a
    // mark nothing reads.
    if (options.Preset != EP_FUNCTIONS)
        mainTable.Add(QStringLiteral("!!"), TK_NOSPACE, false);
    mainTable.Add(QStringLiteral(" :, :"), TK_SPACEDCOLON, true);

    mainTable.Sort();
    circledNumberTable.Sort();
    spareTable.Sort();
}
