#include "dialogs/PreferenceFields.h"

#include "core/NumberText.h"
#include "core/RyLinearMeasure.h"
#include "core/RyPen.h"
#include "dialogs/TypedNumberFields.h"
#include "function/TypedNumberReader.h"
#include "widgets/RyLineWidthCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace
{

// As the entry y=<text> reads it on a page in radians: these numbers
// (sizes, counts, ratios) belong to no page, and hold no angle but by
// accident. Refused texts, and texts without a finite value ("1/0"), give
// none.
std::optional<double> numberOf(const QString& text)
{
    const double value = TypedNumberValue(text, nullptr, AS_RADIANS);
    return HasValue(value) ? std::optional<double>(value) : std::nullopt;
}

// Why a field of whole numbers from `lowest` to `highest` refuses the text,
// empty when it takes it, and then the number in `whole`.
QString integerRefusal(const QString& text, int lowest, int highest, int& whole)
{
    const std::optional<double> value = numberOf(text);
    const bool ranged
        = lowest != std::numeric_limits<int>::min() || highest != std::numeric_limits<int>::max();
    const QString refusal
        = wholeNumberFieldRefusal(value ? *value : UndefinedNumber, lowest, highest, ranged);
    if (refusal.isEmpty())
        whole = int(*value);
    return refusal;
}

// Why a field of numbers from `lowest` to `highest` refuses the text; empty
// when it takes it.
QString decimalRefusal(const QString& text, double lowest, double highest)
{
    const std::optional<double> value = numberOf(text);
    if (!value)
        return notANumberReason();
    if (*value < lowest || *value > highest)
        return outsideRangeReason(RyC(lowest, -1), RyC(highest, -1));
    return QString();
}

// Why a size field refuses the text, empty when it takes it, and then the
// size in `points`.
QString fontSizeRefusal(const QString& text, double& points)
{
    if (!readPointLength(text, points))
        return notANumberReason();
    if (!(points > 0 && points <= MaxFontPoints))
        return QCoreApplication::translate(
            "RyAxisScale", "Sizes run from above 0pt up to %1pt: the last size is kept")
            .arg(RyC(MaxFontPoints, -1));
    return QString();
}

// Why a typed width is refused; empty when it is taken.
QString widthRefusal(const QString& text)
{
    double points = 0;
    if (!readPointLength(text, points))
        return notANumberReason();
    if (points < 0 || points > MaxPagePenPoints)
        return outsideRangeReason(QStringLiteral("0pt"), RyC(MaxPagePenPoints, -1) + QStringLiteral("pt"));
    return QString();
}

} // namespace

int readIntegerField(const QLineEdit* edit, int previous, int lowest, int highest)
{
    int whole = previous;
    return integerRefusal(edit->text(), lowest, highest, whole).isEmpty() ? whole : previous;
}

double readNumberField(const QLineEdit* edit, double previous, double lowest, double highest)
{
    const std::optional<double> value = numberOf(edit->text());
    return value && *value >= lowest && *value <= highest ? *value : previous;
}

void markUnreadableIntegerField(QLineEdit* edit, int lowest, int highest)
{
    markRefusedField(edit, [edit, lowest, highest]() {
        int whole = 0;
        return integerRefusal(edit->text(), lowest, highest, whole);
    });
}

void markUnreadableDecimalField(QLineEdit* edit, double lowest, double highest)
{
    markRefusedField(
        edit, [edit, lowest, highest]() { return decimalRefusal(edit->text(), lowest, highest); });
}

void showNumberField(QLineEdit* edit, double value)
{
    edit->setText(RyC(value, -1));
}

double readShownNumberField(const QLineEdit* edit, double shown, double lowest, double highest)
{
    if (edit->text() == RyC(shown, -1))
        return shown;
    return readNumberField(edit, shown, lowest, highest);
}

bool readPointLength(const QString& text, double& points)
{
    // The unit as a pen's width text is read; the number before it as every
    // typed number is. A bare number is points.
    QString number;
    const int unit = RyLinearMeasure::SplitUnit(text, number);
    const double value = TypedNumberValue(number, nullptr, AS_RADIANS);
    if (!HasValue(value))
        return false;
    // A length typed in points is the number as typed, to the last bit.
    if (unit == 0 || unit == 3) {
        points = value;
        return true;
    }
    RyLinearMeasure measure(unit);
    measure.Set(value);
    const double read = measure.GetPointSize();
    if (!std::isfinite(read))
        return false;
    // The unit conversion leaves an error of a few units in the last place:
    // a length within that of a whole number of billionths of a point is
    // taken as that number.
    const double billionths = std::round(read * 1e9) / 1e9;
    points = std::fabs(billionths - read) <= 1e-12 * std::fabs(read) ? billionths : read;
    return true;
}

bool readFontSize(const QString& text, double& points)
{
    double read = 0;
    if (!fontSizeRefusal(text, read).isEmpty())
        return false;
    points = read;
    return true;
}

namespace
{

// Marks the edit of an editable box of numbers while `refusal` gives a
// reason for its text. The box offers its list but completes nothing typed:
// a completion would turn a typed "2" into the list's "20" at Tab, a number
// the user never typed, without a mark.
void markNumberCombo(QComboBox* box, std::function<QString(const QString&)> refusal)
{
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
    box->setCompleter(nullptr);
    markRefusedField(edit, [edit, refusal]() { return refusal(edit->text()); });
}

} // namespace

void markUnreadableFontSizeField(QComboBox* size)
{
    markNumberCombo(size, [](const QString& text) {
        double points = 0;
        return fontSizeRefusal(text, points);
    });
}

QString fontSizeText(double points)
{
    return RyC(points, -1);
}

void showFontSizeField(QComboBox* size, double points)
{
    size->setEditText(fontSizeText(points));
}

bool storeFontSizeField(double& points, const QComboBox* size)
{
    const QString text = size->currentText();
    if (points > 0 && text == fontSizeText(points))
        return true;
    return readFontSize(text, points);
}

void markUnreadableWidthField(QComboBox* width)
{
    markNumberCombo(width, &widthRefusal);
}

RyLineWidthCombo* makeWidthField(QWidget* parent, const QString& name)
{
    auto* width = new RyLineWidthCombo(parent);
    width->setObjectName(name);
    width->setEditable(true);
    markUnreadableWidthField(width);
    return width;
}

void showWidthField(const RyPen& pen, QComboBox* width)
{
    // The list marks the item of the width where there is one, and none
    // otherwise, so that it never shows another width than the box.
    const QString text = pen.widthString();
    width->setCurrentIndex(width->findText(text));
    width->setEditText(text);
}

bool storeWidthField(RyPen& pen, const QComboBox* width, bool keepTypedText)
{
    const QString text = width->currentText();
    // An unchanged text keeps the points exactly: the text may hold them to
    // six decimals only.
    if (text == pen.widthString())
        return true;
    if (!widthRefusal(text).isEmpty())
        return false;
    double points = 0;
    readPointLength(text, points);
    if (!keepTypedText) {
        pen.setWidthF(points);
        return true;
    }
    // The pen reads its own width text again when it is loaded: a text it
    // reads otherwise than the field ("sqrt(2)") gives way to the points.
    pen.setWidthF(points, text);
    if (!pen.dataValid())
        pen.setStringFromWidth();
    return true;
}

void selectComboData(QComboBox* box, double value)
{
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i) {
        if (box->itemData(i).toDouble() == value)
            found = i;
    }
    box->setCurrentIndex(found);
}

bool readComboData(const QComboBox* box, int& value)
{
    if (box->currentIndex() < 0)
        return false;
    value = box->currentData().toInt();
    return true;
}
