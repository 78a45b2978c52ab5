#!/usr/bin/env bash
# Without a display the game says so in one line on standard error and ends with status 1: no
# signal, nothing on standard output, none of Qt's text about plugins or reinstalling. Tried
# with nothing set, with an X display nobody serves, and with a Wayland display nobody serves.
# Usage: no_display_test.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# A display number that no X server of this machine listens on.
unserved=999
while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do
    unserved=$((unserved + 1))
done

# check WHAT EXPECTED_LINE VARIABLE=VALUE...: runs the game in an environment of only these.
check() {
    local what=$1 expected=$2
    shift 2
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "$@" "$program" \
        >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    [ ! -s "$work/out" ] || fail "$what: wrote to standard output: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$expected" ] ||
        fail "$what: said \"$(cat "$work/err")\", not \"$expected\""
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: said $(wc -l <"$work/err") lines, not one"
    ! grep -qi -e plugin -e reinstall -e qt "$work/err" || fail "$what: Qt's own text came out"
}

check "nothing set" \
    "virola: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set"
check "an unserved X display" \
    "virola: cannot open a display to show the game on (DISPLAY=:$unserved)" DISPLAY=:"$unserved"
check "an unserved Wayland display" \
    "virola: cannot open a display to show the game on (WAYLAND_DISPLAY=virola-nowhere)" \
    WAYLAND_DISPLAY=virola-nowhere QT_QPA_PLATFORM=wayland
check "both unserved" \
    "virola: cannot open a display to show the game on (WAYLAND_DISPLAY=virola-nowhere, DISPLAY=:$unserved)" \
    WAYLAND_DISPLAY=virola-nowhere DISPLAY=:"$unserved"

[ "$failures" -eq 0 ] || exit 1
echo "without a display the game says so in one line and ends with status 1"
