#include "function/EntryPieces.h"

namespace
{

int skipSpaces(const QString& text, int i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// The end of "if" as a word of its own between blanks, with a condition
// after it, when the blanks before it begin at `blank`; -1 where none stands
// there.
int conditionStart(const QString& text, int blank)
{
    const int word = skipSpaces(text, blank);
    if (word == blank || word + 2 >= text.size() || text.at(word) != QLatin1Char('i')
        || text.at(word + 1) != QLatin1Char('f') || !text.at(word + 2).isSpace())
        return -1;
    const int condition = skipSpaces(text, word + 2);
    return condition < text.size() ? condition : -1;
}

// The first argument separator at or after `from`, passing over the ones
// that stand first there (`from` is moved past them); -1 where none is left.
int firstSeparator(const QString& piece, QChar separator, int& from)
{
    int position = piece.indexOf(separator, from);
    while (position >= 0 && position == from)
        position = piece.indexOf(separator, ++from);
    return position;
}

// The opener of the group around the separator at `at`, counting groups of
// every kind alike, not before `from`; -1 where none encloses it.
int groupOpener(const QString& piece, int from, int at)
{
    int depth = 1;
    for (int i = at - 1; i >= from; --i) {
        if (closesEntryGroup(piece.at(i)))
            ++depth;
        else if (opensEntryGroup(piece.at(i)) && depth > 0 && --depth == 0)
            return i;
    }
    return -1;
}

// The closer of that group; -1 where none ends it.
int groupCloser(const QString& piece, int at)
{
    int depth = 1;
    for (int i = at + 1; i < piece.size(); ++i) {
        if (opensEntryGroup(piece.at(i)))
            ++depth;
        else if (closesEntryGroup(piece.at(i)) && depth > 0 && --depth == 0)
            return i;
    }
    return -1;
}

} // namespace

bool opensEntryGroup(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('<') || c == QLatin1Char('{');
}

bool closesEntryGroup(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('>') || c == QLatin1Char('}');
}

QVector<RyEntryGroup> EntryGroups(const QString& piece, QChar argumentSeparator, int& rest)
{
    QVector<RyEntryGroup> groups;
    rest = 0;
    for (int separator = firstSeparator(piece, argumentSeparator, rest); separator >= 0;
         separator = firstSeparator(piece, argumentSeparator, rest)) {
        const int opener = groupOpener(piece, rest, separator);
        const int closer = groupCloser(piece, separator);
        const RyEntryGroup group { rest, opener >= 0 ? opener : rest,
            closer >= 0 ? closer : int(piece.size()) - 1, opener >= 0, closer >= 0 };
        groups.append(group);
        rest = group.end + 1;
    }
    return groups;
}

RyFunctionComponentType EntryGroupType(const QString& group, bool threeCoordinates)
{
    const QChar first = group.at(0);
    const QChar last = group.at(group.size() - 1);
    // A later rule overrides an earlier one.
    RyFunctionComponentType type = FC_BADGROUP;
    if (first == '<')
        type = last == '>' && !threeCoordinates ? FC_VECTOR : FC_BADGROUP;
    if (first == '<' && last == '>' && threeCoordinates)
        type = FC_VECTOR3D;
    if ((first == '[' && last != '>') || (last == ']' && first != '<') || (first == '{' && last != '>')
        || (last == '}' && first != '<'))
        type = FC_DOMAIN;
    if (first == '(' && last == ')')
        type = threeCoordinates ? FC_POINT3D : FC_POINT;
    return type;
}

QVector<RyEntryPiece> EntryPieces(const QString& text, QChar partSeparator)
{
    QVector<RyEntryPiece> pieces;
    int from = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == partSeparator) {
            pieces.append({ text.mid(from, i - from), QString(partSeparator) });
            from = i + 1;
        } else if (i > from && text.at(i).isSpace() && !text.at(i - 1).isSpace()) {
            const int condition = conditionStart(text, i);
            if (condition >= 0) {
                pieces.append({ text.mid(from, i - from), text.mid(i, condition - i) });
                from = condition;
                i = condition - 1;
            }
        }
    }
    pieces.append({ text.mid(from), QString() });
    return pieces;
}
