#include "function/ExecuteTextTokenizer.h"

#include "core/RyLocaleInfo.h"
#include "core/TypedNumber.h"
#include "function/TokenSets.h"

#include <algorithm>

namespace
{

// Character classes of the execute-text scanner. A token collects characters
// of one class; where the class changes, the token is finished.
enum CharacterClass {
    NumberClass = 0, // 0-9 and "."
    OperatorClass = 1, // + * / ^ ! ~ , ; × ≠ ±
    LetterClass = 2, // the letters that stand alone: X T Y R A B C D M E I Z S, and π
    NameClass = 3, // everything else: code letters, other letters, Greek letters, ":"
    EndClass = 4, // the end of the text or a NUL, and the empty token at the start
    OpeningClass = 5,
    ClosingClass = 6,
    MinusClass = 7,
    RelationClass = 8, // > = < ≥ ≤
};

int characterClass(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || u == '.')
        return NumberClass;
    switch (u) {
    case '+':
    case '*':
    case '/':
    case '^':
    case '!':
    case '~':
    case ',':
    case ';':
    case 0x00D7:
    case 0x2260:
    case 0x00B1:
        return OperatorClass;
    case 'X':
    case 'T':
    case 'Y':
    case 'R':
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'M':
    case 0x03A0: // π, upper-cased with the text
    case 'E':
    case 'I':
    case 'Z':
    case 'S':
        return LetterClass;
    case 0:
        return EndClass;
    case '(':
        return OpeningClass;
    case ')':
        return ClosingClass;
    case '-':
        return MinusClass;
    case '>':
    case '=':
    case '<':
    case 0x2265:
    case 0x2264:
        return RelationClass;
    default:
        return NameClass;
    }
}

// Whether a number token has one reading: digits with at most one decimal
// point ("2.", ".5"), a minus before them for a sign. A lone "." or a
// blank between digits has none, nor has "1.2.3".
bool isPlainNumber(const QString& token)
{
    bool digit = false;
    bool point = false;
    for (int i = 0; i < token.size(); ++i) {
        const QChar c = token.at(i);
        if (c.isDigit())
            digit = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c != QLatin1Char('-') || i != 0)
            return false;
    }
    return digit;
}

// -1 for < and ≤, 1 for > and ≥, 0 for = and ≠.
int relationDirection(RyOpCode op)
{
    return op == OP_LESS || op == OP_LESSEQUAL ? -1 : op == OP_GREATER || op == OP_GREATEREQUAL ? 1 : 0;
}

// Whether the token is a plus sign where an expression begins after "(" or
// a relation: it has one reading, no sign at all, and is not written, so
// that "(+x)" is not read as a sum with nothing. The compile writes ± as
// "+SIGN*", which puts one wherever a ± begins an expression. At the start of
// the text it is kept: it reads as a sum with nothing there too, and the
// parts of a point entry tell adding (+2<1,2>) by it.
bool isUnaryPlus(const QString& token, const RyExecArray& out)
{
    if (token.size() != 1 || token.at(0) != QLatin1Char('+') || out.execs.isEmpty())
        return false;
    const RyOpCode previous = out.execs.last().op;
    return previous == OP_OPEN || previous == OP_EQUAL || previous == OP_NOTEQUAL
        || relationDirection(previous) != 0;
}

} // namespace

