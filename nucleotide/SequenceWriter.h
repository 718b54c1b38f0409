#pragma once
// Writes records with an explicit format and keeps nothing between calls:
// the column a write continues from is the caller's, passed in and updated.
//
// Letters continue the current output line; a line separator is written
// before a character that would pass the line width, never after the last
// one. Ranges are half-open [first, last) of the record's cells; a range
// starting at the start cell writes its leading blank columns, the record's
// letters follow from SequenceBegin() + 1.

#include "nucleotide/DNA_Out_Format.h"
#include "nucleotide/NucDNA.h"

#include <cstdint>
#include <ostream>
#include <string>

// Throws NucDNA_OutOfRange unless SequenceBegin() <= first <= last <= SequenceEnd().
void WriteCells(std::ostream& out, const DNA_Out_Format& format, const NucDNA& record, const SeqCell* first,
                const SeqCell* last, std::uint32_t& column);
// A complete entry from column 0: title, "\n", the cells, "\n".
void WriteEntry(std::ostream& out, const DNA_Out_Format& format, const NucDNA& record, const SeqCell* first,
                const SeqCell* last);
// One run of `count` blank columns: "-" characters, or the decimal count
// with numeric blanks (never split across lines nor ending at the width).
void WriteBlankRun(std::ostream& out, const DNA_Out_Format& format, std::uint32_t count, std::uint32_t& column);
void WriteNumericBlankRun(std::ostream& out, const DNA_Out_Format& format, std::uint32_t count,
                          std::uint32_t& column);
// Title split at its first and last space: identifier, separator,
// [insert,] middle, separator, last word. No line end.
void WriteTitleFields(std::ostream& out, const std::string& title, const char* insert, char separator);
