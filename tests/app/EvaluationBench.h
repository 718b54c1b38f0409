#pragma once
// Evaluating hand-made records with hand-made primers and enzymes, without
// a run: the pieces RunAnalysis wires together, held by value.

#include "app/sequence/GroupedAmpliconFiles.h"
#include "app/sequence/RunStatistics.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceTally.h"
#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceResult.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceMatcher.h"
#include "patterns/PrimerEnzyme.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A sequence of `length` letters, C and A in turn, which hold no primer or
// enzyme site used here (every one of them needs a G or a T), with sites
// written over them. Letters are numbered from 1, the first letter after
// the start cell.
class Letters {
public:
    explicit Letters(std::size_t length);
    // Writes `text` over the letters from `letter` on.
    Letters& Put(std::size_t letter, const std::string& text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Reverse complement of a text of A, C, G, T (either case), R, Y, M and K;
// other characters (blanks) keep their place in the mirrored text.
std::string ReverseComplement(const std::string& text);
// `text` with a line separator after every `width` characters but the last.
std::string Wrap(const std::string& text, std::size_t width);

// 8F as written; it matches letters 11 to 30 of the worked example.
inline const std::string ForwardSite = "AGAGTTTGATCCTGGCTCAG";
// A 20-letter reverse primer as ordered, and its site on the stored strand
// (letters 491 to 510 of the worked example).
inline const std::string ReverseWritten = "GGTTACCTTGTTACGACTTT";
inline const std::string ReverseSite = "AAAGTCGTAACAAGGTAACC";
// EcoRI: six letters, cut after the first one (CutPosition 1).
inline const std::string EcoRISite = "GAATTC";

// The sequence of the worked example: amplicon 500 (letters 11 to 510),
// one EcoRI site at letters 111 to 116, 520 letters in all.
Letters WorkedExample();

ForwardPrimer MakeForward(const std::string& name, const std::string& pattern);
ReversePrimer MakeReverse(const std::string& name, const std::string& pattern);
Enzyme MakeEnzyme(const std::string& name, const std::string& pattern);

// Bins of a histogram as "value:count " pairs, e.g. "101:1 ".
std::string Bins(const LengthHisto& histo);

class EvaluationBench {
public:
    std::vector<ForwardPrimer> Forward;
    std::vector<ReversePrimer> Reverse;
    std::vector<Enzyme> Enzymes;
    EvaluationSettings Settings;
    PrimerEnzymeParameters Parameters;
    bool DropBlanksFromAccepted = true;
    bool DropBlanksFromRejected = true;
    bool AcceptedWanted = true;  // false: no accepted output, as for an empty file name
    GroupedAmpliconFiles* Grouped = nullptr;

    std::ostringstream Accepted;
    std::ostringstream RejectedNoPrimers;
    std::ostringstream RejectedNoEnzymes;

    // Reads every record of `fasta` and evaluates those with letters, as the
    // sequence loop does. The statistics are made at the first call, from
    // the primers and enzymes set by then, and add up over later calls.
    void Evaluate(const std::string& fasta);
    const RunStatistics& Statistics() const { return tally_->Statistics(); }
    // The letter number (from 1) of a mark of the sequence evaluated last,
    // in the orientation searched; 0 for an unset mark.
    std::ptrdiff_t LetterOf(std::size_t mark) const;
    // The result of the sequence evaluated last.
    const SequenceResult& LastResult() const { return result_; }

private:
    std::unique_ptr<SequenceTally> tally_;
    std::uint64_t ordinal_ = 0;
    std::optional<SequenceMatcher> matcher_;
    SequenceOutputs outputs_;
    NucDNA working_;
    SequenceResult result_;
};
