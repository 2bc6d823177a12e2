#pragma once

#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QString>
#include <QStringList>

// The option presets. The program builds EP_TEXT for annotation text, entry
// dialogs and axis titles, EP_NUMBERS for numbers on axes and in tables of
// values, and EP_FUNCTIONS for typed function text, previews and constant
// substitution. Any int may be stored; only 0 to 6 have preset values.
enum EquationProducts : int {
    EP_TEXT = 0,
    EP_PRESET1 = 1,
    EP_PRESET2 = 2,
    EP_PRESET3 = 3,
    EP_NUMBERS = 4,
    EP_FUNCTIONS = 5,
    EP_PRESET6 = 6
};

// Every field of the equation options, each with a defined value from the
// start. Kept apart from RyEOptions so that RyEOptions' assignment can copy
// them all and then put back the few it keeps.
struct RyEOptionValues {
    RyLocaleInfo LocaleInfo; // decimal sign and argument separator of the system locale

    int LowerCase = 0; // lower-case vectors: 0 none, 1 from the unit vectors i, j, k, 2 by Letters_*
    int DisplayVect = 0; // 0..3, mark of a lower-case vector
    int DoubleCaps = 0; // 0..3, mark of a two-capital vector such as AB
    int TabWidth = 0; // pixels, 0..80
    int VerticalSpacing = 0; // 0..5000, spacing of stacked lines
    bool RaiseDecimal = false;
    bool DetectColumnVectors = false; // bracket groups divided by the separator become columns
    bool FunctionsItalic = false;
    bool FunctionsBold = false;
    bool VariablesItalic = false;
    bool VariablesBold = false;
    bool GreekItalic = false;
    bool GreekBold = false;
    // Under LowerCase 2, the lower-case letter of the same name is a vector.
    bool Letters_A = false, Letters_B = false, Letters_C = false, Letters_D = false, Letters_E = false,
         Letters_F = false, Letters_G = false, Letters_H = false, Letters_I = false, Letters_J = false,
         Letters_K = false, Letters_L = false, Letters_M = false, Letters_N = false, Letters_O = false,
         Letters_P = false, Letters_Q = false, Letters_R = false, Letters_S = false, Letters_T = false,
         Letters_U = false, Letters_V = false, Letters_W = false, Letters_X = false, Letters_Y = false,
         Letters_Z = false;
    QFont Font; // main font of equations
    QColor FontColor; // main colour
    bool UsePhiVariant = false;
    bool UseSigmaVariant = false;
    bool UseThetaVariant = false;
    bool UseUpsilonVariant = false;
    bool UsePiVariant = false;
    double PowerRaise = 0.0; // 0..1, how far exponents are raised
    int FractionGap = 0; // 0..5, gap around a fraction bar
    int SqrtGap = 0; // 0..10
    int BoxGap = 0; // 0..8
    int SqrtThickness1 = 0; // 0..150, first stroke width of the root sign
    int SqrtThickness2 = 0; // 0..300, second stroke width of the root sign
    int MultiplyStyle = 0; // 0..2
    int FracLevelMax = 0; // 0..10, fraction levels beyond which the font shrinks no further
    int PowerLevelMax = 0; // 0..10, script levels beyond which the font shrinks no further
    double FracLevelRatio = 0.0; // 0..1, shrink per fraction level
    double PowerLevelRatio = 0.0; // 0..1, shrink per script level
    int VectorArrowSize = 5; // 0..50
    RyPen GeneralPen = constructedPen(); // pen of bars, radicals and arrows
    int IntegralStyle = 0; // 0..1
    int PermCombStyle = 0; // 0..2
    bool UseDuzedazurEntry = false; // the entry shortcuts (xx for x squared ...) apply
    bool UseIndicatedVectors = false; // "-->", "<--" and "<->" are recognised
    bool UseAutomaticVectors = false; // two-capital and lower-case vectors are recognised
    bool UseOneFont = false; // every class of symbol takes the main font and colour
    bool UnitsBold = false;
    bool UnitsItalic = false;
    bool QuoteBold = false;
    bool QuoteItalic = false;
    bool redTicks = false;
    QString UnitsFont; // font family names
    QString QuoteFont;
    QString FunctionFont;
    QString VectorFont;
    QColor GreekColor;
    QColor VariableColor;
    QColor FunctionColor;
    QColor UnitColor;
    QColor QuoteColor;
    QColor VectorColor;
    QString UnitsList; // unit names separated by ","
    QString MacroList; // the user's shortcuts: shortcut and expansion alternating, separated by "%"
    bool ShrinkNonAlgebraicFractions = false; // mixed numerals are formatted
    bool ExpandSubtract = false;
    int NegativeNumberStyle = 0; // 0..2
    int MatrixVerticalSpacing = 0; // hundredths of a millimetre between rows
    int MatrixHorizontalSpacing = 0; // hundredths of a millimetre between columns
    int MatrixAlign = 0; // 0 left, 1 centred, 2 right
    bool UseWordFont = false;
    bool useStandardFont = false; // equations in annotations take Font rather than the text's font
    bool useStandardFontSize = false; // ... and its size
    bool forceEquationsToStandard = true;
    bool UseWingdings = false; // "(0)".."(9)" and the tick words become symbols between blanks
    bool WipeBackground = false; // an equation's box is filled before it is drawn
    int VerticalAlignStyle = 0; // 0..1
    bool AlignEquals = false; // stacked equations are aligned at their relation signs
    int ArrowHeadStyle = 0; // 0..1

