#include "equation/RyEquation6.h"

#include "core/RyLocaleInfo.h"
#include "equation/BlankOperands.h"
#include "equation/DivisionSign.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/FunctionNames.h"
#include "equation/LogicalBracket.h"
#include "equation/RaisedPowers.h"
#include "equation/RyEToken.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace
{

// Tokens that stand for one value on their own.
bool isSimpleOperand(RyETokenTypes type)
{
    return type == TK_NUMBER || type == TK_UNIT || type == TK_GREEK || type == TK_VARIABLE;
}

// What a number written right after it raises to a power ("x2", "(x+1)2").
bool isPowerBase(RyETokenTypes type)
{
    return type == TK_VARIABLE || type == TK_CLOSE || type == TK_GREEK || type == TK_UNIT;
}

// What a power or subscript sign typed after it raises or lowers: "x ^2",
// "(x+1) ^2", "sin ^2 x", "R ^2".
bool isScriptBase(RyETokenTypes type)
{
    return isPowerBase(type) || type == TK_NUMBER || type == TK_FUNCTION || type == TK_ARCSINCOSTAN
        || type == TK_SYMBOL || type == TK_DOUBLESTRUCK || type == TK_MODIFIER;
}

bool isSimpleOperandOrGroup(RyETokenTypes type)
{
    return isSimpleOperand(type) || type == TK_OPEN;
}

// What an exponent or index may start with: "x^ 2", "x^ (n+1)", "x^ -2".
bool startsScriptOperand(RyETokenTypes type)
{
    return isSimpleOperandOrGroup(type) || type == TK_SUBTRACT;
}

// Words written between their operands: "3root8", "a div b", "nCr", "nPr".
bool isMidfixOperator(RyETokenTypes type)
{
    return type == TK_ROOT || type == TK_LONGDIV || type == TK_COMBINATION || type == TK_PERMUTATION;
}

bool isCapitalLetter(const QString& text)
{
    return text.size() == 1 && text.at(0).unicode() >= 'A' && text.at(0).unicode() <= 'Z';
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A blank or the tab mark U+00BB: what a circled number must stand between.
bool isWhiteSpace(QChar c)
{
    return c == QLatin1Char(' ') || c.unicode() == 0x00BB;
}

// The end (exclusive) of the run of simple operands from `start`.
int simpleOperandRunEnd(const RyETokenList& list, int start)
{
    int j = start;
    while (j < list.count() && isSimpleOperand(list.TokenAt(j)))
        ++j;
    return j;
}

const QString asciiLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// Encloses the operand from `start` to `end` (exclusive) in a logical pair
// and closes the logical pair of the whole construct right after it; the
// caller opens that one where the construct starts.
void encloseOperand(RyETokenList& list, int start, int end, RyETokenFactory* factory)
{
    list.InsertCopyAt(end, TK_CLOSE, factory);
    list.InsertCopyAt(end, TK_CLOSE, factory);
    list.InsertCopyAt(start, TK_OPEN, factory);
}

// The end (exclusive) of the bracketed argument that opens at `opening` after
// the prefix head at `head`: the bracket group, or for a function a number
// in brackets with the rest of the argument it is the factor of
// ("cos (π/3)x"). An unclosed bracket runs to the end of the list.
int bracketedArgumentEnd(const RyETokenList& list, int head, int opening)
{
    const int factorEnd
        = takesBracketedFactor(list.TokenAt(head)) ? bracketedFactorArgumentEnd(list, opening) : -1;
    if (factorEnd >= 0)
        return factorEnd;
    const int closing = list.FindClosingBracket(opening);
    return closing >= 0 ? closing + 1 : list.count();
}

// The end (exclusive) of what the prefix head at `start` takes once its
// logical brackets are in: the head, a function's power or subscript sign
// with the sign's operand group, and the argument, bracketed or not. A head
// that gets no brackets takes nothing but itself.
int prefixConstructEnd(const RyETokenList& list, int start)
{
    const int h = skipBlanks(list, start + 1);
    const RyETokenTypes next = list.TokenAt(h);
    if (next == TK_OPEN)
        return bracketedArgumentEnd(list, start, h);
    if (next != TK_POWER && next != TK_SUBSCRIPT)
        return argumentRunEnd(list, h);
    if (list.TokenAt(start) != TK_FUNCTION || list.TokenAt(h + 1) != TK_OPEN
        || list.FindClosingBracket(h + 1) < 0)
        return start + 1;
    const int f = skipBlanks(list, list.FindClosingBracket(h + 1) + 1);
    return list.TokenAt(f) == TK_OPEN ? bracketedArgumentEnd(list, start, f) : argumentRunEnd(list, f);
}

} // namespace

// The token type of each character that a character pass cuts out, for the
// passes run together: their characters never overlap, so one scan that
// cuts every one of them gives the same list as the passes one after the
// other.
class RyEquation6::CharacterClasses
{
public:
    CharacterClasses() { m_latin1.fill(TK_ERROR); }

    // Classes are added in the order of their passes: a character that two
    // classes name belongs to the first, whose pass would have cut it.
    void add(const QString& characters, RyETokenTypes type)
    {
        for (const QChar c : characters) {
            if (typeOf(c) != TK_ERROR)
                continue;
            if (c.unicode() < m_latin1.size())
                m_latin1[c.unicode()] = type;
            else
                m_others.append(qMakePair(c, type));
        }
    }

    // TK_ERROR for a character of no class.
    RyETokenTypes typeOf(QChar c) const
    {
        if (c.unicode() < m_latin1.size())
            return m_latin1[c.unicode()];
        for (const auto& other : m_others) {
            if (other.first == c)
                return other.second;
        }
        return TK_ERROR;
    }

private:
    std::array<RyETokenTypes, 256> m_latin1;
    QVarLengthArray<QPair<QChar, RyETokenTypes>, 4> m_others;
};

// Which characters start a key of the table, so that positions where no
// key can match are passed over without asking the table.
class RyEquation6::KeyStarts
{
public:
    explicit KeyStarts(const CSearchReplaceArray& table)
    {
        m_latin1.fill(false);
        for (int i = 0; i < table.count(); ++i) {
            const QString& key = table.at(i).search;
            if (key.isEmpty())
                continue;
            if (key.at(0).unicode() < m_latin1.size())
                m_latin1[key.at(0).unicode()] = true;
            else
                m_others = true;
        }
    }

    bool mayStart(QChar c) const { return c.unicode() < m_latin1.size() ? m_latin1[c.unicode()] : m_others; }

private:
    std::array<bool, 256> m_latin1;
    bool m_others = false;
};

// Built table by table at first use, since a parse uses only some of them.
struct RyEquation6::KeyStartIndex {
    explicit KeyStartIndex(const RyESearchReplaceTables& own)
        : tables { &own.macroTable, &own.shortcutTable, &own.arrowTable, &own.mainTable,
            &own.circledNumberTable, &own.spareTable }
    {
    }

    // The index of one of the equation's own tables, or null.
    const KeyStarts* of(const CSearchReplaceArray& table)
    {
        for (size_t i = 0; i < tables.size(); ++i) {
            if (tables[i] != &table)
                continue;
            if (!starts[i])
                starts[i] = std::make_unique<KeyStarts>(table);
            return starts[i].get();
        }
        return nullptr;
    }

    std::array<const CSearchReplaceArray*, 6> tables;
    std::array<std::unique_ptr<KeyStarts>, 6> starts;
};

RyEquation6::RyEquation6() = default;

RyEquation6::~RyEquation6()
{
    // The lists point into the factory's tokens; empty them before those die.
    rootList.RemoveAll();
    factory.Clear();
}

void RyEquation6::LoadSearchReplace(const RyEOptions& options)
{
    if (m_tables.loaded && !options.ReloadTables)
        return;
    m_tables.LoadSearchReplace(options);
    m_keyStarts = std::make_unique<KeyStartIndex>(m_tables);
}

bool RyEquation6::Set(const QString& text, const RyEOptions& options)
{
    // Exactly the text and the four options that change a layout; a caller
    // that changes anything else keeps the old parse.
    if (!forceParse && text == sourceText && options.VerticalSpacing == equationOptions.VerticalSpacing
        && options.DetectColumnVectors == equationOptions.DetectColumnVectors
        && options.AlignEquals == equationOptions.AlignEquals && options.Font == equationOptions.Font)
        return false;

    rootList.RemoveAll();
    factory.Clear();
    LoadSearchReplace(options);
    equationOptions = options;
    sourceText = text;

    RyEToken* whole = factory.Create(TK_RAW);
    whole->Reassign(TK_RAW, sourceText, QString());
    rootList.Add(whole);

    _runPasses(options);

    rootList.SetFractionLevel(0, options);
    rootList.SetPowerParamLevel(0.0, options);

    forceParse = false;
    measure = true;
    rootList.RecalcExtent();
    return true;
}

void RyEquation6::_runPasses(const RyEOptions& options)
{
    // In this order: each stage reads what the ones before it made. A
    // field of numbers alone skips what only an equation holds.
    const bool full = !options.NumbersOnly;
    _replaceTableTexts(options);
    if (full)
        FindLogSubscriptBases();
    FindNumbers();
    _cutSignsAndLetters(options);
    if (full)
        _readPrintedForms(options);
    _bracketOperands(options);
    if (full)
        _buildSigns(options);
    _buildGroups(options);
}

void RyEquation6::_replaceTableTexts(const RyEOptions& options)
{
    const bool full = !options.NumbersOnly;
    if (full && options.QuotedText)
        FindQuotedText();
    if (full && options.ExpandMacros)
        FindAndReplace(m_tables.macroTable);
    if (full && (options.UseIndicatedVectors || options.Preset == EP_TEXT))
        FindAndReplace(m_tables.arrowTable);
    if (options.UseWingdings) {
        FindAndReplaceWithWhiteSpace(m_tables.circledNumberTable);
        FindAndReplaceWithWhiteSpace(m_tables.spareTable);
    }
    FindAndReplace(m_tables.mainTable);
    if (full && options.Preset == EP_FUNCTIONS)
        _keepBarBracketsPaired();
    if (full && options.UseDuzedazurEntry)
        FindAndReplace(m_tables.shortcutTable);
}

void RyEquation6::_cutSignsAndLetters(const RyEOptions& options)
{
    const bool full = !options.NumbersOnly;
    // The character passes, run together where no other pass comes between.
    CharacterClasses blanks;
    blanks.add(QStringLiteral(" "), TK_SPACE);
    blanks.add(QString(QChar(0x00A0)), TK_NOSPACE);
    CharacterClasses signs;
    if (full) {
        blanks.add(QStringLiteral("|"), TK_ABS);
        _cutCharacters(blanks);
        _changeAbsoluteBars();
        signs.add(QStringLiteral("[{("), TK_OPEN);
        signs.add(QStringLiteral(")}]#"), TK_CLOSE);
        signs.add(QStringLiteral("+"), TK_ADD);
        signs.add(QStringLiteral("-"), TK_SUBTRACT);
        signs.add(QStringLiteral("*"), TK_MULTIPLY);
        signs.add(QString(QChar(DivisionSignCharacter)), TK_DIVIDE);
        signs.add(QString(options.LocaleInfo.argumentSeparator), TK_SEPARATOR);
        signs.add(QStringLiteral("&"), TK_COLUMNBREAK);
        signs.add(QStringLiteral("="), TK_EQUAL);
        signs.add(QStringLiteral(">"), TK_GREATER);
        signs.add(QStringLiteral("<"), TK_LESS);
        if (options.TabMarks)
            signs.add(QString(QChar(0x00BB)), TK_TAB);
    }
    CharacterClasses& last = full ? signs : blanks;
    last.add(QStringLiteral("`"), TK_DEGREE);
    last.add(QStringLiteral("/"), TK_DIVIDE);
    if (full) {
        signs.add(QStringLiteral("^"), TK_POWER);
        if (options.BackslashSubscripts)
            signs.add(QString(QLatin1Char('\\')) + QChar(0x00A7), TK_SUBSCRIPT);
        signs.add(asciiLetters, TK_VARIABLE);
        // A Greek letter typed as itself is a Greek letter as its name is.
        signs.add(m_tables.greekLetters, TK_GREEK);
    }
    _cutCharacters(last);
}

void RyEquation6::_readPrintedForms(const RyEOptions& options)
{
    rootList.ApplyModifiers(&factory);
    if (options.ScientificNotation)
        rootList.FindScientificNotation(&factory);
    if (options.CombPermNotation)
        rootList.FindCombPerm();
    FindPrintedRoots();
    FindRaisedPowers();
    FindTypedDigitPowers();
    rootList.EncloseFactorialsOfPowers(&factory);
    FixPowerAndSubBrackets();
}

void RyEquation6::_bracketOperands(const RyEOptions& options)
{
    if (!options.NumbersOnly)
        rootList.FindEntryNotation(&factory);
    _findFC(TK_DIVIDE);
    rootList.FindDivisionSigns(&factory);
    _findFC(TK_COLUMNBREAK);
    if (options.DetectColumnVectors)
        _findFC(TK_SEPARATOR);
    rootList.FindNegativeNumbers();
}

void RyEquation6::_buildSigns(const RyEOptions& options)
{
    AddImpliedPowers();
    AddFunctionAndSqrtLogicalBrackets();
    AddMidfixLogicalBrackets();
    if (options.UseAutomaticVectors) {
        FindABVectors();
        rootList.FindLowerCaseVectors(options);
    }
    _makePowers();
    _makeVectors();
    if (options.BackslashSubscripts || options.Subscripts)
        _makeSubscripts();
    _makeSqrt();
    _makeRoot();
    _makeCodedraw();
    if (options.ArcNotation)
        _makePrefix(TK_ARC);
    if (options.LongDivision)
        _makeMidfix(TK_LONGDIV);
    if (options.CombPermNotation) {
        _makeMidfix(TK_COMBINATION);
        _makeMidfix(TK_PERMUTATION);
    }
}

void RyEquation6::_buildGroups(const RyEOptions& options)
{
    if (options.DetectColumnVectors)
        _makeFC(TK_SEPARATOR);
    _makeFC(TK_DIVIDE);
    _makeFC(TK_COLUMNBREAK);
    _makeBrackets();
    AddBracketsPowerLogicalBrackets();
    _makeBrackets();
    _applyBracketModifiers();
    _findLogicalBracketsAroundIndexedVariables();
    if (options.ColumnAfterBrackets)
        _checkColumnAfterBrackets();
    if (options.MatrixNotation)
        _makeMatricies();
    if (options.ShrinkNonAlgebraicFractions)
        _findMixedNumerals(options);
}

void RyEquation6::_keepBarBracketsPaired()
{
    // "|[" and "]|" are the bars around square brackets of a modulus only
    // where they close each other, as the display form writes them. Any
    // other is a bar beside a bracket, read as the two characters: "|[x −
    // 1] + 2|" (closed by a plain "]"), "[x + 1]|x|" (closing a plain "[").
    // The stack holds, for each bracket still open, the index of its "|["
    // token, or -1 for a plain bracket typed in the raw text.
    const auto isTableBracket = [](const RyEToken* token, RyETokenTypes type, const char* text) {
        return token && token->type == type && token->text == QLatin1String(text);
    };
    bool any = false;
    for (const RyEToken* token : qAsConst(rootList.tokens))
        any = any || isTableBracket(token, TK_OPEN, "|[") || isTableBracket(token, TK_CLOSE, "]|");
    if (!any)
        return;
    const auto asTyped = [](RyEToken* token) { token->Reassign(TK_RAW, token->text, QString()); };
    QVarLengthArray<int, 16> open;
    const auto closePlain = [&]() {
        if (open.isEmpty())
            return;
        const int opening = open.last();
        open.removeLast();
        if (opening >= 0)
            asTyped(rootList.GetAt(opening));
    };
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (isTableBracket(token, TK_OPEN, "|[")) {
            open.append(i);
        } else if (isTableBracket(token, TK_CLOSE, "]|")) {
            if (!open.isEmpty() && open.last() >= 0) {
                open.removeLast();
            } else {
                asTyped(token);
                closePlain();
            }
        } else if (token && token->type == TK_RAW) {
            for (const QChar c : qAsConst(token->text)) {
                if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                    open.append(-1);
                else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
                    closePlain();
            }
        }
    }
    for (const int opening : qAsConst(open))
        if (opening >= 0)
            asTyped(rootList.GetAt(opening));
}

