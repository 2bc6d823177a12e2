#pragma once

// Registers the main window's icons (":/Toolbar/Resources/...",
// ":/RyFilmStrip/...", ":/RyGraph5/RyGraph.png"), which live in a static
// library and so are not registered by themselves. Safe to call repeatedly.
void initWindowIcons();
