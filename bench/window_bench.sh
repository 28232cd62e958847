#!/usr/bin/env bash
# The game in a window (on a virtual X display, Xvfb) beside the minimal SDL2 program of
# bench/minimal_window.cpp, in one sitting so that their ratios hold on a busy machine:
#   - start to the first presented frame (a one-frame run, process start to exit), RUNS times each;
#   - frame work at 60 Hz over FRAMES frames of the game scene with the built-in player, from
#     --frame-stats: p50, p99 and max of update + physics + draw + present, and the max after the
#     first second;
#   - peak resident memory of those runs beside the minimal program running as long.
# Usage: bench/window_bench.sh [BUILD_DIR] [RUNS] [FRAMES]   (Xvfb must be installed)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-5}"
frames="${3:-840}"
game="$build/moodcut"
minimal="$build/moodcut_minimal_window"
command -v Xvfb >/dev/null || { echo "window_bench: needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
[ -x "$game" ] && [ -x "$minimal" ] || { echo "window_bench: build $game and $minimal first" >&2; exit 2; }

source bench/xvfb.sh
start_xvfb "$work"

# min / median / max of the numbers on stdin
spread() { sort -g | awk '{v[NR] = $1} END {printf "%.1f / %.1f / %.1f", v[1], v[int((NR + 1) / 2)], v[NR]}'; }
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
timed() {  # output file, then the command; appends "wall_ms peak_kb"
  local out=$1
  shift
  /usr/bin/time -o "$work/time" -f "%e %M" "$@" >/dev/null 2>&1
  awk '{printf "%.0f %d\n", $1 * 1000, $2}' "$work/time" >>"$out"
}

echo "load before: $(uptime | sed 's/.*load average: //')"
for i in $(seq "$runs"); do
  timed "$work/start.minimal" "$minimal" 1
  timed "$work/start.game" "$game" --autoplay --data-dir "$work/start$i" --seed 7 --frames 1
done
start_min=$(cut -d' ' -f1 "$work/start.minimal" | median)
start_game=$(cut -d' ' -f1 "$work/start.game" | median)
echo "start to first presented frame, ms (min / median / max of $runs):"
echo "  minimal SDL2 program  $(cut -d' ' -f1 "$work/start.minimal" | spread)"
echo "  game                  $(cut -d' ' -f1 "$work/start.game" | spread)"
awk -v g="$start_game" -v m="$start_min" 'BEGIN {printf "  ratio of medians      %.2f\n", g / m}'

for i in $(seq "$runs"); do
  timed "$work/long.minimal" "$minimal" "$frames"
  timed "$work/long.game" "$game" --autoplay --scene 2 --data-dir "$work/long$i" --seed 7 --frames "$frames" \
    --frame-stats "$work/frames$i.csv"
done
echo "frame work at 60 Hz, game scene, autoplay, $frames frames a run, ms (min / median / max of $runs runs):"
for i in $(seq "$runs"); do
  tail -n +2 "$work/frames$i.csv" | awk -F, '{w = $2 + $3 + $4 + $5; print w, $2 + $3 + $4, $1}' >"$work/work$i"
  n=$(wc -l <"$work/work$i")
  sort -g "$work/work$i" | awk -v n="$n" '{v[NR] = $1} END {
    p50 = v[int(n * 0.50 + 0.5)]; p99 = v[int(n * 0.99 + 0.5)]; print p50, p99, v[n]}' >"$work/pct$i"
  sort -g -k2 "$work/work$i" | awk -v n="$n" '{v[NR] = $2} END {print v[int(n * 0.99 + 0.5)]}' >"$work/own$i"
  awk '$3 > 60 {print $1}' "$work/work$i" | sort -g | tail -1 >"$work/late$i"
  awk '$1 > 4' "$work/work$i" | wc -l >"$work/over$i"
  awk '$3 > 60 && $1 > 4' "$work/work$i" | wc -l >"$work/lateover$i"
done
col() { for i in $(seq "$runs"); do cut -d' ' -f"$2" "$work/$1$i"; done | spread; }
echo "  p50                          $(col pct 1)"
echo "  p99                          $(col pct 2)"
echo "  max                          $(col pct 3)"
echo "  p99 without presenting       $(col own 1)"
echo "  max after the first second   $(col late 1)"
echo "  frames over 4 ms             $(col over 1)   (after the first second: $(col lateover 1))"
echo "peak resident memory, MB (min / median / max of $runs):"
echo "  minimal SDL2 program  $(cut -d' ' -f2 "$work/long.minimal" | awk '{print $1 / 1024}' | spread)"
echo "  game                  $(cut -d' ' -f2 "$work/long.game" | awk '{print $1 / 1024}' | spread)"
mem_min=$(cut -d' ' -f2 "$work/long.minimal" | median)
mem_game=$(cut -d' ' -f2 "$work/long.game" | median)
awk -v g="$mem_game" -v m="$mem_min" 'BEGIN {printf "  difference of medians %.1f MB\n", (g - m) / 1024}'
echo "load after: $(uptime | sed 's/.*load average: //')"
