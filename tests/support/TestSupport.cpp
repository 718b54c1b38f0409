/*
 * Runs the built program through the shell with its output captured, and gives tests throwaway
 * directories, whole-file reading and writing, fixture and project paths, golden-file checks and
 * tab-table parsing. RunQuorin and Gzip hand data to external programs through temporary files.
 * CommitStagedOutputs pairs FilesIn with the program's staging names.
 */
#include "support/TestSupport.h"

#include "util/OutputCheck.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = boost::filesystem;

CommandResult RunQuorin(const std::string& arguments, const std::string& workingDirectory, const std::string& input,
                        const std::string& environment)
{
    // Each % becomes a random hex digit, so parallel runs get distinct input files in the current
    // directory.
    const std::string inputFile = fs::absolute(fs::unique_path("quorin-stdin-%%%%%%%%")).string();
    WriteFile(inputFile, input);
    // Arguments and environment are pasted in unquoted, so callers quote them. The 2>&1 merges
    // standard error into the pipe, which is why the output interleaves both.
    const std::string command = "cd '" + workingDirectory + "' && " + environment + " '" + QUORIN_BINARY + "' " +
                                arguments + " < '" + inputFile + "' 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // If the shell cannot be started, the result stays empty with exit status -1.
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = pclose(pipe);
    // A run ended by a signal has no exit code and reports -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove(inputFile);
    return result;
}

TempDir::TempDir(const std::string& name)
{
    const fs::path path = fs::absolute(fs::unique_path("tmp-" + name + "-%%%%%%%%"));
    fs::create_directories(path);
    path_ = path.string();
}

TempDir::~TempDir()
{
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    boost::system::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> FilesIn(const std::string& directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, so sorting makes the list comparable between runs.
    std::sort(names.begin(), names.end());
    return names;
}

void CommitStagedOutputs(const std::string& directory)
{
    // The prefix is the staging name of an empty file name. A name starting with it is committed
    // under the rest, e.g. "quorin-partial-a.txt" under "a.txt".
    const std::string prefix = StagedName("");
    for (const std::string& name : FilesIn(directory))
        if (name.rfind(prefix, 0) == 0) CommitOutputFile(directory, name.substr(prefix.size()));
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, since nothing is extracted from its
    // buffer.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TestData(const std::string& relativePath) { return std::string(QUORIN_TEST_DATA) + "/" + relativePath; }

std::string ProjectFile(const std::string& relativePath)
{
    return std::string(QUORIN_PROJECT_DIR) + "/" + relativePath;
}

std::string ShippedDictionary(const std::string& file) { return ProjectFile("examples/demo/dictionaries/" + file); }

void ExpectMatchesGolden(const std::string& actual, const std::string& relativePath)
{
    const std::string path = TestData(relativePath);
    const char* update = std::getenv("QUORIN_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites. In that mode nothing is compared, so the test passes with
    // whatever was produced.
    if (update != nullptr && std::string(update) == "1") {
        WriteFile(path, actual);
        return;
    }
    // A failed ASSERT returns from this helper only, skipping the comparison.
    ASSERT_TRUE(fs::exists(path)) << "missing golden file " << path;
    EXPECT_EQ(ReadFile(path), actual) << "differs from golden file " << path;
}

std::string Gzip(const std::string& text)
{
    TempDir dir("gzip");
    WriteFile(dir.File("plain"), text);
    // The -n flag leaves the file name and time out of the header, so equal text gives equal bytes
    // on every run.
    const std::string command = "gzip -c -n '" + dir.File("plain") + "' > '" + dir.File("plain.gz") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(dir.File("plain.gz"));
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Each tab ends a cell, so "a\tb\t" gives "a", "b" and an empty last cell, and a line without
    // tabs is one cell.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::vector<std::vector<std::string>> ReadTidyTable(const std::string& path, const std::string& header)
{
    std::istringstream in(ReadFile(path));
    std::string line;
    // The first line is taken as the header. A mismatch is reported, but the rows are still read.
    std::getline(in, line);
    EXPECT_EQ(line, header) << path;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) rows.push_back(SplitTabs(line));
    return rows;
}

std::string ShippedDictionaryLines()
{
    return "Forward_Primer_Dictionary  " + ShippedDictionary("forward_primers.txt") +
           "\nReverse_Primer_Dictionary  " + ShippedDictionary("reverse_primers.txt") +
           "\nEnzyme_Dictionary          " + ShippedDictionary("enzymes.txt") + "\n";
}

std::string TextReportLines()
{
    return "Output_Directory_Root               out\n"
           "Output_Directory_Append_Date        NO\n"
           "Primer_Output_File_Name             primer_pairs.txt\n"
           "Forward_Output_File_Name            forward_by_unique.txt\n"
           "Forward_Alt_Output_File_Name        forward_by_matches.txt\n"
           "Reverse_Output_File_Name            reverse_by_unique.txt\n"
           "Reverse_Alt_Output_File_Name        reverse_by_matches.txt\n"
           "Forward_Enzyme_Fragments_File_Name  forward_pivot.txt\n"
           "Reverse_Enzyme_Fragments_File_Name  reverse_pivot.txt\n";
}
