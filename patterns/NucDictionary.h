#pragma once
// Named primer or enzyme patterns read from dictionary files. Names are
// unique ignoring case, and so are patterns: a second name for a stored
// pattern is recorded in the duplicates instead of becoming an entry.
// Patterns are kept as text, exactly as read; their letters are checked
// only when a record is built from them.

#include "patterns/NucDuplicates.h"

#include <cstddef>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Orders names by their ASCII upper-case characters taken as signed bytes;
// a prefix orders first. Letters compare in upper case, so '_' sorts after
// every letter.
struct UppercaseStringsCmp {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

// Same length and the same characters after ASCII upper-casing. Textual:
// ACGR and ACGG differ.
bool CaseInsensitiveStringCompare(std::string_view a, std::string_view b);

class NucDictionary {
public:
    using EntryMap = std::map<std::string, std::string, UppercaseStringsCmp>;

    // Each Read adds to the entries already present. False when the file
    // cannot be opened, the stream fails, a line is invalid (reading goes
    // on) or a name is redefined with another pattern (reading stops at
    // once); Problems() then says what and where. Warnings and the
    // ambiguity error go to `messages`, or to standard output for the
    // forms without it.
    bool Read(const std::string& fileName, std::ostream& messages);
    bool Read(const std::string& fileName);
    bool Read(std::istream& in, std::ostream& messages);
    bool Read(std::istream& in);

    // Null when absent. The pointers stay valid while the dictionary is
    // not changed.
    // The entry's name as the dictionary spells it, looked up in any
    // letter case; null when there is none.
    const std::string* StoredName(std::string_view name) const;
    const std::string* GetPattern(std::string_view name) const;
    // Name of the first entry in name order whose pattern equals `pattern`
    // ignoring case.
    const std::string* GetName(std::string_view pattern) const;
    // The kept name whose pattern `name` was refused as a second name for,
    // ignoring case; null when `name` is no such duplicate. The kept name
    // is always an entry.
    const std::string* KeptNameOfDuplicate(std::string_view name) const;

    // One line per entry in name order: name right-aligned in 20 columns,
    // a tab, the pattern.
    void Write(std::ostream& out) const;
    // The report of the duplicates under `label`; nothing when there are none.
    void CreateDuplicatesReport(std::ostream& out, const std::string& label) const;

    // What made the last Read return false, one text per problem in file
    // order: "line 3: the name has no pattern after it", or why the file
    // could not be opened or read. Empty after a Read that succeeded.
    const std::vector<std::string>& Problems() const { return problems_; }

    std::size_t Size() const { return entries_.size(); }
    const EntryMap& Entries() const { return entries_; }
    const NucDuplicates& Duplicates() const { return duplicates_; }

private:
    enum class LineOutcome { Taken, Invalid, Ambiguous };
    // lineNumber: 1-based, for Problems().
    LineOutcome TakeLine(const std::string& line, std::size_t lineNumber, std::ostream& messages);
    LineOutcome TakeEntry(const std::string& name, const std::string& pattern, std::ostream& messages);
    void AddProblem(std::size_t lineNumber, const std::string& what);
    bool ReadFailed(std::size_t lineNumber);

    EntryMap entries_;
    NucDuplicates duplicates_;
    std::vector<std::string> problems_;
};
