// The last section of the page: every observed profile above the
// predicted electropherogram of its enzyme and end, on one x scale, with
// the sample's figures from the profile summary.

#include "app/html/HtmlText.h"
#include "app/html/ObservedChart.h"
#include "app/html/PageSections.h"
#include "app/html/ProfileChart.h"
#include "app/html/TaxonPalette.h"
#include "app/profiles/ProfileDecimal.h"
#include "app/reports/FixedDecimal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// End 0 is the forward end; any other value reads as reverse.
TRFDirection DirectionOf(const ObservedProfile& profile)
{
    return profile.End == 0 ? TRFDirection::Forward : TRFDirection::Reverse;
}

// Converts a count of millionths of a bp into bp as a double.
double Bp(std::int64_t millionths) { return static_cast<double>(millionths) / MillionthsPerUnit; }

// Where a peak stands on the predicted lengths' axis: its size minus the
// shift, or on a calibrated end the length whose fitted size it is.
double DrawnLength(std::int64_t size, int end, const ObservedOverlay& overlay)
{
    // Models are indexed by the end, 0 or 1.
    const std::optional<SizeModel>& model = overlay.Models[static_cast<std::size_t>(end)];
    // Without a model, or when 1 + B is not positive, the length is the size minus the shift.
    // Dividing by such a value would fail at zero or flip the axis.
    if (!model || 1 + model->B <= 0) return Bp(size - overlay.Shift);
    // Inverts size = A + (1 + B) × length. With A 3 and B 0.02, a 210 bp peak is drawn at 207 /
    // 1.02, about 202.9 bp.
    return (Bp(size) - model->A) / (1 + model->B);
}

std::string PeakTitle(const MatchedPeak& peak, const std::string& relativeArea, const TaxonCounts& taxa)
{
    std::string title = ProfileDecimalText(peak.Peak.Size) + " bp: " + relativeArea + " % of the area";
    // A peak with no candidate gets one line saying so.
    if (peak.Candidates.empty()) return title + "\nno predicted T-RF near it";
    // One line per candidate. Names stay raw here and are escaped when AppendPeak writes the
    // title.
    for (const PeakCandidate& candidate : peak.Candidates)
        title += "\n" + std::to_string(candidate.Length) + " bp: " + taxa.Names[candidate.Taxon] + " (" +
                 std::to_string(candidate.Sequences) + ")";
    return title;
}

ObservedChartInput ObservedInput(const SampleMatch& sample, const MatchedProfile& profile, const ReportModel& model,
                                 const ObservedOverlay& overlay)
{
    const ObservedProfile& observed = *profile.Profile;
    ObservedChartInput chart;
    chart.Sample = sample.Sample;
    chart.Enzyme = model.EnzymeName(observed.EnzymeIndex).Shown;
    chart.End = DirectionOf(observed);
    for (const MatchedPeak& peak : profile.Kept) {
        ObservedChartPeak shown;
        shown.SizeText = ProfileDecimalText(peak.Peak.Size);
        // Clamped at 0, so a shift larger than the size cannot put a peak left of the axis origin.
        shown.Position = std::max(0.0, DrawnLength(peak.Peak.Size, observed.End, overlay));
        shown.RelativeArea = PercentText(peak.Peak.Area, observed.TotalArea);
        // A profile with zero total area draws every peak at height 0 instead of dividing by zero.
        shown.Height = observed.TotalArea == 0
                           ? 0
                           : 100.0 * static_cast<double>(peak.Peak.Area) / static_cast<double>(observed.TotalArea);
        // A peak counts as explained exactly when it has at least one candidate.
        shown.Explained = !peak.Candidates.empty();
        shown.Title = PeakTitle(peak, shown.RelativeArea, model.Taxa());
        chart.Peaks.push_back(std::move(shown));
    }
    return chart;
}

ProfileChartInput PredictedInput(const ObservedProfile& observed, const ReportModel& model,
                                 const ObservedOverlay& overlay, const HtmlPageSettings& settings,
                                 const TaxonGroups* groups)
{
    // q is the pair-and-enzyme index of the matched pair. `at` throws if it is beyond this end's
    // statistics.
    const std::size_t q = model.PairEnzymeIndex(overlay.ForwardIndex, overlay.ReverseIndex, observed.EnzymeIndex);
    const TRFDirection end = DirectionOf(observed);
    const PrimerEnzymeStat& stat = model.PairEnzymes(end).at(q);
    const auto& fragments = model.Taxa().Fragments[static_cast<std::size_t>(observed.End)];
    ProfileChartInput chart;
    chart.ForwardPrimer = model.ForwardName(overlay.ForwardIndex).Shown;
    chart.ReversePrimer = model.ReverseName(overlay.ReverseIndex).Shown;
    chart.Enzyme = model.EnzymeName(observed.EnzymeIndex).Shown;
    chart.End = end;
    // Per-taxon fragments are used only when q lies within this end's fragment list; otherwise the
    // peaks are built with a null pointer.
    chart.Peaks = ProfilePeaks(model.FragmentHisto(end, stat), q < fragments.size() ? &fragments[q] : nullptr);
    chart.Window = settings.Window;
    chart.Groups = groups;
    // Taxon names are passed only together with the groups.
    chart.TaxonNames = groups ? &model.Taxa().Names : nullptr;
    return chart;
}

