#pragma once
// Every file of the results a run writes under a staged name and commits
// at its end: reports, tables, page, statistics file and sequence files
// (the grouped amplicon files among them).

#include "app/setup/Run.h"

#include <string>
#include <vector>

struct OutputFile {
    std::string Directory;  // as the run names it; empty: the working directory
    std::string FileName;
};

std::vector<OutputFile> RunOutputFiles(const Run& run);
