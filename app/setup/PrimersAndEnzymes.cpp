// The primers and enzymes of a run: dictionaries, record lists, the
// "No ... specified" stops, the notes on how named items were read and
// the duplicates reports.

#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"
#include "app/setup/SetUp.h"
#include "patterns/PrimerEnzymeUtils.h"
#include "util/FileName.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// Notes a dictionary's duplicate entries on the console and reports them
// in detail in the log directory.
void ReportDuplicates(const NucDictionary& dictionary, const std::string& logDirectory, const std::string& kind,
                      const std::string& fileName, const std::string& label)
{
    if (dictionary.Duplicates().Empty()) return;
    std::cout << "Duplicate entries exist in " << kind << " Dictionary.\nPlease, examine detailed report in file "
              << fileName << ".\n\n";
    std::ofstream report;
    OpenFileTrunc(report, logDirectory, fileName, UseLocaleSettings);
    dictionary.CreateDuplicatesReport(report, label);
    CloseOutputFile(report, logDirectory, fileName);
}

// Console only: the transcript's listing already shows each record's
// name and pattern, and it stays as it was for runs without such items.
void ShowNotes(const std::vector<std::string>& notes)
{
    for (const std::string& note : notes) std::cout << note << '\n';
    if (!notes.empty()) std::cout << '\n';
}

}  // namespace

void DefinePrimersAndEnzymes(const std::string& logDirectory)
{
    ShowNotes(Helper_DefineForwardPrimers(ScreenStream, DefaultForwardPrimerDictionary, ForwardPrimers,
                                          ASCII_ForwardPrimers, Forward_Primer_Dictionary, false,
                                          Max_Primer_Degeneration, Strict_Primer_Match,
                                          Primer_Matches_Aligned_Sites_Only));
    ShowNotes(Helper_DefineReversePrimers(ScreenStream, DefaultReversePrimerDictionary, ReversePrimers,
                                          ASCII_ReversePrimers, Reverse_Primer_Dictionary, false,
                                          Max_Primer_Degeneration, Strict_Primer_Match,
                                          Primer_Matches_Aligned_Sites_Only));
    if (ForwardPrimers.empty()) throw RunError("ERROR: No Forward Primer specified.");
    if (ReversePrimers.empty()) throw RunError("ERROR: No Reverse Primer specified.");
    ReportDuplicates(DefaultForwardPrimerDictionary, logDirectory, "Forward Primer", "DuplicateForwardPrimers.txt",
                     "Forward Primers");
    ReportDuplicates(DefaultReversePrimerDictionary, logDirectory, "Reverse Primer", "DuplicateReversePrimers.txt",
                     "Reverse Primers");

    // No enzyme at all is a primers-only run, as the helper has announced.
    ShowNotes(Helper_DefineEnzymes(ScreenStream, DefaultEnzymeDictionary, Enzymes, ASCII_Enzymes, Enzyme_Dictionary,
                                   false, Max_Enzyme_Degeneration, Strict_Enzyme_Match,
                                   Enzyme_Matches_Aligned_Sites_Only));
    ReportDuplicates(DefaultEnzymeDictionary, logDirectory, "Enzyme", "DuplicateEnzymes.txt", "Enzymes");
}
