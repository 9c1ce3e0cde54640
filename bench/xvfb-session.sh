# Sourced by the benchmark scripts: sets up and builds the project (into $build), then starts
# a private Xvfb for the rest of the script (DISPLAY set; the server ends with the script).
"$root/scripts/setup-deps"
"$root/scripts/build" -DZELVANE_BUILD_BENCH=ON >/dev/null
build=${BUILD_DIR:-$root/build}

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
