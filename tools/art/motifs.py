"""Figures without an outline that the scenery shares. What stands, stands on the origin."""

from marks import arc, around
from palette import WHITE
from svg import circle, line, number, path, pen, placed, polar, polygon, radial


def mix(first, second, share):
    """The colour that lies a share of the way from one to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def outline(template, *values):
    """Path data with a number for each {}."""
    return template.format(*map(number, values))


def halo(radius, colour, strength, x=0, y=0):
    stops = ((0, 1), (0.3, 0.6), (0.65, 0.17), (1, 0))
    light = radial(radius, *((at, colour, strength * share) for at, share in stops))
    return placed(circle(0, 0, radius, light), x=x, y=y)


def ring(radius, colour, width, **style):
    return circle(0, 0, radius, stroke=colour, stroke_width=width, **style)


def bow(radius, start, end, colour, width, **style):
    return path(arc(radius, start, end), **pen(colour, width), **style)


def glint(radius, colour=WHITE, x=0, y=0, **style):
    """Thinner than the sparkle of things to collect."""
    data = outline(
        "M0 -{0}Q{1} -{1} {0} 0Q{1} {1} 0 {0}Q-{1} {1} -{0} 0Q-{1} -{1} 0 -{0}Z", radius, radius / 7
    )
    return placed(path(data, colour, **style), x=x, y=y)


def leaf(length, width, fill, **style):
    return path(outline("M0 0Q{1} -{2} 0 -{0}Q-{1} -{2} 0 0Z", length, width, length * 0.55), fill, **style)


def blossom(radius, petals, heart, count=5):
    return around(count, circle(0, -radius * 0.58, radius * 0.42, petals)) + circle(0, 0, radius * 0.3, heart)


def crescent(radius, fill):
    data = outline("M0 -{0}A{0} {0} 0 0 0 0 {0}A{1} {1} 0 0 1 0 -{0}Z", radius, radius * 1.25)
    return placed(path(data, fill), x=radius * 0.3, turn=-25)


def cloud(fill, **style):
    """200 wide and 80 high."""
    return path(
        "M-78 0a21 21 0 0 1 0-42a28 28 0 0 1 38-14a38 38 0 0 1 71 4a26 26 0 0 1 42 12a20 20 0 1 1 6 40Z",
        fill,
        **style
    )


def crystal(width, height, lit, shaded):
    """A blunt prism, so that it is not taken for a thorn."""
    half, shoulder = width / 2, -height + width * 0.42
    body = [(-half * 0.7, 0), (-half, shoulder), (-half * 0.3, -height), (half * 0.3, -height)]
    face = [(0, 0), (half * 0.1, shoulder + width * 0.14), (-half * 0.3, -height), (-half, shoulder), body[0]]
    return polygon(body + [(half, shoulder), (half * 0.7, 0)], shaded) + polygon(face, lit)


def crystals(lit, shaded):
    """A cluster, 110 wide and 110 high."""
    prisms = ((-18, -32, 22, 56), (18, 30, 24, 62), (-8, -13, 26, 84), (5, 6, 32, 108))
    return "".join(
        placed(crystal(width, height, lit, shaded), x=x, turn=turn) for x, turn, width, height in prisms
    )


def gear(radius, fill, teeth=10):
    """A spoked wheel about the origin, with square teeth."""
    steps = ((0.84, -0.3), (1, -0.19), (1, 0.19), (0.84, 0.3))
    rim = [polar(radius * out, 360 * (i + aside) / teeth) for i in range(teeth) for out, aside in steps]
    hole = outline("M{0} 0A{0} {0} 0 0 0 -{0} 0A{0} {0} 0 0 0 {0} 0Z", radius * 0.6)
    data = "M" + "L".join(outline("{} {}", *corner) for corner in rim) + "Z" + hole
    spokes = around(5, line([(0, 0), (0, -radius * 0.66)], fill, radius * 0.15))
    return path(data, fill, fill_rule="evenodd") + spokes + circle(0, 0, radius * 0.22, fill)


def fir(fill, lit):
    """A tree with three tiers of boughs, 100 wide and 200 high."""
    shapes = line([(0, -5), (0, -60)], fill, 10)
    for foot, half in ((-28, 50), (-76, 39), (-122, 27)):
        side = "M0 {0}Q-{2} {3} -{1} {4}Q-{2} {5} 0 {5}"
        measures = (foot - 78 - (half - 27) * 0.9, half, half * 0.4, foot - 26, foot - 6, foot + 2)
        shapes += path(outline(side + "Q{2} {5} {1} {4}Q{2} {3} 0 {0}Z", *measures), fill)
        shapes += path(outline(side + "Z", *measures), lit)
    return shapes


def round_tree(wood, leaves, lit):
    """120 wide and 200 high."""
    trunk = path("M-9 0Q-2-50-6-84L-30-116L-24-120L-1-95L20-126L26-121L6-82Q3-40 11 0Z", wood)
    puffs = ((-33, -128, 26), (33, -130, 26), (0, -138, 30), (-20, -160, 27), (14, -168, 31))
    lights = ((-24, -163, 19), (8, -176, 19), (-40, -133, 14))
    crown = "".join(circle(*puff, leaves) for puff in puffs)
    return trunk + crown + "".join(circle(*light, lit) for light in lights)
