#!/usr/bin/env bash
# Rebuilds every sound of content/audio from nothing: effects and music synthesised
# with sox, voice and commentary spoken by espeak-ng from the lines' own words. Run by
# hand after changing a recipe (apt-get install sox libsox-fmt-all espeak-ng); the
# build only reads the committed files. Everything is mono Ogg Vorbis at 22.05 kHz so
# the whole set stays small.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/content/audio"
RATE=22050
QUALITY=1
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT/sounds" "$OUT/voice" "$OUT/music" "$OUT/ambience"

# tmp NAME: a scratch file name
tmp() { echo "$WORK/$1.wav"; }
# gen FILE SECONDS ARGS...: sox's synth straight into a scratch file
gen() { local f="$1" d="$2"; shift 2; sox -V1 -n -r $RATE -c 1 "$f" synth "$d" "$@"; }
# encode WAV DEST [PEAK_DB]: peak-normalised, then Ogg Vorbis
encode() { sox "$1" -r $RATE -c 1 -C $QUALITY "$2" gain -n "${3:--3}"; }
# mix OUT IN... : the inputs summed (sox -m) at half level, normalised later
mix() { local o="$1"; shift; sox -m -v 0.5 "$1" $(for f in "${@:2}"; do echo "-v 0.5 $f"; done) "$o"; }
# at FILE SECONDS OUT: FILE delayed by SECONDS
at() { sox "$1" "$3" pad "$2"; }

# --- effects -----------------------------------------------------------------
# A footstep: a short thud of low noise and a body tone; pitch and brightness vary.
step() { # NAME TONE_HZ LOWPASS_HZ
  local a b
  a=$(tmp "$1.n"); b=$(tmp "$1.t")
  gen "$a" 0.09 brownnoise lowpass "$3" fade q 0.002 0.09 0.08
  gen "$b" 0.09 sine "$2"-$(( $2 / 2 )) fade q 0.001 0.09 0.085
  mix "$(tmp "$1")" "$a" "$b"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -6
}
# A whoosh: band-passed noise that swells and dies, the band sliding with a tone.
whoosh() { # NAME SECONDS CENTRE_HZ TONE_FROM-TO
  local a b
  a=$(tmp "$1.n"); b=$(tmp "$1.t")
  gen "$a" "$2" pinknoise band "$3" "$(( $3 / 2 ))" fade h "$(echo "$2 * 0.4" | bc -l)" "$2" "$(echo "$2 * 0.5" | bc -l)"
  gen "$b" "$2" sine "$4" vol 0.15 fade h "$(echo "$2 * 0.4" | bc -l)" "$2" "$(echo "$2 * 0.5" | bc -l)"
  mix "$(tmp "$1")" "$a" "$b"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -4
}
# An impact: a low thump with a crack of noise on top.
impact() { # NAME SECONDS THUMP_HZ CRACK_LOWPASS_HZ
  local a b
  a=$(tmp "$1.n"); b=$(tmp "$1.t")
  gen "$a" "$2" brownnoise lowpass "$4" fade q 0.001 "$2" "$(echo "$2 * 0.9" | bc -l)"
  gen "$b" "$2" sine "$3"-30 fade q 0.001 "$2" "$(echo "$2 * 0.95" | bc -l)"
  mix "$(tmp "$1")" "$a" "$b"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -1
}
# A metallic clang: inharmonic partials ringing down.
clang() { # NAME
  local a b c
  a=$(tmp "$1.a"); b=$(tmp "$1.b"); c=$(tmp "$1.c")
  gen "$a" 0.8 sine 523 fade q 0 0.8 0.79
  gen "$b" 0.8 sine 1390 vol 0.6 fade q 0 0.5 0.49
  gen "$c" 0.8 brownnoise lowpass 900 vol 0.8 fade q 0 0.1 0.09
  mix "$(tmp "$1")" "$a" "$b" "$c"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -2
}
# A chime: notes one after another, each a plucked tone ringing into the next.
chime() { # NAME NOTE_SECONDS NOTES...
  local name="$1" len="$2" parts=()
  shift 2
  local i=0
  for note in "$@"; do
    local f
    f=$(tmp "$name.$i")
    gen "$f" "$len" pluck "$note" fade q 0 "$len" "$(echo "$len * 0.6" | bc -l)"
    parts+=("$f")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$(tmp "$name")"
  encode "$(tmp "$name")" "$OUT/sounds/$name.ogg" -3
}
# A crowd reaction: many voices as band-passed noise, swelling then dying away;
# cheers are bright, groans dark and falling.
crowd() { # NAME SECONDS CENTRE_HZ WIDTH_HZ RISE FALL [PITCH_CENTS]
  local f
  f=$(tmp "$1")
  gen "$f" "$2" pinknoise band "$3" "$4" tremolo 7 25 fade h "$5" "$2" "$6" pitch "${7:-0}"
  encode "$f" "$OUT/sounds/$1.ogg" -4
}
# A sting: a brass-like chord (three sawtooth voices, low-passed) on top of a cheer.
sting() { # NAME NOTE1 NOTE2 NOTE3 CROWD_CENTRE
  local a b c d
  a=$(tmp "$1.a"); b=$(tmp "$1.b"); c=$(tmp "$1.c"); d=$(tmp "$1.d")
  gen "$a" 1.2 sawtooth "$2" lowpass 2000 fade h 0.02 1.2 0.6
  gen "$b" 1.2 sawtooth "$3" lowpass 2000 fade h 0.02 1.2 0.6
  gen "$c" 1.2 sawtooth "$4" lowpass 2000 fade h 0.02 1.2 0.6
  gen "$d" 1.2 pinknoise band "$5" 800 tremolo 7 25 fade h 0.1 1.2 0.6
  mix "$(tmp "$1")" "$a" "$b" "$c" "$d"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -3
}
# A tone with a sliding pitch.
sweep() { # NAME SECONDS WAVE FROM-TO [FADE_OUT]
  local f
  f=$(tmp "$1")
  gen "$f" "$2" "$3" "$4" fade q 0.01 "$2" "${5:-0.1}"
  encode "$f" "$OUT/sounds/$1.ogg" -6
}
# A click: a very short bright tick.
click() { # NAME HZ
  local f
  f=$(tmp "$1")
  gen "$f" 0.04 sine "$2" fade q 0 0.04 0.035
  encode "$f" "$OUT/sounds/$1.ogg" -6
}

