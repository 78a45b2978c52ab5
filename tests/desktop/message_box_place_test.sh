#!/usr/bin/env bash
# The error box and the game's message boxes open with their frame centred on the 1280 x 1024
# screen, to a pixel or two, with or without a window manager framing them. Each is transient for
# the main window, so a window manager keeps it with the game, and is wide enough for openbox to
# show its caption "ВИРОЛА" whole between the frame's icon and its three buttons (a frame 118
# pixels wide shows none of it; one of 150 shows all). Real keys drive the
# real game: Backspace empties the game size (the error box), then a game size of 0 and a stake
# of 100 bankrupt the purse of 100 on the first ticket (a message box, after which the game ends).
# message_box_place_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
trap stop_game EXIT

failures=0
# check_box WHAT: the box captioned "ВИРОЛА" is up, framed where it belongs; Return closes it.
check_box() {
    local box x y w h
    if ! poll find_titled ВИРОЛА >/dev/null; then
        echo "FAILED: $1 never opened"
        failures=$((failures + 1))
        return
    fi
    box=$(find_titled ВИРОЛА)
    # A window manager places the frame only once it has mapped the window.
    poll viewable "$box"
    read -r x y w h <<<"$(frame_geometry "$box")"
    # Twice the frame's centre, to stay in whole pixels.
    local across=$((2 * x + w)) down=$((2 * y + h))
    if [ $((across - 1280)) -le 4 ] && [ $((1280 - across)) -le 4 ] &&
        [ $((down - 1024)) -le 4 ] && [ $((1024 - down)) -le 4 ]; then
        echo "ok: $1, frame $w x $h at $x,$y"
    else
        echo "FAILED: $1, frame $w x $h at $x,$y: its centre is not 640,512"
        failures=$((failures + 1))
    fi
    local transient
    transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    if [ -n "$transient" ] && [ $((transient)) = $((main_window)) ]; then
        echo "ok: $1 is transient for the main window"
    else
        echo "FAILED: $1 is transient for \"$transient\", not for the main window $main_window"
        failures=$((failures + 1))
    fi
    if [ "$w" -ge 150 ]; then
        echo "ok: $1 is $w pixels wide with its frame"
    else
        echo "FAILED: $1 is $w pixels wide with its frame, too narrow for its caption"
        failures=$((failures + 1))
    fi
    xdotool key Return
    poll gone "$box"
}

start_game "$1" || exit 1
xdotool key BackSpace
check_box "the error box of an empty game size"
xdotool key 0 Tab 1 0 0 Tab Tab space
check_box "the bankruptcy message"
if poll ended "$game_pid"; then
    echo "ok: the game ended after the bankruptcy message"
else
    echo "FAILED: the game still runs, so the box was not the bankruptcy message"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
