// The analysis a 2D page keeps between paints: the crossings, the regions of
// the inequalities and the piecewise lines, with everything they were made
// from, put back when the functions' samplings and the page did not change.

#include "canvas/RyGraphWidget.h"

// What steps 6 to 8 of the second pass read besides the functions' own
// samplings, and what they leave in the page and in the functions.
struct RyGraphWidget::KeptAnalysis {
    // The graph options the analysis reads: how the regions are built.
    struct RegionOptions {
        bool FROnly = false;
        bool FRSolid = false;
        bool FRAgree = false;
        qint32 FRDivisions = 0;

        explicit RegionOptions(const RyOptionGraph4& options)
            : FROnly(options.FROnly)
            , FRSolid(options.FRSolid)
            , FRAgree(options.FRAgree)
            , FRDivisions(options.FRDivisions)
        {
        }
        bool operator==(const RegionOptions& other) const
        {
            return FROnly == other.FROnly && FRSolid == other.FRSolid && FRAgree == other.FRAgree
                && FRDivisions == other.FRDivisions;
        }
    };

    explicit KeptAnalysis(const RyOptionGraph4& graphOptions)
        : options(graphOptions)
    {
    }

    // Inputs. Each function's sampling names its compile, options,
    // constants, variables, plane and space.
    QVector<quint64> samplings;
    QVector<bool> systemRelations;
    RegionOptions options;
    QByteArray environment;
    int relations = 0;

    // Results.
    QVector<RyPointOfInterest> intersections;
    RyRegionVector regions;
    RyDotGrid dotGrid;
    QVector<RyDomainOverlay> piecewiseLines;
    QVector<QVector<RyPointOfInterest>> functionIntersections;
    QVector<RyFunction5::Selection> selections;
};

namespace
{

// A sampling that was not kept has a serial of its own at every
// regeneration, so it never matches; 0 is no sampling at all.
bool analysisInputsMatch(const QVector<RyFunction5>& functions, const QVector<quint64>& samplings,
    const QVector<bool>& systemRelations)
{
    if (functions.size() != samplings.size())
        return false;
    for (int i = 0; i < functions.size(); ++i) {
        const RyFunction5& function = functions.at(i);
        if (function.samplingSerial == 0 || function.samplingSerial != samplings.at(i)
            || function.isSystemRelation != systemRelations.at(i))
            return false;
    }
    return true;
}

} // namespace

void RyGraphWidget::_regenerateAnalysis(bool threeD, const QByteArray& environment)
{
    // A 3D page keeps the crossings and piecewise lines of its last 2D
    // regeneration and has no regions: nothing to compute.
    if (threeD) {
        RegenerateIntersections();
        m_regions.clear();
        GeneratePiecewiseDefinedLines();
        return;
    }
    const int relations = NumberRelations();
    if (const KeptAnalysis* kept = m_keptAnalysis.get(); kept && kept->relations == relations
        && kept->environment == environment
        && analysisInputsMatch(m_functions, kept->samplings, kept->systemRelations)
        && kept->options == KeptAnalysis::RegionOptions(m_options)) {
        m_intersections = kept->intersections;
        m_regions = kept->regions;
        m_dotGrid = kept->dotGrid;
        m_piecewiseLines = kept->piecewiseLines;
        for (int i = 0; i < m_functions.size(); ++i) {
            RyFunction5& function = m_functions[i];
            if (!function.intersections.isSharedWith(kept->functionIntersections.at(i)))
                function.intersections = kept->functionIntersections.at(i);
            function.restoreSelection(kept->selections.at(i));
        }
        return;
    }

    RegenerateIntersections();
    if (relations > 0)
        RegenerateRegions();
    else
        m_regions.clear();
    GeneratePiecewiseDefinedLines();

    auto entry = std::make_shared<KeptAnalysis>(m_options);
    entry->relations = relations;
    entry->environment = environment;
    for (const RyFunction5& function : qAsConst(m_functions)) {
        const RyFunction5::Selection selection = function.selection();
        if (!selection.valid) {
            m_keptAnalysis.reset();
            return;
        }
        entry->samplings.append(function.samplingSerial);
        entry->systemRelations.append(function.isSystemRelation);
        // A copy of its own, as the function's list must stay unshared for
        // the references the region walk takes into it.
        entry->functionIntersections.append(function.intersections);
        entry->functionIntersections.last().detach();
        entry->selections.append(selection);
    }
    entry->intersections = m_intersections;
    entry->regions = m_regions;
    entry->dotGrid = m_dotGrid;
    entry->piecewiseLines = m_piecewiseLines;
    m_keptAnalysis = std::move(entry);
}

void RyGraphWidget::forgetKeptState()
{
    for (RyFunction5& function : m_functions)
        function.forgetKeptState();
    m_keptBoundaryRelations.clear();
    m_keptAnalysis.reset();
}
