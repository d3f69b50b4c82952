# sumreach: 3 million whole pairs inside the range where double arithmetic is
# exact, beside cat of the same input and beside GNU parallel running one
# single-core process a block.
[ -s "$DATA/sumreach-pairs.txt" ] || python3 bench/generate.py sumreach-pairs "$DATA/sumreach-pairs.txt"
against_cat sumreach "3,000,000 whole pairs" "$DATA/sumreach-pairs.txt"
against_parallel sumreach "3,000,000 whole pairs" "$DATA/sumreach-pairs.txt"
