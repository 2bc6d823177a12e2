/*
 * Moves one integral of the page into a form and back. The integral is looked up by the index
 * taken at construction each time it is needed, so the methods that use it test for null first.
 * The two function lists carry page indices or negative axis codes as item data, and updateWidgets
 * and updateOptions translate between those and the integral's fields. OK and the default button
 * both go through updateOptions, which writes straight into the page's integral. The preview is
 * built from the widgets, not from the integral, so it follows edits that are not stored yet.
 */
#include "dialogs/RyIntegralProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "dialogs/FunctionFormParts.h"
#include "dialogs/OverlayFormParts.h"
#include "dialogs/TypedNumberFields.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyShadeStyleCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>
#include <utility>

namespace
{

// Item data of the two axes in the second-function list.
constexpr int XAxisItem = -1;
// Both codes are negative so that they can share the item data with function indices, which start
// at 0; a test for >= 0 then tells a function from an axis.
constexpr int YAxisItem = -2;

// Why a typed number of strips is refused, empty when it is stored: it is
// read as the integral reads it, with the constants of the page, and must be
// a whole number of strips the integral draws (1 to MaxStrips), as every
// field of whole numbers judges it.
QString stripCountRefusal(const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    // Tested first, so that a text that is no number gets its own reason and is not judged by
    // range. The limits apply after that: "0" is readable but lies below 1.
    if (!IsReadableTypedNumber(text, true, angles))
        return notANumberReason();
    return wholeNumberFieldRefusal(
        TypedNumberValue(text, constants, angles), 1, RyIntegralFunction::MaxStrips, true);
}

} // namespace

// The order matters: the lists are filled before updateWidgets, which selects entries by their
// item data, and the opening texts are taken before anything can be stored. The signals are
// connected after the widgets are filled, so the first fill triggers none of these handlers and
// the state of the swap button is set by a direct call.
RyIntegralProperties::RyIntegralProperties(RyGraphWidget* page, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_integralIndex(page ? page->currentIntegral : -1)
    , m_page(page)
{
    ui.setupUi(this);
    ui.ShadeOpacity->setRange(10, 255);
    ui.secondFunction->addItem(QIcon(), tr("x Axis"), XAxisItem);
    ui.secondFunction->addItem(QIcon(), tr("y Axis"), YAxisItem);
    if (m_page) {
        const QVector<RyFunction5>& functions = m_page->functions();
        for (int i = 0; i < functions.size(); ++i) {
            // A curve that is not listed makes rows and page indices drift apart: if function 1 of
            // 0, 1 and 2 is skipped, function 2 is in row 1 of the first list and row 3 of the
            // second. Go by the item data, not the row.
            if (!listsIntegralCurve(functions.at(i)))
                continue;
            ui.firstFunction->addItem(QIcon(), listedFunctionText(functions.at(i)), i);
            ui.secondFunction->addItem(QIcon(), listedFunctionText(functions.at(i)), i);
        }
    }
    if (const RyIntegralFunction* opened = integral()) {
        m_openedFromText = opened->fromText;
        m_openedToText = opened->toText;
        m_openedDivisions = opened->divisions;
    }
    updateWidgets();
    _updateSwapFunctions();

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyIntegralProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyIntegralProperties::reject);
    // Picks the overload of QWidget::update without arguments. It schedules a paint, and
    // paintEvent then reads the widgets afresh, so the handlers need to pass nothing on.
    const auto repaint = qOverload<>(&QWidget::update);
    connect(ui.highBound, &QLineEdit::textChanged, this, repaint);
    connect(ui.lowBound, &QLineEdit::textChanged, this, repaint);
    connect(ui.firstFunction, qOverload<int>(&QComboBox::currentIndexChanged), this, repaint);
    connect(ui.secondFunction, qOverload<int>(&QComboBox::currentIndexChanged), this, repaint);
    connect(ui.secondFunction, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &RyIntegralProperties::_updateSwapFunctions);
    connect(ui.swapBounds, &QPushButton::clicked, this, &RyIntegralProperties::swapBounds);
    connect(ui.swapFunctions, &QPushButton::clicked, this, &RyIntegralProperties::swapFunctions);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyIntegralProperties::setAsDefault);
    const RyAngleSystem angles = pageAngles(m_page);
    markUnreadableNumberField(ui.lowBound, true, angles);
    markUnreadableNumberField(ui.highBound, true, angles);
    // The angle system is captured by value when the dialog is built, while the constants are
    // fetched from the page at each check. updateOptions applies the same stripCountRefusal, so
    // the mark and the stored value follow one rule.
    markRefusedField(ui.divisions,
        [this, angles]() { return stripCountRefusal(ui.divisions->text(), _constants(), angles); });
}

RyIntegralProperties::~RyIntegralProperties() = default;

const RyConstantSet* RyIntegralProperties::_constants() const
{
    return m_page ? m_page->constants() : nullptr;
}

