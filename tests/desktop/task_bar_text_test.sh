#!/usr/bin/env bash
# The main window's caption is "Вирола", while task bars and icons, which read the window's icon
# name, show the application's title "ВИРОЛА". Read from the X server. task_bar_text_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
trap stop_game EXIT

start_game "$1" || exit 1
failures=0
expect() {
    local property=$1 wanted=$2 shown
    shown=$(text_property "$main_window" "$property")
    if [ "$shown" = "$wanted" ]; then
        echo "ok: $property is \"$wanted\""
    else
        echo "FAILED: $property is \"$shown\", not \"$wanted\""
        failures=$((failures + 1))
    fi
}
expect _NET_WM_NAME Вирола
expect WM_NAME Вирола
expect _NET_WM_ICON_NAME ВИРОЛА
[ "$failures" -eq 0 ]
