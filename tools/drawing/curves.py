"""Geometry. A curve is SVG path data in absolute M, L, H, V, C, Q and Z; a point is (x, y), y down."""

import bisect
import math
import re

_TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_NUMBERS_TAKEN = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4}


def num(value, places=1):
    """A number as it is written in a drawing."""
    return f"{round(value, places) + 0:g}" if abs(value) >= 0.5 * 10 ** -places else "0"


def xy(point):
    return f"{num(point[0])},{num(point[1])}"


def lerp(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def _commands(d):
    """Yields (letter, points), with every command brought to M, L, C or Z."""
    tokens, at, letter, here = _TOKEN.findall(d), 0, None, (0, 0)
    while at < len(tokens):
        if tokens[at].isalpha():
            letter, at = tokens[at], at + 1
        if letter == "Z":
            yield "Z", []
            letter = None
            continue
        if letter not in _NUMBERS_TAKEN:
            raise ValueError(f"only absolute M L H V C Q Z are understood: {d[:60]}")
        values = [float(token) for token in tokens[at:at + _NUMBERS_TAKEN[letter]]]
        at += _NUMBERS_TAKEN[letter]
        values = {"H": values + [here[1]], "V": [here[0]] + values}.get(letter, values)
        points = list(zip(values[::2], values[1::2]))
        if letter == "Q":
            points = [lerp(here, points[0], 2 / 3), lerp(points[1], points[0], 2 / 3), points[1]]
        yield {"H": "L", "V": "L", "Q": "C"}.get(letter, letter), points
        here, letter = points[-1], "L" if letter == "M" else letter


def _written(commands):
    return " ".join(letter + " ".join(map(xy, points)) for letter, points in commands).replace(" Z", "Z")


def warp(d, move):
    """The curve with move(x, y) applied to each of its points."""
    return _written((letter, [move(*point) for point in points]) for letter, points in _commands(d))


def shift(d, dx=0, dy=0):
    return warp(d, lambda x, y: (x + dx, y + dy))


def flip(d, axis=0):
    """The curve's mirror image in the upright line x = axis."""
    return warp(d, lambda x, y: (2 * axis - x, y))


def reverse(d):
    """An open curve, walked from its end to its start."""
    commands = [command for command in _commands(d) if command[0] != "Z"]
    backwards = [("M", commands[-1][1][-1:])]
    for (letter, points), (_, before) in zip(commands[:0:-1], commands[-2::-1]):
        backwards.append((letter, points[-2::-1] + before[-1:]))
    return _written(backwards)


def join(*curves, close=True):
    """Open curves end to end, with straight lines across any gaps."""
    return " ".join([curves[0]] + ["L" + d.lstrip()[1:] for d in curves[1:]]) + ("Z" if close else "")


def symmetric(half, axis=0):
    """A closed shape from its right half, drawn from top to bottom."""
    return join(half, reverse(flip(half, axis)))


def polyline(points, close=False):
    return "M" + " L".join(map(xy, points)) + ("Z" if close else "")


def smooth(points, close=False):
    """A curve through the points. A point with a third member, such as (x, y, 0), is a corner."""
    count = len(points)

    def handle(index, towards):
        here, other = points[index % count], points[towards % count]
        if len(here) > 2 or (not close and index in (0, count - 1)):
            return lerp(here, other, 0.25)
        behind = points[(2 * index - towards) % count]
        reach = math.dist(here[:2], other[:2]) / 3 / (math.dist(behind[:2], other[:2]) or 1)
        return (here[0] + (other[0] - behind[0]) * reach, here[1] + (other[1] - behind[1]) * reach)

    spans = [("C", [handle(i, i + 1), handle(i + 1, i), points[(i + 1) % count]])
             for i in range(count if close else count - 1)]
    return _written([("M", points[:1])] + spans) + ("Z" if close else "")


def oval(x, y, rx, ry=None):
    """An ellipse as a curve, clockwise from its top."""
    ry = rx if ry is None else ry
    unit = "M0,-1 C.552,-1 1,-.552 1,0 C1,.552 .552,1 0,1 C-.552,1 -1,.552 -1,0 C-1,-.552 -.552,-1 0,-1Z"
    return warp(unit, lambda u, v: (x + u * rx, y + v * ry))


def rounded(x, y, width, height, radius):
    """A rectangle with round corners as a curve."""
    right, low, r, k = x + width, y + height, radius, radius * 0.448
    return shift(f"M{x + r},{y} H{right - r} C{right - k},{y} {right},{y + k} {right},{y + r} V{low - r} "
                 f"C{right},{low - k} {right - k},{low} {right - r},{low} H{x + r} "
                 f"C{x + k},{low} {x},{low - k} {x},{low - r} V{y + r} C{x},{y + k} {x + k},{y} {x + r},{y}Z")


class Track:
    """A curve measured along its length. Places on it are shares from 0 to 1."""

    _STEPS_PER_SPAN = 24

    def __init__(self, d):
        self.points = []
        for letter, points in _commands(d):
            if letter != "C":
                self.points += points or self.points[:1]
                continue
            start = self.points[-1]
            for step in range(1, self._STEPS_PER_SPAN + 1):
                row = [start] + points
                while len(row) > 1:
                    row = [lerp(a, b, step / self._STEPS_PER_SPAN) for a, b in zip(row, row[1:])]
                self.points += row
        self._marks = [0]
        for a, b in zip(self.points, self.points[1:]):
            self._marks.append(self._marks[-1] + math.dist(a, b))
        self.length = self._marks[-1]

    def at(self, share, aside=0):
        """The point at `share`, moved `aside` to the left of the direction of travel."""
        distance = min(1, max(0, share)) * self.length
        i = min(bisect.bisect_right(self._marks, distance), len(self._marks) - 1)
        span = self._marks[i] - self._marks[i - 1] or 1
        x, y = lerp(self.points[i - 1], self.points[i], (distance - self._marks[i - 1]) / span)
        if not aside:
            return (x, y)
        heading = math.radians(self.angle(share))
        return (x + math.sin(heading) * aside, y - math.cos(heading) * aside)

    def angle(self, share):
        """The direction of travel in degrees, as SVG's rotate() takes it."""
        (ax, ay), (bx, by) = self.at(share - 0.01), self.at(share + 0.01)
        return math.degrees(math.atan2(by - ay, bx - ax))

    def spread(self, count, aside=0):
        """`count` evenly spaced points, both ends included."""
        return [self.at(i / (count - 1), aside) for i in range(count)]


def taper(d, width, start=0, end=0, steps=6):
    """A stroke as a shape to fill: `width` wide in the middle, `start` and `end` wide at its ends."""
    track = Track(d)
    shares = [i / steps for i in range(steps + 1)]
    tips = [start if share < 0.5 else end for share in shares]
    halves = [(tip + (width - tip) * math.sin(math.pi * share)) / 2 for tip, share in zip(tips, shares)]
    left = [track.at(share, half) for share, half in zip(shares, halves)]
    right = [track.at(share, -half) for share, half in zip(shares, halves)]
    return join(smooth(left), smooth(right[::-1]))


def scallop(d, count, depth):
    """`count` round bumps along a curve, `depth` to the left of its direction (outside a clockwise one)."""
    track, bumps = Track(d), []
    for i in range(count):
        handles = [track.at((i + part) / count, depth * 4 / 3) for part in (0.1, 0.9)]
        bumps.append(("C", handles + [track.at((i + 1) / count)]))
    return _written([("M", [track.at(0)])] + bumps) + ("Z" if d.rstrip().endswith("Z") else "")
