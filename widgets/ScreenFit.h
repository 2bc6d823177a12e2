#pragma once

// Windows that fit the screen they open on. A classroom projector often
// shows 1024 x 768 pixels or fewer: a dialog taller or wider than the free
// area of its screen would put OK and Cancel out of reach.

#include <QScrollArea>

class QWidget;

// Sizes the window as its layout asks, but no larger than the free area of
// its screen (the screen under its parent, else the one it stands on),
// with room for the frame and title bar the window manager adds, and moves
// it so that the whole frame lies in that area. Content that does not fit
// is left to the window's scroll areas (RyPageScroller).
void fitToScreen(QWidget* window);

// A scroll area for the pages of a dialog: it asks for the room its page
// asks for, so that the dialog opens at its full size where the screen has
// room and scrolls the page only where it has not.
class RyPageScroller : public QScrollArea
{
public:
    explicit RyPageScroller(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
