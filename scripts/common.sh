# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"

PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgtest-dev libicu-dev
          libhowardhinnant-date-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-base-private-dev
          xvfb xauth fonts-dejavu-core fonts-noto-core fonts-noto-cjk gawk strace gdb locales
          clang libclang-rt-14-dev
          dpkg-dev file lintian appstream desktop-file-utils
          libcurl4-openssl-dev libssl-dev openssh-client openssh-server python3-pyftpdlib python3-openssl openssl)

# Options given are passed to apt-get install. Without --no-install-recommends
# the packages' Recommends come too, whatever the machine's apt is set to do,
# since the build may find and use them (the install-list check counts them).
install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    local recommends=(-o APT::Install-Recommends=true)
    [[ " $* " == *" --no-install-recommends "* ]] && recommends=()
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${recommends[@]}" "$@" "${missing[@]}"
}

configure() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

build() {
    configure "$@"
    cmake --build "$BUILD" -j"$(nproc)"
}

# Makes the Debian package from the build and prints its path.
make_package() {
    local out
    out="$(cd "$BUILD" && cpack -G DEB)"
    sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$out"
}
