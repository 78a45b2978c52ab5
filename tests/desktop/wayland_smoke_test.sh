#!/usr/bin/env bash
# The game runs natively on a Wayland compositor (a headless weston of its own): it shows its
# main window with the caption "Вирола", named after the game's desktop entry, and a client area
# of 500 x 375, and no resize loop follows. Read from the game's own Wayland protocol log. Skips (77) where weston or Qt's
# Wayland plugin is missing, unless VIROLA_DESKTOP_REQUIRED=1.
# wayland_smoke_test.sh GAME
set -uo pipefail
game=$1
# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
command -v weston >/dev/null ||
    skip "weston is not installed, so there is no Wayland compositor to run on"

work=$(mktemp -d)
compositor_pid=
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    [ -z "$compositor_pid" ] || kill "$compositor_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=virola-test --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
compositor_pid=$!
poll test -S "$XDG_RUNTIME_DIR/virola-test" ||
    { echo "FAILED: weston did not come up: $(cat "$work/weston.log")"; exit 1; }

# Without Qt's own title bar the game's buffers are its client area, nothing more.
WAYLAND_DISPLAY=virola-test QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    WAYLAND_DEBUG=1 "$game" 2>"$work/protocol.log" &
game_pid=$!

# What the game told weston, whichever spelling of objects this libwayland writes.
told() { protocol_log "$work/protocol.log"; }
shown() { told | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer'; }
if ! poll shown; then
    if grep -q 'Could not find the Qt platform plugin "wayland"' "$work/protocol.log"; then
        skip "Qt has no Wayland platform plugin here (Debian's qt6-wayland)"
    fi
    echo "FAILED: the game never showed a window; it said:"
    grep -v '^\[' "$work/protocol.log" | head -n 20
    exit 1
fi
# A resize loop would go on drawing buffers of changing sizes: give it a moment to show.
sleep 1
failures=0
check() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1: $2"
    else
        echo "FAILED: $1: \"$2\", not \"$3\""
        failures=$((failures + 1))
    fi
}
check "the game is still running" "$(ended "$game_pid" && echo ended || echo running)" running
check "the caption" "$(told | sed -n 's/.*-> xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' |
    sort -u)" Вирола
# The desktop matches the window to the game's menu entry, and so to its name and icon, by this.
check "the desktop entry the window names" "$(told | sed -n \
    's/.*-> xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' | sort -u)" \
    io.github.virola.Virola
check "the sizes of every buffer drawn" "$(told | sed -n \
    's/.*-> wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1 x \2/p' |
    sort -u)" "500 x 375"
check "the window geometries told to weston" "$(told | sed -n \
    's/.*-> xdg_surface@[0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\))$/\1 x \2/p' |
    sort -u)" "500 x 375"
[ "$failures" -eq 0 ]
