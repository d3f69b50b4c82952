#!/bin/sh
# Times the Windows build under wine beside the Linux release build, side by
# side in one hyperfine run, on each program's large workload from a file,
# and wine's own start-up (--version) beside it: the port's cost is the
# ratio less what start-up adds.
#   bench/wine.sh [PROGRAM:WORKLOAD]...
# Needs build/release and build/windows; the workloads go to $BENCH_DATA
# (default /tmp/bench-wine).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
data=${BENCH_DATA:-/tmp/bench-wine}
runs=${RUNS:-5}
mkdir -p "$data"
[ $# -gt 0 ] || set -- commonseq:commonseq-short digitmul:digitmul-longpairs gridhint:gridhint-fields \
  hexwalk:hexwalk-wide runmedian:runmedian-10m squarepath:squarepath-wide
# One wine server for every run, so that each run starts as a user's would
# once wine is up.
wineserver -p 2>/dev/null || :
for row in "$@"; do
  program=${row%%:*} workload=${row#*:}
  input=$data/$workload
  [ -f "$input" ] || python3 "$root/bench/generate.py" "$workload" "$input"
  echo "## $program, $workload ($(du -h "$input" | cut -f1))"
  hyperfine -w 1 -r "$runs" -N \
    "$root/build/release/bin/$program $input" \
    "wine $root/build/windows/bin/$program.exe $input" \
    "wine $root/build/windows/bin/$program.exe --version"
done
