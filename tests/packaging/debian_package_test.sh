#!/usr/bin/env bash
# Builds the Debian package from a scratch copy of the tree as a distribution would, with every
# hardening flag (debian/rules), and runs the package's own tests; here it is also optimised as a
# Release build is (-O3, where GCC finds the most) with warnings made errors. Has lintian judge
# the source and binary packages (any error or warning fails), installs the package into a
# scratch root and checks the installed game there: its place in /usr/games, its manual page
# through man, --version without a display, Depends covering every library it loads, and its
# "Вирола" window on a private Xvfb display.
# Usage: tests/packaging/debian_package_test.sh
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-buildpackage dh lintian man Xvfb xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 1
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

# The files git tracks or would track, without any build tree.
mkdir -p "$work/src/virola"
(cd "$tree" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -I{} sh -c '[ ! -e "{}" ] || printf "%s\0" "{}"' |
    tar -c --null -T - -f -) | tar -x -C "$work/src/virola"

version=$(cd "$work/src/virola" && dpkg-parsechangelog -S Version)
# The source package too, for lintian's view of debian/ as a reviewer sees it.
(cd "$work/src" && dpkg-source -b virola >"$work/source.log" 2>&1) ||
    fail "dpkg-source could not make the source package: $(cat "$work/source.log")"

echo "== dpkg-buildpackage -us -uc -b"
start=$SECONDS
if ! (cd "$work/src/virola" &&
    DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} DEB_CXXFLAGS_APPEND="-O3 -Werror" \
        dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log"
    fail "dpkg-buildpackage could not build the package"
fi
grep -E '^[0-9]+% tests passed' "$work/build.log" || fail "the package build ran no tests"
echo "built and tested in $((SECONDS - start)) s"
deb=$work/src/virola_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/src")"

# Judged by Debian's rules on Ubuntu too, whose own profile knows no "unstable" distribution.
echo "== lintian --profile debian --pedantic"
lintian --profile debian --pedantic --display-info --fail-on error,warning \
    "$work/src/virola_$version.dsc" "$work"/src/virola_*.changes ||
    fail "lintian found errors or warnings"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "the package is in section \"$(field Section)\""
depends=$(field Depends)

root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/games/virola
[ -x "$program" ] || fail "the package holds no usr/games/virola"
[ ! -e "$root/usr/bin" ] || fail "the package puts files in /usr/bin: $(ls "$root/usr/bin")"
for file in usr/share/applications/io.github.virola.Virola.desktop \
    usr/share/metainfo/io.github.virola.Virola.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.github.virola.Virola.svg \
    usr/share/doc/virola/copyright usr/share/doc/virola/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package holds no $file"
done

page=$(MANPATH=$root/usr/share/man MANWIDTH=80 man 6 virola 2>&1) || fail "man 6 virola: $page"
grep -qE '^ +virola - keno-style lottery game$' <<<"$page" || fail "man 6 virola shows: $page"

answer=$(env -i PATH="$PATH" "$program" --version) || fail "virola --version failed without a display"
[ "$answer" = "virola $version" ] || fail "virola --version said \"$answer\""

# Every library the program names must come from a package that Depends names, or the game
# would not start on a machine that has only what the package pulls in.
depended=" $(sed -E 's/ *\([^)]*\)//g; s/,/ /g' <<<"$depends") "
[[ "$depended" == *" fonts-liberation2 "* ]] || fail "Depends lacks fonts-liberation2: $depends"
# Or from one that a named package depends on itself: Ubuntu's libjpeg8 is libjpeg-turbo8's.
# shellcheck disable=SC2086 # one package name per word
pulled=" $({ dpkg-query -W -f='${Depends}, ' $depended 2>/dev/null || true; } |
    sed -E 's/ *\([^)]*\)//g; s/:any//g; s/[,|]/ /g') "
while read -r soname; do
    path=$(ldd "$program" | awk -v lib="$soname" '$1 == lib { print $3 }')
    [ -n "$path" ] || fail "$soname, which the program needs, is not found"
    # dpkg knows a library by the path its package ships, the link or the file it leads to.
    owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null |
        head -n 1 | cut -d: -f1) || fail "no package holds $path"
    [[ "$depended$pulled" == *" ${owner%:*} "* ]] ||
        fail "$soname comes from $owner, which Depends lacks: $depends"
done < <(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')

source "$tree/scripts/private-xvfb.sh"
start_private_xvfb "$work" || fail "no display"
env -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$work/game.log" 2>&1 &
game_pid=$!
shown=no
for _ in $(seq 200); do
    # In UTF-8, whatever the caller's locale: in the POSIX one xwininfo cannot print the name.
    if LC_ALL=C.UTF-8 xwininfo -display "$display" -root -tree 2>/dev/null |
        grep -qF '"Вирола": ('; then
        shown=yes
        break
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
[ "$shown" = yes ] || fail "no \"Вирола\" window within 20 s; the game said: $(cat "$work/game.log")"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after showing its window: $(cat "$work/game.log")"
echo "$(basename "$deb") passes lintian and installs a game that opens its window; Depends: $depends"
