/*
 * Keeps one program-wide set of number-field operations in a function-local static, which starts
 * with null pointers and is replaced as a whole.
 */
#include "equation/options/OptionNumberFields.h"

namespace
{

RyOptionNumberFields& installed()
{
    static RyOptionNumberFields fields;
    return fields;
}

} // namespace

RyOptionNumberFields setOptionNumberFields(const RyOptionNumberFields& fields)
{
    const RyOptionNumberFields previous = installed();
    installed() = fields;
    return previous;
}

const RyOptionNumberFields& optionNumberFields()
{
    return installed();
}
