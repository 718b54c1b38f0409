/*
 * Ends the run's own streams in one of three ways. CloseRunOutputs follows a finished analysis: it
 * checks each close, commits the outputs, adds each commit to FilesWritten and writes the closing
 * line. AbandonRunOutputs follows a stopped analysis and discards the outputs instead.
 * CloseSetUpStreams only closes streams. WritableTranscript guards every late write to the
 * transcript.
 */
#include "app/run/RunStreams.h"

#include "app/outputs/RunOutputFiles.h"
#include "util/ConsoleUtils.h"
#include "util/OutputCheck.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// False when a write to `out` failed, now or before.
bool Close(std::ofstream& out)
{
    out.close();
    // close() sets failbit when its flush fails and clears no earlier error, so fail() reports a
    // failure of this write or of any before it.
    return !out.fail();
}

void TellFailure(Run& run)
{
    const std::string line =
        "\nRun failed: " + std::to_string(run.FilesWritten) + " files written; see the errors above.\n";
    std::cout << line;
    // A transcript that is closed or has already failed gets no further text.
    if (std::ostream* transcript = WritableTranscript(run)) *transcript << line;
}

}  // namespace

std::ostream* WritableTranscript(Run& run)
{
    // Both tests are needed: an open stream that failed a write is left alone, so a failed
    // transcript does not take the stop text a second time.
    return run.TranscriptStream.is_open() && run.TranscriptStream.good() ? &run.TranscriptStream : nullptr;
}

void CloseRunOutputs(Run& run, bool failed)
{
    const OutputParameters& names = run.Parameters.Outputs;
    SequenceStreams& sequences = run.Sequences;
    // The three routed sequence files are closed before the commit loop gives every output its
    // final name.
    CloseOutputFile(sequences.Accepted, sequences.AcceptedDirectory, names.Accepted_File_Name);
    CloseOutputFile(sequences.RejectedNoPrimers, sequences.RejectedDirectory, names.Rejected_No_Primers);
    CloseOutputFile(sequences.RejectedNoEnzymes, sequences.RejectedDirectory, names.Rejected_No_Enzymes);
    for (const OutputFile& file : RunOutputFiles(run))
        if (CommitOutputFile(file.Directory, file.FileName)) ++run.FilesWritten;
    if (failed)
        TellFailure(run);
    else
        TellConsoleAndTranscript(run.TranscriptStream, "\nRun completed: ", run.FilesWritten, " files written.\n");
    // The closing line is already in the transcript. Once the stream is closed, ShowStop finds it
    // not writable, so this error goes to the console only.
    if (run.TranscriptStream.is_open() && !Close(run.TranscriptStream))
        throw RunError(
            NotWrittenMessage(OutputPath(OutputPath(run.ResultsDirectory, "log_of_analysis"), "screen_output.txt")));
    // Standard output may itself be a file on a full disk.
    if (!std::cout.flush())
        throw RunError("ERROR: the console output could not be written.", RunError::Form::AbortOnStandardError);
}

void AbandonRunOutputs(Run& run)
{
    // These are closed without a check, since their contents are about to be discarded.
    for (std::ofstream* stream : {&run.Sequences.Accepted, &run.Sequences.RejectedNoPrimers,
                                  &run.Sequences.RejectedNoEnzymes})
        if (stream->is_open()) stream->close();
    for (const OutputFile& file : RunOutputFiles(run)) DiscardOutputFile(file.Directory, file.FileName);
    TellFailure(run);
    // The transcript is closed only after TellFailure, so it ends with the failure line.
    if (run.TranscriptStream.is_open()) run.TranscriptStream.close();
    std::cout.flush();
}

void CloseSetUpStreams(Run& run)
{
    // Unlike AbandonRunOutputs, this also closes the transcript, so no stream stays open when the
    // created directories are removed.
    for (std::ofstream* stream : {&run.TranscriptStream, &run.Sequences.Accepted, &run.Sequences.RejectedNoPrimers,
                                  &run.Sequences.RejectedNoEnzymes})
        if (stream->is_open()) stream->close();
}
