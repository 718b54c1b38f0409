/*
 * Turns file names into open streams, directories and name strings for the rest of the program,
 * all through boost::filesystem or the C library. OpenFileTrunc and OpenFile share one helper that
 * differs only in open mode, and both report an unopenable file by throwing a RunError.
 * CreateDirectory also throws, while RemoveDirectoryTree, WriteCopyIntoDirectory, SameFile and
 * UnreadableReason pass the error_code forms of boost calls and report through their return values
 * instead. ExtractFromFileName and BuildFileName split a name at its last dot and reassemble it
 * with underscore-joined parts.
 */
#include "util/FileName.h"

#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <boost/filesystem.hpp>
#include <boost/system/error_code.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace fs = boost::filesystem;

namespace {

std::string JoinPath(const std::string& directory, const std::string& fileName)
{
    // An empty directory means the working directory: the name is used as given, relative to it.
    if (directory.empty()) return fileName;
    return (fs::path(directory) / fs::path(fileName)).string();
}

void OpenOutput(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale,
                std::ios_base::openmode mode)
{
    if (fileName.empty()) return;
    // Opening a stream that is still open fails but leaves it open on the
    // old file, where the new output would silently go.
    if (out.is_open()) out.close();
    // The mode decides the content: trunc empties an existing file, app keeps it and moves every
    // write to the end.
    out.open(JoinPath(directory, fileName), mode);
    if (!out.is_open()) throw RunError("ERROR: File \"" + fileName + "\" could not be opened.");
    // Imbuing after a successful open means only numbers written from now on use the environment's
    // formatting.
    if (useLocale) out.imbue(LOC());
}

}  // namespace

void OpenFileTrunc(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale)
{
    OpenOutput(out, directory, fileName, useLocale, std::ios_base::out | std::ios_base::trunc);
}

void OpenFile(std::ofstream& out, const std::string& directory, const std::string& fileName, bool useLocale)
{
    OpenOutput(out, directory, fileName, useLocale, std::ios_base::out | std::ios_base::app);
}

bool CreateDirectory(const std::string& name)
{
    // Nothing is made for an empty name, so the caller has nothing to remove later.
    if (name.empty()) return false;
    boost::system::error_code error;
    // With an error_code, an existing directory gives false and no error, while an existing file
    // of that name or a missing parent sets the error.
    const bool created = fs::create_directory(fs::path(name), error);
    if (error)
        throw RunError("FileSystem ERROR: output directory cannot be created.\nDirectory \"" + name +
                       "\": " + error.message() + ".");
    return created;
}

void RemoveDirectoryTree(const std::string& name)
{
    boost::system::error_code ignored;
    // The error_code overload keeps remove_all from throwing; whatever could not be deleted stays.
    fs::remove_all(fs::path(name), ignored);
}

bool WriteCopyIntoDirectory(const std::string& source, const std::string& text, const std::string& directory)
{
    // filename() drops the source's directory: "in/p.txt" copied into "out" becomes "out/p.txt".
    const fs::path destination = fs::path(directory) / fs::path(source).filename();
    // "x": created here or not at all, an existing file is never truncated.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(destination.c_str(), "wbx"), &std::fclose);
    if (!out) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    return written && std::fflush(out.get()) == 0;
}

std::string BareNameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool SameFile(const std::string& first, const std::string& second)
{
    boost::system::error_code error;
    // Where equivalent fails, for instance on a path that does not exist, the comparison falls
    // back to normalised absolute paths, so "out/../a.txt" and "a.txt" still match.
    const bool same = fs::equivalent(fs::path(first), fs::path(second), error);
    if (!error) return same;
    const fs::path a = fs::weakly_canonical(fs::absolute(fs::path(first)), error);
    // Failing to resolve either path counts as different files.
    if (error) return false;
    const fs::path b = fs::weakly_canonical(fs::absolute(fs::path(second)), error);
    return !error && a == b;
}

std::string UnreadableReason(const std::string& path)
{
    boost::system::error_code error;
    // is_directory with an error_code returns false on error, so a missing path goes on to fopen,
    // whose errno supplies the reason.
    if (fs::is_directory(fs::path(path), error)) return "it is a directory";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::strerror(errno);
    std::fclose(file);
    return {};
}

void ExtractFromFileName(const std::string& fileName, std::string& base, std::string& extension)
{
    // "a.b.fas" has its last dot at 3: extension ".fas", and erasing its 4 characters from 3
    // leaves base "a.b"; a name without a dot keeps it whole as base.
    constexpr std::size_t MaxExtensionLength = 256;
    base = fileName;
    extension.clear();
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return;
    extension = fileName.substr(dot, MaxExtensionLength);
    // Erases exactly the characters copied into extension, at most 256 of them.
    base.erase(dot, extension.size());
}

void BuildFileName(std::string& result, const std::string& base, const std::string& partOne,
                   const std::string& partTwo, const std::string& extension)
{
    result = base;
    // Each non-empty part adds one underscore: base "run", parts "" and "x", extension ".txt" give
    // "run_x.txt".
    if (!partOne.empty()) result += "_" + partOne;
    if (!partTwo.empty()) result += "_" + partTwo;
    result += extension;
}
