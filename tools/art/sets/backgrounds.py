"""The twelve backgrounds: a still sky, and two layers that scroll and wrap around.

The view shows y from -360 to 360 and the floor usually begins at 240; the rest is for a turned view.
"""

import math
from random import Random

import studio
from motifs import cloud, crescent, crystals, fir, gear, glint, halo, leaf, mix, outline, round_tree
from svg import circle, ellipse, line, linear, path, placed, polar, polygon, rect, swing

SIZE = 1480
EDGE = SIZE // 2


def fade(top, bottom, upper, lower):
    return linear((0, top), (0, bottom), (0, upper, 1), (1, lower, 1))


def sky(zenith, upper, middle, horizon):
    stops = ((0, zenith, 1), (0.38, upper, 1), (0.72, middle, 1), (1, horizon, 1))
    return rect(-EDGE, -EDGE, SIZE, SIZE, linear((0, -EDGE), (0, 240), *stops))


def wrapped(shapes, x, reach):
    """The shapes at x, and again beyond the other edge if they reach across one."""
    return "".join(placed(shapes, x=at) for at in (x - SIZE, x, x + SIZE) if abs(at) - reach < EDGE)


def scatter(shapes, count, heights, scales, seed, reach=110, lean=0, **style):
    """Copies at uneven steps across the layer. `shapes` may be a function of a random generator."""
    dice = Random(seed)
    copies = []
    for i in range(count):
        x = round(SIZE * (i + dice.uniform(0.15, 0.85)) / count) - EDGE
        y = round(heights[0] + (heights[1] - heights[0]) * ((i * 0.618 + dice.random() * 0.3) % 1))
        scale, turn = dice.uniform(*scales), round(dice.uniform(-lean, lean))
        figure = shapes(dice) if callable(shapes) else shapes
        copies.append(wrapped(placed(figure, y=y, scale=scale, turn=turn, **style), x, reach * scale))
    return "".join(copies)


def motes(colour, count, seed, heights=(-730, 240), opacity=0.45):
    dice = Random(seed)
    spots = ((dice.uniform(-730, 730), dice.uniform(*heights), dice.uniform(0.9, 2.3)) for _ in range(count))
    return "".join(circle(round(x), round(y), radius, colour, opacity=opacity) for x, y, radius in spots)


def hills(level, height, fill, seed, waves=(2, 3, 5), to=EDGE, **style):
    """Rolling land. Whole waves fit the width, so that its ends meet."""
    dice = Random(seed)
    shifts = [(wave, dice.random()) for wave in waves]
    crest = [
        (x, level + height * sum(swing(wave * x / SIZE + shift) for wave, shift in shifts) / len(waves))
        for x in range(-EDGE - 10, EDGE + 11, 10)
    ]
    return polygon(crest + [(EDGE + 10, to * 1.01), (-EDGE - 10, to * 1.01)], fill, **style)


def lowland(level, upper, lower, seed):
    """The nearest land, in ever darker folds down to the picture's edge."""
    return "".join(hills(level + 115 * i, 34, mix(upper, lower, i / 3), seed + i) for i in range(4))


def mountain(lit, shaded, cap=None):
    """500 wide and 300 high, with its foot in haze."""
    haze = shaded[1]
    left = [(-250, 0), (-150, -130), (-118, -150), (-52, -254), (0, -300)]
    shapes = polygon(left + [(48, -262), (104, -172), (140, -156), (250, 0)], fade(-300, 0, *shaded))
    spine = [(-6, -232), (22, -180), (-22, -110), (10, 0)]
    shapes += polygon(left + spine, fade(-300, 0, lit, haze))
    if cap:
        hem = [(82, -207), (52, -216), (34, -190), (4, -214), (-30, -186), (-46, -212), (-86, -200)]
        shapes += polygon([(-52, -254), (0, -300), (48, -262)] + hem, cap, opacity=0.55)
    return shapes


def disc(x, y, radius, colour, opacity):
    """A sun or a moon in rings of its own light."""
    rings = "".join(circle(x, y, radius * scale, colour, opacity=0.05) for scale in (1.3, 1.7, 2.2))
    return halo(radius * 4, colour, 0.2, x, y) + rings + circle(x, y, radius, colour, opacity=opacity)


def shafts(colour, opacity, places):
    light = linear((0, -EDGE), (0, 280), (0, colour, opacity * 1.6), (0.5, colour, opacity), (1, colour, 0))
    return "".join(
        polygon([(x, -EDGE), (x + width, -EDGE), (x + 2 * width - 380, 280), (x - 380, 280)], light)
        for x, width in places
    )


