#include "core/TypedCharacters.h"

#include "core/RyLocaleInfo.h"

#include <QVarLengthArray>

namespace
{

constexpr ushort MinusSign = 0x2212;
constexpr ushort TimesSign = 0x00D7;
constexpr ushort MiddleDot = 0x00B7;
constexpr ushort DotOperator = 0x22C5;
constexpr ushort SmallPi = 0x03C0;
constexpr ushort EnDash = 0x2013;
constexpr ushort AsteriskOperator = 0x2217;
constexpr ushort BulletOperator = 0x2219;
constexpr ushort Prime = 0x2032;
// The script l that books print as a function's name, ℓ(x), lest it be
// taken for the digit 1.
constexpr ushort ScriptL = 0x2113;
// The angle brackets of a printed vector: the mathematical ones and the
// older pair that many documents still hold.
constexpr ushort LeftAngle = 0x27E8;
constexpr ushort RightAngle = 0x27E9;
constexpr ushort OldLeftAngle = 0x2329;
constexpr ushort OldRightAngle = 0x232A;

bool isLeftAngle(ushort u)
{
    return u == LeftAngle || u == OldLeftAngle;
}

bool isRightAngle(ushort u)
{
    return u == RightAngle || u == OldRightAngle;
}

bool isShownProduct(ushort u)
{
    return u == TimesSign || u == MiddleDot || u == DotOperator;
}

bool isShownOrProduct(ushort u)
{
    return u == '*' || (u >= MiddleDot && (u == MinusSign || u == SmallPi || isShownProduct(u)));
}

// The keyboard character that a sign of a pasted or shown entry stands for,
// or 0 for a character read as it is. Each has one reading in a formula:
// a word processor writes " - " as an en dash and "*" as the asterisk or
// bullet operator; the full-width forms U+FF01 to U+FF5E are the ASCII
// characters in the wide cells of East Asian text; the typographic blanks
// (en, em, thin, hair, narrow no-break, ideographic space) are blanks; the
// prime of a printed derivative (y′) is the "'" typed for it, and the
// script ℓ is the letter l.
// Other dashes (the em dash, hyphens), the bullet "•" and the fraction and
// division slashes are left as they are: the entry is not drawn. The vulgar
// fractions are read on their own (typeVulgarFractions).
ushort typedCharacter(ushort u)
{
    if (u < MiddleDot)
        return 0;
    if (u == MinusSign || u == EnDash)
        return '-';
    if (isShownProduct(u) || u == AsteriskOperator || u == BulletOperator)
        return '*';
    if (u >= 0xFF01 && u <= 0xFF5E)
        return u - 0xFEE0;
    if ((u >= 0x2000 && u <= 0x200A) || u == 0x202F || u == 0x205F || u == 0x3000)
        return ' ';
    if (u == Prime)
        return '\'';
    if (u == ScriptL)
        return 'l';
    return 0;
}

// The numerator and denominator of a vulgar fraction ("½", "⅔"), 0 and 0
// for any other character.
struct VulgarFraction {
    int numerator = 0;
    int denominator = 0;
};
VulgarFraction vulgarFraction(ushort u)
{
    switch (u) {
    case 0x00BC:
        return { 1, 4 };
    case 0x00BD:
        return { 1, 2 };
    case 0x00BE:
        return { 3, 4 };
    default:
        break;
    }
    // ⅐ ⅑ ⅒ ⅓ ⅔ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞
    static const VulgarFraction fractions[] = { { 1, 7 }, { 1, 9 }, { 1, 10 }, { 1, 3 }, { 2, 3 }, { 1, 5 },
        { 2, 5 }, { 3, 5 }, { 4, 5 }, { 1, 6 }, { 5, 6 }, { 1, 8 }, { 3, 8 }, { 5, 8 }, { 7, 8 } };
    return u >= 0x2150 && u <= 0x215E ? fractions[u - 0x2150] : VulgarFraction();
}

bool isVulgarFraction(ushort u)
{
    return vulgarFraction(u).denominator != 0;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a character joins what stands before a vulgar fraction so that it
// has no reading there: a letter or a number of any script (x½, x²½), a
// decimal sign (1.5½), a closing bracket, a mark.
bool bindsBefore(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('.') || c == QLatin1Char(',')
        || c == QLatin1Char(')');
}

// Whether a number ends with the character: a digit of any script (a raised
// one too) or a decimal point.
bool endsNumber(QChar c)
{
    return c.isNumber() || c == QLatin1Char('.');
}

// Whether a number stands at `i` of the text after any blanks: a digit, a
// decimal point or another vulgar fraction.
bool numberFollows(const QString& text, int i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i < text.size()
        && (isAsciiDigit(text.at(i)) || text.at(i) == QLatin1Char('.')
            || isVulgarFraction(text.at(i).unicode()));
}

// A vulgar fraction as printed: where a term begins, the number it stands
// for in brackets (½x is (1/2)x, −½(y − 4) is −(1/2)(y − 4)); right after a
// whole number, or after one and a blank, a mixed numeral with it (2½ and
// 2 ½ are (2+1/2), 2.5). Numbers side by side have no reading, as "2 3"
// has none: a fraction after another number and blanks (2.5 ½, x² ½, 2  ½),
// or with a number after it (1½ 3, ½ 3, ½3, ½ ½), is left as it is, which
// nothing reads; so is one after anything else that binds it (x½, 1.5½).
void typeVulgarFractions(QString& text)
{
    QString typed;
    typed.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const VulgarFraction fraction = vulgarFraction(text.at(i).unicode());
        if (fraction.denominator == 0) {
            typed += text.at(i);
            continue;
        }
        const QString value = QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
        // The whole number of a mixed numeral ends right before the
        // fraction or before one blank there.
        const bool afterBlank = !typed.isEmpty() && typed.back() == QLatin1Char(' ');
        const int wholeEnd = afterBlank ? typed.size() - 1 : typed.size();
        int wholeStart = wholeEnd;
        while (wholeStart > 0 && isAsciiDigit(typed.at(wholeStart - 1)))
            --wholeStart;
        const bool afterWhole = wholeStart < wholeEnd;
        bool unread = numberFollows(text, i + 1);
        if (afterWhole || !afterBlank) {
            unread = unread || (wholeStart > 0 && bindsBefore(typed.at(wholeStart - 1)));
        } else {
            int before = typed.size();
            while (before > 0 && typed.at(before - 1) == QLatin1Char(' '))
                --before;
            unread = unread || (before > 0 && endsNumber(typed.at(before - 1)));
        }
        if (unread) {
            typed += text.at(i);
        } else if (afterWhole) {
            typed.truncate(wholeEnd);
            typed.insert(wholeStart, QLatin1Char('('));
            typed += QLatin1Char('+') + value + QLatin1Char(')');
        } else {
            typed += QLatin1Char('(') + value + QLatin1Char(')');
        }
    }
    text = typed;
}

// The typed "<" and ">" of the angle brackets that pair up, each closing one
// with the nearest open one before it: "⟨4, 1⟩" is the vector <4, 1>. One
// without its partner stays as it is, so that it is never read as a
// relation: "x ⟨ 4" is not drawn.
void typeAngleBrackets(QString& text)
{
    QVarLengthArray<int, 8> open;
    QChar* data = text.data();
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = data[i].unicode();
        if (isLeftAngle(u)) {
            open.append(i);
        } else if (isRightAngle(u) && !open.isEmpty()) {
            data[open.last()] = QLatin1Char('<');
            data[i] = QLatin1Char('>');
            open.removeLast();
        }
    }
}

