#!/usr/bin/env python3
"""The outcomes of a fixed set of seeded battles, to prove that a speed-up changed no result.

Fights 100 seeded battles in each of several set-ups (every mission, squads and platoons, light and
dense jungle) with `tanglefire-sim --json`, drops the wall time from each battle's line and prints
one digest over all of them. With --check FILE it compares every battle against a recorded list and
names the first that differs; with --write FILE it records the list. The list's first line is the
rules version the simulator said it plays (`--version`): a re-recorded list must come with a new
rules version, and --check fails while the two disagree.

    bench/outcome_digest.py [--sim build/release/tanglefire-sim] [--check bench/outcome_digest.ref]
"""

import argparse
import hashlib
import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

BATTLES = 100
SEED = 4242
# (mission, jungle, us troops, vc troops)
SETUPS = [(m, 1, 0, 0) for m in range(7)] + [(m, 2, 1, 1) for m in range(7)] + [(0, 0, 1, 0), (3, 0, 0, 1)]


def run_setup(sim, setup):
    mission, jungle, us, vc = setup
    cmd = [sim, "--json", "--battles", str(BATTLES), "--seed", str(SEED), "--mission", str(mission),
           "--jungle", str(jungle), "--us-troops", str(us), "--vc-troops", str(vc)]
    p = subprocess.run(cmd, capture_output=True, text=True)
    if p.returncode != 0:
        raise SystemExit(f"{' '.join(cmd)} failed ({p.returncode}): {p.stderr.strip()}")
    tag = f"m{mission} j{jungle} us{us} vc{vc}"
    lines = []
    for line in p.stdout.splitlines():
        battle = json.loads(line)
        battle.pop("ms", None)
        lines.append(f"{tag} {json.dumps(battle, sort_keys=True)}")
    return lines


def rules_version(sim):
    p = subprocess.run([sim, "--version"], capture_output=True, text=True)
    m = re.search(r"\(rules (\d+)\)", p.stdout)
    if p.returncode != 0 or not m:
        raise SystemExit(f"{sim} --version names no rules version: {p.stdout.strip()} {p.stderr.strip()}")
    return int(m.group(1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", default="build/release/tanglefire-sim")
    ap.add_argument("--check", help="recorded outcomes to compare against")
    ap.add_argument("--write", help="record the outcomes here")
    ap.add_argument("--jobs", type=int, default=8)
    args = ap.parse_args()

    with ThreadPoolExecutor(args.jobs) as pool:
        lines = [l for chunk in pool.map(lambda s: run_setup(args.sim, s), SETUPS) for l in chunk]
    digest = hashlib.sha256("\n".join(lines).encode()).hexdigest()
    print(f"{len(lines)} battles, outcome digest {digest}")

    rules = rules_version(args.sim)
    header = f"rules {rules}"
    if args.write:
        with open(args.write, "w") as f:
            f.write("\n".join([header] + lines) + "\n")
    if args.check:
        with open(args.check) as f:
            want = f.read().splitlines()
        recorded = want.pop(0) if want and want[0].startswith("rules ") else "no rules version"
        if recorded != header:
            print(f"the simulator plays {header}, the recorded outcomes are of {recorded}: raise kRulesVersion "
                  "(src/core/version.h) exactly when the outcomes are re-recorded")
            return 1
        for i, (a, b) in enumerate(zip(want, lines)):
            if a != b:
                print(f"battle {i} differs:\n  recorded {a}\n  now      {b}")
                return 1
        if len(want) != len(lines):
            print(f"recorded {len(want)} battles, now {len(lines)}")
            return 1
        print("same outcomes as recorded")
    return 0


if __name__ == "__main__":
    sys.exit(main())
