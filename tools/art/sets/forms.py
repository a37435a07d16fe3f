"""The player's forms, their bullets, and what the player taps."""

from functools import partial

import cast
from cast import ANTI, BLACK, NORMAL, UMBRIK, figure
from marks import OUTLINE, arc, around, chevrons, cord, streak
from palette import AQUA, DANGER, EMBER, GOLD, INK, MINT, PAPER, VIOLET, WHITE
from studio import draw
from svg import circle, ellipse, path, pen, placed, polygon, swing

# Coat, mini, upside down.
VARIANTS = {
    "plain": (NORMAL, False, False),
    "anti": (ANTI, False, True),
    "mini": (NORMAL, True, False),
    "mini_anti": (ANTI, True, True),
    "umbrik": (UMBRIK, False, False),
    "umbrik_anti": (UMBRIK, False, True),
    "black": (BLACK, False, False),
    "black_anti": (BLACK, False, True),
    "black_mini": (BLACK, True, False),
    "black_mini_anti": (BLACK, True, True),
}

FAMILIES = {
    cast.ball: dict(
        plain="O_BALL", anti="O_ANTIBALL", mini="O_MINI_BALL", mini_anti="O_MINI_ANTIBALL",
        umbrik="O_UMBRIK_BALL", black="O_NEGRO_BALL", black_anti="O_NEGRO_ANTIBALL",
        black_mini="O_NEGRO_MINI_BALL", black_mini_anti="O_NEGRO_MINI_ANTIBALL",
    ),
    cast.gravity_ball: dict(
        plain="O_BALL_GRAVITY", anti="O_ANTIBALL_GRAVITY",
        mini="O_MINI_BALL_GRAVIT", mini_anti="O_MINI_ANTIBALL_GRAVITY",
        umbrik="O_UMBRIK_BALL_GRAVITY", umbrik_anti="O_UMBRIK_ANTIBALL_GRAVITY",
        black="O_NEGRO_BALL_GRAVITY", black_anti="O_NEGRO_ANTIBALL_GRAVITY",
    ),
    cast.robot: dict(
        plain="O_ROBOT", anti="O_ANTIROBOT", mini="O_MINI_ROBOT", mini_anti="O_MINI_ANTI_ROBOT",
        umbrik="O_UMBRIK_ROBOT",
    ),
    cast.flying_robot: dict(
        plain="O_ROBOT_VUELA", anti="O_ANTIROBOT_VUELA", mini="O_MINI_ROBOT_VUELA",
        mini_anti="O_MINI_ANTI_ROBOT_VUELA", umbrik="O_UMBRIK_ROBOT_VUELA",
    ),
    cast.ufo: dict(plain="O_UFO", anti="O_ANTIUFO", mini="O_MINI_UFO", mini_anti="O_MINI_ANTIUFO"),
    cast.ship: dict(
        plain="O_NAVE", anti="O_ANTINAVE", mini="O_MINI_NAVE", mini_anti="O_MINI_ANTINAVE",
        umbrik="O_UMBRIK_NAVE",
    ),
    cast.spider: dict(plain="O_ARA_A", anti="O_ANTIARA_A"),
    cast.bomb: dict(plain="O_BOMB"),
    cast.teleport: dict(plain="TELEP"),
    cast.starlet: dict(plain="O_STAR"),
    cast.eyes: dict(plain="O_EYES"),
}

# Heading in degrees clockwise, scale.
WAVES = {
    "O_WAVE": (0, 0.86),
    "O_ANTIWAVE": (0, 0.86),
    "S_WAVE_ARRIBA_01": (-40, 0.86),
    "S_WAVE_ABAJO_01": (40, 0.86),
    "O_MINI_WAVE": (0, 0.6),
    "O_MINI_ANTIWAVE": (0, 0.6),
    "S_MINI_WAVE_ARRIBA_01": (-55, 0.6),
    "S_MINI_WAVE_ABAJO_01": (55, 0.6),
}

# The stretch of the whole charge that a stage covers, its gauge's colour, its mouth.
CHARGES = {
    "O_BOMB_01": (0, 0.25, MINT, cast.SMILE),
    "O_BOMB_02": (0.25, 0.5, WHITE, cast.WORRY),
    "O_BOMB_03": (0.5, 1, DANGER, cast.GASP),
}


CHARGING_SCALE = 0.92


