// The table of run parameters: name, category, default and bound field.
// Registration order is the order of both parameter listings.
#include "app/setup/ParameterTable.h"

namespace {

// These give the required flag of AddParam readable names. Of all the parameters registered here,
// only DNA_File_Names is Required.
constexpr bool Required = true;
constexpr bool Optional = false;

// Symbolic values of the numeric parameters. They must outlive every read
// and listing of the chain, so they live as long as the process.
const TxtParamDict& NoLimit()
{
    // Maps the word NO to the text "-1". Only Max_Degeneration_Between_Primers and
    // Max_Fragment_Degeneration use it, and both default to -1.
    static const TxtParamDict dict{{"NO", "-1"}};
    return dict;
}

const TxtParamDict& All()
{
    // Maps ALL to "0". It is used by Number_of_Best_Results and by both
    // Minimal_..._Histogram_Entries parameters, each of which defaults to 0.
    static const TxtParamDict dict{{"ALL", "0"}};
    return dict;
}

const TxtParamDict& AllOrNone()
{
    // Maps ALL to "0" and NONE to "-1". Only the two histogram counts,
    // Number_of_Best_Primer_Histograms and Number_of_Best_Histograms, use it.
    static const TxtParamDict dict{{"ALL", "0"}, {"NONE", "-1"}};
    return dict;
}

void RegisterInputParameters(TxtParamChain& chain, InputParameters& p)
{
    // Each Register function passes one title to all its calls, so the title and the category
    // number together place a parameter in the listings.
    const char* const title = "Input sequences";
    // List parameters take no default: their arguments are name, title, category, field, required
    // flag and dictionary. Scalar ones put their default before the field it is bound to.
    chain.AddParam("DNA_File_Names", title, 1, p.DNA_File_Names, Required, nullptr);
    chain.AddParam("Max_DNA_Degeneration", title, 1, 4, p.Max_DNA_Degeneration, Optional, nullptr);
}

void RegisterPrimerParameters(TxtParamChain& chain, PrimerParameters& p, PrimerEnzymeParameters& match)
{
    const char* const title = "Primer discovery";
    chain.AddParam("Forward_Primer_Dictionary", title, 2, p.Forward_Primer_Dictionary, Optional, nullptr);
    chain.AddParam("Reverse_Primer_Dictionary", title, 2, p.Reverse_Primer_Dictionary, Optional, nullptr);
    chain.AddParam("Forward_Primers", title, 2, p.Forward_Primers, Optional, nullptr);
    chain.AddParam("Reverse_Primers", title, 2, p.Reverse_Primers, Optional, nullptr);
    chain.AddParam("Max_Primer_Degeneration", title, 2, 4, p.Max_Primer_Degeneration, Optional, nullptr);
    chain.AddParam("Strict_Primer_Match", title, 2, false, p.Strict_Primer_Match, Optional, nullptr);
    chain.AddParam("Primer_Matches_Aligned_Sites_Only", title, 2, false, p.Primer_Matches_Aligned_Sites_Only, Optional,
                   nullptr);
    // The matching rules go into the shared `match` block, which the enzyme and primer-rule
    // categories also fill. Values are stored as written, negatives and zero costs included.
    chain.AddParam("Primer_Mismatches", title, 2, 0, match.PrimerMismatches, Optional, nullptr);
    chain.AddParam("Primer_Levenshtein", title, 2, false, match.Levenshtein, Optional, nullptr);
    chain.AddParam("Primer_Insertion_Cost", title, 2, 1, match.InsertionCost, Optional, nullptr);
    chain.AddParam("Primer_Deletion_Cost", title, 2, 1, match.DeletionCost, Optional, nullptr);
    chain.AddParam("Primer_Wrong_Code_Cost", title, 2, 1, match.WrongCodeCost, Optional, nullptr);
    chain.AddParam("Primer_Look_Ahead", title, 2, 0, match.PrimerLookAhead, Optional, nullptr);
    chain.AddParam("Max_Degeneration_Between_Primers", title, 2, -1, p.Max_Degeneration_Between_Primers, Optional,
                   &NoLimit());
    chain.AddParam("Revert_DNA_When_No_Match", title, 2, true, p.Revert_DNA_When_No_Match, Optional, nullptr);
}

void RegisterEnzymeParameters(TxtParamChain& chain, EnzymeParameters& p, PrimerEnzymeParameters& match)
{
    const char* const title = "Enzyme discovery";
    chain.AddParam("Enzyme_Dictionary", title, 3, p.Enzyme_Dictionary, Optional, nullptr);
    chain.AddParam("Enzymes", title, 3, p.Enzymes, Optional, nullptr);
    chain.AddParam("Max_Enzyme_Degeneration", title, 3, 4, p.Max_Enzyme_Degeneration, Optional, nullptr);
    chain.AddParam("Strict_Enzyme_Match", title, 3, false, p.Strict_Enzyme_Match, Optional, nullptr);
    chain.AddParam("Enzyme_Matches_Aligned_Sites_Only", title, 3, false, p.Enzyme_Matches_Aligned_Sites_Only, Optional,
                   nullptr);
    chain.AddParam("Enzyme_Mismatches", title, 3, 0, match.EnzymeMismatches, Optional, nullptr);
    chain.AddParam("Enzyme_Look_Ahead", title, 3, 0, match.EnzymeLookAhead, Optional, nullptr);
    chain.AddParam("Max_Fragment_Degeneration", title, 3, -1, p.Max_Fragment_Degeneration, Optional, &NoLimit());
    // Although it is listed under enzyme discovery, Treat_No_Enzyme_As_Full_Hit is also stored in
    // the shared matching block.
    chain.AddParam("Treat_No_Enzyme_As_Full_Hit", title, 3, true, match.FullHit, Optional, nullptr);
}

void RegisterOutputFileNames(TxtParamChain& chain, const char* title, OutputParameters& p)
{
    // String parameters take no dictionary argument. Their empty default leaves the output unset,
    // since NamedOutputs drops empty names.
    chain.AddParam("Output_Directory_Root", title, 4, std::string(), p.Output_Directory_Root, Optional);
    chain.AddParam("Output_Directory_Append_Date", title, 4, true, p.Output_Directory_Append_Date, Optional, nullptr);
    chain.AddParam("Primer_Output_File_Name", title, 4, std::string(), p.Primer_Output_File_Name, Optional);
    chain.AddParam("Forward_Output_File_Name", title, 4, std::string(), p.Forward_Output_File_Name, Optional);
    chain.AddParam("Forward_Alt_Output_File_Name", title, 4, std::string(), p.Forward_Alt_Output_File_Name, Optional);
    chain.AddParam("Reverse_Output_File_Name", title, 4, std::string(), p.Reverse_Output_File_Name, Optional);
    chain.AddParam("Reverse_Alt_Output_File_Name", title, 4, std::string(), p.Reverse_Alt_Output_File_Name, Optional);
    chain.AddParam("Forward_Enzyme_Fragments_File_Name", title, 4, std::string(), p.Forward_Enzyme_Fragments_File_Name,
                   Optional);
    chain.AddParam("Reverse_Enzyme_Fragments_File_Name", title, 4, std::string(), p.Reverse_Enzyme_Fragments_File_Name,
                   Optional);
}

void RegisterOutputParameters(TxtParamChain& chain, OutputParameters& p)
{
    const char* const title = "Output files";
    // The file names register first, so they lead the Output files category in both listings.
    RegisterOutputFileNames(chain, title, p);
    chain.AddParam("Table_Header", title, 4, true, p.Table_Header, Optional, nullptr);
    chain.AddParam("Number_of_Best_Primer_Histograms", title, 4, 0, p.Number_of_Best_Primer_Histograms, Optional,
                   &AllOrNone());
    chain.AddParam("Minimal_Primer_Histogram_Entries", title, 4, 0, p.Minimal_Primer_Histogram_Entries, Optional,
                   &All());
    chain.AddParam("Number_of_Best_Results", title, 4, 0, p.Number_of_Best_Results, Optional, &All());
    chain.AddParam("Number_of_Best_Histograms", title, 4, 0, p.Number_of_Best_Histograms, Optional, &AllOrNone());
    chain.AddParam("Minimal_Histogram_Entries", title, 4, 0, p.Minimal_Histogram_Entries, Optional, &All());
    // These three name files inside the rejected and accepted folders, and NamedOutputs drops them
    // in a merge.
    chain.AddParam("Rejected_No_Primers", title, 4, std::string(), p.Rejected_No_Primers, Optional);
    chain.AddParam("Rejected_No_Enzymes", title, 4, std::string(), p.Rejected_No_Enzymes, Optional);
    chain.AddParam("Accepted_File_Name", title, 4, std::string(), p.Accepted_File_Name, Optional);
    chain.AddParam("Accepted_Requires_Enzyme_Match", title, 4, true, p.Accepted_Requires_Enzyme_Match, Optional,
                   nullptr);
    // When a primer or enzyme name holds "/", the refusal from CheckGroupedFileNamePart names this
    // switch as one way out.
    chain.AddParam("Group_Accepted_Into_Files", title, 4, false, p.Group_Accepted_Into_Files, Optional, nullptr);
    chain.AddParam("Drop_Blanks_From_Rejected", title, 4, true, p.Drop_Blanks_From_Rejected, Optional, nullptr);
    chain.AddParam("Drop_Blanks_From_Accepted", title, 4, true, p.Drop_Blanks_From_Accepted, Optional, nullptr);
    chain.AddParam("Use_Locale_Settings", title, 4, false, p.Use_Locale_Settings, Optional, nullptr);
}

// Parameters added after the first 49 are registered after them, in
// categories numbered after theirs: the listings and the reference keep the
// older numbering and show the newer parameters last.
void RegisterInputFormatParameters(TxtParamChain& chain, InputFormatParameters& p)
{
    const char* const title = "Sequence input formats";
    // The four categories above hold exactly 49 parameters (2, 15, 9 and 23), so category 5 is the
    // first of the later ones.
    chain.AddParam("Read_U_As_T", title, 5, true, p.Read_U_As_T, Optional, nullptr);
}

void RegisterTaxonomyParameters(TxtParamChain& chain, TaxonomyParameters& p)
{
    const char* const title = "Taxonomy";
    // Taxonomy files are read whole during set-up, so CheckInputsOpen skips them and set-up
    // reports on them with its own messages.
    chain.AddParam("Taxonomy_File_Names", title, 6, p.Taxonomy_File_Names, Optional, nullptr);
    chain.AddParam("Taxonomy_Rank", title, 6, 2, p.Taxonomy_Rank, Optional, nullptr);
    // Sequence_Table_File_Name is dropped from the outputs in a merge, while the other two
    // taxonomy tables are kept.
    chain.AddParam("Sequence_Table_File_Name", title, 6, std::string(), p.Sequence_Table_File_Name, Optional);
    chain.AddParam("Taxa_Coverage_File_Name", title, 6, std::string(), p.Taxa_Coverage_File_Name, Optional);
    chain.AddParam("TRF_Taxa_File_Name", title, 6, std::string(), p.TRF_Taxa_File_Name, Optional);
}

// What a capillary run can tell apart: its size standard and resolution.
void RegisterResolvingPowerParameters(TxtParamChain& chain, ResolvingPowerParameters& p)
{
    const char* const title = "Resolving power";
    // The detection window defaults to 50 through 500, with a size resolution of 1.
    chain.AddParam("Detection_Min_Length", title, 7, 50, p.Detection_Min_Length, Optional, nullptr);
    chain.AddParam("Detection_Max_Length", title, 7, 500, p.Detection_Max_Length, Optional, nullptr);
    chain.AddParam("Size_Resolution", title, 7, 1, p.Size_Resolution, Optional, nullptr);
    chain.AddParam("Resolution_Output_File_Name", title, 7, std::string(), p.Resolution_Output_File_Name, Optional);
}

// One self-contained page of charts over the same model as the text reports.
void RegisterHtmlReportParameters(TxtParamChain& chain, HtmlReportParameters& p)
{
    const char* const title = "HTML report";
    chain.AddParam("Html_Report_File_Name", title, 8, std::string(), p.Html_Report_File_Name, Optional);
    chain.AddParam("Html_Report_Combinations", title, 8, 12, p.Html_Report_Combinations, Optional, nullptr);
}

// How a run uses the machine; no result depends on these.
void RegisterPerformanceParameters(TxtParamChain& chain, PerformanceParameters& p)
{
    const char* const title = "Performance";
    // Threads defaults to 0. Counting settings leave Threads out, so shards run with different
    // thread counts still merge.
    chain.AddParam("Threads", title, 9, 0, p.Threads, Optional, nullptr);
}

// A run split into shards that run anywhere and merge into the reports of
// one run over everything.
void RegisterScaleOutParameters(TxtParamChain& chain, ScaleOutParameters& p)
{
    const char* const title = "Scale-out";
    chain.AddParam("Statistics_Output_File_Name", title, 10, std::string(), p.Statistics_Output_File_Name, Optional);
    // A non-empty Merge_Statistics_Files turns the run into a merge: NamedOutputs then drops the
    // sequence files and the sequence table, and CheckInputsOpen checks that each listed file
    // opens.
    chain.AddParam("Merge_Statistics_Files", title, 10, p.Merge_Statistics_Files, Optional, nullptr);
}

// What a PCR can make: an exact 3' end and a product of a usable length.
void RegisterPrimerRuleParameters(TxtParamChain& chain, PrimerRuleParameters& p, PrimerEnzymeParameters& match)
{
    const char* const title = "Primer rules";
    // Although listed under primer rules, this value is stored in the shared matching block, where
    // exact matching (zero primer mismatches) resets it to 0.
    chain.AddParam("Primer_3Prime_Exact", title, 11, 0, match.Primer3PrimeExact, Optional, nullptr);
    chain.AddParam("Min_Amplicon_Length", title, 11, 0, p.Min_Amplicon_Length, Optional, nullptr);
    chain.AddParam("Max_Amplicon_Length", title, 11, 0, p.Max_Amplicon_Length, Optional, nullptr);
}

// Peak tables of real T-RFLP runs, read against the predicted T-RFs of one
// primer pair.
void RegisterObservedProfileParameters(TxtParamChain& chain, ObservedProfileParameters& p)
{
    const char* const title = "Observed profiles";
    // The profile files, the sample sheet and the calibration file are inputs read by set-up; the
    // three ..._File_Name parameters in this category are outputs.
    chain.AddParam("Observed_Profile_File_Names", title, 12, p.Observed_Profile_File_Names, Optional, nullptr);
    chain.AddParam("Observed_Forward_Primer", title, 12, std::string(), p.Observed_Forward_Primer, Optional);
    chain.AddParam("Observed_Reverse_Primer", title, 12, std::string(), p.Observed_Reverse_Primer, Optional);
    // These three are doubles, with defaults of 1.0, 0.0 and 1.5.
    chain.AddParam("Observed_Min_Relative_Area", title, 12, 1.0, p.Observed_Min_Relative_Area, Optional, nullptr);
    chain.AddParam("Observed_Size_Shift", title, 12, 0.0, p.Observed_Size_Shift, Optional, nullptr);
    chain.AddParam("Observed_Size_Tolerance", title, 12, 1.5, p.Observed_Size_Tolerance, Optional, nullptr);
    chain.AddParam("Profile_Matches_File_Name", title, 12, std::string(), p.Profile_Matches_File_Name, Optional);
    chain.AddParam("Profile_Summary_File_Name", title, 12, std::string(), p.Profile_Summary_File_Name, Optional);
    chain.AddParam("Observed_Sample_Sheet", title, 12, std::string(), p.Observed_Sample_Sheet, Optional);
    chain.AddParam("Observed_Dye_Ends", title, 12, std::string(), p.Observed_Dye_Ends, Optional);
    chain.AddParam("Observed_Calibration_File", title, 12, std::string(), p.Observed_Calibration_File, Optional);
    chain.AddParam("Calibration_Output_File_Name", title, 12, std::string(), p.Calibration_Output_File_Name, Optional);
}

// What one record may cost: the reader holds a whole record in memory.
void RegisterInputLimitParameters(TxtParamChain& chain, InputLimitParameters& p)
{
    const char* const title = "Input limits";
    chain.AddParam("Max_Record_Length", title, 13, 250000000, p.Max_Record_Length, Optional, nullptr);
}

// Which two or three enzymes digesting the same product tell the most taxa
// apart.
void RegisterEnzymeSetParameters(TxtParamChain& chain, EnzymeSetParameters& p)
{
    const char* const title = "Enzyme sets";
    chain.AddParam("Enzyme_Sets_Output_File_Name", title, 14, std::string(), p.Enzyme_Sets_Output_File_Name,
                   Optional);
    chain.AddParam("Enzyme_Set_Max_Size", title, 14, 2, p.Enzyme_Set_Max_Size, Optional, nullptr);
    chain.AddParam("Enzyme_Sets_Per_Pair", title, 14, 20, p.Enzyme_Sets_Per_Pair, Optional, nullptr);
}

// Whether a statistics file carries the taxa: a shard whose merge writes
// no taxonomy output need not pay for counting them.
void RegisterStatisticsTaxaParameters(TxtParamChain& chain, ScaleOutParameters& p)
{
    // Registered last, in its own category 15, although it binds a field of the same ScaleOut
    // block as category 10. Its title is given inline.
    chain.AddParam("Statistics_Taxa", "Statistics taxa", 15, true, p.Statistics_Taxa, Optional, nullptr);
}

}  // namespace

