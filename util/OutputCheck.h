#pragma once
// A failed write (a full disk, a vanished network share, an output that is
// /dev/full) leaves nothing but a flag in the stream's state, and a closing
// stream drops its last buffered block without a word. These checks turn
// such a loss into an orderly stop naming the file, so a run never reports
// success over an incomplete report or sequence file.
//
// Every output of the results is written under its staged name (the final
// name behind "quorin-partial-", in the same directory) and takes its
// final name only when the run has finished it (CommitOutputFile): a run
// that fails or is killed never leaves a final-named file that looks
// finished and is not. Messages always name the final file.

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

// Closes `out`, writing out what it still buffers. When this or any earlier
// write to it failed, throws a RunError with
// "ERROR: File "<directory>/<fileName>" could not be written.". A stream
// that is not open (an output not asked for) is left alone.
void CloseOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName);

// directory/fileName as the messages name it; fileName alone without a
// directory.
std::string OutputPath(const std::string& directory, const std::string& fileName);

// The name an output has until the run commits it: "quorin-partial-" and
// the final name, so that a user who finds one knows what it is.
std::string StagedName(const std::string& fileName);

// Opens the staged file of directory/fileName for writing, emptied (or
// appended to with `append`, for an output written in several passes). An
// empty fileName leaves the stream closed: the output is not wanted. A file
// that cannot be opened throws a RunError naming directory/fileName.
void OpenOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale,
                    bool append = false);

// Gives the staged file of directory/fileName its final name, replacing a
// file of that name. False when there is no staged file (the output was
// not written); a rename that fails throws a RunError naming the file.
bool CommitOutputFile(const std::string& directory, const std::string& fileName);

// Removes the staged file of directory/fileName, if any; errors are
// ignored (a clean-up must not hide the stop that asked for it).
void DiscardOutputFile(const std::string& directory, const std::string& fileName);

// A whole output file of the results: nothing when fileName is empty;
// otherwise opens its staged file (emptied), lets `write` fill it and
// closes it with the check above. Numbers are written in the C locale.
void WriteOutputFile(const std::string& directory, const std::string& fileName,
                     const std::function<void(std::ostream&)>& write);

// "ERROR: File "<path>" could not be written."
std::string NotWrittenMessage(const std::string& path);
