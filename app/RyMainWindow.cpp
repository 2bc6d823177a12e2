/*
 * Runs the document window around one collection of pages, m_document: start-up from the command
 * line, actions, menus, toolbars, film strip and stored window geometry. create() does the
 * building in a fixed order, because menus and toolbars use the actions made before them and the
 * connections use the document and the film strip; it ends in _processParameters(), which opens a
 * new graphic, an embedded object or a named file. A pictures-only start skips actions, menus,
 * toolbars and connections. Later, signals of the film strip lead to changeSelection() and
 * deleteGraphic(), which change the document and save at once while it is connected.
 */
#include "app/RyMainWindow.h"

#include "app/RyAboutDialog.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "app/RyUpdateChecker.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/DebugLog.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "function/RyMathomaticSession.h"
#include "widgets/ScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <iterator>
#include <optional>

// Leaves the window without document, menus or toolbars: create() builds them and has to be called
// afterwards. The command line is copied into m_arguments, and the later steps read that copy. The
// update checker is a child of the window and goes with it.
RyMainWindow::RyMainWindow(QWidget* parent, Qt::WindowFlags flags, bool useScrollArea)
    : QMainWindow(parent, flags)
    , m_useScrollArea(useScrollArea)
    , m_arguments(QCoreApplication::arguments())
    , m_updateChecker(new RyUpdateChecker(this))
{
    initWindowIcons();
    setMessageQuestion({});
    setFileNameQuestion({});
    // Decided again by create(), after the arguments may have been replaced.
    m_picturesOnly = _picturesOnlyStart(m_arguments);
}

// True for a start such as "program oleupdate name" whose name is plain and whose embedded
// document exists as a file. The order of the tests matters: the size test guards at(1) and at(2),
// and the name is tested before a path is built from it. It works from its argument alone, so the
// constructor and create() can both ask it.
bool RyMainWindow::_picturesOnlyStart(const QStringList& arguments)
{
    return arguments.size() >= 3 && arguments.at(1).toUpper() == QLatin1String("OLEUPDATE")
        && isPlainFileName(arguments.at(2)) && QFileInfo(embeddedDocumentPath(arguments.at(2))).isFile();
}

// The document goes here, in the destructor's body, before QMainWindow deletes the children that
// remain.
RyMainWindow::~RyMainWindow()
{
    // The children that lose the focus as they go must not reach the
    // window's focus step any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // createStandardToolbars() makes this toolbar without a parent, so no other widget deletes it.
    delete m_connectToolbar;
    if (m_document) {
        m_document->deleteAll();
        // The document may still be the central widget, which the window
        // would delete again.
        if (centralWidget() == m_document)
            takeCentralWidget();
        delete m_document;
    }
}

// The number before the first dot of the application version: "7.2.1" gives 7, and text that is no
// number gives 0. It reads the version set on the application, so create() has to set that first.
int RyMainWindow::majorVersion()
{
    return QCoreApplication::applicationVersion().section(QLatin1Char('.'), 0, 0).toInt();
}

