#!/usr/bin/env bash
# Builds the libFuzzer targets (Clang, ASan, UBSan) and runs each for a bounded time on a copy of
# its seed corpus, so the committed corpus never grows. Any finding (crash, sanitizer report,
# leak, timeout, exit) fails the script; the reproducer is kept under build/fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

# Each target with the largest input worth trying: selector texts and key sequences are short,
# the pictures the game ships are a few kilobytes.
targets=(
    "fuzz_str_to_int 64"
    "fuzz_jpeg_decoder 16384"
    "fuzz_selector 64"
)

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
# Qt's resource compiler, like every Qt 6.8 program, warns in four lines where the character set
# is not UTF-8, as with no locale at all; it reads only our own UTF-8 files.
LC_CTYPE=C.UTF-8 cmake --build --preset fuzz --target virola_fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build/fuzz/findings
mkdir -p "$findings"

failed=0
for entry in "${targets[@]}"; do
    read -r name max_len <<<"$entry"
    mkdir -p "$work/$name"
    cp fuzz/corpus/"$name"/* "$work/$name/"
    dictionary=()
    [ -f "fuzz/$name.dict" ] && dictionary=(-dict="fuzz/$name.dict")
    echo "== $name: ${seconds} s, inputs up to $max_len bytes"
    status=0
    # AddressSanitizer keeps freed memory for a while, per size; the selector's texts, doubled by
    # copying and pasting up to the line's 32767 characters, come in so many sizes that what it
    # keeps would pass the memory limit within minutes, though the target itself needs under
    # 100 MB. Handing it back to the system keeps the limit for the target's own memory.
    QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
        ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=500 \
        LSAN_OPTIONS=suppressions="$PWD/fuzz/lsan_suppressions.txt" \
        build/fuzz/fuzz/"$name" "$work/$name" "${dictionary[@]}" \
        -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" \
        >"$work/$name.log" 2>&1 || status=$?
    # The last progress line gives executions and coverage, the final stats the rate.
    grep -E '^#[0-9]+' "$work/$name.log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/$name.log" || true
    if [ "$status" -ne 0 ]; then
        echo "!! $name found a problem (exit status $status):"
        # From the target's own complaint or the sanitizer's first word, sixty lines.
        awk '/^(StrToInt|DecodeJpeg|Selector): |ERROR|runtime error/ { shown = 1 } shown' \
            "$work/$name.log" | head -n 60
        echo "!! reproduce with: build/fuzz/fuzz/$name $findings/$name-<file>"
        failed=1
    fi
done
exit "$failed"
