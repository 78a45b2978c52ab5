#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and has the freedesktop validators judge the
# installed launcher entry and software-centre page: desktop-file-validate, and appstreamcli on
# the page alone and on the whole tree (which also checks that the page's desktop entry is
# there). Without the validators it reports itself skipped (77).
# Usage: install_validate_test.sh <cmake> <build directory>
set -euo pipefail
cmake=$1 build=$2
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (Debian: desktop-file-utils, appstream); skipped"
        exit 77
    fi
done
id=io.github.virola.Virola
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
# desktop-file-validate says nothing about a clean file; a warning is a fault here too.
if ! complaints=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) ||
    grep -qiE 'error|warning' <<<"$complaints"; then
    echo "FAIL: desktop-file-validate:"
    echo "$complaints"
    failures=$((failures + 1))
fi
appstream_check() {
    local verdict
    if ! verdict=$(appstreamcli "$@" 2>&1); then
        echo "FAIL: appstreamcli $*:"
        echo "$verdict"
        failures=$((failures + 1))
    fi
}
appstream_check validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
appstream_check validate-tree --pedantic --no-net "$prefix"
[ "$failures" -eq 0 ] || exit 1
echo "desktop-file-validate and appstreamcli accept the installed files"
