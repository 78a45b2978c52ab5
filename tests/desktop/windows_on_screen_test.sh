#!/usr/bin/env bash
# At a scale factor, on the screen the desktop has, the main window and the help window open at
# their design places where they fit, and are moved onto the screen where they do not; where a
# window is larger than the screen, its top-left corner and title bar are on it. Each window's
# frame is read from the X server as openbox placed it.
# windows_on_screen_test.sh GAME SCALE MAIN HELP
#   SCALE: QT_SCALE_FACTOR; MAIN, HELP: what each window must do, "design" (open at its design
#   place), "moved" (wholly on the screen, though not at its design place) or "larger" (larger
#   than the screen, its top-left corner on it)
set -uo pipefail
game=$1 scale=$2
expected_main=$3 expected_help=$4
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
trap stop_game EXIT
export QT_SCALE_FACTOR=$scale

# The free part of the screen, as the window manager tells it.
read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA |
    sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4)"
if [ -z "${area_h:-}" ]; then
    read -r area_w area_h <<<"$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')"
    area_x=0 area_y=0
fi
echo "screen's free part: $area_w x $area_h at $area_x,$area_y; scale $scale"

failures=0
# check NAME WINDOW DESIGN_X DESIGN_Y EXPECTED
check() {
    local name=$1 window=$2 expected=$5 x y w h
    poll sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" ||
        { echo "FAILED: openbox never framed $name"; failures=$((failures + 1)); return; }
    read -r x y w h <<<"$(frame_geometry "$window")"
    # The design place in the screen's pixels, as Qt rounds it.
    local design_x design_y
    design_x=$(awk -v v="$3" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
    design_y=$(awk -v v="$4" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
    local right=$((x + w)) bottom=$((y + h))
    local within=false at_design=false corner_on=false larger=false
    [ "$x" -ge "$area_x" ] && [ "$y" -ge "$area_y" ] && [ "$right" -le $((area_x + area_w)) ] &&
        [ "$bottom" -le $((area_y + area_h)) ] && within=true
    [ $((x - design_x)) -ge -1 ] && [ $((x - design_x)) -le 1 ] &&
        [ $((y - design_y)) -ge -1 ] && [ $((y - design_y)) -le 1 ] && at_design=true
    [ "$x" -ge "$area_x" ] && [ "$y" -ge "$area_y" ] && [ "$x" -lt $((area_x + area_w)) ] &&
        [ "$y" -lt $((area_y + area_h)) ] && corner_on=true
    { [ "$w" -gt "$area_w" ] || [ "$h" -gt "$area_h" ]; } && larger=true
    local verdict=false
    case $expected in
        design) $within && $at_design && verdict=true ;;
        moved) $within && ! $at_design && verdict=true ;;
        larger) $larger && $corner_on && [ "$y" = "$area_y" ] && verdict=true ;;
    esac
    if $verdict; then
        echo "ok: $name ($expected): frame $w x $h at $x,$y; design place $design_x,$design_y"
    else
        echo "FAILED: $name, expected $expected: frame $w x $h at $x,$y; design place" \
            "$design_x,$design_y; wholly on the screen: $within"
        failures=$((failures + 1))
    fi
}

start_game "$game" || exit 1
check "the main window" "$main_window" 237 197 "$expected_main"
xdotool key F1
poll find_titled Помощь >/dev/null || { echo "FAILED: F1 did not open the help window"; exit 1; }
help=$(find_titled Помощь)
poll viewable "$help"
check "the help window" "$help" 356 105 "$expected_help"
[ "$failures" -eq 0 ]
