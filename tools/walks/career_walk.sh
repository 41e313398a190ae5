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
source "$(dirname "${BASH_SOURCE[0]}")/walk_lib.sh"

walk_start career_walk "${1:?usage: career_walk.sh GAME OUTDIR}" "${2:?usage: career_walk.sh GAME OUTDIR}" \
  "${WALK_DISPLAY:-:91}"

# --- the title, the career map, level 1 ----------------------------------------------
new_career_to_level_one 01-title 01-welcome 02-map 03-panel
win_level_one 04-hud 05-juke 06-jump
level_one_results 07-results 08-level-up 09-results-after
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
