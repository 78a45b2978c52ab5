#!/usr/bin/env bash
# with_desktop.sh [--dark] [--no-wm] [--screen WIDTHxHEIGHT] -- COMMAND ARGS...
# Runs COMMAND on a desktop of its own: a private Xvfb (1280x1024x24, or the size given) with
# openbox managing it (unless --no-wm), a private D-Bus session bus with the accessibility bus up,
# Qt on xcb with accessibility on, a private XDG_RUNTIME_DIR and configuration home, no locale, and
# with --dark a dark palette for Qt (qt6ct's dark colour scheme). With VIROLA_DESKTOP_DPI set, the
# X resources give that Xft.dpi, as a desktop's font settings do. Exits with COMMAND's status and leaves nothing
# running behind it. Where this system lacks a tool of the desktop, it runs nothing and exits 77,
# which CTest counts as skipped, unless VIROLA_DESKTOP_REQUIRED=1 makes that a failure.
set -euo pipefail

usage() {
    echo "usage: $0 [--dark] [--no-wm] [--screen WIDTHxHEIGHT] -- COMMAND ARGS..." >&2
    exit 2
}

dark=false
window_manager=true
screen_size=1280x1024
while [ $# -gt 0 ]; do
    case $1 in
        --dark) dark=true ;;
        --no-wm) window_manager=false ;;
        --screen)
            [ $# -gt 1 ] || usage
            screen_size=$2
            shift
            ;;
        --) shift; break ;;
        *) usage ;;
    esac
    shift
done
[ $# -gt 0 ] || usage

missing=()
for tool in Xvfb xprop xwininfo xdpyinfo xdotool dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if $window_manager && ! command -v openbox >/dev/null; then
    missing+=(openbox)
fi
if $dark && [ ! -f /usr/share/qt6ct/colors/darker.conf ]; then
    missing+=(qt6ct)
fi
if [ ${#missing[@]} -gt 0 ]; then
    if [ "${VIROLA_DESKTOP_REQUIRED:-}" = 1 ]; then
        echo "with_desktop: this system has no ${missing[*]}, and the desktop tests must run" >&2
        exit 1
    fi
    # Listing a test binary's cases needs no desktop; each case then skips on its own.
    if [[ " $* " == *" --gtest_list_tests "* ]]; then
        QT_QPA_PLATFORM=offscreen exec "$@"
    fi
    echo "SKIPPED: this system has no ${missing[*]}, which the desktop tests need" \
        "(scripts/install-deps.sh installs them)"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local index
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
        kill "${pids[index]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Polls CHECK (a command) up to thirty seconds, since a loaded two-core builder can be slow to
# start a server; prints WHAT on failure.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "with_desktop: $what did not come up" >&2
    return 1
}

export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
unset WAYLAND_DISPLAY SESSION_MANAGER

# shellcheck source=../../scripts/private-xvfb.sh
source "$(dirname "$0")/../../scripts/private-xvfb.sh"
start_private_xvfb "$work" "$screen_size" || exit 1
pids+=("$xvfb_pid")
export DISPLAY=$display
if [ -n "${VIROLA_DESKTOP_DPI:-}" ]; then
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$VIROLA_DESKTOP_DPI"
fi

dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
wait_for "the session bus" test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# Asking for its address starts the accessibility bus; it ends with the session bus.
wait_for "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

if $window_manager; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { cat "$work/openbox.log" >&2; exit 1; }
fi

# No locale at all, as in a bare container, whatever the caller's: the game must not need one.
unset LANG LANGUAGE "${!LC_@}"
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
if $dark; then
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
    export QT_QPA_PLATFORMTHEME=qt6ct
fi

status=0
"$@" || status=$?
exit "$status"