// Both charts reach the longest length either shows, so they share a scale.
std::uint32_t CommonXMaximum(const ObservedChartInput& observed, const ProfileChartInput& predicted)
{
    // A shown detection window counts toward the longest length, so its shading fits on the axis.
    std::uint32_t longest = predicted.Window.Shown ? predicted.Window.Maximum : 0;
    for (const ProfilePeak& peak : predicted.Peaks) longest = std::max(longest, peak.Length);
    for (const ObservedChartPeak& peak : observed.Peaks)
        longest = std::max(longest, static_cast<std::uint32_t>(std::ceil(peak.Position)));
    return longest;
}

// The explained peaks of one profile and their candidate taxa, in words
// under the charts so that the answer survives printing.
void AppendCandidates(std::string& out, const MatchedProfile& profile, const TaxonCounts& taxa)
{
    out += "<table class=\"candidates\"><tr><th>observed size (bp)</th><th>% of area</th><th>candidate taxa "
           "(predicted T-RF: sequences)</th></tr>";
    // If no kept peak has a candidate, a single placeholder row stands in its place.
    bool any = false;
    for (const MatchedPeak& peak : profile.Kept) {
        if (peak.Candidates.empty()) continue;
        any = true;
        out += "<tr><td>";
        AppendEscaped(out, ProfileDecimalText(peak.Peak.Size));
        out += "</td><td>";
        out += PercentText(peak.Peak.Area, profile.Profile->TotalArea);
        out += "</td><td>";
        // The candidate list is built from raw names and escaped once as a whole.
        std::string listed;
        for (const PeakCandidate& candidate : peak.Candidates)
            listed += (listed.empty() ? "" : "; ") + taxa.Names[candidate.Taxon] + " (" +
                      std::to_string(candidate.Length) + " bp: " + std::to_string(candidate.Sequences) + ")";
        AppendEscaped(out, listed);
        out += "</td></tr>";
    }
    if (!any) out += "<tr><td colspan=\"3\">no explained peak</td></tr>";
    out += "</table>";
}

void AppendOverlay(std::string& out, const SampleMatch& sample, const MatchedProfile& profile,
                   const ReportModel& model, const HtmlPageSettings& settings, const TaxonGroups* groups)
{
    ObservedChartInput observed = ObservedInput(sample, profile, model, settings.Observed);
    ProfileChartInput predicted = PredictedInput(*profile.Profile, model, settings.Observed, settings, groups);
    // Both charts get the same XMaximum, so NiceAxis gives them the same x scale and equal lengths
    // line up.
    observed.XMaximum = predicted.XMaximum = CommonXMaximum(observed, predicted);
    out += "<figure class=\"overlay\"><figcaption>";
    AppendEscaped(out, predicted.Enzyme);
    out += observed.End == TRFDirection::Forward ? ", label on the forward primer: observed above, predicted below"
                                                 : ", label on the reverse primer: observed above, predicted below";
    out += "</figcaption>";
    AppendObservedChart(out, observed);
    out += "<br>";
    AppendProfileChart(out, predicted);
    AppendCandidates(out, profile, model.Taxa());
    out += "</figure>";
}

void AppendSampleFigures(std::string& out, const SampleMatch& sample, const TaxonCounts& taxa)
{
    // An empty text becomes "none".
    const std::string consistent = ConsistentTaxaText(sample, taxa);
    const std::pair<const char*, std::string> figures[] = {
        {"peaks", std::to_string(sample.Peaks)},
        {"explained peaks", std::to_string(sample.ExplainedPeaks)},
        {"explained area", PercentText(sample.ExplainedArea, sample.KeptArea) + " %"},
        {"consistent taxa", consistent.empty() ? "none" : consistent}};
    out += "<table class=\"figures\">";
    for (const auto& [label, value] : figures) {
        out += "<tr><th>";
        out += label;
        out += "</th><td>";
        AppendEscaped(out, value);
        out += "</td></tr>";
    }
    out += "</table>";
}

