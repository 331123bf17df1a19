#!/usr/bin/env bash
# velmora-cli speaks the locale's language: Chinese in a Chinese locale,
# English in any other, LC_ALL first, then LC_MESSAGES, then LANG.
#   bash tests/cli/locale_test.sh path/to/velmora-cli
set -uo pipefail

cli=${1:?usage: locale_test.sh path/to/velmora-cli}
failures=0
# said EXPECTED VARIABLE=VALUE...: the first line velmora-cli --colour says.
said() {
    local expected=$1 line
    shift
    line=$(env -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$cli" --colour 2>&1 </dev/null | head -n 1)
    if [ "$line" != "$expected" ]; then
        echo "FAIL: $*: '$line', not '$expected'"
        failures=$((failures + 1))
    fi
}
english="velmora-cli: unknown option '--colour'"
chinese="velmora-cli: 未知的选项 '--colour'"
said "$english"
said "$english" LANG=C
said "$english" LANG=en_US.UTF-8
said "$chinese" LANG=zh_CN.UTF-8
said "$chinese" LANG=C LC_MESSAGES=zh_TW.UTF-8
said "$english" LANG=zh_CN.UTF-8 LC_ALL=C.UTF-8
if ((failures)); then
    exit 1
fi
echo "velmora-cli speaks the locale's language"