def volcano():
    cone = path(
        "M-330 0Q-120-110-48-290L-20-282L10-288L46-292Q120-110 330 0Z", fade(-290, 0, "#3d1626", "#6b2730")
    )
    lava = path(
        "M-36-287L-20-282L10-288L34-291Q20-240 44-190Q64-150 50-90Q46-150 22-186Q6-215 2-250"
        "Q-14-220-34-160Q-24-230-36-287Z",
        linear((0, -290), (0, -90), (0, "#b5523c", 1), (1, "#8c3433", 0.4)),
    )
    puffs = ((0, -318, 30), (26, -356, 42), (74, -398, 54), (146, -428, 62), (226, -446, 48))
    smoke = "".join(circle(*puff, "#59222f", opacity=0.5) for puff in puffs)
    return smoke + halo(130, "#d9663f", 0.4, y=-290) + cone + lava


def volcanic():
    return (
        sky("#170a18", "#2e1020", "#571c2a", "#8a3733") + disc(330, -130, 84, "#c25a45", 0.45),
        scatter(cloud("#4a1a29", opacity=0.55), 6, (-660, -170), (1.2, 2.2), 1)
        + scatter(mountain("#66262f", ("#571f2c", "#7d3132")), 4, (250, 270), (0.7, 1), 2, 250)
        + scatter(volcano(), 2, (240, 260), (0.85, 1.3), 7, 330)
        + hills(205, 40, "#57202c", 3),
        hills(200, 60, "#421826", 4, (3, 4, 9))
        + lowland(270, "#341322", "#1c0b18", 5)
        + motes("#c96a4a", 45, 6),
    )


def tower(wall, haze, window):
    def build(dice):
        half, top = dice.choice((26, 32, 40)), -dice.randrange(170, 390, 10)
        roof = dice.choice(("Q-{0} {2} 0 {3}Q{0} {2} {0} {1}", "A{0} {0} 0 0 1 {0} {1}"))
        body = outline("M-{0} 60V{1}" + roof + "V60Z", half, top, top - 44, top - 76)
        shapes = path(body, fade(-380, 60, wall, haze)) + line([(0, top), (0, top - 96)], wall, 3)
        shapes += rect(-half - 6, top, 2 * half + 12, 9, wall, rx=4)
        panes = [(x, y) for x in (-16, 6) for y in range(top + 30, -20, 42) if dice.random() < 0.45]
        return shapes + "".join(rect(x, y, 10, 18, window, rx=5, opacity=0.4) for x, y in panes)

    return build


def viaduct(level, fill):
    arches = "".join(
        outline("M{} 330V{}a56 56 0 0 1 112 0V330Z", x + 18, level + 76) for x in range(-EDGE, EDGE, 148)
    )
    return path(outline("M-750 {}H750V330H-750Z", level) + arches, fill, fill_rule="evenodd")


def towers():
    return (
        sky("#130f33", "#241a56", "#3e2c7c", "#66469c")
        + motes("#d9ccff", 110, 1, (-730, 0))
        + disc(-340, -170, 66, "#b9a6f0", 0.5),
        scatter(cloud("#56409a", opacity=0.3), 5, (-560, -90), (1, 2), 2)
        + scatter(tower("#42308a", "#5b4097", "#a48ce6"), 13, (240, 270), (0.6, 0.95), 3)
        + viaduct(150, "#4c3689")
        + hills(250, 20, "#463283", 4),
        scatter(tower("#2f226e", "#3d2c7c", "#b79ae8"), 4, (250, 270), (1, 1.25), 8)
        + lowland(280, "#281d5c", "#150f36", 5),
    )


def snow():
    return (
        sky("#26375a", "#3d5478", "#607c9e", "#8ea6bf") + disc(300, -200, 54, "#dfeaf5", 0.45),
        scatter(cloud("#8ba3c0", opacity=0.25), 6, (-640, -140), (1, 2), 1)
        + scatter(mountain("#728db0", ("#5b769b", "#859eb9"), "#b9cbde"), 5, (240, 270), (0.9, 1.5), 4, 250)
        + hills(200, 40, "#7b95b2", 3),
        scatter(fir("#587498", "#6683a5"), 15, (215, 240), (0.4, 0.7), 4)
        + hills(225, 30, "#6a86a7", 5)
        + scatter(fir("#435e83", "#516d91"), 6, (265, 285), (0.8, 1.25), 6)
        + lowland(270, "#587498", "#2f4468", 7)
        + motes("#ffffff", 150, 8, (-730, 730)),
    )


