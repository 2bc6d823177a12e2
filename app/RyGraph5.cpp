/*
 * Drives the graph window: it fills the toolbars, adds pages to the document and keeps the tool
 * buttons and the constant controller in step with the selected page. Changes such as a new
 * selection, an undo or an edited function end in _followSelectedPage, which binds the controller
 * to the page's constants and then refreshes the tools. Because drawing can change what a page
 * turns out to need, the state last shown is kept as a bit mask and compared after a drawing.
 * Changed constants come back through updateCurrentGraphic, which compares stored records. A
 * window that only writes pictures builds no toolbars, hence the null tests.
 */
#include "app/RyGraph5.h"

#include "app/RyConstantController.h"
#include "app/RyConstantRangeWidget.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "dialogs/RyGraphPreferencesTree.h"
#include "widgets/ScreenFit.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QWizard>

namespace
{
// The constants a, b, c, d, m and k: what a copied page takes of its
// source's constant set.
constexpr int CopiedConstants = 6;
}

RyGraph5::RyGraph5(QWidget* parent, Qt::WindowFlags flags)
    : RyMainWindow(parent, flags, false)
{
    // Lets the first constant found open the controller. constantFound clears the flag and
    // editedFunction sets it again.
    m_revealOnConstant = true;
    if (m_picturesOnly) {
        // Neither menu bar nor status bar for a window that is never shown.
        setObjectName(QStringLiteral("RyGraph5Class"));
        resize(538, 603);
        ui.retranslateUi(this);
    } else {
        ui.setupUi(this);
        statusBar()->hide();
    }
    // createActions connects to the wizard's finished signal, so the wizard has to exist before
    // that runs.
    m_interviewWizard = new QWizard(this);
    // Its pages scroll where the screen is smaller than they are.
    fitWizardToScreen(m_interviewWizard);
    // Copied, exported and office pictures keep the page's full size.
    m_cropPictures = false;
}

RyGraph5::~RyGraph5()
{
    // The pages go with the document; the controller must not follow a
    // constant set that is being deleted.
    if (m_controller)
        m_controller->disconnectConstants();
}

// Null without a document, without a selection, or when the selected page is not a RyGraphWidget.
// Callers have to test the result.
RyGraphWidget* RyGraph5::selectedPage() const
{
    return m_document ? qobject_cast<RyGraphWidget*>(m_document->selected()) : nullptr;
}

void RyGraph5::createGraphics()
{
    auto* document = new RyGraphCollection(this);
    document->setEditors(m_pageEditors);
    m_document = document;
}

// The icon argument is a bare file name; the resource folder is put in front of it here. The
// window becomes the action's parent and so deletes it.
QAction* RyGraph5::_graphAction(const QString& text, const char* icon)
{
    return new QAction(lazyIcon(QStringLiteral(":/Toolbar/Resources/") + QLatin1String(icon)), text, this);
}

