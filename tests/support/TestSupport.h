#pragma once
// Shared helpers of the test suites: running the built program as a user
// would, temporary directories and golden files.

#include <string>
#include <vector>

struct CommandResult {
    std::string output;  // standard output and standard error, interleaved
    int exitStatus = -1;
};

// Runs `arguments` (shell words, already quoted) with the quorin binary in
// `workingDirectory`, feeding `input` to its standard input. `environment`
// holds shell assignments for the program alone, e.g. "LC_ALL=de_DE.UTF-8".
CommandResult RunQuorin(const std::string& arguments, const std::string& workingDirectory = ".",
                        const std::string& input = "", const std::string& environment = "");

// A fresh empty directory below the test's working directory (unique, so
// tests may run in parallel), removed when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The names of the entries of `directory`, sorted.
std::vector<std::string> FilesIn(const std::string& directory);

std::string ReadFile(const std::string& path);
// Gives every staged output file in `directory` ("quorin-partial-" and its
// name) its final name, as a run does at its end: for tests that call a
// writer directly.
void CommitStagedOutputs(const std::string& directory);
void WriteFile(const std::string& path, const std::string& content);
// `text` compressed by the gzip program, as users make their files (one
// member; concatenate results for more).
std::string Gzip(const std::string& text);
// Path of a fixture below tests/data.
std::string TestData(const std::string& relativePath);
// Path of a file of the project, relative to its root (docs/parameters.md).
std::string ProjectFile(const std::string& relativePath);
// Path of a dictionary the project ships (examples/demo/dictionaries):
// "forward_primers.txt", "reverse_primers.txt" or "enzymes.txt".
std::string ShippedDictionary(const std::string& file);
// Parameter lines naming the three shipped dictionaries.
std::string ShippedDictionaryLines();
// Parameter lines of a run that writes the seven primer-pair and T-RF text
// reports into out/, without a date appended.
std::string TextReportLines();
// Compares `actual` with the golden file tests/data/<relativePath>. With
// QUORIN_UPDATE_GOLDEN=1 in the environment the golden file is rewritten.
void ExpectMatchesGolden(const std::string& actual, const std::string& relativePath);

// The cells of one line of a tab-separated table.
std::vector<std::string> SplitTabs(const std::string& line);
// The rows of a tidy table under its header line, which must be `header`.
std::vector<std::vector<std::string>> ReadTidyTable(const std::string& path, const std::string& header);
