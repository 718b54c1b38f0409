#include "app/setup/InputFiles.h"

#include "util/FileName.h"
#include "util/RunError.h"

std::vector<NamedInput> NamedInputs(const RunParameters& p, const std::string& parameterFileName)
{
    std::vector<NamedInput> inputs{{"the parameter file", parameterFileName}};
    const auto addAll = [&](const char* parameter, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (name != "-") inputs.push_back({parameter, name});
    };
    addAll("DNA_File_Names", p.Input.DNA_File_Names);
    addAll("Forward_Primer_Dictionary", p.Primers.Forward_Primer_Dictionary);
    addAll("Reverse_Primer_Dictionary", p.Primers.Reverse_Primer_Dictionary);
    addAll("Enzyme_Dictionary", p.Enzymes.Enzyme_Dictionary);
    addAll("Taxonomy_File_Names", p.Taxonomy.Taxonomy_File_Names);
    addAll("Observed_Profile_File_Names", p.ObservedProfiles.Observed_Profile_File_Names);
    for (const auto& [parameter, name] :
         {std::pair<const char*, const std::string*>{"Observed_Sample_Sheet", &p.ObservedProfiles.Observed_Sample_Sheet},
          {"Observed_Calibration_File", &p.ObservedProfiles.Observed_Calibration_File}})
        if (!name->empty()) inputs.push_back({parameter, *name});
    addAll("Merge_Statistics_Files", p.ScaleOut.Merge_Statistics_Files);
    return inputs;
}

void CheckInputsOpen(const RunParameters& parameters)
{
    const std::vector<NamedInput> inputs = NamedInputs(parameters, "");
    for (auto input = inputs.begin() + 1; input != inputs.end(); ++input) {
        // Read in full during set-up, with messages of their own.
        const std::string parameter = input->Parameter;
        if (parameter == "Taxonomy_File_Names" || parameter.rfind("Observed_", 0) == 0) continue;
        const std::string reason = UnreadableReason(input->FileName);
        if (reason.empty()) continue;
        throw RunError(std::string("ERROR: ") + input->Parameter + " names \"" + input->FileName +
                       "\", which cannot be opened: " + reason + ". Correct the name in the parameter file.");
    }
}
