// The sampling a function keeps between paints: what one sampling read,
// what it left, and the comparison that decides whether the next
// regeneration puts it back instead of sampling again.

#include "function/RyFunction5.h"

#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyVariable.h"
#include "function/RyAlgebraSystem1.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RySpace3D.h"

#include <QDataStream>

#include <cstring>

// Everything a sampling reads. Compared whole: one input left out would let
// a changed page show the curve of the old one.
struct RyFunction5::SamplingInputs {
    static constexpr int ConstantCount = 6; // a, b, c, d, m, k
    static constexpr int VariableCount = RyConstantSet::VariableCount;

    explicit SamplingInputs(const RyOptionFunction4& functionOptions)
        : options(functionOptions)
    {
    }

    bool operator==(const SamplingInputs& other) const
    {
        // Numbers compare by their bits, so that an undefined value equals
        // itself and nothing else.
        const auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return compileSerial == other.compileSerial && is3D == other.is3D
            && isSystemRelation == other.isSystemRelation && plane == other.plane && space == other.space
            && constantSet == other.constantSet && readsConstants == other.readsConstants
            && sameBits(constantValues, other.constantValues) && sameBits(dotModes, other.dotModes)
            && std::equal(std::begin(variableTexts), std::end(variableTexts), std::begin(other.variableTexts))
            && environment == other.environment && domain == other.domain && options == other.options;
    }

    quint64 compileSerial = 0;
    bool is3D = false;
    bool isSystemRelation = false;
    const RyPlane5* plane = nullptr;
    const RySpace3D* space = nullptr;
    const RyConstantSet* constantSet = nullptr;
    RyOptionFunction4 options;
    // The domain as the compile left it; sampling narrows it.
    RyFunctionDomain domain;
    // Values of the constants, when the entry uses any.
    bool readsConstants = false;
    double constantValues[ConstantCount] = {};
    // Value and dot mode of each variable: the variable dot, the dot modes'
    // cut of the domain and the section lines read them. Their ranges,
    // which regeneration sets after sampling, are read by no sampling.
    QString variableTexts[VariableCount];
    int dotModes[VariableCount] = {};
    QByteArray environment;
};

// What a sampling leaves, under the names the function gives them, and the
// inputs it was made from.
struct RyFunction5::SampledEntry {
    explicit SampledEntry(SamplingInputs sampledFrom)
        : inputs(std::move(sampledFrom))
    {
    }

    SamplingInputs inputs;
    QVector<RyDisplayList> pointLists;
    QVector<RyPointOfInterest> pointsOfInterest;
    RyFunctionDomain domain;
    double drawLow = 0;
    double drawHigh = 0;
    double sampleStep = 0;
    double endMarkX = 0;
    double endMarkY = 0;
    RyPoint samplePoint;
    double sampleParameter = 0;
    RyPoint3D samplePoint3D;
    QVector<RyPoint3D> surfaceGridA;
    QVector<RyPoint3D> surfaceGridB;
    double diffStep = 0;
    double diffStep2 = 0;
    double diffStepSquared = 0;
    // The list each compiled array was given.
    QVector<int> pointListIndices;
    Selection selection;
    quint64 serial = 0;
    // The 3D elements, owned here once the space let them go.
    std::shared_ptr<const Ry3DElementBatch> elements;
};

