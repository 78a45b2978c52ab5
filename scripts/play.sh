#!/usr/bin/env bash
# Installs what building and playing need (no test tool), builds the game alone and starts it.
# The game needs a display; without one, xvfb-run -a scripts/play.sh gives it a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target virola
exec build/play/app/virola
