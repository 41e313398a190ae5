#!/usr/bin/env bash
# career_walk.sh GAME OUTDIR: walks a new career by mouse in a real window, on a virtual
# screen of its own (Xvfb, 1280 x 720): the title's CAREER and the welcome dialogue clicked
# through, level 1's node and the panel's PLAY, the tutorial clicked through, a run that jukes and jumps by the HUD's buttons, the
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

# wait_for REGEX [SECONDS]: until a trace line after the mark matches (grep -E); the line
# is left in $matched and the mark moves past it.
mark=0
matched=""
wait_for() {
  try_wait_for "$@" || fail "no trace line like $1 within ${2:-30}s"
}
# try_wait_for REGEX [SECONDS]: the same, false when it did not come.
try_wait_for() {
  local pattern=$1 limit=${2:-30} line
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $pattern"
    line=$(tail -n +$((mark + 1)) "$trace" 2>/dev/null | grep -n -E -m1 "$pattern")
    if [[ -n $line ]]; then
      mark=$((mark + ${line%%:*}))
      matched=${line#*:}
      return 0
    fi
    sleep 0.05
  done
  return 1
}
page_in() { wait_for "\"event\":\"transition_in_ended\",.*\"page\":\"$1\"" "${2:-30}"; }
state_to() { wait_for "\"kind\":\"game_state\".*\"to\":\"$1\"" "${2:-30}"; }
run_to() { wait_for "\"kind\":\"run_state\",.*\"state\":\"$1\"" "${2:-60}"; }

# click X Y: the game's coordinates (from the bottom-left, as docs/input-script.md gives them).
click() {
  xdotool mousemove "$1" $((720 - $2)) click 1
}
shot() { import -window root "$out/$1.png"; }

# click_through_dialogue [SHOT]: clicks the dialogue on until it goes (after a screenshot
# named SHOT of its first bubble, when given).
click_through_dialogue() {
  page_in NARRATIVE_SCREEN 60
  sleep 1.3
  [[ -n ${1:-} ]] && shot "$1"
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
click_through_dialogue 01-welcome              # a new player is welcomed first
page_in LEVEL_SELECT_SCREEN
sleep 1.5
shot 02-map
click 80 374                                   # level 1's node
sleep 0.8
shot 03-panel
click 1056 193                                 # the panel's PLAY
state_to LEVEL_LOADING

click_through_dialogue

# The run: toward the defender (the right arrow tilts right), JUKE left as he closes in,
# then JUMP. The juke must come about half a second before he trucks, a moment taken from
# the trace in real time: on a busy machine it can miss and the runner is tackled. The walk
# then skips the replay, retries, and tries the juke a little earlier or later.
won=""
attempt=0
for juke_delay in 1.65 1.55 1.75 1.6; do
  attempt=$((attempt + 1))
  run_to Gameplay
  sleep 1.0
  shot 04-hud-$attempt
  xdotool keydown Right; sleep 0.12; xdotool keyup Right
  wait_for '"kind":"defender_state".*"state":"CHASING"' 30
  sleep "$juke_delay"
  click 117 87                                 # JUKE left
  sleep 0.25
  shot 05-juke-$attempt
  sleep 2.5
  click 977 87                                 # JUMP
  sleep 0.3
  shot 06-jump-$attempt
  start=$mark
  run_to Gameover 60
  if tail -n +$((start + 1)) "$trace" | head -n $((mark - start)) | grep -q '"kind":"runner_state".*"state":"WON"'; then
    won=1
    break
  fi
  echo "career_walk: level 1 lost on attempt $attempt (juke $juke_delay s after the chase began), retrying" >&2
  # The replay of the tackle loops until a touch; then game over and its RETRY.
  if try_wait_for '"kind":"run_state",.*"state":"Replay"' 10; then sleep 1.0; click 640 360; fi
  page_in GAME_OVER_SCREEN 30
  sleep 1.0
  click 420 120                                # RETRY
  state_to LEVEL_STARTING
done
[[ -n $won ]] || fail "level 1 was lost $attempt times"
state_to LEVEL_COMPLETE 60
page_in RESULTS_SCREEN
sleep 2.0                                      # the tally (2.5 s from the page's start)
shot 07-results
# The level up counts on and goes; the Surge-point popup follows it the first time.
page_in LEVEL_UP_SCREEN 20
sleep 1.0
shot 08-level-up
page_in RATE_ME_SCREEN 30
sleep 0.3
click 640 204                                  # the popup's OK
wait_for '"event":"transition_out_ended",.*"page":"RATE_ME_SCREEN"' 10
sleep 0.5
shot 09-results-after
click 1020 60                                  # CONTINUE
state_to LEADERBOARD
click_through_dialogue                         # level 1's result dialogue
page_in LEVEL_SELECT_SCREEN
sleep 1.2
shot 10-map-filling
sleep 3.0                                      # the line fills, level 2 opens
shot 11-map-level2
click 240 374                                  # level 2's node
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
click_through_dialogue
run_to Gameplay
sleep 0.8
# Hold the left arrow (tilt left) toward the sideline until the run is lost.
xdotool keydown Left; sleep 0.6; xdotool keyup Left
state_to LEVEL_COMPLETE 60
page_in GAME_OVER_SCREEN
sleep 2.0
shot 12-game-over
click 420 120                                  # RETRY
state_to LEVEL_STARTING
run_to Gameplay
sleep 1.0
shot 13-second-run
echo "career_walk: done; trace $trace, screenshots in $out"
