/*
 * Carries a graph's options through an interview held in a QWizard: the pages are added, their
 * fields are preset from the options, and the answers are written back. Fields are reached by name
 * through the wizard, so the pages must be added before the other two functions are called.
 * Presetting reads the first function style and the x axis as samples for the rest, while applying
 * writes to every function style and to both axes, so styles or axes that differed before receive
 * the same answers.
 */
#include "dialogs/InterviewAnswers.h"

#include "canvas/RyOptionGraph4.h"
#include "dialogs/RyAWizardPageArrows.h"
#include "dialogs/RyAWizardPageBrokenScales.h"
#include "dialogs/RyAWizardPageGridEdge.h"
#include "dialogs/RyAWizardPageOrigin.h"
#include "dialogs/RyGWizardPageDomainJoin.h"
#include "dialogs/RyGWizardPageDomainSize.h"
#include "dialogs/RyGWizardPageFeasibleRegion.h"
#include "dialogs/RyGWizardPageIntro.h"
#include "dialogs/RyGWizardPageOtherAsymptotes.h"
#include "dialogs/RyGWizardPageOutOfRange.h"
#include "dialogs/RyGWizardPageShading.h"
#include "dialogs/RyGWizardPageVerticalAsymptotes.h"

#include <QWizard>

namespace
{

// The end-mark sizes the interview offers, in points.
constexpr int SmallMarks = 3;
constexpr int MediumMarks = 5;
constexpr int LargeMarks = 8;

// The origin styles the interview offers: none, circle, a zero set off
// diagonally.
constexpr int OriginNone = 0;
constexpr int OriginCircle = 1;
constexpr int OriginZero = 4;

// The scale-break styles the interview offers.
constexpr int BreakZigZag = 0;
constexpr int BreakDoubleSlash = 1;
constexpr int BreakGap = 4;

// Sets the two fields of a yes/no question to opposite values, so that one of them is on whatever
// the option holds. Only the first field of each pair is read back by applyInterviewFields.
void presetPair(QWizard& wizard, const char* first, const char* second, bool value)
{
    wizard.setField(QString::fromLatin1(first), value);
    wizard.setField(QString::fromLatin1(second), !value);
}

// QWizard returns an invalid QVariant for a name that no page has registered, and that converts to
// false. A misspelt name therefore acts like an answer of no.
bool answer(const QWizard& wizard, const char* field)
{
    return wizard.field(QString::fromLatin1(field)).toBool();
}

} // namespace

void addInterviewPages(QWizard& wizard)
{
    // The pictures' bundles live in this static library.
    Q_INIT_RESOURCE(RyGTech);
    // Resources in a static library can be left out by the linker unless something refers to them,
    // which these macros do. They run before the first page is constructed, and they must stay in
    // a function outside any namespace, because the macro declares an external function.
    Q_INIT_RESOURCE(RyATech);
    // The wizard takes ownership of each page. addPage hands out ascending ids, and by default
    // QWizard moves to the next higher id, so the order of these calls is the order of the
    // questions.
    wizard.addPage(new RyGWizardPageIntro);
    wizard.addPage(new RyGWizardPageShading);
    wizard.addPage(new RyGWizardPageDomainJoin);
    wizard.addPage(new RyGWizardPageDomainSize);
    wizard.addPage(new RyGWizardPageOutOfRange);
    wizard.addPage(new RyGWizardPageVerticalAsymptotes);
    wizard.addPage(new RyGWizardPageOtherAsymptotes);
    wizard.addPage(new RyGWizardPageFeasibleRegion);
    wizard.addPage(new RyAWizardPageArrows);
    wizard.addPage(new RyAWizardPageGridEdge);
    wizard.addPage(new RyAWizardPageOrigin);
    wizard.addPage(new RyAWizardPageBrokenScales);
}

