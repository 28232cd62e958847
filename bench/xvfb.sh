# Sourced by the window benchmarks. Sourcing it makes a scratch folder, `$work`, that goes (with
# any display started) when the script exits. `start_xvfb WORK` starts a virtual X display (Xvfb)
# for the rest of the script, logging to WORK/xvfb.log, exports DISPLAY and the SDL drivers, and
# waits until the display takes connections.
xvfb_pid=""
work=$(mktemp -d)

start_xvfb() {
  local display=$((90 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1280x1200x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
