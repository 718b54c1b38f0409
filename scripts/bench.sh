#!/usr/bin/env bash
# End-to-end benchmark of the matching engines, run from anywhere:
#
#   scripts/bench.sh [--reference-w6] [--skip-peers] [--threads-only] [--silva-only]
#
# Builds quorin (Release) and runs, over ../shared/data/16S (relative to
# the project root; a clone alone does not carry it, and the script stops
# with a message when it is missing) with every primer and enzyme of the shipped
# dictionaries (examples/demo/dictionaries) and all reports and sequence
# files written:
#   W1  rRNA16S.gold.fasta, exact matching
#   W2  W1 with Primer_Mismatches 2 and Primer_Look_Ahead -1
#   W3  W1 with Primer_Levenshtein YES and Primer_Mismatches 2
#   W4  W1 with Enzyme_Mismatches 1
#   W5  W1 on the NAST alignment (gap columns)
#   W6  the plain file concatenated 20 times (about 100,000 sequences)
#   G1  three synthetic 5 Mb genomes, each with seven rRNA genes of the
#       plain file planted on both strands (scripts/make-genomes.py), all
#       primers and enzymes, every pair and enzyme searched over amplicons
#       megabases long; a closing line gives its peak memory against W1's
#   W1-gz, W1-rna, W6-gz  W1 and W6 read from gzip and RNA copies of their
#       files, best of three runs against the plain file's best of three
#   W1-html  W1 with the HTML page (Html_Report_File_Name), best of three
#       runs against W1 without it, the other results compared
#   W1-taxa  W1 with the sequence table, taxa coverage and T-RF taxa files
#   W1-table, W1-table-gz  W1 with the sequence table alone, plain and gzip
#   W1-counts  W1 with the two taxa files alone (the taxon counting)
#   W1-sets3  W1 with the enzyme-set table, every set of up to 3 of the 28
#       enzymes for the 56 pairs (Enzyme_Set_Max_Size 3)
#       (each best of three against W1 without them; peak memory shows that
#       the table streams)
# each with the indexed engine (the default) and with the reference scans
# (QUORIN_ENGINE=reference; on W6 only with --reference-w6, it takes
# minutes), and checks that both leave byte-identical results. Peer rows:
# `seqkit amplicon` over the same 56 primer pairs, exactly and with 2
# mismatches, on one thread (it does only the PCR half of the work).
#
# Threads rows (run alone with --threads-only): the reader's GB/s on both
# 16S files from memory (read_fasta_bench, median of three), then W1, W9
# (27F 338F 515F x 1492R 926R 806R x HhaI MspI RsaI HaeIII AluI MboI,
# exact, all reports, on the W6 file) and W6 with Threads 1, 2 and 0 (every
# hardware thread), each checked to leave the same results as Threads 1,
# with `seqkit seq -j 1 -s` over the W6 file in the same run as the parse
# floor. Each thread count runs three times: the fastest run's times, the
# highest peak. The closing lines give the speed-ups over one thread, W9
# against the floor, and the peak memory against one thread.
#
# SILVA rows (run alone with --silva-only): the 204,065 SSU sequences
# (300 Mbp) of the SILVA release Debian's ncbi-rrna-data ships as a BLAST
# database, written as FASTA by `blastdbcmd -db
# /usr/share/ncbi/data/SSURef_93.fasta -entry all` (ncbi-blast+; both
# packages installed when missing, the FASTA kept in the bench folder):
# `seqkit seq -j 1 -s` over it, then W1 and W9 on it with Threads 1 and 2,
# best of three each, checked to leave the same results. The closing lines
# give Threads 2 against Threads 1 in wall time, CPU time and peak memory,
# and W9 with Threads 2 (every core of a 2-core machine) against seqkit.
#
# Each row gives wall time, CPU time (user + system), sequences per second
# (by wall time) and peak resident memory, from /usr/bin/time -v, and the
# reference-to-indexed ratios of wall and CPU time (on a busy machine the
# CPU ratio is the steadier one). A closing line compares W6 with W1 per
# sequence and in peak memory. The table
# is printed and kept in build-bench/summary.md; runs and results are under
# build-bench/ (override with QUORIN_BENCH_DIR). Installs `time` and
# `seqkit` with apt-get when missing.
#
# The same build holds the Google Benchmark programs of bench/ (configured
# with QUORIN_BENCHMARKS=ON), to run by hand:
# build-bench/build/bench/{read_fasta,matching,reports,engine}_bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
reference_w6=no
peers=yes
threads_only=no
silva_only=no
for option in "$@"; do
  case "$option" in
    --reference-w6) reference_w6=yes ;;
    --skip-peers) peers=no ;;
    --threads-only) threads_only=yes ;;
    --silva-only) silva_only=yes ;;
    *) echo "usage: scripts/bench.sh [--reference-w6] [--skip-peers] [--threads-only] [--silva-only]" >&2; exit 2 ;;
  esac
