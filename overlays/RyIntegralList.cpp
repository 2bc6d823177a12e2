#include "overlays/RyIntegralList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyIntegralFunction.h"

namespace
{
const QString RecordTag = QStringLiteral("RyIntegralList");
constexpr qint8 RecordVersion = 2;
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

void RyIntegralList::addDrawingElementsToSpace(RySpace3D*) { }

bool RyIntegralList::need3D() const
{
    return false;
}

QString RyIntegralList::Getequation(int, RyConstantSet*)
{
    return QString();
}

QString RyIntegralList::Getintegral(int, RyConstantSet*)
{
    return QString();
}

QString RyIntegralList::Getarea(int, RyConstantSet*)
{
    return QString();
}

QString RyIntegralList::getVolume(int, RyConstantSet*)
{
    return QString();
}

QString RyIntegralList::getRotatedString(int)
{
    return QString();
}

bool RyIntegralList::GetAreaDifferent(int)
{
    return false;
}

void RyIntegralList::deepCopy(const RyIntegralList* other)
{
    copyObjectsFrom<RyIntegralFunction>(other);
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
