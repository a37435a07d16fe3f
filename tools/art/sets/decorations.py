"""Signs, ornaments and the four families of decorations.

Only the signs have an outline. The rest is muted and mostly round, so that nobody tries to land on it or
to avoid it. A family's figures are drawn standing on the origin.
"""

from typing import NamedTuple

import studio
from marks import around, mirrored
from motifs import (
    blossom,
    bow,
    cloud,
    crescent,
    crystals,
    fir,
    gear,
    glint,
    halo,
    leaf,
    mix,
    ring,
    round_tree,
)
from palette import DEEP, INK, LIGHT, PAPER, SHADE, WHITE
from svg import circle, ellipse, group, line, path, pen, placed, polar, polygon, rect, star, swing


class Tones(NamedTuple):
    dark: str
    body: str
    lit: str
    accent: str


CAVERN = Tones("#38336b", "#524b92", "#7168b8", "#86d2dc")
METAL = Tones("#3d4a63", "#5b6c8a", "#8194b2", "#b5d8d2")
ARCANE = Tones("#4a3470", "#71509e", "#9a78c4", "#8fdcc8")
PLANT = Tones("#2b5c50", "#3d8564", "#62ab7a", "#e6b3d4")
MIST = Tones("#a9b8d9", "#c9d5ec", "#e8eefa", WHITE)
TINTED = Tones("#6f6f6f", DEEP, SHADE, LIGHT)


def stem(data, colour, width):
    return path(data, **pen(colour, width))


def stand(half, fill):
    return path(f"M-{half} 0Q-{half - 4}-12 0-13Q{half - 4}-12 {half} 0Z", fill)


def several(figure, *places):
    """Copies of a figure at (x, y, scale)."""
    return "".join(placed(figure, x=x, y=y, scale=scale) for x, y, scale in places)


# Cavern


def toadstool(t):
    cap = path("M-42-58Q-38-100 4-102Q44-98 46-58Q2-46-42-58Z", t.body)
    spots = "".join(
        circle(*spot, t.accent, opacity=0.7) for spot in ((-18, -74, 6), (8, -87, 5), (24, -69, 7))
    )
    return path("M-12 0Q-2-30-7-60H11Q8-26 13 0Z", t.lit) + ellipse(2, -57, 42, 8, t.dark) + cap + spots


def glowcaps(t):
    return halo(28, t.accent, 0.25, y=-29) + several(toadstool(t), (-7, 0, 0.46), (16, 0, 0.27))


def crystal_cluster(t):
    return placed(crystals(t.lit, t.body), y=-6, scale=0.98) + stand(42, t.dark)


def toadstools(t):
    return several(toadstool(t), (-10, 0, 1.05), (37, 0, 0.46))


def tall_toadstools(t):
    stalks = stem("M-6-5Q-22-90 4-176M10-5Q34-50 26-104M-16-5Q-34-30-32-62", t.lit, 9)
    cap = path("M-34 0Q-32-52 0-54Q32-52 34 0Q0 12-34 0Z", t.body)
    cap += "".join(
        circle(*spot, t.accent, opacity=0.7) for spot in ((-14, -16, 5), (4, -36, 4), (17, -12, 6))
    )
    return stalks + several(cap, (4, -176, 1.1), (26, -104, 0.8), (-32, -62, 0.6)) + stand(36, t.dark)


def boulder(t):
    body = path("M-48 0Q-56-40-24-62Q6-80 34-54Q56-34 48 0Z", t.body)
    return (
        body
        + path("M-40-28Q-34-52-8-62Q10-66 22-56Q-18-54-40-28Z", t.lit)
        + stem("M22-38L12-24L20-10", t.dark, 3)
    )


def boulders(t):
    gems = placed(crystals(t.lit, t.body), x=34, y=-16, scale=0.85, turn=10)
    return gems + several(boulder(t), (-34, 0, 1.1), (52, 0, 0.7), (-96, 0, 0.4), (100, 0, 0.32))


def pebbles(t):
    return several(boulder(t), (-7, 0, 0.42), (17, 0, 0.23))


