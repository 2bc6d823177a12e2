#include "overlays/RyIntegralList.h"

#include "canvas/ListRecords.h"
#include "core/NumberText.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/ShownTexts.h"
#include "overlays/RyIntegralFunction.h"
#include "plot/RySpace3D.h"

#include <QCoreApplication>

#include <cmath>

namespace
{
const QString RecordTag = QStringLiteral("RyIntegralList");
constexpr qint8 RecordVersion = 2;

bool isSum(int renderType)
{
    return renderType >= RyIntegralFunction::Trapezium && renderType <= RyIntegralFunction::Right;
}

// The letter of the curve's own variable, which the integral runs along,
// and of the other coordinate.
QString variableOf(const RyIntegralFunction& integral)
{
    return integral.writtenInY() ? QStringLiteral("y") : QStringLiteral("x");
}

QString otherCoordinateOf(const RyIntegralFunction& integral)
{
    return integral.writtenInY() ? QStringLiteral("x") : QStringLiteral("y");
}

// "int(from,to) " + integrand + "  dx" ("  dy" for a curve x = f(y)).
QString integralLabel(
    const RyIntegralFunction& integral, const QString& integrand, RyConstantSet* constants, int places)
{
    // Bounds that read a constant show their values; at given places those
    // are written again from the numbers.
    const bool values = places >= 0 && integral.ContainsConstant(QString());
    const QString from = values ? ResultText(integral.fromValue, places) : integral.fromLabel;
    const QString to = values ? ResultText(integral.toValue, places) : integral.toLabel;
    return RyIntegralList::integralText(from, to, integrand, integral.writtenInY(), constants);
}

// In bands the region lies between the curve and the axis of its values,
// x wide, from the curve's height at one bound to its height at the other:
// "int(" + the heights + ") x  dy" (of a curve x = f(y), the bands are y
// high from its x at one bound to its x at the other: "y  dx"). A height
// without a value counts 0, as in the region.
QString againstYAxisLabel(
    const RyIntegralFunction& integral, QChar separator, RyConstantSet* constants, int places)
{
    const auto height = [&integral, places, constants](double x) {
        const double y = integral.firstCurve->Fox(x, SoftUndefinedNumber).y;
        return ShownNumberText(RyC(HasValue(y) ? y : 0.0, places), constants);
    };
    return QStringLiteral("int(") + height(integral.fromValue) + separator + height(integral.toValue)
        + QStringLiteral(") ") + variableOf(integral) + QStringLiteral("  d") + otherCoordinateOf(integral);
}

QString sumLabel()
{
    return QCoreApplication::translate("QObject", "Sum");
}

// A computed total as the list shows it: to `places` places (-1 for up to
// 6), or to as many of them as its error bound vouches for, a place being
// vouched for where the error is at most a quarter of it; "Undefined" where
// not even the units are, or where fewer places are vouched for than asked
// and the total rounds to 0 at them (its error leaves no digit of it shown).
QString totalText(double value, double error, int places)
{
    if (!HasValue(value))
        return ResultText(value, places);
    const int most = places < 0 ? 6 : places;
    int vouched = most;
    while (vouched >= 0 && !(error <= 0.25 * std::pow(10.0, -vouched)))
        --vouched;
    if (vouched < 0 || (vouched < most && std::abs(value) < 0.5 * std::pow(10.0, -vouched)))
        return ResultText(UndefinedNumber, places);
    return ResultText(value, vouched == most ? places : vouched);
}

} // namespace

RyIntegralList::~RyIntegralList()
{
    deleteOwned();
}

int RyIntegralList::At3DPoint(RyAllFormatPoint& pointer, RySpace3D* space)
{
    for (int i = m_active.size() - 1; i >= 0; --i) {
        if (static_cast<RyIntegralFunction*>(m_active[i])->AmIClose3D(pointer, space))
            return i;
    }
    return -1;
}

void RyIntegralList::addDrawingElementsToSpace(RySpace3D* space)
{
    if (!space)
        return;
    for (RyGraphOverlay* overlay : m_active)
        space->addDrawingElements(static_cast<RyIntegralFunction*>(overlay)->elements3D, -1);
}

bool RyIntegralList::need3D() const
{
    for (const RyGraphOverlay* overlay : m_active) {
        if (static_cast<const RyIntegralFunction*>(overlay)->rotation != 0)
            return true;
    }
    return false;
}

RyIntegralFunction* RyIntegralList::integral(int i) const
{
    return i >= 0 && i < m_active.size() ? static_cast<RyIntegralFunction*>(m_active[i]) : nullptr;
}

QString RyIntegralList::Getequation(int i, RyConstantSet* constants, int places)
{
    RyIntegralFunction* integral = this->integral(i);
    if (!integral)
        return QString();
    // A fresh copy carries no labels until it is regenerated.
    if (integral->fromLabel.isEmpty())
        integral->fromLabel = integral->fromText;
    if (integral->toLabel.isEmpty())
        integral->toLabel = integral->toText;
    const QChar separator = RyLocaleInfo().argumentSeparator;
    if (integral->betweenFunctions && integral->firstCurve && integral->secondCurve)
        return _betweeneqnstr(i, constants, places);
    return _onefunceqnstr(i, separator, constants, places);
}