void RyGraph5::createActions()
{
    createStandardActions();

    m_editGraphAction = _graphAction(tr("Edit Graph"), "ToolbarEdit.png");
    m_editGraphAction->setShortcut(QKeySequence(tr("Ctrl+E")));
    m_selectModeAction = _graphAction(tr("Select Mode"), "ToolbarSelect.png");
    m_integralModeAction = _graphAction(tr("Integral Mode"), "ToolbarIntegral.png");
    m_tangentModeAction = _graphAction(tr("Tangent/Secant Mode"), "ToolbarTangent.png");
    m_tableModeAction = _graphAction(tr("Table of Values Mode"), "ToolbarTable.png");
    m_pointsModeAction = _graphAction(tr("Points Mode"), "ToolbarPoints.png");
    m_zoomModeAction = _graphAction(tr("Zoom Mode"), "ToolbarZoom.png");
    m_arcLengthModeAction = _graphAction(tr("Curve Length Mode"), "ToolbarArcLength.png");
    m_rulerModeAction = _graphAction(tr("Ruler Mode"), "ToolbarRuler.png");
    m_rotateXAction = _graphAction(tr("Rotate around x axis"), "ToolbarRotatex.png");
    m_rotateX2Action = _graphAction(tr("Rotate around x axis"), "ToolbarRotatex2.png");
    m_rotateYAction = _graphAction(tr("Rotate around y axis"), "ToolbarRotatey.png");
    m_rotateY2Action = _graphAction(tr("Rotate around y axis"), "ToolbarRotatey2.png");
    m_rotateZAction = _graphAction(tr("Rotate around z axis"), "ToolbarRotatez.png");
    m_rotateZ2Action = _graphAction(tr("Rotate around z axis"), "ToolbarRotatez2.png");
    m_zUpAction = _graphAction(tr("Orientate z axis up"), "ToolbarzUp.png");
    m_zLeftAction = _graphAction(tr("Orientate z axis left"), "ToolbarzLeft.png");
    m_zRightAction = _graphAction(tr("Orientate z axis right"), "ToolbarzRight.png");
    m_autoRotateAction = _graphAction(tr("Auto rotate"), "ToolbarRotateAuto.png");
    m_force3DAction = _graphAction(tr("Use 3D Axes"), "ToolbarForce3D.png");
    m_moreToolsAction = _graphAction(tr("More Tools"), "ToolbarExpand.png");
    m_lessToolsAction = _graphAction(tr("Less Tools"), "ToolbarCollapse.png");

    // These actions show a state. The three z orientations and the more and less tools are single
    // commands and stay uncheckable.
    for (QAction* action : { m_rotateXAction, m_rotateX2Action, m_rotateYAction, m_rotateY2Action,
             m_rotateZAction, m_rotateZ2Action, m_autoRotateAction, m_selectModeAction, m_integralModeAction,
             m_tangentModeAction, m_tableModeAction, m_pointsModeAction, m_zoomModeAction,
             m_arcLengthModeAction, m_rulerModeAction, m_force3DAction })
        action->setCheckable(true);

    // A QActionGroup is exclusive by default, so checking one mode unchecks the one before.
    // createToolbar later replaces this group by another with the same eight actions.
    m_modeGroup = new QActionGroup(this);
    for (QAction* action : { m_selectModeAction, m_integralModeAction, m_tangentModeAction, m_tableModeAction,
             m_pointsModeAction, m_zoomModeAction, m_arcLengthModeAction, m_rulerModeAction })
        m_modeGroup->addAction(action);
    setSelectMode();
    // Set separately because setSelectMode only talks to the selected page, and does nothing when
    // there is none.
    m_selectModeAction->setChecked(true);

    // triggered is emitted for a user's click but not for setChecked, so the functions that
    // refresh the buttons can set check marks without running these slots.
    connect(m_editGraphAction, &QAction::triggered, this, &RyGraph5::editGraphic);
    connect(m_selectModeAction, &QAction::triggered, this, &RyGraph5::setSelectMode);
    connect(m_integralModeAction, &QAction::triggered, this, &RyGraph5::setIntegralMode);
    connect(m_tangentModeAction, &QAction::triggered, this, &RyGraph5::setTangentMode);
    connect(m_tableModeAction, &QAction::triggered, this, &RyGraph5::setTableMode);
    connect(m_pointsModeAction, &QAction::triggered, this, &RyGraph5::setPointMode);
    connect(m_zoomModeAction, &QAction::triggered, this, &RyGraph5::setZoomMode);
    connect(m_arcLengthModeAction, &QAction::triggered, this, &RyGraph5::setArcLengthMode);
    connect(m_rulerModeAction, &QAction::triggered, this, &RyGraph5::setRulerMode);
    connect(m_rotateXAction, &QAction::triggered, this, &RyGraph5::rotatex);
    connect(m_rotateX2Action, &QAction::triggered, this, &RyGraph5::rotatex2);
    connect(m_rotateYAction, &QAction::triggered, this, &RyGraph5::rotatey);
    connect(m_rotateY2Action, &QAction::triggered, this, &RyGraph5::rotatey2);
    connect(m_rotateZAction, &QAction::triggered, this, &RyGraph5::rotatez);
    connect(m_rotateZ2Action, &QAction::triggered, this, &RyGraph5::rotatez2);
    connect(m_zUpAction, &QAction::triggered, this, &RyGraph5::zUp);
    connect(m_zLeftAction, &QAction::triggered, this, &RyGraph5::zLeft);
    connect(m_zRightAction, &QAction::triggered, this, &RyGraph5::zRight);
    connect(m_autoRotateAction, &QAction::triggered, this, &RyGraph5::rotateAuto);
    connect(m_force3DAction, &QAction::triggered, this, &RyGraph5::force3DCheckButton);
    connect(m_moreToolsAction, &QAction::triggered, this, &RyGraph5::expandController);
    connect(m_lessToolsAction, &QAction::triggered, this, &RyGraph5::collapseController);
    connect(m_interviewWizard, &QWizard::finished, this, &RyGraph5::interviewComplete);
}

