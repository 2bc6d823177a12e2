#include "equation/LinearForms.h"

#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "equation/BlankOperands.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/ExecuteTextRewrites.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/FunctionNames.h"
#include "equation/NamedFunction.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"
#include "equation/WrittenOperands.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace
{

// Per previous type, the current types that pair with it, one bit each.
constexpr std::array<quint64, RyETokenTypeCount> implicitProductMasks()
{
    std::array<quint64, RyETokenTypeCount> masks {};
    for (const RyETokenTypePair& pair : ImplicitProductPairs)
        masks[pair.previous] |= quint64(1) << pair.current;
    return masks;
}

constexpr std::array<quint64, RyETokenTypeCount> implicitProducts = implicitProductMasks();

bool isValidType(RyETokenTypes type)
{
    return static_cast<unsigned>(type) < static_cast<unsigned>(RyETokenTypeCount);
}

// isImplicitProduct, asked of every pair of neighbours the writers meet.
inline bool impliesProduct(RyETokenTypes previous, RyETokenTypes current)
{
    return isValidType(previous) && isValidType(current) && ((implicitProducts[previous] >> current) & 1);
}

// The marks a bracket group is written with, before and after what it holds.
// How a bracket group's marks are written: none, round brackets, the
// group's typed marks, or the form's marks of bars and of whole-part
// brackets.
enum class GroupMarks : quint8 { None, Round, Typed, Bars, DoubleSquare };

// Writes the flat or the display form of a token tree into one text.
//
// The tree is walked with a stack of its own rather than by recursion, so
// that deeply nested input cannot exhaust the call stack. Each frame walks
// one list (or holds one lone token); the token it is writing resumes at
// `step` after each of its child lists has been written.
class LinearWriter
{
public:
    enum Form { Flat, Display };

    LinearWriter(QString& out, Form form, bool symbolText = false, bool hideMultiply = false)
        : m_out(out)
        , m_form(form)
        , m_symbolText(symbolText)
        , m_hideMultiply(hideMultiply)
    {
    }

    // `forExecution` reaches the list's own tokens only; child lists are
    // always written without it.
    void write(const RyETokenList& list, bool forExecution)
    {
        m_stack.append(Frame { &list, 0, m_out.size(), nullptr, nullptr, 0, 0, forExecution });
        _run();
    }

    void write(const RyEToken& token, bool forExecution)
    {
        m_stack.append(Frame { nullptr, 0, m_out.size(), nullptr, &token, 0, 0, forExecution });
        _run();
    }

    // Whether numbers stood side by side in what was written in the flat
    // form (the blank between them is written, and marks nothing).
    bool numbersSideBySide() const { return m_numbersSideBySide; }

private:
    struct Frame {
        const RyETokenList* list; // null for a lone token
        int next; // the list's next token
        int start; // where the list's text begins in m_out
        const RyEToken* previous; // the last token written; null reads as TK_ERROR
        const RyEToken* token; // the token being written, null between tokens
        int step; // where `token` resumes
        int mark; // a position in m_out kept by `token` across a child list
        bool forExecution;
        // The display form's products. Where `previous`'s text begins and
        // ends in m_out; where a product sign typed after it stands, not yet
        // written (-1: none); whether `token` is a factor of a product with
        // `previous`, and where its text begins.
        int previousStart = 0;
        int previousEnd = 0;
        int typedSign = -1;
        bool factor = false;
        int tokenStart = 0;
        bool previousMixed = false; // `previous` is the fraction of a mixed numeral
        // What `token` decided before its first child list and writes after
        // its last: a group's marks, whether a root's radicand is bracketed.
        GroupMarks marks = GroupMarks::None;
        bool bracketed = false;
    };

    void _run();
    void _beginToken(Frame& frame, const RyEToken& token);
    void _beginDisplayToken(Frame& frame, const RyEToken& token);
    void _endDisplayToken(Frame& frame);
    // Where the factor just written meets the one before it
    // (_needsProductSign).
    struct Junction {
        int first = 0; // the factor's first character past blanks
        int at = 0; // where a product sign goes
        bool blank = false; // a blank stands between the two factors
    };
    bool _needsProductSign(const Frame& frame);
    Junction _junction(const Frame& frame) const;
    void _separateConstantValue(Frame& frame);
    static bool _numbersTypedSideBySide(const Frame& frame, bool blank);
    static bool _constantValueMeetsNumber(const Frame& frame, const RyEToken* endAfter);
    bool _typedSignAfterGroupEnd(const Frame& frame, const RyEToken* endAfter);
    bool _startsNumber(QChar c);
    bool _signAfterMixedNumeral(const Frame& frame, bool blank, QChar c, const RyEToken* endAfter);
    bool _signBeforeCharacter(const Frame& frame, const Junction& junction, QChar c);
    void _writeTypedSign(Frame& frame);
    const RyETokenList* _resume(Frame& frame);
    void _writeLeaf(const Frame& frame, const RyEToken& token);
    void _writeNumber(const RyEToken& token);
    void _writeName(const RyEToken& token);
    void _writeSymbol(const Frame& frame, const RyEToken& token);
    void _writeTypedMark(const Frame& frame, const RyEToken& token);
    const RyETokenList* _resumePower(const RyEToken& token, int step);
    const RyETokenList* _resumeSquareRoot(const RyEToken& token, int step);
    const RyETokenList* _resumeRootAsPower(Frame& frame, int step);
    const RyETokenList* _resumeSubscript(Frame& frame, int step);
    const RyETokenList* _resumeQuotient(const RyEToken& token, int step);
    GroupMarks _groupMarks(const Frame& frame, const RyEToken& token) const;
    const RyETokenList* _resumeGroup(Frame& frame, int step);
    const RyETokenList* _resumeCodeDraw(Frame& frame);
    const RyETokenList* _resumePermComb(Frame& frame, QLatin1String name);

    // Writes `before` and hands back the list to write next.
    const RyETokenList* _into(QLatin1String before, const RyETokenList& list)
    {
        _write(before);
        return &list;
    }
    // Writes `after`; the token is complete.
    const RyETokenList* _done(QLatin1String after)
    {
        _write(after);
        return nullptr;
    }
    // Many of the texts written are empty (logical brackets, blanks of the
    // flat form): they cost nothing.
    void _write(QLatin1String text)
    {
        if (!text.isEmpty())
            m_out += text;
    }
    void _appendNumber(const QString& text);
    // Writes a mixed numeral's fraction by a writer of its own, in this
    // writer's form: the group (flat form), or the numerator, "/" and the
    // denominator (display form). Whether numbers stood side by side in it.
    // Kept out of line: the writer's stack is large, and the walk of every
    // token would carry it.
    Q_NEVER_INLINE bool _writeApart(const RyEToken& group);
    Q_NEVER_INLINE bool _writeApart(const RyETokenList& numerator, const RyETokenList* denominator);
    // Whether the token at `index` is a blank or the empty token a mixed
    // numeral leaves for its blank: the one a mixed numeral's whole number
    // is followed by.
    static bool _blankOrEmptyAt(const RyETokenList& list, int index)
    {
        const RyEToken* token = list.GetAt(index);
        return token && (isBlank(token->type) || token->type == TK_ERROR);
    }
    // Whether the last token written is a power of a function's name
    // ("sin^2 10" is (sin 10)²), which raises the function's value: its
    // exponent ends no operand.
    static bool _raisesFunction(const Frame& frame);
    // Whether the last token written is the divisor of a division sign
    // ("x ÷ 2").
    static bool _isDivisor(const Frame& frame);
    // The token written before the last one, passing over blanks; null
    // where there is none.
    static const RyEToken* _writtenBeforePrevious(const Frame& frame);
    // Whether a lone token of the list being written stands in brackets the
    // token around the list writes (an exponent, a part of a fraction, a
    // radicand, a typed round bracket).
    bool _bracketedAlone(const RyEToken& token) const;
    void _fixRootIndex(int mark);
    // Made at most once per text, so that a change of the system locale
    // shows in the next text written.
    const RyLocaleInfo& _locale()
    {
        if (!m_locale)
            m_locale.emplace();
        return *m_locale;
    }
    QChar _separator(bool localised) { return localised ? _locale().argumentSeparator : QLatin1Char(','); }

    QString& m_out;
    const Form m_form;
    const bool m_symbolText;
    const bool m_hideMultiply;
    std::optional<RyLocaleInfo> m_locale;
    bool m_numbersSideBySide = false;
    // Where the last number begun in the flat form is written in m_out.
    int m_numberStart = -1;
    QVarLengthArray<Frame, 32> m_stack;
};

void LinearWriter::_run()
{
    while (!m_stack.isEmpty()) {
        Frame& frame = m_stack.last();
        if (frame.token) {
            const RyETokenList* child = _resume(frame);
            if (child) {
                if (!child->isEmpty())
                    m_stack.append(Frame { child, 0, m_out.size(), nullptr, nullptr, 0, 0, false });
                continue;
            }
            if (!frame.list) {
                m_stack.removeLast();
                continue;
            }
            if (m_form == Display)
                _endDisplayToken(frame);
            frame.previous = frame.token;
            frame.token = nullptr;
            continue;
        }
        if (frame.next >= frame.list->count()) {
            if (m_form == Display)
                _writeTypedSign(frame);
            m_stack.removeLast();
            continue;
        }
        const RyEToken* token = frame.list->tokens.at(frame.next++);
        if (token)
            _beginToken(frame, *token);
        else
            frame.previous = nullptr; // a null entry is an empty TK_ERROR token
    }
}

void LinearWriter::_beginToken(Frame& frame, const RyEToken& token)
{
    const RyETokenTypes type = token.type;
    const RyETokenTypes previousType = frame.previous ? frame.previous->type : TK_ERROR;
    if (m_form == Flat) {
        // "2 3/4" is two and three quarters, as it is drawn.
        const RyEToken* mixedFraction
            = type == TK_NUMBER && frame.list ? frame.list->MixedNumeralFraction(frame.next - 1) : nullptr;
        // A tab mark lays the line out as a blank does: "x»2" is "x 2".
        if (type == TK_SPACE || type == TK_NOSPACE || type == TK_TAB)
            return;
        // Two numbers side by side ("2 3", "x^2 1/2") are no product a
        // textbook writes: the text has no one reading (RyExecuteText). It
        // is written as any neighbours are; the answer alone refuses it.
        if (numberAtEnd(frame.previous, true) && !_raisesFunction(frame) && numberAtEnd(&token, false))
            m_numbersSideBySide = true;
        if (impliesProduct(previousType, type))
            m_out += QLatin1Char('*');
        // A negative number before a power is minus one times the power, and
        // a number with a minus before a factorial sign minus the factorial:
        // -2^2 is -(2 squared), -2! is -(2!) and -0! is -1, as every reader
        // of the execute text takes them, with its minus signs expanded or
        // not.
        // A number written with its decimal sign last, "-3.", is that
        // number: its full stop stands between it and the power.
        const RyEToken* before = frame.previous;
        if (before && before->type == TK_QUOTED && before->text == QLatin1String(".") && frame.list
            && frame.next >= 3 && frame.list->tokens.at(frame.next - 2) == before) {
            const RyEToken* number = frame.list->tokens.at(frame.next - 3);
            if (number && number->type == TK_NUMBER)
                before = number;
        }
        // A minus typed apart from its number, "- 3^2" and "- 3!", is written
        // against the number's digits, where the reader of the execute text
        // takes it as the number's sign too; after an operand, "x - 3^2",
        // the product with one changes nothing.
        const bool factorial = isFactorialSign(&token);
        const QString& number = before ? before->text : token.text;
        if (before && before->type == TK_NUMBER && (factorial || type == TK_POWER)) {
            if (number.startsWith(QLatin1Char('-'))) {
                const int minus = m_out.lastIndexOf(QLatin1Char('-'));
                if (minus >= frame.start && (factorial || RyC(number, true) < 0))
                    m_out.insert(minus + 1, QLatin1String("1*"));
            } else if (m_numberStart > frame.start && m_out.at(m_numberStart - 1) == QLatin1Char('-')) {
                m_out.insert(m_numberStart, QLatin1String("1*"));
            }
        }
        if (type == TK_NUMBER)
            m_numberStart = m_out.size();
        // The whole number and the fraction of a mixed numeral are added
        // (subtracted from a negative whole number), not multiplied as a
        // number and a bracket are.
        if (mixedFraction) {
            const RyEToken* group = frame.list->GetAt(frame.next + 1);
            m_out += QLatin1Char('(');
            m_out += token.text;
            m_out += token.text.startsWith(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('+');
            if (_writeApart(*group))
                m_numbersSideBySide = true;
            m_out += QLatin1Char(')');
            frame.next += 2;
            frame.previous = group;
            return;
        }
    } else {
        _beginDisplayToken(frame, token);
        return;
    }
    frame.token = &token;
    frame.step = 0;
}

// The display form is read back as the tree it is written from: a product
// sign is left out only where the two factors read as that product without
// it, and an operand that a power or a factorial takes is written so that
// it takes all of it. Blanks are written as typed and stand for nothing.
void LinearWriter::_beginDisplayToken(Frame& frame, const RyEToken& token)
{
    const RyETokenTypes type = token.type;
    if (type == TK_NOSPACE || type == TK_TAB)
        return;
    if (type == TK_SPACE) {
        m_out += QLatin1Char(' ');
        return;
    }
    const RyEToken* previous = frame.previous;
    // A typed product sign is written once the factor after it shows
    // whether the product needs it.
    if (m_hideMultiply && type == TK_MULTIPLY && previous) {
        _writeTypedSign(frame);
        frame.typedSign = m_out.size();
        return;
    }
    const RyETokenTypes previousType = previous ? previous->type : TK_ERROR;
    const bool afterSign = frame.typedSign >= 0;
    // A constant's value after a factorial sign is the factor its letter
    // was: "a!m" is 2!*1.5, never the digits "2!1.5" that have no reading.
    // A function's argument after its power ("sin^(2) 5") is no factor.
    frame.factor = previous
        && (afterSign ? type == TK_NUMBER || type == TK_VARIABLE || type == TK_GREEK || type == TK_BRACKETS
                      : impliesProduct(previousType, type)
                    || (holdsConstantValue(&token) && isFactorialSign(previous)))
        && !(type == TK_BRACKETS && frame.list && isFunctionArgument(*frame.list, frame.next - 1));
    if (!frame.factor)
        _writeTypedSign(frame);
    // The base of a power or a factorial, written in brackets where it would
    // not stand whole before the sign: ∛(x)^2 is (x^((1)/3))^(2), never
    // x^((1)/3)^(2), a tower read from its top.
    if (previous && !afterSign
        && ((type == TK_POWER && !writtenAsBase(previous)) || negativeValueBefore(previous, &token))) {
        m_out.insert(frame.previousEnd, QLatin1Char(')'));
        m_out.insert(frame.previousStart, QLatin1Char('('));
    }
    frame.tokenStart = m_out.size();
    // The display form writes the numeral as typed: its fraction in
    // brackets would make the product "2 (3)/(4)" is. A constant's value
    // before a fraction is no numeral: "a 3/4" is a times 3/4.
    const RyEToken* mixedFraction = type == TK_NUMBER && frame.list && !holdsConstantValue(&token)
            && _blankOrEmptyAt(*frame.list, frame.next)
        ? frame.list->MixedNumeralFraction(frame.next - 1)
        : nullptr;
    // Nor is a fraction that holds a constant's value: "2 a/4" is 2 times
    // a/4.
    if (mixedFraction
        && (holdsValueOfConstant(mixedFraction->firstList)
            || holdsValueOfConstant(mixedFraction->secondList)))
        mixedFraction = nullptr;
    if (mixedFraction) {
        _appendNumber(token.text);
        m_out += QLatin1Char(' ');
        _writeApart(mixedFraction->firstList, &mixedFraction->secondList);
        frame.token = frame.list->GetAt(frame.next + 1);
        frame.next += 2;
        _endDisplayToken(frame);
        frame.previousMixed = true;
        frame.previous = frame.token;
        frame.token = nullptr;
        return;
    }
    frame.token = &token;
    frame.step = 0;
}

// A constant's value written right after digits or a decimal sign would
// join them into one number ("1.a" with a = 2 is no 1.2): it stands apart by
// its product sign. So it does after blanks that follow a decimal sign,
// which the reader reads across as it reads the digits beside them ("0. a"
// and "2 . a" are no 0.2 and 2.2), and where the value is negative, whose
// minus would subtract it ("2.b" with b = -3 is no 2 - 3).
void LinearWriter::_separateConstantValue(Frame& frame)
{
    const int start = frame.tokenStart;
    if (start <= 0 || start >= m_out.size())
        return;
    const auto decimalSign = [this](QChar c) { return c == QLatin1Char('.') || c == _locale().decimalSign; };
    const auto joins = [&decimalSign](QChar c) { return c.isDigit() || decimalSign(c); };
    int written = start;
    while (written > 0 && m_out.at(written - 1) == QLatin1Char(' '))
        --written;
    const bool blank = written < start;
    const QChar first = m_out.at(start);
    if (written == 0 || !(blank ? decimalSign(m_out.at(written - 1)) : joins(m_out.at(written - 1)))
        || !(joins(first) || first == QLatin1Char('-')))
        return;
    const QLatin1String sign(blank ? "* " : "*");
    m_out.insert(start, sign);
    frame.tokenStart += sign.size();
}

void LinearWriter::_endDisplayToken(Frame& frame)
{
    if (!frame.factor && holdsConstantValue(frame.token))
        _separateConstantValue(frame);
    if (frame.factor && _needsProductSign(frame)) {
        // Where the sign was typed; else right before the factor, with a
        // blank after it where one stands before it ("2 * 3" for "a b").
        const bool typed = frame.typedSign >= 0;
        const int at = typed ? frame.typedSign : frame.tokenStart;
        const bool blankBefore = !typed && at > 0 && m_out.at(at - 1) == QLatin1Char(' ');
        const QLatin1String sign(blankBefore ? "* " : "*");
        m_out.insert(at, sign);
        frame.tokenStart += sign.size();
    }
    frame.typedSign = -1;
    frame.factor = false;
    frame.previousStart = frame.tokenStart;
    frame.previousEnd = m_out.size();
    frame.previousMixed = false;
}

// Writes a typed product sign that is still to be written, at the place it
// was typed.
void LinearWriter::_writeTypedSign(Frame& frame)
{
    if (frame.typedSign < 0)
        return;
    m_out.insert(frame.typedSign, QLatin1Char('*'));
    if (frame.tokenStart > frame.typedSign)
        ++frame.tokenStart;
    frame.typedSign = -1;
}

// Whether the factor just written needs a product sign before it to be read
// as the product of the factor before it and itself: asked of what meets at
// the junction, the numbers at the two ends, the typed sign, and the
// factor's first character.
bool LinearWriter::_needsProductSign(const Frame& frame)
{
    const Junction junction = _junction(frame);
    if (junction.first >= m_out.size() || _numbersTypedSideBySide(frame, junction.blank))
        return false;
    const RyEToken* endAfter = endNumber(frame.token, false);
    if (_constantValueMeetsNumber(frame, endAfter) || _typedSignAfterGroupEnd(frame, endAfter))
        return true;
    // A factor right after the divisor of a "÷", of whatever kind, would
    // leave the sign without one reading ("x ÷ 2x", "6 ÷ 2(1+2)"): the sign
    // typed before it stays.
    if (frame.typedSign >= 0 && !junction.blank && _isDivisor(frame))
        return true;
    const QChar c = m_out.at(junction.first);
    if (frame.previousMixed)
        return _signAfterMixedNumeral(frame, junction.blank, c, endAfter);
    return _signBeforeCharacter(frame, junction, c);
}

// Where the factor just written meets the one before it: its first
// character past blanks, the place a sign goes (where one was typed, else
// where the factor begins), and whether a blank stands between them.
LinearWriter::Junction LinearWriter::_junction(const Frame& frame) const
{
    Junction junction;
    junction.first = frame.tokenStart;
    while (junction.first < m_out.size() && m_out.at(junction.first) == QLatin1Char(' '))
        ++junction.first;
    junction.at = frame.typedSign >= 0 ? frame.typedSign : frame.tokenStart;
    junction.blank = junction.first > frame.tokenStart
        || (junction.at > 0 && junction.at <= m_out.size() && m_out.at(junction.at - 1) == QLatin1Char(' '));
    return junction;
}

// Two numbers typed side by side ("2 3") have no reading, and neither has
// their text: it stays as typed.
bool LinearWriter::_numbersTypedSideBySide(const Frame& frame, bool blank)
{
    const RyEToken* token = frame.token;
    return blank && frame.typedSign < 0 && frame.previous && frame.previous->type == TK_NUMBER && token
        && token->type == TK_NUMBER && !holdsConstantValue(frame.previous) && !holdsConstantValue(token);
}

// A constant's value that meets a number across the operands' ends
// ("x²/m 4y²/9" with m = 1.5) is a product, written with its sign:
// "(x^(2))/(1.5) (4y^(2))/(9)" would be numbers side by side.
bool LinearWriter::_constantValueMeetsNumber(const Frame& frame, const RyEToken* endAfter)
{
    if (frame.previousMixed || !endAfter)
        return false;
    // What the text writes before ends with a number also where a root is
    // written as a power of its radicand: "(2)/(x^((1)/3))" ends with the
    // index.
    const RyEToken* endBefore = endNumber(frame.previous, true);
    if (!endBefore)
        endBefore = displayedEndNumber(frame.previous);
    return endBefore && (holdsConstantValue(endBefore) || holdsConstantValue(endAfter));
}

// The token whose text ends what `token` writes: itself, or for a group
// written without its own marks the last token written inside it.
const RyEToken* lastWrittenThroughGroups(const RyEToken* token)
{
    for (int depth = 0; token && token->type == TK_BRACKETS && depth < 64; ++depth)
        token
            = bracketKind(token->text) == BracketKind::Logical ? writtenEnd(token->firstList, true) : nullptr;
    return token;
}

// Whether what `token` writes ends with an exponent: a power's or a root's,
// which is written as a power.
bool endsWithExponent(const RyEToken* token)
{
    const RyEToken* last = lastWrittenThroughGroups(token);
    return last && (last->type == TK_POWER || last->type == TK_ROOT);
}

// A typed product sign stays before a number that begins the factor after
// a number ending a group written in brackets (an exponent, a radicand, a
// denominator), a division sign's divisor or a factorial: without the sign
// "x^((1)/3)(3)/(4)", "(x)/(2)(3)/(4)", "x ÷ 2(3)/(4)" and "x ÷ 2!(3)/(4)"
// have no reading.
bool LinearWriter::_typedSignAfterGroupEnd(const Frame& frame, const RyEToken* endAfter)
{
    if (frame.typedSign < 0 || !endAfter || frame.previousMixed)
        return false;
    if (displayedEndNumber(frame.previous) && (frame.previous->type != TK_NUMBER || _isDivisor(frame)))
        return true;
    return isFactorialSign(lastWrittenThroughGroups(frame.previous));
}

// Whether `c` begins a number, or its minus.
bool LinearWriter::_startsNumber(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == _locale().decimalSign || c == QLatin1Char('-');
}

// A mixed numeral is written as typed, "2 3/4": a factor right after it
// would be its denominator's, and a number typed after its product sign or
// a constant's value would stand beside it after a blank ("2 3/4 2" has no
// reading, as typed so).
bool LinearWriter::_signAfterMixedNumeral(const Frame& frame, bool blank, QChar c, const RyEToken* endAfter)
{
    return !blank || (_startsNumber(c) && (frame.typedSign >= 0 || holdsConstantValue(endAfter)));
}

// The sign the factor's first character `c` asks for after what was
// written before it.
bool LinearWriter::_signBeforeCharacter(const Frame& frame, const Junction& junction, QChar c)
{
    // Digits after a number join it or stand beside it, after a letter or a
    // bracket they are its power ("x2" is x²); a minus would subtract.
    if (_startsNumber(c))
        return true;
    // "E" after digits is read as their power of ten; after a letter it is
    // Euler's number, a factor as typed ("sin xE" is sin(x·e)).
    if (c == QLatin1Char('E')) {
        int end = junction.at;
        while (end > 0 && m_out.at(end - 1) == QLatin1Char(' '))
            --end;
        const QChar before = end > 0 ? m_out.at(end - 1) : QChar();
        return before.isDigit() || before == QLatin1Char('.') || before == _locale().decimalSign;
    }
    // A constant's value in brackets after a power's exponent (or a root's,
    // which is written as a power) would be read with that exponent
    // ("x^(2)(0.5)/(x)" for x²d/x with d = 0.5), and a
    // fraction whose numerator is a number has no reading there
    // ("x^(2)(3)/(4)" for x^2*3/4). The bracket is the fraction's own where
    // a number is written first: a group in typed brackets is written as
    // itself. Without a typed sign the numbers stand side by side,
    // "x^2 1/2", which has no reading and stays so.
    if (c == QLatin1Char('(') && endsWithExponent(frame.previous)) {
        const RyEToken* numeral = firstWritten(frame.token);
        if (holdsConstantValue(numeral) || (frame.typedSign >= 0 && numeral && numeral->type == TK_NUMBER))
            return true;
    }
    switch (operandEnd(frame.previous)) {
    case OperandEnd::BareArgument:
        return !junction.blank;
    case OperandEnd::NumberArgument:
        return c.isLetter();
    case OperandEnd::Other:
        break;
    }
    return false;
}

const RyEToken* LinearWriter::_writtenBeforePrevious(const Frame& frame)
{
    if (!frame.list || !frame.previous)
        return nullptr;
    // The token being begun is at next - 1; blanks are never written.
    const RyETokenList& list = *frame.list;
    int i = frame.next - 2;
    while (i >= 0 && list.tokens.at(i) != frame.previous)
        --i;
    do
        --i;
    while (i >= 0 && list.tokens.at(i) && isBlank(list.tokens.at(i)->type));
    return i >= 0 ? list.tokens.at(i) : nullptr;
}

bool LinearWriter::_isDivisor(const Frame& frame)
{
    return isDivisionSign(_writtenBeforePrevious(frame));
}

bool LinearWriter::_raisesFunction(const Frame& frame)
{
    if (!frame.previous || frame.previous->type != TK_POWER)
        return false;
    const RyEToken* before = _writtenBeforePrevious(frame);
    return before && before->type == TK_FUNCTION;
}

bool LinearWriter::_writeApart(const RyEToken& group)
{
    LinearWriter part(m_out, m_form, m_symbolText, m_hideMultiply);
    part.write(group, false);
    return part.numbersSideBySide();
}

bool LinearWriter::_writeApart(const RyETokenList& numerator, const RyETokenList* denominator)
{
    LinearWriter part(m_out, m_form, m_symbolText, m_hideMultiply);
    part.write(numerator, false);
    if (denominator) {
        m_out += QLatin1Char('/');
        part.write(*denominator, false);
    }
    return part.numbersSideBySide();
}

void LinearWriter::_appendNumber(const QString& text)
{
    const QChar decimalSign = _locale().decimalSign;
    const int start = m_out.size();
    m_out += text;
    if (decimalSign != QLatin1Char('.')) {
        QChar* written = m_out.data() + start;
        for (int i = 0; i < text.size(); ++i) {
            if (written[i] == QLatin1Char('.'))
                written[i] = decimalSign;
        }
    }
}

// A root whose index came out empty or as "()" is a square root. In the
// display form an index of blanks only (the parser gives a root without a
// typed index a blank) is empty too: "x^((1)/ )" would be no root at all.
void LinearWriter::_fixRootIndex(int mark)
{
    if (m_form == Display && QStringView(m_out).mid(mark).trimmed().isEmpty())
        m_out.truncate(mark);
    const int length = m_out.size() - mark;
    if (length == 0)
        m_out += QLatin1String("(2)");
    else if (length == 2 && m_out.at(mark) == QLatin1Char('(') && m_out.at(mark + 1) == QLatin1Char(')'))
        m_out.insert(mark + 1, QLatin1Char('2'));
}

// Which token is written how: a token without child lists is written at
// once (_writeLeaf); a token with child lists is resumed after each of them
// by the step that says its rule.
const RyETokenList* LinearWriter::_resume(Frame& frame)
{
    const RyEToken& token = *frame.token;
    const int step = frame.step++;
    switch (token.type) {
    case TK_POWER:
        return _resumePower(token, step);
    case TK_SQRT:
        return _resumeSquareRoot(token, step);
    case TK_ROOT:
        return _resumeRootAsPower(frame, step);
    case TK_SUBSCRIPT:
        return _resumeSubscript(frame, step);
    case TK_ARC:
        return step == 0 ? _into(QLatin1String("arc"), token.firstList) : nullptr;
    case TK_PARAMETER:
        return step == 0 ? &token.firstList : nullptr;
    case TK_COLUMN: {
        // The first row only, in the brackets the flat form reads it in: in
        // one pair a letter alone after a letter would be a name called,
        // "y*(x)" for the column "y*x&2".
        const bool display = m_form == Display;
        return step == 0 ? _into(QLatin1String(display ? "((" : "("), token.firstList)
                         : _done(QLatin1String(display ? "))" : ")"));
    }
    case TK_LONGDIV:
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        return _resumeQuotient(token, step);
    case TK_BRACKETS:
        return _resumeGroup(frame, step);
    case TK_CODEDRAW2:
        frame.step = step;
        return _resumeCodeDraw(frame);
    case TK_PERMUTATION:
        frame.step = step;
        return _resumePermComb(frame, QLatin1String("permutation"));
    case TK_COMBINATION:
        frame.step = step;
        return _resumePermComb(frame, QLatin1String("combination"));
    default:
        _writeLeaf(frame, token);
        return nullptr;
    }
}

// The tokens that are written as a text of their own, the same wherever they
// stand; null where a token is no such sign.
struct SignText {
    RyETokenTypes type;
    const char* flat;
    const char* display;
};

constexpr SignText SignTexts[] = {
    // Written as nothing: an empty token, marks that lay the line out, a
    // matrix's and a delta's marks.
    { TK_ERROR, "", "" },
    { TK_NOSPACE, "", "" },
    { TK_TAB, "", "" },
    { TK_MATRIX, "", "" },
    { TK_DELTA, "", "" },
    { TK_EQUATIONMARKER, "", "" },
    // The logical brackets group for the flat form's readers alone.
    { TK_OPENLOGICAL, "(", "" },
    { TK_CLOSELOGICAL, ")", "" },
    { TK_OPEN, "(", "(" },
    { TK_CLOSE, ")", ")" },
    { TK_ADD, "+", "+" },
    { TK_SUBTRACT, "-", "-" },
    { TK_MULTIPLY, "*", "*" },
    { TK_EQUAL, "=", "=" },
    { TK_GREATER, ">", ">" },
    { TK_LESS, "<", "<" },
    { TK_ABS, "|", "|" },
    { TK_ROOTBASE, "TK_ROOTBASE", "TK_ROOTBASE" },
    { TK_MODIFIER, "TK_MODIFIER", "TK_MODIFIER" },
};

constexpr std::array<const SignText*, RyETokenTypeCount> signTextsByType()
{
    std::array<const SignText*, RyETokenTypeCount> byType {};
    for (const SignText& sign : SignTexts)
        byType[sign.type] = &sign;
    return byType;
}

constexpr std::array<const SignText*, RyETokenTypeCount> signTexts = signTextsByType();

void LinearWriter::_writeLeaf(const Frame& frame, const RyEToken& token)
{
    const bool display = m_form == Display;
    if (isValidType(token.type)) {
        if (const SignText* sign = signTexts[token.type]) {
            _write(QLatin1String(display ? sign->display : sign->flat));
            return;
        }
    }
    switch (token.type) {
    case TK_NUMBER:
        _writeNumber(token);
        return;
    case TK_FUNCTION:
    case TK_UNIT:
    case TK_RAW:
    case TK_ARCSINCOSTAN:
    case TK_GREEK:
        _writeName(token);
        return;
    case TK_VARIABLE:
    case TK_ABVECTOR:
    case TK_LCVECTOR:
    case TK_IVRIGHT:
    case TK_IVLEFT:
    case TK_IVBOTH:
    case TK_WHOLENUMBER:
        m_out += token.text;
        return;
    case TK_DEGREE:
    case TK_SYMBOL:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_EQUATIONNUMBER:
    case TK_SPACEDSYMBOL:
        _writeSymbol(frame, token);
        return;
    case TK_QUOTED:
    case TK_SPACEDCOLON:
    case TK_SPACE:
    case TK_SEPARATOR:
    case TK_DIVIDE:
        _writeTypedMark(frame, token);
        return;
    default:
        m_out += QLatin1String("TK_CONFUSED");
        return;
    }
}

// A number as typed; the display form writes it with the locale's decimal
// sign. A constant's value is written as it reads back: a value that is more
// than one number in brackets of its own ("x + (sqrt(2))^(2)"), unless it
// stands alone where brackets are written around it ("x^(1/3)").
void LinearWriter::_writeNumber(const RyEToken& token)
{
    if (m_form != Display) {
        m_out += token.text;
        return;
    }
    const bool bracketed = isCompoundValue(&token) && !_bracketedAlone(token);
    if (bracketed)
        m_out += QLatin1Char('(');
    _appendNumber(token.text);
    if (bracketed)
        m_out += QLatin1Char(')');
}

bool LinearWriter::_bracketedAlone(const RyEToken& token) const
{
    // Up through the logical groups that hold the token alone and write no
    // marks, to the token whose list it stands alone in.
    const RyEToken* alone = &token;
    for (int level = m_stack.size() - 1; level >= 1; --level) {
        const RyETokenList* list = m_stack.at(level).list;
        const Frame& outer = m_stack.at(level - 1);
        const RyEToken* around = outer.token;
        if (!list || !around || writtenEnd(*list, false) != alone || writtenEnd(*list, true) != alone)
            return false;
        const bool first = list == &around->firstList;
        switch (around->type) {
        case TK_POWER:
        case TK_SQRT:
        case TK_COLUMN:
            return first;
        case TK_FRACTION:
        case TK_SMALLFRACTION:
            return first || list == &around->secondList;
        case TK_ROOT:
        case TK_SUBSCRIPT:
            // A constant's value more than a number needs brackets as a
            // base, which these write around it.
            return first;
        case TK_BRACKETS: {
            // Decided when the group began.
            switch (outer.marks) {
            case GroupMarks::Round:
                return true;
            case GroupMarks::Typed:
                return around->text.front() == QLatin1Char('(') && around->text.back() == QLatin1Char(')');
            case GroupMarks::None:
                alone = around; // a group written as what it holds
                break;
            default:
                return false;
            }
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

// The names of functions, units and Greek letters, and raw text.
void LinearWriter::_writeName(const RyEToken& token)
{
    const bool display = m_form == Display;
    switch (token.type) {
    case TK_ARCSINCOSTAN: {
        const QString name = token.InverseOf();
        const char* inverse = inverseFunctionName(name);
        if (display) {
            m_out += QLatin1String("arc");
            m_out += name;
        } else if (inverse) {
            m_out += QLatin1String(inverse);
        } else {
            // A function without an inverse keeps its raised minus one,
            // which no evaluator reads: "arc" before it would make a
            // product of letters with the function ("arcabs").
            m_out += name;
            m_out += QStringLiteral("\u207B\u00B9");
        }
        return;
    }
    case TK_GREEK:
        if (token.text == QLatin1String("p") && display)
            m_out += QLatin1String("pi");
        else if (token.text == QLatin1String("p"))
            m_out += QChar(0x03C0);
        else if (display && token.text == QLatin1String("q"))
            m_out += QLatin1String("th");
        else
            m_out += token.text;
        return;
    default:
        // A division sign left without one reading is written as "÷", which
        // no evaluator reads: as a "/" it would be read.
        if (!display && isUnreadDivisionSign(token)) {
            m_out += QChar(DivisionSignCharacter);
            return;
        }
        m_out += token.text;
        return;
    }
}

// Symbols, written by the character a table gave them.
void LinearWriter::_writeSymbol(const Frame& frame, const RyEToken& token)
{
    switch (token.type) {
    case TK_DEGREE:
        // A degree mark that no table gave a sign ("`" under the function
        // preset) is written as typed: dropped, "sin 90`" would be the sine
        // of 90 radians.
        m_out += token.secondText.isEmpty() ? token.text : token.secondText;
        return;
    case TK_SPACEDSYMBOL:
        m_out += (m_form == Display ? m_symbolText : frame.forExecution) ? token.text : token.secondText;
        return;
    default:
        m_out += token.secondText;
        return;
    }
}

// Marks typed between operands that the readers of the two forms take
// differently: quoted text, a spaced colon, a blank, the separator of
// arguments and a division sign.
void LinearWriter::_writeTypedMark(const Frame& frame, const RyEToken& token)
{
    const bool display = m_form == Display;
    switch (token.type) {
    case TK_QUOTED:
        // The parser keeps the quotation marks in the text. A full stop
        // beside a number ("0.5.", "1..2") is written as itself, which no
        // evaluator reads after a number with a decimal point: left out,
        // "1..2" would read as 1.2.
        if (display || !frame.forExecution || token.text == QLatin1String("."))
            m_out += token.text;
        return;
    case TK_SPACEDCOLON:
        // The execute text keeps the spaced colon as typed, which no
        // evaluator reads: left out, "x :2" would read as x2.
        if (display || !frame.forExecution)
            m_out += QLatin1Char('"');
        m_out += token.text;
        if (display || !frame.forExecution)
            m_out += QLatin1Char('"');
        return;
    case TK_SPACE:
        if (display)
            m_out += QLatin1Char(' ');
        return;
    case TK_SEPARATOR:
        m_out += _locale().argumentSeparator;
        return;
    default: // TK_DIVIDE
        // The display form keeps a "÷" as typed: read again as "/" it would
        // build a fraction.
        if (display && isDivisionSign(&token))
            m_out += token.text;
        else
            m_out += QLatin1Char('/');
        return;
    }
}

// A power: the display form writes its exponent in brackets, which the
// reader takes whole.
const RyETokenList* LinearWriter::_resumePower(const RyEToken& token, int step)
{
    const bool display = m_form == Display;
    if (step == 0)
        return _into(QLatin1String(display ? "^(" : "^"), token.firstList);
    return _done(QLatin1String(display ? ")" : ""));
}

// A square root, its radicand in brackets in the display form.
const RyETokenList* LinearWriter::_resumeSquareRoot(const RyEToken& token, int step)
{
    const bool display = m_form == Display;
    // A power on the root sign itself ("sqrt^2 x") took the place of the
    // radicand: the flat form writes the sign as itself, which no evaluator
    // reads, rather than a root of the power.
    if (step == 0 && !display && token.firstList.TokenAt(0) == TK_POWER) {
        m_out += QChar(0x221A);
        return &token.firstList;
    }
    if (step == 0)
        return _into(QLatin1String(display ? "sqrt(" : "sqrt"), token.firstList);
    return _done(QLatin1String(display ? ")" : ""));
}

// A root of an index, written as the power of its radicand: the display form
// keeps the radicand whole in brackets, "∛(x − 1)" is (x - 1)^((1)/(3)),
// never x - 1^((1)/(3)). Logical brackets are not written there.
const RyETokenList* LinearWriter::_resumeRootAsPower(Frame& frame, int step)
{
    const RyEToken& token = *frame.token;
    if (step == 0) {
        frame.bracketed = m_form == Display && needsBracketsAsBase(token.firstList);
        return frame.bracketed ? _into(QLatin1String("("), token.firstList) : &token.firstList;
    }
    if (step == 1) {
        if (frame.bracketed)
            m_out += QLatin1Char(')');
        m_out += QLatin1String("^((1)/");
        frame.mark = m_out.size();
        return &token.secondList;
    }
    _fixRootIndex(frame.mark);
    return _done(QLatin1String(")"));
}

// A subscript: the display form's subscripts follow their base directly (the
// backslashes go): a base of more than one number or letter is lowered with
// "_" and kept whole in brackets, log_((1)/(3))(x), as it is typed.
const RyETokenList* LinearWriter::_resumeSubscript(Frame& frame, int step)
{
    const RyEToken& token = *frame.token;
    if (step == 0)
        frame.bracketed = m_form == Display && needsBracketsAsBase(token.firstList);
    if (frame.bracketed)
        return step == 0 ? _into(QLatin1String("_("), token.firstList) : _done(QLatin1String(")"));
    if (step == 0)
        return _into(QLatin1String("\\"), token.firstList);
    return nullptr;
}

// A fraction, as the quotient of its two parts; in the display form each
// part in brackets. A long division is written as its quotient.
const RyETokenList* LinearWriter::_resumeQuotient(const RyEToken& token, int step)
{
    if (token.type == TK_LONGDIV) {
        if (step == 0)
            return &token.firstList;
        return step == 1 ? _into(QLatin1String("/"), token.secondList) : nullptr;
    }
    if (step == 0)
        return token.firstList.isEmpty() ? nullptr : _into(QLatin1String("("), token.firstList);
    if (step == 1)
        return _into(QLatin1String(m_form == Display ? ")/(" : "/"), token.secondList);
    return _done(QLatin1String(")"));
}

// Whether typed marks are brackets of two kinds, "{,)" or "[,)".
bool bracketsOfTwoKinds(const QString& marks)
{
    static const QString openers = QStringLiteral("([{");
    static const QString closers = QStringLiteral(")]}");
    const int opener = openers.indexOf(marks.front());
    const int closer = closers.indexOf(marks.back());
    return opener >= 0 && closer >= 0 && opener != closer;
}

bool isRoundPair(const QString& marks)
{
    return marks.front() == QLatin1Char('(') && marks.back() == QLatin1Char(')');
}

// Whether a group holds one number and nothing else but its sign and
// blanks.
bool holdsNumberAlone(const RyETokenList& list)
{
    int numbers = 0;
    for (const RyEToken* token : list) {
        if (token->type == TK_NUMBER)
            ++numbers;
        else if (token->type != TK_SUBTRACT && token->type != TK_SPACE && token->type != TK_NOSPACE)
            return false;
    }
    return numbers == 1;
}

// The marks of a bracket group: bars and whole-part brackets as the form's
// readers take them, typed brackets as typed, and brackets where a reading
// needs a group that none were typed for: around a function's argument that
// does not read back whole without them, around the operand of a factorial,
// and around marks that are no pair.
GroupMarks LinearWriter::_groupMarks(const Frame& frame, const RyEToken& token) const
{
    const bool display = m_form == Display;
    const QString& marks = token.text;
    const BracketKind kind = bracketKind(marks);
    if (kind == BracketKind::Bars)
        return GroupMarks::Bars;
    if (kind == BracketKind::DoubleSquare)
        return GroupMarks::DoubleSquare;
    if (!display)
        return GroupMarks::Round;
    // The marks drawn are the text's own characters; a logical pair has
    // none, but the display form writes one that a factorial sign follows,
    // whose operand it is: "x²!" is shown (x^(2))!.
    const bool typedMarks = kind == BracketKind::Typed && !marks.isEmpty();
    // Marks that are no pair, a group typed open and never closed ("(,"
    // for "((x"), one closed and never opened, or a bar against a bracket
    // ("|,)"), group what they hold and nothing more, as round brackets do:
    // the display form writes them so, closed, so that what is written after
    // the group (a root's power, the closing marks of the groups around it)
    // stays outside it, as the typed text reads.
    // So do marks of two kinds ("{,)"), and a square bracket or a brace
    // around a number alone ("[2]", as a constant's value makes one), which
    // a reader takes for an interval its decimal comma cut.
    const bool unpaired = typedMarks
        && (marks.front() == QLatin1Char(',') || marks.back() == QLatin1Char(',')
            || marks.front() == QLatin1Char('|') || marks.back() == QLatin1Char('|')
            || bracketsOfTwoKinds(marks) || (!isRoundPair(marks) && holdsNumberAlone(token.firstList)));
    const bool factorialOperand = kind == BracketKind::Logical && frame.list
        && frame.next < frame.list->count() && isFactorialSign(frame.list->tokens.at(frame.next))
        && needsBracketsAsBase(token.firstList);
    // So does a function's argument, unless it reads back whole without them
    // ("sin 2x").
    const bool argument = kind == BracketKind::Logical && frame.list
        && isFunctionArgument(*frame.list, frame.next - 1)
        && !writtenBareArgument(*frame.list, frame.next - 1);
    if (factorialOperand || argument || unpaired)
        return GroupMarks::Round;
    return typedMarks ? GroupMarks::Typed : GroupMarks::None;
}

// A bracket group, with the marks _groupMarks gives it.
const RyETokenList* LinearWriter::_resumeGroup(Frame& frame, int step)
{
    const RyEToken& token = *frame.token;
    const bool display = m_form == Display;
    if (step == 0)
        frame.marks = _groupMarks(frame, token);
    const bool opening = step == 0;
    switch (frame.marks) {
    case GroupMarks::None:
        break;
    case GroupMarks::Round:
        m_out += QLatin1Char(opening ? '(' : ')');
        break;
    case GroupMarks::Typed:
        m_out += opening ? token.text.front() : token.text.back();
        break;
    case GroupMarks::Bars:
        m_out += display ? QLatin1String(opening ? "|[" : "]|") : QLatin1String(opening ? "(abs(" : "))");
        break;
    case GroupMarks::DoubleSquare:
        m_out += display ? QLatin1String(opening ? "[|" : "|]") : QLatin1String(opening ? "(gint(" : "))");
        break;
    }
    return opening ? &token.firstList : nullptr;
}

// text ( lower , upper ) operand: the limits only when there is a lower one,
// the upper one not for "lim"; the operand only in the display form.
const RyETokenList* LinearWriter::_resumeCodeDraw(Frame& frame)
{
    const RyEToken& token = *frame.token;
    const bool display = m_form == Display;
    for (;;) {
        switch (frame.step) {
        case 0:
            m_out += token.text;
            if (!token.firstList.isEmpty()) {
                frame.step = 1;
                return _into(QLatin1String("("), token.firstList);
            }
            frame.step = 3;
            break;
        case 1:
            if (!token.secondList.isEmpty() && token.text != QLatin1String("lim")) {
                m_out += _separator(display);
                frame.step = 2;
                return &token.secondList;
            }
            frame.step = 2;
            break;
        case 2:
            m_out += QLatin1String(display ? ") " : ")");
            frame.step = 3;
            break;
        case 3:
            frame.step = 4;
            if (display && !token.thirdList.isEmpty())
                return &token.thirdList;
            return nullptr;
        default:
            return nullptr;
        }
    }
}

// name ( n , r ): n from the second child list, r from the first.
const RyETokenList* LinearWriter::_resumePermComb(Frame& frame, QLatin1String name)
{
    const RyEToken& token = *frame.token;
    switch (frame.step++) {
    case 0:
        m_out += name;
        if (token.secondList.isEmpty())
            return nullptr;
        return _into(QLatin1String("("), token.secondList);
    case 1:
        if (!token.firstList.isEmpty()) {
            m_out += _separator(m_form == Display);
            return &token.firstList;
        }
        return _done(QLatin1String(")"));
    case 2:
        return _done(QLatin1String(")"));
    default:
        return nullptr;
    }
}

// Room for the text of a tree parsed from `sourceLength` characters: the
// flat form adds brackets around most groups.
int expectedLength(int sourceLength)
{
    return 2 * sourceLength + 16;
}

// The flat or display text of a token or a list, in one text reserved for
// a tree parsed from `sourceLength` characters.
template <class Node> RyExecuteText flatReading(const Node& node, int sourceLength, bool forExecution)
{
    QString text;
    text.reserve(expectedLength(sourceLength));
    LinearWriter writer(text, LinearWriter::Flat);
    writer.write(node, forExecution);
    return { std::move(text), !writer.numbersSideBySide() };
}

template <class Node> QString flatText(const Node& node, int sourceLength, bool forExecution)
{
    return flatReading(node, sourceLength, forExecution).text;
}

template <class Node>
QString displayText(const Node& node, int sourceLength, bool symbolText, bool hideMultiply)
{
    QString out;
    out.reserve(expectedLength(sourceLength));
    LinearWriter writer(out, LinearWriter::Display, symbolText, hideMultiply);
    writer.write(node, false);
    return out;
}

} // namespace

bool isImplicitProduct(RyETokenTypes previous, RyETokenTypes current)
{
    return impliesProduct(previous, current);
}

QString RyEToken::GetFlatString(bool forExecution) const
{
    return flatText(*this, text.size(), forExecution);
}

QString RyEToken::GetDisplayString(bool symbolText, bool hideMultiply) const
{
    return displayText(*this, text.size(), symbolText, hideMultiply);
}

QString RyETokenList::GetFlatString(bool forExecution) const
{
    return flatText(*this, count(), forExecution);
}

QString RyETokenList::GetDisplayString(bool symbolText, bool hideMultiply) const
{
    return displayText(*this, count(), symbolText, hideMultiply);
}

QString RyEquation6::GetFlatString() const
{
    return flatText(rootList, sourceText.size(), false);
}

RyExecuteText RyEquation6::GetExecuteText(bool expandMinus) const
{
    RyExecuteText reading = flatReading(rootList, sourceText.size(), true);
    rewriteFunctionPowers(reading.text);
    rewriteLogarithmBases(reading.text);
    // A subscript mark left over is a logarithm's base with no argument
    // after it: its group was never closed and holds the rest of the line
    // ("log_(x + 1"). No evaluator reads the mark, and without it the base
    // would be read as the argument.
    if (reading.text.contains(QLatin1Char('\\')))
        reading.whole = false;
    if (expandMinus)
        expandMinusSigns(reading.text);
    return reading;
}

QString RyEquation6::GetDisplayString(bool symbolText, bool hideMultiply) const
{
    QString out = displayText(rootList, sourceText.size(), symbolText, hideMultiply);
    // Under the function preset a subscript follows its base directly.
    if (equationOptions.Subscripts)
        if (out.contains(QLatin1Char('\\')))
            out.remove(QLatin1Char('\\'));
    return out;
}

QString Substitute(const QString& text, RyConstantSet* constants, EquationProducts preset)
{
    if (!constants)
        return text;
    RyEOptions options(preset);
    options.QuotedText = true;
    RyEquation6 equation;
    equation.Set(text, options);
    equation.Substitute(constants);
    return equation.GetDisplayString(false, true);
}
