#!/usr/bin/env bash
# Under a window manager, «Помощь» (a real click) and F1 in the main window bring the help window
# up and to the front from any state: never shown, behind the main window, minimised. Esc in the
# help window closes it and the game goes on. help_window_states_test.sh GAME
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
        echo "FAILED: $what; the window manager has" \
            "$(xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST_STACKING | tr '\n' ' ')," \
            "the main window is $(hex "$main_window"), the help window ${help:+$(hex "$help")}"
        failures=$((failures + 1))
    fi
}

hex() { printf '0x%x' "$1"; }
# in_front WINDOW: shown, not minimised, the active window and the topmost one.
in_front() {
    viewable "$1" &&
        xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
        [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(hex "$1")" ] &&
        [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')" = "$(hex "$1")" ]
}
minimised() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
# help_in_front: the help window is shown in front (Qt gives a window shown again a new X window).
help_in_front() { help=$(find_titled Помощь) && in_front "$help"; }
main_active() { in_front "$main_window"; }

start_game "$1" || exit 1
read -r x y _ _ <<<"$(client_geometry "$main_window")"
press_help() { xdotool mousemove $((x + 436)) $((y + 316)) click 1; }

press_help
check "«Помощь» opens the help window in front" help_in_front

xdotool windowactivate --sync "$main_window"
check "the main window comes in front of it when activated" main_active
press_help
check "«Помощь» brings the help window in front of the main window" help_in_front

xdotool windowminimize --sync "$help"
check "the window manager minimises the help window" minimised "$help"
press_help
check "«Помощь» restores the minimised help window in front" help_in_front

xdotool key Escape
check "Esc in the help window closes it" gone "$help"
check "the game goes on with the main window in front" main_active

xdotool key F1
check "F1 in the main window opens the help window in front" help_in_front
xdotool windowminimize --sync "$help"
check "the window manager minimises the help window again" minimised "$help"
xdotool key F1
check "F1 restores the minimised help window in front" help_in_front
[ "$failures" -eq 0 ]
