/*
 * Tests the console helpers: the framed program title against a golden file and its width rule,
 * the usage stop, taking the parameter file name from argv or a prompt, the dictionary warnings in
 * stream and console forms, and the key-wait messages. Tests swap cin or cout for string buffers
 * through StreamRedirect, whose destructor restores them, so each check sees exactly what was read
 * and written.
 */
#include "util/ConsoleUtils.h"

#include "support/ConsoleCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string TitleBox(const std::string& nameText, const std::string& titleLine)
{
    std::ostringstream out;
    ProgramTitle(out, nameText, titleLine);
    return out.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, and a final line without one is still kept.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ProgramTitle, BoxOfTheProgram)
{
    ExpectMatchesGolden(TitleBox(ProgramDescriptiveName, ProgramTitleLine), "util/title_box.txt");
}

TEST(ProgramTitle, EveryBoxLineIsFiftySixColumnsWide)
{
    // Both texts are 44 characters, and the box is 12 columns wider than the longer one: 44 + 12 =
    // 56.
    EXPECT_EQ(std::string(ProgramTitleLine).size(), 44u);
    EXPECT_EQ(std::string(ProgramDescriptiveName).size(), 44u);
    int boxLines = 0;
    for (const std::string& line : Lines(TitleBox(ProgramDescriptiveName, ProgramTitleLine))) {
        // Blank lines and the text after the box do not start with a star and are skipped.
        if (line.empty() || line[0] != '*') continue;
        EXPECT_EQ(line.size(), 56u) << line;
        ++boxLines;
    }
    EXPECT_EQ(boxLines, 8);  // three rows of stars, five framed lines
}

// Texts of different lengths: the box takes the longer one, the shorter
// line is not padded.
TEST(ProgramTitle, WidthFollowsTheLongerText)
{
    // With lengths 2 and 4 the width is 4 + 12 = 16: a star, five spaces, the text, five spaces
    // and a star. So "ab" gives a 14-column line.
    const std::string box = TitleBox("ab", "abcd");
    const std::string stars(16, '*');
    const std::string blank = "*" + std::string(14, ' ') + "*\n";
    // Only the part before the "Developed by:" block is compared, then the closing star row that
    // ends the whole output.
    EXPECT_EQ(box.substr(0, box.find("\n\nDeveloped by:\n")),
              "\n\n" + stars + "\n" + blank + "*     ab     *\n" + blank + "*     abcd     *\n" + blank + stars + "\n");
    EXPECT_EQ(box.substr(box.size() - stars.size() - 2), stars + "\n\n");
}

std::string UsageText(const std::string& programName)
{
    return "\nERROR: invalid command line syntax.\n\nProper usage is: " + programName +
           " \"parameter_file_name\"\n\nwhere \"parameter_file_name\" specifies name of the file with\n"
           "specified parameters (please, see Quorin_params.txt for example).\n\n";
}

// Each row gives a program path as argv[0] and the name the usage text is expected to show.
struct ProgramNameCase {
    const char* label;
    const char* argv0;
    const char* shown;
};

class Usage : public ::testing::TestWithParam<ProgramNameCase> {};

// Only a path with backslashes loses its directory part. The stop carries
// the whole text; nothing reaches the console before the driver shows it.
TEST_P(Usage, StopCarriesTheProgramName)
{
    const ProgramNameCase& c = GetParam();
    std::ostringstream console;
    StreamRedirect redirect(std::cout, console.rdbuf());
    // Three entries make argc 3, which the expected usage stop shows is more than the program
    // accepts.
    const char* argv[] = {c.argv0, "a.txt", "b.txt"};
    try {
        ObtainParameterFileName(3, argv, "Quorin_params.txt");
        ADD_FAILURE() << "no stop";
    } catch (const RunError& error) {
        EXPECT_EQ(error.Shape(), RunError::Form::Verbatim);
        EXPECT_EQ(error.Text(), UsageText(c.shown));
    }
    EXPECT_EQ(console.str(), "");
}

// The name is cut after the last backslash only. A slash does not split it, so "tools\x/quorin"
// shows "x/quorin", and a trailing backslash leaves an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, Usage,
    ::testing::Values(ProgramNameCase{"bare", "quorin", "quorin"},
                      ProgramNameCase{"windows_path", "C:\\Tools\\bin\\quorin.exe", "quorin.exe"},
                      ProgramNameCase{"unix_path", "/usr/local/bin/quorin", "/usr/local/bin/quorin"},
                      ProgramNameCase{"mixed_path", "tools\\x/quorin", "x/quorin"},
                      ProgramNameCase{"trailing_backslash", "tools\\", ""}),
    [](const auto& row) { return std::string(row.param.label); });

struct PromptCase {
    const char* label;
    std::vector<const char*> argv;
    std::string input;
    std::string fileName;
    bool interactive;
    std::string console;
};