void presetInterviewFields(QWizard& wizard, const RyOptionGraph4& options)
{
    const RyOptionFunction4& style = options.functionStyles[0];
    presetPair(wizard, "shadeAgree", "shadeNotAgree", options.FRAgree);
    presetPair(wizard, "domainJoin", "domainNotJoin", options.JoinDomainJumps);
    // A stored size other than 3, 5 or 8, such as 4, turns all three fields off.
    wizard.setField(QStringLiteral("domainSize1"), style.EndCircleSize == SmallMarks);
    wizard.setField(QStringLiteral("domainSize2"), style.EndCircleSize == MediumMarks);
    wizard.setField(QStringLiteral("domainSize3"), style.EndCircleSize == LargeMarks);
    presetPair(wizard, "outOfRangeOn", "outOfRangeOff", style.ShowFunctionArrows);
    presetPair(wizard, "vertAsymptotesOn", "vertAsymptotesOff", style.VAsym);
    presetPair(wizard, "otherAsymptotesOn", "otherAsymptotesOff", style.HAsym);
    presetPair(wizard, "feasibleRegionOn", "feasibleRegionOff", options.FROnly);

    const RyOptionPlane5& plane = options.planeOptions;
    const RyOptionAxis5& x = plane.xAxisOptions;
    // The three arrow fields do not cover every state: an axis that makes room for arrows but
    // shows only the negative one, or neither, turns all of them off.
    wizard.setField(
        QStringLiteral("arrowsBoth"), x.ShowPositiveArrow && x.ShowNegativeArrow && x.ExpandScaleForArrows);
    wizard.setField(QStringLiteral("arrowsPositive"),
        x.ShowPositiveArrow && !x.ShowNegativeArrow && x.ExpandScaleForArrows);
    // Only the room for arrows counts here, so an axis with both arrow flags set but no expansion
    // is still preset as having none.
    wizard.setField(QStringLiteral("arrowsNone"), !x.ExpandScaleForArrows);
    presetPair(wizard, "gridEdgeOn", "gridEdgeOff", x.LargeGrid);
    wizard.setField(QStringLiteral("origin1"), plane.ShowOriginStyle == OriginNone);
    wizard.setField(QStringLiteral("origin2"), plane.ShowOriginStyle == OriginCircle);
    wizard.setField(QStringLiteral("origin3"), plane.ShowOriginStyle == OriginZero);
    wizard.setField(QStringLiteral("brokenNone"), !x.AllowBreakScale);
    // The field numbers do not follow the style values: "broken1" stands for style 1, "broken2"
    // for style 0 and "broken3" for style 4. The table in applyInterviewFields must keep the same
    // pairing.
    wizard.setField(QStringLiteral("broken1"), x.AllowBreakScale && x.BreakType == BreakDoubleSlash);
    wizard.setField(QStringLiteral("broken2"), x.AllowBreakScale && x.BreakType == BreakZigZag);
    wizard.setField(QStringLiteral("broken3"), x.AllowBreakScale && x.BreakType == BreakGap);
}

void applyInterviewFields(const QWizard& wizard, RyOptionGraph4& options)
{
    options.FRAgree = answer(wizard, "shadeAgree");
    options.JoinDomainJumps = answer(wizard, "domainJoin");
    // The largest size is asked first and the smallest is the fallback, so "domainSize1" is not
    // read: with no size chosen, the marks become 3 points.
    const int size = answer(wizard, "domainSize3") ? LargeMarks
        : answer(wizard, "domainSize2")            ? MediumMarks
                                                   : SmallMarks;
    for (RyOptionFunction4& style : options.functionStyles) {
        style.EndCircleSize = size;
        style.PointDiscontinuitySize = size;
        style.ShowFunctionArrows = answer(wizard, "outOfRangeOn");
        style.VAsym = answer(wizard, "vertAsymptotesOn");
        style.HAsym = answer(wizard, "otherAsymptotesOn");
    }
    options.FROnly = answer(wizard, "feasibleRegionOn");

    RyOptionPlane5& plane = options.planeOptions;
    for (RyOptionAxis5* axis : { &plane.xAxisOptions, &plane.yAxisOptions }) {
        // Each arrow answer is tested by itself with no fallback, so an axis keeps its arrow
        // settings when none of the three fields is on.
        if (answer(wizard, "arrowsBoth")) {
            axis->ShowPositiveArrow = true;
            axis->ShowNegativeArrow = true;
            axis->ExpandScaleForArrows = true;
        }
        if (answer(wizard, "arrowsPositive")) {
            axis->ShowPositiveArrow = true;
            axis->ShowNegativeArrow = false;
            axis->ExpandScaleForArrows = true;
        }
        // The two arrow flags stay as they were; presetInterviewFields recognises this state by
        // the missing expansion alone.
        if (answer(wizard, "arrowsNone"))
            axis->ExpandScaleForArrows = false;
        axis->LargeGrid = answer(wizard, "gridEdgeOn");
    }
    // A style outside the three offered survives when no origin field is on.
    if (answer(wizard, "origin1"))
        plane.ShowOriginStyle = OriginNone;
    if (answer(wizard, "origin2"))
        plane.ShowOriginStyle = OriginCircle;
    if (answer(wizard, "origin3"))
        plane.ShowOriginStyle = OriginZero;
    // Pairs each break field with what it writes. Choosing "brokenNone" on an axis with style 4
    // clears AllowBreakScale but leaves the 4 in BreakType, so the style is still there if breaks
    // are allowed again.
    const struct {
        const char* field;
        bool allow;
        int type; // -1: the break style is kept
    } breaks[] = { { "brokenNone", false, -1 }, { "broken1", true, BreakDoubleSlash },
        { "broken2", true, BreakZigZag }, { "broken3", true, BreakGap } };
    for (const auto& choice : breaks) {
        // With no break field on, every row is skipped and both axes keep their settings.
        if (!answer(wizard, choice.field))
            continue;
        for (RyOptionAxis5* axis : { &plane.xAxisOptions, &plane.yAxisOptions }) {
            axis->AllowBreakScale = choice.allow;
            if (choice.type >= 0)
                axis->BreakType = choice.type;
        }
    }
}
