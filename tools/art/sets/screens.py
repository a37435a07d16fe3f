"""What the screens around the levels show: the logo, buttons, the advert and the window's icon."""

import cast
import studio
from lettering import write
from marks import around
from motifs import cloud, glint, halo, mix, ring
from palette import AQUA, GOLD, INK, MINT, PAPER, VIOLET, WHITE
from svg import circle, group, line, linear, path, pen, placed, polar, rect, swing

NIGHT = "#241c52"
INDIGO = "#4b3bb0"

#: The logo's letters, 100 high, by where they begin. The ball stands in for the O.
LOGO_LETTERS = (
    (-268, "M0-50H82V-26L38 23H84V50H-2V26L42-23H0Z"),
    (-62, "M0-50H46C88-50 90 0 62 11L84 50H50L33 16H29V50H0ZM29-26V-6H42C55-6 55-26 42-26Z"),
    (23, "M0-50H31L46 10L61-50H92L63 50H29Z"),
    (124, "M0-50H68V-25H29V-12H60V12H29V25H68V50H0Z"),
    (203, "M0-50H30V23H68V50H0Z"),
)

BUTTONS = {
    "object288": "#159a6c",
    "object291": "#8c3f86",
    "object303": "#34509e",
    "object304": "#34509e",
    "object305": "#34509e",
    "O_BOTON_SALA": INDIGO,
}


def logo():
    def letters(fill, y=0, **style):
        shapes = (placed(path(data, fill, fill_rule="evenodd"), x=x) for x, data in LOGO_LETTERS)
        return group(*shapes, transform=f"translate(0 {y}) skewX(-9)", **style)

    face = linear((0, -50), (0, 50), (0, WHITE, 1), (0.5, PAPER, 1), (1, "#9fe9f7", 1))
    word = letters(INK, 22, **pen(INK, 20)) + letters(INK, 8, **pen(INK, 20))
    word += letters(INDIGO, 21, **pen(INDIGO, 7)) + letters("#7a5fe0", 15, **pen("#7a5fe0", 7))
    word += letters(INK, 6, **pen(INK, 11)) + letters(face, 6)
    dashes = ((-252, -150, VIOLET), (-132, 120, AQUA), (138, 196, MINT), (214, 232, GOLD))
    track = "".join(line([(start, 91), (end, 91)], colour, 7) for start, end, colour in dashes)
    hero = placed(
        circle(0, 3, 29, INK), cast.figure(cast.ball, cast.NORMAL), x=-124, y=6, turn=-10, scale=2.1
    )
    glints = glint(15, GOLD, -52, -78) + glint(8, WHITE, -188, -76) + glint(11, AQUA, 272, -44)
    return placed(word + hero + glints + track, y=-4)


def loading(phase):
    end = 26 + 366 * min(1, phase * 30 / 29)
    light = linear((-196, 0), (196, 0), (0, VIOLET, 1), (0.55, AQUA, 1), (1, MINT, 1))
    bar = rect(-204, 12, 408, 28, INK, rx=14, **pen("#7a6ad0", 3)) + rect(-197, 18, end + 2, 16, light, rx=8)
    hop = 18 * abs(swing(phase * 1.5))
    return bar + placed(cast.figure(cast.ball, cast.NORMAL, phase * 3, mini=True), x=end - 208, y=-7 - hop)


def emblem(phase):
    rim = placed(around(12, circle(0, -64, 3.2, AQUA)), turn=30 * phase)
    initial = placed(path(LOGO_LETTERS[0][1], GOLD, **pen(INK, 6)), x=-41)
    seal = circle(0, 0, 75, NIGHT, **pen(INK, 4)) + circle(0, 0, 54, INDIGO, **pen(VIOLET, 3))
    shine = glint(10 + 4 * swing(phase), WHITE, 31, -31)
    return seal + rim + placed(group(initial, transform="skewX(-9)"), scale=0.64) + shine