def skyscraper(wall, haze, tubes):
    def build(dice):
        half, top, tube = dice.choice((34, 44, 56)), -dice.randrange(110, 330, 10), dice.choice(tubes)
        body = outline("M-{0} 60V{1}h14v-20H{2}v20h14V60Z", half, top, half - 14)
        shapes = path(body, fade(-330, 60, wall, haze)) + line([(8, top), (8, top - 52)], wall, 3)
        strips = [(y, dice.uniform(-0.2, 0.7) * half) for y in range(top + 22, 0, 24) if dice.random() < 0.6]
        return shapes + "".join(line([(12 - half, y), (end, y)], tube, 4, opacity=0.4) for y, end in strips)

    return build


def neon():
    rings = "".join(
        circle(0, 20, radius, stroke="#e05ac0", stroke_width=width, opacity=opacity / (1 + i))
        for i, radius in enumerate((210, 290, 390, 510, 650))
        for width, opacity in ((18, 0.1), (4, 0.4))
    )
    return (
        sky("#150a2b", "#2b0f45", "#561a66", "#912c7e")
        + halo(420, "#e05ac0", 0.3, y=20)
        + rings
        + motes("#f5c6ef", 70, 1, (-730, -60)),
        scatter(skyscraper("#571c6b", "#7f2878", ("#c85cbd",)), 17, (240, 270), (0.6, 0.9), 2)
        + hills(260, 6, "#64206c", 3),
        scatter(skyscraper("#3a145c", "#581d69", ("#e668c8", "#55b8e0")), 8, (260, 290), (0.85, 1.2), 5)
        + lowland(280, "#3a1354", "#150a2b", 4),
    )


def blossom():
    return (
        sky("#3b2a55", "#62406f", "#96608a", "#c08a9f") + disc(-280, -110, 90, "#f3cdd6", 0.35),
        scatter(cloud("#c891b0", opacity=0.22), 6, (-640, -120), (1, 2), 3)
        + scatter(mountain("#9b6a95", ("#875c8b", "#b5809a"), "#d5aec4"), 3, (230, 250), (0.9, 1.25), 2, 250)
        + scatter(round_tree("#93628a", "#ab7399", "#b47da0"), 12, (205, 225), (0.45, 0.7), 4)
        + hills(190, 36, "#9c6a90", 1),
        scatter(round_tree("#5c3a64", "#a2608f", "#b2709b"), 5, (262, 280), (1.1, 1.8), 6)
        + lowland(245, "#714a76", "#3d284f", 7)
        + scatter(leaf(13, 9, "#efb9d2", opacity=0.4), 44, (-720, 220), (0.7, 1.2), 8, 20, 180),
    )


def cavern():
    pillar = path(
        "M-150-750Q-40-420-30-120Q-24 120-130 330H140Q30 130 34-110Q44-420 160-750Z",
        fade(-400, 260, "#1e2466", "#2f3d8f"),
    )
    drip = path("M-50-60Q-16 20-9 120Q0 140 8 120Q16 20 50-60Z", "#181b55")

    def cluster(lit, shaded):
        return halo(110, "#8a7dff", 0.22, y=-50) + crystals(lit, shaded)

    return (
        sky("#0e0f33", "#171c58", "#24338a", "#33499f")
        + halo(620, "#5a6fe0", 0.3, y=60)
        + shafts("#9db4ff", 0.06, ((-40, 70), (190, 36), (470, 90))),
        scatter(pillar, 4, (0, 0), (1, 1.1), 3, 160)
        + hills(-300, 70, "#1d2366", 1, (3, 5, 11), -EDGE)
        + scatter(cluster("#4a54b4", "#3b44a0"), 8, (215, 240), (0.8, 1.5), 2, lean=10)
        + hills(205, 36, "#2b3788", 4),
        scatter(drip, 11, (-370, -330), (0.5, 1.2), 5)
        + scatter(cluster("#4a41a8", "#37318c"), 4, (-350, -340), (0.9, 1.3), 9, lean=14, flip_y=True)
        + hills(-340, 44, "#181b55", 6, (2, 5, 9), -EDGE)
        + hills(-470, 50, "#131546", 7, to=-EDGE)
        + hills(-610, 50, "#0e0f38", 8, to=-EDGE)
        + scatter(cluster("#6353c4", "#463b9f"), 4, (275, 290), (1.3, 2.2), 12, lean=10)
        + lowland(255, "#1e2264", "#0e0f33", 7)
        + motes("#b8b4ff", 50, 8, (-280, 200)),
    )


