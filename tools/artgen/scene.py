"""bk: the night scene behind the playfield (96 x 208).

Sky, a crescent moon at the top right with clouds drifting across it, more clouds, a bare tree on
the left with a crow on a branch, and a thatched hut with lit windows at the bottom. Everything is
kept dark so that the pieces stand out over it.
"""

import math

from canvas import Canvas

W, H = 96, 208
SKY = (0, 25, 80)
STAR = (70, 92, 150)
STAR_DIM = (34, 54, 112)
MOON = (255, 226, 96)
MOON_EDGE = (222, 178, 58)
HALO = (10, 40, 100)
CLOUD = (12, 34, 72)
CLOUD_LIT = (34, 58, 104)
CLOUD_DARK = (6, 22, 56)
TREE = (6, 6, 14)
CROW_EYE = (255, 200, 40)
CROW_BEAK = (64, 56, 40)
THATCH = (58, 44, 30)
THATCH_DARK = (38, 28, 20)
THATCH_LIT = (84, 64, 40)
WALL = (30, 24, 24)
WALL_DARK = (18, 14, 16)
WINDOW = (255, 214, 84)
WINDOW_GLOW = (176, 122, 40)
GROUND = (4, 14, 22)
GROUND_LIT = (10, 26, 38)


def in_disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def sky(img):
    img.rect(0, 0, W, H, SKY)
    for (x, y) in [(8, 10), (30, 6), (47, 19), (20, 33), (56, 4), (40, 44), (88, 54), (64, 60),
                   (28, 74), (90, 88), (54, 100), (76, 116)]:
        img.set(x, y, STAR)
    for (x, y) in [(15, 22), (37, 28), (60, 40), (5, 58), (80, 70), (46, 82), (70, 96),
                   (86, 130), (60, 124), (36, 118)]:
        img.set(x, y, STAR_DIM)


def moon(img):
    cx, cy, r = 74, 22, 12.5
    bx, by, br = cx - 6, cy - 4, 10.5
    def lit(x, y):
        return in_disc(x, y, cx, cy, r) and not in_disc(x, y, bx, by, br)

    for y in range(H):
        for x in range(W):
            if not lit(x, y) and any(lit(x + dx, y + dy) for dx in range(-2, 3)
                                     for dy in range(-2, 3) if abs(dx) + abs(dy) <= 3):
                img.set(x, y, HALO)
    for y in range(H):
        for x in range(W):
            if lit(x, y):
                edge = not in_disc(x, y, cx, cy, r - 1.2) or in_disc(x, y, bx, by, br + 1.1)
                img.set(x, y, MOON_EDGE if edge else MOON)


def cloud(img, puffs):
    """A cloud as a union of discs (x, y, r); its upper rim catches the moonlight."""
    def covered(x, y):
        return any(in_disc(x, y, px, py, pr) for px, py, pr in puffs)

    bottom = max(py for _, py, _ in puffs)
    for y in range(H):
        for x in range(W):
            if covered(x, y) and y <= bottom + 1:
                if not covered(x, y - 1):
                    img.set(x, y, CLOUD_LIT)
                elif y >= bottom:
                    img.set(x, y, CLOUD_DARK)
                else:
                    img.set(x, y, CLOUD)


