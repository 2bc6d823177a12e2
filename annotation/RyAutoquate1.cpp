#include "annotation/RyAutoquate1.h"

#include "core/DebugLog.h"
#include "equation/RyEOptions.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{

struct LiteralReplacement {
    const char16_t* before;
    const char16_t* after;
};

// What a word counts as once it is weighed: "x" (1.1) leans towards
// mathematics (function and operator names, letter pairs, units, capitals),
// "a" (1/1.26) damps, "to" (0.64) marks English words that hold one of the
// later "x" entries, U+2283 (4.0) is a logic keyword of the notation, "2"
// (2.0) a double factorial; double quotes go. Every entry is a literal,
// case-sensitive replace-all on the result of the entries before it, so the
// order is part of the table.
// clang-format off
constexpr LiteralReplacement literalTable[] = {
    // Before lower-casing: upper case still present.
    { u"nCr", u"x" }, { u"nPr", u"x" }, { u"By", u"a" }, { u"Length", u"to" },
    { u"B", u"x" }, { u"C", u"x" }, { u"D", u"x" }, { u"E", u"x" }, { u"F", u"x" }, { u"G", u"x" },
    { u"H", u"x" }, { u"J", u"x" }, { u"K", u"x" }, { u"L", u"x" }, { u"M", u"x" }, { u"N", u"x" },
    { u"O", u"x" }, { u"P", u"x" }, { u"Q", u"x" }, { u"R", u"x" }, { u"S", u"x" }, { u"T", u"x" },
    { u"U", u"x" }, { u"V", u"x" }, { u"W", u"x" }, { u"X", u"x" }, { u"Y", u"x" }, { u"Z", u"x" },
    // On the lower-case word: English words that hold a later "x" entry
    // ("xtate" and "xet" are "State" and "Let" after the capitals went).
    { u"angles", u"to" }, { u"state", u"to" }, { u"xtate", u"to" }, { u"oral", u"to" },
    { u"tribe", u"to" }, { u"trite", u"to" }, { u"trial", u"to" }, { u"trips", u"to" },
    { u"limph", u"to" }, { u"limps", u"to" }, { u"teal", u"to" }, { u"tech", u"to" },
    { u"faint", u"to" }, { u"fate", u"to" }, { u"fade", u"to" }, { u"faze", u"to" },
    { u"pita", u"to" }, { u"pips", u"to" }, { u"alps", u"to" }, { u"deal", u"to" },
    { u"deep", u"to" }, { u"gate", u"to" }, { u"gaga", u"to" }, { u"gala", u"to" },
    { u"gaps", u"to" }, { u"late", u"to" }, { u"lala", u"to" }, { u"laze", u"to" },
    { u"laps", u"to" }, { u"mute", u"to" }, { u"much", u"to" }, { u"site", u"to" },
    { u"side", u"to" }, { u"size", u"to" }, { u"sips", u"to" }, { u"zeal", u"to" },
    { u"zeta", u"to" }, { u"etch", u"to" }, { u"iota", u"to" }, { u"nude", u"to" },
    { u"tacos", u"to" }, { u"taxi", u"to" }, { u"taps", u"to" }, { u"xet", u"to" },
    { u"notelement", u"x" }, { u"propersubset", u"x" }, { u"notsubset", u"x" },
    { u"element", u"a" }, { u"nabla", u"x" }, { u"root", u"a" }, { u"$and", u"x" }, { u"$or", u"x" },
    { u"subset", u"a" }, { u"be", u"a" }, { u"xe", u"a" }, { u"es", u"a" },
    { u"sec", u"x" }, { u"cot", u"x" },
    { u"sigma", u"a" }, { u"sum", u"a" }, { u"product", u"a" }, { u"box", u"a" },
    { u"prop", u"x" },
    // After the user's shortcuts.
    { u"arcsin", u"x" }, { u"arccos", u"x" }, { u"arctan", u"x" }, { u"cosec", u"x" },
    { u"_and", u"\u2283" }, { u"_or", u"\u2283" }, { u"_nor", u"\u2283" }, { u"_imp", u"\u2283" },
    { u"_qed", u"\u2283" }, { u"_iff", u"\u2283" }, { u"_not", u"\u2283" },
    { u"fof", u"x" }, { u"fog", u"a" }, { u"foh", u"x" }, { u"gof", u"x" }, { u"gog", u"x" },
    { u"goh", u"x" }, { u"hof", u"x" }, { u"hog", u"a" }, { u"hoh", u"x" },
    { u"perp", u"x" }, { u"asin", u"x" }, { u"sqrt", u"x" }, { u"acos", u"x" }, { u"atan", u"x" },
    { u"cosh", u"x" }, { u"sinh", u"x" }, { u"tanh", u"x" }, { u"sech", u"x" }, { u"coth", u"x" },
    { u"csch", u"x" }, { u"gint", u"x" }, { u"tri", u"x" }, { u"ang", u"x" }, { u"inf", u"x" },
    { u"sin", u"x" }, { u"cos", u"x" }, { u"tan", u"x" }, { u"log", u"x" }, { u"arc", u"x" },
    { u"abs", u"x" }, { u"arg", u"x" }, { u"cis", u"x" }, { u"mod", u"x" }, { u"csc", u"x" },
    { u"sgn", u"x" }, { u"int", u"x" }, { u"lim", u"x" }, { u"sr", u"x" }, { u"tf", u"x" },
    { u"pd", u"x" }, { u"te", u"x" }, { u"fa", u"x" }, { u"dp", u"x" }, { u"pi", u"x" },
    { u"th", u"x" }, { u"al", u"x" }, { u"ch", u"x" }, { u"de", u"x" }, { u"ph", u"x" },
    { u"ga", u"x" }, { u"la", u"x" }, { u"mu", u"x" }, { u"rh", u"x" }, { u"om", u"x" },
    { u"si", u"x" }, { u"ep", u"x" }, { u"ze", u"x" }, { u"et", u"x" }, { u"io", u"x" },
    { u"ka", u"x" }, { u"nu", u"x" }, { u"xi", u"x" }, { u"ta", u"x" },
    { u"up", u"a" },
    { u"ps", u"x" }, { u"ck", u"x" }, { u"tk", u"x" }, { u"cr", u"x" }, { u"cm", u"x" },
    { u"km", u"x" }, { u"mm", u"x" }, { u"mg", u"x" }, { u"kg", u"x" }, { u"ln", u"x" },
    { u"dx", u"x" }, { u"dy", u"x" }, { u"au", u"x" }, { u"qf", u"x" },
    { u"!!", u"2" },
    { u"\"", u"" },
};
// clang-format on
static_assert(std::size(literalTable) == 182, "the word-replacement table holds 182 entries");

