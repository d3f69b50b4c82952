# gridhint: many 100 x 100 fields (throughput against cat), one field of
# 3000 x 3000 cells, whose peak memory should stay that of one 100 x 100
# field (the program holds a window of rows, not the field), and fields laid
# out with a blank between cells or one cell a line, whose time must grow
# with the input as the compact layout's does.
for workload in fields one large blanks column; do
  [ -s "$DATA/gridhint-$workload.txt" ] || python3 bench/generate.py "gridhint-$workload" "$DATA/gridhint-$workload.txt"
done
against_cat gridhint "4000 fields of 100 x 100" "$DATA/gridhint-fields.txt"
against_cat gridhint "one field of 100 x 100" "$DATA/gridhint-one.txt"
against_cat gridhint "one field of 3000 x 3000" "$DATA/gridhint-large.txt"
against_cat gridhint "one field of 1000 x 1000, blanks between cells" "$DATA/gridhint-blanks.txt"
against_cat gridhint "one field of 1000 x 1000, one cell a line" "$DATA/gridhint-column.txt"
