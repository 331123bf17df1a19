#!/usr/bin/env bash
# Runs the real velmora-cli and reads what it writes back with standard tools
# (jq, Python's csv and json modules), not with the program's own code.
#   bash tests/cli/end_to_end.sh path/to/velmora-cli
set -uo pipefail

cli=${1:?usage: end_to_end.sh path/to/velmora-cli}
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run ARGS...: the status, standard output and standard error of one run.
run() {
    "$cli" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}

expect_ok() {
    local what=$1
    shift
    run "$@"
    [ "$status" -eq 0 ] || fail "$what: exit status $status ($(cat "$scratch/err"))"
    [ ! -s "$scratch/err" ] || fail "$what: wrote to standard error: $(cat "$scratch/err")"
}

# --- Formats, read back by standard tools -------------------------------------

# Typed text with every kind of character a format must escape or quote.
nasty=$'a"b,c\\d\te\x01f\x1F\r\ng\x7F 欧阳\U0001F600'

expect_ok "jsonl" female --seed 11 -n 50 --format jsonl
[ "$(jq -s 'length' "$scratch/out")" = 50 ] || fail "jsonl: jq does not read 50 objects"
[ "$(jq -c 'keys' "$scratch/out" | sort -u)" = '["name"]' ] || fail "jsonl: objects hold more than name"
"$cli" female --seed 11 -n 50 | cmp -s - <(jq -r .name "$scratch/out") ||
    fail "jsonl: names differ from the text format's"

expect_ok "jsonl typed" place --name-is "$nasty" -n 3 --format jsonl --seed 1
python3 - "$scratch/out" "$nasty" <<'PY' || fail "jsonl: typed text does not come back exactly"
import json, sys
lines = open(sys.argv[1], 'rb').read().decode('utf-8', 'strict').split('\n')
assert lines[-1] == '' and len(lines) == 4, lines
for line in lines[:-1]:
    name = json.loads(line)['name']
    assert name[:-1] == sys.argv[2], (name, sys.argv[2])
PY
jq -e -r .name "$scratch/out" >/dev/null || fail "jsonl: jq rejects the typed text's objects"

expect_ok "csv typed" female --given-is "$nasty" -n 4 --format csv --seed 2
python3 - "$scratch/out" "$nasty" <<'PY' || fail "csv: Python's csv module does not read the typed text back"
import csv, io, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    raw = f.read()
assert raw.startswith('name\r\n'), repr(raw[:10])
rows = list(csv.reader(io.StringIO(raw, newline=''), strict=True))
assert rows[0] == ['name'], rows[0]
assert len(rows) == 5, rows
for row in rows[1:]:
    typed = sys.argv[2]
    assert len(row) == 1 and row[0].endswith(typed) and len(row[0]) - len(typed) in (1, 2), row
PY

expect_ok "csv plain" male -n 101 --format csv --seed 3
python3 - "$scratch/out" <<'PY' || fail "csv: plain names"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, strict=True))
assert rows[0] == ['name'] and len(rows) == 102 and all(len(r) == 1 and 2 <= len(r[0]) <= 4 for r in rows[1:]), rows[:3]
PY

expect_ok "tsv" place -n 30 --format tsv --seed 4
python3 - "$scratch/out" <<'PY' || fail "tsv: not one name column"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter='\t'))
assert rows[0] == ['name'] and len(rows) == 31 and all(len(r) == 1 and len(r[0]) == 3 for r in rows[1:]), rows[:3]
PY

# The reading beside each name, in every format.
expect_ok "pinyin jsonl" male --surname-is 单 --given 1 -n 20 --seed 5 --format jsonl --pinyin
[ "$(jq -c 'keys' "$scratch/out" | sort -u)" = '["name","pinyin"]' ] || fail "jsonl --pinyin: not name and pinyin"
jq -e -r '.pinyin | startswith("Shàn ")' "$scratch/out" | grep -qv true && fail "jsonl --pinyin: 单 not read as a surname"
expect_ok "pinyin csv" male --surname compound -n 20 --seed 6 --format csv --pinyin=ascii
python3 - "$scratch/out" <<'PY' || fail "csv --pinyin: not name and an ASCII pinyin column"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, strict=True))
assert rows[0] == ['name', 'pinyin'] and len(rows) == 21, rows[:2]
for name, reading in rows[1:]:
    assert reading.isascii() and reading.count(' ') == 1 and reading[0].isupper(), (name, reading)
