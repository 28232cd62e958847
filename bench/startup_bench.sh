#!/usr/bin/env bash
# Start-up figures of a plain start (no --scene, the loader scene first):
#   - start to the loader's first drawn frame, headless (--render) and in a window on Xvfb,
#     from --frame-stats' drawn_at_ms (milliseconds from the program's start), RUNS times each;
#   - the frame that switches from the loader to the game, in the window at 60 Hz: its work time
#     (update, which builds the scene, + draw + present) and the largest frame of the second around it.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]   (the window figures need Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build}/moodcut"
runs="${2:-5}"
source bench/xvfb.sh

first_drawn() { awk -F, 'NR == 2 {print $6}' "$1"; }
spread() { sort -g | awk '{v[NR] = $1} END {printf "%.0f / %.0f / %.0f", v[1], v[int((NR + 1) / 2)], v[NR]}'; }

for i in $(seq "$runs"); do
  "$game" --headless --render --frames 1 --data-dir "$work/h$i" --frame-stats "$work/h$i.csv" >/dev/null 2>&1
  first_drawn "$work/h$i.csv" >>"$work/headless"
done
echo "start to the loader's first drawn frame, headless, ms (min / median / max): $(spread <"$work/headless")"

# A data folder past consent and the tutorial: every later start goes loader -> game.
"$game" --headless --autoplay --frames 900 --data-dir "$work/passed" >/dev/null 2>&1

command -v Xvfb >/dev/null || { echo "no Xvfb: window figures skipped"; exit 0; }
start_xvfb "$work"
for i in $(seq "$runs"); do
  "$game" --frames 2 --data-dir "$work/w$i" --frame-stats "$work/w$i.csv" >/dev/null 2>&1
  first_drawn "$work/w$i.csv" >>"$work/window"
  "$game" --frames 90 --data-dir "$work/passed" --frame-stats "$work/s$i.csv" --trace "$work/s$i.trace" >/dev/null 2>&1
  # The trace counts frames from 0, the statistics from 1.
  at=$(grep '"scene load","args":\[2\]' "$work/s$i.trace" | sed 's/.*"frame":\([0-9]*\).*/\1/')
  awk -F, -v f=$((at + 1)) 'NR > 1 && $1 == f {printf "%.1f\n", $2 + $4 + $5}' "$work/s$i.csv" >>"$work/switch"
  awk -F, -v f=$((at + 1)) 'NR > 1 && $1 > f && $1 <= f + 60 {w = $2 + $4 + $5; if (w > m) m = w} END {printf "%.1f\n", m}' \
    "$work/s$i.csv" >>"$work/after"
done
echo "start to the loader's first drawn frame, window, ms: $(spread <"$work/window")"
echo "loader -> game switch frame work, window, ms: $(spread <"$work/switch")"
echo "largest frame of the second after it, ms: $(spread <"$work/after")"
