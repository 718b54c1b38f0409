/*
 * Feeds seeded random counts into a fixture with three forward primers, two reverse primers and
 * three enzymes, then checks ReportModel against the tables written from it. Its rankings must
 * match the written rows in order, and neither rankings nor text may depend on the order of
 * counting. A model must keep working after its run is gone, and statistics shaped unlike the
 * lists must stop with an internal error.
 */
#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

namespace {

// One sequence's counts: an amplicon of pair (f, r) and, with enzyme e,
// a forward and a reverse T-RF (0: none).
struct Event {
    std::size_t f;
    std::size_t r;
    std::size_t e;
    unsigned amplicon;
    unsigned forward;
    unsigned reverse;
};

// Few lengths, so that ties in every ranking key are common.
std::vector<Event> RandomEvents(unsigned seed)
{
    std::mt19937 random(seed);
    // The modulo picks a value below n, and the seeded generator gives each seed the same events
    // on every run.
    const auto below = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::vector<Event> events;
    for (int i = 0; i < 120; ++i) {
        // cut 0 drops the forward T-RF and cut 1 the reverse T-RF, so no event lacks both. The
        // indices stay within the 3, 2 and 3 items that MakeRun makes.
        const unsigned cut = below(4);
        // Amplicons take one of five lengths from 400 to 440, forward T-RFs one of four from 100,
        // and reverse T-RFs one of three from 200.
        events.push_back({below(3), below(2), below(3), 400 + below(5) * 10, cut == 0 ? 0 : 100 + below(4),
                          cut == 1 ? 0 : 200 + below(3)});
    }
    return events;
}

// Unnamed items among the named ones: the reports show their patterns.
ReportFixture MakeRun()
{
    // ReportFixture cannot be copied, but returning this temporary needs no copy under guaranteed
    // elision, and neither does initialising a fixture from the call.
    return ReportFixture({{"F1", "ACGT"}, {"", "GGCA"}, {"F3", "TTGC"}}, {{"R1", "AAGG"}, {"R2", "CCTT"}},
                         {{"E1", "G^AATTC"}, {"", "GATC"}, {"E3", "CC^GG"}});
}

void Count(ReportFixture& run, const std::vector<Event>& events)
{
    for (const Event& event : events) {
        run.AddAmplicons(event.f, event.r, {event.amplicon});
        // Every event is one sequence, with one amplicon and one T-RF entry for the same primer
        // pair.
        run.AddTRFs(event.f, event.r, event.e, {{event.forward, event.reverse}});
    }
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // getline yields no field after a final tab, so a trailing tab adds no empty field.
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// The rows of a ranked report with a header: the given columns of each.
std::vector<std::vector<std::string>> Rows(const std::string& report, std::initializer_list<std::size_t> columns)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(report);
    std::string line;
    std::getline(lines, line);  // the header
    // A table ends at its first empty line or at the end of the text. at() throws when a row has
    // fewer fields than a requested column needs.
    while (std::getline(lines, line) && !line.empty()) {
        const std::vector<std::string> fields = Fields(line);
        std::vector<std::string> picked;
        for (std::size_t column : columns) picked.push_back(fields.at(column));
        rows.push_back(picked);
    }
    return rows;
}

std::string PrimerTable(const ReportModel& model)
{
    std::ostringstream out;
    WritePrimerPairTable(out, model, PrimerReportSettings{});
    return out.str();
}

std::string TRFTable(const ReportModel& model, TRFDirection direction, int rule)
{
    std::ostringstream out;
    WriteTRFTable(out, model, direction, rule, EnzymeReportSettings{});
    return out.str();
}

// Every table a model gives, one after the other.
std::string AllTables(const ReportModel& model)
{
    std::ostringstream out;
    std::ostringstream console;
    out << PrimerTable(model);
    for (TRFDirection direction : {TRFDirection::Forward, TRFDirection::Reverse}) {
        for (int rule : {SortByUniqueTRFs, SortByDNAMatches}) out << TRFTable(model, direction, rule);
        FragmentsPivotTable(out, model, direction, console, console);
    }
    return out.str();
}

class ReportModelRankings : public ::testing::TestWithParam<unsigned> {};

TEST_P(ReportModelRankings, AgreeWithTheRowsWritten)
{
    ReportFixture run = MakeRun();
    Count(run, RandomEvents(GetParam()));
    const ReportModel model = run.Model();

    std::vector<std::vector<std::string>> expected;
    for (std::size_t pair : model.PairRanking()) {
        const PrimerStat& stat = model.Pairs()[pair];
        expected.push_back({model.ForwardName(stat.ForwardIndex).Shown, model.ReverseName(stat.ReverseIndex).Shown,
                            std::to_string(stat.DNAMatches)});
    }
    // Columns 1, 2 and 4 of the primer table hold the forward name, the reverse name and the DNA
    // match count, taken here in ranking order.
    EXPECT_EQ(Rows(PrimerTable(model), {1, 2, 4}), expected);

    for (TRFDirection direction : {TRFDirection::Forward, TRFDirection::Reverse})
        for (int rule : {SortByUniqueTRFs, SortByDNAMatches}) {
            expected.clear();
            for (std::size_t q : model.PairEnzymeRanking(direction, rule)) {
                const PrimerEnzymeStat& stat = model.PairEnzymes(direction)[q];
                expected.push_back({model.ForwardName(stat.ForwardIndex).Shown,
                                    model.ReverseName(stat.ReverseIndex).Shown,
                                    model.EnzymeName(stat.EnzymeIndex).Shown, std::to_string(stat.DNAMatches),
                                    std::to_string(stat.UniqueTRFs())});
            }
            // Columns 1, 2, 4, 5 and 6 hold the three names, the DNA matches and the unique T-RFs,
            // so in a picked row the DNA matches sit at 3 and the unique T-RFs at 4.
            const auto rows = Rows(TRFTable(model, direction, rule), {1, 2, 4, 5, 6});
            EXPECT_EQ(rows, expected) << "rule " << rule;
            // The rows written follow the rule's first key.
            const std::size_t key = rule == SortByDNAMatches ? 3 : 4;
            // Comparing with > checks that the key never rises from one row to the next, and ties
            // are allowed.
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [key](const auto& a, const auto& b) {
                return std::stoul(a[key]) > std::stoul(b[key]);
            })) << "rule " << rule;
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReportModelRankings, ::testing::Values(1u, 15u, 2024u));

