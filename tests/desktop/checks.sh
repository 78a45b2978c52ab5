# shellcheck shell=bash
# Sourced by the desktop tests: each check says "ok: …" or "FAILED: …" on standard output and a
# failure is counted, so a test runs every check and ends with [ "$failures" -eq 0 ].
failures=0

# fail WHAT: says what failed and counts it.
fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

# check WHAT COMMAND...: ok when COMMAND succeeds, a failure of WHAT otherwise.
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        fail "$what"
    fi
}
