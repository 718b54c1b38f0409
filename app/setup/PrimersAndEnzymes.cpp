// The primers and enzymes of a run: dictionaries, record lists, the
// "No ... specified" stops, the notes on how named items were read and
// the duplicates reports.

#include "app/setup/PrimersAndEnzymes.h"

#include "util/OutputCheck.h"
#include "patterns/PrimerEnzymeUtils.h"
#include "util/FileName.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// Notes a dictionary's duplicate entries on the console and reports them
// in detail in the log directory.
void ReportDuplicates(const NucDictionary& dictionary, const std::string& logDirectory, const std::string& kind,
                      const std::string& fileName, const std::string& label, bool useLocaleSettings)
{
    if (dictionary.Duplicates().Empty()) return;
    std::cout << "Duplicate entries exist in " << kind << " Dictionary.\nPlease, examine detailed report in file "
              << fileName << ".\n\n";
    std::ofstream report;
    OpenOutputFile(report, logDirectory, fileName, useLocaleSettings);
    dictionary.CreateDuplicatesReport(report, label);
    CloseOutputFile(report, logDirectory, fileName);
    CommitOutputFile(logDirectory, fileName);
}

// Console only: the transcript's listing already shows each record's
// name and pattern, and it stays as it was for runs without such items.
void ShowNotes(const std::vector<std::string>& notes)
{
    for (const std::string& note : notes) std::cout << note << '\n';
    if (!notes.empty()) std::cout << '\n';
}

}  // namespace

PrimersAndEnzymes DefinePrimersAndEnzymes(const RunParameters& parameters, std::ostream& transcript,
                                          const std::string& logDirectory)
{
    const PrimerParameters& primers = parameters.Primers;
    const EnzymeParameters& enzymes = parameters.Enzymes;
    const bool locale = parameters.Outputs.Use_Locale_Settings;
    PrimersAndEnzymes items;
    ShowNotes(Helper_DefineForwardPrimers(transcript, items.ForwardDictionary, items.Forward, primers.Forward_Primers,
                                          primers.Forward_Primer_Dictionary, false, primers.Max_Primer_Degeneration,
                                          primers.Strict_Primer_Match, primers.Primer_Matches_Aligned_Sites_Only));
    ShowNotes(Helper_DefineReversePrimers(transcript, items.ReverseDictionary, items.Reverse, primers.Reverse_Primers,
                                          primers.Reverse_Primer_Dictionary, false, primers.Max_Primer_Degeneration,
                                          primers.Strict_Primer_Match, primers.Primer_Matches_Aligned_Sites_Only));
    if (items.Forward.empty()) throw RunError("ERROR: No Forward Primer specified.");
    if (items.Reverse.empty()) throw RunError("ERROR: No Reverse Primer specified.");
    ReportDuplicates(items.ForwardDictionary, logDirectory, "Forward Primer", "DuplicateForwardPrimers.txt",
                     "Forward Primers", locale);
    ReportDuplicates(items.ReverseDictionary, logDirectory, "Reverse Primer", "DuplicateReversePrimers.txt",
                     "Reverse Primers", locale);

    // No enzyme at all is a primers-only run, as the helper has announced.
    ShowNotes(Helper_DefineEnzymes(transcript, items.EnzymeDictionary, items.Enzymes, enzymes.Enzymes,
                                   enzymes.Enzyme_Dictionary, false, enzymes.Max_Enzyme_Degeneration,
                                   enzymes.Strict_Enzyme_Match, enzymes.Enzyme_Matches_Aligned_Sites_Only));
    ReportDuplicates(items.EnzymeDictionary, logDirectory, "Enzyme", "DuplicateEnzymes.txt", "Enzymes", locale);
    return items;
}
