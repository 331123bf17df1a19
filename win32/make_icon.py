#!/usr/bin/env python3
"""Packs the rendered PNG icons (packaging/icons/*/app.velmora.Velmora.png)
into win32/velmora.ico, the icon of velmora.exe. Each size is kept as PNG
data, which Windows reads since Vista. The .ico is kept in the repository so
that building needs no script; run this after packaging/icons/render.sh."""

import pathlib
import struct

here = pathlib.Path(__file__).resolve().parent
icons = here.parent / "packaging" / "icons"
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [(size, (icons / f"{size}x{size}" / "app.velmora.Velmora.png").read_bytes()) for size in sizes]

header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 (icon), count
offset = len(header) + 16 * len(images)
directory = b""
for size, data in images:
    # Width and height 0 stand for 256; no palette; 1 plane, 32 bits a pixel.
    side = 0 if size >= 256 else size
    directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)

(here / "velmora.ico").write_bytes(header + directory + b"".join(data for _, data in images))
