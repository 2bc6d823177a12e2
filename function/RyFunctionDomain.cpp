#include "function/RyFunctionDomain.h"

bool RyFunctionDomain::operator==(const RyFunctionDomain& other) const
{
    return valid == other.valid && low == other.low && high == other.high && lowText == other.lowText
        && highText == other.highText && lowEnd == other.lowEnd && highEnd == other.highEnd
        && variable == other.variable && hasExcludedValue == other.hasExcludedValue
        && (!hasExcludedValue || excludedValue == other.excludedValue);
}

QDebug operator<<(QDebug debug, const RyFunctionDomain& domain)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyFunctionDomain(" << (domain.valid ? "valid" : "invalid") << ", " << domain.low
                    << " (" << domain.lowText << ", end " << domain.lowEnd << ") to " << domain.high << " ("
                    << domain.highText << ", end " << domain.highEnd << "), variable " << domain.variable;
    if (domain.hasExcludedValue)
        debug << ", without " << domain.excludedValue;
    debug << ")";
    return debug;
}