def emblem_arriving(phase):
    grown = 1 - (1 - phase) ** 3
    ripple = ring(30 + 47 * grown, AQUA, 4, opacity=1 - phase)
    return ripple + placed(emblem(0), scale=0.1 + 0.9 * grown, turn=-160 * (1 - grown))


def button(colour):
    base = rect(-118, -28, 236, 56, mix(colour, INK, 0.5), rx=17)
    face = rect(-116, -26, 232, 47, colour, rx=15, **pen(mix(colour, WHITE, 0.3), 3))
    return base + face + rect(-118.5, -28.5, 237, 57, rx=17, **pen(INK, 3))


def panel():
    return rect(-118, -58, 236, 116, INK, rx=20, fill_opacity=0.78, **pen("#8f7fe0", 2), stroke_opacity=0.6)


def headline(text, height, colour, x, y):
    return (
        write(text, height, INK, x, y + 4, 5)
        + write(text, height, INK, x, y, 5)
        + write(text, height, colour, x, y)
    )


def parade():
    """Some of the forms, in one leap across the advert."""
    coats = (cast.NORMAL, cast.UMBRIK, cast.ANTI)
    families = (cast.robot, cast.bomb, cast.ufo, cast.ship, cast.starlet, cast.gravity_ball, cast.spider)
    shapes = "".join(circle(x, 104 + x * x / 2300, 4, WHITE, opacity=0.6) for x in range(-480, 481, 20))
    for i, family in enumerate(families):
        x = 160 * i - 480
        shapes += placed(cast.figure(family, coats[i % 3]), x=x, y=104 + x * x / 2300, scale=1.65)
    return rect(-640, 250, 1280, 110, NIGHT) + rect(-640, 248, 1280, 10, MINT) + shapes


def advert():
    shapes = rect(-640, -360, 1280, 720, linear((0, -360), (0, 250), (0, "#4030b0", 1), (1, "#35a8e0", 1)))
    shapes += halo(350, WHITE, 0.3)
    for x, y, size in ((-480, 250, 1.5), (-150, 262, 1.2), (170, 262, 1.4), (500, 250, 1.3), (520, 60, 1)):
        shapes += placed(cloud(WHITE, opacity=0.2), x=x, y=y, scale=size)
    for i in (0, 1, 2, 3, 10, 11, 12, 13):
        x, y = polar(1, 160 + 17 * i)
        shapes += glint(
            9 + 5 * (i % 3), (GOLD, WHITE, MINT, AQUA)[i % 4], x * (590 - i % 2 * 70), y * 270 - 70
        )
    shapes += placed(logo(), y=-200, scale=1.35) + headline("ONE BUTTON. 47 FORMS.", 40, WHITE, 0, -18)
    return shapes + parade() + write("JUST ONE MORE TRY!", 34, GOLD, y=308)


def icon():
    tile = rect(
        -61, -61, 122, 122, linear((0, -61), (0, 61), (0, "#6a4fe0", 1), (1, NIGHT, 1)), rx=28, **pen(INK, 4)
    )
    dashes = "".join(line([(x, y), (-10, y - 8)], AQUA, 6) for x, y in ((-46, -6), (-51, 12), (-42, 29)))
    return tile + dashes + placed(cast.figure(cast.ball, cast.NORMAL), x=9, y=-2, scale=1.55, turn=-12)


studio.draw("object289", logo())
studio.draw("S_CARGANDO_ANIMACION", loading)
studio.draw("O_EMBLEMA", emblem)
studio.draw("object287", emblem_arriving)
studio.draw("O_VACIO_30", panel())
for kind, face_colour in BUTTONS.items():
    studio.draw(kind, button(face_colour))
studio.add("screens/advert.svg", 1280, 720, [("image-0", advert(), True)])
studio.add("screens/icon.svg", 128, 128, [("image-0", icon(), True)])
