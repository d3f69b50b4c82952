"""Seeded large inputs of independent cases, whole cases on every line, for
the parallel runs: the same seed, the same bytes.

Usage: python3 scaleout/inputs.py PROGRAM OUTPUT_FILE   (about 8 MB)
       python3 scaleout/inputs.py --programs   (the programs it makes inputs for)
"""
import random
import sys

SIZE = 8 << 20


def wide(rng, bits):
    """A whole number of a random bit length up to BITS, so all magnitudes occur."""
    return rng.getrandbits(rng.randint(1, bits))


def digitmul(rng):
    """One pair a line, of 1 to 200 digits each, leading zeros included."""
    digits = lambda: "".join(rng.choices("0123456789", k=rng.randint(1, 200)))
    return f"{digits()} {digits()}\n"


def squarepath(rng):
    """Steps from 1 to 2^63 - 1, several a line; the closing 0 comes last."""
    return " ".join(str(wide(rng, 63) or 1) for _ in range(rng.randint(1, 8))) + "\n"


def sumreach(rng):
    """One pair a line: a start value of either sign and a target of 0 or more."""
    return f"{wide(rng, 40) * rng.choice((-1, 1))} {wide(rng, 61)}\n"


def hexwalk(rng):
    """Steps from 0 to 2^63 - 1, several a line."""
    return " ".join(str(wide(rng, 63)) for _ in range(rng.randint(1, 8))) + "\n"


PROGRAMS = {"digitmul": digitmul, "squarepath": squarepath, "sumreach": sumreach, "hexwalk": hexwalk}


def main(program, path):
    rng = random.Random(20261211)
    case_line = PROGRAMS[program]
    written = 0
    with open(path, "w", buffering=1 << 20) as out:
        while written < SIZE:
            written += out.write(case_line(rng))
        if program == "squarepath":
            out.write("0\n")


if __name__ == "__main__":
    if sys.argv[1:] == ["--programs"]:
        print("\n".join(PROGRAMS))
    else:
        main(*sys.argv[1:])
