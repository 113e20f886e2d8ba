#!/usr/bin/env bash
# The soak: the game plays LEVELS levels in one headless run from a generated journal, the way a
# player does: the consent, the intro, then on the world map a tap on the next level to play,
# its play button, blows on the cube, a pick, "Next" back to the map, and so on. It runs once
# without and once with a screenshot (so every frame is drawn offscreen), samples the game's
# memory five times a second and reports it early in the run, halfway and at the end. Aim:
# growth under 2 %. Part of what the run with pictures grows is the world map's: each level
# cleared on the way shows its treasure there, drawn from meshes of its own (about 1.3 MB in the
# game and the driver); SOAK_FIRST_PICK_EVERY=100000 (always the middle picture) keeps the map as
# it is once a middle picture is wrong, so the figures show the rest alone.
#
#   scripts/soak.sh [levels] [preset]     # default: 500 levels, release build
#
# The journal does not know what each pick brings (the pictures are shuffled), so it is made of
# named taps that are left out when their object does not show ("tap?"): every round of
# PERIOD seconds taps whatever each screen of a level's round would need, and a round that
# fell behind simply catches up in the next one. A world with every level clear is left
# through its final gate, and the universe's new world (under its star) is entered. Most picks
# are the middle picture, the first one every SOAK_FIRST_PICK_EVERY-th round (default 12), so
# the map moves on now and then (new levels, their treasures) and a level that failed is
# played again, as a player would; with the default the first world is never finished
# (SOAK_FIRST_PICK_EVERY=2 walks through three worlds in 500 levels). A wrong pick costs a whole
# hammer, so the store starts with a large stock of hammers. Each run stops (SIGTERM, a normal
# quit) once the store counts LEVELS levels played.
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

period=12
rounds=$((levels + levels / 10 + 10))  # the consent and the intro take two; some rounds catch up
awk -v rounds="$rounds" -v period="$period" -v every="${SOAK_FIRST_PICK_EVERY:-12}" '
function tap(t, path) { printf "%.2f tap? %s\n", s + t, path }
BEGIN {
  for (r = 0; r < rounds; ++r) {
    s = r * period
    # The first rounds: the consent, the intro, the map tutorial.
    tap(0.0, "Canvas/PanelChooseAds/AcceptPersonalized")
    tap(0.1, "CommonUi/StartPanel/Play")
    tap(0.2, "CommonUi/TutorialLayer/TutorialMove/Ok")
    # The map: a pan to the right (the final gate stands beyond the edge of the screen while
    # the figure is on the last level), the first level that can be played (it sparkles), then
    # its panel (once it shows, a second tap on the level could land on the buttons of the
    # panel). With every level clear, the final gate instead, and in the universe the new world
    # (under its star) and its panel.
    printf "%.2f down 300 750\n%.2f move 250 750\n%.2f move 200 750\n%.2f up 150 750\n",
      s + 0.3, s + 0.5, s + 0.7, s + 1.0
    tap(1.1, "LevelMarker/Select")
    tap(1.2, "Map/Finish/Gate")
    tap(3.0, "CommonUi/WorldPlayLevel/Play")
    tap(3.5, "CommonUi/WorldPlayLevel/Play")
    tap(5.8, "NewWorldAvailable")
    tap(7.0, "NewWorldAvailable")
    tap(9.5, "CommonUi/UniversePlayWorld/Play")
    tap(11.5, "CommonUi/UniversePlayWorld/Play")
    # The level: six blows on the cube, a pick, "Next" once the outcome has played out.
    tap(4.8, "CommonUi/TutorialLayer/TutorialBreak/Ok")
    for (i = 0; i < 6; ++i) tap(5.0 + 0.1 * i, "voxelContainer/Voxel")
    pick = r % every == every - 1 ? "CommonUi/SolutionsPanel/Solutions/SolutionButton" : "CommonUi/SolutionsPanel"
    tap(6.8, "CommonUi/TutorialLayer/TutorialSelectSolution/Ok")
    tap(7.1, pick)
    tap(8.0, pick)
    tap(10.0, "CommonUi/LevelCompletePanel/NextButton")
    tap(11.0, "CommonUi/LevelCompletePanel/NextButton")
  }
}' | sort -s -n -k1,1 >"$work/soak.journal"  # each screen's taps in time order
frames=$((rounds * period * 60))