def cobweb(t):
    """Hangs in its box's upper left corner."""
    turns = (2, 24, 45, 66, 88)
    threads = "".join(line([(0, 0), polar(112, turn)], t.lit, 2) for turn in turns)
    for radius in (30, 54, 78, 100):
        sag = [polar(radius * (0.88 if i % 2 else 1), 2 + 10.75 * i) for i in range(9)]
        threads += line(sag, t.lit, 1.5)
    return placed(threads, x=-58, y=-118)


def ammonites(t):
    whorl = [polar(4 + 1.05 * i, 20 * i + 130) for i in range(35)]
    ridges = around(14, line([(0, -33), (0, -43)], t.dark, 2))
    shell = placed(circle(0, 0, 46, t.body), ridges, line(whorl, t.lit, 4), y=-50)
    return several(shell, (-10, 0, 1.1), (68, 0, 0.62), (-84, 0, 0.45)) + stand(116, t.dark)


def lantern_post(t):
    post = stem("M-26-6V-190Q-26-228 2-228Q22-228 22-204V-192", t.body, 7) + placed(stand(22, t.dark), x=-26)
    cage = rect(-13, -18, 26, 36, t.accent, rx=9, opacity=0.75) + path(
        "M-17-14Q0-36 17-14ZM-13 15H13L8 23H-8Z", t.body
    )
    return post + placed(halo(38, t.accent, 0.4), cage, x=22, y=-170)


def bare_tree(t):
    boughs = stem(
        "M0-44Q-30-54-36-86M-28-66Q-46-64-52-74M2-60Q26-68 32-102M24-78Q44-76 50-90M0-60Q-10-86-4-112",
        t.lit,
        5,
    )
    return boughs + path("M-18 0Q-4-20-5-64H5Q4-20 18 0Z", t.lit)


# Machinery


def dial(t, radius):
    ticks = "".join(
        placed(line([(0, -0.62 * radius), (0, -0.5 * radius)], t.lit, 2), turn=turn)
        for turn in range(-120, 121, 40)
    )
    needle = line([(0, 0), polar(radius * 0.55, -50)], t.accent, 3)
    return circle(0, 0, radius, t.lit) + circle(0, 0, radius * 0.8, t.dark) + ticks + needle


def gauge(t):
    return rect(-4, -20, 8, 20, t.body) + stand(16, t.body) + placed(dial(t, 19), y=-37)


def clockwork(t):
    mount = path("M-44 0L-22-62H-10L12 0H0L-16-46L-32 0Z", t.dark) + line([(34, -4), (34, -34)], t.dark, 8)
    return mount + placed(gear(41, t.body), x=-16, y=-66) + placed(gear(23, t.lit, 7), x=34, y=-34)


def valve(t):
    pipe = stem("M-40-9V-28Q-40-48-20-48H20Q40-48 40-28V-9", t.body, 18) + mirrored(
        rect(25, -10, 30, 10, t.lit, rx=3)
    )
    wheel = ring(22, t.lit, 6) + around(3, line([(0, 0), (0, -21)], t.lit, 4)) + circle(0, 0, 6, t.accent)
    return pipe + rect(-5, -84, 10, 30, t.dark) + rect(-13, -61, 26, 26, t.dark, rx=5) + placed(wheel, y=-90)


def radio_mast(t):
    lattice = line([((-1) ** i * (30 - 3.6 * i), -4 - 24 * i) for i in range(8)], t.dark, 4)
    waves = mirrored(bow(22, -35, 35, t.accent, 3, opacity=0.6) + bow(36, -35, 35, t.accent, 3, opacity=0.3))
    return (
        lattice
        + mirrored(line([(31, -3), (2, -196)], t.body, 6))
        + placed(circle(0, 0, 9, t.lit), waves, y=-204)
    )


def pipework(t):
    back = stem("M-62-6V-74Q-62-94-42-94H20Q40-94 40-74V-6", t.dark, 12)
    front = stem("M-102-9V-30Q-102-52-80-52H-20Q0-52 6-40T32-28H82Q102-28 102-9", t.body, 18)
    collars = "".join(rect(x, y, 9, 26, t.lit, rx=3) for x, y in ((-76, -65), (-34, -65), (62, -41)))
    return back + front + collars + placed(dial(t, 18), x=-10, y=-96)


def lever(t):
    return (
        line([(0, -8), (14, -42)], t.lit, 5)
        + circle(15, -45, 7, t.lit)
        + path("M-22 0A22 20 0 0 1 22 0Z", t.body)
        + circle(0, -8, 4, t.dark)
    )