def island():
    rock = path(
        "M-90 0Q-70 44-40 52Q-22 96 4 104Q26 84 38 56Q76 44 90 0Z", fade(0, 104, "#4a7db3", "#5b93c6")
    )
    trees = (
        placed(round_tree("#4a7db3", "#4f95b5", "#5aa1bd"), x=x, scale=size)
        for x, size in ((-34, 0.4), (22, 0.28))
    )
    return rock + "".join(trees) + path("M-94 4Q-50-20 0-14Q60-18 94 4Q0 16-94 4Z", "#559cba")


def cloud_bank(level, fill, seed):
    return scatter(cloud(fill), 8, (level + 30, level + 60), (1.2, 1.9), seed) + hills(level, 10, fill, seed)


def daylight():
    return (
        sky("#1c4488", "#2a62a8", "#4487c4", "#74aed6") + disc(380, -210, 58, "#e2f1fb", 0.5),
        scatter(cloud("#8fbde4", opacity=0.3), 9, (-680, 60), (0.7, 1.5), 1)
        + scatter(island(), 3, (-120, 70), (0.7, 1.15), 4)
        + cloud_bank(200, "#7fb2db", 2),
        scatter(cloud("#a9cdec", opacity=0.3), 4, (-560, -110), (1.5, 2.2), 5)
        + "".join(cloud_bank(265 + 150 * i, mix("#6aa0d0", "#33659f", i / 3), 6 + i) for i in range(4)),
    )


def trunk(fill):
    return path(
        "M-52 330Q-20 250-20 120L-17-120Q-60-190-120-230L-112-244Q-56-214-16-168L-14-900H14L17-60"
        "Q60-110 96-180L108-172Q76-90 19-14Q20 240 54 330Z",
        fill,
    )


def canopy(level, fill, seed):
    puffs = circle(0, 0, 56, fill) + circle(-58, -18, 42, fill) + circle(56, -22, 44, fill)
    return scatter(puffs, 11, (level - 24, level + 24), (0.8, 1.3), seed) + hills(
        level, 10, fill, seed, to=-EDGE
    )


def forest():
    fern = "".join(placed(leaf(86 - abs(turn) / 3, 20, "#1a4d40"), turn=turn) for turn in range(-66, 67, 22))
    return (
        sky("#0c2a2a", "#174a40", "#2a6e55", "#4c9068")
        + halo(560, "#9fd68a", 0.2, 140, 0)
        + shafts("#d6f5b0", 0.06, ((-120, 60), (150, 100), (430, 44), (640, 70))),
        scatter(trunk(fade(-400, 260, "#1f5a49", "#3b7e5f")), 10, (20, 90), (0.85, 1), 1, 120)
        + canopy(-290, "#1d5545", 2)
        + cloud_bank(225, "#31735a", 3),
        scatter(trunk(fade(-400, 260, "#143f38", "#205845")), 3, (-90, -30), (1.4, 1.7), 4, 120)
        + canopy(-370, "#133d36", 5)
        + canopy(-560, "#0e302d", 9)
        + scatter(fern, 8, (250, 270), (0.7, 1.3), 6)
        + lowland(255, "#1a4d40", "#0b2626", 7)
        + scatter(halo(12, "#d6f5a0", 0.55), 20, (-220, 200), (0.6, 1.1), 8, 12),
    )


def night():
    band = "".join(
        halo(300, colour, 0.17, x, round(-x * 0.42) - 150)
        for x, colour in zip(range(-600, 601, 200), ("#3a4fb0", "#6a45a8") * 4)
    )
    return (
        sky("#05050f", "#0a0b20", "#141838", "#252c56")
        + band
        + motes("#c9d2ff", 260, 1, opacity=0.4)
        + halo(190, "#aab6f0", 0.2, -380, -200)
        + placed(crescent(52, "#9aa4d4"), x=-380, y=-200),
        scatter(glint(8, "#d5dcff", opacity=0.6), 26, (-720, 60), (0.5, 1.2), 2, 8)
        + scatter(mountain("#262d5a", ("#1b2048", "#232a53")), 5, (245, 265), (0.55, 0.95), 3, 250)
        + hills(225, 24, "#1e2449", 4),
        scatter(fir("#151936", "#191e3f"), 12, (255, 275), (0.45, 0.95), 5)
        + lowland(250, "#151936", "#080917", 6),
    )


