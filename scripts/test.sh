#!/usr/bin/env bash
# Sets up the machine, builds everything in debug mode and runs every test through CTest.
# With --asan the same suite runs in the address + undefined-behaviour sanitizer build.
# The web build comes first (scripts/web.sh --build-only), so CTest's browser test plays it;
# the debug run then also runs the engine's and the game's unit tests built for the web, under
# node (the web-tests preset).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=debug
if [[ "${1:-}" == "--asan" ]]; then
  preset=asan
fi
./scripts/setup.sh
./scripts/web.sh --build-only
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
if [[ "$preset" == debug ]]; then
  cmake --preset web-tests -DRUBBLEX_WEB_PREFIX="${RUBBLEX_WEB_CACHE:-$HOME/.cache/rubblex-web}/prefix" >/dev/null
  cmake --build --preset web-tests
  ctest --preset web-tests
fi
