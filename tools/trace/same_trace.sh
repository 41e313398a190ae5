#!/usr/bin/env bash
# same_trace.sh GAME SCRIPT FRAMES [RUNS] [SEED]: plays the input script headless RUNS times
# (12 by default) side by side, each with a fresh data folder, the same seed (3 by default)
# and the same frame count, and fails unless every trace is the same. The runs load the
# machine themselves, so whatever the game leaves to thread timing shows up as a difference.
set -euo pipefail
game=$1 script=$2 frames=$3 runs=${4:-12} seed=${5:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pids=()
for i in $(seq "$runs"); do
  mkdir -p "$work/$i"
  "$game" --headless --offline --seed "$seed" --frames "$frames" --input "$script" --data-dir "$work/$i/data" \
    --trace "$work/$i/trace.jsonl" >"$work/$i/log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "run $((i + 1)) failed:" >&2
    tail -n 5 "$work/$((i + 1))/log" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1

# Only the data folder differs from run to run.
for i in $(seq "$runs"); do
  sed -E 's/"data_dir":"[^"]*"/"data_dir":""/' "$work/$i/trace.jsonl" >"$work/$i/trace.norm"
done
distinct=$(md5sum "$work"/*/trace.norm | cut -d' ' -f1 | sort -u | wc -l)
lines=$(wc -l <"$work/1/trace.norm")
written=$(grep -c '"kind":"file_written"' "$work/1/trace.norm" || true)
if ((distinct != 1)); then
  echo "$runs runs gave $distinct different traces" >&2
  for i in $(seq 2 "$runs"); do
    if ! cmp -s "$work/1/trace.norm" "$work/$i/trace.norm"; then
      echo "run 1 against run $i (file_written lines: $written against $(grep -c '"kind":"file_written"' "$work/$i/trace.norm" || true)):" >&2
      diff "$work/1/trace.norm" "$work/$i/trace.norm" | head -n 20 >&2
      break
    fi
  done
  exit 1
fi
echo "$runs runs, one trace: $lines lines, $written file_written"
