#pragma once
// Which columns of a peak table hold what. Names are compared ignoring
// letter case, with '_' read as a blank and runs of blanks as one, so
// "Sample File Name", "sample_file_name" and "SAMPLE  FILE NAME" are one
// name. Each role accepts the names of ProfileColumnAliases; when a
// header holds several of them, the one listed first wins.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct ProfileColumnRole {
    const char* Role;                  // "sample", "enzyme", "end", "size", "area", "height", "dye"
    std::vector<const char*> Aliases;  // normalised names, the preferred first
    bool Required;                     // in a table read without a sample sheet or dye ends
};

// sample, enzyme, end and size are required; area, else height, weighs
// each peak (both absent: every peak weighs 1); dye tells the end when
// the run names the dyes' ends.
const std::vector<ProfileColumnRole>& ProfileColumnAliases();

// What the run takes from elsewhere than the table.
struct ProfileColumnNeeds {
    // A sample sheet names each sample file's sample and enzyme: the
    // sample column is then the sample file, and no enzyme column is read.
    bool SampleSheet = false;
    // The dye of a peak tells its end: a dye column is read instead of end.
    bool DyeEnds = false;
};

struct ProfileColumns {
    // The sample; with a sample sheet, the sample file the sheet names
    // (Sample File Name, else sample file, else the sample column).
    std::size_t Sample = 0;
    std::optional<std::size_t> Enzyme;  // none with a sample sheet
    std::optional<std::size_t> End;     // none with dye ends
    std::optional<std::size_t> Dye;    // only with dye ends
    std::size_t Size = 0;
    std::optional<std::size_t> Weight;  // area, else height
    std::string WeightName;             // "area" or "height"; empty without
    std::size_t Needed = 0;             // fields a row must have: the last column read, plus one
};

// The columns of `header` (its fields as split). Throws the reason as a
// std::invalid_argument when a required role has no column or its chosen
// name stands twice ("no column sample (or Sample Name, ...)").
ProfileColumns FindProfileColumns(const std::vector<std::string>& header, const ProfileColumnNeeds& needs = {});

// `name` lower-cased, '_' as a blank, blanks collapsed and trimmed.
std::string NormalisedColumnName(const std::string& name);
