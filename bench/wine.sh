#!/usr/bin/env bash
# Times the Windows build under wine beside the Linux release build, side by
# side in one hyperfine run a program, on each program's large workload from
# a file, repeated until the Linux run takes a second or more; beside them
# the Linux build on small pages only (bench/small_pages.py), as Windows
# gives a console program no huge pages, and wine's own start-up
# (--version). Writes the table to bench/wine.md.
#   bench/wine.sh [PROGRAM:WORKLOAD:REPEATS]...
# Needs build/release and build/windows; the inputs go to $BENCH_DATA
# (default /tmp/bench-wine), $RUNS runs of each command (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${BENCH_DATA:-/tmp/bench-wine}
runs=${RUNS:-5}
mkdir -p "$data"
command -v hyperfine >/dev/null || apt-get install -y hyperfine
[ $# -gt 0 ] || set -- commonseq:commonseq-short:30 digitmul:digitmul-manypairs:30 gridhint:gridhint-fields:40 \
  hexwalk:hexwalk-wide:20 runmedian:runmedian-10m:4 squarepath:squarepath-wide:20 sumreach:sumreach-pairs:20
# Wine's own messages would mix with the programs' standard error.
export WINEDEBUG=${WINEDEBUG:--all}
# One wine server for every run, so that each run starts as a user's would
# once wine is up, and wine's services started apart from the runs, which
# would otherwise keep the pipes of the first run open.
wineserver -p 2>/dev/null || :
wine cmd /c exit </dev/null >/dev/null 2>&1
rows=""
for row in "$@"; do
  program=${row%%:*} rest=${row#*:}
  workload=${rest%%:*} repeats=${rest#*:}
  one=$data/$workload.txt
  [ -f "$one" ] || python3 "$root/bench/generate.py" "$workload" "$one"
  input=$data/$workload-x$repeats.txt
  if [ ! -f "$input" ]; then
    # A line that ends the input ("0", "0 0", "#") is kept at the end alone.
    last=$(tail -n 1 "$one")
    case $last in
      0 | "0 0" | "#") body="head -n -1" ;;
      *) body=cat last="" ;;
    esac
    for _ in $(seq "$repeats"); do $body "$one"; done >"$input.part"
    [ -z "$last" ] || echo "$last" >>"$input.part"
    mv "$input.part" "$input"
  fi
  echo "## $program, $workload x $repeats ($(du -h "$input" | cut -f1))"
  if ! cmp -s <("$root/build/release/bin/$program" "$input" 2>&1) \
    <(wine "$root/build/windows/bin/$program.exe" "$input" 2>&1); then
    echo "$program: the two builds give other bytes" >&2
    exit 1
  fi
  hyperfine -w 1 -r "$runs" -N --export-json "$data/$program.json" \
    "$root/build/release/bin/$program $input" \
    "$root/bench/small_pages.py $root/build/release/bin/$program $input" \
    "wine $root/build/windows/bin/$program.exe $input" \
    "wine $root/build/windows/bin/$program.exe --version"
  rows="$rows $program:$workload:$repeats:$(du -m "$input" | cut -f1)"
done
python3 - "$data" "$root/bench/wine.md" $rows <<'EOF'
import json, statistics, sys
data, out, rows = sys.argv[1], sys.argv[2], sys.argv[3:]
lines = [
    "# The Windows build under wine",
    "",
    "`bench/wine.sh` runs the Linux release build, the same on small pages only",
    "(`bench/small_pages.py`: Windows gives a console program no huge pages),",
    "the Windows build under wine and wine's start-up alone (`--version`) in",
    "turn, in one hyperfine run a program, on each program's large workload from",
    "a file, repeated until the Linux run takes a second or more. Median wall",
    "times; the ratios take wine's start-up out of the Windows build's time.",
    "",
    "| Program | Input | Linux | Linux, small pages | wine | wine start-up | wine / Linux | wine / small pages |",
    "|---|---|---|---|---|---|---|---|",
]
for row in rows:
    program, workload, repeats, megabytes = row.split(":")
    results = json.load(open(f"{data}/{program}.json"))["results"]
    linux, small, wine, start = (statistics.median(r["times"]) * 1000 for r in results)
    lines.append(f"| {program} | {workload} x {repeats}, {megabytes} MB | {linux:.0f} ms | {small:.0f} ms | "
                 f"{wine:.0f} ms | {start:.0f} ms | {(wine - start) / linux:.2f} x | {(wine - start) / small:.2f} x |")
open(out, "w").write("\n".join(lines) + "\n")
print("\n".join(lines))
EOF
