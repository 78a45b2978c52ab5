#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested; nothing when all are present.
set -euo pipefail

packages=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 xvfb x11-utils xauth
    desktop-file-utils appstream
    dpkg-dev debhelper lintian man-db
    openbox xdotool dbus at-spi2-core python3-pyatspi qt6ct weston qt6-wayland
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
