#!/usr/bin/env bash
# Runs every benchmark in one go and prints the figures:
#   start-up: the game and a one-label Qt window (bench/startup), from process start to the first
#     painted frame and the peak memory up to then, on Qt's offscreen platform and on Xvfb, with
#     callgrind's count of instructions (when valgrind is installed), and the game's ratios to the
#     floor: time, processor time, memory and instructions; hyperfine's view of the same runs when
#     it is installed; the game's and the floor's peak memory after a second of running;
#   rules_bench and result_press_bench (Google Benchmark).
# Usage: scripts/bench.sh [build directory, default build/default] [rounds, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
rounds=${2:-30}

scripts/install-deps.sh
cmake --preset default -B "$build" >/dev/null
cmake --build "$build" --target virola minimal_window first_paint_timer rules_bench \
    result_press_bench >/dev/null

game=$build/app/virola
floor=$build/bench/startup/minimal_window
timer=$build/bench/startup/first_paint_timer
work=$(mktemp -d)
xvfb_pid=''
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Qt warns once per process when XDG_RUNTIME_DIR is unset; give it a private one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# shellcheck source=private-xvfb.sh
source scripts/private-xvfb.sh
start_private_xvfb "$work"

# The environment of each platform, for env(1).
platforms=(offscreen xcb)
platform_env() {
    case $1 in
        offscreen) echo "-u DISPLAY QT_QPA_PLATFORM=offscreen" ;;
        xcb) echo "QT_QPA_PLATFORM=xcb DISPLAY=$display" ;;
    esac
}

# Instructions from process start to the first frame (callgrind, which the machine's load does
# not move); prints 0 without valgrind.
instructions() {
    local program=$1
    shift
    if ! command -v valgrind >/dev/null; then
        echo 0
        return
    fi
    env "$@" QT_PLUGIN_PATH="$(dirname "$timer")/plugins" QT_QPA_GENERIC_PLUGINS=first_paint \
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$program" \
        2>"$work/callgrind.log" >/dev/null
    # On xcb a child the program forks reports its own count first: keep the program's, the
    # process that opened the log.
    awk 'NR == 1 { program = $1 } $1 == program && $2 == "Collected" { print $4 }' \
        "$work/callgrind.log"
}

echo "== Start-up to the first painted frame: $rounds runs each, the programs taking turns;"
echo "   the game / floor row gives the ratios of that one paired run, and of the instructions"
printf '%-10s %-15s %10s %10s %10s %10s %10s %14s\n' platform program "median ms" "fastest ms" \
    "slowest ms" "CPU ms" "peak MiB" "instructions M"
for platform in "${platforms[@]}"; do
    read -r -a environment <<<"$(platform_env "$platform")"
    env "${environment[@]}" "$timer" "$rounds" "$game" "$floor" >"$work/startup"
    awk -v platform="$platform" -F'\t' \
        -v game_ir="$(instructions "$game" "${environment[@]}")" \
        -v floor_ir="$(instructions "$floor" "${environment[@]}")" '
        { ir[NR] = NR == 1 ? game_ir : floor_ir
          printf "%-10s %-15s %10.1f %10.1f %10.1f %10.1f %10.1f %14.1f\n",
                 platform, $1, $3, $4, $5, $6, $7 / 1024, ir[NR] / 1e6
          median[NR] = $3; fastest[NR] = $4; cpu[NR] = $6; peak[NR] = $7 }
        END {
          printf "%-10s %-15s %9.2fx %9.2fx %10s %9.2fx %+10.1f %13s\n", platform, "game / floor",
                 median[1] / median[2], fastest[1] / fastest[2], "", cpu[1] / cpu[2],
                 (peak[1] - peak[2]) / 1024,
                 (ir[2] > 0 ? sprintf("%.2fx", ir[1] / ir[2]) : "no valgrind")
          printf "%-10s %-15s first frame %.2fx the floor, within 1.2x: %s; memory %.2fx, %+.1f MiB, within 5 MiB: %s\n",
                 platform, "goal", median[1] / median[2],
                 median[1] <= 1.2 * median[2] ? "met" : "missed", peak[1] / peak[2],
                 (peak[1] - peak[2]) / 1024, peak[1] - peak[2] <= 5 * 1024 ? "met" : "missed"
        }' "$work/startup"
done

if command -v hyperfine >/dev/null; then
    echo
    echo "== hyperfine: process start to exit at the first frame (the probe ends the process)"
    plugins=$(dirname "$timer")/plugins
    for platform in "${platforms[@]}"; do
        read -r -a environment <<<"$(platform_env "$platform")"
        env "${environment[@]}" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=first_paint \
            hyperfine --shell=none --warmup 3 --runs "$rounds" --style none \
            --export-csv "$work/hyperfine.csv" -n game "$game" -n floor "$floor" >/dev/null
        awk -v platform="$platform" -F, 'NR > 1 {
            printf "%-10s %-15s mean %6.1f ms  median %6.1f ms  min %6.1f ms  (user %5.1f, system %5.1f)\n",
                   platform, $1, $2 * 1e3, $4 * 1e3, $7 * 1e3, $5 * 1e3, $6 * 1e3 }' \
            "$work/hyperfine.csv"
    done
fi

echo
echo "== Peak memory after one second of running, as the player starts them (VmHWM)"
for platform in "${platforms[@]}"; do
    read -r -a environment <<<"$(platform_env "$platform")"
    for program in "$game" "$floor"; do
        # env becomes the program, so its process id is the program's.
        env "${environment[@]}" "$program" >/dev/null 2>&1 &
        pid=$!
        sleep 1
        peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        awk -v platform="$platform" -v program="$(basename "$program")" -v kib="$peak" \
            'BEGIN { printf "%-10s %-15s %10.1f MiB\n", platform, program, kib / 1024 }'
    done
done

echo
echo "== rules_bench"
"$build/bench/rules_bench"
echo
echo "== result_press_bench"
"$build/bench/result_press_bench"
