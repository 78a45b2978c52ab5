#!/usr/bin/env bash
# Installs what is missing, by package names that Debian 12 and Ubuntu 24.04 share; nothing when
# all is present.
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
    fonts-liberation2 qt6-translations-l10n
)
# To build and run the tests and benchmarks, besides those.
test=(clang libgtest-dev libgmock-dev libbenchmark-dev)
# Package, then the step that needs it.
optional=(
    "xvfb:the desktop tests and the package's start" "x11-utils:the desktop tests"
    "xauth:the desktop tests" "openbox:the desktop tests" "xdotool:the desktop tests"
    "dbus:the desktop tests" "wmctrl:the X11 window-state test"
    "at-spi2-core:the accessibility tests"
    "python3-pyatspi:the accessibility tests" "orca:the screen-reader test"
    "qt6ct:the dark-theme tests"
    "weston:the Wayland test" "qt6-wayland:the Wayland test"
    "i3-wm:the tiling window manager tests" "sway:the tiling window manager tests"
    "wtype:the tiling window manager tests" "mutter:the GNOME Wayland tests"
    "fluxbox:the fluxbox test"
    "desktop-file-utils:the desktop entry check" "appstream:the software-centre page check"
    "lintian:the Debian package test" "man-db:the Debian package test"
    "valgrind:the benchmark's instruction counts"
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
updated=no
update_once() {
    [ "$updated" = yes ] && return 0
    "${as_root[@]}" apt-get update -qq
    updated=yes
}
# apt_get COMMAND ARGS...: install or build-dep, without asking and without recommended packages.
apt_get() {
    update_once
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "$1" -y -qq --no-install-recommends \
        "${@:2}"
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
# The sanitizers' run-time belongs to the distribution's default clang, whichever version it is.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev:the sanitizer and fuzz builds"
