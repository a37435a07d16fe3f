"""The boss, its minions and shots, and the villains that meddle with a level."""

from functools import partial

from palette import DANGER, EMBER, INK, MINT, PAPER, WHITE
from sets.hazards import (
    BLOOD, INKED, IRON, WINE, ball, claws, eye, fangs, glare, limb, mirrored, ring, studs, warned, warning,
)
from studio import draw
from svg import circle, ellipse, group, line, path, pen, placed, polygon, rect, star, swing

# The boss: a crowned furnace of a deep-sea fish, with a lantern for bait.

HULL = "M-72-6C-78-58-52-70-4-70C48-70 70-58 70-2C70 56 50 68-4 68C-40 68-60 60-62 30Z"


def fins(phase, lean):
    tail = path("M0-16Q14-36 33-42Q24-18 32-10L22 0L32 10Q24 18 33 42Q14 36 0 16Z", EMBER, **INKED)
    rays = path("M8-10L22-26M8 0H16M8 10L22 26", **pen(BLOOD, 3))
    keel = path("M8 62Q20 88 48 90Q42 78 66 74Q58 62 60 46Z", EMBER, **INKED)
    spines = path("M26-64Q42-84 60-84Q54-72 56-66Q68-70 80-64Q68-54 66-38Z", EMBER, **INKED)
    return placed(tail, rays, x=58, turn=lean + 4 * swing(phase)) + keel + spines


def crown(turn):
    points = path("M-20 6L-25-19L-11-9L0-25L11-9L25-19L20 6Z", PAPER, **INKED)
    return placed(points, polygon(star(4, 6, 3), DANGER), x=4, y=-70, turn=turn)


def lantern(phase, colour):
    bulb = circle(0, 0, 10, colour, **INKED) + circle(-2, -2, 3.5 + 1.5 * swing(phase), WHITE)
    return limb("M-30-66Q-46-104-80-80", BLOOD, 4) + placed(bulb, x=-83, y=-72 + 2 * swing(phase))


def jaws(gape):
    """The fire in its throat swells as the jaw drops, which announces the next shot."""
    throat = path("M-71-6L8 8L-20 50L-70 50Z", WINE, **INKED)
    fire = circle(-46, 18, 6 + 14 * gape, EMBER) + circle(-48, 18, 3 + 8 * gape, PAPER)
    upper = path("M-70-6l5 17l10-14l6 15l9-12l6 12l8-10Z", PAPER, **pen(INK, 2.5))
    tusks = path("M-88 12Q-96-6-89-22Q-84-6-72 10L-64-8L-54 8L-44-5L-36 6Z", PAPER, **INKED)
    chin = path("M4-4Q-40 10-90 8Q-92 46-72 52Q-10 66 10 26Z", BLOOD, **INKED)
    rivets = "".join(circle(x, 28, 3, EMBER) for x in (-70, -52, -34))
    return throat + fire + upper + placed(tusks, chin, rivets, x=6, y=14, turn=-2 - 13 * gape)


def stare(gaze):
    pupil = circle(0, 0, 11, EMBER) + ellipse(0, 0, 4, 10, INK) + circle(-4, -4, 2.5, WHITE)
    brow = path("M-27-6L20-29L27-16L-23 0Z", WINE, **INKED)
    return circle(0, 0, 21, PAPER, **INKED) + placed(pupil, x=-6, y=gaze) + placed(brow, y=-4)


def daze(phase):
    spiral = path("M0 0a3 3 0 0 1 6 0a6 6 0 0 1-12 0a10 10 0 0 1 20 0", **pen(INK, 3))
    plaster = ring(rect(-14, -4, 28, 8, PAPER, rx=2, **pen(INK, 2)), 4, 30)
    return circle(0, 0, 21, PAPER, **INKED) + placed(spiral, turn=360 * phase) + placed(plaster, x=52, y=-10)