namespace
{

// Calls visit(a's member, b's member) for every member a sampling sets,
// besides the arrays' list indices and the selection; a and b are functions
// or kept samplings.
template <typename A, typename B, typename Visit> void visitSampledResults(A& a, B& b, Visit&& visit)
{
    visit(a.pointLists, b.pointLists);
    visit(a.pointsOfInterest, b.pointsOfInterest);
    visit(a.domain, b.domain);
    visit(a.drawLow, b.drawLow);
    visit(a.drawHigh, b.drawHigh);
    visit(a.sampleStep, b.sampleStep);
    visit(a.endMarkX, b.endMarkX);
    visit(a.endMarkY, b.endMarkY);
    visit(a.samplePoint, b.samplePoint);
    visit(a.sampleParameter, b.sampleParameter);
    visit(a.samplePoint3D, b.samplePoint3D);
    visit(a.surfaceGridA, b.surfaceGridA);
    visit(a.surfaceGridB, b.surfaceGridB);
    visit(a.diffStep, b.diffStep);
    visit(a.diffStep2, b.diffStep2);
    visit(a.diffStepSquared, b.diffStepSquared);
}

// The kept results take their own copies of the vectors (see
// _rememberSampling); a vector put back is shared with the kept one until
// its first write, and the selection made again after it writes first.
template <typename T> void keep(QVector<T>& kept, const QVector<T>& current)
{
    kept = current;
    kept.detach();
}
template <typename T> void keep(T& kept, const T& current)
{
    kept = current;
}

template <typename T> void putBack(QVector<T>& current, const QVector<T>& kept)
{
    if (!current.isSharedWith(kept))
        current = kept;
}
template <typename T> void putBack(T& current, const T& kept)
{
    current = kept;
}

quint64 nextSamplingSerial()
{
    static quint64 last = 0;
    return ++last;
}

void writePoint(QDataStream& stream, const RyPoint& p)
{
    stream << p.x << p.y;
}

void writeVector(QDataStream& stream, const RyVector& v)
{
    stream << v.dx << v.dy;
}

// The options, range, steps and layout of an axis: all that its mapping
// and its drawn range read.
void writeAxis(QDataStream& stream, const RyAxis5* axis)
{
    stream << bool(axis);
    if (!axis)
        return;
    stream << axis->options << axis->maxText << axis->minText << axis->majorText << axis->minorText
           << qint32(axis->scaleKind) << axis->enteredMin << axis->enteredMax << axis->min << axis->max
           << axis->gridMin << axis->gridMax << axis->lowValue << axis->minorStep << axis->logScale
           << axis->broken;
    for (const RyPoint* p :
        { &axis->breakPoint, &axis->beforeStart, &axis->afterEnd, &axis->start, &axis->end })
        writePoint(stream, *p);
    stream << axis->logPosLow << axis->logPosHigh << axis->logNegLow << axis->logNegHigh
           << qint32(axis->posTopDecade) << qint32(axis->posLowDecade) << qint32(axis->negTopDecade)
           << qint32(axis->negLowDecade) << qint32(axis->breakType) << axis->endsAwayFromZero
           << qint32(axis->tickSize) << qint32(axis->arrowSize) << qint32(axis->standardGap)
           << qint32(axis->scaleGap) << qint32(axis->arrowRatio) << axis->minGridValue << axis->maxGridValue
           << qint32(axis->minGridIndex) << qint32(axis->maxGridIndex) << axis->firstGridFraction
           << axis->lastGridFraction;
    for (const RyVector* v :
        { &axis->minGridVector, &axis->maxGridVector, &axis->direction, &axis->normal, &axis->normal2 })
        writeVector(stream, *v);
}

double keptConstantValue(const RyConstantSet* set, int index)
{
    const RyConstant* constant = set ? set->constant(index) : nullptr;
    return constant ? constant->value() : UndefinedNumber;
}

} // namespace

QByteArray RyFunction5::samplingEnvironment(const RyPlane5* plane, const RySpace3D* space)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << RyLocaleInfo().decimalSign << qint32(CAS.cacheGeneration()) << qint32(GLOBAL_ReportedDPI);
    stream << bool(plane);
    if (plane) {
        stream << plane->options << qint32(plane->xAxisType) << qint32(plane->yAxisType) << plane->rect
               << plane->hasCategoryAxis << qint32(plane->xThickness) << qint32(plane->yThickness);
        writeVector(stream, plane->obliqueVector);
        writePoint(stream, plane->rectOrigin);
        writeVector(stream, plane->rectWidthVector);
        writeVector(stream, plane->rectHeightVector);
        writePoint(stream, plane->originPoint);
        writeAxis(stream, plane->xAxis);
        writeAxis(stream, plane->yAxis);
        writeAxis(stream, plane->sAxis);
    }
    stream << bool(space);
    if (space) {
        stream << bool(space->options);
        if (space->options)
            stream << *space->options;
        stream << qint32(space->xAxisType) << qint32(space->yAxisType) << qint32(space->zAxisType)
               << space->xScale << space->yScale << space->zScale << space->hasLabelAxis << space->pageRect
               << space->refitRequested << space->firstLayout;
        writeAxis(stream, space->xAxis);
        writeAxis(stream, space->yAxis);
        writeAxis(stream, space->zAxis);
    }
    return bytes;
}

RyFunction5::SamplingInputs RyFunction5::_samplingInputs(
    bool is3D, const SamplingEnvironment* environment) const
{
    SamplingInputs inputs(options);
    inputs.compileSerial = compileSerial;
    inputs.is3D = is3D;
    inputs.isSystemRelation = isSystemRelation;
    inputs.plane = plane;
    inputs.space = space;
    const RyConstantSet* constants = options.constantSet;
    inputs.constantSet = constants;
    inputs.domain = domain;
    // The constants the entry uses or the plot-as-points step names; all of
    // them should a use be recorded without saying which.
    const RyOpCode codes[SamplingInputs::ConstantCount] = { OP_A, OP_B, OP_C, OP_D, OP_M, OP_K };
    const bool unnamedUse = usesConstant && !(usesA || usesB || usesC || usesD || usesM || usesK);
    for (int i = 0; i < SamplingInputs::ConstantCount; ++i) {
        if (unnamedUse || ContainsConstant(codes[i])) {
            inputs.readsConstants = true;
            inputs.constantValues[i] = keptConstantValue(constants, i);
        }
    }
    for (int i = 0; i < SamplingInputs::VariableCount; ++i) {
        const RyVariable* variable = constants ? constants->variable(i) : nullptr;
        if (!variable)
            continue;
        inputs.variableTexts[i] = variable->valueText();
        inputs.dotModes[i] = variable->dotMode();
    }
    inputs.environment = environment && environment->plane == plane && environment->space == space
        ? environment->bytes
        : samplingEnvironment(plane, space);
    return inputs;
}

