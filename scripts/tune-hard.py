#!/usr/bin/env python3
"""Tunes the Hard computer player's weights by self-play in the headless simulator.

Each trial plays Hard against three Normals on the same seeded matches (common dice make small changes
measurable), rotating Hard over the seats; a weight is stepped up and down in turn and a step is kept when
Hard's share of first places rises. Every trial is appended to scripts/tune-hard-trials.tsv, and the best
weights found are written to src/match/hard_weights.hpp.

  scripts/tune-hard.py [--matches N] [--rounds R] [--jobs J]
"""
import argparse
import concurrent.futures
import importlib.machinery
import os
import re
import types

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = os.path.join(HERE, "..", "src", "match", "hard_weights.hpp")
TRIALS = os.path.join(HERE, "tune-hard-trials.tsv")

# The tournament code of bench-players.py, loaded as a module (its file name is not importable).
loader = importlib.machinery.SourceFileLoader("bench_players", os.path.join(HERE, "bench-players.py"))
bench = types.ModuleType(loader.name)
bench.__file__ = loader.path
loader.exec_module(bench)

FIELDS = ["progress", "yard", "home", "column", "safe", "blockade", "risk", "riskBase", "noCapture", "opponents"]


def read_header():
    text = open(HEADER).read()
    return [float(re.search(rf"\.{name} = (-?[0-9.]+)", text).group(1)) for name in FIELDS]


def write_header(weights):
    text = open(HEADER).read()
    for name, value in zip(FIELDS, weights):
        text = re.sub(rf"\.{name} = -?[0-9.]+", f".{name} = {value:.3f}", text)
    open(HEADER, "w").write(text)


def share(pool, weights, matches, jobs):
    env = dict(os.environ, TABLORIX_HARD_WEIGHTS=",".join(f"{w:.4f}" for w in weights))
    result = bench.tournament(pool, bench.TOURNAMENTS[0], matches, jobs, env)
    with open(TRIALS, "a") as log:
        log.write("\t".join(f"{w:.3f}" for w in weights) + f"\t{matches}\t{result[4]:.4f}\n")
    return result[4]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--matches", type=int, default=4000, help="matches per trial")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--jobs", type=int, default=min(12, os.cpu_count() or 1))
    args = parser.parse_args()
    if not os.path.exists(TRIALS):
        open(TRIALS, "w").write("\t".join(FIELDS) + "\tmatches\thard_first_share\n")
    weights = read_header()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        best = share(pool, weights, args.matches, args.jobs)
        print(f"start {best:.4f} {weights}", flush=True)
        for round in range(args.rounds):
            step = 0.5 / (round + 1)
            for i, name in enumerate(FIELDS):
                for direction in (1, -1):
                    trial = list(weights)
                    trial[i] = weights[i] * (1 + direction * step) if abs(weights[i]) > 0.05 else direction * step
                    got = share(pool, trial, args.matches, args.jobs)
                    print(f"round {round} {name} {trial[i]:.3f}: {got:.4f} (best {best:.4f})", flush=True)
                    if got > best:
                        best, weights = got, trial
                        write_header(weights)
                        break
    print(f"best {best:.4f} {weights}")


if __name__ == "__main__":
    main()