done

data="$(cd "$root/.." && pwd)/shared/data/16S"
for file in rRNA16S.gold.fasta rRNA16S.gold.NAST_ALIGNED.fasta; do
  if [ ! -s "$data/$file" ]; then
    echo "scripts/bench.sh: $data/$file is missing." >&2
    echo "The benchmarks run on the 16S collections of the shared data folder beside the project" >&2
    echo "(../shared/data/16S); a clone alone does not carry them. Nothing was run." >&2
    exit 1
  fi
done

extra=()
[ -x /usr/bin/time ] || extra+=(time)
command -v seqkit >/dev/null || extra+=(seqkit)
command -v python3 >/dev/null || extra+=(python3)
bash "$root/scripts/install-deps.sh" zlib1g-dev libdeflate-dev "${extra[@]}"

dictionaries="$root/examples/demo/dictionaries"
work="${QUORIN_BENCH_DIR:-$root/build-bench}"
build="$work/build"
mkdir -p "$work"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORIN_BENCHMARKS=ON >/dev/null
cmake --build "$build"
quorin="$build/app/quorin"

w6="$work/rRNA16S.gold.x20.fasta"
if [ ! -s "$w6" ]; then
  for _ in $(seq 20); do cat "$data/rRNA16S.gold.fasta"; done > "$w6"
fi

# Parameter file of a workload: input file, then extra parameter lines.
parameters() {
  local input=$1; shift
  cat <<EOF
DNA_File_Names                      $input
Forward_Primer_Dictionary           $dictionaries/forward_primers.txt
Reverse_Primer_Dictionary           $dictionaries/reverse_primers.txt
Enzyme_Dictionary                   $dictionaries/enzymes.txt
Output_Directory_Root               results
Output_Directory_Append_Date        NO
Primer_Output_File_Name             primer_pairs.txt
Forward_Output_File_Name            forward_TRFs_by_unique.txt
Forward_Alt_Output_File_Name        forward_TRFs_by_matches.txt
Reverse_Output_File_Name            reverse_TRFs_by_unique.txt
Reverse_Alt_Output_File_Name        reverse_TRFs_by_matches.txt
Forward_Enzyme_Fragments_File_Name  forward_fragments_pivot.txt
Reverse_Enzyme_Fragments_File_Name  reverse_fragments_pivot.txt
Accepted_File_Name                  accepted.fasta
Rejected_No_Primers                 rejected_no_primers.fasta
Rejected_No_Enzymes                 rejected_no_enzymes.fasta
EOF
  for line in "$@"; do echo "$line"; done
}

summary="$work/summary.md"
{
  echo "| workload | engine | wall s | CPU s | sequences | sequences/s | peak MB | reference/indexed wall | reference/indexed CPU | outputs |"
  echo "|---|---|---:|---:|---:|---:|---:|---:|---:|---|"
} > "$summary"

