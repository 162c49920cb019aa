#!/usr/bin/env bash
# Start-up of the desktop program under a private Xvfb: the time from launch to the main
# window's first paint and the resident memory once it has settled, for a few runs and their
# medians, beside the same figures for a bare Qt window.
#
#   bench/app/startup.sh [BUILD_DIR (build)] [RUNS (7)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-7}
probe=$build/bench/veldar_startup_probe
[ -x "$probe" ] || { echo "build $probe first: cmake --build $build --target veldar_startup_probe" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }

fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -f "$fifo"' EXIT
read -r dnum <"$fifo"
export DISPLAY=":$dnum" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # label, probe arguments...
  local label=$1; shift
  local times=() mems=()
  "$probe" "$@" >/dev/null 2>&1  # warm the file cache once
  for _ in $(seq "$runs"); do
    local t0 out paint rss
    t0=$(date +%s%N)
    out=$("$probe" "$@" 2>/dev/null)
    paint=$(sed -n 's/^paint_ns=//p' <<<"$out")
    rss=$(sed -n 's/^rss_kb=//p' <<<"$out")
    times+=("$(( (paint - t0) / 100000 ))")  # tenths of a millisecond
    mems+=("$rss")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | median)
  m=$(printf '%s\n' "${mems[@]}" | median)
  printf '%-12s first paint: %s ms (runs: %s)\n' "$label" "$(awk -v t="$t" 'BEGIN { printf "%.1f", t / 10 }')" \
    "$(printf '%s ' "${times[@]}" | awk '{ for (i = 1; i <= NF; i++) printf "%.1f ", $i / 10 }')"
  printf '%-12s resident:    %s MB\n' "$label" "$(awk -v m="$m" 'BEGIN { printf "%.1f", m / 1024 }')"
}

measure "bare window" --bare
measure "veldar"
