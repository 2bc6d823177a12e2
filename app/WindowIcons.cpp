/*
 * Registers the icon resources and hands out icons that load their file on first use. lazyIcon
 * wraps a path in a LazyIconEngine, and whatever Qt then asks of the icon passes through the
 * private icon() method, which builds the real QIcon once and keeps it. The resources must be
 * registered before an icon with a path among them is first used, not before it is created.
 */
#include "app/WindowIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QString>
#include <QtGlobal>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void registerWindowIcons()
{
    Q_INIT_RESOURCE(RyWindowIcons);
}

void initWindowIcons()
{
    // A function-local static is initialised once, so repeated calls to initWindowIcons register
    // nothing again.
    static const bool registered = [] {
        registerWindowIcons();
        return true;
    }();
    Q_UNUSED(registered);
}

namespace
{

// Answers every question through QIcon(fileName), made on the first one.
// Copies (QIcon detaches by cloning its engine) share nothing: each decodes
// its file again once it is asked.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString& fileName)
        : m_fileName(fileName)
    {
    }

    // Takes over the current state, including a QIcon that is already built and anything added to
    // it. A clone made before the first use starts unloaded and builds its own.
    QIconEngine* clone() const override
    {
        auto* copy = new LazyIconEngine(m_fileName);
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }

    QString key() const override { return QStringLiteral("RyLazyIconEngine"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The engine interface passes no alignment, so the picture is centred in the rectangle.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        // Going through icon() loads the file first. The addition thus joins the file's own
        // pictures and is not overwritten by a later load.
        icon().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }

    QString iconName() const override { return icon().name(); }

    // Qt sends some queries through this one function. The id decides what data points to: an
    // argument struct, a QString or a bool, so each cast must match its case.
    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto& argument = *static_cast<QIconEngine::AvailableSizesArgument*>(data);
            argument.sizes = icon().availableSizes(argument.mode, argument.state);
            break;
        }
        case QIconEngine::IconNameHook:
            *static_cast<QString*>(data) = icon().name();
            break;
        // Even the question whether the icon is null builds it, because only the real icon knows
        // the answer.
        case QIconEngine::IsNullHook:
            *static_cast<bool*>(data) = icon().isNull();
            break;
        default:
            // Other ids go to the base class, which keeps Qt's default handling for them.
            QIconEngine::virtual_hook(id, data);
            break;
        }
    }

private:
    // Const because const queries such as iconName need it too, hence the mutable members. The
    // separate flag, rather than a null check on m_icon, means that a file yielding no picture is
    // not tried again on every query.
    QIcon& icon() const
    {
        if (!m_loaded) {
            m_icon = QIcon(m_fileName);
            m_loaded = true;
        }
        return m_icon;
    }

    QString m_fileName;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

} // namespace

QIcon lazyIcon(const QString& fileName)
{
    // The QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new LazyIconEngine(fileName));
}
