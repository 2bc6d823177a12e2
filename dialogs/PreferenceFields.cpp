#include "dialogs/PreferenceFields.h"

#include "core/NumberText.h"
#include "core/RyLinearMeasure.h"
#include "core/RyPen.h"
#include "dialogs/TypedNumberFields.h"
#include "equation/options/OptionNumberFields.h"
#include "function/TypedNumberReader.h"
#include "widgets/RyLineWidthCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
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
    return value == UndefinedNumber ? std::nullopt : std::optional<double>(value);
}

// The number truncated toward zero; none beyond the int range.
std::optional<int> wholeNumberOf(const QString& text)
{
    const std::optional<double> value = numberOf(text);
    if (!value || !std::isfinite(*value) || *value >= 2147483648.0 || *value < -2147483648.0)
        return std::nullopt;
    return RyToInt(*value);
}

QString rangeReason(const QString& lowest, const QString& highest)
{
    return QCoreApplication::translate("RyAxisScale", "Outside %1 to %2: the last value is kept")
        .arg(lowest, highest);
}

// Why a field of numbers from `lowest` to `highest` refuses the text; empty
// when it takes it.
QString decimalRefusal(const QString& text, double lowest, double highest)
{
    const std::optional<double> value = numberOf(text);
    if (!value)
        return notANumberReason();
    if (*value < lowest || *value > highest)
        return rangeReason(RyC(lowest, -1), RyC(highest, -1));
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
        return rangeReason(QStringLiteral("0pt"), RyC(MaxPagePenPoints, -1) + QStringLiteral("pt"));
    return QString();
}

} // namespace

int readIntegerField(const QLineEdit* edit, int previous, int lowest, int highest)
{
    const std::optional<int> value = wholeNumberOf(edit->text());
    return value && *value >= lowest && *value <= highest ? *value : previous;
}

double readNumberField(const QLineEdit* edit, double previous, double lowest, double highest)
{
    const std::optional<double> value = numberOf(edit->text());
    return value && *value >= lowest && *value <= highest ? *value : previous;
}

void markUnreadableIntegerField(QLineEdit* edit, int lowest, int highest)
{
    const bool ranged
        = lowest != std::numeric_limits<int>::min() || highest != std::numeric_limits<int>::max();
    markRefusedField(edit, [edit, lowest, highest, ranged]() {
        const std::optional<int> value = wholeNumberOf(edit->text());
        if (!value)
            return notANumberReason();
        if (ranged && (*value < lowest || *value > highest))
            return rangeReason(QString::number(lowest), QString::number(highest));
        return QString();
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

bool readPointLength(const QString& text, double& points)
{
    // The unit is the longest end of the closing run of letters and inch
    // marks that names one ("2pt", "pi/4in", "0.1 inch"), blanks after it
    // left out; the number is the text before it, read as every typed number
    // is, and the whole text where no unit ends it.
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    int run = end;
    while (run > 0
        && (text.at(run - 1).isLetter() || text.at(run - 1) == QLatin1Char('\'')
            || text.at(run - 1) == QLatin1Char('"')))
        --run;
    int unit = 3; // a bare number is points
    QString number = text;
    for (int start = run; start < end; ++start) {
        if (const int named = RyLinearMeasure::UnitOfText(text.mid(start, end - start))) {
            unit = named;
            number = text.left(start);
            break;
        }
    }
    const double value = TypedNumberValue(number, nullptr, AS_RADIANS);
    if (value == UndefinedNumber)
        return false;
    // A length typed in points is the number as typed, to the last bit.
    if (unit == 3) {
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

void markUnreadableFontSizeField(QComboBox* size)
{
    QLineEdit* edit = size->lineEdit();
    if (edit)
        markRefusedField(edit, [edit]() {
            double points = 0;
            return fontSizeRefusal(edit->text(), points);
        });
}

void markUnreadableWidthField(QComboBox* width)
{
    QLineEdit* edit = width->lineEdit();
    if (edit)
        markRefusedField(edit, [edit]() { return widthRefusal(edit->text()); });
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

RyOptionNumberFields preferenceNumberFields()
{
    RyOptionNumberFields fields;
    fields.markInteger = &markUnreadableIntegerField;
    fields.readInteger = &readIntegerField;
    fields.markDecimal = &markUnreadableDecimalField;
    fields.readDecimal = &readNumberField;
    fields.markFontSize = &markUnreadableFontSizeField;
    fields.readFontSize = &readFontSize;
    return fields;
}
