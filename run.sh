#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh run
cmake --preset release -DDK_BUILD_TESTS=OFF > /dev/null
cmake --build --preset release --target dunmarrow-keep
exec build/release/dunmarrow-keep
