#!/usr/bin/env bash
# try_in_chroot.sh WISPET.deb MIRROR [FOLDER]: installs the package on a
# freshly bootstrapped Debian 12 (a debootstrap --variant=minbase bookworm
# chroot made afresh in FOLDER, default build-chroot/), as a player would, and
# checks it:
#   - apt-get install pulls in what the game needs (Depends alone, no
#     Recommends), and `wispet --version` answers, also for a player whose
#     PATH has /usr/games;
#   - under Xvfb with SDL_AUDIODRIVER=dummy the installed game opens its
#     window, and closing it by its cross keeps the table in
#     ~/.config/wispet/ini.ini, for root and for a player, never in /usr;
#   - apt-get remove leaves nothing of the package in /usr, and once what it
#     pulled in is purged too, /usr is as it was before.
# MIRROR is a Debian mirror's URL. Needs root and debootstrap; not run by CI.
set -euo pipefail
deb=$(realpath "$1")
mirror=$2
root=$(realpath -m "${3:-build-chroot}")/root
shot=$(dirname "$root")/window.png

say() { printf '\n== %s ==\n' "$*"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

for mounted in "$root/proc" "$root/dev"; do
    if mountpoint -q "$mounted"; then echo "$mounted is still mounted" >&2; exit 1; fi
done
say "debootstrap --variant=minbase bookworm"
rm -rf "$root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cleanup() {
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
    umount "$root/dev" "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT

say "tools for the test: Xvfb, xdotool, xprop"
in_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq --no-install-recommends \
    xvfb xdotool x11-utils procps >/dev/null
in_root id player >/dev/null 2>&1 || in_root useradd -m player
find "$root/usr" | sort >"$root/tmp/usr-before"

say "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y --no-install-recommends \
    "/tmp/$(basename "$deb")" | grep -E '^([0-9]+ upgraded|Setting up wispet)'
in_root dpkg -L wispet | sort >"$root/tmp/wispet-files"

say "wispet --version"
in_root /usr/games/wispet --version
chroot "$root" su -l player -c 'command -v wispet && wispet --version'

say "the installed game under Xvfb"
rm -f "$root/tmp/display"
chroot "$root" Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp -noreset 5>"$root/tmp/display" 2>/dev/null &
xpid=$!
for _ in $(seq 100); do [ -s "$root/tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$root/tmp/display")
play() {  # USER: starts the game as USER, waits for its window, closes it by its cross
    local user=$1 home=/root
    [ "$user" = root ] || home=/home/$user
    chroot "$root" runuser -u "$user" -- env -i PATH=/usr/bin:/bin:/usr/games HOME="$home" \
        DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy wispet 2>/dev/null &
    local pid=$! window=""
    for _ in $(seq 100); do
        window=$(in_root env DISPLAY="$DISPLAY" xdotool search --onlyvisible --name '^Wispet$' \
            2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window for $user" >&2; exit 1; }
    echo "$user: window $window, $(in_root env DISPLAY="$DISPLAY" xdotool getwindowgeometry "$window" | tr '\n' ' ')"
    in_root env DISPLAY="$DISPLAY" xprop -id "$window" -notype WM_NAME WM_CLASS
    echo "icons: $(in_root env DISPLAY="$DISPLAY" xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9x ]*)' | tr '\n' ' ')"
    sleep 1
    # A look at it from outside the chroot, where ImageMagick is.
    if [ "$user" = root ] && command -v import >/dev/null; then import -window "$window" "$shot"; fi
    in_root env DISPLAY="$DISPLAY" xdotool mousemove --window "$window" 108 11 click 1
    wait "$pid" && echo "$user: closed by its cross, exit status 0"
    in_root ls -l "$home/.config/wispet/ini.ini"
}
play root
play player
if [ -e "$root/usr/games/ini.ini" ]; then echo "a table under /usr" >&2; exit 1; fi

say "apt-get remove wispet"
DEBIAN_FRONTEND=noninteractive in_root apt-get remove -y -qq wispet >/dev/null
left=0
while read -r path; do
    # Folders that other packages share stay; any file of the package, or a folder only it made, goes.
    if [ -e "$root$path" ] && ! grep -qxF "$root$path" "$root/tmp/usr-before"; then
        echo "left behind: $path"
        left=1
    fi
done <"$root/tmp/wispet-files"
find "$root/usr" -iname '*wispet*' | sed "s|^$root|found: |"
DEBIAN_FRONTEND=noninteractive in_root apt-get autoremove --purge -y -qq >/dev/null
find "$root/usr" | sort >"$root/tmp/usr-after"
echo "/usr after removing wispet and purging what it pulled in, beside /usr before:"
if diff "$root/tmp/usr-before" "$root/tmp/usr-after" >"$root/tmp/usr-diff"; then
    echo "  the same"
else
    head -n 20 "$root/tmp/usr-diff"
    left=1
fi
[ "$left" = 0 ] && echo "nothing of wispet is left in /usr"
