#!/usr/bin/env bash
# On a tiling window manager the help window floats over the game, wholly on the output, and the
# game keeps the room it needs; judged from the window manager's own tree. i3 runs on a private
# Xvfb with the game on X11; sway runs headless, as an ordinary user (it refuses root), with the
# game on Wayland, and there the main window also refuses a size below its design. Help opened
# from the full-screen game shows above it, and a box over the full-screen game takes the keys.
# tiling_help_test.sh GAME i3|sway WIDTHxHEIGHT SCALE [full-screen]
#   SCALE: QT_SCALE_FACTOR under i3, the output's scale under sway
set -uo pipefail
game=$1 manager=$2 screen=$3 scale=$4 full_screen=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"
tools=(python3 "$manager")
case $manager in
    i3) tools+=(i3-msg Xvfb xdotool) ;;
    sway) tools+=(swaymsg wtype) ;;
    *) echo "usage: $0 GAME i3|sway WIDTHxHEIGHT SCALE [full-screen]" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# sway runs only as an ordinary user: as root, the test goes on as one of its own.
sway_user=virola-desktop-test
if [ "$manager" = sway ] && [ "$(id -u)" -eq 0 ]; then
    id "$sway_user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$sway_user" || { echo "FAILED: cannot make the user $sway_user"; exit 1; }
    # That user may not read the tree (a clone under /root): it runs a copy of the tests and of
    # the game.
    copy=$(mktemp -d)
    chmod 755 "$copy"
    mkdir -p "$copy/tests"
    cp -r "$here" "$copy/tests/desktop"
    cp -r "$here/../../scripts" "$copy/scripts"
    cp "$game" "$copy/virola"
    chmod -R a+rX "$copy"
    setpriv --reuid="$sway_user" --regid="$sway_user" --clear-groups \
        env -i PATH="$PATH" HOME=/nonexistent VIROLA_DESKTOP_REQUIRED="${VIROLA_DESKTOP_REQUIRED:-}" \
        bash "$copy/tests/desktop/$(basename "$0")" "$copy/virola" "${@:2}"
    status=$?
    rm -rf "$copy"
    exit "$status"
fi

private_session
unset WAYLAND_DISPLAY DISPLAY LANG LANGUAGE "${!LC_@}"
width=${screen%x*} height=${screen#*x}

if [ "$manager" = i3 ]; then
    # shellcheck source=../../scripts/private-xvfb.sh
    source "$here/../../scripts/private-xvfb.sh"
    start_private_xvfb "$work" "$screen" || exit 1
    pids+=("$xvfb_pid")
    export DISPLAY=$display
    printf 'font pango:DejaVu Sans 8\n' >"$work/config"
    i3 -c "$work/config" >"$work/wm.log" 2>&1 &
    pids+=($!)
    poll i3-msg -t get_version >/dev/null 2>&1 || { echo "FAILED: i3 did not come up"; exit 1; }
    tree() { i3-msg -t get_tree; }
    press() { xdotool key "$1"; }
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    # i3 gives windows sizes in the screen's pixels.
    design_main="$(awk -v s="$scale" 'BEGIN { printf "%d %d", 500 * s, 375 * s }')"
else
    printf 'output HEADLESS-1 mode %s scale %s\nxwayland disable\n' "$screen" "$scale" \
        >"$work/config"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/config" >"$work/wm.log" 2>&1 &
    pids+=($!)
    sway_socket() { compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null; }
    poll sway_socket || { echo "FAILED: sway did not come up: $(tail -n 5 "$work/wm.log")"; exit 1; }
    SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*")
    export SWAYSOCK
    poll swaymsg -t get_version >/dev/null 2>&1 || { echo "FAILED: sway does not answer"; exit 1; }
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]")")
    export WAYLAND_DISPLAY
    tree() { swaymsg -t get_tree; }
    # A virtual keyboard of wtype's own: given time to reach the game before the key and after.
    press() { wtype -s 600 -k "$1" -s 300; }
    QT_QPA_PLATFORM=wayland "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    # sway gives sizes in the output's logical pixels, the design's.
    design_main="500 375"
    # The output's room in logical pixels.
    read -r width height <<<"$(awk -v w="$width" -v h="$height" -v s="$scale" \
        'BEGIN { printf "%d %d", w / s, h / s }')"
