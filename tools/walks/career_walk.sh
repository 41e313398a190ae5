#!/usr/bin/env bash
# career_walk.sh GAME OUTDIR: walks a new career by mouse in a real window, on a virtual
# screen of its own (Xvfb, 1280 x 720): the title's CAREER, level 1's node and the panel's
# PLAY, the tutorial clicked through, a run that jukes and jumps by the HUD's buttons, the
# results, continue, the career map with level 2 open, level 2 lost (steered out of
# bounds with the left arrow key), the game-over page, retry, the second run.
# Writes OUTDIR/trace.jsonl, OUTDIR/game.log and screenshots OUTDIR/NN-name.png. The walk
# waits on the trace for each page and state before it clicks, so a slow machine only
# makes it slower. WALK_DISPLAY picks the display (default :91).
set -uo pipefail

game=${1:?usage: career_walk.sh GAME OUTDIR}
out=${2:?usage: career_walk.sh GAME OUTDIR}
display=${WALK_DISPLAY:-:91}
game=$(realpath "$game")
mkdir -p "$out"
out=$(realpath "$out")
trace=$out/trace.jsonl
rm -rf "$out/data" "$trace" "$out"/*.png

xvfb_pid=""
game_pid=""
stop() {
  if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
    kill -INT "$game_pid"  # SDL turns it into a quit: the game saves and ends its trace
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && kill -KILL "$game_pid"
  fi
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap stop EXIT

fail() {
  echo "career_walk: $*" >&2
  import -display "$display" -window root "$out/99-failed.png" 2>/dev/null
  exit 1
}

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start on $display"
export DISPLAY=$display

"$game" --data-dir "$out/data" --trace "$trace" >"$out/game.log" 2>&1 &
game_pid=$!

# wait_for REGEX [SECONDS]: until a trace line after the mark matches (grep -E).
mark=0
wait_for() {
  local pattern=$1 limit=${2:-30} line
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $pattern"
    line=$(tail -n +$((mark + 1)) "$trace" 2>/dev/null | grep -n -E -m1 "$pattern")
    if [[ -n $line ]]; then
      mark=$((mark + ${line%%:*}))
      return 0
    fi
    sleep 0.05
  done
  fail "no trace line like $pattern within ${limit}s"
}
page_in() { wait_for "\"event\":\"transition_in_ended\",.*\"page\":\"$1\"" "${2:-30}"; }
state_to() { wait_for "\"kind\":\"game_state\".*\"to\":\"$1\"" "${2:-30}"; }
run_to() { wait_for "\"kind\":\"run_state\",.*\"state\":\"$1\"" "${2:-60}"; }

# click X Y: the game's coordinates (from the bottom-left, as docs/input-script.md gives them).
click() {
  xdotool mousemove "$1" $((720 - $2)) click 1
}
shot() { import -window root "$out/$1.png"; }

# Clicks the dialogue on until it goes.
click_through_dialogue() {
  page_in NARRATIVE_SCREEN 60
  sleep 1.3
  local gone=""
  for _ in $(seq 30); do
    click 640 500
    sleep 0.4
    if tail -n +$((mark + 1)) "$trace" | grep -q -E '"event":"transition_out_started",.*"page":"NARRATIVE_SCREEN"'; then
      gone=1
      break
    fi
  done
  [[ -n $gone ]] || fail "the dialogue did not go"
}

# --- the title, the career map, level 1 ----------------------------------------------
page_in TITLE_SCREEN 60
sleep 0.5
shot 01-title
click 640 302                                  # CAREER
page_in LEVEL_SELECT_SCREEN
sleep 1.5
shot 02-map
click 80 374                                   # level 1's node
sleep 0.8
shot 03-panel
click 1056 193                                 # the panel's PLAY
state_to LEVEL_LOADING

click_through_dialogue
run_to Gameplay
sleep 1.0
shot 04-hud
# Toward the defender (the right arrow tilts right), then JUKE left as he closes in.
xdotool keydown Right; sleep 0.12; xdotool keyup Right
wait_for '"kind":"defender_state".*"state":"CHASING"' 30
sleep 1.7
click 117 87                                   # JUKE left
sleep 0.25
shot 05-juke
sleep 2.5
click 977 87                                   # JUMP
sleep 0.3
shot 06-jump
state_to LEVEL_COMPLETE 60
page_in RESULTS_SCREEN
sleep 3.0                                      # the tally
shot 07-results
