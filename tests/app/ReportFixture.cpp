/*
 * Builds the primer and enzyme lists from name and pattern pairs, sizes a RunStatistics to them,
 * and adds counts straight into its per-pair and per-pair-enzyme slots, sequence by sequence. It
 * also runs a body expecting an internal stop that writes nothing, and pulls row counts out of a
 * ranked report's text.
 */
#include "ReportFixture.h"

#include "support/ConsoleCapture.h"
#include "support/TestSupport.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace {

template <typename Item>
std::vector<Item> MakeItems(std::initializer_list<ItemDefinition> definitions)
{
    std::vector<Item> items;
    for (const ItemDefinition& definition : definitions) {
        Item item;
        // A pattern that Assign refuses fails the test, but the item is still kept, so list
        // indices stay in step with the definitions.
        EXPECT_TRUE(item.Assign(definition.name, definition.pattern)) << definition.pattern;
        items.push_back(item);
    }
    return items;
}

}  // namespace

ReportFixture::ReportFixture(std::initializer_list<ItemDefinition> forward, std::initializer_list<ItemDefinition> reverse,
                             std::initializer_list<ItemDefinition> enzymes)
    : Forward(MakeItems<ForwardPrimer>(forward)),
      Reverse(MakeItems<ReversePrimer>(reverse)),
      Enzymes(MakeItems<Enzyme>(enzymes)),
      Statistics(Forward.size(), Reverse.size(), Enzymes.size())
{
}

void ReportFixture::AddAmplicons(std::size_t f, std::size_t r, std::initializer_list<unsigned> lengths)
{
    const std::size_t pair = Statistics.PairIndex(f, r);
    // Each length is one sequence: it adds one pair match and one entry to the pair's amplicon
    // histogram, so {500, 500, 502} makes 3 matches.
    for (unsigned length : lengths) {
        ++Statistics.PairMatches[pair];
        Statistics.AmpliconHistos[pair].Add(length);
    }
}

void ReportFixture::AddTRFs(std::size_t f, std::size_t r, std::size_t e, std::initializer_list<TRF> sequences)
{
    const std::size_t q = Statistics.PairEnzymeIndex(f, r, e);
    for (const TRF& trf : sequences) {
        if (trf.forward != 0) Statistics.ForwardFragmentHistos[q].Add(trf.forward);
        if (trf.reverse != 0) Statistics.ReverseFragmentHistos[q].Add(trf.reverse);
        // A length of 0 adds nothing to its histogram. A sequence with either T-RF counts as one
        // match, so {101, 0} counts once and {0, 0} not at all.
        if (trf.forward != 0 || trf.reverse != 0) ++Statistics.PairEnzymeMatches[q];
    }
}

void ExpectInternalError(const std::function<void(std::ostream& transcript)>& body, const std::string& message)
{
    std::ostringstream console;
    std::ostringstream transcript;
    StreamRedirect redirect(std::cout, console.rdbuf());
    try {
        body(transcript);
        ADD_FAILURE() << "no stop";
    } catch (const RunError& error) {
        EXPECT_EQ(error.what(), message);
        EXPECT_EQ(error.Shape(), RunError::Form::Abort);
    }
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(transcript.str(), "");
}

ShownRowCounts RowCounts(const std::string& report)
{
    static const std::regex Row("^([0-9]+)\t[^\t]*\t");
    static const std::regex Heading("\\(row count: ([0-9]+)\\)$");
    ShownRowCounts shown;
    std::istringstream lines(report);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        // A row starts with a count, a tab, one field and another tab, so "3\tF1\t..." gives 3. A
        // heading ending in "(row count: 12)" gives 12.
        if (std::regex_search(line, match, Row)) shown.rows.push_back(std::stoi(match[1]));
        if (std::regex_search(line, match, Heading)) shown.histograms.push_back(std::stoi(match[1]));
    }
    return shown;
}

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.what; }