void RyEquation6::FindQuotedText()
{
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW)
            continue;
        QString text = token->text;
        int opening = -1;
        for (int position = 0; position < text.size(); ++position) {
            if (text.at(position) != QLatin1Char('"'))
                continue;
            if (opening < 0) {
                opening = position;
                continue;
            }
            rootList.SplitAt(i, opening, position, TK_QUOTED, &factory, QString(), QString());
            // What is left at i is the text before the quote, already scanned.
            text = rootList.InfoAt(i);
            opening = -1;
        }
        if (opening >= 0)
            rootList.SplitAt(i, opening, text.size() - 1, TK_QUOTED, &factory, QString(), QString());
    }
    rootList.CleanList();
}

template <class Accept> void RyEquation6::_findAndReplace(const CSearchReplaceArray& table, Accept accept)
{
    if (table.count() == 0) {
        rootList.CleanList();
        return;
    }
    const KeyStarts* known = m_keyStarts ? m_keyStarts->of(table) : nullptr;
    const KeyStarts& keyStarts = known ? *known : KeyStarts(table);
    int i = 0;
    while (i < rootList.count()) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW) {
            ++i;
            continue;
        }
        const QString text = token->text;
        const QStringView view(text);
        bool cut = false;
        for (int position = 0; position < text.size(); ++position) {
            if (!keyStarts.mayStart(text.at(position)))
                continue;
            const int last = table.Match(view.mid(position));
            if (last < 0)
                continue;
            const int end = position + last;
            if (!accept(text, position, end))
                continue;
            QString matched = text.mid(position);
            const CSREntry entry = table.ReplaceMatch(matched);
            rootList.SplitAt(i, position, end, entry.type, &factory, entry.replacement, matched);
            // The new token is next; raw text that a table just produced
            // (macros, shortcuts) is not searched again by the same table.
            i += entry.type == TK_RAW ? 2 : 1;
            cut = true;
            break;
        }
        if (!cut)
            ++i;
    }
    rootList.CleanList();
}

