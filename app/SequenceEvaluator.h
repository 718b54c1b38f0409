#pragma once
// Evaluates every primer pair and enzyme on one sequence, counts amplicon
// and T-RF lengths into the run statistics, retries the reverse complement
// once when no pair matched, and routes the sequence to the accepted or a
// rejected output.

#include "app/DeferredCounts.h"
#include "app/GroupedAmpliconFiles.h"
#include "app/RunStatistics.h"
#include "nucleotide/DNA_Out_Format.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceMatcher.h"
#include "patterns/PrimerEnzyme.h"

#include <cstdint>
#include <ostream>
#include <vector>

struct EvaluationSettings {
    std::int32_t MaxDegenerationBetweenPrimers = -1;  // negative: no limit
    std::int32_t MaxFragmentDegeneration = -1;        // negative: no limit
    bool RevertWhenNoMatch = true;
    bool AcceptedRequiresEnzymeMatch = true;
};

// Where routed sequences go; a null stream means the output is not wanted.
struct SequenceOutputs {
    std::ostream* Accepted = nullptr;
    std::ostream* RejectedNoPrimers = nullptr;
    std::ostream* RejectedNoEnzymes = nullptr;
    DNA_Out_Format AcceptedFormat;
    DNA_Out_Format RejectedFormat;
    GroupedAmpliconFiles* Grouped = nullptr;  // null: no grouped amplicon files
};

struct RunItems {
    const std::vector<ForwardPrimer>& Forward;
    const std::vector<ReversePrimer>& Reverse;
    const std::vector<Enzyme>& Enzymes;
};

class SequenceEvaluator {
public:
    // Keeps references to everything; all must outlive the evaluator.
    // `matcher` searches the same items, in the same order.
    SequenceEvaluator(const RunItems& items, const EvaluationSettings& settings, SequenceOutputs& outputs,
                      SequenceMatcher& matcher, RunStatistics& statistics);

    // `working` holds a record with at least one letter; `reverted` is the
    // buffer for its reverse complement.
    void EvaluateSequence(NucDNA& working, NucDNA& reverted);

private:
    // One pass over every primer pair and enzyme; true when a pair passed.
    bool RunPass(NucDNA& sequence, bool& enzymeMatched);
    void EvaluatePair(NucDNA& sequence, std::size_t f, std::size_t r, bool& enzymeMatched);
    bool TooDegenerateBetweenPrimers(const NucDNA& sequence) const;
    // A T-RF length from [first, last), or -1 when there is none.
    std::int64_t FragmentLength(const NucDNA& sequence, const SeqCell* first, const SeqCell* last) const;
    void Route(NucDNA& working, NucDNA& evaluated, bool pairFound, bool enzymeMatched);

    RunItems items_;
    EvaluationSettings settings_;
    SequenceOutputs& outputs_;
    SequenceMatcher& matcher_;
    RunStatistics& statistics_;
    DeferredCounts lengths_;
};

// The format of the run's sequence outputs: 80 letters a line, case as
// read, blank runs as "-" columns unless dropped.
DNA_Out_Format RoutedSequenceFormat(bool dropBlanks);

// Writes a routed record: its title in three tab-separated fields, a line
// end, the letters wrapped by `format`, a line end. Nothing for a null stream.
void WriteRoutedSequence(NucDNA& sequence, std::ostream* stream, const DNA_Out_Format& format);
