#include "widgets/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWizard>

#include <algorithm>

namespace
{

// The screen a window opens on: its parent's, else the one under its
// centre, else the one the window system put it on, else the first.
QScreen* screenOf(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget())
        if (QScreen* screen = QGuiApplication::screenAt(parent->window()->frameGeometry().center()))
            return screen;
    if (QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center()))
        return screen;
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// The frame the window manager drew around a shown window: none where it
// draws none.
QMargins shownFrame(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
}

// What the window manager adds around the window: known once the window is
// on the screen with its frame; before, a title bar and thin borders as the
// style draws them.
QMargins frameAround(const QWidget* window)
{
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return shownFrame(window);
    const QStyle* style = window->style();
    const int border = std::max(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window), 4);
    const int title = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 24);
    return QMargins(border, title + border, border, border);
}

// Gives the window `size` and moves it, as near as it can stand to where it
// was placed, so that its whole frame lies within `free`. Along a side where
// the frame is larger than `free`, its top-left corner goes to the area's
// corner, or with `stayWhereLarger` the window stays where it is there.
void placeWithin(QWidget* window, const QRect& free, const QMargins& frame, QSize size, bool stayWhereLarger)
{
    if (size != window->size())
        window->resize(size);
    const QRect outer(window->pos(), size.grownBy(frame));
    const auto within = [stayWhereLarger](int start, int length, int freeStart, int freeLength) {
        if (length > freeLength)
            return stayWhereLarger ? start : freeStart;
        return std::clamp(start, freeStart, freeStart + freeLength - length);
    };
    const int left = within(outer.left(), outer.width(), free.left(), free.width());
    const int top = within(outer.top(), outer.height(), free.top(), free.height());
    if (left != outer.left() || top != outer.top())
        window->move(left, top);
}

// Sizes its wizard at each showing, before the window system maps it; owned
// by the wizard.
class WizardFit : public QObject
{
public:
    explicit WizardFit(QWizard* wizard)
        : QObject(wizard)
        , m_wizard(wizard)
    {
        wizard->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_wizard || event->type() != QEvent::Show || !m_wizard->currentPage())
            return false;
        QSize largest;
        for (const int id : m_wizard->pageIds())
            largest = largest.expandedTo(m_wizard->page(id)->sizeHint());
        const QSize around = m_wizard->size() - m_wizard->currentPage()->size();
        m_wizard->resize(m_wizard->size().expandedTo(largest + around));
        fitToScreen(m_wizard);
        return false;
    }

private:
    QWizard* m_wizard;
};

} // namespace

void fitWizardToScreen(QWizard* wizard)
{
    if (wizard)
        new WizardFit(wizard);
}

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
    placeWithin(window, free, frame, wanted.boundedTo(room), false);
}

void keepOnScreen(QWidget* window, QSize wanted, QSize kept)
{
    if (!window || window->isMaximized() || window->isFullScreen())
        return;
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // A shown window has the frame it has, none on a screen without a
    // window manager.
    const QMargins frame = window->isVisible() ? shownFrame(window) : frameAround(window);
    const QSize most = free.size().shrunkBy(frame).expandedTo(kept);
    // Still larger than the area only where the user made it so: it stays
    // where the user has it.
    placeWithin(window, free, frame, wanted.boundedTo(most).expandedTo(window->minimumSize()), true);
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