QString fromLiteral(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// 1/1.26 to nine places: a one-character word of such a character is neutral.
constexpr double dampingWeight = 0.793650793;
// The base of a one-character word, and the score of a short word without
// lower-case letters.
constexpr double shortWordScore = 1.26;
// Below 1 by 1e-6, so that a word without weights is not neutral.
constexpr double plainBase = 0.999999;
constexpr double bracketBase = 2.0;
// Stands for the place before the first word while smoothing; no score is negative.
constexpr double beforeFirstWord = -1.0;

// Keeps a quoted run with blanks one word while the text is cut at white space.
constexpr QChar protectedBlank(0x1838);
constexpr QChar doubleQuote(u'"');
constexpr QChar blank(u' ');

bool isBracket(QChar c)
{
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return true;
    default:
        return false;
    }
}

} // namespace

bool RyAutoquate1::isNeutral(double score)
{
    return std::fabs(score - 1.0) <= 1e-8;
}

bool RyAutoquate1::isMathematical(double score)
{
    return score > 1.0;
}

const QVector<RyAutoquate1::Replacement>& RyAutoquate1::replacementTable()
{
    static const QVector<Replacement> table = [] {
        QVector<Replacement> entries;
        entries.reserve(int(std::size(literalTable)));
        for (const LiteralReplacement& entry : literalTable)
            entries.append({ fromLiteral(entry.before), fromLiteral(entry.after) });
        return entries;
    }();
    return table;
}

