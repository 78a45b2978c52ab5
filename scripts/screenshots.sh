#!/usr/bin/env bash
# Takes the software-centre page's screenshots: the main window at start-up with its window
# manager's frame, on a desktop of its own (openbox on a private Xvfb), once in each language the
# game speaks: docs/screenshots/main_window_framed.png in Russian and the same name under
# docs/screenshots/en/ in English. Run from anywhere after a build of the game.
#   scripts/screenshots.sh [BUILD_DIR]     (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/default}/app/virola")
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
command -v /usr/bin/import >/dev/null || { echo "ImageMagick's import is missing" >&2; exit 1; }

# shoot LOCALE OUTPUT: the framed main window of the game started in LOCALE ("" for none).
shoot() {
    # shellcheck disable=SC2016 # the inner script expands its own arguments
    VIROLA_DESKTOP_REQUIRED=1 tests/desktop/with_desktop.sh -- bash -c '
        game=$1 locale=$2 output=$3
        if [ -n "$locale" ]; then export LANG=$locale; fi
        "$game" &
        pid=$!
        window=
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
            [ -n "$window" ] && break
            sleep 0.1
        done
        [ -n "$window" ] || { echo "the game never showed its window" >&2; exit 1; }
        # The first paint and the frame: the window manager draws it as the window maps.
        xdotool windowfocus --sync "$window"
        sleep 1
        /usr/bin/import -silent -frame -window "$window" "$output"
        kill "$pid"' shoot "$game" "$1" "$(realpath -m "$2")"
    echo "wrote $2"
}
mkdir -p docs/screenshots/en
shoot "" docs/screenshots/main_window_framed.png
shoot en_US.UTF-8 docs/screenshots/en/main_window_framed.png
