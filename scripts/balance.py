#!/usr/bin/env python3
"""Measures the balance: the pilot plays each class from a new character over several seeds.

    scripts/balance.py [--dev PROGRAM] [--seeds 1-5] [--classes paladin,gunner,magician] [--levels 30] [--jobs 3] [--out DIR]
    scripts/balance.py --report DIR      summarise runs measured before
    scripts/balance.py --deep [--seeds 1-3]   only the prepared records' checks below

Each run is one `emberdelve-dev pilot` with up to 15 replays; its JSON lines go to DIR/<class>-<seed>.jsonl and its
log to the matching .log. The summary holds the figures that the game is tuned to:
  - levels 1-10 cleared with at most 3 replays, 1-30 with at most 15;
  - every cleared floor from level 2 on took between 60 and 240 of its 300 seconds (the first is laid out short for
    a new player, and the pilot in its gear clears it in well under a minute);
  - no class takes more than 1.5 times as long as another, on any seed and on the means;
  - the lowest health on the floors of levels 3 to 10 is, in the median, between 35 and 75 percent;
  - from level 3 to 12 the hero drinks a potion on most levels;
  - a death (revived or retried) in levels 1 to 15 on at least two of the seeds of each class.
Beside those runs, each seed has a beginner play level 1, a hero who never changes gear play on until he fails, and one
stand among the monsters of level 3 until they kill him; and on each seed each class starts on a prepared record before
levels 50, 100, 200 and 1000 and plays that level and the next with up to two replays. Those must log no error, and
neither the record nor the screen may show a figure that is negative or stuck at a type's limit; each of the arenas 50,
100 and 200 and the floor after it must be cleared. The deep checks alone take about three minutes for three seeds.

    scripts/balance.py --unbroken 200 [--seeds 1] [--out DIR] [--table tools/dev/pilot/played_records.json]

plays each class from a new character to that level with up to 60 replays, and prints the replays it took to levels 10
and 30 and to the end, and what the hero holds on the way.
Each run writes down the whole record it holds before levels 3, 5 and every tenth; --table keeps, for each class and
level, the record of the run with the median hero level there: the table that `--from` starts the pilot on.
"""

import argparse
import concurrent.futures
import json
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEV = ROOT / "build" / "release" / "emberdelve-dev"
CLASSES = ("paladin", "gunner", "magician")
FLOOR_SECONDS = (60, 240)
# The first floor is a new player's, laid out gentle, so only the later floors are held to FLOOR_SECONDS.
FIRST_TIMED_LEVEL = 2
REPLAYS = {10: 3, 30: 15}
CLASS_RATIO = 1.5
LOWEST_HEALTH = (35, 75)
DANGER_LEVELS = (3, 10)
POTION_LEVELS = (3, 12)
DEATH_LEVELS = 15
SEEDS_WITH_DEATH = 2
STUBBORN_FAILS_BEFORE = 20
DEPTHS = (50, 100, 200, 1000)
# Prepared records that must be played through: the arena and the floor after it.
CLEARED_DEPTHS = (50, 100, 200)
UNBROKEN_REPLAYS = 60
# A figure at a limit of its type, or one that a format made of an overflow.
SATURATED = re.compile(r"(?<![\d.])(2147483647|2147483648|4294967295|9223372036854775807)(?![\d.])|\b(inf|nan)\b", re.I)
NEGATIVE_MEMBER = re.compile(r'"(\w+)":(-\d[\d.e+-]*)')
NEGATIVE_SHOWN = re.compile(r"(?<![\w.-])-\d")
# A skill line's highest level is -1 when it has none, and so is the moment that a floor's step bar reached 80 or 90 %
# or called the keeper when it never did (always, in an arena).
NEGATIVE_ALLOWED = {"nMaxStat", "at80", "at90", "atKeeper"}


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


def pilot(dev, stem, *flags):
    with open(f"{stem}.jsonl", "w") as lines, open(f"{stem}.log", "w") as log:
        return subprocess.run([dev, "pilot", *flags], stdout=lines, stderr=log).returncode


def check_habits(dev, out, seed):
    pilot(dev, out / f"beginner-{seed}", "--habits", "beginner", "--levels", "1", "--replays", "0", "--seed", str(seed))
    flags = ("--habits", "stubborn", "--levels", str(STUBBORN_FAILS_BEFORE), "--replays", "0", "--seed", str(seed))
    pilot(dev, out / f"stubborn-{seed}", *flags)
    flags = ("--habits", "idle", "--from", "3", "--levels", "1", "--replays", "0", "--seed", str(seed))
    pilot(dev, out / f"idle-{seed}", *flags)


