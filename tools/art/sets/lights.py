"""Light behind the play: animated backdrops, pictures, glows and particles. Every animation loops."""

import math
from functools import partial

import studio
from marks import around, mirrored
from motifs import blossom, bow, glint, halo, leaf, ring
from palette import WHITE
from svg import circle, ellipse, line, linear, pen, placed, polar, polygon, rect, star, swing


def pulse(phase):
    """Goes 0, 1, 0."""
    return math.sin(math.pi * (phase % 1)) ** 2


def staggered(count, phase):
    """The index and the age (0 up to 1) of each of several things that follow one another."""
    return [(i, (phase + i / count) % 1) for i in range(count)]


# Backdrops. Their motes fade in and out within the tile, so that nothing crosses its edges.

TILE = 240
SPOTS = ((-84, -70), (38, 22), (-30, 78), (88, -42), (-12, -28), (74, 80), (22, -80), (-74, 20))


def wash(colour):
    return rect(-TILE / 2, -TILE / 2, TILE, TILE, colour, opacity=0.1)


def drift(colour, mote, travel, phase):
    shapes = wash(colour)
    for i, age in staggered(len(SPOTS), phase):
        x, y = (start + way * (age - 0.5) for start, way in zip(SPOTS[i], travel))
        shapes += placed(mote, x=x, y=y, scale=0.7 + i % 3 * 0.2, opacity=0.4 * pulse(age))
    return shapes


def aurora(phase):
    shapes = wash("#1a6a7a")
    for level, colour, lead in ((-42, "#62f0c0", 1), (78, "#a88cff", -1)):
        hem = [(x, level + 16 * swing(x / TILE + lead * phase)) for x in range(-120, 121, 10)]
        light = linear((0, level - 76), (0, level + 16), (0, colour, 0), (1, colour, 0.2))
        shapes += polygon(hem + [(120, level - 76), (-120, level - 76)], light)
    return shapes


#: Kind -> its wash, its mote and how far that travels.
DRIFTS = {
    "O_ANIMATED_ROJO": ("#b8403c", line([(0, -4), (0, 4)], "#f0b090", 4), (10, -44)),
    "O_ANIMATED_AZUL": ("#2f70e0", ring(9, "#b5e0ff", 2) + bow(5, 190, 260, "#b5e0ff", 2), (0, -36)),
    "O_ANIMATED_VERDE": ("#2fa860", placed(leaf(18, 12, "#b5f0a8"), x=6, y=-6, turn=-130), (-30, 26)),
    "O_ANIMATED_ROSA": ("#e060b0", blossom(9, "#ffc9e6", WHITE), (-24, 30)),
    "O_ANIMATED_MORADO": ("#7a45d8", polygon(star(2, 11, 7), **pen("#d9c4ff", 2)), (0, -20)),
    "ANIMATED_BLANCO": (WHITE, around(3, line([(0, -7), (0, 7)], WHITE, 2)), (-16, 40)),
    "O_ANIMATED_NOCHE": ("#05051e", glint(8), (0, 0)),
}


# Pictures: white, because some of them get tinted.


def ripples(phase):
    return "".join(ring(8 + 86 * age, WHITE, 4, opacity=pulse(age)) for _, age in staggered(4, phase))


def equaliser(phase):
    heights = (14 + (62 - 9 * abs(i)) * pulse(phase * (1 + i % 2) + i * 0.37) for i in range(-3, 4))
    return "".join(
        line([(24 * i, -height), (24 * i, height)], WHITE, 12) for i, height in enumerate(heights, -3)
    )


def pinwheel(phase):
    return around(6, placed(leaf(74, 30, WHITE), y=-18, turn=22), 60 * phase) + circle(0, 0, 8, WHITE)


def rune_circle(phase):
    square = rect(-46, -46, 92, 92, **pen(WHITE, 2))
    rim = ring(90, WHITE, 3) + ring(68, WHITE, 2) + around(12, glint(7, y=-79), -30 * phase)
    return rim + placed(square, turn=90 * phase) + placed(square, turn=90 * phase + 45)


def fountain(phase):
    return "".join(
        glint(4 + 10 * pulse(age), WHITE, 80 * age * swing(i * 0.38), 84 - 170 * age, opacity=pulse(age))
        for i, age in staggered(10, phase)
    )


def lotus(phase):
    spread = 24 + 6 * swing(phase)
    petals = (
        placed(leaf(100 - 7 * abs(i), 40, WHITE, fill_opacity=0.2), turn=spread * i) for i in range(-3, 4)
    )
    return placed(*petals, y=44, **pen(WHITE, 2))


def orbits(phase):
    shapes = circle(0, 0, 10, WHITE)
    for i, age in staggered(3, phase):
        x, y = polar(1, 360 * age)
        shapes += placed(
            ellipse(0, 0, 86, 30, **pen(WHITE, 2)), circle(86 * x, 30 * y, 7, WHITE), turn=60 * i
        )
    return shapes


def helix(phase):
    rungs = ((18 * i, 44 * swing(phase + i / 11)) for i in range(-5, 6))
    return "".join(line([(-x, y), (x, y)], WHITE, 2) + mirrored(circle(x, y, 5, WHITE)) for y, x in rungs)


def tunnel(phase):
    return "".join(
        polygon(star(3, 94 * age, 94 * age, 40 * age), **pen(WHITE, 3), opacity=pulse(age))
        for _, age in staggered(4, phase)
    )


def waves(phase):
    def crest(row):
        return [
            (x, 34 * row + 20 * pulse(x / 192 + 0.5) * swing(x / 96 + phase + row / 5))
            for x in range(-96, 97, 6)
        ]

    return "".join(line(crest(row), WHITE, 4) for row in (-1, 0, 1))


