#!/usr/bin/env python3
"""Outcomes of simulated battles per mission: who wins on points, how long battles last, and the
wall time per battle.

Runs `tanglefire-sim --battles N --json --mission M --us-troops 1 --vc-troops 1` for every mission
(one process per mission, side by side), fails when a battle does not end or the simulator stops
on a broken rule, and prints a table.

    bench/sim_outcomes.py [--sim build/release/tanglefire-sim] [--battles 200] [--seed 1] [--jobs 7]
"""

import argparse
import json
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

MISSIONS = [
    "Search and Destroy",
    "Blocking Force",
    "Evade and Escape",
    "US Static Defense",
    "VC Static Defense",
    "Darkhorse Down",
    "MAC-V-SOG Recondo",
]


def run_mission(sim, mission, battles, seed):
    cmd = [sim, "--battles", str(battles), "--json", "--mission", str(mission),
           "--us-troops", "1", "--vc-troops", "1", "--seed", str(seed)]
    p = subprocess.run(cmd, capture_output=True, text=True)
    lines = [json.loads(line) for line in p.stdout.splitlines() if line.strip()]
    return cmd, p.returncode, p.stderr, lines


def tally(lines):
    us = sum(1 for b in lines if b["VictoryPts"][1] > b["VictoryPts"][2])
    vc = sum(1 for b in lines if b["VictoryPts"][1] < b["VictoryPts"][2])
    return {
        "us": us,
        "draw": len(lines) - us - vc,
        "vc": vc,
        "turns": statistics.mean(b["turns"] for b in lines),
        "ms": statistics.median(b["ms"] for b in lines),
        "codes": sorted({b["end_code"] for b in lines}),
    }


def main():
    root = Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sim", default=str(root / "build/release/tanglefire-sim"))
    ap.add_argument("--battles", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=len(MISSIONS))
    args = ap.parse_args()

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = list(pool.map(lambda m: run_mission(args.sim, m, args.battles, args.seed), range(len(MISSIONS))))

    failed = False
    all_ms = []
    print(f"{args.battles} battles per mission, platoon against platoon, seeds {args.seed} to "
          f"{args.seed + args.battles - 1}; winner by the sign of US minus NVA-VC points")
    print()
    print("| mission | US win | draw | NVA-VC win | mean turns | median ms | end codes |")
    print("|---|---:|---:|---:|---:|---:|---|")
    for m, (cmd, rc, err, lines) in enumerate(runs):
        unfinished = [b["seed"] for b in lines if b["end_code"] < 1]
        if rc != 0 or len(lines) != args.battles or unfinished:
            failed = True
            print(f"mission {m}: exit status {rc}, {len(lines)} battles, not over: {unfinished[:10]}\n"
                  f"  {' '.join(cmd)}\n  {err.strip().splitlines()[-1] if err.strip() else ''}", file=sys.stderr)
        if not lines:
            continue
        t = tally(lines)
        all_ms += [b["ms"] for b in lines]
        print(f"| {m} {MISSIONS[m]} | {t['us']} | {t['draw']} | {t['vc']} | {t['turns']:.1f} | {t['ms']:.0f} | "
              f"{', '.join(map(str, t['codes']))} |")
    if all_ms:
        print()
        print(f"median wall time per battle: {statistics.median(all_ms):.0f} ms over {len(all_ms)} battles")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
