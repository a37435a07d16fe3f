"""What kills and stays in its place: thorns, urchins, fences, creatures, contraptions and fields."""

from functools import partial

from palette import DANGER, EMBER, INK, LIGHT, PAPER, SHADE, WHITE
from studio import catalogue, draw
from svg import circle, ellipse, group, line, path, pen, placed, polygon, rect, silhouette, star, swing

BLOOD = "#b81c42"  # The shadow side of DANGER.
WINE = "#5c1433"
IRON = "#4a4266"
INKED = pen(INK, 3)

# The sign of all that kills, on every backdrop and under every theme: a band of dark and light teeth
# around the whole figure. It lies in what is never tinted, and nothing that helps wears it.
RIM = 4.5
TOOTH = 5  # Ten to a tooth and a gap, so that teeth join where a 60-pixel picture repeats.
TOOTHED = {"stroke_dasharray": f"{TOOTH} {TOOTH}", "stroke_linecap": "butt"}


def warning(shapes, edge=None):
    """The shapes inside their band of teeth, which follows `edge` where that is not their own outline."""
    edge = edge or shapes
    return (
        silhouette(edge, INK, RIM + 1.5)
        + silhouette(edge, WHITE, RIM)
        + silhouette(edge, INK, RIM, **TOOTHED)
        + shapes
    )


def shrunk(shapes, fit=1, foot=0):
    """Shrunk towards the point (0, foot), to leave the band room inside the picture."""
    return placed(shapes, y=foot * (1 - fit), scale=fit)


def warned(picture, fit=1, foot=0):
    """A picture, or an animation, inside its band of teeth."""
    return lambda phase: warning(shrunk(picture(phase) if callable(picture) else picture, fit, foot))


def teeth(outline):
    """The band of teeth along the edge of a picture that repeats, where a grown outline would be cut."""
    return path(outline, stroke=WHITE, stroke_width=RIM, stroke_dashoffset=-TOOTH / 2, **TOOTHED)


def ring(shape, times, turn=0):
    return placed(*(placed(shape, turn=360 * i / times) for i in range(times)), turn=turn)


def mirrored(*shapes):
    return "".join(shapes) + placed(*shapes, flip_x=True)


def limb(outline, colour=EMBER, width=3):
    """An outlined stroke."""
    return path(outline, **pen(INK, width + 5)) + path(outline, **pen(colour, width))


def claws(times, root, tip, fill, turn=0):
    """A wheel of curved claws, which grow out of a body of radius `root`."""
    half, base = root * 2.6 / times, root * 0.8
    waist = (root + tip) / 2
    outline = (
        f"M{-half:.1f} {-base:.1f}Q{-half * 0.2:.1f} {-waist:.1f} {-half * 0.8:.1f} {-tip}"
        f"Q{half * 1.2:.1f} {-waist - 2:.1f} {half:.1f} {-base:.1f}Z"
    )
    return ring(path(outline, fill, **INKED), times, turn)


def ball(radius, fill=DANGER, shadow=BLOOD):
    crescent = f"M{-radius} 0a{radius} {radius} 0 0 0 {2 * radius} 0a{radius} {radius * 0.7:.1f} 0 0 1"
    shade = path(f"{crescent} {-2 * radius} 0Z", shadow)
    return circle(0, 0, radius, fill) + placed(shade, turn=-25) + circle(0, 0, radius, **INKED)


def eye(radius, x=0, y=0, lid=DANGER):
    """One round eye under a heavy lid. It watches the left, where the player comes from."""
    brow = f"M{-radius} 0a{radius} {radius} 0 0 1 {2 * radius} 0Q0 {-radius * 0.8:.1f} {-radius} 0Z"
    hood = path(brow, lid)
    pupil = ellipse(-radius * 0.25, radius * 0.05, radius * 0.28, radius * 0.62, INK)
    rim = circle(0, 0, radius, **pen(INK, 2.5))
    return placed(circle(0, 0, radius, PAPER), pupil, placed(hood, turn=-14), rim, x=x, y=y)


def glare(x=-2, y=-4, scale=1):
    """A pair of angry eyes."""
    whites = mirrored(path("M2 0L14-6Q16 6 8 6Q2 6 2 0Z", PAPER, **pen(INK, 2)))
    return placed(whites, circle(-9, 1, 2.4, INK), circle(6, 1.5, 2.4, INK), x=x, y=y, scale=scale)


def fangs(x=-2, y=8, scale=1):
    teeth = mirrored(polygon([(1.5, 0.8), (8, 0.8), (4.8, 6.5)], WHITE))
    return placed(path("M-11 0H11Q9 9 0 9Q-9 9-11 0Z", INK), teeth, x=x, y=y, scale=scale)


