#!/usr/bin/env python3
"""Every speed and size figure of the game beside its target, in one table.

Runs, from a Release build folder: the benchmark program (its console table as it goes), the
frame-time program over seeded battles, the simulator over all seven missions, the desktop
measurements under a virtual display when the game and xvfb-run are there, and the web build's
measurements when that build and bench/web_metrics.mjs are there. Reports only; exits 0 whatever
the figures (a step that cannot run says so in the table).

    bench/report.py [--build build/release] [--web-build build-web] [--min-time 0.05]
                    [--battles 3] [--play-seconds 60] [--compare-game OTHER_BUILD/tanglefire]
                    [--compare-sim OTHER_BUILD/tanglefire-sim]
                    [--compare-web OTHER_WEB_BUILD]

--compare-game measures that build's battle beside this one's, alternately: the all-threads target is
a third of its figure. --compare-sim runs that simulator's seeded battles and this one's in turns: this one's
median time per battle is to be no more than the other's.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
MISSIONS = 7
# The simulator's busy set-up: platoon against platoon in dense jungle.
SIM_SETUP = ["--us-troops", "1", "--vc-troops", "1", "--jungle", "2"]


def say(*args):
    print(*args, file=sys.stderr, flush=True)


def run_json(cmd, **kw):
    p = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if p.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, cmd))}: exit {p.returncode}: {p.stderr.strip()[-300:]}")
    return p.stdout


# --- the runs -------------------------------------------------------------------------------------

def benchmarks(build, min_time):
    exe = build / "tanglefire_bench"
    if not exe.exists():
        return None
    out = build / "benchmarks.json"
    say(f"== benchmarks ({exe.name}, min time {min_time} s each)")
    subprocess.run([exe, f"--benchmark_min_time={min_time}", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"], check=True)
    return {b["name"]: b for b in json.loads(out.read_text())["benchmarks"]}


def frame_times(build, battles):
    exe = build / "tanglefire-frame-times"
    if not exe.exists():
        return None
    say(f"== game logic per frame and computer pulse ({battles} battles per mission)")
    return json.loads(run_json([exe, "--battles", str(battles), "--seed", "1"]))


def sim_missions(build, battles):
    exe = build / "tanglefire-sim"
    say(f"== tanglefire-sim, {battles} battles per mission: {' '.join(SIM_SETUP)}")
    rows = []
    for m in range(MISSIONS):
        out = run_json([exe, "--mission", str(m), *SIM_SETUP, "--battles", str(battles), "--seed", "1", "--json"])
        lines = [json.loads(line) for line in out.splitlines() if line.strip()]
        rows.append({"mission": m, "ms": statistics.median(b["ms"] for b in lines),
                     "turns": statistics.median(b["turns"] for b in lines), "MaxTurn": lines[0]["MaxTurn"]})
    return rows


# The seeded battle the simulators are compared on, run this many times each, in turns.
SIDE_BY_SIDE = ["--json", "--battles", "20", "--seed", "777", "--mission", "3", *SIM_SETUP]
SIDE_BY_SIDE_ROUNDS = 5


def sim_side_by_side(build, other):
    if not other:
        return None
    say(f"== tanglefire-sim beside {other}: {' '.join(SIDE_BY_SIDE)}, {SIDE_BY_SIDE_ROUNDS} rounds each")
    ms = {"this": [], "other": []}
    for _ in range(SIDE_BY_SIDE_ROUNDS):
        for who, exe in (("this", build / "tanglefire-sim"), ("other", Path(other))):
            out = run_json([exe, *SIDE_BY_SIDE])
            ms[who] += [json.loads(line)["ms"] for line in out.splitlines() if line.strip()]
    return {who: statistics.median(v) for who, v in ms.items()}


def desktop(build, seconds, compare=None):
    game = build / "tanglefire"
    if not game.exists():
        return {"problem": "not built"}
    if not shutil.which("xvfb-run"):
        return {"problem": "no xvfb-run"}
    say(f"== desktop game under xvfb-run ({seconds:.0f} s of play)")
    try:
        out = run_json([sys.executable, HERE / "desktop_metrics.py", "--game", game, "--sim", build / "tanglefire-sim",
                        "--seconds", str(seconds), "--pan", *(["--compare", compare] if compare else [])],
                       timeout=seconds + 1800)
        return json.loads(out)
    except (RuntimeError, subprocess.TimeoutExpired, ValueError) as e:
        return {"problem": "failed (see below)", "detail": f"desktop measurements: {str(e)[-400:]}"}


def web(web_build, compare=None):
    script = HERE / "web_metrics.mjs"
    if not script.exists() or not (web_build / "tanglefire.wasm").exists() or not shutil.which("node"):
        return {"problem": "not built"}
    if not (ROOT / "web/node_modules/playwright-core").exists() and not os.environ.get("NODE_PATH"):
        return {"problem": "no playwright-core (make web-metrics installs it)"}
    say("== web build in headless chromium")
    try:
        out = run_json(["node", script, "--build", web_build, "--runs", "3", *(["--compare", compare] if compare else [])],
                       timeout=1800)
    except (RuntimeError, subprocess.TimeoutExpired) as e:
        return {"problem": "failed (see below)", "detail": f"web measurements: {str(e)[-400:]}"}
    print(out, file=sys.stderr)
    # This build's figures come first, the other build's (with --compare-web) after them.
    first = lambda pattern: [float(m) for m in re.findall(pattern, out)]  # noqa: E731
    brotli = first(r"the game's html\+js\+wasm, brotli (\d+)")
    nav = first(r"  from navigationStart\s+(\d+) ms")
    slow = first(r"CPU throttle, first visit, from navigationStart\s+(\d+) ms")
    again = first(r"CPU throttle, repeat visit, from navigationStart\s+(\d+) ms")
    memory = first(r"(?m)^  \w+\s+([\d.]+) MB$")
    at = lambda xs, i: xs[i] if len(xs) > i else None  # noqa: E731
    return {"brotli_bytes": at(brotli, 0), "nav_ms": at(nav, 0), "slow_ms": at(slow, 0), "repeat_ms": at(again, 0),
            "memory_mb": at(memory, 0), "other_nav_ms": at(nav, 1), "other_brotli_bytes": at(brotli, 1)}


# --- the table ------------------------------------------------------------------------------------

def verdict(value, limit):
    if value is None:
        return "not measured"
    if limit is None:
        return "no build to compare with (--compare-game)"
    if value <= limit:
        return f"met ({value / limit:.0%} of the limit)" if limit else "met"
    return f"not met: {value / limit:.1f}x the limit" if limit else "not met"


def fmt(value, unit):
    if value is None:
        return "-"
    if unit == "us":
        return f"{value:.2f} us"
    if unit == "ms":
        if value < 0.1:
            return f"{value * 1000:.2f} us"
        return f"{value:.3f} ms" if value < 1 else f"{value:.1f} ms"
    if unit == "x":
        return f"{value:.2f}x"
    if unit == "MB":
        return f"{value:.1f} MB"
    if unit == "KB":
        return f"{value:.0f} KB"
    return f"{value:g} {unit}"


def bench_us(b, name):
    """A benchmark's mean time per iteration, or a counter of it, in microseconds."""
    if not b:
        return None
    base, _, counter = name.partition("#")
    r = b.get(base)
    if not r or r.get("error_occurred"):
        return None
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[r["time_unit"]]
    if counter:
        return r[counter] * 1e6 if counter in r else None
    return r["real_time"] * scale


