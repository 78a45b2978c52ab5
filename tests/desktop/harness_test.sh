#!/usr/bin/env bash
# The desktop harness gives each command a desktop of its own and the command's exit status back.
# harness_test.sh WITH_DESKTOP
set -uo pipefail
with_desktop=$1
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# The harness's own complaints stay on standard error, so a failure says why.
status_of() {
    "$with_desktop" "$@" >/dev/null
    echo $?
}

# With none of the desktop's tools on the PATH the harness skips, or fails where it must run; a
# case listing runs offscreen.
# [required=1] without_tools [ARGS...]: the harness on such a system, running a command that
# prints the Qt platform it was given.
without_tools() {
    /usr/bin/env -u VIROLA_DESKTOP_REQUIRED PATH=/nonexistent \
        ${required:+VIROLA_DESKTOP_REQUIRED=1} /bin/bash "$with_desktop" -- \
        /bin/sh -c 'echo "$QT_QPA_PLATFORM"' lister "$@" 2>/dev/null
}
check "a system without the desktop's tools skips the command" \
    [ "$(without_tools >/dev/null; echo $?)" = 77 ]
check "VIROLA_DESKTOP_REQUIRED=1 makes that a failure" \
    [ "$(required=1 without_tools >/dev/null; echo $?)" = 1 ]
check "listing a test binary's cases still runs, offscreen" \
    [ "$(without_tools --gtest_list_tests)" = offscreen ]
if [ "$(status_of -- true 2>/dev/null)" = 77 ]; then
    echo "SKIPPED: this system lacks the desktop's tools"
    exit 77
fi

check "the command's exit status comes back" [ "$(status_of -- sh -c 'exit 7')" = 7 ]
check "openbox manages the display" [ "$(status_of -- sh -c \
    'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"')" = 0 ]
check "--no-wm leaves the display unmanaged" [ "$(status_of --no-wm -- sh -c \
    'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"')" = 1 ]
check "the accessibility bus answers on the private session bus" [ "$(status_of -- sh -c \
    '[ "$DBUS_SESSION_BUS_ADDRESS" != "$0" ] && dbus-send --session --print-reply \
     --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix:' \
    "${DBUS_SESSION_BUS_ADDRESS:-none}")" = 0 ]
check "Qt runs on xcb with accessibility on and a private runtime directory" [ "$(status_of -- \
    sh -c '[ "$QT_QPA_PLATFORM" = xcb ] && [ "$QT_LINUX_ACCESSIBILITY_ALWAYS_ON" = 1 ] &&
           [ "$XDG_RUNTIME_DIR" != "$0" ] && [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ]' \
    "${XDG_RUNTIME_DIR:-none}")" = 0 ]
check "--dark selects a dark colour scheme for Qt" [ "$(status_of --dark -- sh -c \
    '[ "$QT_QPA_PLATFORMTHEME" = qt6ct ] &&
     grep -q "^color_scheme_path=.*darker.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"')" = 0 ]

# The harness's X server, found among the harness's children (the command is one of them): another
# test's server may take the same display number the moment it is free, so the check follows the
# process, not the number.
server=$("$with_desktop" -- sh -c 'for stat in /proc/[0-9]*/stat; do
    read -r pid name state parent rest <"$stat" 2>/dev/null || continue
    [ "$parent" = "$PPID" ] && [ "$name" = "(Xvfb)" ] && echo "$pid"
done')
check "the harness's X server is found" [ -n "$server" ]
check "the X server is gone afterwards" sh -c "! kill -0 '$server' 2>/dev/null"

[ "$failures" -eq 0 ]
