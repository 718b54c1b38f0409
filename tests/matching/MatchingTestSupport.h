#pragma once
// Building sequence and pattern cells straight from letters, so the
// matching tests need no FASTA reader.

#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A sequence as NucDNA holds it: the start cell, then one cell per letter,
// so letter number i (counted from 1) is cells[i].
inline std::vector<SeqCell> SequenceCells(const std::string& letters)
{
    std::vector<SeqCell> cells{MakeCell(0)};
    for (char c : letters) cells.push_back(MakeCell(Fasta2SNuc[static_cast<unsigned char>(c)]));
    return cells;
}

inline std::vector<PatternCell> PatternCells(const std::string& text, int maxDegeneracy = 4, bool strict = false,
                                             bool alignedOnly = false)
{
    std::vector<PatternCell> cells;
    for (char c : text) cells.push_back(MakePatternCell(c, maxDegeneracy, strict, alignedOnly));
    return cells;
}

inline NucPattern MakeNucPattern(const std::string& text, int maxDegeneracy = 4, bool strict = false,
                                 bool alignedOnly = false)
{
    NucPattern pattern;
    pattern.Pattern = PatternCells(text, maxDegeneracy, strict, alignedOnly);
    pattern.BindPattern();
    return pattern;
}

// Letter number of a position (0 for null), for readable expectations.
inline long LetterNumber(const std::vector<SeqCell>& cells, const SeqCell* position)
{
    return position ? static_cast<long>(position - cells.data()) : 0;
}

// Names table-driven cases after their `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const
    {
        return caseInfo.param.name;
    }
};