def rows(b, ft, sim, dt, wb, side=None):
    t = []

    def row(target, value, limit, unit, missing="not measured", judged=True):
        said = verdict(value, limit) if judged else "shown beside the part held to its target"
        t.append((target, fmt(limit, unit), fmt(value, unit), said if value is not None else missing))

    g = lambda k, f: ft[k][f] if ft else None  # noqa: E731
    row("computer pulse, 95th percentile", g("computer_pulse", "p95"), 5, "ms")
    row("whole computer turn, worst", g("computer_turn", "max"), 100, "ms")
    row("game logic in one frame, worst", g("frame_with_command", "max"), 50, "ms")
    row("GetAllMoves, one unit", bench_us(b, "BM_GetAllMoves"), 20, "us")
    row("SetSighting at the turn reset, per side-1 unit", bench_us(b, "BM_SetSighting/1#per_side1_unit"), 50, "us")
    for s in sim or []:
        row(f"whole battle, mission {s['mission']} (MaxTurn {s['MaxTurn']}, lasted {s['turns']:g})",
            s["ms"], 30, "ms")
    if side:
        row(f"seeded battle, median: this simulator against the other ({side['this']:.1f} / {side['other']:.1f} ms)",
            side["this"] / side["other"], 1, "x")
    else:
        row("seeded battle, median: this simulator against the other", None, None, "x",
            "no simulator to compare with (--compare-sim)")
    stats = (dt or {}).get("stats") or {}
    why = (dt or {}).get("problem") or ""
    row("desktop CPU time per frame, 99th pct", stats.get("p99_ms"), 4, "ms", why or "not measured")
    row("launch to first frame, median", (dt or {}).get("launch_median_ms"), 300, "ms", why or "not measured")
    rss = (dt or {}).get("peak_rss_kb")
    row("peak resident memory, every part", rss / 1024 if rss else None, None, "MB", why or "not measured",
        judged=False)
    own = ((dt or {}).get("resident_peak_kb") or {}).get("own")
    row("peak resident memory without the driver's libraries and shared buffers", own / 1024 if own else None, 60,
        "MB", why or "not measured")
    rest = [r.get("cpu_seconds") for r in ((dt or {}).get("rest") or {}).get("this", [])]
    rest = [r for r in rest if r is not None]
    row("a resting battle at Medium, 30 s: every thread's CPU seconds", max(rest) if rest else None, 5, "s",
        why or "not measured")
    heap = ((dt or {}).get("own_heap_mb") or {}).get("this")
    row("the game's own heap at Medium, 200-frame battle (heaptrack)", heap if isinstance(heap, float) else None, 8,
        "MB", why or (heap if isinstance(heap, str) else "not measured (heaptrack)"))
    fought = (dt or {}).get("battle") or {}
    this, other = fought.get("this") or {}, fought.get("other") or {}
    for q in ("High", "Medium", "Low"):
        row(f"desktop battle, {q}: draw calls per frame (worst)", (this.get(q) or {}).get("draw_calls_worst"), 60,
            "calls", why or "not measured")
    med = this.get("Medium") or {}
    row("desktop battle, Medium: main thread CPU per frame, 99th pct", med.get("p99_ms"), 4, "ms", why or "not measured")
    panned = ((dt or {}).get("battle_panning") or {}).get("this") or {}
    row("desktop battle panning, Medium: main thread CPU per frame, 99th pct", (panned.get("Medium") or {}).get("p99_ms"),
        4, "ms", why or "not measured")
    before = (other.get("Medium") or {}).get("all_threads_ms_per_frame")
    row("desktop battle, Medium: all threads' CPU per frame (a third of the other build's)",
        med.get("all_threads_ms_per_frame"), before / 3 if before else None, "ms", why or "not measured")
    wwhy = (wb or {}).get("problem") or "not measured"
    brotli = (wb or {}).get("brotli_bytes")
    row("web .wasm+.js+.html, brotli", brotli / 1024 if brotli else None, 250, "KB", wwhy)
    other_nav = (wb or {}).get("other_nav_ms")
    row("web: navigation to first interactive frame, 1366x768 (no later than the other build, --compare-web; "
        "else the turn-2 build's 330 ms)", (wb or {}).get("nav_ms"), other_nav or 330, "ms", wwhy)
    row("web: first interactive frame under 4x CPU throttle, first visit", (wb or {}).get("slow_ms"), 1200, "ms", wwhy)
    slow = (wb or {}).get("slow_ms")
    row("web: the same, repeat visit (faster than the first)", (wb or {}).get("repeat_ms"), slow, "ms", wwhy)
    row("web: wasm memory after 3 turns", (wb or {}).get("memory_mb"), 20, "MB", wwhy)
    return t


