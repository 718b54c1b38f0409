#pragma once
// Hand-made run statistics for the report tests: primers and enzymes given
// by name (an empty name makes an unnamed item shown by its pattern), and
// counts added sequence by sequence as the evaluation would add them.

#include "app/reports/Reports.h"

#include <functional>
#include <initializer_list>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ItemDefinition {
    std::string name;
    std::string pattern;
};

class ReportFixture {
public:
    ReportFixture(std::initializer_list<ItemDefinition> forward, std::initializer_list<ItemDefinition> reverse,
                  std::initializer_list<ItemDefinition> enzymes);
    // Counts are added in place: no copies.
    ReportFixture(const ReportFixture&) = delete;
    ReportFixture& operator=(const ReportFixture&) = delete;

    // One sequence per length: a match of pair (f, r) with that amplicon.
    void AddAmplicons(std::size_t f, std::size_t r, std::initializer_list<unsigned> lengths);
    // One sequence per entry of `matches`: each gives a forward T-RF, a
    // reverse T-RF or both (a length of 0 stands for none).
    struct TRF {
        unsigned forward;
        unsigned reverse;
    };
    void AddTRFs(std::size_t f, std::size_t r, std::size_t e, std::initializer_list<TRF> sequences);

    ReportItems Items() const { return {Forward, Reverse, Enzymes}; }
    // The report model of the counts added so far.
    ReportModel Model() const { return ReportModel(Statistics, Items()); }

    std::vector<ForwardPrimer> Forward;
    std::vector<ReversePrimer> Reverse;
    std::vector<Enzyme> Enzymes;
    RunStatistics Statistics;
};

// Runs `body` with the console captured and a transcript, and expects it to
// throw the RunError `message` without writing any of it to either: the
// driver alone shows a stop.
void ExpectInternalError(const std::function<void(std::ostream& transcript)>& body, const std::string& message);

// The row counts that start the rows and end the histogram headings of a
// ranked report.
struct ShownRowCounts {
    std::vector<int> rows;
    std::vector<int> histograms;
};
ShownRowCounts RowCounts(const std::string& report);

// A ranked report's limits and the rows and histograms they leave.
struct LimitCase {
    const char* what;
    std::int32_t rows;
    std::int32_t histograms;
    std::int32_t minimalEntries;
    std::vector<int> expectedRows;
    std::vector<int> expectedHistograms;
};
std::ostream& operator<<(std::ostream& out, const LimitCase& c);
