#!/usr/bin/env bash
# check_flatpak_sources.sh MANIFEST: fetches every archive and file the
# Flatpak manifest names (build/app/desktop/ID.yml) and checks each against
# its sha256, as flatpak-builder will. Needs the network.
set -euo pipefail
manifest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each source's url, then its sha256, as the manifest lays them out.
awk '$1 == "url:" { url = $2 } $1 == "sha256:" { gsub("\047", "", $2); print url, $2; url = "" }' \
    "$manifest" >"$work/sources"
[ -s "$work/sources" ] || { echo "$manifest names no source with a checksum" >&2; exit 1; }
status=0
while read -r url sum; do
    if ! curl -sSfL --retry 2 -o "$work/download" "$url"; then
        echo "cannot fetch $url" >&2
        status=1
        continue
    fi
    got=$(sha256sum "$work/download" | cut -d' ' -f1)
    if [ "$got" = "$sum" ]; then
        echo "ok  $url"
    else
        echo "sha256 $got, the manifest says $sum: $url" >&2
        status=1
    fi
done <"$work/sources"
exit $status