// Looked up at each call instead of being kept as a member, so no pointer into the page's list is
// held between events.
RyIntegralFunction* RyIntegralProperties::integral() const
{
    return m_page ? m_page->integrals().integral(m_integralIndex) : nullptr;
}

void RyIntegralProperties::updateWidgets()
{
    const RyIntegralFunction* shown = integral();
    if (!shown)
        return;
    ui.lowBound->setText(shown->fromText);
    ui.highBound->setText(shown->toText);
    ui.pen.load(shown->pen);
    // Selected before bandsAgainstY is worked out, because _chosenInY reads the function from this
    // list. findData returns -1 for an index no item carries, which clears the choice.
    ui.firstFunction->setCurrentIndex(ui.firstFunction->findData(int(shown->functionIndex)));
    // The integral's bands lie against the axis of the curve's values: the
    // y axis of y = f(x), the x axis of x = f(y).
    const bool bandsAgainstY = shown->againstYAxis != _chosenInY();
    // For a curve along x, againstYAxis true gives true != false, so "y Axis" is shown; for one
    // along y it gives true != true, so "x Axis" is shown.
    if (shown->secondIndex >= 0)
        ui.secondFunction->setCurrentIndex(ui.secondFunction->findData(int(shown->secondIndex)));
    else
        ui.secondFunction->setCurrentIndex(
            ui.secondFunction->findData(bandsAgainstY ? YAxisItem : XAxisItem));
    ui.showArea->setChecked(shown->showArea);
    showBrush(shown->brush, ui.ShadeStyle, ui.ShadeColor, ui.ShadeOpacity);
    // clang-format off
    QRadioButton* const methods[] = {
        ui.styleIntegral, ui.styleTrapezium, ui.styleSimpsonsRule, ui.styleMinimum,
        ui.styleMaximum,  ui.styleMidpoint,  ui.styleLeft,         ui.styleRight,
    };
    // clang-format on
    for (int type = 0; type <= RyIntegralFunction::Right; ++type) {
        // Unchecking one of an exclusive group needs the group off for a
        // moment, so that a method outside 0..7 shows none.
        methods[type]->setAutoExclusive(false);
        // The position in the array is the renderType number, so the order must agree with the
        // pairs in updateOptions: renderType 2 checks styleSimpsonsRule.
        methods[type]->setChecked(shown->renderType == type);
        methods[type]->setAutoExclusive(true);
    }
    ui.noRotate->setChecked(shown->rotation == 0);
    ui.xRotate->setChecked(shown->rotation == 1);
    ui.yRotate->setChecked(shown->rotation == 2);
    ui.showEndCaps->setChecked(shown->showEndCaps);
    ui.divisions->setText(shown->divisions);
}

void RyIntegralProperties::updateOptions()
{
    RyIntegralFunction* edited = integral();
    if (!edited)
        return;
    // The present brush is passed in so that a style list without a choice can keep its style.
    edited->brush = brushFromWidgets(ui.ShadeStyle, ui.ShadeColor, ui.ShadeOpacity, edited->brush);
    ui.pen.store(edited->pen);
    // A bound or count that reads as no number is refused: the integral
    // keeps the one it had when the dialog opened ("Set As Default" may
    // have stored another before).
    const RyAngleSystem angles = pageAngles(m_page);
    storeTypedNumber(edited->fromText, ui.lowBound, m_openedFromText, true, angles);
    storeTypedNumber(edited->toText, ui.highBound, m_openedToText, true, angles);
    edited->showArea = ui.showArea->isChecked();
    if (ui.firstFunction->count() == 0)
        edited->functionIndex = -1;
    else if (ui.firstFunction->currentIndex() >= 0)
        edited->functionIndex = ui.firstFunction->currentData().toInt();
    // The inverse of the axis choice in updateWidgets. Item data 3 stores secondIndex 3,
    // againstYAxis false and betweenFunctions true. "x Axis" (-1) stores secondIndex -1 and
    // betweenFunctions false; againstYAxis is then false for a curve along x (false != false) and
    // true for one along y (false != true). The first function must be current in its list by now,
    // as _chosenInY reads it.
    if (ui.secondFunction->currentIndex() >= 0) {
        const int second = ui.secondFunction->currentData().toInt();
        edited->secondIndex = second >= 0 ? second : -1;
        edited->againstYAxis = second < 0 && (second == YAxisItem) != _chosenInY();
        edited->betweenFunctions = second >= 0;
    }
    // clang-format off
    const std::pair<const QRadioButton*, int> methods[] = {
        { ui.styleIntegral, 0 }, { ui.styleTrapezium, 1 }, { ui.styleSimpsonsRule, 2 }, { ui.styleMinimum, 3 },
        { ui.styleMaximum, 4 },  { ui.styleMidpoint, 5 },  { ui.styleLeft, 6 },         { ui.styleRight, 7 },
    };
    // clang-format on
    for (const auto& [button, type] : methods)
        if (button->isChecked())
            edited->renderType = type;
    if (ui.noRotate->isChecked())
        edited->rotation = 0;
    if (ui.xRotate->isChecked())
        edited->rotation = 1;
    if (ui.yRotate->isChecked())
        edited->rotation = 2;
    edited->showEndCaps = ui.showEndCaps->isChecked();
    // The count is kept as the text typed, not as its value, so an expression stays an expression.
    edited->divisions = stripCountRefusal(ui.divisions->text(), _constants(), angles).isEmpty()
        ? ui.divisions->text()
        : m_openedDivisions;
}

