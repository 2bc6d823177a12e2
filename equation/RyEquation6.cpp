#include "equation/RyEquation6.h"

#include "core/RyLocaleInfo.h"
#include "equation/RyEToken.h"

namespace {

bool isBlank(RyETokenTypes type)
{
    return type == TK_SPACE || type == TK_NOSPACE;
}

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

// Words written before their operand: "sin x", "sqrt x", "arc AB".
bool isPrefixHead(RyETokenTypes type)
{
    return type == TK_FUNCTION || type == TK_ARCSINCOSTAN || type == TK_SQRT || type == TK_ARC;
}

// Words written between their operands: "3root8", "a div b", "nCr", "nPr".
bool isMidfixOperator(RyETokenTypes type)
{
    return type == TK_ROOT || type == TK_LONGDIV || type == TK_COMBINATION || type == TK_PERMUTATION;
}

// What a function's unbracketed argument may be made of.
bool isArgumentToken(RyETokenTypes type)
{
    return isSimpleOperand(type) || type == TK_POWER || type == TK_OPEN;
}

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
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

// The end (exclusive) of the argument run from `start`: argument tokens, and
// everything inside a bracket opened within the run, the closing bracket
// that ends it included. An unclosed bracket runs to the end of the list.
int argumentRunEnd(const RyETokenList& list, int start)
{
    int depth = 0;
    int j = start;
    for (; j < list.count(); ++j) {
        const RyETokenTypes type = list.TokenAt(j);
        if (depth > 0) {
            if (type == TK_OPEN)
                ++depth;
            else if (type == TK_CLOSE)
                --depth;
            continue;
        }
        if (!isArgumentToken(type))
            break;
        if (type == TK_OPEN)
            ++depth;
    }
    return j;
}

// The end (exclusive) of the run of simple operands from `start`.
int simpleOperandRunEnd(const RyETokenList& list, int start)
{
    int j = start;
    while (j < list.count() && isSimpleOperand(list.TokenAt(j)))
        ++j;
    return j;
}

// The first position from `start` whose token is no blank, or the count.
int skipBlanks(const RyETokenList& list, int start)
{
    int j = start;
    while (j < list.count() && isBlank(list.TokenAt(j)))
        ++j;
    return j;
}

// Empties the text of a typed bracket, so that it groups without being drawn.
void makeLogical(RyEToken* bracket)
{
    if (!bracket)
        return;
    bracket->text.clear();
    bracket->dirty = true;
}

} // namespace

RyEquation6::RyEquation6() = default;

RyEquation6::~RyEquation6()
{
    // The lists point into the factory's tokens; empty them before those die.
    rootList.RemoveAll();
    factory.Clear();
}

