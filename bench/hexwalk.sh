# hexwalk: 5 million random steps of the walk's table, up to 100102, and 5 million spread
# over the whole 64-bit range (numbers twice as long), against cat; the
# first also against GNU parallel running one single-core process a block.
for workload in table wide; do
  [ -s "$DATA/hexwalk-$workload.txt" ] || python3 bench/generate.py "hexwalk-$workload" "$DATA/hexwalk-$workload.txt"
done
against_cat hexwalk "5M steps up to 100102" "$DATA/hexwalk-table.txt"
against_parallel hexwalk "5M steps up to 100102" "$DATA/hexwalk-table.txt"
against_cat hexwalk "5M steps up to 2^63 - 1" "$DATA/hexwalk-wide.txt"
