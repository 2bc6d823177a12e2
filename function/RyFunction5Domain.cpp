// The domain of a function: the default range of its independent variable
// for each kind, restricted by the domain part of its entry.

#include "function/RyFunction5.h"

#include "core/RyLocaleInfo.h"
#include "equation/NamedFunction.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "function/DomainReading.h"
#include "function/PrintedNotations.h"
#include "function/RyPointListFactor.h"
#include "function/TypedNumberReader.h"

namespace
{

// A full turn in the plane's angle unit, as bound and text; grads have no
// shorter text than the number.
void setFullTurn(RyFunctionDomain& domain, const RyPlane5* plane)
{
    // Without a plane angles are radians, as the evaluator reads them.
    switch (plane ? plane->AngleSystem() : AS_RADIANS) {
    case AS_RADIANS:
        domain.high = 6.2832;
        domain.highText = QStringLiteral("2pi");
        break;
    case AS_GRADS:
        domain.high = 400;
        domain.highText = QStringLiteral("400");
        break;
    default:
        domain.high = 360;
        domain.highText = QStringLiteral("360");
        break;
    }
}

// The end kinds of a bound read from a relation: closed (≤, ≥) and open
// (<, >).
constexpr qint32 ClosedEnd = 6;
constexpr qint32 OpenEnd = 7;

bool boundRead(qint32 end)
{
    return end == ClosedEnd || end == OpenEnd;
}

void setRange(RyFunctionDomain& domain, double low, double high, qint32 ends)
{
    domain.low = low;
    domain.lowText = RyC(low, -1);
    domain.high = high;
    domain.highText = RyC(high, -1);
    domain.lowEnd = ends;
    domain.highEnd = ends;
}

// A parameter bounded on one side only (t ≤ 1, t > 2) runs the default span
// from that bound to the other side: a bound below the default's start, or
// above its end, would otherwise leave a range of the wrong side or none.
// The relation form marks the ends it reads (closed or open); a chain and
// an interval mark both.
void keepSpanBeyondOneBound(RyFunctionDomain& domain, double span)
{
    if (!domain.valid || domain.variable == 0 || boundRead(domain.lowEnd) == boundRead(domain.highEnd))
        return;
    if (boundRead(domain.lowEnd)) {
        domain.high = domain.low + span;
        domain.highText = RyC(domain.high, -1);
    } else {
        domain.low = domain.high - span;
        domain.lowText = RyC(domain.low, -1);
    }
}

} // namespace

const RyEOptions& RyFunction5::_functionTextOptions()
{
    // Built on first use and kept for the run (never destroyed, so that no
    // font outlives the application at exit).
    static const RyEOptions* options = new RyEOptions(EP_FUNCTIONS);
    return *options;
}

RyExecuteText RyFunction5::ExecuteTextOf(RyEquation6& parser, const QString& text, bool expandMinus)
{
    parser.Set(text, _functionTextOptions());
    return parser.GetExecuteText(expandMinus);
}

RyFunctionDomain RyFunction5::String2Domain(QString text)
{
    return _readDomain(std::move(text), true);
}

