#!/usr/bin/env bash
# The sharded workflow of examples/snakemake as a user runs it, in a
# scratch copy of the examples: `snakemake --cores 2` with the freshly built
# quorin, then every text report in results/merged/ compared byte for byte
# with the same report of one run over the demo's genes (the demo's
# parameter file), and the page compared outside its run section. Both
# also write the per-sequence table, which the workflow puts together from
# the shards' tables.
#
# usage: check_workflow.sh QUORIN EXAMPLES_FOLDER WORK_FOLDER
set -euo pipefail
quorin=$1 examples=$2 work=$3

rm -rf "$work"
mkdir -p "$work/home"
cp -r "$examples/snakemake" "$examples/demo" "$work/"
rm -rf "$work/snakemake/results" "$work/snakemake/.snakemake" "$work/demo/demo_results"
echo "Sequence_Table_File_Name  sequences.tsv.gz" >>"$work/snakemake/quorin_params.txt"
echo "Sequence_Table_File_Name  sequences.tsv.gz" >>"$work/demo/demo_params.txt"
# The single run names its input as the workflow's configuration does.
sed -i 's|^DNA_File_Names .*|DNA_File_Names  ../demo/data/rRNA16S.demo500.fasta|' "$work/demo/demo_params.txt"
# Snakemake keeps its state in .snakemake of the copy and its caches in HOME.
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache"

if ! (cd "$work/snakemake" && snakemake --cores 2 --config quorin="$quorin" >"$work/snakemake.log" 2>&1); then
  tail -n 40 "$work/snakemake.log"
  cat "$work/snakemake/results/"*.log "$work/snakemake/results/shards/"*.log 2>/dev/null | tail -n 40
  echo "FAILED: snakemake --cores 2"
  exit 1
fi
(cd "$work/demo" && "$quorin" demo_params.txt >"$work/single.log" 2>&1)

merged="$work/snakemake/results/merged" single="$work/demo/demo_results"
reports=(primer_pairs.txt forward_TRFs_by_unique.txt forward_TRFs_by_matches.txt reverse_TRFs_by_unique.txt
         reverse_TRFs_by_matches.txt forward_fragments_pivot.txt reverse_fragments_pivot.txt taxa_coverage.tsv
         trf_taxa.tsv resolution.tsv profile_matches.tsv profile_summary.tsv)
status=0
if ! cmp -s <(zcat "$merged/sequences.tsv.gz") <(zcat "$single/sequences.tsv.gz"); then
  echo "FAILED: the shards' sequence tables put together differ from the single run's table"
  status=1
fi
for report in "${reports[@]}"; do
  if ! cmp -s "$merged/$report" "$single/$report"; then
    echo "FAILED: results/merged/$report differs from the single run's"
    status=1
  fi
done
# The run section names the inputs, the merge's own settings and the run time.
without_run() { sed -e 's|<section id="run">.*</section>||' -e '/<section id="run">/,/<\/section>/d' "$1"; }
if ! cmp -s <(without_run "$merged/report.html") <(without_run "$single/report.html"); then
  echo "FAILED: results/merged/report.html differs from the single run's page outside its run section"
  status=1
fi
shards=$(ls "$work/snakemake/results/shards/"*/statistics.json | wc -l)
[ "$status" -eq 0 ] && echo "The merge of $shards shards wrote the ${#reports[@]} reports, the page and the sequence table of the single run"
exit "$status"
