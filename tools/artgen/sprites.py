"""The sprite sheet (six 16x16 tiles), the close and link glyphs, the preview placeholder and "Next"."""

from canvas import Canvas, MAGENTA, LIME, WHITE

# Tile 0: orange-yellow ball with one big eye and a small open mouth.
BALL = [
    ".....KKKKKK.....",
    "...KKYYYYYYKK...",
    "..KYHHKKKKYYYK..",
    ".KYHHKWWWWKYYSK.",
    ".KYHKWWPWWWKYSK.",
    "KYYHKWWPPWWKYYSK",
    "KYYYKWWPPWWKYYSK",
    "KYYYYKWWWWKYYYSK",
    "KYYYYYKKKKYYYSSK",
    "KYYYYYYYYYYYYSSK",
    "KYYYYYKKKKYYYSSK",
    ".KYYYYKRRKYYSSK.",
    ".KSYYYYKKYYYSSK.",
    "..KSSYYYYYYSSK..",
    "...KKSSSSSSKK...",
    ".....KKKKKK.....",
]
BALL_COLOURS = {
    "K": (92, 38, 0), "Y": (255, 178, 24), "H": (255, 234, 130), "S": (224, 112, 0),
    "W": (255, 255, 255), "P": (28, 20, 40), "R": (200, 40, 60),
}

# Tile 1: a billowing cloth ghost, pink tongue hanging out at its lower left.
GHOST = [
    ".....KKKKK......",
    "...KKWWWWWKK....",
    "..KWWWWWWWWWK...",
    ".KWWWWWWWWWWGK..",
    ".KWWWEWWWEWWGK..",
    ".KWWWEWWWEWWWGK.",
    ".KWWWWWWWWWWWGK.",
    ".KWKKKWWWWWWWGGK",
    ".KKtTTKWWWWWWWGK",
    "KTTTTKWWWWWWWGGK",
    "KtTTKWWWWWWWWGK.",
    ".KKKWWWWWWWWGGK.",
    "..KWWWWWWWWWGGK.",
    "..KWWWGWWWGWWDK.",
    "...KWGKKWGKKWDK.",
    "....KK..KK..KK..",
]
GHOST_COLOURS = {
    "K": (44, 44, 66), "W": (242, 242, 248), "G": (184, 188, 206), "D": (128, 132, 156),
    "E": (24, 24, 44), "T": (255, 128, 176), "t": (214, 70, 120),
}

# Tile 2: pink blushing creature, one big eye, tongue out.
PINK = [
    "..KK........KK..",
    ".KPPK......KPPK.",
    ".KPPPKKKKKKPPPK.",
    "..KPPPPPPPPPPK..",
    ".KPLLKKKKKPPPPK.",
    ".KPLKWWWWWKPPPK.",
    "KPPKWWWEEWWKPPSK",
    "KPPKWWWEEWWKPPSK",
    "KPPKWWWWWWWKPPSK",
    "KPBBKWWWWWKBBPSK",
    "KPBBPKKKKKPBBPSK",
    "KPPPPKKKKKPPPSSK",
    ".KPPPPKRRKPPPSK.",
    ".KSPPPKRrKPPSSK.",
    "..KKSSSKKSSSKK..",
    "....KKKKKKKK....",
]
PINK_COLOURS = {
    "K": (96, 16, 56), "P": (255, 136, 190), "L": (255, 206, 228), "S": (214, 86, 146),
    "W": (255, 255, 255), "E": (40, 16, 48), "B": (255, 72, 120), "R": (232, 36, 64),
    "r": (160, 20, 44),
}

# Tile 3: blue will-o'-the-wisp, a flame with a glowing cyan-green core.
WISP = [
    ".........KK.....",
    "........KBK.....",
    ".......KBBK.....",
    "......KBLBK..K..",
    ".....KBLLBK.KBK.",
    "....KBLLLBBKBBK.",
    "...KBLLCLLBBBBK.",
    "..KBLLCCCLLBBK..",
    "..KBLCCGGCLLBK..",
    ".KBLCCGWWGCLLBK.",
    ".KBLCGWWWWGCLBK.",
    ".KBLCGWWWWGCLBK.",
    ".KDBLCGGGGCLBDK.",
    "..KDBLCCCCLBDK..",
    "...KDDBBBBDDK...",
    ".....KKKKKK.....",
]
WISP_COLOURS = {
    "K": (8, 12, 64), "D": (24, 52, 170), "B": (40, 96, 236), "L": (96, 170, 255),
    "C": (64, 232, 220), "G": (150, 255, 190), "W": (232, 255, 236),
}

