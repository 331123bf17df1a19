#!/usr/bin/env bash
# Formats a manual page (velmora-cli's or velmora's) as man does for a reader, in a UTF-8
# locale and in the C locale (an ASCII terminal), and checks that troff has
# nothing to warn about and that the Chinese words are there: as characters
# in UTF-8, as their readings in ASCII, never dropped.
#   bash tests/cli/manual_page_test.sh path/to/velmora-cli.1
#   bash tests/cli/manual_page_test.sh path/to/velmora.1
set -uo pipefail

page=${1:?usage: manual_page_test.sh path/to/page.1}
if ! command -v man >/dev/null; then
    echo "man is not installed: skipped"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# shown LOCALE WORD...: the page as LOCALE shows it holds every WORD, and
# troff warned about nothing.
shown() {
    local locale=$1 word
    shift
    LC_ALL=$locale MANWIDTH=200 man --warnings -l "$page" >"$scratch/page" 2>"$scratch/err"
    local status=$?
    # Filled and justified lines: one space between words, wherever they break.
    LC_ALL=C tr -s '[:space:]' ' ' <"$scratch/page" >"$scratch/out"
    if [ "$status" -ne 0 ] || [ -s "$scratch/err" ]; then
        echo "FAIL: LC_ALL=$locale man -l: status $status, $(grep -c . "$scratch/err") warnings: $(head -n 3 "$scratch/err")"
        failures=$((failures + 1))
    fi
    for word in "$@"; do
        if ! grep -qF -- "$word" "$scratch/out"; then
            echo "FAIL: LC_ALL=$locale man -l does not show '$word'"
            failures=$((failures + 1))
        fi
    done
}

# hidden LOCALE TEXT...: the page as LOCALE shows it holds no TEXT.
hidden() {
    local locale=$1 text
    shift
    LC_ALL=$locale MANWIDTH=200 man -l "$page" 2>/dev/null | LC_ALL=C tr -s '[:space:]' ' ' >"$scratch/out"
    for text in "$@"; do
        if grep -qF -- "$text" "$scratch/out"; then
            echo "FAIL: LC_ALL=$locale man -l shows '$text'"
            failures=$((failures + 1))
        fi
    done
}

case $(basename "$page") in
velmora-cli.1)
    shown C.UTF-8 '“欧阳”' '“县”, “镇” or “山”' '(收藏夹)' '(单 as Shàn)' '{"name":"欧阳修"}' \
        '--surname-is 林 --given 1' '--level-is 镇 --format csv' '“Ōuyáng Xiū”' 'after the surname 林 (Lín)' \
        'ending in 镇 (zhèn, a town)'
    # Where an ASCII terminal cannot show a character a reader types, the
    # example names it by its code point, as bash takes it; its reading goes
    # beside it, never in its place, which would make another command.
    shown C '"Ouyang"' '"Xian", "Zhen"' 'Shoucangjia' '(Dan as Shan)' '{"name":"Ouyang Xiu"}' \
        "--surname-is \$'\\u6797' --given 1" "--level-is \$'\\u9547' --format csv" '"Ouyang Xiu"' \
        'after the surname U+6797 (Lin)' 'ending in U+9547 (zhen, a town)' \
        "--given-from shijing --surname-is \$'\\u6797' -n 20" 'Tangshi (tangshi, Tangshi Sanbai Shou)'
    hidden C '--surname-is Lin' '--level-is Zhen'
    ;;
velmora.1)
    shown C.UTF-8 'The main window, 姓名地名生成器, opens' '男姓名生成 for male names' '中国地名生成 for place' \
        'press 生成.' 'their readings (复制拼音), keeps them (收藏)' 'Opens 收藏夹, from every window'
    shown C 'The main window, Xingming Diming Shengchengqi, opens' 'Nan Xingming Shengcheng for male names' \
        'Zhongguo Diming Shengcheng for place' 'press Shengcheng.' 'their readings (Fuzhi Pinyin), keeps them (Shoucang)' \
        'Opens Shoucangjia, from every window'
    ;;
*)
    echo "no words known for $page"
    exit 1
    ;;
esac

if ((failures)); then
    echo "$failures manual page check(s) failed"
    exit 1
fi
echo "the manual page shows every word, in UTF-8 and in ASCII, without warnings"
