#!/usr/bin/env bash
# Special files where the game reads its own: FIFOs for both language files, the remote
# settings beside the store and the cloud slot (read when the settings open). Each program must
# refuse them at once (a run of a fixed length ends by itself) and a SIGTERM must end it while it
# runs. Nobody ever writes the FIFOs, so a program that opens one waits forever: every run is
# bounded by `timeout`, and a hang fails the test instead of holding the run.
#
#   tests/app/special_files_test.sh WINDOW SIM DATA WORK
# WINDOW may be "-" (no window build); the window runs under xvfb-run.
set -uo pipefail
window=$1 sim=$2 data=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A copy of the data folder (links to the real files) and a store folder, with FIFOs for
# `which`: lang (both language files), remote (the remote settings), cloud (the cloud slot) or all.
setup() {
  local d=$1 which=$2
  mkdir -p "$d/cloud"
  cp -rs "$(cd "$data" && pwd)" "$d/data"
  if [ "$which" = lang ] || [ "$which" = all ]; then
    for lang in en_US ru_RU; do
      rm -f "$d/data/Language/$lang.json"
      mkfifo "$d/data/Language/$lang.json"
    done
  fi
  if [ "$which" = remote ] || [ "$which" = all ]; then mkfifo "$d/remote-settings.json"; fi
  if [ "$which" = cloud ] || [ "$which" = all ]; then mkfifo "$d/cloud/Pixelforge_2.json"; fi
}

# A run that must end by itself within `limit` seconds; prints how it ended (137: killed).
bounded() {
  local limit=$1
  shift
  timeout -s KILL "$limit" "$@"
  echo "rc=$?"
}

# Every process below `pid`.
descendants() {
  local c
  for c in $(pgrep -P "$1"); do
    echo "$c"
    descendants "$c"
  done
}

# Sends SIGTERM to the program `name` below the process `outer` once it runs, then waits for
# `outer`: it must be over within 15 s.
terminate() {
  local outer=$1 name=$2 pid="" p
  for _ in $(seq 100); do
    for p in $(descendants "$outer"); do
      [ "$(cat "/proc/$p/comm" 2>/dev/null)" = "$name" ] && pid=$p && break 2
    done
    sleep 0.1
  done
  if [ -z "$pid" ]; then
    fail "$name did not start"
    kill -KILL "$outer" 2>/dev/null
    wait "$outer"
    return
  fi
  sleep 4  # past the start, the first frames and the settings' slot read
  kill -TERM "$pid"
  local start rc took
  start=$(date +%s)
  wait "$outer"
  rc=$?
  took=$(($(date +%s) - start))
  if [ "$rc" = 137 ]; then
    fail "$name did not end on SIGTERM (killed after 60 s)"
  elif [ "$took" -gt 15 ]; then
    fail "$name took ${took}s to end on SIGTERM"
  fi
}

# The window under xvfb-run: the game itself runs under `timeout`, so that a game killed for
# hanging still lets xvfb-run end its display.
if [ "$window" != - ]; then
  # A run of 240 frames that opens the settings (the cloud slot is read then) must end, with
  # each FIFO alone: one that blocks is named.
  for which in lang remote cloud; do
    d="$work/window-$which"
    setup "$d" "$which"
    got=$(env PIXELFORGE_HOME="$d" xvfb-run -a -s "-screen 0 720x1280x24" \
      bash -c 'timeout -s KILL 60 "$@"; echo "rc=$?"' - \
      "$window" --store "$d/store.sqlite" --data-dir "$d/data" --cloud-dir "$d/cloud" \
      --fixed-dt 0.016 --frames 240 --press StartMenu.settingsButton@30 2> "$d/err.txt")
    case "$got" in
      *rc=0) ;;
      *rc=137) fail "the window blocked on a FIFO for $which (killed after 60 s)" ;;
      *) fail "the window with a FIFO for $which ended with ${got##*rc=}: $(tail -2 "$d/err.txt")"
        ;;
    esac
  done

  d="$work/window-term"
  setup "$d" all
  env PIXELFORGE_HOME="$d" xvfb-run -a -s "-screen 0 720x1280x24" \
    timeout -s KILL 60 "$window" --store "$d/store.sqlite" --data-dir "$d/data" \
    --cloud-dir "$d/cloud" --press StartMenu.settingsButton@30 2> "$d/err.txt" &
  outer=$!
  terminate "$outer" "$(basename "$window")"
fi

# The runner: a fixed script must end; a script still being typed must end on SIGTERM.
for which in lang remote cloud; do
  d="$work/sim-$which"
  setup "$d" "$which"
  printf 'menu\ncall StartMenu.Setting true\nframe 0.016 5\nget StartMenu.cloudState\n' \
    > "$d/script.txt"
  got=$(bounded 30 "$sim" --data-dir "$d/data" --store "$d/store.sqlite" "$d/script.txt" \
    2> "$d/err.txt")
  case "$got" in
    *rc=0) ;;
    *rc=137) fail "the runner blocked on a FIFO for $which (killed after 30 s)" ;;
    *) fail "the runner with a FIFO for $which ended with ${got##*rc=}: $(tail -3 "$d/err.txt")" ;;
  esac
done

d="$work/sim-term"
setup "$d" all
mkfifo "$d/script"
timeout -s KILL 60 "$sim" --data-dir "$d/data" --store "$d/store.sqlite" < "$d/script" \
  > /dev/null 2> "$d/err.txt" &
outer=$!
exec 3> "$d/script"  # held open: the runner waits for its next line
printf 'menu\ncall StartMenu.Setting true\nframe 0.016 5\n' >&3
terminate "$outer" "$(basename "$sim")"
exec 3>&-

[ "$failures" = 0 ] && echo "special files: refused, SIGTERM ends both programs"
exit $((failures > 0))
