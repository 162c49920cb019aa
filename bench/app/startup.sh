#!/usr/bin/env bash
# Start-up of the desktop program under a private Xvfb: the time from launch to the main
# window's first paint, the processor time the process has used by then (less bent by the load
# of a busy machine) and the resident memory once it has settled, for a few runs and their
# medians, beside the same figures for a bare Qt program with the same window shell (menus, tool
# bar, MDI area, status bar; bench/app/startup_bare.cpp). The sides take turns in each round, so
# that a change of the machine's load falls on all of them.
#
#   "veldar-desktop": the desktop program started directly (bench/app/startup_probe.cpp);
#   "veldar":         the same started as a user starts it, through the command `veldar`.
#
#   bench/app/startup.sh [BUILD_DIR (build)] [RUNS (7)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-7}
probe=$build/bench/veldar_startup_probe
bare=$build/bench/veldar_startup_bare
for p in "$probe" "$bare" "$build/veldar"; do
  [ -x "$p" ] || { echo "build $p first: cmake --build $build" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }

# The command beside the probe as its desktop program, as the build tree has them.
front=$(mktemp -d)
cp "$build/veldar" "$front/veldar"
ln -s "$(realpath "$probe")" "$front/veldar-desktop"

fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -f "$fifo"; rm -rf "$front"' EXIT
read -r dnum <"$fifo"
export DISPLAY=":$dnum" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

labels=("bare shell" "veldar-desktop" "veldar")
commands=("$bare" "$probe" "$front/veldar")
declare -A times cpus mems
for c in "${commands[@]}"; do "$c" >/dev/null 2>&1; done  # warm the file cache once
for _ in $(seq "$runs"); do
  for i in "${!commands[@]}"; do
    t0=$(date +%s%N)
    out=$("${commands[$i]}" 2>/dev/null)
    paint=$(sed -n 's/^paint_ns=//p' <<<"$out")
    cpu=$(sed -n 's/^cpu_ns=//p' <<<"$out")
    rss=$(sed -n 's/^rss_kb=//p' <<<"$out")
    times[$i]+="$(( (paint - t0) / 100000 )) "  # tenths of a millisecond
    cpus[$i]+="$(( cpu / 100000 )) "
    mems[$i]+="$rss "
  done
done

tenths() { awk '{ for (i = 1; i <= NF; i++) printf "%.1f ", $i / 10 }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.1f", t / 10 }'; }
declare -A medians cpumedians
for i in "${!commands[@]}"; do
  medians[$i]=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
  cpumedians[$i]=$(tr ' ' '\n' <<<"${cpus[$i]}" | grep . | median)
  m=$(tr ' ' '\n' <<<"${mems[$i]}" | grep . | median)
  printf '%-15s first paint: %s ms (runs: %s)\n' "${labels[$i]}" "$(ms "${medians[$i]}")" \
    "$(tenths <<<"${times[$i]}")"
  printf '%-15s processor:   %s ms until then\n' "${labels[$i]}" "$(ms "${cpumedians[$i]}")"
  printf '%-15s resident:    %s MB\n' "${labels[$i]}" "$(awk -v m="$m" 'BEGIN { printf "%.1f", m / 1024 }')"
done
for i in 1 2; do
  printf '%-15s / bare shell: first paint %s, processor %s\n' "${labels[$i]}" \
    "$(awk -v a="${medians[$i]}" -v b="${medians[0]}" 'BEGIN { printf "%.2f", a / b }')" \
    "$(awk -v a="${cpumedians[$i]}" -v b="${cpumedians[0]}" 'BEGIN { printf "%.2f", a / b }')"
done
