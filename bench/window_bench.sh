#!/usr/bin/env bash
# The game in a window (on a virtual X display, Xvfb) beside the minimal SDL2 program of
# bench/minimal_window.cpp, in one sitting so that their ratios hold on a busy machine:
#   - start to the first presented frame, RUNS times each: as each program times it from its static
#     initialisation (the game's --frame-stats: drawn_at_ms + present_ms of its first frame), for a
#     first start and for a returning player (past consent and the tutorial), and a one-frame run
#     from process start to exit (which also holds closing down: the game's sound device waits
#     two buffer lengths for its sound to drain);
#   - frame work at 60 Hz over FRAMES frames of the game scene with the built-in player, from
#     --frame-stats: p50, p99 and max of update + physics + draw + present, and the max after the
#     first second;
#   - peak resident memory of those runs beside the minimal program running as long.
# The minimal program runs twice each time: clearing only, and drawing one turned, blended picture
# (--textured), which is what a sprite game cannot do without.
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
timed() {  # output file, then the command; appends "wall_ms peak_kb"; its output is left in $work/out
  local out=$1
  shift
  /usr/bin/time -o "$work/time" -f "%e %M" "$@" >"$work/out" 2>/dev/null
  awk '{printf "%.0f %d\n", $1 * 1000, $2}' "$work/time" >>"$out"
}
presented_minimal() { awk '/first presented frame at/ {print $5}' "$work/out" >>"$1"; }
presented_game() { awk -F, 'NR == 2 {printf "%.1f\n", $6 + $5}' "$1" >>"$2"; }
ratio() { awk -v g="$(median <"$work/$1")" -v m="$(median <"$work/$2")" 'BEGIN {printf "%.2f", g / m}'; }

echo "load before: $(uptime | sed 's/.*load average: //')"
# A returning player's data folder: past consent and the tutorial, a start goes loader -> game.
"$game" --headless --autoplay --frames 900 --data-dir "$work/passed" >/dev/null 2>&1
for i in $(seq "$runs"); do
  timed "$work/start.minimal" "$minimal" 1
  presented_minimal "$work/first.minimal"
  timed "$work/start.textured" "$minimal" 1 --textured
  presented_minimal "$work/first.textured"
  timed "$work/start.game" "$game" --autoplay --data-dir "$work/start$i" --seed 7 --frames 1 \
    --frame-stats "$work/start$i.csv"
  presented_game "$work/start$i.csv" "$work/first.game"
  "$game" --autoplay --data-dir "$work/passed" --seed 7 --frames 1 --frame-stats "$work/again$i.csv" >/dev/null 2>&1
  presented_game "$work/again$i.csv" "$work/first.again"
done
for f in minimal textured game; do cut -d' ' -f1 "$work/start.$f" >"$work/exit.$f"; done
echo "start to the first presented frame, ms from static initialisation (min / median / max of $runs):"
echo "  minimal SDL2 program               $(spread <"$work/first.minimal")"
echo "  the same drawing one picture       $(spread <"$work/first.textured")"
echo "  game, a first start                $(spread <"$work/first.game")"
echo "  game, a returning player           $(spread <"$work/first.again")"
echo "  ratios of medians, first start     $(ratio first.game first.minimal) (to the one drawing a picture: $(ratio first.game first.textured))"
echo "  ratios of medians, returning       $(ratio first.again first.minimal) (to the one drawing a picture: $(ratio first.again first.textured))"
echo "a one-frame run, process start to exit, ms:"
echo "  minimal SDL2 program               $(spread <"$work/exit.minimal")"
echo "  the same drawing one picture       $(spread <"$work/exit.textured")"
echo "  game, a first start                $(spread <"$work/exit.game")"
echo "  ratio of medians                   $(ratio exit.game exit.minimal)"

for i in $(seq "$runs"); do
  timed "$work/long.minimal" "$minimal" "$frames"
  timed "$work/long.textured" "$minimal" "$frames" --textured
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
for f in minimal textured game; do cut -d' ' -f2 "$work/long.$f" | awk '{print $1 / 1024}' >"$work/mem.$f"; done
difference() { awk -v g="$(median <"$work/$1")" -v m="$(median <"$work/$2")" 'BEGIN {printf "%.1f", g - m}'; }
echo "  minimal SDL2 program           $(spread <"$work/mem.minimal")"
echo "  the same drawing one picture   $(spread <"$work/mem.textured")"
echo "  game                           $(spread <"$work/mem.game")"
echo "  game minus minimal, medians    $(difference mem.game mem.minimal) MB (minus the one drawing a picture: $(difference mem.game mem.textured) MB)"
echo "load after: $(uptime | sed 's/.*load average: //')"