void RyGraph5::createShortCuts()
{
    m_copyShortcut = new QShortcut(QKeySequence(tr("Ctrl+C", "Edit|Copy")), this);
    connect(m_copyShortcut, &QShortcut::activated, this, &RyGraph5::editCopy);
    // The Copy action answers Ctrl+C already; two answers to one key would
    // make it ambiguous, and the key would do nothing.
    m_copyShortcut->setEnabled(false);
}

void RyGraph5::createMenu()
{
    createStandardMenu(false, true);
}

// Needs the actions from createActions and an existing film strip, which is used below without a
// test. The modes must be regrouped before updateMainToolbar runs at the end, because that reads
// its mode buttons from the group.
void RyGraph5::createToolbar()
{
    m_mainToolbar = addToolBar(tr("Ry Graph Tools"));
    m_mainToolbar->setObjectName(QStringLiteral("Main Ry Graph Toolbar"));
    m_mainToolbar->setMovable(false);
    m_mainToolbar->setFloatable(false);
    m_mainToolbar->show();

    createStandardToolbars();

    // Regrouped in the order of the buttons on the main toolbar.
    delete m_modeGroup;
    // The old group did not own its actions; the window does, so they outlive it. The order in
    // which they are added here is the order updateMainToolbar gets back from actions().
    m_modeGroup = new QActionGroup(this);
    m_modeGroup->setExclusive(true);
    for (QAction* action :
        { m_selectModeAction, m_tableModeAction, m_integralModeAction, m_arcLengthModeAction,
            m_tangentModeAction, m_pointsModeAction, m_rulerModeAction, m_zoomModeAction })
        m_modeGroup->addAction(action);

    // One rotation at a time; a second click on the checked button stops it.
    m_rotationGroup = new QActionGroup(this);
    m_rotationGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* action : { m_rotateXAction, m_rotateX2Action, m_rotateYAction, m_rotateY2Action,
             m_rotateZAction, m_rotateZ2Action })
        m_rotationGroup->addAction(action);

    m_controller = new RyConstantController(this);
    m_controller->updateLayout();

    auto* barA = new QToolBar(this);
    barA->addAction(m_force3DAction);
    barA->addSeparator();
    barA->addAction(m_rotateXAction);
    barA->addAction(m_rotateYAction);
    barA->addAction(m_rotateZAction);
    auto* barC = new QToolBar(this);
    barC->addAction(m_lessToolsAction);
    barC->addSeparator();
    barC->addAction(m_zUpAction);
    barC->addAction(m_zLeftAction);
    barC->addAction(m_zRightAction);

    m_expandedBar = new QToolBar(tr("Controller"), this);
    m_expandedBar->setObjectName(QStringLiteral("Expanded Controller Bar"));
    m_expandedBar->addWidget(barC);
    m_expandedBar->addWidget(barA);
    // The toolbar takes the controller over as a child widget, so hiding the expanded bar hides
    // the controller with it.
    m_expandedBar->addWidget(m_controller);
    m_expandedBar->setMovable(false);
    m_expandedBar->setFloatable(false);

    m_collapsedBar = new QToolBar(tr("Controller"), this);
    m_collapsedBar->setObjectName(QStringLiteral("Collapsed Controller Bar"));
    // The 3D, z orientation and rotation actions are the same objects as in the expanded bar, so a
    // check mark or visibility set once shows in both bars.
    for (QAction* action : { m_moreToolsAction, m_force3DAction, m_zUpAction, m_zLeftAction, m_zRightAction,
             m_rotateXAction, m_rotateYAction, m_rotateZAction })
        m_collapsedBar->addAction(action);
    m_collapsedBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_collapsedBar->setMovable(false);
    m_collapsedBar->setFloatable(false);

    m_controllerExpanded = false;
    m_expandedBar->hide();
    m_collapsedBar->show();
    addToolBar(Qt::RightToolBarArea, m_expandedBar);
    addToolBar(Qt::RightToolBarArea, m_collapsedBar);
    // addToolBar shows a bar again.
    m_expandedBar->hide();

    connect(m_controller, &RyConstantController::constantChanged, this, &RyGraph5::updateCurrentGraphic);
    connect(m_filmStrip->thumbnails(), &RyGraphicThumbnails::pageDrawn, this, &RyGraph5::_checkPageState);
    // An undo or redo may take back or bring back what made the page 3D or
    // used a constant.
    connect(this, &RyMainWindow::undoRedoCalled, this, &RyGraph5::_followSelectedPage);
    updateMainToolbar();
}