// Judges the name by its form, without looking at the disk: "graph1" passes, while an empty name,
// "a/b", "a\b", "." and ".." fail. Both kinds of slash are refused whatever the platform. A name
// like "..x" passes, since just the two exact directory names are excluded.
bool RyMainWindow::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// Returns early, after _endProcess(), for the WORD command and for a refused embedded name. No
// document exists at that point, so a caller cannot count on one after this call.
void RyMainWindow::create()
{
    // A plain widget takes no keyboard focus by default. With it the window receives keys itself,
    // and keyPressEvent() hands them to the selected page.
    setFocusPolicy(Qt::StrongFocus);
    // Otherwise a right click would bring up QMainWindow's own menu, which lets the user hide
    // toolbars.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Organisation, application name and format decide which file a plain QSettings object opens,
    // so they are set before the menus and the start size read from it.
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("malvor.com"));
    // The version first: the name carries its major number.
    QCoreApplication::setApplicationVersion(versionString());
    // With the major number in the name, settings are kept apart by major version: 7.1 and 7.3
    // share a file, 8.0 gets its own.
    QCoreApplication::setApplicationName(
        QLatin1String(ProductName) + QLatin1Char(' ') + RyC(majorVersion(), 0));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // Entry 0 is the program itself, so a size of 2 means one argument.
    if (m_arguments.size() >= 2) {
        // An upper-case copy for comparing alone, so "olenew" works like "OLENEW". When the
        // argument is a file to open, _processParameters() takes it as it was typed.
        const QString first = m_arguments.at(1).toUpper();
        if (first == QLatin1String("OLENEW"))
            m_embeddedObjectMode = NewEmbeddedObject;
        else if (first == QLatin1String("OLEEDIT"))
            m_embeddedObjectMode = EditEmbeddedObject;
        else if (first == QLatin1String("OLEUPDATE"))
            m_embeddedObjectMode = UpdateEmbeddedObject;
        // This command installs the template and ends the program without building a window. The
        // return keeps the rest of create() from running after _endProcess().
        if (first == QLatin1String("WORD")) {
            copyWordTemplateFileToUserProfile(true);
            _endProcess(0);
            return;
        }
        // Without a third entry the member keeps its value. If that is still empty, an embedded
        // start is refused just below, because an empty name is not a plain one.
        if (m_arguments.size() >= 3)
            m_secondArgument = m_arguments.at(2);
        // The name becomes part of paths in the temporary folder: anything
        // that could reach outside it ends the start before any file is
        // touched.
        if (m_embeddedObjectMode != NotEmbedded && !isPlainFileName(m_secondArgument)) {
            qWarning("The embedded object's name is not a plain file name.");
            _endProcess(EmbeddedNameRefused);
            return;
        }
    }

    m_picturesOnly = _picturesOnlyStart(m_arguments);
    // The picture's graphs are compiled with the help of the algebra
    // program: its start runs beside the reading and laying out of the page.
    if (m_picturesOnly)
        RyMathomaticSession::instance().startEarly();
    // Has to fill m_document: the lines below and createConnections() use it without a check.
    createGraphics();
    if (!m_picturesOnly) {
        createActions();
        createShortCuts();
    }
    // A central widget chosen earlier is kept; otherwise the document itself takes the place. The
    // destructor allows for both cases when it takes the document out of the window.
    if (!m_centralWidget)
        m_centralWidget = m_document;
    m_document->setGeometry(100, 100, 300, 300);
    setCentralWidget(m_centralWidget);
    if (!m_picturesOnly) {
        createMenu();
        // Before createConnections(), which uses the film strip without a check.
        createToolbar();
        createConnections();
        checkForUpdates(false);
    }
    _createScrollArea();
    // Comes last, because opening a graphic or file needs the document in place, and the embedded
    // mode and second argument settled above.
    _processParameters();
}

// Picks one of three starts from m_arguments and m_embeddedObjectMode. Without an argument the
// window takes its stored size and state and gets a new graphic; an embedded mode opens that
// object; otherwise the first argument is taken as a file to open.
void RyMainWindow::_processParameters()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings settings;
    if (m_arguments.size() < 2) {
        _startSize(settings);
        // The mask lets just these three flags through from the settings file. A stored 10,
        // maximised (2) plus active (8), becomes 2; a missing key gives 0, a normal window.
        setWindowState(Qt::WindowStates(settings.value(QStringLiteral("mainWindowState2"), 0).toInt())
            & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        newGraphic();
    } else if (m_embeddedObjectMode != NotEmbedded) {
        openOLEFile();
        // repaint() draws a visible widget at once, where update() would wait for the event loop.
        m_document->repaint();
    } else {
        // The second argument names a file of the temporary folder; anything
        // that could reach outside it is not used.
        if (m_arguments.size() < 3 || isPlainFileName(m_secondArgument))
            QFile::remove(tempDirectory() + m_secondArgument + QStringLiteral("temp"));
        // The size of a plain start, which the document's own geometry
        // replaces where the toolkit takes it: a document saved beside a
        // screen of another width would leave the window at the size its
        // layout happens to give, taller than a small screen.
        _startSize(settings);
        openRelatedFile(m_arguments.at(1));
        m_document->repaint();
        _focusIn();
    }
}

// On a first start the key is missing and the value is an empty array. restoreGeometry() refuses
// that, so the default size is used; a damaged block ends the same way.
void RyMainWindow::_startSize(const QSettings& settings)
{
    if (!_restoreGeometry(settings.value(QStringLiteral("mainWindowGeometry")).toByteArray()))
        _firstStartSize();
}

void RyMainWindow::_firstStartSize()
{
    // Nothing stored yet: a window large enough for the toolbar and a graph
    // a class can read, within the screen.
    QSize size(FirstStartWidth, FirstStartHeight);
    // boundedTo() takes the smaller value for width and height separately: with 1000 x 700 pixels
    // available, neither side may pass 900 x 630. Without a primary screen the fixed size stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
}

