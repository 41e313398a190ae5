#!/usr/bin/env bash
# signup_walk.sh GAME OUTDIR: walks a new player to the sign-up by mouse and keyboard in a
# real window, on a virtual screen of its own (Xvfb, 1280 x 720): the title's CAREER, the
# welcome, level 1 won by the HUD's JUKE and JUMP, its results and popup, level 2 run
# straight and won, its results and its result dialogue, which opens the sign-up page; there
# the name is typed on the keyboard (Return ends it), the shirt number clicked to 7 and
# SIGN pressed; the career map's SKILLS, another team's kit bought on the kit strip for the
# Surge points of the two level-ups, BACK, and level 1 again in the bought kit.
# Writes OUTDIR/trace.jsonl, OUTDIR/game.log and screenshots OUTDIR/NN-name.png. The walk
# waits on the trace for each page and state before it clicks, so a slow machine only
# makes it slower. WALK_DISPLAY picks the display (default :92).
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/walk_lib.sh"
teams_file=$(realpath "$here/../../content/teams/Teams.json")

walk_start signup_walk "${1:?usage: signup_walk.sh GAME OUTDIR}" "${2:?usage: signup_walk.sh GAME OUTDIR}" \
  "${WALK_DISPLAY:-:92}"

# press X Y: a click that waits for the button's press sound, so that each press of an
# arrow is known to have landed before the next.
press() {
  mark_now
  xdotool mousemove "$1" $((720 - $2)) mousedown 1
  sleep 0.03
  xdotool mouseup 1
  wait_for '"kind":"sound",.*"name":"BUTTON_PRESS"' 5
  sleep 0.1
}

# --- levels 1 and 2 ----------------------------------------------------------------------
new_career_to_level_one 01-title "" 02-map ""
win_level_one 03-level1
level_one_results
sleep 4.2                                      # the line to level 2 fills and opens it
click 240 374                                  # level 2's node
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
click_through_dialogue                         # level 2's tutorial
# Untouched, the runner runs straight on to the touchdown: the defender's truck comes just
# behind him. In real time it can catch him; then the walk retries, and the last tries
# JUKE left (x 32-202, y 32-142) as the defender closes in.
won=""
attempt=0
for juke_delay in "" "" "" 1.4; do
  attempt=$((attempt + 1))
  run_to Gameplay
  sleep 1.5
  shot 04-level2-run-$attempt
  start=$mark
  if [[ -n $juke_delay ]]; then
    wait_for '"kind":"defender_state".*"state":"CHASING"' 60
    sleep "$juke_delay"
    click 117 87                               # JUKE left
  fi
  run_to Gameover 90
  if won_since "$start"; then
    won=1
    break
  fi
  echo "signup_walk: level 2 lost on attempt $attempt${juke_delay:+ (juke $juke_delay s after the chase began)}, retrying" >&2
  retry_after_loss
done
[[ -n $won ]] || fail "level 2 was lost $attempt times"
state_to LEVEL_COMPLETE 60
page_in RESULTS_SCREEN
sleep 2.0
shot 05-level2-results
# The level-up counts on and goes (the Surge-point popup comes only after the first).
level_up_if_any
sleep 0.8
click 1020 60                                  # CONTINUE
state_to LEADERBOARD
# Level 2's result dialogue ends on the sign-up page of a player who has not signed yet.
click_through_dialogue 06-level2-dialogue
state_to CHARACTER_SELECT
page_in CHARACTER_SELECT_SCREEN

# --- the sign-up page --------------------------------------------------------------------
sleep 0.5
shot 07-sign-up
click 883 547                                  # the name field opens the keyboard
sleep 0.5
xdotool type --delay 80 "Joe Montana"
xdotool key Return
sleep 0.5

# The number starts anywhere in 1..99, and the trace does not tell it; its tens digit as
# drawn tells it. Once round the 99 numbers by the right arrow (x 1051-1141, y 385-465),
# noting the tens digit's pixels at each: the one run of 9 equal tens (01..09) starts at 1.
tens_digit() { import -window root -crop 30x50+848+272 rgb:- | md5sum | cut -d' ' -f1; }
declare -a tens
for k in $(seq 0 98); do
  tens[k]=$(tens_digit)
  press 1096 425
done
one=-1
for k in $(seq 0 98); do
  [[ ${tens[k]} == "${tens[(k + 98) % 99]}" ]] && continue
  run=0
  while [[ ${tens[(k + run) % 99]} == "${tens[k]}" ]] && ((run < 99)); do run=$((run + 1)); done
  if ((run == 9)); then one=$k; break; fi
done
((one >= 0)) || fail "the number's tens digit showed no run of 01..09"
# Back where it started, which was 1 - one; 7 is one + 6 presses on (or fewer back).
ahead=$(((one + 6) % 99))
if ((ahead <= 49)); then
  for _ in $(seq "$ahead"); do press 1096 425; done
else
  for _ in $(seq $((99 - ahead))); do press 669 425; done   # the left arrow
fi
[[ $(tens_digit) == "${tens[one]}" ]] || fail "the number did not come to 07"
sleep 0.3
shot 08-sign-up-filled
click 883 58                                   # SIGN (x 733-1033, y 16-100)
wait_for '"call":"LogFreeKit"' 10
signed_kit=$(sed -E 's/.*"kit":"([^"]*)".*/\1/' <<<"$matched")
# The teams in their order; the signed team's free kit says which he chose.
mapfile -t team_names < <(grep -o '"m_DisplayName": *"[^"]*"' "$teams_file" | sed -E 's/.*: *"(.*)"/\1/')
signed=-1
for i in "${!team_names[@]}"; do [[ ${team_names[i]} == "$signed_kit" ]] && signed=$i; done
((signed >= 0)) || fail "the signed kit \"$signed_kit\" is not a team"

# --- the kit strip -----------------------------------------------------------------------
state_to LEVEL_SELECT
page_in LEVEL_SELECT_SCREEN
sleep 4.5                                      # the line to level 3 fills first
shot 09-map-signed
click 1120 69                                  # SKILLS
state_to TRAITS
page_in TRAITS_SCREEN
sleep 0.5
# The second team's kit costs 1 point and the third's 2: the second, unless he signed it.
want=1
((signed == 1)) && want=2
for _ in $(seq $((signed > want ? signed - want : 0))); do press 429 64; done   # the strip's left arrow
for _ in $(seq $((want > signed ? want - signed : 0))); do press 789 64; done   # its right arrow
sleep 0.5
shot 10-kit-strip
click 1174 64                                  # BUY
page_in RATE_ME_SCREEN 10
sleep 0.3
shot 11-kit-purchase
click 827 204                                  # Yes
wait_for "\"call\":\"LogKitPurchase\".*\"kit\":\"${team_names[want]}\"" 10
sleep 0.8
shot 12-kit-bought
click 149 69                                   # BACK puts the bought kit on
state_to LEVEL_SELECT
page_in LEVEL_SELECT_SCREEN

# --- level 1 in the bought kit ---------------------------------------------------------
sleep 1.0
click 80 374                                   # level 1's node
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
run_to Countdown 60
sleep 1.5
shot 13-run-in-the-kit
run_to Gameplay
sleep 2.5
shot 14-defender
echo "signup_walk: done; signed \"$signed_kit\", bought \"${team_names[want]}\"; trace $trace, screenshots in $out"