def charging_bomb(start, end, colour, mouth, phase):
    """The gauge fills at one pace through all three stages, and is full when the bomb goes off."""
    charge = start + (end - start) * phase
    flash = charge >= 0.75 and round(12 * phase) % 2
    coat = NORMAL._replace(main=WHITE, shade=EMBER) if flash else NORMAL
    shapes = (
        cord(arc(33, 150, 390), cast.STEEL, 5, edge=2)
        + path(arc(33, 150, 160 + 240 * charge), **pen(colour, 5))
        + placed(cast.bomb(coat, phase, mouth), turn=10 * charge * swing(3 * phase))
    )
    return placed(cast.standing_out(shapes, CHARGING_SCALE), scale=CHARGING_SCALE)


def teleport_mark(phase):
    dashes = {"stroke_dasharray": "6 7.2", "stroke_dashoffset": 13.2 * phase}
    return (
        polygon(cast.CRYSTAL, GOLD, fill_opacity=0.18, stroke_opacity=0.35, **pen(INK, 5))
        + polygon(cast.CRYSTAL, stroke_opacity=0.8, **pen(GOLD, 2.5), **dashes)
    )


def bullet(colour):
    return (
        path("M10 -9A9 9 0 0 1 10 9Q0 9 -16 6L-8 3L-20 0L-8 -3L-16 -6Q0 -9 10 -9Z", colour, **OUTLINE)
        + ellipse(10, 0, 5.5, 4.5, WHITE)
    )


def eyes_button(turn):
    return (
        circle(0, 0, 64, INK, fill_opacity=0.45, stroke_opacity=0.6, **pen(INK, 9))
        + circle(0, 0, 64, **pen(PAPER, 4))
        + placed(polygon([(0, -38), (34, 2), (14, 2), (14, 34), (-14, 34), (-14, 2), (-34, 2)], GOLD,
                         **pen(INK, 4)), turn=turn)
    )


FINGER = path(
    "M-6 22V0A6 6 0 0 1 6 0V13Q26 13 25 26Q25 36 20 42H-1L-17 24Q-14 16 -6 24Z", WHITE, **OUTLINE
)


def tap_target(colour, hint, phase):
    """Its ring wears EMBER, because a target that gets away ends the run."""
    return (
        around(4, cord(arc(62, -28, 28), EMBER, 6, edge=3), turn=90 * phase)
        + circle(0, 0, 50, colour, **OUTLINE)
        + circle(0, 0, 44, **pen(WHITE, 2), opacity=0.6)
        + hint(phase)
    )


def tapping(phase):
    ripple = circle(0, -10, 10 + 20 * phase, **pen(INK, 4), opacity=1 - phase)
    return ripple + placed(FINGER, y=-8 + 3 * swing(phase - 0.25))


def swiping(phase):
    arrow = path(chevrons(1, 8, 0), **pen(INK, 4))
    return (
        streak(-30, -18, 60, INK, 4)
        + placed(arrow, x=29, y=-18, turn=90)
        + placed(arrow, x=-29, y=-18, turn=-90)
        + placed(FINGER, x=-2 + 12 * swing(phase), y=-14)
    )


for family, kinds in FAMILIES.items():
    for variant, kind in kinds.items():
        coat, mini, flipped = VARIANTS[variant]
        draw(kind, partial(figure, family, coat, mini=mini, flipped=flipped, edged=True))

for name, (heading, scale) in WAVES.items():
    pose = partial(placed, turn=heading, scale=scale)
    body = cast.standing_out(cast.wave_body(cast.UNTINTED._replace(edge=3 / scale)), scale)
    draw(name, pose(body), trim=pose(cast.WAVE_EYE))

for name, look in {"S_EYES_NORMAL_01": 0, "S_EYES_ARRIBA_01": -1, "S_EYES_ABAJO_01": 1}.items():
    draw(name, partial(figure, partial(cast.eyes, look=look), NORMAL, edged=True))

for kind, stage in CHARGES.items():
    draw(kind, partial(charging_bomb, *stage))

draw("TELEP_INVISIBLE", teleport_mark)
draw("O_BALA_UMBRIK_", bullet(VIOLET))
draw("O_BALA_PERDIDA", bullet(cast.STEEL))
draw("O_EYES_TOUCH_ARRIBA", eyes_button(0))
draw("O_EYES_TOUCH_ABAJO", eyes_button(180))
draw("O_BOLAS_APRETAR", partial(tap_target, MINT, tapping))
draw("O_V_25", partial(tap_target, AQUA, swiping))
draw("object292", partial(cast.ufo, NORMAL))
draw("object300", partial(cast.ufo, ANTI))
