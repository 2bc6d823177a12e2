#pragma once

#include "widgets/RyTreeProperties.h"

#include <QString>

class RyGQuickEntry3DPage;
class RyGQuickEntryPage;
class RyGraphWidget;

// The graph properties dialog: the functions, axes, scales and grid of one
// graph page. Its pages never touch the page itself: they edit a working
// copy (a page of the dialog's own, never shown, with a constant set of its
// own and neither undo stack nor annotation list), and OK copies the copy's
// options record and function list back. It opens on "Quick Entry" (or
// "Quick Entry 3D" for a page in 3D) with the focus in the function text.
//
// The caller snapshots the page for undo, stops its drawing, runs the dialog
// and records the undo group on OK (RyG5UiInterface); the dialog records no
// undo, raises no change flag of the page and never repaints it.
class RyGraphProperties5 : public RyTreeProperties
{
    Q_OBJECT

public:
    // `graph` is the live page (not owned); it must outlive the dialog.
    explicit RyGraphProperties5(RyGraphWidget* graph, QWidget* parent = nullptr);
    // Deletes the working copy first, then the frame the pages.
    ~RyGraphProperties5() override;

    // Hands the key to the quick-entry page of the page's mode; a non-empty
    // key becomes a new last line of its function text.
    void setFirstKey(QString key);

    RyGraphWidget* workingCopy() const { return m_copy; }
    RyGQuickEntryPage* quickEntryPage() const { return m_quickEntry; }
    RyGQuickEntry3DPage* quickEntry3DPage() const { return m_quickEntry3D; }

    // The function editor the program installs in the input controller: the
    // dialog on `graph`, given the key and run modally; true when accepted.
    static bool runEditor(RyGraphWidget* graph, const QString& firstKey);

public slots:
    // The current page stores its defaults into the copy, the copy's whole
    // options record is written as the graph defaults ("RyG"), and the
    // system beeps. The live page is not touched.
    void setAsDefault() override;

protected:
    // The current page writes into the copy; the copy's options and then its
    // functions go to the live page, every function bound to the live page's
    // plane, 3D space and constant set; the dialog closes with Accepted.
    void acceptFields() override;

private:
    RyGraphWidget* m_graph; // the live page, not owned
    RyGraphWidget* m_copy; // owned
    RyGQuickEntryPage* m_quickEntry = nullptr; // owned by the frame; 2D only
    RyGQuickEntry3DPage* m_quickEntry3D = nullptr; // owned by the frame; 3D only
};