RyWrittenRole WrittenRole(RyOpCode op)
{
    switch (op) {
    case OP_X:
    case OP_Y:
    case OP_Z:
    case OP_R:
    case OP_T:
    case OP_THETA:
    case OP_PHI:
    case OP_K:
    case OP_S:
    case OP_NUMBER:
    case OP_PI:
    case OP_E:
    case OP_I:
    case OP_F:
    case OP_SIGN:
        return RyWrittenRole::Operand;
    case OP_SIN:
    case OP_COS:
    case OP_TAN:
    case OP_ASIN:
    case OP_ACOS:
    case OP_ATAN:
    case OP_ABS:
    case OP_GINT:
    case OP_EXP:
    case OP_LN:
    case OP_LOG:
    case OP_LOGBASE:
    case OP_SQRT:
    case OP_COSH:
    case OP_SINH:
    case OP_TANH:
    case OP_SEC:
    case OP_COSEC:
    case OP_COT:
    case OP_CIS:
    case OP_NORMAL:
    case OP_SGN:
    case OP_ASEC:
    case OP_ACOSEC:
    case OP_ACOT:
    case OP_ASINH:
    case OP_ACOSH:
    case OP_ATANH:
        return RyWrittenRole::Function;
    case OP_MULTIPLY:
    case OP_DIVIDE:
    case OP_ADD:
    case OP_SUBTRACT:
    case OP_POWER:
        return RyWrittenRole::Operator;
    case OP_FACTORIAL:
        return RyWrittenRole::Factorial;
    case OP_OPEN:
        return RyWrittenRole::Opening;
    case OP_CLOSE:
        return RyWrittenRole::Closing;
    default:
        if (op >= OP_A && op <= OP_M) // the constants a, b, c, d and m
            return RyWrittenRole::Operand;
        if (op == OP_EQUAL || op == OP_NOTEQUAL || relationDirection(op) != 0)
            return RyWrittenRole::Relation;
        // The separators ";" and ":" and the list comma belong between the
        // parts of an entry, which are compiled apart; "~" joins vectors,
        // which are not compiled as expressions.
        return RyWrittenRole::Unread;
    }
}

namespace
{

bool isListSign(RyOpCode op)
{
    return op == OP_COMMA || op == OP_SEPARATOR;
}

// Whether the instructions read as written, alone or, when `list` (they
// hold a list sign), as a list of such items (RyRawReading::whole).
bool readsAsWritten(const QVector<RyExec>& execs, bool list)
{
    const int count = execs.size();
    if (count == 0)
        return true;
    // <a, b>: angle brackets around a list, as a vector or an interval is
    // written, also paired with a round one ("<1, 2)"); anywhere else "<"
    // and ">" are relations.
    bool angleOpening = false;
    bool angleClosing = false;
    if (list && count > 2) {
        const RyOpCode first = execs.first().op;
        const RyOpCode last = execs.last().op;
        angleOpening = first == OP_LESS && (last == OP_GREATER || last == OP_CLOSE);
        angleClosing = last == OP_GREATER && (first == OP_LESS || first == OP_OPEN);
    }
    bool operandExpected = true;
    int depth = 0;
    int relations = 0;
    int direction = 0; // of the inequalities met so far
    bool equality = false; // an "=" or "≠" met
    RyOpCode previous = OP_END;
    for (int i = 0; i < count; ++i) {
        const RyOpCode op = execs.at(i).op;
        RyWrittenRole role = WrittenRole(op);
        if (i == 0 && angleOpening)
            role = RyWrittenRole::Opening;
        else if (i == count - 1 && angleClosing)
            role = RyWrittenRole::Closing;
        if (isListSign(op)) {
            // Each item of a list is an expression or an entry of its own;
            // ";" and ":" separate whole parts, outside every bracket.
            if (operandExpected || (op == OP_SEPARATOR && depth > 0))
                return false;
            operandExpected = true;
            relations = 0;
            direction = 0;
            equality = false;
            previous = OP_END;
            continue;
        }
        switch (role) {
        case RyWrittenRole::Operand:
            if (!operandExpected)
                return false; // two operands with nothing between them
            operandExpected = false;
            break;
        case RyWrittenRole::Function:
        case RyWrittenRole::Opening:
            if (!operandExpected)
                return false;
            if (role == RyWrittenRole::Opening)
                ++depth;
            break;
        case RyWrittenRole::Operator:
            // A sign is part of its number or a product by -1 (the
            // tokenizer's reading), a plus that begins an expression is not
            // written, or, first in the array or an item, adds to nothing;
            // any other operator needs an operand on its left.
            if (operandExpected && !(op == OP_ADD && previous == OP_END))
                return false;
            operandExpected = true;
            break;
        case RyWrittenRole::Relation: {
            // The sides of an entry stand outside every bracket; one "=" or
            // "≠" alone, or a chain of inequalities that all point one way
            // (a < y < b).
            if (operandExpected || depth > 0)
                return false;
            const int way = relationDirection(op);
            if (way == 0 ? relations > 0 : equality || (direction != 0 && way != direction))
                return false;
            equality = equality || way == 0;
            direction = way;
            ++relations;
            operandExpected = true;
            break;
        }
        case RyWrittenRole::Factorial:
            // n!! is read as a double factorial as often as (n!)!.
            if (operandExpected || previous == OP_FACTORIAL)
                return false;
            break;
        case RyWrittenRole::Closing:
            // An empty pair of brackets is where the equation engine marks a
            // missing operand.
            if (operandExpected || --depth < 0)
                return false;
            break;
        case RyWrittenRole::Unread:
            return false;
        }
        previous = op;
    }
    return !operandExpected && depth == 0;
}

} // namespace

