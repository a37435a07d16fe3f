"""The player's forms as characters. Each is drawn full size, upright and facing right, from a coat
and the animation's phase; `figure` makes the mini and anti forms out of that."""

from typing import NamedTuple

from marks import arc, around, cord, mirrored, sparkle
from palette import AQUA, GOLD, INK, LIGHT, MINT, PAPER, SHADE, VIOLET, WHITE
from svg import (
    circle, ellipse, line, number, path, pen, placed, polar, polygon, rect, silhouette, star, swing,
)

MINI_SCALE = 0.64
# In play a form is drawn a little smaller, to leave its picture room for the edge that makes it stand
# out. The edge, in pixels on the screen, is a dark line that holds on pale backdrops and then a light
# halo that holds on dark ones; it is smooth all round, unlike the teeth of what kills.
EDGED_SCALE = 0.9
EDGED_MINI_SCALE = 0.58
LINE = 1.5
HALO = 2
STEEL = "#5b5680"
GLASS = "#e4f8ff"


class Coat(NamedTuple):
    main: str
    shade: str
    rim: str = INK
    masked: bool = False
    edge: float = 3

    @property
    def outline(self):
        return pen(self.rim, self.edge)

    def limb(self, outline, width):
        return cord(outline, self.main, width, self.rim, self.edge * 0.75)


NORMAL = Coat(GOLD, "#e3a21a")
ANTI = Coat(AQUA, "#1aa6cc")
UMBRIK = Coat(VIOLET, "#8250dc", masked=True)
BLACK = Coat("#2a2444", STEEL, rim=WHITE)
UNTINTED = Coat(LIGHT, SHADE)


def standing_out(shapes, scale=1):
    """The shapes inside the edge of a form, for a figure that will be shrunk by `scale`."""
    return silhouette(shapes, WHITE, (LINE + HALO) / scale) + silhouette(shapes, INK, LINE / scale) + shapes


def figure(family, coat, phase=0, mini=False, flipped=False, edged=False):
    """A mini form is given a heavier pen, so that its outline survives the shrinking. An `edged` one is
    drawn as in play."""
    if mini:
        coat = coat._replace(edge=4)
    shapes = family(coat, phase)
    if not edged:
        return placed(shapes, scale=MINI_SCALE if mini else 1, flip_y=flipped)
    scale = EDGED_MINI_SCALE if mini else EDGED_SCALE
    return placed(standing_out(shapes, scale), scale=scale, flip_y=flipped)


def eye(x, y, size=1, gaze=(1.6, 0)):
    return placed(
        ellipse(0, 0, 5.6, 7, WHITE, **pen(INK, min(1.8, 3 / size))),
        ellipse(*gaze, 3, 3.9, INK),
        circle(gaze[0] + 1, gaze[1] - 1.6, 1.1, WHITE),
        x=x, y=y, scale=size,
    )


SMILE = "M-4 10Q1 15 6 10"
WORRY = "M-4 13Q-1.5 10 1 12T6 11"
GASP = "M-2 12a3 3.5 0 1 0 6 0a3 3.5 0 1 0 -6 0"


def face(coat, x, y, size=1, mouth=SMILE):
    """UMBRIK forms wear a bandit's mask."""
    if coat.masked:
        eyes = path("M-18 -9Q-9 -9 0 -5Q9 -9 18 -9Q18 7 8 7Q3 7 0 4Q-3 7 -8 7Q-18 7 -18 -9Z", INK) + mirrored(
            path("M3 -1L14 -5Q13 3.5 8 3.5Q4 3.5 3 -1Z", MINT)
        )
    else:
        eyes = eye(-6.5, -1) + eye(6.5, -1)
    return placed(eyes, path(mouth, **pen(coat.rim, 2.4)), x=x, y=y, scale=size)


def exhaust(phase):
    """A cool flame that points left from the origin: warm ones belong to what kills."""

    def tongue(half, reach):
        bend, tip = number(-reach / 2), number(-reach)
        return f"M0 {-half}Q{bend} {-half} {tip} 0Q{bend} {half} 0 {half}Z"

    length = 12 + 2.5 * swing(2 * phase)
    return path(tongue(6, length), MINT, **pen(INK, 2)) + path(tongue(3, length * 0.6), WHITE)


