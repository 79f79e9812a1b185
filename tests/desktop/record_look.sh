#!/bin/sh
# Draws the reference pictures of tests/desktop/look afresh from the current renderer. Run it only
# after an intended change of the look, and say so in the commit.
# Usage: tests/desktop/record_look.sh [BUILD_DIR]   (default build/release, built first)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target tanglefire_look
. "$root/tests/desktop/run_env.sh"
in_window "$build/tanglefire_look" record "$root/tests/desktop/look"
