"""Shapes as SVG text, limited to what SDL_image draws: no text, filters, clip paths or <use>.

Every function returns a string, and strings add up. A keyword such as stroke_width=3 becomes the
attribute stroke-width="3".
"""

import math
import re
import zlib

_gradients = {}


def number(value):
    return f"{round(value, 2) or 0:g}"


def _attributes(style):
    def text(value):
        return value if isinstance(value, str) else number(value)

    return "".join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in style.items())


def element(tag, **style):
    return f"<{tag}{_attributes(style)}/>"


def group(*shapes, **style):
    return f"<g{_attributes(style)}>{''.join(shapes)}</g>"


def rect(x, y, width, height, fill="none", **style):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **style)


def _through(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points, fill="none", **style):
    return path(_through(points) + "Z", fill, **style)


def line(points, colour, width, **style):
    return path(_through(points), **pen(colour, width), **style)


def pen(colour, width):
    """The attributes of a round-cornered stroke: circle(0, 0, 9, GOLD, **pen(INK, 3))."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def placed(*shapes, x=0, y=0, turn=0, scale=1, flip_x=False, flip_y=False, **style):
    """The shapes scaled and flipped, turned clockwise by degrees, then moved."""
    sx, sy = (-scale if flip_x else scale), (-scale if flip_y else scale)
    steps = [f"translate({number(x)} {number(y)})"] if x or y else []
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({number(sx)} {number(sy)})"] if (sx, sy) != (1, 1) else []
    return group(*shapes, **({"transform": " ".join(steps)} if steps else {}), **style)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def star(points, outer, inner, turn=-90):
    """The corners of a star about the origin."""
    return [polar(inner if i % 2 else outer, turn + 180 * i / points) for i in range(2 * points)]


def swing(phase):
    """Goes 0, 1, 0, -1, 0 as an animation's phase goes from 0 to 1."""
    return math.sin(2 * math.pi * phase)


def _gradient(tag, stops, **place):
    body = "".join(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, colour, opacity in stops
    )
    rest = f'{_attributes(place)} gradientUnits="userSpaceOnUse">{body}</{tag}>'
    name = f"g{zlib.crc32(rest.encode()):08x}"
    _gradients[name] = f'<{tag} id="{name}"{rest}'
    return f"url(#{name})"


def linear(start, end, *stops):
    """A fill that runs from one point to another through stops of (offset, colour, opacity)."""
    return _gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(radius, *stops, x=0, y=0):
    return _gradient("radialGradient", stops, cx=x, cy=y, r=radius)


def document(width, height, layers):
    """A picture with its origin in the centre. Each layer, (id, shapes, shown), takes one line."""
    centre = f"translate({number(width / 2)} {number(height / 2)})"
    lines = [
        group(shapes, id=name, **({} if shown else {"display": "none"}), transform=centre)
        for name, shapes, shown in layers
    ]
    body = "\n".join(lines)
    used = "".join(text for name, text in sorted(_gradients.items()) if name in body)
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n<defs>{used}</defs>\n{body}\n</svg>\n'


_PAINT = re.compile(r' (?:fill|stroke(?:-\w+)?|(?:fill-)?opacity)="[^"]*"')
_ELEMENT = re.compile(r"<(?:path|circle|ellipse|rect)\b[^>]*/>")
_GROUP = re.compile(r"<g\b[^>]*>")


def silhouette(shapes, colour, grown, **style):
    """The shapes as one flat figure in one colour, grown on every side by `grown`.

    Laid under the shapes, it shows only as a band around their outer edge, however many parts
    they have. Open strokes stay open, and a part's own stroke keeps its width.
    """

    def flatten(match):
        element = match.group(0)
        given = dict(re.findall(r' ([\w-]+)="([^"]*)"', element))
        width = float(given.get("stroke-width", 1)) if given.get("stroke", "none") != "none" else 0
        paint = {"fill": "none" if given.get("fill") == "none" else colour, **pen(colour, width + 2 * grown)}
        return _PAINT.sub("", element)[:-2] + _attributes({**paint, **style}) + "/>"

    return _GROUP.sub(lambda match: _PAINT.sub("", match.group(0)), _ELEMENT.sub(flatten, shapes))
