/*
 * Registers each picture bundle on the first call, through the initializer of a function-local
 * static. Q_INIT_RESOURCE does not work inside a namespace, so both functions stay global.
 */
#include "equation/options/OptionPictures.h"

#include <QtGlobal>

void initOptionPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyOptionPictures);
        return true;
    }();
    Q_UNUSED(registered);
}

void initInterviewPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyInterviewPictures);
        return true;
    }();
    Q_UNUSED(registered);
}
