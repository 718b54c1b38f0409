#pragma once
// Helpers shared by the sequence record tests.

#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"

#include <sstream>
#include <string>

// The cells of the current record as text: the start cell's blank count,
// then each letter (case kept) followed by its blank count when non-zero,
// separated by spaces. "2 A C1 G2 T1" is the line --AC-G..T~.
inline std::string DescribeCells(const NucDNA& dna)
{
    std::ostringstream text;
    const SeqCell* cell = dna.SequenceBegin();
    if (cell == nullptr) return "(none)";
    text << CellBlanks(*cell);
    for (++cell; cell != dna.SequenceEnd(); ++cell) {
        text << ' ' << Nuc2FASTA[CellNuc(*cell) & 0x1F];
        if (CellBlanks(*cell) != 0) text << CellBlanks(*cell);
    }
    return text.str();
}

// The first record of `text`, read with the table for `maxDegeneracy`.
inline NucDNA ReadFirstRecord(const std::string& text, int maxDegeneracy = 4)
{
    std::istringstream input(text);
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(FASTA2SNucTableArray[DegeneracyIndex(maxDegeneracy)]);
    NucDNA dna;
    reader.Read(dna);
    return dna;
}
