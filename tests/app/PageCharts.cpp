/*
 * Pulls data back out of rendered output using string search and regular expressions, without a
 * parser. PageCharts finds each trf-profile svg outside the explorer section. It reads the
 * primers, enzyme and end from that svg's opening tag and the peaks from its g elements up to the
 * closing tag. ReportHistograms walks a text report line by line and files each tab-separated
 * length and count line under the combination named by the latest heading.
 */
#include "PageCharts.h"

#include <regex>
#include <sstream>

namespace {

std::string Unescaped(std::string text)
{
    // &amp; comes last so each reference is decoded only once: "&amp;lt;" ends as "&lt;", not "<".
    static const std::pair<const char*, const char*> references[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : references)
        for (std::size_t at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1))
            text.replace(at, std::string(reference).size(), character);
    return text;
}

std::string Attribute(const std::string& tag, const std::string& name)
{
    // The leading space keeps the name from matching the tail of a longer attribute, such as
    // data-end inside x-data-end.
    const std::regex pattern(" " + name + "=\"([^\"]*)\"");
    std::smatch match;
    // A missing attribute yields a readable marker instead of an empty string, so a failing
    // comparison names what was absent.
    return std::regex_search(tag, match, pattern) ? Unescaped(match[1]) : "(missing " + name + ")";
}

}  // namespace

std::vector<PageChart> PageCharts(const std::string& page)
{
    static const std::regex peak(R"re(<g class="peak" data-length="([0-9]+)" data-sequences="([0-9]+)")re");
    std::vector<PageChart> charts;
    const std::string opening = "<svg class=\"trf-profile\"";
    // The explorer's charts are empty until its script draws them.
    const std::size_t explorer = page.find("<section id=\"explorer\">");
    const std::size_t explorerEnd = explorer == std::string::npos ? explorer : page.find("</section>", explorer);
    for (std::size_t at = page.find(opening); at != std::string::npos; at = page.find(opening, at + 1)) {
        // If the explorer section has no closing tag, explorerEnd is npos and every chart after
        // its opening is skipped.
        if (explorer != std::string::npos && at > explorer && at < explorerEnd) continue;
        const std::string tag = page.substr(at, page.find('>', at) - at);
        // Peaks are searched only up to this chart's closing tag, so they never come from the next
        // chart; with no closing tag the body runs to the end of the page.
        const std::string body = page.substr(at, page.find("</svg>", at) - at);
        PageChart chart{Attribute(tag, "data-forward-primer"), Attribute(tag, "data-reverse-primer"),
                        Attribute(tag, "data-enzyme"), Attribute(tag, "data-end"), {}};
        for (std::sregex_iterator it(body.begin(), body.end(), peak), end; it != end; ++it)
            chart.peaks.emplace_back(std::stoul((*it)[1]), std::stoul((*it)[2]));
        charts.push_back(chart);
    }
    return charts;
}

std::map<std::string, Peaks> ReportHistograms(const std::string& report)
{
    static const std::regex heading(R"(^Fragments histogram \(T-RF\) for .* combination (.*) \(row count: [0-9]+\)$)");
    static const std::regex line(R"(^([0-9]+)\t([0-9]+)$)");
    std::map<std::string, Peaks> histograms;
    std::istringstream in(report);
    Peaks* current = nullptr;
    std::smatch match;
    for (std::string text; std::getline(in, text);) {
        // A repeated heading appends to its combination's existing entry. A non-blank line that
        // matches neither pattern, such as a column header, keeps the current histogram. Lines
        // before any heading, or after a blank line, are ignored until the next heading.
        if (std::regex_match(text, match, heading))
            current = &histograms[match[1]];
        else if (current != nullptr && std::regex_match(text, match, line))
            current->emplace_back(std::stoul(match[1]), std::stoul(match[2]));
        else if (text.empty())
            current = nullptr;
    }
    return histograms;
}
