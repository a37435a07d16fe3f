"""Small signs that forms, portals and items share, so that one sign means one thing everywhere."""

from palette import INK, WHITE
from svg import line, number, path, pen, placed, polar, polygon, star

OUTLINE = pen(INK, 3)


def cord(outline, colour, width, rim=INK, edge=2.5):
    """A stroke that has an outline of its own."""
    return path(outline, **pen(rim, width + 2 * edge)) + path(outline, **pen(colour, width))


def arc(radius, start, end):
    """The outline of a clockwise arc about the origin, between two angles in degrees."""
    (x0, y0), (x1, y1) = (map(number, polar(radius, angle)) for angle in (start, end))
    return f"M{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}"


def around(count, shape, turn=0):
    """Copies of a shape, turned evenly about the origin."""
    return "".join(placed(shape, turn=turn + 360 * i / count) for i in range(count))


def mirrored(shape):
    return shape + placed(shape, flip_x=True)


def above_and_below(shape):
    return shape + placed(shape, flip_y=True)


def chevrons(count, reach, step):
    """The outline of a centred stack of chevrons that point up."""
    top = -((count - 1) * step + reach * 0.7) / 2
    rise = number(reach * 0.7)
    return "".join(
        f"M{-reach} {number(top + i * step + reach * 0.7)}l{reach} -{rise}l{reach} {rise}"
        for i in range(count)
    )


def turning_arrow(radius, start, end, colour, width):
    """An arrow that runs clockwise about the origin."""
    head = [(radius - 1.4 * width, 0), (radius + 1.4 * width, 0), (radius - 0.3 * width, 1.9 * width)]
    shaft = arc(radius, start, end)
    return (
        path(shaft, **pen(INK, width + 5))
        + placed(polygon(head, INK, **pen(INK, 5)), polygon(head, colour), turn=end - 2)
        + path(shaft, **pen(colour, width))
    )


def sparkle(x, y, radius, colour=WHITE, **style):
    return placed(polygon(star(4, radius, radius * 0.36), colour, **style), x=x, y=y)


def streak(x, y, length, colour, width, **style):
    return line([(x, y), (x + length, y)], colour, width, **style)