// Rebuilds the bar from nothing, since its buttons depend on the embedding, the connection and the
// number of pages. It has to be called again after one of these changes.
void RyGraph5::updateMainToolbar()
{
    QToolBar* bar = m_mainToolbar;
    // Null until createToolbar has run, while _newGraphicHelper calls this in either case.
    if (!bar)
        return;
    // Takes the actions off the bar without deleting them, so the same objects can be added again
    // below.
    bar->clear();
    const auto addModes = [&] {
        for (QAction* action : m_modeGroup->actions())
            bar->addAction(action);
    };
    if (m_embeddedObjectMode != NotEmbedded) {
        for (QAction* action :
            { m_saveAction, m_printAction, m_copyAction, m_greenTickAction, m_redCrossAction })
            bar->addAction(action);
        bar->addSeparator();
        bar->addAction(m_editGraphAction);
        addModes();
        bar->addSeparator();
        bar->addAction(m_aboutAction);
    } else {
        if (m_connectedProduct == NotConnected) {
            for (QAction* action : { m_newAction, m_openAction, m_saveAction, m_printAction })
                bar->addAction(action);
            // Unconnected, the two add buttons appear from the second page on: one page leaves
            // them out, two pages show them. A connected document has them whatever its page
            // count.
            if (m_document && m_document->pages().size() >= 2) {
                bar->addAction(m_addGraphicAction);
                bar->addAction(m_addCopyAction);
            }
        } else {
            bar->addAction(m_addGraphicAction);
            bar->addAction(m_addCopyAction);
        }
        bar->addAction(m_copyAction);
        setConnectActionIcon();
        bar->addAction(m_connectAction);
        if (m_connectedProduct != NotConnected) {
            bar->addAction(m_greenTickAction);
            bar->addAction(m_redCrossAction);
        }
        bar->addSeparator();
        bar->addAction(m_editGraphAction);
        bar->addSeparator();
        addModes();
        bar->addSeparator();
        bar->addAction(m_aboutAction);
        m_openFolderAction->setEnabled(m_connectedProduct != NotConnected);
    }
    RyGraphWidget* page = selectedPage();
    m_force3DAction->setChecked(page && page->graphOptions().mode3D);
}

// Copies the selected page's options into the buttons; nothing flows back from the buttons to the
// page here. Whether the page is 3D is asked as it stands, so a page that has changed should be
// compiled first, as _showPageState does.
void RyGraph5::updateControllerToolbar()
{
    RyGraphWidget* page = selectedPage();
    // A window that only writes a picture has no toolbar.
    if (!m_rotationGroup)
        return;
    // The button shows the stored mode3D option. Which tools are visible is decided further down
    // by in3DMode(), a separate question to the page.
    m_force3DAction->setChecked(page && page->graphOptions().mode3D);
    if (!page)
        return;
    qCDebug(ryDebug) << "updateControllerToolbar detected3D" << (page->automatic3D() ? "true" : "false");
    const bool threeD = page->in3DMode();
    m_rotationGroup->setVisible(threeD);
    m_zUpAction->setVisible(threeD);
    m_zLeftAction->setVisible(threeD);
    m_zRightAction->setVisible(threeD);
    // The two sets of tools take turns: a page in 3D shows the rotations and z orientations and
    // hides the eight modes, any other page the reverse.
    m_modeGroup->setVisible(!threeD);
    const RyOptionGraph4& options = page->graphOptions();
    // The group keeps at most one button checked, so of two options that are both true the later
    // line would win: with rotateXAuto and rotateYAuto set, only the y button stays checked.
    // _rotate clears the other axes before it turns one on.
    m_rotateXAction->setChecked(options.rotateXAuto);
    m_rotateX2Action->setChecked(options.rotateX2Auto);
    m_rotateYAction->setChecked(options.rotateYAuto);
    m_rotateY2Action->setChecked(options.rotateY2Auto);
    m_rotateZAction->setChecked(options.rotateZAuto);
    m_rotateZ2Action->setChecked(options.rotateZ2Auto);
}

// To be called after the selected page, or what it contains, has changed. The controller is bound
// first, because _showPageState may then lay it out and reveal it, and that has to happen for the
// page now selected.
void RyGraph5::_followSelectedPage()
{
    RyGraphWidget* page = selectedPage();
    if (m_controller) {
        if (page) {
            _bindController(page);
        } else {
            // Closed: the set and the page are deleted with the document.
            m_controller->disconnectConstants();
            m_controller->rangeRow()->setConstantSet(nullptr);
            m_controller->setGraphWidget(nullptr);
        }
    }
    _showPageState();
}

