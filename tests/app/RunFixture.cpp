/*
 * Test helpers for runs of the built program in a temporary directory: copying the input fixtures,
 * listing what a run left with time stamps masked, and splitting console text at its closing run
 * line.
 */
#include "RunFixture.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <regex>

namespace fs = boost::filesystem;

const char* const InputLines =
    "DNA_File_Names             first.fasta\n"
    "Forward_Primer_Dictionary  forward_primers.txt\n"
    "Reverse_Primer_Dictionary  reverse_primers.txt\n"
    "Enzyme_Dictionary          enzymes.txt\n";

void CopyInputs(const TempDir& dir)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(TestData("app/inputs")))
        fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
}

std::string MaskStamps(const std::string& text)
{
    static const std::regex stamp(StampPattern);
    return std::regex_replace(text, stamp, "<stamp>");
}

std::vector<std::string> Tree(const std::string& root)
{
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
        // The generic form uses '/' separators, so expected path lists match on every platform.
        std::string path = fs::relative(it->path(), root).generic_string();
        if (fs::is_directory(it->path())) path += '/';
        paths.push_back(MaskStamps(path));
    }
    // Directory iteration order is unspecified, so sorting makes the list comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

namespace {

// Where the blank line before the end line starts; npos without one.
std::size_t EndLineStart(const std::string& text)
{
    if (text.empty() || text.back() != '\n') return std::string::npos;
    const std::size_t start = text.rfind("\n\nRun ", text.size() - 1);
    // The found line must be the last one: its only newline is the text's final character.
    if (start == std::string::npos || text.find('\n', start + 2) != text.size() - 1) return std::string::npos;
    const std::string line = text.substr(start + 2);
    return line.rfind("Run completed: ", 0) == 0 || line.rfind("Run failed: ", 0) == 0 ? start : std::string::npos;
}

}  // namespace

std::string EndLineOf(const std::string& text)
{
    const std::size_t start = EndLineStart(text);
    // For "a\n\nRun completed: x\n", start is 1, which gives "Run completed: x" without its
    // newline.
    return start == std::string::npos ? "" : text.substr(start + 2, text.size() - start - 3);
}

std::string WithoutEndLine(const std::string& text)
{
    const std::size_t start = EndLineStart(text);
    // Keeps the newline at start, so that example yields "a\n".
    return start == std::string::npos ? text : text.substr(0, start + 1);
}

std::string TitleBox() { return ReadFile(TestData("util/title_box.txt")); }
