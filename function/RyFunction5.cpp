#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyLocaleInfo.h"
#include "core/TypedNumber.h"
#include "equation/FunctionNames.h"
#include "equation/RyEOptions.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyNumericAnalysis.h"

#include <QRegularExpression>

RyRawReading RyFunction5::String2RawExec(const RyExecuteText& text, RyExecArray& out)
{
    const RyRawReading reading = ::String2RawExec(text, out);
    // A name the parse reads as a function's and the evaluator has no row
    // for (arg, Re, Im, which the compile reads as the plane's θ, x and y
    // where it reads them) stays in an execute text as its letters, where
    // "arg" reads as the constant a times r times g; such a text is not read
    // whole, so is never evaluated, and the letters of the name are no
    // constants the entry uses: the flags are those of the text without it.
    static const QRegularExpression parseOnlyNames = [] {
        QStringList names;
        for (const QString& name :
            _functionTextOptions().FunctionNames.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!findFunctionName(name.toLower()))
                names.append(QRegularExpression::escape(name));
        }
        return QRegularExpression(
            QStringLiteral("(?<!\\p{L})(?:%1)(?!\\p{L})").arg(names.join(QLatin1Char('|'))),
            QRegularExpression::CaseInsensitiveOption);
    }();
    if (!reading.whole && text.text.contains(parseOnlyNames)) {
        RyExecuteText withoutNames = text;
        withoutNames.text.remove(parseOnlyNames);
        RyExecArray scratch;
        _addUseFlags(::String2RawExec(withoutNames, scratch).uses);
        return reading;
    }
    _addUseFlags(reading.uses);
    return reading;
}

RyOpCode RyFunction5::Translate(const QString& token)
{
    RyUseFlags flags;
    const RyOpCode op = ::Translate(token, flags);
    _addUseFlags(flags);
    return op;
}

void RyFunction5::RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst)
{
    ::RawExec2FunctionExec(array, secondAsFirst);
}

void RyFunction5::_addUseFlags(const RyUseFlags& flags)
{
    useFlagsOf(*this) |= flags;
}

namespace
{

// One zeroed drawing scratch shared by every new function until the sampler
// first writes to its own.
const QVector<QPointF>& zeroScreenPoints()
{
    static const QVector<QPointF> zeros(RyFunction5::ScreenPointCount);
    return zeros;
}

const QString OldRecordTag = QStringLiteral("RyFunctionData3");
const QString OldClosingTag = QStringLiteral("/RyFunctionData3/");

} // namespace

RyFunction5::RyFunction5()
    : screenPoints(zeroScreenPoints())
{
    options.closestPOI = -1;
}

RyFunction5::RyFunction5(RyPlane5* boundPlane)
    : RyFunction5()
{
    plane = boundPlane;
}

RyFunction5::RyFunction5(const RyFunction5& other)
    : RyUseFlags(other)
    , options(other.options) // building the factory style first would cost more than the whole copy
{
    _copyFrom(other);
}

RyFunction5& RyFunction5::operator=(const RyFunction5& other)
{
    _copyFrom(other);
    return *this;
}

RyFunction5::~RyFunction5() = default;

void RyFunction5::_copyFrom(const RyFunction5& other)
{
    if (this == &other) {
        SetActiveExec(0, true);
        return;
    }
    options = other.options;
    components = other.components;
    plane = other.plane;
    hasPlusMinus = other.hasPlusMinus;
    isSystemRelation = other.isSystemRelation;
    relation = other.relation;
    intersections = other.intersections;
    pointsOfInterest = other.pointsOfInterest;
    screenPoints = other.screenPoints;
    sampleStep = other.sampleStep;
    execArrays = other.execArrays;
    // Assignment of an array takes its instructions only.
    leftSideExec = other.leftSideExec;
    rightSideExec = other.rightSideExec;
    relationLinks = other.relationLinks;
    pointLists = other.pointLists;
    // The point list selected before belonged to the lists just replaced.
    currentPoints = nullptr;
    SetActiveExec(0, true);
    denominatorExec = other.denominatorExec;
    logarithmArgumentExecs = other.logarithmArgumentExecs;
    divisorExecs = other.divisorExecs;
    domain = other.domain;
    drawLow = other.drawLow;
    drawHigh = other.drawHigh;
    useFlagsOf(*this) = useFlagsOf(other);
    zMagnitudeRewritten = other.zMagnitudeRewritten;
    principalArgument = other.principalArgument;
    solvedReading = other.solvedReading;
    solvedEquation = other.solvedEquation;
    compileSerial = other.compileSerial;
    // The kept sampling was of this function's earlier lists.
    m_lastSampling.reset();
    samplingSerial = 0;
}