namespace
{

// The window's position in a block of the toolkit's saved geometry (a
// number 0x1D9D0CB, two 16-bit version numbers, the frame rectangle, the
// normal rectangle, the screen, the maximised and full-screen bytes):
// the frame's top-left corner, or no position for another block or a
// maximised or full-screen window.
std::optional<QPoint> storedFramePosition(const QByteArray& geometry)
{
    // The block has no field names, so the values must be read in exactly the order and widths in
    // which they were written; leaving one out would shift the ones after it. Fields that follow
    // the full-screen byte are simply not read.
    QDataStream stream(geometry);
    // QWidget writes its geometry with this stream version, whatever the version of the toolkit,
    // so the reader has to use the same one.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 mark = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximised = 0;
    quint8 fullScreen = 0;
    // The reads are not checked one by one. A block that ends too soon sets the stream's status,
    // which the next test looks at before trusting a value.
    stream >> mark >> major >> minor >> frame >> normal >> screen >> maximised >> fullScreen;
    // The mark is compared after everything has been read, so a foreign block may have filled the
    // fields with nonsense by now; they are dropped here.
    if (stream.status() != QDataStream::Ok || mark != 0x1D9D0CB || major < 1 || maximised || fullScreen
        || !frame.isValid())
        return std::nullopt;
    return frame.topLeft();
}

} // namespace

// Returns false when the toolkit refuses the block, and _startSize() then falls back to the
// default size. The steps build on each other: the toolkit restores, the saved position is put
// back, and the fit to the screen comes last because it has to work on the final position.
bool RyMainWindow::_restoreGeometry(const QByteArray& geometry)
{
    // A window not shown yet has no size the user gave it.
    const QSize before = isVisible() ? size() : QSize();
    // Must precede the comparison of positions below: until the toolkit has placed the window,
    // pos() says nothing about how far it was shifted.
    if (!restoreGeometry(geometry))
        return false;
    // The toolkit moves a window whose top lies less than a title bar's
    // height below the top of the screen down by that height, even where
    // no frame is drawn: each opening would move it further from where it
    // was saved. A position on a screen is taken as it was saved.
    const std::optional<QPoint> saved = storedFramePosition(geometry);
    // pos() of a top-level window includes the frame, so it compares directly with the saved frame
    // corner. Saved at (200, 5) and restored at (200, 30), the window goes back to (200, 5). If
    // that point is on no screen now, screenAt() gives null and the toolkit's placement stays.
    if (saved && QGuiApplication::screenAt(*saved) && pos() != *saved)
        move(*saved);
    // Saved beside another screen, larger or placed elsewhere, the window
    // would reach past this one's edges.
    keepOnScreen(this, size(), before);
    return true;
}

// Used for the size a page remembers. The window's present size goes along as the earlier one,
// where _restoreGeometry() passes an invalid size for a window not shown yet.
void RyMainWindow::_takePageSize(QSize size)
{
    keepOnScreen(this, size, this->size());
}

void RyMainWindow::editSelectAll()
{
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr)
        page->selectAll();
}

void RyMainWindow::editUndo()
{
    // Without a document or a selected page nothing is undone and no signal goes out.
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr) {
        page->Undo();
        // After the change, so that a receiver finds the page as the undo left it.
        emit undoRedoCalled();
    }
}

void RyMainWindow::editRedo()
{
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr) {
        page->Redo();
        emit undoRedoCalled();
    }
}

void RyMainWindow::_createScrollArea() { }

void RyMainWindow::runInterview() { }

void RyMainWindow::rerunInterview() { }

void RyMainWindow::about()
{
    RyAboutDialog dialog(nullptr);
    dialog.exec();
}

// Makes an action owned by the window. The text is looked up in the translation context
// "QMainWindow", not in this class's own, so translations must be filed there. The icon is a bare
// file name below the toolbar resources; null leaves the action without one.
QAction* RyMainWindow::_action(const char* text, const char* icon)
{
    auto* action = new QAction(QCoreApplication::translate("QMainWindow", text), this);
    if (icon)
        action->setIcon(lazyIcon(QStringLiteral(":/Toolbar/Resources/") + QLatin1String(icon)));
    return action;
}

