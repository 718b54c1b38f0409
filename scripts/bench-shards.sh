#!/usr/bin/env bash
# Benchmark of a sharded run: W6 (the shared plain 16S file concatenated 20
# times, about 100,000 sequences) with every primer and enzyme of the
# shipped dictionaries and every report of the demo (taxa tables,
# resolution report, page), run
#   single   once over the whole file,
#   shards   cut into 4 shards of consecutive records
#            (examples/snakemake/scripts/split_records.py), each run writing
#            its statistics file only, one after another,
#   merge    the 4 statistics files merged into every report,
#   read     the same merge writing no report (reading, checking and adding
#            the files: the cost of the JSON),
# each best of three (wall, CPU = user + system, peak MB from
# /usr/bin/time -v), with the statistics file's size, and checks that the
# merge's reports equal the single run's byte for byte.
#
#   scripts/bench-shards.sh [SHARDS]
#
# Needs ../shared/data/16S beside the project; works in build-bench/shards
# (QUORIN_BENCH_DIR overrides build-bench), with a Release build of its own
# unless QUORIN names a built program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shards=${1:-4}
data="$(cd "$root/.." && pwd)/shared/data/16S"
if [ ! -s "$data/rRNA16S.gold.fasta" ]; then
  echo "scripts/bench-shards.sh: $data/rRNA16S.gold.fasta is missing (../shared/data/16S beside the project)." >&2
  exit 1
fi
[ -x /usr/bin/time ] || bash "$root/scripts/install-deps.sh" time

work="${QUORIN_BENCH_DIR:-$root/build-bench}/shards"
mkdir -p "$work"
quorin=${QUORIN:-}
if [ -z "$quorin" ]; then
  cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/build" --target quorin >/dev/null
  quorin="$work/build/app/quorin"
fi
scripts="$root/examples/snakemake/scripts"
dictionaries="$root/examples/demo/dictionaries"

w6="$work/rRNA16S.gold.x20.fasta"
[ -s "$w6" ] || for _ in $(seq 20); do cat "$data/rRNA16S.gold.fasta"; done >"$w6"

# The demo's analysis with absolute dictionary paths.
sed -e "s|\\.\\./demo/dictionaries|$dictionaries|" "$root/examples/snakemake/quorin_params.txt" >"$work/analysis.txt"

# Runs quorin with the parameter file $2 in the fresh folder $1, three
# times; prints the best run's "wall cpu peak".
best_of_three() {
  local dir=$1 params=$2 best="" run
  for attempt in 1 2 3; do
    rm -rf "$dir/results" && mkdir -p "$dir"
    /usr/bin/time -v "$quorin" "$params" >"$dir/console.txt" 2>"$dir/time.txt" </dev/null
    run=$(awk -F': ' '
      /Elapsed \(wall clock\)/ { n = split($2, t, ":"); wall = 0; for (i = 1; i <= n; i++) wall = wall * 60 + t[i] }
      /User time/ { cpu += $2 } /System time/ { cpu += $2 }
      /Maximum resident set size/ { peak = $2 / 1024 }
      END { printf "%.2f %.2f %.0f\n", wall, cpu, peak }' "$dir/time.txt")
    if [ -z "$best" ] || awk -v a="$run" -v b="$best" 'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[1] < y[1]) }'; then
      best=$run
    fi
  done
  echo "$best"
}

cd "$work"
rm -rf split && mkdir split
python3 "$scripts/split_records.py" "$shards" split/shard_ "$w6"

sed -e '/^DNA_File_Names/d' -e '/^Output_Directory/d' analysis.txt >single.txt
printf 'DNA_File_Names  %s\nOutput_Directory_Root  single/results\nOutput_Directory_Append_Date  NO\n' "$w6" >>single.txt
echo "| run | wall s | CPU s | peak MB |"
echo "|---|---:|---:|---:|"
read -r wall cpu peak < <(best_of_three single single.txt)
echo "| single run, all reports | $wall | $cpu | $peak |"

statistics=()
for i in $(seq -f %03g "$shards"); do
  python3 "$scripts/job_params.py" shard analysis.txt "shard_$i.txt" "shard_$i/results" statistics.json \
    "split/shard_$i.fasta"
  read -r wall cpu peak < <(best_of_three "shard_$i" "shard_$i.txt")
  echo "| shard $i, statistics only | $wall | $cpu | $peak |"
  statistics+=("shard_$i/results/statistics.json")
done
size=$(du -k "${statistics[0]}" | cut -f1)

python3 "$scripts/job_params.py" merge analysis.txt merge.txt merge/results "${statistics[@]}"
read -r wall cpu peak < <(best_of_three merge merge.txt)
echo "| merge of $shards, all reports | $wall | $cpu | $peak |"
grep -v '_File_Name ' merge.txt >read.txt
sed -i 's|merge/results|read/results|' read.txt
read -r wall cpu peak < <(best_of_three read read.txt)
echo "| merge of $shards, no report (reading the files) | $wall | $cpu | $peak |"
echo
echo "Statistics file of one shard: $size kB."

status=0
for report in single/results/*.txt single/results/*.tsv; do
  name=$(basename "$report")
  cmp -s "$report" "merge/results/$name" || { echo "DIFFERS: $name"; status=1; }
done
[ "$status" -eq 0 ] && echo "Every text report of the merge equals the single run's."
exit "$status"