void RyEquation6::FindAndReplace(const CSearchReplaceArray& table)
{
    _findAndReplace(table, [](const QString&, int, int) { return true; });
}

void RyEquation6::FindAndReplaceWithWhiteSpace(const CSearchReplaceArray& table)
{
    _findAndReplace(table, [](const QString& text, int start, int end) {
        const bool before = start == 0 || isWhiteSpace(text.at(start - 1));
        const bool after = end + 1 >= text.size() || isWhiteSpace(text.at(end + 1));
        return before && after;
    });
}

void RyEquation6::FindLogSubscriptBases()
{
    for (int i = 1; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || rootList.TokenAt(i - 1) != TK_FUNCTION
            || rootList.InfoAt(i - 1) != QLatin1String("log"))
            continue;
        // "log_2(x)", "log_(1/3)(x)": the base typed after "_" is the
        // subscript "log\2(x)" gives it.
        if (token->type == TK_MODIFIER && token->text == QLatin1String("_")) {
            token->Reassign(TK_SUBSCRIPT, QStringLiteral("\\"), QString());
            continue;
        }
        if (token->type == TK_RAW && token->text.startsWith(QLatin1Char('_'))) {
            rootList.SplitAt(i, 0, 0, TK_SUBSCRIPT, &factory, QStringLiteral("\\"), QString());
            continue;
        }
        if (token->type != TK_RAW)
            continue;
        // U+2080 to U+2089: the digits 0 to 9 written as subscripts.
        QString& text = token->text;
        int c = 0;
        for (; c < text.size() && text.at(c).unicode() >= 0x2080 && text.at(c).unicode() <= 0x2089; ++c)
            text[c] = QLatin1Char(char('0' + text.at(c).unicode() - 0x2080));
        // The base ends where its subscript digits do, as raised digits end
        // their exponent: a number typed right after it is the argument
        // ("log₉2" is log₉(2), not a base of 92), which a blank keeps apart
        // as in "log_9 2".
        const QChar decimalSign = RyLocaleInfo().decimalSign;
        if (c > 0 && c < text.size()
            && (isAsciiDigit(text.at(c)) || text.at(c) == QLatin1Char('.') || text.at(c) == decimalSign))
            text.insert(c, QLatin1Char(' '));
    }
}

