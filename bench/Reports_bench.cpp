// Reporting time of the largest configuration of the shipped dictionaries:
// 7 forward x 8 reverse primers x 33 enzymes (1848 pair-enzyme records per
// direction) over statistics shaped like an exact-matching run on the
// 5,181 16S genes. That run matches a pair in about 2,200 sequences, gives
// about 120 unique T-RFs per pair and enzyme (at most about 420) and about
// 700 pivot-table lines per enzyme: a forward T-RF depends on the forward
// primer, the enzyme and the organism, hardly on the reverse primer. The
// statistics are made once; each iteration builds the report model (ranked
// records) and writes every report into a scratch directory.

#include "app/outputs/RunHtmlReport.h"
#include "app/html/HtmlPage.h"
#include "app/profiles/ProfileMatcher.h"
#include "app/profiles/ProfileTables.h"
#include "app/reports/Reports.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

constexpr std::size_t ForwardCount = 7;
constexpr std::size_t ReverseCount = 8;
constexpr std::size_t EnzymeCount = 33;
constexpr unsigned Sequences = 5181;
// Sequences of one group share their T-RFs.
constexpr unsigned Groups = 150;
constexpr unsigned TRFRange = 700;

template <typename Item>
std::vector<Item> Items(const char* prefix, std::size_t count, const std::string& pattern)
{
    std::vector<Item> items(count);
    for (std::size_t i = 0; i < count; ++i) items[i].Assign(prefix + std::to_string(i + 1), pattern);
    return items;
}

struct Configuration {
    std::vector<ForwardPrimer> forward = Items<ForwardPrimer>("FP", ForwardCount, "AGAGTTTGATCMTGGCTCAG");
    std::vector<ReversePrimer> reverse = Items<ReversePrimer>("RP", ReverseCount, "GGTTACCTTGTTACGACTT");
    std::vector<Enzyme> enzymes = Items<Enzyme>("ENZ", EnzymeCount, "G^AATTC");
    RunStatistics statistics{ForwardCount, ReverseCount, EnzymeCount};
};

unsigned Mix(unsigned a, unsigned b, unsigned c)
{
    unsigned h = a * 2654435761u ^ (b + 0x9e3779b9u) * 40503u ^ (c + 7u) * 2246822519u;
    h ^= h >> 15;
    return h * 2654435761u;
}

// A T-RF beyond the amplicon counts as the whole amplicon, as without a cut.
void CountTRFs(RunStatistics& statistics, std::size_t f, std::size_t r, unsigned group, unsigned amplicon)
{
    for (std::size_t e = 0; e < EnzymeCount; ++e) {
        const std::size_t q = statistics.PairEnzymeIndex(f, r, e);
        const unsigned forward = 20 + Mix(group, unsigned(f), unsigned(e)) % TRFRange;
        const unsigned reverse = 20 + Mix(group, unsigned(r) + 100, unsigned(e)) % TRFRange;
        statistics.ForwardFragmentHistos[q].Add(std::min(forward, amplicon));
        statistics.ReverseFragmentHistos[q].Add(std::min(reverse, amplicon));
        ++statistics.PairEnzymeMatches[q];
    }
}

const Configuration& Run16S()
{
    static const Configuration configuration = [] {
        Configuration run;
        std::mt19937 random(5181);
        std::uniform_int_distribution<unsigned> spread(0, 60);
        for (std::size_t f = 0; f < ForwardCount; ++f)
            for (std::size_t r = 0; r < ReverseCount; ++r) {
                const std::size_t pair = run.statistics.PairIndex(f, r);
                const unsigned base = 400 + static_cast<unsigned>((f * ReverseCount + r) * 19);
                for (unsigned s = 0; s < Sequences; ++s) {
                    if (random() % 100 >= 43) continue;  // about 2,200 matching sequences
                    const unsigned amplicon = base + spread(random);
                    ++run.statistics.PairMatches[pair];
                    run.statistics.AmpliconHistos[pair].Add(amplicon);
                    CountTRFs(run.statistics, f, r, s % Groups, amplicon);
                }
            }
        return run;
    }();
    return configuration;
}

EnzymeReportSettings AllEnzymeFiles(const std::string& directory)
{
    EnzymeReportSettings settings;
    settings.Directory = directory;
    settings.ForwardFileName = "forward_unique.txt";
    settings.ReverseFileName = "reverse_unique.txt";
    settings.ForwardAltFileName = "forward_matches.txt";
    settings.ReverseAltFileName = "reverse_matches.txt";
    settings.ForwardFragmentsFileName = "forward_pivot.txt";
    settings.ReverseFragmentsFileName = "reverse_pivot.txt";
    return settings;
}

void BM_AllReports(benchmark::State& state)
{
    const Configuration& run = Run16S();
    namespace fs = std::filesystem;
    const fs::path directory = fs::temp_directory_path() / ("quorin_reports_bench_" + std::to_string(::getpid()));
    fs::create_directories(directory);
    PrimerReportSettings primerSettings;
    primerSettings.Directory = directory.string();
    primerSettings.FileName = "primer_pairs.txt";
    const EnzymeReportSettings enzymeSettings = AllEnzymeFiles(directory.string());
    const ReportItems items{run.forward, run.reverse, run.enzymes};
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(directory / primerSettings.FileName);  // the primer report appends
        std::ostringstream console;
        // The run hands its statistics over to the model; the copy is not
        // part of the reports' time.
        RunStatistics statistics = run.statistics;
        state.ResumeTiming();
        const ReportModel model(std::move(statistics), items);
        WritePrimerPairReport(model, primerSettings);
        WriteEnzymeReports(model, enzymeSettings, ReportConsole{console, console});
    }
    fs::remove_all(directory);
}

