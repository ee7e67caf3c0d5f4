#!/usr/bin/env bash
# Side by side: the ink runtime (inkplay --bench) and the reference runtime under node
# (tools/ink/driver.js --bench) on the same compiled story, the same seeds 1..RUNS, in one run.
# Prints both lines, the throughput and load-time ratios (load_ms: median of 20 loads in the
# process; load_first_ms: the first of them), and inkplay's peak memory on the 150 KB chapter
# fixture.   bench/inkrt/compare.sh [BUILD_DIR [RUNS] [STORY]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/dev}
runs=${2:-200}
story=${3:-$root/bench/inkrt/long_story.json}
[ -d "$root/tools/ink/node_modules/inkjs" ] || (cd "$root/tools/ink" && npm install --no-audit --no-fund >/dev/null)
ours=$("$build/bin/inkplay" "$story" --bench "$runs")
theirs=$(node "$root/tools/ink/driver.js" "$story" --bench "$runs")
echo "inkrt: $ours"
echo "inkjs: $theirs"
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
awk -v a="$(field lines_per_s "$ours")" -v b="$(field lines_per_s "$theirs")" \
    -v la="$(field load_ms "$ours")" -v lb="$(field load_ms "$theirs")" \
    -v fa="$(field load_first_ms "$ours")" -v fb="$(field load_first_ms "$theirs")" \
    'BEGIN { printf "throughput ratio %.1fx, load ratio %.1fx (first load %.1fx)\n", a / b, lb / la, fb / fa }'; echo
chapter=$root/tests/fixtures/inkrt/chapter.json
if command -v /usr/bin/time >/dev/null; then
  /usr/bin/time -f "peak memory %M KB playing chapter.json ($(wc -c <"$chapter") bytes) 200 times" \
    "$build/bin/inkplay" "$chapter" --bench 200 >/dev/null
fi
