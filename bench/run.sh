#!/usr/bin/env bash
# Runs the benchmarks of an already built tree: bench/run.sh BUILD_DIR
# Prints Google Benchmark's table with budgets. Then, under a private Xvfb,
# once on SDL's dummy driver and once on a private PulseAudio server with a
# null sink: start-up to the first frame drawn in the window, resident memory before and
# after the controller support starts, idle CPU in the ready and game-over
# states, the wakeups of the window's thread, of the sound thread and of all
# threads in the ready state and while a game is paused, of the game beside a
# bare Qt window; in play, with the menu, the list of controls and the name
# dialog open, and watching a recording at 1x and at 8x; the memory
# (resident, proportional, private);
# the time from the cross to the window gone and to the end of the process;
# the same states once more under a Wayland compositor (weston, nested in
# the Xvfb, drawing without a GPU), on both sound paths;
# the wakeups of every thread in the ready state, in play, paused and
# minimised, with and without a virtual controller, and the time from its
# button to the game's response, on both sound paths; and the cue latencies
# measured on the server's monitor, through libpulse and through SDL's
# PulseAudio driver.
#   BENCH_BEFORE=OTHER_BUILD_DIR  adds that build's game as a column (and
#                                 its bench-cues, if it has one)
#   BENCH_RUNS (default 7), BENCH_IDLE_SECONDS (default 4)
set -euo pipefail
build=$(realpath "$1")
before=${BENCH_BEFORE:+$(realpath "$BENCH_BEFORE")}
runs=${BENCH_RUNS:-7}
idle=${BENCH_IDLE_SECONDS:-4}

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/wispet-bench" --benchmark_color=false

scratch=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait; rm -rf "$scratch"' EXIT

# The X server picks a free display itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$scratch/display")" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

# A PulseAudio server of our own, playing into a null sink "out".
mkdir -p -m 700 "$scratch/pulse/run" "$scratch/pulse/home"
XDG_RUNTIME_DIR="$scratch/pulse/run" HOME="$scratch/pulse/home" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr --log-level=error \
    -L "module-null-sink sink_name=out" \
    -L "module-native-protocol-unix socket=$scratch/pulse/native auth-anonymous=1" &
pids+=($!)
server="unix:$scratch/pulse/native"
for _ in $(seq 100); do PULSE_SERVER=$server pactl info >/dev/null 2>&1 && break; sleep 0.05; done
# Idle, the null sink runs two seconds ahead, and a new stream is heard only
# once that has been played out; a recorder on its monitor holds it at a
# desktop's latency, as a sound card's sink would be.
PULSE_SERVER=$server parec -d out.monitor --latency-msec=20 >/dev/null &
pids+=($!)
for _ in $(seq 100); do
    latency=$(PULSE_SERVER=$server pactl list sinks | sed -n 's/.*Latency: \([0-9]*\) usec.*/\1/p')
    [ "${latency:-9999999}" -lt 100000 ] && break
    sleep 0.1
done

# Each game from a folder of its own: its settings file is made and removed there.
mkdir "$scratch/after" && cp "$build/wispet" "$scratch/after/"
programs=("+$scratch/after/wispet")
if [ -n "$before" ]; then
    mkdir "$scratch/before" && cp "$before/wispet" "$scratch/before/"
    programs+=("+$scratch/before/wispet")
fi
programs+=("$build/bench/bench-bare-window" "$build/bench/bench-bare-window-sound")