for i in 1 2 3 4 5 6 7; do
  step "running_0$i" $(( 90 + i * 9 )) $(( 350 + i * 40 ))
  step "sprint_0$i" $(( 110 + i * 10 )) $(( 500 + i * 50 ))
done
# The running loops: footsteps at a jog and at a sprint.
for pace in "running 0.32" "sprinting 0.22"; do
  set -- $pace
  sox "$(tmp running_01)" -p pad 0 "$(echo "$2 - 0.09" | bc -l)" > "$WORK/a.sox"
  sox "$(tmp running_04)" -p pad 0 "$(echo "$2 - 0.09" | bc -l)" > "$WORK/b.sox"
  sox "$WORK/a.sox" "$WORK/b.sox" "$(tmp "$1")"
  encode "$(tmp "$1")" "$OUT/sounds/$1.ogg" -6
done
whoosh jumping_01 0.35 900 200-500
whoosh jumping_02 0.35 1100 250-600
whoosh spinning 0.6 1400 300-900
whoosh juking_01 0.25 1800 500-300
whoosh juking_02 0.25 2000 600-350
impact landing 0.2 110 400
chime score_100 0.18 E5 G5
chime score_200 0.16 E5 G5 C6
chime score_500 0.14 C5 E5 G5 C6
chime score_1000 0.13 C5 E5 G5 C6 E6
chime score_x2 0.15 G5 G6
chime timegate 0.3 A5 E6
sweep acquiring_score 0.3 sine 600-1400
sweep losing_score 0.4 sine 700-250
crowd correctdodge_small_v1 1.2 1200 900 0.1 0.8
crowd correctdodge_small_v2 1.2 1400 1000 0.1 0.8 100
crowd correctdodge_big_v1 2.2 1300 1200 0.15 1.4
crowd correctdodge_big_v2 2.2 1500 1300 0.15 1.4 150
sting correctdodge_sting 262 330 392 1400
crowd incorrectdodge_v1 1.4 450 350 0.2 0.9 -200
crowd incorrectdodge_v2 1.4 400 300 0.2 0.9 -300
sting incorrectdodge_sting 233 277 330 400
# The red zone buzzer: a square wave pulsing four times.
gen "$(tmp redzone)" 1.0 square 220 lowpass 1500 tremolo 4 100
encode "$(tmp redzone)" "$OUT/sounds/redzone.ogg" -8
chime stage_start 0.15 C5 E5 G5
chime stage_complete 0.18 C5 E5 G5 C6 G5 C6
chime stage_failed 0.3 G4 F4 D4 C4
impact trucktacke_full 0.6 70 700
impact trucktacke_half 0.4 90 600
impact divetackle_full 0.7 60 500
impact divetackle_half 0.45 80 450
impact runninginto_wall_01 0.7 80 2500
impact runninginto_wall_02 0.8 70 3000
impact runninginto_jump 0.4 100 800
clang runninginto_bar
impact runninginto_dummy_01 0.35 120 600
impact runninginto_dummy_02 0.4 100 700
impact runninginto_generic 0.45 90 900