    // Parse switches; neither stored in the settings nor in documents.
    bool NumbersOnly = false; // reduced parse: numbers and Greek names only
    bool ExpandMacros = false; // the macro table of MacroList applies
    bool SpacedSymbols = false; // spaced symbols get extra width
    bool ScientificNotation = false; // "6.02E23" is read as a power of ten
    bool BackslashSubscripts = false; // "\" and U+00A7 mark subscripts
    bool Subscripts = false; // subscripts are built
    bool MatrixNotation = false; // matrices are built
    bool QuotedText = false; // text in double quotes stays as typed
    bool PlusMinus = false; // "+-" becomes U+00B1
    bool TabMarks = false; // U+00BB is a tab mark
    bool LongDivision = false; // "div" builds a long division
    bool ArcNotation = false; // "arc" draws an arc over what follows
    bool CombPermNotation = false; // combinations and permutations are recognised
    bool ReloadTables = false; // an equation rebuilds its tables at every parse
    bool ColumnAfterBrackets = false; // columns right after brackets are checked
    // Annotation text may mark its equations with "#"; set only on the copy
    // an annotation parses with. "#" still closes a bracket group (drawn as
    // nothing) either way: no equation of the program is cut at a marker.
    bool EquationMarkers = false;

    // The code point, as decimal text, of the sign shown for each logic word.
    QString logicAnd;
    QString logicOr;
    QString logicImplies;
    QString logicIff;
    QString logicNot;
    QString logicNor;
    QString logicQed;

    // Word tables: typed word and replacement alternating, separated by ",";
    // a replacement of decimal digits is the character of that code.
    QString RelationSymbols;
    QString NamedSymbols;
    QString MarkSymbols;
    QString CircledNumbers;
    QString TickSymbols;
    QString NumberSets;
    QString ExtraSymbols;
    QString GreekLetters;
    QString FunctionNames; // items separated by ","
    QString InverseFunctionNames; // items separated by ","
    QString EntryShortcuts; // word table
    QString CodeDrawWords; // items: words that start a drawn structure
    QString ModifierMarks; // items

    EquationProducts Preset = EP_TEXT; // the preset last given to Initialise

