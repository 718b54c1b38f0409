#pragma once
// The run parameters and the run's output streams: process-wide, written
// only by the run set-up (ProcessParams), read-only afterwards. Each
// parameter is bound to the global named after it; comments give the name
// in the parameter file where it differs.

#include "nucleotide/PrimerEnzymeParameters.h"
#include "app/profiles/ObservedProfile.h"
#include "app/taxonomy/TaxonomyFile.h"
#include "params/TxtParamChain.h"
#include "patterns/NucDictionary.h"
#include "patterns/PrimerEnzyme.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Every run parameter, in the order of both parameter listings.
extern TxtParamChain EnzParams;
// The parameter file name as given on the command line or at the prompt.
extern std::string Parameters_FileName;
// Its text as read, copied into the results directory from here: the file
// itself may have been a pipe, which cannot be read twice.
extern std::string Parameters_FileText;

// Input sequences
extern std::vector<std::string> DNA_FileNames;  // DNA_File_Names
extern std::int32_t Max_DNA_Degeneration;       // 1..4
extern bool Read_U_As_T;                        // Read_U_As_T

// Primer discovery
extern std::vector<std::string> Forward_Primer_Dictionary;
extern std::vector<std::string> Reverse_Primer_Dictionary;
extern std::vector<std::string> ASCII_ForwardPrimers;  // Forward_Primers
extern std::vector<std::string> ASCII_ReversePrimers;  // Reverse_Primers
extern std::int32_t Max_Primer_Degeneration;           // 1..4
extern bool Strict_Primer_Match;
extern bool Primer_Matches_Aligned_Sites_Only;
extern std::int32_t Max_Degeneration_Between_Primers;  // -1: no limit
extern bool Revert_DNA_When_No_Match;

// Enzyme discovery
extern std::vector<std::string> Enzyme_Dictionary;
extern std::vector<std::string> ASCII_Enzymes;  // Enzymes
extern std::int32_t Max_Enzyme_Degeneration;    // 1..4
extern bool Strict_Enzyme_Match;
extern bool Enzyme_Matches_Aligned_Sites_Only;
extern std::int32_t Max_Fragment_Degeneration;  // -1: no limit

// Matching settings, bound field by field: Primer_Mismatches,
// Primer_Levenshtein, Primer_Insertion_Cost, Primer_Deletion_Cost,
// Primer_Wrong_Code_Cost, Primer_Look_Ahead, Enzyme_Mismatches,
// Enzyme_Look_Ahead, Treat_No_Enzyme_As_Full_Hit, Primer_3Prime_Exact.
extern PrimerEnzymeParameters GlobalPrimerEnzymeParams;
// The same settings as the matchers count them (app/MatchSettings.h); the
// listings show GlobalPrimerEnzymeParams, as written.
extern PrimerEnzymeParameters CountedPrimerEnzymeParams;

// Output files
extern std::string OutputDirectoryRoot;  // Output_Directory_Root; after set-up, the results directory
extern bool OutputDirectoryAppendDate;   // Output_Directory_Append_Date
extern std::string Primer_Output_File_Name;
extern std::string Forward_Output_File_Name;
extern std::string Forward_Alt_Output_File_Name;
extern std::string Reverse_Output_File_Name;
extern std::string Reverse_Alt_Output_File_Name;
extern std::string Forward_Enzyme_Fragments_File_Name;
extern std::string Reverse_Enzyme_Fragments_File_Name;
extern bool TableHeader;                                // Table_Header
extern std::int32_t Number_of_Best_Primer_Histograms;  // 0: all, -1: none
extern std::int32_t Minimal_Primer_Histogram_Entries;  // 0: no minimum
extern std::int32_t Number_of_Best_Results;            // 0: all
extern std::int32_t Number_of_Best_Histograms;         // 0: all, -1: none
extern std::int32_t Minimal_Histogram_Entries;         // 0: no minimum
extern std::string Rejected_No_Primers;
extern std::string Rejected_No_Enzymes;
extern std::string Accepted_File_Name;
extern bool Accepted_Requires_Enzyme_Match;
extern bool GroupAcceptedIntoFiles;  // Group_Accepted_Into_Files
extern bool Drop_Blanks_From_Rejected;
extern bool Drop_Blanks_From_Accepted;
extern bool UseLocaleSettings;  // Use_Locale_Settings

// Taxonomy
extern std::vector<std::string> Taxonomy_File_Names;
extern std::int32_t Taxonomy_Rank;  // 1 domain, 2 phylum, ...
extern std::string Sequence_Table_File_Name;
extern std::string Taxa_Coverage_File_Name;
extern std::string TRF_Taxa_File_Name;
// Resolving power
extern std::int32_t Detection_Min_Length;  // bp, inclusive
extern std::int32_t Detection_Max_Length;  // bp, inclusive
extern std::int32_t Size_Resolution;       // bp; lengths this close fall into one peak
extern std::string Resolution_Output_File_Name;
// HTML report
extern std::string Html_Report_File_Name;
extern std::int32_t Html_Report_Combinations;  // 0 or more
// Performance
extern std::int32_t Threads;  // 0: every hardware thread
// Scale-out
extern std::string Statistics_Output_File_Name;
extern std::vector<std::string> Merge_Statistics_Files;  // non-empty: the run merges, reads no sequence
// Observed profiles
extern std::vector<std::string> Observed_Profile_File_Names;
extern std::string Observed_Forward_Primer;  // a forward primer of the run
extern std::string Observed_Reverse_Primer;  // a reverse primer of the run
extern double Observed_Min_Relative_Area;    // percent of a profile's total area
extern double Observed_Size_Shift;           // bp, observed minus predicted
extern double Observed_Size_Tolerance;       // bp, 0 or more
extern std::string Profile_Matches_File_Name;
extern std::string Profile_Summary_File_Name;
// Primer rules (Primer_3Prime_Exact is bound into GlobalPrimerEnzymeParams)
extern std::int32_t Min_Amplicon_Length;  // bp; 0: no limit
extern std::int32_t Max_Amplicon_Length;  // bp; 0: no limit

// Subdirectories of the results directory for sequence outputs; empty
// unless created.
extern std::string AcceptedDirectoryRoot;
extern std::string RejectedDirectoryRoot;

// The console transcript (log_of_analysis/screen_output.txt).
extern std::ofstream ScreenStream;
// Sequence outputs; a stream whose file name is empty stays closed.
extern std::ofstream AcceptedStream;
extern std::ofstream Rejected_No_Primers_Stream;
extern std::ofstream Rejected_No_Enzymes_Stream;

// The dictionaries read from the dictionary files, and the primers and
// enzymes that take part in the run (each list non-empty after set-up).
extern NucDictionary DefaultForwardPrimerDictionary;
extern NucDictionary DefaultReversePrimerDictionary;
extern NucDictionary DefaultEnzymeDictionary;
extern std::vector<ForwardPrimer> ForwardPrimers;
extern std::vector<ReversePrimer> ReversePrimers;
extern std::vector<Enzyme> Enzymes;
// The taxonomy files' lineages by sequence id, read during set-up when an
// output needs lineages (see RunTaxonomy.h); empty otherwise.
extern TaxonomyTable TaxonomyLineages;
// The peaks of Observed_Profile_File_Names, read and checked against the
// run's primers and enzymes during set-up (see RunProfiles.h); empty
// otherwise.
extern ObservedProfiles RunObservedProfiles;