// "/work/sine.ryg" gives "sine.ryg"; the recent-file entries show this short form.
QString RyMainWindow::strippedName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Call it once, before createStandardToolbars() and createStandardMenu(), which use these
// pointers. Menus and toolbars share the same QAction objects, so disabling or renaming one shows
// wherever it appears. A second call would append the save-as and recent-file actions to their
// lists again.
void RyMainWindow::createStandardActions()
{
    m_addGraphicAction = _action("Add Graphic to File", "ToolbarNewPage.png");
    connect(m_addGraphicAction, &QAction::triggered, this, &RyMainWindow::newGraphic);
    m_addCopyAction = _action("Add Copy of Current Graphic to File", "ToolbarNewCopyPage.png");
    connect(m_addCopyAction, &QAction::triggered, this, &RyMainWindow::newCopyGraphic);
    m_newAction = _action("New", "ToolbarNewFile.png");
    connect(m_newAction, &QAction::triggered, this, &RyMainWindow::fileNew);
    m_openAction = _action("Open...", "ToolbarOpen.png");
    // setShortcuts() with a standard key takes the platform's own bindings, of which there may be
    // several or none.
    m_openAction->setShortcuts(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &RyMainWindow::fileOpen);
    m_mergeAction = _action("Merge a File...");
    connect(m_mergeAction, &QAction::triggered, this, &RyMainWindow::fileMerge);
    m_closeAction = _action("Close");
    m_closeAction->setShortcuts(QKeySequence::Close);
    connect(m_closeAction, &QAction::triggered, this, &RyMainWindow::fileClose);
    m_saveAction = _action("Save", "ToolbarSave.png");
    m_saveAction->setShortcuts(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &RyMainWindow::fileSave);
    m_printAction = _action("Print", "ToolbarPrint.png");
    m_printAction->setShortcuts(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &RyMainWindow::filePrint);
    m_copyAction = _action("Copy", "ToolbarCopy.png");
    m_copyAction->setShortcuts(QKeySequence::Copy);
    connect(m_copyAction, &QAction::triggered, this, &RyMainWindow::editCopy);
    m_cutAction = _action("Cut", "ToolbarCut.png");
    m_cutAction->setShortcuts(QKeySequence::Cut);
    connect(m_cutAction, &QAction::triggered, this, &RyMainWindow::editCut);
    m_pasteAction = _action("Paste", "ToolbarPaste.png");
    m_pasteAction->setShortcuts(QKeySequence::Paste);
    connect(m_pasteAction, &QAction::triggered, this, &RyMainWindow::editPaste);
    m_greenTickAction = _action("Copy Graphic and Return", "GreenTick.png");
    m_greenTickAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+R"), QKeySequence::NativeText));
    connect(m_greenTickAction, &QAction::triggered, this, &RyMainWindow::greenTick);
    m_redCrossAction = _action("Return without Update", "RedCross.png");
    connect(m_redCrossAction, &QAction::triggered, this, &RyMainWindow::redCross);
    m_connectAction = _action("Connect to External Program", "BlueLink.png");
    connect(m_connectAction, &QAction::triggered, this, &RyMainWindow::connectToFile);
    m_undoAction = _action("&Undo");
    m_undoAction->setShortcuts(QKeySequence::Undo);
    connect(m_undoAction, &QAction::triggered, this, &RyMainWindow::editUndo);
    m_redoAction = _action("&Redo");
    m_redoAction->setShortcuts(QKeySequence::Redo);
    connect(m_redoAction, &QAction::triggered, this, &RyMainWindow::editRedo);
    m_helpFileAction = _action("Read &Help File");
    connect(m_helpFileAction, &QAction::triggered, this, &RyMainWindow::helpReadFile);
    m_manualAction = _action("Read &Manual (PDF)");
    connect(m_manualAction, &QAction::triggered, this, &RyMainWindow::helpReadPDF);
    m_quickReferenceAction = _action("Read &Quick Reference (PDF)");
    connect(m_quickReferenceAction, &QAction::triggered, this, &RyMainWindow::helpReadQuickRef);
    m_whatsNewAction = _action("Read &What's New (PDF)");
    connect(m_whatsNewAction, &QAction::triggered, this, &RyMainWindow::helpReadWhatsNew);
    m_newsletterAction = _action("Register for Malvor Newsletter");
    connect(m_newsletterAction, &QAction::triggered, this, &RyMainWindow::helpRegisterMalvorNews);
    m_tutorialsAction = _action("Register for Email Tutorials");
    connect(m_tutorialsAction, &QAction::triggered, this, &RyMainWindow::helpRegisterEmailTutes);
    m_checkForUpdatesAction = _action("Check for Updates");
    m_checkForUpdatesAction->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit: putting the stored choice into the
    // mark further down does not run the command.
    connect(m_checkForUpdatesAction, &QAction::triggered, this, &RyMainWindow::helpCheckForUpdates);
    m_integrateWordAction = _action("Integrate Malvor Products Into Word");
    // The lambda passes a fixed true. Connected directly, the function would get the checked state
    // that triggered carries, which is false for this action.
    connect(m_integrateWordAction, &QAction::triggered, this,
        [this] { copyWordTemplateFileToUserProfile(true); });
    m_connectWordAction = _action("Connect with Word Document", "wordMac.png");
    connect(m_connectWordAction, &QAction::triggered, this, &RyMainWindow::connectToWord);
    m_connectPowerpointAction = _action("Connect with Powerpoint Presentation", "powerpointMac.png");
    connect(m_connectPowerpointAction, &QAction::triggered, this, &RyMainWindow::connectToPowerpoint);
    m_connectOneNoteAction = _action("Connect with OneNote", "oneNoteWin.png");
    connect(m_connectOneNoteAction, &QAction::triggered, this, &RyMainWindow::connectToOneNote);
    m_connectPagesAction = _action("Connect with Pages File", "pagesMac.png");
    connect(m_connectPagesAction, &QAction::triggered, this, &RyMainWindow::connectToPages);
    m_connectKeynoteAction = _action("Connect with Keynote File", "keynoteMac.png");
    connect(m_connectKeynoteAction, &QAction::triggered, this, &RyMainWindow::connectToKeynote);
    m_connectLibreAction = _action("Connect with LibreOffice/OpenOffice", "libreOffice.png");
    connect(m_connectLibreAction, &QAction::triggered, this, &RyMainWindow::connectToLibreMath);
    m_connectMathMLAction = _action("Connect with MathML", "mathML.png");
    connect(m_connectMathMLAction, &QAction::triggered, this, &RyMainWindow::connectToMathML);
    m_connectLatexAction = _action("Connect with LaTeX", "latex.png");
    connect(m_connectLatexAction, &QAction::triggered, this, &RyMainWindow::connectToLatex);
    m_connectOtherAction = _action("Connect with file...");
    connect(m_connectOtherAction, &QAction::triggered, this, &RyMainWindow::connectToOther);
    m_breakConnectionAction = _action("Break Connection");
    connect(m_breakConnectionAction, &QAction::triggered, this, &RyMainWindow::connectBreak);
    m_openFolderAction = _action("Open Containing Folder");
    m_openFolderAction->setEnabled(m_connectedProduct != NotConnected);
    connect(m_openFolderAction, &QAction::triggered, this, &RyMainWindow::openConnectedFolder);
    m_convertOleAction = _action("Convert OLE Graphics in Word Document");
    connect(m_convertOleAction, &QAction::triggered, this, &RyMainWindow::extractFromWordOLE);
    // Built without _action(), because the text joins a translated part and the product name. The
    // blank after "About" belongs to the text to translate.
    m_aboutAction = new QAction(QCoreApplication::translate("QMainWindow", "About ")
            + QLatin1String(ProductName) + QStringLiteral("..."),
        this);
    m_aboutAction->setIcon(lazyIcon(QStringLiteral(":/Toolbar/Resources/ToolbarHelp.png")));
    connect(m_aboutAction, &QAction::triggered, this, &RyMainWindow::about);

    const QString product = QLatin1String(ProductName);
    // The order counts, because the actions are connected by position below: 0 is the document
    // format, 1 is SVG, and the rest go to fileExport(). A new picture format belongs at the end.
    const struct {
        QString text;
        const char* format;
    } saveAs[] = {
        { product + QCoreApplication::translate("QMainWindow", " File"), "RYG" },
        { QStringLiteral("SVG..."), "SVG" },
        { QStringLiteral("BMP..."), "BMP" },
        { QStringLiteral("JPG..."), "JPG" },
        { QStringLiteral("PNG..."), "PNG" },
        { QStringLiteral("TIF..."), "TIF" },
    };
    for (const auto& entry : saveAs) {
        auto* action = new QAction(entry.text, this);
        // Four actions share fileExport(); the data carries the format of the one that was
        // triggered.
        action->setData(QLatin1String(entry.format));
        m_saveAsActions.append(action);
    }
    connect(m_saveAsActions.at(0), &QAction::triggered, this, &RyMainWindow::fileSaveAs);
    m_saveAsSvgAction = m_saveAsActions.at(1);
    connect(m_saveAsSvgAction, &QAction::triggered, this, &RyMainWindow::fileSaveAsSVG);
    for (int i = 2; i < m_saveAsActions.size(); ++i)
        connect(m_saveAsActions.at(i), &QAction::triggered, this, &RyMainWindow::fileExport);

    m_exitAction = _action("E&xit");
    m_exitAction->setShortcuts(QKeySequence::Quit);
    // Through close() and not quit(), so the window gets its close event and can still refuse to
    // go.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    // A fixed set of hidden placeholders. updateRecentFileActions() gives them text and path and
    // shows as many as there are files, so the menu need not be rebuilt when the list changes.
    for (int i = 0; i < RecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &RyMainWindow::openRecentFile);
        m_recentFileActions.append(action);
    }

    m_selectAllAction = _action("Select &All");
    m_selectAllAction->setShortcuts(QKeySequence::SelectAll);
    connect(m_selectAllAction, &QAction::triggered, this, &RyMainWindow::editSelectAll);
    m_preferencesAction = _action("&Preferences...");
    m_preferencesAction->setShortcuts(QKeySequence::Preferences);
    connect(m_preferencesAction, &QAction::triggered, this, &RyMainWindow::toolsPreferences);
    m_rerunInterviewAction = _action("&Rerun Initial Preference Selection...");
    connect(m_rerunInterviewAction, &QAction::triggered, this, &RyMainWindow::rerunInterview);

    // The mark shows whether the weekly check runs: an absent key reads as
    // true here, in the toggle and in the update checker alike.
    m_checkForUpdatesAction->setChecked(RyUpdateChecker::checkEnabled());

    // Commands that do nothing stay disabled: the MathML and LaTeX
    // connections and the conversion of embedded Word graphics. "Open
    // Containing Folder" is enabled while the document is connected
    // (updateMainToolbar). The template installer works from its action as
    // from the command line.
    for (QAction* action :
        { m_connectMathMLAction, m_connectLatexAction, m_openFolderAction, m_convertOleAction })
        action->setEnabled(false);
}

