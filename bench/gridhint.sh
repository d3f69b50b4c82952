# gridhint: many 100 x 100 fields (throughput against cat), one field of
# 3000 x 3000 cells, whose peak memory should stay that of one 100 x 100
# field (the program holds a window of rows, not the field), and one field
# of 4000 x 4000 cells written compactly, with a blank between cells and one
# cell a line: the last two are timed beside the compact one, as their cells
# should be found about as fast.
for workload in fields one large square blanks column; do
  [ -s "$DATA/gridhint-$workload.txt" ] || python3 bench/generate.py "gridhint-$workload" "$DATA/gridhint-$workload.txt"
done
against_cat gridhint "4000 fields of 100 x 100" "$DATA/gridhint-fields.txt"
against_cat gridhint "one field of 100 x 100" "$DATA/gridhint-one.txt"
against_cat gridhint "one field of 3000 x 3000" "$DATA/gridhint-large.txt"
against_cat gridhint "one field of 4000 x 4000" "$DATA/gridhint-square.txt"
# The compact field is named as an operand: the row's input, on standard
# input, is not read.
compact="$BIN/gridhint $DATA/gridhint-square.txt"
for layout in "blanks:blanks between cells" "column:one cell a line"; do
  input=$DATA/gridhint-${layout%%:*}.txt
  same_bytes "the compact field" "$compact" gridhint "$input" &&
    measured_row gridhint "one field of 4000 x 4000, ${layout#*:}" "$input" "the field written compactly" "$compact" compact
done
