#!/usr/bin/env python3
"""The desktop game's own figures in a virtual X server (Mesa's software renderer): launch to first
frame, peak resident memory, and CPU time per frame (median, 99th percentile) over about a minute of
play driven by real pointer events: start a battle, select side-1 units, move them, end turns.
For comparison, the peak resident memory of the headless simulator fighting one battle.

Then a battle begun at once (platoon against platoon in dense jungle, seed 11) at High, Medium and
Low: draw calls per frame, triangles sent, the main thread's CPU per frame and every thread's CPU
per frame over --battle-frames frames, under "battle"; with --compare OTHER_GAME the same of that
build, run alternately. With --pan, each quality also with the camera panning, under
"battle_panning" in the same shape: by the game's own --smoke-pan sweep where the build offers it,
otherwise (or with --pan-keys, for every build) by arrow keys held in its window, east and west in
turn, through xdotool; each run says which in "pan_by".

Then a battle begun at once at Medium and left alone: every thread's CPU seconds over --rest-seconds
(after 10 s to settle), under "rest", --rest-runs times per build, alternately with --compare; and
where heaptrack is installed, the game's own peak heap over a 200-frame battle at Medium, under
"own_heap_mb".

Prints one JSON object on stdout; progress goes to stderr. Reports only, never fails on a figure.

    bench/desktop_metrics.py --game build/release/tanglefire [--sim build/release/tanglefire-sim]
                             [--seconds 60] [--launches 3] [--quality 0|1|2]
                             [--battle-frames 120] [--compare OTHER_GAME] [--battle-only]
                             [--pan [--pan-keys]] [--rest-seconds 30] [--rest-runs 1]

--quality stores the graphics setting (Low, Medium, High) in each run's fresh preference file first;
without it the game starts at its default.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = "-screen 0 1280x720x24"
SUMMARY = re.compile(r"frames (\d+), median ([\d.]+) ms, 99th percentile ([\d.]+) ms(?:, first frame after (\d+) ms)?"
                     r"(?:, median (\d+) draw calls \(worst (\d+)\), (\d+) triangles, (\d+) texture binds)?")
BATTLE = ["--start-battle", "--us-troops", "1", "--vc-troops", "1", "--jungle", "2", "--seed", "11"]
QUALITIES = (("High", 2), ("Medium", 1), ("Low", 0))
MAX_RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
CPU_SECONDS = re.compile(r"(?:User|System) time \(seconds\): ([\d.]+)")
# The software renderer's own code: Mesa's drivers and the LLVM it compiles shaders with.
RENDERER_LIBS = re.compile(r"/(libLLVM[^/]*|dri/[^/]*|libgallium[^/]*|libz3[^/]*|libglapi[^/]*)$")
# Memory the process shares with the X server or the driver: the picture's shared segments, DRM buffers.
SHARED_BUFFERS = re.compile(r"^(/SYSV[0-9a-f]+|/dev/shm/.*|/memfd:.*|/dev/dri/.*|/drm mm object.*|\[anon_shmem\].*)$")


def log(*args):
    print("desktop metrics:", *args, file=sys.stderr, flush=True)


def timed(cmd, **kw):
    """Runs cmd under /usr/bin/time -v; returns (stdout, peak resident kB or None, exit status)."""
    p = subprocess.run(["/usr/bin/time", "-v", *cmd], capture_output=True, text=True, **kw)
    m = MAX_RSS.search(p.stderr)
    return p.stdout, int(m.group(1)) if m else None, p.returncode


def game_error(stderr):
    """What the game itself said on stderr, without /usr/bin/time's report after it."""
    own = re.split(r"\n?(?:Command exited with non-zero status|Command terminated by signal|\tCommand being timed)",
                   stderr, maxsplit=1)[0]
    return own.strip()[-300:] or "no message"


def summary(stdout):
    m = SUMMARY.search(stdout)
    if not m:
        return None
    num = lambda k: int(m.group(k)) if m.group(k) else None  # noqa: E731
    return {"frames": int(m.group(1)), "median_ms": float(m.group(2)), "p99_ms": float(m.group(3)),
            "first_frame_ms": num(4), "draw_calls_median": num(5), "draw_calls_worst": num(6),
            "triangles_median": num(7), "texture_binds_median": num(8)}


