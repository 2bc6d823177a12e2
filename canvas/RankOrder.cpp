/*
 * Matches two rank orders position by position, stopping at the first mismatch.
 */
#include "canvas/RankOrder.h"

bool SameRank(const RankOrder& a, const RankOrder& b)
{
    for (int i = 0; i < RankOrder::Positions; ++i) {
        // The flags of `b` are ignored, so swapping the arguments can change the answer.
        const bool matches = a.ranks[i] == b.ranks[i] || a.ranks[i] == RankOrder::AnyRank
            || b.ranks[i] == RankOrder::AnyRank || a.flags[i] == 1;
        if (!matches)
            return false;
    }
    return true;
}
