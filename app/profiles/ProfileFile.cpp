#include "app/profiles/ProfileFile.h"

#include "app/profiles/DelimitedLine.h"
#include "app/profiles/ProfileColumns.h"
#include "app/profiles/ProfileDecimal.h"
#include "util/RunError.h"
#include "util/TxtUtils.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Place {
    const std::string& File;
    std::size_t Line;
};

[[noreturn]] void Stop(const Place& place, const std::string& reason)
{
    throw ProfileLineError(place.File, place.Line, reason);
}

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t,") == std::string::npos; }

int EndOf(const std::string& text, const Place& place)
{
    const std::string end = AsciiLowered(text);
    if (end == "forward") return 0;
    if (end == "reverse") return 1;
    Stop(place, "end '" + text + "' is neither forward nor reverse");
}

std::uint64_t DecimalOf(const std::string& text, const char* what, const Place& place)
{
    const std::optional<std::uint64_t> value = ParseProfileDecimal(text);
    if (!value)
        Stop(place, std::string(what) + " '" + text +
                        "' is not a decimal number (digits with at most one '.', at most six decimals, below 10^9)");
    return *value;
}

std::vector<std::string> Fields(const std::string& line, char separator, const Place& place)
{
    std::optional<std::vector<std::string>> fields = SplitFields(line, separator);
    if (!fields) Stop(place, "a quoted field does not end where its field ends");
    return std::move(*fields);
}

// The rows of one file, grouped into its profiles.
class FileRows {
public:
    FileRows(const std::string& fileName, ObservedProfiles& profiles,
             std::unordered_map<std::string, std::uint64_t>& sampleAreas)
        : file_(fileName), profiles_(profiles), sampleAreas_(sampleAreas)
    {
    }

    void Header(std::string line, std::size_t lineNumber)
    {
        if (line.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) line.erase(0, ByteOrderMark.size());
        const Place place{file_, lineNumber};
        const std::optional<char> separator = DetectSeparator(line);
        if (!separator) Stop(place, "the header line names no columns separated by tabs or commas");
        separator_ = *separator;
        try {
            columns_ = FindProfileColumns(Fields(line, separator_, place));
        } catch (const std::invalid_argument& missing) {
            Stop(place, missing.what());
        }
        hasHeader_ = true;
    }

    void Row(const std::string& line, std::size_t lineNumber)
    {
        const Place place{file_, lineNumber};
        const std::vector<std::string> fields = Fields(line, separator_, place);
        if (fields.size() < columns_.Needed)
            Stop(place, std::to_string(fields.size()) + " fields, but the columns read need " +
                            std::to_string(columns_.Needed));
        const std::string& sample = fields[columns_.Sample];
        const std::string& enzyme = fields[columns_.Enzyme];
        if (sample.empty()) Stop(place, "the sample is empty");
        if (enzyme.empty()) Stop(place, "the enzyme is empty");
        // A quoted tab or line break would split the rows of the tidy tables.
        if (sample.find_first_of("\t\r\n") != std::string::npos) Stop(place, "the sample holds a tab");
        const int end = EndOf(fields[columns_.End], place);
        ObservedPeak peak;
        peak.Size = static_cast<std::int64_t>(DecimalOf(fields[columns_.Size], "size", place));
        peak.Area = columns_.Weight ? DecimalOf(fields[*columns_.Weight], columns_.WeightName.c_str(), place)
                                    : static_cast<std::uint64_t>(MillionthsPerUnit);
        peak.Line = lineNumber;
        AddToSampleArea(sample, peak.Area, place);
        ObservedProfile& profile = ProfileOf(sample, enzyme, end, lineNumber);
        profile.Peaks.push_back(peak);
        profile.TotalArea += peak.Area;
    }

    bool HasHeader() const { return hasHeader_; }

private:
    void AddToSampleArea(const std::string& sample, std::uint64_t area, const Place& place)
    {
        std::uint64_t& total = sampleAreas_[sample];
        if (total > std::numeric_limits<std::uint64_t>::max() / 2 - area)
            Stop(place, "the areas of sample " + sample + " add up beyond what can be counted exactly");
        total += area;
    }

    ObservedProfile& ProfileOf(const std::string& sample, const std::string& enzyme, int end, std::size_t line)
    {
        const auto key = std::make_tuple(sample, AsciiLowered(enzyme), end);
        const auto [entry, added] = indices_.try_emplace(key, profiles_.Profiles.size());
        if (added) {
            ObservedProfile profile;
            profile.Sample = sample;
            profile.Enzyme = enzyme;
            profile.End = end;
            profile.File = file_;
            profile.Line = line;
            profiles_.Profiles.push_back(std::move(profile));
        }
        return profiles_.Profiles[entry->second];
    }

    const std::string& file_;
    ObservedProfiles& profiles_;
    std::unordered_map<std::string, std::uint64_t>& sampleAreas_;
    char separator_ = '\t';
    ProfileColumns columns_;
    bool hasHeader_ = false;
    std::map<std::tuple<std::string, std::string, int>, std::size_t> indices_;
};

}  // namespace

RunError ProfileLineError(const std::string& fileName, std::size_t line, const std::string& reason)
{
    return RunError("ERROR: Observed profile file " + fileName + ", line " + std::to_string(line) + ": " + reason +
                    ".");
}

void ProfileFileReader::Read(std::istream& in, const std::string& fileName)
{
    FileRows rows(fileName, profiles_, sampleAreas_);
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!rows.HasHeader()) {
            if (line.find_first_not_of(" \t") != std::string::npos) rows.Header(line, lineNumber);
        } else if (!IsBlankLine(line)) {
            rows.Row(line, lineNumber);
        }
    }
    if (in.bad()) throw RunError("ERROR: Observed profile file " + fileName + " could not be read to its end.");
    if (!rows.HasHeader()) throw RunError("ERROR: Observed profile file " + fileName + " has no header line.");
}

void ProfileFileReader::ReadFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open())
        throw RunError("ERROR: Observed profile file " + fileName + " could not be opened: " + std::strerror(errno) +
                       ".");
    Read(in, fileName);
}

ObservedProfiles ReadObservedProfileFiles(const std::vector<std::string>& fileNames)
{
    ProfileFileReader reader;
    for (const std::string& name : fileNames) reader.ReadFile(name);
    return reader.Take();
}
