/*
 * Converts the root list to LaTeX with no text around it.
 */
#include "equation/RyEquation6.h"

QString RyEquation6::GetLatex() const
{
    return rootList.GetLatex(QString(), QString(), equationOptions);
}