# Thorns. Each is (picture, trim): the root takes the theme's colour, and the rest stays red.


def claw(outline, blade, gleam, barbs=""):
    edge = path(blade, DANGER) + path(gleam, EMBER) + path(outline, **INKED)
    return path(outline, LIGHT), path(barbs, BLOOD, **INKED) + edge if barbs else edge


THORN = claw(
    "M-19 28.5C-9 10-7-12-15-28C12-27 23-4 19 28.5Z",
    "M-15 20C-8 3-8-14-15-28C10-27 21-7 20 20L13 14L8 22L2 14L-4 22L-8 14Z",
    "M-8-23C8-19 14-6 14 8C9-6 4-16-8-23Z",
    "M-19 28.5Q-27 20-27 7Q-20 14-14 16ZM19 28.5Q28 21 27.5 6Q24 12 20 14Z",
)
TALL_THORN = claw(
    "M-21 58.5Q-13 46-12 32L-24 18L-11 19Q-9 4-10-8L-21-22L-10-20Q-9-42-15-58C8-56 14-42 15-22L25-30L16-6"
    "L17 14L27 6L18 32Q18 48 22 58.5Z",
    "M-16 49Q-13 42-12 32L-24 18L-11 19Q-9 4-10-8L-21-22L-10-20Q-9-42-15-58C8-56 14-42 15-22L25-30L16-6"
    "L17 14L27 6L18 32L20 49L13 42L8 51L2 42L-4 51L-9 42Z",
    "M-7-52C12-44 12-10 11 30C6-10 6-40-7-52Z",
)
SHORT_THORN = claw(
    "M-22 13.5Q-15 4-19-13Q-8-11-4-6L-4-13Q6-12 9-6L11-12Q23-3 22 13.5Z",
    "M-19 8Q-16 0-19-13Q-8-11-4-6L-4-13Q6-12 9-6L11-12Q21-4 22 8L15 4L9 9L2 4L-5 9L-12 4Z",
    "M-14-8Q-6-4-6 2Q-10-4-14-8ZM-1-9Q7-5 7 2Q3-4-1-9Z",
)


def crystal():
    shard = path("M-14 28.5L-12-15L-1-28L12-15L14 28.5Z", DANGER)
    sides = path("M-14 28.5L-12-15L-1-28L-3 28.5Z", EMBER) + path("M14 28.5L12-15L6-8L6 28.5Z", BLOOD)
    outline = path("M-14 28.5L-12-15L-1-28L12-15L14 28.5Z", **INKED)
    splinters = mirrored(path("M8 28.5L15 7L27-3L27 14L20 28.5Z", BLOOD, **INKED))
    return splinters + shard + sides + line([(-8, -12), (-8, 0)], PAPER, 2) + outline


def bramble():
    """Hooks on a stem. A hedge repeats along its row, so the stem wears its teeth as a fence's rail does."""
    hook = path("M-8.5 10Q-4-2-8-13Q9-10 8.5 10Z", DANGER, **INKED) + path("M-3-8Q5-4 4 4Q1-3-3-8Z", EMBER)
    thicket = path("M-30-7" + "l10 4l10-4" * 3 + "V7H-30Z", BLOOD)
    hooks = "".join(placed(hook, x=x, y=-0.5) for x in (-20, 0, 20))
    stem = rect(-30, 0.5, 60, 10, INK) + teeth("M-30 5.5H30")
    return rect(-30, 7, 60, 8, LIGHT), warning(thicket + hooks) + stem


THORNS = {
    "O_ENEMIGO_01": (THORN, {}),
    "O_ENEMIGO_03": ([crystal()], {}),
    "O_ENEMIGO_04": (THORN, {"flip_y": True}),
    "O_ENEMIGO_11": ([crystal()], {"flip_y": True}),
    "O_ENEMIGO_12": (THORN, {"turn": -90, "flip_x": True}),
    "O_ENEMIGO_13": (SHORT_THORN, {}),
    "O_ENEMIGO_14": (SHORT_THORN, {"flip_y": True}),
    "O_ENEMIGO_15": (TALL_THORN, {}),
}
# How much each thorn shrinks towards its foot, by its height: it stands on the edge of its picture.
FITS = {30: 0.8, 60: 0.86, 120: 0.9}
for kind, (layers, facing) in THORNS.items():
    height = catalogue[kind].height
    fit = {"fit": FITS[height], "foot": height / 2}
    *root, blade = layers
    roots = (placed(shrunk(layer, **fit), **facing) for layer in root)
    draw(kind, *roots, placed(warned(blade, **fit)(0), **facing))
