#!/usr/bin/env bash
# Starts the program in a real window under Xvfb, loads docs/sample-news.txt
# through the real file dialog and writes docs/screenshots/{main,help}.png.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
# A settings folder of its own: a place remembered from a real run would change the pictures.
CONFIG="$(mktemp -d)"
trap 'rm -rf "$CONFIG"' EXIT
XDG_CONFIG_HOME="$CONFIG" LANG=C.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    "$BUILD/tests/ui/take_screenshots" "$ROOT/docs/sample-news.txt" "$ROOT/docs/screenshots"
echo "Screenshots in $ROOT/docs/screenshots"
