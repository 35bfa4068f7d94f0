#!/usr/bin/env bash
# The browser build's part of CI: builds the libraries (once; kept in
# build-web-libs/), the game, and plays it in Debian's headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh emscripten chromium
if ! command -v npm >/dev/null; then tools/deps.sh nodejs npm; fi
time tools/web/build_libs.sh
time tools/web.sh --build-only
cd tools/web/test
npm ci --no-audit --no-fund --loglevel=error
time node browser_test.js ../../../"${BUILD_DIR:-build-web}"/site