table() {
    # The memory and idle goals are the real server's: on SDL's dummy driver
    # SDL's libraries and its device thread, which the player asked for, count too.
    awk -v before="${before:+1}" -v server="$2" '
        { name[NR] = $1; for (i = 2; i < NF; i += 2) v[NR, $i] = $(i + 1) }
        END {
            bare = before ? 3 : 2; sdl = bare + 1
            printf "%-30s %10s", "measure", "game"
            if (before) printf " %10s", "before"
            printf " %10s %10s %7s  %s\n", "bare Qt", "bare+SDL", "game/bare", "goal"
            row("exec to first frame", "frame_ms", "%8.1fms", 1, "at most 1.10 x bare")
            row("  the fastest of the runs", "frame_min_ms", "%8.1fms", 1, "")
            row("  exec to the window mapped", "map_ms", "%8.1fms", 1, "")
            real = server == "pulse" ? "" : " (on the real server)"
            row("resident memory, at 0.5 s", "rss_before_mib", "%7.1fMiB", 1, "at most 1.15 x bare" real)
            row("  proportional, at 0.5 s", "pss_before_mib", "%7.1fMiB", 1, "")
            row("  private, at 0.5 s", "private_before_mib", "%7.1fMiB", 1, "")
            row("  at 2 s, controllers started", "rss_mib", "%7.1fMiB", 1, "what SDL adds for the controllers")
            row("  proportional, at 2 s", "pss_mib", "%7.1fMiB", 1, "")
            row("  private, at 2 s", "private_mib", "%7.1fMiB", 1, "")
            row("idle CPU, ready state", "ready_cpu", "%9.3f%%", 0, "at most 0.1 % of a core" real)
            row("idle CPU, game over", "over_cpu", "%9.3f%%", 0, "at most 0.1 % of a core" real)
            row("UI thread wakeups/s, ready", "ready_ui_wakeups", "%10.1f", 0, "its 10 ticks, no controller")
            row("UI thread wakeups/s, over", "over_ui_wakeups", "%10.1f", 0, "its 10 ticks, no controller")
            row("sound thread wakeups/s, ready", "ready_wakeups", "%10.1f", 0, "none while silent" real)
            row("sound thread wakeups/s, over", "over_wakeups", "%10.1f", 0, "none while silent" real)
            row("wakeups/s, all threads, ready", "ready_all_wakeups", "%10.1f", 0, "10, the tick" real)
            row("UI thread wakeups/s, in play", "play_ui_wakeups", "%10.1f", 0, "its 10 ticks")
            row("sound thread wakeups/s, in play", "play_wakeups", "%10.1f", 0, "none while silent")
            row("wakeups/s, all threads, in play", "play_all_wakeups", "%10.1f", 0, "at most 20: the tick, its drawing")
            row("CPU, in play", "play_cpu", "%9.3f%%", 0, "")
            row("idle CPU, paused", "paused_cpu", "%9.3f%%", 0, "none" real)
            row("UI thread wakeups/s, paused", "paused_ui_wakeups", "%10.1f", 0, "none without a controller")
            row("wakeups/s, all threads, paused", "paused_all_wakeups", "%10.1f", 0, "none, whatever the sound")
            row("wakeups/s, all threads, menu", "menu_all_wakeups", "%10.1f", 0, "none: it holds the game")
            row("wakeups/s, all threads, box", "box_all_wakeups", "%10.1f", 0, "none: it pauses the game")
            row("wakeups/s, all, name dialog", "dialog_all_wakeups", "%10.1f", 0, "at most 14: the tick, the cursor, its drawing")
            row("CPU, name dialog", "dialog_cpu", "%9.3f%%", 0, "")
            row("wakeups/s, all, watching 1x", "watch_all_wakeups", "%10.1f", 0, "its ticks and their cues")
            row("CPU, watching 1x", "watch_cpu", "%9.3f%%", 0, "")
            row("wakeups/s, all, watching 8x", "fast_all_wakeups", "%10.1f", 0, "")
            row("CPU, watching 8x", "fast_cpu", "%9.3f%%", 0, "at most 2 % of a core")
            row("cross clicked to window gone", "cross_gone_ms", "%8.1fms", 0, "its 120 ms pause and the save")
            row("window gone to process ended", "gone_end_ms", "%8.1fms", 0, "at most 300 ms")
        }
        function cell(r, key, fmt) {
            if (v[r, key] == "" || v[r, key] < 0) return sprintf("%10s", "-")
            return sprintf(fmt, v[r, key])
        }
        function row(what, key, fmt, ratio, goal) {
            printf "%-30s %s", what, cell(1, key, fmt)
            if (before) printf " %s", cell(2, key, fmt)
            printf " %s %s", cell(bare, key, fmt), cell(sdl, key, fmt)
            if (ratio && v[bare, key] > 0) printf " %9.3f", v[1, key] / v[bare, key]; else printf " %9s", ""
            printf "  %s\n", goal
        }' "$1"
}

# The environment of a sound path, dummy or pulse, into `env`.
sound_env() {
    if [ "$1" = dummy ]; then
        env=(env -u PULSE_SERVER SDL_AUDIODRIVER=dummy)
    else
        env=(env -u SDL_AUDIODRIVER PULSE_SERVER="$server")
    fi
}
# bench/PROGRAM ARGS of this build and of the one before, where it has one, in `env`.
each_tree() {
    local program=$1
    shift
    for tree in "$build" ${before:+"$before"}; do
        [ -x "$tree/bench/$program" ] || continue
        echo "$([ "$tree" = "$build" ] && echo game || echo before):"
        "${env[@]}" "$tree/bench/$program" "$@"
    done
}

# The recording the game is watched with: the bot's two minutes of play.
"$build/bench/bench-watch-recording" "$scratch/watch.replay"
export BENCH_RECORDING=$scratch/watch.replay

# A Wayland compositor of our own, one window in the Xvfb: the keys pressed
# there reach the client that has its keyboard.
weston --no-config --backend=x11-backend.so --use-pixman --width=1024 --height=900 \
    --socket=wispet-bench --idle-time=0 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wispet-bench" ] && break; sleep 0.05; done
weston_window=""
for _ in $(seq 100); do
    weston_window=$(xdotool search --class "Weston Compositor" 2>/dev/null | head -n 1) && [ -n "$weston_window" ] && break
    sleep 0.05
done
sleep 1

for system in x11 wayland; do
    for sound in dummy pulse; do
        echo
        if [ $sound = dummy ]; then
            echo "== $system, SDL's dummy driver (SDL_AUDIODRIVER=dummy): median of $runs interleaved runs =="
        else
            echo "== $system, a private PulseAudio server with a null sink: median of $runs interleaved runs =="
        fi
        sound_env $sound
        if [ $system = wayland ]; then
            [ -n "$weston_window" ] || { echo "weston did not start"; continue; }
            env+=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wispet-bench XDG_SESSION_TYPE=wayland
                BENCH_WAYLAND_WINDOW="$weston_window")
        fi
        "${env[@]}" "$build/bench/bench-startup" "$runs" "$idle" "${programs[@]}" >"$scratch/$system-$sound.txt"
        table "$scratch/$system-$sound.txt" $sound
    done
done

for sound in dummy pulse; do
    echo
    if [ $sound = dummy ]; then
        echo "== game controllers: SDL's virtual ones, in the game's own process; SDL's dummy driver =="
    else
        echo "== game controllers: SDL's virtual ones, in the game's own process; PulseAudio =="
    fi
    sound_env $sound
    each_tree bench-pads "$idle"
done

for driver in "" pulseaudio; do
    echo
    if [ -z "$driver" ]; then
        echo "== cue latencies on the private PulseAudio server, from the server's monitor =="
        sound_env pulse
    else
        echo "== the same through SDL's PulseAudio driver (SDL_AUDIODRIVER=pulseaudio) =="
        env=(env SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="$server")
    fi
    each_tree bench-cues
done
