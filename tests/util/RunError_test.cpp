#include "util/RunError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Trailer = AbortTrailer;

struct StopFormCase {
    const char* label;
    RunError error;
    std::string text;  // what the user sees
};

class StopForm : public ::testing::TestWithParam<StopFormCase> {};

// The bare message stays what() for the catchers; the layout and the
// trailer belong to the text shown.
TEST_P(StopForm, TextIsTheMessageInItsLayout)
{
    EXPECT_EQ(GetParam().error.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StopForm,
    ::testing::Values(StopFormCase{"abort", RunError("ERROR: bad pivot."), "\nERROR: bad pivot." + Trailer},
                      StopFormCase{"two_line_abort", RunError("ERROR: first.\ndetail."),
                                   "\nERROR: first.\ndetail." + Trailer},
                      StopFormCase{"verbatim", RunError("\n\nError: Unknown parameter:\n", RunError::Form::Verbatim),
                                   "\n\nError: Unknown parameter:\n"},
                      StopFormCase{"standard_error", RunError("ERROR: lost.", RunError::Form::AbortOnStandardError),
                                   "\nERROR: lost." + Trailer}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
