"""Seeded inputs for the scaling plots: one file per program and case size.

Small cases are repeated so that a run lasts long enough to time; the number
of cases in the file is printed, so that a run's time can be divided by it.

Usage: python3 bench/scaling.py PROGRAM SIZE OUTPUT_FILE
"""
import random
import sys


def digit_string(rng, digits):
    return str(rng.randrange(1, 10)) + "".join(rng.choices("0123456789", k=digits - 1))


def digitmul(out, rng, digits):
    """Pairs of operands of SIZE digits, one pair a line, 4 * 10^6 digits a side in all."""
    pairs = max(1, 4 * 10**6 // digits)
    for _ in range(pairs):
        out.write(f"{digit_string(rng, digits)} {digit_string(rng, digits)}\n")
    return pairs


def commonseq(out, rng, length):
    """Pairs of lines of SIZE random lowercase bytes, about 4 * 10^8 table cells in all."""
    pairs = max(1, min(4 * 10**5, 4 * 10**8 // length**2))
    for _ in range(pairs):
        for _ in range(2):
            out.write("".join(rng.choices("abcdefghijklmnopqrstuvwxyz", k=length)) + "\n")
    out.write("#\n")
    return pairs


def runmedian(out, rng, count):
    """SIZE random whole numbers, one a line: one case, the whole stream."""
    for start in range(0, count, 1000):
        out.write("".join(f"{rng.randint(-10**9, 10**9)}\n" for _ in range(min(1000, count - start))))
    return 1


PROGRAMS = {"digitmul": digitmul, "commonseq": commonseq, "runmedian": runmedian}


def main(program, size, path):
    rng = random.Random(20261211)
    with open(path, "w", buffering=1 << 20) as out:
        print(PROGRAMS[program](out, rng, int(size)))


if __name__ == "__main__":
    main(*sys.argv[1:])
