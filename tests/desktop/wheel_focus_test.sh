#!/usr/bin/env bash
# A real wheel step over the game-size selector while another control has the focus changes
# nothing: not the game size, not the chosen number, not the focus. Once the player has clicked
# the selector, the same step picks the next game size. Read off the screen.
# wheel_focus_test.sh GAME SCREEN_PROBE
set -uo pipefail
game=$1
probe=$2
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT

start_game "$game" || exit 1
read -r cx cy _ _ <<<"$(client_geometry "$main_window")"
# grab NAME X Y W H: a part of the client area.
grab() { "$probe" grab $((cx + $2)) $((cy + $3)) "$4" "$5" "$work/$1.png"; }
same() { [ "$("$probe" differ "$work/$1.png" "$work/$2.png")" = 0 ]; }
# The game-size selector, without its caret; cell 1; the stake selector, which shows the focus.
look() {
    grab "size_$1" 20 290 35 17 && grab "cell_$1" 144 88 33 17 && grab "stake_$1" 0 312 57 21
}
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# Once the window shows its yellow, cell 1 is free; then the focus goes to the stake selector, and
# cell 1 is chosen.
painted() { grab client 0 0 500 375 && "$probe" bounds "$work/client.png" '#ffff00' >/dev/null; }
poll painted || { fail "the main window never painted"; exit 1; }
grab cell_free 144 88 33 17
xdotool key Tab
xdotool mousemove $((cx + 160)) $((cy + 96)) click 1
xdotool mousemove $((cx + 400)) $((cy + 360))
chosen() { look before && ! same cell_before cell_free; }
poll chosen || { fail "cell 1 never turned chosen"; exit 1; }

# One wheel step down over the game-size selector, then Tab to the buttons: the game handles its
# events in order, so once the stake selector shows the focus gone, the wheel has been handled.
xdotool mousemove $((cx + 28)) $((cy + 298)) click 5
xdotool mousemove $((cx + 400)) $((cy + 360)) key Tab
focus_moved() { look after && ! same stake_before stake_after; }
poll focus_moved || { fail "Tab never moved the focus on"; exit 1; }
if same size_before size_after && same cell_before cell_after; then
    echo "ok: the wheel over the unfocused game-size selector changed nothing"
else
    fail "the wheel over the unfocused game-size selector changed the game size or the board"
fi

# Clicked, the selector has the focus, and the same step picks game size 3.
xdotool mousemove $((cx + 20)) $((cy + 298)) click 1
xdotool click 5
size_changed() { grab size_focused 20 290 35 17 && ! same size_before size_focused; }
if poll size_changed; then
    echo "ok: with the focus, the wheel changes the game size"
else
    fail "with the focus, the wheel leaves the game size as it was"
fi
[ "$failures" -eq 0 ]
