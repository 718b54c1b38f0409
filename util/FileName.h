#pragma once
// Output files inside directories, directory creation and file-name
// building. Every filesystem call of the program goes through this unit.

#include <fstream>
#include <string>

// Opens directory/fileName for writing, emptying it (created if missing).
// An empty fileName leaves the stream closed: the output is not wanted.
// A stream that is still open is closed first. A file that cannot be opened
// throws a RunError naming only the bare fileName.
// With useLocale the stream formats numbers with the environment's locale.
void OpenFileTrunc(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale);
// As OpenFileTrunc, but keeps the content and appends every write.
void OpenFile(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale);

// Creates one directory level; an existing directory is accepted. True
// when this call created it, so that a stopped set-up removes only what it
// made. Any filesystem error throws a RunError naming the directory and
// the system's reason.
bool CreateDirectory(const std::string& name);

// Removes `name` with everything in it; errors are ignored (a clean-up that
// fails must not hide the stop that asked for it).
void RemoveDirectoryTree(const std::string& name);

// Writes `text` into `directory` under the bare file name of `source` (its
// directory part dropped): the copy of a file already read, which may have
// been a pipe. False when the file cannot be written, among other causes
// because it already exists: nothing is overwritten.
bool WriteCopyIntoDirectory(const std::string& source, const std::string& text, const std::string& directory);

// The last part of a path ("../x/report.txt" gives "report.txt").
std::string BareNameOf(const std::string& path);

// True when both paths name one file: the same device and inode where both
// exist, else the same absolute path once "." and ".." are resolved.
bool SameFile(const std::string& first, const std::string& second);

// Empty when `path` is a file that opens for reading; otherwise why not
// (the system's reason, or "it is a directory").
std::string UnreadableReason(const std::string& path);

// Splits at the last '.': "a.b.fas" gives base "a.b" and extension ".fas".
void ExtractFromFileName(const std::string& fileName, std::string& base, std::string& extension);
// base + "_" + partOne + "_" + partTwo + extension, empty parts left out.
void BuildFileName(std::string& result, const std::string& base, const std::string& partOne,
                   const std::string& partTwo, const std::string& extension);
