/*
 * Builds the forward primer, reverse primer and enzyme record lists through one template path,
 * DefineRecords, which each public wrapper calls with its kind's KindTexts and its own record
 * vector. That path clears the records and reads every dictionary file into the shared dictionary.
 * It then builds either one record per dictionary entry or one per requested item, and lists the
 * dictionary and the choice in the log. Named items are all resolved first, so an unknown name
 * stops the run before any record is built. Failures throw RunError with a message made from the
 * kind's texts, and the returned notes come from ItemNotes, each text once.
 */
#include "patterns/PrimerEnzymeUtils.h"

#include "patterns/ItemResolution.h"
#include "patterns/TextLayout.h"
#include "util/RunError.h"
#include "util/TxtUtils.h"

#include <iostream>
#include <set>
#include <utility>

namespace {

// What differs between the three kinds besides the record class.
struct KindTexts {
    // Followed by the refused pattern or item and a period.
    const char* errorPrefix;
    // "<kindName> BsaI is not in the <dictionaryName>"
    const char* kindName;
    const char* dictionaryName;
    // Written to console and log when no record was built.
    const char* nothingChosen;
    // Written to console and log, while the other listing texts go to the log only.
    const char* emptyDictionary;
    const char* dictionarySize;
    // The first and second texts are written back to back when no names were given.
    const char* allEntriesFirst;
    const char* allEntriesSecond;
    const char* namesCount;
    // Replaces the count line when the caller asks for a one-record heading.
    const char* singleRecordHeading;
    // Reverse primers are listed as written, then as searched.
    bool listAsWritten;
};

constexpr KindTexts ForwardPrimerTexts = {
    "ERROR: Invalid Forward Primer pattern ",
    "Forward primer",
    "forward primer dictionary",
    "No Forward Primer patterns are specified.\n\n",
    "Forward Primer dictionary is empty.\n\n",
    "Number of Forward Primers in the dictionary: ",
    "Isolated Forward Primers are not specified.\n",
    "The analysis is going to be done on all Forward Primers in the dictionary.\n",
    "Number of isolated Forward Primers: ",
    "Forward Primer for the analysis:\n\n",
    false,
};

constexpr KindTexts ReversePrimerTexts = {
    "ERROR: Invalid Reverse Primer ",
    "Reverse primer",
    "reverse primer dictionary",
    "No Reverse Primers are specified.\n\n",
    "Reverse Primer dictionary is empty.\n\n",
    "Number of Reverse Primers in the dictionary: ",
    "Isolated Reverse Primers are not specified.\n",
    "The analysis is going to be done on all Reverse Primers in the dictionary.\n",
    "Number of isolated Reverse Primers: ",
    "Reverse Primer for the analysis:\n\n",
    true,
};

constexpr KindTexts EnzymeTexts = {
    "ERROR: Invalid Enzyme pattern ",
    "Enzyme",
    "enzyme dictionary",
    "No Enzymes are specified.\nThe analysis is limited to Primers.\n\n",
    "Enzyme dictionary is empty.\n\n",
    "Number of Enzymes in the dictionary: ",
    "Isolated Enzymes are not specified.\n",
    "The analysis is going to be done on all Enzymes in the dictionary.\n",
    "Number of isolated Enzymes: ",
    "Enzyme for the analysis:\n\n",
    false,
};

// Compile passes these to MakePattern in field order.
struct MatchSettings {
    int maxDegeneracy;
    bool strict;
    bool alignedOnly;
};

// The same 20 columns as the dictionary listing, so record names line up with dictionary names in
// the log.
constexpr std::size_t ListingNameWidth = 20;

// Console first, then the transcript.
void WriteBoth(std::ostream& log, const std::string& text)
{
    std::cout << text;
    log << text;
}

// Enough to find the fault; a binary file named as a dictionary would
// otherwise list thousands of lines.
constexpr std::size_t ShownProblems = 10;

// Shows at most 10 problems, each on its own line as file, colon, problem and period; with 13
// problems, the 11th to 13th become the line "... and 3 more.".
std::string DictionaryProblems(const std::string& file, const std::vector<std::string>& problems)
{
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < ShownProblems; ++i)
        text += "\n" + file + ": " + problems[i] + ".";
    if (problems.size() > ShownProblems)
        text += "\n... and " + std::to_string(problems.size() - ShownProblems) + " more.";
    return text;
}

// All files go into the same dictionary in list order; the first file whose Read fails throws, so
// the files after it are not read.
void ReadDictionaries(std::ostream& log, NucDictionary& dictionary, const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        if (!dictionary.Read(file, log))
            throw RunError("ERROR: File \"" + file + "\" could not be opened\nor errors discovered in file contents." +
                           DictionaryProblems(file, dictionary.Problems()));
}

std::string FileList(const std::vector<std::string>& files)
{
    // Files a.txt and b.txt give "Dictionary files: a.txt b.txt.".
    if (files.empty()) return "No dictionary file is named.";
    std::string text = "Dictionary files:";
    for (const std::string& file : files) text += " " + file;
    return text + ".";
}

