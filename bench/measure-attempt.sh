#!/usr/bin/env bash
# How long one programming attempt takes at the 20 ms tick, idle and with both cores kept busy.
# Usage: bench/measure-attempt.sh BUILD_DIR [ATTEMPTS]
set -euo pipefail
program="$1/bench/attempt-duration"
attempts="${2:-3}"

echo "== idle"
"$program" "$attempts"

echo "== both cores loaded"
busy=()
for _ in 1 2; do
  ( while :; do :; done ) &
  busy+=("$!")
done
trap 'kill "${busy[@]}" 2>/dev/null' EXIT
"$program" "$attempts"