def check_depth(dev, out, hero_class, level, seed):
    stem = out / f"{hero_class}-from-{level}-{seed}"
    saves = pathlib.Path(f"{stem}.saves")
    flags = ("--class", hero_class, "--from", str(level), "--levels", "2", "--replays", "2", "--seed", str(seed))
    pilot(dev, stem, *flags, "--save-dir", str(saves))
    with open(f"{stem}.after", "w") as after, open(f"{stem}.after.log", "w") as log:
        subprocess.run([dev, "script", "-", "--save-dir", str(saves), "--seed", str(seed)],
                       input="enter\nrecord\ntexts\n", text=True, stdout=after, stderr=log)


# A deep check's runs: <class>-from-<level>-<seed>, or <class>-from-<level> as seed 1 was once measured alone.
DEPTH_RUN = re.compile(r"(\w+)-from-(\d+)(?:-(\d+))?")


def depth_run(path):
    hero_class, level, seed = DEPTH_RUN.fullmatch(path.stem).groups()
    return int(level), CLASSES.index(hero_class), int(seed or 1)


def overflows(text):
    found = [m.group(0) for m in SATURATED.finditer(text)]
    found += [f"{m.group(1)} {m.group(2)}" for m in NEGATIVE_MEMBER.finditer(text) if m.group(1) not in NEGATIVE_ALLOWED]
    for line in text.splitlines():
        if "\t" in line and NEGATIVE_SHOWN.search(line.split("\t", 1)[1]):
            found.append(line.strip())
    return found


def logged_errors(*paths):
    return sum(line.lower().startswith("error") for path in paths for line in path.read_text().splitlines())


def summarise_checks(out):
    print()
    if not out.is_dir():
        print("no beginner, stubborn or deep checks were measured")
        return False
    met = True
    for path in sorted(out.glob("beginner-*.jsonl")):
        seed = path.stem.split("-")[1]
        beginner = attempts(path)
        stubborn = attempts(out / f"stubborn-{seed}.jsonl")
        failed = next((a["level"] for a in stubborn if not a["cleared"]), None)
        forgiven = bool(beginner) and beginner[0]["cleared"] and beginner[0]["deaths"] == 0
        bitten = failed is not None and 1 < failed < STUBBORN_FAILS_BEFORE
        idle = attempts(out / f"idle-{seed}.jsonl")
        killed = bool(idle) and idle[0]["deaths"] > 0
        met &= forgiven and bitten and killed
        print(f"seed {seed}: a beginner {'clears' if forgiven else 'FAILS'} level 1; "
              f"a hero who never changes gear fails on level {failed}{'' if bitten else ' (NOT MET)'}; "
              f"one who stands among level 3's monsters {'dies' if killed else 'LIVES'}")
    through_seeds = {}
    for path in sorted(out.glob("*-from-*.jsonl"), key=depth_run):
        stem = out / path.stem
        runs = attempts(path)
        after = pathlib.Path(f"{stem}.after")
        errors = logged_errors(pathlib.Path(f"{stem}.log"), pathlib.Path(f"{stem}.after.log"))
        bad = overflows(path.read_text() + after.read_text())
        shown = sum("\t" in line for line in after.read_text().splitlines())
        level, hero_class, _ = depth_run(path)
        cleared = [a["level"] for a in runs if a["cleared"]]
        through = level in cleared and level + 1 in cleared
        through_seeds.setdefault((level, hero_class), []).append(through)
        met &= errors == 0 and not bad and shown > 0 and (through or level not in CLEARED_DEPTHS)
        tries = ", ".join(f"{a['level']}{'' if a['cleared'] else ' failed'} {a['seconds']} s {a['deaths']} deaths"
                          for a in runs)
        print(f"{path.stem}: {tries}; {errors} logged errors, {shown} texts read, "
              f"overflows: {', '.join(bad[:5]) or 'none'}")
    for (level, hero_class), throughs in sorted(through_seeds.items()):
        print(f"from {level}, {CLASSES[hero_class]}: the level and the next cleared on {sum(throughs)} of "
              f"{len(throughs)} seeds")
    return met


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


def cleared_in(runs, level):
    replays = replays_until(runs, level)
    return f"levels 1-{level} " + ("not cleared" if replays is None else f"in {replays} replays")


def within(attempt, levels):
    return levels[0] <= attempt["level"] <= levels[1]


def danger(runs):
    """The median lowest health of the floors of the early levels, the share of levels with a potion, the deaths, and
    the median of the blows taken and of the life regained without a potion on the levels with potions, in hundredths
    of the greatest health."""
    floors = [a["lowestHp"] for a in runs if a["kind"] == "floor" and within(a, DANGER_LEVELS)]
    drinking = [a for a in runs if within(a, POTION_LEVELS)]
    median = lambda key: statistics.median(a.get(key, 0) for a in drinking) if drinking else None
    return (
        statistics.median(floors) if floors else None,
        f"{sum(a.get('drunk', 0) > 0 for a in drinking)}/{len(drinking)}",
        sum(a["deaths"] for a in runs if a["level"] <= DEATH_LEVELS),
        median("hurt"),
        median("regained"),
    )


