"""Capitals and digits as pen strokes, because SDL_image draws no text."""

from svg import group, path, pen, placed

HEIGHT = 12

_O = "M0 4A4 4 0 0 1 8 4V8A4 4 0 0 1 0 8Z"
_P = "M0 12V0H4.5A3.5 3.5 0 0 1 4.5 7H0"

#: Character -> its strokes, from (0, 0) to (8, HEIGHT) unless WIDTHS says otherwise.
GLYPHS = {
    "A": "M0 12L3.5 0H4.5L8 12M1.2 8.5H6.8",
    "B": "M0 5.6H4.8A3.2 3.2 0 0 1 4.8 12H0V0H4.4A2.8 2.8 0 0 1 4.4 5.6",
    "C": "M7.6 2.2A4 4 0 0 0 0 4V8A4 4 0 0 0 7.6 9.8",
    "D": "M0 0H3Q8 0 8 5V7Q8 12 3 12H0Z",
    "E": "M7 0H0V12H7M0 6H5.5",
    "F": "M7 0H0V12M0 6H5.5",
    "G": "M7.6 2.2A4 4 0 0 0 0 4V8A4 4 0 0 0 8 8V6.5H4.6",
    "H": "M0 0V12M8 0V12M0 6H8",
    "I": "M0 0V12",
    "J": "M8 0V8A4 4 0 0 1 0 8",
    "K": "M0 0V12M7.5 0L0 7M3 4.8L8 12",
    "L": "M0 0V12H7",
    "M": "M0 12V0L5 8L10 0V12",
    "N": "M0 12V0L8 12V0",
    "O": _O,
    "P": _P,
    "Q": _O + "M5 9L8 12.5",
    "R": _P + "M4.5 7L8 12",
    "S": "M7.4 1.6C5.5-.8 .4-.6 .4 3C.4 7 7.8 4.8 7.8 9C7.8 12.8 2 12.8 0 10.2",
    "T": "M0 0H8M4 0V12",
    "U": "M0 0V8A4 4 0 0 0 8 8V0",
    "V": "M0 0L4 12L8 0",
    "W": "M0 0L2.6 12L6 3L9.4 12L12 0",
    "X": "M0 0L8 12M8 0L0 12",
    "Y": "M0 0L4 6.5L8 0M4 6.5V12",
    "Z": "M0 0H8L0 12H8",
    "0": _O,
    "1": "M0 2.6L3.6 0V12",
    "2": "M.2 2.8C1-1 7.8-1 7.6 3.4C7.4 6.4 2 8.6 0 12H8",
    "3": "M.6 0H7.4L3.4 4.8C9.5 4.4 9.2 12 4 12Q1.2 12 0 10",
    "4": "M6 12V0L0 8.6H8",
    "5": "M7.2 0H1.2L.6 5.2C9.8 2.4 9.6 12 4 12Q1.2 12 0 10.2",
    "6": "M6 0Q0 1.4 0 8A4 4 0 0 0 8 8A4 3.4 0 0 0 0 8",
    "7": "M0 0H8L3 12",
    "8": "M4 5.4A3.2 2.7 0 0 1 4 0A3.2 2.7 0 0 1 4 5.4A4 3.3 0 0 0 4 12A4 3.3 0 0 0 4 5.4",
    "9": "M2 12Q8 10.6 8 4A4 4 0 0 0 0 4A4 3.4 0 0 0 8 4",
    "!": "M0 0V7.4M0 11.8V12",
    ".": "M0 11.8V12",
    " ": "",
}
WIDTHS = {"E": 7, "F": 7, "L": 7, "I": 0, "M": 10, "W": 12, "1": 4, "!": 0, ".": 0, " ": 2}
GAP = 4.2


def write(text, height, colour, x=0, y=0, weight=2.3):
    """A line of text, centred on a point. `weight` is the pen's width in twelfths of the height."""
    letters, cursor = [], 0
    for character in text:
        letters += [placed(path(GLYPHS[character]), x=cursor)] if GLYPHS[character] else []
        cursor += WIDTHS.get(character, 8) + GAP
    centred = placed(*letters, x=(GAP - cursor) / 2, y=-HEIGHT / 2)
    return placed(group(centred, **pen(colour, weight)), x=x, y=y, scale=height / HEIGHT)
