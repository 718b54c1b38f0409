// The table of run parameters: name, category, default and bound global.
// Registration order is the order of both parameter listings.
#include "app/run/Quorin_globals.h"
#include "app/setup/SetUp.h"

namespace {

constexpr bool Required = true;
constexpr bool Optional = false;

// Symbolic values of the numeric parameters. They must outlive every read
// and listing of the chain, so they live as long as the process.
const TxtParamDict& NoLimit()
{
    static const TxtParamDict dict{{"NO", "-1"}};
    return dict;
}

const TxtParamDict& All()
{
    static const TxtParamDict dict{{"ALL", "0"}};
    return dict;
}

const TxtParamDict& AllOrNone()
{
    static const TxtParamDict dict{{"ALL", "0"}, {"NONE", "-1"}};
    return dict;
}

void RegisterInputParameters(TxtParamChain& chain)
{
    const char* const title = "Input sequences";
    chain.AddParam("DNA_File_Names", title, 1, DNA_FileNames, Required, nullptr);
    chain.AddParam("Max_DNA_Degeneration", title, 1, 4, Max_DNA_Degeneration, Optional, nullptr);
}

void RegisterPrimerParameters(TxtParamChain& chain)
{
    const char* const title = "Primer discovery";
    PrimerEnzymeParameters& match = GlobalPrimerEnzymeParams;
    chain.AddParam("Forward_Primer_Dictionary", title, 2, Forward_Primer_Dictionary, Optional, nullptr);
    chain.AddParam("Reverse_Primer_Dictionary", title, 2, Reverse_Primer_Dictionary, Optional, nullptr);
    chain.AddParam("Forward_Primers", title, 2, ASCII_ForwardPrimers, Optional, nullptr);
    chain.AddParam("Reverse_Primers", title, 2, ASCII_ReversePrimers, Optional, nullptr);
    chain.AddParam("Max_Primer_Degeneration", title, 2, 4, Max_Primer_Degeneration, Optional, nullptr);
    chain.AddParam("Strict_Primer_Match", title, 2, false, Strict_Primer_Match, Optional, nullptr);
    chain.AddParam("Primer_Matches_Aligned_Sites_Only", title, 2, false, Primer_Matches_Aligned_Sites_Only, Optional,
                   nullptr);
    chain.AddParam("Primer_Mismatches", title, 2, 0, match.PrimerMismatches, Optional, nullptr);
    chain.AddParam("Primer_Levenshtein", title, 2, false, match.Levenshtein, Optional, nullptr);
    chain.AddParam("Primer_Insertion_Cost", title, 2, 1, match.InsertionCost, Optional, nullptr);
    chain.AddParam("Primer_Deletion_Cost", title, 2, 1, match.DeletionCost, Optional, nullptr);
    chain.AddParam("Primer_Wrong_Code_Cost", title, 2, 1, match.WrongCodeCost, Optional, nullptr);
    chain.AddParam("Primer_Look_Ahead", title, 2, 0, match.PrimerLookAhead, Optional, nullptr);
    chain.AddParam("Max_Degeneration_Between_Primers", title, 2, -1, Max_Degeneration_Between_Primers, Optional,
                   &NoLimit());
    chain.AddParam("Revert_DNA_When_No_Match", title, 2, true, Revert_DNA_When_No_Match, Optional, nullptr);
}

void RegisterEnzymeParameters(TxtParamChain& chain)
{
    const char* const title = "Enzyme discovery";
    PrimerEnzymeParameters& match = GlobalPrimerEnzymeParams;
    chain.AddParam("Enzyme_Dictionary", title, 3, Enzyme_Dictionary, Optional, nullptr);
    chain.AddParam("Enzymes", title, 3, ASCII_Enzymes, Optional, nullptr);
    chain.AddParam("Max_Enzyme_Degeneration", title, 3, 4, Max_Enzyme_Degeneration, Optional, nullptr);
    chain.AddParam("Strict_Enzyme_Match", title, 3, false, Strict_Enzyme_Match, Optional, nullptr);
    chain.AddParam("Enzyme_Matches_Aligned_Sites_Only", title, 3, false, Enzyme_Matches_Aligned_Sites_Only, Optional,
                   nullptr);
    chain.AddParam("Enzyme_Mismatches", title, 3, 0, match.EnzymeMismatches, Optional, nullptr);
    chain.AddParam("Enzyme_Look_Ahead", title, 3, 0, match.EnzymeLookAhead, Optional, nullptr);
    chain.AddParam("Max_Fragment_Degeneration", title, 3, -1, Max_Fragment_Degeneration, Optional, &NoLimit());
    chain.AddParam("Treat_No_Enzyme_As_Full_Hit", title, 3, true, match.FullHit, Optional, nullptr);
}

void RegisterOutputFileNames(TxtParamChain& chain, const char* title)
{
    chain.AddParam("Output_Directory_Root", title, 4, std::string(), OutputDirectoryRoot, Optional);
    chain.AddParam("Output_Directory_Append_Date", title, 4, true, OutputDirectoryAppendDate, Optional, nullptr);
    chain.AddParam("Primer_Output_File_Name", title, 4, std::string(), Primer_Output_File_Name, Optional);
    chain.AddParam("Forward_Output_File_Name", title, 4, std::string(), Forward_Output_File_Name, Optional);
    chain.AddParam("Forward_Alt_Output_File_Name", title, 4, std::string(), Forward_Alt_Output_File_Name, Optional);
    chain.AddParam("Reverse_Output_File_Name", title, 4, std::string(), Reverse_Output_File_Name, Optional);
    chain.AddParam("Reverse_Alt_Output_File_Name", title, 4, std::string(), Reverse_Alt_Output_File_Name, Optional);
    chain.AddParam("Forward_Enzyme_Fragments_File_Name", title, 4, std::string(), Forward_Enzyme_Fragments_File_Name,
                   Optional);
    chain.AddParam("Reverse_Enzyme_Fragments_File_Name", title, 4, std::string(), Reverse_Enzyme_Fragments_File_Name,
                   Optional);
}

void RegisterOutputParameters(TxtParamChain& chain)
{
    const char* const title = "Output files";
    RegisterOutputFileNames(chain, title);
    chain.AddParam("Table_Header", title, 4, true, TableHeader, Optional, nullptr);
    chain.AddParam("Number_of_Best_Primer_Histograms", title, 4, 0, Number_of_Best_Primer_Histograms, Optional,
                   &AllOrNone());
    chain.AddParam("Minimal_Primer_Histogram_Entries", title, 4, 0, Minimal_Primer_Histogram_Entries, Optional,
                   &All());
    chain.AddParam("Number_of_Best_Results", title, 4, 0, Number_of_Best_Results, Optional, &All());
    chain.AddParam("Number_of_Best_Histograms", title, 4, 0, Number_of_Best_Histograms, Optional, &AllOrNone());
    chain.AddParam("Minimal_Histogram_Entries", title, 4, 0, Minimal_Histogram_Entries, Optional, &All());
    chain.AddParam("Rejected_No_Primers", title, 4, std::string(), Rejected_No_Primers, Optional);
    chain.AddParam("Rejected_No_Enzymes", title, 4, std::string(), Rejected_No_Enzymes, Optional);
    chain.AddParam("Accepted_File_Name", title, 4, std::string(), Accepted_File_Name, Optional);
    chain.AddParam("Accepted_Requires_Enzyme_Match", title, 4, true, Accepted_Requires_Enzyme_Match, Optional,
                   nullptr);
    chain.AddParam("Group_Accepted_Into_Files", title, 4, false, GroupAcceptedIntoFiles, Optional, nullptr);
    chain.AddParam("Drop_Blanks_From_Rejected", title, 4, true, Drop_Blanks_From_Rejected, Optional, nullptr);
    chain.AddParam("Drop_Blanks_From_Accepted", title, 4, true, Drop_Blanks_From_Accepted, Optional, nullptr);
    chain.AddParam("Use_Locale_Settings", title, 4, false, UseLocaleSettings, Optional, nullptr);
}

// Parameters added after the first 49 are registered after them, in
// categories numbered after theirs: the listings and the reference keep the
// older numbering and show the newer parameters last.
void RegisterInputFormatParameters(TxtParamChain& chain)
{
    const char* const title = "Sequence input formats";
    chain.AddParam("Read_U_As_T", title, 5, true, Read_U_As_T, Optional, nullptr);
}

void RegisterTaxonomyParameters(TxtParamChain& chain)
{
    const char* const title = "Taxonomy";
    chain.AddParam("Taxonomy_File_Names", title, 6, Taxonomy_File_Names, Optional, nullptr);
    chain.AddParam("Taxonomy_Rank", title, 6, 2, Taxonomy_Rank, Optional, nullptr);
    chain.AddParam("Sequence_Table_File_Name", title, 6, std::string(), Sequence_Table_File_Name, Optional);
    chain.AddParam("Taxa_Coverage_File_Name", title, 6, std::string(), Taxa_Coverage_File_Name, Optional);
    chain.AddParam("TRF_Taxa_File_Name", title, 6, std::string(), TRF_Taxa_File_Name, Optional);
}

// What a capillary run can tell apart: its size standard and resolution.
void RegisterResolvingPowerParameters(TxtParamChain& chain)
{
    const char* const title = "Resolving power";
    chain.AddParam("Detection_Min_Length", title, 7, 50, Detection_Min_Length, Optional, nullptr);
    chain.AddParam("Detection_Max_Length", title, 7, 500, Detection_Max_Length, Optional, nullptr);
    chain.AddParam("Size_Resolution", title, 7, 1, Size_Resolution, Optional, nullptr);
    chain.AddParam("Resolution_Output_File_Name", title, 7, std::string(), Resolution_Output_File_Name, Optional);
}

// One self-contained page of charts over the same model as the text reports.
void RegisterHtmlReportParameters(TxtParamChain& chain)
{
    const char* const title = "HTML report";
    chain.AddParam("Html_Report_File_Name", title, 8, std::string(), Html_Report_File_Name, Optional);
    chain.AddParam("Html_Report_Combinations", title, 8, 12, Html_Report_Combinations, Optional, nullptr);
}

// How a run uses the machine; no result depends on these.
void RegisterPerformanceParameters(TxtParamChain& chain)
{
    const char* const title = "Performance";
    chain.AddParam("Threads", title, 9, 0, Threads, Optional, nullptr);
}

// A run split into shards that run anywhere and merge into the reports of
// one run over everything.
void RegisterScaleOutParameters(TxtParamChain& chain)
{
    const char* const title = "Scale-out";
    chain.AddParam("Statistics_Output_File_Name", title, 10, std::string(), Statistics_Output_File_Name, Optional);
    chain.AddParam("Merge_Statistics_Files", title, 10, Merge_Statistics_Files, Optional, nullptr);
}

// What a PCR can make: an exact 3' end and a product of a usable length.
void RegisterPrimerRuleParameters(TxtParamChain& chain)
{
    const char* const title = "Primer rules";
    PrimerEnzymeParameters& match = GlobalPrimerEnzymeParams;
    chain.AddParam("Primer_3Prime_Exact", title, 11, 0, match.Primer3PrimeExact, Optional, nullptr);
    chain.AddParam("Min_Amplicon_Length", title, 11, 0, Min_Amplicon_Length, Optional, nullptr);
    chain.AddParam("Max_Amplicon_Length", title, 11, 0, Max_Amplicon_Length, Optional, nullptr);
}

// Peak tables of real T-RFLP runs, read against the predicted T-RFs of one
// primer pair.
void RegisterObservedProfileParameters(TxtParamChain& chain)
{
    const char* const title = "Observed profiles";
    chain.AddParam("Observed_Profile_File_Names", title, 12, Observed_Profile_File_Names, Optional, nullptr);
    chain.AddParam("Observed_Forward_Primer", title, 12, std::string(), Observed_Forward_Primer, Optional);
    chain.AddParam("Observed_Reverse_Primer", title, 12, std::string(), Observed_Reverse_Primer, Optional);
    chain.AddParam("Observed_Min_Relative_Area", title, 12, 1.0, Observed_Min_Relative_Area, Optional, nullptr);
    chain.AddParam("Observed_Size_Shift", title, 12, 0.0, Observed_Size_Shift, Optional, nullptr);
    chain.AddParam("Observed_Size_Tolerance", title, 12, 1.5, Observed_Size_Tolerance, Optional, nullptr);
    chain.AddParam("Profile_Matches_File_Name", title, 12, std::string(), Profile_Matches_File_Name, Optional);
    chain.AddParam("Profile_Summary_File_Name", title, 12, std::string(), Profile_Summary_File_Name, Optional);
}

}  // namespace

void RegisterRunParameters(TxtParamChain& chain)
{
    RegisterInputParameters(chain);
    RegisterPrimerParameters(chain);
    RegisterEnzymeParameters(chain);
    RegisterOutputParameters(chain);
    RegisterInputFormatParameters(chain);
    RegisterTaxonomyParameters(chain);
    RegisterResolvingPowerParameters(chain);
    RegisterHtmlReportParameters(chain);
    RegisterPerformanceParameters(chain);
    RegisterScaleOutParameters(chain);
    RegisterPrimerRuleParameters(chain);
    RegisterObservedProfileParameters(chain);
}
