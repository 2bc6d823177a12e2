/*
 * Holds the settings that steer how equations are typeset and moves them between presets, the
 * program's settings and document streams. Initialise lays down a preset in three steps, each free
 * to overwrite the one before. Settings and stream records go through one template visitor each,
 * visitSettings and visitRecord, so that reading and writing share a single list of fields in a
 * single order. When loading, FileFromQT decides which of two record layouts is expected. Copy
 * construction and assignment treat some fields specially, and code that needs a plain copy of
 * every field goes through the base RyEOptionValues.
 */
#include "equation/RyEOptions.h"

#include "core/Fonts.h"
#include "core/GuardedRead.h"
#include "core/LoadingGeneration.h"
#include "core/ReadOld.h"
#include "core/SettingsClamp.h"

#include <QSettings>
#include <QVariant>

#include <limits>
#include <utility>

namespace
{

// Switches and numbers set by a preset, one row per field, one column per
// preset 0 to 6; -1 where the preset leaves the field as it is.
struct PresetBool {
    bool RyEOptionValues::*field;
    // Signed, because -1 must stay negative for the test in setPresetValues; plain char is
    // unsigned on some platforms.
    signed char byPreset[7];
};

struct PresetInt {
    int RyEOptionValues::*field;
    signed char byPreset[7];
};

using V = RyEOptionValues;

// Applied after setSharedValues, so a row overrides the shared value of its field: TabMarks is set
// true there and turned off here for preset 4. A -1 leaves whatever the record held;
// WipeBackground has no shared value, so under preset 1 it keeps the value from before Initialise.
const PresetBool presetBools[] = {
    { &V::UseIndicatedVectors, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::UseAutomaticVectors, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::DetectColumnVectors, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::UseOneFont, { 1, 0, 0, 1, 1, 1, 1 } },
    { &V::UseWingdings, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::WipeBackground, { 0, -1, 1, 0, 0, 0, 1 } },
    { &V::UseDuzedazurEntry, { 1, 1, 1, 1, 1, 0, 0 } },
    { &V::AlignEquals, { 0, 1, 1, 1, 0, 0, 0 } },
    { &V::ShrinkNonAlgebraicFractions, { 1, 1, 1, 0, 0, 0, 0 } },
    { &V::NumbersOnly, { 0, 0, 0, 0, 1, 0, 0 } },
    { &V::ExpandMacros, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::SpacedSymbols, { 1, 1, 1, 1, 0, 1, 1 } },
    { &V::ScientificNotation, { 1, 1, 1, 1, 0, 1, 1 } },
    { &V::BackslashSubscripts, { 1, 1, 0, 0, 0, 1, 0 } },
    { &V::Subscripts, { 0, 0, 0, 0, 0, 1, 0 } },
    { &V::MatrixNotation, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::QuotedText, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::PlusMinus, { 1, 1, 1, 1, 0, 1, 1 } },
    { &V::TabMarks, { 1, 1, 1, 1, 0, 1, 1 } },
    { &V::LongDivision, { 1, 0, 0, -1, 0, -1, -1 } },
    { &V::ArcNotation, { 1, 0, 0, -1, 0, -1, -1 } },
    { &V::CombPermNotation, { 1, 0, 0, -1, 0, -1, -1 } },
    { &V::ReloadTables, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::ColumnAfterBrackets, { 1, -1, -1, -1, -1, -1, -1 } },
};

const PresetInt presetInts[] = {
    { &V::LowerCase, { 1, 0, 0, 0, 0, 0, 0 } },
    { &V::DisplayVect, { 3, 0, 0, 0, 0, 0, 0 } },
    { &V::DoubleCaps, { 1, 1, 0, 0, 0, 0, 0 } },
    { &V::VerticalAlignStyle, { 0, 0, 0, 0, 0, 0, 0 } },
    { &V::NegativeNumberStyle, { 0, 0, 0, 0, 1, 0, 0 } },
};

// The word tables and name lists of one preset; every preset sets all of
// these (an absent one to the empty text).
struct PresetStrings {
    // presetStrings fills these by position and all are QString, so moving or inserting a member
    // without changing all seven rows can still compile and put lists in the wrong fields. The
    // word tables are flat: a name, a comma, its code, as in "tri,8710".
    QString RelationSymbols;
    QString NamedSymbols;
    QString MarkSymbols;
    QString GreekLetters;
    QString UnitsList;
    QString FunctionNames;
    QString InverseFunctionNames;
    QString EntryShortcuts;
    QString CodeDrawWords;
    QString ModifierMarks;
    QString MacroList;
};

// These lists are macros because only string literals join at compile time: BASE_SHORTCUTS
// ",au,197" becomes one literal inside QStringLiteral.
#define BASE_SHORTCUTS "xx,x2,xxx,x3,xxxx,x4,xxxxx,x5,xxxxxx,x6,yy,y2,yyy,y3,yyyy,y4,yyyyy,y5,yyyyyy,y6"
#define INVERSE_NAMES "sin-1,cos-1,tan-1"
#define MODIFIERS "::,:,^^,_"
// Decimal Unicode code points: pi, 960, is U+03C0. Case tells names apart, as si is 963 and SI is
// 931.
#define GREEK_UNICODE                                                                                        \
    "pi,960,th,952,al,945,be,946,ch,967,de,948,ph,966,ga,947,la,955,mu,956,rh,961,SI,931,om,969,OM,937,"     \
    "si,963,ep,949,ze,950,et,951,io,953,ka,954,nu,957,xi,958,ta,964,up,965,ps,968,GA,915,DE,916,TH,920,"     \
    "LA,923,XI,926,PI,928,UP,933,PH,934,PS,936"
// The same names in the same order as GREEK_UNICODE, with codes of a symbol font. The entry for SI
// holds the letter S itself, where the others hold numbers.
#define GREEK_SYMBOL_FONT                                                                                    \
    "pi,112,th,113,al,97,be,98,ch,99,de,100,ph,102,ga,103,la,108,mu,109,rh,114,SI,S,om,119,OM,87,si,115,"    \
    "ep,101,ze,122,et,104,io,105,ka,107,nu,110,xi,120,ta,116,up,117,ps,121,GA,71,DE,68,TH,81,LA,76,XI,88,"   \
    "PI,80,UP,85,PH,70,PS,89"
#define STATISTICS_NAMES                                                                                     \
    "normal,fisher,rank,standardize,zscore,incsize,rand,normp,normq,normpdf,randbetween,standardise,mpa,"    \
    "sort,sorta,sortd,deviation,freqtable,randnormal,round,sortcol,sortcola,sortcold,rank,ranka,rankd,"      \
    "percentile,stanine,decile,cumfreqtable,group,groupn,groupw,groupe,randbinomial,randbernoulli,"          \
    "randhypergeometric,randgeometric,randnegbinomial,predictx,predicty,residualx,residualy,residual,"       \
    "predict,seasonalise,row,fibonacci,tribonacci,triangular,randpoisson,randstudent,randchisquared,"        \
    "randlognormal,randexponential,diceroll"

// Built once: the texts are shared by every record made afterwards.
const PresetStrings& presetStrings(int preset)
{
    static const PresetStrings strings[7] = {
        // 0: annotation text, entry dialogs, axis titles
        { QStringLiteral(">=,8805,<=,8804,<>,8800,!=,8800,=/,8800,=~,8773,->,8594,=>,8658,<=>,8660,/ ,247,"
                         "~=,8773,~~,8776,-=,8801,prop,8733"),
            QStringLiteral("tri,8710,ang,8736,inf,8734,perp,8869,$and,8745,$or,8746,element,8712,"
                           "notelement,8713,notsubset,8836,propersubset,8834,subset,8838,tf,8756,pd,8706,"
                           "nabla,8711,te,8707,fa,8704,dp,183,es,8709"),
            QStringLiteral("`,176,o,8728"), QStringLiteral(GREEK_UNICODE),
            QStringLiteral("cm,km,mm,L,mL,cL,kL,ML,mg,kg"),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,abs,arg,cis,mod,csc,sech,coth,csch,sgn,gint,asec,acosec,acot,arcsec,arccosec,"
                           "arccot,asinh,acosh,atanh,arcsinh,arccosh,arctanh"),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS ",au,197"),
            QStringLiteral("int,sigma,sum,product,lim,box,so,@"), QStringLiteral(MODIFIERS),
            QStringLiteral("qf%x=(-b+-sr(b2-4ac))/2a%pv7%3.1415927%pv20%3.14159265358979323846%") },
        // 1: codes of a symbol font
        { QStringLiteral(">=,179,<=,163,!=,185,=/,185,=~,64,->,174,=>,222,<=>,219,/ ,184,~=,64,~~,187,-=,186,"
                         "prop,181"),
            QStringLiteral("+-,177,tri,D,inf,165,perp,^,para,2,and,199,or,200,element,206,notelement,207,"
                           "notsubset,203,propersubset,205,subset,204,tf,92,^^,173,nabla,209,pd,182"),
            QStringLiteral("',162"), QStringLiteral(GREEK_SYMBOL_FONT), QStringLiteral("UnitsList"),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,abs,arg"),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS ",ang,197"),
            QStringLiteral("int,sigma,sum,product,lim,box,so"), QStringLiteral(MODIFIERS),
            QStringLiteral("#G%6.67E-11%#h%6.63E-34%#mp%1.67E-27%#mn%1.67E-27%#me%9.11E-31%#Avo%6.02E23") },
        // 2: codes of a symbol font, statistics names
        { QStringLiteral(">=,179,<=,163,!=,185,=/,185,=~,64,=>,174,equ,222,/ ,184,~=,64,~~,187,-=,186,"
                         "prop,181"),
            QStringLiteral("+-,177,tri,D,ang,208,inf,165,perp,^,para,2,and,199,or,200,element,206,subset,204,"
                           "tf,92,^^,173,nabla,209,pd,182"),
            QStringLiteral("',162"), QStringLiteral(GREEK_SYMBOL_FONT), QString(),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,exp,abs,arg,csc,sech,coth,csch,sgn," STATISTICS_NAMES),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS), QString(),
            QStringLiteral(MODIFIERS), QString() },
        // 3
        { QStringLiteral(">=,179,<=,163,<>,185,!=,185,=/,185"), QStringLiteral("+-,177"),
            QStringLiteral("',162"), QStringLiteral("pi,960,th,952"), QString(),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,abs,arg,normal,exp,sgn,gint"),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS), QStringLiteral("int"), QString(),
            QString() },
        // 4: numbers on axes and in tables
        { QString(), QString(), QString(), QStringLiteral("pi,960"), QString(), QString(), QString(),
            QString(), QString(), QString(), QString() },
        // 5: typed function text
        { QStringLiteral(">=,8805,<=,8804,<>,8800,!=,8800,=/,8800"), QStringLiteral("tri,8710,+-,177"),
            QString(), QStringLiteral("pi,960,th,952,ph,966"), QString(),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,abs,arg,normal,exp,sgn,gint,cis,asec,acosec,acot,arcsec,arccosec,arccot,Re,"
                           "Im,asinh,acosh,"
                           "atanh,arcsinh,arccosh,arctanh"),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS), QStringLiteral("int,@"), QString(),
            QString() },
        // 6 (the empty items and repeated names are as the preset has always had them)
        { QStringLiteral(">=,8805,<=,8804,<>,8800,!=,8800,=/,8800,=~,8773,,=>,8658,<=>,8660,/ ,247,~=,8773,"
                         "~~,8776,-=,8801,prop,8733"),
            QStringLiteral("tri,8710,+-,177,ang,8736,inf,8734,perp,8869,$and,8745,$or,8746,element,8712,"
                           "notelement,8713,notsubset,8836,propersubset,8834,subset,8838,tf,8756,pd,8706,"
                           "nabla,8711,te,8707,fa,8704,dp,183"),
            QString(), QStringLiteral(GREEK_UNICODE), QString(),
            QStringLiteral("sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,"
                           "log,abs,arg,normal,exp,sgn,," STATISTICS_NAMES),
            QStringLiteral(INVERSE_NAMES), QStringLiteral(BASE_SHORTCUTS), QString(),
            QStringLiteral(MODIFIERS), QString() },
    };
    // No range check here: setPresetValues has already turned away numbers outside 0 to 6.
    return strings[preset];
}

