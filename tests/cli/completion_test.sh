#!/usr/bin/env bash
# Drives the bash completion of velmora-cli as bash does at a Tab press and
# compares the offered words with what a user should see. Given the program
# too, it also runs every command line that taking an offer makes, and
# checks that velmora-cli accepts it.
#   bash tests/cli/completion_test.sh path/to/completion/velmora-cli [path/to/velmora-cli]
set -uo pipefail

completion=${1:?usage: completion_test.sh path/to/completion-file [path/to/velmora-cli]}
cli=${2-}
framework=/usr/share/bash-completion/bash_completion
if [ ! -f "$framework" ]; then
    echo "bash-completion is not installed ($framework): skipped"
    exit 77
fi
# shellcheck disable=SC1090
source "$framework"
# shellcheck disable=SC1090
source "$completion"

failures=0
# offers 'WORDS AS BASH SPLITS THEM': sets got to the offered words. The last
# word is the one being completed; an empty last word is written as ''.
offers() {
    eval "COMP_WORDS=($1)"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_LINE=${COMP_LINE// = /=}  # bash splits --format=c into three words
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _velmora_cli velmora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    got="${COMPREPLY[*]}"
}

# expect 'WORDS' 'OFFERED WORDS'
expect() {
    offers "$1"
    if [ "$got" != "$2" ]; then
        echo "FAIL: [$1] offers [$got], expected [$2]"
        failures=$((failures + 1))
    fi
}

# A value for each option that takes one.
declare -A sample=([--surname]=single [--surname-is]=林 [--given]=1 [--given-is]=玉 [--name-is]=桃花
    [--level-is]=县 [--count]=2 [--seed]=7 [--format]=tsv [--script]=taiwan [--given-from]=诗经)

# accepted 'WORDS' (written without ' = ', the last one being completed):
# each offer taken, with a value where it needs one, and a subcommand where
# the line still lacks one, makes a line that velmora-cli runs with status 0.
accepted() {
    local line=$1 offer
    offers "$line"
    local taken
    read -r -a taken <<<"$got"
    [ "${#taken[@]}" -gt 0 ] || { echo "FAIL: [$line] offers nothing to try"; failures=$((failures + 1)); }
    eval "local words=(${line% *})"
    for offer in "${taken[@]}"; do
        local args=("${words[@]:1}" "$offer")
        [ "$offer" = --pinyin= ] && args[-1]=--pinyin=ascii
        [ -n "${sample[$offer]-}" ] && args+=("${sample[$offer]}")
        offers "velmora-cli ${args[*]} ''"
        [[ -n $got && $got != -* ]] && args+=("${got%% *}")
        if ! XDG_DATA_HOME=$scratch "$cli" "${args[@]}" >/dev/null 2>"$scratch/err"; then
            echo "FAIL: [$line] offers $offer, but velmora-cli ${args[*]} says: $(head -n 1 "$scratch/err")"
            failures=$((failures + 1))
        fi
    done
}

person='--surname --surname-is --given --given-is --given-from --count --seed --unique --script --format --pinyin --pinyin= --help'
place='--name-is --level-is --count --seed --unique --script --format --pinyin --pinyin= --help'
before='--surname --surname-is --given --given-is --given-from --name-is --level-is --count --seed --unique --script --format --pinyin --pinyin= --help --version'

expect "velmora-cli ''" 'male female place favourites'
expect 'velmora-cli f' 'female favourites'
expect 'velmora-cli fa' 'favourites'
expect 'velmora-cli p' 'place'
expect 'velmora-cli male --' "$person"
expect 'velmora-cli place --' "$place"
expect 'velmora-cli place --l' '--level-is'
expect 'velmora-cli favourites --' '--format --pinyin --pinyin= --help'
expect "velmora-cli favourites --format ''" 'text tsv csv jsonl'
expect 'velmora-cli male --surname c' 'compound'
expect "velmora-cli male --surname ''" 'random single compound'
expect "velmora-cli female --given ''" 'random 1 2'
expect 'velmora-cli place --format j' 'jsonl'
expect "velmora-cli male --format ''" 'text tsv csv jsonl'
expect "velmora-cli female --script ''" 'simplified traditional taiwan hongkong'
expect 'velmora-cli place --script t' 'traditional taiwan'
expect "velmora-cli male --given-from ''" '诗经 楚辞 唐诗 宋词 classics'
expect 'velmora-cli female --given-from 诗经 --given-' ''
expect 'velmora-cli female --given-is 玉 --given-' ''
expect 'velmora-cli male --format = c' 'csv'
expect "velmora-cli place --pinyin = ''" 'marks ascii'
expect 'velmora-cli male --pinyin = a' 'ascii'
# --pinyin takes its style only after '=': the next word is anything else.
expect "velmora-cli --pinyin ''" 'male female place favourites'
# Nothing sensible to offer for a typed text or a number.
expect "velmora-cli male --surname-is ''" ''
expect "velmora-cli male --seed ''" ''

# Options go before the subcommand too: every one that some subcommand takes.
expect 'velmora-cli --' "$before"
expect 'velmora-cli --s' '--surname --surname-is --seed --script'
# ...and the options given then leave only the subcommands that take them.
expect "velmora-cli --surname single ''" 'male female'
expect "velmora-cli --level-is 县 ''" 'place'
expect "velmora-cli -n 5 ''" 'male female place'
expect "velmora-cli --format = csv ''" 'male female place favourites'
expect 'velmora-cli --format csv favourites --p' '--pinyin --pinyin='
expect 'velmora-cli --level-is 县 --' '--count --seed --unique --script --format --pinyin --pinyin= --help --version'
# A word after an option that takes a value is that value, not the subcommand.
expect 'velmora-cli --surname-is male --' \
    '--given --given-from --count --seed --unique --script --format --pinyin --pinyin= --help --version'

# An option on the line already is not offered again, in any of its forms.
expect 'velmora-cli female -n 5 --' \
    '--surname --surname-is --given --given-is --given-from --seed --unique --script --format --pinyin --pinyin= --help'
expect 'velmora-cli male -n5 --c' ''
expect 'velmora-cli male --count = 5 --c' ''
expect 'velmora-cli male --unique --u' ''
expect 'velmora-cli place --pinyin --p' ''
expect 'velmora-cli place --pinyin = ascii --p' ''
expect 'velmora-cli favourites --format csv --' '--pinyin --pinyin= --help'

# Nor one that cannot go with one on the line.
expect 'velmora-cli male --surname-is 林 --' '--given --given-from --count --seed --unique --script --format --pinyin --pinyin= --help'
expect 'velmora-cli female --given 2 --g' '--given-from'
expect 'velmora-cli female --given-is 玉 --s' '--surname --seed --script'
expect 'velmora-cli place --level-is 县 --' '--count --seed --unique --script --format --pinyin --pinyin= --help'
expect 'velmora-cli place --name-is 桃花 --l' ''

# After --, only the subcommand: every further word is an argument.
expect "velmora-cli -- ''" 'male female place favourites'
expect "velmora-cli --seed 1 -- ''" 'male female place'
expect "velmora-cli male -- ''" ''
expect 'velmora-cli male -- --' ''

if [ -n "$cli" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for line in "velmora-cli --" "velmora-cli ''" "velmora-cli male --" "velmora-cli female -n 3 --unique --" \
        "velmora-cli male --surname-is 欧阳 --" "velmora-cli female --given-is 玉 --" \
        "velmora-cli place --" "velmora-cli place --level-is 镇 --" "velmora-cli --name-is 桃花 -n 5 --" \
        "velmora-cli --surname compound ''" "velmora-cli favourites --" "velmora-cli --pinyin --format csv --" \
        "velmora-cli --seed 3 -- ''"; do
        accepted "$line"
    done
fi

if ((failures)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"
