/*
 * Closes output streams and checks whether every write to them succeeded, ending the process with
 * a message naming the file that failed.
 */
#include "app/OutputCheck.h"

#include "app/Quorin_globals.h"
#include "util/ConsoleUtils.h"

#include <cstdlib>
#include <iostream>

namespace {

std::string PathOf(const std::string& directory, const std::string& fileName)
{
    if (directory.empty()) return fileName;
    // A directory that already ends in '/' gets no second one, so "out/" and "out" both give
    // "out/x.txt".
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

// False when a write to `out` failed, now or before.
bool Close(std::ofstream& out)
{
    out.close();
    return !out.fail();
}

std::string NotWrittenMessage(const std::string& path) { return "ERROR: File \"" + path + "\" could not be written."; }

}  // namespace

void CloseOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName)
{
    // A stream that was never opened is not an error.
    if (!out.is_open() || Close(out)) return;
    const std::string message = NotWrittenMessage(PathOf(directory, fileName));
    // The message goes to the transcript only while the transcript can still take it.
    if (ScreenStream.is_open() && ScreenStream.good()) Abort(ScreenStream, message);
    Abort(message);
}

void CloseRunOutputs()
{
    CloseOutputFile(AcceptedStream, AcceptedDirectoryRoot, Accepted_File_Name);
    CloseOutputFile(Rejected_No_Primers_Stream, RejectedDirectoryRoot, Rejected_No_Primers);
    CloseOutputFile(Rejected_No_Enzymes_Stream, RejectedDirectoryRoot, Rejected_No_Enzymes);
    // A failed transcript cannot report its own error, so this message goes only through the
    // one-argument Abort; with OutputDirectoryRoot "out", the path reads
    // "out/log_of_analysis/screen_output.txt".
    if (ScreenStream.is_open() && !Close(ScreenStream))
        Abort(NotWrittenMessage(PathOf(PathOf(OutputDirectoryRoot, "log_of_analysis"), "screen_output.txt")));
    // Standard output may itself be a file on a full disk.
    if (!std::cout.flush()) {
        // The standard error stream is used because standard output is the stream that failed.
        std::cerr << "\nERROR: the console output could not be written." << AbortTrailer;
        std::exit(AbortExitStatus);
    }
}
