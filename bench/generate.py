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


def random_steps(out, rng, lowest, highest, end):
    """5 million random step numbers, one to a line, then `end`."""
    for _ in range(50):
        out.write("".join(f"{rng.randint(lowest, highest)}\n" for _ in range(100000)))
    out.write(end)


def squarepath_original(out, rng):
    """Steps of the 32-bit range, up to 46340^2, then the closing 0."""
    random_steps(out, rng, 1, 2147395600, "0\n")


def squarepath_wide(out, rng):
    """Steps spread over the whole 64-bit range, then the closing 0."""
    random_steps(out, rng, 1, 2**63 - 1, "0\n")


def hexwalk_original(out, rng):
    """Steps of the walk's first 100102."""
    random_steps(out, rng, 1, 100102, "")


def hexwalk_wide(out, rng):
    """Steps spread over the whole 64-bit range."""
    random_steps(out, rng, 1, 2**63 - 1, "")


WORKLOADS = {
    "gridhint-fields": gridhint_fields,
    "gridhint-one": gridhint_one,
    "gridhint-large": gridhint_large,
    "squarepath-original": squarepath_original,
    "squarepath-wide": squarepath_wide,
    "hexwalk-original": hexwalk_original,
    "hexwalk-wide": hexwalk_wide,
}


def main(workload, path):
    rng = random.Random(20261211)
    with open(path, "w", buffering=1 << 20) as out:
        WORKLOADS[workload](out, rng)


if __name__ == "__main__":
    main(*sys.argv[1:])