void RyGraph5::_showPageState()
{
    RyGraphWidget* page = selectedPage();
    // Whether a page is 3D, and which constants it uses, is known once its
    // entries are compiled. Compiled before its first paint (the paint then
    // finds the compile done), a page changed or read since it was drawn
    // gets its tools, and the controller it reveals, before it is drawn:
    // they would otherwise change the size of the document after the first
    // picture, and the second would differ. Only a window on the screen,
    // which paints the page at once anyway.
    if (page && page->AnyChange() && isVisible()) {
        page->RegenerateFunctionsPartA();
        if (m_revealOnConstant && page->NeedsController())
            constantFound();
    }
    // Taken after the compile above; an earlier mask could hold the old state and make the next
    // drawing refresh everything again. Zero stands for no page, and _pageState cannot return it
    // because its lowest bit is always set.
    m_shownPageState = page ? _pageState(page) : 0;
    if (m_controller && m_controllerExpanded)
        m_controller->updateLayout();
    updateControllerToolbar();
}

// Packs what the tools depend on into one number: 1 for a page, 2 for 3D, 4 for integrals that
// need 3D, and 8 shifted left by the index for each active constant. A 3D page that uses a and c,
// without such integrals, gives 1 + 2 + 8 + 32 = 43.
quint32 RyGraph5::_pageState(RyGraphWidget* page)
{
    quint32 state = 1u | (page->in3DMode() ? 2u : 0u) | (page->integrals().need3D() ? 4u : 0u);
    for (int i = 0; i < CopiedConstants; ++i)
        if (page->constants()->constant(i)->active())
            state |= 8u << i;
    return state;
}

void RyGraph5::_pageDrawn()
{
    // sender() is the page only while a signal of that page is being delivered. Called directly,
    // this would pass null, which _checkPageState ignores.
    _checkPageState(qobject_cast<RyGraphicBase*>(sender()));
}

void RyGraph5::_checkPageState(RyGraphicBase* drawn)
{
    // Only drawing finds out whether a page is 3D and which constants it
    // uses, and a page may turn out otherwise when it is drawn again (in the
    // view or in its thumbnail): the toolbar and the controller follow what
    // the selected page turned out to be.
    RyGraphWidget* page = selectedPage();
    // The comparison also ends the cycle: a refresh may resize the document and cause another
    // drawing, but the new mask is stored by then and compares equal.
    if (page && drawn == page && _pageState(page) != m_shownPageState)
        _showPageState();
}

void RyGraph5::keyPressEvent(QKeyEvent* event)
{
    // The base class handler is not called, so without a selected page a key press has no effect
    // here.
    if (RyGraphWidget* page = selectedPage())
        page->keyPressEvent(event);
}

// Pages.

void RyGraph5::newGraphic()
{
    // The document must exist: both this and the helper use it without a test.
    _newGraphicHelper(new RyGraphWidget(nullptr, true, true, m_document->zoom()));
}

// With no page selected this adds a plain new page, just as newGraphic does.
void RyGraph5::newCopyGraphic()
{
    auto* page = new RyGraphWidget(nullptr, true, true, m_document->zoom());
    if (RyGraphWidget* source = selectedPage()) {
        *page = *source;
        // The assignment serves the editor's working copy and leaves out the
        // rulers, the arc lengths and the constants; a copied page must show
        // the same graph.
        page->rulers().deepCopy(&source->rulers());
        page->arcLengths().deepCopy(&source->arcLengths());
        page->BindFunctions();
        // The value, the saved value and the step go over as text, since a detour through a
        // floating-point number could round them. The typed forms and the flags follow one by one
        // into the constant of the same index.
        for (int i = 0; i < CopiedConstants; ++i) {
            const RyConstant* from = source->constants()->constant(i);
            RyConstant* to = page->constants()->constant(i);
            to->setDeltaText(from->deltaText());
            to->setSavedValueText(from->savedValueText());
            to->adjustValue(from->valueText());
            to->setTypedValue(from->typedValue());
            to->setTypedDelta(from->typedDelta());
            to->setSubstitute(from->substitute());
            to->setActive(from->active());
        }
    }
    _newGraphicHelper(page);
}

