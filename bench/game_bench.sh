#!/usr/bin/env bash
# Whole-game figures: how fast the game runs headless, how fast it draws offscreen at full size,
# how much memory it takes and how soon the first frame is drawn. Usage: bench/game_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build}/moodcut"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

measure() {  # label, then the game's arguments; prints wall seconds and peak memory
  local label=$1
  shift
  /usr/bin/time -o "$data/time" -f "%e %M" "$game" --headless --data-dir "$data/run" --scene 2 --seed 7 "$@" \
    >/dev/null 2>&1
  read -r seconds kb <"$data/time"
  printf '%-34s %8.2f s wall %8d KB peak\n' "$label" "$seconds" "$kb"
}

# 36,000 frames of 1/60 s: ten minutes of game time.
measure "autoplay, 10 min, not drawn" --autoplay --frames 36000
# 1,800 frames: thirty seconds of game time, every frame drawn at 1080 x 1920 in software.
measure "autoplay, 30 s, drawn 1080x1920" --autoplay --frames 1800 --render
# Start-up, loading every content file, and one frame drawn.
for i in 1 2 3; do measure "start to first drawn frame ($i)" --frames 1 --render; done
