#!/usr/bin/env bash
# The browser build in a real headless browser: the page loads, the start menu draws (a
# screenshot that is not blank), a new career starts through scripted presses, and after the
# page is loaded again in the same browser profile the career is still there (its name, its
# date, and the start menu's "continue").
#
# Needs emcc and chromium; without them it says so and is skipped (exit 77). The web libraries
# are built once into the cache outside the clone (scripts/web-deps).
#   tests/web/web_page_test.sh OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:?usage: web_page_test.sh OUT_DIR}"
browser=$(command -v chromium || command -v chromium-browser || true)
if ! command -v emcc >/dev/null || [ -z "$browser" ]; then
  echo "web_page: skipped: needs emcc and chromium (apt-get install emscripten chromium)"
  exit 77
fi
mkdir -p "$out"
rm -rf "$out/profile" "$out"/*.png "$out"/*.html

echo "== building the page"
"$root/scripts/web" --build

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/pixelforge.html')" \
    2>/dev/null && break
  sleep 0.1
done

# One visit of the page at a phone's size; ARGS are the game's options, joined with '&'.
visit() {
  local what="$1" args="$2" budget="$3"
  shift 3
  timeout 240 "$browser" --headless --no-sandbox --disable-gpu-sandbox --use-angle=swiftshader \
    --enable-unsafe-swiftshader --user-data-dir="$out/profile" --window-size=390,844 \
    --hide-scrollbars --no-first-run --no-default-browser-check \
    --virtual-time-budget="$budget" "$@" \
    "http://127.0.0.1:$port/pixelforge.html?$args" >"$out/$what.out" 2>"$out/$what.err" || {
    echo "web_page: the browser failed on $what"
    tail -20 "$out/$what.err"
    exit 1
  }
}
fixed="--fixed-dt&0.016&--seed&7"
# The reports the page printed: "report FRAME PATH JSON".
reported() { grep -o "report [0-9]* $2 .*" "$out/$1.out" | head -n1 | cut -d' ' -f4-; }
fail() {
  echo "web_page: FAILED: $*"
  exit 1
}

echo "== start menu"
visit menu "$fixed&--frames&90" 20000 --screenshot="$out/start_menu.png"
[ -s "$out/start_menu.png" ] || fail "no screenshot of the start menu"
# Not blank: a drawn menu has many colours and real contrast, a blank canvas one colour.
colours=$(convert "$out/start_menu.png" -format '%k' info:)
[ "$colours" -gt 200 ] || fail "the start menu screenshot is blank ($colours colours)"

echo "== a new career"
presses="--press&StartMenu.newGameButton@20&--press&Tutors.avatar[2]@60&--press&Tutors.NextPage_Start@70"
presses+="&--type&Tutors.nameField=Webster@80"
for f in $(seq 90 6 300); do presses+="&--press&Tutors.NextPage_Start@$f"; done
reports="&--report&save.namePlayer@590&--report&save.day@590&--report&save.mouth@590"
visit career "$fixed&$presses$reports&--frames&600" 60000 --dump-dom
name=$(reported career save.namePlayer)
day=$(reported career save.day)
month=$(reported career save.mouth)
grep -q "storage: saved" "$out/career.out" || fail "the career never reached the page's storage"
[ "$name" = '"Webster"' ] || fail "the new career has the name $name, not \"Webster\""
echo "web_page: new career $name, day $day, month $month"

echo "== the page again: the career is still there"
visit reload "$fixed&--report&StartMenu.continueButton@40&--report&save.namePlayer@40&--report&save.day@40&--report&save.mouth@40&--frames&60" 20000 --dump-dom
cont=$(reported reload StartMenu.continueButton)
echo "$cont" | grep -q '"active":true' || fail "no continue on the start menu after a reload: $cont"
[ "$(reported reload save.namePlayer)" = "$name" ] || fail "the career's name is lost after a reload"
[ "$(reported reload save.day)" = "$day" ] && [ "$(reported reload save.mouth)" = "$month" ] ||
  fail "the career's date went from $day/$month to $(reported reload save.day)/$(reported reload save.mouth)"

echo "== the flat and a panel"
visit flat "$fixed&--press&StartMenu.continueButton@20&--frames&240" 30000 --screenshot="$out/flat.png"
visit panel "$fixed&--press&StartMenu.continueButton@20&--press&MenuManager.barButtons[0]@200&--frames&260" 30000 --screenshot="$out/panel.png"
for shot in flat panel; do
  colours=$(convert "$out/$shot.png" -format '%k' info:)
  [ "$colours" -gt 200 ] || fail "the $shot screenshot is blank ($colours colours)"
done
grep -h -o "first frame: [0-9]* ms" "$out"/*.out | head -n3
echo "web_page: passed"
