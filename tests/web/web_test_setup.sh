# Sourced by the browser tests (web_page_test.sh, web_services_test.sh) with NAME set to the
# test's name and OUT and PAGE to its folders: skips the test (exit 77) without emcc, chromium
# and node, sets `root`, `browser` and `fail`, empties OUT of the last run's profiles,
# screenshots and logs, and builds the page in PAGE.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
browser=$(command -v chromium || command -v chromium-browser || true)
if ! command -v emcc >/dev/null || [ -z "$browser" ] || ! command -v node >/dev/null; then
  echo "$NAME: skipped: needs emcc, chromium and node (scripts/setup-deps --web)"
  exit 77
fi
fail() {
  echo "$NAME: FAILED: $*"
  exit 1
}
mkdir -p "$OUT"
rm -rf "$OUT"/profile* "$OUT"/*.png "$OUT"/*.log

echo "== building the page"
"$root/scripts/web" --build --dir "$PAGE"