// Names QDialog::accept to close the dialog directly; the accept that OK is connected to is the
// way in to this method.
void RyIntegralProperties::acceptFields()
{
    updateOptions();
    QDialog::accept();
}

void RyIntegralProperties::swapBounds()
{
    // Kept aside because the next line overwrites the field: "0" and "2" become "2" and "0".
    const QString low = ui.lowBound->text();
    ui.lowBound->setText(ui.highBound->text());
    ui.highBound->setText(low);
    update();
}

// Exchanges item data, not rows, since the two axis entries shift the second list: function 0 may
// be row 0 in the first and row 2 in the second. An axis has no entry in the first list, so the
// swap stops there.
void RyIntegralProperties::swapFunctions()
{
    if (ui.firstFunction->currentIndex() < 0 || ui.secondFunction->currentIndex() < 0)
        return;
    const QVariant first = ui.firstFunction->currentData();
    const QVariant second = ui.secondFunction->currentData();
    if (second.toInt() < 0)
        return;
    ui.firstFunction->setCurrentIndex(ui.firstFunction->findData(second));
    ui.secondFunction->setCurrentIndex(ui.secondFunction->findData(first));
    update();
}

void RyIntegralProperties::setAsDefault()
{
    // Stored into the integral first, so the defaults are taken from values that passed the same
    // refusals as on OK.
    updateOptions();
    const RyIntegralFunction* edited = integral();
    if (!edited)
        return;
    // m_page needs no test here, because integral() returns null without a page.
    RyOptionIntegral& defaults = m_page->graphOptions().integralOptions;
    defaults.brush = edited->brush;
    defaults.pen = edited->pen;
    defaults.renderType = edited->renderType;
    defaults.divisions = edited->divisions;
    defaults.showArea = edited->showArea;
    defaults.writeSettings(QStringLiteral("RyG-Integral"));
    systemBeep(m_page);
}

QString RyIntegralProperties::previewText() const
{
    const RyFunction5* first = _chosenFunction(ui.firstFunction);
    if (!first)
        return QString();
    RyConstantSet* constants = m_page ? m_page->constants() : nullptr;
    // An axis yields a null second function, so the integrand is then made from the first alone.
    QString text = RyIntegralList::integralText(ui.lowBound->text(), ui.highBound->text(),
        RyIntegralList::integrandText(*first, _chosenFunction(ui.secondFunction), constants), _chosenInY(),
        constants);
    if (ui.secondFunction->currentIndex() >= 0 && ui.secondFunction->currentData().toInt() == YAxisItem)
        text += QStringLiteral("  (") + tr("y Axis") + QLatin1Char(')');
    return text;
}

void RyIntegralProperties::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (integral()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The painter works on the dialog, so the frame's inner rectangle is mapped to dialog
        // coordinates; the frame merely marks the place.
        const QRect area(
            ui.frame->mapTo(this, ui.frame->contentsRect().topLeft()), ui.frame->contentsRect().size());
        m_previewPointSize = drawFunctionPreview(&painter, area, previewText());
    }
    _updateSwapFunctions();
}

// One range test covers both axis codes, being negative, and indices past the end of the list. The
// result points into the page's list, so use it at once and do not keep it.
const RyFunction5* RyIntegralProperties::_chosenFunction(const QComboBox* list) const
{
    if (!m_page || list->currentIndex() < 0)
        return nullptr;
    const int index = list->currentData().toInt();
    const QVector<RyFunction5>& functions = m_page->functions();
    return index >= 0 && index < functions.size() ? &functions.at(index) : nullptr;
}

bool RyIntegralProperties::_chosenInY() const
{
    return RyIntegralFunction::runsAlongY(
        _chosenFunction(ui.firstFunction), _chosenFunction(ui.secondFunction));
}

void RyIntegralProperties::_updateSwapFunctions()
{
    // The test of currentIndex is needed: without a current item currentData is an invalid
    // QVariant, whose toInt gives 0 and would pass for function 0.
    ui.swapFunctions->setEnabled(
        ui.secondFunction->currentIndex() >= 0 && ui.secondFunction->currentData().toInt() >= 0);
}
