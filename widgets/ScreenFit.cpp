#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace
{

// The screen a window opens on: its parent's, else the one under its
// centre, else the first.
QScreen* screenOf(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget())
        if (QScreen* screen = QGuiApplication::screenAt(parent->window()->frameGeometry().center()))
            return screen;
    if (QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// What the window manager adds around the window: known once the window is
// on the screen with its frame; before, a title bar and thin borders as the
// style draws them.
QMargins frameAround(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && outer != inner)
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    const QStyle* style = window->style();
    const int border = std::max(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window), 4);
    const int title = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 24);
    return QMargins(border, title + border, border, border);
}

} // namespace

void fitToScreen(QWidget* window)
{
    if (!window)
        return;
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = frameAround(window);
    const QSize room = free.size().shrunkBy(frame);
    QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(window->size());
    // A page cut short in height scrolls: its scroll bar wants room beside
    // it, or the page would scroll sideways too.
    if (wanted.height() > room.height())
        wanted.rwidth() += window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize size = wanted.boundedTo(room);
    if (size != window->size())
        window->resize(size);
    // The whole frame within the free area, as near as it can stand to
    // where it was placed.
    const QRect outer(window->pos(), size.grownBy(frame));
    const int left
        = std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() + 1 - outer.width()));
    const int top
        = std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        window->move(left, top);
}

RyPageScroller::RyPageScroller(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize RyPageScroller::sizeHint() const
{
    // QScrollArea bounds its hint to a few dozen lines of text; a dialog's
    // page asks for all the room it needs.
    const QWidget* page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return page->sizeHint().expandedTo(page->minimumSizeHint()) + QSize(frame, frame);
}
