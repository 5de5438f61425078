#!/usr/bin/env bash
# Generates a news file once per size and runs every benchmark on it side by
# side, printing each figure (the median of five runs) and the ratios.
#   bash bench/run.sh [articles ...]      (default: 1000000)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing
build >/dev/null
export QT_QPA_PLATFORM=offscreen
WORK="${BENCH_DIR:-/tmp/stampwright-bench}"
mkdir -p "$WORK"

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The median of five runs of a command that prints "name seconds" lines.
measure() {
    local name=$1; shift
    for _ in 1 2 3 4 5; do "$@" | awk -v n="$name" '$1 == n { print $2 }'; done | median
}
timed() {  # prints "t seconds" for a whole command
    local start; start=$(now); "$@" >/dev/null; echo "t $(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')"
}
# Every run starts with nothing left for the disk to write from the one before.
fresh() { cp "$WORK/news.txt" "$1"; rm -f "$1.bak"; sync; }

core()   { fresh "$WORK/core.txt"; "$BUILD/bench/bench_core" "$WORK/core.txt"; }
window() { fresh "$WORK/window.txt"; "$BUILD/bench/bench_window" "$WORK/window.txt" 2>/dev/null; }
gawk_ref() { sync; timed gawk -v out="$WORK/gawk.txt" -f "$ROOT/bench/reference.awk" "$WORK/news.txt"; }
cp_ref()   { rm -f "$WORK/cp.txt"; sync; timed cp "$WORK/news.txt" "$WORK/cp.txt"; }
# A save puts its file on the disk before it replaces the old one; cp does not.
copy_and_sync() { cp "$WORK/news.txt" "$WORK/cp.txt" && sync --data "$WORK/cp.txt"; }
cp_sync_ref() { rm -f "$WORK/cp.txt"; sync; timed copy_and_sync; }

for articles in "${@:-1000000}"; do
    "$BUILD/bench/generate_news" "$articles" 42 mixed >"$WORK/news.txt"
    cat "$WORK/news.txt" >/dev/null  # every run starts from the page cache
    bytes=$(stat -c %s "$WORK/news.txt")

    cp_s=$(measure t cp_ref)
    cp_sync_s=$(measure t cp_sync_ref)
    gawk_s=$(measure t gawk_ref)
    core_read=$(measure core_read core)
    core_save=$(measure core_save core)
    core_total=$(measure core_total core)
    win_load=$(measure window_load window)
    win_edit=$(measure window_edit window)
    win_save=$(measure window_save window)
    win_peak=$(measure window_peak_kib window)

    awk -v n="$articles" -v bytes="$bytes" -v cp="$cp_s" -v cpsync="$cp_sync_s" -v gawk="$gawk_s" \
        -v cr="$core_read" -v cs="$core_save" -v ct="$core_total" \
        -v wl="$win_load" -v we="$win_edit" -v ws="$win_save" -v wp="$win_peak" 'BEGIN {
        mb = bytes / 1048576
        printf "\n%d articles, %.0f MiB\n", n, mb
        printf "  cp %.3f s   cp + sync %.3f s   gawk %.3f s\n", cp, cpsync, gawk
        printf "  core: read %.3f s  save %.3f s  total %.3f s\n", cr, cs, ct
        printf "  window: load %.3f s  edit+re-sort %.3f s  save %.3f s  peak %.0f MiB\n", wl, we, ws, wp / 1024
        printf "  core total / gawk        %.2f  (at most 0.20)\n", ct / gawk
        printf "  core total / cp          %.2f  (at most 4)\n", ct / cp
        printf "  core total / (cp + sync) %.2f  (for comparison)\n", ct / cpsync
        printf "  window load / core read  %.2f  (at most 1.5)\n", wl / cr
        printf "  edit / window load       %.3f (at most 0.10)\n", we / wl
        printf "  window save / core save  %.2f  (at most 1.5)\n", ws / cs
        printf "  window peak / file size  %.2f  (at most 1.5)\n", wp * 1024 / bytes
    }'
done