void RegisterRunParameters(TxtParamChain& chain, RunParameters& parameters)
{
    // The call order here is the order of both listings, and the category numbers rise from 1 to
    // 15 from call to call.
    RegisterInputParameters(chain, parameters.Input);
    // Primers, Enzymes and PrimerRules each also receive parameters.Matching, so one
    // PrimerEnzymeParameters collects settings from three categories.
    RegisterPrimerParameters(chain, parameters.Primers, parameters.Matching);
    RegisterEnzymeParameters(chain, parameters.Enzymes, parameters.Matching);
    RegisterOutputParameters(chain, parameters.Outputs);
    RegisterInputFormatParameters(chain, parameters.InputFormats);
    RegisterTaxonomyParameters(chain, parameters.Taxonomy);
    RegisterResolvingPowerParameters(chain, parameters.ResolvingPower);
    RegisterHtmlReportParameters(chain, parameters.HtmlReport);
    RegisterPerformanceParameters(chain, parameters.Performance);
    RegisterScaleOutParameters(chain, parameters.ScaleOut);
    RegisterPrimerRuleParameters(chain, parameters.PrimerRules, parameters.Matching);
    RegisterObservedProfileParameters(chain, parameters.ObservedProfiles);
    RegisterInputLimitParameters(chain, parameters.InputLimits);
    RegisterEnzymeSetParameters(chain, parameters.EnzymeSets);
    // ScaleOut is registered a second time here, for category 15, binding a different field than
    // it did for category 10.
    RegisterStatisticsTaxaParameters(chain, parameters.ScaleOut);
}
