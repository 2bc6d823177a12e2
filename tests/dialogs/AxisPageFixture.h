#pragma once

// What the tests of the axes, scales and grid pages share: one page, 2D or
// 3D, over factory option records of its own, its controls found by name,
// and the records as documents hold them.

#include "canvas/RyGraphWidget.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionSpace3D.h"
#include "widgets/RyPropertiesPage.h"

#include <QByteArray>
#include <QDataStream>
#include <QListWidget>
#include <QStringList>
#include <QVector>

#include <memory>
#include <type_traits>

// `record` written to a data stream as a document writes it.
template <class Record> QByteArray documentBytes(const Record& record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << record;
    return bytes;
}

// Page2D edits the plane options, Page3D the space options; both have
// updateAxes().
template <class Page2D, class Page3D> class AxisPageFixture
{
public:
    explicit AxisPageFixture(bool in3D, bool bound = true)
        : m_in3D(in3D)
    {
        resetRecords();
        if (in3D) {
            RyOptionSpace3D* space = bound ? &m_space : nullptr;
            // A page that reads typed limits follows the page's angle unit,
            // which the plane options hold.
            if constexpr (std::is_constructible_v<Page3D, RyOptionSpace3D*, const qint32*>)
                m_page.reset(new Page3D(space, bound ? &m_plane.AngleSystem : nullptr));
            else
                m_page.reset(new Page3D(space));
        } else
            m_page.reset(new Page2D(bound ? &m_plane : nullptr));
    }

    // The factory records again, as a new fixture holds them; the page
    // stays bound to them and shows them at the next fill().
    void resetRecords()
    {
        m_plane = RyOptionPlane5();
        m_plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
        m_space = RyOptionSpace3D();
        m_space.Initialise(PT_SPACE, QStringLiteral("Space"));
    }

    bool in3D() const { return m_in3D; }
    RyPropertiesPage* page() const { return m_page.get(); }
    RyOptionPlane5& plane() { return m_plane; }
    RyOptionSpace3D& space() { return m_space; }

    // The axes the page edits, x first.
    QVector<RyOptionAxis5*> axes()
    {
        if (m_in3D)
            return { &m_space.xAxisOptions, &m_space.yAxisOptions, &m_space.zAxisOptions };
        return { &m_plane.xAxisOptions, &m_plane.yAxisOptions };
    }
    QStringList axisNames() const
    {
        return m_in3D ? QStringList { "x", "y", "z" } : QStringList { "x", "y" };
    }

    void fill() { m_page->updateWidgets(); }
    void writeBack() { m_page->update(); }
    void updateAxes()
    {
        if (m_in3D)
            static_cast<Page3D*>(m_page.get())->updateAxes();
        else
            static_cast<Page2D*>(m_page.get())->updateAxes();
    }

    template <class T> T* control(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // The record as documents hold it.
    QByteArray recordBytes() const { return m_in3D ? documentBytes(m_space) : documentBytes(m_plane); }

private:
    bool m_in3D;
    RyOptionPlane5 m_plane;
    RyOptionSpace3D m_space;
    std::unique_ptr<RyPropertiesPage> m_page;
};

// The option record of a graph page that the pages of the given dimension
// edit, as a document holds it.
inline QByteArray liveOptionBytes(RyGraphWidget& page, bool in3D)
{
    return in3D ? documentBytes(page.graphOptions().spaceOptions)
                : documentBytes(page.graphOptions().planeOptions);
}

// Selects the page `title` in the page list of a properties dialog, as a
// click does; false when the list does not hold it exactly once.
inline bool selectDialogPage(QWidget& dialog, const QString& title)
{
    auto* tree = dialog.findChild<QListWidget*>(QStringLiteral("tree"));
    const QList<QListWidgetItem*> items
        = tree ? tree->findItems(title, Qt::MatchExactly) : QList<QListWidgetItem*>();
    if (items.size() != 1)
        return false;
    tree->setCurrentItem(items.first());
    return true;
}
