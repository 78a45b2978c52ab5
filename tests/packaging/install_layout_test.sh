#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop finds there: the program,
# its manual page, the launcher entry and software-centre page under the game's id, one icon per
# theme size, each a PNG of exactly that size, and the scalable SVG. The id is written out here on
# purpose: desktops and software centres know the game by it, so it must never change.
# Usage: install_layout_test.sh <cmake> <build directory> <project version>
set -euo pipefail
cmake=$1 build=$2 version=$3
id=io.github.virola.Virola
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

[ -x "$prefix/bin/virola" ] || fail "bin/virola is not an installed program"
page=$prefix/share/man/man6/virola.6
if [ -f "$page" ]; then
    grep -qxF ".TH VIROLA 6 2027-01-03 \"virola $version\" \"Games\"" "$page" ||
        fail "the manual page's title line is not that of virola $version: $(head -n 1 "$page")"
else
    fail "no manual page at share/man/man6/virola.6"
fi
russian_page=$prefix/share/man/ru/man6/virola.6
if [ -f "$russian_page" ]; then
    grep -qxF ".TH VIROLA 6 2027-01-03 \"virola $version\" \"Игры\"" "$russian_page" ||
        fail "the Russian manual page's title line is not that of virola $version:" \
            "$(head -n 1 "$russian_page")"
else
    fail "no Russian manual page at share/man/ru/man6/virola.6"
fi

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    for line in "Exec=virola" "Icon=$id" "Terminal=false" "Name=Virola" "Name[ru]=Вирола"; do
        grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line $line"
    done
else
    fail "no desktop entry at share/applications/$id.desktop"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    # The newest release comes first and must be the version being built.
    newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
    [ "$newest" = "$version" ] ||
        fail "the metainfo's newest release is \"$newest\", the project is $version"
else
    fail "no metainfo at share/metainfo/$id.metainfo.xml"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    local bytes
    read -r -a bytes <<<"$(od -An -v -tu1 -j16 -N8 "$1")"
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" != "89504e470d0a1a0a" ]; then
        fail "the ${size}x${size} icon is not a PNG"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(png_size "$icon") pixels"
    fi
done

svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
if [ ! -f "$svg" ]; then
    fail "no scalable icon"
elif ! grep -q '<svg .*viewBox="0 0 256 256"' <(tr '\n' ' ' <"$svg"); then
    fail "the scalable icon is not an SVG with a square view box: $(head -c 300 "$svg")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed: program, manual page, desktop entry, metainfo, eight icon sizes and an SVG under $id"
