#pragma once
// The known members of mock-community samples, as
// Observed_Calibration_File lists them: a tab-separated file with a
// header naming the columns `sample` and `sequence_id`, one line per
// member of a sample (its sequence id in the run's DNA files).

#include <cstddef>
#include <string>
#include <vector>

struct CalibrationMember {
    std::string Sample;
    std::string SequenceId;
    std::size_t Line = 0;  // 1-based, in the calibration file
};

// In file order. Throws a RunError naming the file and line: a missing
// column, an empty cell, a member listed twice for one sample, no member.
std::vector<CalibrationMember> ReadCalibrationFile(const std::string& fileName);

// The samples of `members`, each once, in the order first listed.
std::vector<std::string> CalibrationSamples(const std::vector<CalibrationMember>& members);
