#!/usr/bin/env bash
# Builds quorin (Release) and runs the bundled demo analysis: 500 real 16S
# rRNA genes against every primer and enzyme of the shipped dictionaries.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORIN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target quorin

demo="$root/examples/demo"
results="$demo/demo_results"
# The run refuses a results directory that holds an earlier run's results,
# so each demo starts afresh.
rm -rf "$results"
cd "$demo"
"$build/app/quorin" demo_params.txt

cat <<EOF

Demo finished. Results are in: $results
  resolution.tsv                  start here: pairs, enzymes and ends ranked by what a capillary run tells apart
  report.html                     the HTML page: the run, the pairs, electropherograms of the best combinations
  primer_pairs.txt                primer pairs ranked by matching sequences, with amplicon length histograms
  forward_TRFs_by_unique.txt      primer pair + enzyme ranked by distinct forward T-RF lengths
  forward_TRFs_by_matches.txt     the same ranked by matching sequences
  reverse_TRFs_by_unique.txt      primer pair + enzyme ranked by distinct reverse T-RF lengths
  reverse_TRFs_by_matches.txt     the same ranked by matching sequences
  forward_fragments_pivot.txt     forward T-RF lengths of all primer pairs side by side, enzyme by enzyme
  reverse_fragments_pivot.txt     the same for reverse T-RF lengths
  taxa_coverage.tsv               every phylum against every primer pair: sequences and how many each pair reaches
  trf_taxa.tsv                    the phyla behind every T-RF length
  profile_summary.tsv             two synthetic observed profiles: explained peaks and the taxa they agree on
  profile_matches.tsv             the candidate taxa of every observed peak
  accepted_sequences/, rejected_sequences/   the sequences as routed (accepted.fasta, rejected_no_*.fasta)
  log_of_analysis/                console transcript, effective parameters, duplicates reports

The same peaks as the instrument exports them (data/observed_export.txt,
joined into samples by data/sample_sheet.tsv):
  cd $demo && $build/app/quorin export_params.txt   (results in export_results/)
EOF
