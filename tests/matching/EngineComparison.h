/*
 * Holds a reference PrimerEnzymeAlgorithms and an indexed SequenceMatcher built from the same
 * parameters and patterns, and drives both through the same nested loops over a PatternSet.
 * Compare sets each sequence on both engines. After every search, Same counts the call in a
 * ComparisonTally and checks the result and every mark as an offset. It keeps the first mismatch
 * in failure_ and ends the walk. The object keeps the PatternSet's address and hands the matcher
 * element addresses, so the set must stay alive and unchanged while the object is used.
 */
#pragma once
// Runs the matcher with the indexed engine and the reference scans side by
// side over one sequence in the order the evaluation calls them (forward
// primer; each reverse primer after a found one; each enzyme in a found
// amplicon) and compares every result and all seventeen marks after every
// call.

#include "nucleotide/NucDNA_Alg.h"
#include "nucleotide/SequenceMatcher.h"
#include "nucleotide/NucPattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PatternSet {
    std::vector<NucPattern> Forward;
    std::vector<NucPattern> Reverse;
    std::vector<NucPattern> Enzymes;
    // Cuts[e] is passed with Enzymes[e] to both engines, so the two vectors need equal length.
    std::vector<std::int32_t> Cuts;  // one per enzyme
};

// What the comparison saw, so a test can show it exercised the searches.
struct ComparisonTally {
    // Counts every compared search, including the one that fails.
    long Searches = 0;
    long ForwardFound = 0;
    long ReverseFound = 0;
    // Counts enzyme searches after which the reference holds a ForwardEnzymeBegin mark, whether or
    // not that search reported a cut.
    long EnzymeSites = 0;
    long Cuts = 0;
};

class EngineComparison {
public:
    // The indexed engine is requested with maxSites passed through; Indexed() lets a test see
    // whether the matcher uses it.
    EngineComparison(const PatternSet& patterns, const PrimerEnzymeParameters& parameters,
                     std::size_t maxSites = SiteIndex::DefaultMaxSites)
    {
        reference_.AssociateParameters(parameters);
        indexed_ = std::make_unique<SequenceMatcher>(parameters, Pointers(patterns.Forward), Pointers(patterns.Reverse),
                                                     Pointers(patterns.Enzymes), SequenceMatcher::Engine::Indexed,
                                                     maxSites);
        patterns_ = &patterns;
    }

    // Success, or the first call whose result or marks differ.
    ::testing::AssertionResult Compare(const SeqCell* begin, const SeqCell* end, ComparisonTally& tally)
    {
        reference_.SetSequence(begin, end);
        indexed_->SetSequence(begin, end);
        begin_ = begin;
        const PatternSet& p = *patterns_;
        for (std::size_t f = 0; f < p.Forward.size(); ++f) {
            // Only the reference is cleared before each forward primer, so marks from the previous
            // primer's searches do not carry over. The indexed matcher must give the same marks
            // without such a call.
            reference_.Clear();
            const bool found = reference_.SearchForwardPrimer(p.Forward[f]);
            if (!Same(found, indexed_->SearchForwardPrimer(f), "forward primer", f, tally)) return failure_;
            if (!found) continue;
            ++tally.ForwardFound;
            for (std::size_t r = 0; r < p.Reverse.size(); ++r) {
                // The reference's reverse-primer end mark is reset before each reverse search, so
                // the previous reverse primer's end is not compared as this one's.
                reference_.SetMark(PrimerEnzymeAlgorithms::ReversePrimerEnd, nullptr);
                const bool pair = reference_.SearchReversePrimer(p.Reverse[r]);
                if (!Same(pair, indexed_->SearchReversePrimer(r), "reverse primer", r, tally)) return failure_;
                if (!pair) continue;
                ++tally.ReverseFound;
                for (std::size_t e = 0; e < p.Enzymes.size(); ++e) {
                    const bool cut = reference_.SearchEnzyme(p.Enzymes[e], p.Cuts[e]);
                    if (!Same(cut, indexed_->SearchEnzyme(e, p.Cuts[e]), "enzyme", e, tally)) return failure_;
                    // The bool adds 1 or 0.
                    tally.EnzymeSites += reference_.Mark(PrimerEnzymeAlgorithms::ForwardEnzymeBegin) != nullptr;
                    tally.Cuts += cut;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    bool Indexed() const { return indexed_->Indexed(); }

private:
    static std::vector<const NucPattern*> Pointers(const std::vector<NucPattern>& patterns)
    {
        std::vector<const NucPattern*> pointers;
        for (const NucPattern& pattern : patterns) pointers.push_back(&pattern);
        return pointers;
    }

    // Marks become offsets from the sequence start, -1 for none, so the two engines' pointers
    // compare as numbers and print readably.
    long Offset(const SeqCell* position) const { return position ? static_cast<long>(position - begin_) : -1; }

    bool Same(bool expected, bool actual, const char* search, std::size_t item, ComparisonTally& tally)
    {
        ++tally.Searches;
        std::string difference;
        // std::to_string of a bool prints 1 or 0.
        if (expected != actual) difference += " result " + std::to_string(expected) + " vs " + std::to_string(actual);
        for (std::size_t m = 0; m < PrimerEnzymeAlgorithms::MarkCount; ++m) {
            const long want = Offset(reference_.Mark(m));
            const long got = Offset(indexed_->Mark(m));
            if (want != got)
                difference += " mark " + std::to_string(m) + " " + std::to_string(want) + " vs " + std::to_string(got);
        }
        if (difference.empty()) return true;
        // The message reads, for example, "forward primer 2 (reference vs indexed): mark 3 10 vs
        // -1".
        failure_ = ::testing::AssertionFailure() << search << " " << item << " (reference vs indexed):" << difference;
        return false;
    }

    PrimerEnzymeAlgorithms reference_;
    std::unique_ptr<SequenceMatcher> indexed_;
    const PatternSet* patterns_ = nullptr;
    const SeqCell* begin_ = nullptr;
    ::testing::AssertionResult failure_ = ::testing::AssertionSuccess();
};
