#!/usr/bin/env bash
# The manual pages the README tells a newcomer to read with man -l are the
# finished ones of a build: the version filled in, not the template.
#   bash tests/cli/readme_manual_test.sh README.md BUILD_DIR VERSION
set -uo pipefail

readme=${1:?usage: readme_manual_test.sh README.md BUILD_DIR}
build=${2:?usage: readme_manual_test.sh README.md BUILD_DIR}
if ! command -v man >/dev/null; then
    echo "man is not installed: skipped"
    exit 77
fi
version=${3:?usage: readme_manual_test.sh README.md BUILD_DIR VERSION}
failures=0
pages=$(grep -o 'man -l [^`)]*' "$readme" | sed 's/^man -l //' | sort -u)
if [ -z "$pages" ]; then
    echo "FAIL: the README names no manual page to read with man -l"
    exit 1
fi
for page in $pages; do
    # The README's build directory is the one its commands make.
    path=$build/${page#build/}
    if [[ $page != build/* ]]; then
        echo "FAIL: the README points at $page, which no build fills in"
        failures=$((failures + 1))
        continue
    fi
    if [ ! -f "$path" ]; then
        echo "FAIL: $page is not made by the build ($path)"
        failures=$((failures + 1))
        continue
    fi
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$path" 2>&1)
    if grep -q '@' <<<"$(head -c 2000 "$path" | grep '^\.TH')"; then
        echo "FAIL: $page is the unconfigured template"
        failures=$((failures + 1))
    elif ! grep -qF "Velmora $version" <<<"$shown"; then
        echo "FAIL: $page does not show Velmora $version"
        failures=$((failures + 1))
    fi
done
if ((failures)); then
    exit 1
fi
echo "the README's manual pages are the build's, version $version"
