/*
 * Joins output paths, writes named output files and closes the run's open streams. A failed write
 * becomes a RunError that names the file's full path. WriteOutputFile handles one file from
 * opening to closing. CloseRunOutputs closes the accepted and rejected streams held in globals,
 * then the screen transcript, then flushes standard output.
 */
#include "app/outputs/OutputCheck.h"

#include "app/run/Quorin_globals.h"
#include "util/FileName.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// False when a write to `out` failed, now or before.
bool Close(std::ofstream& out)
{
    // Closing flushes what is buffered, and the fail bit stays set once a write has failed, so an
    // earlier failure also shows here.
    out.close();
    return !out.fail();
}

std::string NotWrittenMessage(const std::string& path) { return "ERROR: File \"" + path + "\" could not be written."; }

}  // namespace

std::string OutputPath(const std::string& directory, const std::string& fileName)
{
    // Examples: ("out", "a.txt") and ("out/", "a.txt") both give "out/a.txt"; ("", "a.txt") gives
    // "a.txt".
    if (directory.empty()) return fileName;
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

void WriteOutputFile(const std::string& directory, const std::string& fileName,
                     const std::function<void(std::ostream&)>& write)
{
    // An empty name turns the output off: no file is opened or created, and `write` is never
    // called.
    if (fileName.empty()) return;
    std::ofstream out;
    OpenFileTrunc(out, directory, fileName, false);
    write(out);
    CloseOutputFile(out, directory, fileName);
}

void CloseOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName)
{
    // A stream that was never opened, for an output the run does not write, is not an error.
    if (!out.is_open() || Close(out)) return;
    throw RunError(NotWrittenMessage(OutputPath(directory, fileName)));
}

void CloseRunOutputs()
{
    CloseOutputFile(AcceptedStream, AcceptedDirectoryRoot, Accepted_File_Name);
    CloseOutputFile(Rejected_No_Primers_Stream, RejectedDirectoryRoot, Rejected_No_Primers);
    CloseOutputFile(Rejected_No_Enzymes_Stream, RejectedDirectoryRoot, Rejected_No_Enzymes);
    // The transcript's path is rebuilt here from the log_of_analysis subdirectory of the output
    // root, for the message only.
    if (ScreenStream.is_open() && !Close(ScreenStream))
        throw RunError(NotWrittenMessage(OutputPath(OutputPath(OutputDirectoryRoot, "log_of_analysis"), "screen_output.txt")));
    // Standard output may itself be a file on a full disk.
    if (!std::cout.flush())
        throw RunError("ERROR: the console output could not be written.", RunError::Form::AbortOnStandardError);
}
