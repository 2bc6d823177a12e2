#pragma once

#include "core/AngleSystem.h"
#include "core/RyPen.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// The options of one axis as the user sets them: titles and their fonts, the
// range and step texts with their automatic flags, ticks, arrowheads, scale
// breaks, gaps, pens, the placement type and the angle and time display of
// the scale numbers. The plane options embed three (x, y and supplementary
// axis) and the space options three (x, y, z); an axis copies its record when
// it is laid out.
//
// A plain value type. It owns its texts, fonts, pens and lists. The colours,
// SizeFactor, the placement members derived from AxisType, ScaleAbsolute,
// UseNotateEndAlt, IncludeZero, In3D and the category lists are run-time
// members, never written to a document or to the settings.
//
// Sizes in points (ticks, arrowheads, gaps, breaks) are multiplied by
// SizeFactor and truncated to whole device units when the axis uses them.
class RyOptionAxis5
{
public:
    // The ranges the settings keep these sizes in, and the preferences
    // pages take, in points.
    static constexpr qint32 MostBreakSize = 50;
    static constexpr qint32 MostTickSize = 30;
    static constexpr qint32 MostArrowSize = 30;

    // The factory values of a horizontal 2D axis, except that texts are
    // empty, fonts and pens the toolkit's and default pens, and colours
    // invalid: owners call Initialise (or read a complete record) before the
    // record is used.
    RyOptionAxis5() = default;
    RyOptionAxis5(const RyOptionAxis5& other) = default;
    // Copies every member except the derived placement members and
    // CategoryValues, which keep this record's values.
    RyOptionAxis5& operator=(const RyOptionAxis5& other);

    // Factory defaults. The last character of `group` chooses the titles:
    // "y" gives "y" and "Im(z)", "z" gives "z" and no alternative, anything
    // else "x" and "Re(z)". An axis of the 3D space gets placement type 8 and
    // no low-end arrowhead, ticks, scale numbers, scale break or tick at zero.
    // The derived placement members and the category lists stay.
    void Initialise(QString group, bool in3D);
    // Resets fonts, colours, range and step texts, tick style and length,
    // pens (0.5 pt), the scale and visibility flags and a few run-time
    // members; titles, arrowheads, breaks, gaps and the rest stay. AxisType
    // becomes 0 even on an axis of the space. The group is not used.
    void MiniInit(QString group);
    // Copies Min, Max, Major and Minor from `other`, and nothing else.
    void shallowCopy(const RyOptionAxis5& other);
    // Derives the placement members from AxisType.
    void SetAxisTypeFlags();

    // The settings group `group`. Reading keeps every number in its range;
    // many keys default to the record's current value, so Initialise runs
    // first. An axis of the space keeps its AxisType whatever the group
    // holds. LabelTickLocation is written but never read back.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    void SetLabels(QStringList& labels, QList<double>& values);
    // The number of category labels when there are two or more, 1 for one
    // non-empty label, otherwise Max as an axis of a page in `angles` reads
    // it (ReadAxisNumber); the undefined number for an empty text or one
    // that is no number (a degree mark included).
    double GetMax(RyAngleSystem angles) const;
    // 0 with any category label, otherwise Min read as GetMax reads Max.
    double GetMin(RyAngleSystem angles) const;

    // Puts back the factory text of every limit and step that an axis cannot
    // read as a number (IsReadableAxisLimit, IsReadableAxisStep), and the
    // factory range of both limits where they make no range an axis draws
    // (IsDrawableAxisRange): an axis laid out from such texts would span the
    // undefined number, run backwards or overflow the doubles, and lose its
    // scale. The readers of
    // documents and settings call it, so that what they read always draws.
    void KeepReadableRange();

    // The record in the archive layout of the oldest documents. Always true;
    // an archive version of 0 or less reads nothing more. A record cut short
    // leaves this record as it was.
    bool loadAsV4(QDataStream& stream);

    // Equal when every member that operator= copies is equal.
    bool operator==(const RyOptionAxis5& other) const;
    bool operator!=(const RyOptionAxis5& other) const { return !(*this == other); }

    QString NotateEnd; // title at the high end
    // Shown instead of NotateEnd while UseNotateEndAlt is set.
    QString NotateEndAlt;
    QString NotateMid; // title beside the middle of the axis
    bool NotateEndEqn = false; // typeset the end title as an equation
    bool NotateMidEqn = false;
    QFont NotateMidFont;
    QColor NotateMidColor;
    QFont ScaleFont; // of the scale numbers
    QColor ScaleColor;
    QFont NotateEndFont;
    QColor NotateEndColor;
    bool AutoMax = false;
    bool AutoMin = false;
    // Range and steps as typed ("pi/4"); evaluated when used.
    QString Max;
    QString Min;
    bool AutoMajor = true;
    bool AutoMinor = true;
    QString Major;
    QString Minor;
    bool ShowNegativeArrow = true; // arrowhead at the low end
    bool ShowPositiveArrow = true;
    // Widen the range to make room for the arrowheads.
    bool ExpandScaleForArrows = true;
    bool AllowBreakScale = true;
    // Grid over the whole range instead of up to the last grid step.
    bool LargeGrid = false;
    // The axis runs from its second screen point to its first.
    bool ReverseDirection = false;
    // Curves are sampled and drawn only over the grid-snapped range, not over
    // the range widened for the axis arrows.
    bool restrictGraphToGrid = false;
    qint32 BreakType = 1; // style of the scale-break mark, 0 to 4
    qint32 BreakWidth = 5; // points, 0 to MostBreakSize
    qint32 BreakHeight = 5; // points, 0 to MostBreakSize
    qint32 TickStyle = 0; // 0 to 4
    qint32 AxisPipSize = 5; // tick length, points, 0 to MostTickSize
    qint32 ArrowType = 1; // arrowhead style, 0 to 20
    qint32 ArrowSize = 10; // points, 0 to MostArrowSize
    // Arrowhead proportion; the axis uses its whole-number part.
    double ArrowRatio = 2.0;
    qint32 StandardGap = 5; // between the axis and its titles, points
    qint32 ScaleGap = 5; // between the ticks and the numbers, points
    bool LogScale = false;
    bool ShowAxis = true;
    bool ShowTicks = true;
    bool ShowScale = true; // the scale numbers
    RyPen AxisPen;
    RyPen MinorTickPen;
    RyPen MajorTickPen;
    // Clear the background under each scale number.
    bool BlankUnderScale = false;
    bool ShowZero = false; // label the zero point
    bool RotateNotations = true; // titles turn with the axis
    bool RotateScale = true; // numbers turn with the axis
    // Placement type (see SetAxisTypeFlags): 2, 3, 4 and 8 run vertically,
    // the others horizontally. The space places axes of types 1, 2 and 7
    // along world x, y and z.
    qint32 AxisType = 0;
    // Where a category axis puts its ticks.
    bool LabelTickLocation = true;
    bool ShowTickAtZero = false;
    // A typical angle in Max selects degree steps.
    bool DetectAngleCues = false;
    // Scale numbers as times of day.
    bool ShowAsTime = false;
    bool Use24HourTime = false;
    bool ShowSeconds = false;

