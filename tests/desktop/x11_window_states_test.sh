#!/usr/bin/env bash
# Under X11, with or without a window manager, no maximise, full screen or resize asked of a
# window loses the game: each is asked of the main window, the help window, the error box and the
# bankruptcy box, as a task bar or a window manager's keys would ask it (wmctrl sends the
# standard requests; xdotool asks the X server for a size straight away). The game keeps running,
# the main window's client area stays 500 x 375 and each box keeps its size, and only the
# bankruptcy box's OK ends the game. Skips (77) without wmctrl, unless VIROLA_DESKTOP_REQUIRED=1.
# x11_window_states_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
trap stop_game EXIT
command -v wmctrl >/dev/null ||
    skip "wmctrl is not installed (scripts/install-deps.sh installs it)"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"
size_of() { client_geometry "$1" | cut -d' ' -f3,4; }
has_size() { [ "$(size_of "$1")" = "$2" ]; }

# asked WINDOW: every request, each undone after it; the game must be running after each.
asked() {
    local window=$1 name=$2 request
    for request in add,maximized_vert,maximized_horz remove,maximized_vert,maximized_horz \
        add,fullscreen remove,fullscreen; do
        wmctrl -i -r "$window" -b "$request"
        # The window manager answers requests in order: once it has answered this one, the
        # request before has been handled too.
        xprop -id "$window" _NET_WM_STATE >/dev/null
        ended "$game_pid" && { fail "the game ended after $request on $name"; exit 1; }
    done
    xdotool windowsize "$window" 900 700
    ended "$game_pid" && { fail "the game ended after a resize of $name"; exit 1; }
}

# at_size WINDOW NAME SIZE: the window's client area comes back to SIZE ("W H").
at_size() {
    if poll has_size "$1" "$3"; then
        echo "ok: $2 survives every request, at $3"
    else
        fail "$2 is at $(size_of "$1"), not $3"
    fi
}

start_game "$1" || exit 1
asked "$main_window" "the main window"
at_size "$main_window" "the main window" "500 375"

xdotool key F1
poll find_titled Помощь >/dev/null || { fail "F1 did not open the help window"; exit 1; }
help=$(find_titled Помощь)
poll viewable "$help"
asked "$help" "the help window"
ended "$game_pid" || echo "ok: the help window's requests leave the game running"
xdotool windowactivate --sync "$main_window" 2>/dev/null || xdotool windowfocus --sync "$main_window"

# box_asked WHAT: the box captioned "ВИРОЛА" is up; every request, then its size as it was.
box_asked() {
    poll find_titled ВИРОЛА >/dev/null || { fail "$1 never opened"; exit 1; }
    local box design
    box=$(find_titled ВИРОЛА)
    poll viewable "$box"
    design=$(size_of "$box")
    asked "$box" "$1"
    at_size "$box" "$1" "$design"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    poll gone "$box"
}
xdotool key BackSpace
box_asked "the error box"
xdotool windowfocus --sync "$main_window"
xdotool key 0 Tab 1 0 0 Tab Tab space
box_asked "the bankruptcy box"
poll ended "$game_pid" || fail "the bankruptcy box's OK did not end the game"
[ "$failures" -eq 0 ]
