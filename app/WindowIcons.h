#pragma once

#include <QIcon>

class QString;

// Registers the main window's icons (":/Toolbar/Resources/...",
// ":/RyFilmStrip/...", ":/RyGraph5/RyGraph.png"), which live in a static
// library and so are not registered by themselves. Safe to call repeatedly.
void initWindowIcons();

// The icon of a picture file, decoded when it is first asked for a size or
// a picture (when the button, menu or window that shows it is first laid out
// or painted), not when it is made. Pictures read alike to
// QIcon(fileName); a window that is never shown never decodes its icons.
QIcon lazyIcon(const QString& fileName);
