/*
 * Builds the list of outputs the parameters name, each with its parameter and its folder in the
 * results directory, and refuses bad names before anything is written. NamedOutputs gathers the
 * reports, then the sequence files, then the tables. CheckOutputNames tests each name alone and
 * then each pair. CheckOutputsAreNotInputs turns each output into a path under the results
 * directory and compares it with every input from NamedInputs. Every refusal is a RunError naming
 * the parameters involved.
 */
#include "app/setup/OutputNames.h"

#include "app/setup/InputFiles.h"

#include "util/DirectoryLock.h"
#include "util/FileName.h"
#include "util/RunError.h"

#include <algorithm>

namespace {

void Add(std::vector<NamedOutput>& outputs, const char* parameter, const char* folder, const std::string& name)
{
    // An empty name means the output is not asked for, so it never reaches any check.
    if (!name.empty()) outputs.push_back({parameter, folder, name});
}

void AddReports(const RunParameters& p, std::vector<NamedOutput>& outputs)
{
    const OutputParameters& o = p.Outputs;
    Add(outputs, "Primer_Output_File_Name", "", o.Primer_Output_File_Name);
    Add(outputs, "Forward_Output_File_Name", "", o.Forward_Output_File_Name);
    Add(outputs, "Forward_Alt_Output_File_Name", "", o.Forward_Alt_Output_File_Name);
    Add(outputs, "Reverse_Output_File_Name", "", o.Reverse_Output_File_Name);
    Add(outputs, "Reverse_Alt_Output_File_Name", "", o.Reverse_Alt_Output_File_Name);
    Add(outputs, "Forward_Enzyme_Fragments_File_Name", "", o.Forward_Enzyme_Fragments_File_Name);
    Add(outputs, "Reverse_Enzyme_Fragments_File_Name", "", o.Reverse_Enzyme_Fragments_File_Name);
}

void AddSequenceFiles(const RunParameters& p, std::vector<NamedOutput>& outputs)
{
    // A merge writes no accepted or rejected sequence files, so these names are left out even when
    // set, and they are neither checked nor guarded.
    if (!p.ScaleOut.Merge_Statistics_Files.empty()) return;
    Add(outputs, "Rejected_No_Primers", RejectedFolder, p.Outputs.Rejected_No_Primers);
    Add(outputs, "Rejected_No_Enzymes", RejectedFolder, p.Outputs.Rejected_No_Enzymes);
    Add(outputs, "Accepted_File_Name", AcceptedFolder, p.Outputs.Accepted_File_Name);
}

void AddTables(const RunParameters& p, std::vector<NamedOutput>& outputs)
{
    // The sequence table is also left out of a merge, by passing Add an empty name.
    Add(outputs, "Sequence_Table_File_Name", "", p.ScaleOut.Merge_Statistics_Files.empty()
                                                     ? p.Taxonomy.Sequence_Table_File_Name
                                                     : std::string());
    Add(outputs, "Taxa_Coverage_File_Name", "", p.Taxonomy.Taxa_Coverage_File_Name);
    Add(outputs, "TRF_Taxa_File_Name", "", p.Taxonomy.TRF_Taxa_File_Name);
    Add(outputs, "Resolution_Output_File_Name", "", p.ResolvingPower.Resolution_Output_File_Name);
    Add(outputs, "Html_Report_File_Name", "", p.HtmlReport.Html_Report_File_Name);
    Add(outputs, "Statistics_Output_File_Name", "", p.ScaleOut.Statistics_Output_File_Name);
    Add(outputs, "Profile_Matches_File_Name", "", p.ObservedProfiles.Profile_Matches_File_Name);
    Add(outputs, "Profile_Summary_File_Name", "", p.ObservedProfiles.Profile_Summary_File_Name);
    Add(outputs, "Calibration_Output_File_Name", "", p.ObservedProfiles.Calibration_Output_File_Name);
    Add(outputs, "Enzyme_Sets_Output_File_Name", "", p.EnzymeSets.Enzyme_Sets_Output_File_Name);
}

bool IsBareName(const std::string& name)
{
    // A '/' would leave the results directory, and a NUL would cut the name short once it is
    // passed on as a C string. "." and ".." name directories, not files.
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
           name != "..";
}

void CheckBareName(const NamedOutput& output)
{
    if (!IsBareName(output.FileName))
        throw RunError(std::string("ERROR: ") + output.Parameter + " \"" + output.FileName +
                       "\" is not a file name inside the results directory: give a bare name, without \"/\", "
                       "such as \"" + BareNameOf(output.FileName) + "\".");
    // These are the run's three folders and the lock file's name; an output named like one of them
    // would collide with it.
    for (const char* folder : {LogFolder, AcceptedFolder, RejectedFolder, DirectoryLock::FileName})
        if (output.FileName == folder)
            throw RunError(std::string("ERROR: ") + output.Parameter + " \"" + output.FileName +
                           "\" is a name the run keeps for itself in the results directory: give another name.");
}

// A forward report and its reverse counterpart of the same kind may name
// one file: the reverse report follows the forward one in it.
bool SharedByDesign(const NamedOutput& a, const NamedOutput& b)
{
    const std::string first = a.Parameter;
    const std::string second = b.Parameter;
    // Parameter names are compared as text, and "Forward_" is 8 characters long, so
    // Forward_Alt_Output_File_Name pairs only with Reverse_Alt_Output_File_Name. Only a forward
    // entry listed before its reverse one is excused, which AddReports ensures.
    return first.rfind("Forward_", 0) == 0 && second == "Reverse_" + first.substr(8);
}

std::string OutputPathIn(const std::string& resultsDirectory, const NamedOutput& output)
{
    std::string path = resultsDirectory;
    // Joins the directory, the folder and the name with "/", skipping empty parts. For "out",
    // "accepted_sequences" and "a.fa" the result is "out/accepted_sequences/a.fa"; with no
    // directory and no folder it is just "a.fa".
    for (const std::string& part : {std::string(output.Folder), output.FileName}) {
        if (part.empty()) continue;
        path = path.empty() ? part : path + "/" + part;
    }
    return path;
}

}  // namespace

