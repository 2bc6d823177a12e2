#pragma once

// What the program asks of the desktop it runs on: a folder shown in the
// file manager and the system beep. Each request goes to the handler the
// window that asks it gives, and to the desktop's own way without one, so
// that tests can record the requests instead of acting on them. Paths are handed to the desktop as
// file URLs (data), never placed inside a script or a shell command.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Shows a folder in the user's file manager; true when the request was handed
// to the desktop. Must return without waiting for the file manager.
using RyShowFolderHandler = std::function<bool(const QUrl& folder)>;

// Shows the folder at `folderPath` (made absolute against the working folder)
// through `showFolder`, or through the desktop when that is empty. False for
// an empty path, or when the request was refused.
bool showFolderOnDesktop(const QString& folderPath, const RyShowFolderHandler& showFolder);

using RyBeepHandler = std::function<void()>;

// Answers the system beeps asked from the object it is a child of, from the
// widgets inside that object and from the dialogs they own: the window gives
// its handler this way (RyMainWindow::setBeepHandler), as it gives its
// show-folder handler, and a test gives one to the page or dialog whose
// beeps it counts. Owned by that object, as its child; an empty handler
// leaves the desktop's beep.
class RyBeepAnswer : public QObject
{
public:
    RyBeepAnswer(QObject* owner, RyBeepHandler handler);

    RyBeepHandler handler;
};

// An object that stands in another without being its child, such as a page
// in the collection that shows it: beeps asked from it, or from the dialogs
// it owns, go on to that owner where it has no answer of its own.
class RyBeepOwned
{
public:
    virtual ~RyBeepOwned() = default;
    // The object the beeps go on to; null for none.
    virtual const QObject* beepOwner() const = 0;
};

// Sounds the system beep, the program's answer to a command that has nothing
// to act on (Undo with nothing to undo), asked from `from` (the page or
// dialog of the command): through the RyBeepAnswer of the nearest of `from`
// and the objects that own it (its parents, and the owner of an object that
// is RyBeepOwned), or the desktop's beep where none has one.
void systemBeep(const QObject* from);
