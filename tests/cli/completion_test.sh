#!/usr/bin/env bash
# Drives the bash completion of velmora-cli as bash does at a Tab press and
# compares the offered words with what a user should see.
#   bash tests/cli/completion_test.sh path/to/completion/velmora-cli
set -uo pipefail

completion=${1:?usage: completion_test.sh path/to/completion-file}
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
# expect 'WORDS AS BASH SPLITS THEM' 'OFFERED WORDS': the last word is the one
# being completed; an empty last word is written as ''.
expect() {
    local line=$1 want=$2
    eval "COMP_WORDS=($line)"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_LINE=${COMP_LINE// = /=}  # bash splits --format=c into three words
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _velmora_cli velmora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$want" ]; then
        echo "FAIL: [$line] offers [$got], expected [$want]"
        failures=$((failures + 1))
    fi
}

person='--surname --surname-is --given --given-is --count --seed --unique --format --pinyin --pinyin= --help'
place='--name-is --level-is --count --seed --unique --format --pinyin --pinyin= --help'

expect "velmora-cli ''" 'male female place favourites'
expect 'velmora-cli f' 'female favourites'
expect 'velmora-cli fa' 'favourites'
expect 'velmora-cli p' 'place'
expect 'velmora-cli --' '--help --version'
expect 'velmora-cli male --' "$person"
expect 'velmora-cli female -n 5 --' "$person"
expect 'velmora-cli place --' "$place"
expect 'velmora-cli place --l' '--level-is'
expect 'velmora-cli favourites --' '--format --pinyin --pinyin= --help'
expect "velmora-cli favourites --format ''" 'text tsv csv jsonl'
expect 'velmora-cli --format csv favourites --p' '--pinyin --pinyin='
expect 'velmora-cli male --surname c' 'compound'
expect "velmora-cli male --surname ''" 'random single compound'
expect "velmora-cli female --given ''" 'random 1 2'
expect 'velmora-cli place --format j' 'jsonl'
expect "velmora-cli male --format ''" 'text tsv csv jsonl'
expect 'velmora-cli male --format = c' 'csv'
expect "velmora-cli place --pinyin = ''" 'marks ascii'
expect 'velmora-cli male --pinyin = a' 'ascii'
# --pinyin takes its style only after '=': the next word is anything else.
expect "velmora-cli --pinyin ''" 'male female place favourites'
# A word after an option that takes a value is that value, not the generator.
expect 'velmora-cli --surname-is male --' '--help --version'
# Nothing sensible to offer for a typed text or a number.
expect "velmora-cli male --surname-is ''" ''
expect "velmora-cli male --seed ''" ''

if ((failures)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"
