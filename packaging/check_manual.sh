#!/bin/sh
# Fails unless the manual page exists and formats without a single warning,
# both through groff with every warning on and through man as a reader sees it.
page=$1
[ -f "$page" ] || { echo "no manual page $page"; exit 1; }
warnings=$({ groff -man -ww -z -Tutf8 "$page"; MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >/dev/null; } 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
