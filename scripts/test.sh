#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With "sanitize" as argument the same suite runs built by Clang under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
