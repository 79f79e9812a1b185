#!/bin/sh
# The desktop game in a real window on a virtual X server: it renders frames, saves a screenshot
# that must be a picture rather than a blank, and writes its state on the way out.
# Usage: smoke.sh TANGLEFIRE PNG_STATS OUT_DIR
set -eu
# Under the sanitizers: the GL drivers keep memory until exit and unload before the leak check
# can name them, so leaks are not looked for here (the unit tests look for ours).
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
# Sound mixes into OpenAL Soft's silent output unless a driver is chosen: no sound card needed.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
game=$1
stats=$2
out=$3
mkdir -p "$out"
rm -f "$out/smoke.png" "$out/state.json" "$out/prefs"

# Bad arguments: one line on stderr and status 2, before any window opens.
status=0
"$game" --smoke none 2>"$out/bad_args.txt" || status=$?
[ "$status" -eq 2 ] || { echo "bad arguments gave status $status"; exit 1; }
[ "$(wc -l <"$out/bad_args.txt")" -eq 1 ] || { echo "bad arguments gave more than one line"; exit 1; }

xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --smoke 30 --shot "$out/smoke.png" --prefs "$out/prefs" --state-file "$out/state.json" --seed 7

"$stats" "$out/smoke.png" 20
grep -q '"Status":"OPTIONS"' "$out/state.json" || { echo "the start screen was not up:"; cat "$out/state.json"; exit 1; }
grep -q '"seed":7' "$out/state.json" || { echo "the seed was not taken:"; cat "$out/state.json"; exit 1; }
for kv in "TF_WinW	1280" "TF_WinH	720" "TF_WinMax	0"; do
  grep -q "$kv" "$out/prefs" || { echo "the window's size was not remembered ($kv)"; exit 1; }
done
# A battle begun at once from the command line, with the frame figures printed on the way out.
rm -f "$out/battle_state.json" "$out/battle_prefs"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --start-battle --mission 2 --us-troops 1 --smoke 20 --shot "$out/battle.png" --prefs "$out/battle_prefs" \
  --quality 0 --state-file "$out/battle_state.json" --seed 7 --frame-stats >"$out/battle_stats.txt"
grep -q '"Status":"ACTIVE"' "$out/battle_state.json" || { echo "the battle was not begun:"; cat "$out/battle_state.json"; exit 1; }
grep -q '"MissionType":2' "$out/battle_state.json" || { echo "the mission was not taken:"; cat "$out/battle_state.json"; exit 1; }
grep -q '"draws":{"binds":[0-9]*,"calls":[1-9]' "$out/battle_state.json" || { echo "no draw counts:"; cat "$out/battle_state.json"; exit 1; }
grep -q "$(printf 'TF_GQ\t0')" "$out/battle_prefs" || { echo "the quality was not taken:"; cat "$out/battle_prefs"; exit 1; }
grep -Eq '^frames 20, .* draw calls \(worst [0-9]+\)' "$out/battle_stats.txt" || { echo "no frame figures:"; cat "$out/battle_stats.txt"; exit 1; }
echo "desktop smoke: ok"
