#!/usr/bin/env bash
# Builds the browser version of the game and serves it on this machine:
#   tools/web.sh                 build, then serve on http://localhost:8080/ (PORT=... to change)
#   tools/web.sh --build-only    build only; the site is build-web/site/
# The libraries are built once (tools/web/build_libs.sh) and kept in build-web-libs/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh emscripten fonttools brotli
export NODE_PATH=/usr/share/nodejs  # the linker's JS optimiser needs acorn
prefix=$(tools/web/build_libs.sh | tail -n 1)
build=${BUILD_DIR:-build-web}
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVARO_WEB_PREFIX="$prefix" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
[ "${1:-}" = "--build-only" ] && exit 0
port=${PORT:-8080}
echo "Serving $build/site on http://localhost:$port/ (on a phone on the same network: http://<this machine's address>:$port/)"
exec python3 tools/web/serve.py "$build/site" "$port"