// The equation font of every preset, built once and shared by its copies.
const QFont& presetFont()
{
    // Never destroyed: a font may outlive the application object only as
    // long as nothing tears down its engine data after the font system.
    static const QFont* const font = new QFont(RyDefaultFont());
    return *font;
}

// The general pen of every preset: black, 0.75 points.
const RyPen& presetPen()
{
    static const RyPen pen = [] {
        RyPen made;
        made = QPen(Qt::black);
        made.setWidthF(0.75);
        return made;
    }();
    return pen;
}

} // namespace

// Index 0 is the letter a and index 25 is z. Three places rely on this order: isVectorLetter, the
// keys Letters_A to Letters_Z in visitSettings, and the run of 26 switches in visitRecord, where a
// changed order would make stored files give the switches to other letters.
bool RyEOptionValues::*const RyEOptionValues::LetterFlags[26] = { &V::Letters_A, &V::Letters_B, &V::Letters_C,
    &V::Letters_D, &V::Letters_E, &V::Letters_F, &V::Letters_G, &V::Letters_H, &V::Letters_I, &V::Letters_J,
    &V::Letters_K, &V::Letters_L, &V::Letters_M, &V::Letters_N, &V::Letters_O, &V::Letters_P, &V::Letters_Q,
    &V::Letters_R, &V::Letters_S, &V::Letters_T, &V::Letters_U, &V::Letters_V, &V::Letters_W, &V::Letters_X,
    &V::Letters_Y, &V::Letters_Z };

