#pragma once
// Every primer pair, enzyme and end of a run ranked by what a capillary
// run can tell apart. The resolution report writes these rows; the HTML
// page reads the same ones to show a combination's figures.

#include "app/reports/ReportModel.h"
#include "app/resolution/ResolutionSettings.h"
#include "app/resolution/ResolvingPower.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct ResolutionRow {
    // Positions of the items in the run's lists (0-based), as in the model.
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
    std::size_t EnzymeIndex = 0;
    TRFDirection End = TRFDirection::Forward;
    ResolutionFigures Figures;
    // Of the Figures' sequences, those whose taxon is Unclassified: all of
    // them in a run that counted no taxa, as for the taxa figures.
    std::uint64_t UnclassifiedSequences = 0;
};

// One row per pair, enzyme and end, best first: Simpson as written (four
// decimals) descending, then sequences descending, then the shown names of
// forward primer, reverse primer and enzyme (byte order), the forward end
// before the reverse one. A row's rank is its position + 1.
//
// Taxa come from model.Taxa(); a run that counted none counts every
// sequence as the one taxon Unclassified. Taxon counts whose shape differs
// from the statistics throw an internal-error RunError.
std::vector<ResolutionRow> RankResolution(const ReportModel& model, const ResolutionSettings& settings);
