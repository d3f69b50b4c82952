#!/bin/sh
# Runs a program on its worked example, shows input and output, and fails
# unless the output is the expected one. Any arguments after those two run
# the program (an emulator, for a program of another system).
program=$1 example=$2
shift 2
echo "\$ $(basename "$program") < $(basename "$example").in"
output=$("$@" "$program" < "$example.in"; echo x)
printf '%s' "${output%x}"
printf '%s' "${output%x}" | cmp -s - "$example.out" || { echo "output differs from $example.out"; exit 1; }
