#!/usr/bin/env bash
# Makes the Debian package from the build and checks it as a desktop would use
# it, without installing it: the packaging and desktop validators, its
# dependencies resolved by apt, and its files unpacked and run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ID=com.example.quorvel.Stampwright
fail() { echo "check_package: $*" >&2; exit 1; }

DEB="$(make_package)"
[ -f "$DEB" ] || fail "cpack made no package"
echo "Checking $DEB"

lintian --fail-on error --info "$DEB"
appstreamcli validate --no-net "$ROOT/packaging/$ID.metainfo.xml"
desktop-file-validate "$ROOT/packaging/$ID.desktop"
apt-get install --simulate --no-download "$DEB" >/dev/null || fail "its dependencies do not resolve"

UNPACKED="$(mktemp -d)"
trap 'rm -rf "$UNPACKED"' EXIT
dpkg-deb -x "$DEB" "$UNPACKED"
cd "$UNPACKED"

for f in usr/bin/stampwright usr/libexec/stampwright/stampwright-askpass usr/share/applications/$ID.desktop usr/share/metainfo/$ID.metainfo.xml \
         usr/share/man/man1/stampwright.1.gz usr/share/doc/stampwright/copyright \
         usr/share/doc/stampwright/changelog.gz usr/share/icons/hicolor/scalable/apps/$ID.svg; do
    [ -f "$f" ] || fail "$f is missing"
done
for size in 16 24 32 48 64 128 256; do
    file "usr/share/icons/hicolor/${size}x${size}/apps/$ID.png" | grep -q "PNG image data, $size x $size," ||
        fail "no $size px icon"
done
desktop-file-validate "usr/share/applications/$ID.desktop"
appstreamcli validate --no-net "usr/share/metainfo/$ID.metainfo.xml"
grep -qx "Icon=$ID" "usr/share/applications/$ID.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "usr/share/metainfo/$ID.metainfo.xml" ||
    fail "the metainfo launches another desktop entry"

# The unpacked program runs, without a display, from its own place.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM usr/bin/stampwright --version)"
[ "$version" = "Quorvel Stampwright $(dpkg-deb -f "$DEB" Version)" ] || fail "--version says: $version"

# The manual page names every option that --help lists.
manual="$(zcat usr/share/man/man1/stampwright.1.gz | sed 's/\\-/-/g')"
options="$(env -u DISPLAY usr/bin/stampwright --help | grep -oE '^  +-[^ ]+(, --[^ ]+)?' | tr ',' '\n' | tr -d ' ')"
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
    grep -qF -- "$option" <<<"$manual" || fail "the manual page does not mention $option"
done
echo "check_package: all good"