class Player:
    """Clicks on the window by the positions the game writes to its state file."""

    def __init__(self, state_path, proc):
        self.state_path = state_path
        self.proc = proc
        self.win = None
        self.resident = None
        self.peak = None
        self.sample = None
        self.sampled = 0.0

    def state(self):
        try:
            with open(self.state_path) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def wait(self, seconds, test):
        end = time.monotonic() + seconds
        while time.monotonic() < end and self.proc.poll() is None:
            if self.sample and time.monotonic() - self.sampled > 1:
                self.sampled = time.monotonic()
                self.peak = peak_parts(self.peak, self.sample())
            s = self.state()
            if s and test(s):
                return s
            time.sleep(0.1)
        return None

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.win, str(x), str(y), "click", "1"],
                       capture_output=True)
        time.sleep(0.3)

    def control(self, s, name):
        c = s.get("controls", {}).get(name)
        # [x, y, width, height, interactable] for the control's rectangle; [x, y, interactable] for
        # its centre in summaries of older builds.
        if c and len(c) >= 5 and c[4]:
            self.click(c[0] + c[2] // 2, c[1] + c[3] // 2)
        elif c and len(c) == 3 and c[2]:
            self.click(c[0], c[1])
        else:
            return False
        return True

    @staticmethod
    def asking(s):
        """Whether the game waits on a question (ending a turn with points left, quitting a battle)."""
        c = s.get("controls", {}).get("Btn_ConfirmYes")
        return bool(c) and c[-1] is True

    def command(self, s, moved):
        """One command in side 1's pulse: move the next on-screen unit, or end the turn."""
        units = [i for i, u in enumerate(s["units"]) if u["Side"] == 1 and u["Status"] > 0 and u["at"]
                 and i not in moved]
        if units:
            i = units[0]
            moved.add(i)
            self.click(*s["units"][i]["at"])
            s = self.wait(3, lambda t: t["HotUnit"] == i) or s
            targets = [m for m in s.get("moveTo", []) if m["at"] and m["Cell"] != s["units"][i]["Cell"]]
            if targets:
                # The farthest listed hex: the first click marks it, the second moves there.
                self.click(*targets[-1]["at"])
                self.click(*targets[-1]["at"])
                return
        moved.clear()
        self.control(s, "Btn_EndTurn")

    def play(self, seconds, measure):
        s = self.wait(30, lambda t: t["Status"] == "OPTIONS")
        if not s:
            return "the start screen never came"
        out = subprocess.run(["xdotool", "search", "--sync", "--name", "Tanglefire: VietNam"],
                             capture_output=True, text=True, timeout=30).stdout.split()
        if not out:
            return "no window"
        self.win = out[0]
        self.control(s, "Btn_Start")
        end = time.monotonic() + seconds
        moved = set()
        commands = 0
        while time.monotonic() < end and self.proc.poll() is None:
            s = self.wait(min(10.0, max(0.1, end - time.monotonic())),
                          lambda t: t["Status"] in ("ACTIVE", "OVER") or self.asking(t))
            if not s:
                continue
            if self.asking(s):
                self.control(s, "Btn_ConfirmYes")
                continue
            if s["Status"] == "OVER":
                break
            pulses = s["pulses"]
            self.command(s, moved)
            commands += 1
            self.wait(10, lambda t: t["pulses"] != pulses or t["Status"] != "ACTIVE")
        log(f"{commands} commands in {seconds} s of play")
        self.resident = measure()
        self.quit()
        return None

    def quit(self):
        """Quits through the settings in a battle or from the start screen, answering the question;
        a battle's end screen is clicked away first."""
        end = time.monotonic() + 15
        while time.monotonic() < end and self.proc.poll() is None:
            s = self.state() or {}
            if self.asking(s):
                self.control(s, "Btn_ConfirmYes")
            elif not (self.control(s, "Btn_SettingsQuit") or self.control(s, "Btn_Quit")
                      or self.control(s, "Btn_Settings")):
                self.click(640, 360)
            time.sleep(1)


def resident_parts(pid):
    """The process's resident kB now, by kind: all, the renderer's libraries, the buffers it shares
    with the X server and the driver, heap and anonymous; "own" is all but the libraries and buffers."""
    parts = {"all": 0, "renderer_libs": 0, "shared_buffers": 0, "heap_and_anon": 0}
    name = ""
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                head = line.split()
                if re.match(r"^[0-9a-f]+-[0-9a-f]+$", head[0]):
                    name = head[5] if len(head) > 5 else ""
                elif head[0] == "Rss:":
                    kb = int(head[1])
                    parts["all"] += kb
                    if RENDERER_LIBS.search(name):
                        parts["renderer_libs"] += kb
                    elif SHARED_BUFFERS.search(name):
                        parts["shared_buffers"] += kb
                    elif name in ("", "[heap]"):
                        parts["heap_and_anon"] += kb
    except (OSError, ValueError, IndexError):
        return None
    parts["own"] = parts["all"] - parts["renderer_libs"] - parts["shared_buffers"]
    return parts


def peak_parts(peak, now):
    """Each part's largest value over the samples so far."""
    if not now:
        return peak
    return {k: max(v, (peak or {}).get(k, 0)) for k, v in now.items()}


def game_pid(time_proc):
    """The game under /usr/bin/time: its only child."""
    try:
        with open(f"/proc/{time_proc.pid}/task/{time_proc.pid}/children") as f:
            kids = f.read().split()
        return int(kids[0]) if kids else None
    except (OSError, ValueError):
        return None


def fresh_prefs(path, quality):
    """A preference file holding only the graphics setting, in the game's own format; none without one."""
    if quality is not None:
        with open(path, "w") as f:
            f.write(f"tanglefire-prefs 1\ni\tTF_GQ\t{quality}\nend\t1\n")
    return path


def play_run(game, seconds, tmp, quality=None):
    state = os.path.join(tmp, "state.json")
    cmd = ["/usr/bin/time", "-v", game, "--seed", "11", "--prefs", fresh_prefs(os.path.join(tmp, "prefs"), quality),
           "--state-file", state,
           "--frame-stats"]
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    player = Player(state, proc)
    player.sample = lambda: resident_parts(game_pid(proc))
    problem = player.play(seconds, player.sample)
    try:
        out, err = proc.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        # /usr/bin/time passes no signal on: end the game itself, or its pipes stay open.
        pid = game_pid(proc)
        if pid:
            os.kill(pid, 15)
        proc.terminate()
        out, err = proc.communicate()
        problem = problem or "the game did not quit"
    m = MAX_RSS.search(err)
    stats = summary(out)
    cpu = sum(float(x) for x in CPU_SECONDS.findall(err))
    # Every thread's CPU time over the whole run, start-up included: the software renderer draws
    # on threads of its own, outside the frame the game times.
    cpu_per_frame = cpu * 1000 / stats["frames"] if stats and stats["frames"] else None
    return {"problem": problem, "stats": stats, "peak_rss_kb": int(m.group(1)) if m else None,
            "resident_at_end_kb": player.resident, "resident_peak_kb": peak_parts(player.peak, player.resident),
            "process_cpu_ms_per_frame": cpu_per_frame}


def launches(game, count, tmp, quality=None):
    firsts = []
    for k in range(count):
        prefs = fresh_prefs(os.path.join(tmp, f"prefs{k}"), quality)
        out, _, _ = timed([game, "--seed", "11", "--prefs", prefs, "--frame-stats",
                           "--smoke", "5", "--shot", os.path.join(tmp, f"shot{k}.png")])
        s = summary(out)
        if s and s["first_frame_ms"] is not None:
            firsts.append(s["first_frame_ms"])
    return firsts


def offers_sweep(game):
    """Whether the build's --help names --smoke-pan."""
    try:
        return "--smoke-pan" in subprocess.run([game, "--help"], capture_output=True, text=True, timeout=30).stdout
    except (OSError, subprocess.TimeoutExpired):
        return False


def hold_keys(proc):
    """Pans a game's window by arrow keys until it ends: east for a second, then west and east for two
    seconds each, so the view keeps over the map (20 units a second; the map is about 50 wide)."""
    try:
        out = subprocess.run(["xdotool", "search", "--sync", "--name", "Tanglefire: VietNam"],
                             capture_output=True, text=True, timeout=30).stdout.split()
    except subprocess.TimeoutExpired:
        return "no window"
    if not out:
        return "no window"
    # Without a window manager the keyboard follows the pointer.
    subprocess.run(["xdotool", "mousemove", "--window", out[0], "640", "360"], capture_output=True)
    key, hold = "Right", 1.0
    while proc.poll() is None:
        subprocess.run(["xdotool", "keydown", key], capture_output=True)
        end = time.monotonic() + hold
        while time.monotonic() < end and proc.poll() is None:
            time.sleep(0.02)
        subprocess.run(["xdotool", "keyup", key], capture_output=True)
        key, hold = ("Left" if key == "Right" else "Right"), 2.0
    return None


def battle_run(game, quality, frames, tmp, pan_by=None):
    """One battle begun at once at a quality: the game's own figures and every thread's CPU per frame.
    pan_by: None for a still camera, "sweep" for the game's own, "keys" for held arrow keys."""
    prefs = fresh_prefs(os.path.join(tmp, f"battle_prefs{quality}"), quality)
    cmd = ["/usr/bin/time", "-v", game, *BATTLE, "--prefs", prefs, "--frame-stats", "--smoke", str(frames),
           "--shot", os.path.join(tmp, f"battle{quality}.png"), *(["--smoke-pan"] if pan_by == "sweep" else [])]
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    problem = None
    if pan_by == "keys":
        # The pipes fill only with the figures at the end, so they can wait.
        problem = hold_keys(proc)
    out, err = proc.communicate()
    stats = summary(out)
    cpu = sum(float(x) for x in CPU_SECONDS.findall(err))
    if not stats:
        return {"problem": problem or f"exit {proc.returncode}: {game_error(err)}"}
    rss = MAX_RSS.search(err)
    run = {**stats, "all_threads_ms_per_frame": cpu * 1000 / stats["frames"], "peak_rss_kb": int(rss.group(1)) if rss else None}
    if pan_by:
        run["pan_by"] = pan_by
    if problem:
        run["problem"] = problem
    return run


def cpu_seconds(pid):
    """Every thread's CPU time of a running process so far, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rest_run(game, quality, seconds, tmp, settle=10):
    """A battle begun at once and left alone: every thread's CPU seconds over `seconds`, after `settle`
    seconds for the start to play out."""
    prefs = fresh_prefs(os.path.join(tmp, f"rest_prefs{quality}"), quality)
    proc = subprocess.Popen([game, *BATTLE, "--prefs", prefs], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    try:
        time.sleep(settle)
        if proc.poll() is not None:
            return {"problem": f"exit {proc.returncode}: {game_error(proc.stderr.read())}"}
        begun = cpu_seconds(proc.pid)
        time.sleep(seconds)
        if proc.poll() is not None:
            return {"problem": f"exit {proc.returncode} while resting: {game_error(proc.stderr.read())}"}
        return {"seconds": seconds, "cpu_seconds": round(cpu_seconds(proc.pid) - begun, 2)}
    except OSError as e:
        return {"problem": str(e)}
    finally:
        if proc.poll() is None:
            proc.terminate()
        proc.communicate()


def own_heap(game, tmp, frames=200):
    """The game's own peak heap (MB) over a battle at Medium, by heaptrack: the peaks of the call
    stacks whose innermost frame is in the game's binary added up (never below the real peak),
    the driver's and libraries' left out, and the screenshot the run closes with. None where
    heaptrack is not installed; what the game said where it failed."""
    if not shutil.which("heaptrack") or not shutil.which("heaptrack_print"):
        return None
    prefs = fresh_prefs(os.path.join(tmp, "heap_prefs"), 1)
    out = os.path.join(tmp, "heap")
    run = subprocess.run(["heaptrack", "-o", out, game, *BATTLE, "--prefs", prefs, "--smoke", str(frames)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        for f in os.listdir(tmp):
            if f.startswith("heap."):
                os.remove(os.path.join(tmp, f))
        return f"exit {run.returncode}: {game_error(run.stderr)}"
    files = [f for f in os.listdir(tmp) if f.startswith("heap.")]
    if not files:
        return None
    report = subprocess.run(["heaptrack_print", "--print-peaks", "1", "--print-allocators", "0", "--print-temporary", "0",
                             "--print-leaks", "0", "--peak-limit", "100000", "--merge-backtraces", "0",
                             os.path.join(tmp, files[0])], capture_output=True, text=True).stdout
    for f in files:
        os.remove(os.path.join(tmp, f))
    units = {"": 1, "K": 1e3, "M": 1e6, "G": 1e9}
    binary = os.path.realpath(game)
    own = 0.0
    # One block a call stack: its peak, then its frames innermost first, each with the file it is in.
    for block in re.split(r"\n(?=[\d.]+[KMG]?B? peak memory consumed over)", report):
        m = re.match(r"([\d.]+)([KMG]?)B? peak memory consumed over", block)
        where = re.search(r"\n\s+in (\S+)", block)
        # The closing screenshot is the measurement's, not the game's.
        if m and where and os.path.realpath(where.group(1)) == binary and "SaveShot" not in block:
            own += float(m.group(1)) * units[m.group(2)]
    return round(own / 1e6, 1)


def rests(args, tmp):
    """The resting battle at Medium, this build and the other one alternately."""
    builds = [("this", args.game)] + ([("other", args.compare)] if args.compare else [])
    out = {name: [] for name, _ in builds}
    for _ in range(args.rest_runs):
        for name, game in builds:
            log(f"a resting battle at Medium, {name} build ({args.rest_seconds:.0f} s)")
            out[name].append(rest_run(game, 1, args.rest_seconds, tmp))
    heap = {name: own_heap(game, tmp) for name, game in builds}
    return {"rest": out, "own_heap_mb": heap}


def battles(args, tmp):
    """Each quality in turn, this build and the other one alternately; still, then panning with --pan."""
    builds = [("this", args.game)] + ([("other", args.compare)] if args.compare else [])
    pan_by = {game: "keys" if args.pan_keys or not offers_sweep(game) else "sweep" for _, game in builds}
    out = {"battle": {name: {} for name, _ in builds}}
    if args.pan:
        out["battle_panning"] = {name: {} for name, _ in builds}
    for label, q in QUALITIES:
        for key, panning in (("battle", False), ("battle_panning", True)):
            if key not in out:
                continue
            for name, game in builds:
                how = pan_by[game] if panning else None
                log(f"battle at {label}, {name} build ({args.battle_frames} frames{', panning by ' + how if how else ''})")
                out[key][name][label] = battle_run(game, q, args.battle_frames, tmp, how)
    return out


def inside(args):
    if args.battle_only:
        with tempfile.TemporaryDirectory() as tmp:
            print(json.dumps({**battles(args, tmp), **(rests(args, tmp) if args.rest_runs else {})}))
        return
    with tempfile.TemporaryDirectory() as tmp:
        log("launching", args.launches, "times")
        firsts = launches(args.game, args.launches, tmp, args.quality)
        log(f"playing for {args.seconds} s")
        run = play_run(args.game, args.seconds, tmp, args.quality)
        run.update(battles(args, tmp))
        if args.rest_runs:
            run.update(rests(args, tmp))
    result = {"launch_ms": firsts, "launch_median_ms": statistics.median(firsts) if firsts else None, **run}
    if run["stats"] and run["stats"]["first_frame_ms"] is not None:
        result["launch_ms"].append(run["stats"]["first_frame_ms"])
        result["launch_median_ms"] = statistics.median(result["launch_ms"])
    if args.sim and os.path.exists(args.sim):
        _, rss, _ = timed([args.sim, "--seed", "1", "--battles", "1", "--us-troops", "1", "--vc-troops", "1",
                           "--jungle", "2"])
        result["sim_peak_rss_kb"] = rss
    print(json.dumps(result))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--sim")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--launches", type=int, default=3)
    ap.add_argument("--quality", type=int, choices=(0, 1, 2))
    ap.add_argument("--battle-frames", type=int, default=120)
    ap.add_argument("--compare", help="another build of the game, measured alternately in the battle")
    ap.add_argument("--battle-only", action="store_true", help="only the battle at each quality")
    ap.add_argument("--pan", action="store_true", help="each battle also with the camera panning")
    ap.add_argument("--pan-keys", action="store_true", help="with --pan: pan every build by held arrow keys")
    ap.add_argument("--rest-seconds", type=float, default=30, help="how long the resting battle is measured")
    ap.add_argument("--rest-runs", type=int, default=1, help="resting battles per build (0: none)")
    ap.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    for tool in ("xvfb-run", "xdotool"):
        if not shutil.which(tool):
            print(json.dumps({"problem": f"{tool} is not installed"}))
            return 0
    if not os.path.exists("/usr/bin/time"):
        print(json.dumps({"problem": "/usr/bin/time is not installed"}))
        return 0
    if args.inside:
        inside(args)
        return 0
    env = dict(os.environ, ALSOFT_DRIVERS=os.environ.get("ALSOFT_DRIVERS", "null"))
    cmd = ["xvfb-run", "-a", "-s", SCREEN, sys.executable, os.path.abspath(__file__), "--inside", *sys.argv[1:]]
    return subprocess.run(cmd, env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