draw("O_ENEMIGO_02", *bramble())


# Urchins and fences


def urchin(phase):
    return claws(10, 31, 42, EMBER, -36 * phase) + ball(31) + eye(15)


def big_urchin(phase):
    """Its claws and its iris take the theme's colour."""
    iris = circle(0, 0, 40, SHADE) + claws(6, 16, 36, WHITE, 60 * phase)
    return claws(12, 54, 72, LIGHT, -30 * phase) + iris


SPIKES = ring(path("M-13-54L0-73L13-54Z", DANGER, **INKED), 8)


def big_urchin_shell():
    band = circle(0, 0, 46, **pen(INK, 23)) + circle(0, 0, 46, **pen(DANGER, 17))
    # Only the band's outer edge gets teeth: its inner edge lies on the iris, which the theme colours.
    edge = SPIKES + circle(0, 0, 46 + RIM / 2, **pen(INK, 23 - RIM))
    return warning(SPIKES + band + studs(46, 12, 3) + eye(17), edge)


def studs(distance, times, radius, turn=0):
    return ring(circle(0, -distance, radius, EMBER), times, turn)


def fence(phase):
    """Lightning between two rails. Each bolt starts and ends level, so that tiles join."""

    def bolt(shift, colour, width):
        heights = [0, *(12 * swing(phase * (1 + i % 2) + 0.43 * i + shift) for i in range(5)), 0]
        xs = [-27, -20, -10, 0, 10, 20, 27]
        outline = "M-30 0" + "".join(f"L{x} {y:.0f}" for x, y in zip(xs, heights)) + "H30"
        return path(outline, stroke=colour, stroke_width=width, stroke_linejoin="round")

    rail = rect(-30, -27, 60, 11, INK) + teeth("M-30 -23.25H30")
    charge = rect(-30, -16, 60, 32, WINE, opacity=0.85) + bolt(0.5, DANGER, 3) + bolt(0, EMBER, 5)
    return charge + bolt(0, PAPER, 2) + ring(rail, 2)


def mine(phase):
    horn = path("M-5-19L0-28L5-19Z", DANGER, **INKED)
    lamp = circle(0, 0, 11, DANGER, **INKED) + circle(0, 0, 4.5 + 2.5 * swing(phase), PAPER)
    return ring(horn, 8) + ball(21, IRON, "#302a4a") + circle(0, 0, 16, **pen(DANGER, 3)) + lamp


def rotor(phase, y):
    return ellipse(0, y, 16 + 10 * swing(2 * phase), 2.5, PAPER, **pen(INK, 2))


def drone():
    """It wears a target, because a shot brings it down. Themes tint it, so only its rotor turns in its
    picture, and the rest lies in the trim."""
    target = circle(0, 2, 11, PAPER, **pen(INK, 2)) + circle(0, 2, 6.5, DANGER) + circle(0, 2, 2.5, INK)
    fins = mirrored(path("M17-6L28 4L26 18L17 12ZM6 18L13 28L15 18Z", EMBER, **INKED))
    return line([(0, -24), (0, -16)], INK, 5) + fins + casing() + target


def casing(fill=DANGER, rx=9):
    return rect(-19, -18, 38, 37, fill, rx=rx, **INKED) + line([(-11, -13), (-3, -13)], PAPER, 2, opacity=0.6)


draw("O_ENEMIGO_05", warned(urchin, 0.88))
draw("O_ENEMIGO_06", fence)
draw("O_ENEMIGO_07", lambda phase: placed(fence(phase), turn=90))
draw("O_ENEMIGO_08", warned(mine, 0.86))
draw("O_ENEMIGO_09", lambda phase: shrunk(rotor(phase, -25), 0.84), warned(drone(), 0.84)(0))
draw("O_ENEMIGO_10", lambda phase: shrunk(big_urchin(phase), 0.92), shrunk(big_urchin_shell(), 0.92))


# Creatures

ROUND = "M-20 0C-20-28 20-28 20 0C20 28-20 28-20 0Z"
DOME = "M-21 19V-4C-21-27 21-27 21-4V19Z"
OWL = "M-22-27L-8-19H8L22-27C19-16 22-8 22 2C22 30-22 30-22 2C-22-8-19-16-22-27Z"
FLAME = "M-20 2Q-23-12-17-25L-9-17L-1-28L7-17L18-25Q23-12 20 2C20 30-20 30-20 2Z"
SKULL = "M-21-2C-21-28 21-28 21-2Q21 12 16 14V22H-16V14Q-21 12-21-2Z"
SPLINTER = "M0-28L19-17L23 0L19 17L0 28L-19 17L-23 0L-19-17Z"

