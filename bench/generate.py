"""Deterministic generator of benchmark inputs: the same seed, the same bytes.

Usage: python3 bench/generate.py WORKLOAD OUTPUT_FILE
"""
import random
import sys


def gridhint_fields(out, rng):
    """4000 random 100 x 100 fields, then the closing header."""
    for _ in range(4000):
        out.write("100 100\n")
        for _ in range(100):
            out.write("".join("*" if rng.random() < 0.15 else "." for _ in range(100)) + "\n")
    out.write("0 0\n")


def gridhint_one(out, rng):
    """One field of 100 x 100 cells: the memory baseline for the large field."""
    out.write("100 100\n")
    for _ in range(100):
        out.write("".join("*" if rng.random() < 0.15 else "." for _ in range(100)) + "\n")
    out.write("0 0\n")


def gridhint_large(out, rng):
    """One field of 3000 x 3000 cells."""
    out.write("3000 3000\n")
    for _ in range(3000):
        out.write("".join("*" if rng.random() < 0.15 else "." for _ in range(3000)) + "\n")
    out.write("0 0\n")


def random_line(rng, length):
    return "".join(rng.choices("abcdefghijklmnopqrstuvwxyz", k=length))


def commonseq_short(out, rng):
    """200,000 pairs of random 104-byte lines over 26 letters, then the sentinel."""
    for _ in range(400000):
        out.write(random_line(rng, 104) + "\n")
    out.write("#\n")


def commonseq_long(out, rng):
    """One pair of random 20,000-byte lines over 26 letters."""
    out.write(random_line(rng, 20000) + "\n" + random_line(rng, 20000) + "\n#\n")


def commonseq_huge(out, rng):
    """One pair of random 200,000-byte lines over 26 letters."""
    out.write(random_line(rng, 200000) + "\n" + random_line(rng, 200000) + "\n#\n")


WORKLOADS = {
    "commonseq-short": commonseq_short,
    "commonseq-long": commonseq_long,
    "commonseq-huge": commonseq_huge,
    "gridhint-fields": gridhint_fields,
    "gridhint-one": gridhint_one,
    "gridhint-large": gridhint_large,
}


def main(workload, path):
    rng = random.Random(20261211)
    with open(path, "w", buffering=1 << 20) as out:
        WORKLOADS[workload](out, rng)


if __name__ == "__main__":
    main(*sys.argv[1:])
