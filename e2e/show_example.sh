#!/bin/sh
# Runs a program on its worked example, shows input and output, and fails
# unless the output is the expected one. The program is the last word of
# the command, which may start with an emulator that runs it.
example=$1
shift
eval "program=\${$#}"
echo "\$ $(basename "$program") < $(basename "$example").in"
output=$("$@" < "$example.in"; echo x)
printf '%s' "${output%x}"
printf '%s' "${output%x}" | cmp -s - "$example.out" || { echo "output differs from $example.out"; exit 1; }