RyOpCode Translate(const QString& token, RyUseFlags& flags)
{
    if (token.size() != 1)
        return OP_END;
    const ushort c = token.at(0).unicode();

    if (isCodeLetter(c)) {
        RyOpCode op = OP_END;
        bool found = false;
        for (const RyTokenSet& set : TokenSets) {
            if (set.code != c)
                continue;
            if (!found)
                op = set.op;
            found = true;
            if (set.angle)
                flags.usesTrig = true;
            if (set.op == OP_SGN)
                flags.usesSgn = true;
        }
        if (found)
            return op;
    }

    auto constant = [&flags](bool& flag, RyOpCode op) {
        flags.usesConstant = true;
        flag = true;
        return op;
    };
    // clang-format off
    switch (c) {
    case 'X': return OP_X;
    case 'Y': return OP_Y;
    case 'Z': return OP_Z;
    case 'R': return OP_R;
    case 'T': return OP_T;
    case 'S': return OP_S;
    case 0x03B8: case 0x0398: return OP_THETA; // θ Θ
    case 0x03C6: case 0x03A6: return OP_PHI; // φ Φ
    case 'A': return constant(flags.usesA, OP_A);
    case 'B': return constant(flags.usesB, OP_B);
    case 'C': return constant(flags.usesC, OP_C);
    case 'D': return constant(flags.usesD, OP_D);
    case 'M': return constant(flags.usesM, OP_M);
    case 'K': return constant(flags.usesK, OP_K);
    case 0x03C0: case 0x03A0: return OP_PI; // π Π
    case 'E': return OP_E;
    case 'I': return OP_I;
    case 'F': return OP_F;
    // "×" has one reading, the product the entry parser also reads it as.
    case '*': case 0x00D7: return OP_MULTIPLY;
    case '/': return OP_DIVIDE;
    case '+': return OP_ADD;
    case '-': return OP_SUBTRACT;
    case '^': return OP_POWER;
    case '!': return OP_FACTORIAL;
    case '~': return OP_TILDE;
    case '(': return OP_OPEN;
    case ')': return OP_CLOSE;
    case '=': return OP_EQUAL;
    case '>': return OP_GREATER;
    case 0x2265: return OP_GREATEREQUAL; // ≥
    case '<': return OP_LESS;
    case 0x2264: return OP_LESSEQUAL; // ≤
    case 0x2260: return OP_NOTEQUAL; // ≠
    case ';': case ':': return OP_SEPARATOR;
    case ',': return OP_COMMA;
    case 0x00B1: return OP_SIGN; // ±
    default: return OP_END;
    }
    // clang-format on
}

