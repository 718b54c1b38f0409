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
    const char* Role;                  // "sample", "enzyme", "end", "size", "area", "height"
    std::vector<const char*> Aliases;  // normalised names, the preferred first
    bool Required;
};

// sample, enzyme, end and size are required; area, else height, weighs
// each peak (both absent: every peak weighs 1).
const std::vector<ProfileColumnRole>& ProfileColumnAliases();

struct ProfileColumns {
    std::size_t Sample = 0;
    std::size_t Enzyme = 0;
    std::size_t End = 0;
    std::size_t Size = 0;
    std::optional<std::size_t> Weight;  // area, else height
    std::string WeightName;             // "area" or "height"; empty without
    std::size_t Needed = 0;             // fields a row must have: the last column read, plus one
};

// The columns of `header` (its fields as split). Throws the reason as a
// std::invalid_argument when a required role has no column or its chosen
// name stands twice ("no column sample (or Sample Name, ...)").
ProfileColumns FindProfileColumns(const std::vector<std::string>& header);

// `name` lower-cased, '_' as a blank, blanks collapsed and trimmed.
std::string NormalisedColumnName(const std::string& name);
