#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; exits non-zero on any failure:
#  1. the whole suite in the normal build, with the sweep of every 32-bit stamp
#     and a news file past 4 GiB;
#  2. the window tests again in real windows under a headless Wayland compositor;
#  3. the Debian package, made and checked without installing it;
#  4. the news and time tests again on the portable system layer (the one
#     Windows and macOS build), and the program built on it;
#  5. the program and its time and news tests cross-built for arm64, the tests
#     run under qemu-user;
#  6. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
#     but for the stamp sweep and the big file (label slow), which would take an hour there;
#  7. a leak check of the window tests (LeakSanitizer);
#  8. the news tests and the window's find and session tests, which run the
#     search and load threads, under ThreadSanitizer;
#  9. each fuzz target briefly, over its seed corpus and beyond.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
export QT_QPA_PLATFORM=offscreen

build
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

bash "$ROOT/scripts/wayland_tests.sh"

bash "$ROOT/scripts/check_package.sh"

PORTABLE_BUILD="$ROOT/build-portable"
cmake -S "$ROOT" -B "$PORTABLE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAMPWRIGHT_PORTABLE_SAVE=ON
cmake --build "$PORTABLE_BUILD" -j"$(nproc)" --target stampwright news_tests time_tests
"$PORTABLE_BUILD/tests/news/news_tests"
"$PORTABLE_BUILD/tests/time/time_tests"

bash "$ROOT/scripts/arm64_tests.sh"

ASAN_BUILD="$ROOT/build-asan"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD="$ASAN_BUILD" build -DSTAMPWRIGHT_SANITIZE=ON
ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$(nproc)" --label-exclude slow

ASAN_OPTIONS=detect_leaks=1 "$ASAN_BUILD/tests/ui/ui_tests"

TSAN_BUILD="$ROOT/build-tsan"
cmake -S "$ROOT" -B "$TSAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAMPWRIGHT_TSAN=ON
cmake --build "$TSAN_BUILD" -j"$(nproc)" --target news_tests ui_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$ROOT/scripts/tsan.supp"
"$TSAN_BUILD/tests/news/news_tests"
"$TSAN_BUILD/tests/ui/ui_tests" --gtest_filter='FindBar.*:Session.*'
unset TSAN_OPTIONS

bash "$ROOT/fuzz/run.sh" "${FUZZ_SECONDS:-20}"
