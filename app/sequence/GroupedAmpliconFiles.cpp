#include "app/sequence/GroupedAmpliconFiles.h"

#include "util/OutputCheck.h"
#include "util/ConsoleUtils.h"
#include "util/FileName.h"

#include <fstream>
#include <map>
#include <utility>

namespace {

// Bounds the memory of many pairs (30 x 30 pairs hold at most ~58 MB).
constexpr std::streamoff FlushThreshold = 64 * 1024;
// A buffer that held more than this (a genome's amplicon of megabases) is
// given back after its flush instead of emptied: an emptied string keeps
// its capacity, so every pair would keep the longest amplicon it ever wrote
// (bench.sh G1 with grouped files: 240 MB peak on one thread, 56 pairs).
constexpr std::streamoff KeptCapacity = 4 * FlushThreshold;

}  // namespace

GroupedAmpliconFiles::GroupedAmpliconFiles(std::string directory, const std::vector<std::string>& fileNames,
                                           bool useLocale)
    : directory_(std::move(directory)), useLocale_(useLocale)
{
    std::map<std::string, std::size_t> fileOfName;
    fileOfPair_.reserve(fileNames.size());
    for (const std::string& name : fileNames) {
        const auto known = fileOfName.emplace(name, fileNames_.size());
        if (known.second) fileNames_.push_back(name);
        fileOfPair_.push_back(known.first->second);
    }
    buffers_.resize(fileNames_.size());
    if (useLocale_)
        for (std::ostringstream& buffer : buffers_) buffer.imbue(LOC());
}

void GroupedAmpliconFiles::CreateAll() const
{
    for (const std::string& name : fileNames_) {
        std::ofstream file;
        OpenOutputFile(file, directory_, name, useLocale_);
        CloseOutputFile(file, directory_, name);
    }
}

void GroupedAmpliconFiles::Written(std::size_t pair)
{
    const std::size_t file = fileOfPair_[pair];
    if (buffers_[file].tellp() >= FlushThreshold) Flush(file);
}

void GroupedAmpliconFiles::FlushAll()
{
    for (std::size_t file = 0; file < buffers_.size(); ++file) Flush(file);
}

void GroupedAmpliconFiles::Flush(std::size_t file)
{
    std::ostringstream& buffer = buffers_[file];
    if (buffer.tellp() <= 0) return;
    std::ofstream stream;
    OpenOutputFile(stream, directory_, fileNames_[file], useLocale_, true);
    stream << buffer.str();
    CloseOutputFile(stream, directory_, fileNames_[file]);
    if (buffer.tellp() <= KeptCapacity) {
        buffer.str(std::string());
        return;
    }
    std::ostringstream released;
    released.imbue(buffer.getloc());
    buffer.swap(released);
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