# --- interface ---------------------------------------------------------------
click button_press 1800
chime ui_stage_complete 0.16 G5 C6 E6
chime ui_stage_failed 0.25 E4 C4
click ui_generic 1400
click ui_toggle 2200
whoosh ui_screen_transition 0.4 2500 800-400
chime ui_popup_entry 0.1 A5 E6
# The experience tally: a ticking that loops while the bar fills.
gen "$(tmp ui_xp_loop)" 0.5 sine 1600 tremolo 16 100
encode "$(tmp ui_xp_loop)" "$OUT/sounds/ui_xp_loop.ogg" -10
chime ui_unlock_traits 0.14 D5 F#5 A5 D6
chime ui_unlock_level 0.14 C5 G5 C6 E6
chime ui_collect_reward 0.12 E5 A5 C#6 E6
chime ui_star_1 0.4 C6
chime ui_star_2 0.4 E6
chime ui_star_3 0.4 G6
chime ui_earn_sp 0.12 G5 D6
chime ui_textbox_appear 0.1 D6
chime ui_level_up 0.16 C5 E5 G5 C6 E6 G6
sweep ui_spend_sp 0.25 sine 1200-500
whoosh ui_logo_transition 0.8 1800 200-1200

# --- voice -------------------------------------------------------------------
# say FILE VOICE TEXT: espeak-ng's words at its own rate, resampled to ours.
say() {
  espeak-ng -v "$2" -s 165 -w "$WORK/say.wav" "$3"
  encode "$WORK/say.wav" "$OUT/voice/$1.ogg" -2
}
ANNOUNCER="en-us+m3"
COMMENTATOR="en+m7"
say threetwoonego "$ANNOUNCER" "Three. Two. One. Go!"
say three "$ANNOUNCER" "Three"
say two "$ANNOUNCER" "Two"
say one "$ANNOUNCER" "One"
say go "$ANNOUNCER" "Go!"
say touchdown "$ANNOUNCER" "Touchdown!"
say out_of_bounds "$ANNOUNCER" "Out of bounds!"
say nice_dodge "$COMMENTATOR" "Nice dodge!"
say surgemode "$ANNOUNCER" "Surge mode!"
say new_high_score "$ANNOUNCER" "New high score!"
say three_stars "$ANNOUNCER" "Three stars!"
say level_up "$ANNOUNCER" "Level up!"
say game_over "$ANNOUNCER" "Game over"
# The Surge particles' shimmer sits with the voice ids, so it goes with them.
gen "$(tmp surgemode_particles)" 1.0 sine 2000-4000 tremolo 20 60 fade h 0.1 1.0 0.5
encode "$(tmp surgemode_particles)" "$OUT/voice/surgemode_particles.ogg" -8
say thats_gotta_hurt "$COMMENTATOR" "That's gotta hurt!"
say oh "$COMMENTATOR" "Oh!"
say big_hit "$COMMENTATOR" "Big hit!"
say oh_no "$COMMENTATOR" "Oh no!"
say takedown "$COMMENTATOR" "Takedown!"
say omg "$COMMENTATOR" "O. M. G!"
say smooth "$COMMENTATOR" "Smooth!"
say stylin "$COMMENTATOR" "Stylin'!"
say woah "$COMMENTATOR" "Woah!"
say nice "$COMMENTATOR" "Nice!"
say amazing "$COMMENTATOR" "Amazing!"
say awesome "$COMMENTATOR" "Awesome!"
say no_way "$COMMENTATOR" "No way!"
say flawless "$COMMENTATOR" "Flawless!"
say hes_heatin_up "$COMMENTATOR" "He's heatin' up!"
say hes_on_fire "$COMMENTATOR" "He's on fire!"
say he_just_made_that_look_easy "$COMMENTATOR" "He just made that look easy!"
say theres_no_stoppin_him "$COMMENTATOR" "There's no stoppin' him!"
say hes_explosive "$COMMENTATOR" "He's explosive!"
say i_dont_even_have_words_for_that "$COMMENTATOR" "I don't even have words for that!"
say check_him_out "$COMMENTATOR" "Check him out!"
say perfection "$COMMENTATOR" "Perfection!"
say the_crowd_cheering_on_the_rookie "$COMMENTATOR" "The crowd's cheering on the rookie!"
say okay_okay "$COMMENTATOR" "Okay, okay!"
say he_earnin_style_points_now "$COMMENTATOR" "He's earnin' style points now!"
say oh_man "$COMMENTATOR" "Oh man!"
say that_boy_is_good "$COMMENTATOR" "That boy is good!"
# One call per level of the career.
for n in $(seq 1 80); do say "$(printf 'stage_%03d' "$n")" "$ANNOUNCER" "Stage $n"; done

