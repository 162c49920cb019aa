#!/usr/bin/env bash
# How fast the desktop program answers while a run animates, under a private Xvfb: the time from
# Ctrl+S to the pause box, and from Alt+V to the menu "Visualisasi", each asked for at a random
# moment of a running bisection run (the defaults of the parameter dialog), at the speeds given;
# and the menu once more with the run paused. Prints every figure and the median and maximum.
#
#   bench/app/latency.sh [BUILD_DIR (build)] [TRIALS (12)] [SPEEDS ("5 10")]
#
# Needs Xvfb, xdotool and Python 3 (bench/app/latency_probe.py talks to the X server itself).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
trials=${2:-12}
speeds=${3:-"5 10"}
program=$build/veldar
probe=bench/app/latency_probe.py
[ -x "$program" ] || { echo "build $program first" >&2; exit 2; }
for tool in Xvfb xdotool python3; do
  command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xpid=$!
apid=
config=$(mktemp -d)
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null
  kill "$xpid" 2>/dev/null
  rm -rf "$fifo" "$config"
}
trap cleanup EXIT
read -r dnum <"$fifo"
export DISPLAY=":$dnum" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$config}

# Without a window manager nobody gives the main window the keyboard back after a dialog.
key() { xdotool windowfocus --sync "$main" key --clearmodifiers "$@"; }
# A random wait of 0.5 to 3.5 s, so that the key falls anywhere in a step's animations.
random_wait() { sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.5 + 3 * r / 32767 }')"; }
summary() {  # label, figures... ("timeout" for a key that got no answer within 5 s)
  local label=$1; shift
  local sorted med max
  sorted=$(printf "%s\n" "$@" | { grep -v timeout || true; } | sort -n)
  med=$(awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }' <<<"$sorted")
  max=$(tail -n 1 <<<"$sorted")
  printf '%-28s median %6s ms  max %6s ms  (%s)\n' "$label" "$med" "$max" "$*"
}

"$program" >/dev/null 2>&1 &
apid=$!
main=
for _ in $(seq 50); do
  main=$(xdotool search --onlyvisible --name '^VELDAR' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
xdotool mousemove 1270 790
sleep 0.5
key F3; sleep 1; xdotool key alt+t; sleep 1  # the parameter dialog's defaults: bisection, N = 6

for speed in $speeds; do
  # The speed field of the options dialog, which opens in the middle of the screen.
  key ctrl+o; sleep 1
  xdotool mousemove 575 433 click 1 key ctrl+a type "$speed"
  xdotool key Return mousemove 1270 790; sleep 0.5

  boxes=() menus=()
  for _ in $(seq "$trials"); do
    key ctrl+r; sleep 0.3; key F9
    random_wait
    boxes+=("$(python3 "$probe" ctrl+s)")
    sleep 0.2; xdotool key Return; sleep 0.3  # the box closes: paused
    key ctrl+r; sleep 0.3; key F9
    random_wait
    menus+=("$(python3 "$probe" alt+v)")
    sleep 0.2; key Escape; key Escape; sleep 0.2
    xdotool windowfocus --sync "$main"
    python3 "$probe" ctrl+s >/dev/null; sleep 0.2; xdotool key Return; sleep 0.3
  done
  summary "speed $speed: Ctrl+S to box" "${boxes[@]}"
  summary "speed $speed: menu, animating" "${menus[@]}"
done

rest=()
for _ in $(seq "$trials"); do
  xdotool windowfocus --sync "$main"; sleep 0.3
  rest+=("$(python3 "$probe" alt+v)")
  sleep 0.2; key Escape; key Escape; sleep 0.2
done
summary "menu, paused run" "${rest[@]}"
