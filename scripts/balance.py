#!/usr/bin/env python3
"""Measures the balance: the pilot plays each class from a new character over several seeds.

    scripts/balance.py [--dev PROGRAM] [--seeds 1-5] [--classes paladin,gunner,magician] [--levels 30] [--jobs 3] [--out DIR]
    scripts/balance.py --report DIR      summarise runs measured before

Each run is one `emberdelve-dev pilot` with up to 15 replays; its JSON lines go to DIR/<class>-<seed>.jsonl and its
log to the matching .log. The summary holds the figures that the game is tuned to:
  - levels 1-10 cleared with at most 3 replays, 1-30 with at most 15;
  - every cleared floor took between 60 and 240 of its 300 seconds;
  - no class takes more than 1.5 times as long as another, on any seed and on the means.
"""

import argparse
import concurrent.futures
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEV = ROOT / "build" / "release" / "emberdelve-dev"
CLASSES = ("paladin", "gunner", "magician")
FLOOR_SECONDS = (60, 240)
REPLAYS = {10: 3, 30: 15}
CLASS_RATIO = 1.5


def seed_list(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def play(dev, out, hero_class, seed, levels):
    stem = out / f"{hero_class}-{seed}"
    with open(f"{stem}.jsonl", "w") as lines, open(f"{stem}.log", "w") as log:
        command = [dev, "pilot", "--class", hero_class, "--levels", str(levels), "--replays", "15", "--seed", str(seed)]
        status = subprocess.run(command, stdout=lines, stderr=log).returncode
    return hero_class, seed, status


def attempts(path):
    return [json.loads(line) for line in path.read_text().splitlines() if line.startswith("{")]


def replays_until(runs, level):
    """The failed attempts before `level` was first cleared, or None when it never was."""
    failed = 0
    for attempt in runs:
        if attempt["cleared"] and attempt["level"] == level:
            return failed
        failed += not attempt["cleared"]
    return None


def summarise(out, levels):
    rows, totals, outside = [], {}, []
    for path in sorted(out.glob("*.jsonl")):
        hero_class, seed = path.stem.rsplit("-", 1)
        runs = attempts(path)
        floors = [a for a in runs if a["cleared"] and a["kind"] == "floor"]
        slow = [a for a in floors if not FLOOR_SECONDS[0] <= a["seconds"] <= FLOOR_SECONDS[1]]
        outside += [(hero_class, int(seed), a["level"], a["seconds"]) for a in slow]
        total = sum(a["seconds"] for a in runs)
        if replays_until(runs, levels) is not None:
            totals.setdefault(int(seed), {})[hero_class] = total
        errors = sum("error" in line.lower() for line in path.with_suffix(".log").read_text().splitlines())
        rows.append(
            {
                "class": hero_class,
                "seed": int(seed),
                "to10": replays_until(runs, 10),
                f"to{levels}": replays_until(runs, levels),
                "floors": len(floors),
                "outside": " ".join(f"L{a['level']}:{a['seconds']}s" for a in slow),
                "floorMean": round(statistics.mean(a["seconds"] for a in floors)) if floors else None,
                "floorMin": min((a["seconds"] for a in floors), default=None),
                "floorMax": max((a["seconds"] for a in floors), default=None),
                "deaths": sum(a["deaths"] for a in runs),
                "totalSeconds": total,
                "heroLevel": runs[-1]["heroLevel"] if runs else None,
                "errors": errors,
            }
        )

    keys = list(rows[0]) if rows else []
    widths = {k: max(len(k), *(len(str(r[k])) for r in rows)) for k in keys}
    print("  ".join(k.ljust(widths[k]) for k in keys))
    for row in sorted(rows, key=lambda r: (CLASSES.index(r["class"]), r["seed"])):
        print("  ".join(str(row[k]).ljust(widths[k]) for k in keys))

    print()
    ratios = []
    for seed, by_class in sorted(totals.items()):
        if len(by_class) > 1:
            ratio = max(by_class.values()) / min(by_class.values())
            ratios.append(ratio)
            spread = ", ".join(f"{c} {s}" for c, s in sorted(by_class.items(), key=lambda i: CLASSES.index(i[0])))
            print(f"seed {seed}: time ratio {ratio:.2f} ({spread})")
    means = {}
    for by_class in totals.values():
        for hero_class, total in by_class.items():
            means.setdefault(hero_class, []).append(total)
    means = {c: statistics.mean(t) for c, t in means.items()}
    if len(means) > 1:
        print(f"means: time ratio {max(means.values()) / min(means.values()):.2f} "
              f"({', '.join(f'{c} {round(t)}' for c, t in means.items())})")

    floors = sum(r["floors"] for r in rows)
    print(f"floors outside {FLOOR_SECONDS[0]}-{FLOOR_SECONDS[1]} s: {len(outside)} of {floors}")
    missed = [r for r in rows for level, most in REPLAYS.items()
              if level <= levels and (r.get(f"to{level}") is None or r[f"to{level}"] > most)]
    print(f"runs over their replays: {len(missed)}")
    worst = max(ratios, default=0)
    met = not outside and not missed and worst <= CLASS_RATIO and not any(r["errors"] for r in rows)
    print("targets met" if met else "targets not met")
    return 0 if met else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", default="1-5", help="seeds, as 1-5 or 1,3,7")
    parser.add_argument("--classes", default=",".join(CLASSES))
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=3, help="pilots at once")
    parser.add_argument("--dev", type=pathlib.Path, default=DEV, help="the emberdelve-dev to measure")
    parser.add_argument("--out", type=pathlib.Path, help="where the runs go (default: a new temporary folder)")
    parser.add_argument("--report", type=pathlib.Path, help="only summarise the runs in this folder")
    arguments = parser.parse_args()

    if arguments.report:
        return summarise(arguments.report, arguments.levels)
    out = arguments.out or pathlib.Path(tempfile.mkdtemp(prefix="emberdelve-balance-"))
    out.mkdir(parents=True, exist_ok=True)
    runs = [(c, s) for c in arguments.classes.split(",") for s in seed_list(arguments.seeds)]
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for hero_class, seed, status in pool.map(lambda r: play(arguments.dev, out, *r, arguments.levels), runs):
            print(f"{hero_class} seed {seed}: exit {status}", file=sys.stderr)
    print(f"runs in {out}")
    return summarise(out, arguments.levels)


if __name__ == "__main__":
    sys.exit(main())