bool RyEquation6::Set(const QString& text, const RyEOptions& options)
{
    if (!forceParse && text == sourceText && options == equationOptions)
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
    const bool full = !options.NumbersOnly;

    if (full && options.QuotedText)
        FindQuotedText();
    if (full && options.ExpandMacros)
        FindAndReplace(tables.macroTable);
    if (full && (options.UseIndicatedVectors || options.Preset == EP_TEXT))
        FindAndReplace(tables.arrowTable);
    if (options.UseWingdings) {
        FindAndReplaceWithWhiteSpace(tables.circledNumberTable);
        FindAndReplaceWithWhiteSpace(tables.spareTable);
    }
    FindAndReplace(tables.mainTable);
    if (full && options.UseDuzedazurEntry)
        FindAndReplace(tables.shortcutTable);

    FindNumbers();
    FindChar(QStringLiteral(" "), TK_SPACE);
    FindChar(QString(QChar(0x00A0)), TK_NOSPACE);
    if (full) {
        FindChar(QStringLiteral("|"), TK_ABS);
        _changeAbsoluteBars();
        FindChar(QStringLiteral("[{("), TK_OPEN);
        FindChar(QStringLiteral(")}]#"), TK_CLOSE);
        FindChar(QStringLiteral("+"), TK_ADD);
        FindChar(QStringLiteral("-"), TK_SUBTRACT);
        FindChar(QStringLiteral("*"), TK_MULTIPLY);
        FindChar(QString(options.LocaleInfo.argumentSeparator), TK_SEPARATOR);
        FindChar(QStringLiteral("&"), TK_COLUMNBREAK);
        FindChar(QStringLiteral("="), TK_EQUAL);
        FindChar(QStringLiteral(">"), TK_GREATER);
        FindChar(QStringLiteral("<"), TK_LESS);
        if (options.TabMarks)
            FindChar(QString(QChar(0x00BB)), TK_TAB);
    }
    FindChar(QStringLiteral("`"), TK_DEGREE);
    FindChar(QStringLiteral("/"), TK_DIVIDE);
    if (full) {
        FindChar(QStringLiteral("^"), TK_POWER);
        if (options.BackslashSubscripts)
            FindChar(QString(QLatin1Char('\\')) + QChar(0x00A7), TK_SUBSCRIPT);
        _findChar(isAsciiLetter, TK_VARIABLE);

        rootList.ApplyModifiers(&factory);
        if (options.ScientificNotation)
            rootList.FindScientificNotation(&factory);
        if (options.CombPermNotation)
            rootList.FindCombPerm();
        FixPowerAndSubBrackets();
    }

    _findFC(TK_DIVIDE);
    _findFC(TK_COLUMNBREAK);
    if (options.DetectColumnVectors)
        _findFC(TK_SEPARATOR);
    rootList.FindNegativeNumbers();

    if (full) {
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

template <class Accept>
void RyEquation6::_findAndReplace(const CSearchReplaceArray& table, Accept accept)
{
    if (table.count() == 0) {
        rootList.CleanList();
        return;
    }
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

void RyEquation6::FindNumbers()
{
    // The system locale's, not the options': numbers are read as the user
    // types them on this machine.
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    const auto startsNumber = [decimalSign](QChar c) { return isAsciiDigit(c) || c == decimalSign; };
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
            if (c == decimalSign && !hasDecimalSign) {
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

template <class Matches>
void RyEquation6::_findChar(Matches matches, RyETokenTypes type)
{
    for (int i = 0; i < rootList.count(); ++i) {
        RyEToken* token = rootList.GetAt(i);
        if (!token || token->type != TK_RAW)
            continue;
        const QString& text = token->text;
        for (int position = 0; position < text.size(); ++position) {
            if (matches(text.at(position))) {
                rootList.SplitAt(i, position, position, type, &factory, QString(), QString());
                break;
            }
        }
    }
    rootList.CleanList();
}

void RyEquation6::FindChar(const QString& characters, RyETokenTypes type)
{
    if (characters.size() == 1) {
        const QChar only = characters.at(0);
        _findChar([only](QChar c) { return c == only; }, type);
    } else {
        _findChar([&characters](QChar c) { return characters.contains(c); }, type);
    }
}

void RyEquation6::FixPowerAndSubBrackets()
{
    for (int i = 0; i < rootList.count() - 1; ++i) {
        const RyETokenTypes sign = rootList.TokenAt(i);
        if (sign != TK_POWER && sign != TK_SUBSCRIPT)
            continue;
        if (rootList.TokenAt(i + 1) == TK_OPEN) {
            makeLogical(rootList.GetAt(i + 1));
            makeLogical(rootList.GetAt(rootList.FindClosingBracket(i + 1)));
            continue;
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
            }
        }
        rootList.InsertCopyAt(end, TK_CLOSE, &factory);
        rootList.InsertCopyAt(i + 1, TK_OPEN, &factory);
    }
}

void RyEquation6::AddImpliedPowers()
{
    for (int i = 1; i < rootList.count(); ++i) {
        if (rootList.TokenAt(i) != TK_NUMBER)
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
    int i = 0;
    while (i < rootList.count()) {
        const RyETokenTypes head = rootList.TokenAt(i);
        if (!isPrefixHead(head)) {
            ++i;
            continue;
        }
        const int h = skipBlanks(rootList, i + 1);
        const RyETokenTypes next = rootList.TokenAt(h);
        if (next == TK_OPEN) {
            // A bracketed argument: only the whole construct is enclosed.
            const int closing = rootList.FindClosingBracket(h);
            if (closing >= 0)
                rootList.InsertCopyAt(closing + 1, TK_CLOSE, &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (next != TK_POWER && next != TK_SUBSCRIPT) {
            const int end = argumentRunEnd(rootList, h);
            rootList.InsertCopyAt(end, TK_CLOSE, &factory);
            rootList.InsertCopyAt(end, TK_CLOSE, &factory);
            rootList.InsertCopyAt(h, TK_OPEN, &factory);
            rootList.InsertCopyAt(i, TK_OPEN, &factory);
            i += 2;
        } else if (head == TK_FUNCTION && rootList.TokenAt(h + 1) == TK_OPEN
                   && rootList.FindClosingBracket(h + 1) >= 0) {
            // "sin^2 x", "log2 x": the sign's operand group, then the argument.
            const int e = rootList.FindClosingBracket(h + 1) + 1;
            const int f = skipBlanks(rootList, e);
            if (rootList.TokenAt(f) == TK_OPEN) {
                int closing = rootList.FindClosingBracket(f);
                if (closing < 0)
                    closing = rootList.count() - 1;
                rootList.InsertCopyAt(closing + 1, TK_CLOSE, &factory);
            } else {
                const int end = argumentRunEnd(rootList, f);
                rootList.InsertCopyAt(end, TK_CLOSE, &factory);
                rootList.InsertCopyAt(end, TK_CLOSE, &factory);
                rootList.InsertCopyAt(e, TK_OPEN, &factory);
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
            const int end = simpleOperandRunEnd(rootList, w + 1);
            rootList.InsertCopyAt(end, TK_CLOSE, &factory);
            rootList.InsertCopyAt(end, TK_CLOSE, &factory);
            rootList.InsertCopyAt(w + 1, TK_OPEN, &factory);
            rootList.InsertCopyAt(m, TK_OPEN, &factory);
            ++w;
        }
        // The left operand is walked next, so operators inside it follow.
        --w;
    }
}

void RyEquation6::FindABVectors()
{
    const auto isCapitalVariable = [this](int i) {
        return rootList.TokenAt(i) == TK_VARIABLE && isCapitalLetter(rootList.InfoAt(i));
    };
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
