#include "app/setup/ResultsDirectory.h"

#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"
#include "app/run/CreatedDirectories.h"
#include "util/ConsoleUtils.h"
#include "util/FileName.h"
#include "util/TxtUtils.h"

#include <iostream>

namespace {

// `name` inside `directory`; an empty directory is the working directory,
// never the file-system root.
std::string PathIn(const std::string& directory, const std::string& name)
{
    return directory.empty() ? name : directory + "/" + name;
}

void NameResultsDirectory()
{
    if (!OutputDirectoryAppendDate) return;
    if (!OutputDirectoryRoot.empty()) OutputDirectoryRoot += "_";
    AppendCurrentDateTime(OutputDirectoryRoot);
}

// The copy never overwrites: a second run into the same undated results
// directory stops here instead of mixing two analyses.
void CopyParameterFile(const std::string& logDirectory)
{
    if (!WriteCopyIntoDirectory(Parameters_FileName, Parameters_FileText, logDirectory))
        throw RunError("FileSystem ERROR: original parameters file cannot be copied into directory with results.");
}

void OpenTranscriptAndShowTitle(const std::string& logDirectory)
{
    OpenFileTrunc(ScreenStream, logDirectory, "screen_output.txt", UseLocaleSettings);
    ProgramTitle(std::cout, ProgramDescriptiveName, ProgramTitleLine);
    ProgramTitle(ScreenStream, ProgramDescriptiveName, ProgramTitleLine);
}

template <typename Write>
void WriteLogFile(const std::string& logDirectory, const std::string& fileName, Write write)
{
    std::ofstream out;
    OpenFileTrunc(out, logDirectory, fileName, UseLocaleSettings);
    write(out);
    CloseOutputFile(out, logDirectory, fileName);
}

// Both listings show the values after normalisation.
void WriteParameterListings(const std::string& logDirectory)
{
    WriteLogFile(logDirectory, "effective_params_2.txt", [](std::ostream& out) { EnzParams.WriteToStream(out); });
    WriteLogFile(logDirectory, "effective_params_1.txt",
                 [](std::ostream& out) { EnzParams.WriteComprehensiveToStream(out); });
}

void WriteVersionAndDate(const std::string& logDirectory)
{
    WriteLogFile(logDirectory, "version_and_date.txt", [](std::ostream& out) {
        std::string stamp;
        AppendCurrentDateTime(stamp);
        out << "Analysis was started on: " << stamp << "\n\n" << "Analyzing tool: " << ProgramTitleLine << "\n\n";
    });
}

// A stream whose file name is empty stays closed; writing to it does nothing.
void OpenSequenceOutputs(CreatedDirectories& created)
{
    if (!Accepted_File_Name.empty()) {
        AcceptedDirectoryRoot = PathIn(OutputDirectoryRoot, "accepted_sequences");
        created.Create(AcceptedDirectoryRoot);
    }
    if (!Rejected_No_Primers.empty() || !Rejected_No_Enzymes.empty()) {
        RejectedDirectoryRoot = PathIn(OutputDirectoryRoot, "rejected_sequences");
        created.Create(RejectedDirectoryRoot);
    }
    OpenFileTrunc(Rejected_No_Primers_Stream, RejectedDirectoryRoot, Rejected_No_Primers, UseLocaleSettings);
    OpenFileTrunc(Rejected_No_Enzymes_Stream, RejectedDirectoryRoot, Rejected_No_Enzymes, UseLocaleSettings);
    OpenFileTrunc(AcceptedStream, AcceptedDirectoryRoot, Accepted_File_Name, UseLocaleSettings);
}

}  // namespace

std::string CreateResultsDirectoryAndLog(CreatedDirectories& created)
{
    NameResultsDirectory();
    created.Create(OutputDirectoryRoot);
    const std::string logDirectory = PathIn(OutputDirectoryRoot, "log_of_analysis");
    created.Create(logDirectory);
    CopyParameterFile(logDirectory);
    OpenTranscriptAndShowTitle(logDirectory);
    WriteParameterListings(logDirectory);
    WriteVersionAndDate(logDirectory);
    // A merge writes no sequence: the shards wrote theirs.
    if (Merge_Statistics_Files.empty()) OpenSequenceOutputs(created);
    return logDirectory;
}
