#include "equation/RyETokenList.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include "equation/BlankOperands.h"
#include "equation/FactorialSign.h"
#include "equation/NamedFunction.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/TokenWalk.h"

#include <QVarLengthArray>

namespace
{

// The constants a, b, c, d and m are the set's first five; the others are
// never put into equations.
int substitutedConstant(QChar letter)
{
    switch (letter.unicode()) {
    case 'a':
        return 0;
    case 'b':
        return 1;
    case 'c':
        return 2;
    case 'd':
        return 3;
    case 'm':
        return 4;
    default:
        return -1;
    }
}

// The token that names the function in the text read from token `index` of
// `list` on: the letter of its head (k(x) = …), or of the head of a chain as
// books print it (y = k(x) = …), read with the bracket and the relation
// sign after it, blanks aside, as an execute text. The text of a token's
// third list (the integrand of int, where a label puts an entry) reads on
// after that token: `after` from `afterIndex`, or nothing. Only a token that
// `asked` accepts is looked for (the constants, whose values a name keeps
// out), so that a text whose letters are no constants is not read again.
// Null where the text begins with no such name.
template <class Asked>
const RyEToken* nameOfHead(
    const RyETokenList& list, int index, const RyETokenList* after, int afterIndex, const Asked& asked)
{
    constexpr int ChainTokens = 5; // y = k (x) =
    constexpr int HeadTokens = 3; // k (x) =
    RyETokenList head;
    head.tokens.reserve(ChainTokens);
    const auto take = [&head](const RyETokenList& from, int i) {
        for (; i < from.count() && head.count() < ChainTokens; ++i) {
            if (!isBlank(from.TokenAt(i)))
                head.tokens.append(from.tokens.at(i));
        }
    };
    take(list, index);
    if (after)
        take(*after, afterIndex);
    if (head.count() == ChainTokens && asked(head.tokens.at(2))
        && chainedHeadAt(head.GetFlatString(true)) > 0)
        return head.tokens.at(2);
    if (head.count() < HeadTokens || !asked(head.tokens.at(0)))
        return nullptr;
    head.tokens.resize(HeadTokens);
    return ::beginsWithFunctionName(head.GetFlatString(true)) ? head.tokens.at(0) : nullptr;
}

// Where an entry's text begins in `list`: after its blanks, and in the
// whole text (`whole`) after the separators typed before its first part too,
// which the entry's reading passes over as empty parts (";;m(x) = x").
int firstTokenOfEntry(const RyETokenList& list, bool whole)
{
    int j = 0;
    while (j < list.count() && (isBlank(list.TokenAt(j)) || (whole && list.TokenAt(j) == TK_SEPARATOR)))
        ++j;
    return j;
}

} // namespace

RyETokenList::RyETokenList(const RyETokenList& other)
    : tokens(other.tokens)
{
}

RyETokenList& RyETokenList::operator=(const RyETokenList& other)
{
    tokens = other.tokens;
    return *this;
}

RyETokenTypes RyETokenList::TokenAt(int i) const
{
    const RyEToken* token = GetAt(i);
    return token ? token->type : TK_ERROR;
}

QString RyETokenList::InfoAt(int i) const
{
    const RyEToken* token = GetAt(i);
    return token ? token->text : QString();
}

RyEToken* RyETokenList::GetAt(int i) const
{
    if (i < 0 || i >= tokens.size())
        return nullptr;
    return tokens.at(i);
}

void RyETokenList::SetAt(int i, RyEToken* token)
{
    if (i < 0 || i >= tokens.size())
        return;
    tokens[i] = token;
}

int RyETokenList::Add(RyEToken* token)
{
    tokens.append(token);
    return tokens.size();
}

void RyETokenList::InsertAt(int i, RyEToken* token)
{
    if (i < 0 || i > tokens.size())
        return;
    tokens.insert(i, token);
}

