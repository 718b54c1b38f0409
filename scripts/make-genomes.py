#!/usr/bin/env python3
"""Synthetic bacterial-genome-sized records for the memory benchmark.

    scripts/make-genomes.py GENES.fasta OUT.fasta [records] [megabases] [copies]

Writes `records` records (default 3) of `megabases` Mb (default 5) of
random bases, each with `copies` (default 7) rRNA genes taken in turn from
GENES.fasta planted along it, every other one reverse-complemented, as
rRNA operons lie on both strands of a genome. The leftmost forward and the
rightmost reverse primer site then lie megabases apart, so every record
gives amplicons of genome length. The output depends only on the
arguments (fixed seed).
"""
import random
import sys

COMPLEMENT = str.maketrans("ACGTRYKMSWBDHVNacgtrykmswbdhvn", "TGCAYRMKSWVHDBNtgcayrmkswvhdbn")
# Random bytes to bases, two bits each: a record of tens of megabases is
# made without a list of that many objects.
BASES = bytes(b"ACGT"[i & 3] for i in range(256))


def genes(path, wanted):
    found, letters = [], []
    with open(path) as fasta:
        for line in fasta:
            if line.startswith(">"):
                if letters:
                    found.append("".join(letters))
                    letters = []
                if len(found) >= wanted:
                    break
            else:
                letters.append(line.strip())
    if letters and len(found) < wanted:
        found.append("".join(letters))
    return found


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    source, out = sys.argv[1], sys.argv[2]
    records = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    megabases = float(sys.argv[4]) if len(sys.argv) > 4 else 5
    copies = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    random.seed(20261212)
    pool = genes(source, records * copies)
    length = int(megabases * 1_000_000)
    with open(out, "w") as fasta:
        for r in range(records):
            bases = bytearray(random.randbytes(length).translate(BASES))
            for c in range(copies):
                gene = pool[(r * copies + c) % len(pool)]
                if c % 2:
                    gene = gene.translate(COMPLEMENT)[::-1]
                at = (c + 1) * length // (copies + 1)
                bases[at:at + len(gene)] = gene.encode()
            fasta.write(f">genome{r + 1} synthetic {megabases:g} Mb with {copies} rRNA genes\n")
            text = bases[:length].decode()
            for i in range(0, len(text), 80):
                fasta.write(text[i:i + 80] + "\n")


if __name__ == "__main__":
    main()
