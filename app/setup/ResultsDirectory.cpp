/*
 * Names and creates the results directory, locks it, refuses one holding earlier results, then
 * creates the log subdirectory and writes the parameter copy, transcript and log files into it.
 * Every directory made goes through CreatedDirectories, so a stopped set-up can remove it, and
 * Keep exempts one another run owns. Claiming must follow creation and precede WriteAnalysisLog,
 * because HoldsEarlierResults looks for two of the files WriteAnalysisLog writes. Log files are
 * opened, written, closed and then committed, and they take their final names only at the commit.
 */
#include "app/setup/ResultsDirectory.h"

#include "util/OutputCheck.h"
#include "app/setup/CreatedDirectories.h"
#include "app/setup/OutputNames.h"
#include "util/ConsoleUtils.h"
#include "util/FileName.h"
#include "util/TxtUtils.h"

#include <iostream>

namespace {

// `name` inside `directory`; an empty directory is the working directory,
// never the file-system root.
std::string PathIn(const std::string& directory, const std::string& name)
{
    // For example, PathIn("", "x") gives "x" and PathIn("r", "x") gives "r/x".
    return directory.empty() ? name : directory + "/" + name;
}

std::string DatedName(const std::string& root)
{
    // An empty root gives the bare date stamp, with no leading underscore.
    std::string name = root;
    if (!name.empty()) name += "_";
    AppendCurrentDateTime(name);
    return name;
}

// A run's log holds these from its set-up on; a stopped set-up removes them.
bool HoldsEarlierResults(const std::string& resultsDirectory)
{
    const std::string log = PathIn(resultsDirectory, LogFolder);
    // A name counts as present when UnreadableReason reports nothing; either log file alone is
    // enough.
    return UnreadableReason(PathIn(log, "version_and_date.txt")).empty() ||
           UnreadableReason(PathIn(log, "effective_params_2.txt")).empty();
}

// Shows the working directory as "." in messages instead of empty quotes.
std::string Shown(const std::string& directory) { return directory.empty() ? "." : directory; }

// Complete when written: it takes its final name at once.
template <typename Write>
void WriteLogFile(const std::string& logDirectory, const std::string& fileName, bool useLocaleSettings, Write write)
{
    std::ofstream out;
    OpenOutputFile(out, logDirectory, fileName, useLocaleSettings);
    write(out);
    CloseOutputFile(out, logDirectory, fileName);
    CommitOutputFile(logDirectory, fileName);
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
    // An undated directory may exist already; Create's result is ignored here and
    // ClaimResultsDirectory decides whether it can be used.
    if (!outputs.Output_Directory_Append_Date) {
        created.Create(outputs.Output_Directory_Root);
        return outputs.Output_Directory_Root;
    }
    const std::string dated = DatedName(outputs.Output_Directory_Root);
    constexpr int MaxSuffix = 1000;
    // Suffix 1 is the bare dated name, so with root "out" the tries are "out_<stamp>", then
    // "out_<stamp>_2", and so on up to "_1000".
    for (int suffix = 1; suffix <= MaxSuffix; ++suffix) {
        const std::string name = suffix == 1 ? dated : dated + "_" + std::to_string(suffix);
        if (created.Create(name)) return name;
    }
    throw RunError("FileSystem ERROR: output directory cannot be created.\nDirectory \"" + dated +
                   "\": every suffix up to _" + std::to_string(MaxSuffix) + " is taken.");
}

void ClaimResultsDirectory(const std::string& resultsDirectory, DirectoryLock& lock, CreatedDirectories& created)
{
    try {
        // Taking the lock precedes the earlier-results check, so a live run holding the directory
        // is reported as such.
        lock.Take(resultsDirectory);
    } catch (const RunError&) {
        // The directory is the other run's now, even if this one made it.
        created.Keep(resultsDirectory);
        throw;
    }
    if (!HoldsEarlierResults(resultsDirectory)) return;
    throw RunError("ERROR: Results directory \"" + Shown(resultsDirectory) +
                   "\" holds the results of an earlier run (its " + LogFolder +
                   "): set Output_Directory_Append_Date YES, give another Output_Directory_Root, or remove the "
                   "directory.");
}

std::string CreateAnalysisLog(const std::string& resultsDirectory, CreatedDirectories& created)
{
    std::string logDirectory = PathIn(resultsDirectory, LogFolder);
    created.Create(logDirectory);
    return logDirectory;
}

void CopyParameterFile(const ParameterFileInput& parameterFile, const std::string& logDirectory)
{
    // A false return stops the run; the header's rule that it never overwrites is what rejects a
    // second undated run.
    if (!WriteCopyIntoDirectory(parameterFile.Name, parameterFile.Text, logDirectory))
        throw RunError("FileSystem ERROR: original parameters file cannot be copied into directory with results.");
}

std::ofstream OpenTranscriptAndShowTitle(const std::string& logDirectory, bool useLocaleSettings)
{
    std::ofstream transcript;
    OpenFileTrunc(transcript, logDirectory, "screen_output.txt", useLocaleSettings);
    // Written as the run goes: a killed run's transcript shows how far it got.
    transcript << std::unitbuf;
    // The title goes to both console and transcript, so the transcript starts as the console did.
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
        streams.AcceptedDirectory = PathIn(resultsDirectory, AcceptedFolder);
        created.Create(streams.AcceptedDirectory);
    }
    // One rejected directory serves both rejected streams, created when either is named.
    if (!outputs.Rejected_No_Primers.empty() || !outputs.Rejected_No_Enzymes.empty()) {
        streams.RejectedDirectory = PathIn(resultsDirectory, RejectedFolder);
        created.Create(streams.RejectedDirectory);
    }
    const bool locale = outputs.Use_Locale_Settings;
    // All three streams are opened; a stream whose file name is empty gets an empty directory name
    // as well.
    OpenOutputFile(streams.RejectedNoPrimers, streams.RejectedDirectory, outputs.Rejected_No_Primers, locale);
    OpenOutputFile(streams.RejectedNoEnzymes, streams.RejectedDirectory, outputs.Rejected_No_Enzymes, locale);
    OpenOutputFile(streams.Accepted, streams.AcceptedDirectory, outputs.Accepted_File_Name, locale);
    return streams;
}
