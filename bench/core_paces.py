#!/usr/bin/env python3
"""Prints the pace of the cores on plain compute.

Usage: core_paces.py FILE

The fastest of three runs of sha256sum over FILE on each core the process
may use, alone, and then on all of them at once. A shared host may run its
cores at unequal paces, or slow each when all are busy; then no job count
reaches the cores times one run.
"""
import os
import subprocess
import sys
import time


def seconds(path, cores):
    start = time.perf_counter()
    runs = [subprocess.Popen(["taskset", "-c", str(core), "sha256sum", path], stdout=subprocess.DEVNULL)
            for core in cores]
    if any(run.wait() != 0 for run in runs):
        sys.exit("sha256sum failed")
    return time.perf_counter() - start


def main():
    path = sys.argv[1]
    cores = sorted(os.sched_getaffinity(0))
    alone = [min(seconds(path, [core]) for _ in range(3)) for core in cores]
    together = min(seconds(path, cores) for _ in range(3))
    paces = ", ".join(f"{core} {s:.3f} s" for core, s in zip(cores, alone))
    print(f"sha256sum of {os.path.getsize(path) / 1e6:.0f} MB alone on core {paces}; "
          f"on all at once {together:.3f} s: {len(cores) * min(alone) / together:.2f}x the fastest alone")


if __name__ == "__main__":
    main()