def dish(t):
    bowl = (
        path("M-44 0Q0 52 44 0Z", t.body) + ellipse(0, 0, 44, 8, t.lit) + line([(0, 0), (0, -30)], t.body, 4)
    )
    return path("M-26 0L-8-56H4L18 0Z", t.dark) + placed(
        bowl, circle(0, -32, 5, t.accent), x=4, y=-72, turn=32
    )


def airship(t):
    fins = path("M-70-70L-100-104H-114L-104-70L-114-36H-100Z", t.dark)
    hull = ellipse(4, -72, 104, 38, t.body) + path("M-86-84Q0-128 94-84Q0-104-86-84Z", t.lit)
    cabin = rect(-24, -36, 64, 26, t.dark, rx=12) + "".join(circle(x, -21, 4, t.accent) for x in (-8, 8, 24))
    return fins + cabin + hull + stem("M-98-72Q4-44 106-72", t.dark, 2)


def turbine(t):
    blades = around(3, leaf(58, 18, t.lit), 15) + circle(0, 0, 8, t.dark)
    return path("M-11 0L-4-178H4L11 0Z", t.body) + stand(26, t.dark) + placed(blades, y=-178)


def boiler(t):
    flue = stem("M20-70V-92Q20-104 34-104", t.dark, 12) + circle(50, -110, 7, t.lit, opacity=0.4)
    tank = mirrored(line([(22, -24), (32, -4)], t.dark, 8)) + circle(0, -50, 38, t.body)
    return flue + tank + placed(around(10, circle(0, -30, 2.4, t.lit)), dial(t, 19), y=-50)


# Alchemy


def candles(t):
    candle = (
        rect(-6, -32, 12, 32, t.lit, rx=4)
        + halo(13, t.accent, 0.4, y=-42)
        + placed(leaf(16, 9, t.accent), y=-33)
    )
    return several(candle, (0, 0, 1.05), (-16, 0, 0.66), (16, 0, 0.8))


def cauldron(t):
    pot = mirrored(line([(24, -20), (32, -4)], t.dark, 8)) + path("M-36-66Q-62-10 0-8Q62-10 36-66Z", t.body)
    bubbles = "".join(
        circle(*bubble, t.accent, opacity=0.5) for bubble in ((-12, -82, 8), (12, -96, 6), (-3, -111, 4))
    )
    return (
        pot
        + ellipse(0, -66, 42, 10, t.lit)
        + ellipse(0, -67, 33, 5, t.accent)
        + bubbles
        + glint(13, t.lit, y=-34)
    )


def armillary(t):
    hoops = "".join(placed(ellipse(0, 0, 40, 14, **pen(t.lit, 3)), turn=turn) for turn in (-30, 50))
    sphere = ring(42, t.body, 5) + hoops + circle(0, 0, 8, t.accent)
    return rect(-4, -30, 8, 24, t.body) + stand(28, t.body) + placed(sphere, y=-72)


def menhir(t):
    """Leaning, broken and in company, so that nobody takes it for a portal."""
    stone = polygon([(-38, 0), (-44, -64), (-34, -124), (-12, -148), (10, -136), (24, -92), (26, 0)], t.body)
    side = polygon([(6, 0), (10, -96), (-2, -141), (10, -136), (24, -92), (26, 0)], t.dark)
    runes = "M-16-118l8 10-8 10-8-10ZM-28-80q5-8 10 0t10 0M-28-70q5-8 10 0t10 0M-24-38h16l-16 16h16"
    block = polygon([(22, 0), (26, -38), (42, -54), (56, -40), (58, 0)], t.body)
    block += polygon([(44, 0), (46, -46), (56, -40), (58, 0)], t.dark)
    return stone + side + stem(runes, t.accent, 3) + block


