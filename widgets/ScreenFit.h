#pragma once

// Windows that fit the screen they open on. A classroom projector often
// shows 1024 x 768 pixels or fewer: a dialog taller or wider than the free
// area of its screen would put OK and Cancel out of reach.

#include <QScrollArea>

class QWidget;
class QWizard;

// Sizes the window as its layout asks, but no larger than the free area of
// its screen (the screen under its parent, else the one it stands on),
// with room for the frame and title bar the window manager adds, and moves
// it so that the whole frame lies in that area. Content that does not fit
// is left to the window's scroll areas (RyPageScroller).
void fitToScreen(QWidget* window);

// Gives a window the size `wanted` (without its frame) and keeps it whole
// on the free area of its screen: no larger than that area leaves room for
// (or than `kept`, a size the user gave it), and moved back in across each
// edge it would pass (where it is still larger than the area, it stays
// where it is along that side). For a window restored to where and how
// large it was beside
// another screen: a document saved on a 4K screen, opened on a projector.
// A maximised or full-screen window is left as it is.
void keepOnScreen(QWidget* window, QSize wanted, QSize kept);

// Makes the wizard, each time it is shown, as large as its largest page
// asks (a wizard otherwise takes the size of the page it shows first) and
// fits it to its screen (fitToScreen): pages that scroll (RyPageScroller)
// keep its buttons on a screen smaller than they are. What the wizard draws
// around its pages (titles, buttons) is measured as it is shown.
void fitWizardToScreen(QWizard* wizard);

// A scroll area for the pages of a dialog: it asks for the room its page
// asks for, so that the dialog opens at its full size where the screen has
// room and scrolls the page only where it has not.
class RyPageScroller : public QScrollArea
{
public:
    explicit RyPageScroller(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
