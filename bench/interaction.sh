#!/usr/bin/env bash
# Interaction benchmark: what a user waits for after a click (a proceed until the result page
# is painted, the first and later ones; a tab switch; the preview opened and painted, the first
# and later ones, and closed; print to PDF, from the answer to the file written, the first and
# later ones; a save; opening a reading file), under Xvfb, in fresh processes. Reports the
# median and the 95th percentile of each against one 60 Hz frame (16.7 ms).
# Usage: bench/interaction.sh [RUNS [REPEATS]]   (builds first; needs xvfb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
repeats=${2:-30}
. "$root/bench/xvfb-session.sh"
samples=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$samples"' EXIT

for ((i = 0; i < runs; i++)); do
  scratch=$(mktemp -d)
  mkdir -m 700 "$scratch/run"
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" \
    "$build/bench/interaction" "$repeats" >>"$samples"
  rm -rf "$scratch"
done

python3 - "$samples" "$runs" <<'PY'
import statistics, sys
samples = {}
for line in open(sys.argv[1]):
    name, ms = line.split()
    samples.setdefault(name, []).append(float(ms))
frame = 1000 / 60
print(f"{sys.argv[2]} runs; milliseconds; one frame is {frame:.1f} ms")
print(f"{'interaction':26} {'samples':>7} {'median':>7} {'p95':>7} {'max':>7}")
for name, values in samples.items():
    values.sort()
    p95 = values[min(len(values) - 1, int(0.95 * len(values)))]
    mark = "" if p95 <= frame else "  over a frame"
    print(f"{name:26} {len(values):7} {statistics.median(values):7.2f} {p95:7.2f} "
          f"{values[-1]:7.2f}{mark}")
PY
