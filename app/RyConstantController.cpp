/*
 * Builds the panel's headings and rows once, binds them to a constant set and a page, and then
 * only shows, hides and places them. The set and the page arrive separately through setConstants()
 * and setGraphWidget(), and updateLayout() needs both to show the constant rows. Row signals meet
 * in two slots: changeConstant() passes a changed value outwards, updateControls() makes the rows
 * read the set again. The set and page are held by QPointer, so either reads as null once it has
 * been destroyed.
 */
#include "app/RyConstantController.h"

#include "app/RyConstantRangeWidget.h"
#include "app/RyConstantWidget.h"
#include "app/RyVariableWidget.h"
#include "app/RyVolumeRevolutionWidget.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QLabel>

RyConstantController::RyConstantController(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    background.setBrush(QPalette::Inactive, QPalette::Window, QBrush(Qt::white));
    setPalette(background);
    // A plain child widget does not paint its own background unless asked to. The row colours have
    // alpha 50 of 255 and count on this white beneath them.
    setAutoFillBackground(true);
    setMinimumSize(RowWidth, 10);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_constantsHeading = _heading(tr("Constants"), "constantsHeading");
    m_animationHeading = _heading(tr("Animation"), "animationHeading");
    // The array position is also the row's index(), which updateLayout() uses to ask the set for
    // the matching constant.
    for (int i = 0; i < 6; ++i)
        m_constantRows[i] = new RyConstantWidget(i, this);
    m_variablesHeading = _heading(tr("Variables"), "variablesHeading");
    m_volumeHeading = _heading(tr("Volume"), "volumeHeading");
    for (int i = 0; i < 6; ++i)
        m_variableRows[i] = new RyVariableWidget(i, this);
    m_volumeRow = new RyVolumeRevolutionWidget(6, this);

    const char* constantLabels[] = { "a =", "b =", "c =", "d =", "m =", "k =" };
    // Starts at 1: row 0 keeps the label its form gives it.
    for (int i = 1; i < 6; ++i)
        m_constantRows[i]->ui.constantName->setText(QLatin1String(constantLabels[i]));
    const char* variableLabels[] = { "x =", "y =", "z =", "r =", "t =", "theta =" };
    for (int i = 0; i < 6; ++i)
        m_variableRows[i]->ui.variableName->setText(QLatin1String(variableLabels[i]));

    m_rangeRow = new RyConstantRangeWidget(this);
}

// The heading belongs to the panel, which deletes it, and sits in no layout: updateLayout() alone
// decides where it appears.
QLabel* RyConstantController::_heading(const QString& text, const char* objectName)
{
    auto* heading = new QLabel(text, this);
    heading->setObjectName(QLatin1String(objectName));
    heading->setFont(QFont(QStringLiteral("Helvetica"), 11, QFont::Bold));
    return heading;
}

// Gives null for an index outside 0 to 5.
RyConstantWidget* RyConstantController::constantRow(int index) const
{
    return index >= 0 && index < 6 ? m_constantRows[index] : nullptr;
}

RyVariableWidget* RyConstantController::variableRow(int index) const
{
    return index >= 0 && index < 6 ? m_variableRows[index] : nullptr;
}

void RyConstantController::changeConstant()
{
    if (m_forwarding)
        emit constantChanged();
}

// One row's choice can undo another's, so every row reloads. When row 1 takes the family, row 0
// must read familyIndex() again to release its own button.
void RyConstantController::updateControls()
{
    for (RyConstantWidget* row : m_constantRows)
        row->loadWidget();
    m_volumeRow->loadWidget();
    m_rangeRow->loadWidget();
    for (RyVariableWidget* row : m_variableRows)
        row->loadWidget();
}

void RyConstantController::setConstants(RyConstantSet* set)
{
    // Null does not unbind; disconnectConstants() does, and by clearing m_set it also lets the
    // same set be bound again.
    if (!set || set == m_set)
        return;
    m_set = set;

    // The rows outlive the sets, and disconnectConstants() leaves these connections in place.
    // Without the unique flag, binding a third set would make one change emit constantChanged()
    // three times.
    const auto unique = Qt::UniqueConnection;
    for (RyConstantWidget* row : m_constantRows) {
        connect(row, &RyConstantWidget::controlChanged, this, &RyConstantController::updateControls, unique);
        connect(row, &RyConstantWidget::constantChanged, this, &RyConstantController::changeConstant, unique);
    }
    connect(m_volumeRow, &RyVolumeRevolutionWidget::controlChanged, this,
        &RyConstantController::updateControls, unique);
    connect(m_volumeRow, &RyVolumeRevolutionWidget::constantChanged, this,
        &RyConstantController::changeConstant, unique);
    for (RyVariableWidget* row : m_variableRows) {
        connect(row, &RyVariableWidget::controlChanged, this, &RyConstantController::updateControls, unique);
        connect(row, &RyVariableWidget::variableChanged, this, &RyConstantController::changeConstant, unique);
    }
    connect(
        m_rangeRow, &RyConstantRangeWidget::needUpdate, this, &RyConstantController::changeConstant, unique);

    // Every row gets the new set before any row loads. Loading the range row can move a slider and
    // so emit constantChanged(), and whoever listens must not meet rows still bound to the old
    // set.
    m_rangeRow->setConstantSet(set);
    for (RyConstantWidget* row : m_constantRows)
        row->setConstantSet(set);
    m_volumeRow->setConstantSet(set);
    for (RyVariableWidget* row : m_variableRows)
        row->setConstantSet(set);

    for (RyConstantWidget* row : m_constantRows)
        row->loadWidget();
    m_volumeRow->loadWidget();
    m_rangeRow->loadWidget();
    for (RyVariableWidget* row : m_variableRows)
        row->loadWidget();
}

