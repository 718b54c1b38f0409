#!/usr/bin/env python3
"""Writes the parameter file of one job of the sharded workflow from the
analysis's parameter file.

    job_params.py shard PARAMS OUT RESULTS_DIR STATISTICS_NAME FASTA
    job_params.py merge PARAMS OUT RESULTS_DIR STATISTICS_FILE...

Both drop the lines that name the inputs and the results directory, and
write their own. The files the parameter file names (dictionaries,
taxonomy files, observed profiles) are taken relative to the parameter
file's folder, as a user writes them, and written as absolute paths: the
jobs run in the workflow's folder. A shard counts taxa only when the merge
writes an output that needs them. A shard keeps every counting setting and drops the
outputs (reports, sequence files) except the per-sequence table: it writes
its statistics file only. The merge keeps the file as it is otherwise, so
that its primers, enzymes and counting settings are those of the shards.
"""
import os
import re
import sys

# Every job names these itself.
JOB_LINES = {"DNA_File_Names", "Output_Directory_Root", "Output_Directory_Append_Date",
             "Statistics_Output_File_Name", "Merge_Statistics_Files", "Statistics_Taxa"}
# The outputs of the merge that need the shards' taxa; with none named the
# shards count no taxa (about half a shard's time).
TAXA_OUTPUTS = {"Taxa_Coverage_File_Name", "TRF_Taxa_File_Name", "Resolution_Output_File_Name",
                "Observed_Profile_File_Names"}
# What only the merge writes or reads (the observed profiles are matched
# against the merged counts), or what the shards would write to no use.
SHARD_DROPS = {"Primer_Output_File_Name", "Forward_Output_File_Name", "Forward_Alt_Output_File_Name",
               "Reverse_Output_File_Name", "Reverse_Alt_Output_File_Name",
               "Forward_Enzyme_Fragments_File_Name", "Reverse_Enzyme_Fragments_File_Name",
               "Taxa_Coverage_File_Name", "TRF_Taxa_File_Name", "Resolution_Output_File_Name",
               "Html_Report_File_Name", "Accepted_File_Name", "Rejected_No_Primers", "Rejected_No_Enzymes",
               "Group_Accepted_Into_Files", "Observed_Profile_File_Names", "Observed_Forward_Primer",
               "Observed_Reverse_Primer", "Observed_Min_Relative_Area", "Observed_Size_Shift",
               "Observed_Size_Tolerance", "Profile_Matches_File_Name", "Profile_Summary_File_Name"}


# Parameters whose value is a file, or a quoted list of files, to read.
FILE_LINES = {"Forward_Primer_Dictionary", "Reverse_Primer_Dictionary", "Enzyme_Dictionary",
              "Taxonomy_File_Names", "Observed_Profile_File_Names", "Observed_Calibration_File"}


def anchored(line, folder):
    """`line` with the relative file names of its value joined to `folder`."""
    parts = re.match(r'(\s*(\S+)\s+)("[^"]*"|\S+)(.*)$', line)
    if parts is None or parts.group(2) not in FILE_LINES:
        return line
    value = parts.group(3)
    quoted_value = value.startswith('"')
    names = value.strip('"').split()
    names = [name if os.path.isabs(name) else os.path.normpath(os.path.join(folder, name)) for name in names]
    joined = " ".join(names)
    return parts.group(1) + (f'"{joined}"' if quoted_value else joined) + parts.group(4)


def kept_lines(path, drops):
    folder = os.path.dirname(os.path.abspath(path))
    with open(path, encoding="utf-8") as params:
        for line in params:
            name = re.match(r"\s*([^\s;]+)", line)
            if name is None or name.group(1) not in drops:
                yield anchored(line.rstrip("\n"), folder) + "\n"


def named(path):
    """The parameters `path` sets to a value other than empty."""
    names = set()
    with open(path, encoding="utf-8") as params:
        for line in params:
            parts = re.match(r'\s*([^\s;]+)\s+("[^"]*"|\S+)', line)
            if parts is not None and parts.group(2).strip('"').strip():
                names.add(parts.group(1))
    return names


def merge_needs_taxa(path):
    """Whether the merge of the analysis of `path` writes an output that
    needs taxa: as the program decides it, the page counts them only with
    taxonomy files."""
    names = named(path)
    page_taxa = {"Html_Report_File_Name", "Taxonomy_File_Names"} <= names
    return bool(names & TAXA_OUTPUTS) or page_taxa


def quoted(items):
    return '"' + " ".join(items) + '"'


def main(mode, params, out, results, *rest):
    drops = JOB_LINES | (SHARD_DROPS if mode == "shard" else set())
    lines = list(kept_lines(params, drops))
    lines += [f"Output_Directory_Root  {results}\n", "Output_Directory_Append_Date  NO\n"]
    if mode == "shard":
        statistics, fasta = rest
        lines += [f"DNA_File_Names  {fasta}\n", f"Statistics_Output_File_Name  {statistics}\n",
                  f"Statistics_Taxa  {'YES' if merge_needs_taxa(params) else 'NO'}\n"]
    else:
        lines += [f"Merge_Statistics_Files  {quoted(rest)}\n"]
    with open(out, "w", encoding="utf-8") as job:
        job.writelines(lines)


if __name__ == "__main__":
    if len(sys.argv) < 6 or sys.argv[1] not in ("shard", "merge"):
        sys.exit(__doc__)
    main(*sys.argv[1:])
