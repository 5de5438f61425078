#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package; prints its path.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build >&2
make_package