void RyEquation6::FindNumbers()
{
    // The system locale's, not the options': numbers are read as the user
    // types them on this machine. Where that is a comma, a full stop is a
    // decimal sign too, as every later reader of the text takes it: "0.5"
    // is one number there as "0,5" is, never 0 and 5 side by side.
    const QChar localeSign = RyLocaleInfo().decimalSign;
    const auto isDecimalSign = [localeSign](QChar c) { return c == localeSign || c == QLatin1Char('.'); };
    const auto startsNumber = [&isDecimalSign](QChar c) { return isAsciiDigit(c) || isDecimalSign(c); };
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW)
            continue;
        const QString& text = token->text;
        int start = 0;
        while (start < text.size() && !startsNumber(text.at(start)))
            ++start;
        if (start == text.size())
            continue;
        bool hasDecimalSign = false;
        int end = start;
        for (; end < text.size(); ++end) {
            const QChar c = text.at(end);
            if (isAsciiDigit(c))
                continue;
            if (isDecimalSign(c) && !hasDecimalSign) {
                hasDecimalSign = true;
                continue;
            }
            break;
        }
        int last = end - 1;
        // "5." is the number 5 followed by a full stop.
        if (last > start && text.at(last) == QLatin1Char('.'))
            --last;
        if (text.at(last) == QLatin1Char('.'))
            rootList.SplitAt(i, start, last, TK_QUOTED, &factory, QStringLiteral("."), QString());
        else
            rootList.SplitAt(i, start, last, TK_NUMBER, &factory, QString(), QString());
        // The raw text after the number comes up two places on.
    }
    rootList.CleanList();
}

