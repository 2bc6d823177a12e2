/*
 * Turns the typed text into the graph's function list and moves styles between the widgets and the
 * function under the cursor. A text change rebuilds the list, a cursor move to another line loads
 * that line's style, and a style widget's signal stores into the selected function. Derived pages
 * supply the loading and storing, and must call setFunctionEntry() before connectFunctionEntry()
 * or showFunctionText(), which use the text box unchecked. m_selected counts text lines and may
 * lie past the end of the list, so it is tested before the list is indexed here.
 */
#include "dialogs/RyFunctionEntryPage.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/FunctionFormParts.h"
#include "dialogs/FunctionLines.h"
#include "dialogs/RyCurveStyleWidgets.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

RyFunctionEntryPage::RyFunctionEntryPage(RyGraphWidget* graph, bool keepEmptyLines, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_graph(graph)
    , m_keepEmptyLines(keepEmptyLines)
{
}

RyFunctionEntryPage::~RyFunctionEntryPage()
{
    m_graph = nullptr;
    // findChildren() searches recursively, so nested widgets and the line edits inside combos are
    // cut off too. QObject would drop these connections itself, but only after the children have
    // been deleted.
    const QList<QObject*> widgets = findChildren<QObject*>();
    for (QObject* widget : widgets)
        QObject::disconnect(widget, nullptr, this, nullptr);
}

void RyFunctionEntryPage::extractFunctions()
{
    if (m_graph && m_entry)
        rebuildFunctionList(*m_graph, m_entry->toPlainText(), m_keepEmptyLines);
}

void RyFunctionEntryPage::setDefaultFocus()
{
    if (m_entry)
        m_entry->setFocus(Qt::OtherFocusReason);
}

void RyFunctionEntryPage::updateSelectedFromWidgets(int)
{
    updateSelectedFromWidgets();
}

void RyFunctionEntryPage::updateSelectedFromWidgets()
{
    // The cursor can stand on a line without a function: with empty lines dropped, two functions
    // and the cursor on the empty third line, m_selected is 2, the size is 2, and nothing is
    // stored.
    if (loading() || !m_graph || m_selected < 0 || m_selected >= m_graph->functions().size())
        return;
    storeSelected(m_graph->functions()[m_selected].options);
}

void RyFunctionEntryPage::cursorPositionChanged()
{
    const int line = cursorLine(m_entry);
    // A move within the line ends here, so ordinary typing does not reload the style widgets.
    if (line == m_selected)
        return;
    m_selected = line;
    updateWidgetsFromSelected(m_selected);
    repaintEquation();
}

void RyFunctionEntryPage::functionsChanged()
{
    // The list comes first, because the preview is drawn from it and repaint() paints before it
    // returns.
    extractFunctions();
    repaintEquation();
}

void RyFunctionEntryPage::setFunctionEntry(QTextEdit* entry, QWidget* equationPlace)
{
    m_entry = entry;
    m_equationPlace = equationPlace;
    m_equationRect = placeRect(equationPlace);
}

void RyFunctionEntryPage::connectFunctionEntry()
{
    connect(m_entry, &QTextEdit::cursorPositionChanged, this, &RyFunctionEntryPage::cursorPositionChanged);
    connect(m_entry, &QTextEdit::textChanged, this, &RyFunctionEntryPage::functionsChanged);
}

void RyFunctionEntryPage::connectCurveStyle(const RyCurveStyleWidgets& curve)
{
    const auto toSelected = qOverload<int>(&RyFunctionEntryPage::updateSelectedFromWidgets);
    for (QComboBox* combo : { static_cast<QComboBox*>(curve.LineStyle),
             static_cast<QComboBox*>(curve.LineWidth), static_cast<QComboBox*>(curve.PointStyle) })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, toSelected);
    // A width typed into the box is the selected line's once the box is
    // left (Tab, a click on another line, Enter), before the cursor can
    // select another line.
    connect(curve.LineWidth->lineEdit(), &QLineEdit::editingFinished, this,
        qOverload<>(&RyFunctionEntryPage::updateSelectedFromWidgets));
    connect(curve.PointSize, &QSlider::valueChanged, this, toSelected);
    connect(curve.FunctionColor, &RyColorButton::colorChange, this,
        qOverload<>(&RyFunctionEntryPage::updateSelectedFromWidgets));
}

void RyFunctionEntryPage::showFunctionText(QString& firstKey)
{
    // Needs both the graph and the text box; neither is tested.
    QString text = functionListText(*m_graph);
    if (firstKey.isEmpty()) {
        m_entry->setPlainText(text);
        return;
    }
    // With the list "x" and the key "y" the text becomes "x", a line break and "y"; with an empty
    // list it is just "y", without a leading empty line.
    text = text.isEmpty() ? firstKey : text + QLatin1Char('\n') + firstKey;
    // Emptied in the caller's string, so a later call does not append the same key again.
    firstKey.clear();
    m_entry->setPlainText(text);
    // Setting the text left the cursor at the start. Once the entry is connected, the list already
    // holds the new line when this move selects it.
    m_entry->moveCursor(QTextCursor::End);
}

QRect RyFunctionEntryPage::placeRect(const QWidget* place) const
{
    if (!place)
        return QRect();
    // mapTo() requires the page to be an ancestor of the place, at whatever depth.
    return QRect(place->mapTo(this, QPoint(0, 0)), place->size());
}

void RyFunctionEntryPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxesPreview(&painter);
    paintEquationPreview(&painter);
}

void RyFunctionEntryPage::paintAxesPreview(QPainter*) { }

void RyFunctionEntryPage::paintEquationPreview(QPainter* painter)
{
    // Taken anew at each paint, since a layout change can move the place after setFunctionEntry()
    // recorded it.
    m_equationRect = placeRect(m_equationPlace);
    if (m_graph && m_selected >= 0 && m_selected < m_graph->functions().size())
        drawFunctionPreview(
            painter, m_equationRect, m_graph->functions().at(m_selected).GetEnteredString(nullptr));
}

void RyFunctionEntryPage::repaintEquation()
{
    // Where the place stands now: the page may have been laid out anew
    // since the last paint.
    QWidget::repaint(placeRect(m_equationPlace));
}