def boss(phase, heading=0, firing=False, beaten=False):
    """`heading` is -1 on its way up and 1 on its way down."""
    scales = "".join(
        path(f"M{x} {y}q11 9 0 18", **pen(BLOOD, 3)) for x, y in ((22, -44), (40, -34), (24, -22), (52, -14))
    )
    belly = path("M69 14C68 58 46 68-4 68L-30 50Q46 58 69 14Z", BLOOD)
    hull = path(HULL, DANGER) + belly + path(HULL, **INKED)
    flipper = path("M0 0Q16-16 36-12Q28-4 36 2Q26 6 30 16Q10 16 0 0Z", EMBER, **INKED)
    return (
        fins(phase, -5 * heading)
        + lantern(phase, IRON if beaten else EMBER)
        + hull
        + scales
        + crown(-12 if beaten else 4)
        + jaws(phase * 1.2 if firing else 0.3 + 0.2 * swing(phase))
        + placed(daze(phase) if beaten else stare(3 + 5 * heading), x=-26, y=-30)
        + placed(flipper, x=22, y=22, turn=-25 * heading + 14 * swing(phase))
    )


# Only on its way in does its touch kill; in the fight only its shots do, so only then does it wear teeth.
draw("O_BOSS_01", warned(boss, 0.9))
draw("O_BOSS_01_ARRIBA", partial(boss, heading=-1, firing=True))
draw("O_BOSS_01_ABAJO", partial(boss, heading=1, firing=True))
draw("O_BOSS_01_RETIRADA", partial(boss, beaten=True))


# Its servants


def minion(half, top, phase):
    """A biter under a smooth cushion, `half` wide and `top` high either side of its centre. Only the
    cushion is safe to land on, so only the biter wears teeth."""
    step = 2 * swing(phase)
    feet = "".join(ellipse(side * (half - 13 + step), top - 6, 9, 4.5, EMBER, **INKED) for side in (-1, 1))
    body = rect(3 - half, -10, 2 * half - 6, top + 3, DANGER, rx=9, **INKED)
    puff = f"M{-half}-9Q{-half} {3 - top} {16 - half} {3 - top}H{half - 16}Q{half} {3 - top} {half}-9"
    cushion = path(puff + f"q{-half / 4} 9 {-half / 2} 0" * 4 + "Z", MINT, **INKED)
    gleam = path(f"M{8 - half} {16 - top}q2-7 14-7", **pen(WHITE, 3))
    size = top / 36
    face = glare(-half / 6, 4, size) + fangs(-half / 6, 4 + 9 * size, size * 0.85)
    return warning(body + feet + face) + placed(cushion, gleam, y=step / 2)


def glutton(phase):
    maw = circle(0, 0, 38, INK) + ring(path("M-8-37L0-19L8-37Z", PAPER), 10, 36 * phase)
    return claws(10, 56, 71, EMBER, -36 * phase) + ball(56) + studs(47, 10, 3) + maw + eye(13 + swing(phase))


def sun_mask(phase):
    rays = claws(8, 52, 70, DANGER, 45 * phase + 22.5) + claws(8, 52, 70, EMBER, 45 * phase)
    mark = placed(polygon(star(4, 11, 4), EMBER), x=-4, y=-36)
    return rays + ball(56, BLOOD, WINE) + mark + glare(-4, -10, 2.5) + fangs(-4, 16, 2.4 + 0.2 * swing(phase))


draw("O_BOSS_02", lambda phase: placed(minion(34, 30, phase), scale=0.88))
draw("O_BOSS_03", lambda phase: placed(minion(58, 36, phase), scale=0.9))
draw("O_BOSS_04", warned(glutton, 0.92))
draw("O_BOSS_05", warned(sun_mask, 0.92))

