#!/usr/bin/env bash
# Runs the game with no display of any kind and checks that --help and --version answer on
# standard output with status 0 and nothing on standard error, and that without them the same
# environment does stop the game, so the answers really come before the toolkit starts.
# Usage: early_answer_test.sh <program> <project version>
set -uo pipefail
program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
# No X, no Wayland, no platform chosen: Qt has nothing to show windows on.
run() { env -i PATH="$PATH" HOME="$work" "$program" "$@" >"$work/out" 2>"$work/err"; }

check_answer() {
    local expected_first_line=$1
    shift
    run "$@"
    local status=$?
    [ "$status" -eq 0 ] || fail "virola $* ended with status $status: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "virola $* wrote to standard error: $(cat "$work/err")"
    [ "$(head -n 1 "$work/out")" = "$expected_first_line" ] ||
        fail "virola $* began with \"$(head -n 1 "$work/out")\", not \"$expected_first_line\""
}

check_answer "virola $version" --version
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "--version printed more than one line: $(cat "$work/out")"
check_answer "Usage: virola [Qt option]..." --help
for option in --help --version "virola(6)" "-platform"; do
    grep -qF -- "$option" "$work/out" || fail "--help does not mention $option"
done
# The first of the two wins, wherever Qt's own options stand.
check_answer "virola $version" -style fusion --version --help
check_answer "Usage: virola [Qt option]..." --help --version

run
status=$?
[ "$status" -ne 0 ] || fail "without a display and without --help the game still ended with status 0"

[ "$failures" -eq 0 ] || exit 1
echo "--help and --version answer without a display"