void RyGraph5::_newGraphicHelper(RyGraphWidget* page)
{
    page->SetAllChange(true);
    // A page added to a document that has pages changes it; the first page
    // of a new or emptied document does not.
    page->setModified(!m_document->pages().isEmpty());
    QRect reference = page->referenceRect();
    reference.setSize(QSize(0, 0));
    page->setReferenceRect(reference);
    // The modified mark had to be set before this call. Afterwards the list is no longer empty,
    // and even the first page of a new document would count as a change.
    m_document->addGraphic(page);
    // Takes the selected index for the page's own, which relies on addGraphic selecting the page
    // it adds.
    page->setPageIndex(m_document->selectedIndex());
    page->setWindowRect(geometry());

    _connectPage(page);

    m_document->update();
    if (m_filmStrip) {
        m_filmStrip->addWidget(page);
        // Counted with the new page included: one page hides the strip, two or more show it.
        if (m_document->pages().size() < 2)
            hideFilmStrip();
        else
            showFilmStrip();
        m_filmStrip->update();
    }
    updateMainToolbar();
    if (m_connected)
        fileSave();
    // Comes after the page was added, because it works on whatever page the document has selected
    // by then.
    _followSelectedPage();
}

// The record has to be taken before the editor runs, since a later one would already contain the
// edits and no difference could be found. Both ways of opening the editor go through here.
void RyGraph5::_editMarkingChange(RyGraphWidget* page, int firstKey)
{
    const QByteArray before = page->contentRecord();
    page->editGraph(firstKey);
    page->markChangedSince(before);
}

void RyGraph5::_connectPage(RyGraphWidget* page)
{
    // Every signal goes to a part of the window that the picture alone has
    // not built.
    if (m_picturesOnly)
        return;
    // A unique connection is refused when the same signal and slot are already joined, so
    // connecting a page twice does not run a slot twice. Qt supports this for member functions but
    // not for lambdas.
    const auto once = Qt::UniqueConnection;
    connect(page, &RyGraphWidget::expandController, this, &RyGraph5::expandController, once);
    connect(page, &RyGraphWidget::collapseController, this, &RyGraph5::collapseController, once);
    connect(page, &RyGraphWidget::constantFound, this, &RyGraph5::constantFound, once);
    connect(page, &RyGraphWidget::editedFunction, this, &RyGraph5::editedFunction, once);
    connect(page, &RyGraphWidget::updateConstantController, this, &RyGraph5::updateConstantController, once);
    connect(page, &RyGraphWidget::updateControllerToolbar, this, &RyGraph5::updateControllerToolbar, once);
    connect(page, &RyGraphWidget::setRectCalled, this, &RyGraph5::updateStatusBar, once);
    connect(page, &RyGraphWidget::setRectCalled, this, &RyGraph5::_pageDrawn, once);
    // QWidget::update has several overloads, so the one without arguments has to be picked out by
    // qOverload.
    connect(page, &RyGraphicBase::needUpdate, m_document, qOverload<>(&QWidget::update), once);
    connect(page, &RyGraphWidget::rectChanged, this, &RyGraph5::update, once);
    connect(page, &RyGraphWidget::changeToSelectMode, this, &RyGraph5::changeToSelectMode, once);
}

void RyGraph5::_bindController(RyGraphWidget* page)
{
    if (!m_controller || !page)
        return;
    {
        // While they are being bound, the rows may report constantChanged, which arrives in
        // updateCurrentGraphic. The flag keeps such a report from marking the page modified, and
        // the scoped value restores the flag when the block ends.
        const QScopedValueRollback<bool> binding(m_bindingController, true);
        m_controller->disconnectConstants();
        m_controller->setConstants(page->constants());
        m_controller->setGraphWidget(page);
    }
    // The baseline for updateCurrentGraphic, taken after the binding so that only later changes
    // differ from it.
    m_boundConstantsRecord = page->constants()->controlledRecord();
}

void RyGraph5::changeSelection(RyGraphicBase* page)
{
    if (!page)
        return;
    // The base class goes first, because _followSelectedPage asks the document which page is
    // selected and not the argument.
    RyMainWindow::changeSelection(page);
    _followSelectedPage();
}

void RyGraph5::focusInExtraProcessing()
{
    // Only the controller is bound again; the tool buttons are left alone. Without a page
    // _bindController returns at once and the earlier binding stays.
    _bindController(selectedPage());
}

void RyGraph5::editGraphic()
{
    suspendFocusIn();
    if (RyGraphWidget* page = selectedPage())
        _editMarkingChange(page, m_document->selectedIndex());
    updateControllerToolbar();
    if (m_connected)
        fileSave();
}

