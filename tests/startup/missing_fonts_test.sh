#!/usr/bin/env bash
# The game says once on standard error when the faces its windows are drawn for are missing, and
# says nothing of fonts when they are there; with no font at all it says so plainly, and names
# the packages of the faces. Runs the real program on the offscreen platform with the start-up
# probe, which ends it, once with the system's fonts, once with a font set that lacks Liberation
# Sans and Liberation Mono, and once with no fonts.
# Usage: missing_fonts_test.sh PROGRAM PLUGIN_DIR FONTS_WITHOUT_LIBERATION_CONF NO_FONTS_CONF
set -u
program=$1 plugins=$2 without=$3 none=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0

run() {
    env XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" \
        QT_QPA_GENERIC_PLUGINS=startup_probe "$@" timeout 60 "$program" >/dev/null 2>"$work/err"
}

if ! fc-list : family | grep -qx 'Liberation Sans'; then
    echo "SKIPPED: this system has no Liberation Sans (Debian's fonts-liberation2)"
    exit 77
fi
run
if grep -qi font "$work/err"; then
    echo "FAIL: with the faces installed the game spoke of fonts: $(cat "$work/err")"
    failures=$((failures + 1))
fi

# said_once WHAT EXPECTED: the game spoke of fonts once, in exactly this line.
said_once() {
    local said
    said=$(grep -c -i font "$work/err")
    if [ "$said" != 1 ] || ! grep -qxF "$2" "$work/err"; then
        echo "FAIL: $1 the game said this $said times, not once:"
        echo "$2"
        echo "It said:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

run FONTCONFIG_FILE="$without"
said_once "without the faces" "virola.fonts: the windows are drawn for Liberation Sans and Liberation Mono, missing here: texts may not fit their boxes (Debian and Ubuntu have these faces in fonts-liberation2)"
run FONTCONFIG_FILE="$none"
said_once "without any font" "virola.fonts: no fonts are installed here, so every text of the game shows as boxes: install the faces it is drawn for (Debian and Ubuntu: fonts-liberation2; Fedora: liberation-sans-fonts and liberation-mono-fonts)"
[ "$failures" -eq 0 ] || exit 1
echo "the game says once when the faces it is drawn for are missing, and when every font is"
