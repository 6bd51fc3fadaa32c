#!/usr/bin/env bash
# The browser build as a player has it, on a phone-sized headless Chromium (390x844 CSS pixels,
# a device pixel ratio of 3, touch only), the page opened plainly: a career played by touch
# from the start menu (the name and a game's title typed as a phone keyboard types them, a
# contract, a concept, a stage), a reload in the middle of a paused stage setup that finds the
# stage where it was, a second tab that says the career is open elsewhere, the page
# installable, and a reload with the server gone that starts the game from the page's own copy.
# No page exception or console error anywhere (tests/web/phone.mjs). Then the page's screens in
# both languages (tests/web/phone_screens.mjs): loading, start menu, the keyboard's field
# focused, on its side, offline. Screenshots in OUT_DIR.
#
# Needs emcc and chromium; without them it says so and is skipped (exit 77). The web libraries
# are built once into the cache outside the clone (scripts/web-deps); the page is built in
# PAGE_DIR (CTest gives web-test/ of the build folder: the checkout gets no page of its own).
#   tests/web/web_page_test.sh OUT_DIR PAGE_DIR
set -euo pipefail
out="${1:?usage: web_page_test.sh OUT_DIR PAGE_DIR}"
page="${2:?usage: web_page_test.sh OUT_DIR PAGE_DIR}"
NAME=web_page OUT="$out" PAGE="$page"
. "$(dirname "$0")/web_test_setup.sh"
rm -f "$out"/pixelforge-career-*.json

echo "== a career by touch"
PF_BROWSER_LANG=en-US node "$root/tests/web/phone.mjs" "$browser" "$out/profile" "$out" \
  "$page" "$root/tests/web/phone_career.mjs" || fail "the career by touch (see $out)"

for lang in en_US ru_RU; do
  echo "== the page's screens in $lang"
  PF_BROWSER_LANG="${lang/_/-}" PF_PAGE_LANG="$lang" node "$root/tests/web/phone.mjs" "$browser" \
    "$out/profile-$lang" "$out" "$page" "$root/tests/web/phone_screens.mjs" ||
    fail "the page's screens in $lang (see $out)"
done
echo "web_page: passed"
