#!/usr/bin/env bash
# Generates a news file once per size and runs every benchmark on it side by
# side, five times over, printing each figure (the best and the median of the
# five runs), the ratios, and the time and memory per article, so that a step
# that grows faster than the file shows between sizes.
#   bash bench/run.sh [articles ...]      (default: 250000 1000000 4000000)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
PACKAGES+=(xdotool)  # finds the started program's window
install_missing
build >/dev/null
export QT_QPA_PLATFORM=offscreen
WORK="${BENCH_DIR:-/tmp/stampwright-bench}"
mkdir -p "$WORK"
XDISPLAY=:$((90 + RANDOM % 100))
Xvfb "$XDISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
sleep 1

# A row of 16 MiB: how long the list takes to paint it.
echo "16 MiB line, list repaint (best of 3): offscreen $("$BUILD/bench/bench_long_line" "$WORK" 2>/dev/null | awk '{ print $2 }') s," \
     "X11 $(DISPLAY="$XDISPLAY" QT_QPA_PLATFORM=xcb "$BUILD/bench/bench_long_line" "$WORK" 2>/dev/null | awk '{ print $2 }') s"

now() { date +%s.%N; }
timed() {  # prints "t seconds" for a whole command
    local start; start=$(now); "$@" >/dev/null; echo "t $(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')"
}
# Every run starts with nothing left for the disk to write from the one before,
# and deletes what it wrote, so that each starts with the same files in memory.
fresh() { cp "$WORK/news.txt" "$1"; rm -f "$1.bak"; sync; }
done_with() { rm -f "$1" "$1.bak"; }

core()   { fresh "$WORK/core.txt"; "$BUILD/bench/bench_core" "$WORK/core.txt"; done_with "$WORK/core.txt"; }
window() {
    fresh "$WORK/window.txt"
    "$BUILD/bench/bench_window" "$WORK/window.txt" 2>/dev/null
    done_with "$WORK/window.txt"
}
# The same window in a real X11 window (under Xvfb), the platform a user sees.
window_x11() {
    fresh "$WORK/window.txt"
    DISPLAY="$XDISPLAY" QT_QPA_PLATFORM=xcb "$BUILD/bench/bench_window" "$WORK/window.txt" 2>/dev/null | sed 's/^window_/x11_/'
    done_with "$WORK/window.txt"
}
# The real program, started with the file on its command line in a real X11
# window, until its title names the file: it does so once the rows are in the list.
start_x11() {
    fresh "$WORK/start.txt"
    local start pid; start=$(now)
    DISPLAY="$XDISPLAY" QT_QPA_PLATFORM=xcb "$BUILD/src/ui/stampwright" "$WORK/start.txt" >/dev/null 2>&1 &
    pid=$!
    until DISPLAY="$XDISPLAY" xdotool search --name '^start\.txt' >/dev/null 2>&1; do sleep 0.005; done
    echo "start_x11 $(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')"
    kill "$pid"; wait "$pid" 2>/dev/null || true  # ended by the signal
    done_with "$WORK/start.txt"
}
gawk_ref() {
    sync
    timed gawk -v out="$WORK/gawk.txt" -f "$ROOT/bench/reference.awk" "$WORK/news.txt" | sed 's/^t/gawk/'
    done_with "$WORK/gawk.txt"
}
cp_ref() { sync; timed cp "$WORK/news.txt" "$WORK/cp.txt" | sed 's/^t/cp/'; done_with "$WORK/cp.txt"; }
# A save puts its file on the disk before it replaces the old one; cp does not.
copy_and_sync() { cp "$WORK/news.txt" "$WORK/cp.txt" && sync --data "$WORK/cp.txt"; }
cp_sync_ref() { sync; timed copy_and_sync | sed 's/^t/cp_sync/'; done_with "$WORK/cp.txt"; }

