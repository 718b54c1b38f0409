#pragma once
// Output files inside directories, directory creation and file-name
// building. Every filesystem call of the program goes through this unit.

#include <fstream>
#include <string>

// Opens directory/fileName for writing, emptying it (created if missing).
// An empty fileName leaves the stream closed: the output is not wanted.
// A file that cannot be opened ends the process with FileNotOpenAbort.
// With useLocale the stream formats numbers with the environment's locale.
void OpenFileTrunc(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale);
// As OpenFileTrunc, but keeps the content and appends every write.
void OpenFile(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale);

// Creates one directory level; an existing directory is accepted. Any
// filesystem error ends the process with an abort.
void CreateDirectory(const std::string& name);

// Splits at the last '.': "a.b.fas" gives base "a.b" and extension ".fas".
void ExtractFromFileName(const std::string& fileName, std::string& base, std::string& extension);
// base + "_" + partOne + "_" + partTwo + extension, empty parts left out.
void BuildFileName(std::string& result, const std::string& base, const std::string& partOne,
                   const std::string& partTwo, const std::string& extension);