FIREBALL = path("M-12-14Q6-16 24-11L17-5L27 0L17 5L24 11Q6 16-12 14A14 14 0 0 1-12-14Z", DANGER, **INKED)
SHOTS = {
    "O_EX_01": FIREBALL + path("M-12-9Q2-8 14 0Q2 8-12 9A9 9 0 0 1-12-9Z", EMBER) + circle(-13, 0, 5, PAPER),
    "O_EX_02": path("M6-9L20-16L17 0L20 16L6 9Z", EMBER, **INKED)
    + path("M-28 0Q-22-11-8-11H16V11H-8Q-22 11-28 0Z", DANGER, **INKED)
    + circle(-2, 0, 5, PAPER, **pen(INK, 2)),
    "O_EX_03": path("M-28 0L-15-13L19-9L14 0L19 9L-15 13Z", DANGER, **INKED)
    + path("M-24 0L-14-10L14-7L11 0Z", EMBER),
    "O_EX_04": FIREBALL + eye(10, -11, lid=EMBER),
    "O_ES_05": path("M-28 0L-12-16L-10-9L2-16L4-9L19-13L15 0L19 13L4 9L2 16L-10 9L-12 16Z", EMBER, **INKED)
    + line([(-17, 0), (9, 0)], DANGER, 6),
}


def shot(body, phase):
    exhaust = ellipse(18, 0, 8.5 + 3 * swing(phase), 6, EMBER)
    return exhaust + group(body, transform=f"scale(1 {0.96 + 0.04 * swing(phase + 0.25):.2f})")


for kind, body in SHOTS.items():
    draw(kind, warned(partial(shot, body), 0.78))


# Villains never harm the player, so they wear no red.

CLOAK = (
    "M-44 48Q-34 24-27 4C-44-14-32-42-8-47Q14-52 34-55Q27-47 27-38C38-26 38-8 27 4Q34 24 44 48Q0 62-44 48Z"
)


def villain(colour, front, phase):
    hood = ellipse(0, -16, 27, 19, INK) + glare(0, -17, 1.35)
    return placed(path(CLOAK, colour, **INKED), hood, front, y=1.5 * swing(phase))


def flinger(colour, sense, phase):
    """Its mittens and the arrow on its cloak show which way it throws: `sense` is -1 up and 1 down."""
    arrow = path("M0 16L-15 0H-6V-14H6V0H15Z", PAPER, **INKED)
    mitten = path("M-7-9V0Q-14 2-12 8L-7 8Q-7 19 1 19Q9 19 9 8V-9Z", PAPER, **INKED)
    cuff = rect(-8, -12, 18, 6, colour, **INKED)
    mittens = mirrored(placed(mitten, cuff, x=47, y=10 * sense * swing(phase), flip_y=sense < 0))
    return villain(colour, placed(arrow, y=24, flip_y=sense < 0) + mittens, phase)


def destroyer(phase):
    gape = 13 + 5 * swing(phase)
    teeth = path(f"M-24 {-gape:.1f}l6 9l6-9l6 9l6-9l6 9l6-9l6 9l6-9Z", PAPER)
    maw = rect(-28, -gape, 56, 2 * gape, INK, rx=9, **INKED) + ring(teeth, 2)
    fork = limb("M-49 30V-6M-55-18V-8H-43V-18M-49-18V-8", PAPER, 2)
    knife = path("M46 30V-24Q59-14 56 8H52V30Z", PAPER, **INKED)
    return villain("#6f8f58", placed(maw, y=24) + fork + knife, phase)


def prey():
    """A worried dumpling."""
    body = path("M-22 14C-26-6-10-12-8-21L-2-16L2-23L6-16L11-20C12-10 26-6 22 14Q0 27-22 14Z", "#e8dcc0")
    face = mirrored(circle(8, 3, 2.5, IRON), line([(5, -4), (12, -1)], IRON, 1.5))
    return body + face + ellipse(0, 11, 3, 3.5, IRON)


draw("O_EL_MALO_ARRIBA", partial(flinger, "#7a62b8", -1))
draw("O_EL_MALO_ABAJO", partial(flinger, "#4c7cb0", 1))
draw("O_EL_MALO_DESTRUCTOR", destroyer)
draw("O_PRESA", prey())
