/*
 * Tests the output-file helpers: opening for append or truncation from a directory and a name, the
 * stop when a file or directory cannot be made, creating and removing directories, copying a
 * parameter file into a log directory, and splitting and building file names. Parameterised tables
 * drive most checks, each case in its own TempDir so rows share nothing. StopMessage turns a
 * RunError into its text for comparison.
 */
#include "util/FileName.h"

#include "CaseName.h"
#include "support/TestSupport.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>

namespace fs = boost::filesystem;

namespace {

// The message of the RunError that `action` throws; empty when none.
template <typename Action>
std::string StopMessage(Action action)
{
    // Returning the text rather than asserting lets a call that does not stop compare as an empty
    // message.
    try {
        action();
    } catch (const RunError& error) {
        return error.what();
    }
    return std::string();
}

using OpenFunction = void (*)(std::ofstream&, const std::string&, const std::string&, bool);

class OptionalOutput : public ::testing::TestWithParam<const char*> {};

// An empty file name means the output is not wanted, wherever it would go.
TEST_P(OptionalOutput, EmptyNameLeavesTheStreamClosed)
{
    // Both opening functions share one signature, so each directory row is checked in both modes.
    for (OpenFunction open : {&OpenFileTrunc, &OpenFile}) {
        std::ofstream out;
        open(out, GetParam(), "", false);
        EXPECT_FALSE(out.is_open());
        // Writing to the closed stream only sets its error state and writes nowhere.
        out << "lost";
    }
}

// The missing directory gives no stop here, unlike a named file in OpenFailure, because an empty
// name opens nothing. CaseName gives "0_", "1__" and "2_no_such_directory".
INSTANTIATE_TEST_SUITE_P(Directories, OptionalOutput, ::testing::Values("", ".", "no/such/directory"),
    [](const auto& row) { return CaseName(row.index, row.param); });

struct ModeCase {
    const char* label;
    OpenFunction open;
    const char* content;
};

class OpenMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(OpenMode, AppendsOrEmptiesAnExistingFile)
{
    TempDir dir("mode");
    // The file exists before opening, so the expected content tells append ("old\nnew\n") from
    // truncate ("new\n").
    WriteFile(dir.File("out.txt"), "old\n");
    {
        std::ofstream out;
        GetParam().open(out, dir.Path(), "out.txt", false);
        out << "new\n";
    }
    EXPECT_EQ(ReadFile(dir.File("out.txt")), GetParam().content);
}

TEST_P(OpenMode, CreatesAMissingFile)
{
    TempDir dir("create");
    {
        std::ofstream out;
        GetParam().open(out, dir.Path(), "fresh.txt", false);
        out << "new\n";
    }
    EXPECT_EQ(ReadFile(dir.File("fresh.txt")), "new\n");
}

// Reusing a stream that is still open must move it to the new file, not
// leave the output in the old one.
TEST_P(OpenMode, ReopensAStreamThatIsStillOpen)
{
    TempDir dir("reopen");
    {
        std::ofstream out;
        GetParam().open(out, dir.Path(), "first.txt", false);
        out << "1";
        // The block's end closes only second.txt, so first.txt can hold "1" only if this reopen
        // closed it.
        GetParam().open(out, dir.Path(), "second.txt", false);
        out << "2";
    }
    EXPECT_EQ(ReadFile(dir.File("first.txt")), "1");
    EXPECT_EQ(ReadFile(dir.File("second.txt")), "2");
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenMode,
                         ::testing::Values(ModeCase{"append", &OpenFile, "old\nnew\n"},
                                           ModeCase{"truncate", &OpenFileTrunc, "new\n"}),
                         [](const auto& row) { return std::string(row.param.label); });

struct JoinCase {
    const char* label;
    std::string directorySuffix;  // after the temporary directory; "-" for an empty directory
    std::string name;             // "@" stands for the temporary directory
    std::string created;          // below the temporary directory
};

class OutputPath : public ::testing::TestWithParam<JoinCase> {};

TEST_P(OutputPath, JoinsDirectoryAndName)
{
    const JoinCase& c = GetParam();
    TempDir dir("join");
    fs::create_directory(dir.File("sub"));
    // For no_directory the directory is empty and the name is the absolute path of a.txt, so the
    // name alone is used.
    const std::string directory = c.directorySuffix == "-" ? "" : dir.Path() + c.directorySuffix;
    std::string name = c.name;
    if (name[0] == '@') name = dir.Path() + name.substr(1);
    {
        std::ofstream out;
        OpenFileTrunc(out, directory, name, false);
        ASSERT_TRUE(out.is_open());
        out << "x";
    }
    EXPECT_EQ(ReadFile(dir.File(c.created)), "x");
}

// Every row expects exactly one separator between directory and name. A trailing slash on the
// directory or a leading one on the name is not doubled, and "/a.txt" lands under the directory,
// not at the root.
INSTANTIATE_TEST_SUITE_P(Cases, OutputPath,
                         ::testing::Values(JoinCase{"plain", "", "a.txt", "a.txt"},
                                           JoinCase{"trailing_slash", "/", "a.txt", "a.txt"},
                                           JoinCase{"leading_slash", "", "/a.txt", "a.txt"},
                                           JoinCase{"subdirectory", "", "sub/a.txt", "sub/a.txt"},
                                           JoinCase{"nested_directory", "/sub/", "a.txt", "sub/a.txt"},
                                           JoinCase{"no_directory", "-", "@/a.txt", "a.txt"}),
                         [](const auto& row) { return std::string(row.param.label); });

class OpenFailure : public ::testing::TestWithParam<OpenFunction> {};

// The message names the file as the parameter file gave it, without the
// results directory in front.
TEST_P(OpenFailure, MissingDirectoryStopsWithTheBareName)
{
    TempDir dir("missing");
    // no/such does not exist below the fresh directory, so opening fails in both modes.
    const std::string directory = dir.File("no/such");
    const OpenFunction open = GetParam();
    std::ofstream out;
    EXPECT_EQ(StopMessage([&] { open(out, directory, "a.txt", false); }), "ERROR: File \"a.txt\" could not be opened.");
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenFailure, ::testing::Values(&OpenFile, &OpenFileTrunc),
                         [](const auto& row) { return row.index == 0 ? "append" : "truncate"; });

// Only the call that made the directory says so: a stopped set-up removes
// what it made and nothing that was there before.
TEST(CreateDirectory, NewAndExistingDirectoriesAreAccepted)
{
    TempDir dir("mkdir");
    EXPECT_TRUE(CreateDirectory(dir.File("results")));
    EXPECT_TRUE(fs::is_directory(dir.File("results")));
    WriteFile(dir.File("results/kept.txt"), "kept");
    // An existing directory, with or without a trailing slash, gives false and keeps its content.
    // An empty path gives false too.
    EXPECT_FALSE(CreateDirectory(dir.File("results")));
    EXPECT_FALSE(CreateDirectory(dir.File("results/")));
    EXPECT_EQ(ReadFile(dir.File("results/kept.txt")), "kept");
    EXPECT_FALSE(CreateDirectory(""));
}

struct DirectoryFailure {
    const char* path;
    const char* reason;
};

class CreateDirectoryFailure : public ::testing::TestWithParam<DirectoryFailure> {};

// The first line is the one users know; the second names the directory
// and what the system said.
TEST_P(CreateDirectoryFailure, StopNamesTheDirectoryAndTheReason)
{
    TempDir dir("mkdir_fail");
    WriteFile(dir.File("plain_file"), "");
    // Each row makes the failure differently: a missing parent, a plain file in the way, or a
    // plain file used as a parent.
    const std::string path = dir.File(GetParam().path);
    EXPECT_EQ(StopMessage([&] { CreateDirectory(path); }),
              "FileSystem ERROR: output directory cannot be created.\nDirectory \"" + path + "\": " +
                  GetParam().reason + ".");
}

// The reasons are the system's error texts for those three cases, appended after the quoted path.
INSTANTIATE_TEST_SUITE_P(Paths, CreateDirectoryFailure,
                         ::testing::Values(DirectoryFailure{"missing_parent/results", "No such file or directory"},
                                           DirectoryFailure{"plain_file", "File exists"},
                                           DirectoryFailure{"plain_file/results", "Not a directory"}),
    [](const auto& row) { return CaseName(row.index, row.param.path); });

TEST(RemoveDirectoryTree, RemovesTheDirectoryWithItsContentAndIgnoresAMissingOne)
{
    TempDir dir("rmtree");
    fs::create_directories(dir.File("results/log"));
    WriteFile(dir.File("results/log/p.txt"), "copy");
    // The tree goes with its nested files. The second call on the now missing path must neither
    // throw nor touch the parent.
    RemoveDirectoryTree(dir.File("results"));
    EXPECT_FALSE(fs::exists(dir.File("results")));
    RemoveDirectoryTree(dir.File("results"));
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST(WriteCopyIntoDirectory, WritesUnderTheBareNameAndNeverOverwrites)
{
    TempDir dir("copy");
    fs::create_directory(dir.File("log"));
    // The eight bytes include a NUL, a CR and a LF, and are expected back unchanged.
    EXPECT_TRUE(WriteCopyIntoDirectory(dir.File("params.txt"), std::string("first\0\r\n", 8), dir.File("log")));
    EXPECT_EQ(ReadFile(dir.File("log/params.txt")), std::string("first\0\r\n", 8));

    // An existing copy makes the call return false and keeps its bytes.
    EXPECT_FALSE(WriteCopyIntoDirectory(dir.File("params.txt"), "second", dir.File("log")));
    EXPECT_EQ(ReadFile(dir.File("log/params.txt")), std::string("first\0\r\n", 8));

    // Only the last path component names the copy, so /dev/fd/63 becomes log/63. An empty text
    // still makes a file.
    EXPECT_TRUE(WriteCopyIntoDirectory("/dev/fd/63", "", dir.File("log")));
    EXPECT_EQ(ReadFile(dir.File("log/63")), "");
    // A missing target directory gives false rather than a stop.
    EXPECT_FALSE(WriteCopyIntoDirectory(dir.File("params.txt"), "first", dir.File("no_log")));
}

struct SplitCase {
    const char* label;
    std::string name;
    std::string base;
    std::string extension;
};

class SplitFileName : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFileName, AtTheLastDot)
{
    const SplitCase& c = GetParam();
    // Both outputs start stale, so each row also shows they are overwritten, even with empty
    // strings.
    std::string base = "stale";
    std::string extension = "stale";
    ExtractFromFileName(c.name, base, extension);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(extension, c.extension);
}

// Rows split at the last dot, keeping the dot in the extension. No dot gives an empty extension, a
// leading dot an empty base, and slashes are ignored, so "run.v2/accepted" splits after "run". For
// "a." and 300 letters, the expected extension is the dot and 255 letters (256 characters), and
// the other 45 letters are expected at the end of the base.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitFileName,
    ::testing::Values(SplitCase{"fasta", "sequences.fasta", "sequences", ".fasta"},
                      SplitCase{"no_dot", "sequences", "sequences", ""},
                      SplitCase{"two_dots", "a.b.fas", "a.b", ".fas"},
                      SplitCase{"only_extension", ".fas", "", ".fas"},
                      SplitCase{"trailing_dot", "acc.", "acc", "."},
                      SplitCase{"empty", "", "", ""},
                      SplitCase{"dot_in_directory", "run.v2/accepted", "run", ".v2/accepted"},
                      SplitCase{"long_extension", "a." + std::string(300, 'e'), "a" + std::string(45, 'e'),
                                "." + std::string(255, 'e')}),
    [](const auto& row) { return std::string(row.param.label); });

