"""Walls behind the play: dim, see-through and without outlines, so that nobody takes them for ground."""

from typing import NamedTuple

from palette import INK
from studio import catalogue, draw
from svg import circle, number, path, placed, star


class Masonry(NamedTuple):
    """One design of wall. Its outlines are path data."""

    colour: str
    light: str
    course: str  #: The stones of a tile's lower half; the upper half repeats them.
    crest: str  #: The skyline, from (-30, 0) up and over to (30, 0).
    opening: str  #: A window.
    badge: str

    def mass(self, outline):
        return path(outline, self.colour, opacity=0.62)

    def lit(self, outline, opacity=0.09):
        return path(outline, self.light, opacity=opacity)

    def stones(self, y=0):
        return placed(self.lit(self.course), y=y)


def shadow(outline, opacity=0.25):
    return path(outline, INK, opacity=opacity)


def rosette(points, outer, inner):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in star(points, outer, inner)) + "Z"


TILE = "M-30-30H30V30H-30Z"


def plain(wall):
    return wall.mass(TILE) + wall.stones() + wall.stones(-30)


def worn(wall):
    crack = "M-14-24L-3-9L-8-1L6 9L4 22L11 7L-2-2L3-10Z"
    return plain(wall) + shadow(crack) + shadow("M12-19h9v6h-9ZM-22 14h7v5h-7Z", 0.18)


def window(wall):
    return plain(wall) + shadow(wall.opening, 0.4) + wall.lit("M-16 19H16v4H-16Z", 0.18)


def lit_window(wall):
    bars = shadow("M-1-12h2V19h-2ZM-11 2H11v2H-11Z", 0.3)
    return plain(wall) + wall.lit(wall.opening, 0.33) + bars


def arch(wall):
    span = "M-30 30V-30H30V30H22V8A22 22 0 0 0-22 8V30Z"
    ring = "M-28 8A28 28 0 0 1 28 8H22A22 22 0 0 0-22 8Z"
    return wall.mass(span) + wall.lit(ring, 0.14) + wall.lit("M-5-26H5L3-14H-3Z", 0.14)


def top_edge(wall):
    return wall.mass(f"M-30 30V0{wall.crest}V30Z") + wall.stones()


def bottom_edge(wall):
    return placed(top_edge(wall), flip_y=True)


def column(wall):
    flutes = wall.lit("M-14-30h7V30h-7ZM-3-30h6V30h-6Z") + shadow("M10-30h8V30h-8Z", 0.15)
    return wall.mass("M-18-30H18V30H-18Z") + flutes


def frieze(wall):
    badges = "".join(placed(wall.lit(wall.badge, 0.2), x=x, scale=0.6) for x in (-15, 15))
    rails = wall.lit("M-30-22H30v6H-30ZM-30 16H30v6H-30Z")
    return wall.mass(TILE) + shadow("M-30-14H30V14H-30Z", 0.18) + rails + badges


def medallion(wall):
    badge = wall.lit(wall.badge, 0.24)
    return plain(wall) + circle(0, 0, 22, INK, opacity=0.25) + badge


VARIATIONS = [plain, worn, window, lit_window, arch, top_edge, bottom_edge, column, frieze, medallion]

KEEP = Masonry(
    "#39406b",
    "#c0ccff",
    course="M-29 1h28v13h-28ZM1 1h28v13H1ZM-30 16h14v13h-14ZM-14 16h28v13h-28ZM16 16h14v13H16Z",
    crest="V-8h7v-14h16v14h14v-14h16v14h7",
    opening="M-11 19V-8a11 11 0 0 1 22 0V19Z",
    badge="M-12-13H12V2Q12 11 0 16Q-12 11-12 2Z",
)
WORKS = Masonry(
    "#26505a",
    "#b0f0ec",
    course="M-28 2H14V28H-28ZM18 2H28V13H18ZM18 17H28V28H18Z",
    crest="V-4L0-22V-4L30-22",
    opening="M-11-17H11l4 4V19H-15V-13Z",
    badge=rosette(10, 16, 12),
)
FORGE = Masonry(
    "#4d2c30",
    "#f0b890",
    course="M-29 5L-20 1L-3 2L-6 20L-14 29L-29 26ZM0 2L22 1L29 6L27 15L-2 15ZM-3 18L28 18L29 27L-10 29Z",
    crest="Q-16-6-17-26Q-2-16 0-4Q12-8 13-20Q26-12 30 0",
    opening="M-11 19V-4Q-11-14 0-22Q11-14 11-4V19Z",
    badge="M2-17Q2-7 9-2A11 11 0 1 1-10 0Q-7 1-5 3Q-8-10 2-17Z",
)
PALACE = Masonry(
    "#4b3470",
    "#f0d8b0",
    course="M-29 15L-15 1L-1 15L-15 29ZM1 15L15 1L29 15L15 29Z",
    crest="C-30-16-18-14-15-26C-12-14 0-16 0 0C0-16 12-14 15-26C18-14 30-16 30 0",
    opening="M-11 19V-2C-21-12-4-14 0-23C4-14 21-12 11-2V19Z",
    badge=rosette(4, 18, 6),
)
GLACIER = Masonry(
    "#3c6488",
    "#e0f6ff",
    course="M-29 1H6L-8 29H-29ZM9 1H29V12L-4 27ZM29 15V29H-2Z",
    crest="L-21-18L-13-5L-2-28L9-6L19-15L30 0",
    opening="M-11 19L-14-8L0-22L14-8L11 19Z",
    badge=rosette(6, 18, 6),
)
CRYPT = Masonry(
    "#2b2148",
    "#c4a4ff",
    course="M-29 1H-1V14a14 14 0 0 1-28 0ZM1 1H29V14a14 14 0 0 1-28 0Z",
    crest="Q-17-2-15-26Q-13-2 0 0Q13-2 15-26Q17-2 30 0",
    opening="M-11 19L-7 3A14 14 0 1 1 7 3L11 19Z",
    badge="M5-15A15.5 15.5 0 1 0 14 7A13 13 0 0 1 5-15Z",
)

FAMILIES = {
    "O_PEX_": [KEEP, WORKS],
    "O_FUEGO_": [FORGE],
    "O_ZORVEL_": [PALACE],
    "O_HIELO_": [GLACIER],
    "O_UMBRIK_": [CRYPT],
}

for prefix, designs in FAMILIES.items():
    kinds = [kind for kind in catalogue if kind.startswith(prefix) and kind[len(prefix) :].isdigit()]
    pictures = [variation(design) for design in designs for variation in VARIATIONS]
    for kind, picture in zip(kinds, pictures, strict=True):
        draw(kind, picture)

DUNES = KEEP._replace(
    colour="#6b5a40", light="#ffe8b8", course="M-30 10q15-12 30 0t30 0v10q-15 12-30 0t-30 0Z"
)
draw("O_BLOQ_ARENA", plain(DUNES))