constexpr ushort ElementOf = 0x2208; // ∈
constexpr ushort LessOrEqual = 0x2264; // ≤
constexpr ushort GreaterOrEqual = 0x2265; // ≥

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

bool isRangeOpener(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isRangeCloser(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

// The index of the closer that pairs with the opener at `open` (any closer
// for any opener), -1 when there is none.
int closerOf(const QString& text, int open)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (isRangeOpener(text.at(i)))
            ++depth;
        else if (isRangeCloser(text.at(i)) && --depth == 0)
            return i;
    }
    return -1;
}

// Whether only blanks stand from `from` to the end of the piece: the end of
// the text or its next part separator.
bool endsPiece(const QString& text, int from, QChar partSeparator)
{
    while (from < text.size() && isBlank(text.at(from)))
        ++from;
    return from == text.size() || text.at(from) == partSeparator;
}

// Whether only blanks stand between the start of the piece (the start of
// the text, its part separator, or the word "if" between blanks) and `to`.
bool beginsPiece(const QString& text, int to, QChar partSeparator)
{
    while (to > 0 && isBlank(text.at(to - 1)))
        --to;
    return to == 0 || text.at(to - 1) == partSeparator
        || (to >= 4 && QStringView(text).mid(to - 3, 3) == QLatin1String(" if"));
}

