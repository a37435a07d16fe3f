#!/usr/bin/env python3
"""Writes the pictures below assets/ from the drawings in sets/."""

import argparse
import importlib
import sys
from pathlib import Path

import studio


def main():
    every_set = sorted(file.stem for file in (Path(__file__).parent / "sets").glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sets", nargs="*", help="the sets to draw (default: all)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a picture is stale")
    options = parser.parse_args()

    for name in options.sets or every_set:
        importlib.import_module(f"sets.{name}")

    faults = []
    if not options.sets:
        wanted = (f"sprites/{sprite.name}.svg" for sprite in studio.catalogue.values())
        faults += [f"{file} has no drawing" for file in wanted if file not in studio.files]
    for file, text in studio.files.items():
        target = studio.ROOT / "assets" / file
        if target.exists() and target.read_text() == text:
            continue
        if options.check:
            faults.append(f"{file} differs from its drawing: run `make art`")
        else:
            target.parent.mkdir(exist_ok=True)
            target.write_text(text)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
