#include "function/ShownTexts.h"

#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "equation/LinearForms.h"
#include "equation/NamedFunction.h"
#include "function/DomainReading.h"
#include "function/EntryPieces.h"
#include "function/PrintedNotations.h"

namespace
{

// The display form of an expression whose names Re, Im and arg are written
// as the function list holds them: letters that spell one in another form
// after a constant's value ("are(θ)" with a = 2, 2re(θ)) are letters typed
// after a letter, no name, and stand apart by a blank ("2r e(θ)"), which
// keeps their product.
QString withLettersApart(QString shown)
{
    const QString named = WithComplexNamesTyped(shown, true);
    for (int i = int(shown.size()) - 1; i >= 0; --i) {
        if (named.at(i) == shown.at(i) || (i > 0 && named.at(i - 1) != shown.at(i - 1)))
            continue;
        // The first letter that a name would rewrite; the blank goes within
        // the word.
        shown.insert(i > 0 && shown.at(i - 1).isLetter() ? i : i + 1, QLatin1Char(' '));
    }
    return shown;
}

// An expression of an entry in display form; `leading` for the first,
// whose derivative dy/dx holds no constant d: it is shown as typed, the rest
// with the values put in, as the slope's own y' is.
QString shownExpression(const QString& typed, RyConstantSet* constants, bool leading)
{
    const QString piece = WithComplexNamesTyped(typed, true);
    if (const int derivative = leading ? leadingDerivativeLength(piece) : 0) {
        const QString slope = QStringLiteral("y'");
        const QString shown = Substitute(slope + piece.mid(derivative), constants, EP_FUNCTIONS);
        if (shown.startsWith(slope)) {
            // The blanks before it stay: after a group they part the two.
            const QString head = piece.left(derivative);
            int blanks = 0;
            while (blanks < head.size() && head.at(blanks).isSpace())
                ++blanks;
            return head.left(blanks) + head.trimmed() + withLettersApart(shown.mid(slope.size()));
        }
    }
    return withLettersApart(Substitute(piece, constants, EP_FUNCTIONS));
}

// A bracket group that the entry's reader takes apart from the text beside
// it (a point, a vector, an interval), shown with its marks as typed: its
// kind and an interval's ends are read from them. Written within the
// expression beside it, the group would be that expression's operand: a
// digit after it its power ("(1,2)0" as (1,2)^(0)), a number beside it a
// factor with a sign ("(1,1) 1" as (1,1) * 1), a mixed numeral's fraction
// before it its denominator, and a mark typed alone closed ("[0, π" as
// (0, π), a point). A group closed by its own marks is written whole, as
// its brackets enclose what it holds. Where the display form pairs the
// brackets within it otherwise than the reader's cut, which takes any
// closing mark for any opening one ("(2, p(1, 2>)", whose ">" the display
// form reads as a relation and closes the bracket after it), the group
// would be read as another: it is shown as typed.
QString shownGroup(const QString& piece, const RyEntryGroup& group, RyConstantSet* constants, bool leading,
    QChar argumentSeparator)
{
    const QString typed = piece.mid(group.start, group.end + 1 - group.start);
    const bool first = leading && group.start == 0;
    QString shown;
    if (group.opened && group.closed)
        shown = shownExpression(typed, constants, first);
    else {
        const int open = group.opened ? 1 : 0;
        const int close = group.closed ? 1 : 0;
        shown = typed.left(open)
            + shownExpression(typed.mid(open, typed.size() - open - close), constants, first && open == 0)
            + typed.right(close);
    }
    int rest = 0;
    const QVector<RyEntryGroup> cut = EntryGroups(shown, argumentSeparator, rest);
    const bool alike = cut.size() == 1 && cut.at(0).before == 0 && cut.at(0).start == 0
        && cut.at(0).end == shown.size() - 1 && cut.at(0).opened == group.opened
        && cut.at(0).closed == group.closed && rest == shown.size()
        && EntryGroupType(shown.trimmed(), false) == EntryGroupType(typed.trimmed(), false);
    return alike ? shown : typed;
}

// Whether the reader of an entry reads the piece's parts as they are cut:
// every group is of a known form, and no expression beside the groups
// closes a bracket that it does not open (a group that stands within an
// expression's brackets, "d((1, 2))", is cut from them and leaves no
// expression whole). A bracket that an expression opens and never closes,
// "(x + 1 (0, 3)", is closed at the expression's end by its reader and
// its writer alike.
bool readAsCut(const QString& typed, const QVector<RyEntryGroup>& groups, int rest)
{
    const auto closesOnlyItsOwn = [&typed](int from, int to) {
        int depth = 0;
        for (int i = from; i < to && depth >= 0; ++i) {
            const QChar c = typed.at(i);
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
                --depth;
        }
        return depth >= 0;
    };
    for (const RyEntryGroup& group : groups) {
        const QString marks = typed.mid(group.start, group.end + 1 - group.start).trimmed();
        if (!closesOnlyItsOwn(group.before, group.start) || EntryGroupType(marks, false) == FC_BADGROUP)
            return false;
    }
    return closesOnlyItsOwn(rest, typed.size());
}

// One piece of an entry in display form, cut as its reader cuts it: the
// bracket groups around argument separators apart from the expressions
// beside them, each shown on its own, and what stands between them as
// typed. A list of conditions is one domain part, which its reader does not
// cut, shown whole; so is a piece that is not read as cut, which has no
// reading. `leading` while no expression of the entry is written yet: the
// reader's first expression is its first that is not blank, past the
// groups and blank pieces before it ("(1, 2) dy/dx = x", ":dy/dx = x" where
// ":" parts the entry); cleared once one is written.
QString shownPiece(const QString& typed, RyConstantSet* constants, bool& leading, QChar argumentSeparator)
{
    int rest = 0;
    const QVector<RyEntryGroup> groups = EntryGroups(typed, argumentSeparator, rest);
    if (groups.isEmpty() || !DomainConditions(typed, argumentSeparator).isEmpty()
        || !readAsCut(typed, groups, rest)) {
        const QString shown = shownExpression(typed, constants, leading);
        leading = leading && typed.trimmed().isEmpty();
        return shown;
    }
    QString shown;
    int written = 0;
    const auto writeExpression = [&](int from, int to) {
        shown += typed.mid(written, from - written); // separators that belong to no part
        const QString expression = typed.mid(from, to - from);
        if (expression.trimmed().isEmpty())
            shown += expression;
        else {
            shown += shownExpression(expression, constants, leading);
            leading = false;
        }
        written = to;
    };
    for (const RyEntryGroup& group : groups) {
        writeExpression(group.before, group.start);
        shown += shownGroup(typed, group, constants, leading, argumentSeparator);
        written = group.end + 1;
    }
    writeExpression(rest, typed.size());
    return shown;
}

} // namespace

QString ShownEntryText(const QString& entered, RyConstantSet* constants)
{
    if (!constants)
        return entered;
    // A line end or tab typed last ("∛(x\r" pasted) is no part of the
    // entry as read; within the text written back it would stand inside
    // the brackets that close a group never closed. It is kept after the
    // text, where it stands for nothing again.
    int end = entered.size();
    while (end > 0 && entered.at(end - 1).isSpace() && entered.at(end - 1) != QLatin1Char(' '))
        --end;
    const RyLocaleInfo locale;
    QString shown;
    bool leading = true;
    for (const RyEntryPiece& piece : EntryPieces(TypedEntryText(entered.left(end)), locale.partSeparator)) {
        shown += shownPiece(piece.text, constants, leading, locale.argumentSeparator);
        shown += piece.separator;
    }
    return shown + entered.mid(end);
}

QString ShownNumberText(const QString& typed, RyConstantSet* constants)
{
    if (!constants)
        return typed;
    const QString head = QStringLiteral("y=");
    const QString shown = ShownEntryText(head + typed, constants);
    return shown.startsWith(head) ? shown.mid(head.size()) : shown;
}
