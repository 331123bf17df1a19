#!/usr/bin/env bash
# Installs with apt-get the Debian packages named as arguments, or, with no
# arguments, what building, running and testing Velmora needs, whichever of
# them this machine lacks. Installs nothing when all is there. Works as root
# or through sudo, with nothing on standard input.
set -euo pipefail

if (($#)); then
    packages=("$@")
else
    packages=(
        cmake ninja-build g++ pkg-config
        libopencc-dev
        libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-translations-l10n
        fonts-noto-cjk fonts-arphic-uming
        unicode-data jq python3 bash-completion time
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq </dev/null
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
