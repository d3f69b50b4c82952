# squarepath: 5 million random steps up to 46340^2, the 32-bit range, and 5 million spread
# over the whole 64-bit range (numbers twice as long), against cat; the
# first also against GNU parallel running one single-core process a block.
for workload in 32bit wide; do
  [ -s "$DATA/squarepath-$workload.txt" ] || python3 bench/generate.py "squarepath-$workload" "$DATA/squarepath-$workload.txt"
done
against_cat squarepath "5M steps up to 46340^2" "$DATA/squarepath-32bit.txt"
against_parallel squarepath "5M steps up to 46340^2" "$DATA/squarepath-32bit.txt"
against_cat squarepath "5M steps up to 2^63 - 1" "$DATA/squarepath-wide.txt"
