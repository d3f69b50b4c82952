#!/usr/bin/env python3
"""Times shell commands side by side and prints the median seconds of each.

Usage: side_by_side.py RUNS COMMAND...

After one warm-up run of each (none when RUNS is 1, for commands that take
a minute), every round runs each command once, in turn: a shared machine
that slows down or speeds up during the measurement then weighs on all of
them alike, where timing one command's runs after another's would put the
change between them. The median leaves out the odd run that another
process disturbed. The time bash takes to start, measured the same way, is
taken off each, as hyperfine does.
"""
import statistics
import subprocess
import sys
import time


def timed(command):
    start = time.perf_counter()
    subprocess.run(["bash", "-c", command], check=True)
    return time.perf_counter() - start


def main():
    runs = int(sys.argv[1])
    commands = ["true"] + sys.argv[2:]
    if runs > 1:
        for command in commands:
            timed(command)
    times = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            times[i].append(timed(command))
    shell, *medians = (statistics.median(t) for t in times)
    print(" ".join(str(max(median - shell, 0.0)) for median in medians))


if __name__ == "__main__":
    main()