HORN = path("M7-19Q19-19 22-28Q28-16 18-8Z", PAPER, **INKED)
WING = path("M14-8L25-20Q30-4 26 11L22 6L17 11Z", WINE, **INKED)
LEGS = limb("M16 4L24 8L24 15M12 14L17 19V24", BLOOD, 2)
PINCER = path("M15 2Q30-6 25-19L20-14L16-23Q7-16 15 2Z", EMBER, **INKED)
FEELERS = limb("M5 16q-3 5 0 8M14 14q5 4 2 8", EMBER, 2)
FIN = path("M17-8L28 0L17 8ZM12-16L21-20L19-9ZM12 16L21 20L19 9Z", EMBER, **INKED)
ANTENNA = line([(7, -18), (11, -24)], INK, 3) + circle(12, -23, 3.5, EMBER, **pen(INK, 2))
BEAK = path("M-7 4H5L-2 16Z", EMBER, **pen(INK, 2))
SNARL = glare() + fangs()
THREE_EYES = eye(6, -10, -2) + eye(6, 8, -2) + eye(5, -1, -12) + fangs(-1, 8, 0.8)
SOCKETS = mirrored(path("M3-2L15-8Q17 5 9 5Q3 5 3-2Z", INK), circle(9, 0, 2.2, EMBER), rect(3, 13, 3, 9, INK))

#: (body, its colour, what sways on both sides of it, face)
CREATURES = [
    (ROUND, DANGER, HORN, SNARL),
    (ROUND, BLOOD, WING, SNARL),
    (ROUND, DANGER, LEGS, THREE_EYES),
    (DOME, DANGER, LEGS + PINCER, glare(0, -3, 0.85) + fangs(0, 7, 0.8)),
    (DOME, EMBER, FEELERS, eye(11, -1, -3, BLOOD)),
    (OWL, DANGER, "", eye(8, -9, -5, BLOOD) + eye(8, 8, -5, BLOOD) + BEAK),
    (FLAME, EMBER, "", path("M-15 8Q-16-6-10-12L-1-6L10-12Q16-6 15 8Q0 30-15 8Z", DANGER) + SNARL),
    (ROUND, EMBER, FIN, eye(9, -1, -6, DANGER) + fangs(-1, 7)),
    (SKULL, DANGER, ANTENNA, SOCKETS),
    (SPLINTER, BLOOD, "", polygon(star(6, 22, 13), DANGER) + eye(11, lid=EMBER)),
]


def creature(body, colour, sides, face, phase):
    sway = mirrored(placed(sides, turn=4 * swing(phase), scale=0.97)) if sides else ""
    breath = f"scale({1 + 0.03 * swing(phase):.2f} {0.98 - 0.02 * swing(phase):.2f})"
    return sway + group(path(body, colour, **INKED), placed(face, y=swing(phase + 0.25)), transform=breath)


# Contraptions


def saw(phase):
    hub = studs(12, 3, 3, -120 * phase) + circle(0, 0, 5, INK)
    return claws(9, 21, 27, PAPER, -40 * phase) + ball(20) + hub


def cog(phase):
    teeth = ring(rect(-5, -27.5, 10, 12, EMBER, rx=1, **INKED), 8, 45 * phase)
    return teeth + ball(21, EMBER, DANGER) + eye(10, lid=BLOOD)


def press(phase):
    teeth = path("M-18-17L-12-26L-6-17L0-26L6-17L12-26L18-17Z", PAPER, **INKED)
    return ring(placed(teeth, y=0.5 + 2.5 * swing(phase)), 2) + casing(rx=3) + glare(0, -1)


def trap(phase):
    jaw = path("M-23 0C-23-27 23-27 23 0Z", DANGER, **INKED)
    teeth = path("M-19 0l5 7l5-7l4.5 7l4.5-7l4.5 7l4.5-7l5 7l5-7Z", PAPER, **pen(INK, 2))
    jaws = ring(placed(teeth, jaw, studs(12, 1, 3), y=-5.5 - 2.5 * swing(phase)), 2)
    return rect(-19, -12, 38, 24, WINE, **INKED) + jaws


def coil(phase):
    windings = "".join(rect(-22, y, 44, 9, EMBER, rx=4.5, **INKED) for y in (-11, 0, 11))
    spark = line([(x, -23 + 3.5 * swing(phase * 2 + x / 17)) for x in range(-15, 16, 6)], PAPER, 2.5)
    return spark + mirrored(path("M11-17L16-28L20-17Z", DANGER, **INKED)) + casing(rx=3) + windings


