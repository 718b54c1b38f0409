#pragma once
// The counters and length histograms of one run, filled by the sequence
// tallies of the evaluating threads and read by the reports. Every table
// is laid out with the forward primer outermost and the enzyme innermost:
//   pair index          p = f*nR + r
//   pair-enzyme index   q = f*nR*nE + r*nE + e

#include "util/Histo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using LengthHisto = Histo<std::uint32_t>;

struct RunStatistics {
    static constexpr int InitialHistoBins = 100;

    RunStatistics(std::size_t forwardCount, std::size_t reverseCount, std::size_t enzymeCount)
        : nF(forwardCount), nR(reverseCount), nE(enzymeCount),
          PairMatches(nF * nR, 0),
          AmpliconHistos(nF * nR, LengthHisto(InitialHistoBins)),
          PairEnzymeMatches(nF * nR * nE, 0),
          ForwardFragmentHistos(nF * nR * nE, LengthHisto(InitialHistoBins)),
          ReverseFragmentHistos(nF * nR * nE, LengthHisto(InitialHistoBins)),
          ForwardUncut(nF * nR * nE, 0),
          ReverseUncut(nF * nR * nE, 0)
    {
    }

    // Adds every counter and histogram of `other`, which has the same shape.
    // Sums do not depend on the order of additions, so statistics counted
    // in parts (threads, shards) add up to those of one pass.
    void Add(const RunStatistics& other);

    std::size_t PairIndex(std::size_t f, std::size_t r) const { return f * nR + r; }
    std::size_t PairEnzymeIndex(std::size_t f, std::size_t r, std::size_t e) const { return (f * nR + r) * nE + e; }

    std::size_t nF;
    std::size_t nR;
    std::size_t nE;
    std::vector<std::uint32_t> PairMatches;
    std::vector<LengthHisto> AmpliconHistos;
    std::vector<std::uint32_t> PairEnzymeMatches;
    std::vector<LengthHisto> ForwardFragmentHistos;
    std::vector<LengthHisto> ReverseFragmentHistos;
    // Valid sequences evaluated: the collection the percentages refer to.
    std::uint64_t Sequences = 0;
    // By pair-enzyme index: T-RFs in the histograms above that are the
    // whole amplicon because no cut fell inside it. A histogram cannot tell
    // them from a cut T-RF of the same length in a longer amplicon.
    std::vector<std::uint32_t> ForwardUncut;
    std::vector<std::uint32_t> ReverseUncut;
};