def still(t):
    coil = stem(
        "M-66-78Q-64-108-36-104Q-10-100-12-70C-12-50 10-50 8-74"
        "C6-96 30-96 28-72C26-50 50-50 48-74Q50-96 70-92Q84-88 84-56",
        t.lit,
        4,
    )
    retort = mirrored(line([(16, -26), (28, -3)], t.dark, 5)) + circle(0, -50, 31, t.body)
    retort += path("M-25-50A25 25 0 0 0 25-50Z", t.accent, opacity=0.6)
    beaker = path("M76-58H92V-40L108-6Q110 0 102 0H66Q58 0 60-6L76-40Z", t.body)
    return coil + placed(retort, x=-70) + beaker + path("M72-20H96L102-5H66Z", t.accent, opacity=0.6)


def hourglass(t):
    glass = path("M-14-50Q-14-34-3-28Q-14-20-14-5H14Q14-20 3-28Q14-34 14-50Z", t.body)
    sand = path("M-8-41H8L0-30ZM-11-6Q0-22 11-6Z", t.accent, opacity=0.7)
    return glass + sand + stem("M-17-52H17M-17-3H17", t.lit, 5)


def spellbook(t):
    pages = mirrored(
        path("M0-48Q22-62 48-54L44-82Q20-92 0-76Z", t.lit)
        + stem("M9-71Q22-79 37-75M9-61Q24-69 39-65", t.body, 2)
    )
    lectern = (
        rect(-5, -48, 10, 44, t.dark) + stand(26, t.dark) + stem("M-50-51Q-22-57 0-44Q22-57 50-51", t.body, 6)
    )
    return lectern + pages + glint(9, t.accent, -8, -102) + glint(5, t.accent, 14, -110)


def moon_phases(t):
    wing = placed(crescent(20, t.lit), x=-64, y=-64) + placed(crescent(13, t.body), x=-102, y=-52)
    sun = (
        ring(26, t.lit, 3)
        + around(12, line([(0, -33), (0, -40)], t.body, 3))
        + glint(16, t.accent, opacity=0.6)
    )
    return mirrored(wing) + placed(sun, y=-72) + stem("M-104-28Q0-4 104-28", t.dark, 3)


def curling_plant(t):
    stalk = stem("M0-5C-34-60 30-100 2-160C-14-196 4-230 28-222C50-212 38-184 22-194", t.body, 9)
    shoot = stem(
        "M4-120C-20-120-50-136-44-160C-38-176-22-166-30-156M-6-52C20-56 48-68 44-94C40-108 24-100 31-91",
        t.lit,
        5,
    )
    buds = "".join(circle(x, y, 6, t.accent) for x, y in ((22, -194), (-30, -156), (31, -91)))
    return shoot + stalk + buds + stand(28, t.dark)


def sigil(t):
    figure = ring(52, t.body, 3) + ring(40, t.lit, 2) + rect(-28, -28, 56, 56, **pen(t.body, 2))
    figure += placed(rect(-28, -28, 56, 56, **pen(t.body, 2)), turn=45) + around(
        8, circle(0, -46, 2.5, t.accent), 22.5
    )
    return placed(figure, crescent(14, t.lit), y=-60)


# Plants and clouds


def tuft(t, length=44, width=9):
    blades = zip((-38, 36, -19, 17, -2), (0.72, 0.76, 0.9, 0.86, 1), (t.dark, t.dark, t.body, t.body, t.lit))
    return "".join(placed(leaf(length * share, width, fill), turn=turn) for turn, share, fill in blades)


def bush(t):
    lights = circle(-16, -52, 14, t.lit) + circle(-36, -30, 9, t.lit) + circle(14, -42, 9, t.lit)
    berries = "".join(circle(x, y, 3.5, t.accent) for x, y in ((-14, -22), (30, -24), (6, -60), (8, -14)))
    return path("M-42 0A25 25 0 0 1-38-46A32 32 0 0 1 24-54A30 30 0 0 1 42 0Z", t.body) + lights + berries


def fern(t):
    pairs = (placed(mirrored(placed(leaf(24 - 3 * i, 9, t.lit), turn=58)), y=-28 - 13 * i) for i in range(6))
    frond = line([(0, -3), (0, -100)], t.body, 3) + "".join(pairs)
    return "".join(
        placed(frond, y=-2, turn=turn, scale=size) for turn, size in ((-38, 0.76), (38, 0.76), (0, 1.1))
    )


def tree(t):
    return round_tree(t.dark, t.body, t.lit)


def big_cloud(t):
    return placed(cloud(t.lit), y=-16, scale=1.12)


