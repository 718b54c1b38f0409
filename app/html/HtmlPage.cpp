/*
 * Builds the whole report page in one string, section by section, and writes it with a single
 * call; WriteHtmlReport routes that through WriteOutputFile into the results directory. The head
 * and inline style come first. Then come the run, pairs, profiles, enzyme sets, explorer and
 * observed sections, and the closing tags. Each section appends to the same string, so the order
 * of calls in WriteHtmlPage is the order on the page.
 */
#include "app/html/HtmlPage.h"

#include "util/OutputCheck.h"
#include "app/html/HtmlText.h"
#include "app/html/PageSections.h"
#include "app/html/explorer/ExplorerSection.h"


namespace {

// Everything the page looks like, inline: the page must open offline and
// fetch nothing.
constexpr const char* Style = R"(<style>
body{font:14px/1.4 system-ui,sans-serif;margin:1.5em;color:#222;max-width:1700px}
h2{border-bottom:1px solid #ccc;margin-top:1.6em}
table{border-collapse:collapse}
th,td{padding:1px 6px;text-align:left;vertical-align:middle}
table.figures th{font-weight:normal;color:#555}
.charts table.figures{max-width:250px;font-size:12px}
table.pairs tr:nth-child(even){background:#f4f4f4}
table.pairs td{white-space:nowrap}
td.share{width:160px}
span.bar{display:block;height:10px;background:#0072B2}
svg.spark polyline{fill:none;stroke:#555;stroke-width:1}
table.heatmap td.heat{text-align:right;min-width:2.2em;font-size:12px}
table.heatmap th.taxon{height:11em;vertical-align:bottom;white-space:nowrap;font-weight:normal;font-size:12px}
table.heatkey{margin-top:.4em}
table.heatkey th{font-weight:normal;color:#555}
table.heatmap th.taxon span{writing-mode:vertical-rl;transform:rotate(180deg)}
.scroll{overflow:auto;max-height:40em}
.combination h3{margin-bottom:.2em}
.charts{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start}
figure{margin:0}
figcaption{color:#555}
svg.trf-profile{font-size:10px;background:#fff}
svg.trf-profile .axis line{stroke:#222}
svg.trf-profile .window rect{fill:#e8f0f8}
p.legend span{margin-right:1em;white-space:nowrap}
p.legend i{display:inline-block;width:.9em;height:.9em;margin-right:.3em;vertical-align:-1px}
</style>
)";

// Opens the document and puts the style sheet inside <head>, before any section that uses its
// classes.
void AppendHead(std::string& out)
{
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Quorin report</title>\n";
    out += Style;
    out += "</head>\n<body>\n<h1>Quorin report</h1>\n";
}

}  // namespace

void WriteHtmlPage(std::ostream& out, const ReportModel& model, const RunSummary& run,
                   const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings)
{
    // The page is built in memory, so the stream gets it in one write after every section has been
    // appended.
    std::string page;
    AppendHead(page);
    AppendRunSection(page, run);
    AppendPairSection(page, model, run);
    AppendProfileSection(page, model, combinations, settings);
    AppendEnzymeSetSection(page, settings.EnzymeSets);
    AppendExplorerSection(page, model, settings.Explored, settings.Window);
    AppendObservedSection(page, model, settings);
    page += "</body>\n</html>\n";
    // The size is cast to the signed count that write takes.
    out.write(page.data(), static_cast<std::streamsize>(page.size()));
}

void WriteHtmlReport(const ReportModel& model, const RunSummary& run,
                     const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings)
{
    // The lambda captures by reference, which holds because WriteOutputFile calls it before
    // returning.
    WriteOutputFile(settings.Directory, settings.FileName,
                    [&](std::ostream& out) { WriteHtmlPage(out, model, run, combinations, settings); });
}
