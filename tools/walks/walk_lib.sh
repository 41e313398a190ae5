# walk_lib.sh: what the real-window walks share, sourced by them. walk_start launches the
# game on a virtual screen of its own (Xvfb, 1280 x 720) with a fresh data folder and a trace;
# the walk then waits on the trace for each page and state before it clicks, so a slow
# machine only makes it slower.
#
# walk_start NAME GAME OUTDIR DISPLAY: sets $out, $trace, $game_pid; the game and the screen
# are stopped when the walk ends. The array walk_args, when set, holds more of the game's
# arguments.
walk_start() {
  walk_name=$1
  local game display=$4
  game=$(realpath "$2")
  mkdir -p "$3"
  out=$(realpath "$3")
  trace=$out/trace.jsonl
  rm -rf "$out/data" "$trace" "$out"/*.png
  xvfb_pid=""
  game_pid=""
  walk_display=$display
  trap walk_stop EXIT

  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start on $display"
  export DISPLAY=$display

  "$game" --data-dir "$out/data" --trace "$trace" "${walk_args[@]}" >"$out/game.log" 2>&1 &
  game_pid=$!
  mark=0
  matched=""
}

walk_stop() {
  if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
    # The game saves, ends its trace and quits on SIGTERM (a game started in the
    # background by a script ignores SIGINT). It is waited for: the saves must land.
    kill -TERM "$game_pid"
    for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game_pid" 2>/dev/null; then
      echo "$walk_name: the game did not quit within 30 s of SIGTERM" >&2
      kill -KILL "$game_pid"
    fi
  fi
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}

fail() {
  echo "$walk_name: $*" >&2
  import -display "$walk_display" -window root "$out/99-failed.png" 2>/dev/null
  exit 1
}

# wait_for REGEX [SECONDS]: until a trace line after the mark matches (grep -E); the line
# is left in $matched and the mark moves past it.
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
# mark_now: the mark moves to the trace's end, past everything so far.
mark_now() { mark=$(wc -l <"$trace"); }
# seen_since LINE REGEX: a trace line after line LINE matches.
seen_since() { tail -n +$(($1 + 1)) "$trace" | grep -q -E "$2"; }
page_in() { wait_for "\"event\":\"transition_in_ended\",.*\"page\":\"$1\"" "${2:-30}"; }
page_out() { wait_for "\"event\":\"transition_out_ended\",.*\"page\":\"$1\"" "${2:-30}"; }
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
    if seen_since "$mark" '"event":"transition_out_started",.*"page":"NARRATIVE_SCREEN"'; then
      gone=1
      break
    fi
  done
  [[ -n $gone ]] || fail "the dialogue did not go"
}

# new_career_to_level_one [TITLE WELCOME MAP PANEL]: from the title's CAREER through the
# welcome to level 1's tutorial clicked through (screenshots of the title, the welcome, the
# map and the panel when named).
new_career_to_level_one() {
  page_in TITLE_SCREEN 60
  sleep 0.5
  [[ -n ${1:-} ]] && shot "$1"
  click 640 302                                # CAREER
  click_through_dialogue "${2:-}"              # a new player is welcomed first
  page_in LEVEL_SELECT_SCREEN
  sleep 1.5
  [[ -n ${3:-} ]] && shot "$3"
  click 80 374                                 # level 1's node
  sleep 0.8
  [[ -n ${4:-} ]] && shot "$4"
  click 1056 193                               # the panel's PLAY
  state_to LEVEL_LOADING
  click_through_dialogue
}

# won_since LINE: the runner won in the trace lines from LINE + 1 to the mark.
won_since() {
  tail -n +$(($1 + 1)) "$trace" | head -n $((mark - $1)) | grep -q '"kind":"runner_state".*"state":"WON"'
}

# dismiss_surge_point_popup: the first Surge point's popup, OK'd when it comes up.
dismiss_surge_point_popup() {
  if try_wait_for '"event":"transition_in_ended",.*"page":"RATE_ME_SCREEN"' 3; then
    sleep 0.3
    click 640 204                              # the popup's OK
    page_out RATE_ME_SCREEN 10
  fi
}

# level_up_if_any [SHOT]: the level-up page counts on and goes, when the run's fans reached
# the next level (a juke missed in real time can leave level 1 short of it); the first
# Surge point's popup follows it.
level_up_if_any() {
  if try_wait_for '"event":"transition_in_ended",.*"page":"LEVEL_UP_SCREEN"' 8; then
    sleep 1.0
    [[ -n ${1:-} ]] && shot "$1"
    page_out LEVEL_UP_SCREEN 30
    dismiss_surge_point_popup
  fi
}

# retry_after_loss: after a lost run, the replay of the tackle (it loops until a touch),
# then game over and its RETRY, to the next run's start. A lost run's points can still
# level up, and the first level-up brings the Surge-point popup over the page.
retry_after_loss() {
  if try_wait_for '"kind":"run_state",.*"state":"Replay"' 10; then sleep 1.0; click 640 360; fi
  page_in GAME_OVER_SCREEN 30
  if try_wait_for '"event":"transition_in_ended",.*"page":"LEVEL_UP_SCREEN"' 6; then
    page_out LEVEL_UP_SCREEN 30
    dismiss_surge_point_popup
  fi
  sleep 1.0
  click 420 120                                # RETRY
  state_to LEVEL_STARTING
}

# win_level_one [HUD JUKE JUMP]: level 1's run, won (screenshots named HUD-n, JUKE-n and
# JUMP-n of attempt n when named). Toward the defender (the right arrow tilts right), JUKE
# left as he closes in, then JUMP. The juke must come about half a second before he trucks,
# a moment taken from the trace in real time: on a busy machine it can miss and the runner
# is tackled. The walk then skips the replay, retries, and tries the juke a little earlier
# or later.
win_level_one() {
  local won="" attempt=0 juke_delay start
  for juke_delay in 1.65 1.55 1.75 1.6; do
    attempt=$((attempt + 1))
    run_to Gameplay
    sleep 1.0
    [[ -n ${1:-} ]] && shot "$1-$attempt"
    xdotool keydown Right; sleep 0.12; xdotool keyup Right
    wait_for '"kind":"defender_state".*"state":"CHASING"' 30
    sleep "$juke_delay"
    click 117 87                               # JUKE left
    sleep 0.25
    [[ -n ${2:-} ]] && shot "$2-$attempt"
    sleep 2.5
    click 977 87                               # JUMP
    sleep 0.3
    [[ -n ${3:-} ]] && shot "$3-$attempt"
    start=$mark
    run_to Gameover 60
    if won_since "$start"; then
      won=1
      break
    fi
    echo "$walk_name: level 1 lost on attempt $attempt (juke $juke_delay s after the chase began), retrying" >&2
    retry_after_loss
  done
  [[ -n $won ]] || fail "level 1 was lost $attempt times"
}

# level_one_results [RESULTS LEVEL_UP AFTER]: level 1's results, its level-up and the first
# Surge point's popup (which a lost try may have brought already), CONTINUE, and level 1's
# result dialogue, to the career map.
level_one_results() {
  state_to LEVEL_COMPLETE 60
  page_in RESULTS_SCREEN
  sleep 2.0                                    # the tally (2.5 s from the page's start)
  [[ -n ${1:-} ]] && shot "$1"
  level_up_if_any "${2:-}"
  sleep 0.5
  [[ -n ${3:-} ]] && shot "$3"
  click 1020 60                                # CONTINUE
  state_to LEADERBOARD
  click_through_dialogue                       # level 1's result dialogue
  page_in LEVEL_SELECT_SCREEN
}
