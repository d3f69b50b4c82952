"""Deterministic generator of benchmark inputs: the same seed, the same bytes.

Usage: python3 bench/generate.py WORKLOAD OUTPUT_FILE
"""
import random
import sys


def write_field(out, rng, size, between=""):
    """A random field of size x size cells, 15% of them flagged, its cells
    separated by `between` and each row ended by a newline."""
    out.write("%d %d\n" % (size, size))
    for _ in range(size):
        out.write(between.join("*" if rng.random() < 0.15 else "." for _ in range(size)) + "\n")


def gridhint_fields(out, rng):
    """4000 random 100 x 100 fields, then the closing header."""
    for _ in range(4000):
        write_field(out, rng, 100)
    out.write("0 0\n")


def gridhint_one(out, rng):
    """One field of 100 x 100 cells: the memory baseline for the large field."""
    write_field(out, rng, 100)
    out.write("0 0\n")


def gridhint_large(out, rng):
    """One field of 3000 x 3000 cells."""
    write_field(out, rng, 3000)
    out.write("0 0\n")


def gridhint_square(out, rng):
    """One field of 4000 x 4000 cells, written compactly."""
    write_field(out, rng, 4000)
    out.write("0 0\n")


def gridhint_blanks(out, rng):
    """The field of gridhint_square with a blank between every two cells."""
    write_field(out, rng, 4000, " ")
    out.write("0 0\n")


def gridhint_column(out, rng):
    """The field of gridhint_square, one cell a line."""
    write_field(out, rng, 4000, "\n")
    out.write("0 0\n")


def sumreach_pairs(out, rng):
    """3 million whole pairs: S from -10^6 to 10^6, D from 0 to 10^12."""
    lines = []
    for _ in range(3000000):
        lines.append("%d %d\n" % (rng.randint(-10**6, 10**6), rng.randint(0, 10**12)))
        if len(lines) == 100000:
            out.write("".join(lines))
            lines = []
    out.write("".join(lines))


def runmedian_descending(out, rng):
    """10010 values, each below the one before: every insertion into a
    sorted array moves all earlier values."""
    out.write("".join("%d\n" % value for value in range(10010, 0, -1)))


