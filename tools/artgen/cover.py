"""pause: the picture that covers the playfield while a game is paused (96 x 208).

The well closed with wooden storm shutters, two panels of dark planks meeting in the middle, held
by a rail at the top and one at the bottom. A black lacquered board with a red rim, the red of the
window frame, hangs from a nail on two cords; the game writes on it how to go on.
"""

from canvas import Canvas

W, H = 96, 208
PLANK = (62, 44, 30)
PLANK_LIT = (84, 64, 40)
PLANK_DARK = (30, 22, 16)
GRAIN = (50, 36, 24)
RAIL = (44, 32, 22)
RAIL_LIT = (74, 56, 36)
NAIL = (120, 112, 100)
LACQUER = (16, 10, 12)
RIM = (179, 17, 17)
RIM_LIT = (236, 54, 54)
RIM_DARK = (126, 12, 12)
CORD = (150, 120, 80)

# The board, and the nail it hangs from.
BOARD_X, BOARD_Y, BOARD_W, BOARD_H = 10, 52, 76, 48
NAIL_X, NAIL_Y = 47, 34


def planks(img):
    for x in range(W):
        u = x % 8
        colour = PLANK_LIT if u == 0 else PLANK_DARK if u == 7 else PLANK
        for y in range(H):
            img.set(x, y, colour)
    # Grain: short dark streaks, placed by a fixed rule so the picture never changes.
    for board in range(W // 8):
        for k in range(7):
            x = board * 8 + 2 + (board * 5 + k * 3) % 4
            top = (board * 37 + k * 61) % (H - 12)
            length = 5 + (board + k * 7) % 9
            for y in range(top, top + length):
                img.set(x, y, GRAIN)
    # The seam where the two panels meet.
    for y in range(H):
        img.set(47, y, PLANK_DARK)
        img.set(48, y, PLANK_DARK)


def rail(img, top):
    img.rect(0, top, W, 6, RAIL)
    img.rect(0, top, W, 1, RAIL_LIT)
    img.rect(0, top + 5, W, 1, PLANK_DARK)
    for x in range(4, W, 12):
        img.set(x, top + 2, NAIL)
        img.set(x, top + 3, PLANK_DARK)


def cords(img):
    # From the nail down to the board's two upper corners.
    for end_x in (BOARD_X + 8, BOARD_X + BOARD_W - 9):
        steps = BOARD_Y - NAIL_Y
        for i in range(steps + 1):
            x = NAIL_X + 0.5 + (end_x - NAIL_X - 0.5) * i / steps
            img.set(int(x), NAIL_Y + i, CORD)
    img.rect(NAIL_X - 1, NAIL_Y - 1, 3, 2, NAIL)
    img.set(NAIL_X, NAIL_Y + 1, PLANK_DARK)


def board(img):
    x0, y0, w, h = BOARD_X, BOARD_Y, BOARD_W, BOARD_H
    img.rect(x0 + 1, y0 + h, w, 2, PLANK_DARK)  # its shadow on the planks
    img.rect(x0 + w, y0 + 1, 2, h, PLANK_DARK)
    img.rect(x0, y0, w, h, RIM)
    img.rect(x0, y0, w, 1, RIM_LIT)
    img.rect(x0, y0, 1, h, RIM_LIT)
    img.rect(x0, y0 + h - 1, w, 1, RIM_DARK)
    img.rect(x0 + w - 1, y0, 1, h, RIM_DARK)
    img.rect(x0 + 3, y0 + 3, w - 6, h - 6, LACQUER)
    # Where the cords are tied.
    for x in (x0 + 8, x0 + w - 9):
        img.set(x, y0 + 1, CORD)


def cover():
    img = Canvas(W, H)
    planks(img)
    rail(img, 18)
    rail(img, 184)
    cords(img)
    board(img)
    return img
