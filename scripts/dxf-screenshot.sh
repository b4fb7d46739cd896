#!/usr/bin/env bash
# Makes the README's picture of a DXF export: the demo baseline project's drawing opened in
# LibreCAD under a virtual display, zoomed to the whole drawing. Needs a build (scripts/build.sh)
# (scripts/build.sh). Run by hand; the tests do not use it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librecad x11-apps netpbm xdotool
build=${TARVIX_BUILD_DIR:-$root/build}
work=$(mktemp -d)
display=:${TARVIX_SCREENSHOT_DISPLAY:-77}
cleanup() {
  [[ -n "${librecad:-}" ]] && kill "$librecad" 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/tools/demo-survey/tarvix-demo-survey" "$work/demo" >/dev/null
# The demo's first arrival lies at sample 20; circles of half a metre show at the site's scale.
XDG_CONFIG_HOME="$work/config" "$build/tools/tarvix-cli/tarvix-cli" export "$work/demo/demo-baseline.tvx" \
  --format dxf --radius 5 --out "$work/demo-baseline.dxf" --set ProfSize=1 --set ZeroLevel=20 >/dev/null

Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 2
export DISPLAY=$display
HOME="$work" librecad "$work/demo-baseline.dxf" >/dev/null 2>&1 &
librecad=$!
sleep 10
xdotool key Return  # the first start's welcome dialog
sleep 5
for window in $(xdotool search --name "LibreCAD - "); do xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1000; done
sleep 2
xdotool type --delay 100 "za"  # zoom to the whole drawing
xdotool key Return
sleep 3
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$root/docs/screenshot-dxf-librecad.png"
echo "Wrote $root/docs/screenshot-dxf-librecad.png"
