#!/usr/bin/env bash
# Loudness of a capture (or any sound file) in windows: one line per window with its
# start time, RMS and peak level in dBFS, measured by sox. A headless run's capture
# (game --headless --audio-capture run.wav) shows when each sound came and how loud.
#   tools/sounds/loudness.sh run.wav [WINDOW_SECONDS=0.25] [FROM_SECONDS=0] [TO_SECONDS=end]
set -euo pipefail
FILE="$1"
WINDOW="${2:-0.25}"
FROM="${3:-0}"
TO="${4:-$(soxi -D "$FILE")}"
printf '%8s %8s %8s\n' "time_s" "rms_db" "peak_db"
t="$FROM"
while (( $(echo "$t < $TO" | bc -l) )); do
  stats=$(sox "$FILE" -n trim "$t" "$WINDOW" stats 2>&1 || true)
  rms=$(awk '/^RMS lev dB/{print $4}' <<<"$stats")
  peak=$(awk '/^Pk lev dB/{print $4}' <<<"$stats")
  printf '%8.2f %8s %8s\n' "$t" "${rms:--inf}" "${peak:--inf}"
  t=$(echo "$t + $WINDOW" | bc -l)
done
