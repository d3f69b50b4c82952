# digitmul: many products of 600-digit operands, many products of
# 100,000-digit ones, and single products of long ones, beside a GMP program
# and a Python one that print the same bytes; the many products also beside
# GNU parallel running one single-core process a block. Python converts
# text quadratically: on the 10^6-digit pair one timed run (a minute or
# more) says enough, and so does one of GMP on the 10^8-digit pair. The
# pairs of 10^7 and 10^8 digits, one product on all cores, come from a
# generator that writes them in seconds.
for workload in pairs longpairs long huge; do
  [ -s "$DATA/digitmul-$workload.txt" ] || python3 bench/generate.py "digitmul-$workload" "$DATA/digitmul-$workload.txt"
done
for digits in 10000000 100000000; do random_digits_pair $digits "$DATA/digitmul-pair-$digits.txt"; done
g++ -O2 -o "$DATA/digitmul_gmp" bench/peers/digitmul_gmp.cc -lgmp
python_peer="python3 bench/peers/digitmul_python.py"
against_peer digitmul "3000 pairs of 600 digits" "$DATA/digitmul-pairs.txt" "GMP" "$DATA/digitmul_gmp"
against_peer digitmul "3000 pairs of 600 digits" "$DATA/digitmul-pairs.txt" "Python" "$python_peer"
against_parallel digitmul "3000 pairs of 600 digits" "$DATA/digitmul-pairs.txt"
against_peer digitmul "100 pairs of 100,000 digits" "$DATA/digitmul-longpairs.txt" "GMP" "$DATA/digitmul_gmp"
against_parallel digitmul "100 pairs of 100,000 digits" "$DATA/digitmul-longpairs.txt"
against_peer digitmul "one pair of 100,000 digits" "$DATA/digitmul-long.txt" "GMP" "$DATA/digitmul_gmp"
against_peer digitmul "one pair of 100,000 digits" "$DATA/digitmul-long.txt" "Python" "$python_peer"
against_peer digitmul "one pair of 1,000,000 digits" "$DATA/digitmul-huge.txt" "GMP" "$DATA/digitmul_gmp"
RUNS=1 against_peer digitmul "one pair of 1,000,000 digits" "$DATA/digitmul-huge.txt" "Python" "$python_peer"
against_peer digitmul "one pair of 10,000,000 digits" "$DATA/digitmul-pair-10000000.txt" "GMP" "$DATA/digitmul_gmp"
RUNS=1 against_peer digitmul "one pair of 100,000,000 digits" "$DATA/digitmul-pair-100000000.txt" "GMP" \
  "$DATA/digitmul_gmp"
