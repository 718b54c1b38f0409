#pragma once
// A failed write (a full disk, a vanished network share, an output that is
// /dev/full) leaves nothing but a flag in the stream's state, and a closing
// stream drops its last buffered block without a word. These checks turn
// such a loss into an orderly stop naming the file, so a run never reports
// success over an incomplete report or sequence file.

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

// A whole output file of the results: nothing when fileName is empty;
// otherwise opens (emptying it) directory/fileName, lets `write` fill it
// and closes it with the check above. Numbers are written in the C locale.
void WriteOutputFile(const std::string& directory, const std::string& fileName,
                     const std::function<void(std::ostream&)>& write);

// "ERROR: File "<path>" could not be written."
std::string NotWrittenMessage(const std::string& path);
