#!/usr/bin/env bash
# On Wayland no maximise or full screen loses the game. Weston runs in a private Xvfb (its X11
# back end), so real pointer and key events reach it; the game runs on it natively with Qt's own
# title bar. The main window, the help window, the error box and the bankruptcy box are each
# maximised and restored by the title bar's button, maximised and restored by weston's
# Super+Shift+M, and made full screen and back by Super+Shift+F. Through all of it the game keeps
# running; a window takes the size weston gives it, the main window's content stays as it was
# drawn at its place, and each window is back at its design size once restored. Only the
# bankruptcy box's OK ends the game.
# wayland_window_states_test.sh GAME SCREEN_PROBE
set -uo pipefail
game=$1
probe=$2
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
for tool in weston Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

private_session
source "$(dirname "$0")/../../scripts/private-xvfb.sh"

unset WAYLAND_DISPLAY
# Weston's output is a window that covers the X screen: weston follows the X pointer's moves, and
# both stop at the same edges, so the pointer stays where it is put.
output_width=1024 output_height=768
start_private_xvfb "$work" "${output_width}x$output_height" || exit 1
pids+=("$xvfb_pid")
export DISPLAY=$display
# The screen probe looks at that X screen, whatever platform the caller's Qt programs use.
export QT_QPA_PLATFORM=xcb
# No on-screen keyboard: weston would show one over the windows whenever a selector has the
# focus, and it would hide what the test looks at.
printf '[input-method]\npath=\n' >"$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height \
    --socket=virola-states --idle-time=0 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
pids+=($!)
if ! poll test -S "$XDG_RUNTIME_DIR/virola-states"; then
    grep -q "x11-backend" "$work/weston.log" && grep -qi "failed to load" "$work/weston.log" &&
        skip "weston has no X11 back end here"
    echo "FAILED: weston did not come up: $(cat "$work/weston.log")"
    exit 1
fi

(
    unset DISPLAY
    WAYLAND_DISPLAY=virola-states QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$game"
) 2>"$work/protocol.log" &
game_pid=$!

grab() { "$probe" grab 0 0 $output_width $output_height "$work/screen.png"; }
# bounds_of COLOUR: prints "X Y W H" of that colour on weston's output: the main window's yellow
# or the help window's fuchsia fill their client areas, whatever lies on them.
bounds_of() { grab && "$probe" bounds "$work/screen.png" "$1"; }
yellow='#ffff00' fuchsia='#ff00ff'

if ! poll bounds_of "$yellow" >/dev/null; then
    grep -q 'Could not find the Qt platform plugin "wayland"' "$work/protocol.log" &&
        skip "Qt has no Wayland platform plugin here (Debian's qt6-wayland)"
    echo "FAILED: the main window never showed; the game said:"
    grep -v '^\[' "$work/protocol.log" | head -n 20
    exit 1
fi

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"
running() { ! ended "$game_pid"; }

point_at() { xdotool mousemove "$1" "$2"; }
# Away from every control, whose look a pointer over it would change: the output's bottom-right
# corner, where only the yellow of a grown main window or the desktop can lie.
park_pointer() { xdotool mousemove $((output_width - 1)) $((output_height - 1)); }
# Weston's X11 back end moves its own pointer by the X pointer's steps, not to its place, and on a
# loaded machine its pointer has been seen far from the X pointer: every click then landed off by
# that much (the first one started weston's terminal from the panel). Both stop at the same
# edges, so two opposite corners bring them together.
align_pointer() { xdotool mousemove 0 $((output_height - 1)) mousemove $((output_width - 1)) 0; }
# press_maximise X Y W H: presses the maximise (or restore) button of Qt's title bar over the
# client area at X,Y of W x H: 18 pixels wide, 8 from the right end of a bar 30 high, with a
# border of 3 around the window (Qt's Wayland decoration).
press_maximise() { point_at $(($1 + $3 - 37)) $(($2 - 15)) && xdotool click 1; }
# press_until COLOUR CHECK...: presses the maximise (or restore) button of the window of COLOUR
# until CHECK holds, three times at most: on a loaded machine weston has been seen to place the
# window anew after a press, and the next press then finds the button where the window now is.
press_until() {
    local colour=$1 x y w h
    shift
    for _ in 1 2 3; do
        read -r x y w h <<<"$(bounds_of "$colour")" || return 1
        press_maximise "$x" "$y" "$w" "$h"
        poll "$@" && return 0
    done
    return 1
}
# keys KEY...: presses keys on the window that has weston's keyboard focus.
keys() { xdotool key "$@"; }