namespace
{

// The instructions of an execute text, as its characters give them.
RyRawReading readCharacters(QString text, RyExecArray& out)
{
    RyRawReading reading;
    RyUseFlags& flags = reading.uses;
    // The decimal sign first: with a decimal comma, "1,5;2" reads 1.5,2.
    const RyLocaleInfo locale;
    text.replace(locale.decimalSign, QLatin1Char('.'));
    text.replace(locale.argumentSeparator, QLatin1Char(','));
    text = text.toUpper();
    // Most names are in no text: looked for first, a replacement costs
    // nothing where there is none.
    for (const RyTokenSet& set : TokenSets) {
        const QLatin1String name(set.name);
        if (text.indexOf(name) >= 0)
            text.replace(name, QString(QChar(set.code)));
    }

    out.Reset();
    if (text.isEmpty())
        return reading;

    QString token;
    int tokenClass = EndClass;
    int classBeforeMinus = EndClass; // of the token before the minus being decided
    int previousClass = -1; // of the character before, which a blank takes over
    const int length = text.size();
    for (int i = 0; i <= length; ++i) {
        const QChar c = i < length ? text.at(i) : QChar(0);
        int k = characterClass(c);
        if (c == QLatin1Char(' ')) {
            if (previousClass < 0)
                continue; // a blank before anything else is ignored
            k = previousClass;
        }

        // Two letters in a row are a product; a letter after a name is part of it.
        if (k == LetterClass) {
            if (tokenClass == LetterClass) {
                out.AddExec(Translate(token, flags));
                out.AddExec(OP_MULTIPLY);
                token.clear();
            } else if (tokenClass == NameClass)
                k = NameClass;
        }
        previousClass = k;
        // A run of minuses is decided by the token before its first one; a
        // factorial sign ends an operand as a closing bracket does, so x!-2
        // is a difference.
        if (c == QLatin1Char('-') && tokenClass != MinusClass)
            classBeforeMinus = token == QLatin1String("!") ? ClosingClass : tokenClass;

        // Every operator character is a token of its own: no run of them has
        // a meaning ("**", "*+", "//" have none), and a factorial may stand
        // before any operator (x!+1, x!^2). What does not follow an operand
        // is refused when the instructions are checked (RyRawReading::whole).
        if ((k == tokenClass && k != OperatorClass) || tokenClass == EndClass) {
            if (k != EndClass)
                token += c;
            tokenClass = k;
            continue;
        }

        // The token is finished; unless told otherwise it is then replaced
        // by c alone.
        bool startNewToken = true;
        switch (tokenClass) {
        case NumberClass:
            if (isPlainNumber(token))
                out.AddExec(OP_NUMBER, double(EvaluateEx(token)));
            else
                out.AddExec(OP_END); // EvaluateEx would read "." as 0
            // "2X", "2(" and "2SIN" are products.
            if (k == LetterClass || k == NameClass || k == OpeningClass)
                out.AddExec(OP_MULTIPLY);
            break;
        case LetterClass:
            if (k == NameClass) {
                token += c;
                tokenClass = NameClass;
                startNewToken = false;
            } else
                out.AddExec(Translate(token, flags));
            break;
        case OpeningClass:
        case ClosingClass:
            for (QChar bracket : qAsConst(token))
                if (bracket == QLatin1Char('('))
                    out.AddExec(OP_OPEN);
                else if (bracket == QLatin1Char(')'))
                    out.AddExec(OP_CLOSE);
            if (tokenClass == ClosingClass && k == OpeningClass)
                out.AddExec(OP_MULTIPLY); // ")(" is a product
            break;
        case MinusClass: {
            // A minus with nothing to apply to after it (before an operator,
            // a relation, ")" or the end) has no reading: it is kept as an
            // unread mark, and the character after it is read as usual.
            if (k == OperatorClass || k == EndClass || k == ClosingClass || k == RelationClass) {
                out.AddExec(OP_END);
                break;
            }
            const int b = classBeforeMinus;
            // Each minus after the first negates the operand: "x--3" is x
            // minus -3, an even run after an operand is a sum and before an
            // operand no sign at all.
            const bool negative = token.count(QLatin1Char('-')) % 2 == 1;
            if (b == NumberClass || b == LetterClass || b == ClosingClass || b == NameClass)
                out.AddExec(negative ? OP_SUBTRACT : OP_ADD); // after an operand
            else if (!negative)
                break;
            else if (k == NumberClass) {
                // A sign before a number: the number is read negative.
                token = QLatin1Char('-');
                token += c;
                tokenClass = NumberClass;
                startNewToken = false;
            } else {
                out.AddExec(OP_NUMBER, -1);
                out.AddExec(OP_MULTIPLY);
            }
            break;
        }
        default: // operators, names and relations
            if (!isUnaryPlus(token, out))
                out.AddExec(Translate(token, flags));
            // A factorial ends its operand as a closing bracket does: "3!x"
            // and "n!(n + 1)" are products, as "2x" is.
            if (token == QLatin1String("!") && (k == LetterClass || k == NameClass || k == OpeningClass))
                out.AddExec(OP_MULTIPLY);
            break;
        }
        if (startNewToken) {
            token = k == EndClass ? QString() : QString(c);
            tokenClass = k;
        }
    }
    reading.list = std::any_of(
        out.execs.cbegin(), out.execs.cend(), [](const RyExec& exec) { return isListSign(exec.op); });
    // A NUL ends the scan: what stands after one is not read.
    reading.whole = !text.contains(QChar(0)) && readsAsWritten(out.execs, reading.list);
    return reading;
}

} // namespace

RyRawReading String2RawExec(const RyExecuteText& text, RyExecArray& out)
{
    RyRawReading reading = readCharacters(text.text, out);
    reading.whole = reading.whole && text.whole;
    return reading;
}
