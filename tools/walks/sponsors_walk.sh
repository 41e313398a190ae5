#!/usr/bin/env bash
# sponsors_walk.sh GAME OUTDIR: a new player's sponsor challenges, a run left from the pause
# page, the Escape key on every page that has a way back, and a run at LOW quality, by mouse
# and keys in a real window on a virtual screen of its own (Xvfb, 1280 x 720):
#   the title's CAREER and the welcome; the career map's SPONSORS (a new player's first press
#   gives him the tutorial set), Escape back to the map; level 1's panel, Escape closes it;
#   level 1 won with three stars (the star sounds), the in-run bar and the results; the way
#   back to the map stops at the challenge-complete popup, whose COLLECT pays each completed
#   challenge once; the challenge page again; level 1 once more, paused by Escape and
#   forfeited back to the map; Escape from the map to the title; SETTINGS, CREDITS and
#   Escape back out of both; LOW quality chosen on the settings page and level 1 played at it.
# Writes OUTDIR/trace.jsonl, OUTDIR/game.log and screenshots OUTDIR/NN-name.png, and checks
# what it saw in the trace (the sounds, the payments, the states). About four minutes.
# WALK_DISPLAY picks the display (default :93).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk_lib.sh"

walk_start sponsors_walk "${1:?usage: sponsors_walk.sh GAME OUTDIR}" "${2:?usage: sponsors_walk.sh GAME OUTDIR}" \
  "${WALK_DISPLAY:-:93}"

escape() { xdotool key Escape; }
count() { grep -c -E "$1" "$trace"; }
expect_count() {  # expect_count WHAT N REGEX
  local n
  n=$(count "$3")
  [[ $n -eq $2 ]] || fail "$1: $n, not $2"
  echo "sponsors_walk: $1: $n"
}

# --- the title, the welcome, the map's SPONSORS ------------------------------------------
page_in TITLE_SCREEN 60
sleep 0.5
shot 01-title
click 640 302                                  # CAREER
click_through_dialogue 02-welcome
page_in LEVEL_SELECT_SCREEN
sleep 1.5
shot 03-map
click 640 69                                   # SPONSORS
state_to SPONSORS
page_in SPONSORS_SCREEN
sleep 1.0                                      # the complete panels' delay
shot 04-sponsors-tutorial-set
escape                                         # the page's BACK
state_to LEVEL_SELECT
page_in LEVEL_SELECT_SCREEN
sleep 0.8

# --- level 1's panel, closed by Escape; then played and won ------------------------------
click 80 374                                   # level 1's node
sleep 0.8
shot 05-level1-panel
escape                                         # the panel's X
sleep 0.8
shot 06-panel-closed
click 80 374
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
click_through_dialogue                         # level 1's tutorial
first_run=$mark
win_level_one 07-hud 08-juke 09-jump
# The in-run bar showed the challenges' progress, and their completion, in the run.
seen_since "$first_run" '"event":"transition_in_ended",.*"page":"OBJECTIVE_PROGRESS_SCREEN"' ||
  fail "the in-run challenge bar never showed"
state_to LEVEL_COMPLETE 60
page_in RESULTS_SCREEN
wait_for '"kind":"sound",.*"name":"THREE_STARS"' 20
sleep 0.8
shot 10-results-three-stars
level_up_if_any 11-level-up
sleep 0.5
click 1020 60                                  # CONTINUE
state_to LEADERBOARD
click_through_dialogue                         # level 1's result dialogue

# --- the challenge-complete popup: COLLECT until none is left -----------------------------
state_to SPONSOR_COLLECTION 30
page_in OBJECTIVE_COMPLETE_SCREEN 15
collected=0
while :; do
  sleep 0.6
  shot "12-collect-$((collected + 1))"
  mark_now
  click 640 157                                # COLLECT
  wait_for '"kind":"sound",.*"name":"UI_COLLECT_REWARD"' 10
  collected=$((collected + 1))
  # The next waiting challenge refills the popup; after the last the map comes.
  if try_wait_for '"kind":"game_state".*"to":"LEVEL_SELECT"' 3; then break; fi
  ((collected < 3)) || fail "a fourth collection was offered"
done
page_in LEVEL_SELECT_SCREEN
sleep 4.5                                      # the line to level 2 fills
click 640 69                                   # SPONSORS: the collected challenges
page_in SPONSORS_SCREEN
sleep 1.2
shot 13-sponsors-after
escape
page_in LEVEL_SELECT_SCREEN

# --- level 1 once more: paused by Escape and forfeited -------------------------------------
click 80 374
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
tutorial_if_any
run_to Gameplay
sleep 1.0
escape                                         # the HUD's PAUSE
state_to PAUSED
page_in CONTINUE_SCREEN
sleep 0.5
shot 14-paused
click 640 158                                  # FORFEIT
state_to LEVEL_SELECT 30
page_in LEVEL_SELECT_SCREEN
sleep 1.0
shot 15-map-after-forfeit
escape                                         # the map's HOME
state_to TITLE_SCREEN
page_in TITLE_SCREEN
sleep 0.5

# --- settings and credits, and Escape out of each ------------------------------------------
click 640 180                                  # SETTINGS
page_in SETTINGS_SCREEN
sleep 0.5
click 640 75                                   # CREDITS
page_in CREDITS_SCREEN
sleep 0.5
shot 16-credits
escape
page_in SETTINGS_SCREEN
sleep 0.5
click 666 253                                  # quality LOW
wait_for '"kind":"quality",.*"level":"LOW"' 10
sleep 0.5
shot 17-settings-low
escape
page_in TITLE_SCREEN
sleep 0.5

# --- level 1 at LOW -------------------------------------------------------------------------
click 640 302                                  # CAREER
page_in LEVEL_SELECT_SCREEN
sleep 1.0
click 80 374
sleep 0.8
click 1056 193
state_to LEVEL_LOADING
run_to Gameplay 60
sleep 1.5
shot 18-low-run
escape
page_in CONTINUE_SCREEN
click 640 158                                  # FORFEIT
page_in LEVEL_SELECT_SCREEN 30

# --- what the trace says ------------------------------------------------------------------
for star in UI_STAR_1 UI_STAR_2 UI_STAR_3 THREE_STARS; do
  expect_count "$star sounds" 1 "\"kind\":\"sound\",.*\"name\":\"$star\""
done
expect_count "collection pages" 1 '"kind":"game_state".*"to":"SPONSOR_COLLECTION"'
expect_count "rewards paid" "$collected" '"kind":"sound",.*"name":"UI_COLLECT_REWARD"'
expect_count "won runs" 1 '"kind":"run_result".*"won":true'
echo "sponsors_walk: done in ${SECONDS}s; trace $trace, screenshots in $out"