QStringList RyAutoquate1::shortcutNames()
{
    RyEOptions options(EP_TEXT);
    options.readSettings(QStringLiteral("Default Equation Options"));
    const QStringList list = options.macrosList();
    QStringList names;
    for (int i = 0; i < list.size(); i += 2) {
        if (!list.at(i).isEmpty())
            names.append(list.at(i));
    }
    return names;
}

void RyAutoquate1::load(QString text)
{
    m_loadedText = text.replace(QChar(0x60), QChar(0xB0));

    // Cut at every double quote: the pieces alternate outside, inside,
    // starting outside. Each inside piece gets its quotes back and its blanks
    // protected, so that a quoted run stays one word. With an odd number of
    // quotes the last piece is inside and gains a quote the text did not have.
    const QStringList pieces = m_loadedText.split(doubleQuote, Qt::KeepEmptyParts);
    QString joined;
    joined.reserve(m_loadedText.size() + 1);
    for (int i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1) {
            QString inside = doubleQuote + pieces.at(i) + doubleQuote;
            joined += inside.replace(blank, protectedBlank);
        } else {
            joined += pieces.at(i);
        }
    }

    // Every white-space character ends a word; two in a row give an empty word.
    m_words.clear();
    int wordStart = 0;
    for (int i = 0; i <= joined.size(); ++i) {
        if (i == joined.size() || joined.at(i).isSpace()) {
            m_words.append(joined.mid(wordStart, i - wordStart).replace(protectedBlank, blank));
            wordStart = i + 1;
        }
    }

    // An empty word takes the score of the word before it (before smoothing).
    const QStringList shortcuts = shortcutNames();
    m_wordScores.clear();
    m_wordScores.reserve(m_words.size());
    for (int i = 0; i < m_words.size(); ++i) {
        if (i == 0 || !m_words.at(i).isEmpty())
            m_wordScores.append(_wordProbability(m_words.at(i), shortcuts));
        else
            m_wordScores.append(m_wordScores.last());
    }
    _smoothScores();
}

void RyAutoquate1::_smoothScores()
{
    // A neutral word joins the mathematics when the word before it is
    // mathematical after its own smoothing (or it is the first word) and the
    // word after it scores at least 1; the last word needs no right neighbour.
    const int count = m_wordScores.size();
    double previous = beforeFirstWord;
    for (int i = 0; i < count; ++i) {
        double& score = m_wordScores[i];
        const bool leftAllows = previous == beforeFirstWord || isMathematical(previous);
        const bool rightAllows = i == count - 1 || m_wordScores.at(i + 1) >= 1.0;
        if (isNeutral(score) && leftAllows && rightAllows)
            score = 2.0;
        previous = score;
    }
}

QList<QPair<int, int>> RyAutoquate1::equationList(QString text)
{
    load(std::move(text));
    QList<QPair<int, int>> ranges;
    int start = 0;
    for (int i = 0; i < m_words.size(); ++i) {
        const int length = m_words.at(i).size() + 1;
        if (isMathematical(m_wordScores.at(i)))
            ranges.append({ start, length });
        start += length;
    }
    return ranges;
}

QString RyAutoquate1::RyEquationStr(QString text)
{
    load(std::move(text));
    QString result;
    bool inText = false;
    for (int i = 0; i < m_words.size(); ++i) {
        const double score = m_wordScores.at(i);
        if (i == 0) {
            inText = score < 1.0;
            if (inText)
                result += doubleQuote;
        } else if (inText && score > 1.0) {
            result += doubleQuote;
            inText = false;
        } else if (!inText && score < 1.0) {
            result += doubleQuote;
            inText = true;
        }
        result += m_words.at(i);
        result += blank;
    }
    result.chop(1);
    if (inText)
        result += doubleQuote;
    return result;
}

