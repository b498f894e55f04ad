#!/usr/bin/env bash
# Installs the Debian packages the game needs, skipping those already present.
# Safe to run again and again; uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config git
    libsdl2-dev libcairo2-dev libbox2d-dev libbullet-dev libglm-dev
    nlohmann-json3-dev libsqlite3-dev sqlite3 libkissfft-dev libsndfile1-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    xvfb xauth xdotool imagemagick python3
    libsoundtouch-dev  # the pet's higher voice: pitch shift that keeps the length (LGPL)
    espeak-ng  # tests only: real speech for the voice-repeat test, made at test time
    # packaging: cpack's .deb needs dpkg-shlibdeps and file; the install checks validate the
    # menu entry, the metadata and the man page with their own tools
    dpkg-dev file desktop-file-utils appstream groff-base
    # the window check reads the window's class and icon with xprop; the install check draws
    # the SVG icon with rsvg-convert to compare it with the PNGs
    x11-utils librsvg2-bin
    libxcb-shm0-dev libx11-dev  # the window shares its pixels with the X server (MIT-SHM)
    libnotify-dev  # reminders in the window go to the desktop notification service
    # the fuzz targets: clang, and its runtimes of libFuzzer and the sanitizers
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "deps: all ${#packages[@]} packages present"
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
