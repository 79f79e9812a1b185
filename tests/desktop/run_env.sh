# Sourced by the desktop scripts: what a run of the game needs here, and checks that show what
# they found when they fail.
# Under the sanitizers: the GL drivers keep memory until exit and unload before the leak check
# can name them, so leaks are not looked for here (the unit tests look for ours).
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
# Sound mixes into OpenAL Soft's silent output unless a driver is chosen: no sound card needed.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

# in_window COMMAND...: runs the command on a virtual X server of its own, the size of a laptop's screen.
in_window() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

# holds FILE WHAT GREP_ARGS...: unless grep finds what it is asked in the file, says what is missing,
# shows the file and fails.
holds() {
  held_in=$1
  held_what=$2
  shift 2
  grep -q "$@" "$held_in" || { echo "$held_what:"; cat "$held_in"; exit 1; }
}
