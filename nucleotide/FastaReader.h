#pragma once
// Reads FASTA and aligned-FASTA records from a stream into NucDNA records:
// the reader holds the stream, the line count, the letter table and the
// cause of the last refused record; the record holds only what was read.
// One reader per stream; it never owns the stream.

#include "nucleotide/NucDNA.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/RecordRejection.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class FastaReader {
public:
    // Reads the next record into `record`. True when a record was read or
    // the input is exhausted (then the record holds only the start cell and
    // the stream reports end of input); false when the record is invalid or
    // cannot be read: the title is kept for the caller's message,
    // Rejection() says why, the record is left empty and the stream stands
    // at the next title line (or is bad).
    bool Read(NucDNA& record);
    // The cause of the last refused record.
    const RecordRejection& Rejection() const { return rejection_; }
    // Skips input up to the next title line (its ">" is not consumed).
    void SeekNextDNA();

    // Line numbers count from the start of `input`.
    void SetInputStream(std::istream* input)
    {
        input_ = input;
        linesConsumed_ = 0;
    }
    // One of the Fasta2SNuc tables (see FASTA2SNucTableArray).
    void SetConversionTable(const SNuc* table) { conversionTable_ = table; }
    // Records of more than `maxLetters` letters are refused (TooManyBases)
    // once the limit is passed, without storing the rest of them: memory
    // stays bounded by the limit and one piece of a line. 0: no limit.
    // Blank runs cost no cell (they are counts on a cell), so only letters
    // count.
    void SetMaxLetters(std::uint64_t maxLetters) { maxLetters_ = maxLetters; }

private:
    bool ReadSequenceLines();
    bool RejectRecord(RecordRejection::Cause cause, std::uint64_t line, unsigned char character = 0);
    bool ScanNextLine(std::uint32_t& runCount);
    bool ScanLineInPieces(std::uint32_t& runCount);
    bool ScanLine(const unsigned char* p, const unsigned char* end, std::uint32_t& runCount);
    bool ScanLineInto(const unsigned char* p, const unsigned char* end, std::uint32_t& runCount, SeqCell*& out);
    bool GetLine(std::string& line);
    bool RefuseLine(RecordRejection::Cause cause, unsigned char character = 0);
    void AttachRun(std::uint32_t runCount);
    static void AttachRun(SeqCell& cell, std::uint32_t runCount);

    std::istream* input_ = nullptr;
    // Line ends consumed from input_: the next line read is number + 1.
    std::uint64_t linesConsumed_ = 0;
    RecordRejection rejection_;
    const SNuc* conversionTable_ = Fasta2SNuc.data();
    std::uint64_t maxLetters_ = 0;
    // The record being read; set by Read for its helpers.
    NucDNA* record_ = nullptr;
    // Scratch for one piece of an input line, kept to reuse its capacity.
    std::string lineBuffer_;
};