def flower(t):
    leaves = mirrored(placed(leaf(22, 10, t.lit), y=-3, turn=52))
    return line([(0, -2), (0, -38)], t.body, 3) + leaves + placed(blossom(13, t.accent, t.lit), y=-42)


def reeds(t):
    reed = stem("M0-2Q-2-50 6-108", t.body, 3) + line([(3, -80), (5.5, -100)], t.dark, 9)
    return several(reed, (0, 0, 1.05), (-24, 0, 0.78), (24, 0, 0.9)) + tuft(t, 76, 11)


def hedge(t):
    return several(bush(t._replace(body=t.dark, lit=t.body)), (-64, 0, 0.85), (66, 0, 0.8)) + placed(
        bush(t), scale=1.25
    )


def fir_tree(t):
    return placed(fir(t.dark, t.body), scale=1.1)


def flowers(t):
    return tuft(t, 60, 12) + several(flower(t), (0, 0, 1.9), (-34, 0, 1.2), (35, 0, 1.4))


def cloud_pair(t):
    return placed(cloud(t.dark), x=44, y=-52, scale=0.7) + placed(cloud(t.lit), x=-26, y=-14, scale=0.88)


def breeze(t):
    gusts = "M-104-62Q-50-80 0-68T62-76C74-98 42-110 38-88M-76-42Q-20-56 30-44T100-48M-50-22Q-10-32 30-22"
    return stem(gusts, t.lit, 4)


def vine(t):
    """Hangs from its box's upper edge."""
    bends = [(12 * swing(i / 14), -237 + 7 * i) for i in range(30)]
    leaves = (
        placed(leaf(36 - i, 17, (t.lit, t.body)[i % 2]), x=x, y=y, turn=(-1) ** i * 122)
        for i, (x, y) in enumerate(bends[2::3])
    )
    return line(bends, t.dark, 4) + "".join(leaves)


def sprout(t):
    leaves = placed(leaf(28, 20, t.lit), y=-26, turn=52) + placed(leaf(24, 17, t.body), y=-20, turn=-58)
    return stem("M-2-2Q-3-16 1-28", t.body, 4) + leaves


def small_cloud(t):
    return placed(cloud(t.lit), y=-18, scale=0.28)


#: Family -> its tones, the numbers of those that themes tint, and its figures from number 1 on.
FAMILIES = {
    "OSCURO": (
        CAVERN,
        {10},
        (
            glowcaps,
            crystal_cluster,
            toadstools,
            tall_toadstools,
            boulders,
            pebbles,
            cobweb,
            ammonites,
            lantern_post,
            bare_tree,
        ),
    ),
    "MIRQUEN": (
        METAL,
        set(),
        (gauge, clockwork, valve, radio_mast, pipework, lever, dish, airship, turbine, boiler),
    ),
    "RARO": (
        ARCANE,
        {1, 2, 3, 4, 5, 9, 10},
        (
            candles,
            cauldron,
            armillary,
            menhir,
            still,
            hourglass,
            spellbook,
            moon_phases,
            curling_plant,
            sigil,
        ),
    ),
    "BASICO": (
        PLANT,
        {3, 4, 5},
        (
            tuft,
            bush,
            fern,
            tree,
            big_cloud,
            flower,
            reeds,
            hedge,
            fir_tree,
            flowers,
            cloud_pair,
            breeze,
            vine,
            sprout,
            small_cloud,
        ),
    ),
}
CLOUDS = {big_cloud, cloud_pair, breeze, small_cloud}


def hazed(tones):
    """Tones drawn close to the body, so that no prop has a dark rim: crisp edges belong to what stops
    or kills. The painter lets the backdrop through them as well."""
    dark, body, lit, accent = tones
    return Tones(mix(dark, body, 0.55), body, mix(lit, body, 0.3), mix(accent, body, 0.3))


def draw_family(family, own_tones, tinted, figures):
    for index, figure in enumerate(figures, 1):
        name = f"O_DECO_{family}_{index:02}"
        tones = hazed(TINTED if index in tinted else MIST if figure in CLOUDS else own_tones)
        opacity = {"opacity": 0.5} if figure in CLOUDS else {}
        studio.draw(name, placed(figure(tones), y=studio.catalogue[name].height / 2, **opacity))


# Signs and ornaments

