#!/usr/bin/env bash
# Plants the faults listed in scripts/mutations.txt one at a time and runs the whole suite after
# each, to show which faults the tests miss. A tool to run before calling a change done, not a
# CI gate: a run takes some minutes.
#
#   scripts/mutate.sh [--check] [WORD...]
#
# The tree (tracked and new files, as they are now) is copied to a scratch folder with a build
# folder of its own; the work tree itself is never touched. Each fault replaces one exact text in
# one file of the copy, the copy is rebuilt incrementally, the suite runs until its first failure,
# and the file is put back. WORD limits the run to the faults whose file or description contains
# it. --check builds nothing: it only reports the table entries whose text no longer stands
# exactly once in its file.
#
# Environment: VIROLA_MUTATE_DIR (scratch folder, default ${TMPDIR:-/tmp}/virola-mutate),
# VIROLA_MUTATE_JOBS (build and test jobs, default 6), VIROLA_MUTATE_TIMEOUT (seconds a single test
# may take before it counts as failed, default 60).
#
# Exit status 0 when every fault was caught; 1 when one survived, no longer matches or does not
# build; 2 when the suite fails with no fault planted.
set -euo pipefail
shopt -u patsub_replacement 2>/dev/null || true

root=${VIROLA_MUTATE_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
table=$root/scripts/mutations.txt
scratch=${VIROLA_MUTATE_DIR:-${TMPDIR:-/tmp}/virola-mutate}
# Bash reads a script as it runs it: a run goes on from a copy, so the tree can be edited meanwhile.
if [ -z "${VIROLA_MUTATE_ROOT:-}" ]; then
    mkdir -p "$scratch"
    cp "$0" "$scratch/mutate.sh"
    VIROLA_MUTATE_ROOT=$root exec bash "$scratch/mutate.sh" "$@"
fi
jobs=${VIROLA_MUTATE_JOBS:-6}
timeout=${VIROLA_MUTATE_TIMEOUT:-60}
tree=$scratch/tree
build=$scratch/build
log=$scratch/log

check_only=false
words=()
for argument in "$@"; do
    case $argument in
        --check) check_only=true ;;
        -h | --help)
            sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
            exit 0
            ;;
        *) words+=("$argument") ;;
    esac
done

# The table: blocks of "file:", "text:", "into:" and "breaks:" lines; "\n" in a text stands for a
# line break. Comment lines start with "#".
files=() texts=() intos=() breaks=()
read_table() {
    local line key value file='' text='' into='' number=0
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        case $line in '' | '#'*) continue ;; esac
        key=${line%%:*}
        value=${line#*:}
        value=${value#"${value%%[! ]*}"}
        case $key in
            file) file=$value ;;
            text) text=${value//\\n/$'\n'} ;;
            into) into=${value//\\n/$'\n'} ;;
            breaks)
                if [ -z "$file" ] || [ -z "$text" ]; then
                    echo "mutations.txt line $number: a fault needs a file and a text" >&2
                    exit 2
                fi
                files+=("$file") texts+=("$text") intos+=("$into") breaks+=("$value")
                file='' text='' into=''
                ;;
            *)
                echo "mutations.txt line $number: unknown field \"$key\"" >&2
                exit 2
                ;;
        esac
    done <"$table"
}

