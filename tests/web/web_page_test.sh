#!/usr/bin/env bash
# The browser build in a real headless browser: the page loads, the start menu draws (a
# screenshot that is not blank), a new career starts through scripted presses, and after the
# page is loaded again in the same browser profile the career is still there (its name, its
# date, and the start menu's "continue"). Then the career is played on, the page is hidden in
# the middle of an in-game day and the browser killed: the page loaded again must hold the
# career as it was when it was hidden, not as the last day's write left it. A first visit
# opens the start menu in the browser's language (English, Russian).
#
# Needs emcc and chromium; without them it says so and is skipped (exit 77). The web libraries
# are built once into the cache outside the clone (scripts/web-deps).
#   tests/web/web_page_test.sh OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:?usage: web_page_test.sh OUT_DIR}"
browser=$(command -v chromium || command -v chromium-browser || true)
if ! command -v emcc >/dev/null || [ -z "$browser" ] || ! command -v node >/dev/null; then
  echo "web_page: skipped: needs emcc, chromium and node (scripts/setup-deps --web)"
  exit 77
fi
fail() {
  echo "web_page: FAILED: $*"
  exit 1
}
mkdir -p "$out"
rm -rf "$out/profile" "$out/profile-touch" "$out"/*.png "$out"/*.log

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

fixed="--fixed-dt&0.016&--seed&7"
# The game screen is up some 200 frames after "new game"; then the start tutorial as a player
# goes through it: an avatar, next, the name, and next until it ends.
presses="--press&StartMenu.newGameButton@20&--press&Tutors.avatar[2]@260&--press&Tutors.NextPage_Start@270"
presses+="&--type&Tutors.nameField=Webster@290"
for f in $(seq 300 6 560); do presses+="&--press&Tutors.NextPage_Start@$f"; done
date="--report&save.namePlayer@FRAME&--report&save.day@FRAME&--report&save.mouth@FRAME"
# Where the career is in time, to the in-game second and the real seconds toward the next.
clock="--report&save.year@FRAME&--report&save.mouth@FRAME&--report&save.day@FRAME"
clock+="&--report&save.timeDayDelay@FRAME&--report&save.secondTime@FRAME"
# The frame at which the career, continued, is hidden: early in an in-game day (a day is some
# 310 frames), so that no day's write comes between it and the page's loop stopping, and only
# the page's own copy when hidden can hold what was played.
hide_at=270

# One profile: the start menu, a new career, the page again (the career must be there), the
# flat and the jobs panel of the continued career, then the career played on and hidden, the
# browser killed, and the page again.
PF_BROWSER_LANG=en-US node "$root/tests/web/drive_page.mjs" "$browser" "$out/profile" "$out" \
  "http://127.0.0.1:$port/pixelforge.html" \
  "start_menu=$fixed&--report&StartMenu.statusText@5&--frames&90" \
  "career=$fixed&$presses&${date//FRAME/1190}&--frames&1200" \
  "reload=$fixed&--report&StartMenu.continueButton@40&${date//FRAME/40}&--frames&60" \
  "flat=$fixed&--press&StartMenu.continueButton@20&--frames&240" \
  "panel=$fixed&--press&StartMenu.continueButton@20&--press&MenuManager.jobsButton@200&--frames&260" \
  "hidden~$hide_at=$fixed&--press&StartMenu.continueButton@20&${clock//FRAME/1}&${clock//FRAME/$hide_at}&--frames&100000" \
  "killed=$fixed&--report&StartMenu.continueButton@40&${clock//FRAME/40}&--frames&60" ||
  fail "the page could not be driven (see $out/*.log)"

# A finger on "new game" (the green button, in a profile of its own, a Russian browser's): the
# game screen opens.
PF_BROWSER_LANG=ru-RU node "$root/tests/web/drive_page.mjs" "$browser" "$out/profile-touch" "$out" \
  "http://127.0.0.1:$port/pixelforge.html" \
  "touch@195,434=--fixed-dt&0.016&--report&StartMenu.statusText@5&--report&Tutors.TutorArray[0]@490&--frames&500" ||
  fail "the page could not be driven by touch (see $out/touch.log)"

# The reports the page printed: "report FRAME PATH JSON" (the first of PATH, or the one of FRAME).
reported() { grep -o "report ${3:-[0-9]*} $2 .*" "$out/$1.log" | head -n1 | cut -d' ' -f4-; }
# The career's time at a frame of a visit, as a tuple that compares in order.
when() {
  local t="" f
  for f in year mouth day timeDayDelay secondTime; do t+="$(reported "$1" "save.$f" "$2"),"; done
  echo "($t)"
}
for shot in start_menu flat panel; do
  # Not blank: a drawn screen has hundreds of colours, a blank canvas one or two.
  colours=$(convert "$out/$shot.png" -format '%k' info:)
  [ "$colours" -gt 200 ] || fail "the $shot screenshot is blank ($colours colours)"
done

name=$(reported career save.namePlayer)
day=$(reported career save.day)
month=$(reported career save.mouth)
grep -q "storage: saved" "$out/career.log" || fail "the career never reached the page's storage"
[ "$name" = '"Webster"' ] || fail "the new career has the name $name, not \"Webster\""
echo "web_page: new career $name, day $day, month $month"

# A first visit speaks the browser's language: the start menu's "new game" in its words.
for visit in start_menu:en_US touch:ru_RU; do
  said=$(reported "${visit%%:*}" StartMenu.statusText)
  python3 -c 'import json, sys; sys.exit(json.loads(sys.argv[1])["text"] != json.load(open(sys.argv[2]))["NewGame"])' \
    "$said" "$root/data/Language/${visit#*:}.json" ||
    fail "the ${visit%%:*} visit's start menu is not in ${visit#*:}: $said"
done

touched=$(reported touch 'Tutors.TutorArray\[0\]')
echo "$touched" | grep -q '"active":true' || fail "a tap on new game did not open the game: $touched"

cont=$(reported reload StartMenu.continueButton)
echo "$cont" | grep -q '"active":true' || fail "no continue on the start menu after a reload: $cont"
[ "$(reported reload save.namePlayer)" = "$name" ] || fail "the career's name is lost after a reload"
[ "$(reported reload save.day)" = "$day" ] && [ "$(reported reload save.mouth)" = "$month" ] ||
  fail "the career's date went from $day/$month to $(reported reload save.day)/$(reported reload save.mouth)"
# Hidden, then killed: what was played since the career was opened is there.
opened=$(when hidden 1)
played=$(when hidden "$hide_at")
kept=$(when killed 40)
echo "web_page: continued at $opened, hidden at $played or later, found at $kept after the kill"
python3 -c "import sys; sys.exit(0 if $opened < $played else 1)" ||
  fail "the career did not move between its opening $opened and frame $hide_at $played"
sed -n '/page: hidden/,$p' "$out/hidden.log" | grep -q "storage: saved" ||
  fail "the page did not reach its storage once hidden (see $out/hidden.log)"
python3 -c "import sys; sys.exit(0 if $played <= $kept else 1)" ||
  fail "the hidden page lost what was played: hidden at $played or later, found at $kept"
echo "$(reported killed StartMenu.continueButton)" | grep -q '"active":true' ||
  fail "no continue on the start menu after the kill"
grep -h -o "first frame: [0-9]* ms" "$out"/start_menu.log
echo "web_page: passed"
