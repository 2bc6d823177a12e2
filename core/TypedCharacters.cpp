#include "core/TypedCharacters.h"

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
// prime of a printed derivative (y′) is the "'" typed for it.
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

} // namespace

QString TypedEntryText(const QString& entry)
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
