"""The same products through Python's integers, padded with zeros to the
width digitmul prints."""
import sys

sys.set_int_max_str_digits(0)
tokens = sys.stdin.buffer.read().split()
lines = []
for a, b in zip(tokens[0::2], tokens[1::2]):
    if a == b"0" or b == b"0":
        lines.append("0")
    else:
        lines.append(str(int(a) * int(b)).zfill(len(a) + len(b) - 1))
sys.stdout.write("".join(line + "\n" for line in lines))
