/*
 * Maps a peak table's header fields to the column each role reads. FindProfileColumns normalises
 * every header name once, then looks up each role in the fixed order of ProfileColumnAliases
 * through ColumnOf. Required turns a missing role into a std::invalid_argument naming its aliases.
 * ProfileColumnNeeds decides which roles are looked up: a sample sheet swaps the sample column for
 * the sample file key and drops the enzyme, and dye ends swap the end column for the dye column.
 */
#include "app/profiles/ProfileColumns.h"

#include "util/TxtUtils.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Where the column of one role stands; nothing when no alias is present.
std::optional<std::size_t> ColumnOf(const ProfileColumnRole& role, const std::vector<std::string>& names)
{
    // Aliases are tried in list order, so a header holding both "sample" and "sample name" uses
    // "sample". Only the chosen alias is checked for a second occurrence.
    for (const char* alias : role.Aliases) {
        const auto first = std::find(names.begin(), names.end(), alias);
        if (first == names.end()) continue;
        if (std::find(first + 1, names.end(), alias) != names.end())
            throw std::invalid_argument("two columns are named " + std::string(alias));
        return static_cast<std::size_t>(first - names.begin());
    }
    return std::nullopt;
}

// Builds the list for the missing-column message, e.g. "enzyme (or restriction enzyme)", or with
// three or more aliases "end (or labelled end, labeled end, label)".
std::string AliasList(const ProfileColumnRole& role)
{
    std::string list = role.Aliases.front();
    if (role.Aliases.size() == 1) return list;
    list += " (or";
    for (std::size_t i = 1; i < role.Aliases.size(); ++i) list += (i > 1 ? ", " : " ") + std::string(role.Aliases[i]);
    return list + ")";
}

std::size_t Required(const ProfileColumnRole& role, const std::vector<std::string>& names)
{
    const std::optional<std::size_t> column = ColumnOf(role, names);
    if (!column) throw std::invalid_argument("no column " + AliasList(role));
    return *column;
}

// With a sample sheet the sample file names the row: an export that has
// both a sample name and a sample file name is matched by the file.
std::size_t SheetKeyColumn(const ProfileColumnRole& sample, const std::vector<std::string>& names)
{
    // A local role outside the alias table, so the file-name columns outrank the sample role's own
    // order, in which plain "sample" comes first.
    const ProfileColumnRole files{"sample file", {"sample file name", "sample file"}, true};
    if (const std::optional<std::size_t> column = ColumnOf(files, names)) return *column;
    return Required(sample, names);
}

}  // namespace

const std::vector<ProfileColumnRole>& ProfileColumnAliases()
{
    // Built once. FindProfileColumns addresses these roles by position, from 0 for sample to 6 for
    // dye, so the order must stay as it is.
    static const std::vector<ProfileColumnRole> roles = {
        {"sample", {"sample", "sample name", "sample file name", "sample file"}, true},
        {"enzyme", {"enzyme", "restriction enzyme"}, true},
        {"end", {"end", "labelled end", "labeled end", "label"}, true},
        {"size", {"size", "size (bp)", "size bp", "fragment size", "peak size"}, true},
        {"area", {"area", "peak area", "area in bp", "area in point"}, false},
        {"height", {"height", "peak height"}, false},
        {"dye", {"dye/sample peak", "dye"}, false},
    };
    return roles;
}

std::string NormalisedColumnName(const std::string& name)
{
    std::string normalised;
    // E.g. " Sample__File\tName " becomes "sample file name": leading blanks are dropped, each run
    // of blanks is collapsed to one, and the single trailing blank left is popped after the loop.
    for (char c : name) {
        if (c == '_' || c == '\t') c = ' ';
        if (c == ' ' && (normalised.empty() || normalised.back() == ' ')) continue;
        normalised += AsciiLower(c);
    }
    if (!normalised.empty() && normalised.back() == ' ') normalised.pop_back();
    return normalised;
}

ProfileColumns FindProfileColumns(const std::vector<std::string>& header, const ProfileColumnNeeds& needs)
{
    std::vector<std::string> names;
    names.reserve(header.size());
    for (const std::string& name : header) names.push_back(NormalisedColumnName(name));
    const std::vector<ProfileColumnRole>& roles = ProfileColumnAliases();
    ProfileColumns columns;
    columns.Sample = needs.SampleSheet ? SheetKeyColumn(roles[0], names) : Required(roles[0], names);
    if (!needs.SampleSheet) columns.Enzyme = Required(roles[1], names);
    if (needs.DyeEnds)
        columns.Dye = Required(roles[6], names);
    else
        columns.End = Required(roles[2], names);
    columns.Size = Required(roles[3], names);
    // Area is tried before height, and the first one found sets both Weight and WeightName. With
    // neither present both stay empty.
    for (std::size_t role : {std::size_t{4}, std::size_t{5}}) {
        columns.Weight = ColumnOf(roles[role], names);
        if (!columns.Weight) continue;
        columns.WeightName = roles[role].Role;
        break;
    }
    // Absent columns count as 0. E.g. sample 0, enzyme 1, end 2, size 3 and area 5 give Needed 6.
    columns.Needed = std::max({columns.Sample, columns.Enzyme.value_or(0), columns.End.value_or(0),
                               columns.Dye.value_or(0), columns.Size, columns.Weight.value_or(0)}) +
                     1;
    return columns;
}
