#pragma once

// What an entry uses, as its names are read while it is tokenized: the angle
// functions (so the page's angle unit matters), sgn, and the constants a, b,
// c, d, m, k. The tokenizer returns them, a compile's results keep them, and a
// function holds them as its own members (it derives from this record).

#include <QDebug>

struct RyUseFlags {
    bool usesTrig = false;
    bool usesSgn = false;
    bool usesConstant = false; // any of the six
    bool usesA = false;
    bool usesB = false;
    bool usesC = false;
    bool usesD = false;
    bool usesM = false;
    bool usesK = false;

    // Calls visit(member of a, member of b) for every flag, in the order
    // above.
    template <typename A, typename B, typename Visit> static void visitEach(A& a, B& b, Visit&& visit)
    {
        visit(a.usesTrig, b.usesTrig);
        visit(a.usesSgn, b.usesSgn);
        visit(a.usesConstant, b.usesConstant);
        visit(a.usesA, b.usesA);
        visit(a.usesB, b.usesB);
        visit(a.usesC, b.usesC);
        visit(a.usesD, b.usesD);
        visit(a.usesM, b.usesM);
        visit(a.usesK, b.usesK);
    }

    // Adds what `other` uses: a flag once set stays set.
    RyUseFlags& operator|=(const RyUseFlags& other)
    {
        visitEach(*this, other, [](bool& mine, bool theirs) { mine = mine || theirs; });
        return *this;
    }

    friend bool operator==(const RyUseFlags& a, const RyUseFlags& b)
    {
        bool same = true;
        visitEach(a, b, [&same](bool x, bool y) { same = same && x == y; });
        return same;
    }
    friend bool operator!=(const RyUseFlags& a, const RyUseFlags& b) { return !(a == b); }
};

// The record and function views of the same flags: a function or a compile's
// results is a RyUseFlags.
inline RyUseFlags& useFlagsOf(RyUseFlags& flags)
{
    return flags;
}
inline const RyUseFlags& useFlagsOf(const RyUseFlags& flags)
{
    return flags;
}

inline QDebug operator<<(QDebug debug, const RyUseFlags& f)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyUseFlags(trig " << f.usesTrig << ", sgn " << f.usesSgn << ", constant "
                    << f.usesConstant << ", abcdmk " << f.usesA << f.usesB << f.usesC << f.usesD << f.usesM
                    << f.usesK << ')';
    return debug;
}
