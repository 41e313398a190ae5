#!/usr/bin/env bash
# frame_rate_walk.sh GAME OUTDIR LEVEL [FRAMES]: plays one level in a real window on a
# virtual screen of its own (Xvfb, 1280 x 720) at the quality the device rating picks, and
# prints the run's frame-time records (`frame_times` in docs/trace.md), one line per
# game-flow state: frames, median, 99th percentile, longest, frames over 100 ms.
# The level is started from the title by the script's stand-in for the panel's PLAY; the
# runner is steered a little left and right so the camera sweeps the stands. FRAMES (default
# 1500) bounds the run. Screenshots OUTDIR/play-1.png and play-2.png are taken in the run.
# WALK_DISPLAY picks the display (default :93).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk_lib.sh"

usage="usage: frame_rate_walk.sh GAME OUTDIR LEVEL [FRAMES]"
level=${3:?$usage}
frames=${4:-1500}
mkdir -p "${2:?$usage}"
script=$(realpath "$2")/frame_rate_input.jsonl
cat >"$script" <<EOF
{"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": $level}
{"frame": 500, "kind": "tilt", "x": -0.3, "y": 0, "z": -1}
{"frame": 560, "kind": "tilt", "x": 0.3, "y": 0, "z": -1}
{"frame": 640, "kind": "tilt", "x": 0, "y": 0, "z": -1}
EOF
walk_args=(--input "$script" --frames "$frames" --offline)
walk_start frame_rate_walk "${1:?$usage}" "$2" "${WALK_DISPLAY:-:93}"

run_to Gameplay 120
sleep 2.0
shot play-1
sleep 3.0
shot play-2
# The run ends at the frame limit: the game writes its records as it quits.
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
grep '"kind":"frame_times"' "$trace" | jq -r '"\(.state)\tframes \(.frames)\tmedian \(.median_ms) ms\tp99 \(.p99_ms) ms\tmax \(.max_ms) ms\tover 100 ms \(.over_100ms)\twork median \(.work_median_ms) ms\tdraws \(.draw_calls)"' | column -t -s $'\t'
