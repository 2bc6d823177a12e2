#include "equation/RyEOptions.h"

#include "core/Fonts.h"

#include <utility>

namespace
{

// Switches and numbers set by a preset, one row per field, one column per
// preset 0 to 6; -1 where the preset leaves the field as it is.
struct PresetBool {
    bool RyEOptionValues::*field;
    signed char byPreset[7];
};

struct PresetInt {
    int RyEOptionValues::*field;
    signed char byPreset[7];
};

using V = RyEOptionValues;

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

#define BASE_SHORTCUTS "xx,x2,xxx,x3,xxxx,x4,xxxxx,x5,xxxxxx,x6,yy,y2,yyy,y3,yyyy,y4,yyyyy,y5,yyyyyy,y6"
#define INVERSE_NAMES "sin-1,cos-1,tan-1"
#define MODIFIERS "::,:,^^,_"
#define GREEK_UNICODE                                                                                        \
    "pi,960,th,952,al,945,be,946,ch,967,de,948,ph,966,ga,947,la,955,mu,956,rh,961,SI,931,om,969,OM,937,"     \
    "si,963,ep,949,ze,950,et,951,io,953,ka,954,nu,957,xi,958,ta,964,up,965,ps,968,GA,915,DE,916,TH,920,"     \
    "LA,923,XI,926,PI,928,UP,933,PH,934,PS,936"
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
                           "arccot"),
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
                           "log,abs,arg,normal,exp,sgn,gint,cis,asec,acosec,acot,arcsec,arccosec,arccot"),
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
    Initialise(preset);
}

RyEOptions::RyEOptions(const RyEOptions& other)
    : RyEOptionValues(other)
{
    // A copy starts from a record without a preset: the tables that only
    // preset 0 fills stay empty and the override style stays off.
    const RyEOptionValues fresh;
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

void RyEOptions::Initialise(int preset)
{
    const QColor black(Qt::black);

    // Values shared by every preset.
    NumbersOnly = false;
    PowerRaise = 0.6;
    FractionGap = 0;
    SqrtGap = 6;
    BoxGap = 5;
    SqrtThickness1 = 30;
    SqrtThickness2 = 90;
    MultiplyStyle = 0;
    FracLevelMax = 4;
    PowerLevelMax = 2;
    FracLevelRatio = 0.3;
    PowerLevelRatio = 0.3;
    GeneralPen = presetPen();
    IntegralStyle = 0;
    PermCombStyle = 2;
    UnitsBold = true;
    UnitsItalic = true;
    QuoteBold = false;
    QuoteItalic = true;
    QuoteFont = FunctionFont = UnitsFont = VectorFont = QStringLiteral("Times New Roman");
    GreekColor = VariableColor = FunctionColor = UnitColor = QuoteColor = VectorColor = black;
    redTicks = false;
    ShrinkNonAlgebraicFractions = true;
    ExpandSubtract = true;
    NegativeNumberStyle = 0;
    MatrixVerticalSpacing = 500;
    MatrixHorizontalSpacing = 500;
    MatrixAlign = 1;
    UseWordFont = false;
    TabMarks = true;
    Font = presetFont();
    FontColor = black;
    Preset = static_cast<EquationProducts>(preset);
    OverrideBold = OverrideItalic = OverrideColored = false;
    OverrideColor = QColor(Qt::blue);
    ThickVinculum = false;

    // The preset's own values.
    if (preset >= 0 && preset <= 6) {
        for (const PresetBool& row : presetBools) {
            if (row.byPreset[preset] >= 0)
                this->*row.field = row.byPreset[preset] != 0;
        }
        for (const PresetInt& row : presetInts) {
            if (row.byPreset[preset] >= 0)
                this->*row.field = row.byPreset[preset];
        }
        const PresetStrings& strings = presetStrings(preset);
        RelationSymbols = strings.RelationSymbols;
        NamedSymbols = strings.NamedSymbols;
        MarkSymbols = strings.MarkSymbols;
        GreekLetters = strings.GreekLetters;
        UnitsList = strings.UnitsList;
        FunctionNames = strings.FunctionNames;
        InverseFunctionNames = strings.InverseFunctionNames;
        EntryShortcuts = strings.EntryShortcuts;
        CodeDrawWords = strings.CodeDrawWords;
        ModifierMarks = strings.ModifierMarks;
        MacroList = strings.MacroList;
        if (preset == EP_TEXT) {
            NumberSets = QStringLiteral("CC,8450,ZZ,8484,RR,8477,QQ,8474,NN,8469");
            ExtraSymbols = QStringLiteral("el,8467,-+,8723");
            CircledNumbers = QStringLiteral("(0),9450,(1),9312,(2),9313,(3),9314,(4),9315,(5),9316,(6),9317,"
                                            "(7),9318,(8),9319,(9),9320");
            TickSymbols = QStringLiteral("ck,10003,tk,10003,cr,10007");
        }
    }

    // Values every preset shares again, whatever the argument.
    LocaleInfo = RyLocaleInfo();
    TabWidth = 80;
    VerticalSpacing = 1000;
    RaiseDecimal = false;
    FunctionsItalic = false;
    FunctionsBold = false;
    VariablesItalic = true;
    VariablesBold = false;
    GreekItalic = false;
    GreekBold = false;
    for (bool RyEOptionValues::*letter : LetterFlags)
        this->*letter = false;
    ArrowHeadStyle = 0;
    UsePhiVariant = UseSigmaVariant = UseThetaVariant = UseUpsilonVariant = false;
}

bool RyEOptions::operator==(const RyEOptions& other) const
{
    return VerticalSpacing == other.VerticalSpacing && DetectColumnVectors == other.DetectColumnVectors
        && AlignEquals == other.AlignEquals && Font == other.Font;
}

QStringList RyEOptions::macrosList() const
{
    return MacroList.split(QLatin1Char('%'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString RyEOptions::logicList() const
{
    return QStringLiteral("_and,") + logicAnd + QStringLiteral(",_or,") + logicOr + QStringLiteral(",_imp,")
        + logicImplies + QStringLiteral(",_not,") + logicNot + QStringLiteral(",_qed,") + logicQed
        + QStringLiteral(",_iff,") + logicIff + QStringLiteral(",_nor,") + logicNor;
}

bool RyEOptions::isVectorLetter(QChar letter) const
{
    const ushort code = letter.unicode();
    if (code < 'a' || code > 'z')
        return false;
    return this->*LetterFlags[code - 'a'];
}

QDebug operator<<(QDebug debug, const RyEOptions& options)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyEOptions(preset " << static_cast<int>(options.Preset) << ", " << options.Font
                    << ", vertical spacing " << options.VerticalSpacing << ", column vectors "
                    << options.DetectColumnVectors << ", align equals " << options.AlignEquals << ')';
    return debug;
}
