#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang and runs it: tools/fuzz/run.sh [SECONDS]
# Starts from the committed corpus; new inputs go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
mkdir -p build-fuzz
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
    records/settings/inifile.cpp records/settings/settings_file.cpp tools/fuzz/inifile_fuzz.cpp -o build-fuzz/inifile_fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
./build-fuzz/inifile_fuzz -max_total_time="$seconds" -timeout=10 -artifact_prefix=build-fuzz/ \
    "$scratch" tools/fuzz/corpus
