#!/usr/bin/env bash
# Starts the program in a real window under Xvfb, loads docs/sample-news.txt
# through the real file dialog and writes docs/screenshots/{main,help}.png,
# and the same in German and in Arabic (main-de.png, main-ar.png, ...).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
PACKAGES+=(fonts-noto-core fonts-noto-cjk)  # every script the translations write
install_missing
build
# A settings folder of its own: a place remembered from a real run would change the pictures.
CONFIG="$(mktemp -d)"
trap 'rm -rf "$CONFIG"' EXIT
for shot in "C.UTF-8:" "de_DE.UTF-8:-de" "ar_EG.UTF-8:-ar"; do
    XDG_CONFIG_HOME="$CONFIG" LANG="${shot%%:*}" LANGUAGE= LC_ALL= QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
        "$BUILD/tests/ui/take_screenshots" "$ROOT/docs/sample-news.txt" "$ROOT/docs/screenshots" "${shot#*:}"
done
echo "Screenshots in $ROOT/docs/screenshots"
