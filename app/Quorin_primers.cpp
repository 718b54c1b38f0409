// The primers and enzymes of a run: dictionaries, record lists, the
// "No ... specified" stops and the duplicates reports.

#include "app/OutputCheck.h"
#include "app/Quorin_globals.h"
#include "app/Quorin_params.h"
#include "patterns/PrimerEnzymeUtils.h"
#include "util/ConsoleUtils.h"
#include "util/FileName.h"

#include <iostream>

namespace {

// Notes a dictionary's duplicate entries on the console and reports them
// in detail in the log directory.
void ReportDuplicates(const NucDictionary& dictionary, const std::string& logDirectory, const std::string& kind,
                      const std::string& fileName, const std::string& label)
{
    // Without duplicates, no message is shown and no report file is created.
    if (dictionary.Duplicates().Empty()) return;
    std::cout << "Duplicate entries exist in " << kind << " Dictionary.\nPlease, examine detailed report in file "
              << fileName << ".\n\n";
    std::ofstream report;
    // The report file is emptied first, so a report left by an earlier run in the same directory
    // is replaced.
    OpenFileTrunc(report, logDirectory, fileName, UseLocaleSettings);
    dictionary.CreateDuplicatesReport(report, label);
    // A failed write to the report ends the process with the file's path instead of leaving a
    // partial report.
    CloseOutputFile(report, logDirectory, fileName);
}

}  // namespace

void DefinePrimersAndEnzymes(const std::string& logDirectory)
{
    // Each helper fills the run's record list from its dictionary and receives the degeneracy
    // limit and the matching options for its kind.
    Helper_DefineForwardPrimers(ScreenStream, DefaultForwardPrimerDictionary, ForwardPrimers, ASCII_ForwardPrimers,
                                Forward_Primer_Dictionary, false, Max_Primer_Degeneration, Strict_Primer_Match,
                                Primer_Matches_Aligned_Sites_Only);
    Helper_DefineReversePrimers(ScreenStream, DefaultReversePrimerDictionary, ReversePrimers, ASCII_ReversePrimers,
                                Reverse_Primer_Dictionary, false, Max_Primer_Degeneration, Strict_Primer_Match,
                                Primer_Matches_Aligned_Sites_Only);
    // Both primer lists are checked before any duplicates report is written, so a run without
    // primers stops early. It stops before the enzyme dictionary is read and before any report
    // file is created.
    if (ForwardPrimers.empty()) Abort(ScreenStream, "ERROR: No Forward Primer specified.");
    if (ReversePrimers.empty()) Abort(ScreenStream, "ERROR: No Reverse Primer specified.");
    ReportDuplicates(DefaultForwardPrimerDictionary, logDirectory, "Forward Primer", "DuplicateForwardPrimers.txt",
                     "Forward Primers");
    ReportDuplicates(DefaultReversePrimerDictionary, logDirectory, "Reverse Primer", "DuplicateReversePrimers.txt",
                     "Reverse Primers");

    // Enzymes are defined only after both primer lists are known to be non-empty. Their empty-list
    // check comes before their duplicates report, in the same order as for the primers.
    Helper_DefineEnzymes(ScreenStream, DefaultEnzymeDictionary, Enzymes, ASCII_Enzymes, Enzyme_Dictionary, false,
                         Max_Enzyme_Degeneration, Strict_Enzyme_Match, Enzyme_Matches_Aligned_Sites_Only);
    if (Enzymes.empty()) Abort(ScreenStream, "ERROR: No Enzyme specified.");
    ReportDuplicates(DefaultEnzymeDictionary, logDirectory, "Enzyme", "DuplicateEnzymes.txt", "Enzymes");
}
