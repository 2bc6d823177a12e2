// The regeneration cycle of a graph page: the two passes, the boundary
// relations of inequalities and the page queries that sit on them.

#include "canvas/RyGraphWidget.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "plot/GridSteps.h"
#include "plot/RyOptionAxis5.h"

#include <algorithm>
#include <cmath>

namespace
{

bool isComplex(RyFunctionType kind)
{
    return kind == FT_COMPLEX || kind == FT_COMPLEXPOLAR;
}

} // namespace

void RyGraphWidget::BindFunction(RyFunction5& function)
{
    function.plane = &m_plane;
    function.space = &m_space;
    function.options.constantSet = m_constants;
}

void RyGraphWidget::BindFunctions()
{
    for (RyFunction5& function : m_functions)
        BindFunction(function);
}

bool RyGraphWidget::ForceRegenerate()
{
    RegenerateFunctionsPartA();
    return RegenerateFunctionsPartB(m_constants, m_anyComplex);
}

void RyGraphWidget::RegenerateFunctionsPartA()
{
    if (!m_editedChange && !m_displayChange && !m_layoutChange && !m_generalChange)
        return;
    // Room for the boundary relations of the second pass, made before
    // anything is compiled: a copy of a function does not carry its compile
    // or its sampling, so the functions must not move once they are
    // compiled. Counted without the relations there are, which the second
    // pass replaces, so that the room of one paint suffices for the next.
    const int entered = int(std::count_if(m_functions.cbegin(), m_functions.cend(),
        [](const RyFunction5& function) { return !function.isSystemRelation; }));
    m_functions.reserve(entered + 4);
    RyOptionPlane5& planeOptions = m_options.planeOptions;
    planeOptions.xAxisOptions.UseNotateEndAlt = false;
    planeOptions.yAxisOptions.UseNotateEndAlt = false;
    m_automatic3D = false;
    for (RyFunction5& function : m_functions) {
        BindFunction(function);
        // The previous function's kind decides: a z = f(x, y) after a
        // surface is a surface too.
        function.RegenerateExecs(m_options.mode3D || m_automatic3D);
        const RyFunctionType kind = function.components.GetType();
        if (isComplex(kind) || (function.zMagnitudeRewritten && !function.isSystemRelation)) {
            planeOptions.xAxisOptions.UseNotateEndAlt = true;
            planeOptions.yAxisOptions.UseNotateEndAlt = true;
        }
        m_automatic3D = RyFunction5::functionTypeIs3D(kind);
    }
    // The last function decides, or else a solid of revolution.
    if (!m_automatic3D)
        m_automatic3D = m_integrals.need3D();
}

