"""The game's colours. A material is a Tone: four steps from its highlight to its outline."""

import colorsys
from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    base: str
    shade: str
    line: str


SKIN = Tone("#FFE8D3", "#FDD5B7", "#EFA48C", "#C9776A")
HAIR = Tone("#FFCB8E", "#B85B32", "#6E2A2C", "#5E2429")
PINK = Tone("#FFD9E6", "#FFA3C4", "#F2599A", "#C43F80")
MINT = Tone("#D5FFF2", "#7FE6D4", "#2FB5B4", "#17808A")
LILAC = Tone("#F4ECFF", "#D3B8FA", "#9670DE", "#7650BC")
GOLD = Tone("#FFF1A8", "#FFCF4D", "#F2A02E", "#C97F2E")
CORAL = Tone("#FFD3D0", "#FF8E9E", "#F0567F", "#B83562")
RED = Tone("#FFB0A8", "#F4556A", "#CE2C55", "#921E45")
PEACH = Tone("#FFE9CF", "#FFB985", "#F58A55", "#C05F3E")
SKY = Tone("#E9FAFF", "#9AD8FF", "#58A6F0", "#3A72C0")
DENIM = Tone("#BFDBFF", "#6EA2EA", "#4470C4", "#2F4C96")
LEAF = Tone("#D5F7D0", "#8FDDA0", "#3AA582", "#27806A")
PLUM = Tone("#D9B0F5", "#9A5CD0", "#6A38A6", "#47247A")
NIGHT = Tone("#9A94C8", "#4E4878", "#322C56", "#211A3C")
WOOD = Tone("#F8DDB4", "#DDA872", "#B67848", "#865036")
SILVER = Tone("#FFFFFF", "#DDE3F5", "#A5AED6", "#747CB0")
CREAM = Tone("#FFFFFF", "#FFF6E8", "#F5D7C0", "#CFA08E")
WHITE = Tone("#FFFFFF", "#FFFFFF", "#DDD0F4", "#A993D2")

LASHES = "#3A1A28"
LIPS = "#EC6179"
BLUSH = "#FF7F8C"
INK = "#7A3A86"
CAST_SHADOW = "#5B2A6B"


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(min(1, max(0, c)) * 255):02X}" for c in channels)


def mix(a, b, share=0.5):
    """The colour `share` of the way from a to b."""
    return _colour(x + (y - x) * share for x, y in zip(_channels(a), _channels(b)))


def tone_of(base):
    """A Tone around any colour. Its dark steps lean towards violet, so that they never look grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(base))
    deep = _colour(colorsys.hsv_to_rgb(hue, min(1, saturation * 1.2 + 0.1), value * 0.88))
    return Tone(mix(base, "#FFFFFF", 0.6), base, mix(deep, CAST_SHADOW, 0.1), mix(deep, "#3A1A4A", 0.42))
