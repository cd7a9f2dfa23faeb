#!/usr/bin/env bash
# Installs what the build and the tests need, then builds and runs every test: the optimised
# build with the end-to-end tests in a virtual X server, the sanitizer builds, and a short
# fuzzing run on top of the seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test

for preset in release asan tsan; do
    echo "=== $preset"
    cmake --preset "$preset" -DDK_BUILD_TESTS=ON > /dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done

echo "=== fuzz (replays the seeds, then fuzzes for a minute)"
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/fuzz/fuzz/play_fuzz -max_total_time=60 -rss_limit_mb=4096 -artifact_prefix="$work/" "$work" fuzz/corpus
