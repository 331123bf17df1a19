#!/usr/bin/env bash
# Renders the hicolor PNG icons from app.velmora.Velmora.svg. The PNGs are
# kept in the repository so that building needs no SVG renderer; run this
# after changing the SVG. Installs librsvg2-bin (rsvg-convert) if missing.
set -euo pipefail
cd "$(dirname "$0")"

if ! dpkg-query -W -f='${Status}' librsvg2-bin 2>/dev/null | grep -q 'install ok installed'; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin </dev/null
fi

for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "${size}x${size}/app.velmora.Velmora.png" app.velmora.Velmora.svg
done
echo "Rendered: $(ls -d ./*x*/app.velmora.Velmora.png | tr '\n' ' ')"
