"""Pads, orbs, the coin and the potions. A pad and an orb that throw alike share a colour."""

from functools import partial

import cast
from marks import OUTLINE, arc, around, chevrons, cord, mirrored, sparkle, turning_arrow
from palette import GOLD, INK, LIGHT, MINT, PAPER, SHADE, VIOLET, WHITE
from studio import draw
from svg import circle, ellipse, path, pen, placed, polygon, radial, rect, star, swing


def in_a_row(count, shape):
    return "".join(placed(shape, x=12 * i - 6 * (count - 1)) for i in range(count))


LOZENGE = polygon([(0, -6.5), (4.5, 0), (0, 6.5), (-4.5, 0)], INK)
HOURGLASS = polygon([(-5, -6), (5, -6), (-5, 6), (5, 6)], WHITE, **pen(INK, 1.5))
ARROW = polygon([(0, -7), (5.5, 0), (2, 0), (2, 6), (-2, 6), (-2, 0), (-5.5, 0)], INK)

# The more lozenges, the harder the throw.
PADS = {
    "O_SALTO_CORTO": ("#ff8af0", in_a_row(1, LOZENGE)),
    "O_SALTO_NORMAL": ("#ffe83a", in_a_row(2, LOZENGE)),
    "O_SALTO_LARGO": (WHITE, in_a_row(3, LOZENGE)),
    "O_SALTO_GRAVEDAD": ("#2f9bff", in_a_row(2, HOURGLASS)),
    "O_SALTO_OBLIGATORIO_ARRIBA": (MINT, in_a_row(3, ARROW)),
    "O_SALTO_OBLIGATORIO_ABAJO": (VIOLET, placed(in_a_row(3, ARROW), flip_y=True)),
}


def pad(colour, phase):
    """A cushion between two clamps, the same either way up."""
    half = 9.75 + 0.75 * swing(phase)
    clamp = rect(22, -6, 6.5, 12, PAPER, rx=2.5, **pen(INK, 2.5))
    return mirrored(clamp) + rect(-23.5, -half, 47, 2 * half, colour, rx=8, **OUTLINE)


def throw_sign(count):
    return cord(chevrons(count, 10, 9.5), WHITE, 4)


SWAP_SIGN = cord("M-7 11V-11M-12 -5L-7 -11L-2 -5M7 -11V11M2 5L7 11L12 5", WHITE, 3.5)
HOLD_SIGN = cord("M-6 -9V9M6 -9V9", WHITE, 5)
UNTINTED = (LIGHT, SHADE)

# Those in greys get their colour from the rules.
ORBS = {
    "O_ORBE_ROSA": (UNTINTED, throw_sign(1)),
    "O_ORBE_AMARILLO": (UNTINTED, throw_sign(2)),
    "O_ORBE_BLANCO": ((WHITE, "#c9d2ea"), throw_sign(3)),
    "O_ORBE_MORADO": (UNTINTED, placed(throw_sign(2), flip_y=True)),
    "O_ORBE_AZUL": (UNTINTED, SWAP_SIGN),
    "O_ORBE_VERDE": (UNTINTED, turning_arrow(11, 20, 270, WHITE, 4)),
    "O_ORBE_ROJO": (("#c2406a", "#8f2a50"), HOLD_SIGN),
}


def orb(main, shade, phase):
    """Round all over, with round moons, so that nobody takes it for a hazard."""
    halo = radial(39, (0.55, main, 0.6), (1, main, 0))
    return (
        circle(0, 0, 39, halo)
        + around(3, circle(33, 0, 4.2, main, **pen(INK, 2)), turn=120 * phase)
        + circle(0, 0, 25, shade)
        + circle(-2, -2.5, 21.5, main)
        + circle(0, 0, 25, **OUTLINE)
    )


def spent_orb(phase):
    return circle(0, 0, 17, INK, opacity=0.45) + around(
        6, path(arc(20, 0, 32), **pen(SHADE, 2.5), opacity=0.6), turn=60 * phase
    )


def coin(phase):
    """It rocks rather than spins, so that it is never edge-on and hard to see."""
    width = 0.84 + 0.16 * swing(phase + 0.25)
    stamp = polygon([(x * width, y) for x, y in star(5, 12, 6)], PAPER, **pen(cast.NORMAL.shade, 1.5))
    return (
        ellipse(0, 0, 21 * width, 21, GOLD, **OUTLINE)
        + ellipse(0, 0, 15.5 * width, 15.5, cast.NORMAL.shade)
        + stamp
        + sparkle(15, -15, 5 + 3 * swing(phase))
    )


def potion(brew, bubble, label, phase):
    flask = "M-10 -32V-16A31 31 0 1 0 10 -16V-32Z"
    tide = round(6 * swing(phase), 1)
    bubbles = "".join(
        circle(x, 2 - 22 * rise, 3.5 * (1 - rise) + 0.5, bubble)
        for x, rise in ((-5, phase), (5, (phase + 0.5) % 1))
    )
    return (
        rect(-8, -46, 16, 13, "#c99a62", rx=3, **OUTLINE)
        + path(flask, cast.GLASS)
        + bubbles
        + path(f"M-24.5 2Q-12 {2 + tide:g} 0 2T24.5 2A27 27 0 1 1 -24.5 2Z", brew)
        + path(flask, **OUTLINE)
        + rect(-14, -36, 28, 7, PAPER, rx=3.5, **OUTLINE)
        + label
    )


for kind, (colour, sign) in PADS.items():
    draw(kind, partial(pad, colour), trim=sign)
for kind, (colours, sign) in ORBS.items():
    draw(kind, partial(orb, *colours), trim=sign)
draw("O_ORBE_NEGRO", spent_orb)
draw("O_VACIO_27", coin)
draw("O_POSION_NEGRA", partial(potion, cast.UMBRIK.shade, VIOLET, cast.face(cast.UMBRIK, 0, 19)))
draw("O_POSION_BLANCA", partial(potion, WHITE, SHADE, sparkle(0, 21, 12, SHADE)))
