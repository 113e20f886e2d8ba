#!/usr/bin/env bash
# The full crash sweep: the game plays a session headless and is killed before every one of its
# disk writes in turn, then started again; each restart must find the store whole, keep every
# action that was written, and keep the inventory's books balanced. CTest runs the same test
# at about 20 of those points. A progress import killed before each of its writes (which CTest
# runs whole) must leave the store as before or as imported. Prints the figures at the end.
#
#   scripts/crash-sweep.sh [preset]     # default: release
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${1:-release}"
./scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target test_game_progress
RUBBLEX_CRASH_STRIDE=1 "build/$preset/tests/game/progress/test_game_progress" --gtest_filter='Crash.*:ImportKilled.*'