// A range written with "∈" as a domain part, t ∈ [0, 4π], as the chain it
// stands for, 0 ≤ t ≤ 4π: a square bracket includes its end, a round one
// does not. Braces hold values, no range, and are left as they are.
void typeRangesOfElements(QString& text, QChar argumentSeparator, QChar partSeparator)
{
    for (int at = text.indexOf(QChar(ElementOf)); at >= 0; at = text.indexOf(QChar(ElementOf), at + 1)) {
        int letter = at;
        while (letter > 0 && isBlank(text.at(letter - 1)))
            --letter;
        if (letter == 0 || !text.at(letter - 1).isLetter() || !beginsPiece(text, letter - 1, partSeparator))
            continue;
        --letter;
        int open = at + 1;
        while (open < text.size() && isBlank(text.at(open)))
            ++open;
        if (open == text.size() || (text.at(open) != QLatin1Char('[') && text.at(open) != QLatin1Char('(')))
            continue;
        const int close = closerOf(text, open);
        if (close < 0 || (text.at(close) != QLatin1Char(']') && text.at(close) != QLatin1Char(')'))
            || !endsPiece(text, close + 1, partSeparator))
            continue;
        int separator = -1;
        int depth = 0;
        bool oneSeparator = true;
        for (int i = open + 1; i < close; ++i) {
            const QChar c = text.at(i);
            depth += isRangeOpener(c) ? 1 : isRangeCloser(c) ? -1 : 0;
            if (c == argumentSeparator && depth == 0) {
                oneSeparator = separator < 0;
                separator = i;
            }
        }
        const QString low = text.mid(open + 1, separator - open - 1).trimmed();
        const QString high = text.mid(separator + 1, close - separator - 1).trimmed();
        if (separator < 0 || !oneSeparator || low.isEmpty() || high.isEmpty())
            continue;
        const QChar lowSign = text.at(open) == QLatin1Char('[') ? QChar(LessOrEqual) : QLatin1Char('<');
        const QChar highSign = text.at(close) == QLatin1Char(']') ? QChar(LessOrEqual) : QLatin1Char('<');
        const QString chain = low + QLatin1Char(' ') + lowSign + QLatin1Char(' ') + text.at(letter)
            + QLatin1Char(' ') + highSign + QLatin1Char(' ') + high;
        text.replace(letter, close + 1 - letter, chain);
        at = letter + chain.size() - 1;
    }
}

// Whether `condition` bounds a value, as a domain part does: a relation
// sign of an inequality, and no "=" of an equation ("<=" and ">=" are
// inequalities).
bool isInequality(QStringView condition)
{
    bool inequality = false;
    for (int i = 0; i < condition.size(); ++i) {
        const ushort u = condition.at(i).unicode();
        if (u == '<' || u == '>' || u == LessOrEqual || u == GreaterOrEqual)
            inequality = true;
        else if (u == '='
            && (i == 0
                || (condition.at(i - 1) != QLatin1Char('<') && condition.at(i - 1) != QLatin1Char('>'))))
            return false;
    }
    return inequality;
}

// A range printed in round brackets right after a curve's expression, with
// no blank between, y = sin x(−π ≤ x ≤ 2π), as the domain part it is,
// y = sin x; −π ≤ x ≤ 2π: a product with an inequality has no reading. The
// expression holds the curve's "=", and the bracket closes its piece.
void typeRangesInBrackets(QString& text, QChar argumentSeparator, QChar partSeparator)
{
    int pieceStart = 0;
    for (int open = 0; open < text.size(); ++open) {
        const QChar c = text.at(open);
        if (c == partSeparator) {
            pieceStart = open + 1;
            continue;
        }
        if (c != QLatin1Char('('))
            continue;
        const int close = closerOf(text, open);
        if (close < 0 || text.at(close) != QLatin1Char(')') || !endsPiece(text, close + 1, partSeparator))
            continue;
        const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
        const QStringView expression = QStringView(text).mid(pieceStart, open - pieceStart);
        const bool operandBefore = open > pieceStart
            && (text.at(open - 1).isLetterOrNumber() || text.at(open - 1) == QLatin1Char(')'));
        if (!operandBefore || !expression.contains(QLatin1Char('=')) || isInequality(expression)
            || !isInequality(inside) || inside.contains(argumentSeparator))
            continue;
        text.replace(
            open, close + 1 - open, QString(partSeparator) + QLatin1Char(' ') + inside.trimmed().toString());
        return;
    }
}

// The index of the first character for which `needs` holds, or the size.
template <class Needs> int firstNeeding(const QString& text, Needs needs)
{
    const QChar* data = text.constData();
    const int size = text.size();
    int i = 0;
    while (i < size && !needs(data[i].unicode()))
        ++i;
    return i;
}

