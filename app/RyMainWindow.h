#pragma once

#include "app/OfficeScripts.h"
#include "app/RyStopwatch.h"
#include "core/PlatformServices.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAction;
class QMenu;
class QPrinter;
class QSettings;
class QToolBar;
class QTransform;
class RyFilmStrip;
class RyGraphicCollection;
class RyGraphicBase;
class RyUpdateChecker;

// The generic main window: owns the document, reads the command line, makes
// the standard commands, menus and the film strip bar, and builds the window
// in a fixed order in create(). A product window supplies the document kind,
// its actions, shortcuts, menus and toolbars and the first page through the
// pure operations.
//
// Commands whose work is not in the program (the MathML and LaTeX
// connections, the conversion of embedded Word graphics) are made and placed
// but disabled; their slots do nothing.
class RyMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `useScrollArea` lets the document be wrapped in a scroll area.
    RyMainWindow(QWidget* parent, Qt::WindowFlags flags, bool useScrollArea);
    // Deletes the document and its pages.
    ~RyMainWindow() override;

    // Called once between construction and show(): the application's
    // identity for the settings store, the command line, the document, the
    // actions, the central widget, menus, toolbars and the opening action.
    // The argument "WORD" (any letter case) installs the office templates
    // and ends the process with status 0 before any window part is built.
    virtual void create();

    // The command line create() reads; by default the application's. Set it
    // before create().
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }

    // True when `name` may be appended to the temporary folder: not empty,
    // no folder separator, not "." or "..".
    static bool isPlainFileName(const QString& name);

    RyGraphicCollection* document() const { return m_document; }
    RyFilmStrip* filmStrip() const { return m_filmStrip; }
    QToolBar* filmStripToolbar() const { return m_filmStripToolbar; }
    // Embedded-object modes, set from the first argument at start-up
    // (OLENEW, OLEEDIT, OLEUPDATE); MergingConvertedPictures only while
    // mergeOLEConvertFiles() runs.
    enum EmbeddedObjectMode : int {
        NotEmbedded = 0,
        NewEmbeddedObject = 1,
        EditEmbeddedObject = 2,
        MergingConvertedPictures = 3,
        UpdateEmbeddedObject = 4,
    };
    // One of EmbeddedObjectMode.
    int embeddedObjectMode() const { return m_embeddedObjectMode; }
    // Started with OLEUPDATE and an existing embedded document: the process
    // only writes the picture, so the window builds its document and none of
    // its actions, menus, toolbars, film strip or controller.
    bool picturesOnly() const { return m_picturesOnly; }
    QString secondArgument() const { return m_secondArgument; }
    // The codes of the office product (or file) a document is connected
    // with, stored in the document header; also the index of the product's
    // Connect action and icon.
    enum ConnectedProduct : int {
        NotConnected = 0,
        ProductWord = 1,
        ProductPowerPoint = 2,
        ProductPages = 3,
        ProductKeynote = 4,
        ProductFile = 5,
        ProductOneNote = 6,
        ProductLibreOffice = 7,
        ProductMathML = 8,
        ProductLatex = 9,
        LastProduct = ProductLatex,
    };
    // One of ConnectedProduct.
    int connectedProduct() const { return m_connectedProduct; }
    // Every change of the document saves it at once while this is set.
    bool connected() const { return m_connected; }
    // Recent-file entries of the File menu.
    static constexpr int RecentFileCount = 9;
    // The window's size at the first start, in pixels (at most 90 % of the
    // screen).
    static constexpr int FirstStartWidth = 1024;
    static constexpr int FirstStartHeight = 768;
    // Height of the film strip's bar, in pixels.
    static constexpr int FilmStripHeight = 82;
    // The major version, the number in front of the first point of the
    // application version.
    static int majorVersion();

    // The standard commands, for the product window's bars and for tests.
    QAction* addGraphicAction() const { return m_addGraphicAction; }
    QAction* addCopyAction() const { return m_addCopyAction; }
    QAction* newAction() const { return m_newAction; }
    QAction* openAction() const { return m_openAction; }
    QAction* closeAction() const { return m_closeAction; }
    QAction* saveAction() const { return m_saveAction; }
    QAction* printAction() const { return m_printAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* greenTickAction() const { return m_greenTickAction; }
    QAction* redCrossAction() const { return m_redCrossAction; }
    QAction* connectAction() const { return m_connectAction; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    QAction* checkForUpdatesAction() const { return m_checkForUpdatesAction; }
    QAction* openFolderAction() const { return m_openFolderAction; }
    QAction* aboutAction() const { return m_aboutAction; }
    QAction* exitAction() const { return m_exitAction; }
    QAction* selectAllAction() const { return m_selectAllAction; }
    QAction* preferencesAction() const { return m_preferencesAction; }
    QAction* integrateWordAction() const { return m_integrateWordAction; }
    const QVector<QAction*>& saveAsActions() const { return m_saveAsActions; }
    const QVector<QAction*>& recentFileActions() const { return m_recentFileActions; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* toolsMenu() const { return m_toolsMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    QMenu* resourcesMenu() const { return m_resourcesMenu; }
    QMenu* saveAsMenu() const { return m_saveAsMenu; }
    QMenu* connectMenu() const { return m_connectMenu; }
    // The default connection read from `defaultConnect` (absent: 0).
    int defaultConnection() const { return m_defaultConnection; }

    // The file-name part of a path.
    static QString strippedName(const QString& path);

    // Documents. The current file is the document's full path, empty while
    // it is untitled. The connected product (0 to 9) and the associated
    // document (the office document this document belongs to) belong to
    // the window: every saved document stores them in its header, and
    // reading a document of the present generation replaces them.
    QString currentFile() const { return m_currentFile; }
    QString associatedDocument() const { return m_associatedDocument; }
    void setAssociatedDocument(QString path) { m_associatedDocument = std::move(path); }
    // Codes outside 0 to 9 are not set.
    void setConnectedProduct(int product);
    void setConnected(bool on) { m_connected = on; }
    // "6.002.2" gives 6, 2 and 2; a part that is not a number gives 0.
    static int minorVersion();
    static int buildVersion();
    // The extension of document files, without the point.
    static constexpr const char* DocumentExtension = "ryg";

    // Writes the whole document to the file; false, with the message
    // "Cannot write file", when it could not be written completely (then
    // the document stays modified and a previous file stays as it was).
    virtual bool saveFile(const QString& fileName);
    // Reads the file into `collection`; on success `geometry` holds the
    // stored window geometry (empty for older generations). False for a
    // file that cannot be opened, of a later major version, or damaged;
    // then the window's connected product and associated document stay.
    virtual bool loadFileHelper(
        const QString& fileName, RyGraphicCollection* collection, QByteArray& geometry);
    // Appends the pages of the file to the document; their number, 0 when
    // the file was refused.
    virtual int mergeFileHelper(const QString& fileName, QByteArray& geometry);
    // Wires the document's pages to the window after reading.
    virtual void postLoadFileHelper(QByteArray& geometry);

    // How this window asks the user: a message box (answering the button
    // pressed) and a file dialog (answering the chosen path, empty when
    // cancelled; `save` for a save dialog). The defaults show the dialogs;
    // tests install their own answers on the window they made. An empty
    // one restores the default.
    using MessageQuestion = std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons)>;
    void setMessageQuestion(MessageQuestion question);
    using FileNameQuestion = std::function<QString(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter, bool save)>;
    void setFileNameQuestion(FileNameQuestion question);
    QMessageBox::StandardButton askUser(QWidget* parent, QMessageBox::Icon icon, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok) const;
    // A save question answered with a name without suffix gets the suffix
    // of the filter's first pattern; when that names an existing file the
    // user is asked whether to replace it, and "No" answers as a cancel.
    QString askFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
        bool save) const;
    // The office layer this window's office link sends its requests to
    // (app/OfficeScripts.h); empty, as by default: the program's own. Tests
    // install one that plays the office program's part.
    void setOfficeHandler(RyOfficeHandler office) { m_officeHandler = std::move(office); }
    // Where this window shows the folder of its associated document (core/
    // PlatformServices.h); empty, as by default: the desktop's file manager.
    // Tests install one that records the folders.
    void setShowFolderHandler(RyShowFolderHandler showFolder) { m_showFolder = std::move(showFolder); }
    // What sounds the system beeps asked in this window, its pages and its
    // dialogs (core/PlatformServices.h); empty, as by default: the desktop's
    // beep. Tests install one that counts them.
    void setBeepHandler(RyBeepHandler beep) { m_beepAnswer->handler = std::move(beep); }

    // Tells that the file could not be written, and why: a warning "Cannot
    // write file <path>:\n<reason>." under the product's name.
    void tellCannotWrite(const QString& path, const QString& reason);

    // Pictures of the document (app/RyMainWindowPictures.cpp). Prints the
    // whole document widget on the printer's sheet, as large as fits and
    // centred on its printable area; false when the printer cannot be
    // painted on or the widget has no area. A printer with an output file
    // name writes the sheet as a PDF file whole or not at all
    // (core/RyWholeFile.h); `reason` (when given) then says why it failed.
    bool printDocument(QPrinter& printer, QString* reason = nullptr);
    // Maps the document widget of size `widget` (pixels) onto the printable
    // area `page` of the sheet `paper` (device pixels of the printer, as the
    // printer reports them): the smaller scale that fits both sides, the
    // widget's centre on the area's centre. Halves are whole pixels, rounded
    // toward zero.
    static QTransform sheetTransform(const QRect& page, const QRect& paper, const QSize& widget);

    // The office link (RyMainWindowOffice.cpp). A document connected with an
    // office document lives in its companion document, the office
    // document's path followed by ".ryg". The connect commands learn the
    // office document from the hand-over file a connect script leaves in the
    // temporary folder; the return step hands the selected page's picture
    // back; the focus step, when the user comes back from elsewhere, selects
    // the page that made the picture on the clipboard.
    //
    // Reads and deletes the hand-over file and opens the companion document
    // of the office document it names. The file is read only when it is a
    // regular file of this user; a text that is not an absolute path is
    // ignored. True when the companion document was opened.
    bool checkForFileInstructions();
    // The Connect button's icon from the connected product (the file chosen
    // by the user and OneNote keep the icon it has).
    void setConnectActionIcon();
    // Converted embedded pictures next to the office document (the documents
    // convertedPicturePath(officePath, 0), 1, 2, ... up to the first that
    // cannot be opened) appended to the document; each file whose merge read
    // a page is deleted. The document is then saved as the office
    // document's companion. False, with nothing done, when the first one is
    // missing.
    virtual bool mergeOLEConvertFiles(const QString& officePath);
    // The office document's path, "ryg", n in four digits and ".temp".
    static QString convertedPicturePath(const QString& officePath, int n);
    // The numbers convertedPicturePath() can write.
    static constexpr int LastConvertedPicture = 9999;

    // Embedded-object mode: an office program started the program to make
    // (OLENEW), edit (OLEEDIT) or refresh (OLEUPDATE) a graph embedded in its
    // document. The graph lives in embeddedDocumentPath(name), its picture
    // goes to embeddedPicturePath(name) and the outcome to oleStatusPath();
    // `name` is the second argument, accepted only as a plain file name.
    //
    // The embedded document: the temporary folder, the name and ".temp".
    static QString embeddedDocumentPath(const QString& name);
    // The picture the office program reads: the temporary folder, a
    // backslash (also here, where it is part of the file name, as the
    // office side expects), the name and ".bmp".
    static QString embeddedPicturePath(const QString& name);
    // The status file: "UP" or "NO", no line end.
    static QString oleStatusPath();
    // The selected page as the embedded object's BMP picture at the export
    // resolution, white and cropped as the window crops pictures. False
    // without a selected page or when the file cannot be written (nothing is
    // reported: the office program only looks for the file).
    virtual bool writeBitmap();
    // Writes "UP" when `updated`, else "NO"; silent when the file cannot be
    // written.
    void writeOLEStatus(bool updated);
    // Exit status of a start-up whose embedded-object name is refused, and
    // of an OLEUPDATE that wrote no picture.
    static constexpr int EmbeddedNameRefused = 2;
    static constexpr int EmbeddedPictureNotWritten = 1;

    // Office template installation (RyMainWindowTemplates.cpp): the Word
    // macro templates that start the office link, in the order they are
    // copied (file names, ".dotm").
    static const QStringList& wordTemplateNames();
    // Where they are copied from: the folder above the program's folder,
    // ending with "/".
    static QString wordTemplateSourceFolder();
    // Word's data folder in the user's documents folder
    // (userDirectory()), ending with "/".
    static QString wordDataFolder();
    // Where they are copied to: the subfolder of wordDataFolder() named
    // "Startup" in any letter case, else its last subfolder by name (Word
    // translates the name); empty without a subfolder. Ends with "/".
    static QString wordStartupFolder();
    // The focus step waits for the application to have been without the
    // keyboard focus for more than this, in milliseconds.
    static constexpr qint64 FocusAwayMilliseconds = 1000;
    // The most of the hand-over file that is read, in bytes.
    static constexpr qint64 HandOverMaxBytes = 65536;

    // Help documents, web pages and the update check
    // (app/RyMainWindowEvents.cpp). The help documents lie in the
    // application's folder, written "%APP%"; the Help menu offers each only
    // when it exists at start-up.
    static constexpr const char* HelpDocument = "%APP%/RyGraphHelp.html";
    static constexpr const char* ManualDocument = "%APP%/RyGraphManual.pdf";
    static constexpr const char* WhatsNewDocument = "%APP%/RyGraphWhatsNew.pdf";
    static constexpr const char* QuickReferenceDocument = "%APP%/RyGraphQuickReference.pdf";
    static constexpr const char* NewsletterPage = "https://www.malvor.com/newsletter.php";
    static constexpr const char* EmailTutorialsPage = "https://www.malvor.com/emailtutes.php";
    // Opens `address` with the desktop services. Every "%APP%" (letter case
    // significant) becomes the application's folder; an absolute path
    // becomes a file address, anything else is read as a web address. With
    // `mustExist` only a file or folder that exists is opened. Nothing is
    // reported.
    void loadURL(const QString& address, bool mustExist);
    // Whether the file or folder exists, "%APP%" replaced as in loadURL.
    static bool fileExists(QString path);
    // The weekly update check that start-up runs; owned by the window.
    RyUpdateChecker* updateChecker() const { return m_updateChecker; }

public slots:
    // Opens the companion document of the office document `path` (Word's
    // doubled file name "/a/R.docx/R.docx" and line feeds are cleaned away;
    // a path ending in ".ryg" is its own companion), or creates it with one
    // empty page. A missing office document is reported and changes
    // nothing; so does a Cancel in the save question. The connected product
    // is left to the caller. True when the companion is the document.
    virtual bool openRelatedFile(QString path);
    // The connect commands: Word, PowerPoint, Pages and Keynote through
    // their scripts, OneNote and LibreOffice without one, a file of the
    // user's choice, and the Connect button, which repeats the Connect
    // menu's default entry. Each asks the save question first and stops on
    // Cancel. A successful connect makes its product the default connection
    // (settings key `defaultConnect`).
    virtual void connectToFile();
    virtual void connectToWord();
    virtual void connectToPowerpoint();
    virtual void connectToOneNote();
    virtual void connectToPages();
    virtual void connectToKeynote();
    virtual void connectToLibreMath();
    // The MathML and LaTeX connections do nothing in this program.
    virtual void connectToMathML();
    virtual void connectToLatex();
    virtual void connectToOther();
    // Not connected any more; the document stays what it is.
    virtual void connectBreak();
    // Shows the associated document's folder; only beeps when not connected.
    virtual void openConnectedFolder();
    // The return step: the selected page's picture to the office program
    // (Word through the file wordReturnPicturePath(), the others through the
    // clipboard, OneNote on white), its return script, a connected document
    // saved, and the window sent behind the others. Without a selected page
    // it only beeps.
    // In embedded-object mode: the document saved when connected, the
    // picture written, "UP" (or "NO" without a picture) and the process
    // ends with status 0.
    virtual void greenTick();
    // The picture part of greenTick(); nothing without a selected page.
    virtual void greenTickCopy();
    // Copies the selected page as Copy does and sends the window back. In
    // embedded-object mode: "NO", and the process ends with status 0;
    // neither the picture nor the document is written.
    virtual void redCross();
    // The application's focus signal: the focus step runs when the focus
    // comes back after more than FocusAwayMilliseconds away.
    virtual void focusChanged(QWidget* old, QWidget* now);
    // A page moves the focus itself; only logged.
    virtual void suspendFocusIn();

signals:
    // At the end of every focus step.
    void clearClipboard();

protected:
    // The focus step (see _focusIn in RyMainWindowOffice.cpp).
    virtual void _focusIn();
    // Sends the window behind the other windows.
    virtual void _lowerWindow();
    // Outside embedded-object mode a close request stores the window's
    // geometry and state (also when it is then cancelled) and asks the save
    // question; in embedded-object mode the window stays and the green tick
    // hands the picture back and ends the process.
    void closeEvent(QCloseEvent* event) override;
    // The selected page renders anew at the new size.
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Ends the process at once with `status`: no destructor, close event or
    // settings flush runs (the embedded-object mode's end; the algebra
    // co-process ends at the end of its input). Tests record it instead.
    virtual void _endProcess(int status);
    // The connected product becomes the default connection.
    void _saveDefaultConnect();

private:
    // loadFile without the message: the file becomes the current file when
    // read; false when refused (whatever was read stays).
    bool _readDocument(const QString& fileName);
    // Whether there is a document to save: Close leaves none.
    bool _hasPages() const;
    // A script connect: `script` hands the office document over, `product`
    // is the code it sets, `action` becomes the Connect menu's default.
    void _scriptConnect(
        void (*script)(const RyOfficeHandler& office), int product, QAction* action, bool activate);
    // The companion document just opened is connected and saved with the
    // connected product.
    void _connectCompanion();
    // The save question of a connect, asked once per command.
    bool _askBeforeConnecting();
    // `action` becomes the Connect menu's default and names the button.
    void _setDefaultConnectAction(QAction* action);

    // When the application last lost the keyboard focus.
    RyStopwatch m_focusAwayClock;
    // Set while a connect command runs whose save question was answered.
    bool m_saveQuestionAnswered = false;

protected:
    virtual void createActions() = 0;
    virtual void createToolbar() = 0;
    virtual void createMenu() = 0;
    virtual void createShortCuts() = 0;
    // Creates the document into m_document.
    virtual void createGraphics() = 0;
    virtual void focusInExtraProcessing() = 0;
    virtual void updateMainToolbar() = 0;
    virtual void createConnections();
    virtual void _createScrollArea();

    // The standard commands, in their fixed order; reads the check mark of
    // "Check for Updates".
    void createStandardActions();
    // The film strip and its bottom bar "Graphs" (hidden, 82 pixels high),
    // and the hidden "Connect" bar.
    void createStandardToolbars();
    // The menus File, Edit, Tools, Resources, Help with the Save As and
    // Connect submenus; `cutAndPaste` also places Cut and Paste in Edit,
    // `unused` is passed on and not read.
    void createStandardMenu(bool cutAndPaste, bool unused);
    virtual void addMenuActions(bool cutAndPaste, bool unused);
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // After every Undo and Redo that reached a page.
    void undoRedoCalled();

public slots:
    // Repaints the central widget, or the window without one yet.
    virtual void update();
    // The edit commands act on the selected page; without one they do
    // nothing and emit nothing.
    virtual void editSelectAll();
    virtual void editUndo();
    virtual void editRedo();
    virtual void runInterview();
    virtual void rerunInterview();
    virtual void newGraphic() = 0;
    virtual void newCopyGraphic() = 0;
    virtual void toolsPreferences() = 0;
    // Opens the embedded document at start-up (modes 1, 2 and 4): OLEEDIT
    // loads an existing one; OLEUPDATE loads it, writes the picture and ends
    // the process (status 0, or 1 without a picture); otherwise, or when it
    // is missing or refused, a new one-page document is saved under its
    // name. The document is then connected: every change is saved into it.
    virtual void openOLEFile();
    // Copies wordTemplateNames() from wordTemplateSourceFolder() into
    // wordStartupFolder(); without a startup folder nothing is touched.
    // With `replace` older copies are removed first and every failed
    // removal or copy is reported in one message; without it an older
    // copy stays and nothing is reported. A template missing from the
    // installation is skipped.
    virtual void copyWordTemplateFileToUserProfile(bool replace);
    // The update checker's check; start-up passes false (the weekly rule),
    // a call without argument forces the request.
    virtual void checkForUpdates(bool force = true);
    // The about box, modal, built anew each time.
    void about();

    // The film strip selected `page`: the page left behind remembers the
    // window's geometry, the document selects `page`, which records its
    // index, and the window takes the size `page` remembers, as far as the
    // screen has room for it. Nothing for null.
    virtual void changeSelection(RyGraphicBase* page);
    // The film strip asks for the editor of `page`.
    virtual void editSelection(RyGraphicBase* page);
    // The film strip deleted `page`: it leaves the document and is deleted
    // (later, so that signals still on their way do not reach a dead page);
    // the film strip follows the document's new selection.
    void deleteGraphic(RyGraphicBase* page);
    void hideFilmStrip();
    void showFilmStrip();
    // The film strip's selection becomes the document's.
    void updateFilmStrip();
    // The recent-file entries from `recentFileList`.
    void updateRecentFileActions();

    // The file commands. Each command that gives up the document asks the
    // save question first and stops when it answers false. New, New Empty,
    // Open, Open Recent and Merge clear the connected state.
    virtual void fileNew();
    // New without a page (for the office link).
    virtual void fileNewEmpty();
    virtual void fileOpen();
    virtual void fileMerge();
    // True when the document was closed: its pages are deleted and the
    // connected state is cleared, so that the emptied document is never
    // saved over its companion document.
    virtual bool fileClose();
    virtual bool fileSave();
    // False when the dialog was cancelled or the file not written.
    virtual bool fileSaveAs();
    virtual void openRecentFile();
    // The save question: true when the caller may give up the document.
    // A modified document asks (Yes saves, No goes on, Cancel stops); a
    // connected document is saved in any case.
    bool ensureSaved();
    // Opens the file as the document. A refused file is never made the
    // current file: the window warns "Cannot read file", stays untitled
    // and keeps one new page. True when the file was read.
    bool loadFile(const QString& fileName);
    // Appends the file's pages; `report` tells how many in a message.
    // Returns their number.
    int mergeFile(const QString& fileName, bool report);
    // The title, the recent-file list (9 at most, most recent first) and the
    // modified flags, which it clears.
    void setCurrentFile(const QString& fileName);

    // "SVG..." of the Save As menu: the selected page as an SVG file; false
    // when no file was chosen or it could not be written (with a warning).
    virtual bool fileSaveAsSVG();
    // The image entries of the Save As menu: the selected page at the export
    // resolution in the format the sending action's data names.
    virtual void fileExport();
    // The print dialog, then printDocument.
    virtual void filePrint();
    // The selected page's picture at the copy resolution on the clipboard
    // as "PNG" and "image/png", marked by "Malvor"; nothing without a page.
    virtual void editCopy();
    // Cut and Paste do nothing in this program.
    virtual void editCut();
    virtual void editPaste();
    virtual void extractFromWordOLE();
    // The help documents and the maker's web pages, through loadURL
    // without testing that they exist.
    virtual void helpReadFile();
    virtual void helpReadPDF();
    virtual void helpReadWhatsNew();
    virtual void helpReadQuickRef();
    virtual void helpRegisterMalvorNews();
    virtual void helpRegisterEmailTutes();
    // "Check for Updates" (the toolkit has flipped its mark already):
    // stores the negation of `CheckForUpdates` and flushes it to disk.
    virtual void helpCheckForUpdates();

protected:
    // The opening action chosen by the command line, run at the end of
    // create().
    void _processParameters();
    // The window's size at start before any document is read: the geometry
    // stored at the last quit, else the first start's size.
    void _startSize(const QSettings& settings);
    void _firstStartSize();
    // Restores a block of the toolkit's saved geometry (the settings' or a
    // document's): the window where it was saved, where that is on a
    // screen, and kept whole on the screen it opens on (keepOnScreen),
    // moved and, where it must be, shrunk (never below the size the window
    // had). False, with the window left as it was, for a block the toolkit
    // does not take (none, or one stored beside a screen of another width).
    bool _restoreGeometry(const QByteArray& geometry);
    // Takes the window's size (without its frame) a page remembers, but
    // never grows beyond the available area of the window's screen, frame
    // included: no larger than that area leaves room for (or than the
    // window is already), and moved back inside it where it would reach
    // past an edge (keepOnScreen).
    void _takePageSize(QSize size);

    // Lets go of the document before it closes (the product window's
    // constant controller); nothing here.
    virtual void cleanUp();
    // Deletes every page and empties the film strip, without asking.
    virtual void closeDocument();
    // "Ry Graph (*.ryg)".
    static QString documentFilter();
    // The folder of the last file chosen (`lastDirectory`), else the home
    // folder; and storing the folder of a chosen file.
    static QString lastDirectory();
    static void storeLastDirectory(const QString& chosenFile);

    QString m_currentFile;
    QString m_associatedDocument;
    // Set by loadFileHelper: the last file read was refused.
    bool m_readRefused = false;

    RyGraphicCollection* m_document = nullptr; // owned
    QWidget* m_centralWidget = nullptr;
    RyFilmStrip* m_filmStrip = nullptr;
    QToolBar* m_filmStripToolbar = nullptr;
    QToolBar* m_connectToolbar = nullptr; // owned, never shown
    QString m_secondArgument;
    int m_embeddedObjectMode = NotEmbedded;
    bool m_picturesOnly = false;
    int m_connectedProduct = NotConnected;
    int m_defaultConnection = NotConnected;
    bool m_connected = false;
    bool m_cropPictures = true;
    bool m_useScrollArea = false;

    QAction* m_addGraphicAction = nullptr;
    QAction* m_addCopyAction = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_mergeAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_greenTickAction = nullptr;
    QAction* m_redCrossAction = nullptr;
    QAction* m_connectAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_helpFileAction = nullptr;
    QAction* m_manualAction = nullptr;
    QAction* m_quickReferenceAction = nullptr;
    QAction* m_whatsNewAction = nullptr;
    QAction* m_newsletterAction = nullptr;
    QAction* m_tutorialsAction = nullptr;
    QAction* m_checkForUpdatesAction = nullptr;
    QAction* m_integrateWordAction = nullptr;
    QAction* m_connectWordAction = nullptr;
    QAction* m_connectPowerpointAction = nullptr;
    QAction* m_connectOneNoteAction = nullptr;
    QAction* m_connectPagesAction = nullptr;
    QAction* m_connectKeynoteAction = nullptr;
    QAction* m_connectLibreAction = nullptr;
    QAction* m_connectMathMLAction = nullptr;
    QAction* m_connectLatexAction = nullptr;
    QAction* m_connectOtherAction = nullptr;
    QAction* m_breakConnectionAction = nullptr;
    QAction* m_openFolderAction = nullptr;
    QAction* m_convertOleAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_rerunInterviewAction = nullptr;
    QAction* m_saveAsSvgAction = nullptr;
    QAction* m_recentSeparator = nullptr;
    QVector<QAction*> m_saveAsActions;
    QVector<QAction*> m_recentFileActions;

    QMenu* m_saveAsMenu = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_resourcesMenu = nullptr;
    QMenu* m_connectMenu = nullptr;

private:
    // An action of the window: `text` translated in the context of
    // QMainWindow, the icon from the resources when `icon` is given.
    QAction* _action(const char* text, const char* icon = nullptr);
    // OLEUPDATE, a plain name and its embedded document present.
    static bool _picturesOnlyStart(const QStringList& arguments);

    QStringList m_arguments;
    RyUpdateChecker* m_updateChecker = nullptr; // child of the window
    // Never empty: the dialogs by default.
    MessageQuestion m_messageQuestion;
    FileNameQuestion m_fileNameQuestion;
    RyOfficeHandler m_officeHandler; // empty: the program's own layer
    RyShowFolderHandler m_showFolder; // empty: the desktop's file manager
    // The window's answer to the beeps asked inside it; a child of the
    // window, which deletes it.
    RyBeepAnswer* m_beepAnswer = new RyBeepAnswer(this, RyBeepHandler());
};
