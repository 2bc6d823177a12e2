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
// Other dashes (the em dash, hyphens), the bullet "•", the fraction and
// division slashes and the vulgar fractions ("½", is "1½" one and a half or
// a half?) are left as they are: the entry is not drawn.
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
    int i = firstNeeding(entry, [](ushort u) { return typedCharacter(u) != 0 || isLeftAngle(u); });
    if (i == entry.size())
        return entry;
    QString typed = entry;
    QChar* data = typed.data();
    bool angles = false;
    for (; i < typed.size(); ++i) {
        const ushort u = data[i].unicode();
        const ushort keyboard = typedCharacter(u);
        if (keyboard != 0)
            data[i] = QChar(keyboard);
        angles = angles || isLeftAngle(u);
    }
    if (angles)
        typeAngleBrackets(typed);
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