void BM_FragmentsPivotTable(benchmark::State& state)
{
    const Configuration& run = Run16S();
    std::ostringstream console;
    const ReportModel model(run.statistics, ReportItems{run.forward, run.reverse, run.enzymes});
    std::size_t bytes = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        std::ostringstream table;
        FragmentsPivotTable(table, model, TRFDirection::Forward, console, console);
        const std::string text = table.str();
        bytes += text.size();
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 2;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    // The shape of the statistics, to compare with a real run.
    double unique = 0;
    const std::vector<PrimerEnzymeStat>& forward = model.PairEnzymes(TRFDirection::Forward);
    for (const PrimerEnzymeStat& stat : forward) unique += stat.UniqueTRFs();
    state.counters["unique T-RFs per record"] = unique / static_cast<double>(forward.size());
    state.counters["lines per enzyme"] = static_cast<double>(lines) / EnzymeCount;
}

// The HTML page of the same run with its default 12 combinations and the
// explorer of every combination, as a run writes it, after the text
// reports from the same model: to compare with BM_AllReports, which builds
// the model and writes every text report.
void BM_HtmlPage(benchmark::State& state)
{
    const Configuration& run = Run16S();
    const ReportModel model(run.statistics, ReportItems{run.forward, run.reverse, run.enzymes});
    RunSummary summary;
    summary.SequencesRead = Sequences;
    summary.ValidSequences = Sequences;
    HtmlPageSettings settings;
    settings.Explored = BestCombinations(model, SIZE_MAX);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream page;
        WriteHtmlPage(page, model, summary, BestCombinations(model, 12), settings);
        bytes = page.str().size();
    }
    state.counters["page bytes"] = static_cast<double>(bytes);
}

// Taxon counts of the same statistics: every T-RF length of a record split
// between two of 40 taxa, as a phylum-level tally spreads them.
TaxonCounts SyntheticTaxa(const RunStatistics& statistics)
{
    constexpr unsigned TaxonCount = 40;
    TaxonCounts taxa;
    for (unsigned t = 0; t < TaxonCount; ++t) {
        taxa.Names.push_back("Taxon" + std::to_string(t));
        taxa.Sequences.push_back(Sequences / TaxonCount);
    }
    const std::vector<LengthHisto>* histograms[2] = {&statistics.ForwardFragmentHistos,
                                                     &statistics.ReverseFragmentHistos};
    for (std::size_t end = 0; end < 2; ++end)
        for (std::size_t q = 0; q < histograms[end]->size(); ++q) {
            std::vector<TaxonLengthCount>& counts = taxa.Fragments[end].emplace_back();
            (*histograms[end])[q].ForEachCount([&](unsigned length, std::uint32_t count) {
                const unsigned first = Mix(length, unsigned(q), 1) % TaxonCount;
                const unsigned second = (first + 1 + Mix(length, unsigned(q), 2) % (TaxonCount - 1)) % TaxonCount;
                counts.push_back({length, std::min(first, second), count - count / 2});
                if (count / 2 > 0) counts.push_back({length, std::max(first, second), count / 2});
            });
        }
    return taxa;
}

// A 96-well plate of samples, each digested with four enzymes and read at
// the forward end: 40 peaks per profile, most near a predicted T-RF of the
// first pair, some anywhere.
ObservedProfiles SyntheticPlate(const RunStatistics& statistics)
{
    constexpr std::size_t Samples = 96;
    constexpr std::size_t Enzymes = 4;
    constexpr unsigned Peaks = 40;
    ObservedProfiles plate;
    std::mt19937 random(96);
    for (std::size_t sample = 0; sample < Samples; ++sample)
        for (std::size_t e = 0; e < Enzymes; ++e) {
            ObservedProfile& profile = plate.Profiles.emplace_back();
            profile.Sample = "well_" + std::to_string(sample + 1);
            profile.EnzymeIndex = e;
            std::vector<unsigned> lengths;
            statistics.ForwardFragmentHistos[statistics.PairEnzymeIndex(0, 0, e)].ForEachCount(
                [&](unsigned length, std::uint32_t) { lengths.push_back(length); });
            for (unsigned p = 0; p < Peaks; ++p) {
                const unsigned length = p % 5 == 4 ? 20 + random() % TRFRange : lengths[random() % lengths.size()];
                const std::int64_t jitter = static_cast<std::int64_t>(random() % 1600000) - 800000;
                const std::uint64_t area = (1 + random() % 5000) * MillionthsPerUnit;
                profile.Peaks.push_back({length * MillionthsPerUnit + 1800000 + jitter, area, p + 2});
                profile.TotalArea += area;
            }
        }
    return plate;
}

// Matching a plate of observed profiles and writing both profile tables;
// to compare with BM_AllReports.
void BM_ProfileMatching(benchmark::State& state)
{
    const Configuration& run = Run16S();
    const ReportModel model(run.statistics, ReportItems{run.forward, run.reverse, run.enzymes},
                            SyntheticTaxa(run.statistics));
    const ObservedProfiles plate = SyntheticPlate(run.statistics);
    ProfileMatchSettings settings;
    settings.Shift = 1800000;
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<SampleMatch> samples = MatchProfiles(plate, model, settings);
        std::ostringstream matches;
        std::ostringstream summary;
        WriteProfileMatchesTable(matches, samples, model);
        WriteProfileSummaryTable(summary, samples, model);
        const std::string text = matches.str();
        rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    }
    state.counters["peaks"] = static_cast<double>(plate.Profiles.size() * 40);
    state.counters["match rows"] = static_cast<double>(rows);
}

}  // namespace

BENCHMARK(BM_AllReports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FragmentsPivotTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileMatching)->Unit(benchmark::kMillisecond);
