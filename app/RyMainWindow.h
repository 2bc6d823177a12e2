#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class RyGraphicCollection;
class RyGraphicBase;

// The generic main window: owns the document, reads the command line and
// builds the window in a fixed order in create(). A product window supplies
// the document kind, its actions, shortcuts, menus and toolbars and the
// first page through the pure operations.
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
    // 0 off, 1 new object, 2 edit object, 4 update object.
    int embeddedObjectMode() const { return m_embeddedObjectMode; }
    QString secondArgument() const { return m_secondArgument; }
    // The major version, the number in front of the first point of the
    // application version.
    static int majorVersion();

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

signals:
    // After every Undo and Redo that reached a page.
    void undoRedoCalled();

public slots:
    // The edit commands act on the selected page; without one they do
    // nothing and emit nothing.
    virtual void editSelectAll();
    virtual void editUndo();
    virtual void editRedo();
    virtual void runInterview();
    virtual void rerunInterview();
    virtual void newGraphic() = 0;
    virtual void openRelatedFile(QString path);
    virtual void openOLEFile();
    virtual void copyWordTemplateFileToUserProfile(bool quiet);
    virtual void checkForUpdates(bool force);
    // The about box, modal, built anew each time.
    void about();

protected:
    // The opening action chosen by the command line, run at the end of
    // create().
    void _processParameters();
    virtual void _focusIn();

    RyGraphicCollection* m_document = nullptr; // owned
    QWidget* m_centralWidget = nullptr;
    QString m_secondArgument;
    int m_embeddedObjectMode = 0;
    bool m_cropPictures = true;
    bool m_useScrollArea = false;

private:
    QStringList m_arguments;
};
