#!/usr/bin/env bash
# Builds Kelvaro and starts it; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} > /dev/null
cmake --build build --target kelvaro
exec build/kelvaro "$@"
