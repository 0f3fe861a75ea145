"""Image2: the black side panel with a two-course ledge of small brown bricks under the playfield."""

from canvas import Canvas, BLACK

BRICK = (157, 81, 37)
BRICK_SHADOW = (97, 50, 23)
MORTAR = (78, 41, 19)

LEDGE_TOP, LEDGE_BOTTOM, LEDGE_LEFT, LEDGE_RIGHT = 224, 238, 5, 102
COURSES = [(224, 7, 0), (231, 8, 4)]  # first row, height, sideways offset of the bricks


def brick_colour(u, v, height):
    """Pixel (u, v) of an 8-pixel brick `height` rows high, its mortar on the right and bottom."""
    if u == 7 or v == height - 1:
        return MORTAR
    if u == 6 or v == height - 2:
        return BRICK_SHADOW
    return BRICK


def panel():
    img = Canvas(108, 240, BLACK)
    for top, height, offset in COURSES:
        for y in range(top, top + height):
            for x in range(LEDGE_LEFT, LEDGE_RIGHT + 1):
                u = (x - LEDGE_LEFT + offset) % 8
                img.set(x, y, brick_colour(u, y - top, height))
    return img
