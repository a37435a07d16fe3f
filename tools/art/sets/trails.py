"""The marks that forms drop behind them. The renderer fades and shrinks them as they drift away."""

from functools import partial

from cast import ANTI, BLACK, NORMAL, Coat
from marks import sparkle, streak
from palette import DANGER, EMBER, PAPER, WHITE
from studio import draw
from svg import circle, ellipse, path, pen, placed, polygon, rect, star, swing


def bead(coat, _phase):
    return circle(0, 0, 7, coat.main, **pen(coat.shade, 2))


def small_bead(coat, phase):
    return placed(bead(coat, phase), scale=0.65)


def twinkle(coat, phase):
    return placed(polygon(star(5, 9, 4.5), coat.main, **pen(coat.shade, 1.5)), y=4 * swing(phase),
                  turn=144 * phase)


def spark(coat, phase):
    return placed(sparkle(0, 0, 12, coat.shade), sparkle(0, 0, 7, coat.main), turn=180 * phase)


def silk(coat, _phase):
    return streak(-8, 0, 16, coat.main, 2.5) + path("M-3 -6L3 6M3 -6L-3 6", **pen(coat.shade, 2))


def hoop(coat, phase):
    return ellipse(0, 0, 4, 8 + 4 * phase, **pen(coat.main, 3))


def chip(coat, phase):
    return placed(rect(-5, -5, 10, 10, coat.main, rx=1.5, **pen(coat.shade, 2)), turn=180 * phase)


def puff(coat, phase):
    cloud = circle(-3, 2, 7, coat.shade) + circle(4, 1, 6, coat.shade) + circle(0, -2, 7, coat.main)
    return placed(cloud, circle(-1, -3, 3, PAPER), turn=360 * phase)


def glow(coat, _phase):
    return circle(0, 0, 13, coat.main, opacity=0.35) + circle(0, 0, 8.5, coat.main) + circle(0, 0, 4, WHITE)


TRAILS = {
    "O_ESTELA_BALL": (bead, NORMAL),
    "O_ESTELA_ANTIBALL": (bead, ANTI),
    "O_ESTELA_NEGRA": (bead, BLACK._replace(shade=WHITE)),
    # Gold and aqua forms share this one.
    "O_ESTELA_MINI": (small_bead, Coat(PAPER, "#b9b0cf")),
    "O_ESTELA_STAR": (twinkle, NORMAL),
    # Only the bomb's last, deadly stage drops this one.
    "O_ESTELA_BOMB": (spark, Coat(EMBER, DANGER)),
    "O_ESTELA_ARANA": (silk, NORMAL),
    "O_ESTELA_ANTIARANA": (silk, ANTI),
    "O_ESTELA_UFO": (hoop, NORMAL),
    "O_ESTELA_ANTIUFO": (hoop, ANTI),
    "O_ESTELA_GRAVITY": (chip, NORMAL),
    "O_ESTELA_ANTIGRAVITY": (chip, ANTI),
    "O_ESTELA_NAVE": (puff, NORMAL),
    "O_ESTELA_ANTINAVE": (puff, ANTI),
    "O_ESTELA_WAVE": (glow, NORMAL),
    "O_ESTELA_ANTIWAVE": (glow, ANTI),
}

for kind, (mark, coat) in TRAILS.items():
    draw(kind, partial(mark, coat))
