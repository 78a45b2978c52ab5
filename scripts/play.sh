#!/usr/bin/env bash
# Installs what building and playing need (no test tool), builds the game alone and starts it.
# The game needs a display; without one, xvfb-run -a scripts/play.sh gives it a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
# Qt's resource compiler, like every Qt 6.8 program, warns in four lines where the character set
# is not UTF-8, as with no locale at all; it reads only our own UTF-8 files.
LC_CTYPE=C.UTF-8 cmake --build --preset play --target virola
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The game is built (build/play/app/virola), but there is no display to show it on" \
        "(neither DISPLAY nor WAYLAND_DISPLAY is set). To play it on a virtual screen:" >&2
    echo "    xvfb-run -a scripts/play.sh      (xvfb-run: sudo apt install xvfb xauth)" >&2
    exit 1
fi
exec build/play/app/virola