class ParameterFileName : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ParameterFileName, FromTheCommandLineOrThePrompt)
{
    const PromptCase& c = GetParam();
    std::istringstream input(c.input);
    std::ostringstream console;
    StreamRedirect inputRedirect(std::cin, input.rdbuf());
    StreamRedirect consoleRedirect(std::cout, console.rdbuf());
    const ParameterFileChoice choice =
        ObtainParameterFileName(static_cast<int>(c.argv.size()), c.argv.data(), "Quorin_params.txt");
    EXPECT_EQ(choice.FileName, c.fileName);
    EXPECT_EQ(choice.Interactive, c.interactive);
    EXPECT_EQ(console.str(), c.console);
}

const std::string Prompt = "\nEnter name of the parameters file: \n\n";

// A typed name is its first word after blanks and tabs, e.g. " \t p.txt rest" gives "p.txt". Empty
// input still prompts and yields an empty name. A command-line argument is kept whole with its
// space, and no prompt is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterFileName,
    ::testing::Values(PromptCase{"argument", {"quorin", "my params.txt"}, "typed.txt\n", "my params.txt", false, ""},
                      PromptCase{"prompt", {"quorin"}, "params.txt\n", "params.txt", true, Prompt},
                      PromptCase{"prompt_first_word_only", {"quorin"}, "my params.txt\n", "my", true, Prompt},
                      PromptCase{"prompt_leading_blanks", {"quorin"}, " \t p.txt rest\n", "p.txt", true, Prompt},
                      PromptCase{"prompt_no_answer", {"quorin"}, "", "", true, Prompt}),
    [](const auto& row) { return std::string(row.param.label); });

struct MessageCase {
    const char* label;
    // Both fields call the same message: one with an explicit stream, one without.
    std::function<void(std::ostream&)> toStream;
    std::function<void()> toConsole;
    const char* text;
};

class DictionaryMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DictionaryMessage, StreamFormWritesOnlyToTheStream)
{
    std::ostringstream console;
    std::ostringstream transcript;
    {
        StreamRedirect redirect(std::cout, console.rdbuf());
        // The redirect ends with the block, so cout is restored before the checks run.
        GetParam().toStream(transcript);
    }
    EXPECT_EQ(transcript.str(), GetParam().text);
    EXPECT_EQ(console.str(), "");
}

TEST_P(DictionaryMessage, ConsoleFormWritesTheSameToTheConsole)
{
    std::ostringstream console;
    {
        StreamRedirect redirect(std::cout, console.rdbuf());
        GetParam().toConsole();
    }
    EXPECT_EQ(console.str(), GetParam().text);
}

// Each row gives the stream form, the console form and the one text both must produce.
INSTANTIATE_TEST_SUITE_P(
    Messages, DictionaryMessage,
    ::testing::Values(
        MessageCase{"duplicate", [](std::ostream& s) { ConsoleMessage_DuplicatePattern(s, "EcoRI"); },
                    [] { ConsoleMessage_DuplicatePattern("EcoRI"); },
                    "\n*****     WARNING: duplicate pattern with name: EcoRI (ignoring second definition)\n"},
        MessageCase{"ambiguous", [](std::ostream& s) { ConsoleMessage_AmbiguousPattern(s, "27F"); },
                    [] { ConsoleMessage_AmbiguousPattern("27F"); },
                    "\n*****     ERROR: ambiguous pattern: 27F (two different definitions with the same name)\n"},
        MessageCase{"equal", [](std::ostream& s) { ConsoleMessage_EqualPattern(s, "G^AATTC", "EcoRI", "Eco2"); },
                    [] { ConsoleMessage_EqualPattern("G^AATTC", "EcoRI", "Eco2"); },
                    "\n*****     WARNING: pattern: G^AATTC with name: Eco2 already exists with name: EcoRI "
                    "(ignoring second definition)\n"}),
    [](const auto& row) { return std::string(row.param.label); });

struct KeyWaitCase {
    const char* label;
    bool interactive;
    const char* console;
};

class KeyWait : public ::testing::TestWithParam<KeyWaitCase> {};

// Neither form reads the keyboard, so a batch run never blocks.
TEST_P(KeyWait, OnlyAnInteractiveRunIsToldToPressAKey)
{
    // Pending keyboard input lets the test see whether either call read from cin.
    std::istringstream keyboard("x\n");
    std::ostringstream console;
    StreamRedirect inputRedirect(std::cin, keyboard.rdbuf());
    StreamRedirect consoleRedirect(std::cout, console.rdbuf());
    // Together the two calls may print the prompt once, and only when interactive is true.
    WaitAnyKeyWithMessage(GetParam().interactive);
    WaitAnyKey();
    EXPECT_EQ(console.str(), GetParam().console);
    // A position still at 0 means neither call consumed a character.
    EXPECT_EQ(keyboard.tellg(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyWait,
                         ::testing::Values(KeyWaitCase{"batch", false, ""},
                                           KeyWaitCase{"interactive", true, "Press any key to continue...\n"}),
                         [](const auto& row) { return std::string(row.param.label); });

}  // namespace