def random_cents(count, out, rng):
    """Values from -10^6 to 10^6 with two decimals (never a negative zero)."""
    lines = []
    for _ in range(count):
        cents = rng.randint(-10**8, 10**8)
        lines.append("%s%d.%02d\n" % ("-" if cents < 0 else "", abs(cents) // 100, abs(cents) % 100))
        if len(lines) == 100000:
            out.write("".join(lines))
            lines = []
    out.write("".join(lines))


def runmedian_1m(out, rng):
    """One million random values."""
    random_cents(1000000, out, rng)


def runmedian_10m(out, rng):
    """Ten million random values."""
    random_cents(10000000, out, rng)


def write_lines(out, values, form):
    """Each value formatted by `form`, a line each, written 100,000 at a time."""
    lines = []
    for value in values:
        lines.append(form(value))
        if len(lines) == 100000:
            out.write("".join(lines))
            lines = []
    out.write("".join(lines))


def cents_text(cents):
    return "%s%d.%02d\n" % ("-" if cents < 0 else "", abs(cents) // 100, abs(cents) % 100)


def rising_cents(count):
    """`count` values from -10^6 up to 10^6 with two decimals, each at least
    the one before: every value joins the upper end."""
    return (-10**8 + 2 * 10**8 * i // count for i in range(count))


def equal_values(count, rng):
    """`count` whole values from 0 to 9: each value a tenth of the input."""
    return (rng.randrange(10) for _ in range(count))


def narrow_values(count, rng):
    """`count` values from 1000 to 1001 with six decimals, in millionths:
    many distinct values whose doubles differ only in their last bits."""
    return (rng.randrange(10**6) for _ in range(count))


def micro_text(millionths):
    return "1000.%06d\n" % millionths


def runmedian_ascending(count):
    return lambda out, rng: write_lines(out, rising_cents(count), cents_text)


def runmedian_descending_run(count):
    return lambda out, rng: write_lines(out, (-cents for cents in rising_cents(count)), cents_text)


def runmedian_equal(count):
    return lambda out, rng: write_lines(out, equal_values(count, rng), lambda value: "%d\n" % value)


def runmedian_narrow(count):
    return lambda out, rng: write_lines(out, narrow_values(count, rng), micro_text)
def random_steps(out, rng, lowest, highest, end):
    """5 million random step numbers, one to a line, then `end`."""
    for _ in range(50):
        out.write("".join(f"{rng.randint(lowest, highest)}\n" for _ in range(100000)))
    out.write(end)


def squarepath_32bit(out, rng):
    """Steps of the 32-bit range, up to 46340^2, then the closing 0."""
    random_steps(out, rng, 1, 2147395600, "0\n")


def squarepath_wide(out, rng):
    """Steps spread over the whole 64-bit range, then the closing 0."""
    random_steps(out, rng, 1, 2**63 - 1, "0\n")


def hexwalk_table(out, rng):
    """Steps of the walk's first 100102."""
    random_steps(out, rng, 1, 100102, "")


def hexwalk_wide(out, rng):
    """Steps spread over the whole 64-bit range."""
    random_steps(out, rng, 1, 2**63 - 1, "")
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


def random_digits(rng, length):
    return "".join(rng.choice("0123456789") for _ in range(length))


def digitmul_pairs(out, rng):
    """3000 pairs of random 600-digit operands, one pair a line."""
    for _ in range(3000):
        out.write(random_digits(rng, 600) + " " + random_digits(rng, 600) + "\n")


def digitmul_manypairs(out, rng):
    """30,000 pairs of random 600-digit operands, one pair a line: the
    3000 pairs answer in a few milliseconds, about what a process takes to
    start, which would blur how the cores share the work."""
    for _ in range(30000):
        out.write("".join(rng.choices("0123456789", k=600)) + " " + "".join(rng.choices("0123456789", k=600)) + "\n")


def digitmul_long(out, rng):
    """One pair of 100,000-digit operands."""
    out.write(random_digits(rng, 100_000) + " " + random_digits(rng, 100_000) + "\n")


def digitmul_longpairs(out, rng):
    """100 pairs of 100,000-digit operands, one pair a line."""
    for _ in range(100):
        out.write(random_digits(rng, 100_000) + " " + random_digits(rng, 100_000) + "\n")


def digitmul_huge(out, rng):
    """One pair of 1,000,000-digit operands."""
    out.write(random_digits(rng, 1_000_000) + " " + random_digits(rng, 1_000_000) + "\n")


WORKLOADS = {
    "commonseq-short": commonseq_short,
    "commonseq-long": commonseq_long,
    "commonseq-huge": commonseq_huge,
    "digitmul-pairs": digitmul_pairs,
    "digitmul-manypairs": digitmul_manypairs,
    "digitmul-long": digitmul_long,
    "digitmul-longpairs": digitmul_longpairs,
    "digitmul-huge": digitmul_huge,
    "gridhint-fields": gridhint_fields,
    "gridhint-one": gridhint_one,
    "gridhint-large": gridhint_large,
    "gridhint-square": gridhint_square,
    "gridhint-blanks": gridhint_blanks,
    "gridhint-column": gridhint_column,
    "runmedian-descending": runmedian_descending,
    "runmedian-1m": runmedian_1m,
    "runmedian-10m": runmedian_10m,
    "runmedian-ascending-1m": runmedian_ascending(10**6),
    "runmedian-ascending-10m": runmedian_ascending(10**7),
    "runmedian-descending-1m": runmedian_descending_run(10**6),
    "runmedian-descending-10m": runmedian_descending_run(10**7),
    "runmedian-equal-1m": runmedian_equal(10**6),
    "runmedian-equal-10m": runmedian_equal(10**7),
    "runmedian-narrow-1m": runmedian_narrow(10**6),
    "runmedian-narrow-10m": runmedian_narrow(10**7),
    "sumreach-pairs": sumreach_pairs,
    "squarepath-32bit": squarepath_32bit,
    "squarepath-wide": squarepath_wide,
    "hexwalk-table": hexwalk_table,
    "hexwalk-wide": hexwalk_wide,
}


def main(workload, path):
    rng = random.Random(20261211)
    with open(path, "w", buffering=1 << 20) as out:
        WORKLOADS[workload](out, rng)


if __name__ == "__main__":
    main(*sys.argv[1:])
