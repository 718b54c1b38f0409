#include "patterns/PrimerEnzymeUtils.h"

#include "patterns/TextLayout.h"
#include "util/ConsoleUtils.h"

#include <iostream>

namespace {

// What differs between the three kinds besides the record class.
struct KindTexts {
    const char* errorPrefix;
    const char* nothingChosen;
    const char* emptyDictionary;
    const char* dictionarySize;
    const char* allEntriesFirst;
    const char* allEntriesSecond;
    const char* namesCount;
    const char* singleRecordHeading;
    // Reverse primers are listed as written, then as searched.
    bool listAsWritten;
};

constexpr KindTexts ForwardPrimerTexts = {
    "\nERROR: Invalid Forward Primer pattern ",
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
    "\nERROR: Invalid Reverse Primer ",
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
    "\nERROR: Invalid Enzyme pattern ",
    "No Enzymes are specified.\nThe analysis is limited to Primers.\n\n",
    "Enzyme dictionary is empty.\n\n",
    "Number of Enzymes in the dictionary: ",
    "Isolated Enzymes are not specified.\n",
    "The analysis is going to be done on all Enzymes in the dictionary.\n",
    "Number of isolated Enzymes: ",
    "Enzyme for the analysis:\n\n",
    false,
};

struct MatchSettings {
    int maxDegeneracy;
    bool strict;
    bool alignedOnly;
};

constexpr std::size_t ListingNameWidth = 20;

// Console first, then the transcript.
void WriteBoth(std::ostream& log, const std::string& text)
{
    std::cout << text;
    log << text;
}

[[noreturn]] void AbortWith(std::ostream& log, const std::string& text)
{
    WriteBoth(log, text);
    Abort(log);
}

void ReadDictionaries(std::ostream& log, NucDictionary& dictionary, const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        if (!dictionary.Read(file, log)) ErrorInFileOrNotOpenAbort(log, file);
}

// Record::MakePattern is the kind's own builder (Enzyme hides the primer one).
template <class Record>
bool Compile(Record& record, const MatchSettings& settings)
{
    return record.MakePattern(settings.maxDegeneracy, settings.strict, settings.alignedOnly);
}

template <class Record>
void ChooseAllEntries(const KindTexts& texts, std::ostream& log, const NucDictionary& dictionary,
                      std::vector<Record>& records, const MatchSettings& settings)
{
    for (const auto& [name, pattern] : dictionary.Entries()) {
        Record record;
        if (!record.Assign(name, pattern) || !Compile(record, settings))
            AbortWith(log, texts.errorPrefix + pattern + " (with name " + name + ").");
        records.push_back(record);
    }
}

template <class Record>
void ChooseNamedItems(const KindTexts& texts, std::ostream& log, const NucDictionary& dictionary,
                      std::vector<Record>& records, const std::vector<std::string>& names,
                      const MatchSettings& settings)
{
    for (const std::string& item : names) {
        Record record;
        if (!record.Assign(item, dictionary) || !Compile(record, settings))
            AbortWith(log, texts.errorPrefix + item + ".");
        records.push_back(record);
    }
}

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
    if (names.empty()) {
        log << texts.allEntriesFirst << texts.allEntriesSecond;
        return;
    }
    if (singleRecordHeading)
        log << texts.singleRecordHeading;
    else
        log << texts.namesCount << std::to_string(names.size()) << "\n\n";
    for (const Record& record : records) WriteListingLine(log, record, texts.listAsWritten);
}

template <class Record>
void DefineRecords(const KindTexts& texts, std::ostream& log, NucDictionary& dictionary,
                   std::vector<Record>& records, const std::vector<std::string>& names,
                   const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                   const MatchSettings& settings)
{
    records.clear();
    ReadDictionaries(log, dictionary, dictionaryFiles);
    if (names.empty())
        ChooseAllEntries(texts, log, dictionary, records, settings);
    else
        ChooseNamedItems(texts, log, dictionary, records, names, settings);
    if (records.empty()) {
        WriteBoth(log, texts.nothingChosen);
        return;
    }
    WriteBoth(log, "\n\n");
    WriteDictionarySummary(texts, log, dictionary);
    WriteChoice(texts, log, records, names, singleRecordHeading);
    log << "\n\n";
}

}  // namespace

void Helper_DefineForwardPrimers(std::ostream& log, NucDictionary& dictionary, std::vector<ForwardPrimer>& records,
                                 const std::vector<std::string>& names,
                                 const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                                 int maxDegeneracy, bool strict, bool alignedOnly)
{
    DefineRecords(ForwardPrimerTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                  {maxDegeneracy, strict, alignedOnly});
}

void Helper_DefineReversePrimers(std::ostream& log, NucDictionary& dictionary, std::vector<ReversePrimer>& records,
                                 const std::vector<std::string>& names,
                                 const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                                 int maxDegeneracy, bool strict, bool alignedOnly)
{
    DefineRecords(ReversePrimerTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                  {maxDegeneracy, strict, alignedOnly});
}

void Helper_DefineEnzymes(std::ostream& log, NucDictionary& dictionary, std::vector<Enzyme>& records,
                          const std::vector<std::string>& names, const std::vector<std::string>& dictionaryFiles,
                          bool singleRecordHeading, int maxDegeneracy, bool strict, bool alignedOnly)
{
    DefineRecords(EnzymeTexts, log, dictionary, records, names, dictionaryFiles, singleRecordHeading,
                  {maxDegeneracy, strict, alignedOnly});
}
