#!/usr/bin/env bash
# Installs what the build and the tests need, then builds and runs every test: the optimised
# build with the end-to-end tests in a virtual X server, then the sanitizer builds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test

for preset in release asan tsan; do
    echo "=== $preset"
    cmake --preset "$preset" -DDK_BUILD_TESTS=ON > /dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
