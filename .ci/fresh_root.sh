#!/usr/bin/env bash
# .ci/fresh_root.sh SUITE DIR make|test
#   make: makes a bare Debian root of SUITE (trixie, bookworm) in DIR, as a distribution's builder
#         does, from the Debian mirror this machine's apt is configured with: the minimal base, no
#         locale, no compiler, plus sudo and a user of its own who may use it, as a newcomer's
#         machine has.
#   test: copies this tree into it (the files git tracks or would track) and runs the README's
#         test command there as that user, with no locale, the desktop tier required.
# Run as root. The root's /proc is this machine's, so Orca there would count this machine's Orca
# processes of the same user: the user gets a number no process here runs as. VIROLA_ORCA_LOCK,
# when set, names a lock file that the Orca test there holds too, shared with this machine's.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 3 ] || { echo "usage: $0 SUITE DIR make|test" >&2; exit 2; }
suite=$1 root=$2 action=$3
user=virola

mirror() {
    local uri
    # shellcheck disable=SC2016 # the fields are apt's, not the shell's
    uri=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(REPO_URI)' 'Created-By: Packages' \
        2>/dev/null | awk -F'|' '$1 == "Debian" && $2 == "Debian" { print $3; exit }')
    echo "${uri:-http://deb.debian.org/debian/}"
}

# A user number that no account and no process of this machine has.
free_uid() {
    local uid=$((20000 + $$ % 10000))
    while getent passwd "$uid" >/dev/null || [ -n "$(ps -o pid= -u "$uid" 2>/dev/null)" ]; do
        uid=$((uid + 1))
    done
    echo "$uid"
}

mounted=()
unmount_all() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount -R "${mounted[index]}" 2>/dev/null || umount -l "${mounted[index]}" 2>/dev/null || true
    done
}
trap unmount_all EXIT
mount_into() {
    mount "$@"
    mounted+=("${*: -1}")
}

in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin "$@"; }

case $action in
make)
    rm -rf --one-file-system "$root"
    mkdir -p "$(dirname "$root")"
    log=$(mktemp)
    if ! command -v mmdebstrap >/dev/null; then
        echo "Installing mmdebstrap"
        if ! DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap \
            >"$log" 2>&1; then
            cat "$log"
            exit 1
        fi
    fi
    if ! mmdebstrap --variant=minbase --include=ca-certificates,sudo "$suite" "$root" \
        "$(mirror)" >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
    uid=$(free_uid)
    in_root useradd --create-home --uid "$uid" --shell /bin/bash "$user"
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 440 "$root/etc/sudoers.d/$user"
    echo "Made a bare $suite root in $root, with the user $user ($uid)"
    ;;
test)
    home=$root/home/$user
    rm -rf "$home/virola"
    mkdir "$home/virola"
    (cd "$tree" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -I{} sh -c '[ ! -e "{}" ] || printf "%s\0" "{}"' |
        tar -c --null -T - -f -) | tar -x -C "$home/virola"
    in_root chown -R "$user:" "/home/$user/virola"
    mount_into -t proc proc "$root/proc"
    mount_into --rbind /sys "$root/sys"
    mount --make-rslave "$root/sys"
    mount_into --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    lock=()
    if [ -n "${VIROLA_ORCA_LOCK:-}" ]; then
        touch "$VIROLA_ORCA_LOCK" "$root/run/virola-orca.lock"
        mount_into --bind "$VIROLA_ORCA_LOCK" "$root/run/virola-orca.lock"
        lock=(VIROLA_ORCA_LOCK=/run/virola-orca.lock)
    fi
    in_root HOME="/home/$user" USER="$user" LOGNAME="$user" VIROLA_DESKTOP_REQUIRED=1 "${lock[@]}" \
        setpriv --reuid="$user" --regid="$user" --init-groups \
        bash -c 'cd ~/virola && scripts/test.sh'
    ;;
*)
    echo "usage: $0 SUITE DIR make|test" >&2
    exit 2
    ;;
esac
