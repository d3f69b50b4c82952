# Measurement helpers for the workload scripts: each appends one row to the
# performance table in $ROWS. Times are medians of several runs
# (bench/side_by_side.py). Every row times three commands side by side,
# their runs taken in turn, so the ratios hold on a busy machine too: what
# the program is compared with, the program on one core (--jobs=1), and the
# program at its default job count (every core), the way it is run. Ratio,
# throughput and peak memory are those of the default job count.

BIN=${BIN:-build/release/bin}
DATA=${DATA:-build/bench-data}
RUNS=${RUNS:-7}
CORES=$(nproc)

# The size of a file, in MB or, below 0.1 MB, in KB.
size() { awk -v b="$(stat -c %s "$1")" 'BEGIN { if (b < 1e5) printf "%.1f KB", b / 1e3; else printf "%.1f MB", b / 1e6 }'; }

# Median times in seconds of the commands, side by side.
side_by_side() { python3 bench/side_by_side.py "$RUNS" "$@"; }

# random_digits_pair DIGITS FILE [PAIRS]: one seeded pair (or PAIRS pairs)
# of DIGITS-digit operands into FILE (once), by bench/random_digits.cc, which
# is fast enough for hundreds of millions of digits.
random_digits_pair() {
  [ "$DATA/random_digits" -nt bench/random_digits.cc ] ||
    g++ -O2 -std=c++20 -o "$DATA/random_digits" bench/random_digits.cc >&2
  [ -s "$2" ] || "$DATA/random_digits" "$1" 20261211 "${3:-1}" >"$2"
}

# even_cores: waits until the cores keep one pace (bench/core_paces.py), at
# most PACE_WAIT seconds (default 600), printing their pace; after a wait
# in vain (marked by the file $GAVE_UP), the rest of the run waits no more.
# On this shared host a core at times ran at two thirds of the other's pace
# for an hour: then no job count can show what the program does with the
# cores.
PACE_WAIT=${PACE_WAIT:-600}
GAVE_UP=$DATA/pace-gave-up
even_cores() {
  local input=$DATA/squarepath-32bit.txt wait=$PACE_WAIT
  [ -s "$input" ] || python3 bench/generate.py squarepath-32bit "$input"
  [ ! -e "$GAVE_UP" ] || wait=0
  python3 bench/core_paces.py "$input" --wait "$wait" >&2 || touch "$GAVE_UP"
}

# steady_side_by_side COMMAND...: side_by_side once the cores keep one pace,
# timed again (three times at most) when they did not keep it to the end.
steady_side_by_side() {
  local times attempt
  for attempt in 1 2 3; do
    even_cores
    times=$(side_by_side "$@")
    [ ! -e "$GAVE_UP" ] || break
    python3 bench/core_paces.py "$DATA/squarepath-32bit.txt" >&2 && break
    echo "the cores changed pace during the runs: timed again" >&2
  done
  echo "$times"
}

# Peak resident memory of a command, in MB.
peak_mb() {
  /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'
}

row() { printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$@" >>"$ROWS"; }

ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }

# same_bytes NAME COMMAND PROGRAM INPUT: whether COMMAND, reading INPUT, gives
# the bytes of PROGRAM at its default job count; says so when it does not.
same_bytes() {
  local name=$1 command=$2 program=$3 input=$4
  cmp -s <("$BIN/$program" <"$input") <(bash -c "$command" <"$input") && return 0
  echo "$name gives other bytes than $program on $input" >&2
  return 1
}

# measured_row PROGRAM WORKLOAD INPUT COMPARED_NAME COMPARED_COMMAND RATIO_KIND:
# times COMPARED_COMMAND, the program at --jobs=1 and at its default job
# count side by side, and appends the row. RATIO_KIND is "faster" (the
# compared command's time in times the program's) or a word, "cat" or
# "compact", that names what the program's time is counted in times of.
measured_row() {
  local program=$1 workload=$2 input=$3 name=$4 command=$5 kind=$6 times c t1 t
  same_bytes "$program --jobs=1" "$BIN/$program --jobs=1" "$program" "$input" || return 1
  times=$(steady_side_by_side "$command <$input >/dev/null" \
    "$BIN/$program --jobs=1 <$input >/dev/null" "$BIN/$program <$input >/dev/null")
  read -r c t1 t <<<"$times"
  row "$program" "$workload" "$(size "$input")" "$(ms "$t1") ms" "$(ms "$t") ms" \
    "$(awk -v t1="$t1" -v t="$t" 'BEGIN { printf "%.2f x", t1 / t }')" \
    "$name: $(ms "$c") ms" \
    "$(awk -v t="$t" -v c="$c" -v kind="$kind" \
      'BEGIN { if (kind == "faster") printf "%.1f x faster", c / t; else printf "%.1f x %s", t / c, kind }')" \
    "$(awk -v t="$t" -v b="$(stat -c %s "$input")" 'BEGIN { printf "%.0f MB/s", b / t / 1e6 }')" \
    "$(peak_mb "$BIN/$program <$input") MB"
}

# against_cat PROGRAM WORKLOAD INPUT: the program beside cat of the same input.
against_cat() {
  measured_row "$1" "$2" "$3" cat "cat" cat
}

# against_peer PROGRAM WORKLOAD INPUT PEER_NAME PEER_COMMAND: the program
# beside a peer that must give the same bytes on the same input.
against_peer() {
  local program=$1 workload=$2 input=$3 peer=$4 command=$5
  same_bytes "$peer" "$command" "$program" "$input" || return 1
  measured_row "$program" "$workload" "$input" "$peer" "$command" faster
}

# against_parallel PROGRAM WORKLOAD INPUT: the program beside GNU parallel
# cutting the input file into blocks of 10 MB at line ends (--pipepart) and
# running one single-core process of the program per block, one per core
# at a time, its outputs kept in input order (-k). It must give the same
# bytes, which holds when every line holds whole cases; when it does not,
# that is said and the row left out.
against_parallel() {
  local program=$1 workload=$2 input=$3 command
  command -v parallel >/dev/null || { apt-get update -qq && apt-get install -y -qq parallel; }
  command="parallel --pipepart -k --block 10M -j $CORES -a $input $BIN/$program --jobs=1"
  same_bytes "GNU parallel --pipepart" "$command" "$program" "$input" || return 0
  measured_row "$program" "$workload" "$input" "GNU parallel --pipepart -k, $CORES jobs" "$command" faster
}
