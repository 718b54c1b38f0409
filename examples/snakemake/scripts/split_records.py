#!/usr/bin/env python3
"""Cuts the records of FASTA files (plain or gzip) into shards of
consecutive records, as even as can be, bytes kept as they are.

    split_records.py SHARDS OUT_PREFIX INPUT...

writes OUT_PREFIX001.fasta.gz ... in input order, gzip-compressed at the
fastest level (a shard is read once, and plain shards would take several
times the disk of compressed inputs), and beside each shard
OUT_PREFIX001.origin: one line per input it took records from, "input
name<TAB>the input's record number of the shard's first record from
it<TAB>records" (record numbers 1-based, as Quorin numbers them), for
scripts/concatenate_tables.py. In the shards: the first shard holds the
first records of the first input, and so on across the inputs. Merging the
shards' statistics in this order gives the figures of one run over the
inputs; their per-sequence tables, concatenated in this order, are that
run's table. Text before an input's first title, which Quorin skips, is
dropped. Fewer records than shards stop the split: an empty shard would
analyse no sequence, which Quorin reports as a failed run.
"""
import gzip
import sys


def open_input(path):
    with open(path, "rb") as probe:
        compressed = probe.read(2) == b"\x1f\x8b"
    return gzip.open(path, "rb") if compressed else open(path, "rb")


def count_records(paths):
    count = 0
    for path in paths:
        with open_input(path) as lines:
            count += sum(1 for line in lines if line.startswith(b">"))
    return count


def split(shards, prefix, paths):
    total = count_records(paths)
    if total < shards:
        sys.exit(f"split_records.py: {shards} shards asked for, but the inputs hold {total} records")
    names = [f"{prefix}{i + 1:03d}" for i in range(shards)]
    outputs = [gzip.open(name + ".fasta.gz", "wb", compresslevel=1) for name in names]
    origins = [[] for _ in range(shards)]
    record = -1
    shard = 0
    for path in paths:
        with open_input(path) as lines:
            in_record = False
            record_in_input = 0
            for line in lines:
                if line.startswith(b">"):
                    record += 1
                    record_in_input += 1
                    shard = record * shards // total
                    in_record = True
                    segments = origins[shard]
                    if segments and segments[-1][0] == path and segments[-1][1] + segments[-1][2] == record_in_input:
                        segments[-1][2] += 1
                    else:
                        segments.append([path, record_in_input, 1])
                if not in_record:
                    continue
                if not line.endswith(b"\n"):
                    line += b"\n"
                outputs[shard].write(line)
    for output in outputs:
        output.close()
    for name, segments in zip(names, origins):
        with open(name + ".origin", "w", encoding="utf-8") as origin:
            origin.writelines(f"{path}\t{first}\t{count}\n" for path, first, count in segments)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    split(int(sys.argv[1]), sys.argv[2], sys.argv[3:])