# Fields of a /usr/bin/time -v report: wall seconds, CPU seconds, peak MB.
measures() {
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, t, ":"); wall = 0; for (i = 1; i <= n; i++) wall = wall * 60 + t[i] }
    /User time/ { cpu += $2 } /System time/ { cpu += $2 }
    /Maximum resident set size/ { peak = $2 / 1024 }
    END { printf "%.2f %.2f %.1f\n", wall, cpu, peak }' "$1"
}

# Runs quorin on a workload with one engine; prints "wall cpu peak".
run_engine() {
  local name=$1 engine=$2 params=$3
  local dir="$work/$name/$engine"
  rm -rf "$dir" && mkdir -p "$dir"
  printf '%s\n' "$params" > "$dir/params.txt"
  (cd "$dir" && env ${engine:+QUORIN_ENGINE=$engine} /usr/bin/time -v "$quorin" params.txt > console.txt 2> time.txt)
  measures "$dir/time.txt"
}

row() {
  local name=$1 engine=$2 sequences=$3 wall=$4 cpu=$5 peak=$6 ratio=$7 cpu_ratio=$8 outputs=$9
  local rate
  rate=$(awk -v n="$sequences" -v w="$wall" 'BEGIN { printf "%.0f", (w > 0 ? n / w : 0) }')
  echo "| $name | $engine | $wall | $cpu | $sequences | $rate | $peak | $ratio | $cpu_ratio | $outputs |" >> "$summary"
  printf '%-7s %-11s wall %7ss  cpu %7ss  %7s seq/s  peak %6s MB  %6s %6s  %s\n' "$name" "$engine" "$wall" "$cpu" \
    "$rate" "$peak" "$ratio" "$cpu_ratio" "$outputs"
}

times() { awk -v r="$1" -v f="$2" 'BEGIN { printf "%.1fx", (f > 0 ? r / f : 0) }'; }

workload() {
  local name=$1 input=$2 with_reference=$3; shift 3
  local params sequences
  params=$(parameters "$input" "$@")
  sequences=$(grep -c '^>' "$input")
  read -r wall cpu peak < <(run_engine "$name" indexed "$params")
  if [ "$with_reference" = yes ]; then
    read -r rwall rcpu rpeak < <(run_engine "$name" reference "$params")
    local same=identical
    diff -r -x version_and_date.txt "$work/$name/reference/results" "$work/$name/indexed/results" > "$work/$name/diff.txt" ||
      same="DIFFERENT (see $work/$name/diff.txt)"
    row "$name" reference "$sequences" "$rwall" "$rcpu" "$rpeak" "" "" "$same"
    row "$name" indexed "$sequences" "$wall" "$cpu" "$peak" "$(times "$rwall" "$wall")" "$(times "$rcpu" "$cpu")" "$same"
  else
    row "$name" indexed "$sequences" "$wall" "$cpu" "$peak" "" "" "reference not run"
  fi
  eval "${name}_indexed=\"$sequences $wall $cpu $peak\""
}

plain="$data/rRNA16S.gold.fasta"

# ---- Threads and the reader ----

# Median GB/s (10^9 bytes, by CPU time) of read_fasta_bench's row $1: the
# file loaded in memory, so the figure is the reader's own.
reader_rate() {
  "$build/bench/read_fasta_bench" --benchmark_filter="^$1\$" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.3 2>/dev/null |
    awk '$1 ~ /_median$/ { for (i = 1; i <= NF; i++) if ($i ~ /^bytes_per_second=/) {
           v = substr($i, 18); u = substr(v, length(v) - 2, 1); v = v + 0;
           scale = u == "G" ? 2^30 : u == "M" ? 2^20 : u == "k" ? 2^10 : 1;
           printf "%.2f", v * scale / 1e9 } }'
}

reader_rows() {
  local row rate
  for row in "BM_ReadPlain16S rRNA16S.gold.fasta" "BM_ReadNastAligned16S rRNA16S.gold.NAST_ALIGNED.fasta"; do
    set -- $row
    rate=$(reader_rate "$1")
    echo "| reader | $2 | | | | | | $rate GB/s | | read_fasta_bench $1 from memory, median of 3 |" >> "$summary"
    printf 'reader  %-36s %s GB/s\n' "$2" "$rate"
  done
}

