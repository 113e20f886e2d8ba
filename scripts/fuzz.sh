#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target in turn, either for a while each
# (--seconds S, what CI does) or for a number of executions each (--runs N). Each target keeps
# its corpus in build/fuzz/corpus/<target>, so later runs start where earlier ones stopped.
# Prints one line per target with the executions it made; stops at the first target that fails.
#
#   scripts/fuzz.sh --seconds 10                   # CI
#   scripts/fuzz.sh --runs 10000000 --parallel     # the long run, every target at once
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
limit=(-max_total_time=10)
parallel=0
while (($#)); do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --parallel) parallel=1; shift ;;
    *) echo "usage: $0 [--seconds S | --runs N] [--parallel]" >&2; exit 2 ;;
  esac
done
./scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mapfile -t targets < <(find build/fuzz/fuzz -type f -executable -name 'fuzz_*' | sort)
if ((${#targets[@]} == 0)); then
  echo "fuzz: no targets were built" >&2
  exit 1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Runs one target; prints its line, or its log's end and fails.
run_target() {
  local target="$1" name corpus source_dir log runs secs
  name="$(basename "$target")"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  local dict=()
  source_dir="$(dirname "fuzz/${target#build/fuzz/fuzz/}")"
  for d in "$source_dir"/*.dict; do
    [[ -f "$d" && "$(basename "$d" .dict)" == "${name#fuzz_}" ]] && dict=(-dict="$d")
  done
  log="build/fuzz/$name.log"
  if ! "$target" "${limit[@]}" "${dict[@]}" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "fuzz: $name failed (log: $log)" >&2
    return 1
  fi
  runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')"
  secs="$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' || echo '?')"
  echo "fuzz: $name: $runs executions in ${secs} s, corpus $(find "$corpus" -type f | wc -l) inputs"
}

if ((parallel)); then
  pids=()
  for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  exit "$failed"
fi
for target in "${targets[@]}"; do
  run_target "$target"
done
