#!/usr/bin/env python3
"""Writes core/simplified_fold.inc, the Simplified character each Traditional
character stands for (歐 欧, 單 单, 長 长), one character for one, from the
character dictionaries of OpenCC as Debian's libopencc-data installs them
(read through opencc_dict, from the opencc package) and the Unihan database
that Debian's unicode-data package installs.

The table serves one goal: a name converted to Traditional characters by
OpenCC (Simplified to Traditional, Taiwan or Hong Kong forms) folds back to
the name it was, so that it reads and is found as that name. A character's
fold is chosen by this rule, in order:
1. Its Simplified forms are those TSCharacters gives it, in OpenCC's order;
   a Taiwan or Hong Kong form of a Traditional character (TWVariantsRev,
   HKVariantsRev: 衞 for 衛, 啟 for 啓) has those of the character it stands
   for, or that character itself when it is one of 《通用规范汉字表》 (簷 for
   檐), when TSCharacters does not name it.
2. A character of 《通用规范汉字表》 (kTGHZ2013) is a Simplified character in
   its own right and stays itself (乾 qián, 著 zhù, 覆 fù, 才, 范, 后), unless
   OpenCC writes another Simplified character as it by default, the first
   Traditional form STCharacters gives that character: 于 is written 於 and
   征 徵 wherever they stand, so 於 folds to 于 and 徵 to 征 (魏徵 is 魏征).
   The rarer readings of its own such a character has (於 yū, 徵 zhǐ) give
   way, as names write it for the other far more often; but for the
   characters of OWN_FIRST, which names write for themselves. A fold is taken
   once: OpenCC writes 苧 as 薴 and 苎 as 苧, so 薴 folds to 苧 and 苧 to 苎.
3. Otherwise it folds to its first Simplified form, unless that form has no
   reading in core/pinyin_table.inc (by the rule of
   scripts/generate-pinyin-table.py: a character of U+4E00..U+9FFF with a
   reading, or one of the standard list): then it stays, so that a fold
   never leaves a character that reads no more. A fold may leave or enter
   the Basic Multilingual Plane (頫 folds to 𫖯, as 赵孟𫖯 is written): it is
   one character for one, not one code unit for one.

    generate-fold-table.py [--unihan FILE] [--opencc DIR] [--output FILE | --check FILE]

--check regenerates the table in memory and exits with status 1 when FILE
differs from it; it exits with status 77 when opencc_dict or OpenCC's
dictionaries are not installed. Python 3 standard library and opencc_dict.
"""

import argparse
import bz2
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

# The table is what these dictionaries give; another version may give
# another table, which --check then reports.
OPENCC_VERSION = "1.1.6"
OPENCC_DIR = Path("/usr/share/opencc")
DICTIONARIES = ["TSCharacters", "STCharacters", "TWVariantsRev", "HKVariantsRev"]
FIRST, LAST = 0x4E00, 0x9FFF
DEFAULT_UNIHAN = [
    Path("/usr/share/unicode/Unihan_Readings.txt.bz2"),
    Path("/usr/share/unicode/Unihan.zip"),
    Path("/usr/share/unicode/Unihan_Readings.txt"),
]
SKIP = 77

# Standard characters that OpenCC writes for another by default but that
# names write for themselves.
OWN_FIRST = {
    "吒",  # zhā: 哪吒, 金吒, 木吒; OpenCC writes 咤 (叱咤) as 吒
}


def read_unihan(path):
    if path.suffix == ".bz2":
        with bz2.open(path, "rt", encoding="utf-8") as f:
            return f.read().splitlines()
    if path.suffix == ".zip":
        with zipfile.ZipFile(path) as z:
            return z.read("Unihan_Readings.txt").decode("utf-8").splitlines()
    return path.read_text(encoding="utf-8").splitlines()


def readable_and_standard(lines):
    """The code points core/pinyin_table.inc reads, and those of kTGHZ2013."""
    mandarin, standard = set(), set()
    for line in lines:
        if not line.startswith("U+"):
            continue
        code, field, _ = line.split("\t", 2)
        cp = int(code[2:], 16)
        if field == "kMandarin":
            mandarin.add(cp)
        elif field == "kTGHZ2013":
            standard.add(cp)
    readable = {cp for cp in mandarin if FIRST <= cp <= LAST} | standard
    return readable, standard


def opencc_version():
    dpkg = shutil.which("dpkg-query")
    if not dpkg:
        return None
    result = subprocess.run([dpkg, "-W", "-f=${Version}", "libopencc-data"],
                            capture_output=True, text=True, check=False)
    return result.stdout.split("+")[0].split("-")[0] if result.returncode == 0 else None


def read_dictionaries(folder):
    """Each dictionary as character -> its conversions, in OpenCC's order."""
    tool = shutil.which("opencc_dict")
    if not tool or not all((folder / f"{name}.ocd2").exists() for name in DICTIONARIES):
        print("opencc_dict or OpenCC's dictionaries are missing; install the opencc package.",
              file=sys.stderr)
        sys.exit(SKIP)
    result = {}
    with tempfile.TemporaryDirectory() as scratch:
        for name in DICTIONARIES:
            text = Path(scratch) / f"{name}.txt"
            subprocess.run([tool, "-i", str(folder / f"{name}.ocd2"), "-o", str(text),
                            "-f", "ocd2", "-t", "text"], check=True, capture_output=True)
            entries = {}
            for line in text.read_text(encoding="utf-8").splitlines():
                key, values = line.split("\t", 1)
                if len(key) == 1:
                    entries[key] = values.split()
            result[name] = entries
    return result


