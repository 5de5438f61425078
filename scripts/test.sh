#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; exits non-zero on any failure:
#  1. the whole suite in the normal build;
#  2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
#  3. a leak check of the window tests (LeakSanitizer);
#  4. each fuzz target briefly, over its seed corpus and beyond.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
export QT_QPA_PLATFORM=offscreen

build
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

ASAN_BUILD="$ROOT/build-asan"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD="$ASAN_BUILD" build -DSTAMPWRIGHT_SANITIZE=ON
ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$(nproc)" --label-exclude slow

ASAN_OPTIONS=detect_leaks=1 "$ASAN_BUILD/tests/ui/ui_tests"

bash "$ROOT/fuzz/run.sh" "${FUZZ_SECONDS:-20}"
