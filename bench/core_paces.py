#!/usr/bin/env python3
"""Prints the pace of the cores on plain compute.

Usage: core_paces.py FILE [--wait SECONDS]

The fastest of three runs of sha256sum over FILE on each core the process
may use, alone, and then on all of them at once. A shared host may run its
cores at unequal paces, or slow each when all are busy; then no job count
reaches the cores times one run. With --wait it measures again, every ten
seconds, until the cores keep one pace (each alone within a tenth of the
fastest, and all at once giving at least nine tenths of the cores times the
fastest alone), or until SECONDS have passed, and says which. The exit
status is 0 when they keep one pace, 1 when they do not.
"""
import os
import subprocess
import sys
import time

EVEN = 0.9


def seconds(path, cores):
    start = time.perf_counter()
    runs = [subprocess.Popen(["taskset", "-c", str(core), "sha256sum", path], stdout=subprocess.DEVNULL)
            for core in cores]
    if any(run.wait() != 0 for run in runs):
        sys.exit("sha256sum failed")
    return time.perf_counter() - start


def measure(path, cores):
    """The line that tells the pace, and whether the cores keep one."""
    alone = [min(seconds(path, [core]) for _ in range(3)) for core in cores]
    together = min(seconds(path, cores) for _ in range(3))
    gain = len(cores) * min(alone) / together
    paces = ", ".join(f"{core} {s:.3f} s" for core, s in zip(cores, alone))
    line = (f"sha256sum of {os.path.getsize(path) / 1e6:.0f} MB alone on core {paces}; "
            f"on all at once {together:.3f} s: {gain:.2f}x the fastest alone")
    even = min(alone) >= EVEN * max(alone) and gain >= EVEN * len(cores)
    return line, even


def main():
    path = sys.argv[1]
    wait = float(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == "--wait" else None
    cores = sorted(os.sched_getaffinity(0))
    deadline = time.monotonic() + (wait or 0)
    line, even = measure(path, cores)
    print(line, flush=True)
    if wait is None:
        sys.exit(0 if even else 1)
    while not even and time.monotonic() < deadline:
        time.sleep(10)
        line, even = measure(path, cores)
        print(line, flush=True)
    print("the cores keep one pace" if even else f"the cores did not keep one pace within {wait:.0f} s",
          flush=True)
    sys.exit(0 if even else 1)


if __name__ == "__main__":
    main()
