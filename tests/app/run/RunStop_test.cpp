/*
 * Tests that ReportStop writes a stop's message to the console, to standard error or to the
 * transcript according to the error's form, and that it returns status one. A journal records each
 * stream's writes under that stream's tag, so each expected text shows which stream got what and
 * in what order. A second test checks that a real transcript file keeps its earlier text, with the
 * stop after it, while its stream is still open.
 */
#include "app/run/RunStop.h"

#include "support/ConsoleCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// One parameter row: a test name, the stop to report, whether a transcript stream is passed, and
// the journal text expected.
struct ShownStop {
    const char* label;
    RunError error;
    bool withTranscript;
    std::string journal;
};

class ReportStopCases : public ::testing::TestWithParam<ShownStop> {};

// The journal shows each writer's text in the order it was written: the
// console (or standard error) first, then the transcript.
TEST_P(ReportStopCases, ShowsTheTextWhereItBelongsAndReturnsStatusOne)
{
    const ShownStop& c = GetParam();
    TempDir dir("report-stop");
    {
        WriteJournal journal(dir.File("journal.txt"));
        JournalBuffer consoleBuffer(journal, "<console>");
        JournalBuffer errorBuffer(journal, "<stderr>");
        JournalBuffer transcriptBuffer(journal, "<transcript>");
        std::ostream console(&consoleBuffer);
        std::ostream standardError(&errorBuffer);
        std::ostream transcript(&transcriptBuffer);
        // Without a transcript a null pointer is passed, and those rows expect only a console or
        // standard error entry.
        EXPECT_EQ(ReportStop(c.error, console, standardError, c.withTranscript ? &transcript : nullptr), 1);
    }
    // The streams and the journal are destroyed at the closing brace, so the journal file is
    // complete before it is read.
    EXPECT_EQ(ReadFile(dir.File("journal.txt")), c.journal);
}

// As a std::string, the trailer can be joined to the string literals of the expected journals with
// +.
const std::string Trailer = AbortTrailer;

// In the abort forms the message follows a newline and ends with the trailer, on the transcript as
// well when one is given. The verbatim form writes the text unchanged with no trailer. The
// lost-console form writes to standard error instead of the console.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReportStopCases,
    ::testing::Values(
        ShownStop{"abort_with_transcript", RunError("ERROR: bad pivot."), true,
                  "<console>\nERROR: bad pivot." + Trailer + "<transcript>\nERROR: bad pivot." + Trailer},
        ShownStop{"abort_before_the_transcript", RunError("ERROR: no copy."), false,
                  "<console>\nERROR: no copy." + Trailer},
        ShownStop{"verbatim", RunError("\n\nError: Could not open file p.txt.\n\n", RunError::Form::Verbatim), false,
                  "<console>\n\nError: Could not open file p.txt.\n\n"},
        ShownStop{"console_lost", RunError("ERROR: lost.", RunError::Form::AbortOnStandardError), false,
                  "<stderr>\nERROR: lost." + Trailer}),
    [](const auto& row) { return std::string(row.param.label); });

// The transcript is flushed: what it held unwritten and the stop reach the
// file even if the stream is never closed.
TEST(ReportStop, TranscriptFileKeepsEarlierTextAndTheStop)
{
    TempDir dir("report-stop-file");
    std::ofstream transcript(dir.File("screen_output.txt"));
    transcript << "Reading dictionary ...\n";
    std::ostringstream console;
    std::ostringstream standardError;
    ReportStop(RunError("ERROR: bad pivot."), console, standardError, &transcript);
    // Earlier text stays first, and the stop follows with its own leading newline.
    EXPECT_EQ(ReadFile(dir.File("screen_output.txt")), "Reading dictionary ...\n\nERROR: bad pivot." + Trailer);
}

}  // namespace