// A long dictionary (REBASE) would bury the message under its names.
constexpr std::size_t ListedNames = 60;

// Lists the first 60 names in Entries() order and counts the rest, so 75 names give 60 listed and
// "... and 15 more". ClosestNames receives all the names, not just the listed ones.
std::string NamesOf(const std::string& item, const NucDictionary& dictionary)
{
    const NucDictionary::EntryMap& entries = dictionary.Entries();
    if (entries.empty()) return std::string(", which is empty.");
    std::vector<std::string> names;
    std::string text = "; its names are:";
    for (const auto& entry : entries) {
        if (names.size() < ListedNames) text += " " + entry.first;
        names.push_back(entry.first);
    }
    if (names.size() > ListedNames) text += " ... and " + std::to_string(names.size() - ListedNames) + " more";
    text += ".";
    const std::vector<std::string> closest = ClosestNames(item, names);
    if (closest.empty()) return text;
    // The wording is singular or plural depending on how many closest names came back.
    text += closest.size() == 1 ? "\nThe closest name is" : "\nThe closest names are";
    for (const std::string& name : closest) text += " " + name;
    return text + ".";
}

// `why` says why the item was not read as a pattern either.
[[noreturn]] void UnknownName(const KindTexts& texts, const std::string& item, const NucDictionary& dictionary,
                              const std::vector<std::string>& files, const char* why)
{
    // The message is the kind's phrase, the dictionary's names, the file list and then the reason,
    // in that order.
    throw RunError(std::string("ERROR: ") + texts.kindName + " " + item + " is not in the " + texts.dictionaryName +
                   NamesOf(item, dictionary) + "\n" + FileList(files) + " " + why);
}

// Given when ResolveItem reports an unknown name.
constexpr const char* MixedCaseWhy = "A pattern written instead of a name must be in one letter case.";
// Given when a literal item fails to compile and is not written as a site.
constexpr const char* InvalidPatternWhy = "Nor is it a valid pattern.";

// What the console is told about items that are not plain dictionary
// names, each once.
class ItemNotes {
public:
    explicit ItemNotes(const KindTexts& texts) : texts_(texts) {}
    // Any resolution kind other than Duplicate, EntryOtherCase and Literal adds no note.
    void Add(const std::string& item, const ResolvedItem& resolved)
    {
        if (resolved.kind == ResolvedItem::Kind::Duplicate)
            Note(item + " is analysed as " + resolved.name + " (same site)");
        if (resolved.kind == ResolvedItem::Kind::EntryOtherCase)
            Note(item + " is analysed as " + resolved.name + " (the dictionary's spelling)");
        if (resolved.kind == ResolvedItem::Kind::Literal)
            Note(std::string(texts_.kindName) + " " + item +
                 " is not a dictionary name: it is analysed as a literal pattern");
    }
    // Moves the notes out in first-seen order; seen_ is kept, so a later repeat of a taken text is
    // still suppressed.
    std::vector<std::string> Take() { return std::move(notes_); }

private:
    void Note(const std::string& text)
    {
        // The set drops repeated texts, and the vector keeps first-seen order.
        if (seen_.insert(text).second) notes_.push_back(text);
    }

    const KindTexts& texts_;
    std::set<std::string> seen_;
    std::vector<std::string> notes_;
};

// Record::MakePattern is the kind's own builder (Enzyme hides the primer one).
template <class Record>
bool Compile(Record& record, const MatchSettings& settings)
{
    return record.MakePattern(settings.maxDegeneracy, settings.strict, settings.alignedOnly);
}

template <class Record>
void ChooseAllEntries(const KindTexts& texts, const NucDictionary& dictionary,
                      std::vector<Record>& records, const MatchSettings& settings)
{
    // One record per entry, in Entries() order; the first entry that fails to assign or compile
    // throws with its pattern and name.
    for (const auto& [name, pattern] : dictionary.Entries()) {
        Record record;
        if (!record.Assign(name, pattern) || !Compile(record, settings))
            throw RunError(texts.errorPrefix + pattern + " (with name " + name + ").");
        records.push_back(record);
    }
}

// Every name is checked before any record is built, so that a list with
// an unknown name stops the run whatever else is wrong in it.
template <class Record>
std::vector<std::string> ChooseNamedItems(const KindTexts& texts, const NucDictionary& dictionary,
                                          std::vector<Record>& records, const std::vector<std::string>& names,
                                          const std::vector<std::string>& dictionaryFiles,
                                          const MatchSettings& settings)
{
    std::vector<ResolvedItem> resolved;
    // First pass: resolve every item and throw at the first unknown name, before anything is
    // built.
    for (const std::string& item : names) {
        resolved.push_back(ResolveItem(item, dictionary));
        if (resolved.back().kind == ResolvedItem::Kind::UnknownName)
            UnknownName(texts, item, dictionary, dictionaryFiles, MixedCaseWhy);
    }
    ItemNotes notes(texts);
    // Second pass: resolved[i] belongs to names[i], so a repeated item gives a repeated record but
    // only one note.
    for (std::size_t i = 0; i < names.size(); ++i) {
        Record record;
        if (!record.Assign(resolved[i].name, resolved[i].pattern) || !Compile(record, settings)) {
            // `907F` is a name the dictionary lacks far more often than a site.
            if (resolved[i].kind == ResolvedItem::Kind::Literal && !WrittenAsSite(names[i]))
                UnknownName(texts, names[i], dictionary, dictionaryFiles, InvalidPatternWhy);
            // Any other failure names the item as it was written, not its resolved pattern.
            throw RunError(texts.errorPrefix + names[i] + ".");
        }
        records.push_back(record);
        // Notes are added only for records that were built.
        notes.Add(names[i], resolved[i]);
    }
    return notes.Take();
}

