/*
 * Writes each output under a staged name and gives it its final name only on commit, turning a
 * failed open, write or rename into a RunError that names the final file. The caller opens the
 * staged file with OpenOutputFile, writes, checks with CloseOutputFile, then calls
 * CommitOutputFile, or calls DiscardOutputFile on a stop. WriteOutputFile runs open, write and
 * close in that order and leaves the commit to its caller.
 */
#include "util/OutputCheck.h"

#include "util/FileName.h"
#include "util/RunError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// False when a write to `out` failed, now or before.
bool Close(std::ofstream& out)
{
    // close() flushes the last buffered block, and failbit stays set from any earlier failed
    // write, so one check covers both.
    out.close();
    return !out.fail();
}

}  // namespace

std::string NotWrittenMessage(const std::string& path) { return "ERROR: File \"" + path + "\" could not be written."; }

std::string OutputPath(const std::string& directory, const std::string& fileName)
{
    if (directory.empty()) return fileName;
    // A trailing slash is not doubled: "out/" and "out" both give "out/a.txt".
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

std::string StagedName(const std::string& fileName) { return "quorin-partial-" + fileName; }

void OpenOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale,
                    bool append)
{
    if (fileName.empty()) return;
    try {
        if (append)
            OpenFile(out, directory, StagedName(fileName), useLocale);
        else
            OpenFileTrunc(out, directory, StagedName(fileName), useLocale);
    } catch (const RunError&) {
        // The message names the final file, not the staged one that failed to open.
        throw RunError("ERROR: File \"" + OutputPath(directory, fileName) + "\" could not be opened.");
    }
}

bool CommitOutputFile(const std::string& directory, const std::string& fileName)
{
    const std::string staged = OutputPath(directory, StagedName(fileName));
    if (std::rename(staged.c_str(), OutputPath(directory, fileName).c_str()) == 0) return true;
    // No staged file means the output was never opened, which is not an error.
    if (errno == ENOENT) return false;
    throw RunError("ERROR: File \"" + OutputPath(directory, fileName) + "\" could not be given its name: " +
                   std::strerror(errno) + ".");
}

void DiscardOutputFile(const std::string& directory, const std::string& fileName)
{
    std::remove(OutputPath(directory, StagedName(fileName)).c_str());
}

void WriteOutputFile(const std::string& directory, const std::string& fileName,
                     const std::function<void(std::ostream&)>& write)
{
    if (fileName.empty()) return;
    std::ofstream out;
    OpenOutputFile(out, directory, fileName, false);
    write(out);
    CloseOutputFile(out, directory, fileName);
}

void CloseOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName)
{
    // A stream that was never opened is an output not asked for, so it passes.
    if (!out.is_open() || Close(out)) return;
    throw RunError(NotWrittenMessage(OutputPath(directory, fileName)));
}
