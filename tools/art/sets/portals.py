"""Portals and exits. A portal is a beam between two caps, with a badge that tells what it does; the
badge's shape tells the sort: round for a form, square for the view, a dial for speed, a drop for a theme."""

from functools import partial

import cast
from cast import ANTI, NORMAL, STEEL, figure
from marks import OUTLINE, above_and_below, arc, chevrons, cord, mirrored, sparkle, streak, turning_arrow
from palette import AQUA, GOLD, INK, MINT, PAPER, VIOLET, WHITE
from studio import draw
from svg import circle, line, linear, path, pen, placed, polar, polygon, rect, star, swing

NIGHT = "#2f2857"

# The badge's colour, then the portals to the plain, anti, mini and mini anti form.
FORM_PORTALS = {
    cast.ball: ("#3a55c8", "C_BALL", "C_ANTIBALL", "C_MINIBALL", "C_MINI_ANTIBALL"),
    cast.ufo: ("#7a3fc0", "C_UFO", "C_ANTIUFO", "C_MINI_UFO", "C_MINI_ANTIUFO"),
    cast.wave: ("#b03a96", "C_WAVE", "C_ANTIWAVE", "C_MINI_WAVE", "C_MINI_ANTIWAVE"),
    cast.gravity_ball: ("#5d7a1e", "C_BALL_GRAVITY", None, "C_MINI_BALL_GRAVITY"),
    cast.robot: ("#8a5a3c", "C_ROBOT", "C_ANTIROBOT", "C_MINI_ROBOT", "C_MINI_ANTIROBOT"),
    cast.ship: ("#157a68", "C_NAVE", "C_ANTINAVE", "C_MINI_NAVE", "C_MINI_ANTINAVE"),
    cast.spider: ("#6c6890", "C_ARANA"),
    cast.bomb: ("#6e2850", "C_BOMB"),
    cast.starlet: (NIGHT, "C_STAR"),
    cast.eyes: ("#24502f", "C_INICIO_EYES"),
    cast.teleport: ("#1f78b4", "C_INICIO_TELEP"),
}

# Degrees counterclockwise.
ROTATIONS = {"O_ROTACION_90": 90, "O_ROTACION_180": 180, "O_ROTACION_270": 270, "O_ROTACION_360": 0}

# Slowest first.
SPEEDS = {
    "O_VELOCIDAD_XMITAD": "#a9b4cc",
    "O_VELOCIDAD_X1": MINT,
    "O_VELOCIDAD_X2": "#58b8ff",
    "O_VELOCIDAD_X3": VIOLET,
    "O_VELOCIDAD_X4": "#ff7ae0",
    "O_VELOCIDAD_X5": WHITE,
}

# The colour that the level takes, which for the last two is the opposite of their names.
THEMES = {
    "O_TEMA_ROJO": "#d81e1e",
    "O_TEMA_MORADO": "#8f2bff",
    "O_TEMA_AZUL": "#1a8cff",
    "O_TEMA_AMARILLO": "#ffff80",
    "O_TEMA_ROSA": "#ff33ee",
    "O_TEMA_VERDE": "#8cf01e",
    "O_TEMA_NEGRO": WHITE,
    "O_TEMA_BLANCO": "#0c0a14",
}


def beam(colour, half):
    light = linear((-half, 0), (half, 0), (0, colour, 0.6), (0.5, colour, 0.14), (1, colour, 0.6))
    edge = line([(half, -102), (half, 102)], INK, 5) + line([(half, -102), (half, 102)], colour, 2.5)
    return rect(-half, -102, 2 * half, 204, light) + mirrored(edge)


def caps(colour, half):
    return above_and_below(
        path(f"M{-half} -103Q{-half} -118 0 -118Q{half} -118 {half} -103Z", STEEL, **OUTLINE)
        + rect(-half - 7, -107, 2 * half + 14, 12, colour, rx=6, **OUTLINE)
        + streak(-half + 1, -102, half * 0.7, WHITE, 2.5, opacity=0.8)
    )


def portal(kind, colour, flow, badge, half=30):
    """`flow` is what moves in the beam, as a function of the phase."""
    draw(kind, lambda phase: beam(colour, half) + flow(phase), trim=caps(colour, half) + badge)