void RyGraph5::editSelection(RyGraphicBase* page)
{
    suspendFocusIn();
    // The page to edit comes from the signal and need not be the selected one, so its own index is
    // passed and not the document's selected index. A page of another type is left alone.
    if (auto* graph = qobject_cast<RyGraphWidget*>(page))
        _editMarkingChange(graph, graph->pageIndex());
    if (m_connected)
        fileSave();
}

void RyGraph5::cleanUp()
{
    if (m_controller)
        m_controller->disconnectConstants();
}

void RyGraph5::closeDocument()
{
    // The document is closed first, so that _followSelectedPage at the end finds no page and
    // detaches the controller.
    RyMainWindow::closeDocument();
    // Collapsing is not held up by a row with the focus: displayControllerToolbar makes that test
    // only for the expanded state.
    m_controllerExpanded = false;
    displayControllerToolbar();
    _followSelectedPage();
}

void RyGraph5::updateCurrentGraphic()
{
    if (RyGraphWidget* page = selectedPage()) {
        // The constants are part of the document; the rows also report when
        // they only show a set, and a variable moved changes nothing stored.
        QByteArray record = page->constants()->controlledRecord();
        // Both conditions are needed: a report during binding is no change by the user, and
        // outside it a report may come without any stored value having changed.
        if (!m_bindingController && record != m_boundConstantsRecord) {
            page->setModified(true);
            // Moves the baseline along, so that the next report without a further change compares
            // equal.
            m_boundConstantsRecord = std::move(record);
        }
        // Stands outside the test because a moved variable has to reach the page even though the
        // stored record stays the same.
        page->updateAll();
    }
}

// The controller bars.

void RyGraph5::displayControllerToolbar()
{
    // Brings the two bars in line with m_controllerExpanded. Callers set the flag first and then
    // call this.
    if (!m_controller)
        return;
    if (!m_controllerExpanded) {
        m_expandedBar->hide();
        m_collapsedBar->show();
        return;
    }
    // A row being typed into stays where it is.
    if (m_controller->containsFocus())
        return;
    qCDebug(ryDebug) << "showConstantsToolbar()";
    m_controller->updateLayout();
    m_controller->show();
    // Hidden before the other bar appears; the reverse order would have both take room at the
    // right edge for a moment.
    m_collapsedBar->hide();
    m_expandedBar->show();
}

void RyGraph5::expandController()
{
    m_controllerExpanded = true;
    displayControllerToolbar();
}

void RyGraph5::collapseController()
{
    m_controllerExpanded = false;
    displayControllerToolbar();
}

// Opens the controller once only. After that the user can collapse it and later reports of a
// constant do not open it again, until editedFunction sets the flag anew.
void RyGraph5::constantFound()
{
    qCDebug(ryDebug) << "RyGraph5::constantFound()";
    if (m_revealOnConstant) {
        m_controllerExpanded = true;
        displayControllerToolbar();
    }
    m_revealOnConstant = false;
}

void RyGraph5::editedFunction()
{
    // Set before the page is followed, because _showPageState reads the flag and may reveal the
    // controller straight away.
    m_revealOnConstant = true;
    _followSelectedPage();
    update();
}

void RyGraph5::updateConstantController()
{
    // Collapsed controls are not refreshed; displayControllerToolbar lays the controller out anew
    // when the bar opens.
    if (m_controllerExpanded)
        m_controller->updateControls();
}

QString RyGraph5::canvasSize() const
{
    RyGraphWidget* page = selectedPage();
    return page ? page->canvasSize() : QString();
}

void RyGraph5::updateStatusBar()
{
    // The status bar is made on first use, so a window without one stays so.
    if (!m_picturesOnly)
        statusBar()->showMessage(canvasSize());
}

void RyGraph5::update()
{
    RyMainWindow::update();
}

void RyGraph5::toolsPreferences()
{
    QSettings settings;
    RyGraphWidget* page = selectedPage();
    RyGraphPreferencesTree dialog(m_document, page, settings.fileName());
    // Unless the dialog is accepted, nothing is written to the settings here and nothing is spread
    // to other pages.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page may be null, in which case only the document's own preferences are stored.
    if (page)
        page->graphOptions().writeSettings(QStringLiteral("RyG"));
    m_document->writeSettings(QStringLiteral("BaseDoc"));
    if (page)
        _spreadPreferences(*page);
}

// Tool modes and the 3D buttons.

void RyGraph5::_setMode(int mode)
{
    // The slots below pass 0, 1 and 3 to 8. The mode is stored in the page and not in the window,
    // so a choice made without a page is not remembered for a later one.
    if (RyGraphWidget* page = selectedPage())
        page->setMouseMode(mode);
}

