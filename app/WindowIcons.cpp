#include "app/WindowIcons.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void registerWindowIcons()
{
    Q_INIT_RESOURCE(RyWindowIcons);
}

void initWindowIcons()
{
    static const bool registered = [] {
        registerWindowIcons();
        return true;
    }();
    Q_UNUSED(registered);
}
