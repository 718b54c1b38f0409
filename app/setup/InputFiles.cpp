/*
 * Lists the files a run reads, each with the parameter that names it, and checks before anything
 * is created that the ones set-up does not read itself can be opened. NamedInputs builds the list
 * in listing order, and CheckInputsOpen walks it, skipping the set-up-read entries and stopping at
 * the first failure.
 */
#include "app/setup/InputFiles.h"

#include "util/FileName.h"
#include "util/RunError.h"

std::vector<NamedInput> NamedInputs(const RunParameters& p, const std::string& parameterFileName)
{
    constexpr bool ReadBySetUp = true;
    std::vector<NamedInput> inputs{{"the parameter file", parameterFileName, ReadBySetUp}};
    // A name of "-" is skipped because it stands for standard input, which has no file to open or
    // to keep outputs away from.
    const auto addAll = [&](const char* parameter, const std::vector<std::string>& names, bool readBySetUp) {
        for (const std::string& name : names)
            if (name != "-") inputs.push_back({parameter, name, readBySetUp});
    };
    const ObservedProfileParameters& profiles = p.ObservedProfiles;
    addAll("DNA_File_Names", p.Input.DNA_File_Names, false);
    addAll("Forward_Primer_Dictionary", p.Primers.Forward_Primer_Dictionary, false);
    addAll("Reverse_Primer_Dictionary", p.Primers.Reverse_Primer_Dictionary, false);
    addAll("Enzyme_Dictionary", p.Enzymes.Enzyme_Dictionary, false);
    addAll("Taxonomy_File_Names", p.Taxonomy.Taxonomy_File_Names, ReadBySetUp);
    addAll("Observed_Profile_File_Names", profiles.Observed_Profile_File_Names, ReadBySetUp);
    // The sample sheet and calibration file are single names, not lists, so each is added only
    // when it is non-empty.
    for (const auto& [parameter, name] : {std::pair{"Observed_Sample_Sheet", &profiles.Observed_Sample_Sheet},
                                          std::pair{"Observed_Calibration_File", &profiles.Observed_Calibration_File}})
        if (!name->empty()) inputs.push_back({parameter, *name, ReadBySetUp});
    addAll("Merge_Statistics_Files", p.ScaleOut.Merge_Statistics_Files, false);
    return inputs;
}

void CheckInputsOpen(const RunParameters& parameters)
{
    // The parameter file name passed here is empty, but that entry is marked as read by set-up and
    // so is skipped anyway.
    for (const NamedInput& input : NamedInputs(parameters, "")) {
        if (input.ReadBySetUp) continue;
        const std::string reason = UnreadableReason(input.FileName);
        if (reason.empty()) continue;
        throw RunError(std::string("ERROR: ") + input.Parameter + " names \"" + input.FileName +
                       "\", which cannot be opened: " + reason + ". Correct the name in the parameter file.");
    }
}
