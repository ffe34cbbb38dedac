#!/usr/bin/env python3
"""Shows every sprite of some drawings, trimmed and named, on one picture. Needs rsvg-convert and ImageMagick."""

import argparse
import copy
import re
import subprocess
import tempfile
import xml.etree.ElementTree as xml
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
NEVER_PAINTED = {SVG + tag for tag in ("defs", "clipPath", "mask", "pattern", "linearGradient", "radialGradient")}


def is_sprite(node):
    return "sprite" in node.get("class", "").split()


def keep_only(node, name):
    """Prunes the tree to one sprite and its ancestors. Returns whether the sprite is in it."""
    if node.get("id") == name:
        for parent in list(node.iter()):
            parent[:] = [child for child in parent if not is_sprite(child)]
        found = True
    else:
        holders = [child for child in node if child.tag not in NEVER_PAINTED and keep_only(child, name)]
        found = bool(holders)
        if found:
            # The rest stays as definitions, since the sprite may refer to it.
            rest = xml.Element(SVG + "defs")
            rest[:] = [child for child in node if child not in holders]
            node[:] = [rest] + holders
    if found:
        node.attrib.pop("display", None)
    return found


def render(root, name, zoom, picture):
    root = copy.deepcopy(root)
    if any(map(is_sprite, root.iter())):
        keep_only(root, name)
    whole = subprocess.run(["rsvg-convert", "-z", str(zoom)], input=xml.tostring(root), check=True,
                           stdout=subprocess.PIPE).stdout
    subprocess.run(["convert", "-", "-bordercolor", "none", "-border", "1", "-trim", "+repage", picture],
                   input=whole, check=True)
    return ["-label", name, picture]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drawings", nargs="+", type=Path)
    parser.add_argument("-o", "--output", default="sheet.png")
    parser.add_argument("--only", default="", help="a regular expression that names must match")
    parser.add_argument("--cell", type=int, default=240, help="the size of one picture")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default="#CFC4E4")
    options = parser.parse_args()

    xml.register_namespace("", SVG.strip("{}"))
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(3) as pool:
        jobs = []
        for drawing in options.drawings:
            root = xml.parse(drawing).getroot()
            names = [node.get("id") for node in root.iter() if is_sprite(node)] or [drawing.stem]
            for name in filter(re.compile(options.only).search, names):
                jobs.append(pool.submit(render, root, name, options.zoom, f"{folder}/{len(jobs)}.png"))
        font = subprocess.check_output(["fc-match", "-f", "%{file}", "sans"], text=True)
        subprocess.run(["montage", "-background", options.background, "-font", font, "-pointsize", "14",
                        *(word for job in jobs for word in job.result()), "-tile", f"{options.columns}x",
                        "-geometry", f"{options.cell}x{options.cell}>+6+6", options.output], check=True)


if __name__ == "__main__":
    main()