# The window of COLOUR fills what weston gives a maximised window: the whole output's width,
# below its panel, with Qt's title bar and border around it.
is_maximised() {
    local x y w h
    read -r x y w h <<<"$(bounds_of "$1")" || return 1
    [ $((w + 6)) = $output_width ] && [ $((y + h + 3)) = $output_height ] && [ "$y" -gt 30 ]
}
is_full_screen() { [ "$(bounds_of "$1")" = "0 0 $output_width $output_height" ]; }
has_size() {
    local x y w h
    read -r x y w h <<<"$(bounds_of "$1")" || return 1
    [ "$w $h" = "$2" ]
}

# Whatever moves by itself in the main window: the clock, the animation and the selector's caret.
moving=("0,0,81,17" "88,168,50,59" "0,288,57,21")
align_pointer
park_pointer
poll has_size "$yellow" "500 375" || { fail "the main window never showed whole"; exit 1; }
read -r x y _ _ <<<"$(bounds_of "$yellow")"
"$probe" grab "$x" "$y" 500 375 "$work/design.png"
# content_as_drawn: the main window's top-left 500 x 375 shows what it showed at first.
content_as_drawn() {
    local x y
    read -r x y _ _ <<<"$(bounds_of "$yellow")" &&
        "$probe" grab "$x" "$y" 500 375 "$work/now.png" &&
        [ "$("$probe" differ "$work/design.png" "$work/now.png" "${moving[@]}")" = 0 ]
}

# cycle NAME COLOUR DESIGN_SIZE: the title bar's button, Super+Shift+M and Super+Shift+F, each
# there and back, on the window of COLOUR; DESIGN_SIZE is "W H".
maximised_at=
cycle() {
    local name=$1 colour=$2 design=$3
    if press_until "$colour" is_maximised "$colour"; then
        maximised_at=$(bounds_of "$colour")
        echo "ok: $name maximised by its title bar's button: client $maximised_at"
    else
        fail "$name is not maximised by its title bar's button: client $(bounds_of "$colour")"
    fi
    step_checks "$name" "$colour"
    press_until "$colour" has_size "$colour" "$design"
    back "$name restored by the title bar's button" "$colour" "$design"
    keys super+shift+m
    poll is_maximised "$colour" || fail "$name is not maximised by Super+Shift+M"
    step_checks "$name" "$colour"
    keys super+shift+m
    back "$name restored by Super+Shift+M" "$colour" "$design"
    keys super+shift+f
    poll is_full_screen "$colour" || fail "$name is not full screen by Super+Shift+F"
    step_checks "$name" "$colour"
    keys super+shift+f
    back "$name back from full screen by Super+Shift+F" "$colour" "$design"
}
step_checks() {
    running || { fail "the game ended while $1 was maximised or full screen"; exit 1; }
    if [ "$2" = "$yellow" ]; then
        poll content_as_drawn || fail "$1: the content moved or changed when its window grew"
    fi
}
back() {
    if poll has_size "$2" "$3"; then
        echo "ok: $1, at $3"
    else
        fail "$1: client $(bounds_of "$2"), not $3"
    fi
    running || { fail "the game ended"; exit 1; }
    [ "$2" != "$yellow" ] || poll content_as_drawn || fail "$1: the content is not as drawn"
}

cycle "the main window" "$yellow" "500 375"
# Weston is told the least size, so that neither its resizing nor Qt's frame makes it smaller.
main_toplevel=$(sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@\([0-9]*\)).*/\1/p' \
    "$work/protocol.log" | head -n 1)
least=$(sed -n "s/.*-> xdg_toplevel@$main_toplevel\.set_min_size(\(.*\))\$/\1/p" \
    "$work/protocol.log" | tail -n 1)
if [ "$least" = "500, 375" ]; then
    echo "ok: weston is told that the main window is never less than 500 x 375"
else
    fail "weston is told a least size of ${least:-nothing} for the main window"
fi
keys F1
poll bounds_of "$fuchsia" >/dev/null || { fail "F1 did not open the help window"; exit 1; }
cycle "the help window" "$fuchsia" "636 601"
keys Escape
help_gone() { ! bounds_of "$fuchsia" >/dev/null; }
poll help_gone || fail "Esc did not close the help window"

# A box is found in the protocol log: the surface made last, and the window geometries Qt told
# weston for it (its client area with Qt's title bar and border), the first being its design.
# What the game told weston, whichever spelling of objects this libwayland writes.
told() { protocol_log "$work/protocol.log"; }
box_surface() {
    told | sed -n 's/.*-> xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@\([0-9]*\),.*/\1/p' |
        tail -n 1
}
box_geometries() {
    told | awk -v made="get_xdg_surface(new id xdg_surface@$1," \
        -v told="-> xdg_surface@$1.set_window_geometry(0, 0, " '
        index($0, made) { list = "" }
        index($0, told) { sub(/.*set_window_geometry\(0, 0, /, ""); sub(/\)$/, ""); sub(/, /, " ");
                          list = list $0 "\n" }
        END { printf "%s", list }'
}
box_now() { box_geometries "$1" | tail -n 1; }
box_is() { [ "$(box_now "$1")" = "$2" ]; }
box_told() { [ -n "$(box_geometries "$1")" ]; }
surfaces_made() { told | grep -c -- '-> xdg_wm_base@[0-9]*\.get_xdg_surface('; }
more_surfaces_than() { [ "$(surfaces_made)" -gt "$1" ]; }

