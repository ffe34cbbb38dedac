"""SVG text: elements, shared definitions, sprite and shape groups, and the file itself.

Every function returns a string. Keyword arguments become attributes (stroke_width -> stroke-width), and
children may be strings or nested lists of them.
"""

import re
from pathlib import Path

from .curves import num

ROOM = (-720, -1260, 1440, 2520)

_PLAIN_SHAPES = ("path", "circle", "ellipse", "rect")
_definitions = {}
_keys = {}
_REFERENCE = re.compile(r"@([a-z]+):(\d+)@")


def _flat(children):
    if isinstance(children, str):
        return children
    return "".join(_flat(child) for child in children if child)


def _fold_opacity(attributes):
    """`opacity` costs the renderer a whole extra canvas; a shape with one paint can do without."""
    if "stroke" not in attributes:
        attributes["fill_opacity"] = attributes.pop("opacity")
    elif attributes.get("fill") == "none":
        attributes["stroke_opacity"] = attributes.pop("opacity")


def element(tag, *children, **attributes):
    if tag in _PLAIN_SHAPES and "opacity" in attributes and "fill_opacity" not in attributes:
        _fold_opacity(attributes)
    text = "".join(f' {name.rstrip("_").replace("_", "-")}="{num(v, 3) if isinstance(v, float) else v}"'
                   for name, v in attributes.items() if v is not None)
    inside = _flat(children)
    return f"<{tag}{text}>{inside}</{tag}>" if inside else f"<{tag}{text}/>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, colour, width=3, **attributes):
    return element("path", d=d, fill="none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=num(x), cy=num(y), r=num(radius), fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=num(x), cy=num(y), rx=num(rx), ry=num(ry), fill=fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=num(x), y=num(y), width=num(width), height=num(height), fill=fill, **attributes)


def place(art, x=0, y=0, scale=1, turn=0, **attributes):
    """Art moved, turned clockwise and scaled. `scale` is a number or (x, y)."""
    scales = scale if isinstance(scale, tuple) else (scale,)
    steps = [f"translate({num(x)} {num(y)})" if x or y else "", f"rotate({num(turn)})" if turn else "",
             f"scale({' '.join(num(s, 3) for s in scales)})" if scale != 1 else ""]
    return group(art, transform=" ".join(filter(None, steps)) or None, **attributes)


def define(kind, markup):
    """Keeps an element for <defs> and returns a stand-in for its id. Only those used are written."""
    if markup not in _keys:
        _keys[markup] = f"@{kind}:{len(_keys)}@"
        _definitions[_keys[markup]] = markup
    return _keys[markup]


def reuse(art, **attributes):
    """The same art, written once however often it appears."""
    return element("use", href="#" + define("motif", group(art)), **attributes)


def mirrored(art):
    """Art and its mirror image in x = 0."""
    return reuse(art) + reuse(art, transform="scale(-1 1)")


def _stops(stops):
    for i, stop in enumerate(stops):
        offset, colour, *alpha = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=alpha[0] if alpha else None)


def linear(*stops, to=(0, 1), span=None):
    """A gradient paint. A stop is a colour or (offset, colour[, opacity]).

    It runs from the shape's top left corner to `to` in shares of its box, or along span=(x1, y1, x2, y2).
    """
    x1, y1, x2, y2 = span or (0, 0, *to)
    markup = element("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                     gradientUnits="userSpaceOnUse" if span else None)
    return f"url(#{define('gradient', markup)})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    markup = element("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)
    return f"url(#{define('gradient', markup)})"


def glow(colour, opacity=0.9):
    """A paint that fades from the middle, for blush, light and soft shadows."""
    return radial((0, colour, opacity), (0.5, colour, opacity / 2), (1, colour, 0))


def pattern(width, height, *tile, turn=0):
    markup = element("pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse",
                     patternTransform=f"rotate({turn})" if turn else None)
    return f"url(#{define('pattern', markup)})"


def blurred(deviation, *children, **attributes):
    markup = element("filter", element("feGaussianBlur", stdDeviation=deviation), x="-50%", y="-50%",
                     width="200%", height="200%", color_interpolation_filters="sRGB")
    return group(children, filter=f"url(#{define('blur', markup)})", **attributes)


def use_path(d, **attributes):
    """A curve that is written once and painted several times."""
    return element("use", href="#" + define("outline", element("path", d=d)), **attributes)


def clipped(d, *children, **attributes):
    clip = define("clip", element("clipPath", use_path(d)))
    return group(children, clip_path=f"url(#{clip})", **attributes)


def _pivot(pivot):
    return " ".join(map(num, pivot)) if isinstance(pivot, tuple) else pivot


def sprite(name, *children, pivot=None, density=None, border=None, hidden=False, **attributes):
    """A sprite. `pivot` is "center" or (x, y); `hidden` only keeps it out of previews."""
    return group(children, id=name, class_="sprite", data_pivot=_pivot(pivot), data_scale=density,
                 data_border=border and " ".join(map(num, border)), display="none" if hidden else None,
                 **attributes)


def shape(name, d):
    """A collider, a row of way points or a place. It is never painted."""
    return element("path", id=name, class_="shape", d=d, fill="none")


def _indented(markup):
    lines, depth = [], 1
    for tag in re.findall(r"<text\b.*?</text>|<\w+Gradient\b.*?Gradient>|<[^>]+>", markup):
        depth -= tag.startswith("</")
        lines.append("  " * depth + tag)
        depth += "</" not in tag and not tag.endswith("/>")
    return "\n".join(lines)


def document(title, view, *children, pivot=None, density=None):
    """A whole drawing. `view` is (left, top, width, height)."""
    ids, counts, used = {}, {}, []

    def resolve(match):
        key, kind = match[0], match[1]
        if key not in ids:
            counts[kind] = counts.get(kind, 0) + 1
            ids[key] = f"{kind}-{counts[kind]}"
            named = re.sub(r"^<\w+", rf'\g<0> id="{ids[key]}"', _definitions[key])
            used.append(_REFERENCE.sub(resolve, named))
        return ids[key]

    body = _REFERENCE.sub(resolve, _flat(children))
    inside = _indented((element("defs", used) if used else "") + body)
    return element("svg", f"\n  <title>{title}</title>\n{inside}\n", xmlns="http://www.w3.org/2000/svg",
                   viewBox=" ".join(map(num, view)), width=num(view[2]), height=num(view[3]),
                   stroke_linejoin="round", stroke_linecap="round", data_pivot=_pivot(pivot),
                   data_scale=density) + "\n"


def write(file, title, view, *children, **options):
    Path(file).parent.mkdir(parents=True, exist_ok=True)
    Path(file).write_text(document(title, view, *children, **options), encoding="utf-8")
