/*
 * Checks the text each parameter exception class prints, building every one through a factory that
 * receives TestChain's Count parameter where one is needed. A second test reads a repeated
 * assignment and confirms the resulting error can be caught as the base class.
 */
#include "TestChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct PrintCase {
    const char* what;
    // Classes that take no parameter ignore the argument.
    std::function<std::unique_ptr<TxtParamExcept>(const TxtParam*)> make;
    const char* text;
};

TEST(TxtParamExceptPrint, EachClassWritesItsMessage)
{
    TestChain test;
    const TxtParam* count = test.Chain.FindParam("Count");
    // The double-assignment row prints 4 as the old value because Count still holds its registered
    // default.
    const PrintCase cases[] = {
        {"base", [](const TxtParam* p) { return std::make_unique<TxtParamExcept>(p); },
         "\n\nError: Generic TxtParam Error in parameter:\n       Count).\n\n"},
        {"duplicate", [](const TxtParam* p) { return std::make_unique<TxtParamDuplicate>(p); },
         "\n\nError: Duplicate parameter:\n       Count).\n\n"},
        {"invalid value", [](const TxtParam* p) { return std::make_unique<TxtParamInvalidValue>(p, "x3"); },
         "\n\nError: Setting parameter:\n       Count\n       to an invalid value:\n       x3.\n\n"},
        {"file not open", [](const TxtParam*) { return std::make_unique<TxtParamFileNotOpen>("runs/p.txt"); },
         "\n\nError: Could not open file runs/p.txt.\n\n"},
        {"unknown parameter", [](const TxtParam*) { return std::make_unique<TxtParamUnknownParam>("count"); },
         "\n\nError: Unknown parameter:\n       count.\n\n"},
        {"syntax with line", [](const TxtParam*) { return std::make_unique<TxtParamUnknownError>("Count=7"); },
         "\n\nError: Syntax or unknown error in parameter file. Line:\n       \"Count=7\"\n\n"},
        {"syntax without line", [](const TxtParam*) { return std::make_unique<TxtParamUnknownError>(); },
         "\n\nError: Syntax or unknown error in parameter file.\n\n"},
        {"double assignment", [](const TxtParam* p) { return std::make_unique<TxtParamDoubleAssignment<std::int32_t>>(p, 9); },
         "\n\nError: Duplicate assignment to parameter:\n       Count.\n       Old value: 4.\n       New value: 9.\n\n"},
    };
    for (const PrintCase& c : cases) {
        std::ostringstream out;
        // Print output is compared byte for byte, leading and trailing blank lines included.
        c.make(count)->Print(out);
        EXPECT_EQ(out.str(), c.text) << c.what;
    }
}

TEST(TxtParamExceptPrint, CatchableAsTheBaseClass)
{
    TestChain test;
    // The second Count assignment throws, and catching it as TxtParamExcept shows it derives from
    // the base.
    std::istringstream in("Count 1\nCount 2\n");
    EXPECT_THROW(test.Chain.ReadFromStream(in), TxtParamExcept);
}

}  // namespace
