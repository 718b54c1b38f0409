#pragma once
// A pattern compiled to pattern cells (see Nucleotide64.h), as the searches
// read it: [PatternBegin, PatternEnd), both null until the pattern is built.
// The primer and enzyme records derive from it; the matcher knows only this.
//
// A value: a copy's pointers refer to the copy's own cells.

#include "nucleotide/Nucleotide64.h"

#include <cstddef>
#include <vector>

class NucPattern {
public:
    NucPattern() { Pattern.reserve(32); }
    NucPattern(const NucPattern& other) : Pattern(other.Pattern) { Rebind(other); }
    NucPattern& operator=(const NucPattern& other)
    {
        if (this != &other) {
            Pattern = other.Pattern;
            Rebind(other);
        }
        return *this;
    }

    // Number of cells searched.
    std::size_t PatternLength() const { return Pattern.size(); }
    bool HasPattern() const { return PatternBegin != nullptr; }

    std::vector<PatternCell> Pattern;
    const PatternCell* PatternBegin = nullptr;
    const PatternCell* PatternEnd = nullptr;

    // Points PatternBegin/PatternEnd at the current cells.
    void BindPattern()
    {
        PatternBegin = Pattern.data();
        PatternEnd = Pattern.data() + Pattern.size();
    }
    void UnbindPattern()
    {
        Pattern.clear();
        PatternBegin = nullptr;
        PatternEnd = nullptr;
    }

private:
    void Rebind(const NucPattern& other)
    {
        if (other.PatternBegin == nullptr) {
            PatternBegin = PatternEnd = nullptr;
        } else {
            BindPattern();
        }
    }
};