void RyGraph5::setSelectMode()
{
    _setMode(0);
}

void RyGraph5::setIntegralMode()
{
    _setMode(1);
}

void RyGraph5::setZoomMode()
{
    _setMode(3);
}

void RyGraph5::setTangentMode()
{
    _setMode(4);
}

void RyGraph5::setPointMode()
{
    _setMode(5);
}

void RyGraph5::setTableMode()
{
    _setMode(6);
}

void RyGraph5::setArcLengthMode()
{
    _setMode(7);
}

void RyGraph5::setRulerMode()
{
    _setMode(8);
}

void RyGraph5::changeToSelectMode()
{
    // The page asks for this itself, without a click on the toolbar, so the check mark has to be
    // moved as well. The exclusive group then unchecks the former mode.
    setSelectMode();
    m_selectModeAction->setChecked(true);
}

// Axis is 0 for x, 1 for y and 2 for z. Both directions of the other two axes are switched off
// first: rotatey passes 1, which clears the x and z pairs. The axis itself is left to the toggle,
// since clearing it beforehand would make a second click look like a first one.
void RyGraph5::_rotate(void (RyGraphWidget::*toggle)(), int axis)
{
    RyGraphWidget* page = selectedPage();
    if (!page)
        return;
    RyOptionGraph4& options = page->graphOptions();
    // Pointers into the page's own options, one row for each axis with its two directions, so
    // writing through them changes the page.
    bool* const directions[3][2] = { { &options.rotateXAuto, &options.rotateX2Auto },
        { &options.rotateYAuto, &options.rotateY2Auto }, { &options.rotateZAuto, &options.rotateZ2Auto } };
    for (int other = 0; other < 3; ++other)
        if (other != axis)
            *directions[other][0] = *directions[other][1] = false;
    (page->*toggle)();
    // Reads the options back into the buttons, so the check marks follow the page and not what the
    // click did to them.
    updateControllerToolbar();
    update();
}

void RyGraph5::rotatex()
{
    _rotate(&RyGraphWidget::toggleRotateXAuto, 0);
}

void RyGraph5::rotatex2()
{
    _rotate(&RyGraphWidget::toggleRotateX2Auto, 0);
}

void RyGraph5::rotatey()
{
    _rotate(&RyGraphWidget::toggleRotateYAuto, 1);
}

void RyGraph5::rotatey2()
{
    _rotate(&RyGraphWidget::toggleRotateY2Auto, 1);
}

void RyGraph5::rotatez()
{
    _rotate(&RyGraphWidget::toggleRotateZAuto, 2);
}

void RyGraph5::rotatez2()
{
    _rotate(&RyGraphWidget::toggleRotateZ2Auto, 2);
}

void RyGraph5::rotateAuto()
{
    RyGraphWidget* page = selectedPage();
    if (!page)
        return;
    page->toggleAuto3D();
    // The click has already flipped the check mark; it is set again from the option so that the
    // two agree.
    m_autoRotateAction->setChecked(page->graphOptions().autoRotate);
}

// Takes the orientation as a member pointer, so that the three z buttons share one comparison of
// the page before and after.
void RyGraph5::_turnHome(void (RyGraphWidget::*home)())
{
    RyGraphWidget* page = selectedPage();
    if (!page)
        return;
    // The view is kept with the page: a view already at home is no change.
    const QByteArray before = page->contentRecord();
    (page->*home)();
    page->markChangedSince(before);
}

void RyGraph5::zUp()
{
    _turnHome(&RyGraphWidget::setSpaceHomeOrientationzUp);
}

void RyGraph5::zLeft()
{
    _turnHome(&RyGraphWidget::setSpaceHomeOrientationzLeft);
}

void RyGraph5::zRight()
{
    _turnHome(&RyGraphWidget::setSpaceHomeOrientationzRight);
}

void RyGraph5::force3DCheckButton()
{
    RyGraphWidget* page = selectedPage();
    if (!page) {
        // The click has checked the button by now, and with no page to turn 3D the mark is taken
        // back.
        m_force3DAction->setChecked(false);
        return;
    }
    // The button takes the state the toggle returns, not the one left by the click.
    m_force3DAction->setChecked(page->toggle3DMode());
    // The 3D option is stored with the page.
    page->setModified(true);
    page->SetAllChange(true);
    // Done before the page is followed, because _followSelectedPage chooses between the flat and
    // the 3D tools by the page's state.
    page->ForceRegenerate();
    _followSelectedPage();
}
