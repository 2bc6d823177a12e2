// What an equation offers for lining up stacked equations at their relation
// signs: token offsets, the two anchors, and the invisible gap tokens.

#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"

namespace
{

bool isBlank(const RyEToken* token)
{
    return token && (token->type == TK_SPACE || token->type == TK_NOSPACE);
}

// Relation signs the equations are lined up at.
bool isRelation(const RyEToken* token)
{
    if (!token)
        return false;
    switch (token->type) {
    case TK_EQUAL:
    case TK_GREATER:
    case TK_LESS:
        return true;
    case TK_SYMBOL:
    case TK_UNBOLDSYMBOL:
        return token->text.startsWith(QChar(0x2234)); // therefore
    case TK_SPACEDSYMBOL: {
        // Reading character 0 of an empty QString is out of range, so empty text has to leave here
        // first.
        if (token->text.isEmpty())
            return false;
        // arrows, congruence, approximation, inequalities, equivalence
        static const QString relations
            = QStringLiteral("\u2192\u21D2\u21D4\u2245\u2248\u2260\u2261\u2264\u2265");
        return relations.contains(token->text.at(0));
    }
    default:
        return false;
    }
}

// The same in the marks of an older symbol font, read as Latin-1 codes.
bool isOldRelation(const RyEToken* token)
{
    if (!token)
        return false;
    if (token->type == TK_EQUAL || token->type == TK_GREATER || token->type == TK_LESS)
        return true;
    const ushort first = token->text.isEmpty() ? 0 : token->text.at(0).unicode();
    // Empty text and characters above 255 both become 0, which matches neither mark, so a modern
    // Unicode sign is not taken for an old one.
    const ushort code = first > 255 ? 0 : first;
    if (token->type == TK_SYMBOL || token->type == TK_UNBOLDSYMBOL)
        return code == '\\';
    if (token->type == TK_SPACEDSYMBOL)
        return code == '@';
    return false;
}

// Reads the width cached by the last measuring and measures nothing itself.
int widthOf(const RyEToken* token)
{
    return token ? token->extent.width : 0;
}

int offsetOf(const RyEToken* token)
{
    return token ? token->xOffset : 0;
}

// nextX and spaceAfter of an anchor from the first later token that is not
// a blank; both stay -1 when there is none.
void findNext(RyEAnchor& anchor, const RyETokenList& list)
{
    for (int j = anchor.index + 1; j < list.count(); ++j) {
        const RyEToken* token = list.GetAt(j);
        if (isBlank(token))
            continue;
        anchor.nextX = offsetOf(token);
        // The blanks skipped above make up this space: an anchor at x 14, 12 wide, then a blank of
        // 4, gives nextX 30 and spaceAfter 4.
        anchor.spaceAfter = anchor.nextX - (anchor.x + anchor.width);
        return;
    }
}

// Shared by both FillTokenOffsetList overloads, which differ in the test they pass. Anchors and
// gaps are reset first, so nothing from an earlier call survives when no sign is found.
template <class Test> void findAnchors(RyEquation6& equation, Test isAnchor)
{
    equation.leadAnchor = RyEAnchor();
    equation.mainAnchor = RyEAnchor();
    equation.leadWidthGap = equation.leadSpaceGap = equation.leftGap = equation.beforeGap = equation.afterGap
        = 0;
    RyETokenList& list = equation.rootList;
    // Must come before the search, because every anchor position below is read from xOffset.
    list.SetxOffsets();

    RyEAnchor& lead = equation.leadAnchor;
    const RyEToken* first = list.GetAt(0);
    if (isAnchor(first)) {
        lead.index = 0;
        lead.width = widthOf(first);
        lead.x = offsetOf(first);
        if (list.count() == 1) {
            // With no token after the sign, its own right edge serves as the next position.
            lead.nextX = lead.x + lead.width;
            lead.spaceAfter = 0;
        } else {
            findNext(lead, list);
        }
    }

    RyEAnchor& main = equation.mainAnchor;
    // Starting at 1 keeps a leading sign from also becoming the main one.
    for (int i = 1; i < list.count(); ++i) {
        const RyEToken* token = list.GetAt(i);
        if (!isAnchor(token))
            continue;
        main.index = i;
        main.width = widthOf(token);
        main.x = offsetOf(token);
        findNext(main, list);
        const RyEToken* before = list.GetAt(i - 1);
        main.prevRight = offsetOf(before) + widthOf(before);
        main.spaceBefore = main.x - main.prevRight;
        // After a leading sign the left-hand side starts at the first token that is not blank:
        // with nextX 16 and prevRight 26 it is 10 wide, not 26.
        main.leftWidth = lead.found() ? main.prevRight - lead.nextX : main.prevRight;
        if (main.leftWidth == -1)
            main.leftWidth = -main.x;
        break;
    }
}

} // namespace

void RyEquation6::FillTokenOffsetList(int mode)
{
    findAnchors(*this, isRelation);
    if (mainAnchor.found())
        mainAnchor.gapIndex = mode != 0 ? mainAnchor.index : (leadAnchor.found() ? 1 : 0);
}

void RyEquation6::FillTokenOffsetList(const RyEOptions&)
{
    findAnchors(*this, isOldRelation);
}

void RyEquation6::ClearDeltas()
{
    // Runs backwards because a removal shifts the tokens behind it, which a forward loop would
    // skip.
    for (int i = rootList.count() - 1; i >= 0; --i) {
        if (rootList.TokenAt(i) == TK_DELTA)
            rootList.RemoveAt(i);
    }
}

void RyEquation6::AddDelta(int index, int width)
{
    if (index < 0 || index >= rootList.count())
        return;
    RyEToken* gap = factory.Create(TK_DELTA);
    // The width is kept in tokenValue, where TotalDeltas reads it. Offsets and anchor indices are
    // not refreshed, so a gap put before an anchor leaves its stored index one too low.
    gap->tokenValue = width;
    rootList.InsertAt(index, gap);
}

void RyEquation6::ApplyOffset(int index, int target, int position)
{
    if (index < 0 || index >= rootList.count() || position < 0 || position > rootList.count())
        return;
    RyEToken* gap = factory.Create(TK_DELTA);
    // Uses the offset from the last SetxOffsets: a token at 40 with target 55 gets a gap of 15,
    // with target 30 one of -10.
    gap->tokenValue = target - offsetOf(rootList.GetAt(index));
    rootList.InsertAt(position, gap);
}

int RyEquation6::TotalDeltas() const
{
    int total = 0;
    for (const RyEToken* token : rootList) {
        if (token && token->type == TK_DELTA)
            total += token->tokenValue;
    }
    return total;
}

// Each offset is the sum of the widths before it: widths 10, 4 and 12 give 0, 10 and 14. Null
// entries take no room.
void RyETokenList::SetxOffsets()
{
    int offset = 0;
    for (RyEToken* token : qAsConst(tokens)) {
        if (!token)
            continue;
        token->xOffset = offset;
        offset += token->extent.width;
    }
}
