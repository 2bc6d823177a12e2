/*
 * Has the root list write MathML with one mml:mrow as its wrapper.
 */
#include "equation/RyEquation6.h"

QString RyEquation6::GetMathML() const
{
    return rootList.GetMathML(QStringLiteral("<mml:mrow>"), QStringLiteral("</mml:mrow>"), equationOptions);
}