void RyETokenList::RemoveAt(int i)
{
    if (i < 0 || i >= tokens.size())
        return;
    tokens.remove(i);
}

void RyETokenList::RemoveAll()
{
    tokens.clear();
}

void RyETokenList::InsertCopyAt(int i, RyETokenTypes type, RyETokenFactory* factory)
{
    if (!factory || i < 0 || i > tokens.size())
        return;
    RyEToken* token = factory->Create(type);
    if (type == TK_POWER)
        token->text = QStringLiteral("^");
    tokens.insert(i, token);
}

int RyETokenList::AddCopy(RyETokenTypes type, RyETokenFactory* factory)
{
    if (!factory)
        return tokens.size();
    RyEToken* token = factory->Create(type);
    if (type == TK_ADD)
        token->text = QStringLiteral("+");
    else if (type == TK_POWER)
        token->text = QStringLiteral("^");
    return Add(token);
}

void RyETokenList::SplitAt(int i, RyEToken* a, RyEToken* b, RyEToken* c)
{
    if (i < 0 || i >= tokens.size())
        return;
    tokens[i] = a;
    tokens.insert(i + 1, 2, nullptr);
    tokens[i + 1] = b;
    tokens[i + 2] = c;
}

void RyETokenList::SplitAt(int i, int start, int end, RyETokenTypes type, RyETokenFactory* factory,
    const QString& replacement, const QString& second)
{
    RyEToken* middle = GetAt(i);
    if (!middle || !factory)
        return;
    const QString whole = middle->text;
    // Positions outside the text are pulled in, so that a bad range gives
    // shorter parts rather than repeated text.
    const int length = whole.size();
    const int from = qBound(0, start, length);
    const int to = qBound(from - 1, end, length - 1);

    RyEToken* before = factory->Create(middle->type);
    before->text = whole.left(from);
    RyEToken* after = factory->Create(middle->type);
    after->text = whole.mid(to + 1);

    if (replacement.isEmpty())
        middle->Reassign(type, whole.mid(from, to - from + 1), QString());
    else
        middle->Reassign(type, replacement, second);
    SplitAt(i, before, middle, after);
}

void RyETokenList::CleanList()
{
    int kept = 0;
    for (RyEToken* token : qAsConst(tokens)) {
        if (token && token->type == TK_RAW && token->text.isEmpty())
            continue;
        tokens[kept++] = token;
    }
    tokens.resize(kept);
}

bool RyETokenList::Numeric() const
{
    bool numeric = true;
    walkTokenTree(
        const_cast<RyETokenList&>(*this),
        [&numeric](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (!token || (token->type != TK_NUMBER && token->type != TK_BRACKETS)) {
                numeric = false;
                return nullptr;
            }
            // Once the answer is known, the rest of the tree is passed over.
            return numeric ? token : nullptr;
        },
        [](RyETokenList&) {});
    return numeric;
}

int RyETokenList::FindClosingBracket(int i) const
{
    if (i < 0 || i >= tokens.size())
        return -1;
    if (TokenAt(i) != TK_OPEN)
        return i;
    int depth = 1;
    for (int j = i + 1; j < tokens.size(); ++j) {
        const RyETokenTypes type = TokenAt(j);
        if (type == TK_OPEN)
            ++depth;
        else if (type == TK_CLOSE && --depth == 0)
            return j;
    }
    return -1;
}

int RyETokenList::FindOpeningBracket(int i) const
{
    if (i < 0 || i >= tokens.size() || TokenAt(i) != TK_CLOSE)
        return -1;
    int depth = 1;
    for (int j = i - 1; j >= 0; --j) {
        const RyETokenTypes type = TokenAt(j);
        if (type == TK_CLOSE)
            ++depth;
        else if (type == TK_OPEN && --depth == 0)
            return j;
    }
    return -1;
}

