#pragma once

#include <limits>

class QComboBox;
class QLineEdit;
class QString;
class QWidget;
class RyLineWidthCombo;
class RyPen;

// Reading the numbers and choices of the preference and properties pages,
// whose line edits carry no validator. A number field reads its text as
// every number field does, as the entry y=<text> on a page in radians
// (ReadTypedNumber, without constants): "2.5", "1/4", "sqrt(2)", "2 3/4";
// a text that entry refuses ("2 3", "pi /"), or whose value is no finite
// number ("1/0", "0/0"), does not read.

// The text as a whole number; text that does not read as a number, a number
// with a fraction ("12.7", wholeNumberRefusal), or one outside `lowest` to
// `highest`, gives `previous`.
int readIntegerField(const QLineEdit* edit, int previous, int lowest = std::numeric_limits<int>::min(),
    int highest = std::numeric_limits<int>::max());
// The text as a number; text that does not read as a number, or a number
// outside `lowest` to `highest`, gives `previous`.
double readNumberField(const QLineEdit* edit, double previous,
    double lowest = -std::numeric_limits<double>::infinity(),
    double highest = std::numeric_limits<double>::infinity());
// Marks the field (markRefusedField) while its text is no number that
// readIntegerField or readNumberField, with the same limits, takes.
void markUnreadableIntegerField(QLineEdit* edit, int lowest = std::numeric_limits<int>::min(),
    int highest = std::numeric_limits<int>::max());
void markUnreadableDecimalField(QLineEdit* edit, double lowest = -std::numeric_limits<double>::infinity(),
    double highest = std::numeric_limits<double>::infinity());
// Shows the number in the edit, at most six decimals.
void showNumberField(QLineEdit* edit, double value);
// The number of a field that shows `shown` (showNumberField): `shown`
// itself, to the last bit, while the field still shows its text, which
// holds six decimals only ("1.414214" for sqrt(2)); otherwise the text read
// as readNumberField reads it, `shown` where it is refused.
double readShownNumberField(const QLineEdit* edit, double shown,
    double lowest = -std::numeric_limits<double>::infinity(),
    double highest = std::numeric_limits<double>::infinity());

// The widest pen a page stores, in points: a stored pen above it is read
// back from a document as 2 points.
constexpr double MaxPagePenPoints = 25;

// A length typed on a page, in points: a number read as every number field
// reads it, then optionally a unit, "mm", "cm", "pt", "in", "inch" or an
// inch mark, in any case; a bare number is points. A length typed in points
// is the number's value to the last bit, and one in another unit comes back
// free of the rounding of the conversion through hundredths of a
// millimetre. False, with `points` untouched, when the text cannot be read.
bool readPointLength(const QString& text, double& points);

// The largest font size a field takes, in points: a letter of it fills
// half a page.
constexpr double MaxFontPoints = 1638;

// A font size typed into a size field: a length as readPointLength reads
// it (points when bare: "12", "12pt" and "4.23mm" all give about 12), above
// 0 and at most MaxFontPoints. False, with `points` untouched, for any
// other text.
bool readFontSize(const QString& text, double& points);
// Marks the editable size combo (markRefusedField, on its edit) while its
// text is no size that readFontSize takes. Like every editable box of
// numbers below, it completes nothing typed from its list ("2" stays 2).
void markUnreadableFontSizeField(QComboBox* size);
// Every size field shows a size with its fraction, up to six decimals
// ("10.5", "0.5", "2.718282" for e), never rounded to whole points: a font
// holds any size above 0, and a shown "11" would store 11 at the next OK.
QString fontSizeText(double points);
void showFontSizeField(QComboBox* size, double points);
// The size the field gives a font of `points`: the size read from its text
// (readFontSize), or `points` itself to the last bit while the field still
// shows it (fontSizeText holds six decimals). False, with `points`
// untouched, for a text the field refuses.
bool storeFontSizeField(double& points, const QComboBox* size);

// The editable width combo of a pen. Marked (markRefusedField, on its edit)
// while its text is no width that readPointLength reads from 0 to
// MaxPagePenPoints points.
void markUnreadableWidthField(QComboBox* width);
// A new editable width combo on `parent`, named `name`, marked as above.
RyLineWidthCombo* makeWidthField(QWidget* parent, const QString& name);
// The pen's width text in the combo, with the item of that text current, or
// none where the list has no such item.
void showWidthField(const RyPen& pen, QComboBox* width);
// Stores the combo's text as the pen's width where it changed and is not
// refused (markUnreadableWidthField); a refused text leaves the pen as it
// was and answers false. The pen takes the points as the field read them.
// With `keepTypedText` the text becomes the pen's width text where the pen
// reads it as those points (RyPen::dataValid: "2mm", "1/2"), and otherwise
// the width text is rebuilt from the points ("5.669291pt" for "2mm" without
// `keepTypedText`, "1.414214pt" for "sqrt(2)").
bool storeWidthField(RyPen& pen, const QComboBox* width, bool keepTypedText);

// Selects the item whose data equals `value` exactly; none when no item does.
void selectComboData(QComboBox* box, double value);
// The current item's data as a whole number; false, with `value` untouched,
// when the combo has no current item.
bool readComboData(const QComboBox* box, int& value);
