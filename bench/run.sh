#!/usr/bin/env bash
# Runs the benchmarks of an already built tree: bench/run.sh BUILD_DIR
# Prints Google Benchmark's table with budgets, then start-up time, memory
# and idle CPU of the game beside a bare Qt window, under a private Xvfb.
set -euo pipefail
build=$1

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/wispet-bench" --benchmark_color=false

for d in $(seq 150 190); do [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] || break; done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=":$d" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo
echo "start-up to the first mapped window, memory and idle CPU (median of 7 runs each):"
"$build/bench/bench-startup" 7 5 "$build/wispet" "$build/bench/bench-bare-window" \
    "$build/bench/bench-bare-window-sound" | tee /tmp/wispet-startup.txt
awk '
    /bench-bare-window-sound/ { smap = $3; srss = $5; scpu = $7; next }
    /bench-bare-window/ { bmap = $3; brss = $5; bcpu = $7; next }
    { gmap = $3; grss = $5; gcpu = $7 }
    END {
        printf "\n%-26s %9s %9s %7s %12s %7s  %s\n", "measure", "game", "bare Qt", "ratio", "+SDL, font", "ratio", "target"
        printf "%-26s %7.1fms %7.1fms %7.3f %10.1fms %7.3f  %s\n", "start-up to first frame", gmap, bmap, gmap / bmap, smap, gmap / smap, "ratio at most 1.10"
        printf "%-26s %6.1fMiB %6.1fMiB %7.3f %9.1fMiB %7.3f  %s\n", "resident memory", grss, brss, grss / brss, srss, grss / srss, "ratio at most 1.10"
        printf "%-26s %8.3f%% %8.3f%% %7s %11.3f%% %7s  %s\n", "idle CPU, ready state", gcpu, bcpu, "", scpu, "", "under 0.1 % of a core"
    }' /tmp/wispet-startup.txt