bool RyGraphWidget::RegenerateFunctionsPartB(RyConstantSet* constants, bool& anyComplex)
{
    if (!m_editedChange && !m_displayChange && !m_layoutChange && !m_generalChange) {
        if (!m_markedPoints.moved)
            return false;
        // A point that seeds a solution curve adds it to its function's
        // drawing: alone it would add a second curve beside the old one, so
        // the functions are sampled again with it.
        if (!m_markedPoints.SeedsSolutionCurves()) {
            m_markedPoints.RegeneratePoints(this, constants);
            m_markedPoints.moved = false;
            return true;
        }
    }

    // The functions' element lists refer to the elements deleted here; every
    // function forgets them before it samples again.
    m_space.startDrawing();
    anyComplex = false;
    m_keptBoundaryRelations.clear();
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (function.isSystemRelation)
            m_keptBoundaryRelations.append(function.keptState());
    }
    // An entry appended to the list as it was painted follows the boundary
    // relations: with them gone it moves, which a compile does not survive,
    // and the first pass judged the page by a list that is no longer its own.
    const bool entriesMove = _entriesFollowSystemFunctions();
    RemoveSystemFunctions();
    if (entriesMove)
        RegenerateFunctionsPartA();
    const bool threeD = in3DMode();
    // Nothing in this pass changes the plane or the space's layout.
    const RyFunction5::SamplingEnvironment environment
        = { &m_plane, &m_space, RyFunction5::samplingEnvironment(&m_plane, &m_space) };
    bool anyTrigonometry = false;
    for (RyFunction5& function : m_functions) {
        function.clearDrawingElements();
        function.options.constantSet = constants;
        function.RegenerateAllBUTExec(false, threeD, &environment);
        if (isComplex(function.components.GetType()) || function.zMagnitudeRewritten)
            anyComplex = true;
        anyTrigonometry = anyTrigonometry || function.usesTrig;
    }

    _setVariableRanges(anyTrigonometry);
    emit updateConstantController();

    if (NumberRelations() > 0 && !m_functions.isEmpty() && !m_functions.last().isSystemRelation && !threeD) {
        _appendBoundaryRelations();
        _adoptBoundaryRelations();
        for (int i = m_functions.size() - 1; i >= 0; --i) {
            RyFunction5& function = m_functions[i];
            function.RegenerateExecs(false);
            function.RegenerateAllBUTExec(false, false, &environment);
        }
    }

    m_keptBoundaryRelations.clear();

    _regenerateAnalysis(threeD, environment.bytes);

    // The integrals are regenerated in 2D and in 3D alike: each forgets the
    // elements the space deleted above, and solids and the flat regions of a
    // page in 3D make theirs again.
    m_integrals.setSpace(&m_space);
    if (!threeD) {
        for (const RyOverlayKind kind : RegenerationOrder)
            overlayList(kind).RegeneratePoints(this, constants);
        m_markedPoints.moved = false;
    } else {
        m_integrals.RegeneratePoints(this, constants);
    }
    SetAllChange(false);
    return true;
}

void RyGraphWidget::_adoptBoundaryRelations()
{
    int kept = 0;
    for (RyFunction5& function : m_functions) {
        if (function.isSystemRelation && kept < m_keptBoundaryRelations.size())
            function.adoptKeptState(m_keptBoundaryRelations.at(kept++));
    }
}

void RyGraphWidget::_setVariableRanges(bool anyTrigonometry)
{
    const RyAxis5* xAxis = m_plane.xAxis;
    const RyAxis5* yAxis = m_plane.yAxis;
    if (!xAxis || !yAxis)
        return;
    // The variables of a coordinate step by a fifth of its axis' major step.
    const auto fifth = [](double major) { return HasValue(major) ? major / 5 : UndefinedNumber; };
    const double xStep = fifth(ReadAxisNumber(xAxis->majorText, xAxis->angleSystem));
    const double yStep = fifth(ReadAxisNumber(yAxis->majorText, yAxis->angleSystem));
    const auto setRange = [this](const char* name, double low, double high, double step) {
        if (RyVariable* variable = m_constants->variable(QLatin1String(name)); variable && usableStep(step))
            variable->setMinMaxInc(low, high, step);
    };
    setRange("x", m_plane.ToGrid(RyPoint(m_plane.xMin(), 0), 10).x,
        m_plane.ToGrid(RyPoint(xAxis->drawMax(), 0), 10).x, xStep);
    setRange("y", m_plane.ToGrid(RyPoint(0, yAxis->drawMin()), 10).y,
        m_plane.ToGrid(RyPoint(0, yAxis->drawMax()), 10).y, yStep);
    setRange("r", 0, xAxis->drawMax(), xStep);
    // Grads take the degree range.
    const bool radians = m_plane.AngleSystem() == AS_RADIANS;
    const double angleMax = radians ? 6.29 : 360;
    const double angleStep = radians ? 0.19634954 : 10;
    setRange("th", 0, angleMax, angleStep);
    if (anyTrigonometry)
        setRange("t", 0, angleMax, angleStep);
    else
        setRange("t", 0, 20, 0.25);
}

