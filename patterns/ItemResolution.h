#pragma once
// How an item of Forward_Primers, Reverse_Primers or Enzymes is read
// against the kind's dictionary. Names come first, so a name that happens
// to be spelt in IUPAC letters (BsaI, HhaI) is never searched as a
// degenerate site. A text that names nothing is taken as a literal pattern
// only when its letters are all of one case: a mixed-case word is a name
// the dictionary lacks, and searching it as a site would report results
// for a pattern nobody asked for.

#include "patterns/NucDictionary.h"

#include <string>
#include <string_view>

struct ResolvedItem {
    enum class Kind {
        Entry,          // a dictionary name as the dictionary spells it
        EntryOtherCase, // a dictionary name in capitals only; the record takes the entry's spelling
        StoredPattern,  // the pattern of an entry; the record takes the entry's name
        Duplicate,      // a second name of a stored pattern; the record takes the kept name
        Literal,        // a pattern that names nothing; it is also the record's name
        UnknownName,    // mixed case and no entry: nothing to build
    };
    Kind kind = Kind::UnknownName;
    std::string name;     // the record's name
    std::string pattern;  // the text the record is built from
};

ResolvedItem ResolveItem(const std::string& item, const NucDictionary& dictionary);

// No ASCII letter in upper case beside one in lower case. Other characters
// (digits, the caret, punctuation) do not count.
bool WrittenInOneCase(std::string_view text);

// Only IUPAC codes (U included) and the cut mark: an item the user meant
// as a site. A refused item of other characters (`907F`, `HAEIII`) is a
// name the dictionary lacks.
bool WrittenAsSite(std::string_view text);
