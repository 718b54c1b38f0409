/*
 * Lists every file a run commits as a directory and a file name. Each named output goes in the
 * results directory, or in its folder there. Then, when grouping is on, one grouped amplicon file
 * follows for each forward and reverse primer combination.
 */
#include "app/outputs/RunOutputFiles.h"

#include "app/sequence/GroupedAmpliconFiles.h"
#include "app/setup/OutputNames.h"
#include "util/OutputCheck.h"

namespace {

// The grouped amplicon files, one per primer pair (pairs may share one).
void AddGroupedFiles(const Run& run, std::vector<OutputFile>& files)
{
    const OutputParameters& outputs = run.Parameters.Outputs;
    // Grouped files come only when grouping is asked for and no merge of statistics files is
    // named.
    if (!outputs.Group_Accepted_Into_Files || !run.Parameters.ScaleOut.Merge_Statistics_Files.empty()) return;
    for (const ForwardPrimer& forward : run.Items.Forward)
        for (const ReversePrimer& reverse : run.Items.Reverse)
            files.push_back({run.Sequences.AcceptedDirectory,
                             GroupedFileName(outputs.Accepted_File_Name, forward.Name, reverse.Name)});
}

}  // namespace

std::vector<OutputFile> RunOutputFiles(const Run& run)
{
    std::vector<OutputFile> files;
    for (const NamedOutput& output : NamedOutputs(run.Parameters))
        files.push_back({*output.Folder == '\0' ? run.ResultsDirectory : OutputPath(run.ResultsDirectory, output.Folder),
                         output.FileName});
    AddGroupedFiles(run, files);
    return files;
}