def unbroken(dev, out, hero_class, seed, levels):
    flags = ("--class", hero_class, "--levels", str(levels), "--replays", str(UNBROKEN_REPLAYS), "--seed", str(seed))
    stem = out / f"unbroken-{hero_class}-{seed}"
    # The record is kept, to be looked at or played on from any level it has reached.
    return hero_class, seed, pilot(dev, stem, *flags, "--save-dir", f"{stem}.saves", "--holdings", f"{stem}.holdings")


def write_table(out, table):
    """For each class and level, what the run of the median hero level held before it."""
    held = {}
    for path in sorted(out.glob("unbroken-*.holdings")):
        seed = int(path.stem.rsplit("-", 1)[1])
        for line in path.read_text().splitlines():
            row = json.loads(line)
            held.setdefault((CLASSES.index(row["class"]), row["level"]), []).append({"seed": seed, **row})
    with open(table, "w") as rows:
        rows.write("// What unbroken play held before these levels: for each class and level, the whole record of the\n"
                   "// run whose hero level was the median there. Written by scripts/balance.py --unbroken --table.\n")
        rows.write('{"records": [\n')
        picked = [sorted(runs, key=lambda r: r["heroLevel"])[(len(runs) - 1) // 2] for _, runs in sorted(held.items())]
        rows.write(",\n".join(json.dumps({key: row[key] for key in ("class", "level", "seed", "heroLevel", "record")},
                                          separators=(",", ":")) for row in picked))
        rows.write("\n]}\n")
    print(f"{len(picked)} records written to {table}")


def summarise_unbroken(out, levels):
    """How far each class came, and the median record of the classes before levels 3, 5 and each tenth."""
    met, held = True, {}
    for path in sorted(out.glob("unbroken-*.jsonl")):
        runs = attempts(path)
        reached = max((a["level"] for a in runs), default=0)
        cleared = max((a["level"] for a in runs if a["cleared"]), default=0)
        first = next(i for i, a in enumerate(runs) if a["level"] == reached)
        replays = sum(not a["cleared"] for a in runs[:first])
        met &= reached >= levels and replays <= UNBROKEN_REPLAYS
        early = ", ".join(cleared_in(runs, level) for level in REPLAYS if level < levels)
        print(f"{path.stem}: {early}; reached level {reached} after {replays} replays, cleared up to {cleared}, "
              f"{sum(a['seconds'] for a in runs[:first])} s and {sum(a['deaths'] for a in runs[:first])} deaths "
              f"on the way")
        # A failure that used the whole countdown ran out of time; any other was the hero's death.
        failures = [f"{a['level']} {'out of time' if a['seconds'] >= 299 else 'killed'}" for a in runs
                    if not a["cleared"]]
        if failures:
            print(f"  failed: {', '.join(failures)}")
        for attempt in runs:
            # The first time that the level after it is entered.
            if attempt["cleared"] and (attempt["level"] + 1 in (3, 5) or (attempt["level"] + 1) % 10 == 0):
                held.setdefault(attempt["level"] + 1, {}).setdefault(path.stem, attempt)
    print("before level: hero level, gear level, gear rarity, gold (medians of the runs)")
    for level, by_run in sorted(held.items()):
        median = lambda key: statistics.median(a[key] for a in by_run.values())
        print(f"  {level}: {median('heroLevel'):g}, {median('gearLevel'):g}, {median('gearRarity'):.1f}, "
              f"{median('gold'):g} ({len(by_run)} runs)")
    return 0 if met else 1


def summarise(out, levels):
    rows, totals, outside = [], {}, []
    for path in sorted(out.glob("*.jsonl")):
        hero_class, seed = path.stem.rsplit("-", 1)
        runs = attempts(path)
        floors = [a for a in runs if a["cleared"] and a["kind"] == "floor"]
        timed = [a for a in floors if a["level"] >= FIRST_TIMED_LEVEL]
        slow = [a for a in timed if not FLOOR_SECONDS[0] <= a["seconds"] <= FLOOR_SECONDS[1]]
        outside += [(hero_class, int(seed), a["level"], a["seconds"]) for a in slow]
        total = sum(a["seconds"] for a in runs)
        if replays_until(runs, levels) is not None:
            totals.setdefault(int(seed), {})[hero_class] = total
        errors = logged_errors(path.with_suffix(".log"))
        lowest, drinking, early_deaths, hurt, regained = danger(runs)
        rows.append(
            {
                "class": hero_class,
                "seed": int(seed),
                "to10": replays_until(runs, 10),
                f"to{levels}": replays_until(runs, levels),
                "floors": len(timed),
                "outside": " ".join(f"L{a['level']}:{a['seconds']}s" for a in slow),
                "floorMean": round(statistics.mean(a["seconds"] for a in floors)) if floors else None,
                "floorMin": min((a["seconds"] for a in floors), default=None),
                "floorMax": max((a["seconds"] for a in floors), default=None),
                "deaths": sum(a["deaths"] for a in runs),
                "lowestHp": lowest,
                "potionLevels": drinking,
                f"deathsTo{DEATH_LEVELS}": early_deaths,
                "hurt": hurt,
                "regained": regained,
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
    tame = [r for r in rows if r["lowestHp"] is None or not LOWEST_HEALTH[0] <= r["lowestHp"] <= LOWEST_HEALTH[1]]
    print(f"runs whose median lowest health is outside {LOWEST_HEALTH[0]}-{LOWEST_HEALTH[1]}%: {len(tame)}")
    dry = [r for r in rows if 2 * int(r["potionLevels"].split("/")[0]) <= int(r["potionLevels"].split("/")[1])]
    print(f"runs that drank on no more than half their levels: {len(dry)}")
    deathless = [c for c in {r["class"] for r in rows}
                 if sum(r[f"deathsTo{DEATH_LEVELS}"] > 0 for r in rows if r["class"] == c) < SEEDS_WITH_DEATH]
    print(f"classes that died on fewer than {SEEDS_WITH_DEATH} seeds: {', '.join(sorted(deathless)) or 'none'}")
    worst = max(ratios, default=0)
    met = not outside and not missed and worst <= CLASS_RATIO and not any(r["errors"] for r in rows)
    met &= not tame and not dry and not deathless
    met &= summarise_checks(out / "checks")
    print("targets met" if met else "targets not met")
    return 0 if met else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", default="1-5", help="seeds, as 1-5 or 1,3,7")
    parser.add_argument("--classes", default=",".join(CLASSES))
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=3, help="pilots at once")
    parser.add_argument("--dev", type=pathlib.Path, default=DEV, help="the emberdelve-dev to measure, with its assets")
    parser.add_argument("--out", type=pathlib.Path, help="where the runs go (default: a new temporary folder)")
    parser.add_argument("--report", type=pathlib.Path, help="only summarise the runs in this folder")
    parser.add_argument("--unbroken", type=int, metavar="LEVEL", help="play each class from a new character that far")
    parser.add_argument("--table", type=pathlib.Path, help="with --unbroken: write the played records of --from here")
    parser.add_argument("--deep", action="store_true", help="only the checks on prepared records, on each seed")
    arguments = parser.parse_args()

    if arguments.unbroken:
        out = arguments.out or pathlib.Path(tempfile.mkdtemp(prefix="emberdelve-unbroken-"))
        out.mkdir(parents=True, exist_ok=True)
        if not arguments.report:
            with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
                jobs = [pool.submit(unbroken, arguments.dev, out, c, s, arguments.unbroken)
                        for c in arguments.classes.split(",") for s in seed_list(arguments.seeds)]
                for job in jobs:
                    print("{} seed {}: exit {}".format(*job.result()), file=sys.stderr)
        if arguments.table:
            write_table(arguments.report or out, arguments.table)
        return summarise_unbroken(arguments.report or out, arguments.unbroken)

    if arguments.report:
        if arguments.deep:
            return 0 if summarise_checks(arguments.report / "checks") else 1
        return summarise(arguments.report, arguments.levels)
    out = arguments.out or pathlib.Path(tempfile.mkdtemp(prefix="emberdelve-balance-"))
    out.mkdir(parents=True, exist_ok=True)
    classes, seeds = arguments.classes.split(","), seed_list(arguments.seeds)
    checks = out / "checks"
    checks.mkdir(exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = []
        if not arguments.deep:
            jobs += [pool.submit(play, arguments.dev, out, c, s, arguments.levels) for c in classes for s in seeds]
            jobs += [pool.submit(check_habits, arguments.dev, checks, s) for s in seeds]
        jobs += [pool.submit(check_depth, arguments.dev, checks, c, level, s)
                 for s in seeds for c in classes for level in DEPTHS]
        for job in jobs:
            if result := job.result():
                print(f"{result[0]} seed {result[1]}: exit {result[2]}", file=sys.stderr)
    print(f"runs in {out}")
    if arguments.deep:
        return 0 if summarise_checks(checks) else 1
    return summarise(out, arguments.levels)


if __name__ == "__main__":
    sys.exit(main())
