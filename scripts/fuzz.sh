#!/usr/bin/env bash
# Runs every fuzz target for SECONDS over its seed corpus and regression inputs.
# New inputs it finds go to a scratch folder, never into the committed corpus; a crash
# input is written to build/fuzz/crashes/ and fails the run. Keep such inputs in
# tests/fuzz/regressions/<name>/ once fixed. Every path given to a target is absolute: a target
# may work in a folder of its own.
#   scripts/fuzz.sh 600          # ten minutes a target
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
status=0
shopt -s nullglob
mkdir -p build/fuzz/crashes
for target in build/fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  work=$(mktemp -d)
  inputs=()
  for d in "$PWD/tests/fuzz/corpus/$name" "$PWD/tests/fuzz/regressions/$name"; do [ -d "$d" ] && inputs+=("$d"); done
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$PWD/build/fuzz/crashes/$name-" "$work" "${inputs[@]}" >"build/fuzz/$name.log" 2>&1; then
    echo "fuzz target $name failed: see build/fuzz/$name.log"; tail -30 "build/fuzz/$name.log"; status=1
  else
    echo "fuzz target $name: $(grep -oE '^#[0-9]+' "build/fuzz/$name.log" | tail -1 | tr -d '#') runs, no failure"
  fi
  rm -rf "$work"
done
exit $status