# seqkit parsing a file ($1, default the W6 file) on one thread, output
# discarded: the floor a reader of the same bytes cannot go below. Prints
# "wall cpu peak" or nothing when seqkit is missing.
parse_floor() {
  command -v seqkit >/dev/null || return 0
  local dir="$work/floor"
  mkdir -p "$dir"
  /usr/bin/time -v seqkit seq -j 1 -s "${1:-$w6}" > /dev/null 2> "$dir/time.txt"
  measures "$dir/time.txt"
}

# Three runs of a workload; "wall cpu peak" of the fastest, with the highest
# peak of the three: on a shared machine one run alone says little.
best_run() {
  local name=$1 params=$2 wall cpu peak best="" highest=0
  for _ in 1 2 3; do
    read -r wall cpu peak < <(run_engine "$name" indexed "$params")
    highest=$(awk -v a="$highest" -v b="$peak" 'BEGIN { print (b > a) ? b : a }')
    if [ -z "$best" ] || awk -v a="${best%% *}" -v b="$wall" 'BEGIN { exit !(b < a) }'; then best="$wall $cpu"; fi
  done
  echo "$best $highest"
}

# A workload with Threads 1, 2 and 0 (or the counts of $thread_counts),
# best of three runs each; rows, then "wall1 wall2 wall0 peak1 peak2
# peak0" and, when $with_cpu is set, "cpu1 cpu2 cpu0".
thread_counts="1 2 0"
with_cpu=""
threads_workload() {
  local name=$1 input=$2; shift 2
  local sequences threads wall cpu peak same walls="" peaks="" cpus=""
  sequences=$(grep -c '^>' "$input")
  for threads in $thread_counts; do
    read -r wall cpu peak < <(best_run "$name-t$threads" "$(parameters "$input" "$@" "Threads $threads")")
    same=identical
    if [ "$threads" != 1 ]; then
      diff -r -x params.txt -x version_and_date.txt -x 'effective_params_*' "$work/$name-t1/indexed/results" \
        "$work/$name-t$threads/indexed/results" > "$work/$name-t$threads/diff.txt" ||
        same="DIFFERENT (see $work/$name-t$threads/diff.txt)"
    fi
    row "$name" "Threads $threads" "$sequences" "$wall" "$cpu" "$peak" "" "" "$same against Threads 1" >&2
    walls="$walls $wall"
    peaks="$peaks $peak"
    cpus="$cpus $cpu"
  done
  echo "$walls $peaks${with_cpu:+ $cpus}"
}

w9_lines=('Forward_Primers "27F 338F 515F"' 'Reverse_Primers "1492R 926R 806R"'
          'Enzymes "HhaI MspI RsaI HaeIII AluI MboI"')

threads_section() {
  reader_rows
  local floor_wall="" floor_cpu floor_peak
  read -r floor_wall floor_cpu floor_peak < <(parse_floor) || true
  if [ -n "$floor_wall" ]; then
    row floor "seqkit seq -j 1 -s" "$(grep -c '^>' "$w6")" "$floor_wall" "$floor_cpu" "$floor_peak" "" "" \
      "parse only, W6 file"
  else
    echo "| floor | seqkit seq -j 1 -s | | | | | | | | unavailable (seqkit missing) |" >> "$summary"
  fi
  local r1 r9 r6
  r1=$(threads_workload W1 "$plain")
  r9=$(threads_workload W9 "$w6" "${w9_lines[@]}")
  r6=$(threads_workload W6 "$w6")
  {
    echo
    for pair in "W1 $r1" "W9 $r9" "W6 $r6"; do
      set -- $pair
      awk -v n="$1" -v w1="$2" -v w2="$3" -v w0="$4" -v p1="$5" -v p0="$7" \
        'BEGIN { printf "%s: Threads 2 %.2fx and Threads 0 %.2fx as fast as Threads 1; peak memory with Threads 0 %.2fx\n",
                 n, w1 / w2, w1 / w0, p0 / p1 }'
    done
    if [ -n "$floor_wall" ]; then
      set -- $r9
      awk -v w0="$3" -v f="$floor_wall" 'BEGIN { printf "W9 with Threads 0 takes %.1fx the parse floor (seqkit seq -j 1 -s)\n", w0 / f }'
    fi
  } | tee -a "$summary"
}