double RyAutoquate1::wordProbability(QString word) const
{
    return _wordProbability(std::move(word), shortcutNames());
}

double RyAutoquate1::_wordProbability(QString word, const QStringList& shortcuts) const
{
    if (!word.isEmpty() && word.at(0) == doubleQuote)
        return 1.0;

    // Blank what stands between quotes; the quotes stay for the replacement
    // pass to remove.
    bool quoted = false;
    for (QChar& c : word) {
        if (c == doubleQuote)
            quoted = !quoted;
        else if (quoted)
            c = blank;
    }

    if (word == QLatin1String("element") || word == QLatin1String("I") || word == QLatin1String("A")
        || word == QLatin1String("subset") || word == QLatin1String("be"))
        return 1.0;

    const QString original = word;
    word = replaceSpecificThreeUppercase(word);

    double base;
    if (original.size() == 1) {
        base = shortWordScore;
    } else if ((original.size() == 2 || original.size() == 3) && original.toUpper() == word) {
        // "AB", "12", "I,": short words without lower-case letters.
        return shortWordScore;
    } else {
        base = std::any_of(original.cbegin(), original.cend(), isBracket) ? bracketBase : plainBase;
    }

    const QString rewritten = _replaceUsedWords(word, shortcuts);
    double score = base;
    for (int i = 0; i < rewritten.size(); ++i)
        score *= rankChar(rewritten.at(i), i);

    qCDebug(ryDebug) << "Word probability" << word << rewritten << score;
    return score;
}

double RyAutoquate1::rankChar(QChar c, int position) const
{
    const char16_t code = c.unicode();
    if (code == u' ')
        return 1.0;
    if (code == 0x2283)
        return 4.0;
    if (code == u'x' || code == u'y')
        return 1.1;
    if ((code == u'I' && position == 0) || code == u'a' || (code == u'A' && position == 0) || code == u'"')
        return dampingWeight;
    const bool beyondAscii = code > 0x7F;
    if ((code >= u'0' && code <= u'9') || (beyondAscii && c.category() == QChar::Number_DecimalDigit))
        return 2.0;
    if ((code >= u'a' && code <= u'z') || (beyondAscii && c.category() == QChar::Letter_Lowercase))
        return 0.8;
    if ((code >= u'A' && code <= u'Z') || (beyondAscii && c.category() == QChar::Letter_Uppercase))
        return 1.00001;
    switch (code) {
    case u'{':
    case u'|':
    case u'}':
    case u'~':
    case u'+':
    case u'/':
    case u'<':
    case u'=':
    case u'>':
    case u'[':
    case u'\\':
    case u']':
    case u'^':
    case u'_':
        return 2.0;
    case u'(':
        return 1.3;
    case u'*':
        return 1.2;
    case u'@':
        return 1.75;
    default:
        return 1.0;
    }
}

QString RyAutoquate1::replaceSpecificThreeUppercase(QString word) const
{
    word.replace(QLatin1String("LHS"), QLatin1String("lhs"));
    word.replace(QLatin1String("RHS"), QLatin1String("rhs"));
    return word;
}

QString RyAutoquate1::replaceUsedWords(QString word) const
{
    return _replaceUsedWords(std::move(word), shortcutNames());
}

QString RyAutoquate1::_replaceUsedWords(QString word, const QStringList& shortcuts) const
{
    const QVector<Replacement>& table = replacementTable();
    for (int i = 0; i < table.size(); ++i) {
        if (i == lastEntryBeforeLowerCase)
            word = word.toLower();
        if (i == lastEntryBeforeShortcuts) {
            // The word is in lower case by now: a name with a capital never matches.
            for (const QString& name : shortcuts)
                word.replace(name, QStringLiteral("x"));
        }
        // Most entries do not occur; a search costs less than a replace-all
        // that prepares its matcher first.
        const Replacement& entry = table.at(i);
        if (word.contains(entry.before))
            word.replace(entry.before, entry.after);
    }
    return word;
}