def folds(dictionaries, readable, standard):
    """Traditional character -> Simplified character, by the rule above."""
    ts = dictionaries["TSCharacters"]
    forms = {c: list(values) for c, values in ts.items()}
    for variants in ("TWVariantsRev", "HKVariantsRev"):
        for variant, (traditional, *_) in dictionaries[variants].items():
            if variant in forms:
                continue
            if traditional in ts:
                forms[variant] = list(ts[traditional])
            elif ord(traditional) in standard:
                forms[variant] = [traditional]

    # The Simplified characters OpenCC writes as a standard character by default.
    written_as = {}
    for simplified, (traditional, *_) in dictionaries["STCharacters"].items():
        if traditional != simplified and ord(simplified) in standard:
            written_as.setdefault(traditional, []).append(simplified)

    result = {}
    for c, candidates in forms.items():
        if c in OWN_FIRST:
            continue
        if ord(c) in standard:
            others = [s for s in candidates if s in written_as.get(c, [])]
            if not others:
                continue
            candidates = others
        s = next((s for s in candidates if s != c), None)
        if s is None or ord(s) not in readable:
            continue
        result[c] = s
    return result


def number_lines(values, per_line=12):
    return ["    " + ", ".join(values[i:i + per_line]) + ","
            for i in range(0, len(values), per_line)]


def render(fold):
    bmp = sorted((c, s) for c, s in fold.items() if ord(c) <= 0xFFFF)
    astral = sorted((c, s) for c, s in fold.items() if ord(c) > 0xFFFF)
    first = ord(bmp[0][0]) // 64 * 64
    words = (ord(bmp[-1][0]) - first) // 64 + 1
    bits = [0] * words
    for c, _ in bmp:
        i = ord(c) - first
        bits[i // 64] |= 1 << (i % 64)
    ranks, count = [], 0
    for word in bits:
        ranks.append(count)
        count += bin(word).count("1")

    out = []
    out.append("// Generated by scripts/generate-fold-table.py from OpenCC's character dictionaries")
    out.append(f"// (OpenCC {OPENCC_VERSION}: TSCharacters, STCharacters, TWVariantsRev, HKVariantsRev)")
    out.append("// and the Unihan database (kTGHZ2013, kMandarin). Do not edit: change the script and")
    out.append("// run it again.")
    out.append("")
    out.append(f"// Characters from U+{first:04X} on, a bit each: 1 where the character folds.")
    out.append(f"constexpr char16_t kFoldFirst = 0x{first:04X};")
    out.append(f"constexpr std::uint64_t kFoldBits[{words}] = {{")
    out.extend(number_lines([f"0x{w:016X}" for w in bits], per_line=4))
    out.append("};")
    out.append("")
    out.append("// How many characters fold before each word of kFoldBits.")
    out.append(f"constexpr std::uint16_t kFoldRank[{words}] = {{")
    out.extend(number_lines([str(r) for r in ranks], per_line=16))
    out.append("};")
    out.append("")
    out.append("// The fold of each character whose bit is 1, in order.")
    out.append(f"constexpr char32_t kFoldTo[{len(bmp)}] = {{")
    out.extend(number_lines([f"0x{ord(s):05X}" for _, s in bmp], per_line=10))
    out.append("};")
    out.append("")
    out.append("// Characters outside the Basic Multilingual Plane that fold, ascending, and the")
    out.append("// fold of each.")
    out.append(f"constexpr char32_t kAstralFoldFrom[{max(len(astral), 1)}] = {{")
    out.extend(number_lines([f"0x{ord(c):05X}" for c, _ in astral] or ["0"], per_line=8))
    out.append("};")
    out.append(f"constexpr char32_t kAstralFoldTo[{max(len(astral), 1)}] = {{")
    out.extend(number_lines([f"0x{ord(s):05X}" for _, s in astral] or ["0"], per_line=8))
    out.append("};")
    out.append(f"constexpr std::size_t kAstralFoldCount = {len(astral)};")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unihan", type=Path, help="Unihan_Readings.txt(.bz2) or Unihan.zip")
    parser.add_argument("--opencc", type=Path, default=OPENCC_DIR,
                        help="the folder of OpenCC's .ocd2 dictionaries")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--output", type=Path,
                       default=Path(__file__).resolve().parent.parent / "core" / "simplified_fold.inc")
    group.add_argument("--check", type=Path)
    args = parser.parse_args()

    source = args.unihan or next((p for p in DEFAULT_UNIHAN if p.exists()), None)
    if source is None:
        sys.exit("No Unihan readings found; install the unicode-data package.")
    installed = opencc_version()
    if installed is not None and installed != OPENCC_VERSION:
        sys.exit(f"OpenCC's dictionaries are version {installed}; the table is made from "
                 f"{OPENCC_VERSION}. Check the folds against the new version and change "
                 "OPENCC_VERSION.")
    readable, standard = readable_and_standard(read_unihan(source))
    table = render(folds(read_dictionaries(args.opencc), readable, standard))

    if args.check:
        if args.check.read_text(encoding="utf-8") != table:
            sys.exit(f"{args.check} differs from the table generated from OpenCC's dictionaries "
                     f"and {source}; run scripts/generate-fold-table.py and commit the result.")
        return
    args.output.write_text(table, encoding="utf-8")


if __name__ == "__main__":
    main()
