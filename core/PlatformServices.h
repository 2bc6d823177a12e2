#pragma once

// What the program asks of the desktop it runs on, behind one replaceable
// hook, so that tests can record the requests instead of acting on them.
// Paths are handed to the desktop as file URLs (data), never placed inside a
// script or a shell command.

#include <QString>
#include <QUrl>

#include <functional>

// Shows a folder in the user's file manager; true when the request was handed
// to the desktop. Must return without waiting for the file manager.
using RyShowFolderHandler = std::function<bool(const QUrl& folder)>;

// Installs a handler in place of the desktop's; an empty handler brings the
// desktop's back. Returns the handler that was in force (empty for the
// desktop's).
RyShowFolderHandler setShowFolderHandler(RyShowFolderHandler handler);

// Shows the folder at `folderPath` (made absolute against the working folder).
// False for an empty path, or when the desktop refused.
bool showFolderOnDesktop(const QString& folderPath);

// Sounds the system beep, the program's answer to a command that has nothing
// to act on (Undo with nothing to undo).
using RyBeepHandler = std::function<void()>;

// Installs a handler in place of the desktop's beep; an empty handler brings
// the desktop's back. Returns the handler that was in force.
RyBeepHandler setBeepHandler(RyBeepHandler handler);

void systemBeep();
