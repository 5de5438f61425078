#!/usr/bin/env bash
# Cross-builds the program and its time and news tests for 64-bit Arm with
# Debian's cross compiler, against an arm64 system root of Debian's own
# packages, and runs the tests under qemu-user. The system root is unpacked
# into a folder, not installed: arm64 packages installed beside the amd64 ones
# would have to be the same versions, and apt would upgrade the machine's own.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/steps.sh"
install_missing
PACKAGES=(g++-aarch64-linux-gnu qemu-user mmdebstrap)
# Without recommends: qemu-user's binfmt handlers need a kernel feature a container may lack.
install_missing --no-install-recommends

ARM64_BUILD="$ROOT/build-arm64"
SYSROOT="${ARM64_SYSROOT:-$ROOT/build-arm64-root}"
ARM64_PACKAGES=(libc6-dev libstdc++-12-dev qt6-base-dev qt6-svg-dev libicu-dev libgtest-dev libhowardhinnant-date-dev
                libcurl4-openssl-dev libssl-dev)
SUITE="$(. /etc/os-release && echo "$VERSION_CODENAME")"

# The root is made again when the packages it should hold change.
wanted="$SUITE ${ARM64_PACKAGES[*]}"
if [ "$(cat "$SYSROOT/.stampwright" 2>/dev/null)" != "$wanted" ]; then
    echo "Unpacking an arm64 $SUITE system root in $SYSROOT"
    rm -rf "$SYSROOT"
    # Unpacked only: nothing of arm64 runs on the way, and no package is configured.
    mode=root
    [ "$(id -u)" -ne 0 ] && mode=unshare  # in a user namespace of its own, where the system allows one
    mmdebstrap --quiet --mode="$mode" --variant=extract --architectures=arm64 \
        --hook-dir=/usr/share/mmdebstrap/hooks/merged-usr \
        --include="$(IFS=,; echo "${ARM64_PACKAGES[*]}")" "$SUITE" "$SYSROOT"
    # A link to an absolute path would lead the linker to the build machine's own library.
    (cd "$SYSROOT" && find usr/lib -type l -lname '/*' -print0 |
        while IFS= read -r -d '' link; do ln -sfr ".$(readlink "$link")" "$link"; done)
    echo "$wanted" >"$SYSROOT/.stampwright"
fi
# --prepare: only install and unpack, which test.sh does while other steps build.
[ "${1:-}" = --prepare ] && exit 0

# Only what runs here: no benchmarks or packaging, and line tables for debug information.
cmake -S "$ROOT" -B "$ARM64_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTAMPWRIGHT_BENCH=OFF -DSTAMPWRIGHT_PACKAGING=OFF -DSTAMPWRIGHT_LINE_TABLES=ON \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake" -DSTAMPWRIGHT_SYSROOT="$SYSROOT"
cmake --build "$ARM64_BUILD" -j"$(nproc)" --target stampwright time_tests time_slow_tests news_tests save_once

file "$ARM64_BUILD/src/ui/stampwright" | grep -q 'ARM aarch64' || { echo "stampwright is not an arm64 program" >&2; exit 1; }
qemu=(qemu-aarch64 -L "$SYSROOT")
"${qemu[@]}" "$ARM64_BUILD/src/ui/stampwright" --version
# arm64 has no 80-bit long double to sweep against: it checks a sample of the
# stamps against what this machine's extended format gives for them.
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j"$(nproc)" --target extended_record
"$BUILD/tests/time/extended_record" "$ARM64_BUILD/extended_record.bin"
time_tests() { "${qemu[@]}" "$ARM64_BUILD/tests/time/time_tests"; }
time_sample() { STAMPWRIGHT_EXTENDED_RECORD="$ARM64_BUILD/extended_record.bin" "${qemu[@]}" "$ARM64_BUILD/tests/time/time_slow_tests"; }
news_tests() { "${qemu[@]}" "$ARM64_BUILD/tests/news/news_tests"; }
# The time tests take minutes under emulation on one thread; the others run beside them.
together time_tests time_sample news_tests