std::vector<NamedOutput> NamedOutputs(const RunParameters& parameters)
{
    std::vector<NamedOutput> outputs;
    AddReports(parameters, outputs);
    AddSequenceFiles(parameters, outputs);
    AddTables(parameters, outputs);
    return outputs;
}

void CheckOutputNames(const RunParameters& parameters)
{
    const std::vector<NamedOutput> outputs = NamedOutputs(parameters);
    // Each name is checked alone first, so a malformed name is reported before any clash it is
    // part of.
    for (const NamedOutput& output : outputs) CheckBareName(output);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            const NamedOutput& a = outputs[i];
            const NamedOutput& b = outputs[j];
            // A clash needs both the name and the folder to agree: the same name in
            // accepted_sequences and in the results directory itself makes two different files.
            if (a.FileName != b.FileName || std::string(a.Folder) != b.Folder || SharedByDesign(a, b)) continue;
            throw RunError(std::string("ERROR: ") + a.Parameter + " and " + b.Parameter + " both name \"" +
                           a.FileName + "\": one would overwrite the other; give each output a name of its own.");
        }
}

void CheckOutputsAreNotInputs(const RunParameters& parameters, const std::string& parameterFileName,
                              const std::string& resultsDirectory)
{
    const std::vector<NamedInput> inputs = NamedInputs(parameters, parameterFileName);
    for (const NamedOutput& output : NamedOutputs(parameters)) {
        // Every output is tested against every input, the parameter file included, and SameFile
        // decides how two paths are compared.
        const std::string path = OutputPathIn(resultsDirectory, output);
        for (const NamedInput& input : inputs)
            if (SameFile(path, input.FileName))
                throw RunError(std::string("ERROR: ") + output.Parameter + " \"" + output.FileName +
                               "\" would overwrite " + input.Parameter + " \"" + input.FileName +
                               "\", which the run reads: give the output another name or another "
                               "Output_Directory_Root.");
    }
}

void CheckGroupedFileNamePart(const std::string& kind, const std::string& name)
{
    // The name is refused only when it could not serve as a single path component; the message
    // points to the dictionary entry or to the grouping switch.
    if (IsBareName(name)) return;
    throw RunError("ERROR: " + kind + " name \"" + name +
                   "\" cannot be part of a file name, as Group_Accepted_Into_Files asks: rename it in its "
                   "dictionary (without \"/\"), or set Group_Accepted_Into_Files NO.");
}