THREAD = "#cfc8f2"
ARROW = [(0, -25), (22, 0), (9, 0), (9, 24), (-9, 24), (-9, 0), (-22, 0)]


def hint_board():
    board = rect(-178, -34, 356, 68, "#221b45", rx=16, fill_opacity=0.92, **pen(INK, 3))
    return board + rect(-174, -30, 348, 60, rx=12, **pen("#7a6ad0", 2))


def caution():
    plate = placed(rect(-20, -20, 40, 40, PAPER, rx=7, **pen(INK, 3)), turn=45)
    return plate + line([(0, -13), (0, 3)], INK, 6) + circle(0, 13, 3.5, INK)


def thread(data, width=2.5):
    return stem(data, THREAD, width)


#: O_V_06 and on. They float, and the chains and garlands join up when placed in a row.
ORNAMENTS = (
    glint(22, THREAD),
    glint(14, THREAD, -10, 8) + glint(9, THREAD, 14, -14) + glint(5, THREAD, 17, 17),
    polygon(star(5, 22, 11), **pen(THREAD, 2.5)),
    crescent(21, THREAD),
    around(6, thread("M0 0V-24M-6-20L0-14L6-20")),
    around(6, placed(leaf(20, 11, THREAD), y=-5)),
    thread("M0 0C4-6 10 2 4 7C-6 14-16 0-8-10C4-22 24-8 18 10C14 22-2 26-14 20"),
    "".join(circle(*bubble, **pen(THREAD, 2)) for bubble in ((-8, 10, 12), (13, -8, 8), (-6, -19, 5))),
    several(path("M0-11Q14 8 0 9Q-14 8 0-11Z", THREAD), (-13, -12, 1), (14, -3, 0.8), (-3, 16, 0.9)),
    "".join(circle(x, y, 2.6, THREAD) for x in (-20, 0, 20) for y in (-20, 0, 20)),
    rect(-7, -19, 14, 38, rx=7, **pen(THREAD, 3))
    + rect(-2, -30, 4, 17, THREAD)
    + rect(-2, 13, 4, 17, THREAD),
    path("M-30-24Q0-8 30-24", stroke=THREAD, stroke_width=2)
    + "".join(ellipse(x, y, 4, 6, THREAD) for x, y in ((-18, -13), (0, -9), (18, -13))),
    path("M-30 0Q-15-16 0 0T30 0M-30 12Q-15-4 0 12T30 12", stroke=THREAD, stroke_width=2.5),
    mirrored(path("M2 0C6-26 30-24 22-4Q18 2 10 2C26 10 14 26 2 6Z", THREAD)) + thread("M0-8V12"),
    thread("M-8 14V-16L16-21V9M-8-8L16-13", 3)
    + ellipse(-14, 14, 7, 5.5, THREAD)
    + ellipse(10, 9, 7, 5.5, THREAD),
    placed(leaf(44, 24, THREAD), thread("M0 8V-4"), x=-13, y=15, turn=40),
    thread("M-24-6L-8-20L6 0L22-10M6 0L-2 22", 1.2)
    + "".join(circle(x, y, 3.2, THREAD) for x, y in ((-24, -6), (-8, -20), (6, 0), (22, -10), (-2, 22))),
)


def axis_mark():
    """Shows the axis of a teleport."""
    return group(mirrored(thread("M15-9L25 0L15 9M8 0H23", 3)), glint(7, THREAD), opacity=0.6)


for family_name, row in FAMILIES.items():
    draw_family(family_name, *row)
for kind_number, ornament in enumerate(ORNAMENTS, 6):
    studio.draw(f"O_V_{kind_number:02}", group(ornament, opacity=0.5))
studio.draw("O_V_01", hint_board())
studio.draw("O_V_02", rect(-178, -34, 356, 68, INK, rx=16, opacity=0.08))
studio.draw("O_V_03", polygon(ARROW, PAPER, **pen(INK, 3)))
studio.draw("O_V_04", placed(polygon(ARROW, PAPER, **pen(INK, 3)), flip_y=True))
studio.draw("O_V_05", caution())
studio.draw("O_TELEPORT_EJE_X", axis_mark())
studio.draw("O_TELEPORT_EJE_Y", placed(axis_mark(), turn=90))
