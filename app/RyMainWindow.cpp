#include "app/RyMainWindow.h"

#include "app/RyAboutDialog.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <cstdlib>

RyMainWindow::RyMainWindow(QWidget* parent, Qt::WindowFlags flags, bool useScrollArea)
    : QMainWindow(parent, flags)
    , m_useScrollArea(useScrollArea)
    , m_arguments(QCoreApplication::arguments())
{
}

RyMainWindow::~RyMainWindow()
{
    if (m_document) {
        m_document->deleteAll();
        // The document may still be the central widget, which the window
        // would delete again.
        if (centralWidget() == m_document)
            takeCentralWidget();
        delete m_document;
    }
}

int RyMainWindow::majorVersion()
{
    return QCoreApplication::applicationVersion().section(QLatin1Char('.'), 0, 0).toInt();
}

bool RyMainWindow::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

void RyMainWindow::create()
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("malvor.com"));
    // The version first: the name carries its major number.
    QCoreApplication::setApplicationVersion(versionString());
    QCoreApplication::setApplicationName(
        QLatin1String(ProductName) + QLatin1Char(' ') + RyC(majorVersion(), 0));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    if (m_arguments.size() >= 2) {
        const QString first = m_arguments.at(1).toUpper();
        if (first == QLatin1String("OLENEW"))
            m_embeddedObjectMode = 1;
        else if (first == QLatin1String("OLEEDIT"))
            m_embeddedObjectMode = 2;
        else if (first == QLatin1String("OLEUPDATE"))
            m_embeddedObjectMode = 4;
        if (first == QLatin1String("WORD")) {
            copyWordTemplateFileToUserProfile(true);
            std::exit(0);
        }
        if (m_arguments.size() >= 3)
            m_secondArgument = m_arguments.at(2);
    }

    createGraphics();
    createActions();
    createShortCuts();
    if (!m_centralWidget)
        m_centralWidget = m_document;
    m_document->setGeometry(100, 100, 300, 300);
    setCentralWidget(m_centralWidget);
    createMenu();
    createToolbar();
    createConnections();
    checkForUpdates(false);
    _createScrollArea();
    _processParameters();
}

void RyMainWindow::_processParameters()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings settings;
    if (m_arguments.size() < 2) {
        restoreGeometry(settings.value(QStringLiteral("mainWindowGeometry")).toByteArray());
        setWindowState(Qt::WindowStates(settings.value(QStringLiteral("mainWindowState2"), 0).toInt())
            & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        newGraphic();
    } else if (m_embeddedObjectMode != 0) {
        openOLEFile();
        m_document->repaint();
    } else {
        // The second argument names a file of the temporary folder; anything
        // that could reach outside it is not used.
        if (m_arguments.size() < 3 || isPlainFileName(m_secondArgument))
            QFile::remove(tempDirectory() + m_secondArgument + QStringLiteral("temp"));
        openRelatedFile(m_arguments.at(1));
        m_document->repaint();
        _focusIn();
    }
}

void RyMainWindow::editSelectAll()
{
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr)
        page->selectAll();
}

void RyMainWindow::editUndo()
{
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr) {
        page->Undo();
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

void RyMainWindow::createConnections() { }

void RyMainWindow::_createScrollArea() { }

void RyMainWindow::runInterview() { }

void RyMainWindow::rerunInterview() { }

void RyMainWindow::openRelatedFile(QString) { }

void RyMainWindow::openOLEFile() { }

void RyMainWindow::copyWordTemplateFileToUserProfile(bool) { }

void RyMainWindow::checkForUpdates(bool) { }

void RyMainWindow::_focusIn() { }

void RyMainWindow::about()
{
    RyAboutDialog dialog(nullptr);
    dialog.exec();
}
