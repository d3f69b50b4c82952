# digitmul: many products of 600-digit operands, many products of
# 100,000-digit ones, and single products of long ones, beside a GMP program
# and a Python one that print the same bytes; the many products also beside
# GNU parallel running one single-core process a block. 3000 products of
# 600 digits, and one of 10^6 digits, take a few milliseconds, about what
# starting a process takes here: 30,000 such products, and ten of 10^6
# digits, show how the cores share the work. Python converts text
# quadratically: on the 10^6-digit pair one timed run (a minute or more)
# says enough, and so does one of GMP on the 10^8-digit pair. The pairs of
# 10^6 to 10^8 digits, one product at a time on all cores, come from a
# generator that writes them in seconds.
for workload in pairs manypairs longpairs long huge; do
  [ -s "$DATA/digitmul-$workload.txt" ] || python3 bench/generate.py "digitmul-$workload" "$DATA/digitmul-$workload.txt"
done
for digits in 10000000 100000000; do random_digits_pair $digits "$DATA/digitmul-pair-$digits.txt"; done
random_digits_pair 1000000 "$DATA/digitmul-pairs10-1000000.txt" 10
# GMP is a peer here, which the programs do not use: installed on first use.
dpkg -s libgmp-dev >/dev/null 2>&1 || { apt-get update -qq && apt-get install -y -qq libgmp-dev; }
g++ -O2 -o "$DATA/digitmul_gmp" bench/peers/digitmul_gmp.cc -lgmp
python_peer="python3 bench/peers/digitmul_python.py"
against_peer digitmul "3000 pairs of 600 digits" "$DATA/digitmul-pairs.txt" "GMP" "$DATA/digitmul_gmp"
against_peer digitmul "30,000 pairs of 600 digits" "$DATA/digitmul-manypairs.txt" "GMP" "$DATA/digitmul_gmp"
against_peer digitmul "30,000 pairs of 600 digits" "$DATA/digitmul-manypairs.txt" "Python" "$python_peer"
against_parallel digitmul "30,000 pairs of 600 digits" "$DATA/digitmul-manypairs.txt"
against_peer digitmul "100 pairs of 100,000 digits" "$DATA/digitmul-longpairs.txt" "GMP" "$DATA/digitmul_gmp"
against_parallel digitmul "100 pairs of 100,000 digits" "$DATA/digitmul-longpairs.txt"
against_peer digitmul "one pair of 100,000 digits" "$DATA/digitmul-long.txt" "GMP" "$DATA/digitmul_gmp"
against_peer digitmul "one pair of 100,000 digits" "$DATA/digitmul-long.txt" "Python" "$python_peer"
against_peer digitmul "one pair of 1,000,000 digits" "$DATA/digitmul-huge.txt" "GMP" "$DATA/digitmul_gmp"
RUNS=1 against_peer digitmul "one pair of 1,000,000 digits" "$DATA/digitmul-huge.txt" "Python" "$python_peer"
RUNS=3 against_peer digitmul "10 pairs of 1,000,000 digits" "$DATA/digitmul-pairs10-1000000.txt" "GMP" \
  "$DATA/digitmul_gmp"
against_peer digitmul "one pair of 10,000,000 digits" "$DATA/digitmul-pair-10000000.txt" "GMP" "$DATA/digitmul_gmp"
RUNS=1 against_peer digitmul "one pair of 100,000,000 digits" "$DATA/digitmul-pair-100000000.txt" "GMP" \
  "$DATA/digitmul_gmp"
