// The domain of a function: the default range of its independent variable
// for each kind, restricted by the domain part of its entry.

#include "function/RyFunction5.h"

#include "equation/NamedFunction.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "function/DomainReading.h"
#include "function/PrintedNotations.h"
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
    const auto marked = [](qint32 end) { return end == 6 || end == 7; };
    if (!domain.valid || domain.variable == 0 || marked(domain.lowEnd) == marked(domain.highEnd))
        return;
    if (marked(domain.lowEnd)) {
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
    RyExecuteText execute = ExecuteTextOf(parser, text, true);
    ModulusBelowBoundRead(execute.text, QStringLiteral("xyztrXYZTR\u03B8\u0398\u03C6\u03A6"));
    const bool whole = String2RawExec(execute, raw).whole;
    result.ExtractDomain(text, raw, plane, &options, reorder);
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

RyFunction5::PointListFactor RyFunction5::ReadPointListFactor(const QString& text) const
{
    PointListFactor factor;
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