def ball(coat, phase):
    """Its spots roll while its face looks ahead."""
    spot = ellipse(20.5, 0, 3.2, 5.5, coat.shade)
    return (
        circle(0, 0, 26, coat.main, **coat.outline)
        + around(5, spot, turn=144 * phase)
        + face(coat, 4, -2, 1.08)
    )


def gravity_ball(coat, phase):
    teeth = ((21, -20), (26, -11), (26, 11), (21, 20))
    cog = [polar(radius, 60 * tooth + angle) for tooth in range(6) for radius, angle in teeth]
    return (
        placed(polygon(cog, coat.shade, **coat.outline), turn=120 * phase)
        + circle(0, 0, 18, coat.main, **pen(coat.rim, coat.edge * 0.6))
        + face(coat, 1.5, -2, 0.88)
    )


def _robot_body(coat, phase):
    tip = -9 + 1.5 * swing(phase)
    return (
        line([(-5, -19), (tip, -25)], INK, 2.5)
        + circle(tip, -25, 2.8, MINT, **pen(INK, 1.8))
        + rect(-26, -10, 8, 14, coat.shade, rx=3, **coat.outline)
        + rect(-21, -19, 46, 34, coat.main, rx=7, **coat.outline)
        + rect(-14, -14, 35, 24.5, PAPER, rx=5)
        + face(coat, 4, -4, 0.86)
    )


def robot(coat, phase):
    def leg(hip, step):
        x, y = hip + 7 * swing(step), 19 - 3.5 * max(0, -swing(step + 0.25))
        return cord(f"M{hip} 13L{number(x)} {number(y + 2)}", PAPER, 2.5, edge=2) + rect(
            x - 6, y, 15, 7, coat.shade, rx=3.5, **coat.outline
        )

    return leg(-8, phase) + leg(9, phase + 0.5) + _robot_body(coat, phase)


def flying_robot(coat, phase):
    def jet(x):
        return placed(exhaust(phase), x=x, y=18, turn=-90, scale=0.74) + rect(
            x - 6.5, 12, 13, 7, coat.shade, rx=2, **coat.outline
        )

    return jet(-9) + jet(12) + _robot_body(coat, phase)


def ufo(coat, phase):
    lamps = "".join(
        circle(x, 10 - abs(x) / 12, 2.8, WHITE if (i + int(4 * phase)) % 2 else coat.shade)
        for i, x in enumerate((-22, -11, 0, 11, 22))
    )
    return (
        rect(-13, 11, 26, 8.5, STEEL, rx=4, **coat.outline)
        + path("M-20 3V-5A20 19 0 0 1 20 -5V3Z", GLASS, **coat.outline)
        + placed(
            path("M-14 6V-6A14 13 0 0 1 14 -6V6Z", coat.main), face(coat, 1.5, -9, 0.72), y=swing(phase)
        )
        + path("M-33 8Q-26 1 -16 1H16Q26 1 33 8Q24 16 0 16Q-24 16 -33 8Z", coat.main, **coat.outline)
        + lamps
    )


def ship(coat, phase):
    """A plump rocket fish."""
    hull = "M-23 -7Q-10 -19 6 -19Q26 -18 34 2Q26 19 4 19Q-12 19 -23 9Z"
    return (
        placed(exhaust(phase), x=-22, y=1)
        + path("M-2 -15Q-10 -27 -24 -25Q-19 -18 -19 -6Z", coat.shade, **coat.outline)
        + path(hull, coat.main)
        + path("M-20 11Q8 12 33 4Q25 19 4 19Q-10 19 -20 11Z", PAPER)
        + path(hull, **coat.outline)
        + placed(
            path("M0 -3Q-6 -4 -13 2Q-7 9 1 4Z", coat.shade, **pen(INK, 2)), x=-5, y=4, turn=14 * swing(phase)
        )
        + face(coat, 12, -5, 0.86)
    )