// Needs the actions of createStandardActions(), four of which go into the connect toolbar.
void RyMainWindow::createStandardToolbars()
{
    m_filmStrip = new RyFilmStrip(this);
    m_filmStripToolbar = new QToolBar(QCoreApplication::translate("QMainWindow", "Graphs"), this);
    // QMainWindow's saveState() and restoreState() know a toolbar by its object name, so this one
    // stays untranslated, unlike the title.
    m_filmStripToolbar->setObjectName(QStringLiteral("Graphs"));
    m_filmStripToolbar->addWidget(m_filmStrip);
    m_filmStripToolbar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_filmStripToolbar->setContextMenuPolicy(Qt::NoContextMenu);
    m_filmStripToolbar->setFixedHeight(FilmStripHeight);
    addToolBar(Qt::BottomToolBarArea, m_filmStripToolbar);
    // The strip starts hidden; the document's showFilmStrip signal brings it up once
    // createConnections() has joined the two.
    hideFilmStrip();

    // Kept for the office link's choice of products; never placed.
    delete m_connectToolbar;
    // Without a parent the window does not own it: the delete above frees the toolbar of an
    // earlier call, the destructor frees the last one.
    m_connectToolbar = new QToolBar(QCoreApplication::translate("QMainWindow", "Connect"));
    m_connectToolbar->addAction(m_connectWordAction);
    m_connectToolbar->addAction(m_connectPagesAction);
    m_connectToolbar->addAction(m_connectPowerpointAction);
    m_connectToolbar->addAction(m_connectKeynoteAction);
    m_connectToolbar->hide();
}

