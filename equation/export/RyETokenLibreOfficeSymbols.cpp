#include "equation/RyEToken.h"

// The formula names of the symbols that LibreOffice formula text writes by
// name: relations, arrows, logic and set operators as keywords or operator
// signs (a keyword with one blank on each side), some symbols and the Greek
// letters as "%" names, the number sets as set names. A character without a
// row is written as itself.

namespace
{

struct SymbolName {
    char16_t character;
    const char* name;
};

// clang-format off
constexpr SymbolName symbolNames[] = {
    { u'\u2213', "-+" },            // minus-or-plus
    { u'\u2265', ">=" },
    { u'\u2264', "<=" },
    { u'\u2260', "<>" },
    { u'\u2245', " simeq " },       // approximately equal to
    { u'\u2192', " toward " },      // rightwards arrow
    { u'\u21D2', " drarrow " },     // rightwards double arrow
    { u'\u21D4', " dlrarrow " },    // left right double arrow
    { u'\u221D', " prop " },
    { u'\u2261', " equiv " },       // identical to
    { u'\u2248', " approx " },      // almost equal to
    { u'\u2206', "%DELTA" },        // increment
    { u'\u2220', "%angle" },
    { u'\u221E', "%infinite" },
    { u'\u22A5', " ortho " },       // up tack
    { u'\u2229', " intersection " },
    { u'\u222A', " union " },
    { u'\u2208', " in " },
    { u'\u2209', " notin " },
    { u'\u2284', " nsubset " },
    { u'\u2286', " subseteq " },
    { u'\u2282', " subset " },
    { u'\u2207', " nabla " },
    { u'\u2203', " exists " },
    { u'\u2200', " forall " },
    { u'\u2205', " emptyset " },
    { u'\u00B7', " cdot " },        // middle dot
    { u'\u2102', "setC" },
    { u'\u2124', "setZ" },
    { u'\u211D', "setR" },
    { u'\u211A', "setQ" },
    { u'\u2115', "setN" },
    { u'\u03C0', "%pi" },
    { u'\u03B8', "%theta" },
    { u'\u03B1', "%alpha" },
    { u'\u03B2', "%beta" },
    { u'\u03C7', "%chi" },
    { u'\u03B4', "%delta" },
    { u'\u03C6', "%phi" },
    { u'\u03B3', "%gamma" },
    { u'\u03BB', "%lambda" },
    { u'\u03BC', "%mu" },
    { u'\u03C1', "%rho" },
    { u'\u03A3', "%SIGMA" },
    { u'\u03C9', "%omega" },
    { u'\u03A9', "%OMEGA" },
    { u'\u03C3', "%sigma" },
    { u'\u03B5', "%epsilon" },
    { u'\u03B6', "%zeta" },
    { u'\u03B7', "%eta" },
    { u'\u03B9', "%iota" },
    { u'\u03BA', "%kappa" },
    { u'\u03BD', "%nu" },
    { u'\u03BE', "%xi" },
    { u'\u03C4', "%tau" },
    { u'\u03C5', "%upsilon" },
    { u'\u03C8', "%psi" },
    { u'\u0393', "%GAMMA" },
    { u'\u0394', "%DELTA" },
    { u'\u0398', "%THETA" },
    { u'\u039B', "%LAMBDA" },
    { u'\u039E', "%XI" },
    { u'\u03A0', "%PI" },
    { u'\u03A5', "%UPSILON" },
    { u'\u03A6', "%PHI" },
    { u'\u03A8', "%PSI" },
};
// clang-format on

} // namespace

QString RyEToken::_libreOfficeSymbol(const QString& symbol)
{
    // Exactly one UTF-16 unit: no trimming, no case folding, no
    // normalisation; "∆ " and "ππ" stay as they are.
    if (symbol.size() != 1)
        return symbol;
    const char16_t character = symbol.at(0).unicode();
    for (const SymbolName& row : symbolNames) {
        if (row.character == character)
            return QString::fromLatin1(row.name);
    }
    return symbol;
}