// Statistics are additive: the order in which sequences were counted (a
// later thread or a merged shard) must not show in any report.
TEST(ReportModel, IsTheSameWhateverTheOrderOfCounting)
{
    // The same 120 events are counted in order, reversed, and shuffled with a fixed seed.
    std::vector<Event> events = RandomEvents(7);
    ReportFixture inOrder = MakeRun();
    Count(inOrder, events);
    std::reverse(events.begin(), events.end());
    ReportFixture reversed = MakeRun();
    Count(reversed, events);
    std::shuffle(events.begin(), events.end(), std::mt19937(8));
    ReportFixture shuffled = MakeRun();
    Count(shuffled, events);

    const ReportModel expected = inOrder.Model();
    for (const ReportFixture* run : {&reversed, &shuffled}) {
        const ReportModel model = run->Model();
        EXPECT_EQ(model.PairRanking(), expected.PairRanking());
        for (TRFDirection direction : {TRFDirection::Forward, TRFDirection::Reverse})
            for (int rule : {SortByUniqueTRFs, SortByDNAMatches})
                EXPECT_EQ(model.PairEnzymeRanking(direction, rule), expected.PairEnzymeRanking(direction, rule));
        EXPECT_EQ(AllTables(model), AllTables(expected));
    }
}

// The model owns what it shows: it outlives the run's lists and
// statistics, and a copy writes the same reports.
TEST(ReportModel, OutlivesTheRunItWasBuiltFrom)
{
    std::optional<ReportModel> kept;
    std::string whileTheRunLasts;
    {
        ReportFixture run = MakeRun();
        Count(run, RandomEvents(3));
        // The model is built and its tables written while the run exists. The inner scope then
        // destroys the run, before the copy is made and the original is reset.
        kept.emplace(run.Model());
        whileTheRunLasts = AllTables(*kept);
    }
    const ReportModel copy = *kept;
    kept.reset();
    EXPECT_EQ(AllTables(copy), whileTheRunLasts);
}

TEST(ReportModel, StatisticsOfAnotherShapeStop)
{
    const ReportFixture run = MakeRun();
    // MakeRun has 3 forward primers, 2 reverse primers and 3 enzymes. Each statistics differs from
    // that in one count and must stop without writing anything.
    for (const RunStatistics& statistics : {RunStatistics(2, 2, 3), RunStatistics(3, 1, 3), RunStatistics(3, 2, 0)})
        ExpectInternalError([&](std::ostream&) { ReportModel(statistics, run.Items()); },
                            "Internal error: run statistics do not match the primer and enzyme lists. Please report "
                            "the issue to the authors.");
}

}  // namespace
