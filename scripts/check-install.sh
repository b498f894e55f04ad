#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a player and a packager get: the files
# in their places, the menu entry, metadata and man page passing their own validators, icons of
# the right sizes, and the installed game running headless from another working directory on
# the data installed beside it.
# Usage: scripts/check-install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR APP_ID VERSION}
id=${2:?app id}
version=${3:?version}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

# Every file in its place.
for f in games/pet share/pet/Items.json share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/man/man6/pet.6 \
         share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/games/pet" ] || fail "games/pet is not executable"
[ ! -e "$prefix/share/pet/README.md" ] || fail "the data folder's README was installed as data"

# Icons: each PNG is the size its folder says, square, with see-through corners.
for side in 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -s "$png" ] || fail "missing icon ${side}x${side}"
    python3 - "$png" "$side" <<'PY' || fail "icon $png"
import struct, sys
data = open(sys.argv[1], "rb").read()
side = int(sys.argv[2])
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
if (w, h) != (side, side):
    sys.exit(f"{w}x{h}, not {side}x{side}")
if colour != 6:
    sys.exit("no alpha channel")
PY
done
# The SVG is the same picture: drawn at 128 px it matches the 128 px PNG.
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
rsvg-convert -w 128 -h 128 "$svg" -o "$work/svg128.png" || fail "the SVG icon cannot be drawn"
differing=$(compare -metric AE -fuzz 5% "$prefix/share/icons/hicolor/128x128/apps/$id.png" \
            "$work/svg128.png" null: 2>&1 || true)
[[ "$differing" =~ ^[0-9]+$ ]] || fail "cannot compare the SVG with the PNG: $differing"
[ "$differing" -le 160 ] || fail "the SVG icon differs from the PNG in $differing of 16384 pixels"

# The ecosystem's own validators.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Exec=pet" "$prefix/share/applications/$id.desktop" || fail "Exec must name the program without a path"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's icon is not $id"
grep -q "Categories=Game;Simulation;" "$prefix/share/applications/$id.desktop" || fail "categories"
man_warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$prefix/share/man/man6/pet.6" 2>&1)
[ -z "$man_warnings" ] || fail "the man page: $man_warnings"

# The installed game, run from elsewhere, with nothing pointing it at the source tree.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
unset PET_CATALOG PET_DATA_DIR
out=$("$prefix/games/pet" --version) || fail "--version exited $?"
[ "$out" = "pet $version" ] || fail "--version printed '$out', not 'pet $version'"
"$prefix/games/pet" --help >"$work/help.txt" || fail "--help exited $?"
"$prefix/games/pet" --headless --frames 10 --data-dir "$work/data" 2>"$work/run.err" ||
    { cat "$work/run.err"; fail "the installed game did not run"; }
[ -s "$work/data/prefs.sqlite" ] || fail "the installed game saved nothing"

# The catalogue it read was the installed one: without it the game stops at start.
mv "$prefix/share/pet/Items.json" "$work/Items.json"
if [ ! -e /usr/local/share/pet/Items.json ]; then  # a copy installed on this machine would answer
    if "$prefix/games/pet" --headless --frames 10 --data-dir "$work/data2" 2>"$work/none.err"; then
        fail "the game ran without its installed catalogue: it read another one"
    fi
    grep -q "Items.json" "$work/none.err" || { cat "$work/none.err"; fail "no word of the missing catalogue"; }
fi
# PET_CATALOG still overrides the installed data.
PET_CATALOG=$work/Items.json "$prefix/games/pet" --headless --frames 10 --data-dir "$work/data3" \
    2>"$work/env.err" || { cat "$work/env.err"; fail "PET_CATALOG was not read"; }
mv "$work/Items.json" "$prefix/share/pet/Items.json"

# --help, the man page and the README name the same options.
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
options_of <"$work/help.txt" >"$work/help.opts"
MANWIDTH=200 man -l "$prefix/share/man/man6/pet.6" 2>/dev/null | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' |
    sed 's/‐//g' | options_of >"$work/man.opts"
sed -n '/^## Command line/,/^- /p' "$source_dir/README.md" | sed -n '/^```/,/^```/p' |
    options_of >"$work/readme.opts"
diff -u "$work/help.opts" "$work/man.opts" || fail "--help and the man page name different options"
diff -u "$work/help.opts" "$work/readme.opts" || fail "--help and the README name different options"
echo "install check: files, validators, icons, man page and the installed game all good"
