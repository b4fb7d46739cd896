#!/usr/bin/env bash
# Makes the README's picture of the Project Manager: the demo baseline project open in Tarvix under
# a virtual display, with File > Project Manager over it. Needs a build (scripts/build.sh). Run by
# hand; the tests do not use it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" x11-apps netpbm xdotool
build=${TARVIX_BUILD_DIR:-$root/build}
# A fixed folder, as the Project Manager shows the project's path.
work=/tmp/tarvix-screenshot
rm -rf "$work"
display=:${TARVIX_SCREENSHOT_DISPLAY:-78}
cleanup() {
  [[ -n "${tarvix:-}" ]] && kill "$tarvix" 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/tools/demo-survey/tarvix-demo-survey" "$work/survey" >/dev/null
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 2
export DISPLAY=$display
XDG_CONFIG_HOME="$work/config" "$build/src/gui/tarvix" --no-splash "$work/survey/demo-baseline.tvx" >/dev/null 2>&1 &
tarvix=$!
sleep 8
# Without a window manager the menus are opened with the mouse: Window > Tile puts the site map
# beside the profiles, then File > Project Manager, the eighth entry with a project open.
menu() {
  xdotool mousemove "$1" 10 click 1
  sleep 1
  for _ in $(seq "$2"); do xdotool key Down; sleep 0.2; done
  xdotool key Return
  sleep 2
}
menu 192 2
xdotool mousemove 32 100 click 1  # the site map's "Default view" fits it to the tiled window
sleep 1
menu 20 8
sleep 1
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$root/docs/screenshot-project-manager.png"
echo "Wrote $root/docs/screenshot-project-manager.png"
