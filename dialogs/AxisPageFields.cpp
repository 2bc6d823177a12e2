#include "dialogs/AxisPageFields.h"

#include "core/NumberText.h"
#include "core/RyPen.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/RyPenWidgets.h"
#include "dialogs/TypedNumberFields.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "widgets/RyArrowCombo.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace
{

// Weights above it show "B" pressed in (the toolkit's scale: 50 normal, 63
// demibold, 75 bold).
constexpr int BoldAbove = 57;

// An empty field keeps a null text null: the two differ in a document.
void storeText(QString& text, const QLineEdit* edit)
{
    const QString typed = edit->text();
    if (typed != text)
        text = typed;
}

// The limits and steps of an axis: the text, its field and how the axis
// reads it.
struct AxisScaleField {
    QString RyOptionAxis5::*text;
    QLineEdit* RyAxisScaleControls::*edit;
    bool (*readable)(const QString&, std::optional<RyAngleSystem>);
};
const AxisScaleField AxisScaleFields[] = {
    { &RyOptionAxis5::Min, &RyAxisScaleControls::min, IsReadableAxisLimit },
    { &RyOptionAxis5::Max, &RyAxisScaleControls::max, IsReadableAxisLimit },
    { &RyOptionAxis5::Minor, &RyAxisScaleControls::minor, IsSteppingAxisStep },
    { &RyOptionAxis5::Major, &RyAxisScaleControls::major, IsSteppingAxisStep },
};

// The grid pens with their controls, x major first.
// `Grid` is RyOptionPlaneGrid1, const or not.
template <class Grid> auto gridPens(Grid& grid, const RyGridPenControls& controls)
{
    using Pen = decltype(&grid.xGridMajorPen);
    return std::array<std::pair<Pen, const RyPenControls*>, 6> { { { &grid.xGridMajorPen, &controls.xMajor },
        { &grid.xGridMinorPen, &controls.xMinor }, { &grid.yGridMajorPen, &controls.yMajor },
        { &grid.yGridMinorPen, &controls.yMinor }, { &grid.zGridMajorPen, &controls.zMajor },
        { &grid.zGridMinorPen, &controls.zMinor } } };
}

// The unit of the page whose stored code `angleSystem` points at; none
// without a page.
std::optional<RyAngleSystem> pageUnit(const qint32* angleSystem)
{
    return angleSystem ? std::optional<RyAngleSystem>(angleSystemOfCode(*angleSystem)) : std::nullopt;
}

} // namespace

void showPen(const RyPen& pen, const RyPenControls& controls)
{
    RyPenWidgets::load(pen, controls.style, controls.width, controls.colour);
}

void storePen(RyPen& pen, const RyPenControls& controls)
{
    pen.setColor(controls.colour->color());
    storeWidthField(pen, controls.width, false);
    int style = 0;
    if (readComboData(controls.style, style))
        pen.setStyle(Qt::PenStyle(style));
}

void showFont(const QFont& font, const RyFontControls& controls)
{
    controls.family->setCurrentFont(font);
    showFontSizeField(controls.size, font.pointSizeF());
    controls.bold->setChecked(font.weight() > BoldAbove);
    controls.italic->setChecked(font.style() != QFont::StyleNormal);
}

