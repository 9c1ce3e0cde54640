#!/usr/bin/env bash
# Soak benchmark: the program's memory over long use. Rounds of a reading, a switch of
# sub-page, the preview opened, saved from and closed, and the saved file opened again, in the
# program's own event loop under Xvfb (QT_QPA_PLATFORM=offscreen runs it without a display).
# Reports resident memory and the heap in use after the first 100 rounds and at the end, and
# how much they grew in between (the aim: at most 2 MB of resident memory).
# Usage: bench/soak.sh [ROUNDS [REPORT]]   (default 10000 rounds, a line every 100; builds
# first; needs xvfb unless offscreen)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10000}
report=${2:-100}
if [[ ${QT_QPA_PLATFORM:-} == offscreen ]]; then
  "$root/scripts/build" >/dev/null
  build=${BUILD_DIR:-$root/build}
else
  . "$root/bench/xvfb-session.sh"
fi
samples=$(mktemp)
scratch=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$samples" "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" \
  "$build/bench/soak" "$rounds" "$report" >"$samples"

python3 - "$samples" <<'PY'
import sys
rows = [tuple(int(v) for v in line.split()) for line in open(sys.argv[1]) if line.strip()]
settled = next((r for r in rows if r[0] >= 100), rows[-1])
last = rows[-1]
print(f"{last[0]} rounds; resident memory and heap in use, MB")
print(f"{'round':>7} {'resident':>9} {'heap':>7} {'widgets':>8}")
step = max(1, len(rows) // 10)
for r in rows[::step] + ([last] if rows[::step][-1] != last else []):
    print(f"{r[0]:7} {r[1] / 1024:9.1f} {r[2] / 1024:7.1f} {r[3]:8}")
grown = (last[1] - settled[1]) / 1024
print(f"after round {settled[0]}: resident {grown:+.2f} MB, heap {(last[2] - settled[2]) / 1024:+.2f} MB"
      f" (aim: resident at most +2 MB){'' if grown <= 2 else '  OVER'}")
PY
