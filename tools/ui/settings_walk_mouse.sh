#!/usr/bin/env bash
# settings_walk_mouse.sh GAME OUTDIR [DISPLAY]: the settings walk by mouse in a real window
# on a virtual X server: title -> settings (tilt off, quality LOW, haptics off) -> back ->
# career, the welcome dialogue clicked through -> Play -> a drag to the right once the run
# is on. Leaves the trace (trace.jsonl) and screenshots of each step in OUTDIR. Needs Xvfb,
# xdotool and ImageMagick's import.
set -euo pipefail
game=$1 out=$2 display=${3:-:77}
mkdir -p "$out"
rm -rf "$out/data" && mkdir -p "$out/data"

Xvfb "$display" -screen 0 1280x720x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
SDL_AUDIODRIVER=dummy "$game" --data-dir "$out/data" --trace "$out/trace.jsonl" --frames 100000 >"$out/game.log" 2>&1 &
gamepid=$!
trap 'kill $gamepid 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT

wait_for() {  # a trace text, up to 30 s
  for _ in $(seq 1 60); do grep -q "$1" "$out/trace.jsonl" 2>/dev/null && return 0; sleep 0.5; done
  echo "never saw $1" >&2; return 1
}
click() {  # window pixels, from the top left
  xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep 1
}
shot() { import -window root "$out/$1.png"; }

wait_for '"to":"TITLE_SCREEN"'; sleep 1; shot title
click 640 540                                        # SETTINGS
click 946 389; click 666 467; sleep 0.5; click 946 545   # tilt, LOW, haptics
shot settings
click 160 645                                        # BACK
click 640 418                                        # CAREER
wait_for '"event":"transition_in_ended",.*"page":"NARRATIVE_SCREEN"'; sleep 1.3; shot welcome
click 640 220; click 640 220                         # the welcome's two bubbles
wait_for '"event":"transition_in_ended",.*"page":"LEVEL_SELECT_SCREEN"'; sleep 0.5
click 80 346; click 1056 527; shot loading             # level 1, PLAY
wait_for '"state":"FTUE"'; sleep 1.6                # level 1's tutorial: four bubbles
for _ in 1 2 3 4; do click 640 220; sleep 0.2; done
wait_for '"state":"Gameplay"'; sleep 1.5
xdotool mousemove 400 360; xdotool mousedown 1
for x in 450 500 550 600 650 700; do sleep 0.02; xdotool mousemove "$x" 360; done
xdotool mouseup 1; sleep 0.3; shot swipe
sleep 0.5
grep -E '"kind":"(game_state|quality|vibrate)"|"state":"SPINNING"' "$out/trace.jsonl" | cut -c1-160
