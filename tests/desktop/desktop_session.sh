# shellcheck shell=bash
# Sourced by the desktop tests: starting the game, finding its windows and reading their places
# through the X server, as a window manager and a player see them. Each waiting helper polls
# until what it waits for holds, for ten seconds at most.

# start_game GAME [ARGUMENT...]: runs the game in the background, sets game_pid and main_window
# (its X window) and gives that window the keyboard, as a click on it would.
start_game() {
    "$@" &
    game_pid=$!
    main_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Вирола$' | head -n 1)
    [ -n "$main_window" ] || { echo "FAILED: the main window never appeared"; return 1; }
    xdotool windowfocus --sync "$main_window"
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

# text_property WINDOW PROPERTY: prints the window's text property as xprop decodes it in UTF-8
# (in the harness's POSIX locale it would print octal escapes for any letter beyond ASCII).
text_property() {
    LC_ALL=C.UTF-8 xprop -id "$1" "$2" | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'
}

# title_of WINDOW: prints the window's caption as the window manager reads it.
title_of() { text_property "$1" _NET_WM_NAME; }

# find_titled TITLE: prints the visible X window whose caption is exactly TITLE (xdotool's own
# search ignores case, and the captions here differ only in case).
find_titled() {
    local window
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        if [ "$(title_of "$window")" = "$1" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! viewable "$1"; }
# ended PID: the process has ended (a child of ours that has not been waited for is a zombie).
ended() {
    [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# client_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window's client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# frame_extents WINDOW: prints "LEFT RIGHT TOP BOTTOM", the window manager's frame around it
# (all 0 when nothing frames it).
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# frame_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window with its frame.
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# skip WHY: skips the test (status 77), or fails it where VIROLA_DESKTOP_REQUIRED=1 says the
# desktop tests must run.
skip() {
    if [ "${VIROLA_DESKTOP_REQUIRED:-}" = 1 ]; then
        echo "FAILED: $1, and the desktop tests must run"
        exit 1
    fi
    echo "SKIPPED: $1"
    exit 77
}

# poll COMMAND...: true as soon as COMMAND succeeds, false if it has not within ten seconds.
poll() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# protocol_log FILE: prints a WAYLAND_DEBUG log with each object written as interface@id, the
# spelling of libwayland before 1.23, which writes interface#id.
protocol_log() { sed 's/\([a-z0-9_]\)#\([0-9]\)/\1@\2/g' "$1"; }

# private_session: a scratch folder in $work with a runtime folder of its own for the servers the
# test starts. On exit the game and every process in pids end, the last started first, and the
# folder goes.
private_session() {
    work=$(mktemp -d)
    pids=()
    game_pid=
    trap end_private_session EXIT
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}
end_private_session() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    local index
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
        kill "${pids[index]}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