def line(img, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for dy in range(width):
            for dx in range(width):
                if width < 3 or (dx, dy) not in ((0, 0), (2, 0), (0, 2), (2, 2)):
                    img.set(math.floor(x - (width - 1) / 2 + dx + 0.5),
                            math.floor(y - (width - 1) / 2 + dy + 0.5), colour)


def tree(img):
    # Trunk from the ground up, leaning a little, thinning as it rises.
    for y in range(62, H):
        t = (H - y) / (H - 62)
        half = 4.5 - 3.8 * t
        cx = 9 + 4 * t * t
        for x in range(W):
            if abs(x + 0.5 - cx) <= half:
                img.set(x, y, TREE)
    # Roots.
    line(img, 3, 200, 0, 204, TREE, 2)
    line(img, 13, 199, 19, 205, TREE, 2)
    # Branches: (start, end, width).
    for seg in [((12, 150, 30, 132), 3), ((30, 132, 40, 126), 1), ((24, 138, 26, 126), 1),
                ((13, 118, 34, 104), 3), ((34, 104, 46, 103), 1), ((40, 103, 44, 96), 1),
                ((24, 111, 22, 98), 1), ((12, 96, 4, 80), 3), ((4, 80, 2, 70), 1),
                ((6, 84, 0, 82), 1), ((13, 76, 17, 62), 2), ((17, 62, 24, 52), 1),
                ((18, 62, 12, 54), 1), ((14, 72, 26, 70), 1), ((26, 70, 30, 64), 1),
                ((10, 130, 2, 122), 2), ((2, 122, 0, 114), 1), ((12, 88, 22, 86), 1)]:
        (x0, y0, x1, y1), width = seg
        line(img, x0, y0, x1, y1, TREE, width)


CROW = [
    "....KKK.....",
    "...KKEKKb...",
    "..KKKKKKbb..",
    ".KKKKKKK....",
    "KKKKKKKK....",
    "KKKKKKKK....",
    ".KKKKKKK....",
    "..KKKKK.....",
    "...K.K......",
]


def crow(img):
    # Sitting on the branch that ends at (46, 103), facing right.
    img.grid(30, 95, CROW, {"K": TREE, "E": CROW_EYE, "b": CROW_BEAK})
    img.rect(27, 99, 3, 2, TREE)  # tail
    img.set(26, 101, TREE)


def hut(img):
    # Ground.
    img.rect(0, 200, W, H - 200, GROUND)
    for x in range(0, W, 7):
        img.set(x + 3, 200, GROUND_LIT)
    # Walls.
    left, right, wall_top = 46, 88, 180
    img.rect(left, wall_top, right - left + 1, 200 - wall_top, WALL)
    img.rect(right - 2, wall_top, 3, 200 - wall_top, WALL_DARK)
    for y in range(wall_top + 3, 200, 5):
        for x in range(left, right - 2):
            if (x + y) % 9 == 0:
                img.set(x, y, WALL_DARK)
    # Door.
    img.rect(64, 186, 8, 14, WALL_DARK)
    img.set(70, 193, WINDOW_GLOW)
    # Windows with a warm glow around them and a cross bar.
    for wx in (51, 77):
        img.rect(wx - 1, 185, 8, 7, WINDOW_GLOW)
        img.rect(wx, 186, 6, 5, WINDOW)
        img.rect(wx + 2, 186, 2, 5, WINDOW_GLOW)
        img.rect(wx, 188, 6, 1, WINDOW_GLOW)
    # Thatched roof: a steep gable with drooping eaves, striped straw.
    apex_x, apex_y, eave_y = 67, 150, 182
    for y in range(apex_y, eave_y + 1):
        t = (y - apex_y) / (eave_y - apex_y)
        half = 3 + t * 26
        for x in range(W):
            dx = x + 0.5 - apex_x
            if abs(dx) <= half:
                # Straw streaks fanning out from the apex, in tiers with a lit lower lip.
                colour = THATCH
                if int(dx * 7 / half + 100 + (y % 2) * 0.4) % 2 == 0:
                    colour = THATCH_DARK
                tier = (y - apex_y) % 8
                if tier == 6:
                    colour = THATCH_LIT
                elif tier == 7:
                    colour = THATCH_DARK
                if dx < -half + 2 or y == apex_y:
                    colour = THATCH_LIT
                if y >= eave_y - 1:
                    colour = THATCH_DARK
                img.set(x, y, colour)
    # Ridge sticks.
    line(img, 63, 146, 66, 151, THATCH_LIT)
    line(img, 71, 146, 68, 151, THATCH_LIT)
    # Ragged straw fringe under the eaves.
    for x in range(apex_x - 29, apex_x + 30):
        if x % 3 != 1:
            img.set(x, eave_y + 1, THATCH_DARK)


def scene():
    img = Canvas(W, H)
    sky(img)
    cloud(img, [(20, 58, 7), (30, 54, 9), (42, 58, 7), (12, 61, 4)])
    cloud(img, [(56, 96, 6), (66, 92, 8), (78, 95, 7), (88, 98, 5)])
    moon(img)
    cloud(img, [(58, 27, 3), (64, 25, 4), (71, 24, 4.5), (78, 26, 3.5), (84, 27, 3)])
    cloud(img, [(70, 38, 3), (77, 36, 4), (85, 37, 4.5), (93, 39, 3.5)])
    cloud(img, [(86, 9, 3), (92, 8, 4), (98, 10, 4)])
    cloud(img, [(30, 140, 5), (40, 137, 7), (50, 141, 5)])
    tree(img)
    crow(img)
    hut(img)
    return img
