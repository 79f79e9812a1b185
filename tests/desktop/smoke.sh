#!/bin/sh
# The desktop game in a real window on a virtual X server: it renders frames, saves a screenshot
# that must be a picture rather than a blank, and writes its state on the way out.
# Usage: smoke.sh TANGLEFIRE PNG_STATS OUT_DIR
set -eu
. "$(dirname "$0")/run_env.sh"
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

in_window "$game" --smoke 30 --shot "$out/smoke.png" --prefs "$out/prefs" --state-file "$out/state.json" --seed 7

"$stats" "$out/smoke.png" 20
holds "$out/state.json" "the start screen was not up" '"Status":"OPTIONS"'
holds "$out/state.json" "the seed was not taken" '"seed":7'
for kv in "TF_WinW	1280" "TF_WinH	720" "TF_WinMax	0"; do
  holds "$out/prefs" "the window's size was not remembered ($kv)" "$kv"
done
# A battle begun at once from the command line, with the frame figures printed on the way out.
rm -f "$out/battle_state.json" "$out/battle_prefs"
in_window "$game" --start-battle --mission 2 --us-troops 1 --smoke 20 --shot "$out/battle.png" --prefs "$out/battle_prefs" \
  --quality 0 --state-file "$out/battle_state.json" --seed 7 --frame-stats >"$out/battle_stats.txt"
holds "$out/battle_state.json" "the battle was not begun" '"Status":"ACTIVE"'
holds "$out/battle_state.json" "the mission was not taken" '"MissionType":2'
holds "$out/battle_state.json" "no draw counts" '"draws":{"binds":[0-9]*,"calls":[1-9]'
holds "$out/battle_prefs" "the quality was not taken" "$(printf 'TF_GQ\t0')"
holds "$out/battle_stats.txt" "no frame figures" -E '^frames 20, .* draw calls \(worst [0-9]+\)'
echo "desktop smoke: ok"
