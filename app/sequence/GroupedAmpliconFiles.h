#pragma once
// One amplicon file per primer pair in the accepted directory.
//
// Amplicons are collected in a memory buffer per file and appended to the
// file when the buffer grows past a limit and at the end of the run, so a
// run opens each file only now and then instead of once per amplicon, and
// never holds more than one file open. The files' contents and order are
// those of appending every amplicon as it comes. Pairs whose names give the
// same file name (a primer listed twice, or names that join alike such as
// "a_b"+"c" and "a"+"b_c") share one buffer, so their amplicons keep their
// order of arrival in that file as well.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

class GroupedAmpliconFiles {
public:
    // fileNames[p]: the bare file name of pair p in `directory`.
    GroupedAmpliconFiles(std::string directory, const std::vector<std::string>& fileNames, bool useLocale);

    // Empties (or creates) every pair's file.
    void CreateAll() const;
    // Where the next amplicon of pair p is written; call Written(p) after.
    std::ostream& Buffer(std::size_t pair) { return buffers_[fileOfPair_[pair]]; }
    void Written(std::size_t pair);
    // Appends every buffered amplicon to its file; the run calls it before
    // the reports.
    void FlushAll();

private:
    void Flush(std::size_t file);

    std::string directory_;
    // Distinct file names in order of first appearance, one buffer each.
    std::vector<std::string> fileNames_;
    std::vector<std::size_t> fileOfPair_;
    std::vector<std::ostringstream> buffers_;
    bool useLocale_;
};

// The pair's file name: the accepted file name's stem, "_" forward name,
// "_" reverse name, and its extension ("acc.fas", "F1", "R7" -> "acc_F1_R7.fas").
std::string GroupedFileName(const std::string& acceptedFileName, const std::string& forwardName,
                            const std::string& reverseName);
