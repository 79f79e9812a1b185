#!/bin/sh
# A scripted battle in the real window on a virtual X server, driven by real pointer events:
# start a battle with the start button, select a unit by clicking its figure, move it with two
# clicks on a hex it can reach, end the turn, and quit from the settings panel. The game writes
# its state to a file as it goes; each step waits for the state it should lead to.
# Usage: session.sh TANGLEFIRE STATE_QUERY OUT_DIR
set -eu
. "$(dirname "$0")/run_env.sh"
game=$1
query=$2
out=$3
mkdir -p "$out"
state="$out/session_state.json"
rm -f "$state" "$out/session_prefs"

if [ -z "${TF_IN_XVFB:-}" ]; then
  TF_IN_XVFB=1 in_window "$0" "$@"
  exit
fi

"$game" --seed 11 --prefs "$out/session_prefs" --state-file "$state" >"$out/session_log.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() {
  echo "session: $*"
  [ -f "$state" ] && cat "$state"
  exit 1
}
q() { "$query" "$state" "$@"; }
# wait_until SECONDS DESCRIPTION COMMAND...: until the command succeeds on the latest state.
wait_until() {
  n=$(($1 * 10))
  what=$2
  shift 2
  while [ $n -gt 0 ]; do
    if [ -f "$state" ] && "$@"; then return 0; fi
    kill -0 $pid 2>/dev/null || fail "the game ended early waiting for $what"
    sleep 0.1
    n=$((n - 1))
  done
  fail "no $what in time"
}
is() { [ "$(q "$1")" = "$2" ]; }
# wait_for SECONDS POINTER VALUE
wait_for() { wait_until "$1" "$2 = $3" is "$2" "$3"; }
# The player's own pulse, with nothing of theirs still playing out.
players_pulse() { is /Status ACTIVE && is /HotSide 1 && is /pulsePending 0; }
# The player's turn to command: the pulse after the last command has come and gone.
commanding() { players_pulse && [ "$(q /pulses)" -gt "$1" ]; }
# Whether the values at the pointers read the same on a later write of the state than the one
# read first: the camera and the panels have come to rest, so a position read now is where a
# click lands.
steady() {
  was=$(q /draws/frames "$@")
  k=50
  while now=$(q /draws/frames "$@") && [ "$(echo "$now" | head -1)" = "$(echo "$was" | head -1)" ] && [ $k -gt 0 ]; do
    sleep 0.1
    k=$((k - 1))
  done
  [ "$(echo "$now" | head -1)" != "$(echo "$was" | head -1)" ] && [ "$(echo "$now" | tail -n +2)" = "$(echo "$was" | tail -n +2)" ]
}
# wait_steady DESCRIPTION POINTER...
wait_steady() {
  thing=$1
  shift
  wait_until 60 "$thing at rest" steady /camera "$@"
}
click() {
  [ "$1" != null ] || fail "nothing to click"
  xdotool mousemove --window "$win" $1 $2 click 1
  sleep 0.3
}
# The centre of a control's [x, y, w, h, interactable].
control() { q "/controls/$1/0" "/controls/$1/1" "/controls/$1/2" "/controls/$1/3" | tr '\n' ' ' | awk '$1 == "null" { print "null"; next } { print int($1 + $3 / 2), int($2 + $4 / 2) }'; }
# Clicks a control once it stands still.
click_control() {
  wait_steady "$1" "/controls/$1"
  click $(control "$1")
}

wait_for 120 /Status OPTIONS
win=$(xdotool search --sync --name "Tanglefire: VietNam" | head -1)

click_control Btn_Start
wait_until 120 "the player's first pulse" players_pulse
[ "$(q /HotUnit)" -ge 0 ] || fail "no unit selected at the start"

# Select another side-1 unit whose figure is on screen, looked for once the view is at rest.
wait_steady "the view"
first=$(q /HotUnit)
i=0
pick=""
while [ "$(q /units/$i/Side)" != null ]; do
  if [ "$(q /units/$i/Side)" = 1 ] && [ "$i" != "$first" ] && [ "$(q /units/$i/at)" != null ]; then pick=$i; break; fi
  i=$((i + 1))
done
[ -n "$pick" ] || fail "no other side-1 unit on screen"
wait_steady "unit $pick" "/units/$pick/at"
click $(q /units/$pick/at)
wait_for 60 /HotUnit "$pick"

# Move it: the first click marks the hex, the second moves there.
wait_steady "the view"
from=$(q /units/$pick/Cell)
j=0
target=""
while [ "$(q /moveTo/$j/Cell)" != null ]; do
  if [ "$(q /moveTo/$j/Cell)" != "$from" ] && [ "$(q /moveTo/$j/at)" != null ]; then target=$j; break; fi
  j=$((j + 1))
done
[ -n "$target" ] || fail "no hex to move to on screen"
cell=$(q /moveTo/$target/Cell)
pulses=$(q /pulses)
wait_steady "hex $cell" "/moveTo/$target/at"
click $(q /moveTo/$target/at)
wait_for 60 /ActHex "$cell"
wait_steady "hex $cell" "/moveTo/$target/at"
[ "$(q /moveTo/$target/Cell)" = "$cell" ] || fail "hex $cell left the list of moves once marked"
click $(q /moveTo/$target/at)
wait_for 60 "/units/$pick/Cell" "$cell"

# End the turn once the player has the pulse again; the opponent plays out its points.
wait_until 90 "the player's next pulse" commanding "$pulses"
turn=$(q /CurTurn)
click_control Btn_EndTurn
# Points are left, so the game asks first.
wait_for 60 /controls/Btn_ConfirmYes/4 1
click_control Btn_ConfirmYes
wait_for 120 /CurTurn $((turn + 1))
wait_for 120 /Status ACTIVE

click_control Btn_Settings
wait_for 60 /Status PAUSED
click_control Btn_SettingsQuit
# Quitting a battle asks once.
wait_for 60 /controls/Btn_ConfirmYes/4 1
click_control Btn_ConfirmYes
n=600
while kill -0 $pid 2>/dev/null && [ $n -gt 0 ]; do sleep 0.1; n=$((n - 1)); done
kill -0 $pid 2>/dev/null && fail "the game did not quit"
trap - EXIT
wait $pid || fail "the game quit with an error"
echo "desktop session: ok (turn $(q /CurTurn), unit $pick moved to $cell)"
