#!/usr/bin/env python3
"""Writes the seed inputs of rules_fuzzer into fuzz/corpus/rules/.

The byte layout is the one rules_fuzzer.cpp reads; the seeds are committed, so
this only needs running again when that layout changes. Each seed is small and
names what it starts the fuzzer on: every cell of both rule tables, the edges
of u, typed text with surrogates, NULs and controls, a typed text of 100,000
units, typed text that views the state itself, and the procedures on their own.
"""
import math
import pathlib
import struct

OUT = pathlib.Path(__file__).resolve().parent / "corpus" / "rules"

# Values of u.
def zero():
    return b"\x00"

def just_below_one():
    return b"\x01"

def grid(k):  # k * 2^-24
    return b"\x02" + k.to_bytes(3, "little")

def single(x):  # the single-precision value nearest to x
    return b"\x03" + struct.pack("<f", x)

SCALES = (404, 80, 151, 329, 46, 100, 50)  # pool lengths and roll ranges

def f32(x):  # x rounded to single precision
    return struct.unpack("<f", struct.pack("<f", x))[0]

def f32_step(u, steps):  # the fuzzer's std::nextafter, steps ulps up or down
    bits = struct.unpack("<I", struct.pack("<f", u))[0]
    return struct.unpack("<f", struct.pack("<I", bits + steps))[0] if u else u

def near(scale, n, steps):  # steps ulps from the single-precision n / scale
    return b"\x04" + bytes([SCALES.index(scale)]) + (n - 1).to_bytes(2, "little") + struct.pack("<b", steps)

def misrounding(scale):
    """The first u near a boundary n / scale at which floor(scale * u + 1)
    differs when scale * u is rounded to single precision."""
    for n in range(1, scale):
        for steps in (0, -1, 1):
            u = f32_step(f32(n / scale), steps)
            if math.floor(f32(scale * u) + 1) != math.floor(scale * u + 1):
                return near(scale, n, steps)
    raise ValueError(scale)

def script(*values):
    assert 1 <= len(values) <= 32
    return bytes([len(values) - 1]) + b"".join(values)

# Elements of a typed text.
def unit(u):
    return b"\x00" + u.to_bytes(2, "little")

def chars(s):  # BMP characters as code units
    return [unit(ord(c)) for c in s]

def outside_bmp(cp):
    return b"\x03" + (cp - 0x10000).to_bytes(3, "little")

def lone_surrogate(u):
    return b"\x04" + (u - 0xD800).to_bytes(2, "little")

def awkward(i):  # index into the fuzzer's table of NUL, controls, BOM, U+FFFF...
    return b"\x05" + bytes([i])

def pool_char(i):
    return b"\x06" + i.to_bytes(2, "little")

def text(elements=(), repeats=None):
    elements = chars(elements) if isinstance(elements, str) else list(elements)
    assert len(elements) < 64
    header = len(elements) | (0x40 if repeats else 0)
    tail = (repeats - 1).to_bytes(2, "little") if repeats else b""
    return bytes([header]) + b"".join(elements) + tail

def texts(surname=(), given=(), place=(), level=()):
    return text(surname) + text(given) + text(place) + text(level)

# Passes.
RANDOM, SINGLE, COMPOUND, SPECIFIED = range(4)
RANDOM_G, ONE, TWO, SPECIFIED_G = range(4)

def person(surname, given, female=False, echo=None):
    op = (4 if female else 0) | surname << 3 | given << 5 | (0x80 if echo is not None else 0)
    return bytes([op]) + (bytes([echo]) if echo is not None else b"")

def both_sexes(surname, given):
    return person(surname, given) + person(surname, given, female=True)

def place(typed_place, typed_level, echo=None):
    op = 2 | typed_place << 2 | typed_level << 3 | (0x80 if echo is not None else 0)
    return bytes([op]) + (bytes([echo]) if echo is not None else b"")

PICK, WITH_GIVEN, WITH_SURNAME = range(3)
BOY, GIRL, MAIN, TYPED_WINDOW = range(4)

def procedure(which, window, n, echo=None):
    op = 3 | (0x80 if echo is not None else 0)
    data = bytes([op, which, window]) + struct.pack("<h", n)
    return data + (bytes(echo) if echo is not None else b"")

def all_cells_of_row(surname):
    return b"".join(both_sexes(surname, g) for g in range(4))

