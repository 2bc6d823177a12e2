#pragma once

#include "annotation/RyAnnotationList.h"
#include "canvas/RyOverlayKinds.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <iterator>

class QMenu;
class RyGraphWidget;

// What a page's input controller reaches above the graph library: the
// dialogs that edit the page's functions, overlays and annotations, the
// runner of its context menus and the notice of a creation tool. The window
// that shows the page owns one set for all its pages and installs the
// dialogs into it (app/DialogEditors.h); a page outside a window, and a
// window whose program installed nothing (as in the tests), has empty ones.
// Each is a copy taken at the moment it runs, so an editor that replaces
// itself while it runs keeps running.
struct RyPageEditors {
    // The function editor: runs the graph properties dialog on `page` with
    // the first key for its quick-entry page, and answers whether the user
    // accepted it (the dialog has then copied its options and functions into
    // the page). Empty: "Edit Graph" and the right click on an empty spot
    // open nothing.
    using FunctionEditor = std::function<bool(RyGraphWidget* page, const QString& firstKey)>;
    FunctionEditor functionEditor;

    // The properties dialog of each overlay kind, indexed by RyOverlayKind
    // (see RyOverlayEditor); a kind without one opens nothing.
    RyOverlayEditor overlayEditors[std::size(AllOverlayKinds)];
    RyOverlayEditor& overlayEditor(RyOverlayKind kind) { return overlayEditors[static_cast<int>(kind)]; }
    const RyOverlayEditor& overlayEditor(RyOverlayKind kind) const
    {
        return overlayEditors[static_cast<int>(kind)];
    }

    // The annotation editor (RyAnnotationList::Edit); empty: none.
    RyAnnotationList::AnnotationEditor annotationEditor;

    // Runs a context menu at a global screen position until it closes; a
    // chosen entry runs its command before the runner returns. Empty: the
    // menu runs modally (QMenu::exec). Tests read the entries and trigger
    // one, so no test waits in a menu.
    using MenuRunner = std::function<void(QMenu& menu, QPoint global)>;
    MenuRunner menuRunner;

    // How the window says why a creation tool made nothing where it was
    // pressed (a curve of a kind the tool does not take): `text` is the
    // reason, one or two sentences. Empty: the system beep sounds.
    using ToolNotice = std::function<void(RyGraphWidget* page, const QString& text)>;
    ToolNotice toolNotice;
};