RyFunctionDomain RyFunction5::_readDomain(QString text, bool reorder)
{
    RyFunctionDomain result;
    const RyFunctionType type = components.GetType();
    const bool polarEntry = components.typed && components.polar && !components.unclassified;
    const bool parametric = type == FT_PARAMETRIC || type == FT_PARAMETRIC3D;

    if (type != FT_PARAMETRIC && !polarEntry)
        setRange(result, -UnrestrictedReach, UnrestrictedReach, 1);
    if (polarEntry && type != FT_PARAMETRIC) {
        if (components.inverse)
            setRange(result, 0, 10, 0); // θ = f(r): r from 0 to 10
        else {
            setRange(result, 0, 0, 0);
            setFullTurn(result, plane);
        }
    }
    if (parametric && !polarEntry) {
        setRange(result, 0, 20, 0);
        if (usesTrig)
            setFullTurn(result, plane);
    }

    const double defaultSpan = result.high - result.low;

    RyEquation6 parser;
    RyExecArray raw;
    // One condition or interval read into `into`; false when its text was
    // not read whole.
    const auto readCondition = [&](const QString& condition, RyFunctionDomain& into) {
        RyExecuteText execute = ExecuteTextOf(parser, condition, true);
        ModulusBelowBoundRead(execute.text, QStringLiteral("xyztrXYZTR\u03B8\u0398\u03C6\u03A6"));
        const bool read = String2RawExec(execute, raw).whole;
        into.ExtractDomain(condition, raw, plane, &options, reorder);
        return read;
    };
    bool whole = true;
    const QStringList conditions = DomainConditions(text, RyLocaleInfo().argumentSeparator);
    if (conditions.isEmpty()) {
        whole = readCondition(text, result);
    } else {
        // Conditions joined by commas all hold: the bounds that restrict most
        // and the one value left out, on one variable. Each is read from the
        // kind's defaults, so that a condition that bounds nothing on a side
        // (x ≠ 2) leaves that side to the others.
        const RyFunctionDomain defaults = result;
        bool lowRead = false, highRead = false;
        for (const QString& condition : conditions) {
            RyFunctionDomain read = defaults;
            whole = readCondition(condition, read) && whole;
            if (read.variable != 0 && result.variable != 14)
                result.variable
                    = result.variable == 0 || result.variable == read.variable ? read.variable : 14;
            if (!read.valid || read.variable == 0 || result.variable == 14) {
                result.valid = false;
                continue;
            }
            if (boundRead(read.lowEnd)
                && (!lowRead || read.low > result.low
                    || (read.low == result.low && read.lowEnd == OpenEnd))) {
                result.low = read.low;
                result.lowText = read.lowText;
                result.lowEnd = read.lowEnd;
                lowRead = true;
            }
            if (boundRead(read.highEnd)
                && (!highRead || read.high < result.high
                    || (read.high == result.high && read.highEnd == OpenEnd))) {
                result.high = read.high;
                result.highText = read.highText;
                result.highEnd = read.highEnd;
                highRead = true;
            }
            if (read.hasExcludedValue) {
                // One value alone is left out: a second would be drawn.
                if (result.hasExcludedValue && result.excludedValue != read.excludedValue)
                    result.valid = false;
                result.hasExcludedValue = true;
                result.excludedValue = read.excludedValue;
            }
        }
        // No value of the variable meets every condition: 3 < x, x < 1.
        const bool bothClosed = result.lowEnd != OpenEnd && result.highEnd != OpenEnd;
        if (lowRead && highRead && !(result.low < result.high || (result.low == result.high && bothClosed)))
            result.valid = false;
    }
    // A range of r is the domain of θ = f(r) alone: of r = f(θ) it is the
    // value, and no other kind has an r. (The dissection asks before any
    // kind is told.)
    if (result.variable == OP_R && type != FT_INVERSEPOLAR && type != FT_NONE)
        result.valid = false;
    if (parametric && !polarEntry)
        keepSpanBeyondOneBound(result, defaultSpan);
    // A bound read in part is another bound: a domain not read whole is
    // none.
    domainReadWhole = whole;
    if (!whole)
        result.valid = false;
    // A text without a variable that is no interval either ("5", "2+3")
    // restricts nothing: taken as a domain, it would be dropped unseen.
    if (result.variable == 0 && !raw.execs.isEmpty() && IntervalComma(raw) < 0)
        result.valid = false;
    if (polarEntry || type == FT_PARAMETRIC) {
        // These kinds mark no domain ends.
        result.lowEnd = 0;
        result.highEnd = 0;
    }
    domain = result;
    return result;
}

RyPointListFactor RyFunction5::ReadPointListFactor(const QString& text) const
{
    RyPointListFactor factor;
    QString number = text.trimmed();
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'))) {
        factor.sign = number.startsWith(QLatin1Char('+')) ? OP_ADD : OP_SUBTRACT;
        number.remove(0, 1);
    }
    number = number.trimmed();
    // A point's name scales nothing.
    if (number.isEmpty() || (factor.sign == OP_END && namesPoint(number)))
        return factor;
    // The whole number or nothing: a factor read in part would put every
    // point after it elsewhere.
    const TypedNumberReading reading
        = ReadTypedNumber(number, options.constantSet, plane ? plane->AngleSystem() : AS_RADIANS);
    factor.scaled = true;
    factor.readable = reading.form != TypedNumberReading::Refused;
    factor.value = reading.value;
    return factor;
}