// Creates the menus first, because addMenuActions() fills them through the members, then puts five
// of them in the bar. The other two hang elsewhere: Save As inside File, and Connect on the
// connect action unless an object is embedded.
void RyMainWindow::createStandardMenu(bool cutAndPaste, bool unused)
{
    m_saveAsMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&Save As"), this);
    m_fileMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&File"), this);
    m_editMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&Edit"), this);
    m_toolsMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&Tools"), this);
    m_helpMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&Help"), this);
    m_resourcesMenu = new QMenu(QCoreApplication::translate("QMainWindow", "&Resources"), this);
    m_connectMenu = new QMenu(QCoreApplication::translate("QMainWindow", "Connect"), this);
    addMenuActions(cutAndPaste, unused);
    menuBar()->addMenu(m_fileMenu);
    menuBar()->addMenu(m_editMenu);
    menuBar()->addMenu(m_toolsMenu);
    menuBar()->addMenu(m_resourcesMenu);
    menuBar()->addMenu(m_helpMenu);
}

void RyMainWindow::addMenuActions(bool cutAndPaste, bool)
{
    for (QAction* action : qAsConst(m_saveAsActions))
        m_saveAsMenu->addAction(action);
    // The document format apart from the picture formats.
    m_saveAsMenu->insertSeparator(m_saveAsSvgAction);

    // An embedded object gets a shorter set of commands: no new, open, merge, close, print or
    // recent files, and no connection to another program.
    const bool embedded = m_embeddedObjectMode != NotEmbedded;
    if (embedded) {
        m_fileMenu->addAction(m_saveAction);
        m_fileMenu->addMenu(m_saveAsMenu);
    } else {
        m_fileMenu->addAction(m_newAction);
        m_fileMenu->addAction(m_addGraphicAction);
        m_fileMenu->addAction(m_addCopyAction);
        m_fileMenu->addAction(m_openAction);
        m_fileMenu->addAction(m_mergeAction);
        m_fileMenu->addAction(m_closeAction);
        m_fileMenu->addAction(m_saveAction);
        m_fileMenu->addMenu(m_saveAsMenu);
        m_fileMenu->addAction(m_printAction);
        // Kept in a member so that updateRecentFileActions() can hide the line together with the
        // entries. An embedded start does not make it, hence the check there.
        m_recentSeparator = m_fileMenu->addSeparator();
        for (QAction* action : qAsConst(m_recentFileActions))
            m_fileMenu->addAction(action);
        m_fileMenu->addSeparator();
        // Fills the placeholders from the settings now that separator and actions exist.
        updateRecentFileActions();
        m_fileMenu->addAction(m_exitAction);
    }

    m_editMenu->addAction(m_undoAction);
    m_editMenu->addAction(m_redoAction);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_copyAction);
    if (cutAndPaste) {
        m_editMenu->addAction(m_cutAction);
        m_editMenu->addAction(m_pasteAction);
    }
    m_editMenu->addAction(m_selectAllAction);

    m_toolsMenu->addAction(m_preferencesAction);
    if (!embedded) {
        m_toolsMenu->addAction(m_rerunInterviewAction);
        m_toolsMenu->addSeparator();
        for (QAction* action :
            { m_connectWordAction, m_connectPowerpointAction, m_connectOtherAction, m_openFolderAction }) {
            m_toolsMenu->addAction(action);
            m_connectMenu->addAction(action);
        }

        QSettings settings;
        m_defaultConnection = settings.value(QStringLiteral("defaultConnect"), int(NotConnected)).toInt();
        // Word is the fallback, set first so that the menu has a default action whatever the
        // settings hold.
        m_connectMenu->setDefaultAction(m_connectWordAction);
        // Indexed by the connected product; none (0) picks the Other action.
        QAction* const byProduct[LastProduct + 1] = { m_connectOtherAction, m_connectWordAction,
            m_connectPowerpointAction, m_connectPagesAction, m_connectKeynoteAction, nullptr,
            m_connectOneNoteAction, m_connectLibreAction, m_connectMathMLAction, m_connectLatexAction };
        // The number comes from a settings file, so it is checked before it indexes the table. A
        // stored 1 picks Word and 2 Powerpoint; 5 meets the empty slot and -1 fails the range
        // test, so both leave the fallback in place.
        if (m_defaultConnection >= 0 && m_defaultConnection < int(std::size(byProduct))
            && byProduct[m_defaultConnection])
            m_connectMenu->setDefaultAction(byProduct[m_defaultConnection]);
        m_connectAction->setMenu(m_connectMenu);
        // The default action is set by now, so this pointer is not null. The connect button thus
        // names the product it stands for.
        m_connectAction->setText(m_connectMenu->defaultAction()->text());
    }

    // The entries for help documents appear just when the document is found, so a menu without one
    // of them points to an absent document.
    if (fileExists(QLatin1String(HelpDocument)))
        m_helpMenu->addAction(m_helpFileAction);
    if (fileExists(QLatin1String(ManualDocument)))
        m_helpMenu->addAction(m_manualAction);
    if (fileExists(QLatin1String(WhatsNewDocument)))
        m_helpMenu->addAction(m_whatsNewAction);
    if (!embedded && fileExists(QLatin1String(QuickReferenceDocument)))
        m_helpMenu->addAction(m_quickReferenceAction);
    m_helpMenu->addAction(m_newsletterAction);
    m_helpMenu->addAction(m_tutorialsAction);
    m_helpMenu->addAction(m_checkForUpdatesAction);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAction);

    m_resourcesMenu->addAction(m_newsletterAction);
    m_resourcesMenu->addAction(m_tutorialsAction);
}

