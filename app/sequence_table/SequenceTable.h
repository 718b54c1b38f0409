#pragma once
// The per-sequence table: one tab-separated row per committed sequence,
// counted amplicon (as the primer-pair report counts them) and enzyme, in
// input order, then in the order of the result's amplicons, then enzymes
// in list order; one row per amplicon with empty enzyme cells in a run
// without enzymes. Columns:
//   file record sequence_id strand forward_primer reverse_primer
//   amplicon_start amplicon_length forward_mismatches reverse_mismatches
//   enzyme forward_trf reverse_trf lineage
//   forward_mismatch_positions reverse_mismatch_positions
// amplicon_start is the 0-based letter offset of the forward primer site in
// the strand evaluated (+ as read, - reverse complement); a T-RF the run
// does not count is an empty cell. The mismatch positions, counted from the
// primer's 3' end and joined by commas, are empty for an exact site; the
// result must have been evaluated with EvaluationSettings::MismatchPositions.
//
// Rows stream through one buffer to the file (gzip when the name ends in
// ".gz"), so memory stays flat however many rows a run writes. A write
// that fails stops the run at once with a RunError naming the file.

#include "app/sequence/RecordPlace.h"
#include "app/sequence/SequenceResult.h"
#include "app/reports/ReportModel.h"
#include "app/taxonomy/RecordLineage.h"

#include <memory>
#include <streambuf>
#include <string>
#include <vector>

struct SequenceTableNames {
    std::vector<ReportItemName> Forward;
    std::vector<ReportItemName> Reverse;
    std::vector<ReportItemName> Enzymes;
};

class SequenceTable {
public:
    // Creates `path` and writes the header; `shownPath` names the file in
    // messages. Throws a RunError when it cannot be created.
    SequenceTable(const std::string& path, const std::string& shownPath, SequenceTableNames names);
    ~SequenceTable();
    SequenceTable(const SequenceTable&) = delete;
    SequenceTable& operator=(const SequenceTable&) = delete;

    // The rows of one committed record; `lineage` has read its title.
    void Write(const RecordPlace& place, const RecordLineage& lineage, const SequenceResult& result);
    // Writes the rest and closes the file; throws a RunError when this or
    // any earlier write failed.
    void Close();

private:
    void AmpliconCells(const AmpliconResult& amplicon);
    static void PositionCells(const SequenceResult& result, const AmpliconResult& amplicon, std::string& text);
    void WriteWhenFull();
    void WriteBuffer();
    [[noreturn]] void StopNotWritten() const;

    class Output;
    std::unique_ptr<Output> output_;
    std::string shownPath_;
    SequenceTableNames names_;
    std::string buffer_;
    std::string prefix_;   // file, record and sequence id of the record, with their tabs
    std::string amplicon_;  // the prefix and the cells of one amplicon
    std::string lineage_;   // the record's ranks joined, then one amplicon's position cells and the line end
};

// The file name asks for gzip.
bool NamesGzipFile(const std::string& fileName);
