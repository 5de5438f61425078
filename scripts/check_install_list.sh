#!/usr/bin/env bash
# Checks that the build finds only what the install list brings: every
# library, program, CMake package and pkg-config file that a configured
# CMakeCache.txt points at belongs to a Debian package that PACKAGES in
# scripts/common.sh names, or that those bring through Depends, Pre-Depends or
# Recommends. Otherwise a fresh machine, which has nothing else, could not
# build. Takes seconds; names each package missing from the list.
#
#   bash scripts/check_install_list.sh [build folder]    (default: build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE_FILE="${1:-$ROOT/build}/CMakeCache.txt"
[ -f "$CACHE_FILE" ] || { echo "No $CACHE_FILE: configure the build first." >&2; exit 2; }
# Only the list itself: sourcing common.sh installs and builds nothing.
PACKAGES=()
source "$ROOT/scripts/common.sh"
BUILD_DIR="$(dirname "$(readlink -f "$CACHE_FILE")")"

# What the list brings, Recommends included, since install_missing installs them.
mapfile -t BROUGHT < <(
    apt-cache depends --recurse --installed --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "${PACKAGES[@]}" 2>/dev/null |
    sed -E 's/^ *\|?(Depends|PreDepends|Recommends): *//; s/^ +//; s/[<>]//g; s/:(any|amd64|all|i386|arm64)$//' |
    grep -v -E '^(Suggests|Conflicts|Breaks|Replaces|Enhances):' | sort -u)
declare -A IN_LIST=()
for p in "${BROUGHT[@]}"; do IN_LIST["$p"]=1; done

# Qt's optional OpenGL and Vulkan probes find whatever a machine happens to
# have; the build uses neither.
optional() { [[ "$1" =~ ^(OPENGL_|OpenGL_|Vulkan_|WrapVulkan|GLESv2_|EGL_) ]]; }

# name=path pairs: files (libraries, programs), CMake package folders, pkg-config files.
entries=()
while IFS= read -r line; do
    name="${line%%:*}" value="${line#*=}"
    optional "$name" && continue
    case "$line" in
        *:FILEPATH=/*) entries+=("$name=$value") ;;
        *_DIR:PATH=*/cmake/*) entries+=("$name=$value") ;;
    esac
done < <(grep -E '^[A-Za-z0-9_.+-]+:(FILEPATH|PATH)=/' "$CACHE_FILE")
# pkg_check_modules leaves the modules it was asked for; pkg-config names their files.
while IFS= read -r line; do
    prefix="${line%%:*}" prefix="${prefix#__pkg_config_arguments_}"
    IFS=';' read -r -a words <<<"${line#*=}"
    for module in "${words[@]}"; do
        case "$module" in REQUIRED | QUIET | IMPORTED_TARGET | GLOBAL | NO_CMAKE_PATH | NO_CMAKE_ENVIRONMENT_PATH | "") continue ;; esac
        module="${module%%[<>=]*}"
        pc="$(pkg-config --path "$module" 2>/dev/null)" || continue
        entries+=("pkg-config $module ($prefix)=$pc")
    done
done < <(grep -E '^__pkg_config_arguments_[^:]*:INTERNAL=' "$CACHE_FILE")

# The paths to try for a file: as named, as resolved, and with or without
# /usr (a merged /usr names one file two ways).
candidates() {
    local path
    for path in "$1" "$(readlink -f "$1")"; do
        echo "$path"
        case "$path" in
            /usr/*) echo "${path#/usr}" ;;
            *) echo "/usr$path" ;;
        esac
    done
}
# One dpkg -S for all of them: it takes a third of a second a call.
declare -A OWNER=()
mapfile -t ALL_PATHS < <(for entry in "${entries[@]}"; do candidates "${entry#*=}"; done | sort -u)
while IFS= read -r line; do
    packages="${line%%: /*}" path="/${line#*: /}"
    package="${packages%%, *}"
    OWNER["$path"]="${package%%:*}"
done < <(dpkg -S "${ALL_PATHS[@]}" 2>/dev/null || true)
owner() {
    local c
    while IFS= read -r c; do
        [ -n "${OWNER[$c]:-}" ] && { echo "${OWNER[$c]}"; return 0; }
    done < <(candidates "$1")
    return 1
}

# The minimal system brings its essential and required packages without a list.
while read -r package essential priority; do
    if [ "$essential" = yes ] || [ "$priority" = required ]; then IN_LIST["$package"]=1; fi
done < <(dpkg-query -W -f='${Package} ${Essential} ${Priority}\n')

failed=0 checked=0
declare -A MISSING=()
for entry in "${entries[@]}"; do
    name="${entry%%=*}" path="${entry#*=}"
    case "$(readlink -f "$path")" in "$ROOT"/* | "$BUILD_DIR"/*) continue ;; esac
    [ -e "$path" ] || continue
    checked=$((checked + 1))
    if ! package="$(owner "$path")"; then
        echo "$name: $path belongs to no Debian package; a fresh machine will not have it." >&2
        failed=1
    elif [ -z "${IN_LIST[$package]:-}" ]; then
        echo "$name: $path comes from $package, which the install list does not bring." >&2
        MISSING["$package"]=1
        failed=1
    fi
done

if [ "$failed" -ne 0 ]; then
    [ ${#MISSING[@]} -gt 0 ] &&
        echo "Add to PACKAGES in scripts/common.sh: ${!MISSING[*]}" >&2
    exit 1
fi
echo "The install list brings all $checked files the build found (${#PACKAGES[@]} packages listed, ${#BROUGHT[@]} with what they bring)."
