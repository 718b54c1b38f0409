#pragma once
// The run's HTML page: one self-contained file (inline CSS, SVG and
// script, nothing fetched) with, top to bottom, the run, the primer pairs,
// the virtual electropherograms of the best pair/enzyme combinations and
// the explorer of every combination (app/html/explorer/ExplorerSection.h).
// Everything but the explorer is static markup, readable with scripts off.
// The writer reads the report model and the plain values below; it never
// sees the run (app/outputs/RunHtmlReport.cpp fills these from it).
//
// Markup that tests and reviewers rely on: every electropherogram is an
// <svg class="trf-profile"> with data-forward-primer, data-reverse-primer,
// data-enzyme (names as the text reports show them) and data-end
// ("forward" or "reverse"); each of its peaks is one element with
// class="peak", data-length (bp) and data-sequences, equal to a line of
// the T-RF histogram of that pair, enzyme and end. With observed profiles
// a last section draws each of them (ObservedChart.h) above the predicted
// trf-profile chart of its enzyme and end, for the first
// MaxObservedSamplesDrawn samples.
//
// The page's size is bounded whatever the run: a compact row per primer
// pair, charts of the combinations asked for (each a peak per distinct
// T-RF length), a heat map of at most 30 pairs by 24 taxa, at most
// MaxObservedSamplesDrawn observed samples, and the explorer's data (a
// peak per distinct T-RF length of every combination, each with at most
// ExplorerTaxaCap + 1 taxon parts).

#include "app/html/EnzymeSetSection.h"
#include "app/profiles/ProfileMatcher.h"
#include "app/profiles/SizeModel.h"
#include "app/reports/ReportModel.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct RunInput {
    std::string Name;           // as the console shows it
    std::uint64_t Records = 0;  // records read from it
    bool Opened = true;
};

struct RunSummary {
    std::vector<RunInput> Inputs;
    std::uint64_t SequencesRead = 0;      // records over all inputs
    std::uint64_t ValidSequences = 0;     // evaluated
    std::uint64_t RejectedSequences = 0;  // not valid or without letters
    // Parameters set to other values than their defaults: name, value text.
    std::vector<std::pair<std::string, std::string>> ChangedSettings;
    std::string RunTime;  // shown as given ("3.4 s"); empty: not shown
    // When the run counted taxa: the distinct taxa (Unclassified one of
    // them, as the resolution report counts it) and how many of the
    // sequences the taxa were counted over are Unclassified.
    bool CountsTaxa = false;
    std::uint64_t Taxa = 0;
    std::uint64_t TaxonSequences = 0;
    std::uint64_t UnclassifiedSequences = 0;
};

// One line of the figures beside a combination's charts: a label in words
// and the text of each end (the same text twice for a figure of the pair).
struct PageFigure {
    std::string Label;
    std::string Forward;
    std::string Reverse;
    bool operator==(const PageFigure& other) const
    {
        return Label == other.Label && Forward == other.Forward && Reverse == other.Reverse;
    }
};

// One combination to chart: both ends of one pair and enzyme.
struct PageCombination {
    std::size_t PairEnzymeIndex = 0;  // as ReportModel::PairEnzymeIndex
    // What the ranking knows of it, shown beside the charts in this order.
    std::vector<PageFigure> Figures;
};

// The fragment lengths a sequencer sizes reliably, shaded on every chart.
struct DetectionWindow {
    bool Shown = true;
    std::uint32_t Minimum = 50;   // bp
    std::uint32_t Maximum = 500;  // bp
};

// The observed section draws at most this many samples, the first in the
// tables' order, and says how many it left out: each sample costs about
// 70 kB of charts, and a page of thousands of samples would not open.
constexpr std::size_t MaxObservedSamplesDrawn = 50;

// Observed profiles and how they were matched; no section without samples.
struct ObservedOverlay {
    std::vector<SampleMatch> Samples;
    std::size_t ForwardIndex = 0;  // the pair they were matched against
    std::size_t ReverseIndex = 0;
    std::int64_t Shift = 0;             // bp in millionths
    EndSizeModels Models;               // calibrated ends: drawn at the length their model reads as the size
    std::string MinRelativeAreaText;    // percent, as the caption says it
    std::string ToleranceText;          // bp
    // The tables of every sample, named in the note on samples left out;
    // empty when the run does not write them.
    std::string MatchesTableName;
    std::string SummaryTableName;
};

struct HtmlPageSettings {
    std::string Directory;  // the results directory
    std::string FileName;   // empty: no page
    DetectionWindow Window;
    // How the combinations were chosen, one sentence for the page.
    std::string RankingNote;
    ObservedOverlay Observed;
    // Every combination the explorer offers (app/html/explorer/), in order;
    // empty: the explorer says there is none.
    std::vector<PageCombination> Explored;
    PageEnzymeSets EnzymeSets;  // no section without rows
};

void WriteHtmlPage(std::ostream& out, const ReportModel& model, const RunSummary& run,
                   const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings);

// The page into settings.Directory/settings.FileName; nothing without a
// name. A failed write throws the run's RunError naming the file.
void WriteHtmlReport(const ReportModel& model, const RunSummary& run,
                     const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings);