# ---- SILVA ----

# The SILVA FASTA, extracted from Debian's BLAST database once.
silva_fasta() {
  local fasta="$work/silva.SSURef_93.fasta"
  if [ ! -s "$fasta" ]; then
    bash "$root/scripts/install-deps.sh" ncbi-rrna-data ncbi-blast+ >&2
    blastdbcmd -db /usr/share/ncbi/data/SSURef_93.fasta -entry all > "$fasta.part"
    mv "$fasta.part" "$fasta"
  fi
  echo "$fasta"
}

silva_section() {
  local silva floor_wall="" floor_cpu floor_peak r1 r9
  silva=$(silva_fasta)
  read -r floor_wall floor_cpu floor_peak < <(parse_floor "$silva") || true
  [ -n "$floor_wall" ] &&
    row floor-SILVA "seqkit seq -j 1 -s" "$(grep -c '^>' "$silva")" "$floor_wall" "$floor_cpu" "$floor_peak" "" "" \
      "parse only"
  thread_counts="1 2" with_cpu=yes
  r1=$(threads_workload W1-SILVA "$silva")
  r9=$(threads_workload W9-SILVA "$silva" "${w9_lines[@]}")
  thread_counts="1 2 0" with_cpu=""
  {
    echo
    for pair in "W1-SILVA $r1" "W9-SILVA $r9"; do
      set -- $pair
      awk -v n="$1" -v w1="$2" -v w2="$3" -v p1="$4" -v p2="$5" -v c1="$6" -v c2="$7" \
        'BEGIN { printf "%s: Threads 2 %.2fx as fast as Threads 1 (wall), CPU time %.2fx, peak memory %.2fx\n",
                 n, w1 / w2, c2 / c1, p2 / p1 }'
    done
    if [ -n "$floor_wall" ]; then
      set -- $r9
      awk -v w2="$2" -v f="$floor_wall" \
        'BEGIN { printf "W9-SILVA with Threads 2 takes %.1fx the parse floor (seqkit seq -j 1 -s)\n", w2 / f }'
    fi
  } | tee -a "$summary"
}

if [ "$silva_only" = yes ]; then
  silva_section
  echo
  cat "$summary"
  exit 0
fi

if [ "$threads_only" = yes ]; then
  threads_section
  echo
  cat "$summary"
  exit 0
fi

workload W1 "$plain" yes
workload W2 "$plain" yes "Primer_Mismatches 2" "Primer_Look_Ahead -1"
workload W3 "$plain" yes "Primer_Levenshtein YES" "Primer_Mismatches 2"
workload W4 "$plain" yes "Enzyme_Mismatches 1"
workload W5 "$data/rRNA16S.gold.NAST_ALIGNED.fasta" yes
workload W6 "$w6" "$reference_w6"

# Genome-sized records: memory must follow the data, not the longest
# amplicon (a length histogram once grew to twice its largest length).
genomes="$work/genomes.3x5Mb.fasta"
[ -s "$genomes" ] || python3 "$root/scripts/make-genomes.py" "$plain" "$genomes" 3 5 7
workload G1 "$genomes" yes