PY
expect_ok "pinyin text" place --level-is 县 -n 10 --pinyin
awk -F'\t' 'NF != 2 || $2 !~ / Xiàn$/ { bad = 1 } END { exit bad }' "$scratch/out" ||
    fail "text --pinyin: not a name, a tab and a reading ending in Xiàn"

expect_ok "text" female --surname-is "欧 阳" -n 5
[ "$(wc -l <"$scratch/out")" -eq 5 ] || fail "text: not 5 lines"
[ "$(grep -c '^欧 阳' "$scratch/out")" -eq 5 ] || fail "text: the typed surname is not kept exactly"

# --- Counts and seeds -----------------------------------------------------------

for row in "male 101" "female 100" "place 101"; do
    set -- $row
    expect_ok "default count of $1" "$1"
    [ "$(wc -l <"$scratch/out")" -eq "$2" ] || fail "$1: $(wc -l <"$scratch/out") names, not $2"
done

# No names: nothing, or the header line that header-driven readers need.
for row in "text|" "tsv|name\n" "csv|name\r\n" "jsonl|"; do
    expect_ok "-n 0 ${row%%|*}" place -n 0 --format "${row%%|*}"
    cmp -s "$scratch/out" <(printf '%b' "${row#*|}") || fail "-n 0 --format ${row%%|*} wrote $(od -c "$scratch/out")"
done
expect_ok "-n 0 csv read back" male -n 0 --format csv --pinyin
python3 - "$scratch/out" <<'PY' || fail "-n 0 --format csv: Python's DictReader finds no columns"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    reader = csv.DictReader(f)
    assert reader.fieldnames == ['name', 'pinyin'] and list(reader) == [], reader.fieldnames
PY

a=$("$cli" male --seed 99 -n 20) b=$("$cli" male --seed 99 -n 20) c=$("$cli" male -n 20) d=$("$cli" male -n 20)
[ "$a" = "$b" ] || fail "the same seed gave different names"
[ "$c" != "$d" ] || fail "two unseeded runs gave the same names"
# One seed, two generators: surnames not shared line by line.
first_character() { sed 's/^\(.\).*/\1/'; }  # a character, not a byte, in a UTF-8 locale
same=$(paste -d ' ' <("$cli" male --seed 42 -n 100 | first_character) \
    <("$cli" female --seed 42 -n 100 | first_character) | awk '$1 == $2' | wc -l)
[ "$same" -lt 10 ] || fail "--seed 42: male and female names share the surname on $same of 100 lines"

# --- Options given again: the last one counts ------------------------------------

vm() { "$cli" --format jsonl -n 9 "$@"; }  # a wrapper's defaults, then the caller's
vm male --format csv -n 2 >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 0 ] && [ "$(head -n 1 "$scratch/out")" = $'name\r' ] && [ "$(wc -l <"$scratch/out")" -eq 3 ] ||
    fail "options given again: status $status, $(cat "$scratch/out" "$scratch/err")"

# --- Grouped short options, as getopt takes them --------------------------------

expect_ok "-hx" -hx
grep -q '^Usage: velmora-cli male' "$scratch/out" || fail "-hx does not show the help"
expect_ok "-n5 grouped" male -n5
[ "$(wc -l <"$scratch/out")" -eq 5 ] || fail "-n5: not 5 names"

# --- Unique ---------------------------------------------------------------------

expect_ok "unique 151" male --surname-is 林 --given 1 --unique -n 151
[ "$(sort -u "$scratch/out" | wc -l)" -eq 151 ] || fail "--unique -n 151: not 151 different names"
run male --surname-is 林 --given 1 --unique -n 152
[ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] && grep -q 'at most 151 different names' "$scratch/err" ||
    fail "--unique -n 152: status $status, $(wc -c <"$scratch/out") bytes out, error: $(cat "$scratch/err")"
expect_ok "unique place" place --name-is 桃花 --unique -n 45 --seed 8
[ "$(sort -u "$scratch/out" | wc -l)" -eq 45 ] || fail "--unique place -n 45: not 45 different names"
# Every name of a space of 918,080 (40 compound surnames with 151 given names
# of one character and 151 * 151 of two), at the pace of the first.
expect_ok "unique all" male --surname compound --unique -n 918080 --seed 2
[ "$(sort -u "$scratch/out" | wc -l)" -eq 918080 ] || fail "--unique -n 918080: not every name once"

# --- Favourites: the names kept in the window, only ever read ---------------------

