#!/usr/bin/env bash
# On GNOME's Wayland session the game is whole, whether it runs on Wayland itself (Qt's
# qt6-wayland installed) or through Xwayland (without it): mutter, nested in a private Xvfb so
# that real keys reach it, is asked by its own keyboard resize (Alt+F8, then the arrow keys) to
# make the main window smaller. On Wayland the game's yellow still spans its whole design size
# on the screen; through Xwayland, where mutter offers no resize of the fixed window, the X
# server still has it at its design size once the help that F1 opens after the keys shows.
# gnome_wayland_test.sh GAME SCREEN_PROBE wayland|xwayland
set -uo pipefail
game=$1 probe=$2 platform=$3
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
for tool in mutter Xvfb xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

private_session
# shellcheck source=../../scripts/private-xvfb.sh
source "$(dirname "$0")/../../scripts/private-xvfb.sh"

export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_CONFIG_HOME"
unset WAYLAND_DISPLAY LANG LANGUAGE "${!LC_@}"
# The screen probe looks at the X screen, whatever platform the caller's Qt programs use.
export QT_QPA_PLATFORM=xcb
start_private_xvfb "$work" 1024x768 || exit 1
pids+=("$xvfb_pid")
export DISPLAY=$display
dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
poll test -s "$work/bus" || { echo "FAILED: no session bus"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# Mutter's nested output is an 800 x 600 window at the X screen's corner; what mutter starts
# learns its Xwayland display.
# shellcheck disable=SC2016 # expanded by the shell that mutter starts
mutter --nested --wayland --wayland-display=virola-gnome --sm-disable -- \
    sh -c 'echo "$DISPLAY ${XAUTHORITY:-}" >"$0"; exec sleep 600' "$work/xwayland" \
    >"$work/mutter.log" 2>&1 &
pids+=($!)
poll test -s "$work/xwayland" ||
    { echo "FAILED: mutter did not come up: $(tail -n 5 "$work/mutter.log")"; exit 1; }
if [ "$platform" = wayland ]; then
    (
        unset DISPLAY
        WAYLAND_DISPLAY=virola-gnome QT_QPA_PLATFORM=wayland exec "$game"
    ) >"$work/game.log" 2>&1 &
else
    read -r xwayland_display xwayland_authority <"$work/xwayland"
    DISPLAY=$xwayland_display XAUTHORITY=$xwayland_authority QT_QPA_PLATFORM=xcb "$game" \
        >"$work/game.log" 2>&1 &
fi
game_pid=$!

# bounds: prints "X Y W H" of the main window's yellow on mutter's output.
bounds() {
    "$probe" grab 0 0 800 600 "$work/screen.png" && "$probe" bounds "$work/screen.png" '#ffff00'
}
whole() {
    local w h
    read -r _ _ w h <<<"$(bounds)" || return 1
    [ "${w:-0}" -ge 500 ] && [ "${h:-0}" -ge 375 ]
}
if ! poll whole; then
    grep -q 'Could not find the Qt platform plugin "wayland"' "$work/game.log" &&
        skip "Qt has no Wayland platform plugin here (Debian's qt6-wayland)"
    echo "FAILED: the main window never showed whole: $(bounds); the game said:"
    head -n 20 "$work/game.log"
    exit 1
fi
read -r x y w h <<<"$(bounds)"
echo "$platform: the main window shows $w x $h at $x,$y"

# Mutter's keyboard resize: Alt+F8, then the first arrow picks the edge and the rest move it.
resize() { xdotool key --delay 40 alt+F8 "$@" Return; }
size_of() { local w h; read -r _ _ w h <<<"$(bounds)" && echo "$w $h"; }
resized_from() { [ "$(size_of)" != "$1" ]; }
xdotool mousemove $((x + w / 2)) $((y + 60)) click 1
failures=0
if [ "$platform" = wayland ]; then
    # Larger first, as a player may: then a resize that ends is seen as a change of size.
    resize Right Right Right Down Down
    poll resized_from "$w $h" || { echo "FAILED: mutter's keyboard resize did nothing"; exit 1; }
    read -r w1 h1 <<<"$(size_of)"
    echo "$platform: made larger by mutter, it shows $w1 x $h1"
    # shellcheck disable=SC2046 # a key a word
    resize Right $(printf 'Left %.0s' $(seq 60)) Down Down
    poll resized_from "$w1 $h1" || { echo "FAILED: mutter's second resize did nothing"; exit 1; }
    read -r w2 h2 <<<"$(size_of)"
    echo "$platform: asked for less width than the design, it shows $w2 x $h2"
    [ "$w2" -ge 500 ] || { echo "FAILED: the game is clipped to $w2 pixels' width"; failures=1; }
else
    # Told that the size is fixed, mutter offers no resize: the keys after Alt+F8 go to the game
    # once mutter is done with them, and F1 there opens the help.
    # shellcheck disable=SC2046 # a key a word
    resize Right $(printf 'Left %.0s' $(seq 60)) Down Down
    xdotool key F1
    help_shown() { "$probe" grab 0 0 800 600 "$work/help.png" &&
        "$probe" bounds "$work/help.png" '#ff00ff' >/dev/null; }
    poll help_shown || { echo "FAILED: F1 after the resize keys opened no help"; failures=1; }
    xwayland_client() {
        DISPLAY=$xwayland_display XAUTHORITY=$xwayland_authority xwininfo -name Вирола |
            awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }'
    }
    echo "$platform: Xwayland has the main window at $(xwayland_client)"
    [ "$(xwayland_client)" = "500 375" ] ||
        { echo "FAILED: Xwayland has the main window at $(xwayland_client)"; failures=1; }
fi
ended "$game_pid" && { echo "FAILED: the game ended: $(tail -n 5 "$work/game.log")"; failures=1; }
[ "$failures" -eq 0 ]