const RyPen& RyEOptionValues::constructedPen()
{
    static const RyPen pen;
    return pen;
}

RyEOptions::RyEOptions()
    : RyEOptions(EP_TEXT)
{
}

RyEOptions::RyEOptions(int preset)
{
    // Any number is accepted. Outside 0 to 6 the record gets the shared values and its Preset, but
    // no word tables, and switches known only to the preset tables keep their constructed values.
    Initialise(preset);
}

RyEOptions::RyEOptions(const RyEOptions& other)
    : RyEOptionValues(other)
{
    // A copy starts from a record without a preset: the tables that only
    // preset 0 fills stay empty and the override style stays off.
    const RyEOptionValues fresh;
    // Everything else comes across, including Preset, TabMarks and LongDivision, which assignment
    // leaves alone. A copy of a preset 0 record thus still says preset 0 but takes these eight
    // fields from a fresh record, so copying and assigning are not interchangeable.
    CircledNumbers = fresh.CircledNumbers;
    TickSymbols = fresh.TickSymbols;
    NumberSets = fresh.NumberSets;
    ExtraSymbols = fresh.ExtraSymbols;
    OverrideBold = fresh.OverrideBold;
    OverrideItalic = fresh.OverrideItalic;
    OverrideColored = fresh.OverrideColored;
    OverrideColor = fresh.OverrideColor;
}

RyEOptions& RyEOptions::operator=(const RyEOptions& other)
{
    if (this == &other)
        return *this;
    // What gives this record its preset character survives the assignment.
    const EquationProducts preset = Preset;
    const bool usePiVariant = UsePiVariant;
    const int vectorArrowSize = VectorArrowSize;
    const bool tabMarks = TabMarks;
    const bool longDivision = LongDivision;
    const bool arcNotation = ArcNotation;
    const bool combPermNotation = CombPermNotation;
    const bool reloadTables = ReloadTables;
    const bool columnAfterBrackets = ColumnAfterBrackets;
    // Moved out and not copied, because the base assignment overwrites the members in any case.
    // Every field saved in this block must be put back after that assignment; one left out of
    // either half would end up wrong or take the value of the other record.
    QString circledNumbers = std::move(CircledNumbers);
    QString tickSymbols = std::move(TickSymbols);
    QString numberSets = std::move(NumberSets);
    QString extraSymbols = std::move(ExtraSymbols);
    const bool overrideBold = OverrideBold;
    const bool overrideItalic = OverrideItalic;
    const bool overrideColored = OverrideColored;
    const QColor overrideColor = OverrideColor;

    RyEOptionValues::operator=(other);

    Preset = preset;
    UsePiVariant = usePiVariant;
    VectorArrowSize = vectorArrowSize;
    TabMarks = tabMarks;
    LongDivision = longDivision;
    ArcNotation = arcNotation;
    CombPermNotation = combPermNotation;
    ReloadTables = reloadTables;
    ColumnAfterBrackets = columnAfterBrackets;
    CircledNumbers = std::move(circledNumbers);
    TickSymbols = std::move(tickSymbols);
    NumberSets = std::move(numberSets);
    ExtraSymbols = std::move(extraSymbols);
    OverrideBold = overrideBold;
    OverrideItalic = overrideItalic;
    OverrideColored = overrideColored;
    OverrideColor = overrideColor;
    return *this;
}