void RyConstantController::disconnectConstants()
{
    // If the set has already been destroyed, m_set reads as null and the rows are skipped; Qt has
    // by then dropped the set's connections itself. The range row is not unbound here and keeps
    // its pointer until the next setConstants().
    if (m_set) {
        for (RyConstantWidget* row : m_constantRows)
            row->disconnectConstantSet();
        m_volumeRow->disconnectConstantSet();
        for (RyVariableWidget* row : m_variableRows)
            row->disconnectConstantSet();
    }
    m_set = nullptr;
}

RyGraphWidget* RyConstantController::graphWidget() const
{
    return m_page;
}

void RyConstantController::setGraphWidget(RyGraphWidget* page)
{
    m_page = page;
    for (RyConstantWidget* row : m_constantRows)
        row->setPage(page);
    for (RyVariableWidget* row : m_variableRows)
        row->setPage(page);
}

bool RyConstantController::containsFocus() const
{
    for (RyConstantWidget* row : m_constantRows) {
        if (row->containsFocus())
            return true;
    }
    return m_rangeRow->containsFocus();
}

// Returns the height so that the caller can move y to the first free pixel below the heading.
int RyConstantController::_placeHeading(QLabel* heading, int y)
{
    // Shown first, so that even at its first showing it has its natural height.
    heading->show();
    const int height = heading->height();
    heading->setGeometry(0, y, RowWidth, height);
    return height;
}

void RyConstantController::updateLayout()
{
    // Everything starts hidden and each section shows what it needs, so without a page the panel
    // ends up empty with a minimum height of 0.
    for (QLabel* heading : { m_constantsHeading, m_animationHeading, m_variablesHeading, m_volumeHeading })
        heading->hide();
    for (RyConstantWidget* row : m_constantRows)
        row->hide();
    for (RyVariableWidget* row : m_variableRows)
        row->hide();
    m_volumeRow->hide();
    m_rangeRow->hide();

    int y = 0;
    bool alternate = false;
    // A named variable is needed because the rows' setBackgroundColor() takes a non-const
    // reference, which cannot bind to the temporary that lightGreen() returns.
    QColor colour;
    if (m_page) {
        const bool in3D = m_page->in3DMode();
        if (m_set && m_set->AnyConstant()) {
            // The heading keeps its natural size at the top-left corner.
            m_constantsHeading->show();
            y = m_constantsHeading->height();
            for (RyConstantWidget* row : m_constantRows) {
                const RyConstant* constant = m_set->constant(row->index());
                // A constant not in use takes neither space nor a turn in the colours. With only
                // rows 0 and 2 active, row 0 is dark green and row 2 follows 56 pixels lower in
                // light green.
                if (!constant || !constant->active()) {
                    row->hide();
                    continue;
                }
                row->setGeometry(0, y, RowWidth, ConstantRowHeight);
                row->ui.familyOfCurves->setVisible(!in3D);
                row->show();
                colour = alternate ? lightGreen() : darkGreen();
                row->setBackgroundColor(colour);
                alternate = !alternate;
                y += ConstantRowHeight;
            }
        }

        const bool rotatedIntegral = m_page->integrals().need3D();
        if (rotatedIntegral) {
            y += _placeHeading(m_volumeHeading, y);
            m_volumeRow->setGeometry(0, y, RowWidth, VolumeRowHeight);
            m_volumeRow->show();
            colour = alternate ? blue() : darkBlue();
            m_volumeRow->setBackgroundColor(colour);
            // The turn carries over between sections: after one constant row the volume row is
            // blue, after two it is dark blue.
            alternate = !alternate;
            y += VolumeRowHeight;
        }

        const bool anyVariable = m_page->ContainsVariable(in3D, -1);
        if (anyVariable || m_page->ContainsConstant(-1)) {
            y += _placeHeading(m_animationHeading, y);
            m_rangeRow->setGeometry(0, y, RowWidth, RangeRowHeight);
            m_rangeRow->show();
            // The range row does not take its turn in the alternation.
            colour = alternate ? lightGreen() : darkGreen();
            m_rangeRow->setBackgroundColor(colour);
            y += RangeRowHeight;
        }

        // While an integral is rotated the variable rows stay hidden, even if the page has
        // variables; the range row above is still shown.
        if (anyVariable && !rotatedIntegral) {
            y += _placeHeading(m_variablesHeading, y);
            for (RyVariableWidget* row : m_variableRows) {
                // The page numbers variables from 1, the rows from 0: row 3, labelled "r =", asks
                // for variable 4.
                if (!m_page->ContainsVariable(in3D, row->index() + 1)) {
                    row->hide();
                    continue;
                }
                row->setGeometry(0, y, RowWidth, VariableRowHeight);
                row->show();
                row->setFor3D(in3D);
                colour = alternate ? blue() : darkBlue();
                row->setBackgroundColor(colour);
                alternate = !alternate;
                y += VariableRowHeight;
            }
        }
    }
    // The rows are placed by hand, so this minimum is how the panel claims their space. With
    // headings 15 pixels high, one constant row and the range row give 15 + 56 + 15 + 90 = 176.
    setMinimumSize(RowWidth, y);
}

void RyConstantController::paintEvent(QPaintEvent* event)
{
    // A notification raised during the base class's painting is dropped, not kept for later. The
    // flag starts out false, so the end of the first paint is also what opens the way for
    // changeConstant().
    m_forwarding = false;
    QWidget::paintEvent(event);
    m_forwarding = true;
}
