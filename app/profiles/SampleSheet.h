#pragma once
// Which sample and enzyme each exported sample file is. Fragment analysis
// software writes one sample file per digest (Pond1_HhaI_A01.fsa,
// Pond1_MspI_A02.fsa); the sheet joins the digests of one sample, so that
// consistency across enzymes can narrow its taxa.
//
// A tab- or comma-separated file with a header naming the columns
// `sample file`, `sample` and `enzyme` (names read as ProfileColumns
// reads them), one line per sample file.

#include <cstddef>
#include <map>
#include <string>

struct SampleSheetEntry {
    std::string Sample;
    std::string Enzyme;  // as written; resolved with the profiles
    std::size_t Line = 0;
};

struct SampleSheet {
    std::string File;
    std::map<std::string, SampleSheetEntry> SampleFiles;  // by sample file, as written

    const SampleSheetEntry* Find(const std::string& sampleFile) const
    {
        const auto entry = SampleFiles.find(sampleFile);
        return entry == SampleFiles.end() ? nullptr : &entry->second;
    }
};

// Throws a RunError naming the file and line: a missing column, an empty
// cell, a sample file listed twice, a sample holding a tab.
SampleSheet ReadSampleSheet(const std::string& fileName);