void RyEquation6::_cutCharacters(const CharacterClasses& classes)
{
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW)
            continue;
        const QString text = token->text;
        int position = 0;
        while (position < text.size() && classes.typeOf(text.at(position)) == TK_ERROR)
            ++position;
        if (position == text.size())
            continue;
        // The raw token gives way to its pieces: runs of other characters
        // stay raw, each character of a class becomes a token of its own.
        QVarLengthArray<RyEToken*, 32> pieces;
        int runStart = 0;
        for (; position < text.size(); ++position) {
            const RyETokenTypes type = classes.typeOf(text.at(position));
            if (type == TK_ERROR)
                continue;
            if (position > runStart) {
                RyEToken* raw = factory.Create(TK_RAW);
                raw->text = text.mid(runStart, position - runStart);
                pieces.append(raw);
            }
            RyEToken* single = factory.Create(type);
            single->text = text.at(position);
            pieces.append(single);
            runStart = position + 1;
        }
        if (runStart < text.size()) {
            RyEToken* raw = factory.Create(TK_RAW);
            raw->text = text.mid(runStart);
            pieces.append(raw);
        }
        rootList.tokens[i] = pieces[0];
        rootList.tokens.insert(i + 1, pieces.size() - 1, nullptr);
        for (int p = 1; p < pieces.size(); ++p)
            rootList.tokens[i + p] = pieces[p];
        i += pieces.size() - 1;
    }
    rootList.CleanList();
}

void RyEquation6::FindChar(const QString& characters, RyETokenTypes type)
{
    CharacterClasses classes;
    classes.add(characters, type);
    _cutCharacters(classes);
}

