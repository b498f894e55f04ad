#!/usr/bin/env bash
# Builds the Debian package of a build with CPack and inspects it as a packager would: the
# files it carries, its dependencies (runtime packages only, every library the program links
# owned by one of them), and the game it unpacks running headless.
# With --fresh-system it asks apt instead what installing the package on a machine with no
# package at all would bring in (exit 77, skipped, when apt has no package lists to answer from).
# Usage: scripts/check-package.sh BUILD_DIR APP_ID [--fresh-system]
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR APP_ID [--fresh-system]}
id=${2:?app id}
mode=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/pet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "no single pet_*.deb: ${debs[*]}"
deb=${debs[0]}

if [ "$mode" = --fresh-system ]; then
    policy=$(apt-cache policy libc6 2>/dev/null || true)
    if ! grep -q "Candidate: [0-9]" <<<"$policy"; then
        echo "package check: skipped, apt has no package lists (apt-get update)"
        exit 77
    fi
    # An empty package database is a machine that never built anything.
    : >"$work/empty-status"
    apt-get install -s -o Dir::State::status="$work/empty-status" "$deb" >"$work/sim" 2>&1 ||
        { cat "$work/sim"; fail "apt cannot install the package on a fresh system"; }
    grep -q "^Conf pet " "$work/sim" || { cat "$work/sim"; fail "apt would not configure pet"; }
    dev=$(awk '/^Inst/ {print $2}' "$work/sim" | grep -- '-dev$' || true)
    [ -z "$dev" ] || fail "a fresh install would bring development packages: $dev"
    echo "package check: a fresh system installs $(grep -c '^Inst' "$work/sim") packages, no -dev"
    exit 0
fi

# Its files.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#' >"$work/files"
for f in /usr/games/pet /usr/share/pet/Items.json /usr/share/applications/$id.desktop \
         /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man6/pet.6 \
         /usr/share/icons/hicolor/scalable/apps/$id.svg; do
    grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
for side in 32 48 64 128 256; do
    grep -qx "/usr/share/icons/hicolor/${side}x${side}/apps/$id.png" "$work/files" ||
        fail "the package lacks the ${side}px icon"
done
outside=$(grep -Ev '^/$|^/usr(/|$)' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# Its fields and dependencies.
[ "$(dpkg-deb -f "$deb" Package)" = pet ] || fail "the package is not named pet"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "no dependencies"
echo "$depends" | tr ',' '\n' | sed -e 's/^ *//' -e 's/ *(.*//' -e 's/ *|.*//' | sort -u >"$work/deps"
if grep -q -- '-dev$' "$work/deps"; then fail "development packages in Depends: $depends"; fi
grep -qx fonts-dejavu-core "$work/deps" || fail "the fonts are not a dependency: $depends"

# Every library the program names is owned by a package it depends on.
dpkg-deb -x "$deb" "$work/root"
exe=$work/root/usr/games/pet
readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed"
[ -s "$work/needed" ] || fail "the program names no libraries"
# The package that owns a library's file, under any of the names merged /usr gives it.
owner_of() {
    local p o
    for p in "$1" "$(readlink -f "$1")" "/usr$1" "${1#/usr}"; do
        o=$(dpkg -S "$p" 2>/dev/null | head -n 1 | cut -d: -f1) || true
        [ -n "$o" ] && { echo "$o"; return 0; }
    done
    return 1
}
while read -r lib; do
    path=$(ldd "$exe" | awk -v l="$lib" '$1 == l {print $3}')
    [ -n "$path" ] || fail "$lib does not resolve"
    owner=$(owner_of "$path") || fail "no package owns $path"
    grep -qx "$owner" "$work/deps" || fail "$lib comes from $owner, which is not in Depends: $depends"
done <"$work/needed"

# The unpacked game starts, from another working directory, on the data it carries.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
unset PET_CATALOG PET_DATA_DIR
"$exe" --headless --frames 10 --data-dir "$work/data" 2>"$work/run.err" ||
    { cat "$work/run.err"; fail "the packaged game did not run"; }
echo "package check: $(basename "$deb"), Depends: $depends"
