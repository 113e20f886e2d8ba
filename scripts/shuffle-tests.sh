#!/usr/bin/env bash
# Runs every test program of a build with its tests in a shuffled order, once for each seed
# (default 1 2 3), several programs at a time. A test that leans on another one's leftovers
# fails here although it passes alone under CTest. Builds the debug preset first.
#
#   scripts/shuffle-tests.sh [--preset NAME] [SEED...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=debug
if [[ "${1:-}" == "--preset" ]]; then
  preset=$2
  shift 2
fi
seeds=("$@")
[[ ${#seeds[@]} -eq 0 ]] && seeds=(1 2 3)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
programs=$(find "build/$preset/tests" -type f -executable -name 'test_*' | sort)
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
failed=0
for seed in "${seeds[@]}"; do
  # One seed at a time: a few tests start the real program, which locks its data folder.
  if ! printf '%s\n' $programs | xargs -P "$(nproc)" -I{} sh -c \
      '"$1" --gtest_shuffle --gtest_random_seed="$2" >"$3/$(basename "$1").$2" 2>&1 ||
       { echo "shuffled (seed $2): $1 failed"; grep -a "FAILED\|rubblex:" "$3/$(basename "$1").$2" | head -5; exit 1; }' \
      _ {} "$seed" "$log"; then
    failed=1
  fi
  echo "shuffled tests, seed $seed: $([[ $failed -eq 0 ]] && echo passed || echo FAILED)"
done
exit $failed
