/*
 * Edits one tangent of a page in place. A change of x, delta, function or kind runs update, which
 * writes the widgets into the tangent, shows the tangent in the widgets again, rechecks the x
 * field and asks for a repaint. The tangent is found by its index at each use and may be absent,
 * so its users test for null. The preview is built from the widgets rather than from the tangent,
 * so it shows a refused text as typed.
 */
#include "dialogs/RyDerivativeProperties.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "dialogs/FunctionFormParts.h"
#include "dialogs/OverlayFormParts.h"
#include "dialogs/TypedNumberFields.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyTangentLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Sets the text only when it differs, so that the cursor of an edit being
// typed in stays where it is.
void setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

RyDerivativeProperties::RyDerivativeProperties(RyGraphWidget* page, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_page(page)
    , m_tangentIndex(page ? page->currentTangent : -1)
{
    ui.setupUi(this);
    if (m_page) {
        const QVector<RyFunction5>& functions = m_page->functions();
        // The item data holds the index into the page's functions, because skipped functions shift
        // the rows: if only functions 0 and 2 are listed, row 1 carries 2.
        for (int i = 0; i < functions.size(); ++i)
            if (listsTangentCurve(functions.at(i)))
                ui.firstFunction->addItem(QIcon(), listedFunctionText(functions.at(i)), i);
    }
    if (const RyTangentLine* line = tangent()) {
        m_openedXText = line->xText;
        m_openedDeltaText = line->deltaText;
    }
    // Must come before the connections below: setting x would otherwise run update while delta and
    // the other widgets still hold their initial state, and write that state into the tangent.
    updateWidgets();

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RyDerivativeProperties::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RyDerivativeProperties::reject);
    // Picks the slot without parameters from the overloads that the using declaration brings in
    // from QWidget.
    const auto apply = qOverload<>(&RyDerivativeProperties::update);
    connect(ui.at, &QLineEdit::textChanged, this, apply);
    connect(ui.delta, &QLineEdit::textChanged, this, apply);
    connect(ui.firstFunction, qOverload<int>(&QComboBox::currentIndexChanged), this, apply);
    // released comes from the user's action and not from setChecked, so updateWidgets does not
    // trigger it; the new checked state is already in place when it is emitted.
    connect(ui.tangent, &QRadioButton::released, this, apply);
    connect(ui.secant, &QRadioButton::released, this, apply);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyDerivativeProperties::setAsDefault);
    m_checkAt = markRefusedField(ui.at, [this]() { return _atRefusal(); }, { ui.delta });
    markUnreadableNumberField(ui.delta, true, pageAngles(m_page));
}

QString RyDerivativeProperties::_atRefusal() const
{
    if (!IsReadableTypedNumber(ui.at->text(), true, pageAngles(m_page)))
        return notANumberReason();
    const RyTangentLine* line = tangent();
    // Without a tangent there is no line to test, so a readable x is not marked.
    if (!line)
        return QString();
    // The tangent as the widgets make it, evaluated apart from the page's.
    RyTangentLine asTyped;
    asTyped = *line;
    asTyped.xText = ui.at->text();
    // An unreadable delta has a mark of its own; here the tangent's stored delta stands in, so
    // that x is not refused on its account.
    if (IsReadableTypedNumber(ui.delta->text(), true, pageAngles(m_page)))
        asTyped.deltaText = ui.delta->text();
    if (ui.firstFunction->currentIndex() >= 0)
        asTyped.functionIndex = ui.firstFunction->currentData().toInt();
    // 1 is a secant, 0 a tangent; with neither button checked the stored kind stays.
    asTyped.kind = ui.secant->isChecked() ? 1 : ui.tangent->isChecked() ? 0 : line->kind;
    // m_page cannot be null here, since tangent() returns null without a page.
    asTyped.RegeneratePoints(m_page, m_page->constants());
    return asTyped.noLineReason();
}

RyDerivativeProperties::~RyDerivativeProperties() = default;

RyTangentLine* RyDerivativeProperties::tangent() const
{
    // Resolved anew at each call; use the pointer at once rather than keeping it.
    return m_page ? m_page->tangents().tangent(m_tangentIndex) : nullptr;
}

