#pragma once
// The second names that a dictionary refused because their pattern was
// already stored under another name. Each pair says under which kept name
// the results of the ignored name appear.
//
// Pairs are compared exactly, letter case included: the same ignored name
// written in two cases gives two pairs.

#include <ostream>
#include <string>
#include <vector>

class NucDuplicates {
public:
    struct Pair {
        std::string KeptName;   // as stored in the dictionary
        std::string Duplicate;  // as written in the dictionary file
    };

    // Appends the pair unless the same pair is already present.
    void Add(const std::string& keptName, const std::string& duplicate);

    bool EntryExists(const std::string& keptName, const std::string& duplicate) const;
    bool OriginalNameExists(const std::string& keptName) const;
    unsigned OriginalNameCount(const std::string& keptName) const;
    // The duplicates of keptName in the order they were found, separator
    // only between two names.
    void EnumerateDuplicates(const std::string& keptName, std::ostream& out, const std::string& separator) const;
    // Longest kept / duplicate name; 0 for an empty list.
    int MaxOriginalNameLength() const;
    int MaxDuplicateNameLength() const;

    bool Empty() const { return pairs_.empty(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;
};
