#!/usr/bin/env bash
# With no window manager to raise a window it activates, «Помощь» itself must bring the help
# window up over the main window when the main window has come in front of it. The screen tells:
# at a spot where the two windows overlap, the help window's fuchsia shows while it is in front.
# help_window_raise_no_wm_test.sh GAME SCREEN_PROBE
set -uo pipefail
source "$(dirname "$0")/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT
probe=$2

start_game "$1" || exit 1
read -r x y _ _ <<<"$(client_geometry "$main_window")"
press_help() { xdotool mousemove $((x + 436)) $((y + 316)) click 1; }
# The help window's client point 290,200 lies between its pictures and texts, on the main
# window's board.
look() {
    local help_x help_y
    read -r help_x help_y _ _ <<<"$(client_geometry "$help")"
    "$probe" grab $((help_x + 290)) $((help_y + 200)) 1 1 "$work/$1.png"
}
same() { [ "$("$probe" differ "$work/$1.png" "$work/$2.png")" = 0 ]; }

press_help
if ! poll find_titled Помощь >/dev/null; then
    echo "FAILED: «Помощь» showed no help window"
    exit 1
fi
help=$(find_titled Помощь)
poll viewable "$help"
sleep 0.5
look help_in_front

xdotool windowraise "$main_window"
sleep 0.5
look main_in_front
if same help_in_front main_in_front; then
    echo "FAILED: the spot does not tell the two windows apart"
    exit 1
fi

press_help
for _ in $(seq 50); do
    look pressed_again
    if same help_in_front pressed_again; then
        echo "ok: «Помощь» brings the help window in front of the main window"
        exit 0
    fi
    sleep 0.1
done
echo "FAILED: after «Помощь» the main window still covers the help window"
exit 1
