#!/usr/bin/env bash
# With no window manager to raise a window it activates, «Помощь» itself must bring the help
# window up over the main window when the main window has come in front of it. The screen tells:
# a spot where the help window, at its designed place 356,105, overlaps the main window's board.
# help_window_raise_no_wm_test.sh GAME SCREEN_PROBE
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT
probe=$2

# The help window's client point 290,200 lies between its pictures and texts.
look() { "$probe" grab $((356 + 290)) $((105 + 200)) 1 1 "$work/$1.png"; }
same() { [ "$("$probe" differ "$work/$1.png" "$work/$2.png")" = 0 ]; }
# shows SHOT [!] REFERENCE: polls the spot until it looks as REFERENCE did (with "!": until it
# looks otherwise), for five seconds at most.
shows() {
    local shot=$1 negate=false
    shift
    [ "$1" = "!" ] && negate=true && shift
    for _ in $(seq 50); do
        look "$shot"
        if same "$1" "$shot"; then $negate || return 0; else $negate && return 0; fi
        sleep 0.1
    done
    return 1
}

start_game "$1" || exit 1
read -r x y _ _ <<<"$(client_geometry "$main_window")"
press_help() { xdotool mousemove $((x + 436)) $((y + 316)) click 1; }
sleep 0.5
look main_alone

press_help
if ! shows help_in_front ! main_alone; then
    echo "FAILED: «Помощь» showed no help window over the main window"
    exit 1
fi
# A moment for the rest of the help window's first paint.
sleep 0.3
look help_in_front

xdotool windowraise "$main_window"
if ! shows main_in_front ! help_in_front; then
    echo "FAILED: the main window did not come in front of the help window"
    exit 1
fi

press_help
if shows pressed_again help_in_front; then
    echo "ok: «Помощь» brings the help window in front of the main window"
else
    echo "FAILED: after «Помощь» the main window still covers the help window"
    exit 1
fi