QPair<int, int> RyETokenList::FindInnerBracketPair(int i) const
{
    int opening = -1;
    for (int j = qMax(i, 0); j < tokens.size(); ++j) {
        const RyETokenTypes type = TokenAt(j);
        if (type == TK_OPEN)
            opening = j;
        else if (type == TK_CLOSE && opening >= 0)
            return qMakePair(opening, j);
    }
    return qMakePair(opening, -1);
}

void RyETokenList::ChangeTokens(RyETokenTypes from, RyETokenTypes to)
{
    for (RyEToken* token : qAsConst(tokens)) {
        if (token)
            token->ChangeToken(from, to);
    }
}

void RyETokenList::RecalcExtent()
{
    walkTokenTree(
        *this,
        [](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (token)
                token->dirty = true;
            return token;
        },
        [](RyETokenList& list) { list.dirty = true; });
}

void RyETokenList::Substitute(RyConstantSet* constants, RyETokenFactory* factory)
{
    if (!factory || !constants)
        return;
    const auto constantOf = [constants](const RyEToken* token) -> RyConstant* {
        if (!token || token->type != TK_VARIABLE || token->text.isEmpty())
            return nullptr;
        const int index = substitutedConstant(token->text.at(0));
        return index >= 0 ? constants->constant(index) : nullptr;
    };
    // A letter that names a function where an entry's text begins (the
    // start of a list: of the whole text, of int's integrand, of brackets
    // around a second function), or after the curve's letter of a chain
    // there (y = a(x) = …), is the function's name, not a constant. The
    // names in the third lists, which read on after their tokens, are found
    // from those tokens, and every name before it is met.
    QVarLengthArray<const RyEToken*, 4> names;
    walkTokenTree(
        *this,
        [&](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (!token)
                return token;
            const int first = skipBlanks(token->thirdList, 0);
            if (token->thirdList.GetAt(first)) {
                if (const RyEToken* name = nameOfHead(token->thirdList, first, &list, index + 1, constantOf))
                    names.append(name);
            }
            if (firstTokenOfEntry(list, &list == this) == index) {
                if (const RyEToken* name = nameOfHead(list, index, nullptr, 0, constantOf))
                    names.append(name);
            }

            RyConstant* constant = constantOf(token);
            if (!constant || names.contains(token))
                return token;
            // The flag is one-shot: a constant met while it is off is left
            // alone this once.
            const bool substitute = constant->substitute();
            constant->setSubstitute(true);
            if (!substitute)
                return token;

            // The value as a text that reads back as the value to the last
            // bit ("1/3", "sqrt(2)", never 0.333333).
            QString value = constant->readBackText();
            // "x + a" with a = -2 is written x - 2; a value that a power or a
            // factorial takes keeps its sign, which the display form puts in
            // brackets with it: "x + a²" is x + (-2)^(2).
            RyEToken* before = list.GetAt(index - 1);
            const RyEToken* after = list.GetAt(skipBlanks(list, index + 1));
            const bool operand = (after && after->type == TK_POWER) || isFactorialSign(after);
            if (value.startsWith(QLatin1Char('-')) && before && before->type == TK_ADD && !operand) {
                before->Reassign(TK_SUBTRACT, QString(), QString());
                value.remove(0, 1);
            }
            // The constant's letter is kept as the characters the number
            // stands for: the display form knows a value put in from a
            // number typed.
            RyEToken* number = factory->Create(TK_NUMBER);
            number->text = value;
            number->secondText = token->text;
            list.tokens[index] = number; // the variable stays in the factory
            return number;
        },
        [](RyETokenList&) {});
}

void RyETokenList::SetFractionLevel(int level, const RyEOptions& options)
{
    for (RyEToken* token : qAsConst(tokens)) {
        if (token)
            token->SetFractionLevel(level, options);
    }
}

void RyETokenList::SetPowerParamLevel(double level, const RyEOptions& options)
{
    for (RyEToken* token : qAsConst(tokens)) {
        if (token)
            token->SetPowerParamLevel(level, options);
    }
}