data=$scratch/data
folder=$data/velmora
file=$folder/favourites.txt
mkdir -p "$folder"
# The state of the folder, to show that listing wrote, moved and made nothing.
snapshot() { find "$folder" -printf '%P %y %s %T@\n' | sort; find "$folder" -type f -exec md5sum {} + | sort; }
# list ARGS...: velmora-cli favourites ARGS... with the scratch data folder.
list() {
    XDG_DATA_HOME=$data "$cli" favourites "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}
# same WHAT EXPECTED: standard output is exactly EXPECTED, its escapes (\t,
# \r, \n) as printf's %b reads them.
same() {
    cmp -s "$scratch/out" <(printf '%b' "$2") || fail "$1: wrote $(od -c "$scratch/out" | head -n 5)"
}

printf '%s\n' 'velmora-favourites 1' $'2026-01-31T08:00:00.000Z\t男\t欧阳明' \
    $'2026-02-01T09:30:00.000Z\t女\t林黛玉' $'地名\t桃花村' >"$file"
before=$(snapshot)
while IFS='|' read -r args expected; do
    read -r -a words <<<"$args"
    list "${words[@]}"
    [ "$status" -eq 0 ] && [ ! -s "$scratch/err" ] ||
        fail "favourites $args: status $status, error: $(cat "$scratch/err")"
    same "favourites $args" "$expected\n"
done <<'CASES'
|欧阳明\n林黛玉\n桃花村
--format text --pinyin|欧阳明\tŌuyáng Míng\n林黛玉\tLín Dàiyù\n桃花村\tTáohuā Cūn
--format tsv|name\tkind\tadded\n欧阳明\tmale\t2026-01-31T08:00:00.000Z\n林黛玉\tfemale\t2026-02-01T09:30:00.000Z\n桃花村\tplace\t
--format csv --pinyin=ascii|name,kind,added,pinyin\r\n欧阳明,male,2026-01-31T08:00:00.000Z,Ouyang Ming\r\n林黛玉,female,2026-02-01T09:30:00.000Z,Lin Daiyu\r\n桃花村,place,,Taohua Cun\r
--format jsonl|{"name":"欧阳明","kind":"male","added":"2026-01-31T08:00:00.000Z"}\n{"name":"林黛玉","kind":"female","added":"2026-02-01T09:30:00.000Z"}\n{"name":"桃花村","kind":"place","added":null}
CASES
list --format jsonl --pinyin
read_back=$(jq -r '"\(.name) \(.kind) \(.added) \(.pinyin)"' "$scratch/out")
[ "$read_back" = "欧阳明 male 2026-01-31T08:00:00.000Z Ōuyáng Míng
林黛玉 female 2026-02-01T09:30:00.000Z Lín Dàiyù
桃花村 place null Táohuā Cūn" ] || fail "favourites jsonl --pinyin: jq reads $read_back"
[ "$(snapshot)" = "$before" ] || fail "favourites: listing changed the folder"

# A file as version 2 writes it, with where each surname or level ends: each
# format byte for byte, the readings from those lengths (贺 with 兰明), the
# same list 收藏夹's exports are checked on in the window tests.
cp "$file" "$scratch/kept"
printf '%s\n' 'velmora-favourites 2' $'2026-01-31T08:00:00.000Z\t男\t2\t欧阳明' \
    $'2026-02-01T09:30:00.250Z\t地名\t1\t桃花镇' $'2026-02-03T11:00:00.000Z\t男\t1\t贺兰明' \
    $'女\t1\t林黛玉' >"$file"
while IFS='|' read -r format expected; do
    list --format "$format" --pinyin
    [ "$status" -eq 0 ] && [ ! -s "$scratch/err" ] ||
        fail "favourites --format $format --pinyin, version 2: status $status, error: $(cat "$scratch/err")"
    same "favourites --format $format --pinyin, version 2" "$expected"
done <<'CASES'
text|欧阳明\tŌuyáng Míng\n桃花镇\tTáohuā Zhèn\n贺兰明\tHè Lánmíng\n林黛玉\tLín Dàiyù\n
tsv|name\tkind\tadded\tpinyin\n欧阳明\tmale\t2026-01-31T08:00:00.000Z\tŌuyáng Míng\n桃花镇\tplace\t2026-02-01T09:30:00.250Z\tTáohuā Zhèn\n贺兰明\tmale\t2026-02-03T11:00:00.000Z\tHè Lánmíng\n林黛玉\tfemale\t\tLín Dàiyù\n
csv|name,kind,added,pinyin\r\n欧阳明,male,2026-01-31T08:00:00.000Z,Ōuyáng Míng\r\n桃花镇,place,2026-02-01T09:30:00.250Z,Táohuā Zhèn\r\n贺兰明,male,2026-02-03T11:00:00.000Z,Hè Lánmíng\r\n林黛玉,female,,Lín Dàiyù\r\n
jsonl|{"name":"欧阳明","kind":"male","added":"2026-01-31T08:00:00.000Z","pinyin":"Ōuyáng Míng"}\n{"name":"桃花镇","kind":"place","added":"2026-02-01T09:30:00.250Z","pinyin":"Táohuā Zhèn"}\n{"name":"贺兰明","kind":"male","added":"2026-02-03T11:00:00.000Z","pinyin":"Hè Lánmíng"}\n{"name":"林黛玉","kind":"female","added":null,"pinyin":"Lín Dàiyù"}\n
CASES
mv "$scratch/kept" "$file"

# A kept name with characters that line readers break at stays on its line in
# text and tsv, as Python's splitlines() reads them.
cp "$file" "$scratch/kept"
printf 'velmora-favourites 1\n地名\ta\vb\fc\xC2\x85d\xE2\x80\xA8e\xE2\x80\xA9f\n' >"$file"
for format in text tsv; do
    list --format "$format"
    python3 - "$scratch/out" "$format" <<'PY' || fail "favourites $format: a name is split: $(od -c "$scratch/out" | head -n 4)"
import sys
lines = open(sys.argv[1], encoding='utf-8').read().splitlines()
assert len(lines) == (1 if sys.argv[2] == 'text' else 2), lines
assert lines[-1].split('\t')[0] == r'a\vb\fc\u0085d\u2028e\u2029f', lines
PY
done
mv "$scratch/kept" "$file"

# Without XDG_DATA_HOME, or with a relative one, the folder is under the home.
mkdir -p "$scratch/home/.local/share"
mv "$folder" "$scratch/home/.local/share/"
for xdg in "" "relative/data"; do
    HOME=$scratch/home XDG_DATA_HOME=$xdg "$cli" favourites >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ "$status" -eq 0 ] || fail "favourites with XDG_DATA_HOME='$xdg': status $status"
    same "favourites with XDG_DATA_HOME='$xdg'" '欧阳明\n林黛玉\n桃花村\n'
done
rm -rf "$scratch/home"

# No file yet: nothing to list, and nothing made.
for row in "text|" "tsv|name\tkind\tadded\n" "csv|name,kind,added\r\n" "jsonl|"; do
    list --format "${row%%|*}"
    [ "$status" -eq 0 ] && [ ! -s "$scratch/err" ] || fail "favourites, no file, ${row%%|*}: status $status"
    same "favourites, no file, ${row%%|*}" "${row#*|}"
done
[ ! -e "$folder" ] || fail "favourites, no file: the folder was made"

# A line that does not read: the others are listed, status 1, the file as it was.
mkdir -p "$folder"
printf '%s\n' 'velmora-favourites 1' $'2026-01-31T08:00:00.000Z\t男\t欧阳明' $'2026-01-31\t外星人\t?' \
    $'地名\t桃花村' >"$file"
before=$(snapshot)
list --format tsv
[ "$status" -eq 1 ] || fail "favourites, damaged line: status $status, not 1"
same "favourites, damaged line" 'name\tkind\tadded\n欧阳明\tmale\t2026-01-31T08:00:00.000Z\n桃花村\tplace\t\n'
grep -q '^velmora-cli: ' "$scratch/err" || fail "favourites, damaged line: no message: $(cat "$scratch/err")"
[ "$(snapshot)" = "$before" ] || fail "favourites, damaged line: the folder changed: $(ls -A "$folder")"

# From a newer Velmora: listed as far as it reads, with a note.
printf 'velmora-favourites 4\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n' >"$file"
before=$(snapshot)
list
[ "$status" -eq 0 ] || fail "favourites, newer file: status $status, not 0"
same "favourites, newer file" '欧阳明\n'
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q '^velmora-cli: note: ' "$scratch/err" ||
    fail "favourites, newer file: not a one-line note: $(cat "$scratch/err")"
[ "$(snapshot)" = "$before" ] || fail "favourites, newer file: the folder changed"

# Not readable at all (a folder in the file's place): status 1, nothing listed.
rm "$file"
mkdir "$file"
echo kept >"$file/inside"
before=$(snapshot)
list --format csv
[ "$status" -eq 1 ] && [ ! -s "$scratch/out" ] && grep -q '^velmora-cli: ' "$scratch/err" ||
    fail "favourites, unreadable: status $status, $(wc -c <"$scratch/out") bytes out, error: $(cat "$scratch/err")"
[ "$(snapshot)" = "$before" ] || fail "favourites, unreadable: the folder changed"

# --- Bad input: one line naming the problem, the pointer to --help, status 2 -----

bad_inputs=(
    ""
    "males"
    "male --colour red"
    "male -n"
    "male -n ten"
    "male -n -1"
    "male -n 18446744073709551616"
    "female --seed 1e3"
    "female --seed 18446744073709551616"
    "male --format xml"
    "male --surname single --surname-is 林"
    "male --given 2 --given-is 修"
    "female --surname-is 林 --given-is 黛玉"
    "place --name-is 桃花 --level-is 村"
    "place --given 1"
    "male -xh"
    "male --given-is a"$'\v'"b"
    "female --surname-is a"$'\f'"b --format tsv"
    "place --level-is a"$'\u2028'"b"
    "favourites -n 3"
    "favourites --seed 1"
    "favourites --surname single"
    "favourites male"
)
for line in "${bad_inputs[@]}"; do
    read -r -a args <<<"$line"
    run "${args[@]}"
    [ "$status" -eq 2 ] || fail "'$line': status $status, not 2"
    [ ! -s "$scratch/out" ] || fail "'$line': wrote to standard output"
    [ "$(wc -l <"$scratch/err")" -eq 2 ] || fail "'$line': standard error is not two lines: $(cat "$scratch/err")"
    head -n 1 "$scratch/err" | grep -q '^velmora-cli: ' || fail "'$line': first line does not name the program"
    [ "$(tail -n 1 "$scratch/err")" = "Try 'velmora-cli --help' for more information." ] ||
        fail "'$line': no pointer to --help"
done

# An empty typed text, as from an unset variable.
for option in --surname-is --name-is --level-is; do
    generator=male
    [ "$option" = --surname-is ] || generator=place
    run "$generator" "$option" ""
    [ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] &&
        grep -qx "velmora-cli: the text of $option is empty" "$scratch/err" ||
        fail "$option '': status $status, error: $(cat "$scratch/err")"
done

# A long argument is cut between characters: standard error stays UTF-8.
run "一二三四五六七八九十一二三四五六七八九十"
[ "$status" -eq 2 ] || fail "long argument: status $status"
python3 -c 'import sys; sys.stdin.buffer.read().decode("utf-8", "strict")' <"$scratch/err" ||
    fail "long argument: standard error is not UTF-8: $(od -c "$scratch/err" | head -n 3)"
grep -qF "'一二三四五六七八九十一二三…'" "$scratch/err" || fail "long argument: not cut with …: $(cat "$scratch/err")"

for bytes in $'\xE6\x9E' $'\xC0\xAF' $'\xED\xA0\x80' $'\xFF'; do
    run male --surname-is "$bytes"
    [ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] &&
        grep -qx 'velmora-cli: the text of --surname-is is not valid UTF-8' "$scratch/err" ||
        fail "invalid UTF-8 $(printf %q "$bytes"): status $status, error: $(cat "$scratch/err")"
done

expect_ok "--help" --help
for text in "velmora-cli male" "velmora-cli female" "velmora-cli place" "velmora-cli favourites" \
    "may change from one version"; do
    grep -qF -- "$text" "$scratch/out" || fail "--help lacks '$text'"
done
expect_ok "--version" --version
grep -qE '^velmora-cli [0-9]+\.[0-9]+\.[0-9]+$' "$scratch/out" || fail "--version: $(cat "$scratch/out")"

# --- Streaming --------------------------------------------------------------------

# A reader that stops early: closed_pipe_test.sh, which also runs under Wine.

if [ -w /dev/full ]; then
    for args in "male -n 100000" "--help" "--version" "place -n 0 --format csv"; do
        read -r -a words <<<"$args"
        "$cli" "${words[@]}" >/dev/full 2>"$scratch/err"
        status=$?
        [ "$status" -eq 1 ] && grep -qx 'velmora-cli: cannot write to standard output: .*' "$scratch/err" ||
            fail "$args >/dev/full: status $status, error: $(cat "$scratch/err")"
    done
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all end-to-end checks passed"