played() {
  sqlite3 "$1/prefs.db" "SELECT coalesce(sum(value),0) FROM prefs WHERE key IN
      ('statistics/levelsclear','statistics/levelsfailed')" 2>/dev/null || echo 0
}

# Runs the game on a store with many hammers and samples its resident memory five times a
# second into "$data.samples" (KB, with the levels played so far); stops it once `levels`
# levels are played.
soak() {
  local data="$1"; shift
  "$exe" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1
  sqlite3 "$data/prefs.db" "INSERT OR REPLACE INTO prefs VALUES('inventory/numhammers', 0, 100000)"
  local started=$SECONDS
  "$exe" --headless --seed 11 --frames "$frames" --input "$work/soak.journal" --data-dir "$data" "$@" \
    >"$data.out" 2>&1 &
  local pid=$! n=0 count=0
  : >"$data.samples"
  while kill -0 "$pid" 2>/dev/null; do
    rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
    if ((n % 5 == 0)); then
      count="$(played "$data")"
      ((count >= levels)) && kill -TERM "$pid" 2>/dev/null && break  # no samples of the shutdown
    fi
    [[ -n "$rss" ]] && echo "$rss $count" >>"$data.samples"
    n=$((n + 1))
    sleep 0.2
  done
  wait "$pid" || { cat "$data.out" >&2; echo "soak: the game failed" >&2; exit 1; }
  echo $((SECONDS - started)) >"$data.seconds"
}

# "start" is where a tenth of the levels are played (the caches of the world's pictures and
# matrices fill over the first levels), "halfway" where half are, "the end" the last levels.
# Each is the most memory over a stretch of a fiftieth of the levels (at least one): the game
# gives large blocks back when a scene lets go of them, so single samples land anywhere
# between a level's low and its high.
report() {
  local what="$1" data="$2"
  local count
  count="$(played "$data")"
  awk -v w="$what" -v levels="$levels" -v played="$count" -v secs="$(cat "$data.seconds")" '
    function most(from, to,   i, top) {
      for (i = 1; i <= NR; ++i) if (at[i] >= from && at[i] < to && rss[i] > top) top = rss[i]
      return top
    }
    { rss[NR] = $1; at[NR] = $2; if ($1 > peak) peak = $1; if ($2 > last) last = $2 }
    END {
      stretch = levels >= 50 ? int(levels / 50) : 1
      f = most(levels / 10, levels / 10 + stretch)
      m = most(levels / 2, levels / 2 + stretch)
      l = most(last - stretch, last + 1)
      if (!f) f = rss[int(NR / 10) + 1]
      if (!m) m = rss[int(NR / 2) + 1]
      if (!l) l = rss[NR]
      printf "soak %s: %d levels played in %d s; memory (the most over %d levels) %.1f MB at the start, %.1f MB halfway, %.1f MB at the end (%+.1f %% from the start, %+.1f %% from halfway), peak %.1f MB\n",
        w, played, secs, stretch, f / 1024, m / 1024, l / 1024, (l - f) * 100 / f, (l - m) * 100 / m, peak / 1024 }' \
    "$data.samples"
  if ((count < levels)); then
    echo "soak: only $count of $levels levels were played: the journal is out of step with the game" >&2
    status=1
  fi
}

status=0
# Both runs at once, each sampled on its own.
soak "$work/plain" &
plain=$!
soak "$work/shot" --screenshot "$work/last.png" &
shot=$!
wait "$plain"
wait "$shot"
report "without pictures" "$work/plain"
report "with a screenshot" "$work/shot"
for run in plain shot; do
  if [[ -s "$work/$run.out" ]]; then
    echo "soak: what the $run run said:"
    tail -5 "$work/$run.out"
  fi
done
exit "$status"
