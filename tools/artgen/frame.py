"""The red bevelled window frame, its six pieces, and PaintFrame's way of putting them together.

The whole frame is one function of the pixel's distance from each window edge; the pieces are cut
from a frame drawn at a reference size. Away from the corners a pixel only depends on its distance
from the nearest edge, so the columns and rows that get stretched are plain cross-sections.
"""

from canvas import Canvas, WHITE

OUTLINE = (0, 0, 0)
INNER = (7, 1, 1)
TITLE = (229, 22, 22)
LIT = [(236, 54, 54), (236, 49, 49)]  # outer to inner, top and left
SHADE = [(126, 12, 12), (152, 14, 14), (179, 17, 17), (211, 20, 20)]  # outer to inner, bottom and right
TITLE_FOOT = [(211, 20, 20), (179, 17, 17)]  # the bar's lower bevel, rows 18 and 19

TOP_H, SIDE_W, BOTTOM_H, CORNER_W, EDGE_H = 21, 6, 6, 32, 15


def frame_pixel(x, y, w, h):
    """The colour of frame pixel (x, y) in a w x h window, or None inside the interior."""
    left, right, top, bottom = x, w - 1 - x, y, h - 1 - y
    inner_l, inner_r, inner_t, inner_b = SIDE_W, w - 1 - SIDE_W, TOP_H, h - 1 - BOTTOM_H
    if inner_l <= x <= inner_r and inner_t <= y <= inner_b:
        return None
    if min(left, right, top, bottom) == 0:
        return OUTLINE
    if inner_l - 1 <= x <= inner_r + 1 and inner_t - 1 <= y <= inner_b + 1:
        return INNER
    lit = min(left, top)
    shade = min(right, bottom)
    if lit <= len(LIT) and (lit < shade or shade > len(SHADE)):
        return LIT[lit - 1]
    if shade <= len(SHADE):
        return SHADE[shade - 1]
    if top >= TOP_H - 3 and top < TOP_H - 1 and left > SIDE_W - 2:
        return TITLE_FOOT[top - (TOP_H - 3)]
    return TITLE


def whole_frame(w, h):
    img = Canvas(w, h, WHITE)
    for y in range(h):
        for x in range(w):
            c = frame_pixel(x, y, w, h)
            if c is not None:
                img.set(x, y, c)
    return img


def pieces():
    ref = whole_frame(2 * CORNER_W + 8, TOP_H + EDGE_H + BOTTOM_H + 8)
    w, h = ref.width, ref.height
    return {
        "imagelt": ref.crop(0, 0, CORNER_W, TOP_H),
        "imagert": ref.crop(w - CORNER_W, 0, CORNER_W, TOP_H),
        "imagelb": ref.crop(0, h - BOTTOM_H, CORNER_W, BOTTOM_H),
        "imagerb": ref.crop(w - CORNER_W, h - BOTTOM_H, CORNER_W, BOTTOM_H),
        "imagel": ref.crop(0, TOP_H, SIDE_W, EDGE_H),
        "imager": ref.crop(w - SIDE_W, TOP_H, SIDE_W, EDGE_H),
    }


def _stretch(target, src, sx, sy, sw, sh, dx, dy, dw, dh):
    for y in range(dh):
        for x in range(dw):
            target.set(dx + x, dy + y, src.get(sx + x * sw // dw, sy + y * sh // dh))


def paint_frame(p, w, h):
    """Builds a w x h frame from the pieces the way the game's PaintFrame does."""
    lt, rt, lb, rb, l, r = (p[k] for k in ("imagelt", "imagert", "imagelb", "imagerb", "imagel",
                                             "imager"))
    img = Canvas(w, h, WHITE)
    img.blit(lt, 0, 0)
    img.blit(rt, w - rt.width, 0)
    img.blit(lb, 0, h - lb.height)
    img.blit(rb, w - rt.width, h - lb.height)
    _stretch(img, lt, lt.width - 3, 0, 2, lt.height, lt.width, 0, w - lt.width - rt.width,
             lt.height)
    _stretch(img, lb, lb.width - 3, 0, 2, lb.height, lb.width, h - lb.height,
             w - lb.width - rb.width, lb.height)
    _stretch(img, l, 0, 0, l.width, 1, 0, lt.height, l.width, h - lt.height - lb.height)
    _stretch(img, r, 0, 0, r.width, 1, w - r.width, lt.height, r.width,
             h - lt.height - lb.height)
    return img
