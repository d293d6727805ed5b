#!/usr/bin/env python3
"""Plays tournaments between the computer levels in the headless simulator and prints each level's share
of first places with its 95 % interval (Wilson's score interval).

Each tournament rotates the level under test over the seats, so no colour's place in the turn order
favours it, and splits its seeded matches over parallel runs of build/release/tablorix (or of the
program TABLORIX_GAME names).

  scripts/bench-players.py [--matches N] [--jobs J] [--only NAME]
"""
import argparse
import concurrent.futures
import math
import os
import re
import subprocess
import sys

GAME = os.environ.get("TABLORIX_GAME") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "release", "tablorix")
COLOURS = ["Red", "Blue", "Yellow", "Green"]

# name, level under test, its rivals' seat word, the seats used, target share of first places, goal
TOURNAMENTS = [
    ("Hard against three Normals", "cpu-hard", "cpu", [0, 1, 2, 3], 0.40, 0.45),
    ("Normal against three Easies", "cpu", "cpu-easy", [0, 1, 2, 3], 0.30, None),
    ("Hard against Normal, two colours", "cpu-hard", "cpu", [0, 2], 0.65, None),
]


def first_places(seats, matches, seed, env):
    """Plays the matches; returns the first places of each colour and how many matches finished."""
    out = subprocess.run([GAME, "--headless", "--quiet", "--seats", ",".join(seats), "--matches", str(matches),
                          "--seed", str(seed)], capture_output=True, text=True, env=env)
    if out.returncode != 0:
        sys.exit(f"{' '.join(seats)} seed {seed}: exit {out.returncode}\n{out.stdout}{out.stderr}")
    finished = int(re.search(r"matches finished: (\d+) of", out.stdout).group(1))
    firsts = {}
    for colour in COLOURS:
        row = re.search(rf"^  {colour}:((?: \d+)+)$", out.stdout, re.M)
        firsts[colour] = int(row.group(1).split()[0])
    return firsts, finished


def wilson(wins, n, z=1.96):
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return centre - half, centre + half


def tournament(pool, line_up, matches, jobs, env):
    name, level, rival, used, target, goal = line_up
    per_seat = math.ceil(matches / len(used))
    shards = max(1, jobs // len(used))
    runs = []
    for seat in used:
        seats = ["none"] * 4
        for other in used:
            seats[other] = rival
        seats[seat] = level
        size = math.ceil(per_seat / shards)
        for shard in range(shards):
            # Every seat meets the same seeds: the rotation, not the dice, is what changes.
            runs.append((seat, pool.submit(first_places, seats, size, 1 + shard * size, env), size))
    wins = played = finished = 0
    for seat, future, size in runs:
        firsts, done = future.result()
        wins += firsts[COLOURS[seat]]
        played += size
        finished += done
    low, high = wilson(wins, played)
    return name, level, played, finished, wins / played, low, high, target, goal


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--matches", type=int, default=10000, help="matches per tournament")
    parser.add_argument("--jobs", type=int, default=min(12, os.cpu_count() or 1))
    parser.add_argument("--only", help="play only the tournament whose name starts so")
    args = parser.parse_args()
    env = dict(os.environ)
    chosen = [t for t in TOURNAMENTS if not args.only or t[0].startswith(args.only)]
    print("| Tournament | Level | Matches | First places | 95 % interval | Target |")
    print("|---|---|---|---|---|---|")
    met = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for line_up in chosen:
            name, level, played, finished, share, low, high, target, goal = tournament(pool, line_up, args.matches,
                                                                                      args.jobs, env)
            wanted = f"≥ {target:.0%}" + (f" (goal {goal:.0%})" if goal else "")
            holds = share >= target
            met = met and holds and finished == played
            print(f"| {name} | {'Hard' if level == 'cpu-hard' else 'Normal'} | {played:,} | {share:.1%} | "
                  f"{low:.1%} – {high:.1%} | {wanted}{'' if holds else ' NOT MET'} |", flush=True)
            if finished != played:
                print(f"  {played - finished} matches did not finish", flush=True)
    sys.exit(0 if met else 1)


if __name__ == "__main__":
    main()