# Five runs of each, interleaved. On a virtual machine a process's first
# touches of memory cost more or less depending on what ran just before it, so
# each round steps through the programs with a different stride and no program
# always follows the same one. Every run prints "name value" lines.
all_runs() {
    local programs=(cp_ref cp_sync_ref gawk_ref core window window_x11 start_x11) round slot
    for round in 0 1 2 3 4; do
        # strides 1 and 6 both visit all seven programs
        for slot in 0 1 2 3 4 5 6; do "${programs[(round + slot * (round % 2 ? 6 : 1)) % 7]}"; done
    done
}
# Each figure as "best median" of its five values.
figures() {
    awk '{ v[$1] = v[$1] " " $2 } END { for (n in v) print n v[n] }' "$1" | while read -r name values; do
        echo "$name $(tr ' ' '\n' <<<"$values" | sort -g | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }')"
    done
}
report() {  # label, column (2 = best, 3 = median), figures file, articles, bytes
    awk -v label="$1" -v col="$2" -v n="$4" -v bytes="$5" '{ f[$1] = $col } END {
        cp = f["cp"]; cpsync = f["cp_sync"]; gawk = f["gawk"]
        cr = f["core_read"]; cs = f["core_save"]; ct = f["core_total"]
        wl = f["window_load"]; we = f["window_edit"]; ws = f["window_save"]; wp = f["window_peak_kib"]
        wu = f["window_undo"]; wr = f["window_redo"]
        xl = f["x11_load"]; xe = f["x11_edit"]; xs = f["x11_save"]
        wf1 = f["window_find_first"]; wfc = f["window_find_count"]; wsh = f["window_shift_all"]; wsu = f["window_shift_undo"]
        xf1 = f["x11_find_first"]; xfc = f["x11_find_count"]; xsh = f["x11_shift_all"]; wsp = f["window_shift_peak_kib"]
        wlp = f["window_load_peak_kib"]; st = f["start_x11"]; wrl = f["window_reload"]; wrp = f["window_reload_peak_kib"]
        printf "\n%d articles, %.0f MiB, %s of five runs\n", n, bytes / 1048576, label
        printf "  cp %.3f s   cp + sync %.3f s   gawk %.3f s\n", cp, cpsync, gawk
        printf "  core: read %.3f s  save %.3f s  total %.3f s\n", cr, cs, ct
        printf "  window: load %.3f s  edit+re-sort %.3f s  undo %.3f s  redo %.3f s  save %.3f s  peak %.0f MiB\n", wl, we, wu, wr, ws, wp / 1024
        printf "  reload (F5) of the loaded file %.3f s  peak %.0f MiB (the old list kept until the new one is read)\n", wrl, wrp / 1024
        printf "  X11 window: load %.3f s  edit+re-sort %.3f s  save %.3f s\n", xl, xe, xs
        printf "  find: first count %.3f s  count after a keystroke %.3f s   X11: %.3f s  %.3f s\n", wf1, wfc, xf1, xfc
        printf "  shift every row: %.3f s  its undo %.3f s  peak then %.0f MiB   X11: %.3f s\n", wsh, wsu, wsp / 1024, xsh
        printf "  start in X11 %.3f s (the program with the file on its command line, until it shows the rows)\n", st
        printf "  per article: core read %.2f us  window load %.2f us  X11 load %.2f us  shift %.2f us  load peak %.0f bytes  shift+undo peak %.0f bytes  (file %.0f bytes)\n", cr / n * 1e6, wl / n * 1e6, xl / n * 1e6, wsh / n * 1e6, wlp * 1024 / n, wsp * 1024 / n, bytes / n
        printf "  core total / gawk        %.2f  (at most 0.20)\n", ct / gawk
        printf "  X11 start / gawk         %.2f  (at most 0.20)\n", st / gawk
        printf "  core total / cp          %.2f  (at most 4)\n", ct / cp
        printf "  core total / (cp + sync) %.2f  (for comparison)\n", ct / cpsync
        printf "  window load / core read  %.2f  (at most 1.2)\n", wl / cr
        printf "  X11 load / core read     %.2f  (at most 1.2)\n", xl / cr
        printf "  edit / window load       %.3f (at most 0.10)\n", we / wl
        printf "  window save / core save  %.2f  (at most 1.5)\n", ws / cs
        printf "  load peak / file size    %.2f  (at most 1.20 at a million articles)\n", wlp * 1024 / bytes
        printf "  reload peak / file size  %.2f  (at most 1.30 at a million articles)\n", wrp * 1024 / bytes
        printf "  shift+undo peak / size   %.2f  (at most 1.30 at a million articles)\n", wsp * 1024 / bytes
    }' "$3"
}

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(250000 1000000 4000000)
for articles in "${sizes[@]}"; do
    "$BUILD/bench/generate_news" "$articles" 42 mixed >"$WORK/news.txt"
    cat "$WORK/news.txt" >/dev/null  # every run starts from the page cache
    bytes=$(stat -c %s "$WORK/news.txt")
    all_runs >"$WORK/runs.txt"
    figures "$WORK/runs.txt" >"$WORK/figures.txt"
    report "best" 2 "$WORK/figures.txt" "$articles" "$bytes"
    report "median" 3 "$WORK/figures.txt" "$articles" "$bytes"
done
