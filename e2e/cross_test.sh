#!/bin/sh
# Runs the process-level tests of this machine's debug build on the
# programs of a build for another system, through the command that runs
# them (wine, qemu-aarch64):
#   e2e/cross_test.sh PROGRAMS_FOLDER RUNNER [GTEST_FILTER]
# with absolute paths (the runner is started without a search of PATH).
# The tests that need a POSIX terminal (terminal_test: a tmux pane and its
# signals) and those that measure the resident memory of the process
# (memory_test, LongWithShort: the runner's own memory counts there) run on
# Linux alone, and are left out here; so is FileNames, whose names of bytes
# that are not UTF-8 cannot reach a Windows program, whose command line is
# UTF-16.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
linux_only='Answers.*:Progress.*:*PeakMemory*:LongWithShort.*:FileNames.*'
filter=${3:-*}
E2E_PROGRAMS=$1 E2E_RUNNER=$2 exec "$root/build/debug/bin/e2e_test" --gtest_filter="$filter-$linux_only"