peer() {
  local name=$1 mismatches=$2 versus=$3
  local dir="$work/$name"
  mkdir -p "$dir"
  # One line per pair: name, forward primer, reverse primer as written.
  awk 'FNR == NR { if ($0 !~ /^;/ && NF >= 2) { f[++nf] = $1; fp[nf] = $2 } next }
       $0 !~ /^;/ && NF >= 2 { for (i = 1; i <= nf; i++) print f[i] "_" $1 "\t" fp[i] "\t" $2 }' \
    "$dictionaries/forward_primers.txt" "$dictionaries/reverse_primers.txt" > "$dir/primers.tsv"
  /usr/bin/time -v seqkit amplicon -j 1 -m "$mismatches" -p "$dir/primers.tsv" "$plain" > "$dir/amplicons.fasta" \
    2> "$dir/time.txt"
  read -r wall cpu peak < <(measures "$dir/time.txt")
  # Against the indexed engine's whole run of the same matching (PCR,
  # enzymes, counts and reports).
  local quorin_wall quorin_cpu
  read -r _ quorin_wall quorin_cpu _ <<< "$(eval echo "\$${versus}_indexed")"
  row "$name" "seqkit -j 1" "$(grep -c '^>' "$plain")" "$wall" "$cpu" "$peak" "$(times "$wall" "$quorin_wall")" \
    "$(times "$cpu" "$quorin_cpu")" "$(grep -c '^>' "$dir/amplicons.fasta") amplicons, PCR only; ratios: seqkit/quorin $versus"
}

