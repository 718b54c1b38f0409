#pragma once
// A chain with one parameter of every kind, bound to the members, for the
// engine's tests.

#include "params/TxtParams.h"

#include <cstdint>
#include <string>
#include <vector>

struct TestChain {
    TestChain();
    TestChain(const TestChain&) = delete;
    TestChain& operator=(const TestChain&) = delete;

    const TxtParamDict NoLimit{{"NO", "-1"}};
    const TxtParamDict AllOrNone{{"ALL", "0"}, {"NONE", "-1"}};
    const TxtParamDict Half{{"HALF", "0.5"}};

    std::vector<std::string> Files;      // "Files", category 1, required
    std::int32_t Count = 0;              // "Count", default 4
    std::int32_t Limit = 0;              // "Limit", default -1, NO = -1
    std::int32_t Histos = 0;             // "Histos", default 0, ALL = 0, NONE = -1
    bool Flag = true;                    // "Flag", default false
    double Ratio = 0;                    // "Ratio", default 0.5, HALF = 0.5
    char Letter = 0;                     // "Letter", default 'x'
    std::string Title = "junk";          // "Title", default ""
    std::vector<std::int32_t> Numbers;   // "Numbers", NO = -1
    std::vector<double> Reals;           // "Reals"
    TxtParamChain Chain;
};

// What reading `fileText` did: "set <listing line of param>" or "default
// <listing line>" after a successful read, otherwise a short account of
// the exception ("invalid Count: x3", "unknown Bogus", "syntax <line>")
// or, for the other exceptions, their Print text.
std::string ReadOutcome(const std::string& fileText, const std::string& param);