namespace
{

// The values shared by every preset.
void setSharedValues(RyEOptionValues& o, int preset)
{
    // First step of Initialise. NumbersOnly, ShrinkNonAlgebraicFractions, NegativeNumberStyle and
    // TabMarks are set here but overwritten by the tables for each preset from 0 to 6, so these
    // values last only when the preset number is outside that range.
    const QColor black(Qt::black);
    o.NumbersOnly = false;
    o.PowerRaise = 0.6;
    o.FractionGap = 0;
    o.SqrtGap = 6;
    o.BoxGap = 5;
    o.SqrtThickness1 = 30;
    o.SqrtThickness2 = 90;
    o.MultiplyStyle = 0;
    o.FracLevelMax = 4;
    o.PowerLevelMax = 2;
    o.FracLevelRatio = 0.3;
    o.PowerLevelRatio = 0.3;
    o.GeneralPen = presetPen();
    o.IntegralStyle = 0;
    o.PermCombStyle = 2;
    o.UnitsBold = true;
    o.UnitsItalic = true;
    o.QuoteBold = false;
    o.QuoteItalic = true;
    o.QuoteFont = o.FunctionFont = o.UnitsFont = o.VectorFont = QStringLiteral("Times New Roman");
    o.GreekColor = o.VariableColor = o.FunctionColor = o.UnitColor = o.QuoteColor = o.VectorColor = black;
    o.redTicks = false;
    o.ShrinkNonAlgebraicFractions = true;
    o.ExpandSubtract = true;
    o.NegativeNumberStyle = 0;
    o.MatrixVerticalSpacing = 500;
    o.MatrixHorizontalSpacing = 500;
    o.MatrixAlign = 1;
    o.UseWordFont = false;
    o.TabMarks = true;
    o.Font = presetFont();
    o.FontColor = black;
    o.Preset = static_cast<EquationProducts>(preset);
    o.OverrideBold = o.OverrideItalic = o.OverrideColored = false;
    o.OverrideColor = QColor(Qt::blue);
    o.ThickVinculum = false;
}

// The values of the preset (0 to 6) that it names; others keep theirs.
void setPresetValues(RyEOptionValues& o, int preset)
{
    // Guards the column index into both tables and the index in presetStrings.
    if (preset < 0 || preset > 6)
        return;
    for (const PresetBool& row : presetBools) {
        // A negative cell is skipped: LongDivision has -1 for preset 3, so Initialise(3) leaves it
        // as it was, while its 0 for preset 1 turns it off.
        if (row.byPreset[preset] >= 0)
            o.*row.field = row.byPreset[preset] != 0;
    }
    for (const PresetInt& row : presetInts) {
        if (row.byPreset[preset] >= 0)
            o.*row.field = row.byPreset[preset];
    }
    const PresetStrings& strings = presetStrings(preset);
    // Assigned without a test, unlike the switches: an empty entry clears the field, so no list
    // from an earlier preset lingers. Preset 4, for example, leaves only the Greek letter list
    // filled.
    o.RelationSymbols = strings.RelationSymbols;
    o.NamedSymbols = strings.NamedSymbols;
    o.MarkSymbols = strings.MarkSymbols;
    o.GreekLetters = strings.GreekLetters;
    o.UnitsList = strings.UnitsList;
    o.FunctionNames = strings.FunctionNames;
    o.InverseFunctionNames = strings.InverseFunctionNames;
    o.EntryShortcuts = strings.EntryShortcuts;
    o.CodeDrawWords = strings.CodeDrawWords;
    o.ModifierMarks = strings.ModifierMarks;
    o.MacroList = strings.MacroList;
    // Only preset 0 fills these four tables and no other preset clears them, so a record that goes
    // from preset 0 to another through Initialise still holds them.
    if (preset == EP_TEXT) {
        o.NumberSets = QStringLiteral("CC,8450,ZZ,8484,RR,8477,QQ,8474,NN,8469");
        o.ExtraSymbols = QStringLiteral("el,8467,-+,8723");
        o.CircledNumbers = QStringLiteral("(0),9450,(1),9312,(2),9313,(3),9314,(4),9315,(5),9316,(6),9317,"
                                          "(7),9318,(8),9319,(9),9320");
        o.TickSymbols = QStringLiteral("ck,10003,tk,10003,cr,10007");
    }
}

// The values every preset shares again, whatever the preset named.
void setValuesOfEveryPreset(RyEOptionValues& o)
{
    // Last step of Initialise. None of these fields has a row in the preset tables, so running
    // last costs no preset its value; a field added here would override any row it had there.
    o.LocaleInfo = RyLocaleInfo();
    o.TabWidth = 80;
    o.VerticalSpacing = 1000;
    o.RaiseDecimal = false;
    o.FunctionsItalic = false;
    o.FunctionsBold = false;
    o.VariablesItalic = true;
    o.VariablesBold = false;
    o.GreekItalic = false;
    o.GreekBold = false;
    for (bool RyEOptionValues::*letter : RyEOptionValues::LetterFlags)
        o.*letter = false;
    o.ArrowHeadStyle = 0;
    o.UsePhiVariant = o.UseSigmaVariant = o.UseThetaVariant = o.UseUpsilonVariant = false;
}

} // namespace

// Not a full reset. Fields that no step touches keep their values, among them UsePiVariant,
// VectorArrowSize, the logic signs and useStandardFont, as do fields whose cell is -1. The order
// matters: the tables must come after the shared values they override.
void RyEOptions::Initialise(int preset)
{
    setSharedValues(*this, preset);
    setPresetValues(*this, preset);
    setValuesOfEveryPreset(*this);
}

// Compares four fields only. Two records that differ in a colour, MacroList or Preset still count
// as equal, so this cannot tell whether a record has changed at all.
bool RyEOptions::operator==(const RyEOptions& other) const
{
    return VerticalSpacing == other.VerticalSpacing && DetectColumnVectors == other.DetectColumnVectors
        && AlignEquals == other.AlignEquals && Font == other.Font;
}

