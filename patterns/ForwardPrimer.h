#pragma once
// A named primer compiled to pattern cells. Built in two steps: Assign
// checks the letters and stores the text in the orientation searched on
// the given strand; MakePattern compiles that text under the run's
// matching settings. Only a record for which both succeeded is searched.
//
// ReversePrimer and Enzyme derive from this class (and end the line) and
// are held by value in vectors of their own class. The destructor is
// virtual all the same, as Assign is: a record owned through a pointer to
// this class is then destroyed whole. Copies point at their own cells (see
// NucPattern).

#include "nucleotide/NucPattern.h"

#include <ostream>
#include <string>
#include <string_view>

class NucDictionary;

class ForwardPrimer : public NucPattern {
public:
    ForwardPrimer();
    virtual ~ForwardPrimer() = default;
    ForwardPrimer(const ForwardPrimer&) = default;
    ForwardPrimer(ForwardPrimer&&) = default;
    ForwardPrimer& operator=(const ForwardPrimer&) = default;
    ForwardPrimer& operator=(ForwardPrimer&&) = default;

    // Sets name and text, upper-cased; false at the first character that
    // no pattern may hold. Always leaves the record without cells.
    virtual bool Assign(const std::string& name, const std::string& pattern);
    // `text` is read as ResolveItem reads it (ItemResolution.h); false for
    // a name the dictionary lacks as well as for a refused character.
    bool Assign(const std::string& text, const NucDictionary& dictionary);

    // Compiles the text into one cell per letter; maxDegeneracy is limited
    // to 1..4. False, with no cells, for a character no primer may hold.
    bool MakePattern(int maxDegeneracy, bool strict, bool alignedOnly);

    // The name, or the text when the name is empty.
    void Write(std::ostream& out) const;
    void Write_Internal_Fasta_Definition(std::ostream& out) const;
    // The text reverse complemented; for a reverse primer this is the
    // primer as written (upper case, X and I shown as N).
    void Write_Complemented_Internal_Fasta_Definition(std::ostream& out) const;

    std::string Name;
    // Upper-case letters in search orientation; an enzyme's caret stays in.
    std::string InternalFasta;

protected:
    // Sets the name and empties text and cells before a new text is built.
    void BeginText(const std::string& name);
    // Appends upper-cased characters to the text; acceptedCarets is how
    // many '^' the kind allows.
    bool AssignText(const std::string& name, std::string_view pattern, int acceptedCarets);
};