void RyMainWindow::createConnections()
{
    // A repeated call adds no second connection between the same two objects, so a slot does not
    // run twice for one signal. Qt can tell duplicates for member functions but not for lambdas,
    // so keep lambdas out of this list.
    const auto unique = Qt::UniqueConnection;
    connect(m_filmStrip, &RyFilmStrip::selectionChanged, this, &RyMainWindow::changeSelection, unique);
    connect(m_filmStrip, &RyFilmStrip::selectionEdited, this, &RyMainWindow::editSelection, unique);
    connect(m_filmStrip->thumbnails(), &RyGraphicThumbnails::deleteWidget, this, &RyMainWindow::deleteGraphic,
        unique);
    connect(m_document, &RyGraphicCollection::hideFilmStrip, this, &RyMainWindow::hideFilmStrip, unique);
    connect(m_document, &RyGraphicCollection::showFilmStrip, this, &RyMainWindow::showFilmStrip, unique);
    connect(m_document, &RyGraphicCollection::uiMovingFocus, this, &RyMainWindow::suspendFocusIn, unique);
    // A signal of the whole application, which outlives the window; the destructor disconnects it
    // first.
    connect(qApp, &QApplication::focusChanged, this, &RyMainWindow::focusChanged, unique);
}

// Hides QWidget::update(), which is not virtual: a call through a QWidget pointer does not arrive
// here. It repaints the central widget, where the pages are, in place of the window around it.
void RyMainWindow::update()
{
    if (centralWidget())
        centralWidget()->update();
    else
        QMainWindow::update();
}

