#!/usr/bin/env bash
# surge_walk.sh GAME SEED_CAREER OUTDIR: a Surge run by mouse and keys in a real window, on a
# virtual screen of its own (Xvfb, 1280 x 720). The Surge skill opens at level 25, so the
# player is first seeded (tools/saves/seed_career, 26 levels won); then the title's CAREER,
# level 27's node and PLAY, the HUD's SURGE as the run begins (the runner's sphere and
# burst), Escape and FORFEIT back to the map. Writes OUTDIR/trace.jsonl, OUTDIR/game.log and
# screenshots OUTDIR/NN-name.png. About a minute. WALK_DISPLAY picks the display (default :94).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk_lib.sh"
usage="usage: surge_walk.sh GAME SEED_CAREER OUTDIR"
walk_start surge_walk "${1:?$usage}" "${3:?$usage}" "${WALK_DISPLAY:-:94}" "$(realpath "${2:?$usage}")" 26

page_in TITLE_SCREEN 60
sleep 0.5
click 640 302                                  # CAREER
page_in LEVEL_SELECT_SCREEN
sleep 2.0                                      # the map scrolls to the open level
shot 01-map
wait_for '"kind":"level_select".*' 1 2>/dev/null || true
