/*
 * Writes the explorer's JSON object: first the taxa names and colours, then the figure labels,
 * then one object per combination with its figures and the peaks of both ends. AppendTaxa runs
 * first and returns the map from taxon id to embedded index. Each peak's parts then use that map,
 * so the indices in "ends" point into the "taxa" array written just before. Peaks come from
 * ProfilePeaks over the T-RF histogram of each end. A peak's taxon parts are folded into at most
 * ExplorerTaxaCap + 1 entries.
 */
#include "app/html/explorer/ExplorerData.h"

#include "app/html/HtmlText.h"
#include "app/html/TRFProfile.h"
#include "app/html/TaxonPalette.h"

#include <algorithm>

namespace {

// Taxon id -> embedded index (the most frequent ExplorerTaxaCap taxa, in
// order) or the "other taxa" index.
struct EmbeddedTaxa {
    // Taxon id -> embedded index; ids ranked past the cap hold the value of Other.
    std::vector<std::size_t> IndexOf;
    // Index of "other taxa", equal to the number of embedded names; 0 when the run counted no
    // taxa.
    std::size_t Other = 0;
};

void AppendStrings(std::string& out, const std::vector<std::string>& texts)
{
    // Strings are written with commas and no spaces, to keep the embedded text compact.
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, texts[i]);
    }
    out += ']';
}

EmbeddedTaxa AppendTaxa(std::string& out, const TaxonCounts& taxa)
{
    EmbeddedTaxa embedded;
    std::vector<std::string> names;
    std::vector<std::string> colours;
    // Without taxa, IndexOf stays empty, so AppendParts maps every part to Other, which is 0 here.
    if (!taxa.Empty()) {
        const TaxonGroups groups = GroupTaxa(taxa.Names, taxa.Sequences);
        // Example: with 350 taxa, 200 are kept, and the 150 ids ranked after them keep index 200,
        // which is "other taxa".
        const std::size_t kept = std::min(groups.ByFrequency.size(), ExplorerTaxaCap);
        embedded.IndexOf.assign(taxa.Names.size(), kept);
        for (std::size_t index = 0; index < kept; ++index) {
            const std::size_t id = groups.ByFrequency[index];
            embedded.IndexOf[id] = index;
            names.push_back(taxa.Names[id]);
            // The colour comes from the palette grouping. A taxon past TaxonColourCount but within
            // the cap is named here and shares the grey of "other taxa".
            colours.push_back(groups.Colours[groups.GroupOf[id]]);
        }
        embedded.Other = kept;
    }
    out += "\"taxa\":";
    AppendStrings(out, names);
    out += ",\"colours\":";
    AppendStrings(out, colours);
    out += ",\"otherColour\":\"";
    out += OtherTaxaColour;
    out += '"';
    return embedded;
}

// The parts of one peak by embedded index, capped taxa summed as one.
void AppendParts(std::string& out, const ProfilePeak& peak, const EmbeddedTaxa& taxa)
{
    // Counts are summed in 64 bits, since many capped taxa can fold into one part.
    std::vector<std::pair<std::size_t, std::uint64_t>> parts;
    for (const PeakPart& part : peak.Parts) {
        const std::size_t index = part.Taxon < taxa.IndexOf.size() ? taxa.IndexOf[part.Taxon] : taxa.Other;
        parts.emplace_back(index, part.Sequences);
    }
    // Sorting by index puts parts of the same index next to each other, so the loop below only
    // merges neighbours.
    std::sort(parts.begin(), parts.end());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part's count is added into the next part of the same index, and only the last of a
        // run is written. Example: (200,3),(200,4),(200,1) writes 200,8.
        if (i + 1 < parts.size() && parts[i + 1].first == parts[i].first) {
            parts[i + 1].second += parts[i].second;
            continue;
        }
        out += ',';
        AppendWhole(out, parts[i].first);
        out += ',';
        AppendWhole(out, parts[i].second);
    }
}

