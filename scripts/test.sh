#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With "sanitize" as argument the same suite runs built by Clang under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
# Qt's resource compiler, like every Qt 6.8 program, warns in four lines where the character set
# is not UTF-8, as with no locale at all; it reads only our own UTF-8 files.
LC_CTYPE=C.UTF-8 cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
