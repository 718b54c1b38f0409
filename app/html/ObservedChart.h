#pragma once
// One observed profile as inline SVG, drawn in the frame of the predicted
// electropherograms so that the two line up when stacked: each kept peak
// a stroke at its size minus the run's shift, as high as its share of the
// profile's area; peaks with a candidate taxon in one colour, peaks
// without in another. Hovering shows each peak's <title>.
//
// Markup the browser check reads: <svg class="observed-profile"> with
// data-sample, data-enzyme and data-end; each peak a <g
// class="observed-peak"> with data-size (as the matches table writes it),
// data-relative-area and data-explained ("yes" or "no").

#include "app/reports/PrimerEnzymeStat.h"

#include <cstdint>
#include <string>
#include <vector>

// The tones of observed peaks within the tolerance of a predicted T-RF
// (explained) and of the others (drawn dashed).
constexpr const char* ObservedExplainedColour = "#333333";
constexpr const char* ObservedUnexplainedColour = "#999999";

struct ObservedChartPeak {
    std::string SizeText;      // as the matches table writes it
    double Position = 0;       // bp on the x axis: size minus shift
    std::string RelativeArea;  // percent, two decimals
    double Height = 0;         // percent, for drawing
    bool Explained = false;
    std::string Title;  // not escaped
};

struct ObservedChartInput {
    std::string Sample;
    std::string Enzyme;
    TRFDirection End = TRFDirection::Forward;
    std::vector<ObservedChartPeak> Peaks;
    std::uint32_t XMaximum = 0;  // bp: the x axis reaches at least this far
};

void AppendObservedChart(std::string& out, const ObservedChartInput& chart);
