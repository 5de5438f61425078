#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and ends with a table
# of the steps, each with its time and result. A failed step does not stop the
# next; the command exits non-zero when any step failed. The steps:
#  suite       the check that the build finds only what the install list
#              brings, then the whole suite in the normal build, with the sweep
#              of every 32-bit stamp and a news file past 4 GiB;
#  Wayland     the window tests again in real windows under a headless Wayland
#              compositor;
#  package     the Debian package, made and checked without installing it;
#  portable    the news and time tests again on the portable system layer (the
#              one Windows and macOS build), and the program built on it;
#  arm64       the program and its time and news tests cross-built for arm64,
#              the tests run under qemu-user;
#  ASan+UBSan, leaks
#              the whole suite under AddressSanitizer and UndefinedBehavior-
#              Sanitizer, but for the stamp sweep and the big file (label
#              slow), which would take an hour there; the window tests with
#              LeakSanitizer as well;
#  TSan        the news tests and the window's find, session and server tests,
#              which run the search, load, save and connection threads, under
#              ThreadSanitizer;
#  fuzzing     each fuzz target briefly, over its seed corpus and beyond.
# The builds besides the first make only what their step runs, with line tables
# as their only debug information. What the Wayland and arm64 steps install and
# unpack (weston, a cross compiler, qemu, an arm64 system root) is fetched while
# the suite builds, since on a fresh machine that is mostly waiting on the network.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/steps.sh"
install_missing
export QT_QPA_PLATFORM=offscreen

ASAN_BUILD="$ROOT/build-asan"
TSAN_BUILD="$ROOT/build-tsan"
PORTABLE_BUILD="$ROOT/build-portable"
LEAN=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAMPWRIGHT_BENCH=OFF -DSTAMPWRIGHT_PACKAGING=OFF -DSTAMPWRIGHT_LINE_TABLES=ON)

suite() {
    configure
    # Whatever the build found must be what a fresh machine gets from the list.
    bash "$ROOT/scripts/check_install_list.sh" "$BUILD"
    cmake --build "$BUILD" -j"$(nproc)"
    ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
}

portable() {
    cmake -S "$ROOT" -B "$PORTABLE_BUILD" "${LEAN[@]}" -DSTAMPWRIGHT_PORTABLE_SAVE=ON
    cmake --build "$PORTABLE_BUILD" -j"$(nproc)" --target stampwright news_tests time_tests
    news_tests() { "$PORTABLE_BUILD/tests/news/news_tests"; }
    time_tests() { "$PORTABLE_BUILD/tests/time/time_tests"; }
    together news_tests time_tests
}

asan() {
    cmake -S "$ROOT" -B "$ASAN_BUILD" "${LEAN[@]}" -DSTAMPWRIGHT_SANITIZE=ON
    cmake --build "$ASAN_BUILD" -j"$(nproc)"
    # LeakSanitizer cannot watch a program under ptrace, as the news tests' kill
    # test runs one (strace): it watches the window tests only.
    other_tests() {
        local tests
        for tests in "$ASAN_BUILD"/tests/*/; do
            [ "$tests" = "$ASAN_BUILD/tests/ui/" ] && continue
            ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$tests" --output-on-failure -j"$(nproc)" --label-exclude 'slow|unsanitized'
        done
    }
    window_tests() {
        ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$ASAN_BUILD/tests/ui" --output-on-failure -j"$(nproc)" --label-exclude 'slow|unsanitized'
    }
    # The sweep of every day takes minutes there on one core; the window tests use the other.
    together other_tests window_tests
}

tsan() {
    cmake -S "$ROOT" -B "$TSAN_BUILD" "${LEAN[@]}" -DSTAMPWRIGHT_TSAN=ON
    cmake --build "$TSAN_BUILD" -j"$(nproc)" --target news_tests thread_tests server_window_tests
    # Where any user may read it: tests run a save as nobody, and a clone may lie
    # in a home only its owner can enter.
    local suppressions
    suppressions="$(mktemp /tmp/stampwright-tsan-XXXXXX)"
    cp "$ROOT/scripts/tsan.supp" "$suppressions"
    chmod 644 "$suppressions"
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$suppressions"
    news_tests() { "$TSAN_BUILD/tests/news/news_tests"; }
    window_tests() {
        QT_QPA_PLATFORM=offscreen "$TSAN_BUILD/tests/ui/thread_tests" &&
            QT_QPA_PLATFORM=offscreen "$TSAN_BUILD/tests/ui/server_window_tests"
    }
    local status=0
    together news_tests window_tests || status=$?
    rm -f "$suppressions"
    return $status
}

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Installing weston, the cross compiler and qemu and unpacking the arm64 system
# root is mostly waiting on the network: done while the suite builds, where
# installing asks for no password (a prompt would be lost in the suite's output).
FETCH_LOG="$(mktemp)"
trap 'rm -f "$FETCH_LOG"' EXIT
fetch_pid=
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
    (bash "$ROOT/scripts/wayland_tests.sh" --prepare && bash "$ROOT/scripts/arm64_tests.sh" --prepare) \
        >"$FETCH_LOG" 2>&1 &
    fetch_pid=$!
fi
run_step "suite" suite
if [ -n "$fetch_pid" ]; then
    echo "=== Installed and unpacked for the Wayland and arm64 steps, while the suite ran"
    wait "$fetch_pid" || echo "That failed; those steps try again themselves."
    cat "$FETCH_LOG"
fi
run_step "Wayland" bash "$ROOT/scripts/wayland_tests.sh"
run_step "package" bash "$ROOT/scripts/check_package.sh"
run_step "portable layer" portable
run_step "arm64" bash "$ROOT/scripts/arm64_tests.sh"
run_step "ASan+UBSan, leaks" asan
run_step "TSan" tsan
run_step "fuzzing" bash "$ROOT/fuzz/run.sh" "${FUZZ_SECONDS:-20}"
step_table