def stream(mark, phase):
    """Marks that fall down the beam, from under one cap to under the other."""
    return "".join(placed(mark, y=-100 + 25 * (i + phase)) for i in range(8))


def round_badge(rim, plate, radius=46):
    return circle(0, 0, radius, rim, **OUTLINE) + circle(0, 0, radius - 5.5, plate, **pen(INK, 2))


def form_portal(kind, family, plate, mini, anti):
    """Its beam flows the way the form will fall; a mini form's portal is slim, and squeezes its badge."""
    coat = ANTI if anti else NORMAL
    arrow = cord(chevrons(1, 7 if mini else 12, 0), coat.main, 3.5, edge=1.5)
    badge = round_badge(coat.main, plate, 33 if mini else 46)
    if mini:
        badge += mirrored(polygon([(47, -12), (47, 12), (29, 0)], WHITE, **OUTLINE))
    badge += figure(family, coat, mini=mini, flipped=anti, edged=True)

    def flow(phase):
        return placed(stream(placed(arrow, flip_y=True), phase), flip_y=anti)

    portal(kind, coat.main, flow, badge, half=18 if mini else 30)


def motes(colour, phase):
    places = ((-13, -78), (12, -60), (14, 76), (-11, 60))
    return "".join(sparkle(x, y, 6 + 3 * swing(phase + i / 4), colour) for i, (x, y) in enumerate(places))


def view_badge(angle):
    """A little landscape, turned as the view will be."""
    landscape = (
        rect(-17, -17, 34, 34, cast.GLASS, rx=3)
        + polygon([(-8, 3), (0, -13), (8, 3)], NIGHT)
        + rect(-17, 3, 34, 14, "#2fb67c")
        + rect(-17, -17, 34, 34, rx=3, **OUTLINE)
    )
    return rect(-45, -45, 90, 90, NIGHT, rx=16, **OUTLINE) + rect(
        -41.5, -41.5, 83, 83, rx=13, **pen(PAPER, 3)
    ) + placed(landscape, turn=-angle)


def view_arrow(start, end):
    return placed(turning_arrow(30, start - 90, end - 90, MINT, 4.5), flip_x=True)


def dial(level, colour):
    steps = "".join(
        path(arc(31, 152 + 40 * i, 188 + 40 * i), stroke=colour if i <= level else STEEL, stroke_width=11)
        for i in range(len(SPEEDS))
    )
    needle = placed(polygon([(-5, -5), (30, 0), (-5, 5)], WHITE, **pen(INK, 2)), turn=170 + 40 * level)
    return round_badge(colour, INK) + steps + needle + circle(0, 0, 6.5, colour, **pen(INK, 2))


def wind(level, colour, phase):
    """One arrowhead for each step of speed; the slow portal's points backwards."""
    heads = cord(chevrons(max(level, 1), 15, 13), colour, 5)
    return above_and_below(placed(heads, x=(1 + level) * swing(phase), y=-71, turn=90 if level else -90))


DROP = "M0 -46C12 -26 33 -10 33 11A33 33 0 0 1 -33 11C-33 -10 -12 -26 0 -46Z"


def paint_drop(colour):
    shine = placed(path(arc(22, 110, 170), **pen(STEEL if colour == WHITE else WHITE, 5)), y=11)
    return path(DROP, **pen(INK, 12)) + path(DROP, colour, **pen(PAPER, 6)) + path(
        DROP, **pen(INK, 1.5)
    ) + shine


def drips(colour, phase):
    drip = placed(path(DROP, colour, **pen(INK, 8)), scale=0.17)
    return stream(placed(drip, x=-12) + placed(drip, x=12, y=-4), phase)


def archway(colour):
    light = linear((0, -140), (0, 180), (0, colour, 0.1), (1, colour, 0.6))
    return path("M-60 178V-80A60 60 0 0 1 60 -80V178Z", light)


def rising_sparks(phase):
    def pair(height):
        y, size = 150 - 240 * height, swing(height / 2)
        return sparkle(24, y, 10 * size) + sparkle(-24, y - 30, 7 * size)

    return "".join(pair((i + phase) / 4) for i in range(4))


