/*
 * Buffers each pair's grouped amplicon text in memory and appends it to that pair's file in
 * chunks, so many pairs never hold one open file each. The owner is expected to empty every file
 * once with CreateAll, report each write to a pair's buffer with Written, and end with FlushAll.
 * Files are reached only through Flush, so text still buffered when FlushAll is skipped never
 * reaches disk.
 */
#include "app/GroupedAmpliconFiles.h"

#include "util/ConsoleUtils.h"
#include "util/FileName.h"

#include <fstream>
#include <utility>

namespace {

// Bounds the memory of many pairs (30 x 30 pairs hold at most ~58 MB).
constexpr std::streamoff FlushThreshold = 64 * 1024;

}  // namespace

GroupedAmpliconFiles::GroupedAmpliconFiles(std::string directory, std::vector<std::string> fileNames,
                                           bool useLocale)
    : directory_(std::move(directory)), fileNames_(std::move(fileNames)), buffers_(fileNames_.size()),
      useLocale_(useLocale)
{
    // The buffers format the numbers, so they take the locale here, before any text is written to
    // them.
    if (useLocale_)
        for (std::ostringstream& buffer : buffers_) buffer.imbue(LOC());
}

void GroupedAmpliconFiles::CreateAll() const
{
    for (const std::string& name : fileNames_) {
        // The stream closes at the end of each pass, so this only creates or empties the file.
        std::ofstream file;
        OpenFileTrunc(file, directory_, name, useLocale_);
    }
}

void GroupedAmpliconFiles::Written(std::size_t pair)
{
    // A buffer grows past the threshold by at most one write before it is flushed.
    if (buffers_[pair].tellp() >= FlushThreshold) Flush(pair);
}

void GroupedAmpliconFiles::FlushAll()
{
    for (std::size_t pair = 0; pair < buffers_.size(); ++pair) Flush(pair);
}

void GroupedAmpliconFiles::Flush(std::size_t pair)
{
    std::ostringstream& buffer = buffers_[pair];
    // An empty buffer is skipped, so no file is opened for it; tellp returns -1 if the stream has
    // failed.
    if (buffer.tellp() <= 0) return;
    std::ofstream file;
    OpenFile(file, directory_, fileNames_[pair], useLocale_);
    file << buffer.str();
    // Replacing the string also moves the put position back to zero, so tellp measures only text
    // added since this flush.
    buffer.str(std::string());
}

std::string GroupedFileName(const std::string& acceptedFileName, const std::string& forwardName,
                            const std::string& reverseName)
{
    std::string stem;
    std::string extension;
    ExtractFromFileName(acceptedFileName, stem, extension);
    std::string name;
    BuildFileName(name, stem, forwardName, reverseName, extension);
    return name;
}
