"""Collects the drawings, and measures them by the game's own catalogue."""

import re
from pathlib import Path
from typing import NamedTuple

import svg

ROOT = Path(__file__).resolve().parents[2]

#: Path below assets/ -> the file's text.
files = {}


class Sprite(NamedTuple):
    name: str
    width: int
    height: int
    images: int
    hidden: bool


def _catalogue():
    world = ROOT / "src" / "world"
    looks = {
        name: (int(width), int(height), int(images or 1), depth == "hidden")
        for name, depth, width, height, images in re.findall(
            r"Look (\w+)\{Depth::(\w+), \{(\d+), (\d+)\}, (?:\{.*?\}|\w+\.shape)(?:, (\d+))?",
            (world / "looks.hpp").read_text(),
        )
    }
    sprites = {}
    for kind, look in re.findall(r"^KIND\(\d+, (\w+), (\w+)\)", (world / "kinds.inc").read_text(), re.M):
        prefix = "S_ICON_" if looks[look][-1] else "S_"
        sprites[kind] = Sprite(prefix + re.sub("^[OS]_", "", kind), *looks[look])
    for name, look in re.findall(r"^SPRITE\((\w+), (\w+)\)", (world / "sprites.inc").read_text(), re.M):
        sprites[name] = Sprite(name, *looks[look])
    return sprites


#: Name of a kind, or of a sprite that rules put on instances -> its measures.
catalogue = _catalogue()


def draw(name, picture, trim=""):
    """Gives a kind or a named sprite its picture, drawn about the origin.

    `picture` is shapes, or a function from the animation's phase (0 up to 1) to shapes. `trim` lies
    over every image and is never tinted: it keeps ground and hazards readable under any theme.
    """
    sprite = catalogue[name]
    layers = [
        (f"image-{i}", picture(i / sprite.images) if callable(picture) else picture, i == 0)
        for i in range(sprite.images)
    ]
    layers += [("trim", trim, True)] if trim else []
    add(f"sprites/{sprite.name}.svg", sprite.width, sprite.height, layers)


def add(file, width, height, layers):
    """Adds any picture below assets/."""
    if file in files:
        raise ValueError(f"{file} is drawn twice")
    files[file] = svg.document(width, height, layers)
