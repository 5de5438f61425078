#!/usr/bin/env bash
# Runs the window tests once more in real windows under a headless Wayland
# compositor (weston), which this script starts on a socket of its own, in a
# private runtime folder, and stops again however it ends.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
PACKAGES=(weston qt6-wayland)
# Without recommends: weston's bring a media stack these tests do not use.
install_missing --no-install-recommends
# --prepare: only install, which test.sh does while other steps build.
[ "${1:-}" = --prepare ] && exit 0
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j"$(nproc)" --target ui_tests

RUNTIME="$(mktemp -d)"
chmod 0700 "$RUNTIME"
SOCKET=wayland-stampwright
weston_pid=
stop() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$RUNTIME"
}
trap stop EXIT
trap 'exit 130' INT TERM

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$RUNTIME" \
    weston --backend=headless-backend.so --socket="$SOCKET" --width=1280 --height=1024 \
    --idle-time=0 --log="$RUNTIME/weston.log" &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$RUNTIME/$SOCKET" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$RUNTIME/$SOCKET" ]; then
    echo "weston did not open $SOCKET:" >&2
    cat "$RUNTIME/weston.log" >&2
    exit 1
fi

# No X display, so nothing can fall back to X11.
env -u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland \
    "$BUILD/tests/ui/ui_tests" "$@"