def arch(colour, inlay):
    frame = "M-80 170V-80A80 80 0 0 1 80 -80V170H56V-80A56 56 0 0 0 -56 -80V170Z"
    foot = rect(48, 158, 40, 20, STEEL, rx=4, **OUTLINE)
    return path(frame, colour) + inlay + path(frame, **OUTLINE) + mirrored(foot)


def chequers():
    """On mint, for dark and light in turn is the sign of what kills."""
    post = "".join(rect(56 + 12 * (i % 2), -80 + 12 * i, 12, 12, INK) for i in range(20))
    bow = "".join(
        placed(path(arc(74 - 12 * (i % 2), 180 + 10 * i, 190 + 10 * i), stroke=INK, stroke_width=12), y=-80)
        for i in range(18)
    )
    return post + placed(post, x=-136) + bow


def bunting(phase):
    flags = "".join(
        placed(polygon([(-9, 0), (9, 0), (0, 22)], colour, **pen(INK, 2)), x=x, y=-58 - x * x / 200,
               turn=-x / 2.5 + 9 * swing(phase + x / 110))
        for x, colour in zip(range(-44, 45, 22), (GOLD, AQUA, VIOLET, MINT, GOLD))
    )
    return path("M-58 -75Q0 -41 58 -75", **pen(INK, 3)) + flags


def crest(colour):
    return placed(polygon(star(5, 27, 14), colour, **OUTLINE), y=-149)


def jewels():
    def jewel(x, y):
        return polygon([(x, y - 10), (x + 6, y), (x, y + 10), (x - 6, y)], VIOLET, **pen(INK, 2))

    x, y = polar(68, -40)
    return mirrored("".join(jewel(68, y) for y in range(-70, 140, 40)) + jewel(x, y - 80))


def final_gate(phase):
    points = [(-30, 20), (-36, -18), (-16, -2), (0, -26), (16, -2), (36, -18), (30, 20)]
    crown = polygon(points, GOLD, **OUTLINE) + circle(0, 7, 5.5, AQUA, **pen(INK, 2))
    return archway(VIOLET) + rising_sparks(phase) + placed(crown, y=-40 + 5 * swing(phase))


def finish_arch(phase):
    return archway(MINT) + rising_sparks(phase) + bunting(phase)


for family, (plate, *kinds) in FORM_PORTALS.items():
    for variant, kind in enumerate(kinds):
        if kind:
            form_portal(kind, family, plate, mini=variant >= 2, anti=variant % 2 == 1)

for kind, angle in ROTATIONS.items():
    arrow = view_arrow(0, angle - 12) if angle else ""
    portal(kind, PAPER, partial(motes, MINT), view_badge(angle) + arrow, half=24)
spin = view_arrow(15, 150) + view_arrow(195, 330)
portal("O_ROTACION_CONTINUA", PAPER, partial(motes, MINT), view_badge(30) + spin, half=24)

for level, (kind, colour) in enumerate(SPEEDS.items()):
    portal(kind, colour, partial(wind, level, colour), dial(level, colour), half=38)

for kind, colour in THEMES.items():
    portal(kind, colour, partial(drips, colour), paint_drop(colour), half=24)

# These three take the player away, give the player a twin, and cheer.
ABSENCE = circle(0, 0, 25, stroke_dasharray="6 9.7", **pen(PAPER, 3)) + cast.face(cast.BLACK, 0, -2)
TWINS = placed(figure(cast.ball, NORMAL, mini=True, edged=True), x=-13, y=12) + placed(
    figure(cast.ball, ANTI, mini=True, flipped=True, edged=True), x=13, y=-12
)
NOTES = path("M-8 16V-18L18 -24V10M-8 -11L18 -17", **pen(GOLD, 5)) + circle(-14, 16, 8.5, GOLD) + circle(
    12, 10, 8.5, GOLD
)
for kind, sign in {"C_INICIO_BREMO": ABSENCE, "O_VACIO_A": TWINS, "O_VACIO_B": NOTES}.items():
    portal(kind, VIOLET, partial(motes, WHITE), round_badge(VIOLET, NIGHT) + sign)

draw("O_VACIO_C", final_gate, trim=arch(GOLD, jewels()) + crest(WHITE))
draw("O_VACIO_D", finish_arch, trim=arch(MINT, chequers()) + crest(GOLD))
