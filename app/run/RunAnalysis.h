#pragma once

// The analysis after the set-up: the sequence loop over every DNA file
// (or, with Merge_Statistics_Files, the merge of the shards' statistics
// files instead), the statistics file when named, then every report and
// the page. Returns the exit status:
// AbortExitStatus when a DNA file could not be read or no valid sequence
// was analysed (the reports are written all the same, and the last lines
// say what failed), else 0.
struct Run;

int RunAnalysis(Run& run);
