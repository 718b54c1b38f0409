#include "app/setup/ResultsDirectory.h"

#include "util/OutputCheck.h"
#include "app/setup/CreatedDirectories.h"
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

std::string ResultsDirectoryName(const OutputParameters& outputs)
{
    std::string name = outputs.Output_Directory_Root;
    if (!outputs.Output_Directory_Append_Date) return name;
    if (!name.empty()) name += "_";
    AppendCurrentDateTime(name);
    return name;
}

template <typename Write>
void WriteLogFile(const std::string& logDirectory, const std::string& fileName, bool useLocaleSettings, Write write)
{
    std::ofstream out;
    OpenFileTrunc(out, logDirectory, fileName, useLocaleSettings);
    write(out);
    CloseOutputFile(out, logDirectory, fileName);
}

void WriteVersionAndDate(std::ostream& out)
{
    std::string stamp;
    AppendCurrentDateTime(stamp);
    out << "Analysis was started on: " << stamp << "\n\n" << "Analyzing tool: " << ProgramTitleLine << "\n\n";
}

}  // namespace

std::string CreateResultsDirectory(const OutputParameters& outputs, CreatedDirectories& created)
{
    std::string directory = ResultsDirectoryName(outputs);
    created.Create(directory);
    return directory;
}

std::string CreateAnalysisLog(const std::string& resultsDirectory, CreatedDirectories& created)
{
    std::string logDirectory = PathIn(resultsDirectory, "log_of_analysis");
    created.Create(logDirectory);
    return logDirectory;
}

void CopyParameterFile(const ParameterFileInput& parameterFile, const std::string& logDirectory)
{
    if (!WriteCopyIntoDirectory(parameterFile.Name, parameterFile.Text, logDirectory))
        throw RunError("FileSystem ERROR: original parameters file cannot be copied into directory with results.");
}

std::ofstream OpenTranscriptAndShowTitle(const std::string& logDirectory, bool useLocaleSettings)
{
    std::ofstream transcript;
    OpenFileTrunc(transcript, logDirectory, "screen_output.txt", useLocaleSettings);
    ProgramTitle(std::cout, ProgramDescriptiveName, ProgramTitleLine);
    ProgramTitle(transcript, ProgramDescriptiveName, ProgramTitleLine);
    return transcript;
}

void WriteAnalysisLog(const TxtParamChain& chain, const std::string& logDirectory, bool useLocaleSettings)
{
    WriteLogFile(logDirectory, "effective_params_2.txt", useLocaleSettings,
                 [&](std::ostream& out) { chain.WriteToStream(out); });
    WriteLogFile(logDirectory, "effective_params_1.txt", useLocaleSettings,
                 [&](std::ostream& out) { chain.WriteComprehensiveToStream(out); });
    WriteLogFile(logDirectory, "version_and_date.txt", useLocaleSettings, WriteVersionAndDate);
}

SequenceStreams OpenSequenceOutputs(const OutputParameters& outputs, const std::string& resultsDirectory,
                                    CreatedDirectories& created)
{
    SequenceStreams streams;
    if (!outputs.Accepted_File_Name.empty()) {
        streams.AcceptedDirectory = PathIn(resultsDirectory, "accepted_sequences");
        created.Create(streams.AcceptedDirectory);
    }
    if (!outputs.Rejected_No_Primers.empty() || !outputs.Rejected_No_Enzymes.empty()) {
        streams.RejectedDirectory = PathIn(resultsDirectory, "rejected_sequences");
        created.Create(streams.RejectedDirectory);
    }
    const bool locale = outputs.Use_Locale_Settings;
    OpenFileTrunc(streams.RejectedNoPrimers, streams.RejectedDirectory, outputs.Rejected_No_Primers, locale);
    OpenFileTrunc(streams.RejectedNoEnzymes, streams.RejectedDirectory, outputs.Rejected_No_Enzymes, locale);
    OpenFileTrunc(streams.Accepted, streams.AcceptedDirectory, outputs.Accepted_File_Name, locale);
    return streams;
}