void RyDerivativeProperties::updateWidgets()
{
    const RyTangentLine* line = tangent();
    if (!line)
        return;
    // While typing (every key applies the dialog) a text that is refused
    // stays in its field, marked, rather than the stored one coming back
    // under the cursor.
    for (const auto& [edit, text] : { std::pair(ui.at, line->xText), std::pair(ui.delta, line->deltaText) }) {
        // Outside update(), as on opening, the stored text is shown whatever the field holds.
        // Inside it, if the dialog opened with x "1" and a refused text is typed, the tangent gets
        // "1" back while the field keeps the typing.
        if (!m_updating || IsReadableTypedNumber(edit->text(), true, pageAngles(m_page)))
            setTextKeepingCursor(edit, text);
    }
    ui.tangentPen.load(line->tangentPen);
    ui.normalPen.load(line->normalPen);
    // This can emit currentIndexChanged, which is connected to update; m_updating stops the nested
    // call.
    ui.firstFunction->setCurrentIndex(ui.firstFunction->findData(int(line->functionIndex)));
    if (line->kind == 0)
        ui.tangent->setChecked(true);
    if (line->kind == 1)
        ui.secant->setChecked(true);
    ui.showTangent->setChecked(line->showTangent);
    ui.showNormal->setChecked(line->showNormal);
    ui.showRightAngle->setChecked(line->rightAngleMark);
    // Follows the stored kind, which update() has just written, so choosing the secant enables the
    // field at once.
    ui.delta->setEnabled(line->kind == 1);
}

void RyDerivativeProperties::updateOptions()
{
    RyTangentLine* line = tangent();
    if (!line)
        return;
    ui.tangentPen.store(line->tangentPen);
    ui.normalPen.store(line->normalPen);
    // A position or width that reads as no number is refused: the tangent
    // keeps the one it had when the dialog opened, not the readable start
    // of the text that an earlier key stored.
    storeTypedNumber(line->xText, ui.at, m_openedXText, true, pageAngles(m_page));
    storeTypedNumber(line->deltaText, ui.delta, m_openedDeltaText, true, pageAngles(m_page));
    // With no current item the data would read as 0 and silently select the page's first function.
    if (ui.firstFunction->currentIndex() >= 0)
        line->functionIndex = ui.firstFunction->currentData().toInt();
    if (ui.tangent->isChecked())
        line->kind = 0;
    if (ui.secant->isChecked())
        line->kind = 1;
    line->showTangent = ui.showTangent->isChecked();
    line->showNormal = ui.showNormal->isChecked();
    line->rightAngleMark = ui.showRightAngle->isChecked();
}

void RyDerivativeProperties::acceptFields()
{
    // The pens and display switches have no connection to update, so this call carries their last
    // changes into the tangent.
    updateOptions();
    QDialog::accept();
}

void RyDerivativeProperties::update()
{
    // Filling the widgets emits the same signals that lead here; the nested call returns before it
    // can store half-filled widgets.
    if (m_updating)
        return;
    m_updating = true;
    // Storing comes first: the other way round, the old tangent would overwrite what the user just
    // entered.
    updateOptions();
    updateWidgets();
    m_updating = false;
    // Runs after every applied change, not just one of x, because another function or kind can
    // turn the same x from accepted to refused or back.
    if (m_checkAt)
        m_checkAt();
    // The qualified call schedules the repaint; a plain update() would call this method again
    // without end.
    QDialog::update();
}

void RyDerivativeProperties::setAsDefault()
{
    updateOptions();
    if (!m_page)
        return;
    RyOptionDerivative& defaults = m_page->graphOptions().derivativeOptions;
    // Only the tangent pen and the kind are copied, not the normal pen or the switches. Without a
    // tangent the defaults are written to the settings unchanged.
    if (const RyTangentLine* line = tangent()) {
        defaults.pen = line->tangentPen;
        defaults.kind = line->kind;
    }
    defaults.writeSettings(QStringLiteral("RyG-Derivative"));
    systemBeep(m_page);
}

QString RyDerivativeProperties::previewLabel() const
{
    const QVector<RyFunction5>* functions = m_page ? &m_page->functions() : nullptr;
    const int index = ui.firstFunction->currentIndex() >= 0 ? ui.firstFunction->currentData().toInt() : -1;
    // The index is checked against the current list before use; without a valid one the label has
    // an empty function part.
    const QString function = functions && index >= 0 && index < functions->size()
        ? functions->at(index).GetEnteredString(m_page->constants())
        : QString();
    if (ui.secant->isChecked())
        return QStringLiteral("(tri)/(trix) ") + function + QStringLiteral(" @(x = ") + ui.at->text()
            + QStringLiteral(" trix = ") + ui.delta->text() + QLatin1Char(')');
    // Also the form used when neither button is checked.
    return QStringLiteral("d/dx ") + function + QStringLiteral(" @(x = ") + ui.at->text() + QLatin1Char(')');
}

void RyDerivativeProperties::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Leaves m_previewPointSize at its last value.
    if (!tangent())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // contentsRect is in the frame's own coordinates, while the painter works in the dialog's, so
    // the corner is mapped.
    const QRect area(
        ui.frame->mapTo(this, ui.frame->contentsRect().topLeft()), ui.frame->contentsRect().size());
    m_previewPointSize = drawFunctionPreview(&painter, area, previewLabel());
}
