#!/usr/bin/env bash
# Started with no locale, as on a bare machine (the desktop's own), and with C and POSIX, the game
# shows its window and says nothing on standard error: no word from Qt about the locale's
# character set. quiet_start_test.sh GAME
set -uo pipefail
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
game=$1
work=$(mktemp -d)
trap 'stop_game; rm -rf "$work"' EXIT
failures=0
for locale in "" C POSIX; do
    name=${locale:-no locale}
    LANG=$locale start_game "$game" 2>"$work/err" || exit 1
    # The window is up and has been drawn: what start-up had to say is said.
    poll viewable "$main_window" || { echo "FAILED: $name: the window never showed"; exit 1; }
    stop_game
    if [ -s "$work/err" ]; then
        echo "FAILED: $name: the game said on standard error: $(cat "$work/err")"
        failures=$((failures + 1))
    else
        echo "ok: $name: nothing on standard error"
    fi
done
[ "$failures" -eq 0 ]