def bomb(coat, phase, mouth=SMILE):
    return (
        cord("M-10 -16Q-13 -24 -20 -21", PAPER, 2, edge=1.8)
        + sparkle(-22, -21, 5.5 + 1.2 * swing(2 * phase), **pen(INK, 1.5))
        + placed(rect(-7, -27, 14, 9, STEEL, rx=2, **coat.outline), y=4, turn=-24)
        + circle(0, 4, 22, coat.main, **coat.outline)
        + placed(path(arc(17, 75, 175), **pen(coat.shade, 4.5)), y=4)
        + face(coat, 4, 1, 0.95, mouth)
    )


def spider(coat, phase):
    def legs(step):
        outer, inner = 2 * swing(step), -3 * swing(step)
        return coat.limb(
            f"M12 -2Q27 -8 {number(24 + outer)} {number(23 - max(0, outer) * 2)}"
            f"M7 6Q17 10 {number(12 + inner)} {number(23 - max(0, inner))}",
            2.6,
        )

    tuft = polygon([(-8, -17), (-7, -25), (-2, -21), (2, -26), (5, -20), (9, -23), (9, -16)], coat.shade,
                   **pen(INK, 2.5))
    return (
        legs(phase)
        + placed(legs(phase + 0.25), flip_x=True)
        + placed(
            tuft,
            ellipse(0, -4, 20, 17, coat.main, **coat.outline),
            face(coat, 2, -5, 0.9),
            circle(-13, -10, 1.8, INK),
            y=swing(2 * phase),
        )
    )


CRYSTAL = [(0, -27), (23, -13), (23, 13), (0, 27), (-23, 13), (-23, -13)]


def teleport(coat, phase):
    return (
        polygon(CRYSTAL, coat.main)
        + polygon([(0, -27), (23, -13), (0, -18), (-23, -13)], PAPER)
        + polygon([(0, 27), (23, 13), (0, 18), (-23, 13)], coat.shade)
        + polygon(CRYSTAL, **coat.outline)
        + face(coat, 2, -2)
        + sparkle(22, -21, 4.5 + 2 * swing(phase), **pen(INK, 1.2))
        + sparkle(-22, 21, 4.5 - 2 * swing(phase), **pen(INK, 1.2))
    )


def starlet(coat, phase):
    points = star(5, 25, 15)
    return placed(
        polygon(points, INK, **pen(INK, 4 + 2 * coat.edge - 1)),
        polygon(points, coat.main, **pen(coat.main, 3.5)),
        face(coat, 1, -2, 0.82),
        y=1.5, turn=7 * swing(phase),
    )


def eyes(coat, phase, look=0):
    """An owl that is nearly all eyes. They look where it goes: -1 is up, 1 is down."""
    gaze = (0, 2.6 * look) if look else (1.3 + 0.5 * swing(phase), 0)
    body = "M-25 -26L-12 -20Q0 -24 12 -20L25 -26Q27 -10 26 4Q25 26 0 26Q-25 26 -26 4Q-27 -10 -25 -26Z"
    return (
        path(body, coat.main, **coat.outline)
        + placed(
            eye(-11, -3, 1.9, gaze),
            eye(11, -3, 1.9, gaze),
            polygon([(-4.5, 11), (4.5, 11), (0, 18)], coat.shade, **pen(INK, 2)),
            y=3 * look,
        )
    )


def wave_body(coat):
    """A one-eyed ray, the same from above and below, because wave and anti wave share their sprites."""
    outline = "M23 0Q14 -14 -15 -18Q-9 -10 -11 -4L-22 0L-11 4Q-9 10 -15 18Q14 14 23 0Z"
    return (
        path(outline, coat.main)
        + path("M-15 -18Q-2 -10 -3 0Q-2 10 -15 18Q-9 10 -11 4L-22 0L-11 -4Q-9 -10 -15 -18Z", coat.shade)
        + path(outline, **coat.outline)
    )


WAVE_EYE = eye(6.5, 0, 0.95)


def wave(coat, _phase):
    return wave_body(coat) + WAVE_EYE