def print_table(t):
    heads = ("target", "limit", "measured", "verdict")
    widths = [max(len(h), *(len(r[i]) for r in t)) for i, h in enumerate(heads)]
    line = lambda cells: "  ".join(c.ljust(w) for c, w in zip(cells, widths)).rstrip()  # noqa: E731
    print(line(heads))
    print(line(["-" * w for w in widths]))
    for r in t:
        print(line(r))


def notes(b, ft, sim, dt):
    out = []
    if ft:
        f = ft["frame_with_command"]
        out.append(f"Frames: {f['count']} in {ft['battles_per_mission']} battles per mission; game logic per frame "
                   f"median {fmt(ft['frame']['p50'], 'ms')}, 99th percentile {fmt(ft['frame']['p99'], 'ms')}; "
                   "the worst frame counts the stand-in player's command, run within it.")
        per = ", ".join(f"m{m['mission']} {m['per_battle_ms']['frames']:.1f} + {m['per_battle_ms']['commands']:.1f}"
                        for m in ft["missions"])
        out.append("A battle's time in ms, frames + the stand-in player's commands (the simulator's own search "
                   f"for side 1's moves): {per}.")
        p = ft["computer_pulse"]
        out.append(f"Computer pulses: {p['count']}, median {fmt(p['p50'], 'ms')}, worst {fmt(p['max'], 'ms')}; "
                   f"a turn's pulses together: 95th percentile {fmt(ft['computer_turn']['p95'], 'ms')}.")
    if sim and b:
        own = [bench_us(b, f"BM_Battle/{s['mission']}") for s in sim]
        if all(v is not None for v in own):
            out.append("Whole battles: the simulator's time includes its rule checks after every pulse; without "
                       "them (BM_Battle, seed 1): " + ", ".join(f"m{i} {v / 1000:.1f} ms" for i, v in enumerate(own))
                       + ". Each mission ends on its own turn limit or sooner.")
    if dt and dt.get("stats") and dt.get("problem"):
        out.append(f"Desktop play stopped short: {dt['problem']}.")
    if dt and dt.get("stats"):
        s = dt["stats"]
        sim_rss = dt.get("sim_peak_rss_kb")
        out.append(f"Desktop, under xvfb-run with Mesa's software renderer: {s['frames']} frames, CPU time per frame "
                   f"median {s['median_ms']} ms by the game's own clock (drawing included, done on the CPU here)"
                   + (f"; the process's CPU time over the run, every thread, {dt['process_cpu_ms_per_frame']:.1f} ms "
                      "per frame" if dt.get("process_cpu_ms_per_frame") else "") + ".")
        if sim_rss and dt.get("peak_rss_kb"):
            out.append(f"Memory: the desktop game {dt['peak_rss_kb'] / 1024:.1f} MB at its peak against the headless "
                       f"simulator's {sim_rss / 1024:.1f} MB.")
        parts = dt.get("resident_at_end_kb")
        if parts:
            out.append(f"Resident at the end of play: {parts['all'] / 1024:.1f} MB, of which the software renderer's "
                       f"libraries (Mesa, LLVM) {parts['renderer_libs'] / 1024:.1f} MB and heap and anonymous "
                       f"memory (the game's and the driver's buffers) {parts['heap_and_anon'] / 1024:.1f} MB.")
    for key, how in (("battle", ""), ("battle_panning", " panning")):
        for name, runs in ((dt or {}).get(key) or {}).items():
            for q, r in runs.items():
                if r.get("frames"):
                    out.append(f"Battle at {q}{how}, {name} build: {r['frames']} frames, main thread CPU median {r['median_ms']} ms, "
                               f"99th percentile {r['p99_ms']} ms; all threads {r['all_threads_ms_per_frame']:.1f} ms per "
                               f"frame; median {r['draw_calls_median']} draw calls (worst {r['draw_calls_worst']}), "
                               f"{r['triangles_median']} triangles, {r['texture_binds_median']} texture binds.")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=str(ROOT / "build/release"))
    ap.add_argument("--web-build", default=str(ROOT / "build-web"))
    ap.add_argument("--min-time", default="0.05")
    ap.add_argument("--battles", type=int, default=3)
    ap.add_argument("--play-seconds", type=float, default=60)
    ap.add_argument("--compare-game", help="another build of the desktop game to measure the battle beside")
    ap.add_argument("--compare-sim", help="another build of the simulator to run the seeded battle beside")
    ap.add_argument("--compare-web", help="another web build folder to measure beside this one")
    args = ap.parse_args()
    build = Path(args.build)
    problems = []

    def attempt(what, fn, *a):
        try:
            return fn(*a)
        except (RuntimeError, subprocess.CalledProcessError, OSError, ValueError, KeyError) as e:
            problems.append(f"{what}: {e}")
            return None

    b = attempt("benchmarks", benchmarks, build, args.min_time)
    ft = attempt("frame times", frame_times, build, args.battles)
    sim = attempt("simulator", sim_missions, build, args.battles)
    side = attempt("simulator beside the other", sim_side_by_side, build, args.compare_sim)
    dt = attempt("desktop", desktop, build, args.play_seconds, args.compare_game)
    wb = attempt("web", web, Path(args.web_build), args.compare_web)
    print()
    print_table(rows(b, ft, sim, dt, wb, side))
    print()
    problems += [r["detail"] for r in (dt, wb) if r and r.get("detail")]
    for n in notes(b, ft, sim, dt) + problems:
        print("- " + n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
