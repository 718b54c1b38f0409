/*
 * Builds the page's run section as one string: a table of counts first, then the table of DNA
 * files, then the settings changed in the parameter file. Every helper appends to the same output,
 * and each label and value goes through AppendEscaped, so text from input files shows as text and
 * not as markup.
 */
#include "app/html/HtmlText.h"
#include "app/html/PageSections.h"
#include "app/reports/FixedDecimal.h"

namespace {

void AppendRow(std::string& out, const std::string& label, const std::string& value)
{
    out += "<tr><th>";
    AppendEscaped(out, label);
    out += "</th><td>";
    AppendEscaped(out, value);
    out += "</td></tr>\n";
}

void AppendInputs(std::string& out, const RunSummary& run)
{
    out += "<h3>Inputs</h3>\n<table class=\"figures\"><tr><th>DNA file</th><th>records read</th></tr>\n";
    for (const RunInput& input : run.Inputs)
        AppendRow(out, input.Name, input.Opened ? std::to_string(input.Records) : "could not be opened");
    out += "</table>\n";
}

void AppendCounts(std::string& out, const RunSummary& run)
{
    out += "<table class=\"figures\">\n";
    AppendRow(out, "Sequences read", std::to_string(run.SequencesRead));
    AppendRow(out, "Valid sequences analysed", std::to_string(run.ValidSequences));
    AppendRow(out, "Rejected (not valid or empty)", std::to_string(run.RejectedSequences));
    // The taxon rows appear only when the run counted taxa; the share reads as, for example, "30
    // of 120 (25.00 %)".
    if (run.CountsTaxa) {
        AppendRow(out, "Taxa counted", std::to_string(run.Taxa));
        AppendRow(out, "Sequences Unclassified",
                  std::to_string(run.UnclassifiedSequences) + " of " + std::to_string(run.TaxonSequences) + " (" +
                      PercentText(run.UnclassifiedSequences, run.TaxonSequences) + " %)");
    }
    // An empty run time leaves the row out instead of showing an empty cell.
    if (!run.RunTime.empty()) AppendRow(out, "Run time", run.RunTime);
    out += "</table>\n";
}

void AppendSettings(std::string& out, const RunSummary& run)
{
    out += "<h3>Settings set in the parameter file (all others keep their defaults)</h3>\n";
    // With no changed setting the section says so and writes no empty table.
    if (run.ChangedSettings.empty()) {
        out += "<p>None.</p>\n";
        return;
    }
    out += "<table class=\"figures settings\">\n";
    for (const auto& [name, value] : run.ChangedSettings) AppendRow(out, name, value);
    out += "</table>\n";
}

}  // namespace

void AppendRunSection(std::string& out, const RunSummary& run)
{
    out += "<section id=\"run\">\n<h2>1. The run</h2>\n";
    AppendCounts(out, run);
    AppendInputs(out, run);
    AppendSettings(out, run);
    out += "</section>\n";
}
