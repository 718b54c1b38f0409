#include "util/OutputCheck.h"

#include "util/FileName.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// False when a write to `out` failed, now or before.
bool Close(std::ofstream& out)
{
    out.close();
    return !out.fail();
}

}  // namespace

std::string NotWrittenMessage(const std::string& path) { return "ERROR: File \"" + path + "\" could not be written."; }

std::string OutputPath(const std::string& directory, const std::string& fileName)
{
    if (directory.empty()) return fileName;
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

void WriteOutputFile(const std::string& directory, const std::string& fileName,
                     const std::function<void(std::ostream&)>& write)
{
    if (fileName.empty()) return;
    std::ofstream out;
    OpenFileTrunc(out, directory, fileName, false);
    write(out);
    CloseOutputFile(out, directory, fileName);
}

void CloseOutputFile(std::ofstream& out, const std::string& directory, const std::string& fileName)
{
    if (!out.is_open() || Close(out)) return;
    throw RunError(NotWrittenMessage(OutputPath(directory, fileName)));
}
