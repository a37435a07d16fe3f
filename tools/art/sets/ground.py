"""What the player stands on: floors and three families of blocks. All of it is opaque and bright-edged."""

from palette import DEEP, INK, LIGHT, SHADE, WHITE
from studio import draw
from svg import circle, line, path, pen, placed, polar, polygon, rect, star

# Themes tint with pure colours. An untinted glaze mellows them, and leaves some light in black.
GLAZE = "#3d3487"
THIN_GLAZE = "#6a5fc4"
GLINT = "#cfc8ff"
SHEEN = "#b4c0ff"  # Cool enough to turn the red theme rose, which is no danger colour.
BEDROCK = "#7c7c7c"


def turned(*shapes, times=4):
    return "".join(placed(*shapes, turn=360 * i / times) for i in range(times))


def diamond(x, y, radius, fill="none", **style):
    return polygon([(x - radius, y), (x, y - radius), (x + radius, y), (x, y + radius)], fill, **style)


def square(radius, fill="none", **style):
    return rect(-radius, -radius, 2 * radius, 2 * radius, fill, **style)


# Floors


def facets():
    """The lower half of the rock's cut-gem pattern. It is faint, because it passes at speed."""
    return (
        polygon([(-30, 0), (0, 0), (0, 30)], GLINT, opacity=0.13)
        + polygon([(30, 0), (0, 0), (0, 30)], GLINT, opacity=0.06)
        + polygon([(-30, 0), (-30, 30), (0, 30)], INK, opacity=0.1)
    )


def scallops(top, depth, fill, **style):
    """A band across the tile with two round lobes hanging from it."""
    return path(f"M-30 {top}H30v{depth}q-15 14-30 0q-15 14-30 0Z", fill, **style)


def waves(top, depth, fill, **style):
    """A band whose lobes hang between those of `scallops`."""
    return path(f"M-30 {top}H30v{depth + 7}q-7.5 0-15-7q-15 14-30 0q-7.5 7-15 7Z", fill, **style)


def lip(top):
    """The untinted edge: dark against light backdrops and light against dark ones."""
    return rect(-30, top, 60, 3, INK) + rect(-30, top + 3, 60, 4, WHITE)


def rock_half():
    """Like the other halves of a floor tile, the upper one, as (picture, trim)."""
    glaze = rect(-30, -30, 60, 30, GLAZE, opacity=0.55)
    return rect(-30, -30, 60, 30, BEDROCK), glaze + placed(facets(), flip_y=True)


def turf_half():
    """Layers of scalloped paper over the rock."""
    picture = rect(-30, -30, 60, 30, BEDROCK) + waves(-30, 22, SHADE) + scallops(-30, 14, LIGHT)
    under_waves = path("M-30 0H30V-1q-7.5 0-15-7q-15 14-30 0q-7.5 7-15 7Z", GLAZE, opacity=0.55)
    between = "M-30-16q15 14 30 0q15 14 30 0V-1q-7.5 0-15-7q-15 14-30 0q-7.5 7-15 7Z"
    sheen = scallops(-30, 14, SHEEN, opacity=0.45)
    return picture, under_waves + path(between, THIN_GLAZE, opacity=0.45) + sheen + lip(-30)


def floor(upper, lower):
    return [top + placed(bottom, flip_y=True) for top, bottom in zip(upper, lower)]


def ledge():
    picture = rect(-30, -15, 60, 30, SHADE) + scallops(-15, 12, LIGHT)
    underside = path("M-30-3q15 14 30 0q15 14 30 0V15H-30Z", GLAZE, opacity=0.55)
    sheen = scallops(-15, 12, SHEEN, opacity=0.45)
    return picture, underside + sheen + rect(-30, 12, 60, 3, INK) + lip(-15)


def pillar():
    """Fluted, with an edge on either side."""
    flutes = "".join(rect(x - 3.5, -30, 7, 60, GLAZE, opacity=0.4) for x in (-13, 0, 13))
    sides = placed(lip(-30), turn=90) + placed(lip(-30), turn=-90)
    collar = rect(-23, -30, 46, 3, GLINT, opacity=0.6) + rect(-23, 27, 46, 3, INK, opacity=0.35)
    picture = square(30, SHADE) + rect(-30, -30, 24, 60, LIGHT)
    return picture, square(30, SHEEN, opacity=0.4) + flutes + collar + sides


draw("O_PISO_01", *floor(turf_half(), rock_half()))
draw("O_PISO_02", *floor(rock_half(), rock_half()))
draw("O_PISO_03", *floor(rock_half(), turf_half()))
draw("O_PISO_04", *floor(turf_half(), turf_half()))
draw("O_PISO_05", *ledge())
draw("O_PISO_06", *pillar())


# Blocks


def bevel():
    """The outline and the lit rim that every block has."""
    return (
        path("M-27-27H27L23-23H-23V23L-27 27Z", WHITE, opacity=0.8)
        + path("M27 27H-27L-23 23H23V-23L27-27Z", GLINT, opacity=0.3)
        + square(28.5, stroke=INK, stroke_width=3)
    )


