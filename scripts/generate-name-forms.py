#!/usr/bin/env python3
"""Writes traditional/name_forms.inc: how surnames and place levels are
written in Traditional characters (OpenCC's standard), in Taiwan's and in
Hong Kong's forms.

A name is not converted as a word. Character by character, OpenCC would write
the surname 范 as 範 (the word "model"), 于 as 於, 余 as 餘; a surname keeps
the character its bearers write. So surnames and levels are a table:

- The rows: every surname of the pools (core/pools.cpp), the surnames writers
  type that conversion gets wrong (TYPED_SURNAMES), and every level.
- A surname or level's Traditional form: each character's first form in
  OpenCC's STCharacters.txt, unless SURNAMES below says otherwise, each such
  entry with its reference.
- Taiwan's and Hong Kong's forms: the Traditional form through OpenCC's
  TWVariants.txt or HKVariants.txt, character by character (温 is 溫 in
  Taiwan and 温 in Hong Kong; 台 is 臺 and 台).

The source is the npm registry's opencc@1.1.8 (Apache-2.0), the package the
Windows build is made from, checked against the integrity recorded below.

    generate-name-forms.py [--package FILE] [--output FILE | --check FILE]

--package is the package's tarball (opencc-1.1.8.tgz); without it the script
fetches it with `npm pack`. When npm is missing or the registry cannot be
reached the script exits with status 77 (ctest counts that as skipped).
--check regenerates the table in memory and exits with status 1 when FILE
differs from it. Python 3 standard library only.
"""

import argparse
import json
import re
import sys
import tarfile
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import npm_package  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
PACKAGE = "opencc@1.1.8"
PACKAGE_INTEGRITY = ("sha512-JAf6+NxmdqlwR8KazHppnVXK2Z+q9y/1VxVobWiBtKPI7aGr8V10AkjHeTWRny2GbveneScVAyYv7K8gj0D0/Q==")
DICTIONARIES = "package/data/dictionary/"

# Surnames that keep a character OpenCC gives to another word. Each is written
# so by its bearers in Traditional characters; the reference is a well-known
# bearer as Traditional-character texts write the name, or the entry of
# 教育部《重編國語辭典修訂本》 (Taiwan) that gives the character as a surname.
SURNAMES = {
    "范": "范",      # 范仲淹, 《宋史·范仲淹傳》; 國語辭典 范: "姓。" (範 is "model")
    "于": "于",      # 于謙, 《明史·于謙傳》; 國語辭典 于: "姓。"
    "余": "余",      # 余光中 (Taiwan poet, 《余光中詩選》); 國語辭典 余: "姓。"
    "后": "后",      # 后羿, 《左傳·襄公四年》 "后羿自鉏遷于窮石"; 國語辭典 后: "姓。"
    "干": "干",      # 干寶, author of 《搜神記》, 《晉書·干寶傳》
    "郁": "郁",      # 郁達夫, 《郁達夫全集》; 國語辭典 郁: "姓。" (鬱 is "gloomy")
    "咸": "咸",      # 咸宣, 《史記·酷吏列傳》; 國語辭典 咸: "姓。" (鹹 is "salty")
    "党": "党",      # 党懷英, 《金史·党懷英傳》; 國語辭典 党: "姓。" (黨 is "party")
    "游": "游",      # 游錫堃 (Premier of Taiwan); 國語辭典 游: "姓。" (遊 is "to travel")
    "朴": "朴",      # 朴 Piáo, Korean 박: 國語辭典 朴: "姓。" (樸 is "plain")
    "种": "种",      # 种師道, 《宋史·种師道傳》 (種 is "seed")
    "岳": "岳",      # 岳飛, 《宋史·岳飛傳》 (嶽 is "high mountain")
    "涂": "涂",      # 涂 Tú, a surname of its own: 國語辭典 涂: "姓。" (塗 is "to smear")
    "万俟": "万俟",  # 万俟卨, 《宋史·奸臣傳》; 万 here is mò, never 萬
    "淳于": "淳于",  # 淳于髡, 《史記·滑稽列傳》
    "单于": "單于",  # 單于, the title taken as a surname, 《史記·匈奴列傳》 (never 單於)
}

# Surnames outside the pools that writers type, in the table so that they are
# written as names too.
TYPED_SURNAMES = ["朴", "种", "岳", "涂", "钟离"]  # 鍾離春, 劉向《列女傳·齊鍾離春》


def read_dictionaries(tarball):
    npm_package.check_integrity(tarball, PACKAGE, PACKAGE_INTEGRITY)
    with tarfile.open(tarball) as archive:
        manifest = json.load(archive.extractfile("package/package.json"))
        if manifest.get("license") != "Apache-2.0":
            sys.exit(f"{PACKAGE} is no longer Apache-2.0-licensed: {manifest.get('license')}")

        def table(name):
            result = {}
            text = archive.extractfile(DICTIONARIES + name).read().decode("utf-8")
            for line in text.splitlines():
                if not line or line.startswith("#"):
                    continue
                key, forms = line.split("\t")
                result[key] = forms.split(" ")[0]
            return result

        return table("STCharacters.txt"), table("TWVariants.txt"), table("HKVariants.txt")


def pools():
    source = (ROOT / "core" / "pools.cpp").read_text(encoding="utf-8")
    literals = dict(re.findall(r'const std::u16string_view (\w+) =\s*u"([^"]*)";', source))
    compounds = literals["kCompoundSurnames"]
    return (list(literals["kSingleSurnames"]),
            [compounds[i:i + 2] for i in range(0, len(compounds), 2)],
            list(literals["kPlaceSuffixes"]))


def unique(items):
    seen = set()
    return [item for item in items if not (item in seen or seen.add(item))]


def generate(tarball):
    characters, taiwan, hong_kong = read_dictionaries(tarball)
    single, compound, levels = pools()

    def forms(simplified, overrides):
        traditional = overrides.get(simplified) or "".join(characters.get(c, c) for c in simplified)
        return (simplified, traditional, "".join(taiwan.get(c, c) for c in traditional),
                "".join(hong_kong.get(c, c) for c in traditional))

    surnames = [forms(s, SURNAMES) for s in unique(single + compound + TYPED_SURNAMES)]
    level_rows = [forms(s, {}) for s in unique(levels)]

    def rows(entries):
        return ["    {u\"%s\", u\"%s\", u\"%s\", u\"%s\"}," % entry for entry in sorted(entries)]

    out = ["// Generated by scripts/generate-name-forms.py from OpenCC 1.1.8's dictionaries",
           "// (Apache-2.0); do not edit. Simplified, Traditional, Taiwan, Hong Kong;",
           "// sorted by the Simplified form.",
           "",
           "inline constexpr NameForms kSurnameForms[] = {"]
    out += rows(surnames)
    out += ["};", "", "inline constexpr NameForms kLevelForms[] = {"]
    out += rows(level_rows)
    out += ["};", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--package", type=Path, help="opencc-1.1.8.tgz")
    target = parser.add_mutually_exclusive_group()
    target.add_argument("--output", type=Path, default=ROOT / "traditional" / "name_forms.inc")
    target.add_argument("--check", type=Path)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        tarball = args.package or npm_package.fetch(PACKAGE, Path(folder), "the name forms")
        table = generate(tarball)
    if args.check:
        if args.check.read_text(encoding="utf-8") != table:
            sys.exit(f"{args.check} is out of date: run scripts/generate-name-forms.py and commit the result.")
        return
    args.output.write_text(table, encoding="utf-8")


if __name__ == "__main__":
    main()
