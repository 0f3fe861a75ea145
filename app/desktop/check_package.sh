#!/usr/bin/env bash
# check_package.sh WISPET.deb: what Debian and the desktop ask of the package.
# lintian finds no error and no warning in it; the desktop entry and the
# metainfo it installs pass their validators, and its type of recordings
# makes a database of types; it recommends Qt's Wayland plugin, so that a
# Wayland desktop runs the game natively.
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/tree"

echo "== lintian $(basename "$deb") =="
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 || status=$?
# Run as root, lintian says so; that is all it would add.
grep -v '^running with root privileges' "$work/lintian" || true
[ "$status" -eq 0 ] || { echo "lintian: errors or warnings" >&2; exit 1; }
echo "== desktop-file-validate =="
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop
echo "== appstreamcli validate =="
appstreamcli validate --no-net --pedantic "$work"/tree/usr/share/metainfo/*.metainfo.xml
echo "== the file type of a recording =="
# shared-mime-info takes it: a database made of it alone holds the type.
mkdir -p "$work/mime/packages"
cp "$work"/tree/usr/share/mime/packages/*.xml "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime"
grep -qx "application/x-wispet-recording" "$work/mime/types" ||
    { echo "the package installs no type of recordings" >&2; exit 1; }
ls "$work"/tree/usr/share/man/ja/man6/wispet.6.gz "$work"/tree/usr/share/icons/hicolor/256x256/apps/*.png \
    "$work"/tree/usr/share/icons/hicolor/scalable/apps/*.svg
echo "== the package =="
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland ||
    { echo "the package does not recommend qt6-wayland" >&2; exit 1; }
echo "$deb"