# Tile 4: grey stone block with a simple face and two stubby dark feet.
STONE = [
    "KKKKKKKKKKKKKKKK",
    "KLLLLLLLLLLLLLMK",
    "KLMMMMMMMMMDMMDK",
    "KLMMMMLMMMMMDMDK",
    "KLMMMMMMMMMMDMDK",
    "KLMMEEMMMMEEMMDK",
    "KLMMEEMMMMEEMMDK",
    "KLMMMMMMMMMMMMDK",
    "KLMMMMMMMMMMMMDK",
    "KLMMMMEEEEMMMMDK",
    "KLMMMMMMMMMMLMDK",
    "KLMDMMMMMMMMMMDK",
    "KMDDDDDDDDDDDDDK",
    "KKKKKKKKKKKKKKKK",
    "..KFFFK..KFFFK..",
    "..KKKKK..KKKKK..",
]
STONE_COLOURS = {
    "K": (36, 36, 44), "L": (206, 206, 212), "M": (154, 154, 164), "D": (104, 104, 116),
    "E": (40, 40, 52), "F": (62, 58, 56),
}

NAVY = (0, 25, 80)
NAVY_MARK = [
    "................",
    "................",
    "................",
    "................",
    "................",
    ".......m........",
    "......mmm.......",
    ".....mm.mm......",
    "......mmm.......",
    ".......m........",
]

FIGURES = [(BALL, BALL_COLOURS), (GHOST, GHOST_COLOURS), (PINK, PINK_COLOURS),
           (WISP, WISP_COLOURS), (STONE, STONE_COLOURS)]

# The colour-safe look: the same figures with the same dark outlines, eyes and mouths, their
# bodies recoloured so that the five stand apart in lightness as well as in hue, for eyes that
# tell red from green or blue from yellow poorly, or see little colour at all. From the lightest
# to the darkest: the white ghost, the yellow ball, the sky-blue wisp, the deep pink creature,
# the dark stone, its lit edge kept bright.
SAFE_BODIES = [
    {"Y": (255, 226, 56), "H": (255, 250, 184), "S": (250, 180, 16)},
    {"W": (255, 255, 255), "G": (242, 244, 250), "D": (214, 218, 232), "T": (255, 170, 208),
     "t": (236, 116, 158)},
    {"P": (204, 62, 164), "S": (164, 40, 124), "L": (244, 148, 212), "B": (248, 58, 118)},
    {"B": (50, 120, 242), "L": (122, 188, 255), "C": (82, 230, 224), "G": (164, 254, 202)},
    {"L": (204, 198, 186), "M": (88, 84, 76), "D": (58, 54, 48)},
]


def tile(rows, colours):
    t = Canvas(16, 16, MAGENTA)
    t.grid(0, 0, rows, colours)
    return t


def navy_tile():
    t = Canvas(16, 16, NAVY)
    t.grid(0, 2, NAVY_MARK, {"m": (18, 48, 112)})
    return t


def sheet(bodies=None):
    """The sprite sheet; with `bodies`, each figure's body in those colours instead."""
    s = Canvas(96, 16, MAGENTA)
    for i, (rows, colours) in enumerate(FIGURES):
        s.blit(tile(rows, {**colours, **(bodies[i] if bodies else {})}), 16 * i, 0)
    s.blit(navy_tile(), 80, 0)
    return s


def link_glyph():
    return tile(BALL, BALL_COLOURS)


def close_glyph():
    """A white X, 8 x 8 with strokes two pixels wide, over its shadow one pixel down and right."""
    g = Canvas(16, 16, LIME)
    for colour, shift in [((63, 57, 51), 1), (WHITE, 0)]:
        for i in range(8):
            for dx in (0, 1):
                g.set(4 + shift + i + dx - (i == 7), 4 + shift + i, colour)
                g.set(11 + shift - i - dx + (i == 7), 4 + shift + i, colour)
    return g


def next_placeholder():
    g = Canvas(16, 16, (0, 0, 0))
    g.rect(0, 0, 16, 1, (60, 60, 60))
    g.rect(0, 15, 16, 1, (60, 60, 60))
    g.rect(0, 0, 1, 16, (60, 60, 60))
    g.rect(15, 0, 1, 16, (60, 60, 60))
    return g


# "Next": letters of white strokes; the red outline is grown around them.
NEXT_WORD = [
    "........................",
    "........................",
    "..W...W.................",
    "..WW..W.............W...",
    "..W.W.W..WW..W...W.WWW..",
    "..W.W.W.W..W..W.W...W...",
    "..W..WW.WWWW...W....W...",
    "..W...W.W.....W.W...W...",
    "..W...W..WWW.W...W...W..",
    "........................",
    "........................",
]
RED = (229, 22, 22)


def next_caption():
    img = Canvas(24, 11, MAGENTA)
    letters = {(x, y) for y, row in enumerate(NEXT_WORD) for x, ch in enumerate(row) if ch == "W"}
    for (x, y) in letters:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                img.set(x + dx, y + dy, RED)
    for (x, y) in letters:
        img.set(x, y, WHITE)
    return img
