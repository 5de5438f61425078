#!/usr/bin/env bash
# Starts the program in a real window under Xvfb in English, German, Japanese,
# Russian and Arabic, and writes the README's screenshots to docs/screenshots/:
# the list, the converter, the shift dialog and two questions naming a file
# (tests/ui/take_screenshots.cpp says which). The news files lie in a made-up
# site's folder, so no picture shows the folder of the machine that made it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
PACKAGES+=(fonts-noto-core fonts-noto-cjk)  # every script the translations write
install_missing
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j"$(nproc)" --target take_screenshots

SITE=/tmp/example-site
DATA="$SITE/Quorvel/Data"
# 252 bytes: with ".bak" it passes the 255 a file name may have, so saving asks first.
LONG_NAME=news-archive-of-the-quorvel-community-garden-association-spring-planting-days-summer-harvest-festival-autumn-apple-pressing-winter-seed-swap-opening-hours-volunteer-rotas-and-the-minutes-of-every-members-meeting-since-the-garden-opened-in-june-2003.txt
CONFIG=
trap 'rm -rf "$SITE" "$CONFIG"' EXIT
rm -rf "$SITE"
mkdir -p "$DATA"
cp "$ROOT/docs/sample-news.txt" "$DATA/news.txt"
cp "$ROOT/docs/sample-news.txt" "$DATA/$LONG_NAME"

# Qt takes the language and region from LANG; LC_CTYPE only gives the C
# library a character set, since these locales need not be installed. Nothing
# else of the caller's environment (scale, fonts, regional overrides) gets in.
for shot in "C.UTF-8:" "de_DE.UTF-8:-de" "ja_JP.UTF-8:-ja" "ru_RU.UTF-8:-ru" "ar_EG.UTF-8:-ar"; do
    # A fresh home each time: a remembered place or file would change the pictures.
    CONFIG="$(mktemp -d)"
    env -i PATH="$PATH" HOME="$CONFIG" LANG="${shot%%:*}" LC_CTYPE=C.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1024x768x24" \
        "$BUILD/tests/ui/take_screenshots" "$DATA/news.txt" "$DATA/$LONG_NAME" "$ROOT/docs/screenshots" "${shot#*:}"
    rm -rf "$CONFIG"
done
echo "Screenshots in $ROOT/docs/screenshots"
