#!/usr/bin/env bash
# The sharded workflow of examples/snakemake as a user runs it, in a
# scratch copy of the examples, twice with the freshly built quorin:
#   local    `snakemake --cores 2`, with the user's own parameter file in a
#            folder of its own, naming the dictionaries relative to itself
#   cluster  Snakemake's generic cluster submission (`--cluster`), through
#            a stand-in submit command that runs the job script at once
#            and answers with a job id, as qsub or sbatch would; its
#            parameter file names no output that needs taxa, so its shards
#            count none and their statistics files say so
# Each time every text report in results/merged/ is compared byte for byte
# with the same report of one run over the demo's genes (the demo's
# parameter file), and the local run's page outside its run section. Both also write
# the per-sequence table, which the workflow puts together from the
# shards' tables.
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

# The user's parameter file two folders away from the workflow: its
# relative names hold from its own folder only.
mkdir -p "$work/user/analysis"
sed 's|\.\./demo/|../../demo/|' "$work/snakemake/quorin_params.txt" >"$work/user/analysis/my_params.txt"
# The stand-in scheduler: runs the job script it is given last, then
# prints the job's id.
cat >"$work/submit.sh" <<'EOF'
#!/usr/bin/env bash
bash "${@: -1}" >>"$(dirname "$0")/submitted.log" 2>&1
echo "job-$RANDOM"
EOF
cp -r "$work/snakemake" "$work/snakemake-cluster"
sed -i -E '/^(Taxa_Coverage_File_Name|TRF_Taxa_File_Name|Resolution_Output_File_Name|Observed_|Profile_)/d' \
  "$work/snakemake-cluster/quorin_params.txt"

run_workflow() {
  local folder=$1; shift
  if ! (cd "$folder" && snakemake "$@" --config quorin="$quorin" "${config[@]}" >"$folder.log" 2>&1); then
    tail -n 40 "$folder.log"
    cat "$folder/results/"*.log "$folder/results/shards/"*.log 2>/dev/null | tail -n 40
    echo "FAILED: snakemake $*"
    exit 1
  fi
}
config=(params=../user/analysis/my_params.txt)
run_workflow "$work/snakemake" --cores 2
config=()
run_workflow "$work/snakemake-cluster" --cluster "bash $work/submit.sh" --jobs 2 --latency-wait 5
if ! grep -q "^rule shard" "$work/snakemake-cluster.log" || [ ! -s "$work/submitted.log" ]; then
  echo "FAILED: the cluster run submitted no job through the stand-in scheduler"
  exit 1
fi
(cd "$work/demo" && "$quorin" demo_params.txt >"$work/single.log" 2>&1)

single="$work/demo/demo_results"
status=0
plain_reports=(primer_pairs.txt forward_TRFs_by_unique.txt forward_TRFs_by_matches.txt reverse_TRFs_by_unique.txt
               reverse_TRFs_by_matches.txt forward_fragments_pivot.txt reverse_fragments_pivot.txt)
taxa_reports=(taxa_coverage.tsv trf_taxa.tsv resolution.tsv profile_matches.tsv profile_summary.tsv)
for merged in "$work/snakemake/results/merged" "$work/snakemake-cluster/results/merged"; do
  reports=("${plain_reports[@]}")
  [ "$merged" = "$work/snakemake/results/merged" ] && reports+=("${taxa_reports[@]}")
  if ! cmp -s <(zcat "$merged/sequences.tsv.gz") <(zcat "$single/sequences.tsv.gz"); then
    echo "FAILED: $merged: the shards' sequence tables put together differ from the single run's table"
    status=1
  fi
  for report in "${reports[@]}"; do
    if ! cmp -s "$merged/$report" "$single/$report"; then
      echo "FAILED: $merged/$report differs from the single run's"
      status=1
    fi
  done
done
# The run section names the inputs, the merge's own settings and the run time.
without_run() { sed -e 's|<section id="run">.*</section>||' -e '/<section id="run">/,/<\/section>/d' "$1"; }
if ! cmp -s <(without_run "$work/snakemake/results/merged/report.html") <(without_run "$single/report.html"); then
  echo "FAILED: the merged report.html differs from the single run's page outside its run section"
  status=1
fi
for shard in "$work/snakemake/results/shards/"*/statistics.json; do
  grep -q '"taxa":{' "$shard" || { echo "FAILED: $shard carries no taxa, which the merge's reports need"; status=1; }
done
for shard in "$work/snakemake-cluster/results/shards/"*/statistics.json; do
  grep -q '"taxa":null' "$shard" || { echo "FAILED: $shard counted taxa no output of the merge needs"; status=1; }
done
if ls "$work/snakemake/results/shards/"*.fasta >/dev/null 2>&1 || ! gzip -t "$work/snakemake/results/shards/"*.fasta.gz; then
  echo "FAILED: the shards are not gzip-compressed"
  status=1
fi
shards=$(ls "$work/snakemake/results/shards/"*/statistics.json | wc -l)
[ "$status" -eq 0 ] && echo "The merges of $shards shards, run here and through the cluster submission (shards without taxa), wrote the reports, the page and the sequence table of the single run"
exit "$status"
