#!/usr/bin/env python3
"""Times shell commands side by side and prints the median seconds of each.

Usage: side_by_side.py RUNS COMMAND...

Every round runs each command twice in a row, in turn, and times the
second run: a shared machine that slows down or speeds up during the
measurement then weighs on all of them alike, where timing one command's
runs after another's would put the change between them. The untimed run
leaves the machine as the command itself leaves it: here memory that a
process gives back is soon returned to the host, and a run that follows a
command that freed a gigabyte took up to three times as long to take its
memory anew. The median leaves out the odd run that another process
disturbed. The time bash takes to start, measured the same way, is taken
off each, as hyperfine does.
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
    times = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            timed(command)
            times[i].append(timed(command))
    shell, *medians = (statistics.median(t) for t in times)
    print(" ".join(str(max(median - shell, 0.0)) for median in medians))


if __name__ == "__main__":
    main()
