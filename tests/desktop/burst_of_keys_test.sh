#!/usr/bin/env bash
# A fast player's tickets: game size 10, and for each ticket «Авто» and «Результат игры +1 день»
# pressed in one burst of keys (Space, Shift+Tab, Shift+Tab, Space, sent with no delay) while
# the game is held up, as type-ahead reaches a busy game, so that it takes them in one go and
# the quick pick and the draw fall in one millisecond. The draw must owe nothing to the picks:
# no ticket may draw all ten of its numbers (1 in 8.9 million a ticket). Each ticket's hits are
# read off the board's colours on the screen, and the purse is followed by the prize table to
# know which message boxes to close.
# burst_of_keys_test.sh GAME SCREEN_PROBE [TICKETS]
set -uo pipefail
game=$1 probe=$2 tickets=${3:-30}
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT

# The window's top-left corner, far from the message boxes in the middle of the screen.
start_game "$game" -geometry +0+0 || exit 1
at_corner() { [ "$(frame_geometry "$main_window" | cut -d' ' -f1-2)" = "0 0" ]; }
poll at_corner || { echo "FAILED: the window did not go to the corner"; exit 1; }
read -r client_x client_y _ _ <<<"$(client_geometry "$main_window")"
# A point inside each of the board's cells, above its caption.
cells=()
for n in $(seq 80); do
    cells+=("$((4 + 144 + 32 * ((n - 1) % 10))),$((1 + 88 + 24 * ((n - 1) / 10)))")
done

# board_shows DRAWN: the board shows so many drawn cells; sets guessed.
board_shows() {
    "$probe" grab "$client_x" "$client_y" 500 375 "$work/board.png" || return 1
    "$probe" colours "$work/board.png" "${cells[@]}" >"$work/colours"
    guessed=$(grep -c '^#0000ff$' "$work/colours")
    [ $((guessed + $(grep -c '^#ffff00$' "$work/colours"))) -eq "$1" ]
}

# close_box: presses OK on the game's message box, once it is up.
close_box() {
    poll find_titled ВИРОЛА >/dev/null || { echo "FAILED: no message box came"; return 1; }
    local box
    box=$(find_titled ВИРОЛА)
    xdotool windowactivate --sync "$box" key Return
    poll gone "$box"
}

# The prize factors of a game of ten, by hits.
factors=(2 0 0 0 0 2 10 55 500 5000 100000)

# Game size 10: the first focus is the game-size selector, where 1 completes to 10; then five
# Tabs to «Авто».
xdotool key 1 Tab Tab Tab Tab Tab
purse=100 all=0 total=0 record=()
for ticket in $(seq "$tickets"); do
    poll board_shows 0 || { echo "FAILED: ticket $ticket did not start on a clear board"; exit 1; }
    # Held up for the burst, as a busy game is, the game takes the keys in one go.
    kill -STOP "$game_pid"
    xdotool key --delay 0 space shift+Tab shift+Tab space
    kill -CONT "$game_pid"
    poll board_shows 20 || { echo "FAILED: ticket $ticket never showed a whole draw"; exit 1; }
    got=$guessed
    record+=("$got")
    total=$((total + got))
    [ "$got" -lt 10 ] || all=$((all + 1))
    factor=${factors[$got]}
    purse=$((purse + factor - 1))
    if [ "$factor" -gt 0 ]; then close_box || exit 1; fi
    if [ "$purse" -gt 100000 ]; then close_box || exit 1; fi
    # «играть еще», then back to «Авто».
    xdotool key Tab space Tab
done
echo "hits of $tickets tickets: ${record[*]}; $total in all (a fair draw: 2.5 a ticket)," \
    "$all with all ten; purse $purse"
[ "$all" -eq 0 ] || { echo "FAILED: $all tickets drew all ten of their numbers"; exit 1; }