void RyFunction5::SetClosest(int n)
{
    options.closestPOI = n;
}

void RyFunction5::RefineX(int n, double target)
{
    if (n >= 0 && n < pointsOfInterest.size())
        RyNumericAnalysis(*this).RefineX(pointsOfInterest[n], target);
}

void RyFunction5::RefineSlope(int n, double target)
{
    if (n >= 0 && n < pointsOfInterest.size())
        RyNumericAnalysis(*this).RefineSlope(pointsOfInterest[n], target);
}

void RyFunction5::RefineSecondDeriv(int n, double target)
{
    // One search of the shared walk: a point alone takes the same steps.
    RefineSecondDerivs(QVector<int> { n }, target);
}

void RyFunction5::RefineSecondDerivs(const QVector<int>& points, double target)
{
    RyNumericAnalysis(*this).RefineSecondDerivs(pointsOfInterest, points, target);
}

void RyFunction5::Initialize(RyPlane5* newPlane)
{
    options.closestPOI = -1;
    plane = newPlane;
    pointsOfInterest.clear();
    execArrays.clear();
    compileSerial = 0;
    activeExecIndex = -1;
    activeExec = nullptr;
    currentPoints = nullptr;
    sampleStep = 0.0001;
    relation = OP_EQUAL;
    usesA = usesB = usesC = usesD = usesM = usesK = false;
    usesSgn = false;
    zMagnitudeRewritten = false;
    principalArgument = false;
    solvedReading.clear();
    solvedEquation = false;
}

void RyFunction5::LoadData(RyOptionFunction4 newOptions)
{
    options = newOptions;
}

void RyFunction5::SetActiveExec(int n, bool withPoints)
{
    activeExecIndex = n;
    activeExec = nullptr;
    if (n < 0 || n >= execArrays.size()) {
        if (withPoints)
            currentPoints = nullptr;
        return;
    }
    // Non-const access detaches a vector shared with a copy, so the pointer
    // refers to this function's own array.
    activeExec = &execArrays[n];
    if (withPoints) {
        const int list = activeExec->pointListIndex;
        if (list >= 0 && list < pointLists.size())
            currentPoints = &pointLists[list];
    }
}

void RyFunction5::priv_ClearRegenExecFlags()
{
    components.ClearFlags();
    hasPlusMinus = false;
    useFlagsOf(*this) = RyUseFlags();
}

bool RyFunction5::loadAsV4(QDataStream& stream)
{
    return options.loadAsV4(stream);
}

bool RyFunction5::loadAsV3(QDataStream& stream)
{
    QString tag;
    readOld(stream, tag);
    if (tag != OldRecordTag)
        return false;
    short version = 0;
    readOld(stream, version);
    if (version < 3)
        return false;
    readOld(stream, options.Entered);
    QString unusedText;
    readOld(stream, unusedText);
    options.loadAsV3(stream); // the function record's own closing tag decides
    readOld(stream, options.ShowDerivative);
    readOld(stream, options.ShowSecondDerivative);
    bool unusedFlag = false;
    int unusedNumber = 0;
    readOld(stream, unusedFlag);
    readOld(stream, unusedNumber);
    readOld(stream, unusedFlag);
    QString closing;
    readOld(stream, closing);
    return closing == OldClosingTag;
}

void RyFunction5::writeXML(RyXmlStreamWriter& writer) const
{
    options.writeXML(writer);
}

QDataStream& operator<<(QDataStream& stream, const RyFunction5& function)
{
    return stream << function.options;
}

QDataStream& operator>>(QDataStream& stream, RyFunction5& function)
{
    return stream >> function.options;
}
