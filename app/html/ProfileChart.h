#pragma once
// One virtual electropherogram as inline SVG: fragment length in bp on a
// linear x axis from 0, sequences on y, one peak per distinct length
// (stacked by taxon group when the run counted taxa), the detection
// window shaded. Hovering shows each peak's <title>.

#include "app/html/HtmlPage.h"
#include "app/html/TRFProfile.h"
#include "app/html/TaxonPalette.h"
#include "app/reports/PrimerEnzymeStat.h"

#include <string>
#include <vector>

struct ProfileChartInput {
    std::string ForwardPrimer;  // names as the reports show them
    std::string ReversePrimer;
    std::string Enzyme;
    TRFDirection End = TRFDirection::Forward;
    std::vector<ProfilePeak> Peaks;
    DetectionWindow Window;
    // The x axis reaches at least this length (bp), so a chart drawn above
    // this one can share its scale.
    std::uint32_t XMaximum = 0;
    // With taxa: the groups and the names by taxon id; both null without.
    const TaxonGroups* Groups = nullptr;
    const std::vector<std::string>* TaxonNames = nullptr;
};

void AppendProfileChart(std::string& out, const ProfileChartInput& chart);

// A hover text of more lines is not read, and a peak of a large collection
// may hold a hundred taxa: the static charts list this many.
constexpr std::size_t PeakTitleTaxa = 12;

// "291 bp: 373 sequences", then with taxa one line per taxon, most
// sequences first: "Bacillota: 200 (53.60%)", at most PeakTitleTaxa of
// them and then "3 more taxa: 5 (1.34%)". Not escaped.
std::string PeakTitle(const ProfilePeak& peak, const std::vector<std::string>* taxonNames);
