#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. Fails when any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build=${TARVIX_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --timeout 600 --parallel "$(nproc)"
# A short run of every reader's fuzz target under ASan and UBSan, in its own clang build.
"$root/scripts/fuzz.sh" all 30