# --- music -------------------------------------------------------------------
# The menu theme: eight bars at 120 beats a minute (16 s) looping seamlessly: a
# plucked chord and a bass note each beat, kick on one and three, snare on two and
# four, a hi-hat on every off-beat.
kick=$(tmp kick); snare=$(tmp snare); hat=$(tmp hat)
gen "$kick" 0.5 sine 130-40 fade q 0 0.25 0.2
gen "$snare" 0.5 whitenoise lowpass 5000 vol 0.5 fade q 0 0.15 0.14
gen "$WORK/hat0.wav" 0.25 whitenoise highpass 7000 vol 0.25 fade q 0 0.05 0.045
at "$WORK/hat0.wav" 0.25 "$hat"
beat() { # OUT ROOT THIRD FIFTH BASS DRUM
  local chord="$WORK/chord.wav" bass="$WORK/bass.wav"
  sox -n -r $RATE -c 3 "$WORK/chord3.wav" synth 0.5 pluck "$2" pluck "$3" pluck "$4" fade q 0 0.5 0.3
  sox "$WORK/chord3.wav" "$chord" remix - vol 0.6
  gen "$bass" 0.5 pluck "$5" vol 0.9 fade q 0 0.5 0.2
  mix "$1" "$chord" "$bass" "$6" "$hat"
}
bars=()
i=0
for chord in "C4 E4 G4 C2" "A3 C4 E4 A1" "F3 A3 C4 F1" "G3 B3 D4 G1" \
             "C4 E4 G4 C2" "A3 C4 E4 A1" "F3 A3 C4 F1" "G3 B3 D4 G1"; do
  set -- $chord
  for b in 0 1 2 3; do
    drum=$kick
    [ $((b % 2)) -eq 1 ] && drum=$snare
    beat "$WORK/beat$i.wav" "$1" "$2" "$3" "$4" "$drum"
    bars+=("$WORK/beat$i.wav")
    i=$((i + 1))
  done
done
sox "${bars[@]}" "$WORK/main_menu.wav"
encode "$WORK/main_menu.wav" "$OUT/music/main_menu.ogg" -4

# --- ambience ----------------------------------------------------------------
# The stadium crowd: a murmur of pink and brown noise swelling twice every 8 s, so the
# loop joins without a seam.
sox -n -r $RATE -c 2 "$WORK/crowd2.wav" synth 8 pinknoise synth 8 brownnoise
sox "$WORK/crowd2.wav" "$WORK/crowd.wav" remix - band 900 1400 tremolo 0.25 30
encode "$WORK/crowd.wav" "$OUT/ambience/crowd_loop.ogg" -6

# The stands' drum: the home crowd's bass drum beating a steady four-second pattern
# (the stadium scene's own looping source).
gen "$WORK/drum.wav" 0.35 sine 90-38 fade q 0.002 0.35 0.3
drums=()
for t in 0 1 2 2.5 3; do at "$WORK/drum.wav" "$t" "$WORK/drum_$t.wav"; drums+=("$WORK/drum_$t.wav"); done
sox -m "${drums[@]}" "$WORK/drums.wav" trim 0 4 pad 0 4 trim 0 4
encode "$WORK/drums.wav" "$OUT/ambience/stands_drum.ogg" -6

du -sh "$OUT"
