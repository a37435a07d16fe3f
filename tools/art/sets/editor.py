"""The palette of the Tiled editor: a tile for every kind, with the kind's number as its id."""

import json
import re

import studio


def _tile(number, kind):
    sprite = studio.catalogue[kind]
    return {
        "id": int(number),
        "type": kind,
        "image": f"../sprites/{sprite.name}.svg",
        "imagewidth": sprite.width,
        "imageheight": sprite.height,
    }


def _tileset():
    kinds = (studio.ROOT / "src" / "world" / "kinds.inc").read_text()
    tiles = [_tile(*kind) for kind in re.findall(r"^KIND\((\d+), (\w+),", kinds, re.M)]
    head = {
        "type": "tileset",
        "version": "1.8",
        "name": "kinds",
        "tilewidth": max(tile["imagewidth"] for tile in tiles),
        "tileheight": max(tile["imageheight"] for tile in tiles),
        "tilecount": len(tiles),
        "columns": 0,
        "margin": 0,
        "spacing": 0,
    }
    # A line for each tile keeps the history of the file readable.
    lines = ",\n".join(json.dumps(tile) for tile in tiles)
    return json.dumps(head).removesuffix("}") + f', "tiles": [\n{lines}\n]}}\n'


studio.files["rooms/kinds.tsj"] = _tileset()
