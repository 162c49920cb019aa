#!/usr/bin/env bash
# The time of one process of the command's batch line and its own answers, from its start to its
# end: the median, minimum and maximum of RUNS runs each, measured by hyperfine without a shell.
#
#   bench/app/batch.sh [BUILD_DIR (build)] [RUNS (30)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-30}
program=$build/veldar
[ -x "$program" ] || { echo "build $program first: cmake --build $build --target veldar" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 2; }

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
hyperfine -N --style none --warmup 3 --runs "$runs" --export-csv "$csv" \
  "$program --version" "$program --help" "$program --tabel" "$program --tabel --metode Semua" \
  "$program --sampling" >/dev/null
# Columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, -v prefix="$program " 'NR > 1 {
  sub(prefix, "", $1)
  printf "%-26s median %5.2f ms  (min %5.2f, max %5.2f)\n", $1, $4 * 1000, $7 * 1000, $8 * 1000
}' "$csv"
