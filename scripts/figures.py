#!/usr/bin/env python3
"""Prints the game's performance figures. The window figures are ratios to a baseline run interleaved
with the game's own runs in the same rounds; that takes out the machine's speed but not its load (under
load the bare window's own share of a core falls, so a ratio rises), so every figure is printed with the
machine's load average over the runs it comes from.

  window:   start to the first frame on screen, and the share of a core while the board waits for a
            person's tap and while four computers play, against a bare SDL window (tablorix_bare_window)
            that clears and presents at 60 frames a second; runs alternate and the median ratio is kept.
            The same bare window copying a window-sized kept picture each frame shows the least a frame
            redrawn only where it changed costs on this renderer.
  headless: simulated time over wall time for matches between four computers, and the peak memory of a
            1,000-match run against that of a 10-match run.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "release")
GAME = os.path.join(BUILD, "tablorix")
BARE = os.path.join(BUILD, "tablorix_bare_window")


class Load:
    """The one-minute load averages seen at the runs of one figure."""

    def __init__(self):
        self.seen = []

    def note(self):
        self.seen.append(os.getloadavg()[0])

    def __str__(self):
        return f"load {min(self.seen):.1f}-{max(self.seen):.1f}" if self.seen else "load ?"


def run(args, load=None):
    """Runs a program to its end: (wall seconds, CPU seconds of the process, peak memory in kB, stdout)."""
    if load is not None:
        load.note()
    start = time.monotonic()
    child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if load is not None:
        load.note()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)} failed")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, out


def window_figures(rounds):
    prefs = os.path.join(tempfile.mkdtemp(), "preferences.txt")
    game = [GAME, "--prefs", prefs]
    start, waiting, playing, copying = [], [], [], []
    bare_start, bare_cpu = [], []
    loads = {name: Load() for name in ("start", "waiting", "playing", "copying")}

    def share(args, load):
        wall, cpu, _, _ = run(args, load)
        return cpu / wall

    for _ in range(rounds):
        # Start: from exec to the process's end right after its first frame is presented.
        b = run([BARE, "--frames", "1"], loads["start"])[0]
        g = run(game + ["--frames", "1"], loads["start"])[0]
        start.append(g / b)
        bare_start.append(b)
        # Each game figure is divided by the bare window's share measured right before it.
        for figure, ratios, args in (("copying", copying, [BARE, "--copy", "--frames", "300"]),
                                     ("waiting", waiting, game + ["--seats", "user,user,user,user", "--frames", "300"]),
                                     ("playing", playing, game + ["--seats", "cpu,cpu,cpu,cpu", "--frames", "300"])):
            bare = share([BARE, "--frames", "300"], loads[figure])
            bare_cpu.append(bare)
            ratios.append(share(args, loads[figure]) / bare)
    m = statistics.median
    print(f"window: start to first frame, game / bare window      {m(start):5.2f}x  (goal <= 1.5x; bare {m(bare_start) * 1000:.0f} ms; {loads['start']})")
    print(f"window: board waiting for a tap, CPU / bare window     {m(waiting):5.2f}x  (goal <= 1.0x; bare {m(bare_cpu) * 100:.1f} % of a core; {loads['waiting']})")
    print(f"window: four computers playing, CPU / bare window      {m(playing):5.2f}x  (goal <= 1.5x; {loads['playing']})")
    print(f"window: bare window copying a kept picture, CPU / bare  {m(copying):5.2f}x  (the least a kept picture costs; {loads['copying']})")


def headless_figures():
    seats = ["--headless", "--seats", "cpu,cpu,cpu,cpu", "--seed", "1"]
    speed, speed_load = [], Load()
    for _ in range(5):
        _, _, _, out = run([GAME] + seats + ["--matches", "100"], speed_load)
        simulated = float(re.search(r"simulated time: (\d+)", out).group(1))
        wall = float(re.search(r"wall time: ([\d.e+-]+)", out).group(1))
        speed.append(simulated / wall)
    print(f"headless: four computers, simulated / wall time       {statistics.median(speed):7.0f}x  (goal >= 100000x; best {max(speed):.0f}x; {speed_load})")
    memory_load = Load()
    small = run([GAME] + seats + ["--matches", "10"], memory_load)[2]
    large = run([GAME] + seats + ["--matches", "1000"], memory_load)[2]
    print(f"headless: peak memory, 1,000 matches / 10 matches     {large / small:5.2f}x  (goal <= 1.2x; {large / 1024:.1f} MB / {small / 1024:.1f} MB; {memory_load})")


def main():
    which = sys.argv[1:] or ["headless", "window"]
    if "headless" in which:
        headless_figures()
    if "window" in which:
        window_figures(rounds=5)


if __name__ == "__main__":
    main()
