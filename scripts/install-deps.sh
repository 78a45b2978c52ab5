#!/usr/bin/env bash
# Installs the packages the game needs to build, run and be tested, by names that Debian 12 and
# Ubuntu 24.04 share; nothing when all are present. A tool that only one step needs is optional:
# when this system has no package of that name, the script says which step goes without it and
# installs the rest.
set -euo pipefail

# To build, run and test the game.
required=(
    g++ clang cmake ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libjpeg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 qt6-translations-l10n
)
# Package, then the step that needs it.
optional=(
    "xvfb:the desktop tests and the package's start" "x11-utils:the desktop tests"
    "xauth:the desktop tests" "openbox:the desktop tests" "xdotool:the desktop tests"
    "dbus:the desktop tests" "wmctrl:the X11 window-state test"
    "at-spi2-core:the accessibility tests"
    "python3-pyatspi:the accessibility tests" "orca:the screen-reader test"
    "qt6ct:the dark-theme tests"
    "weston:the Wayland test" "qt6-wayland:the Wayland test"
    "desktop-file-utils:the desktop entry check" "appstream:the software-centre page check"
    "dpkg-dev:the Debian package test" "debhelper:the Debian package test"
    "lintian:the Debian package test" "man-db:the Debian package test"
    "valgrind:the benchmark's instruction counts"
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
updated=no

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
known() { [ -n "$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)')" ]; }

# Installs the missing ones among "package:step" entries; a step of "" marks a required package.
install_missing() {
    local entry package step wanted=()
    for entry in "$@"; do
        package=${entry%%:*} step=${entry#*:}
        installed "$package" || wanted+=("$entry")
    done
    [ ${#wanted[@]} -eq 0 ] && return 0
    if [ "$updated" = no ]; then
        "${as_root[@]}" apt-get update -qq
        updated=yes
    fi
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
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${chosen[@]}"
}

install_missing "${required[@]/%/:}" "${optional[@]}"
# The sanitizers' run-time belongs to the distribution's default clang, whichever version it is.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev:the sanitizer and fuzz builds"