void RyEquation6::FixPowerAndSubBrackets()
{
    for (int i = 0; i < rootList.count() - 1; ++i) {
        const RyETokenTypes sign = rootList.TokenAt(i);
        if (sign != TK_POWER && sign != TK_SUBSCRIPT)
            continue;
        // "x ^ 2" is "x^2": the base and the operand beyond the blanks.
        i -= dropBlanksBefore(rootList, i, [this](int base) {
            return rootList.TokenAt(base) == TK_CLOSE ? closesGroup(rootList, base)
                                                      : isScriptBase(rootList.TokenAt(base));
        });
        dropBlanksAfter(rootList, i, typeAt(rootList, startsScriptOperand));
        if (rootList.TokenAt(i + 1) == TK_SUBTRACT)
            dropBlanksAfter(rootList, i + 1, typeAt(rootList, isSimpleOperandOrGroup));
        if (rootList.TokenAt(i + 1) == TK_OPEN) {
            makeLogical(rootList.GetAt(i + 1));
            makeLogical(rootList.GetAt(rootList.FindClosingBracket(i + 1)));
            continue;
        }
        // A function or a root sign right after a power sign is the exponent
        // with its argument, as books print e^sin x, 2^sin(x) and 2^√x, and
        // so with a minus before it, its sign: e^-sin x is e^(-sin x). A
        // power after such a signed call ("e^-sin(x)^2") would take the
        // minus with it or not: that has no one reading, and is not read.
        const int head = rootList.TokenAt(i + 1) == TK_SUBTRACT ? i + 2 : i + 1;
        if (sign == TK_POWER && isPrefixHead(rootList.TokenAt(head)) && rootList.TokenAt(head) != TK_ARC) {
            const int end = prefixConstructEnd(rootList, head);
            if (end > head + 1 && (head == i + 1 || rootList.TokenAt(end) != TK_POWER)) {
                rootList.InsertCopyAt(end, TK_CLOSE, &factory);
                rootList.InsertCopyAt(i + 1, TK_OPEN, &factory);
                continue;
            }
        }
        // The operand: simple operands, further power signs continuing the
        // run. A minus may lead it ("x^-2"), also before a bracket group,
        // which then stays drawn ("e^-(x^2)").
        int end = i + 1;
        if (rootList.TokenAt(end) == TK_SUBTRACT)
            ++end;
        if (end > i + 1 && rootList.TokenAt(end) == TK_OPEN) {
            const int closing = rootList.FindClosingBracket(end);
            end = closing >= 0 ? closing + 1 : rootList.count();
        } else {
            for (;; ++end) {
                const RyETokenTypes type = rootList.TokenAt(end);
                if (!isSimpleOperand(type) && !(type == TK_POWER && end > i + 1))
                    break;
                // A power in the run with a bracketed exponent takes it whole:
                // "e^x^(2)" and "e^x²" are e to the x squared.
                if (type == TK_POWER && rootList.TokenAt(end + 1) == TK_OPEN) {
                    const int closing = rootList.FindClosingBracket(end + 1);
                    if (closing < 0)
                        break;
                    end = closing;
                }
            }
        }
        rootList.InsertCopyAt(end, TK_CLOSE, &factory);
        rootList.InsertCopyAt(i + 1, TK_OPEN, &factory);
    }
}

void RyEquation6::FindPrintedRoots()
{
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW || token->text.isEmpty())
            continue;
        const ushort first = token->text.at(0).unicode();
        if (first == CubeRootSign || first == FourthRootSign) {
            rootList.SplitAt(i, 0, 0, TK_SQRT, &factory, QStringLiteral("sqrt"), token->text.left(1));
            continue;
        }
        // A raised whole number right before a root sign is its index
        // ("⁵√x"), where nothing stands before it that it would raise
        // ("x²√x" is x² times √x).
        RyEToken* sign = rootList.GetAt(i + 1);
        if (!sign || sign->type != TK_SQRT || (i > 0 && isScriptBase(rootList.TokenAt(i - 1))))
            continue;
        const QString printed = token->text + QChar(0x221A);
        if (printedRootIndex(printed).isEmpty())
            continue;
        sign->secondText = printed;
        token->text.clear();
    }
    rootList.CleanList();
}

