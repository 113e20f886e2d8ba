#!/usr/bin/env bash
# The soak: the game plays LEVELS levels in one headless run from a generated journal (blows on
# the cube, a pick, "Next"), once without and once with a screenshot (so every frame is drawn
# offscreen), and reports its memory early in the run and at its end. Aim: growth under 5 %.
#
#   scripts/soak.sh [levels] [preset]     # default: 500 levels, release build
#
# The journal goes from level to level through "Next" as the level hand-over did before the
# world map scene; with the map between levels it plays one level, and the script says so and
# fails (the journal still has to learn to walk the map).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
levels="${1:-500}"
preset="${2:-release}"
./scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target rubblex
exe="build/$preset/src/rubblex"
work="$(mktemp -d "${TMPDIR:-/tmp}/rubblex-soak.XXXXXX")"
trap 'rm -rf "$work"' EXIT

period=6  # seconds of play a level: blows, a pick, its outcome, "Next"
# Taps at the tutorials' "Got it!" (the first level shows two; elsewhere the taps are blows),
# six blows on the cube, a pick that goes round the three pictures, then "Next".
awk -v levels="$levels" -v period="$period" 'BEGIN {
  for (l = 0; l < levels; ++l) {
    s = l * period
    printf "%.2f down 270 353\n%.2f up 270 353\n", s + 0.5, s + 0.54
    for (i = 0; i < 6; ++i) {
      t = s + 0.7 + 0.1 * i; x = 200 + 25 * i; y = 420 + 20 * i
      printf "%.2f down %d %d\n%.2f up %d %d\n", t, x, y, t + 0.04, x, y
    }
    printf "%.2f down 270 353\n%.2f up 270 353\n", s + 2.4, s + 2.44
    x = 105 + 170 * (l % 3)
    printf "%.2f down %d 115\n%.2f up %d 115\n", s + 2.8, x, s + 2.84, x
    printf "%.2f down 270 85\n%.2f up 270 85\n", s + 5.6, s + 5.64
  }
}' >"$work/soak.journal"
frames=$((levels * period * 60 + 60))

# Runs the game and samples its resident memory five times a second; prints "start middle end
# peak samples" in KB: "start" a tenth into the run (the first levels played; caches of the
# world's pictures and matrices still fill up to about the first sixty levels), "middle" halfway.
soak() {
  local data="$1"; shift
  "$exe" --headless --seed 11 --frames "$frames" --input "$work/soak.journal" --data-dir "$data" "$@" \
    >"$data.out" 2>&1 &
  local pid=$! samples=()
  while kill -0 "$pid" 2>/dev/null; do
    rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
    [[ -n "$rss" ]] && samples+=("$rss")
    sleep 0.2
  done
  wait "$pid" || { cat "$data.out" >&2; echo "soak: the game failed" >&2; exit 1; }
  local n=${#samples[@]}
  local first=$((n / 10))
  local peak=0
  for s in "${samples[@]}"; do ((s > peak)) && peak=$s; done
  echo "${samples[$first]} ${samples[$((n / 2))]} ${samples[$((n - 1))]} $peak $n"
}

report() {
  local what="$1" data="$2" first middle last peak n
  read -r first middle last peak n <<<"$3"
  local played
  played="$(sqlite3 "$data/prefs.db" "SELECT coalesce(sum(value),0) FROM prefs WHERE key IN
      ('statistics/levelsclear','statistics/levelsfailed')")"
  awk -v w="$what" -v f="$first" -v m="$middle" -v l="$last" -v p="$peak" -v n="$n" -v played="$played" 'BEGIN {
    printf "soak %s: %d levels played in %.0f s; memory %.1f MB at the start, %.1f MB halfway, %.1f MB at the end (%+.1f %% from the start, %+.1f %% from halfway), peak %.1f MB\n",
      w, played, n / 5, f / 1024, m / 1024, l / 1024, (l - f) * 100 / f, (l - m) * 100 / m, p / 1024 }'
  if ((played < levels)); then
    echo "soak: only $played of $levels levels were played: the journal is out of step with the game" >&2
    status=1
  fi
}

status=0
# Both runs at once, each sampled on its own.
soak "$work/plain" >"$work/plain.mem" &
plain=$!
soak "$work/shot" --screenshot "$work/last.png" >"$work/shot.mem" &
shot=$!
wait "$plain"
wait "$shot"
report "without pictures" "$work/plain" "$(cat "$work/plain.mem")"
report "with a screenshot" "$work/shot" "$(cat "$work/shot.mem")"
for run in plain shot; do
  if [[ -s "$work/$run.out" ]]; then
    echo "soak: what the $run run said:"
    tail -5 "$work/$run.out"
  fi
done
exit "$status"
