#pragma once
// The one writer of the sequence loop: committing a sequence's result
// appends its amplicons to the grouped amplicon files and writes the
// record to the output its route names; when asked, it also writes its
// rows to the sequence table and keeps a calibration member's T-RFs.
// Results are committed one at a time, in input order, so every output is
// the same whoever evaluated them. Only what needs input order is done
// here: the statistics and the taxon counts are the evaluating threads'
// (SequenceTally).

#include "app/calibration/MemberFragments.h"
#include "app/enzyme_sets/SequenceBins.h"
#include "app/sequence/GroupedAmpliconFiles.h"
#include "app/sequence/RecordPlace.h"
#include "app/sequence/SequenceResult.h"
#include "app/sequence_table/SequenceTable.h"
#include "app/taxonomy/RecordLineage.h"
#include "nucleotide/DNA_Out_Format.h"
#include "nucleotide/NucDNA.h"

#include <cstddef>
#include <ostream>

// Where routed sequences go; a null stream means the output is not wanted.
struct SequenceOutputs {
    std::ostream* Accepted = nullptr;
    std::ostream* RejectedNoPrimers = nullptr;
    std::ostream* RejectedNoEnzymes = nullptr;
    DNA_Out_Format AcceptedFormat;
    DNA_Out_Format RejectedFormat;
    GroupedAmpliconFiles* Grouped = nullptr;  // null: no grouped amplicon files
    // Null when no output written here needs lineages: no title is then parsed.
    RecordLineage* Lineage = nullptr;
    SequenceTable* Table = nullptr;  // null: no sequence table; needs Lineage
    MemberFragments* Members = nullptr;  // null: no calibration; needs Lineage
    SequenceBinCollector* Sets = nullptr;  // null: no enzyme-set table; needs Lineage
};

class SequenceCommit {
public:
    // Keeps a reference to `outputs`, which must outlive the commit;
    // `reverseCount` reverse primers number the pairs (p = f*nR + r).
    SequenceCommit(SequenceOutputs& outputs, std::size_t reverseCount);

    // `record` is the record `result` was evaluated from, read at `place`.
    void Commit(const NucDNA& record, const SequenceResult& result, const RecordPlace& place = {});

private:
    void WriteGrouped(const NucDNA& record, const SequenceResult& result);
    void Route(const NucDNA& record, const SequenceResult& result);
    void Describe(const NucDNA& record, const SequenceResult& result, const RecordPlace& place);

    SequenceOutputs& outputs_;
    std::size_t reverseCount_;
};

// The format of the run's sequence outputs: 80 letters a line, case as
// read, blank runs as "-" columns unless dropped.
DNA_Out_Format RoutedSequenceFormat(bool dropBlanks);

// Writes a routed record: its title in three tab-separated fields, a line
// end, the letters wrapped by `format`, a line end. Nothing for a null stream.
void WriteRoutedSequence(const NucDNA& sequence, std::ostream* stream, const DNA_Out_Format& format);
