#pragma once

#include <QtGlobal>

// Eleven ranks with a flag each. A rank of 11 stands for "any rank".
struct RankOrder {
    static constexpr int Positions = 11;
    static constexpr qint32 AnyRank = 11;
    qint32 ranks[Positions] = {};
    // 1 where `a` of SameRank accepts any rank of `b`.
    quint8 flags[Positions] = {};
};

// True when at every position the two ranks are equal, either of them is
// AnyRank, or the flag of `a` is 1.
bool SameRank(const RankOrder& a, const RankOrder& b);
