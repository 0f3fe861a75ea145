#!/usr/bin/env bash
# Builds the fuzzers with clang and runs them: tools/fuzz/run.sh [SECONDS]
# The settings file, the recordings and the recordings' codes share the time,
# a third each. Each starts from its committed corpus (the codes from the
# recordings'); new inputs go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
third=$(((seconds + 2) / 3))
mkdir -p build-fuzz
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
clang++ "${flags[@]}" records/settings/inifile.cpp records/settings/settings_file.cpp \
    records/settings/bindings_file.cpp \
    tools/fuzz/inifile_fuzz.cpp -o build-fuzz/inifile_fuzz
clang++ "${flags[@]}" game/*.cpp tools/fuzz/replay_fuzz.cpp -o build-fuzz/replay_fuzz
clang++ "${flags[@]}" game/*.cpp records/recordings/share_code.cpp tools/fuzz/share_code_fuzz.cpp \
    -lz -o build-fuzz/share_code_fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/ini" "$scratch/replays" "$scratch/codes"
./build-fuzz/inifile_fuzz -max_total_time="$third" -timeout=10 -artifact_prefix=build-fuzz/ \
    "$scratch/ini" tools/fuzz/corpus
./build-fuzz/replay_fuzz -max_total_time="$third" -timeout=10 -max_len=65536 \
    -artifact_prefix=build-fuzz/ "$scratch/replays" tools/fuzz/replays
./build-fuzz/share_code_fuzz -max_total_time="$third" -timeout=10 -max_len=65536 \
    -artifact_prefix=build-fuzz/ "$scratch/codes" tools/fuzz/replays
