# Measurement helpers for the workload scripts: each appends one row to the
# performance table in $ROWS. Times come from hyperfine (mean of several
# runs); the program and what it is compared with run side by side in one
# hyperfine call, so the ratio holds on a busy machine too.

BIN=${BIN:-build/release/bin}
DATA=${DATA:-build/bench-data}
RUNS=${RUNS:-5}

# The size of a file, in MB or, below 0.1 MB, in KB.
size() { awk -v b="$(stat -c %s "$1")" 'BEGIN { if (b < 1e5) printf "%.1f KB", b / 1e3; else printf "%.1f MB", b / 1e6 }'; }

# Mean times in seconds of the commands, side by side.
hyperfine_means() {
  local json
  json=$(mktemp)
  # A single run is for commands that take a minute; they need no warm-up.
  hyperfine -S bash --warmup "$((RUNS > 1 ? 1 : 0))" --runs "$RUNS" --export-json "$json" "$@" >/dev/null
  python3 -c 'import json,sys; print(" ".join(str(r["mean"]) for r in json.load(open(sys.argv[1]))["results"]))' "$json"
  rm -f "$json"
}

# Peak resident memory of a command, in MB.
peak_mb() {
  /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'
}

row() { printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$@" >>"$ROWS"; }

ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }

# against_cat PROGRAM WORKLOAD INPUT: the program beside cat of the same input.
against_cat() {
  local program=$1 workload=$2 input=$3 times t c
  times=$(hyperfine_means "cat $input >/dev/null" "$BIN/$program <$input >/dev/null")
  read -r c t <<<"$times"
  row "$program" "$workload" "$(size "$input")" "$(ms "$t") ms" "cat: $(ms "$c") ms" \
    "$(awk -v t="$t" -v c="$c" 'BEGIN { printf "%.1f x cat", t / c }')" \
    "$(awk -v t="$t" -v b="$(stat -c %s "$input")" 'BEGIN { printf "%.0f MB/s", b / t / 1e6 }')" \
    "$(peak_mb "$BIN/$program <$input") MB"
}

# against_peer PROGRAM WORKLOAD INPUT PEER_NAME PEER_COMMAND: the program
# beside a peer that must give the same bytes on the same input.
against_peer() {
  local program=$1 workload=$2 input=$3 peer=$4 command=$5 times t p
  if ! cmp -s <("$BIN/$program" <"$input") <(bash -c "$command" <"$input"); then
    echo "$peer gives other bytes than $program on $input" >&2
    return 1
  fi
  times=$(hyperfine_means "$command <$input >/dev/null" "$BIN/$program <$input >/dev/null")
  read -r p t <<<"$times"
  row "$program" "$workload" "$(size "$input")" "$(ms "$t") ms" "$peer: $(ms "$p") ms" \
    "$(awk -v t="$t" -v p="$p" 'BEGIN { printf "%.1f x faster", p / t }')" \
    "$(awk -v t="$t" -v b="$(stat -c %s "$input")" 'BEGIN { printf "%.0f MB/s", b / t / 1e6 }')" \
    "$(peak_mb "$BIN/$program <$input") MB"
}
