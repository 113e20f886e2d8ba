#!/usr/bin/env bash
# Sets up the machine, builds the game in release mode and starts it. Extra arguments go to the
# game (for example --headless --frames 60).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rubblex
exec ./build/release/src/rubblex "$@"
