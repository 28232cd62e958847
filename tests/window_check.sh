#!/usr/bin/env bash
# Runs the showcase in a real window on a virtual X display and uses it as a player would: it
# takes a screenshot from the window, clicks the button with the mouse, letterboxes the window
# (bars at the sides) and clicks again, on the button and beside it and in a bar, then checks the
# trace for exactly the sounds of the clicks that hit. Not part of ctest: it needs
# Xvfb and xdotool, which it installs when missing (Debian or Ubuntu).
# Usage: tests/window_check.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
game="$build_dir/moodcut"
[ -x "$game" ] || { echo "no game at $game: build first (scripts/setup.sh $build_dir)"; exit 1; }

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
# The trace is written when the game ends, so sounds are counted after it quits.
sounds() { grep -c '"name":"sound","args":\["click"\]' "$work/trace" || true; }

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$game" --content tests/fixtures/showcase --data-dir "$work/data" --seed 1 \
  --trace "$work/trace" --screenshot "60:$work/window.png" --screenshot "300:$work/letterboxed.png" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
window="$(timeout 10 xdotool search --sync --name '^Moodcut$' | head -1)" || fail "no window appeared: $(cat "$work/game.err")"

for _ in $(seq 100); do [ -s "$work/window.png" ] && break; sleep 0.1; done
[ -s "$work/window.png" ] || fail "no screenshot from the window"
[ "$(head -c 8 "$work/window.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is not a PNG"
echo "screenshot from the window: $work/window.png"

# Clicks a point of the 1080 x 1920 canvas, mapped into the window as the game letterboxes it.
click_canvas() {
  local cx=$1 cy=$2 w h
  eval "$(xdotool getwindowgeometry --shell "$window")"
  w=$WIDTH h=$HEIGHT
  read -r x y < <(awk -v w="$w" -v h="$h" -v cx="$cx" -v cy="$cy" 'BEGIN {
    s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920
    vw = int(1080 * s + 0.5); vh = int(1920 * s + 0.5)
    printf "%d %d\n", (w - vw) / 2 + cx * s, (h - vh) / 2 + cy * s }')
  click_window "$x" "$y"
}
click_window() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# The button is 600 x 180 with its middle at (540, 1650) on the canvas. Two clicks land on it,
# one in the window as it opened and one after the window is made wider than portrait (bars left
# and right); five land beside it.
click_canvas 540 1650
xdotool windowsize "$window" 900 800
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window resized to ${WIDTH} x ${HEIGHT}"
click_canvas 260 1580  # near the button's top left corner
click_canvas 540 1520  # just above the button
click_canvas 540 1780  # just below it
click_canvas 215 1650  # just left of it, and just right: a stretched mapping would put these on it
click_canvas 865 1650
click_window 40 $((HEIGHT * 1650 / 1920))  # in the left bar, level with the button

for _ in $(seq 100); do [ -s "$work/letterboxed.png" ] && break; sleep 0.1; done
[ -s "$work/letterboxed.png" ] || fail "no screenshot from the letterboxed window"
echo "screenshot from the letterboxed window: $work/letterboxed.png"
kill -TERM "$game_pid"  # SDL turns this into a quit
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.err")"
grep '"name":"sound"' "$work/trace" || true
[ "$(sounds)" -eq 2 ] || fail "expected 2 click sounds (two clicks on the button, five beside it), got $(sounds)"
echo "PASS: the window shows the showcase, and mouse clicks land on the button, before and after letterboxing"
