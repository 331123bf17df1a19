#!/usr/bin/env python3
"""Writes core/pinyin_table.inc, the reading of every character of the CJK
Unified Ideographs block (U+4E00..U+9FFF) and of every character of
《通用规范汉字表》 outside it (䶮, 𫖯), from the Unihan database that
Debian's unicode-data package installs.

A character's reading is chosen by this rule, in order:
1. The readings 《通用规范汉字字典》 (2013) gives it (kTGHZ2013), when it
   gives any with a tone: the one reading it gives; of several, the
   customary one: CUSTOMARY below where it names the character, else the
   first reading of kMandarin when it is one of them (Unihan defines
   kMandarin as the customary reading), else the dictionary's first. Where
   the dictionary gives one reading, kMandarin's slips are corrected (罗 luō
   for luó, 卓 zhuō for zhuó); CUSTOMARY corrects those among characters of
   several readings (泊 pō for bó).
2. Otherwise the first reading of kMandarin that has a tone, then the first
   toned reading of 《现代汉语词典》 (kXHC1983), so that a character read on
   its own never lacks its tone (裳 cháng, not the shang of 衣裳).

    generate-pinyin-table.py [--unihan FILE] [--output FILE | --check FILE]

--check regenerates the table in memory and exits with status 1 when FILE
differs from it. Python 3 standard library only.
"""

import argparse
import bz2
import re
import sys
import zipfile
from pathlib import Path

FIRST, LAST = 0x4E00, 0x9FFF
DEFAULT_SOURCES = [
    Path("/usr/share/unicode/Unihan_Readings.txt.bz2"),
    Path("/usr/share/unicode/Unihan.zip"),
    Path("/usr/share/unicode/Unihan_Readings.txt"),
]
TONED = re.compile("[\u0300-\u036f\u0101\u00e1\u01ce\u00e0\u0113\u00e9\u011b\u00e8"
                   "\u012b\u00ed\u01d0\u00ec\u014d\u00f3\u01d2\u00f2\u016b\u00fa\u01d4\u00f9"
                   "\u01d6\u01d8\u01da\u01dc\u1e3f\u0144\u0148\u01f9]")


def read_lines(path):
    if path.suffix == ".bz2":
        with bz2.open(path, "rt", encoding="utf-8") as f:
            return f.read().splitlines()
    if path.suffix == ".zip":
        with zipfile.ZipFile(path) as z:
            return z.read("Unihan_Readings.txt").decode("utf-8").splitlines()
    return path.read_text(encoding="utf-8").splitlines()


# Characters of several readings whose first kMandarin reading is the rare
# one; each customary reading as 《现代汉语词典》 (第7版) shows it, the other
# being kept to the words named.
CUSTOMARY = {
    "佛": "fó",     # fú only in 仿佛
    "泊": "bó",     # pō only in 湖泊, 血泊
    "仆": "pú",     # pū 向前跌倒, a literary sense; pú 仆人
    "似": "sì",     # shì only in 似的
    "伺": "sì",     # cì only in 伺候
    "拓": "tuò",    # tà only in 拓本, 拓片 (rubbings)
    "琢": "zhuó",   # zuó only in 琢磨 (思索)
    "撩": "liáo",   # liāo 撩起 (to lift a hem), a colloquial sense
    "囤": "tún",    # dùn only in 粮囤 (a grain bin)
    "啜": "chuò",   # chuài a surname only
    "鹄": "hú",     # gǔ only in 鹄的 (a target)
    "勒": "lè",     # lēi 勒紧, a colloquial sense
    "掖": "yè",     # yē 掖在 (to tuck), a colloquial sense
    "漂": "piāo",   # piǎo 漂白, piào 漂亮: senses of their own words
    "长": "cháng",  # zhǎng 长大, 校长 is the second entry
}


def readings(lines):
    """Code point -> reading, by the rule above."""
    mandarin, tghz, xhc = {}, {}, {}
    for line in lines:
        if not line.startswith("U+"):
            continue
        code, field, value = line.split("\t", 2)
        cp = int(code[2:], 16)
        if field == "kMandarin":
            mandarin[cp] = value.split()
        elif field == "kTGHZ2013":
            tghz[cp] = [entry.split(":", 1)[1] for entry in value.split()]
        elif field == "kXHC1983":
            xhc[cp] = [entry.split(":", 1)[1] for entry in value.split()]
    result = {}
    for cp in set(mandarin) | set(tghz):
        if not (FIRST <= cp <= LAST or cp in tghz):
            continue
        customary = mandarin.get(cp, [])
        standard = [v for v in dict.fromkeys(tghz.get(cp, [])) if TONED.search(v)]
        if chr(cp) in CUSTOMARY:
            assert CUSTOMARY[chr(cp)] in standard, chr(cp)
            result[cp] = CUSTOMARY[chr(cp)]
            continue
        if standard:
            result[cp] = customary[0] if customary and customary[0] in standard else standard[0]
            continue
        toned = [v for v in customary + xhc.get(cp, []) if TONED.search(v)]
        result[cp] = toned[0] if toned else (customary or tghz[cp])[0]
    return result


