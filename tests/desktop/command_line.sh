#!/bin/sh
# The desktop game's command line from outside: bad ones exit 2 with one short line and touch no
# file; a damaged preference file is reported once on stderr.
# Usage: command_line.sh TANGLEFIRE OUT_DIR
set -eu
. "$(dirname "$0")/run_env.sh"
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out/run"
long=$(printf 'x%.0s' $(seq 1 3000))
refused() {
  status=0
  (cd "$out/run" && "$game" "$@") >"$out/stdout.txt" 2>"$out/stderr.txt" || status=$?
  [ "$status" -eq 2 ] || { echo "'$*' gave status $status"; exit 1; }
  [ "$(wc -l <"$out/stderr.txt")" -eq 1 ] || { echo "'$*' gave more than one line:"; cat "$out/stderr.txt"; exit 1; }
  [ ! -s "$out/stdout.txt" ] || { echo "'$*' printed on stdout"; exit 1; }
  if grep -q 'x\{81\}' "$out/stderr.txt"; then echo "'$*' quoted more than 80 characters"; exit 1; fi
  [ -z "$(ls -A "$out/run")" ] || { echo "'$*' made files:"; ls -A "$out/run"; exit 1; }
}
refused --prefs --frame-stats
refused --state-file --smoke 5
refused --seed --frame-stats
refused --seed 18446744073709551616
refused --size 3841x2160
refused --size 16384x16384
refused "$long"
refused --seed "$long"
refused --start-battle --mission "$long"
# A state file over the store or its resume slot would cost the player every setting.
refused --prefs p --state-file p
refused --prefs p --state-file p.resume

# A screenshot that cannot be written is said to have failed, and the run says so by its status.
printf 'a file, not a folder' >"$out/not-a-folder"
status=0
in_window "$game" --smoke 3 --shot "$out/not-a-folder/shot.png" --prefs "$out/shot_prefs" 2>"$out/shot_failed.txt" ||
  status=$?
[ "$status" -ne 0 ] || { echo "a screenshot that failed gave status 0"; exit 1; }
holds "$out/shot_failed.txt" "the failed screenshot was not reported" \
  "^tanglefire: cannot save the screenshot $out/not-a-folder/shot.png (Not a directory)"

# A damaged store: set aside, and said once, with the game's name once.
printf 'tanglefire-prefs 1\ni\tTF_GQ\t2\n' >"$out/prefs"
in_window "$game" --smoke 3 --shot "$out/shot.png" --prefs "$out/prefs" \
  2>"$out/warned.txt"
n=$(grep -c "preference file" "$out/warned.txt" || true)
[ "$n" -eq 1 ] || { echo "the warning was printed $n times:"; cat "$out/warned.txt"; exit 1; }
holds "$out/warned.txt" "the warning does not read as it should" \
  "^tanglefire: the preference file $out/prefs was damaged; kept it as $out/prefs.corrupt.1 "
if grep -q "tanglefire: tanglefire:" "$out/warned.txt"; then echo "the game's name came twice"; exit 1; fi
[ -f "$out/prefs.corrupt.1" ] || { echo "the damaged file was not kept"; exit 1; }
echo "command line: all refused as they should be"

# --open FILE: an exported save goes into the first empty slot as it is; a damaged one changes
# nothing, and the game says why in its state.
mkdir -p "$out/made" "$out/opened"
in_window "$game" --start-battle --smoke 30 --shot "$out/made.png" --prefs "$out/made/prefs" 2>/dev/null
made=$(ls "$out/made/saves/"auto-*.tfsave | head -1)
[ -f "$made" ] || { echo "the battle's start made no autosave:"; ls -R "$out/made"; exit 1; }
sed 's/^i\tGS_CRT\t[0-9]*$/i\tGS_CRT\tx/' "$made" >"$out/damaged.tfsave"
in_window "$game" --smoke 5 --shot "$out/opened.png" --prefs "$out/opened/prefs" --open "$out/damaged.tfsave" \
  --state-file "$out/opened/state.json" 2>/dev/null
if ls "$out/opened/saves/"*.tfsave >/dev/null 2>&1; then echo "a damaged file was kept:"; ls "$out/opened/saves"; exit 1; fi
holds "$out/opened/state.json" "the refusal was not said" "damaged.tfsave: This save is damaged and cannot be loaded. Nothing was changed."
in_window "$game" --smoke 5 --shot "$out/opened.png" --prefs "$out/opened/prefs" --open "$made" 2>/dev/null
cmp "$made" "$out/opened/saves/slot-01.tfsave" || { echo "the opened save was not kept as it was"; exit 1; }