// Keys that reach the window itself go on to the selected page, so the page need not have the
// focus. sendEvent() delivers at once and leaves the event with its owner.
void RyMainWindow::keyPressEvent(QKeyEvent* event)
{
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr)
        QCoreApplication::sendEvent(page, event);
}

// Switches the document to the page and gives the window the size that page remembers. A null page
// leaves document and window alone, but a connected file is still saved.
void RyMainWindow::changeSelection(RyGraphicBase* page)
{
    qCDebug(ryDebug) << "RyMainWindow::changeSelection" << page;
    if (page) {
        // Before the switch: afterwards selected() names the new page, and the geometry would be
        // stored with the wrong one.
        if (RyGraphicBase* left = m_document->selected())
            left->setWindowRect(geometry());
        m_document->changeSelection(page);
        // Needs the switch above, since selectedIndex() has to be the position of the new page.
        page->setPageIndex(m_document->selectedIndex());
        const QRect remembered = page->windowRect();
        // An invalid rectangle means the page has no remembered size, and the window keeps its
        // own. From a valid one just the size is used, so changing pages does not bring back an
        // old position.
        if (remembered.isValid()) {
            qCDebug(ryDebug) << "RyMainWindow::changeSelection w,h" << remembered.width()
                             << remembered.height();
            _takePageSize(remembered.size());
        }
    }
    if (m_connected)
        fileSave();
}

void RyMainWindow::editSelection(RyGraphicBase*) { }

// The last step of a deletion begun in the thumbnail row. The row has already dropped the page and
// announced its new selection; here the document drops it too, and the strip is then set to the
// page the document selects.
void RyMainWindow::deleteGraphic(RyGraphicBase* page)
{
    suspendFocusIn();
    m_document->deleteWidget(page);
    // The document lost a page: the save question must ask.
    if (RyGraphicBase* remaining = m_document->selected())
        remaining->setModified(true);
    m_filmStrip->setSelection(m_document->selected());
    // Deleted from the event loop and not here, because this runs inside the signal that named the
    // page, with the strip's own code still on the call stack.
    if (page)
        page->deleteLater();
    // Saved after the removal, so the connected file no longer holds the page.
    if (m_connected)
        fileSave();
}

// The check allows a call when no toolbar has been made, as in a pictures-only start.
void RyMainWindow::hideFilmStrip()
{
    if (m_filmStripToolbar)
        m_filmStripToolbar->hide();
}

void RyMainWindow::showFilmStrip()
{
    if (m_filmStripToolbar)
        m_filmStripToolbar->show();
}

// Unlike hideFilmStrip() and showFilmStrip(), it needs the strip and the document to exist.
void RyMainWindow::updateFilmStrip()
{
    m_filmStrip->setSelection(m_document->selected());
}

void RyMainWindow::updateRecentFileActions()
{
    const QStringList files = QSettings().value(QStringLiteral("recentFileList")).toStringList();
    // A stored list longer than the placeholders is cut: with room for 5 and 8 stored files, the
    // first 5 appear.
    const int shown = std::min<int>(files.size(), RecentFileCount);
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions.at(i);
        if (i < shown) {
            // Entry 0 reads "&1 sine.ryg"; the ampersand makes the digit the key that picks the
            // entry in the open menu.
            action->setText(QCoreApplication::translate("QMainWindow", "&%1 %2")
                                .arg(i + 1)
                                .arg(strippedName(files.at(i))));
            // The text has lost the folder, so the full path travels in the data and two files of
            // the same name stay apart.
            action->setData(files.at(i));
        }
        // A placeholder past the end of the list may keep an old text and path, but hidden it
        // cannot be chosen.
        action->setVisible(i < shown);
    }
    if (m_recentSeparator)
        m_recentSeparator->setVisible(shown > 0);
}

void RyMainWindow::editCut() { }
void RyMainWindow::editPaste() { }
void RyMainWindow::extractFromWordOLE() { }
