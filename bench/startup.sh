#!/usr/bin/env bash
# Start-up benchmark: time from starting the process to its main window being mapped, for
# Zelvane, for an empty Qt Widgets window and for a window with a menu bar and one label, in
# alternating runs under Xvfb, each run with a fresh settings and runtime folder. Reports
# medians, their ratios and resident memory, and the image-format plugins and icon engines each
# had loaded when its window was mapped.
# Usage: bench/startup.sh [RUNS]   (builds first; needs xvfb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
. "$root/bench/xvfb-session.sh"

measure() { # program -> "ms kB"
  local scratch
  scratch=$(mktemp -d)
  mkdir -m 700 "$scratch/run"
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" \
    "$build/bench/startup_timer" "$1"
  rm -rf "$scratch"
}

: >/tmp/zelvane-startup.$$
for ((i = 0; i < runs; i++)); do
  echo "zelvane $(measure "$build/src/zelvane")" >>/tmp/zelvane-startup.$$
  echo "empty $(measure "$build/bench/empty_window")" >>/tmp/zelvane-startup.$$
  echo "menu $(measure "$build/bench/menu_window")" >>/tmp/zelvane-startup.$$
done

python3 - "/tmp/zelvane-startup.$$" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def stats(name):
    ms = [float(r[1]) for r in rows if r[0] == name]
    kb = [int(r[2]) for r in rows if r[0] == name]
    return statistics.median(ms), statistics.median(kb) / 1024
def plugins(name):
    found = {p for r in rows if r[0] == name and r[3] != "-" for p in r[3].split(",")}
    return ", ".join(sorted(found)) or "none"
zm, zr = stats("zelvane")
em, er = stats("empty")
mm, mr = stats("menu")
print(f"runs per program: {len(rows) // 3}")
print(f"empty window: median {em:.1f} ms to mapped, resident {er:.1f} MB")
print(f"menu window:  median {mm:.1f} ms to mapped, resident {mr:.1f} MB (menu bar and a label)")
print(f"zelvane:      median {zm:.1f} ms to mapped, resident {zr:.1f} MB")
print(f"ratio {zm / em:.2f} (target <= 1.10), memory +{zr - er:.1f} MB (target <= 10)")
print(f"against the menu window: ratio {zm / mm:.2f}, memory +{zr - mr:.1f} MB")
for name in ("empty", "menu", "zelvane"):
    print(f"picture plugins loaded by the time {name} mapped: {plugins(name)}")
PY
rm -f /tmp/zelvane-startup.$$
