#pragma once
// One DNA record of a FASTA or aligned-FASTA file: its title line and its
// letters as packed sequence cells (see Nucleotide64.h). Buffers grow with
// the records read: one object reused for every record of a run allocates
// only when a record (or a line) is longer than every earlier one. Records
// are written by SequenceWriter, with the format given there.
//
// Coordinates: positions are pointers to cells; ranges are half-open
// [first, last). SequenceBegin() is the start cell (no letter, its blank
// count = leading blank columns); the first letter is SequenceBegin() + 1.
// The bounds are always derived from the object's own cells, so a copy's
// bounds point into the copy. Before the first Read both are null.

#include "nucleotide/Nucleotide64.h"
#include "nucleotide/RecordRejection.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Thrown for ranges outside the record (a caller error).
class NucDNA_Exception {};
class NucDNA_OutOfRange : public NucDNA_Exception {};

class NucDNA {
public:
    // Reads the next record. True when a record was read or the input is
    // exhausted (then the record holds only the start cell and the stream
    // reports end of input); false when the record is invalid or cannot be
    // read: the title is kept for the caller's message, Rejection() says
    // why, the record is left empty and the stream stands at the next title
    // line (or is bad).
    bool Read();
    // The cause of the last refused record.
    const RecordRejection& Rejection() const { return rejection_; }
    // Skips input up to the next title line (its ">" is not consumed).
    void SeekNextDNA();
    // Makes this object the reverse complement of source (title prefixed
    // with ">[!REV!]", blank runs mirrored). Input stream and conversion
    // table stay as they are.
    void Revert(const NucDNA& source);
    // True when [first, last) holds more than maxCount degenerate letters.
    // Throws NucDNA_OutOfRange unless SequenceBegin() < first <= last <= SequenceEnd().
    bool ExcessDegeneration(const SeqCell* first, const SeqCell* last, std::int32_t maxCount) const;

    const SeqCell* SequenceBegin() const { return cells_.empty() ? nullptr : cells_.data(); }
    const SeqCell* SequenceEnd() const { return cells_.empty() ? nullptr : cells_.data() + cells_.size(); }
    std::size_t LetterCount() const { return cells_.empty() ? 0 : cells_.size() - 1; }
    const std::string& Title() const { return title_; }

    // Line numbers count from the start of `input`.
    void SetInputStream(std::istream* input)
    {
        input_ = input;
        linesConsumed_ = 0;
    }
    // One of the Fasta2SNuc tables (see FASTA2SNucTableArray).
    void SetConversionTable(const SNuc* table) { conversionTable_ = table; }

private:
    bool ReadSequenceLines();
    bool RejectRecord(RecordRejection::Cause cause, std::uint64_t line, unsigned char character = 0);
    bool ScanLine(const std::string& line, std::uint32_t& runCount);
    bool GetLine(std::string& line);
    bool RefuseLine(RecordRejection::Cause cause, unsigned char character = 0);
    void AttachRun(std::uint32_t runCount);

    // Exactly the cells of the current record (start cell first), or empty
    // before any record: the sequence bounds are derived from it.
    std::vector<SeqCell> cells_;
    std::string title_;
    std::istream* input_ = nullptr;
    // Line ends consumed from input_: the next line read is number + 1.
    std::uint64_t linesConsumed_ = 0;
    RecordRejection rejection_;
    const SNuc* conversionTable_ = Fasta2SNuc.data();
    // Scratch for one input line, kept to reuse its capacity.
    std::string lineBuffer_;
};
