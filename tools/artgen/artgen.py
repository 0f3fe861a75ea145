#!/usr/bin/env python3
"""Generates every stored picture of the game as XPM under view/art/.

Regenerate (from the repository root):   python3 tools/artgen/artgen.py
Also write enlarged previews and a mock-up of the whole window (PPM files) to DIR:
                                          python3 tools/artgen/artgen.py --preview DIR

The generated files are committed; the build turns them into pixel arrays it compiles in. Python 3 standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import MAGENTA, LIME, BLACK, to_ppm, to_xpm  # noqa: E402
import cover  # noqa: E402
import frame  # noqa: E402
import panel  # noqa: E402
import scene  # noqa: E402
import sprites  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ORDER = ["komasrc", "komasrc_safe", "bk", "image2", "image3", "imagelt", "imagert", "imagelb", "imagerb", "imagel",
         "imager", "close", "next", "link", "pause"]


def pictures():
    pics = {
        "komasrc": sprites.sheet(),
        "komasrc_safe": sprites.sheet(sprites.SAFE_BODIES),
        "bk": scene.scene(),
        "image2": panel.panel(),
        "image3": sprites.next_caption(),
        "close": sprites.close_glyph(),
        "next": sprites.next_placeholder(),
        "link": sprites.link_glyph(),
        "pause": cover.cover(),
    }
    pics.update(frame.pieces())
    return pics


def check_frame_joins(pics):
    """The frame painted from the pieces must equal the frame drawn whole: no seam anywhere."""
    for w, h in [(120, 267), (161, 129)]:
        painted = frame.paint_frame(pics, w, h)
        whole = frame.whole_frame(w, h)
        for y in range(h):
            for x in range(w):
                if painted.get(x, y) != whole.get(x, y):
                    raise SystemExit(f"frame {w}x{h}: seam at ({x}, {y})")


def window_mock(pics):
    """The main window roughly as the game shows it, with a few pieces on the playfield."""
    win = frame.paint_frame(pics, 120, 267)
    win.blit(pics["image2"], 6, 21)
    field = pics["bk"].crop(0, 0, 96, 208)
    sheet = pics["komasrc"]
    tiles = [sheet.crop(16 * t, 0, 16, 16) for t in range(6)]
    board = ["......", "......", "......", "......", "......", "......", "......", "......",
             "......", "..1...", ".30..2", "4120.3", "442134"]
    for r, row in enumerate(board):
        for c, ch in enumerate(row):
            if ch != ".":
                field.blit_keyed(tiles[int(ch)], 16 * c, 16 * r, MAGENTA)
    field.blit_keyed(tiles[2], 32, 40, MAGENTA)
    field.blit_keyed(tiles[3], 48, 40, MAGENTA)
    win.blit(field, 12, 37)
    for t, x in [(0, 75), (1, 92)]:
        box = tiles[t].crop(0, 0, 16, 16)
        for y in range(16):
            box.px[y] = [BLACK if c == MAGENTA else c for c in box.px[y]]
        win.blit(box, x, 21)
    win.blit_keyed(pics["image3"], 48, 25, MAGENTA)
    win.blit_keyed(pics["close"], 100, 3, LIME)
    return win


def main(argv):
    pics = pictures()
    check_frame_joins(pics)
    art = os.path.join(ROOT, "view", "art")
    os.makedirs(art, exist_ok=True)
    for name in ORDER:
        with open(os.path.join(art, name + ".xpm"), "w") as f:
            f.write(to_xpm(pics[name], name))
    if len(argv) == 3 and argv[1] == "--preview":
        os.makedirs(argv[2], exist_ok=True)
        previews = dict(pics)
        previews["window"] = window_mock(pics)
        previews["dialog"] = frame.paint_frame(pics, 161, 129)
        for name, img in previews.items():
            with open(os.path.join(argv[2], name + ".ppm"), "wb") as f:
                f.write(to_ppm(img.scaled(8 if img.width <= 32 else 4)))


if __name__ == "__main__":
    main(sys.argv)