void AppendEnd(std::string& out, const ReportModel& model, const PrimerEnzymeStat& stat, TRFDirection end,
               std::size_t q, const EmbeddedTaxa& taxa)
{
    // Fragments holds the forward end at 0 and the reverse end at 1.
    const auto& fragments = model.Taxa().Fragments[end == TRFDirection::Forward ? 0 : 1];
    // A pair-enzyme index with no taxon counts gives null, so its peaks carry totals without
    // parts.
    const std::vector<TaxonLengthCount>* counts = q < fragments.size() ? &fragments[q] : nullptr;
    out += '[';
    bool first = true;
    for (const ProfilePeak& peak : ProfilePeaks(model.FragmentHisto(end, stat), counts)) {
        if (!first) out += ',';
        first = false;
        out += '[';
        AppendWhole(out, peak.Length);
        out += ',';
        AppendWhole(out, peak.Sequences);
        AppendParts(out, peak, taxa);
        out += ']';
    }
    out += ']';
}

void AppendFigures(std::string& out, const std::vector<PageFigure>& figures)
{
    std::vector<std::string> texts;
    for (const PageFigure& figure : figures) {
        // The texts are flattened as forward, then reverse, for each figure, so figure k sits at
        // positions 2k and 2k+1, matching figureLabels[k].
        texts.push_back(figure.Forward);
        texts.push_back(figure.Reverse);
    }
    AppendStrings(out, texts);
}

// Every combination carries the same figures: their labels go once.
void AppendFigureLabels(std::string& out, const std::vector<PageCombination>& combinations)
{
    std::vector<std::string> labels;
    // With no combination the label list stays empty.
    if (!combinations.empty())
        for (const PageFigure& figure : combinations.front().Figures) labels.push_back(figure.Label);
    out += ",\"figureLabels\":";
    AppendStrings(out, labels);
}

void AppendCombination(std::string& out, const ReportModel& model, const PageCombination& combination,
                       const EmbeddedTaxa& taxa)
{
    // The index refers to the forward list; at() throws if it is out of range. Both ends below use
    // this same index.
    const PrimerEnzymeStat& stat = model.PairEnzymes(TRFDirection::Forward).at(combination.PairEnzymeIndex);
    const std::string& forward = model.ForwardName(stat.ForwardIndex).Shown;
    const std::string& reverse = model.ReverseName(stat.ReverseIndex).Shown;
    const std::string& enzyme = model.EnzymeName(stat.EnzymeIndex).Shown;
    out += "{\"label\":";
    AppendJsonString(out, forward + " @ " + reverse + " with " + enzyme);
    out += ",\"forward\":";
    AppendJsonString(out, forward);
    out += ",\"reverse\":";
    AppendJsonString(out, reverse);
    out += ",\"enzyme\":";
    AppendJsonString(out, enzyme);
    out += ",\"figures\":";
    AppendFigures(out, combination.Figures);
    out += ",\"ends\":[";
    AppendEnd(out, model, stat, TRFDirection::Forward, combination.PairEnzymeIndex, taxa);
    out += ',';
    AppendEnd(out, model, stat, TRFDirection::Reverse, combination.PairEnzymeIndex, taxa);
    out += "]}";
}

}  // namespace

void AppendJsonString(std::string& out, const std::string& text)
{
    constexpr const char* Hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // The unsigned value keeps bytes of 0x80 and above out of the control-character test.
        // Those bytes are copied unchanged, so UTF-8 sequences stay whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendExplorerData(std::string& out, const ReportModel& model, const std::vector<PageCombination>& combinations)
{
    out += '{';
    // The taxa go first because every combination's peaks need the index map they return.
    const EmbeddedTaxa taxa = AppendTaxa(out, model.Taxa());
    AppendFigureLabels(out, combinations);
    out += ",\"combinations\":[";
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        if (i > 0) out += ',';
        AppendCombination(out, model, combinations[i], taxa);
    }
    out += "]}";
}