    // Override style, read by the typesetting only.
    bool OverrideBold = false;
    bool OverrideItalic = false;
    bool OverrideColored = false;
    QColor OverrideColor { 0, 0, 255 };
    bool ThickVinculum = false; // fraction bars are drawn thick

    // Letters_A to Letters_Z in alphabetical order.
    static bool RyEOptionValues::*const LetterFlags[26];

    // RyPen(), built once: a pen reads its width text when constructed.
    static const RyPen& constructedPen();
};

// The record that steers how the equation engine reads typed text and how it
// typesets it. Always built from a preset; held by value (an equation keeps
// a private copy made by assignment).
//
// Assignment copies every field except the ones that give a record its
// preset character: Preset, UsePiVariant, VectorArrowSize, the switches
// TabMarks, LongDivision, ArcNotation, CombPermNotation, ReloadTables and
// ColumnAfterBrackets, the tables CircledNumbers, TickSymbols, NumberSets and
// ExtraSymbols, and the override style. A copy takes all fields of its source
// except those four tables (empty) and the override style (off, blue).
class RyEOptions : public RyEOptionValues
{
public:
    RyEOptions();
    explicit RyEOptions(int preset); // an EquationProducts value
    RyEOptions(const RyEOptions& other);
    RyEOptions& operator=(const RyEOptions& other);
    ~RyEOptions() = default;

    // Gives the fields the factory values of a preset (0 to 6). Fields the
    // preset does not name keep their values; a preset outside 0 to 6 sets
    // only the values shared by all presets.
    void Initialise(int preset);

    // Only the options that change how an equation is laid out from the
    // same text: Font, VerticalSpacing, DetectColumnVectors, AlignEquals.
    bool operator==(const RyEOptions& other) const;
    bool operator!=(const RyEOptions& other) const { return !(*this == other); }

    // MacroList split at every "%", empty parts kept: shortcut and expansion alternating.
    QStringList macrosList() const;
    // The pair list of the logic words "_and", "_or", "_imp", "_not", "_qed",
    // "_iff" and "_nor" with the code points of their signs.
    QString logicList() const;
    // Whether the lower-case letter (a to z) is flagged as a vector by Letters_*.
    bool isVectorLetter(QChar letter) const;

    // The user's defaults, kept in a group of the application's settings
    // store ("Default Equation Options"): 105 keys, each named as its field.
    // A missing key gives its factory value, or for a few keys the field's
    // current value; every number read is limited to its field's range.
    // LocaleInfo, Preset, the parse switches, the word tables and the
    // override style are not stored. Both use the application's default
    // settings store, whose format and names the main window sets at start.
    void readSettings(const QString& group);
    // Stores every key as it is and writes the store's file at once.
    void writeSettings(const QString& group) const;

    // Readers of the record "RyEOptions" (see operator>> below). loadQT reads
    // the data-stream layouts of versions 5 and up and reads nothing unless
    // FileFromQT is set; loadPreQT reads the older archive layout and reads
    // nothing while FileFromQT is set. Both return true when the record was
    // read and its closing string matched. A wrong tag or version is
    // consumed and gives false; a record that ends early or cannot be read
    // leaves every field as it was and gives false. (Records are held by
    // value and never deleted through a pointer, so the destructor stays
    // non-virtual.)
    virtual bool loadQT(QDataStream& stream);
    virtual bool loadPreQT(QDataStream& stream);
};

QDebug operator<<(QDebug debug, const RyEOptions& options);

// The record "RyEOptions", version 9: tag, version byte, the layout fields,
// "/RyEOptions/". Not stored: LocaleInfo, FontColor, UsePiVariant, redTicks,
// ThickVinculum, the parse switches, the word tables, Preset and the
// override style. The caller sets the stream's version (documents use
// QDataStream::Qt_4_6).
QDataStream& operator<<(QDataStream& stream, const RyEOptions& options);
// loadQT, and loadPreQT when that gives false.
QDataStream& operator>>(QDataStream& stream, RyEOptions& options);
