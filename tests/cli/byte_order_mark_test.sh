#!/usr/bin/env bash
# What the program itself writes to a pipe, as a file gets it: on Windows a
# CSV starts with the UTF-8 byte-order mark (for Excel) and text and tsv do
# not; elsewhere none does. Takes whether the mark is expected, then the
# command that runs the program (under Wine for the Windows build).
#   bash tests/cli/byte_order_mark_test.sh yes|no [wine] path/to/velmora-cli
set -uo pipefail
expected=$1
shift
ok=1
first_bytes() { "$@" 2>/dev/null </dev/null | head -c 4 | od -An -tx1 | tr -d ' \n'; }
csv=$(first_bytes "$@" male -n 2 --seed 1 --format csv)
if [ "$expected" = yes ]; then
    [ "$csv" = efbbbf6e ] || { echo "FAIL: csv starts with $csv, not ef bb bf and 'n'"; ok=0; }
else
    [ "$csv" = 6e616d65 ] || { echo "FAIL: csv starts with $csv, not 'name'"; ok=0; }
fi
tsv=$(first_bytes "$@" male -n 2 --seed 1 --format tsv)
[ "$tsv" = 6e616d65 ] || { echo "FAIL: tsv starts with $tsv, not 'name'"; ok=0; }
text=$(first_bytes "$@" male -n 2 --seed 1 --given 1 --surname-is 林)
[ "${text:0:6}" = e69e97 ] || { echo "FAIL: text starts with $text, not 林"; ok=0; }
((ok)) && echo "csv $csv, tsv $tsv, text $text"
((ok))
