#!/usr/bin/env bash
# The window icons as the window manager reads them (_NET_WM_ICON): the main window's and the help
# window's each come in every size from 16 to 256 pixels, and the largest shows each window's own
# ball, the game's red one and the help's blue one. window_icon_sizes_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
trap stop_game EXIT

failures=0
check() {
    local what=$1
    shift
    if poll "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what; the window has icons of $(icon_sizes "${@: -1}" | tr '\n' ' ')"
        failures=$((failures + 1))
    fi
}

# icons WINDOW: the window's icons as xprop prints them, whole (by default it cuts them short).
icons() { xprop -len 4000000 -id "$1" _NET_WM_ICON 2>/dev/null; }
# icon_sizes WINDOW: prints "WIDTHxHEIGHT" for each icon the window offers, in its order.
icon_sizes() {
    icons "$1" | sed -n 's/^.*Icon (\([0-9]*\) x \([0-9]*\)):$/\1x\2/p'
}
# icon_pixel WINDOW SIZE X Y: prints "RED GREEN BLUE" of that pixel of the icon of that size.
icon_pixel() {
    xprop -len 4000000 -id "$1" -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON 2>/dev/null |
        sed 's/^[^=]*=//' | tr ',' '\n' |
        awk -v size="$2" -v x="$3" -v y="$4" '
            { value[++count] = $1 }
            END {
                for (i = 1; i < count; i += 2 + value[i] * value[i + 1]) {
                    if (value[i] == size && value[i + 1] == size) {
                        pixel = value[i + 2 + y * size + x]
                        print int(pixel / 65536) % 256, int(pixel / 256) % 256, pixel % 256
                    }
                }
            }'
}
every_size() {
    [ "$(icon_sizes "$1" | sort -n | tr '\n' ' ')" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ]
}

start_game "$1" || exit 1
check "the main window offers its icon in every size up to 256" every_size "$main_window"

xdotool key F1
help=''
found_help() { help=$(find_titled Помощь); }
if poll found_help; then
    check "the help window offers its icon in every size up to 256" every_size "$help"
    # Near the bottom of the ball, below its label: the game's ball is red, the help's blue.
    read -r red _ blue <<<"$(icon_pixel "$main_window" 256 128 230)"
    if [ "${red:-0}" -gt $((2 * ${blue:-0})) ]; then
        echo "ok: the main window's 256-pixel icon shows the red ball"
    else
        echo "FAILED: the main window's 256-pixel icon is not the red ball (${red:-} ${blue:-})"
        failures=$((failures + 1))
    fi
    read -r red _ blue <<<"$(icon_pixel "$help" 256 128 230)"
    if [ "${blue:-0}" -gt $((2 * ${red:-0})) ]; then
        echo "ok: the help window's 256-pixel icon shows the blue ball"
    else
        echo "FAILED: the help window's 256-pixel icon is not the blue ball (${red:-} ${blue:-})"
        failures=$((failures + 1))
    fi
else
    echo "FAILED: F1 opened no help window"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