void RyEquation6::FindRaisedPowers()
{
    for (int i = 1; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        // Raised digits after a factorial raise it ("4!²" is (4!)², as
        // "4!^2" is): the factorial sign becomes a token of its own, the base
        // of the run after it.
        if (token && token->type == TK_RAW && token->text.size() > 1 && token->text.at(0) == QLatin1Char('!')
            && isRaised(token->text.at(1))) {
            rootList.SplitAt(i, 0, 0, TK_RAW, &factory, QString(), QString());
            ++i; // the factorial sign; the run is next
            continue;
        }
        // A run that starts a raw token is the only one that can stand right
        // after a base: every other character before it stayed raw.
        if (!token || token->type != TK_RAW || token->text.isEmpty() || !isRaised(token->text.at(0)))
            continue;
        const QString text = token->text;
        int end = 0;
        while (end < text.size() && isRaised(text.at(end)))
            ++end;
        const bool negative = text.at(0).unicode() == RaisedMinus;
        QString digits;
        for (int c = negative ? 1 : 0; c < end; ++c) {
            const int digit = raisedDigit(text.at(c));
            if (digit < 0) {
                digits.clear();
                break;
            }
            digits += QLatin1Char(char('0' + digit));
        }
        const RyETokenTypes base = rootList.TokenAt(i - 1);
        if (digits.isEmpty() || !(isScriptBase(base) || isFactorialSign(rootList, i - 1)))
            continue;
        // A raised minus one on a function is its inverse, as textbooks write
        // "sin⁻¹x"; any other raised negative power of a function ("sin⁻²x")
        // is read both ways and stays raw.
        if (negative && base == TK_FUNCTION) {
            RyEToken* function = rootList.GetAt(i - 1);
            if (digits != QLatin1String("1") || !inverseFunctionName(function->text))
                continue;
            function->type = TK_ARCSINCOSTAN;
            function->text += text.left(end);
            function->secondText = function->text;
            token->text = text.mid(end);
            continue;
        }
        // A number right after the run ("x²2", "sin²2") would join the
        // exponent or stand beside it: it has no one reading, and the run
        // stays raw.
        if (end == text.size() && rootList.TokenAt(i + 1) == TK_NUMBER)
            continue;
        token->text = text.mid(end);
        // The exponent ends where the raised run does ("sin²x" is the square
        // of sin x, "x²/3" is x² over 3): it is one number between logical
        // brackets, after a sign that keeps the raised characters.
        RyEToken* sign = factory.Create(TK_POWER);
        sign->text = text.left(end);
        RyEToken* exponent = factory.Create(TK_NUMBER);
        exponent->text = negative ? QLatin1Char('-') + digits : digits;
        rootList.InsertAt(i, factory.Create(TK_CLOSE));
        rootList.InsertAt(i, exponent);
        rootList.InsertAt(i, factory.Create(TK_OPEN));
        rootList.InsertAt(i, sign);
        i += 4;
    }
    rootList.CleanList();
}

void RyEquation6::FindTypedDigitPowers()
{
    for (int i = 1; i < rootList.count(); ++i) {
        const RyEToken* number = rootList.GetAt(i);
        // A number that is itself the base of a power ("(x² + x)2^x",
        // "(x + 1)3²") is the factor it is printed as.
        if (!number || number->type != TK_NUMBER || rootList.TokenAt(skipBlanks(rootList, i + 1)) == TK_POWER)
            continue;
        const RyEToken* base = rootList.GetAt(i - 1);
        if (!base || !isPowerBase(base->type))
            continue;
        // A number that begins a column or a pair of bounds ("[x]2&1",
        // "[F]0,2") is the row or the bound the later passes make of it.
        const RyETokenTypes after = rootList.TokenAt(i + 1);
        if (after == TK_COLUMNBREAK || after == TK_SEPARATOR)
            continue;
        RyEToken* sign = factory.Create(TK_POWER);
        sign->text = number->text;
        rootList.InsertAt(i + 1, factory.Create(TK_CLOSE));
        rootList.InsertAt(i, factory.Create(TK_OPEN));
        rootList.InsertAt(i, sign);
        i += 3;
    }
}

void RyEquation6::AddImpliedPowers()
{
    for (int i = 1; i < rootList.count(); ++i) {
        // A number that is itself the base of a power ("(x² + x)2^x",
        // "x2²") is the factor it is printed as, never the exponent or the
        // logarithm's base of what stands before it.
        if (rootList.TokenAt(i) != TK_NUMBER || rootList.TokenAt(skipBlanks(rootList, i + 1)) == TK_POWER)
            continue;
        const RyETokenTypes before = rootList.TokenAt(i - 1);
        RyETokenTypes sign = TK_POWER;
        if (before == TK_FUNCTION) {
            if (rootList.InfoAt(i - 1) == QLatin1String("log"))
                sign = TK_SUBSCRIPT;
        } else if (!isPowerBase(before)) {
            continue;
        }
        rootList.InsertCopyAt(i + 1, TK_CLOSE, &factory);
        rootList.InsertCopyAt(i, TK_OPEN, &factory);
        rootList.InsertCopyAt(i, sign, &factory);
    }
}