def cpp_u16_literal(text):
    # Every syllable is Latin letters with tone marks, all in the BMP; none
    # needs escaping.
    assert all(ord(c) < 0x10000 and c not in '"\\' for c in text)
    return 'u"' + text + '"'


def text_lines(syllables):
    """The syllables back to back as C++ string literals, about 90 letters a line."""
    out, line, width = [], [], 0
    for s in syllables:
        line.append(s)
        width += len(s)
        if width >= 90:
            out.append("    " + cpp_u16_literal("".join(line)))
            line, width = [], 0
    if line:
        out.append("    " + cpp_u16_literal("".join(line)))
    return out


def number_lines(values, per_line=16):
    """Array elements, per_line to a line."""
    return ["    " + ", ".join(str(v) for v in values[i:i + per_line]) + ","
            for i in range(0, len(values), per_line)]


def render(reading_of):
    syllables = sorted(set(reading_of.values()))
    number = {s: i + 1 for i, s in enumerate(syllables)}
    starts, pos = [], 0
    for s in syllables:
        starts.append(pos)
        pos += len(s.encode("utf-16-le")) // 2
    starts.append(pos)
    assert len(syllables) < 0xFFFF and pos <= 0xFFFF

    out = []
    out.append("// Generated by scripts/generate-pinyin-table.py from the Unihan database")
    out.append("// (kTGHZ2013, kMandarin, kXHC1983). Do not edit: change the script and run it again.")
    out.append("")
    out.append(f"constexpr std::size_t kSyllableCount = {len(syllables)};")
    out.append("")
    out.append("// Every syllable, back to back; syllable n (from 1) is")
    out.append("// [kSyllableStart[n - 1], kSyllableStart[n]).")
    out.append("constexpr char16_t kSyllableText[] =")
    out.extend(text_lines(syllables))
    out.append("    ;")
    out.append("")
    out.append(f"constexpr std::uint16_t kSyllableStart[{len(starts)}] = {{")
    out.extend(number_lines(starts))
    out.append("};")
    out.append("")
    out.append(f"// The syllable of U+{FIRST:04X} + i, or 0 when the character has no reading.")
    out.append(f"constexpr std::uint16_t kSyllableOf[{LAST - FIRST + 1}] = {{")
    values = [number[reading_of[cp]] if cp in reading_of else 0 for cp in range(FIRST, LAST + 1)]
    out.extend(number_lines(values))
    out.append("};")
    outside = sorted(cp for cp in reading_of if not FIRST <= cp <= LAST)
    out.append("")
    out.append("// The characters of the standard list outside that block, ascending, and the")
    out.append("// syllable of each.")
    out.append(f"constexpr char32_t kOutsideCharacters[{len(outside)}] = {{")
    out.extend(number_lines([f"0x{cp:05X}" for cp in outside], per_line=10))
    out.append("};")
    out.append(f"constexpr std::uint16_t kOutsideSyllableOf[{len(outside)}] = {{")
    out.extend(number_lines([number[reading_of[cp]] for cp in outside]))
    out.append("};")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unihan", type=Path, help="Unihan_Readings.txt(.bz2) or Unihan.zip")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--output", type=Path,
                       default=Path(__file__).resolve().parent.parent / "core" / "pinyin_table.inc")
    group.add_argument("--check", type=Path)
    args = parser.parse_args()

    source = args.unihan or next((p for p in DEFAULT_SOURCES if p.exists()), None)
    if source is None:
        sys.exit("No Unihan readings found; install the unicode-data package.")
    table = render(readings(read_lines(source)))

    if args.check:
        if args.check.read_text(encoding="utf-8") != table:
            sys.exit(f"{args.check} differs from the table generated from {source}; "
                     "run scripts/generate-pinyin-table.py and commit the result.")
        return
    args.output.write_text(table, encoding="utf-8")


if __name__ == "__main__":
    main()