selected() {
    local i=$1 word
    [ ${#words[@]} -eq 0 ] && return 0
    for word in "${words[@]}"; do
        case "${files[$i]} ${breaks[$i]}" in *"$word"*) return 0 ;; esac
    done
    return 1
}

# A file's exact bytes, trailing newlines included.
contents() {
    local text
    text=$(
        cat "$1"
        printf .
    )
    printf '%s' "${text%.}"
}

occurrences() {
    local rest=$1 text=$2 count=0
    while [[ $rest == *"$text"* ]]; do
        rest=${rest#*"$text"}
        count=$((count + 1))
    done
    echo "$count"
}

# Why entry i cannot be planted in the tree under $1, or nothing when it can.
stale_reason() {
    local path=$1/${files[$2]}
    if [ ! -f "$path" ]; then
        echo "no file ${files[$2]}"
        return
    fi
    local count
    count=$(occurrences "$(contents "$path")" "${texts[$2]}")
    [ "$count" -eq 1 ] || echo "its text stands $count times in ${files[$2]}"
}

describe() {
    echo "${files[$1]}: ${breaks[$1]}"
}

read_table
if $check_only; then
    stale=0
    for i in "${!files[@]}"; do
        selected "$i" || continue
        reason=$(stale_reason "$root" "$i")
        if [ -n "$reason" ]; then
            echo "STALE     $(describe "$i") ($reason)"
            stale=$((stale + 1))
        fi
    done
    echo "${#files[@]} faults in the table, $stale no longer match"
    [ "$stale" -eq 0 ]
    exit
fi

# The copy: what git would commit from the work tree now. Only files whose content differs are
# written, so the build after the copy recompiles only what changed.
mkdir -p "$tree" "$build"
(cd "$root" && git ls-files --cached --others --exclude-standard) | sort -u >"$scratch/files"
while IFS= read -r file; do
    [ -e "$root/$file" ] || continue
    if ! cmp -s "$root/$file" "$tree/$file"; then
        mkdir -p "$(dirname "$tree/$file")"
        cp -P "$root/$file" "$tree/$file"
    fi
done <"$scratch/files"
(cd "$tree" && find . -type f -printf '%P\n') | sort | comm -13 "$scratch/files" - |
    (cd "$tree" && xargs -r -d '\n' rm -f --)

build_tree() {
    cmake --build "$build" -j "$jobs" >"$log" 2>&1
}
# Runs the suite up to its first failure; prints the name of a failed test. The desktop tests,
# few but slow, run only once all others pass, and a test that fails has a second chance, so one
# that is flaky on a loaded machine catches nothing.
run_suite() {
    local labels
    for labels in "--label-exclude desktop" "--label-regex desktop"; do
        # shellcheck disable=SC2086 # two words: the option and its label
        if ! ctest --test-dir "$build" -j "$jobs" --timeout "$timeout" --stop-on-failure \
            --repeat until-pass:2 $labels >>"$log" 2>&1; then
            local failed=$build/Testing/Temporary/LastTestsFailed.log
            if [ -s "$failed" ]; then
                head -n 1 "$failed" | cut -d: -f2-
            else
                echo "the suite"
            fi
            return 1
        fi
    done
}

echo "scratch copy in $tree, build in $build, log of the latest step in $log"
# The README's configuration, with the build folder moved out of the copy.
(cd "$tree" && cmake --preset default -B "$build") >"$log" 2>&1 ||
    {
        cat "$log"
        exit 2
    }
start=$SECONDS
if ! build_tree; then
    cat "$log"
    echo "the tree does not build without a fault" >&2
    exit 2
fi
if failed=$(run_suite); then
    echo "the suite passes without a fault ($((SECONDS - start)) s)"
else
    echo "the suite fails without any fault planted: $failed; see $log" >&2
    exit 2
fi

current='' backup=$scratch/original
restore() {
    if [ -n "$current" ]; then
        cp "$backup" "$tree/$current"
        current=''
    fi
}
trap restore EXIT
trap 'exit 130' INT TERM

caught=0 survivors=() stale=() unbuilt=()
total=0
for i in "${!files[@]}"; do selected "$i" && total=$((total + 1)); done
n=0
for i in "${!files[@]}"; do
    selected "$i" || continue
    n=$((n + 1))
    tag=$(printf '[%2d/%d]' "$n" "$total")
    reason=$(stale_reason "$tree" "$i")
    if [ -n "$reason" ]; then
        echo "$tag STALE     $(describe "$i") ($reason)"
        stale+=("$i")
        continue
    fi
    start=$SECONDS
    current=${files[$i]}
    path=$tree/$current
    cp "$path" "$backup"
    original=$(contents "$path")
    printf '%s' "${original/"${texts[$i]}"/"${intos[$i]}"}" >"$path"
    if ! build_tree; then
        restore
        echo "$tag NO BUILD  $(describe "$i")"
        unbuilt+=("$i")
        continue
    fi
    if failed=$(run_suite); then
        restore
        echo "$tag SURVIVED  $(describe "$i") ($((SECONDS - start)) s)"
        survivors+=("$i")
    else
        restore
        echo "$tag caught    $(describe "$i") by $failed ($((SECONDS - start)) s)"
        caught=$((caught + 1))
    fi
done
# Leaves the copy built as it stands, so the next run starts from a clean build.
build_tree || true

echo
echo "$caught caught, ${#survivors[@]} survived, ${#stale[@]} no longer match," \
    "${#unbuilt[@]} do not build, of $total faults"
show() {
    local i
    for i in "$@"; do
        echo "  $(describe "$i")"
        echo "      text: ${texts[$i]//$'\n'/\\n}"
        echo "      into: ${intos[$i]//$'\n'/\\n}"
    done
}
if [ ${#survivors[@]} -gt 0 ]; then
    echo "Survivors, faults no test sees:"
    show "${survivors[@]}"
fi
if [ ${#stale[@]} -gt 0 ]; then
    echo "Entries to bring up to date with the code:"
    show "${stale[@]}"
fi
if [ ${#unbuilt[@]} -gt 0 ]; then
    echo "Entries whose fault does not build:"
    show "${unbuilt[@]}"
fi
[ ${#survivors[@]} -eq 0 ] && [ ${#stale[@]} -eq 0 ] && [ ${#unbuilt[@]} -eq 0 ]