QString RyIntegralList::integralText(
    const QString& from, const QString& to, const QString& integrand, bool alongY, RyConstantSet* constants)
{
    return QStringLiteral("int(") + ShownNumberText(from, constants) + RyLocaleInfo().argumentSeparator
        + ShownNumberText(to, constants) + QStringLiteral(") ") + integrand
        + (alongY ? QStringLiteral("  dy") : QStringLiteral("  dx"));
}

QString RyIntegralList::integrandText(
    const RyFunction5& first, const RyFunction5* second, RyConstantSet* constants)
{
    const QString f1 = first.GetEnteredString(constants);
    return second ? f1 + QStringLiteral(" - [") + second->GetEnteredString(constants) + QLatin1Char(']') : f1;
}

QString RyIntegralList::_onefunceqnstr(int i, QChar separator, RyConstantSet* constants, int places)
{
    const RyIntegralFunction& integral = *this->integral(i);
    if (!integral.firstCurve)
        return QString();
    if (isSum(integral.renderType))
        return sumLabel();
    if (integral.againstYAxis)
        return againstYAxisLabel(integral, separator, constants, places);
    return integralLabel(
        integral, integrandText(*integral.firstCurve, nullptr, constants), constants, places);
}

QString RyIntegralList::_betweeneqnstr(int i, RyConstantSet* constants, int places)
{
    const RyIntegralFunction& integral = *this->integral(i);
    if (integral.renderType != RyIntegralFunction::Exact)
        return isSum(integral.renderType) ? sumLabel() : QString();
    return integralLabel(
        integral, integrandText(*integral.firstCurve, integral.secondCurve, constants), constants, places);
}

QString RyIntegralList::Getintegral(int i, RyConstantSet*, int places)
{
    const RyIntegralFunction* integral = this->integral(i);
    return integral ? totalText(integral->signedValue, integral->valueError, places) : QString();
}

QString RyIntegralList::Getarea(int i, RyConstantSet*, int places)
{
    const RyIntegralFunction* integral = this->integral(i);
    return integral ? totalText(integral->area, integral->areaError, places) : QString();
}

QString RyIntegralList::getVolume(int i, RyConstantSet*, int places)
{
    const RyIntegralFunction* integral = this->integral(i);
    return integral ? totalText(integral->volume, integral->volumeError, places) : QString();
}

QString RyIntegralList::getRotatedString(int i)
{
    const RyIntegralFunction* integral = this->integral(i);
    return integral ? integral->rotatedString() : QString();
}

bool RyIntegralList::GetAreaDifferent(int i)
{
    const RyIntegralFunction* integral = this->integral(i);
    return integral && integral->areaDiffers && integral->showArea;
}

QString RyIntegralList::Getf1(int i, RyConstantSet* constants)
{
    const RyIntegralFunction* integral = this->integral(i);
    if (!integral || !integral->firstCurve)
        return QString();
    return integral->firstCurve->GetEnteredString(constants);
}

QString RyIntegralList::Getf2(int i, RyConstantSet* constants)
{
    const RyIntegralFunction* integral = this->integral(i);
    if (!integral || !integral->secondCurve)
        return QString();
    return integral->secondCurve->GetEnteredString(constants);
}

QString RyIntegralList::Getlower(int i, RyConstantSet* constants)
{
    RyIntegralFunction* integral = this->integral(i);
    if (!integral)
        return QString();
    if (integral->fromLabel.isEmpty())
        integral->fromLabel = integral->fromText;
    return ShownNumberText(integral->fromLabel, constants);
}

QString RyIntegralList::Getupper(int i, RyConstantSet* constants)
{
    RyIntegralFunction* integral = this->integral(i);
    if (!integral)
        return QString();
    if (integral->toLabel.isEmpty())
        integral->toLabel = integral->toText;
    return ShownNumberText(integral->toLabel, constants);
}

void RyIntegralList::deepCopy(const RyIntegralList* other)
{
    const int held = count() + deletedCount();
    copyObjectsFrom<RyIntegralFunction>(other);
    // The copies' function pointers would point into the other page's
    // functions: the copy's page sets them at its first regeneration.
    const int deletedCopies = deletedCount() - held;
    const auto forget = [](RyGraphOverlay* overlay) {
        auto* integral = static_cast<RyIntegralFunction*>(overlay);
        integral->firstCurve = nullptr;
        integral->secondCurve = nullptr;
    };
    for (RyGraphOverlay* overlay : qAsConst(m_active))
        forget(overlay);
    for (int i = 0; i < deletedCopies && i < m_deleted.size(); ++i)
        forget(m_deleted[i]);
}

bool RyIntegralList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOldObjects<RyIntegralFunction>(stream, *this, RecordTag,
        [](QDataStream& in, RyIntegralFunction& integral) { return integral.loadAsV4(in); });
}

bool RyIntegralList::loadAsV3(QDataStream& stream)
{
    return ListRecords::readOldObjects<RyIntegralFunction>(stream, *this, RecordTag,
        [](QDataStream& in, RyIntegralFunction& integral) { return integral.loadAsV3(in); });
}

// Every integral record opens with its class name, "RyIntegralFunction".
constexpr qint64 LeastIntegralBytes = 4 + 2 * 18;

QDataStream& operator<<(QDataStream& stream, const RyIntegralList& list)
{
    return ListRecords::writeObjects<RyIntegralFunction>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyIntegralList& list)
{
    return ListRecords::readObjects<RyIntegralFunction>(stream, list, RecordTag, RecordVersion,
        LeastIntegralBytes,
        [](QDataStream& in, RyIntegralFunction& integral) { return integral.readRecord(in); });
}
