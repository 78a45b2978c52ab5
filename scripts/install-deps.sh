#!/usr/bin/env bash
# Installs what is missing, by package names that Debian 12 and 13 and Ubuntu 24.04 share;
# nothing when all is present.
#   scripts/install-deps.sh play   what building and playing the game need, and no test tool
#   scripts/install-deps.sh        that, and what the tests, benchmarks and the Debian package
#                                  need: the tools below, and the package's Build-Depends as
#                                  debian/control states them, with build-essential
# A test tool that only one step needs is optional: when this system has no package of that name,
# the script says which step goes without it and installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

# To build and play the game.
play=(
    g++ cmake ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libjpeg-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-liberation2 qt6-translations-l10n
)
# To build and run the tests and benchmarks, besides those.
test=(clang libgtest-dev libgmock-dev libbenchmark-dev git)
# Package, then the step that needs it.
optional=(
    "xvfb:the desktop tests and the package's start" "x11-utils:the desktop tests"
    "xauth:the desktop tests" "openbox:the desktop tests" "xdotool:the desktop tests"
    "dbus:the desktop tests" "wmctrl:the X11 window-state test"
    "at-spi2-core:the accessibility tests"
    "python3-pyatspi:the accessibility tests" "orca:the screen-reader test"
    "speech-dispatcher:the screen-reader test"
    "qt6ct:the dark-theme tests"
    "weston:the Wayland test" "qt6-wayland:the Wayland test"
    "i3-wm:the tiling window manager tests" "sway:the tiling window manager tests"
    "wtype:the tiling window manager tests" "mutter:the GNOME Wayland tests"
    "xwayland:the GNOME Wayland tests"
    "fluxbox:the fluxbox test"
    "desktop-file-utils:the desktop entry check" "appstream:the software-centre page check"
    "lintian:the Debian package test" "man-db:the Debian package test"
    "valgrind:the benchmark's instruction counts"
    "locales:the tests in the English and Russian locales"
)

# As root, or through sudo, which drops the caller's environment: debconf is told there that no
# one answers its questions.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
# Each step says one line; apt's and dpkg's own thousands go to a log shown only on failure.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
quietly() {
    if ! "${as_root[@]}" "$@" >"$log" 2>&1; then
        cat "$log"
        echo "install-deps: $* failed (its output is above)" >&2
        exit 1
    fi
}
updated=no
update_once() {
    [ "$updated" = yes ] && return 0
    echo "Reading the package lists (apt-get update)"
    quietly apt-get update
    updated=yes
}
# apt_get COMMAND ARGS...: install or build-dep, without asking and without recommended packages.
apt_get() {
    update_once
    quietly apt-get "$1" -y --no-install-recommends "${@:2}"
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
known() { [ -n "$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)')" ]; }

# Installs the missing ones among "package:step" entries; a step of "" marks a required package.
install_missing() {
    local entry package step wanted=()
    for entry in "$@"; do
        package=${entry%%:*}
        installed "$package" || wanted+=("$entry")
    done
    [ ${#wanted[@]} -eq 0 ] && return 0
    update_once
    local chosen=()
    for entry in "${wanted[@]}"; do
        package=${entry%%:*} step=${entry#*:}
        if [ -n "$step" ] && ! known "$package"; then
            echo "Skipping $package: this system has no package of that name, and only $step use it."
        else
            chosen+=("$package")
        fi
    done
    [ ${#chosen[@]} -eq 0 ] && return 0
    echo "Installing: ${chosen[*]}"
    apt_get install "${chosen[@]}"
}

if [ "${1:-}" = play ]; then
    install_missing "${play[@]/%/:}"
    exit 0
fi
install_missing "${play[@]/%/:}" "${test[@]/%/:}" "${optional[@]}"
# apt reads the Build-Depends from debian/control itself and adds build-essential, as
# dpkg-buildpackage asks.
if ! { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }; then
    echo "Installing the Debian package's build dependencies (debian/control)"
    apt_get build-dep ./
fi
# The tests start the game in English and Russian locales; the C library needs them generated.
# Debian's locale-gen reads /etc/locale.gen, Ubuntu's takes the names.
wanted_locales=(en_US.UTF-8 ru_RU.UTF-8)
if command -v locale-gen >/dev/null; then
    for name in "${wanted_locales[@]}"; do
        locale -a | grep -qix "${name/UTF-8/utf8}" && continue
        if [ -f /etc/locale.gen ] && grep -q "^# *$name UTF-8" /etc/locale.gen; then
            "${as_root[@]}" sed -i "s/^# *$name UTF-8/$name UTF-8/" /etc/locale.gen
            "${as_root[@]}" locale-gen
        else
            "${as_root[@]}" locale-gen "$name"
        fi
    done
fi
# The sanitizers' run-time belongs to the distribution's default clang, whichever version it is.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev:the sanitizer and fuzz builds"
