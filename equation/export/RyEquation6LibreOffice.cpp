/*
 * Converts the root list to LibreOffice formula text, adding no wrapper.
 */
#include "equation/RyEquation6.h"

QString RyEquation6::GetLibreOffice() const
{
    return rootList.GetLibreOffice(QString(), QString(), equationOptions);
}
