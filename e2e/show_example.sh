#!/bin/sh
# Runs a program on its worked example, shows input and output, and fails
# unless the output is the expected one.
program=$1 example=$2
echo "\$ $(basename "$program") < $(basename "$example").in"
output=$("$program" < "$example.in"; echo x)
printf '%s' "${output%x}"
printf '%s' "${output%x}" | cmp -s - "$example.out" || { echo "output differs from $example.out"; exit 1; }