def mesa(upper, haze):
    return path(
        "M-190 40Q-110-30-96-130L-84-150H-10L0-118H36L44-136H78L90-110Q104-20 190 40Z",
        fade(-150, 40, upper, haze),
    )


def sunrise():
    light = linear((0, -600), (0, 150), (0, "#f5d98a", 0), (1, "#f5d98a", 0.13))
    rays = "".join(
        polygon([(0, 150)] + [(x, y + 150) for x, y in (polar(1000, turn), polar(1000, turn + 9))], light)
        for turn in range(-175, -10, 18)
    )
    bird = path("M-14-3Q-6-8 0 1Q6-8 14-3Q6-4 0 4Q-6-4-14-3Z", "#6e4e55")
    return (
        sky("#33305a", "#64506a", "#a07a5e", "#c49c56") + rays + disc(0, 130, 112, "#e8cb86", 0.7),
        scatter(cloud("#cfa57e", opacity=0.22), 7, (-640, -70), (1, 2), 1)
        + scatter(bird, 7, (-260, -90), (0.6, 1.1), 5, 14, 16)
        + scatter(mesa("#94705a", "#b08953"), 4, (200, 225), (0.7, 1.3), 2, 190)
        + hills(200, 26, "#a07a50", 3),
        hills(215, 54, "#846149", 4, (2, 3)) + lowland(268, "#684b43", "#382a38", 6),
    )


def works(wall, haze, window):
    fill = fade(-330, 40, wall, haze)
    hall = path(
        "M-130 60V-90l56-30v30l56-30v30l56-30V-70H60L66-300h-5v-14h38v14h-5L100-70h10l4-140h22l6 270Z", fill
    )
    puffs = ((84, -340, 20), (104, -372, 28), (142, -404, 38), (198, -428, 44))
    smoke = "".join(circle(*puff, haze, opacity=0.25) for puff in puffs)
    return (
        smoke + hall + "".join(rect(x, -66, 18, 28, window, rx=3, opacity=0.4) for x in range(-112, 30, 30))
    )


def foundry():
    links = "".join(ellipse(0, y, 6, 15, stroke="#38301f", stroke_width=4) for y in range(-600, 0, 24))
    lamp = links + halo(70, "#c9a640", 0.25, y=24) + path("M-34 22A34 34 0 0 1 34 22Z", "#38301f")
    return (
        sky("#19160f", "#2f2919", "#574923", "#87702f") + halo(560, "#c9a640", 0.25, y=220),
        scatter(gear(150, "#4a3f20", 14), 3, (-520, -150), (0.8, 1.3), 6, 150, 30, opacity=0.6)
        + scatter(works("#54471f", "#756129", "#c9a94e"), 5, (230, 250), (0.75, 1.15), 2, 250)
        + hills(250, 6, "#63532a", 3),
        scatter(lamp, 3, (-290, -170), (1, 1), 4)
        + scatter(gear(150, "#52451f", 18), 3, (250, 300), (0.9, 1.3), 5, 150, 30)
        + lowland(275, "#352d1d", "#18150f", 7)
        + motes("#d9b95e", 36, 8),
    )


def slants(count, share, colour, opacity):
    """Diagonal bands that take up a share of the layer."""
    step = SIZE / count
    light = linear(
        (0, -EDGE), (0, EDGE), (0, colour, opacity / 3), (0.6, colour, opacity), (1, colour, opacity / 3)
    )
    starts = (step * i - EDGE for i in range(-math.ceil(count / 2) - 1, count))
    return "".join(
        polygon(
            [(x, EDGE), (x + EDGE, -EDGE), (x + EDGE + step * share, -EDGE), (x + step * share, EDGE)], light
        )
        for x in starts
    )


def stripes():
    return (
        sky("#171a40", "#1d2f5c", "#1f4d70", "#226a7c") + halo(640, "#4fc4c0", 0.16, y=80),
        slants(8, 0.5, "#6fd8e0", 0.11),
        slants(4, 0.3, "#1a1450", 0.24) + slants(4, 0.02, "#9be8e8", 0.2),
    )


#: In the order of the numbers that the background triggers set.
SCENES = (volcanic, towers, snow, neon, blossom, cavern, daylight, forest, night, sunrise, foundry, stripes)

for index, scene in enumerate(SCENES, 1):
    layers = [(name, shapes, True) for name, shapes in zip(("sky", "far", "near"), scene())]
    studio.add(f"backgrounds/{index:02}.svg", SIZE, SIZE, layers)
