#!/usr/bin/env bash
# Makes the Debian package of the build tree with CPack, checks its control fields and that its
# Depends name the package of every library the program loads, unpacks it into a scratch root,
# starts the unpacked program on a private Xvfb display and waits for its "Вирола" window.
# Without cpack, dpkg, Xvfb or xwininfo it reports itself skipped (77).
# Usage: deb_package_test.sh <cpack> <build directory>
set -euo pipefail
cpack=$1 build=$2
for tool in "$cpack" dpkg-deb dpkg Xvfb xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (Debian: dpkg, xvfb, x11-utils); skipped"
        exit 77
    fi
done

work=$(mktemp -d)
game_pid='' xvfb_pid=''
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $1"
    exit 1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not make the package"
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
fi
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = virola ] || fail "the package is called \"$(field Package)\""
[ "$(field Section)" = games ] || fail "the package is in section \"$(field Section)\""
[ "$(field Maintainer)" = "Virola developers <virola@example.org>" ] ||
    fail "the maintainer is \"$(field Maintainer)\""
depends=$(field Depends)

dpkg -x "$deb" "$work/root"
program=$work/root/usr/bin/virola
[ -x "$program" ] || fail "the package holds no usr/bin/virola"
for file in usr/share/applications/io.github.virola.Virola.desktop \
    usr/share/metainfo/io.github.virola.Virola.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/io.github.virola.Virola.png; do
    [ -f "$work/root/$file" ] || fail "the package holds no $file"
done

# Every library the program names must come from a package that Depends names, or the game
# would not start on a machine that has only what the package pulls in.
depended=" $(sed -E 's/ *\([^)]*\)//g; s/,/ /g' <<<"$depends") "
[[ "$depended" == *" fonts-liberation2 "* ]] || fail "Depends lacks fonts-liberation2: $depends"
while read -r soname; do
    path=$(ldd "$program" | awk -v lib="$soname" '$1 == lib { print $3 }')
    [ -n "$path" ] || fail "$soname, which the program needs, is not found"
    # dpkg knows a library by the path its package ships, the link or the file it leads to.
    owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null |
        head -n 1 | cut -d: -f1) || fail "no package holds $path"
    [[ "$depended" == *" $owner "* ]] || fail "$soname comes from $owner, which Depends lacks: $depends"
done < <(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')

source "$(dirname "$0")/../../scripts/private-xvfb.sh"
start_private_xvfb "$work" || fail "no display"

env -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$work/game.log" 2>&1 &
game_pid=$!
shown=no
for _ in $(seq 200); do
    if xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF '"Вирола": ('; then
        shown=yes
        break
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
[ "$shown" = yes ] || fail "no \"Вирола\" window within 20 s; the game said: $(cat "$work/game.log")"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after showing its window: $(cat "$work/game.log")"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=''
echo "$(basename "$deb") installs a game that opens its window; Depends: $depends"