void AppendIntroduction(std::string& out, const ReportModel& model, const ObservedOverlay& overlay)
{
    out += "<p>Each observed profile (its peaks of at least ";
    AppendEscaped(out, overlay.MinRelativeAreaText);
    out += " % of its area, drawn at their size minus the shift of ";
    AppendEscaped(out, ProfileDecimalText(overlay.Shift));
    out += " bp) above the predicted T-RFs of ";
    AppendEscaped(out, model.ForwardName(overlay.ForwardIndex).Shown + " @ " +
                           model.ReverseName(overlay.ReverseIndex).Shown);
    out += " with its enzyme at its labelled end; the candidate taxa of each explained peak are listed under "
           "its charts.</p>\n<p class=\"legend\"><span><i style=\"background:";
    out += ObservedExplainedColour;
    out += "\"></i>explained: within ";
    AppendEscaped(out, overlay.ToleranceText);
    out += " bp of a predicted T-RF</span> <span><i style=\"background:";
    out += ObservedUnexplainedColour;
    out += "\"></i>unexplained (dashed): no predicted T-RF near it</span></p>\n";
}

std::string TablesText(const ObservedOverlay& overlay)
{
    std::vector<std::string> names;
    // Only the table names that are set are listed.
    for (const std::string* name : {&overlay.MatchesTableName, &overlay.SummaryTableName})
        if (!name->empty()) names.push_back(*name);
    if (names.empty())
        return "Set Profile_Matches_File_Name or Profile_Summary_File_Name for tables of every sample.";
    // One name is given alone, two are joined with "and".
    return "Every sample is in " + (names.size() == 1 ? names[0] : names[0] + " and " + names[1]) + ".";
}

// Only when the cap applies, so pages of fewer samples stay as they were.
void AppendLeftOutNote(std::string& out, const ObservedOverlay& overlay, std::size_t drawn)
{
    // `drawn` is at most the sample count (the min at the call), so the subtraction cannot wrap.
    const std::size_t leftOut = overlay.Samples.size() - drawn;
    if (leftOut == 0) return;
    out += "<p class=\"note\">The first ";
    AppendWhole(out, drawn);
    out += " of ";
    AppendWhole(out, overlay.Samples.size());
    out += " samples are drawn; ";
    AppendWhole(out, leftOut);
    // Singular or plural to match the count.
    out += leftOut == 1 ? " sample is" : " samples are";
    out += " left out to keep the page small. ";
    AppendEscaped(out, TablesText(overlay));
    out += "</p>\n";
}

}  // namespace

void AppendObservedSection(std::string& out, const ReportModel& model, const HtmlPageSettings& settings)
{
    const ObservedOverlay& overlay = settings.Observed;
    // Without samples the section, including its style rules, is left out.
    if (overlay.Samples.empty()) return;
    // The page's style sheet stays as it is for runs without profiles.
    out += "<section id=\"observed\">\n<style>svg.observed-profile{font-size:10px;background:#fff}"
           "svg.observed-profile .axis line{stroke:#222}table.candidates{font-size:12px;max-width:520px}"
           "table.candidates td{vertical-align:top}</style>\n<h2>4. Observed profiles</h2>\n";
    AppendIntroduction(out, model, overlay);
    // With more than MaxObservedSamplesDrawn samples, only the first that many are drawn.
    const std::size_t drawn = std::min(overlay.Samples.size(), MaxObservedSamplesDrawn);
    AppendLeftOutNote(out, overlay, drawn);
    // Groups are computed once for every sample, and only when the model has taxa. The pointer
    // handed to each overlay stays valid while this function runs.
    std::optional<TaxonGroups> groups;
    if (!model.Taxa().Empty()) groups = GroupTaxa(model.Taxa().Names, model.Taxa().Sequences);
    for (std::size_t s = 0; s < drawn; ++s) {
        const SampleMatch& sample = overlay.Samples[s];
        out += "<div class=\"sample\"><h3>";
        AppendEscaped(out, sample.Sample);
        out += "</h3>\n<div class=\"charts\">";
        // One overlay figure per matched profile, in the sample's own order.
        for (const MatchedProfile& profile : sample.Profiles)
            AppendOverlay(out, sample, profile, model, settings, groups ? &*groups : nullptr);
        // The sample's figures come after its overlays inside the same flex container.
        AppendSampleFigures(out, sample, model.Taxa());
        out += "</div></div>\n";
    }
    out += "</section>\n";
}
