#!/usr/bin/env bash
# The browser build against a services server: pixelforge-server on loopback with a SQLite
# file, the page served from another port (the server lets that origin in with "allowOrigin")
# and opened with the server's address as a player gives it (?--services&URL). The page signs
# in through the browser's fetch: the server then holds a player, and the page's call made with
# that player's secret is answered.
#
# Needs emcc, chromium and node (skipped with exit 77 without them) and builds its page in
# PAGE_DIR, as web_page_test.sh does (web_test_setup.sh); drives it with drive_page.mjs.
#   tests/web/web_services_test.sh SERVER_BINARY OUT_DIR PAGE_DIR
set -euo pipefail
usage="usage: web_services_test.sh SERVER_BINARY OUT_DIR PAGE_DIR"
server_bin="${1:?$usage}"
out="${2:?$usage}"
page="${3:?$usage}"
NAME=web_services OUT="$out" PAGE="$page"
. "$(dirname "$0")/web_test_setup.sh"
rm -f "$out"/services.sqlite*

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
up() {
  for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('$1')" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
page_port=$(free_port)
api_port=$(free_port)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
python3 -m http.server "$page_port" --bind 127.0.0.1 --directory "$page" \
  >"$out/page-server.log" 2>&1 &
pids+=($!)
echo "{\"allowOrigin\": \"http://127.0.0.1:$page_port\"}" >"$out/server.json"
"$server_bin" --listen "127.0.0.1:$api_port" --db "$out/services.sqlite" --config "$out/server.json" \
  >"$out/services-server.log" 2>&1 &
pids+=($!)
up "http://127.0.0.1:$page_port/pixelforge.html" || fail "the page is not served"
up "http://127.0.0.1:$api_port/healthz" || fail "the services server did not come up"

rows() {
  python3 - "http://127.0.0.1:$api_port/metrics" "$1" <<'PY'
import re, sys, urllib.request
text = urllib.request.urlopen(sys.argv[1]).read().decode()
m = re.search(r'pixelforge_rows\{table="%s"\} (\d+)' % sys.argv[2], text)
print(m.group(1) if m else 0)
PY
}
[ "$(rows players)" = 0 ] || fail "the server holds players before the page came"

services=$(python3 -c "import urllib.parse, sys; print(urllib.parse.quote(sys.argv[1], safe=''))" \
  "http://127.0.0.1:$api_port")
PF_BROWSER_LANG=en-US node "$root/tests/web/drive_page.mjs" "$browser" "$out/profile" "$out" \
  "http://127.0.0.1:$page_port/pixelforge.html" \
  "signin=--fixed-dt&0.016&--services&$services&--frames&240" ||
  fail "the page could not be driven (see $out/signin.log)"

players=$(rows players)
[ "$players" = 1 ] || fail "the server holds $players players after the page signed in, not 1"
# Signed in, the page asks for the player's achievements with its secret: a call the server
# answers only to a player it knows.
grep -q 'GET /v1/achievements 200 ' "$out/services-server.log" ||
  fail "the page's signed-in call never reached the server: $(tail -n5 "$out/services-server.log")"
echo "web_services: the page signed in through the browser; the server holds $players player"
