#!/usr/bin/env bash
# The long robustness runs, not part of CI: the content mutation run (one JSON file of content/
# mutated per case, 600 frames of autoplay each, under the sanitizers) and the kill run (a writer
# killed mid-save over and over). Both use the fuzzing and kill tests of moodcut_tests with larger
# figures; see bench/README.md for the results.
#
#   bench/robustness.sh [BUILD_DIR] [CASES] [KILLS]     defaults: build-asan 2600 1000
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"
cases="${2:-2600}"
kills="${3:-1000}"
jobs="${JOBS:-4}"
tests="$build/moodcut_tests"
[ -x "$tests" ] || { echo "no $tests: build it first (a sanitizer build: -DMOODCUT_SANITIZE=ON)" >&2; exit 2; }
out="$(mktemp -d)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

echo "content mutation run: $cases cases of 600 frames in $jobs shards"
start=$(date +%s)
for ((i = 0; i < jobs; i++)); do
  MOODCUT_FUZZ_CASES="$cases" MOODCUT_FUZZ_FRAMES=600 GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$i" \
    "$tests" --gtest_filter='Seeded/ContentFuzz*' --gtest_output="xml:$out/content-$i.xml" > "$out/content-$i.log" 2>&1 &
done
status=0
wait || status=1
for ((i = 0; i < jobs; i++)); do grep -q "PASSED\|FAILED" "$out/content-$i.log" || status=1; done
echo "  $(($(date +%s) - start)) s"
echo "  exit 0: $(cat "$out"/content-*.xml | grep -c 'name="exit" value="0"')," \
     "exit 2: $(cat "$out"/content-*.xml | grep -c 'name="exit" value="2"')," \
     "failed: $(cat "$out"/content-*.log | grep -c '^\[  FAILED  \] Seeded')"
grep -h -A3 "Failure" "$out"/content-*.log | grep "Which is" | sort | uniq -c | sort -rn | head -20 || true

echo "kill run: $kills kills"
start=$(date +%s)
MOODCUT_KILL_CYCLES="$kills" "$tests" --gtest_filter='KilledMidSave*' --gtest_output="xml:$out/kills.xml" \
  > "$out/kills.log" 2>&1 || status=1
echo "  $(($(date +%s) - start)) s; $(grep -o 'name="[a-zA-Z]*" value="[0-9]*"' "$out/kills.xml" | tr '\n' ' ')"
tail -1 "$out/kills.log"
echo "logs in $out"
exit $status
