#pragma once

// What the program asks of the desktop it runs on: a folder shown in the
// file manager and the system beep. Each request goes to the handler its
// owner gives (the window's for the folder, the beep handling alive for the
// beep), and to the desktop's own way without one, so that tests can record
// the requests instead of acting on them. Paths are handed to the desktop as
// file URLs (data), never placed inside a script or a shell command.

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

// Sounds the system beep, the program's answer to a command that has nothing
// to act on (Undo with nothing to undo): through the handler of the
// RyBeepHandling made last of those alive, or the desktop's beep without one.
void systemBeep();

using RyBeepHandler = std::function<void()>;

// While it lives, the system beep calls its handler instead of sounding (an
// empty handler leaves the desktop's beep); when it goes, the one in force
// before comes back. Owned by whoever answers the beeps, such as a test that
// counts them, which makes one in init().
class RyBeepHandling
{
public:
    explicit RyBeepHandling(RyBeepHandler handler);
    ~RyBeepHandling();
    RyBeepHandling(const RyBeepHandling&) = delete;
    RyBeepHandling& operator=(const RyBeepHandling&) = delete;

private:
    friend void systemBeep();

    RyBeepHandler m_handler;
    // The handling in force before this one was made, while it lives; null
    // for the first.
    RyBeepHandling* m_before = nullptr;
};