def butterfly(phase):
    spread = 0.35 + 0.65 * pulse(phase)
    wing = placed(leaf(92 * spread, 54, WHITE), turn=52) + placed(leaf(62 * spread, 40, WHITE), turn=132)
    feeler = line([(0, 26), (0, -20), (10, -44)], WHITE, 3)
    return placed(mirrored(placed(wing, x=5) + feeler), y=8 * swing(phase))


def galaxy(phase):
    arm = "".join(circle(*polar(12 + 10 * i, 22 * i), 7 - 0.6 * i, WHITE) for i in range(9))
    return around(3, arm, -120 * phase)


def jellyfish(phase):
    def tentacle(x):
        return line([(x + y / 8 * swing(y / 80 - phase + x / 90), y - 6) for y in range(0, 85, 7)], WHITE, 3)

    bell = [(x * (50 + 6 * swing(phase)), y * 56 - 14) for x, y in (polar(1, -15 * i) for i in range(13))]
    body = polygon(bell, WHITE, fill_opacity=0.2, **pen(WHITE, 3))
    return placed(body, *map(tentacle, (-30, -10, 10, 30)), y=-8 * swing(phase))


def sunburst(phase):
    rays = (
        around(8, line([(0, -44), (0, -56 - 34 * pulse(age))], WHITE, 5), 22.5 * i)
        for i, age in staggered(2, phase)
    )
    return ring(30, WHITE, 4) + "".join(rays)


def whirl(phase):
    return "".join(
        around(2, bow(radius, 0, 110, WHITE, 5), (-1) ** i * 180 * phase + 40 * i)
        for i, radius in enumerate((26, 46, 66, 86))
    )


def shooting_stars(phase):
    meteor = polygon([(0, -3), (54, -38), (3, 3)], WHITE) + glint(10)
    return "".join(
        placed(meteor, x=(10, 40, 44)[i] - 96 * age, y=(-58, -30, 16)[i] + 68 * age, opacity=pulse(age))
        for i, age in staggered(3, phase)
    )


PICTURES = {
    "sprite455": ripples,
    "sprite458": equaliser,
    "sprite459": pinwheel,
    "S_MAGIC_01": rune_circle,
    "S_MAGIC_02": fountain,
    "S_MAGIC_03": lotus,
} | {
    f"S_ANI_{index:02}": figure
    for index, figure in enumerate(
        (orbits, helix, tunnel, waves, butterfly, galaxy, jellyfish, sunburst, whirl, shooting_stars), 1
    )
}


def softly(figure, phase):
    # SDL_image lets an opacity replace its group's, so the softness goes into the paint's opacity.
    return halo(98, WHITE, 0.1) + placed(figure(phase), fill_opacity=0.38, stroke_opacity=0.38)


# Glows


def beams(colour, strength, count, turn):
    light = linear((0, 0), (0, -116), (0, colour, strength), (1, colour, 0))
    return around(count, polygon([(0, 0), (-15, -116), (15, -116)], light), turn)


def flash(phase):
    fading = 1 - phase
    return halo(118, WHITE, 0.12 + 0.55 * fading**2) + ring(30 + 84 * phase, WHITE, 4, opacity=0.4 * fading)


def steady_glow(colour, count, phase):
    return halo(112 + 6 * swing(phase), colour, 0.45 + 0.05 * swing(phase)) + beams(
        colour, 0.25, count, 25 * count
    )


def start_glow(colour, count, phase):
    return halo(118, colour, 0.45) + beams(colour, 0.3, count, 360 / count * phase)


def start_glow_entering(phase):
    return placed(start_glow(DAWN, 12, phase), scale=0.15 + 0.85 * (1 - (1 - phase) ** 2))


DAWN = "#fff2cf"

#: O_BRILLO_02 and on.
GLOW_COLOURS = ("#ffb8b0", "#ffe9a0", "#a8f5b8", "#9ceef5", "#9db8ff", "#c9a8ff", "#ffb0e6", "#e0ffb0", WHITE)

for kind, row in DRIFTS.items():
    studio.draw(kind, partial(drift, *row))
studio.draw("O_ANIMATED_AURORA", aurora)

for sprite, picture in PICTURES.items():
    studio.draw(sprite, partial(softly, picture))
for kind in ("O_ANIMATE_CLOSE", "O_MAGIC_GENERATE"):
    studio.draw(kind, halo(98, WHITE, 0.06))

for kind in ("O_RESPLANDOR_X0", "object427", "O_RESPLADOR_X2_INICIA"):
    studio.draw(kind, halo(118, WHITE, 0.12))
studio.draw("O_RESPLANDOR_X1", flash)
for index, glow_colour in enumerate(GLOW_COLOURS, 2):
    studio.draw(f"O_BRILLO_{index:02}", partial(steady_glow, glow_colour, 4 + index % 3 * 2))
studio.draw("O_RESPLAOR_X2_ENTRA", start_glow_entering)
studio.draw("O_RESPLADOR_X2_FIJO", partial(start_glow, DAWN, 12))
studio.draw("O_RESPLADOR_X3_FIJO", partial(start_glow, "#c4e6ff", 16))

studio.draw(
    "object350", lambda phase: halo(11, WHITE, 0.4) + circle(0, 0, 2.5 + pulse(phase), WHITE, opacity=0.6)
)
studio.draw(
    "object385", lambda phase: line([(-9, 0), (9 - 12 * phase, 0)], WHITE, 4, opacity=0.6 * (1 - phase))
)
studio.draw("O_PARTICULA_01", lambda phase: glint(4 + 7 * pulse(phase), opacity=0.15 + 0.5 * pulse(phase)))
