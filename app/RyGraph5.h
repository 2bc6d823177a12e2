#pragma once

#include "app/RyMainWindow.h"
#include "app/Ui_RyGraph5Class.h"
#include "canvas/RyPageEditors.h"
#include "core/RyXmlElementEntry.h"

#include <QList>

#include <memory>

class QAction;
class QActionGroup;
class QShortcut;
class QToolBar;
class QWizard;
class RyConstantController;
class RyGraphWidget;
class RyOptionGraph4;

// The program's main window: a document of graph pages (RyGraphCollection),
// the main toolbar with the tool modes, the film strip, and at the right the
// constant controller, expanded into its panel or collapsed into a narrow bar
// of 3D buttons. A new page is a RyGraphWidget with its own constant set,
// undo stack and annotation list.
class RyGraph5 : public RyMainWindow
{
    Q_OBJECT

public:
    explicit RyGraph5(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RyGraph5() override;

    RyGraphWidget* selectedPage() const;
    RyConstantController* constantController() const { return m_controller; }
    QToolBar* mainToolbar() const { return m_mainToolbar; }
    QToolBar* expandedControllerBar() const { return m_expandedBar; }
    QToolBar* collapsedControllerBar() const { return m_collapsedBar; }
    QActionGroup* modeGroup() const { return m_modeGroup; }
    QActionGroup* rotationGroup() const { return m_rotationGroup; }
    bool controllerExpanded() const { return m_controllerExpanded; }
    // "%1mm x %2mm" of the selected page, "" without one.
    QString canvasSize() const;
    // The dialogs, the context-menu runner and the tool notice of this
    // window's pages (RyPageEditors), shared with every page of its
    // document, so that a change reaches the pages it holds already. Empty
    // until the program installs its dialogs (app/DialogEditors.h); tests
    // install their own answers.
    RyPageEditors& pageEditors() { return *m_pageEditors; }

    QAction* editGraphAction() const { return m_editGraphAction; }
    QAction* selectModeAction() const { return m_selectModeAction; }
    QAction* integralModeAction() const { return m_integralModeAction; }
    QAction* tangentModeAction() const { return m_tangentModeAction; }
    QAction* tableModeAction() const { return m_tableModeAction; }
    QAction* pointsModeAction() const { return m_pointsModeAction; }
    QAction* zoomModeAction() const { return m_zoomModeAction; }
    QAction* arcLengthModeAction() const { return m_arcLengthModeAction; }
    QAction* rulerModeAction() const { return m_rulerModeAction; }
    QAction* rotateXAction() const { return m_rotateXAction; }
    QAction* rotateX2Action() const { return m_rotateX2Action; }
    QAction* rotateYAction() const { return m_rotateYAction; }
    QAction* rotateY2Action() const { return m_rotateY2Action; }
    QAction* rotateZAction() const { return m_rotateZAction; }
    QAction* rotateZ2Action() const { return m_rotateZ2Action; }
    QAction* zUpAction() const { return m_zUpAction; }
    QAction* zLeftAction() const { return m_zLeftAction; }
    QAction* zRightAction() const { return m_zRightAction; }
    QAction* autoRotateAction() const { return m_autoRotateAction; }
    QAction* force3DAction() const { return m_force3DAction; }
    QAction* moreToolsAction() const { return m_moreToolsAction; }
    QAction* lessToolsAction() const { return m_lessToolsAction; }

    // The document file: a header (the mark 4, the version 6.2.2, the
    // connected product and the associated document), the collection
    // record, then the window's geometry and state.
    static constexpr qint32 DocumentMark = 4;
    static constexpr int DocumentMajorVersion = 6;
    static constexpr int DocumentMinorVersion = 2;
    static constexpr int DocumentBuild = 2;
    bool saveFile(const QString& fileName) override;
    bool loadFileHelper(
        const QString& fileName, RyGraphicCollection* collection, QByteArray& geometry) override;
    int mergeFileHelper(const QString& fileName, QByteArray& geometry) override;
    void postLoadFileHelper(QByteArray& geometry) override;

public slots:
    void update() override;
    void updateControllerToolbar();
    // The preferences dialog; on OK the selected page's graph options are
    // stored as the defaults and handed to every page, and the document
    // settings are stored. Without a selected page only the document
    // settings.
    void toolsPreferences() override;
    // "Edit Graph": the graph properties editor of the selected page.
    void editGraphic();
    void changeSelection(RyGraphicBase* page) override;
    void editSelection(RyGraphicBase* page) override;
    void setSelectMode();
    void setTableMode();
    void setIntegralMode();
    void setTangentMode();
    void setPointMode();
    void setZoomMode();
    void setArcLengthMode();
    void setRulerMode();
    void force3DCheckButton();
    void displayControllerToolbar();
    void collapseController();
    void expandController();
    void constantFound();
    void updateCurrentGraphic();
    void changeToSelectMode();
    void editedFunction();
    void updateConstantController();
    void updateStatusBar();
    void rotatex();
    void rotatex2();
    void rotatey();
    void rotatey2();
    void rotatez();
    void rotatez2();
    void rotateAuto();
    void zUp();
    void zLeft();
    void zRight();
    void newGraphic() override;
    // A new page holding a copy of the selected page's graph.
    void newCopyGraphic() override;

protected:
    void createGraphics() override;
    void createActions() override;
    void createShortCuts() override;
    void createMenu() override;
    void createToolbar() override;
    void focusInExtraProcessing() override;
    void updateMainToolbar() override;
    void keyPressEvent(QKeyEvent* event) override;
    // The controller lets go of its constant set.
    void cleanUp() override;
    // Also shows the collapsed controller bar.
    void closeDocument() override;

    // Adds the new page to the document, wires its signals, selects it and
    // binds the constant controller to it.
    virtual void _newGraphicHelper(RyGraphWidget* page);

public:
    // The first-start interview (app/RyGraph5Interview.cpp): twelve picture
    // questions in a wizard that the window owns, shown without blocking,
    // whose answers become the graph defaults.
    QWizard* interviewWizard() const { return m_interviewWizard; }

public slots:
    // Until the interview has been finished once (the document's
    // `interviewed`), shows it with the selected page's options pre-selected;
    // nothing without a selected page.
    void runInterview() override;
    // Shows the interview even after it was finished; `interviewed` is true
    // in memory afterwards, and only finishing stores anything.
    void rerunInterview() override;
    // The wizard ended with `result`; 1 (finished) writes the answers into
    // the selected page's options, stores them as the graph defaults ("RyG")
    // with `interviewed`, and hands the preference fields to every page.
    // Any other result, or no selected page, changes nothing.
    void interviewComplete(int result);

private:
    // The preference fields of `source` to every page of the document, which
    // then draw anew.
    void _spreadPreferences(const RyGraphWidget& source);

    QWizard* m_interviewWizard = nullptr; // child of the window

private:
    QAction* _graphAction(const QString& text, const char* icon);
    void _setMode(int mode);
    // Turns the selected page's rotation about one axis, in one direction,
    // on or off (axis 0 x, 1 y, 2 z); the other axes stop, as only one
    // rotation button can be checked.
    void _rotate(void (RyGraphWidget::*toggle)(), int axis);
    // A home orientation of the selected page's view.
    void _turnHome(void (RyGraphWidget::*home)());
    void _bindController(RyGraphWidget* page);
    // The controller bound to the selected page (none without one) and laid
    // out anew when it is expanded, then the 3D buttons, "Use 3D Axes" and
    // the mode buttons from that page: where a page is selected or becomes
    // 3D or 2D.
    void _followSelectedPage();
    // The controller's layout (when expanded) and the toolbar from the
    // selected page as it is now.
    void _showPageState();
    // What a drawing of the page may change of the toolbar and the
    // controller's layout: whether the page is 3D or holds a solid, and its
    // active constants; never 0. Reading it changes nothing of the page.
    static quint32 _pageState(RyGraphWidget* page);
    // A page finished drawing in the view (the sender) or in its thumbnail.
    void _pageDrawn();
    void _checkPageState(RyGraphicBase* drawn);
    quint32 m_shownPageState = 0;
    // The bars of the window as the document read last stored them (the
    // toolkit's window state block; empty for older generations and after
    // a merge), taken by the wiring that follows the read.
    QByteArray m_storedWindowState;
    // Shows the bars as the document stored them, so that its pages are laid
    // out in the room they had when it was saved: the tables of values and
    // annotations keep their page pixels, the graph fills the room it gets.
    // False when the document stored none.
    bool _restoreStoredBars();
    // What the constant controls edit of the bound page's set, as it was
    // when the page was bound or last marked changed through them.
    QByteArray m_boundConstantsRecord;
    // Set while the controls are bound to a page and show its set: what
    // they report then is no edit.
    bool m_bindingController = false;
    // The page's signals to the window, the document and the film strip,
    // each made once.
    void _connectPage(RyGraphWidget* page);
    // The graph editor on the page; a page whose content it changed is
    // marked modified, so that the save question asks about it.
    void _editMarkingChange(RyGraphWidget* page, int firstKey);

    Ui_RyGraph5Class ui;
    const std::shared_ptr<RyPageEditors> m_pageEditors = std::make_shared<RyPageEditors>();
    RyConstantController* m_controller = nullptr;
    QToolBar* m_mainToolbar = nullptr;
    QToolBar* m_expandedBar = nullptr;
    QToolBar* m_collapsedBar = nullptr;
    QActionGroup* m_modeGroup = nullptr;
    QActionGroup* m_rotationGroup = nullptr;
    QShortcut* m_copyShortcut = nullptr;
    bool m_controllerExpanded = false;
    bool m_revealOnConstant = false;

    QAction* m_editGraphAction = nullptr;
    QAction* m_selectModeAction = nullptr;
    QAction* m_integralModeAction = nullptr;
    QAction* m_tangentModeAction = nullptr;
    QAction* m_tableModeAction = nullptr;
    QAction* m_pointsModeAction = nullptr;
    QAction* m_zoomModeAction = nullptr;
    QAction* m_arcLengthModeAction = nullptr;
    QAction* m_rulerModeAction = nullptr;
    QAction* m_rotateXAction = nullptr;
    QAction* m_rotateX2Action = nullptr;
    QAction* m_rotateYAction = nullptr;
    QAction* m_rotateY2Action = nullptr;
    QAction* m_rotateZAction = nullptr;
    QAction* m_rotateZ2Action = nullptr;
    QAction* m_zUpAction = nullptr;
    QAction* m_zLeftAction = nullptr;
    QAction* m_zRightAction = nullptr;
    QAction* m_autoRotateAction = nullptr;
    QAction* m_force3DAction = nullptr;
    QAction* m_moreToolsAction = nullptr;
    QAction* m_lessToolsAction = nullptr;

public:
    // The XML form of a document (app/RyGraph5Xml.cpp), which no command
    // reaches. saveXML writes the "RyGraph" element (version, connected
    // product, associated document) and no pages; false, after a warning,
    // when the file could not be written whole. It is never made the
    // current file. loadXML reads a file of that form: the connected
    // product (a code from 0 to 9), the associated document, and the pages
    // of a "RyGraphCollection" element, appended and wired as added pages;
    // an unreadable file changes nothing.
    virtual bool saveXML(const QString& path);
    virtual void loadXML(const QString& path);
    // The entries point into this window.
    QList<RyXmlElementEntry> XMLEntries();

private:
    // The connected-product code of an XML document, taken through
    // setConnectedProduct (codes 0 to 9). Read as a whole number: a byte
    // would keep the low bits of a larger one and turn 258 into 2.
    int m_xmlConnectedProduct = 0;
};
