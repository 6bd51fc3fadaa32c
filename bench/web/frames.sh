#!/usr/bin/env bash
# The browser page's frame time in named scenes beside a bare page drawing one ImGui text
# (bench/web/bare_page.cpp, the game's window and renderer), in headless Chromium with
# SwiftShader on a 390x844 phone at device pixel ratio 3: the start menu, the flat idle, a stage
# with balls in the flat, the busy studio (eight places at work in a stage). Every page runs
# every frame (no frame is skipped or slowed); each frame of the page's main loop is timed whole.
# Pages are visited interleaved, REPS rounds; the medians and the ratios to the bare page of the
# same round are printed (target: every scene at most 3x the bare page).
#
#   bench/web/frames.sh [-n REPS] [-f FRAMES] [-s SHOTS] [OLD_PAGE_DIR]
#     REPS          rounds (default 5)
#     FRAMES        frames kept of each visit once its scene is up (default 240)
#     SHOTS         a folder for a screenshot of each page as its first visit ends
#     OLD_PAGE_DIR  a folder holding another build's pixelforge.html (and .js, .wasm, .data),
#                   measured in the same rounds under "old ..." (an earlier build beside this one)
# Builds the page (scripts/web --build) and the bare page; the scenes' careers are made by the
# runner (build/pixelforge-sim, from the default build) from bench/web/scenes/*.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
reps=5 frames=240 shots=""
while getopts "n:f:s:" opt; do
  case $opt in
    n) reps=$OPTARG ;;
    f) frames=$OPTARG ;;
    s) shots=$(mkdir -p "$OPTARG" && cd "$OPTARG" && pwd) ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
old=${1:-}
browser=$(command -v chromium || command -v chromium-browser || true)
[[ -n $browser ]] || { echo "frames: needs chromium (scripts/setup-deps --web)" >&2; exit 2; }
sim=build/pixelforge-sim
[[ -x $sim ]] || { echo "frames: no $sim (cmake --build --preset default first)" >&2; exit 2; }
[[ -z $old || -f $old/pixelforge.html ]] || { echo "frames: no $old/pixelforge.html" >&2; exit 2; }

scripts/web --build >/dev/null
cmake --build build-web --target pixelforge-bare >/dev/null

work=$(mktemp -d)
# The servers' ids go to a file: serve runs in a subshell of its caller's $(...).
trap 'while read -r s; do kill "$s" 2>/dev/null || true; done <"$work/servers" 2>/dev/null; rm -rf "$work"' EXIT
: >"$work/servers"
for scene in flat stage studio; do
  "$sim" --seed 7 --services off --store "$work/$scene.sqlite" "bench/web/scenes/$scene.txt" >/dev/null
  # The page's store keeps no write-ahead log: the file goes back to a plain journal, whole.
  /usr/bin/python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).execute("PRAGMA journal_mode=DELETE").close()' \
    "$work/$scene.sqlite"
done

# One server per folder, each on a free loopback port; prints the port.
serve() {
  local log
  log="$work/serve-$(wc -l <"$work/servers").log"
  /usr/bin/python3 tools/web/serve.py "$1" 0 >"$log" 2>/dev/null &
  echo $! >>"$work/servers"
  for _ in $(seq 100); do
    grep -q '^serving' "$log" 2>/dev/null && break
    sleep 0.05
  done
  sed -n 's|^serving http://127.0.0.1:\([0-9]*\)/$|\1|p' "$log"
}
new_port=$(serve build-web)
bare_port=$(serve build-web/bench)
old_port=""
[[ -z $old ]] || old_port=$(serve "$old")

common="--fixed-dt&0.016&--seed&7&--frames&1000000"
cont="--store&/bench/store.sqlite&--press&StartMenu.continueButton@20"
pages() {  # PREFIX PORT: the four scenes of one build
  local at="http://127.0.0.1:$2/pixelforge.html?$common"
  cat <<EOF
{"label": "$1start menu", "url": "$at&--report&save.day@120", "ready": "report 120 "},
{"label": "$1flat idle", "url": "$at&$cont&--report&save.day@240", "ready": "report 240 ",
 "store": "$work/flat.sqlite"},
{"label": "$1stage with balls", "url": "$at&$cont&--report&save.day@240", "ready": "report 240 ",
 "store": "$work/stage.sqlite"},
{"label": "$1busy studio", "url": "$at&$cont&--press&MenuManager.studioButton@150&--report&save.day@300",
 "ready": "report 300 ", "store": "$work/studio.sqlite"}
EOF
}
{
  echo "{\"reps\": $reps, \"frames\": $frames, \"reference\": \"bare page\", \"pages\": ["
  echo "{\"label\": \"bare page\", \"url\": \"http://127.0.0.1:$bare_port/pixelforge-bare.html\"},"
  pages "" "$new_port"
  [[ -z $old_port ]] || { echo ","; pages "old " "$old_port"; }
  echo "]}"
} >"$work/plan.json"
node bench/web/frames.mjs "$browser" "$work/profile" "$work/plan.json" $shots
