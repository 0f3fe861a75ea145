#!/usr/bin/env bash
# Sets up a Debian 12 machine for Wispet, builds it, then plays or tests it.
#
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the whole test suite
#   ./build.sh bench  install what is missing, build, run the benchmarks
#   ./build.sh package  install what is missing, build in Release, make the
#                     Debian package wispet_<version>_<arch>.deb with cpack and
#                     check it with lintian, desktop-file-validate and appstreamcli
#
# Environment: BUILD_DIR (default build), WISPET_SANITIZE=1 for an
# AddressSanitizer + UndefinedBehaviorSanitizer build, WISPET_SANITIZE=thread
# for a ThreadSanitizer build, WISPET_WERROR=1 to make warnings errors,
# WISPET_BUILD_ONLY=1 to install and build what the mode needs, and run nothing.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case $mode in run | test | bench | package) ;; *)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac

# What the game needs to build and run.
# SDL and libpulse are loaded once the window is up: only their headers are
# needed to build, the libraries themselves (libsdl2-2.0-0, libpulse0) to play.
# Qt Linguist's tools compile the game's translations; Qt's own translations
# (qt6-translations-l10n) put the toolkit's buttons and the command line's
# help in the player's language, which the tests look at too. zlib packs a
# recording into a code of one line, giflib writes the animated pictures.
packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsdl2-dev libpulse-dev fonts-ipafont-gothic zlib1g-dev libgif-dev)
# What the tests, the fuzzer and the benchmarks need besides; the desktop's
# database of file types and its opener, with GNOME's tools that read it;
# setxkbmap (x11-xkb-utils) for a French keyboard on a test's X server.
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev libbenchmark-dev clang-format
    xvfb xdotool xclip imagemagick x11-utils x11-xserver-utils x11-xkb-utils openbox pulseaudio
    pulseaudio-utils weston xwayland qt6-wayland shared-mime-info desktop-file-utils xdg-utils
    libglib2.0-bin)
[ "$mode" = bench ] && packages+=(libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev xvfb x11-utils
    pulseaudio pulseaudio-utils weston qt6-wayland xdotool)
# What making and checking the package needs besides; shared-mime-info
# checks the file type it installs.
[ "$mode" = package ] && packages+=(dpkg-dev file lintian desktop-file-utils appstream
    shared-mime-info)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    # Waits for another installation that holds the package lock, rather than fail.
    apt=(apt-get -o DPkg::Lock::Timeout=600)
    $sudo "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive $sudo "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${BUILD_DIR:-build}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
if [ "$mode" = bench ]; then
    build=${BUILD_DIR:-build-bench}
    flags=(-DCMAKE_BUILD_TYPE=Release -DWISPET_BENCH=ON)
    targets=(--target benchmarks)
fi
if [ "$mode" = package ]; then
    build=${BUILD_DIR:-build-package}
    # Only what the package holds is built, the tests and tools are not.
    flags=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
    targets=(--target wispet wispet-desktop)
    # Built with Debian's hardening flags, as Debian's own packages are.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
    export CXXFLAGS LDFLAGS
fi
# The sanitizer builds keep assertions on, so every grid access is checked too.
[ "${WISPET_SANITIZE:-0}" = 1 ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DWISPET_SANITIZE=ON)
# ThreadSanitizer asks for some optimisation, or it is slow.
[ "${WISPET_SANITIZE:-0}" = thread ] &&
    flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DWISPET_SANITIZE=thread)
[ "${WISPET_WERROR:-0}" = 1 ] && flags+=(-DWISPET_WERROR=ON)
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
[ "${WISPET_BUILD_ONLY:-0}" = 1 ] && exit 0

if [ "$mode" = run ]; then
    exec "$build/wispet"
fi
if [ "$mode" = bench ]; then
    exec bench/run.sh "$build"
fi
if [ "$mode" = package ]; then
    rm -f "$build"/wispet_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    exec app/desktop/check_package.sh "$build"/wispet_*.deb
fi
cd "$build"
# Two tests more than processors: the tests that start servers count as two
# processors each, and mostly wait on their servers, so that on a machine of
# few processors two of them can wait side by side.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(($(nproc) + 2))"
