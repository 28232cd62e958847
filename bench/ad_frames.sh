#!/usr/bin/env bash
# The frame loop never waits for the ad SDK: the longest frame while a rewarded video loads, in
# a window (a virtual X display when there is none), against the 60 Hz budget of 16.7 ms. The
# game scene plays itself for 30 s with --ads never, so a load is in flight most of the time (each
# fails after its 1.5 s and the service retries after a pause); --frame-stats gives each frame's
# work (update, which holds the SDK's hand-over, physics and drawing), the trace says when loads
# were in flight.
# Usage: bench/ad_frames.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build}/moodcut"
source bench/xvfb.sh
# A virtual display unless there is a real one.
[ -n "${DISPLAY:-}" ] || start_xvfb "$work"

SDL_AUDIODRIVER=dummy "$game" --scene 2 --seed 7 --autoplay --ads never --frames 1800 --data-dir "$work/data" \
  --trace "$work/trace.jsonl" --frame-stats "$work/frames.csv" >/dev/null 2>&1

python3 - "$work/trace.jsonl" "$work/frames.csv" <<'PY'
import csv, json, statistics, sys
loading, start = set(), None
for line in open(sys.argv[1]):
    t = json.loads(line)
    if t["name"] == "ad.load":
        start = t["frame"]
    elif t["name"] in ("ad.loaded", "ad.failedToLoad") and start is not None:
        loading.update(range(start, t["frame"] + 1))
        start = None
# The first frames load the scene and decode its pictures: start-up, not the SDK.
def Work(r):  # the frame's own work: update (the SDK's hand-over is in it), physics, drawing
    return float(r["update_ms"]) + float(r["physics_ms"]) + float(r["draw_ms"])
rows = [r for r in csv.DictReader(open(sys.argv[2])) if int(r["frame"]) > 10]
def report(label, picked):
    work = sorted(Work(r) for r in picked)
    wholes = sorted(Work(r) + float(r["present_ms"]) for r in picked)
    whole, whole99 = wholes[-1], wholes[min(len(wholes) - 1, int(len(wholes) * 0.99))]
    if not work:
        return
    p99 = work[min(len(work) - 1, int(len(work) * 0.99))]
    slowest = sorted(picked, key=lambda r: -Work(r))[:3]
    print("  slowest frames:", ", ".join(f'{r["frame"]} ({Work(r):.2f} ms)' for r in slowest))
    print(f"{label:24} {len(work):5} frames  median {statistics.median(work):6.2f} ms  "
          f"p99 {p99:6.2f} ms  longest {work[-1]:6.2f} ms  with presenting: p99 {whole99:6.2f} ms, longest {whole:6.2f} ms")
report("while an ad loads", [r for r in rows if int(r["frame"]) in loading])
report("no load in flight", [r for r in rows if int(r["frame"]) not in loading])
PY
