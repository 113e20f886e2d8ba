#!/usr/bin/env bash
# The crash sweep: the game is killed before every one of its disk writes in turn, then started
# again, in each of its scenarios: a level played and cleared (blows, hammer swaps, coins), a
# level that fails, two purchases in the shop, the daily ball machine and a walk on the world
# map. Each restart must find the store whole, keep every action that was written, and keep the
# books balanced; the scenarios also count the transactions whose commit was written before the
# kill and find exactly those in the store (none lost, none partial). A progress import killed
# before each of its writes must leave the store as before or as imported. CTest runs the same
# tests at about 20 (8 a scenario) of those points. Prints the figures at the end.
#
#   scripts/crash-sweep.sh [preset] [--stride N]   # default: release, every write
#
# CI runs the short form on its debug build: scripts/crash-sweep.sh debug --stride 3.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=release
stride=1
while (($#)); do
  case "$1" in
    --stride) stride="$2"; shift 2 ;;
    *) preset="$1"; shift ;;
  esac
done
./scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target test_game_progress
out="$(mktemp "${TMPDIR:-/tmp}/rubblex-crash-sweep.XXXXXX")"
trap 'rm -f "$out"' EXIT
status=0
RUBBLEX_CRASH_STRIDE="$stride" "build/$preset/tests/game/progress/test_game_progress" \
  --gtest_filter='Crash.*:CrashScenarios.*:ImportKilled.*' >"$out" 2>&1 || status=$?
grep -E '^\[  (FAILED|PASSED) |Failure|^(crash sweep|import killed)' "$out" || true
if ((status != 0)); then
  grep -B2 -A12 'Failure' "$out" | head -80 >&2
  echo "crash sweep: failed" >&2
fi
exit "$status"
