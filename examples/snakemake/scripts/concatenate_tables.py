#!/usr/bin/env python3
"""The per-sequence table of one run over all inputs, from the shards'
tables: concatenated in shard order under one header, each row's `file`
and `record` put back to the input and record the shard took it from.

    concatenate_tables.py OUT SHARD_TABLE SHARD_ORIGIN [SHARD_TABLE SHARD_ORIGIN ...]

SHARD_ORIGIN is the .origin file scripts/split_records.py wrote beside the
shard. Tables ending in .gz are read and written gzip-compressed.
"""
import gzip
import sys


def open_table(path, mode):
    return gzip.open(path, mode) if path.endswith(".gz") else open(path, mode)


def read_origin(path):
    """(first shard record, input name, input record of it) per segment."""
    segments = []
    shard_record = 1
    with open(path, encoding="utf-8") as origin:
        for line in origin:
            name, first, count = line.rstrip("\n").split("\t")
            segments.append((shard_record, name, int(first)))
            shard_record += int(count)
    return segments


def original(segments, record):
    for start, name, first in reversed(segments):
        if record >= start:
            return name, first + record - start
    raise ValueError(f"record {record} lies in no segment")


def concatenate(out_path, pairs):
    header_written = False
    with open_table(out_path, "wb") as out:
        for table, origin in pairs:
            segments = read_origin(origin)
            with open_table(table, "rb") as rows:
                header = rows.readline()
                if not header_written:
                    out.write(header)
                    header_written = True
                for row in rows:
                    _, record, rest = row.split(b"\t", 2)
                    name, number = original(segments, int(record))
                    out.write(name.encode() + b"\t" + str(number).encode() + b"\t" + rest)


if __name__ == "__main__":
    if len(sys.argv) < 4 or len(sys.argv) % 2 != 0:
        sys.exit(__doc__)
    concatenate(sys.argv[1], list(zip(sys.argv[2::2], sys.argv[3::2])))