#: Cut-paper patterns within 23 px of the centre, each a function of its colour.
CUTS = [
    lambda c: diamond(0, 0, 18, c),
    lambda c: circle(0, 0, 13, **pen(c, 7)),
    lambda c: turned(path("M-23-23h19a19 19 0 0 1-19 19Z", c)),
    lambda c: turned(polygon([(0, 0), (0, -23), (23, -23)], c)),
    lambda c: turned(path("M0 0Q0-18 18-18Q18 0 0 0Z", c)),
    lambda c: "".join(path(f"M-23 {y}q11.5 13 23 0q11.5 13 23 0v7q-11.5 13-23 0q-11.5 13-23 0Z", c)
                      for y in (-15, 2)),
    lambda c: turned(circle(-10, -10, 7, c)),
    lambda c: line([(-15, 15), (-15, -15), (15, -15), (15, 15), (-4, 15), (-4, -3), (4, -3)], c, 5),
    lambda c: turned(diamond(0, -11, 9, c)),
    lambda c: polygon(star(8, 19, 11), c),
]  # fmt: skip

for number, cut in enumerate(CUTS, 1):
    glazed = square(27, THIN_GLAZE, opacity=0.4) + placed(cut(GLINT), opacity=0.35)
    draw(f"O_C_PISO_{number:02}", square(30, DEEP) + cut(LIGHT), glazed + bevel())


def bricks(dark, light):
    courses = [(-21, -21, 26), (8, -21, 13), (-21, -6, 13), (-5, -6, 26), (-21, 9, 26), (8, 9, 13)]
    return square(23, dark) + "".join(rect(x, y, width, 12, light, rx=2) for x, y, width in courses)


def crate(dark, light):
    planks = "".join(rect(x, -18, 2, 36, INK, opacity=0.25) for x in (-10, -1, 8))
    brace = polygon([(-18, 18), (-18, 11), (11, -18), (18, -18), (18, -11), (-11, 18)], light)
    return square(18, dark) + planks + brace


def cobbles(dark, light):
    stones = [(-21, -21, 24, 19), (6, -21, 15, 25), (-21, 1, 16, 20), (-2, 7, 23, 14)]
    return square(23, dark) + "".join(rect(*stone, light, rx=6) for stone in stones)


def gem(dark, light):
    return (
        polygon([(-23, 23), (23, 23), (23, -23)], dark)
        + square(12, light)
        + line([(-6, 3), (3, -6)], WHITE, 3, opacity=0.8)
    )


def mosaic(dark, light):
    tiles = turned(polygon([(-21, -21), (-2, -21), (-2, -12), (-12, -2), (-21, -2)], light))
    return square(23, dark) + tiles + diamond(0, 0, 9, light)


STONE_CUTS = [bricks, crate, cobbles, gem, mosaic]
#: (dark, body, light): the first five blocks are earthy, the last five cool.
STONES = [
    ("#8a6f5c", "#b99c80", "#d9c0a0"),
    ("#7d5a3c", "#b08658", "#d6b07c"),
    ("#5d7358", "#8aa37c", "#b0c79a"),
    ("#8a5fa8", "#b88fd0", "#dcc0ec"),
    ("#8c7f48", "#b8aa68", "#ddd196"),
    ("#4c6394", "#7590c4", "#9fb8e4"),
    ("#3f7480", "#62a2ac", "#96d0d2"),
    ("#666580", "#9594ae", "#c0bfd4"),
    ("#5c9cc8", "#94cdec", "#d0eefb"),
    ("#85587c", "#b283a6", "#d8b0cc"),
]
STONE_KINDS = [f"O_{'C' if number == 6 else 'B'}LOQUE_{number:02}" for number in range(1, 11)]

for i, (kind, (dark, body, light)) in enumerate(zip(STONE_KINDS, STONES)):
    draw(kind, square(30, body) + STONE_CUTS[i % len(STONE_CUTS)](dark, light) + bevel())

STEEL, DARK_STEEL, BRIGHT_STEEL = "#8496b4", "#414c6c", "#c9d6ea"
WELL = square(16, DARK_STEEL, rx=3)

#: What is set into each riveted steel plate.
FITTINGS = [
    line([(-9, 3), (3, -9)], BRIGHT_STEEL, 3) + line([(-4, 10), (10, -4)], BRIGHT_STEEL, 3),
    WELL + turned(line([(-13, -13), (0, 0)], BRIGHT_STEEL, 5)),
    WELL + "".join(rect(-13, y, 26, 4, BRIGHT_STEEL, rx=2) for y in (-11, -2, 7)),
    circle(0, 0, 14, "#4f86b8", **pen(DARK_STEEL, 5)) + line([(-6, 1), (1, -6)], WHITE, 3),
    rect(-23, -9, 46, 18, DARK_STEEL) + rect(-23, -6, 46, 9, BRIGHT_STEEL) + rect(-4, -12, 8, 24, DARK_STEEL),
    rect(-9, -23, 18, 46, DARK_STEEL) + rect(-6, -23, 9, 46, BRIGHT_STEEL) + rect(-12, -4, 24, 8, DARK_STEEL),
    polygon([polar(16, 60 * i) for i in range(6)], DARK_STEEL) + circle(0, 0, 7, **pen(BRIGHT_STEEL, 4)),
    "".join(circle(x, y, 3.5, DARK_STEEL) for x in (-10, 0, 10) for y in (-10, 0, 10)),
    WELL + line([(-12, 12), (-6, -12), (0, 12), (6, -12), (12, 12)], BRIGHT_STEEL, 3),
    circle(0, 0, 17, DARK_STEEL) + turned(path("M0 0Q-9-9 0-14Q9-12 0 0Z", BRIGHT_STEEL), times=5),
]
RIVETS = turned(circle(-19, -19, 2, DARK_STEEL))

for number, fitting in enumerate(FITTINGS, 1):
    draw(f"O_CONS_{number:02}", square(30, STEEL) + fitting + RIVETS + bevel())

draw("O_PARED", square(30, "#8079a8") + bricks("#4d4775", "#a9a2d0") + bevel())
