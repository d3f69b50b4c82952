# commonseq: many pairs of short lines, and single pairs of long lines,
# each beside the plain length table (two rows, any length).
for workload in short long huge; do
  [ -s "$DATA/commonseq-$workload.txt" ] || python3 bench/generate.py "commonseq-$workload" "$DATA/commonseq-$workload.txt"
done
g++ -O2 -o "$DATA/commonseq_table" bench/peers/commonseq_table.cc
against_peer commonseq "200,000 pairs of 104-byte lines" "$DATA/commonseq-short.txt" "plain table" "$DATA/commonseq_table"
against_peer commonseq "one pair of 20,000-byte lines" "$DATA/commonseq-long.txt" "plain table" "$DATA/commonseq_table"
# The plain table takes most of a minute on the longest pair: three timed
# runs, the median of which the 2-core ratio of one long pair is read from.
RUNS=3 against_peer commonseq "one pair of 200,000-byte lines" "$DATA/commonseq-huge.txt" "plain table" "$DATA/commonseq_table"
