#!/usr/bin/env bash
# Runs a README command on a fresh Debian 12, as a new user would: in a chroot
# made with debootstrap's minbase variant and nothing else, but for this
# machine's apt sources. Catches what the developers' machines have and a new
# user's does not (a package, a font, a tool the tests start).
#
#   bash scripts/fresh_check.sh          the test command, scripts/test.sh
#   bash scripts/fresh_check.sh --run    the run command, scripts/run.sh --version, offscreen
#   --keep                               leaves the used copy of the system for a look
#
# The minimal system is made once and kept as a tarball under
# FRESH_CACHE (/var/tmp/stampwright-fresh); every run unpacks a new copy of it,
# clones the current commit (not what is uncommitted) into /root/stampwright,
# and runs the command there, logged to a file under FRESH_CACHE/logs. Two runs
# may go at once: each has a copy of its own. Afterwards every process whose
# root is the copy is ended and its mounts taken down, newest first; a mount
# that stays fails the check. Needs root (asks sudo otherwise).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/steps.sh"

MODE=test KEEP=0
for arg in "$@"; do
    case "$arg" in
        --run) MODE=run ;;
        --keep) KEEP=1 ;;
        *) echo "usage: $0 [--run] [--keep]" >&2; exit 2 ;;
    esac
done
if [ "$(id -u)" -ne 0 ]; then
    exec sudo FRESH_CACHE="${FRESH_CACHE:-}" bash "$0" "$@"
fi

CACHE="${FRESH_CACHE:-/var/tmp/stampwright-fresh}"
PRISTINE="$CACHE/bookworm-minbase.tar"
COMMIT="$(git -C "$ROOT" rev-parse HEAD)"
mkdir -p "$CACHE/logs"
LOG="$CACHE/logs/$(date +%Y%m%d-%H%M%S)-$MODE-${COMMIT:0:10}.log"
exec > >(tee -a "$LOG") 2>&1
[ -z "$(git -C "$ROOT" status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not part of the check; it runs commit ${COMMIT:0:10}."

# The first URI of the machine's apt sources, in either format.
first_uri() {
    local files=() f
    [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
    for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && files+=("$f")
    done
    awk '/^[ \t]*deb[ \t]/ { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $(i-1) !~ /\[[^]]*$/) { print $i; exit } }
         /^[ \t]*URIs:/ { print $2; exit }' "${files[@]}" | head -n1
}

# The minimal system, made once: debootstrap's own packages and nothing more.
make_pristine() {
    command -v debootstrap >/dev/null || { apt-get update -qq; apt-get install -y -qq debootstrap; }
    exec 9>"$CACHE/lock"
    flock 9  # another run may be making it right now
    if [ -f "$PRISTINE" ]; then
        echo "Using the minimal system made on $(date -r "$PRISTINE" '+%F %T')."
        return
    fi
    local uri base="$CACHE/base.$$" f
    uri="$(first_uri)"
    [ -n "$uri" ] || { echo "No apt source found on this machine." >&2; return 1; }
    echo "Making a minimal Debian 12 from $uri"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$uri"
    # This machine's sources take the place of debootstrap's own, and nothing else of its apt setup.
    rm -f "$base/etc/apt/sources.list" "$base"/etc/apt/sources.list.d/*
    [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$base/etc/apt/"
    for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && cp "$f" "$base/etc/apt/sources.list.d/"
    done
    tar --numeric-owner -C "$base" -cf "$PRISTINE.new" .
    mv "$PRISTINE.new" "$PRISTINE"
    rm -rf --one-file-system "$base"
}

COPY=
# Taken down on Ctrl+C too, never left mounted.
trap 'COPY="${COPY:-$(cat "$CACHE/.copy.$$" 2>/dev/null || true)}"; clean_up; rm -f "$CACHE/.copy.$$"; exit 130' INT TERM
unpack() {
    COPY="$(mktemp -d "$CACHE/run.XXXXXX")"
    echo "$COPY" >"$CACHE/.copy.$$"
    tar --numeric-owner -C "$COPY" -xf "$PRISTINE"
    cp /etc/resolv.conf "$COPY/etc/resolv.conf"  # names resolve as on this machine
    git clone --quiet --no-hardlinks "$ROOT" "$COPY/root/stampwright"
    git -C "$COPY/root/stampwright" checkout --quiet --detach "$COMMIT"
    echo "Commit ${COMMIT:0:10} in $COPY/root/stampwright"
}

mount_system() {
    mount -t proc proc "$COPY/proc"
    mount -t sysfs sysfs "$COPY/sys"
    mount --bind /dev "$COPY/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$COPY/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$COPY/dev/shm"
    mount -t tmpfs -o mode=0755 tmpfs "$COPY/run"
}

in_chroot() {
    chroot "$COPY" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root/stampwright && $1" </dev/null
}

command_step() {
    mount_system
    if [ "$MODE" = run ]; then
        in_chroot 'QT_QPA_PLATFORM=offscreen bash scripts/run.sh --version' | tee "$COPY/.version"
        grep -q '[0-9]\.[0-9]' "$COPY/.version" || { echo "No version was printed." >&2; return 1; }
    else
        in_chroot 'bash scripts/test.sh'
    fi
}

# Mount points at or under the copy, in the order they were mounted.
mounts_of_copy() {
    awk -v root="$COPY" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}

# Ends what runs in the copy and takes its mounts down; fails if a mount stays.
clean_up() {
    [ -n "$COPY" ] && [ -d "$COPY" ] || return 0
    local pid root left round
    for round in $(seq 50); do
        left=0
        for pid in /proc/[0-9]*; do
            root="$(readlink "$pid/root" 2>/dev/null)" || continue
            if [ "$root" = "$COPY" ] || [[ "$root" == "$COPY/"* ]]; then
                kill -KILL "${pid#/proc/}" 2>/dev/null || true
                left=$((left + 1))
            fi
        done
        [ "$left" -eq 0 ] && break
        sleep 0.2
    done
    [ "$left" -eq 0 ] || echo "$left processes in the copy did not end." >&2
    local points=()
    mapfile -t points < <(mounts_of_copy | tac)
    for root in "${points[@]}"; do
        umount "$root" 2>/dev/null || umount -l "$root" || true
    done
    if [ -n "$(mounts_of_copy)" ]; then
        echo "Still mounted:" >&2
        mounts_of_copy >&2
        return 1
    fi
    echo "No process and no mount of the copy remain."
    if [ "$KEEP" -eq 1 ]; then
        echo "Kept: $COPY"
    else
        rm -rf --one-file-system "$COPY"
    fi
}

run_step "minimal Debian 12" make_pristine
[ "${STEP_ROWS[-1]%% *}" -eq 0 ] && run_step "unpack and clone" unpack
COPY="$(cat "$CACHE/.copy.$$" 2>/dev/null || true)"
rm -f "$CACHE/.copy.$$"
if [ -n "$COPY" ] && [ "${STEP_ROWS[-1]%% *}" -eq 0 ]; then
    if [ "$MODE" = run ]; then
        run_step "run.sh --version" command_step
    else
        run_step "test.sh" command_step
    fi
fi
run_step "end processes, unmount" clean_up

if [ "$MODE" = test ]; then
    echo
    echo "The test command's own table:"
    awk '/^step +time +result$/ { block = ""; on = 1 }
         on { block = block $0 "\n" }
         /^total / { on = 0 }
         END { printf "%s", block }' "$LOG"
fi
status=0
step_table || status=$?
echo "Log: $LOG"
echo "Exit status: $status"
exit "$status"