void RyGraphWidget::_appendBoundaryRelations()
{
    const RyAxis5* xAxis = m_plane.xAxis;
    const RyAxis5* yAxis = m_plane.yAxis;
    if (!xAxis || !yAxis)
        return;
    // Each a little inside its edge, by an offset of its own, a part of its
    // axis' span (0.0002, 0.00014, 0.00012 and 0.00017 on a span of 20).
    const double width = (xAxis->drawMax() - m_plane.xMin()) / 20;
    const double height = (yAxis->drawMax() - yAxis->drawMin()) / 20;
    const std::pair<const char*, double> relations[] = {
        { "x>%1", m_plane.xMin() + 0.0002 * width },
        { "x<%1", xAxis->drawMax() - 0.00014 * width },
        { "y>%1", yAxis->drawMin() + 0.00012 * height },
        { "y<%1", yAxis->drawMax() - 0.00017 * height },
    };
    for (const auto& relation : relations) {
        // Made in place: a copy would not carry the space binding.
        m_functions.append(RyFunction5(&m_plane));
        RyFunction5& boundary = m_functions.last();
        BindFunction(boundary);
        boundary.isSystemRelation = true;
        // To the last digit: on a small window the offset lies below the
        // places a number is shown to.
        boundary.options.Entered = QString::fromLatin1(relation.first).arg(ShortestText(relation.second));
        boundary.options.ShowFunction = true;
        boundary.options.ShowDerivative = false;
        boundary.options.ShowSecondDerivative = false;
    }
}

void RyGraphWidget::RemoveSystemFunctions()
{
    // Regeneration appends the relations last, so this normally drops the
    // trailing entries and moves none; an entry added after them stays.
    m_functions.erase(std::remove_if(m_functions.begin(), m_functions.end(),
                          [](const RyFunction5& function) { return function.isSystemRelation; }),
        m_functions.end());
}

bool RyGraphWidget::_entriesFollowSystemFunctions() const
{
    const auto relation = std::find_if(m_functions.cbegin(), m_functions.cend(),
        [](const RyFunction5& function) { return function.isSystemRelation; });
    return std::any_of(
        relation, m_functions.cend(), [](const RyFunction5& function) { return !function.isSystemRelation; });
}

bool RyGraphWidget::ContainsConstant(int operand)
{
    RegenerateFunctionsPartA();
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (!function.isSystemRelation && function.ContainsConstant(operand))
            return true;
    }
    return false;
}

bool RyGraphWidget::ContainsVariable(bool flag, int variable)
{
    RegenerateFunctionsPartA();
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (!function.isSystemRelation && function.ContainsVariable(flag, variable))
            return true;
    }
    return false;
}

bool RyGraphWidget::FindActiveConstants(RyConstantSet& set)
{
    const std::pair<int, const char*> constants[] = {
        { OP_A, "a" },
        { OP_B, "b" },
        { OP_C, "c" },
        { OP_D, "d" },
        { OP_M, "m" },
        { OP_K, "k" },
    };
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        const QString name = QLatin1String(constants[i].second);
        // Every overlay whose texts follow the constant, so that its row
        // lets the teacher change it.
        const bool active = ContainsConstant(constants[i].first) || m_tangents.ContainsConstant(name)
            || m_integrals.ContainsConstant(name) || m_arcLengths.ContainsConstant(name)
            || m_tables.ContainsConstant(name) || m_markedPoints.ContainsConstant(name)
            || m_rulers.ContainsConstant(name);
        if (RyConstant* constant = set.constant(i))
            constant->setActive(active);
        any = any || active;
    }
    return any;
}

int RyGraphWidget::NumberFunctions() const
{
    return int(std::count_if(m_functions.cbegin(), m_functions.cend(),
        [](const RyFunction5& function) { return function.isValid; }));
}

double RyGraphWidget::ParamInc(int i) const
{
    if (i < 0 || i >= m_functions.size())
        return 0;
    return m_functions.at(i).ParamInc();
}

int RyGraphWidget::NumberRelations() const
{
    int count = 0;
    for (const RyFunction5& function : m_functions)
        count += function.inequalityCount();
    return count;
}
