#pragma once

// Cases that the tests of more than one export format share.

#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"

#include <QString>
#include <QtTest>

#include <memory>

// An expected text written in UTF-8, with {nbsp} for the no-break space,
// {dec} for the locale's decimal sign and {sep} for its argument separator.
// Replaced piece by piece: LibreOffice's formula names begin with "%", which
// QString::arg() would read.
inline QString expected(const char* text)
{
    QString result = QString::fromUtf8(text);
    result.replace(QLatin1String("{nbsp}"), QString(QChar(0x00A0)));
    result.replace(QLatin1String("{dec}"), ryDecimalComma() ? QLatin1String(",") : QLatin1String("."));
    result.replace(QLatin1String("{sep}"), ryDecimalComma() ? QLatin1String(";") : QLatin1String(","));
    return result;
}

// What the export tests build afresh for every case (makeFixture() in their
// init()): a token factory, a tree builder on it, and text options with the
// plainest vector styles, so that the rows show the letters alone.
class ExportFixture
{
protected:
    void makeFixture()
    {
        m_factory = std::make_unique<RyETokenFactory>();
        m_build = std::make_unique<TreeBuilder>(*m_factory);
        m_options = std::make_unique<RyEOptions>(EP_TEXT);
        m_options->DoubleCaps = 0;
        m_options->DisplayVect = 0;
    }

    RyETokenList tree(const QString& description) { return m_build->tree(description); }

    std::unique_ptr<RyETokenFactory> m_factory;
    std::unique_ptr<TreeBuilder> m_build;
    std::unique_ptr<RyEOptions> m_options;
};

// Adds to a data table with the columns (tree description, output) one row
// with an empty output for each token that writes nothing in MathML, LaTeX
// and LibreOffice formula text: the types without output, big-operator
// words and modifier marks that are none of the known ones, a fraction
// without numerator and a column whose first row is empty.
// `rows.newRow(name)` starts a row and fills in any columns before the two.
template <class Rows> void addTokensWithoutOutput(const Rows& rows)
{
    // clang-format off
    const auto nothing = [&rows](const char* name, const char* tree) { rows.newRow(name) << tree << QString(); };
    nothing("TK_ERROR", "ERROR");
    nothing("TK_NOSPACE alone", R"(NOSPACE"!!")");
    nothing("TK_OPEN", R"(OPEN"(")");
    nothing("TK_CLOSE", R"~(CLOSE")")~");
    nothing("TK_OPENLOGICAL", "OPENLOGICAL");
    nothing("TK_CLOSELOGICAL", "CLOSELOGICAL");
    nothing("TK_PARAMETER", R"(PARAMETER"p")");
    nothing("TK_TAB", "TAB");
    nothing("TK_ABS", R"(ABS"|")");
    nothing("TK_DELTA", "DELTA");
    nothing("TK_EQUATIONMARKER", R"(EQUATIONMARKER"#")");
    nothing("big-operator word limit", R"(CODEDRAW2"limit"[VARIABLE"x"])");
    nothing("big-operator word Lim", R"(CODEDRAW2"Lim"[VARIABLE"x"])");
    nothing("big-operator word Sum", R"(CODEDRAW2"Sum"[NUMBER"1"][NUMBER"2"][VARIABLE"x"])");
    nothing("evaluation bar", R"(CODEDRAW2"@"[VARIABLE"a"])");
    nothing("modifier ~", R"(MODIFIER"~"[VARIABLE"x"])");
    nothing("modifier .", R"(MODIFIER"."[VARIABLE"x"])");
    nothing("fraction with an empty numerator", R"(FRACTION"/"[][NUMBER"2"])");
    nothing("small fraction with an empty numerator", R"(SMALLFRACTION"/"[][NUMBER"2"])");
    nothing("column with an empty first row", R"(COLUMN[][BRACKETS","[NUMBER"2"]])");
    // clang-format on
}

// A list of `depth` bracket groups "(,)", each inside the one before, with
// the variable x innermost: far deeper than any typed text.
inline RyETokenList nestedBrackets(TreeBuilder& build, int depth)
{
    RyETokenList root;
    RyETokenList* innermost = &root;
    for (int level = 0; level < depth; ++level) {
        RyEToken* group = build.brackets(QStringLiteral("(,)"), {});
        innermost->Add(group);
        innermost = &group->firstList;
    }
    innermost->Add(build.variable(QStringLiteral("x")));
    return root;
}
