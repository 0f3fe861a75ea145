#!/usr/bin/env bash
# check_package.sh WISPET.deb: what Debian and the desktop ask of the package.
# lintian finds no error and no warning in it; the desktop entry and the
# metainfo it installs pass their validators; it recommends Qt's Wayland
# plugin, so that a Wayland desktop runs the game natively.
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
echo "== the package =="
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland ||
    { echo "the package does not recommend qt6-wayland" >&2; exit 1; }
echo "$deb"
