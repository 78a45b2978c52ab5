#!/usr/bin/env bash
# The real game picks its language from the player's locale: its own Russian with no locale, C,
# C.UTF-8, POSIX, a Russian locale, or where LANGUAGE puts Russian first; English for every
# other. Read off the main window's caption and icon name on the X server.
# language_choice_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
game=$1
trap stop_game EXIT

failures=0
# expect LANGUAGE_NAME CAPTION ICON_NAME [VARIABLE=VALUE...]: starts the game in that
# environment and checks what its main window is called.
expect() {
    local language=$1 caption=$2 icon_name=$3
    shift 3
    env "$@" "$game" &
    game_pid=$!
    local window="" shown_caption shown_icon_name
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
        [ -n "$window" ] && [ -n "$(title_of "$window")" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAILED: with ${*:-no locale} the main window never appeared"
        failures=$((failures + 1))
    else
        shown_caption=$(title_of "$window")
        shown_icon_name=$(text_property "$window" _NET_WM_ICON_NAME)
        if [ "$shown_caption" = "$caption" ] && [ "$shown_icon_name" = "$icon_name" ]; then
            echo "ok: ${*:-no locale} gives $language"
        else
            echo "FAILED: ${*:-no locale} gives \"$shown_caption\" / \"$shown_icon_name\"," \
                "not $language \"$caption\" / \"$icon_name\""
            failures=$((failures + 1))
        fi
    fi
    stop_game
}
russian() { expect Russian Вирола ВИРОЛА "$@"; }
english() { expect English Virola VIROLA "$@"; }

russian
russian LANG=C
russian LANG=C.UTF-8
russian LANG=POSIX
russian LC_ALL=C.UTF-8 LANG=en_US.UTF-8
russian LANG=C.UTF-8 LANGUAGE=en
russian LANG=ru_RU.UTF-8
russian LANG=en_US.UTF-8 LANGUAGE=ru:en
russian LANG=de_DE.UTF-8 LANGUAGE=de:ru
english LANG=en_US.UTF-8
english LANG=en_GB.UTF-8
english LANG=de_DE.UTF-8
english LANG=uk_UA.UTF-8
english LANG=ru_RU.UTF-8 LANGUAGE=en
english LANG=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8
english LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8
[ "$failures" -eq 0 ]
