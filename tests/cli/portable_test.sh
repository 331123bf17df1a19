#!/usr/bin/env bash
# The portable marker: velmora-cli.exe, copied into a folder of its own,
# lists the favourites.txt beside it only once a file named "portable" is
# there too; without it the kept names are the user's, elsewhere. Takes the
# command that runs the program (under Wine).
#   bash tests/cli/portable_test.sh wine path/to/velmora-cli.exe
set -uo pipefail
run=("${@:1:$#-1}")
program=${!#}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$program" "$folder/velmora-cli.exe"
printf 'velmora-favourites 1\n2026-01-31T08:00:00.000Z\t男\t便携测试\n' >"$folder/favourites.txt"
# tsv: a header line even when there is nothing to list.
list() { "${run[@]}" "$folder/velmora-cli.exe" favourites --format tsv 2>/dev/null </dev/null | tr -d '\r'; }

ok=1
without=$(list)
case $without in
*便携测试*) echo "FAIL: without the marker, the list beside the program was read: $without"; ok=0 ;;
esac
mkdir "$folder/portable"
as_folder=$(list)
case $as_folder in
*便携测试*) echo "FAIL: a folder named portable was taken for the marker"; ok=0 ;;
esac
rmdir "$folder/portable"
: >"$folder/portable"
with=$(list)
case $with in
*$'\n便携测试\tmale\t2026-01-31T08:00:00.000Z') ;;
*) echo "FAIL: with the marker, listed '$with', not 便携测试"; ok=0 ;;
esac
((ok)) && echo "kept beside the program with the marker only"
((ok))
