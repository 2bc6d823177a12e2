#pragma once

// The fields of dialogs where a number is typed (an axis limit, a table's
// start, an integral's bound, a marked point's x): a text the program reads
// is stored as typed; any other is refused, the stored text stays, and the
// field is marked while it holds it (RefusedFields.h), with a light red
// ground and a tip that says the last value is kept. OK in a dialog
// (RyFieldsDialog) with a marked field stays open at it.

#include "core/AngleSystem.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class RyConstantSet;
class RyGraphWidget;

// Marks `edit` while `refusal` gives a reason, which the field shows as its
// tip; an empty reason is no refusal. Checked now and whenever the text of
// `edit` or of one of `related` changes (a minimum is refused while it is
// not below the maximum typed beside it). Returns the check, for a reason
// that follows more than texts (a slider beside the field).
std::function<void()> markRefusedField(
    QLineEdit* edit, std::function<QString()> refusal, std::initializer_list<QLineEdit*> related = {});

// The reason given for a text that is no number: "Not a number: the last
// value is kept".
QString notANumberReason();

// Why a field of whole numbers (a count, a number of places or strips, a
// size in pixels) refuses a value, empty for a whole number: a value with a
// fraction ("12.7", "81/2", "1e1", which is e) is refused, never rounded or
// cut to a number the user did not type.
QString wholeNumberRefusal(double value);

// The reason given for a number outside a field's range: "Outside <lowest>
// to <highest>: the last value is kept".
QString outsideRangeReason(const QString& lowest, const QString& highest);

// Why a field of whole numbers from `lowest` to `highest` (a count, a number
// of places or strips) refuses a text whose value is `value`, empty when it
// takes it: the undefined number is no number, a value with a fraction is
// refused (wholeNumberRefusal), and one outside the range is refused with a
// tip that names the range ("Outside 1 to 100000"), or, for a field whose
// only limit is that of its integer, says that the number is too large (or
// too small), never that it is no number.
QString wholeNumberFieldRefusal(double value, double lowest, double highest, bool ranged);

// The angle unit of the page a dialog edits, in which its fields read the
// angles of an expression; radians without a page, as a function without a
// plane.
RyAngleSystem pageAngles(RyGraphWidget* page);

// The mark while the field's text is no number of ReadTypedNumber on a page
// in `angles`; with `constantsAllowed` the constants a, b, c, d, m and k may
// be named.
void markUnreadableNumberField(QLineEdit* edit, bool constantsAllowed, RyAngleSystem angles);

// Stores the field's text in `text` when it reads as a number on a page in
// `angles` (IsReadableTypedNumber), exactly as typed; answers whether it
// did. A refused text stores `opened`, the text the dialog found when it
// opened: a dialog that stores its fields before OK (at every key, at a
// button) has then taken the readable start of what is being typed ("2" of
// "2 3"), which must not stay in the overlay while the field is marked.
bool storeTypedNumber(
    QString& text, const QLineEdit* edit, const QString& opened, bool constantsAllowed, RyAngleSystem angles);

// The text a constant or variable of a page in `angles` stores for a typed
// text, whose value is the one ReadTypedNumber gives the text with the
// constants of `constants`, to the last bit. The constant reads its text
// with the program's number reading (RyC) and steps it with the exact
// fractions (RyEExtendedFraction), so the text kept is the first those read
// as that value: the text as typed ("1/2", "pi/4", "0.5"), its exact form
// ("2*pi" gives "2pi"), or the shortest decimal text of the value ("sqrt(2)"
// gives "1.4142135623730951", "1e6", which reads as e to the 6th, gives
// "403.4287934927351"). The empty text where the reading has no finite value
// ("2/+3", "0/0", "1/0", "2x", a constant without a value): the constant
// keeps its last value.
QString constantValueText(const QString& typed, const RyConstantSet* constants, RyAngleSystem angles);

// The mark of a constant's or variable's field: notANumberReason() exactly
// where constantValueText gives no text, else empty.
QString constantFieldRefusal(const QString& typed, const RyConstantSet* constants, RyAngleSystem angles);
