#pragma once

#include "app/RyMainWindow.h"

class QAction;
class QToolBar;
class RyGraphWidget;

// The product window of graph pages: the document is a RyGraphCollection,
// a new page is a RyGraphWidget with its own constant set, undo stack and
// annotation list.
class RyGraph5 : public RyMainWindow
{
    Q_OBJECT

public:
    RyGraph5();
    ~RyGraph5() override;

    RyGraphWidget* selectedPage() const;
    QAction* editGraphAction() const { return m_editGraphAction; }
    QToolBar* mainToolbar() const { return m_mainToolbar; }

public slots:
    void newGraphic() override;
    // "Edit Graph": the graph properties editor of the selected page.
    void editGraphic();

protected:
    void createGraphics() override;
    void createActions() override;
    void createShortCuts() override;
    void createMenu() override;
    void createToolbar() override;
    void focusInExtraProcessing() override;
    void updateMainToolbar() override;

private:
    // Adds the new page to the document and selects it.
    void _newGraphicHelper(RyGraphWidget* page);

    QAction* m_editGraphAction = nullptr;
    QToolBar* m_mainToolbar = nullptr;
};
