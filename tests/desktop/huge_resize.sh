#!/bin/sh
# The window resized far beyond what the graphics can draw, mid-battle, then back: the game keeps
# running, the window is brought back within the bound, and the battle goes on drawing.
# Usage: huge_resize.sh TANGLEFIRE STATE_QUERY OUT_DIR
set -eu
. "$(dirname "$0")/run_env.sh"
game=$1
query=$2
out=$3
mkdir -p "$out"
state="$out/resize_state.json"
rm -f "$state" "$out/resize_prefs"

if [ -z "${TF_IN_XVFB:-}" ]; then
  TF_IN_XVFB=1 in_window "$0" "$@"
  exit
fi

"$game" --seed 12 --start-battle --quality 0 --prefs "$out/resize_prefs" --state-file "$state" \
  >"$out/resize_log.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fail() {
  echo "huge resize: $*"
  cat "$out/resize_log.txt"
  exit 1
}
frames() { "$query" "$state" /draws/frames 2>/dev/null || echo 0; }
# drawing SECONDS: the game is alive and has drawn more frames within that long.
drawing() {
  was=$(frames)
  n=$(($1 * 10))
  while [ $n -gt 0 ]; do
    kill -0 $pid 2>/dev/null || fail "the game died"
    [ "$(frames)" -gt "$was" ] && return 0
    sleep 0.1
    n=$((n - 1))
  done
  fail "no frames drawn for $1 s"
}
n=600
while [ ! -f "$state" ] && [ $n -gt 0 ]; do sleep 0.1; n=$((n - 1)); done
[ -f "$state" ] || fail "no state file"
win=$(xdotool search --sync --name "Tanglefire: VietNam" | head -1)
drawing 30

xdotool windowsize "$win" 32767 32767
sleep 1
drawing 30
size=$(xdotool getwindowgeometry "$win" | awk '/Geometry:/ { print $2 }')
w=${size%x*}
h=${size#*x}
[ "$w" -le 16384 ] && [ "$h" -le 16384 ] || fail "the window stayed at $size"

xdotool windowsize "$win" 1280 720
sleep 1
drawing 30
kill $pid
wait $pid 2>/dev/null || true
echo "huge resize: the window came back to ${size} and the game drew on"