struct BuildCase {
    const char* label;
    std::string base;
    std::string partOne;
    std::string partTwo;
    std::string extension;
    std::string result;
};

class JoinFileName : public ::testing::TestWithParam<BuildCase> {};

TEST_P(JoinFileName, FromBasePartsAndExtension)
{
    const BuildCase& c = GetParam();
    std::string result = "stale";
    // result starts stale, so it must be replaced, not appended to.
    BuildFileName(result, c.base, c.partOne, c.partTwo, c.extension);
    EXPECT_EQ(result, c.result);
}

// Each non-empty part is added with an underscore before it and the extension goes last as given,
// so an empty base still starts with "_F1".
INSTANTIATE_TEST_SUITE_P(Cases, JoinFileName,
                         ::testing::Values(BuildCase{"both_parts", "acc", "F1", "R7", ".fas", "acc_F1_R7.fas"},
                                           BuildCase{"no_parts", "acc", "", "", ".fas", "acc.fas"},
                                           BuildCase{"first_part", "acc", "F1", "", ".fas", "acc_F1.fas"},
                                           BuildCase{"second_part", "acc", "", "R7", ".fas", "acc_R7.fas"},
                                           BuildCase{"no_extension", "acc", "F1", "R7", "", "acc_F1_R7"},
                                           BuildCase{"empty_base", "", "F1", "R7", ".fas", "_F1_R7.fas"}),
                         [](const auto& row) { return std::string(row.param.label); });

}  // namespace
