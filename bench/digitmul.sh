# digitmul: many products of the original's longest operands, and single
# products of long ones, beside a GMP program and a Python one that print
# the same bytes.
for workload in pairs long huge; do
  [ -s "$DATA/digitmul-$workload.txt" ] || python3 bench/generate.py "digitmul-$workload" "$DATA/digitmul-$workload.txt"
done
g++ -O2 -o "$DATA/digitmul_gmp" bench/peers/digitmul_gmp.cc -lgmp
for workload in "pairs:3000 pairs of 600 digits" "long:one pair of 100,000 digits" "huge:one pair of 1,000,000 digits"; do
  input="$DATA/digitmul-${workload%%:*}.txt"
  against_peer digitmul "${workload#*:}" "$input" "GMP" "$DATA/digitmul_gmp"
  against_peer digitmul "${workload#*:}" "$input" "Python" "python3 bench/peers/digitmul_python.py"
done