// Writes the name right-aligned to 20 columns, a space, then the stored text; when asWritten is
// set, the complemented text comes first and the stored text follows in parentheses. ReversePrimer
// records bind here through their ForwardPrimer base.
void WriteListingLine(std::ostream& log, const ForwardPrimer& record, bool asWritten)
{
    WriteRightAligned(log, record.Name, ListingNameWidth);
    log << ' ';
    if (!asWritten) {
        record.Write_Internal_Fasta_Definition(log);
        log << '\n';
        return;
    }
    record.Write_Complemented_Internal_Fasta_Definition(log);
    log << " (pattern: ";
    record.Write_Internal_Fasta_Definition(log);
    log << ")\n";
}

void WriteDictionarySummary(const KindTexts& texts, std::ostream& log, const NucDictionary& dictionary)
{
    // An empty dictionary is reported on console and log; otherwise the count and the full listing
    // go to the log only.
    if (dictionary.Size() == 0) {
        WriteBoth(log, texts.emptyDictionary);
        return;
    }
    log << texts.dictionarySize << std::to_string(dictionary.Size()) << "\n\n";
    dictionary.Write(log);
    log << "\n\n";
}

template <class Record>
void WriteChoice(const KindTexts& texts, std::ostream& log, const std::vector<Record>& records,
                 const std::vector<std::string>& names, bool singleRecordHeading)
{
    // With no names the records are exactly the entries already listed above, so only the
    // all-entries lines are written.
    if (names.empty()) {
        log << texts.allEntriesFirst << texts.allEntriesSecond;
        return;
    }
    // names.size() counts items as given, repeats included; it equals the record count, since each
    // item yields one record or throws.
    if (singleRecordHeading)
        log << texts.singleRecordHeading;
    else
        log << texts.namesCount << std::to_string(names.size()) << "\n\n";
    for (const Record& record : records) WriteListingLine(log, record, texts.listAsWritten);
}

template <class Record>
std::vector<std::string> DefineRecords(const KindTexts& texts, std::ostream& log, NucDictionary& dictionary,
                                       std::vector<Record>& records, const std::vector<std::string>& names,
                                       const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                                       const MatchSettings& settings)
{
    // records is overwritten, never appended to.
    records.clear();
    ReadDictionaries(log, dictionary, dictionaryFiles);
    std::vector<std::string> notes;
    if (names.empty())
        ChooseAllEntries(texts, dictionary, records, settings);
    else
        notes = ChooseNamedItems(texts, dictionary, records, names, dictionaryFiles, settings);
    // Records can be empty only when no names were given and the dictionary has no entries, since
    // each named item yields a record or throws; the notes are then empty too.
    if (records.empty()) {
        WriteBoth(log, texts.nothingChosen);
        return notes;
    }
    // This separation goes to console and log; below it, only an empty-dictionary line reaches the
    // console.
    WriteBoth(log, "\n\n");
    WriteDictionarySummary(texts, log, dictionary);
    WriteChoice(texts, log, records, names, singleRecordHeading);
    log << "\n\n";
    return notes;
}

}  // namespace

std::vector<std::string> Helper_DefineForwardPrimers(std::ostream& log, NucDictionary& dictionary,
    std::vector<ForwardPrimer>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly)
{
    // The braced list fills MatchSettings in field order: maxDegeneracy, strict, alignedOnly.
    return DefineRecords(ForwardPrimerTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                         {maxDegeneracy, strict, alignedOnly});
}

std::vector<std::string> Helper_DefineReversePrimers(std::ostream& log, NucDictionary& dictionary,
    std::vector<ReversePrimer>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly)
{
    // Same path as for forward primers; only the texts and the record class differ, and
    // listAsWritten is true here.
    return DefineRecords(ReversePrimerTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                         {maxDegeneracy, strict, alignedOnly});
}

std::vector<std::string> Helper_DefineEnzymes(std::ostream& log, NucDictionary& dictionary,
    std::vector<Enzyme>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly)
{
    // EnzymeTexts' nothing-chosen text tells the user that the analysis is limited to primers.
    return DefineRecords(EnzymeTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                         {maxDegeneracy, strict, alignedOnly});
}