fi

# window TITLE: prints "FLOATING X Y W H FULL_SCREEN VISIBLE" of the window of that title, as
# the window manager's tree holds it (FLOATING and VISIBLE are 1 or 0).
window() {
    tree | python3 -c '
import json, sys
title = sys.argv[1]
def walk(node, floating):
    for kind in ("nodes", "floating_nodes"):
        for child in node.get(kind, []):
            yield from walk(child, floating or kind == "floating_nodes")
    if node.get("name") == title and not node.get("nodes"):
        yield node, floating
for node, floating in walk(json.load(sys.stdin), False):
    r = node["rect"]
    visible = node.get("visible", r["width"] > 0 and r["height"] > 0)
    print(int(floating), r["x"], r["y"], r["width"], r["height"],
          int(node.get("fullscreen_mode", 0) != 0), int(bool(visible)))
    break' "$1"
}

# on_game COMMAND: the window manager's own command.
on_game() { if [ "$manager" = i3 ]; then i3-msg "$1"; else swaymsg "$1"; fi >/dev/null; }

failures=0
fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}
shown() { [ -n "$(window "$1")" ]; }
poll shown Вирола || { echo "FAILED: the main window never showed: $(head -n 5 "$work/game.log")"; exit 1; }
echo "$manager, output $width x $height (scale $scale)${full_screen:+, full screen}"

if [ -n "$full_screen" ]; then
    on_game '[title="^Вирола$"] fullscreen enable'
    full() { read -r _ _ _ _ _ f _ <<<"$(window Вирола)" && [ "$f" = 1 ]; }
    poll full || fail "the main window did not go full screen"
fi

press F1
poll shown Помощь || { echo "FAILED: F1 opened no help window"; exit 1; }
help_up() { read -r _ _ _ w h _ v <<<"$(window Помощь)" && [ "$w" -gt 0 ] && [ "$h" -gt 0 ] && [ "$v" = 1 ]; }
poll help_up || fail "the help window is not shown: $(window Помощь)"
read -r floating x y w h _ visible <<<"$(window Помощь)"
echo "help: floating $floating, $w x $h at $x,$y, visible $visible"
[ "$floating" = 1 ] || fail "the help window is tiled, not floating"
{ [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ]; } ||
    fail "the help window is not wholly on the output"

read -r floating x y w h _ _ <<<"$(window Вирола)"
echo "main: floating $floating, $w x $h at $x,$y"
read -r least_w least_h <<<"$design_main"
{ [ "$w" -ge "$least_w" ] && [ "$h" -ge "$least_h" ]; } ||
    fail "the main window has less than its design's $least_w x $least_h"

if [ -n "$full_screen" ]; then
    on_game '[title="^Вирола$"] focus'
    # The game-size selector has the keys: emptying it brings the error box, which must
    # have the keyboard, and Enter closes it; the game is full screen again after it.
    press BackSpace
    poll shown ВИРОЛА || fail "Backspace brought no error box"
    read -r _ _ _ _ _ _ box_visible <<<"$(window ВИРОЛА)"
    [ "${box_visible:-0}" = 1 ] || fail "the error box is not shown"
    press Return
    box_gone() { ! shown ВИРОЛА; }
    if poll box_gone; then
        echo "ok: Enter closed the error box"
    else
        fail "Enter did not close the error box"
    fi
    poll full || fail "the game is not full screen again after the box"
fi
if [ "$manager" = sway ] && [ -z "$full_screen" ]; then
    # Asked for less than the design, sway keeps to the least size the game gave it.
    swaymsg '[title="^Вирола$"] floating enable, resize set 300 200' >/dev/null
    floated() { read -r f _ _ _ _ _ _ <<<"$(window Вирола)" && [ "$f" = 1 ]; }
    poll floated || fail "sway did not float the main window when asked"
    read -r _ x y w h _ _ <<<"$(window Вирола)"
    echo "main, asked for 300 x 200: $w x $h"
    { [ "$w" -ge 500 ] && [ "$h" -ge 375 ]; } || fail "the main window was made $w x $h"
fi
ended "$game_pid" && fail "the game ended: $(tail -n 5 "$work/game.log")"
[ "$failures" -eq 0 ]