void RyEquation6::AddFunctionAndSqrtLogicalBrackets()
{
    // A square root written before a function or another root takes that
    // whole construct ("√sin x", "√√x"): it is enclosed first, from the
    // right so that roots nest, and the root then finds a bracketed
    // radicand. The function's own brackets follow in the walk below.
    for (int r = rootList.count() - 1; r >= 0; --r) {
        if (rootList.TokenAt(r) != TK_SQRT)
            continue;
        const int h = skipBlanks(rootList, r + 1);
        if (h >= rootList.count() || !isPrefixHead(rootList.TokenAt(h)))
            continue;
        rootList.InsertCopyAt(prefixConstructEnd(rootList, h), TK_CLOSE, &factory);
        rootList.InsertCopyAt(h, TK_OPEN, &factory);
    }

    int i = 0;
    while (i < rootList.count()) {
        const RyETokenTypes head = rootList.TokenAt(i);
        if (!isPrefixHead(head)) {
            ++i;
            continue;
        }
        const int h = skipBlanks(rootList, i + 1);
        const RyETokenTypes next = rootList.TokenAt(h);
        const int factorEnd
            = next == TK_OPEN && takesBracketedFactor(head) ? bracketedFactorArgumentEnd(rootList, h) : -1;
        if (factorEnd >= 0) {
            // "cos (π/3)x": the number in brackets and the letters after it.
            encloseOperand(rootList, h, factorEnd, &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (next == TK_OPEN) {
            // A bracketed argument: only the whole construct is enclosed.
            const int closing = rootList.FindClosingBracket(h);
            if (closing >= 0)
                rootList.InsertCopyAt(closing + 1, TK_CLOSE, &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (next == TK_SQRT && head != TK_SQRT) {
            // A root sign right after a function is its argument with the
            // root's own: "cos√(x² + y²)" is cos(√(x² + y²)).
            encloseOperand(rootList, h, prefixConstructEnd(rootList, h), &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (next != TK_POWER && next != TK_SUBSCRIPT) {
            encloseOperand(rootList, h, argumentRunEnd(rootList, h), &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (head == TK_FUNCTION && rootList.TokenAt(h + 1) == TK_OPEN
            && rootList.FindClosingBracket(h + 1) >= 0) {
            // "sin^2 x", "log2 x": the sign's operand group, then the argument.
            const int e = rootList.FindClosingBracket(h + 1) + 1;
            const int f = skipBlanks(rootList, e);
            const int powerFactorEnd
                = rootList.TokenAt(f) == TK_OPEN ? bracketedFactorArgumentEnd(rootList, f) : -1;
            if (powerFactorEnd >= 0) {
                encloseOperand(rootList, e, powerFactorEnd, &factory);
            } else if (rootList.TokenAt(f) == TK_OPEN) {
                int closing = rootList.FindClosingBracket(f);
                if (closing < 0)
                    closing = rootList.count() - 1;
                rootList.InsertCopyAt(closing + 1, TK_CLOSE, &factory);
            } else {
                // The blanks before the argument go inside its pair.
                encloseOperand(rootList, e, argumentRunEnd(rootList, f), &factory);
            }
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else {
            ++i;
        }
    }
}

void RyEquation6::AddMidfixLogicalBrackets()
{
    int w = rootList.count() - 1;
    while (w >= 0) {
        if (!isMidfixOperator(rootList.TokenAt(w))) {
            --w;
            continue;
        }
        // "3 root 8": the operands beyond the blanks.
        w -= dropBlanksBefore(rootList, w, [this](int left) {
            return isSimpleOperand(rootList.TokenAt(left)) || closesGroup(rootList, left);
        });
        dropBlanksAfter(rootList, w, typeAt(rootList, isSimpleOperandOrGroup));
        // The left operand, and m, where the whole construct starts.
        int m = w;
        const RyETokenTypes left = rootList.TokenAt(w - 1);
        if (w == 0) {
            rootList.InsertCopyAt(0, TK_CLOSE, &factory);
            rootList.InsertCopyAt(0, TK_OPEN, &factory);
            m = 0;
            w += 2;
        } else if (isSimpleOperand(left)) {
            rootList.InsertCopyAt(w, TK_CLOSE, &factory);
            rootList.InsertCopyAt(w - 1, TK_OPEN, &factory);
            m = w - 1;
            w += 2;
        } else if (left == TK_DIVIDE) {
            rootList.InsertCopyAt(w, TK_CLOSE, &factory);
            rootList.InsertCopyAt(w, TK_OPEN, &factory);
            m = w;
            w += 2;
        } else if (left == TK_CLOSE) {
            m = qMax(0, rootList.FindOpeningBracket(w - 1));
        }
        // The right operand.
        const RyETokenTypes right = rootList.TokenAt(w + 1);
        if (right == TK_OPEN) {
            const int closing = rootList.FindClosingBracket(w + 1);
            if (closing >= 0)
                rootList.InsertCopyAt(closing + 1, TK_CLOSE, &factory);
            rootList.InsertCopyAt(m, TK_OPEN, &factory);
            ++w;
        } else if (right != TK_POWER) {
            encloseOperand(rootList, w + 1, simpleOperandRunEnd(rootList, w + 1), &factory);
            rootList.InsertCopyAt(m, TK_OPEN, &factory);
            ++w;
        }
        // The left operand is walked next, so operators inside it follow.
        --w;
    }
}

void RyEquation6::FindABVectors()
{
    const auto isCapitalVariable
        = [this](int i) { return rootList.TokenAt(i) == TK_VARIABLE && isCapitalLetter(rootList.InfoAt(i)); };
    for (int n = 0; n < rootList.count() - 1; ++n) {
        if (rootList.TokenAt(n) != TK_VARIABLE || rootList.TokenAt(n + 1) != TK_VARIABLE)
            continue;
        // Three or more capitals in a row name no vector.
        if (isCapitalVariable(n + 2) || (n > 0 && isCapitalVariable(n - 1)))
            continue;
        if (!isCapitalVariable(n) || !isCapitalVariable(n + 1))
            continue;
        RyEToken* first = rootList.GetAt(n);
        first->Reassign(TK_ABVECTOR, first->text + rootList.InfoAt(n + 1), QString());
        rootList.RemoveAt(n + 1);
    }
}