def stove(phase):
    fire = path("M-15-16L-16-25L-7-21L0-28L6-21L15-25L15-16Z", EMBER, **INKED)
    grate = rect(-12, 4, 24, 9, EMBER, **pen(INK, 2)) + mirrored(rect(3, 4, 2, 9, INK))
    feet = mirrored(path("M8 18L15 27L17 18Z", IRON, **INKED))
    return placed(fire, y=2 + 2 * swing(2 * phase)) + feet + casing(BLOOD, 5) + glare(0, -6, 0.9) + grate


def mill(phase):
    sickle = path("M-8-16Q0-22-9-26.5Q14-28 18-10Z", PAPER, **INKED)
    return ring(sickle, 5, -72 * phase) + ball(21) + polygon(star(3, 15, 6, -120 * phase), EMBER, **INKED)


def drill(phase):
    bit = path("M-13-16L0-28L13-16Z", PAPER, **INKED) + circle(4 * swing(phase), -21.5, 1.5, INK)
    return ring(bit, 4) + casing(EMBER, 4) + polygon(star(4, 14, 5, 90 * phase), DANGER, **pen(INK, 2))


def siren(phase):
    spikes = ring(path("M-6-18L0-28L6-18Z", PAPER, **INKED), 6, 30)
    beam = ring(path("M0 0L-9-15Q0-20 9-15Z", EMBER), 2, 180 * phase)
    return spikes + ball(21) + beam + circle(0, 0, 6, PAPER, **INKED)


def caltrop(phase):
    spikes = ring(path("M-11-16L0-28L11-16Z", DANGER, **INKED), 6, 60 * phase)
    return spikes + ball(21, WINE, INK) + circle(0, 0, 17, **pen(DANGER, 3)) + glare(0, 0, 0.85)


CONTRAPTIONS = [saw, cog, press, trap, coil, stove, mill, drill, siren, caltrop]

for number, (parts, contraption) in enumerate(zip(CREATURES, CONTRAPTIONS), 1):
    draw(f"O_ENE_{number:02}", warned(partial(creature, *parts), 0.84))
    draw(f"O_CON_{number:02}", warned(contraption, 0.84))


# Fields: zigzags kill the waves and stars kill the star.


def field(motif):
    border = teeth("M-27.5 -27.5h55v55h-55Z")
    return rect(-30, -30, 60, 60, INK) + rect(-25, -25, 50, 50, WINE) + motif + border


def zigzag(y, colour, teeth=2, height=6):
    points = [(-24 + 24 * i / teeth, y + (-height if i % 2 else height)) for i in range(2 * teeth + 1)]
    return line(points, colour, 4)


def spark(points, radius, colour, x=0, y=0):
    return placed(polygon(star(points, radius, radius * 0.42), colour), x=x, y=y)


TEETH = ring(path("M-25-25l8 9l8.5-9l8.5 9l8.5-9l8.5 9l8-9Z", BLOOD), 2)
CORNERS = ring(path("M-25-25h13l-13 13Z", BLOOD), 4)

FIELDS = {
    "O_WAVE_01": zigzag(-12, BLOOD) + zigzag(0, DANGER) + zigzag(12, BLOOD),
    "O_WAVE_02": TEETH + zigzag(0, EMBER, 3, 5),
    "O_WAVE_03": placed(zigzag(-12, BLOOD), zigzag(0, DANGER), zigzag(12, BLOOD), turn=90),
    "O_WAVE_04": zigzag(0, BLOOD, 2, -14) + zigzag(0, DANGER, 2, 14),
    "O_WAVE_05": zigzag(-7, EMBER, 1, 10) + zigzag(7, DANGER, 1, 10),
    "O_STAR_01": CORNERS + spark(5, 19, DANGER, y=1),
    "O_STAR_02": CORNERS + spark(4, 22, DANGER) + spark(4, 10, EMBER),
    "O_STAR_03": ring(spark(4, 11, DANGER, 12, 12), 4) + spark(4, 6, EMBER),
    "O_STAR_04": spark(8, 22, BLOOD) + spark(8, 13, EMBER),
    "O_STAR_05": circle(0, 0, 19, **pen(BLOOD, 4)) + spark(6, 15, DANGER),
    "O_STAR_TRAMPA": TEETH + spark(5, 15, EMBER, y=1),
}
for kind, motif in FIELDS.items():
    draw(kind, field(motif))