# Input formats: W1 and W6 read from gzip (and W1 from an RNA copy), each
# run three times alternating with the plain file; best wall times, results
# compared with the plain run's.
best_of_three() {
  local name=$1 params=$2 best="" wall cpu peak
  for _ in 1 2 3; do
    read -r wall cpu peak < <(run_engine "$name" indexed "$params")
    best=$(awk -v a="$best" -v b="$wall" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best"
}

format_pair() {
  local name=$1 plain_input=$2 variant_input=$3
  local plain_wall variant_wall same=identical
  plain_wall=$(best_of_three "$name-plain" "$(parameters "$plain_input")")
  variant_wall=$(best_of_three "$name" "$(parameters "$variant_input")")
  diff -r -x log_of_analysis "$work/$name-plain/indexed/results" "$work/$name/indexed/results" > "$work/$name/diff.txt" ||
    same="DIFFERENT (see $work/$name/diff.txt)"
  local ratio
  ratio=$(awk -v v="$variant_wall" -v p="$plain_wall" 'BEGIN { printf "%.2f", (p > 0 ? v / p : 0) }')
  echo "| $name | best of 3 | $variant_wall | | | | | plain $plain_wall s, ratio $ratio | | $same |" >> "$summary"
  printf '%-7s best wall %6ss, plain %6ss: ratio %s  %s\n' "$name" "$variant_wall" "$plain_wall" "$ratio" "$same"
}

[ -s "$work/rRNA16S.gold.fasta.gz" ] || gzip -c -6 "$plain" > "$work/rRNA16S.gold.fasta.gz"
[ -s "$w6.gz" ] || gzip -c -6 "$w6" > "$w6.gz"
[ -s "$work/rRNA16S.gold.rna.fasta" ] ||
  awk '/^>/ { print; next } { gsub(/T/, "U"); gsub(/t/, "u"); print }' "$plain" > "$work/rRNA16S.gold.rna.fasta"
format_pair W1-gz "$plain" "$work/rRNA16S.gold.fasta.gz"
format_pair W1-rna "$plain" "$work/rRNA16S.gold.rna.fasta"
format_pair W6-gz "$w6" "$w6.gz"

# The HTML page is written after the text reports from the same model; its
# cost is the ratio of W1 with it to W1 without it, best of three each.
page_pair() {
  local off_wall on_wall same=identical ratio
  off_wall=$(best_of_three W1-nohtml "$(parameters "$plain")")
  on_wall=$(best_of_three W1-html "$(parameters "$plain" "Html_Report_File_Name  report.html")")
  diff -r -x log_of_analysis -x report.html "$work/W1-nohtml/indexed/results" "$work/W1-html/indexed/results" \
    > "$work/W1-html/diff.txt" || same="DIFFERENT (see $work/W1-html/diff.txt)"
  ratio=$(awk -v v="$on_wall" -v p="$off_wall" 'BEGIN { printf "%.2f", (p > 0 ? v / p : 0) }')
  local size
  size=$(wc -c < "$work/W1-html/indexed/results/report.html")
  echo "| W1-html | best of 3 | $on_wall | | | | | without page $off_wall s, ratio $ratio | | $same; page $size bytes |" >> "$summary"
  printf '%-7s best wall %6ss, without page %6ss: ratio %s  %s, page %s bytes\n' W1-html "$on_wall" "$off_wall" \
    "$ratio" "$same" "$size"
}
page_pair
# Taxonomy outputs: W1 with extra output parameters, best of three against
# W1 without them; every output both runs write must stay identical.
output_pair() {
  local name=$1; shift
  local plain_wall variant_wall peak size same=identical
  plain_wall=$(best_of_three "$name-plain" "$(parameters "$plain")")
  variant_wall=$(best_of_three "$name" "$(parameters "$plain" "$@")")
  peak=$(measures "$work/$name/indexed/time.txt" | cut -d' ' -f3)
  size=$(du -sm "$work/$name/indexed/results" | cut -f1)
  diff -r -x log_of_analysis -x 'sequences.tsv*' -x taxa_coverage.tsv -x trf_taxa.tsv -x enzyme_sets.tsv \
    "$work/$name-plain/indexed/results" "$work/$name/indexed/results" > "$work/$name/diff.txt" ||
    same="DIFFERENT (see $work/$name/diff.txt)"
  local ratio
  ratio=$(awk -v v="$variant_wall" -v p="$plain_wall" 'BEGIN { printf "%.2f", (p > 0 ? v / p : 0) }')
  echo "| $name | best of 3 | $variant_wall | | | | $peak | W1 $plain_wall s, ratio $ratio | | $same, results $size MB |" >> "$summary"
  printf '%-11s best wall %6ss, W1 %6ss: ratio %s  peak %s MB  results %s MB  %s\n' "$name" "$variant_wall" \
    "$plain_wall" "$ratio" "$peak" "$size" "$same"
}

output_pair W1-taxa "Sequence_Table_File_Name sequences.tsv" "Taxa_Coverage_File_Name taxa_coverage.tsv" \
  "TRF_Taxa_File_Name trf_taxa.tsv"
output_pair W1-table "Sequence_Table_File_Name sequences.tsv"
output_pair W1-table-gz "Sequence_Table_File_Name sequences.tsv.gz"
output_pair W1-counts "Taxa_Coverage_File_Name taxa_coverage.tsv" "TRF_Taxa_File_Name trf_taxa.tsv"
output_pair W1-sets3 "Enzyme_Sets_Output_File_Name enzyme_sets.tsv" "Enzyme_Set_Max_Size 3"

if [ "$peers" = yes ]; then
  peer W1-peer 0 W1
  peer W2-peer 2 W2
fi

threads_section
silva_section

# W6 against W1 with the indexed engine: time per sequence and peak memory.
read -r n1 wall1 cpu1 peak1 <<< "$W1_indexed"
read -r n6 wall6 cpu6 peak6 <<< "$W6_indexed"
awk -v n1="$n1" -v w1="$wall1" -v c1="$cpu1" -v p1="$peak1" -v n6="$n6" -v w6="$wall6" -v c6="$cpu6" -v p6="$peak6" \
  'BEGIN { printf "\nW6/W1 (indexed): wall per sequence %.2f, CPU per sequence %.2f, peak memory %.2f\n",
           (w6 / n6) / (w1 / n1), (c6 / n6) / (c1 / n1), p6 / p1 }' | tee -a "$summary"
read -r _ _ _ peakg <<< "$G1_indexed"
awk -v p1="$peak1" -v pg="$peakg" \
  'BEGIN { printf "G1/W1 (indexed): peak memory %.2f (%.1f MB against %.1f MB)\n", pg / p1, pg, p1 }' | tee -a "$summary"

echo
cat "$summary"
