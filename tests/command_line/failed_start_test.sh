#!/usr/bin/env bash
# When Qt cannot start, the game says why in lines that name the cure, and ends with status 1:
# a platform plugin Qt does not have, Wayland asked for where no compositor runs, an X server that
# refuses the game. Each case runs the real program in an environment of only the variables given,
# beside two private X servers: one that lets every local client in, and one that asks for a
# cookie. Nothing of Qt's own page about plugins and reinstalling may come out.
# Usage: failed_start_test.sh <program>
set -uo pipefail
program=$1
# shellcheck source=../../scripts/private-xvfb.sh
source "$(dirname "$0")/../../scripts/private-xvfb.sh"
work=$(mktemp -d)
open_pid='' guarded_pid=''
cleanup() {
    for pid in $open_pid $guarded_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool here"; exit 77; }
done
mkdir -m 700 "$work/runtime" "$work/open" "$work/guarded"
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

start_private_xvfb "$work/open" 640x480 || exit 1
open_pid=$xvfb_pid open=$display
# The guarded server's cookie, written for a display name that is only known once it listens:
# Xvfb reads the file again for every client.
: >"$work/cookies"
start_private_xvfb "$work/guarded" 640x480 -auth "$work/cookies" || exit 1
guarded_pid=$xvfb_pid guarded=$display
xauth -q -f "$work/cookies" add "$guarded" . "$(mcookie)"
: >"$work/no_cookies"
# The guarded server does refuse a client without its cookie, and lets one with it in.
if command -v xdpyinfo >/dev/null; then
    DISPLAY=$guarded XAUTHORITY=$work/cookies xdpyinfo >/dev/null 2>&1 ||
        fail "the guarded server refused its own cookie"
    ! DISPLAY=$guarded XAUTHORITY=$work/no_cookies xdpyinfo >/dev/null 2>&1 ||
        fail "the guarded server let a client without the cookie in"
fi

# run VARIABLE=VALUE... -- ARGUMENT...: the game in an environment of only these.
run() {
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
        XAUTHORITY="$work/no_cookies" "${variables[@]}" "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# ended WHAT: status 1, nothing on standard output, none of Qt's page.
ended() {
    [ "$status" -eq 1 ] || fail "$1: status $status, not 1"
    [ ! -s "$work/out" ] || fail "$1: wrote to standard output: $(cat "$work/out")"
    ! grep -qi -e reinstall -e "failed to start because" "$work/err" ||
        fail "$1: Qt's own page came out: $(cat "$work/err")"
}

# said WHAT LINE...: standard error is exactly these lines.
said() {
    local what=$1
    shift
    ended "$what"
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$(cat "$work/err")" = "$expected" ] ||
        fail "$what: said \"$(cat "$work/err")\", not \"$expected\""
}

# A plugin Qt does not have, by the variable and by the option: named with the ones there are.
cure="or ask for one of those: xcb for X11, wayland for Wayland"
for asked in "QT_QPA_PLATFORM=garbage --" "-- -platform garbage"; do
    read -r -a words <<<"$asked"
    run DISPLAY="$open" "${words[@]}"
    if [ "${words[0]}" = -- ]; then
        by="-platform garbage" undo="leave out -platform"
    else
        by="QT_QPA_PLATFORM=garbage" undo="unset QT_QPA_PLATFORM"
    fi
    ended "$by"
    first=$(head -n 1 "$work/err")
    case $first in
        "virola: Qt has no platform plugin \"garbage\" (asked for by $by); it has "*) ;;
        *) fail "$by: began \"$first\"" ;;
    esac
    for plugin in offscreen xcb; do
        grep -q "it has .*\b$plugin\b" <<<"$first" || fail "$by: the list lacks $plugin: $first"
    done
    ! grep -q "it has .*garbage" <<<"$first" || fail "$by: the list names garbage: $first"
    [ "$(sed -n 2p "$work/err")" = "virola: $undo, $cure" ] ||
        fail "$by: the cure was \"$(sed -n 2p "$work/err")\""
    [ "$(wc -l <"$work/err")" -eq 2 ] || fail "$by: said $(wc -l <"$work/err") lines, not two"
done

# Wayland asked for on an X session: no compositor, and the X display to use instead.
run DISPLAY="$open" QT_QPA_PLATFORM=wayland --
said "Wayland on X" \
    "virola: no Wayland compositor to show the game on: QT_QPA_PLATFORM=wayland asks for Wayland, and WAYLAND_DISPLAY is not set" \
    "virola: unset QT_QPA_PLATFORM to show the game on the X display $open"
run DISPLAY="$open" -- -platform wayland
said "-platform wayland on X" \
    "virola: no Wayland compositor to show the game on: -platform wayland asks for Wayland, and WAYLAND_DISPLAY is not set" \
    "virola: leave out -platform to show the game on the X display $open"

# An X server that refuses the game: the server's reason, which the X library writes itself,
# then the game's line, naming the display it refused, not the one that works.
refused="refused the game, as it says above: let the game in with that server's cookie (XAUTHORITY, xauth), or name another display"
for asked in "DISPLAY=$open -- -display $guarded" "DISPLAY=$guarded --"; do
    read -r -a words <<<"$asked"
    run "${words[@]}"
    if [ "${words[0]}" = "DISPLAY=$open" ]; then by="-display $guarded"; else by="DISPLAY=$guarded"; fi
    ended "$by refusing"
    [ "$(tail -n 1 "$work/err")" = "virola: the X server of $by $refused" ] ||
        fail "$by refusing: ended \"$(tail -n 1 "$work/err")\""
    grep -qi authori "$work/err" || fail "$by refusing: the server's reason is missing"
    [ "$(grep -c virola "$work/err")" -eq 1 ] || fail "$by refusing: said $(cat "$work/err")"
done

# A display named by -display that nobody serves, beside one that works: the line names it.
unserved=999
while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do
    unserved=$((unserved + 1))
done
run DISPLAY="$open" -- -display :"$unserved"
said "-display unserved" "virola: cannot open a display to show the game on (-display :$unserved)"

[ "$failures" -eq 0 ] || exit 1
echo "every failed start names its cause and its cure"