// Whether the numerator of a typed number, with "*" as its product signs,
// reads the same without them: pieces of a sign (first piece only), an
// optional number and factor letters, at most one number among them and
// each letter once. "2*pi" is "2pi" and "pi*2" reads as "pi2" does; "2*pi*3"
// would read as 23 pi, "e*e" as e, "e*" as e: those keep their signs. A
// text without a product sign is left as it is.
bool productOfOneNumber(QStringView numerator)
{
    if (!numerator.contains(QLatin1Char('*')))
        return false;
    bool number = false;
    unsigned letters = 0;
    int i = 0;
    if (i < numerator.size() && (numerator.at(i) == QLatin1Char('-') || numerator.at(i) == QLatin1Char('+')))
        ++i;
    for (;;) {
        const int pieceStart = i;
        bool digits = false;
        for (; i < numerator.size(); ++i) {
            const ushort u = numerator.at(i).unicode();
            const bool digit = u >= '0' && u <= '9';
            if (!digit && u != '.' && u != ',')
                break;
            digits = digits || digit;
        }
        if (i > pieceStart) {
            if (!digits || number)
                return false;
            number = true;
        }
        for (; i < numerator.size(); ++i) {
            static const QString factorLetters = QStringLiteral("abcdemp");
            const int letter = factorLetters.indexOf(numerator.at(i).toLower());
            if (letter < 0 || (letters & (1u << letter)))
                break;
            letters |= 1u << letter;
            if (numerator.at(i).toLower() == QLatin1Char('p')) {
                if (i + 1 >= numerator.size() || numerator.at(i + 1).toLower() != QLatin1Char('i'))
                    return false;
                ++i;
            }
        }
        if (i == pieceStart)
            return false;
        if (i == numerator.size())
            return true;
        if (numerator.at(i) != QLatin1Char('*'))
            return false;
        ++i;
    }
}

// The signs a keyboard gives for those of a pasted or shown entry, the
// angle brackets paired and the vulgar fractions read.
QString typedSigns(const QString& entry)
{
    int i = firstNeeding(
        entry, [](ushort u) { return typedCharacter(u) != 0 || isLeftAngle(u) || isVulgarFraction(u); });
    if (i == entry.size())
        return entry;
    QString typed = entry;
    QChar* data = typed.data();
    bool angles = false;
    bool fractions = false;
    for (; i < typed.size(); ++i) {
        const ushort u = data[i].unicode();
        const ushort keyboard = typedCharacter(u);
        if (keyboard != 0)
            data[i] = QChar(keyboard);
        angles = angles || isLeftAngle(u);
        fractions = fractions || isVulgarFraction(u);
    }
    if (angles)
        typeAngleBrackets(typed);
    if (fractions)
        typeVulgarFractions(typed);
    return typed;
}

} // namespace

QString TypedEntryText(const QString& entry)
{
    QString typed = typedSigns(entry);
    // Ranges are printed with "∈" or an inequality in brackets.
    const bool element = typed.contains(QChar(ElementOf));
    if (!element && firstNeeding(typed, [](ushort u) {
            return u == '<' || u == LessOrEqual || u == '>' || u == GreaterOrEqual;
        }) == typed.size())
        return typed;
    const RyLocaleInfo locale;
    if (element)
        typeRangesOfElements(typed, locale.argumentSeparator, locale.partSeparator);
    typeRangesInBrackets(typed, locale.argumentSeparator, locale.partSeparator);
    return typed;
}

QString TypedNumberText(const QString& text)
{
    const int first = firstNeeding(text, isShownOrProduct);
    if (first == text.size())
        return text;

    QString spelled = text.left(first);
    spelled.reserve(text.size() + 2);
    for (int i = first; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (u == MinusSign)
            spelled += QLatin1Char('-');
        else if (u == SmallPi)
            spelled += QLatin1String("pi");
        else if (isShownProduct(u))
            spelled += QLatin1Char('*');
        else
            spelled += text.at(i);
    }

    const int slash = spelled.indexOf(QLatin1Char('/'));
    if (!productOfOneNumber(QStringView(spelled).left(slash < 0 ? spelled.size() : slash)))
        return spelled;
    QString typed;
    typed.reserve(spelled.size());
    for (int i = 0; i < spelled.size(); ++i) {
        if (spelled.at(i) != QLatin1Char('*') || (slash >= 0 && i > slash))
            typed += spelled.at(i);
    }
    return typed;
}

bool HoldsShownNumberSigns(const QString& text)
{
    return firstNeeding(text, isShownOrProduct) < text.size();
}
