/*
 * Reads peak tables line by line into ObservedProfiles. ProfileFileReader::Read makes one FileRows
 * per file and hands it the first non-blank line as the header, which fixes the separator and the
 * columns; every later non-blank line is a peak row. FileRows resolves each row's end, sample and
 * enzyme, parses size and weight, and appends the peak to a profile keyed by sample, lower-cased
 * enzyme and end. Profiles and each sample's area total accumulate in the reader across files,
 * while the profile index and the skip counts belong to one file.
 */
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
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Holds a reference to the file name, so a Place must not outlive that string.
struct Place {
    const std::string& File;
    std::size_t Line;
};

[[noreturn]] void Stop(const Place& place, const std::string& reason)
{
    throw ProfileLineError(place.File, place.Line, reason);
}

// Commas count as blank, so a row of empty comma-separated cells is skipped like an empty line.
bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t,") == std::string::npos; }

int EndOf(const std::string& text, const Place& place)
{
    const std::string end = AsciiLowered(text);
    if (end == "forward") return 0;
    if (end == "reverse") return 1;
    // Stop is noreturn, so no value is needed after it.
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
    FileRows(const std::string& fileName, const ProfileReadOptions& options, ObservedProfiles& profiles,
             std::unordered_map<std::string, std::uint64_t>& sampleAreas)
        : file_(fileName), options_(options), profiles_(profiles), sampleAreas_(sampleAreas)
    {
        skipped_.File = fileName;
    }

    void Header(std::string line, std::size_t lineNumber)
    {
        // Only the header line, the first non-blank line, is checked for the byte order mark.
        if (line.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) line.erase(0, ByteOrderMark.size());
        const Place place{file_, lineNumber};
        const std::optional<char> separator = DetectSeparator(line);
        if (!separator) Stop(place, "the header line names no columns separated by tabs or commas");
        separator_ = *separator;
        try {
            const ProfileColumnNeeds needs{options_.Sheet != nullptr, !options_.DyeEnds.empty()};
            columns_ = FindProfileColumns(Fields(line, separator_, place), needs);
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
        // The dye test comes before the size test, so a size-standard row with an empty size
        // counts as another dye, not as unsized.
        std::optional<int> end = EndOfRow(fields, place);
        if (!end) {
            ++skipped_.OtherDyes;
            return;
        }
        if (fields[columns_.Size].empty()) {
            ++skipped_.Unsized;
            return;
        }
        const auto [sample, enzyme] = SampleAndEnzyme(fields, place);
        ObservedPeak peak;
        peak.Size = static_cast<std::int64_t>(DecimalOf(fields[columns_.Size], "size", place));
        peak.Area = columns_.Weight ? DecimalOf(fields[*columns_.Weight], columns_.WeightName.c_str(), place)
                                    : static_cast<std::uint64_t>(MillionthsPerUnit);
        peak.Line = lineNumber;
        // The sample's total is checked before the peak joins its profile, so a peak that would
        // exceed the limit is never added.
        AddToSampleArea(sample, peak.Area, place);
        ObservedProfile& profile = ProfileOf(sample, enzyme, *end, lineNumber);
        profile.Peaks.push_back(peak);
        profile.TotalArea += peak.Area;
    }

    bool HasHeader() const { return hasHeader_; }
    const SkippedPeaks& Skipped() const { return skipped_; }

private:
    // Nothing for a peak of a dye that labels no end.
    std::optional<int> EndOfRow(const std::vector<std::string>& fields, const Place& place) const
    {
        if (!columns_.Dye) return EndOf(fields[*columns_.End], place);
        const auto end = options_.DyeEnds.find(DyeOfCell(fields[*columns_.Dye]));
        if (end == options_.DyeEnds.end()) return std::nullopt;
        return end->second;
    }

    std::pair<std::string, std::string> SampleAndEnzyme(const std::vector<std::string>& fields,
                                                        const Place& place) const
    {
        const std::string& sample = fields[columns_.Sample];
        if (options_.Sheet != nullptr) {
            if (sample.empty()) Stop(place, "the sample file is empty");
            const SampleSheetEntry* entry = options_.Sheet->Find(sample);
            if (entry == nullptr)
                Stop(place, "sample file " + sample + " is not in the sample sheet " + options_.Sheet->File);
            return {entry->Sample, entry->Enzyme};
        }
        const std::string& enzyme = fields[*columns_.Enzyme];
        if (sample.empty()) Stop(place, "the sample is empty");
        if (enzyme.empty()) Stop(place, "the enzyme is empty");
        // A quoted tab or line break would split the rows of the tidy tables.
        if (sample.find_first_of("\t\r\n") != std::string::npos) Stop(place, "the sample holds a tab");
        return {sample, enzyme};
    }

    void AddToSampleArea(const std::string& sample, std::uint64_t area, const Place& place)
    {
        std::uint64_t& total = sampleAreas_[sample];
        // Keeps each sample's total at most half the uint64 range. An area stays below 10^15, so
        // the subtraction cannot wrap.
        if (total > std::numeric_limits<std::uint64_t>::max() / 2 - area)
            Stop(place, "the areas of sample " + sample + " add up beyond what can be counted exactly");
        total += area;
    }

    ObservedProfile& ProfileOf(const std::string& sample, const std::string& enzyme, int end, std::size_t line)
    {
        // The enzyme is compared case-insensitively: "HhaI" and "HHAI" rows fill one profile,
        // which keeps the spelling and line of its first row.
        const auto key = std::make_tuple(sample, AsciiLowered(enzyme), end);
        // Stores an index rather than a reference, since push_back may move the profiles. indices_
        // lives per file, so the same sample, enzyme and end in two files form two profiles.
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
    const ProfileReadOptions& options_;
    ObservedProfiles& profiles_;
    std::unordered_map<std::string, std::uint64_t>& sampleAreas_;
    char separator_ = '\t';
    ProfileColumns columns_;
    bool hasHeader_ = false;
    SkippedPeaks skipped_;
    std::map<std::tuple<std::string, std::string, int>, std::size_t> indices_;
};

}  // namespace

RunError ProfileLineError(const std::string& fileName, std::size_t line, const std::string& reason)
{
    return RunError("ERROR: Observed profile file " + fileName + ", line " + std::to_string(line) + ": " + reason +
                    ".");
}

std::string SkippedPeaksNote(const SkippedPeaks& skipped)
{
    std::string counts;
    // E.g. Unsized 1 and OtherDyes 64 give "1 unsized peak and 64 peaks of other dyes".
    if (skipped.Unsized > 0)
        counts = std::to_string(skipped.Unsized) + (skipped.Unsized == 1 ? " unsized peak" : " unsized peaks");
    if (skipped.OtherDyes > 0)
        counts += (counts.empty() ? "" : " and ") + std::to_string(skipped.OtherDyes) +
                  (skipped.OtherDyes == 1 ? " peak of other dyes" : " peaks of other dyes");
    return "Note: " + skipped.File + ": " + counts + " skipped.";
}

void ProfileFileReader::Read(std::istream& in, const std::string& fileName)
{
    FileRows rows(fileName, options_, profiles_, sampleAreas_);
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The stream is opened in binary mode, so a CR LF line keeps its CR until it is removed
        // here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!rows.HasHeader()) {
            // Before the header, only blanks and tabs make a line blank, so a line of commas would
            // be read as the header.
            if (line.find_first_not_of(" \t") != std::string::npos) rows.Header(line, lineNumber);
        } else if (!IsBlankLine(line)) {
            rows.Row(line, lineNumber);
        }
    }
    // Only bad() stops here: reaching the end of the file sets eof and fail, which are expected.
    if (in.bad()) throw RunError("ERROR: Observed profile file " + fileName + " could not be read to its end.");
    if (!rows.HasHeader()) throw RunError("ERROR: Observed profile file " + fileName + " has no header line.");
    // A file gets a skip entry only if it skipped at least one row.
    if (rows.Skipped().Unsized > 0 || rows.Skipped().OtherDyes > 0) profiles_.Skipped.push_back(rows.Skipped());
}

void ProfileFileReader::ReadFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open())
        throw RunError("ERROR: Observed profile file " + fileName + " could not be opened: " + std::strerror(errno) +
                       ".");
    Read(in, fileName);
}

ObservedProfiles ReadObservedProfileFiles(const std::vector<std::string>& fileNames,
                                          const ProfileReadOptions& options)
{
    ProfileFileReader reader(options);
    // The first failing file throws out of the loop, so profiles of files read before it are not
    // returned.
    for (const std::string& name : fileNames) reader.ReadFile(name);
    return reader.Take();
}
