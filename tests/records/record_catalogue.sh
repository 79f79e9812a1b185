#!/bin/sh
# Records the catalogue of battles afresh with the simulator's autoplayer: two per mission, one a
# squad's battle in normal jungle, one platoons in dense jungle. CTest replays each (record_*).
# Run it when the rules version changes (the outcome digest is re-recorded), and commit the lot.
# Usage: tests/records/record_catalogue.sh [BUILD_DIR]   (default build/release, built first)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target tanglefire-sim
dir=$root/tests/records
rm -f "$dir"/*.tfrec
for m in 0 1 2 3 4 5 6; do
    "$build/tanglefire-sim" --record "$dir" --mission $m --seed $((100 + m)) --quality 0 >/dev/null
    "$build/tanglefire-sim" --record "$dir" --mission $m --seed $((200 + m)) --jungle 2 --us-troops 1 \
        --vc-troops 1 --vc-fire 1 --quality 2 >/dev/null
done
ls -l "$dir"/*.tfrec