# box_cycle NAME: the same as cycle for the box now up, whose title bar's button is found where
# the main window's was when maximised, the place weston gives every maximised window.
box_cycle() {
    local name=$1 surface design
    surface=$(box_surface)
    poll box_told "$surface" || { fail "$name never told weston its size"; exit 1; }
    design=$(box_geometries "$surface" | head -n 1)
    local x y w h
    read -r x y w h <<<"$maximised_at"
    local maximised="$output_width $((h + 33))" full="$output_width $output_height"
    keys super+shift+m
    poll box_is "$surface" "$maximised" ||
        fail "$name is not maximised by Super+Shift+M: $(box_now "$surface"), not $maximised"
    running || { fail "the game ended while $name was maximised"; exit 1; }
    press_maximise "$x" "$y" "$w" "$h"
    if poll box_is "$surface" "$design"; then
        echo "ok: $name maximised by Super+Shift+M and restored by its title bar's button, at $design"
    else
        fail "$name restored by its title bar's button: $(box_now "$surface"), not $design"
    fi
    keys super+shift+m
    poll box_is "$surface" "$maximised" || fail "$name is not maximised again by Super+Shift+M"
    # Its text and button as laid out for its design size, at the top left of its client area.
    local design_w design_h
    read -r design_w design_h <<<"$design"
    design_w=$((design_w - 6)) design_h=$((design_h - 33))
    "$probe" grab "$x" "$y" "$design_w" "$design_h" "$work/box_maximised.png"
    # Beside it only the box's colour: the same place of the full-screen box must not look so.
    "$probe" grab $((x + design_w)) "$y" "$design_w" "$design_h" "$work/box_beside.png"
    keys super+shift+m
    poll box_is "$surface" "$design" || fail "$name is not restored by Super+Shift+M"
    keys super+shift+f
    poll box_is "$surface" "$full" ||
        fail "$name is not full screen by Super+Shift+F: $(box_now "$surface"), not $full"
    running || { fail "the game ended while $name was full screen"; exit 1; }
    "$probe" grab 0 0 "$design_w" "$design_h" "$work/box_full.png"
    if [ "$("$probe" differ "$work/box_maximised.png" "$work/box_full.png")" = 0 ] &&
        [ "$("$probe" differ "$work/box_beside.png" "$work/box_full.png")" != 0 ]; then
        echo "ok: $name keeps its text and button where they were, maximised or full screen"
    else
        fail "$name lays its text and button out anew when it grows"
    fi
    keys super+shift+f
    if poll box_is "$surface" "$design"; then
        echo "ok: $name full screen and back by Super+Shift+F, at $design"
    else
        fail "$name back from full screen: $(box_now "$surface"), not $design"
    fi
    running || { fail "the game ended"; exit 1; }
}

made=$(surfaces_made)
# A click on the banner gives the main window weston's keyboard focus back; keys reach it once
# Qt shows it active, its title and close button in black instead of grey.
main_active() {
    local x y w
    read -r x y w _ <<<"$(bounds_of "$yellow")" &&
        "$probe" grab $((x - 3)) $((y - 30)) $((w + 6)) 30 "$work/title.png" &&
        "$probe" bounds "$work/title.png" '#000000' >/dev/null
}
focus_main_window() {
    local x y
    read -r x y _ _ <<<"$(bounds_of "$yellow")" && point_at $((x + 250)) $((y + 30)) &&
        xdotool click 1
    poll main_active || fail "a click on the main window did not make it active"
}
# The game-size selector has the focus: emptying it brings the error box.
focus_main_window
# Until the box is up: a key that comes while Qt is still making the window active is lost, and
# one more changes nothing once the box is up, for it is modal.
backspace_brings_box() { keys BackSpace && more_surfaces_than "$made"; }
poll backspace_brings_box || { fail "Backspace brought no error box"; exit 1; }
box_cycle "the error box"
keys Return
# A game size of 0 and a stake of 100 bankrupt the purse of 100 on the first ticket.
made=$(surfaces_made)
focus_main_window
keys 0 Tab 1 0 0 Tab Tab space
poll more_surfaces_than "$made" || { fail "the ticket brought no bankruptcy box"; exit 1; }
box_cycle "the bankruptcy box"
running && echo "ok: the game is still running after all of it"
keys Return
poll ended "$game_pid" || fail "the bankruptcy box's OK did not end the game"
if told | grep -q 'wl_display@1.error'; then
    fail "weston sent a protocol error: $(told | grep 'wl_display@1.error')"
fi
[ "$failures" -eq 0 ]
