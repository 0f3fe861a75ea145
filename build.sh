#!/usr/bin/env bash
# Sets up a Debian 12 machine for Wispet, builds it, then plays or tests it.
#
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the whole test suite
#   ./build.sh bench  install what is missing, build, run the benchmarks
#
# Environment: BUILD_DIR (default build), WISPET_SANITIZE=1 for an
# AddressSanitizer + UndefinedBehaviorSanitizer build, WISPET_WERROR=1 to
# make warnings errors.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case $mode in run | test | bench) ;; *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac

# What the game needs to build and run.
# SDL and libpulse are loaded once the window is up: only their headers are
# needed to build, the libraries themselves (libsdl2-2.0-0, libpulse0) to play.
packages=(cmake g++ make qt6-base-dev libsdl2-dev libpulse-dev fonts-ipafont-gothic)
# What the tests, the fuzzer and the benchmarks need besides.
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev libbenchmark-dev clang-format
    xvfb xdotool imagemagick x11-utils pulseaudio pulseaudio-utils)
[ "$mode" = bench ] && packages+=(libbenchmark-dev libx11-dev libxtst-dev xvfb x11-utils
    pulseaudio pulseaudio-utils)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${BUILD_DIR:-build}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$mode" = bench ]; then
    build=${BUILD_DIR:-build-bench}
    flags=(-DCMAKE_BUILD_TYPE=Release -DWISPET_BENCH=ON)
fi
# The sanitizer build keeps assertions on, so every grid access is checked too.
[ "${WISPET_SANITIZE:-0}" = 1 ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DWISPET_SANITIZE=ON)
[ "${WISPET_WERROR:-0}" = 1 ] && flags+=(-DWISPET_WERROR=ON)
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ "$mode" = run ]; then
    exec "$build/wispet"
fi
if [ "$mode" = bench ]; then
    exec bench/run.sh "$build"
fi
cd "$build"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)"
