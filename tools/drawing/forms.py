"""Painted things, lit from the upper left: a shaded form, a lock of hair, and the small motifs."""

from .curves import Track, join, lerp, num, polyline, reverse, smooth, taper
from .document import (circle, clipped, ellipse, glow, group, linear, mirrored, path, place, reuse,
                       use_path)
from .palette import CAST_SHADOW, GOLD, HAIR, PINK, WHITE, mix

SPARKLE = "M0,-20 C2,-6 6,-2 20,0 C6,2 2,6 0,20 C-2,6 -6,2 -20,0 C-6,-2 -2,-6 0,-20Z"
HEART = "M0,-9 C5,-22 22,-19 22,-5 C22,6 8,14 0,21 C-8,14 -22,6 -22,-5 C-22,-19 -5,-22 0,-9Z"
STAR = "M0,-22 L7,-9 L22,-6 L11,5 L13,20 L0,13 L-13,20 L-11,5 L-22,-6 L-7,-9Z"
_MOTIF_RADIUS = 21


def sheen(tone):
    """A material's usual fill."""
    return linear(mix(tone.base, tone.light, 0.3), tone.base, mix(tone.base, tone.shade, 0.55), to=(0.6, 1))


def form(d, tone, *inside, fill=None, shade=None, light=None, rim=0, outline=3):
    """A filled, shaded, lit and outlined shape.

    `inside` (prints, seams), then the `shade` and `light` shapes are clipped to it, so they may be drawn
    loosely. `rim` is the width of a shadow that follows the lower right edge by itself.
    """
    paint = fill or sheen(tone)
    details = list(inside)
    if shade:
        details.append(path(shade, tone.shade, opacity=0.55))
    if light:
        details.append(path(light, tone.light, opacity=0.75))
    edge = {"stroke": tone.line, "stroke_width": outline} if outline else {}
    if not details and not rim:
        return path(d, paint, **edge)
    if rim:
        details.insert(0, use_path(d, fill=paint, transform=f"translate({num(-rim)} {num(-rim * 0.6)})"))
    return group(use_path(d, fill=mix(tone.base, tone.shade, 0.8) if rim else paint), clipped(d, details),
                 use_path(d, fill="none", **edge) if outline else None)


def lock(left, right, tone=HAIR, shine=0.4, fill=None, outline=4):
    """A lock of hair between two edges, both drawn from root to tip.

    Its shadow lies along `left`. `shine` is how far along it the band of light lies, or None.
    """
    edges = Track(left), Track(right)

    def strand(across, start, end, steps=5):
        shares = [start + (end - start) * i / steps for i in range(steps + 1)]
        return smooth([lerp(edges[0].at(share), edges[1].at(share), across) for share in shares])

    width = max(Track(polyline([edge.at(share) for edge in edges])).length for share in (0.3, 0.5, 0.7))
    details = [path(taper(strand(0.04, 0, 1, 8), width * 0.56, steps=8), tone.shade, opacity=0.42)]
    if shine is not None:
        reach = min(0.2, width * 1.5 / edges[0].length)
        slivers = [taper(strand(across, shine - reach * early, shine + reach * late), width * breadth, steps=3)
                   for across, early, late, breadth in
                   ((0.36, 0.3, 0.5, 0.09), (0.53, 0.7, 0.65, 0.15), (0.7, 0.4, 0.5, 0.1), (0.85, 0.6, 0.4, 0.07))]
        halo = taper(strand(0.6, shine - reach * 1.2, shine + reach * 1.2), width * 0.7, steps=4)
        details += [path(halo, mix(tone.base, tone.light, 0.5), opacity=0.5),
                    path(" ".join(slivers), tone.light, opacity=0.72)]
    hairs = [taper(strand(across, start, end, 7), outline * 0.9)
             for across, start, end in ((0.34, 0.05, 0.85), (0.72, 0.5, 0.97))]
    details.append(path(" ".join(hairs), tone.line, opacity=0.5))
    return form(join(left, reverse(right)), tone, details, fill=fill or tone.base, outline=outline)


def sparkle(x, y, radius, colour="#FFFFFF", **attributes):
    return place(use_path(SPARKLE, fill=colour), x, y, radius / _MOTIF_RADIUS, **attributes)


def _badge(d, glint, x, y, radius, tone, turn):
    art = form(d, tone, outline=2.5) + ellipse(*glint, 4.5, 3, "#FFFFFF", opacity=0.7)
    return place(reuse(art), x, y, radius / _MOTIF_RADIUS, turn)


def heart(x, y, radius, tone=PINK, turn=0):
    return _badge(HEART, (-11, -9), x, y, radius, tone, turn)


def star(x, y, radius, tone=GOLD, turn=0):
    return _badge(STAR, (-4, -5), x, y, radius, tone, turn)


def flower(x, y, radius, tone=WHITE, middle=GOLD, turn=0):
    petal = path("M0,0 C-14,-7 -12,-22 0,-22 C12,-22 14,-7 0,0Z",
                 linear(tone.light, tone.base, mix(tone.base, tone.shade)), stroke=tone.line, stroke_width=1.2)
    art = [reuse(petal, transform=f"rotate({angle})") for angle in range(0, 360, 72)]
    art.append(circle(0, 0, 5.5, middle.base, stroke=middle.line, stroke_width=1))
    return place(reuse(art), x, y, radius / _MOTIF_RADIUS, turn)


def bow(x, y, radius, tone=PINK, turn=0):
    """A ribbon bow, `radius` from its knot to the end of a loop."""
    outline = round(min(8, max(3, 240 / radius)))
    loop = form("M8,-10 C30,-48 78,-76 100,-56 C116,-38 114,22 96,40 C74,58 30,30 8,12Z", tone,
                path(taper("M14,-4 Q40,-22 72,-24", 9) + taper("M14,5 Q38,6 62,16", 8), tone.line, opacity=0.5),
                shade="M12,10 C40,18 80,30 112,8 L112,60 L12,60Z",
                light=taper("M36,-33 Q72,-64 94,-50", 10), outline=outline)
    knot = form("M-16,-21 C-6,-27 8,-27 17,-21 C24,-8 24,10 17,22 C6,28 -6,28 -16,22 C-23,10 -23,-8 -16,-21Z",
                tone, light=taper("M-8,-18 Q-16,-4 -10,12", 6), outline=outline)
    return place(reuse(mirrored(loop) + knot), x, y, radius / 110, turn)


def floor_shadow(x, y, rx, ry, opacity=0.45):
    return ellipse(x, y, rx, ry, glow(CAST_SHADOW, opacity))
