#pragma once
// Peak tables of observed T-RFLP profiles. A file is tab- or
// comma-separated (the header line tells which), with one header line
// naming at least the columns sample, enzyme, end and size, and optionally
// area or height (see ProfileColumns.h for the names read). One line per
// peak; blank lines are skipped, CR LF line ends and a UTF-8 byte order
// mark are read, fields may be quoted. `end` is forward or reverse (any
// letter case): the primer that carried the label. Sizes and areas are
// decimals with a '.' (ProfileDecimal.h).
//
// Every fault throws a RunError naming the file, the line and the reason:
// "ERROR: Observed profile file peaks.csv, line 7: size '1O2.5' is not a
// decimal number."
//
// As instruments export them: with a sample sheet the table needs no
// sample or enzyme of its own (its sample file column names the sheet's
// row); with dye ends a `Dye/Sample Peak` (or `dye`) column tells each
// peak's end, and peaks of other dyes (the size standard) are skipped. A
// row with an empty size is an unsized peak and skipped. Skipped rows are
// counted per file and weigh nothing in a profile's area.

#include "app/profiles/DyeEnds.h"
#include "app/profiles/ObservedProfile.h"
#include "app/profiles/SampleSheet.h"
#include "util/RunError.h"

#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

struct ProfileReadOptions {
    const SampleSheet* Sheet = nullptr;  // null: the tables name sample and enzyme; else must outlive the reader
    DyeEndMap DyeEnds;                   // empty: the end column tells the end
};

class ProfileFileReader {
public:
    explicit ProfileFileReader(ProfileReadOptions options = {}) : options_(std::move(options)) {}

    // One file's peaks from `in`, appended to the profiles read so far;
    // `fileName` names it in errors.
    void Read(std::istream& in, const std::string& fileName);
    // Opens and reads `fileName`.
    void ReadFile(const std::string& fileName);

    ObservedProfiles Take() { return std::move(profiles_); }

private:
    ProfileReadOptions options_;
    ObservedProfiles profiles_;
    // A sample's area over all its profiles stays within 64 bits.
    std::unordered_map<std::string, std::uint64_t> sampleAreas_;
};

// The stop for a fault at a line of a peak table, in the form above.
RunError ProfileLineError(const std::string& fileName, std::size_t line, const std::string& reason);

// "Note: export.txt: 21 unsized peaks and 64 peaks of other dyes skipped."
std::string SkippedPeaksNote(const SkippedPeaks& skipped);

// Every file in list order.
ObservedProfiles ReadObservedProfileFiles(const std::vector<std::string>& fileNames,
                                          const ProfileReadOptions& options = {});