    // Run-time members from here on.
    // Factor on the point sizes; the plane and the space set it before
    // layout and drawing.
    double SizeFactor = 1.0;
    // Derived from AxisType by SetAxisTypeFlags; alignments are toolkit
    // alignment flags.
    bool Vertical = false;
    bool MidNotationSide = true; // the middle title on the positive side of the normal
    bool ScaleSide = true; // ticks and numbers on the positive side of the normal
    qint32 EndNotationAlign = 0;
    qint32 ScaleAlign = 0;
    qint32 MidNotationAlign = 0;
    bool FlipNormal = false;
    // Negative numbers shown without their sign.
    bool ScaleAbsolute = false;
    // The plane and the space set it on their axes before every draw.
    bool UseNotateEndAlt = false;
    // A range on one side of zero is pulled to zero.
    bool IncludeZero = true;
    bool In3D = false; // an axis of the 3D space
    // Labels of a category axis and the numbers given with them.
    QStringList CategoryLabels;
    QList<double> CategoryValues;

private:
    // The members Initialise and MiniInit both reset; pens of `penPoints`.
    void _resetBasics(double penPoints);
};

// The data-stream record, version 7: a version byte and the fields, with no
// class name and no closing string. Reading takes versions 4 to 7 and reads a
// later one as 7; versions 0 to 3 read nothing after the version byte. A
// damaged or short record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionAxis5& options);
QDataStream& operator>>(QDataStream& stream, RyOptionAxis5& options);
QDebug operator<<(QDebug debug, const RyOptionAxis5& options);

// A limit or step text as an axis of a page in `angles` reads it:
// TypedNumberValue of the text without constants (a typed number such as
// "3pi/4" or "1.5", or a constant expression such as "sqrt(2)", whose
// angles are in the page's unit: "acos(-1)" is 180 in degrees), or the
// undefined number where there is no number ("", "abc", "1/0", "2a").
double ReadAxisNumber(const QString& text, RyAngleSystem angles);

// A step text as the scale steps by it and writes its numbers: the exact
// form of a typed number, without the blanks an entry reads the same
// without ("pi / 2" steps and is written as "pi/2", as "pi/2" is), or else
// the text as typed.
QString AxisStepText(const QString& text, RyAngleSystem angles);

// The judgements below take the angle unit of the page whose axis stores
// the text; without one (a default setting, a record being read) a text is
// judged as it reads on a page of some unit, so that nothing is refused for
// a unit that is not known.
//
// Whether an axis reads the text as its minimum or maximum: a number once
// its degree marks ("`") are left out, as the axis leaves them out.
bool IsReadableAxisLimit(const QString& text, std::optional<RyAngleSystem> angles);
// Whether two limit texts make a range: both read and the minimum lies below
// the maximum.
bool IsOrderedAxisRange(const QString& minText, const QString& maxText, std::optional<RyAngleSystem> angles);
// The farthest limit from 0, and the widest range, of an axis: 10^308. An
// axis snaps its ends out to its minor step and widens its range by a
// sixteenth at each end for its arrows, and maps values through the width
// of the range: within these its ends and its width stay within the
// doubles (1.797·10³⁰⁸), beyond them the axis could draw nothing.
constexpr double FarthestAxisLimit = 1e308;
// Whether an axis draws the range: its limits are values, the minimum lies
// below the maximum, both lie within FarthestAxisLimit of 0 and the range is
// at most FarthestAxisLimit wide, to the rounding a typed limit carries.
bool IsDrawableAxisRange(double min, double max);
// IsOrderedAxisRange, and the limits make a range IsDrawableAxisRange.
bool IsDrawableAxisRange(const QString& minText, const QString& maxText, std::optional<RyAngleSystem> angles);
// Whether an axis reads the text as a major or minor step: a number as it
// stands. "0" is one (it turns the ticks of that step off).
bool IsReadableAxisStep(const QString& text, std::optional<RyAngleSystem> angles);
// Whether a step field takes the text: a step the axis reads that is not
// negative. 0 turns the ticks and grid lines of that step off (a minor step
// of 0 leaves the major ones); a negative step steps nowhere, and the axis
// would lose its numbers, ticks and grid lines.
bool IsSteppingAxisStep(const QString& text, std::optional<RyAngleSystem> angles);
