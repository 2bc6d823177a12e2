#include "equation/RyEToken.h"

namespace
{

struct LatexSymbol {
    char16_t character;
    const char* command;
};

// Every key is one UTF-16 code unit and occurs once. The degree sign is the
// one result that is no command: a superscript ring on what precedes it.
// clang-format off
const LatexSymbol latexSymbols[] = {
    { u'\u00B0', "^{\\circ}" },         // DEGREE SIGN
    { u'\u2218', "\\circ" },            // RING OPERATOR
    { u'\u00B1', "\\pm" },
    { u'\u00F7', "\\div" },
    { u'\u2113', "\\ell" },
    { u'\u2213', "\\mp" },
    { u'\u2265', "\\geq" },
    { u'\u2264', "\\leq" },
    { u'\u2260', "\\neq" },
    { u'\u2245', "\\cong" },
    { u'\u2192', "\\to" },
    { u'\u21D2', "\\Rightarrow" },
    { u'\u21D4', "\\Leftrightarrow" },
    { u'\u221D', "\\propto" },
    { u'\u2261', "\\equiv" },
    { u'\u2248', "\\approx" },
    { u'\u2206', "\\Delta" },           // INCREMENT
    { u'\u2220', "\\angle" },
    { u'\u221E', "\\infty" },
    { u'\u22A5', "\\perp" },
    { u'\u2229', "\\cap" },
    { u'\u222A', "\\cup" },
    { u'\u2208', "\\in" },
    { u'\u2209', "\\notin" },
    { u'\u2284', "\\nsubseteq" },       // NOT A SUBSET OF
    { u'\u2286', "\\subseteq" },
    { u'\u2282', "\\subset" },
    { u'\u2234', "\\therefore" },
    { u'\u2202', "\\partial" },
    { u'\u2207', "\\nabla" },
    { u'\u2203', "\\exists" },
    { u'\u2200', "\\forall" },
    { u'\u2205', "\\varnothing" },
    { u'\u00B7', "\\cdot" },            // MIDDLE DOT
    { u'\u2102', "\\mathbb{C}" },
    { u'\u2124', "\\mathbb{Z}" },
    { u'\u211D', "\\mathbb{R}" },
    { u'\u211A', "\\mathbb{Q}" },
    { u'\u2115', "\\mathbb{N}" },
    { u'\u03C0', "\\pi" },
    { u'\u03B8', "\\theta" },
    { u'\u03B1', "\\alpha" },
    { u'\u03B2', "\\beta" },
    { u'\u03C7', "\\chi" },
    { u'\u03B4', "\\delta" },
    { u'\u03C6', "\\phi" },
    { u'\u03B3', "\\gamma" },
    { u'\u03BB', "\\lambda" },
    { u'\u03BC', "\\mu" },
    { u'\u03C1', "\\rho" },
    { u'\u03A3', "\\Sigma" },
    { u'\u03C9', "\\omega" },
    { u'\u03A9', "\\Omega" },
    { u'\u03C3', "\\sigma" },
    { u'\u03B5', "\\epsilon" },
    { u'\u03B6', "\\zeta" },
    { u'\u03B7', "\\eta" },
    { u'\u03B9', "\\iota" },
    { u'\u03BA', "\\kappa" },
    { u'\u03BD', "\\nu" },
    { u'\u03BE', "\\xi" },
    { u'\u03C4', "\\tau" },
    { u'\u03C5', "\\upsilon" },
    { u'\u03C8', "\\psi" },
    { u'\u0393', "\\Gamma" },
    { u'\u0394', "\\Delta" },           // GREEK CAPITAL LETTER DELTA
    { u'\u0398', "\\Theta" },
    { u'\u039B', "\\Lambda" },
    { u'\u039E', "\\Xi" },
    { u'\u03A0', "\\Pi" },
    { u'\u03A5', "\\Upsilon" },
    { u'\u03A6', "\\Phi" },
    { u'\u03A8', "\\Psi" },
};
// clang-format on

} // namespace

QString RyEToken::_latexOfficeSymbol(const QString& symbol)
{
    // Only a text of exactly one character can be a symbol: a longer text,
    // or one with a blank beside the character, is written as it stands.
    if (symbol.size() != 1)
        return symbol;
    const char16_t character = symbol.at(0).unicode();
    for (const LatexSymbol& row : latexSymbols) {
        if (row.character == character)
            return QString::fromLatin1(row.command);
    }
    return symbol;
}
