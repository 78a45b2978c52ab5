#!/usr/bin/env bash
# Runs virola_odds and holds its table against figures worked out by hand:
#   size 2: two hits in C(20,2)/C(80,2) = 190/3160 = 6.0127 %, paid 8, so 1 in 16.63 and a
#           return of 8 x 6.0127 % = 48.10 %; two hits is the top prize as well.
#   size 10: ten hits in C(20,10)/C(80,10) = 184756/1646492110120, 1 in 8,911,711.18.
# and checks that every game size 2 ... 10 has its row, in order, under the header.
set -euo pipefail
table=$("$1")

fail() {
    echo "FAIL: $1"
    echo "$table"
    exit 1
}

grep -qxF '| 2 | 1 in 16.63 | 6.0127 % | 48.10 % | 8 | 1 in 16.63 |' <<<"$table" ||
    fail "the row of game size 2 is not 1 in 16.63, 6.0127 %, 48.10 %, factor 8, 1 in 16.63"
grep -qE '^\| 10 \| .* \| 100000 \| 1 in 8,911,711\.18 \|$' <<<"$table" ||
    fail "game size 10 does not pay 100000 at 1 in 8,911,711.18"

sizes=$(awk -F'|' 'NR > 2 { gsub(/ /, "", $2); printf "%s ", $2 }' <<<"$table")
[ "$sizes" = "2 3 4 5 6 7 8 9 10 " ] || fail "rows for game sizes \"$sizes\", not 2 ... 10"
echo "odds table holds the hand-worked figures"
