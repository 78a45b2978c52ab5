#!/usr/bin/env bash
# Under a window manager, dragging the main window's frame (border or corner, bigger or smaller,
# slowly or at once) and maximising it leave the client area at 500 x 375, painted as before,
# with the frame where it was. Real pointer events, read back from the X server.
# spring_back_test.sh GAME SCREEN_PROBE
set -uo pipefail
game=$1
probe=$2
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT

# Whatever moves by itself: the clock, the animation and the caret of the focused selector.
moving=("0,0,81,17" "88,168,50,59" "0,288,57,21")
park_pointer() { xdotool mousemove 1200 1000; }

grab_client() {
    local x y w h
    read -r x y w h <<<"$(client_geometry "$main_window")"
    "$probe" grab "$x" "$y" 500 375 "$1"
}

painted_as_before() {
    grab_client "$work/now.png" &&
        [ "$("$probe" differ "$work/before.png" "$work/now.png" "${moving[@]}")" = 0 ]
}

start_game "$game" || exit 1
park_pointer
# The window is framed once the window manager has told it its frame.
poll sh -c "xprop -id $main_window _NET_FRAME_EXTENTS | grep -q =" ||
    { echo "FAILED: openbox never framed the main window"; exit 1; }
settled() {
    grab_client "$work/before.png" && sleep 0.2 && painted_as_before
}
poll settled || { echo "FAILED: the main window never finished painting"; exit 1; }
echo "$(client_geometry "$main_window")" >"$work/client"
if [ "$(cut -d' ' -f3,4 "$work/client")" != "500 375" ]; then
    echo "FAILED: the client area opens at $(cut -d' ' -f3,4 "$work/client"), not 500 375"
    exit 1
fi
read -r fx fy fw fh <<<"$(frame_geometry "$main_window")"
echo "frame at $fx,$fy, $fw x $fh; client at $(cat "$work/client")"
if [ "$fx,$fy" != "237,197" ]; then
    echo "FAILED: the frame opens at $fx,$fy, not at the window's designed place 237,197"
    exit 1
fi

# Openbox offers neither resizing nor maximising, whether from the frame, its buttons, its menu
# or a key.
allowed=$(xprop -id "$main_window" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    if [[ "$allowed, " == *"_NET_WM_ACTION_$action, "* ]]; then
        echo "FAILED: openbox lets the player $action the main window: $allowed"
        exit 1
    fi
done
echo "ok: openbox offers no resizing or maximising"

# slow_drag BUTTON X Y DX DY: presses at X,Y and moves by DX,DY in twenty steps 20 ms apart.
slow_drag() {
    xdotool mousemove "$2" "$3" mousedown "$1"
    for _ in $(seq 20); do
        xdotool mousemove_relative -- $(($4 / 20)) $(($5 / 20)) sleep 0.02
    done
    xdotool mouseup "$1"
}
# fast_drag BUTTON X Y DX DY: the same in three steps 10 ms apart, a flick. Openbox misses a
# drag whose motion comes in the same instant as the press.
fast_drag() {
    xdotool mousemove "$2" "$3" mousedown "$1"
    for _ in 1 2 3; do
        xdotool sleep 0.01 mousemove_relative -- $(($4 / 3)) $(($5 / 3))
    done
    xdotool sleep 0.01 mouseup "$1"
}

# What a player does to a window's frame, the last being to maximise it.
actions=(
    "corner bigger at once" "corner smaller slowly" "right border bigger slowly"
    "bottom border smaller at once" "left border bigger at once" "top border bigger at once"
    "top left corner smaller slowly" "bottom border bigger slowly"
    "maximise by double-clicking the title"
)
# act NUMBER WINDOW: does action NUMBER to the window where its frame is now.
act() {
    local fx fy fw fh
    read -r fx fy fw fh <<<"$(frame_geometry "$2")"
    local right=$((fx + fw - 1)) bottom=$((fy + fh - 1))
    local middle_x=$((fx + fw / 2)) middle_y=$((fy + fh / 2))
    case $1 in
        0) fast_drag 1 "$right" "$bottom" 120 90 ;;
        1) slow_drag 1 "$right" "$bottom" -140 -100 ;;
        2) slow_drag 1 "$right" "$middle_y" 200 0 ;;
        3) fast_drag 1 "$middle_x" "$bottom" 0 -120 ;;
        4) fast_drag 1 "$fx" "$middle_y" -90 0 ;;
        5) fast_drag 1 "$middle_x" "$fy" 0 -60 ;;
        6) slow_drag 1 "$fx" "$fy" 100 60 ;;
        7) slow_drag 1 "$middle_x" "$bottom" 0 160 ;;
        8) xdotool mousemove "$middle_x" $((fy + 8)) click --repeat 2 1 ;;
    esac
    park_pointer
}

# wm_sync: returns once openbox has handled every pointer event sent before it. Openbox takes its
# events in order, so once it has changed the number of desktops as asked, the drag is over.
desktops=4
wm_sync() {
    desktops=$((9 - desktops))
    xdotool set_num_desktops "$desktops"
    poll sh -c "xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= $desktops\$'"
}

# Each action first changes the help window, whose size the player may change: so the actions
# are ones openbox takes, and the main window's staying put below means something.
xdotool key F1
poll find_titled Помощь >/dev/null || { echo "FAILED: F1 did not open the help window"; exit 1; }
help=$(find_titled Помощь)
poll viewable "$help"
for number in "${!actions[@]}"; do
    before=$(client_geometry "$help")
    act "$number" "$help"
    wm_sync || { echo "FAILED: openbox did not answer after ${actions[number]}"; exit 1; }
    changed() { [ "$(client_geometry "$help")" != "$before" ]; }
    if ! poll changed; then
        echo "FAILED: ${actions[number]} leaves even the help window as it was, so it shows nothing"
        exit 1
    fi
done
echo "ok: every action changes the help window"
xdotool key Escape
poll gone "$help" || { echo "FAILED: Esc did not close the help window"; exit 1; }
xdotool windowactivate --sync "$main_window"

right_place() { [ "$(client_geometry "$main_window")" = "$(cat "$work/client")" ]; }
# in_place_for_a_while: the window is where it was, painted as before, on three looks 0.1 s
# apart; the game answers what openbox did only after openbox has done it.
in_place_for_a_while() {
    local look
    for look in 1 2 3; do
        right_place || return 1
        [ "$look" = 3 ] || sleep 0.1
    done
    painted_as_before
}
for round in 1 2 3; do
    for number in "${!actions[@]}"; do
        what=${actions[number]}
        act "$number" "$main_window"
        wm_sync || { echo "FAILED: openbox did not answer after $what"; exit 1; }
        if poll in_place_for_a_while; then
            echo "ok: round $round, $what"
        else
            # Once stuck the window stays so: the rest would only repeat this.
            echo "FAILED: round $round, $what: client at $(client_geometry "$main_window")," \
                "expected $(cat "$work/client"); $("$probe" differ "$work/before.png" \
                "$work/now.png" "${moving[@]}") pixels differ"
            exit 1
        fi
    done
done