SEEDS = {
    # u = 0.5 for every draw: the pieces 甄, 公孙, 壮, 云 and 楼.
    "person_random_row": script(grid(1 << 23)) + texts("林", "明") + all_cells_of_row(RANDOM),
    "person_single_row": script(grid(1 << 23), zero()) + texts("林", "明") + all_cells_of_row(SINGLE),
    "person_compound_row": script(just_below_one(), grid(1 << 23)) + texts("林", "明") + all_cells_of_row(COMPOUND),
    # Ends on (Specified, Specified), which draws and yields nothing.
    "person_typed_row": script(grid(3 << 22), zero(), just_below_one())
    + texts("欧阳", "明") + all_cells_of_row(SPECIFIED),
    "place_cells": script(grid(1 << 23)) + texts(place="青石", level="府")
    + place(0, 0) + place(0, 1) + place(1, 0) + place(1, 1) + place(0, 0),
    # The largest u below 1 and 0, alternating: every position at both ends.
    "u_edges": script(just_below_one(), zero())
    + texts("林", "明", "青", "县") + all_cells_of_row(RANDOM) + place(0, 0) + place(1, 0),
    # 0.35 and 0.01 in single precision lie just below; rounded arithmetic
    # would give 宗政 for 公冶 and roll 2 and 52 for 1 and 51.
    "u_just_below": script(*[single(0.35)] * 2, *[single(0.01)] * 6)
    + texts("林", "明") + person(RANDOM, RANDOM_G) + person(COMPOUND, RANDOM_G) + person(SINGLE, RANDOM_G),
    # For each pool and roll, in draw order, a u just below a boundary at
    # which single-precision rounding of len * u would move the position by one.
    "u_misrounding": script(*(misrounding(scale) for scale in SCALES[:3]), misrounding(151),
                            misrounding(329), misrounding(329), misrounding(46), misrounding(100))
    + texts("林", "明") + all_cells_of_row(RANDOM) + both_sexes(SPECIFIED, RANDOM_G),
    "u_denormal": script(b"\x03" + (1).to_bytes(4, "little"), single(0.999999), single(1e-30))
    + texts("林", "明") + all_cells_of_row(RANDOM),
    "typed_surrogates": script(grid(0x123456), grid(0xABCDEF))
    + texts(
        [outside_bmp(0x20000), outside_bmp(0x1F600), lone_surrogate(0xD800), *chars("林")],
        [lone_surrogate(0xDC00), awkward(0), *chars("明"), awkward(2), awkward(3), lone_surrogate(0xDBFF)],
        [awkward(0), awkward(9), outside_bmp(0x10FFFF), awkward(11), awkward(10)],
        [lone_surrogate(0xDFFF), outside_bmp(0x1D49C)],
    )
    + both_sexes(RANDOM, SPECIFIED_G) + both_sexes(SPECIFIED, RANDOM_G) + both_sexes(COMPOUND, SPECIFIED_G)
    + place(1, 0) + place(0, 1),
    "typed_pool_chars": script(grid(0x777777))
    + texts([pool_char(0), pool_char(3)], [pool_char(6), pool_char(7)], [pool_char(9)], [])
    + both_sexes(SINGLE, SPECIFIED_G) + both_sexes(SPECIFIED, TWO) + place(1, 0) + place(0, 1),
    # 50,000 repetitions of a surrogate pair: 100,000 units.
    "typed_long": script(grid(0x654321))
    + text([outside_bmp(0x2A6D6)], repeats=50_000) + text(chars("明"), repeats=40_000)
    + text(chars("青石"), repeats=60_000) + text([awkward(0)], repeats=65_536)
    + both_sexes(RANDOM, SPECIFIED_G) + both_sexes(SPECIFIED, ONE) + place(1, 0) + place(0, 1),
    # Typed text that views the very result it is joined into.
    "typed_echo": script(grid(0x2468AC), grid(0x13579B))
    + texts("林", "明", "青", "县")
    + person(RANDOM, SPECIFIED_G) + person(RANDOM, SPECIFIED_G, echo=0) + person(SPECIFIED, ONE, echo=1)
    + person(SPECIFIED, TWO, female=True) + person(SPECIFIED, RANDOM_G, female=True, echo=0)
    + place(1, 0) + place(1, 0, echo=0) + place(0, 1, echo=1),
    "procedures": script(grid(1 << 23)) + texts("林", "明", "frmBoyName") + person(RANDOM, RANDOM_G)
    + b"".join(procedure(PICK, BOY, n) for n in (0, 25, 26, 50, 51, 75, 76, 150, -1, 32767, -32768))
    + procedure(WITH_GIVEN, BOY, -3) + procedure(WITH_GIVEN, GIRL, -32768) + procedure(WITH_GIVEN, MAIN, 1)
    + procedure(WITH_SURNAME, GIRL, 2) + procedure(WITH_SURNAME, TYPED_WINDOW, 1)
    + procedure(WITH_GIVEN, BOY, 1, echo=(20, 0)) + procedure(WITH_SURNAME, BOY, 2, echo=(20, 1)),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (OUT / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
