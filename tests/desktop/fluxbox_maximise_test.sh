#!/usr/bin/env bash
# fluxbox's window menu maximises even a window of fixed size. The game then shows its window's
# yellow around the board, never stale pixels of what lay there, and keeps running. Judged from
# the screen and the X server.
# fluxbox_maximise_test.sh GAME SCREEN_PROBE
set -uo pipefail
game=$1 probe=$2
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
command -v fluxbox >/dev/null || skip "fluxbox is not installed"

work=$(mktemp -d)
fluxbox_pid=
cleanup() {
    stop_game
    # fluxbox does not end on SIGTERM while it manages a window.
    [ -z "$fluxbox_pid" ] || kill -KILL "$fluxbox_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# fluxbox keeps its settings in the home folder; no wallpaper, whose tool would open a window.
mkdir -p "$work/.fluxbox"
printf 'background: none\n' >"$work/.fluxbox/overlay"
printf 'session.screen0.toolbar.visible: false\n' >"$work/.fluxbox/init"
HOME=$work fluxbox >"$work/fluxbox.log" 2>&1 &
fluxbox_pid=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
poll managed || { echo "FAILED: fluxbox did not come up: $(cat "$work/fluxbox.log")"; exit 1; }

start_game "$game" || exit 1
read -r x y w h <<<"$(client_geometry "$main_window")"
echo "the main window: $w x $h at $x,$y"
# The window menu opens at the pointer on a right click on the title bar; «Maximize» is its third
# entry.
read -r _ _ top _ <<<"$(frame_extents "$main_window")"
# On a loaded machine the menu can open after the second click has gone by: then try again.
grown() { local gw; read -r _ _ gw _ <<<"$(client_geometry "$main_window")"; [ "$gw" -gt 500 ]; }
for _ in 1 2 3 4 5; do
    xdotool mousemove $((x + 150)) $((y - top / 2)) click 3
    xdotool mousemove_relative -- -20 46 click 1
    poll grown && break
done
grown || skip "fluxbox's menu did not maximise the window here"
read -r x y w h <<<"$(client_geometry "$main_window")"
echo "maximised by fluxbox: $w x $h at $x,$y"
failures=0
# Right of the game and below it: only the game's yellow, once it has painted. fluxbox keeps its
# menu open after the choice, just below the game's foot; the strip below starts past it.
only_yellow() {
    "$probe" grab "$1" "$2" "$3" "$4" "$work/strip.png" &&
        [ "$("$probe" others "$work/strip.png" '#ffff00')" = 0 ]
}
if poll only_yellow $((x + 500)) "$y" $((w - 500)) "$h" &&
    poll only_yellow "$x" $((y + 450)) 500 $((h - 450)); then
    echo "ok: the window's yellow fills what lies around the game"
else
    echo "FAILED: around the game lie $("$probe" others "$work/strip.png" '#ffff00') pixels" \
        "of other colours"
    failures=1
fi
ended "$game_pid" && { echo "FAILED: the game ended"; exit 1; }
[ "$failures" -eq 0 ]
