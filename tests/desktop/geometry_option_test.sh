#!/usr/bin/env bash
# The main window opens where the command line's -geometry asks, and where that is off the screen,
# wholly or in part, it is moved onto the screen the least way, as a design place is. Each place
# is read from the X server as the window manager (or none) left it.
# geometry_option_test.sh GAME
set -uo pipefail
game=$1
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"
trap stop_game EXIT

read -r screen_w screen_h <<<"$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')"
# placed EXPECTED: whether the main window's frame is where EXPECTED says: "X Y", at that place
# and wholly on the screen, or "on", wholly on the screen; sets x y w h.
placed() {
    read -r x y w h <<<"$(frame_geometry "$main_window")"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
        [ $((y + h)) -le "$screen_h" ] && { [ "$1" = on ] || [ "$x $y" = "$1" ]; }
}

# opens_at GEOMETRY EXPECTED: starts the game with -geometry GEOMETRY (none when empty).
opens_at() {
    local geometry=$1 expected=$2 x y w h
    local arguments=()
    [ -z "$geometry" ] || arguments=(-geometry "$geometry")
    start_game "$game" "${arguments[@]}" || { fail "-geometry ${geometry:-(none)}: no window"; return; }
    # The window manager frames and places the window after it is shown, and the game's own
    # move may come after that.
    if poll placed "$expected"; then
        echo "ok: -geometry ${geometry:-(none)}: frame $w x $h at $x,$y"
    else
        fail "-geometry ${geometry:-(none)}: frame $w x $h at $x,$y on a screen of $screen_w x $screen_h, expected $expected"
    fi
    stop_game
}

opens_at "" "237 197"
opens_at "+100+50" "100 50"
for geometry in 10x10+2000+2000 +1000+900 -0-0 +5000-3000; do
    opens_at "$geometry" on
done
[ "$failures" -eq 0 ]