void RyFunction5::RegenerateAllBUTExec(bool, bool is3D, const SamplingEnvironment* environment)
{
    SamplingInputs inputs = _samplingInputs(is3D, environment);
    if (m_lastSampling && m_lastSampling->inputs == inputs) {
        _restoreSampling(*m_lastSampling);
        return;
    }
    _sampleAll(is3D);
    _rememberSampling(std::move(inputs));
}

bool RyFunction5::_putBackPlaneSampling()
{
    if (!m_lastSampling || m_lastSampling->inputs.is3D)
        return false;
    const SampledEntry& kept = *m_lastSampling;
    // The sampling narrowed the domain it read and set the drawn interval;
    // sampling again from what it left reads what it read.
    const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (!(domain == kept.domain) || !sameBits(drawLow, kept.drawLow) || !sameBits(drawHigh, kept.drawHigh))
        return false;
    SamplingInputs inputs = _samplingInputs(false, nullptr);
    inputs.domain = kept.inputs.domain;
    if (!(inputs == kept.inputs))
        return false;
    _restoreSampling(kept);
    return true;
}

void RyFunction5::_rememberSampling(SamplingInputs inputs)
{
    auto entry = std::make_shared<SampledEntry>(std::move(inputs));
    entry->selection = selection();
    samplingSerial = nextSamplingSerial();
    // A selection that cannot be made again is not kept, nor elements the
    // space cannot hand over.
    if (entry->selection.valid && !elements3D.isEmpty())
        entry->elements = space ? space->keepElements(elements3D) : nullptr;
    if (!entry->selection.valid || (!elements3D.isEmpty() && !entry->elements)) {
        m_lastSampling.reset();
        return;
    }
    // The function's own vectors must stay unshared: currentPoints points
    // into pointLists, and a vector shared with the kept one would move away
    // from under it at the next write.
    visitSampledResults(*entry, *this, [](auto& kept, const auto& current) { keep(kept, current); });
    entry->pointListIndices.reserve(execArrays.size());
    for (const RyExecArray& array : qAsConst(execArrays))
        entry->pointListIndices.append(array.pointListIndex);
    entry->serial = samplingSerial;
    m_lastSampling = std::move(entry);
}

void RyFunction5::_restoreSampling(const SampledEntry& entry)
{
    elements3D.clear();
    if (entry.elements && space) {
        elements3D = entry.elements->elements;
        space->holdElements(entry.elements);
    }
    visitSampledResults(*this, entry, [](auto& current, const auto& kept) { putBack(current, kept); });
    const int arrays = std::min(execArrays.size(), entry.pointListIndices.size());
    for (int i = 0; i < arrays; ++i) {
        if (execArrays.at(i).pointListIndex != entry.pointListIndices.at(i))
            execArrays[i].pointListIndex = entry.pointListIndices.at(i);
    }
    restoreSelection(entry.selection);
    samplingSerial = entry.serial;
}

void RyFunction5::adoptKeptState(const KeptState& kept)
{
    m_lastCompile = kept.compile;
    m_lastSampling = kept.sampling;
}

void RyFunction5::forgetKeptState()
{
    m_lastCompile.reset();
    m_lastSampling.reset();
}

RyFunction5::Selection RyFunction5::selection() const
{
    Selection s;
    s.activeExecIndex = activeExecIndex;
    if (!activeExec)
        s.execPlace = Selection::NoExec;
    else if (activeExec == &leftSideExec)
        s.execPlace = Selection::LeftSide;
    else if (activeExec == &rightSideExec)
        s.execPlace = Selection::RightSide;
    else if (activeExec == &denominatorExec)
        s.execPlace = Selection::Denominator;
    else {
        s.execPlace = Selection::NoExec;
        s.valid = false;
        for (int i = 0; i < execArrays.size(); ++i) {
            if (activeExec == &execArrays.at(i)) {
                s.execPlace = i;
                s.valid = true;
            }
        }
    }
    s.listPlace = -1;
    if (currentPoints) {
        bool found = false;
        for (int i = 0; i < pointLists.size(); ++i) {
            if (currentPoints == &pointLists.at(i)) {
                s.listPlace = i;
                found = true;
            }
        }
        s.valid = s.valid && found;
    }
    return s;
}

void RyFunction5::restoreSelection(const Selection& s)
{
    activeExecIndex = s.activeExecIndex;
    switch (s.execPlace) {
    case Selection::NoExec:
        activeExec = nullptr;
        break;
    case Selection::LeftSide:
        activeExec = &leftSideExec;
        break;
    case Selection::RightSide:
        activeExec = &rightSideExec;
        break;
    case Selection::Denominator:
        activeExec = &denominatorExec;
        break;
    default:
        activeExec = s.execPlace >= 0 && s.execPlace < execArrays.size() ? &execArrays[s.execPlace] : nullptr;
    }
    currentPoints = s.listPlace >= 0 && s.listPlace < pointLists.size() ? &pointLists[s.listPlace] : nullptr;
}
