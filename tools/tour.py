#!/usr/bin/env python3
"""Plays scripts in the drive host and keeps a picture of every screen on the way.

    tools/tour.py [--size 1080x1920] [--language es] [--content BAKED] [-o FOLDER] SCRIPT...

Each script runs as a test would, in a game of its own, but the pictures it asks for land in FOLDER, and
more are taken: one before each tap, one for every line of a cut scene, one whenever a scene has loaded,
and, while a script waits for something to show, one every couple of seconds and one when it has come.
Failed steps are reported and passed over, so a tour in another language or on another screen goes as far
as it can. Buttons that a finger could miss are listed in FOLDER/small_targets.txt.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIALOG = "@CutSceneDialogPanel"
TARGET = 0.09
WATCH_STEP = 2.0


class Tour:
    def __init__(self, options):
        self.options = options
        self.folder = os.path.abspath(options.output)
        os.makedirs(self.folder, exist_ok=True)
        self.width, self.height = (int(side) for side in options.size.split("x"))
        self.sides = {}
        self.count = 0
        self.failures = 0
        self.drive = None

    # Each script has a game of its own, as it has in a test.
    def start(self):
        options = self.options
        command = [os.path.join(ROOT, options.build, "wenla-drive"), "--size", options.size]
        if options.content:
            command += ["--content", os.path.abspath(options.content)]
        if options.language:
            command += ["--device", "language=" + options.language]
        self.drive = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=open(os.path.join(self.folder, "log.txt"), "a"), text=True,
                                      cwd=self.folder)

    def stop(self):
        self.send("quit")
        self.drive.wait()

    def send(self, line):
        self.drive.stdin.write(line + "\n")
        self.drive.stdin.flush()
        answer = self.drive.stdout.readline()
        if not answer:
            raise SystemExit("the drive host ended at: " + line)
        return json.loads(answer)

    def run(self, line, where):
        answer = self.send(line)
        if not answer["ok"]:
            self.failures += 1
            print(f"{where}: {line}: {answer['error']}", file=sys.stderr)
        return answer

    def shoot(self, name):
        self.count += 1
        name = re.sub(r"[^A-Za-z0-9_.-]+", "_", name).strip("_")[:60]
        self.send(f"shot {self.count:04d}_{name}.png")
        self.measure_targets(f"{self.count:04d}_{name}")

    # A finger needs a target at least this part of the screen's width, both ways.
    def measure_targets(self, picture):
        tree = self.send("tree")
        for each in tree.get("value") or []:
            rect = each.get("rect")
            if not rect or not {"Button", "Toggle"} & set(each["components"]) or not rect["width"]:
                continue
            # One that is popping in or out is not yet the size a finger meets; one that pulses for ever
            # is measured as it goes, at its largest. One that takes no press, or is covered, is no target.
            if each.get("resizing") or not each.get("pressable", True):
                continue
            side = min(rect["width"] * self.width, rect["height"] * self.height) / self.width
            if side > self.sides.get(each["path"], (0, None))[0]:
                self.sides[each["path"]] = (side, picture)

    def holds(self, condition):
        return self.send("expect " + condition)["ok"]

    def play(self, file):
        folder = os.path.dirname(os.path.abspath(file))
        with open(file, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                where = f"{os.path.relpath(file, ROOT)}:{number}"
                words = shlex.split(line)
                verb = words[0]
                if verb == "include":
                    if len(words) > 3 and words[2] == "unless" and self.holds(shlex.join(words[3:])):
                        continue
                    self.play(os.path.join(folder, words[1]))
                elif verb == "shot":
                    self.shoot(os.path.splitext(words[1])[0])
                elif verb in ("match", "quit", "kill"):
                    continue
                elif verb == "tap" and words[1] == DIALOG and "until" in words:
                    self.read_dialog(line, words, where)
                elif verb == "until" and words[1] != "scene":
                    self.watch(line, words, where)
                else:
                    if verb == "tap":
                        self.shoot("tap_" + words[1])
                    answer = self.run(line, where)
                    if verb in ("until", "load") and answer["ok"] and "scene" in words[:2] + [verb]:
                        self.send("wait 0.6")
                        self.shoot("scene_" + words[words.index("scene") + 1])

    # A wait for something to show is taken in short steps, so that what plays meanwhile (a show's walk,
    # its judges, the scores) is seen too.
    def watch(self, line, words, where):
        limit = 60.0
        if len(words) > 3 and words[-2] == "within":
            limit = float(words[-1])
            words = words[:-2]
        condition = shlex.join(words[1:])
        waited = 0.0
        while waited < limit:
            step = min(WATCH_STEP, limit - waited)
            if self.send(f"until {condition} within {step:g}")["ok"]:
                self.shoot("until_" + "_".join(words[1:]))
                return
            waited += step
            self.shoot("while_" + "_".join(words[1:]))
        self.failures += 1
        print(f"{where}: {line}: it did not come in {limit:g} s", file=sys.stderr)

    def read_dialog(self, line, words, where):
        condition = shlex.join(words[words.index("until") + 1:])
        condition = re.sub(r" within \S+$", "", condition)
        for _ in range(40):
            if self.holds(condition):
                return
            self.send("wait 1.2")
            if self.send("expect visible " + DIALOG)["ok"]:
                self.shoot("line")
                self.send("tap " + DIALOG)
        self.run(line, where)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("scripts", nargs="+")
    parser.add_argument("--size", default="1080x1920")
    parser.add_argument("--language")
    parser.add_argument("--build", default="build")
    parser.add_argument("--content", help="baked content to use in place of the build's, which a rebake may change")
    parser.add_argument("-o", "--output", default="tour")
    options = parser.parse_args()
    tour = Tour(options)
    for script in options.scripts:
        tour.start()
        tour.play(script)
        tour.stop()
    with open(os.path.join(tour.folder, "small_targets.txt"), "w") as report:
        for path, (side, picture) in sorted(tour.sides.items()):
            if side < TARGET:
                print(f"{side:.3f} {path} ({picture})", file=report)
    print(f"{tour.count} pictures in {tour.folder}, {tour.failures} steps failed")


if __name__ == "__main__":
    main()
