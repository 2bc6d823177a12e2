/*
 * Finds a name by a linear scan, then uses its function number as the index into the facts, an
 * order the compile-time checks enforce.
 */
#include "equation/FunctionNames.h"

#include <QLatin1String>

namespace
{

constexpr bool factsInFunctionOrder()
{
    for (int i = 0; i < RyFunctionCount; ++i) {
        if (static_cast<int>(FunctionFacts[i].function) != i)
            return false;
    }
    return true;
}
static_assert(static_cast<int>(RyFunction::Atanh) + 1 == RyFunctionCount, "one code character per function");
static_assert(factsInFunctionOrder(), "the facts of a function stand at its number");

} // namespace

const RyFunctionName* findFunctionName(QStringView name)
{
    // Whole names are compared, so "asinh" never stops at "asin", whatever the order of the rows.
    for (const RyFunctionName& row : FunctionNames) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

bool powerAppliesToValue(QStringView name)
{
    const RyFunctionName* row = findFunctionName(name);
    return row && factsOf(row->function).powerOnValue;
}

const char* inverseFunctionName(QStringView name)
{
    const RyFunctionName* row = findFunctionName(name);
    // An unknown name gives null just as "abs" does, which is known but has no inverse.
    return row ? factsOf(row->function).inverse : nullptr;
}
