#!/usr/bin/env bash
# surge_walk.sh GAME SEED_CAREER OUTDIR: a Surge run by mouse and keys in a real window, on a
# virtual screen of its own (Xvfb, 1280 x 720). The Surge skill opens at level 25, so the
# player is first seeded (tools/saves/seed_career, 26 levels won); then the day's daily
# reward claimed (with its level-up and the Surge point's popup), the title's CAREER,
# level 27's node and PLAY, the HUD's SURGE as the run begins (the runner's sphere and
# burst, the Surge bar), Escape and FORFEIT back to the map. Writes OUTDIR/trace.jsonl, OUTDIR/game.log and
# screenshots OUTDIR/NN-name.png. About a minute. WALK_DISPLAY picks the display (default :94).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk_lib.sh"
usage="usage: surge_walk.sh GAME SEED_CAREER OUTDIR"
walk_start surge_walk "${1:?$usage}" "${3:?$usage}" "${WALK_DISPLAY:-:94}" "$(realpath "${2:?$usage}")" 26


# --- the day's reward, then the career map ------------------------------------------------
page_in DAILY_REWARD_SCREEN 60
sleep 0.8
shot 01-daily-reward
click 124 184                                  # day 1's CLAIM: 500 fans, a level up
page_in LEVEL_UP_SCREEN 30
sleep 1.0
shot 02-level-up
page_out LEVEL_UP_SCREEN 30                    # over the title, which came meanwhile
dismiss_surge_point_popup
sleep 0.5
click 640 302                                  # CAREER
page_in LEVEL_SELECT_SCREEN
sleep 2.0                                      # the map comes to the open level
shot 03-map-level27
click 640 374                                  # level 27's node
sleep 0.8
click 1056 193                                 # PLAY
state_to LEVEL_LOADING
tutorial_if_any

# --- the run: SURGE --------------------------------------------------------------------------
run_to Gameplay 60
sleep 1.0
shot 04-hud-with-surge
mark_now
click 640 87                                   # SURGE
wait_for '"kind":"sound",.*"name":"SURGEMODE"' 5
sleep 0.4
shot 05-surge-start
sleep 1.2
shot 06-surge-running
escape() { xdotool key Escape; }
escape                                         # the HUD's PAUSE
page_in CONTINUE_SCREEN
click 640 158                                  # FORFEIT
page_in LEVEL_SELECT_SCREEN 30
grep -q '"m_nTotalActivatedSurgemodeCount":1.*"kind":"run_counters"' "$trace" ||
  fail "no run counter saw the Surge activation"
echo "surge_walk: done in ${SECONDS}s; trace $trace, screenshots in $out"
