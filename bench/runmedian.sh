# runmedian: beside two std::priority_queue heaps read with scanf and printed
# with printf. 10010 descending values are the sorted array's worst case; the
# random streams of 1 and 10 million values show how the time grows.
for workload in descending 1m 10m; do
  [ -s "$DATA/runmedian-$workload.txt" ] || python3 bench/generate.py "runmedian-$workload" "$DATA/runmedian-$workload.txt"
done
g++ -O2 -o "$DATA/runmedian_heaps" bench/peers/runmedian_heaps.cc
against_peer runmedian "10010 descending values" "$DATA/runmedian-descending.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
against_peer runmedian "1,000,000 random values" "$DATA/runmedian-1m.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
against_peer runmedian "10,000,000 random values" "$DATA/runmedian-10m.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
