#pragma once

#include "widgets/RyPropertiesPage.h"

#include <QRect>

class QPaintEvent;
class QPainter;
class QTextEdit;
class RyCurveStyleWidgets;
class RyGraphWidget;
class RyOptionFunction4;

// What the functions page and the two quick-entry pages share: they edit the
// graph properties dialog's working copy through a text box of functions, one
// per line, and style the function on the line that holds the text cursor
// (the selected function). Every change of the text rebuilds the copy's
// function list at once; a connected style widget writes into the selected
// function at once.
//
// Filling the widgets never writes back: while a page loads (its loading
// depth is above 0), the change notifications of the widgets being filled
// run no write-back. The function text still reports its changes, so that the
// list is rebuilt from the text the page set.
class RyFunctionEntryPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `graph` is the working copy (not owned); `keepEmptyLines` says whether
    // an empty line of the text is a function (functions page) or not.
    RyFunctionEntryPage(RyGraphWidget* graph, bool keepEmptyLines, QWidget* parent);
    // Cuts the page off from its widgets' signals: they die after the page's
    // own part, and the working copy may be gone already.
    ~RyFunctionEntryPage() override;

    RyGraphWidget* graph() const { return m_graph; }
    // The line that holds the text cursor, from 0.
    int selectedFunction() const { return m_selected; }
    // The copy's function list rebuilt from the text box (FunctionLines.h).
    void extractFunctions();

public slots:
    // The keyboard focus goes to the function text.
    void setDefaultFocus() override;
    // Fills the selected-function widgets from the style of line `line`.
    virtual void updateWidgetsFromSelected(int line) = 0;
    // Writes the selected-function widgets into the selected function; while
    // the selected line has no function, nothing is written. The argument
    // (the index a combo sends) is not used.
    void updateSelectedFromWidgets(int unused);
    void updateSelectedFromWidgets();
    // Another line took the cursor: it becomes the selected line, its
    // widgets are filled and the preview is repainted.
    void cursorPositionChanged();
    // The text changed: the list is rebuilt and the preview repainted.
    void functionsChanged();

protected:
    // While one exists, the page is loading its widgets.
    class LoadingScope
    {
    public:
        explicit LoadingScope(RyFunctionEntryPage* page)
            : m_page(page)
        {
            ++m_page->m_loading;
        }
        ~LoadingScope() { --m_page->m_loading; }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        RyFunctionEntryPage* m_page;
    };

    bool loading() const { return m_loading > 0; }
    // The form's text box and the place of the equation preview; derived
    // pages hand them over after setting up their form.
    void setFunctionEntry(QTextEdit* entry, QWidget* equationPlace);
    // Connects the text box's cursor and text signals.
    void connectFunctionEntry();
    // Connects the curve style widgets to updateSelectedFromWidgets; a
    // typed width is written when its box is left.
    void connectCurveStyle(const RyCurveStyleWidgets& curve);
    // The quick-entry text: the copy's list, and a non-empty `firstKey` as a
    // new last line with the cursor after it (the key is used up); set at
    // every call, which puts the cursor at the start without a key.
    void showFunctionText(QString& firstKey);
    QTextEdit* functionEntry() const { return m_entry; }
    // The selected-function widgets into `options` (a function's).
    virtual void storeSelected(RyOptionFunction4& options) = 0;
    // A child widget's rectangle in page coordinates.
    QRect placeRect(const QWidget* place) const;
    // The previews, antialiased, under the transparent places: the axes
    // (paintAxesPreview), then the selected function typeset.
    void paintEvent(QPaintEvent* event) override;
    // Nothing here; the quick-entry pages draw the shape of their axes.
    virtual void paintAxesPreview(QPainter* painter);
    // Takes the equation preview's rectangle and draws the selected
    // function typeset in it, while the line has a function.
    void paintEquationPreview(QPainter* painter);
    void repaintEquation();

    int m_selected = 0;
    QRect m_equationRect;

private:
    RyGraphWidget* m_graph; // the working copy, not owned
    bool m_keepEmptyLines;
    int m_loading = 0;
    QTextEdit* m_entry = nullptr;
    QWidget* m_equationPlace = nullptr;
};