// Names and bodies alternate between the percent signs. Empty parts are kept so that an empty body
// does not shift the pairs after it; in return, a list that ends in a percent sign has an empty
// last item. The list of preset 0 gives seven items: three names, three bodies and the empty one.
// An empty MacroList gives one empty item.
QStringList RyEOptions::macrosList() const
{
    return MacroList.split(QLatin1Char('%'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// Builds a list of the same shape as the word tables, name and code in turn, from the logic sign
// fields: a logicAnd of 8226 makes it start with "_and,8226,_or,". A comma inside a sign would
// upset that pairing.
QString RyEOptions::logicList() const
{
    return QStringLiteral("_and,") + logicAnd + QStringLiteral(",_or,") + logicOr + QStringLiteral(",_imp,")
        + logicImplies + QStringLiteral(",_not,") + logicNot + QStringLiteral(",_qed,") + logicQed
        + QStringLiteral(",_iff,") + logicIff + QStringLiteral(",_nor,") + logicNor;
}

// Takes a lower-case Latin letter only; capitals give false although the fields are named
// Letters_A and so on.
bool RyEOptions::isVectorLetter(QChar letter) const
{
    const ushort code = letter.unicode();
    if (code < 'a' || code > 'z')
        return false;
    // The test above keeps the index within 0 to 25: 'c' gives 2, which is Letters_C.
    return this->*LetterFlags[code - 'a'];
}

QDebug operator<<(QDebug debug, const RyEOptions& options)
{
    QDebugStateSaver saver(debug);
    // Prints the four fields that operator== compares, plus the preset, so that two unequal
    // records show where they differ.
    debug.nospace() << "RyEOptions(preset " << static_cast<int>(options.Preset) << ", " << options.Font
                    << ", vertical spacing " << options.VerticalSpacing << ", column vectors "
                    << options.DetectColumnVectors << ", align equals " << options.AlignEquals << ')';
    return debug;
}

namespace
{

// Every key of the settings, in the order they are written. Each call names
// the key, the field, the value taken when the key is missing and, for
// numbers, the range a value read is limited to. A default given as the
// field itself is the value the field holds before its key is read.
template <typename Options, typename Keys> void visitSettings(Options& o, Keys& keys)
{
    const QString times = QStringLiteral("Times New Roman");

    keys.real(QStringLiteral("PowerRaise"), o.PowerRaise, 0.6, 0.0, 1.0);
    // The default is what a reader takes for a missing key and can differ from what a preset sets:
    // FractionGap is 0 in each preset but 3 when its key is missing. A writer ignores the default
    // and the range. Renaming a key leaves the value stored under the old name unread.
    keys.integer(QStringLiteral("FractionGap"), o.FractionGap, 3, 0, 5);
    keys.integer(QStringLiteral("SqrtGap"), o.SqrtGap, 6, 0, 10);
    keys.integer(QStringLiteral("BoxGap"), o.BoxGap, 5, 0, 8);
    keys.integer(QStringLiteral("SqrtThickness1"), o.SqrtThickness1, 30, 0, 150);
    keys.integer(QStringLiteral("SqrtThickness2"), o.SqrtThickness2, 90, 0, 300);
    keys.integer(QStringLiteral("MultiplyStyle"), o.MultiplyStyle, 0, 0, 2);
    keys.integer(QStringLiteral("FracLevelMax"), o.FracLevelMax, 4, 0, 10);
    keys.integer(QStringLiteral("PowerLevelMax"), o.PowerLevelMax, 2, 0, 10);
    keys.real(QStringLiteral("FracLevelRatio"), o.FracLevelRatio, 0.3, 0.0, 1.0);
    keys.real(QStringLiteral("PowerLevelRatio"), o.PowerLevelRatio, 0.3, 0.0, 1.0);
    keys.integer(QStringLiteral("VectorArrowSize"), o.VectorArrowSize, 5, 0, 50);
    keys.pen(QStringLiteral("GeneralPen"), o.GeneralPen);
    keys.integer(QStringLiteral("IntegralStyle"), o.IntegralStyle, 0, 0, 1);
    keys.integer(QStringLiteral("PermCombStyle"), o.PermCombStyle, 2, 0, 2);
    keys.flag(QStringLiteral("UnitsBold"), o.UnitsBold, false);
    keys.flag(QStringLiteral("UnitsItalic"), o.UnitsItalic, false);
    keys.flag(QStringLiteral("QuoteBold"), o.QuoteBold, false);
    keys.flag(QStringLiteral("QuoteItalic"), o.QuoteItalic, false);
    keys.text(QStringLiteral("UnitsFont"), o.UnitsFont, times);
    keys.text(QStringLiteral("QuoteFont"), o.QuoteFont, times);
    keys.text(QStringLiteral("FunctionFont"), o.FunctionFont, times);
    keys.text(QStringLiteral("VectorFont"), o.VectorFont, times);
    keys.colour(QStringLiteral("GreekColor"), o.GreekColor);
    keys.colour(QStringLiteral("VariableColor"), o.VariableColor);
    keys.colour(QStringLiteral("FunctionColor"), o.FunctionColor);
    keys.colour(QStringLiteral("UnitColor"), o.UnitColor);
    keys.colour(QStringLiteral("QuoteColor"), o.QuoteColor);
    keys.colour(QStringLiteral("VectorColor"), o.VectorColor);
    keys.flag(QStringLiteral("redTicks"), o.redTicks, false);
    // Passing the field as its own default makes a missing key leave it as it is, which keeps the
    // value the preset gave. The same form serves LowerCase, DisplayVect, DoubleCaps, UnitsList,
    // MacroList and others below.
    keys.flag(QStringLiteral("ShrinkNonAlgebraicFractions"), o.ShrinkNonAlgebraicFractions,
        o.ShrinkNonAlgebraicFractions);
    keys.flag(QStringLiteral("ExpandSubtract"), o.ExpandSubtract, true);
    keys.integer(QStringLiteral("NegativeNumberStyle"), o.NegativeNumberStyle, 0, 0, 2);
    keys.integer(QStringLiteral("MatrixVerticalSpacing"), o.MatrixVerticalSpacing, 10, 0, 150);
    keys.integer(QStringLiteral("MatrixHorizontalSpacing"), o.MatrixHorizontalSpacing, 500, 0, 1000);
    keys.integer(QStringLiteral("MatrixAlign"), o.MatrixAlign, 1, 0, 2);
    keys.flag(QStringLiteral("UseWordFont"), o.UseWordFont, false);
    keys.flag(QStringLiteral("useStandardFont"), o.useStandardFont, false);
    keys.flag(QStringLiteral("useStandardFontSize"), o.useStandardFontSize, false);
    keys.flag(QStringLiteral("forceEquationsToStandard"), o.forceEquationsToStandard, true);
    keys.flag(QStringLiteral("FunctionsItalic"), o.FunctionsItalic, false);
    keys.flag(QStringLiteral("FunctionsBold"), o.FunctionsBold, false);
    keys.flag(QStringLiteral("VariablesItalic"), o.VariablesItalic, true);
    keys.flag(QStringLiteral("VariablesBold"), o.VariablesBold, false);
    keys.flag(QStringLiteral("GreekItalic"), o.GreekItalic, false);
    keys.flag(QStringLiteral("GreekBold"), o.GreekBold, false);
    for (int letter = 0; letter < 26; ++letter)
        keys.flag(QStringLiteral("Letters_") + QChar('A' + letter), o.*V::LetterFlags[letter], false);
    keys.flag(QStringLiteral("UsePhiVariant"), o.UsePhiVariant, false);
    keys.flag(QStringLiteral("UseSigmaVariant"), o.UseSigmaVariant, false);
    keys.flag(QStringLiteral("UseThetaVariant"), o.UseThetaVariant, false);
    keys.flag(QStringLiteral("UseUpsilonVariant"), o.UseUpsilonVariant, false);
    keys.flag(QStringLiteral("UsePiVariant"), o.UsePiVariant, false);
    keys.font(QStringLiteral("Font"), o.Font);
    keys.colour(QStringLiteral("FontColor"), o.FontColor);
    keys.integer(QStringLiteral("TabWidth"), o.TabWidth, 80, 0, 80);
    keys.integer(QStringLiteral("VerticalSpacing"), o.VerticalSpacing, 1000, 0, 5000);
    keys.integer(QStringLiteral("LowerCase"), o.LowerCase, o.LowerCase, 0, 2);
    keys.integer(QStringLiteral("DisplayVect"), o.DisplayVect, o.DisplayVect, 0, 3);
    keys.integer(QStringLiteral("DoubleCaps"), o.DoubleCaps, o.DoubleCaps, 0, 3);
    keys.flag(QStringLiteral("DetectColumnVectors"), o.DetectColumnVectors, o.DetectColumnVectors);
    keys.text(QStringLiteral("UnitsList"), o.UnitsList, o.UnitsList);
    keys.text(QStringLiteral("MacroList"), o.MacroList, o.MacroList);
    keys.flag(QStringLiteral("RaiseDecimal"), o.RaiseDecimal, false);
    keys.flag(QStringLiteral("UseDuzedazurEntry"), o.UseDuzedazurEntry, true);
    keys.flag(QStringLiteral("ThickVinculum"), o.ThickVinculum, false);
    keys.flag(QStringLiteral("UseIndicatedVectors"), o.UseIndicatedVectors, o.UseIndicatedVectors);
    keys.flag(QStringLiteral("UseAutomaticVectors"), o.UseAutomaticVectors, o.UseAutomaticVectors);
    keys.flag(QStringLiteral("UseWingdings"), o.UseWingdings, o.UseWingdings);
    keys.flag(QStringLiteral("WipeBackground"), o.WipeBackground, o.WipeBackground);
    keys.integer(QStringLiteral("VerticalAlignStyle"), o.VerticalAlignStyle, 0, 0, 1);
    keys.flag(QStringLiteral("AlignEquals"), o.AlignEquals, true);
    keys.flag(QStringLiteral("UseOneFont"), o.UseOneFont, o.UseOneFont);
    keys.integer(QStringLiteral("ArrowHeadStyle"), o.ArrowHeadStyle, 0, 0, 1);
    keys.text(QStringLiteral("logicAnd"), o.logicAnd, QStringLiteral("8226"));
    keys.text(QStringLiteral("logicOr"), o.logicOr, QStringLiteral("8744"));
    keys.text(QStringLiteral("logicImplies"), o.logicImplies, QStringLiteral("8835"));
    keys.text(QStringLiteral("logicIff"), o.logicIff, QStringLiteral("8801"));
    keys.text(QStringLiteral("logicNot"), o.logicNot, QStringLiteral("126"));
    keys.text(QStringLiteral("logicQed"), o.logicQed, QStringLiteral("8756"));
    keys.text(QStringLiteral("logicNor"), o.logicNor, QStringLiteral("8711"));
}

// The reading side of visitSettings. It must offer the same method names with matching parameters
// as SettingsWriter, since the template calls both alike. Neither owns the QSettings, which must
// outlive it and already have its group open.
class SettingsReader
{
public:
    explicit SettingsReader(QSettings& settings)
        : m_settings(settings)
    {
    }

    void integer(const QString& key, int& field, int missing, int low, int high)
    {
        // A stored text that is no number reads as 0, then is limited.
        field = checkSetting(m_settings.value(key, missing).toInt(), low, high);
    }
    void real(const QString& key, double& field, double missing, double low, double high)
    {
        field = checkSetting(m_settings.value(key, missing).toDouble(), low, high);
    }
    void flag(const QString& key, bool& field, bool missing)
    {
        // In text-based settings the value comes back as a string; toBool takes "false", "0" and
        // the empty text as false and other text as true.
        field = m_settings.value(key, missing).toBool();
    }
    void text(const QString& key, QString& field, const QString& missing)
    {
        // missing may refer to the same string as field, as it does for UnitsList. This works
        // because value() and toString() have made their result before the assignment changes
        // field.
        field = m_settings.value(key, missing).toString();
    }
    void colour(const QString& key, QColor& field)
    {
        // Black stands in for a missing key only; a stored value that cannot be turned into a
        // colour gives an invalid QColor.
        field = m_settings.value(key, QColor(Qt::black)).value<QColor>();
    }
    void font(const QString& key, QFont& field)
    {
        // A missing key gives the preset font, not the font the record held.
        field = m_settings.value(key, presetFont()).value<QFont>();
    }
    // Only the toolkit pen is stored; the points come from its width, rounded
    // to quarter points, and the width text is rebuilt.
    void pen(const QString& key, RyPen& field)
    {
        field = m_settings.value(key, presetPen().qPen()).value<QPen>();
    }

private:
    QSettings& m_settings;
};

// Every value is written as it is; the limits apply when it is read back.
class SettingsWriter
{
public:
    explicit SettingsWriter(QSettings& settings)
        : m_settings(settings)
    {
    }

    // The unnamed parameters only match the calls in visitSettings. A FractionGap of 9, outside
    // its range of 0 to 5, is written as 9 and comes back as 5 through SettingsReader.
    void integer(const QString& key, int field, int, int, int) { m_settings.setValue(key, field); }
    void real(const QString& key, double field, double, double, double) { m_settings.setValue(key, field); }
    void flag(const QString& key, bool field, bool) { m_settings.setValue(key, field); }
    void text(const QString& key, const QString& field, const QString&) { m_settings.setValue(key, field); }
    void colour(const QString& key, const QColor& field) { m_settings.setValue(key, field); }
    void font(const QString& key, const QFont& field) { m_settings.setValue(key, field); }
    void pen(const QString& key, const RyPen& field) { m_settings.setValue(key, field.qPen()); }

private:
    QSettings& m_settings;
};

} // namespace

// Changes the record in place. Fields without a key, such as Preset, RelationSymbols or
// FunctionNames, keep their values, so the record should already carry the preset wanted. A group
// that does not exist is not an error: each field then takes its default.
void RyEOptions::readSettings(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    SettingsReader reader(settings);
    visitSettings(static_cast<RyEOptionValues&>(*this), reader);
    settings.endGroup();
}

void RyEOptions::writeSettings(const QString& group) const
{
    QSettings settings;
    settings.beginGroup(group);
    SettingsWriter writer(settings);
    visitSettings(static_cast<const RyEOptionValues&>(*this), writer);
    settings.endGroup();
    // "Set As Default" relies on the values being on disk when it returns.
    settings.sync();
}

namespace
{

// Tag and closing text frame every record: operator<< writes them and both load functions compare
// them exactly, so changing either makes loading an existing file report failure.
const QString recordTag = QStringLiteral("RyEOptions");
const QString recordClosing = QStringLiteral("/RyEOptions/");
// The layout written; readers accept 5 and up (data stream) or 1 and up
// (older archive layout).
constexpr quint8 recordVersion = 9;

// Fields that came into the record after its first layout; a layout reads
// up to the last part its version holds.
enum class RecordPart { BoxGap, AlignEquals, ArrowHeadStyle, StandardFont, LogicSigns, ForceStandard };

// The fields of the record in the order they stand in every layout. The
// visitor streams each field (operator() for numbers, switches, texts and
// colours; font() and pen() for the rest) and tells through holds() whether
// its layout goes on to a later part.
template <typename Options, typename Fields> void visitRecord(Options& o, Fields& fields)
{
    // The stream holds no field names, so this order and the type of each field are the file
    // format. Removing, moving or retyping a line shifts everything after it in existing files. A
    // new field goes at the end behind a new RecordPart, with a raised recordVersion and a new
    // entry in the firstVersion table of both readers.
    fields(o.LowerCase);
    fields(o.DisplayVect);
    fields(o.DoubleCaps);
    fields(o.TabWidth);
    fields(o.VerticalSpacing);
    fields(o.RaiseDecimal);
    fields(o.DetectColumnVectors);
    fields(o.FunctionsItalic);
    fields(o.FunctionsBold);
    fields(o.VariablesItalic);
    fields(o.VariablesBold);
    fields(o.GreekItalic);
    fields(o.GreekBold);
    for (bool RyEOptionValues::*letter : V::LetterFlags)
        fields(o.*letter);
    // Font and colour go together because the older layout keeps both in one record; the
    // data-stream visitors ignore the colour.
    fields.font(o.Font, o.FontColor);
    fields(o.UsePhiVariant);
    fields(o.UseSigmaVariant);
    fields(o.UseThetaVariant);
    fields(o.UseUpsilonVariant);
    fields(o.PowerRaise);
    fields(o.FractionGap);
    fields(o.SqrtGap);
    fields(o.SqrtThickness1);
    fields(o.SqrtThickness2);
    fields(o.MultiplyStyle);
    fields(o.FracLevelMax);
    fields(o.PowerLevelMax);
    fields(o.FracLevelRatio);
    fields(o.PowerLevelRatio);
    fields(o.VectorArrowSize);
    fields.pen(o.GeneralPen);
    fields(o.IntegralStyle);
    fields(o.UseDuzedazurEntry);
    fields(o.UseIndicatedVectors);
    fields(o.UseAutomaticVectors);
    fields(o.UseOneFont);
    fields(o.UnitsBold);
    fields(o.UnitsItalic);
    fields(o.QuoteBold);
    fields(o.QuoteItalic);
    fields(o.UnitsFont);
    fields(o.QuoteFont);
    fields(o.FunctionFont);
    fields(o.VectorFont);
    fields(o.GreekColor);
    fields(o.VariableColor);
    fields(o.FunctionColor);
    fields(o.UnitColor);
    fields(o.QuoteColor);
    fields(o.VectorColor);
    fields(o.UnitsList);
    fields(o.MacroList);
    fields(o.ShrinkNonAlgebraicFractions);
    fields(o.ExpandSubtract);
    fields(o.NegativeNumberStyle);
    fields(o.MatrixVerticalSpacing);
    fields(o.MatrixHorizontalSpacing);
    fields(o.MatrixAlign);
    fields(o.UseWordFont);
    // A layout that stops here leaves the later fields with the values they had before loading.
    // Returning at the first missing part works because the first versions never fall from one
    // part to the next, so no later part can be present when an earlier one is absent.
    if (!fields.holds(RecordPart::BoxGap))
        return;
    fields(o.BoxGap);
    fields(o.PermCombStyle);
    fields(o.UseWingdings);
    fields(o.VerticalAlignStyle);
    fields(o.WipeBackground);
    if (!fields.holds(RecordPart::AlignEquals))
        return;
    fields(o.AlignEquals);
    if (!fields.holds(RecordPart::ArrowHeadStyle))
        return;
    fields(o.ArrowHeadStyle);
    if (!fields.holds(RecordPart::StandardFont))
        return;
    fields(o.useStandardFont);
    fields(o.useStandardFontSize);
    if (!fields.holds(RecordPart::LogicSigns))
        return;
    // This order differs from that in visitSettings, where logicIff comes before logicNot. Only
    // here is the order binding, since settings are found by key.
    fields(o.logicAnd);
    fields(o.logicOr);
    fields(o.logicImplies);
    fields(o.logicNot);
    fields(o.logicQed);
    fields(o.logicIff);
    fields(o.logicNor);
    if (!fields.holds(RecordPart::ForceStandard))
        return;
    fields(o.forceEquationsToStandard);
}

// The present layout. Integers are 32 bits whatever the platform's int.
class RecordWriter
{
public:
    explicit RecordWriter(QDataStream& stream)
        : m_stream(stream)
    {
    }

    void operator()(int value) { m_stream << qint32(value); }
    void operator()(bool value) { m_stream << value; }
    void operator()(double value) { m_stream << value; }
    void operator()(const QString& value) { m_stream << value; }
    void operator()(const QColor& value) { m_stream << value; }
    // FontColor is not in this layout.
    void font(const QFont& font, const QColor&) { m_stream << font; }
    void pen(const RyPen& pen) { m_stream << pen; }
    // Every part is written, so the output is always the whole newest layout, and recordVersion
    // must name the version that has them all.
    bool holds(RecordPart) const { return true; }

private:
    QDataStream& m_stream;
};

// The data-stream layouts of versions 5 and up.
class RecordReader
{
public:
    RecordReader(QDataStream& stream, int version)
        : m_stream(stream)
        , m_version(version)
    {
    }

    void operator()(int& value)
    {
        qint32 read = 0;
        m_stream >> read;
        value = read;
    }
    void operator()(bool& value) { m_stream >> value; }
    void operator()(double& value) { m_stream >> value; }
    void operator()(QString& value) { m_stream >> value; }
    void operator()(QColor& value) { ryReadColour(m_stream, value); }
    // FontColor is left as it was, since this layout does not hold it.
    void font(QFont& font, QColor&) { m_stream >> font; }
    void pen(RyPen& pen)
    {
        if (m_version >= 7) {
            m_stream >> pen;
            return;
        }
        // Versions 5 and 6 hold only the toolkit pen.
        QPen toolkitPen;
        ryReadPen(m_stream, toolkitPen);
        pen.setFromStoredPen(toolkitPen);
    }
    // Version 7 holds StandardFont, first in 6, but not LogicSigns, first in 8, so reading stops
    // after useStandardFontSize. A version above 9 passes every test and is read as layout 9;
    // further fields in it would be met where the closing text is expected.
    bool holds(RecordPart part) const { return m_version >= firstVersion[int(part)]; }

private:
    // The first version that holds each part of RecordPart.
    static constexpr int firstVersion[] = { 5, 5, 5, 6, 8, 9 };

    QDataStream& m_stream;
    int m_version;
};

// The older archive layout, little-endian whatever the stream's byte order.
class OldRecordReader
{
public:
    OldRecordReader(QDataStream& stream, int version)
        : m_stream(stream)
        , m_version(version)
    {
    }

    void operator()(int& value) { readOld(m_stream, value); }
    void operator()(bool& value) { readOld(m_stream, value); }
    void operator()(double& value) { readOld(m_stream, value); }
    void operator()(QString& value) { readOld(m_stream, value); }
    void operator()(QColor& value) { readOldColorref(m_stream, value); }
    // One font record holds the main font and its colour.
    void font(QFont& font, QColor& colour) { readOld(m_stream, font, colour); }
    void pen(RyPen& pen) { readOldLogPen(m_stream, pen); }
    // Version 4 holds BoxGap, AlignEquals and ArrowHeadStyle but not StandardFont, first in 6. The
    // two parts set to the largest int never hold, as the version is read as an unsigned short.
    bool holds(RecordPart part) const { return m_version >= firstVersion[int(part)]; }

private:
    // The first version that holds each part of RecordPart; the logic signs
    // and forceEquationsToStandard never came into this layout.
    static constexpr int firstVersion[]
        = { 2, 3, 4, 6, std::numeric_limits<int>::max(), std::numeric_limits<int>::max() };

    QDataStream& m_stream;
    int m_version;
};

// Reads the fields and the closing string of a record whose tag and version
// have been read. A stream that fails on the way puts every field back.
template <typename Reader, typename ReadText>
bool readRecordBody(
    QDataStream& stream, RyEOptions& options, Reader& reader, bool resetBoxGap, ReadText readText)
{
    // Copying to the base type takes every field, past the copy constructor of RyEOptions, which
    // would reset eight of them.
    const RyEOptionValues before = options;
    visitRecord(static_cast<RyEOptionValues&>(options), reader);
    // These layouts carry a box gap that the program no longer takes.
    if (resetBoxGap)
        options.BoxGap = 5;
    QString closing;
    // Read even after a failure on the way: QDataStream keeps its first error status, so the test
    // below still sees it.
    readText(closing);
    if (stream.status() != QDataStream::Ok) {
        // Through the base again, because RyEOptions::operator= keeps the target's own
        // VectorArrowSize, which may just have been read from the failed stream, and so would not
        // restore it.
        static_cast<RyEOptionValues&>(options) = before;
        return false;
    }
    // With an intact stream but a wrong closing text the result is false, yet the fields keep what
    // was read.
    return closing == recordClosing;
}

} // namespace

bool RyEOptions::loadQT(QDataStream& stream)
{
    // Returns before anything is read, so operator>> can offer the same stream position to
    // loadPreQT.
    if (!FileFromQT)
        return false;
    QString tag;
    stream >> tag;
    if (tag != recordTag)
        return false;
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < 5)
        return false;
    RecordReader reader(stream, version);
    // Up to version 6 the box gap is read and then set to 5; from version 7 on the stored gap
    // counts. The lambda tells readRecordBody how this layout stores its closing text.
    return readRecordBody(stream, *this, reader, version <= 6, [&stream](QString& text) { stream >> text; });
}

bool RyEOptions::loadPreQT(QDataStream& stream)
{
    // The mirror of the test in loadQT: for a given FileFromQT only one of the two functions reads
    // the stream.
    if (FileFromQT)
        return false;
    QString tag;
    readOld(stream, tag);
    if (tag != recordTag)
        return false;
    // The variable's type picks the readOld overload, so it has to stay an unsigned short; the
    // data-stream layout keeps its version in a single byte.
    unsigned short version = 0;
    readOld(stream, version);
    if (stream.status() != QDataStream::Ok || version == 0)
        return false;
    OldRecordReader reader(stream, version);
    // Version 1 ends before BoxGap, so the record's own gap stays; from version 2 on the gap is
    // read and then set to 5.
    return readRecordBody(
        stream, *this, reader, version >= 2, [&stream](QString& text) { readOld(stream, text); });
}

QDataStream& operator<<(QDataStream& stream, const RyEOptions& options)
{
    // Written in the order loadQT reads: tag, one version byte, fields, closing text. No length is
    // stored, so a reader has to take every field to find the end of the record. Writing and
    // reading must use the same QDataStream version, as Qt's own types such as QFont follow it.
    stream << recordTag << recordVersion;
    RecordWriter writer(stream);
    visitRecord(static_cast<const RyEOptionValues&>(options), writer);
    return stream << recordClosing;
}

QDataStream& operator>>(QDataStream& stream, RyEOptions& options)
{
    // If loadQT refuses because of FileFromQT, nothing has been read and loadPreQT takes the
    // record. If it fails for another reason, FileFromQT is true and loadPreQT returns at once
    // without reading on. Both results are dropped, so a caller that must know about a wrong tag
    // has to call the load functions directly.
    if (!options.loadQT(stream))
        options.loadPreQT(stream);
    return stream;
}