void storeFont(QFont& font, const RyFontControls& controls)
{
    // The combo holds the font showFont gave it, with the family picked
    // since. A family it does not list ("Times New Roman" where only an
    // alias of that name exists) shows as the family it resolves to; that
    // one is no pick of the user's.
    QFont chosen = controls.family->currentFont();
    if (chosen.family() == QFontInfo(font).family())
        chosen.setFamily(font.family());
    // A size the field marks keeps the font's.
    double points = font.pointSizeF();
    if (storeFontSizeField(points, controls.size))
        chosen.setPointSizeF(points);
    chosen.setWeight(controls.bold->isChecked() ? QFont::Bold : QFont::Normal);
    chosen.setStyle(controls.italic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    font = chosen;
}

void showAxisLine(const RyOptionAxis5& axis, const RyAxisLineControls& controls)
{
    showPen(axis.AxisPen, controls.pen);
    controls.showAxis->setChecked(axis.ShowAxis);
    controls.showScale->setChecked(axis.ShowScale);
    controls.showTicks->setChecked(axis.ShowTicks);
}

void storeAxisLine(RyOptionAxis5& axis, const RyAxisLineControls& controls)
{
    storePen(axis.AxisPen, controls.pen);
    axis.ShowAxis = controls.showAxis->isChecked();
    axis.ShowScale = controls.showScale->isChecked();
    axis.ShowTicks = controls.showTicks->isChecked();
}

void showTitle(const QString& text, bool equation, const QFont& font, const QColor& colour,
    const RyAxisTitleControls& controls)
{
    showFont(font, controls.font);
    controls.colour->setColor(colour);
    controls.text->setText(text);
    controls.equation->setChecked(equation);
}

void storeTitle(
    QString& text, bool& equation, QFont& font, QColor& colour, const RyAxisTitleControls& controls)
{
    storeFont(font, controls.font);
    colour = controls.colour->color();
    storeText(text, controls.text);
    equation = controls.equation->isChecked();
}

void showArrows(const RyOptionAxis5& axis, const RyArrowControls& controls)
{
    selectComboData(controls.type, axis.ArrowType);
    controls.negative->setChecked(axis.ShowNegativeArrow);
    controls.positive->setChecked(axis.ShowPositiveArrow);
}

void storeArrows(const RyArrowControls& controls, std::initializer_list<RyOptionAxis5*> axes)
{
    if (axes.size() == 0)
        return;
    RyOptionAxis5& first = **axes.begin();
    int type = 0;
    if (readComboData(controls.type, type))
        first.ArrowType = type;
    first.ShowNegativeArrow = controls.negative->isChecked();
    first.ShowPositiveArrow = controls.positive->isChecked();
    for (RyOptionAxis5* axis : axes) {
        axis->ArrowType = first.ArrowType;
        axis->ShowNegativeArrow = first.ShowNegativeArrow;
        axis->ShowPositiveArrow = first.ShowPositiveArrow;
    }
}

void showAxisScale(const RyOptionAxis5& axis, const RyAxisScaleControls& controls)
{
    for (const AxisScaleField& field : AxisScaleFields)
        (controls.*field.edit)->setText(axis.*field.text);
    controls.autoMin->setChecked(axis.AutoMin);
    controls.autoMax->setChecked(axis.AutoMax);
    controls.autoMinor->setChecked(axis.AutoMinor);
    controls.autoMajor->setChecked(axis.AutoMajor);
}

void storeAxisScale(RyOptionAxis5& axis, const RyAxisScaleControls& controls, const qint32* angleSystem)
{
    const std::optional<RyAngleSystem> angles = pageUnit(angleSystem);
    // The limits as they would be stored; a pair whose minimum is not below
    // its maximum is refused whole.
    const QString min = IsReadableAxisLimit(controls.min->text(), angles) ? controls.min->text() : axis.Min;
    const QString max = IsReadableAxisLimit(controls.max->text(), angles) ? controls.max->text() : axis.Max;
    const bool ordered = IsDrawableAxisRange(min, max, angles);
    for (const AxisScaleField& field : AxisScaleFields) {
        const QLineEdit* edit = controls.*field.edit;
        const bool limit = field.readable == IsReadableAxisLimit;
        if (field.readable(edit->text(), angles) && (!limit || ordered))
            storeText(axis.*field.text, edit);
    }
    axis.AutoMin = controls.autoMin->isChecked();
    axis.AutoMax = controls.autoMax->isChecked();
    axis.AutoMinor = controls.autoMinor->isChecked();
    axis.AutoMajor = controls.autoMajor->isChecked();
}

void markUnreadableAxisScale(const RyAxisScaleControls& controls, const qint32* angleSystem)
{
    for (QLineEdit* step : { controls.minor, controls.major })
        markRefusedField(step, [step, angleSystem]() { return axisStepRefusal(step->text(), angleSystem); });
    // A limit that reads is still refused while the other reads too and the
    // two make no range.
    QLineEdit* min = controls.min;
    QLineEdit* max = controls.max;
    for (QLineEdit* limit : { min, max }) {
        QLineEdit* other = limit == min ? max : min;
        markRefusedField(limit,
            [limit, other, min, max, angleSystem]() {
                return axisLimitRefusal(limit, other, min, max, angleSystem);
            },
            { other });
    }
}

QString axisLimitRefusal(const QLineEdit* limit, const QLineEdit* other, const QLineEdit* min,
    const QLineEdit* max, const qint32* angleSystem)
{
    const std::optional<RyAngleSystem> angles = pageUnit(angleSystem);
    if (!IsReadableAxisLimit(limit->text(), angles))
        return notANumberReason();
    if (!IsReadableAxisLimit(other->text(), angles))
        return QString();
    if (!IsOrderedAxisRange(min->text(), max->text(), angles))
        return backwardsRangeReason();
    if (!IsDrawableAxisRange(min->text(), max->text(), angles))
        return farRangeReason();
    return QString();
}

QString axisStepRefusal(const QString& text, const qint32* angleSystem)
{
    const std::optional<RyAngleSystem> angles = pageUnit(angleSystem);
    if (!IsReadableAxisStep(text, angles))
        return notANumberReason();
    if (!IsSteppingAxisStep(text, angles))
        return QCoreApplication::translate("RyAxisScale", "A step is 0 or more: the last value is kept");
    return QString();
}

QString backwardsRangeReason()
{
    return QCoreApplication::translate(
        "RyAxisScale", "The minimum must be below the maximum: the last values are kept");
}

QString farRangeReason()
{
    return QCoreApplication::translate("RyAxisScale",
        "The limits must lie within \u00B110\u00B3\u2070\u2078 and at most 10\u00B3\u2070\u2078 apart: the "
        "last values are kept");
}

void enableAxisScale(const RyAxisScaleControls& controls, bool limitsFixed)
{
    controls.min->setEnabled(!limitsFixed && !controls.autoMin->isChecked());
    controls.max->setEnabled(!limitsFixed && !controls.autoMax->isChecked());
    controls.minor->setEnabled(!controls.autoMinor->isChecked());
    controls.major->setEnabled(!controls.autoMajor->isChecked());
}

void showScaleFont(const RyOptionAxis5& axis, const RyFontControls& font, RyColorButton* colour)
{
    showFont(axis.ScaleFont, font);
    colour->setColor(axis.ScaleColor);
}

void storeScaleFont(
    const RyFontControls& font, RyColorButton* colour, std::initializer_list<RyOptionAxis5*> axes)
{
    if (axes.size() == 0)
        return;
    RyOptionAxis5& first = **axes.begin();
    storeFont(first.ScaleFont, font);
    first.ScaleColor = colour->color();
    for (RyOptionAxis5* axis : axes) {
        axis->ScaleFont = first.ScaleFont;
        axis->ScaleColor = first.ScaleColor;
    }
}

void showChoice(std::initializer_list<QRadioButton*> buttons, int value)
{
    // An auto-exclusive button refuses to clear itself while it is the
    // checked one.
    int index = 0;
    for (QRadioButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(index++ == value);
        button->setAutoExclusive(true);
    }
}

void storeChoice(std::initializer_list<QRadioButton*> buttons, int& value)
{
    int index = 0;
    for (QRadioButton* button : buttons) {
        if (button->isChecked())
            value = index;
        ++index;
    }
}

void showGridPens(const RyOptionPlaneGrid1& grid, const RyGridPenControls& controls)
{
    for (const auto& pen : gridPens(grid, controls)) {
        if (pen.second->style)
            showPen(*pen.first, *pen.second);
    }
}

void storeGridPens(RyOptionPlaneGrid1& grid, const RyGridPenControls& controls)
{
    for (const auto& pen : gridPens(grid, controls)) {
        if (pen.second->style)
            RyPenWidgets::store(*pen.first, pen.second->style, pen.second->width, pen.second->colour);
    }
}
