# shellcheck shell=bash
# Sourced by scripts that show windows: start_private_xvfb WORK_DIR [WIDTHxHEIGHT [OPTION...]]
# starts an Xvfb of its own, with a screen of that size (1280x1024 unless given) and any further
# options of Xvfb's, on a display it picks itself (-displayfd names it once it listens), and sets
# xvfb_pid and display.
# On failure it prints why and returns 1; the caller kills xvfb_pid when done. The server never
# resets: a reset whenever its last client leaves refuses the next one for a moment.
# shellcheck disable=SC2034 # xvfb_pid and display are for the caller
start_private_xvfb() {
    local work=$1 size=${2:-1280x1024}
    shift $(($# < 2 ? $# : 2))
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    # Thirty seconds: a loaded two-core builder can be that slow to start a server.
    for _ in $(seq 300); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")"
        return 1
    fi
    display=:$(head -n 1 "$work/display")
}
