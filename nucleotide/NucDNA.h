#pragma once
// One DNA record of a FASTA or aligned-FASTA file: its title line and its
// letters as packed sequence cells (see Nucleotide64.h). One object is
// reused for every record of a run, so reading allocates only when a record
// is longer than every earlier one.
//
// Coordinates: positions are pointers to cells; ranges are half-open
// [first, last). SequenceBegin() is the start cell (no letter, its blank
// count = leading blank columns); the first letter is SequenceBegin() + 1.

#include "nucleotide/DNA_Out_Format.h"
#include "nucleotide/Nucleotide64.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Thrown for ranges outside the record (a caller error).
class NucDNA_Exception {};
class NucDNA_OutOfRange : public NucDNA_Exception {};

class NucDNA {
public:
    NucDNA();
    NucDNA(const NucDNA& other);
    NucDNA& operator=(const NucDNA& other);

    // Reads the next record. True when a record was read or the input is
    // exhausted (then the record holds only the start cell); false when the
    // record is invalid, the stream then stands at the next title line.
    bool Read();
    // Skips input up to the next title line.
    void SeekNextDNA();
    // Makes this object the reverse complement of source (title prefixed
    // with ">[!REV!]", blank runs mirrored).
    void Revert(const NucDNA& source);
    // True when [first, last) holds more than maxCount degenerate letters.
    // Requires SequenceBegin() < first <= last <= SequenceEnd().
    bool ExcessDegeneration(const SeqCell* first, const SeqCell* last, std::int32_t maxCount) const;

    // Writing (the output fields below must be set first).
    void WriteSegment(const SeqCell* first, const SeqCell* last);
    void Write();
    // A complete entry (title, letters, final line end) with `format`; the
    // object's own format is restored afterwards.
    void WriteSegment(std::ostream& stream, const DNA_Out_Format& format, const SeqCell* first, const SeqCell* last);
    // Title split at its first and last blank into three fields:
    // identifier, separator, [insert,] middle, separator, last word.
    void WriteTitleLine(std::ostream& stream, const char* insert, char separator) const;
    void WriteBlanksToOut(std::uint32_t count);
    void WriteNumericBlanks(std::uint32_t count);

    const SeqCell* SequenceBegin() const { return sequenceBegin_; }
    const SeqCell* SequenceEnd() const { return sequenceEnd_; }
    std::size_t LetterCount() const { return static_cast<std::size_t>(sequenceEnd_ - sequenceBegin_) - 1; }
    const std::string& Title() const { return title_; }

    void SetInputStream(std::istream* input) { input_ = input; }
    // One of the Fasta2SNuc tables (see FASTA2SNucTableArray).
    void SetConversionTable(const SNuc* table) { conversionTable_ = table; }
    void SetOutputStream(std::ostream* output) { output_ = output; }
    // Also selects the letter tables by the format's uppercase flag.
    void SetOutFormat(const DNA_Out_Format& format);
    const DNA_Out_Format& OutFormat() const { return outFormat_; }
    void SetColumn(std::uint32_t column) { column_ = column; }
    std::uint32_t Column() const { return column_; }

private:
    void SelectLetterTables();
    void FinishRecord();
    bool ScanLine(const std::string& line, std::uint32_t& runCount);
    void AttachRun(std::uint32_t runCount);
    void WriteLetter(char letter);

    std::vector<SeqCell> cells_;
    const SeqCell* sequenceBegin_ = nullptr;
    const SeqCell* sequenceEnd_ = nullptr;
    std::string title_;
    std::istream* input_ = nullptr;
    const SNuc* conversionTable_ = Fasta2SNuc.data();
    DNA_Out_Format outFormat_;
    std::uint32_t column_ = 0;
    std::ostream* output_ = nullptr;
    const char* letterTable_ = Nuc2FASTA;
    const char* complementLetterTable_ = Nuc2CompFASTA;
    std::string lineBuffer_;
};
