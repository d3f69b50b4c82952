# runmedian: beside two std::priority_queue heaps read with scanf and printed
# with printf, and beside numecho (bench/numecho.cc), which reads the same
# numbers with the same readers and writes each back as a median is
# written: the floor of parsing and printing, so that its ratio is what
# keeping the order costs. 10010 descending values are the sorted array's
# worst case; the streams of 1 and 10 million values show how the time
# grows, for random values, values that only rise or only fall, ten
# distinct values, and many distinct values that differ only in their last
# bits.
workloads=(descending 1m 10m)
for order in ascending descending equal narrow; do workloads+=("$order-1m" "$order-10m"); done
for workload in "${workloads[@]}"; do
  [ -s "$DATA/runmedian-$workload.txt" ] || python3 bench/generate.py "runmedian-$workload" "$DATA/runmedian-$workload.txt"
done
g++ -O2 -o "$DATA/runmedian_heaps" bench/peers/runmedian_heaps.cc
against_peer runmedian "10010 descending values" "$DATA/runmedian-descending.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
against_peer runmedian "1,000,000 random values" "$DATA/runmedian-1m.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
against_peer runmedian "10,000,000 random values" "$DATA/runmedian-10m.txt" "two heaps, stdio" "$DATA/runmedian_heaps"
for count in 1m 10m; do
  label=1,000,000
  [ $count = 1m ] || label=10,000,000
  against_floor runmedian "$label random values" "$DATA/runmedian-$count.txt" numecho
  against_floor runmedian "$label ascending values" "$DATA/runmedian-ascending-$count.txt" numecho
  against_floor runmedian "$label descending values" "$DATA/runmedian-descending-$count.txt" numecho
  against_floor runmedian "$label values, ten distinct" "$DATA/runmedian-equal-$count.txt" numecho
  against_floor runmedian "$label values from 1000 to 1001" "$DATA/runmedian-narrow-$count.txt" numecho
done
