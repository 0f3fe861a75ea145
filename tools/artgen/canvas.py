"""A tiny RGB picture with the few drawing helpers the art needs, and XPM/PPM output."""

MAGENTA = (255, 0, 255)
LIME = (0, 255, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self, width, height, fill=BLACK):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, colour):
        if self.inside(x, y):
            self.px[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, colour)

    def grid(self, x, y, rows, palette):
        """Paints a picture given as strings, one character per pixel; unknown characters skip."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in palette:
                    self.set(x + dx, y + dy, palette[ch])

    def blit(self, src, x, y):
        for yy in range(src.height):
            for xx in range(src.width):
                self.set(x + xx, y + yy, src.px[yy][xx])

    def blit_keyed(self, src, x, y, key):
        for yy in range(src.height):
            for xx in range(src.width):
                if src.px[yy][xx] != key:
                    self.set(x + xx, y + yy, src.px[yy][xx])

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        for yy in range(h):
            out.px[yy] = list(self.px[y + yy][x:x + w])
        return out

    def scaled(self, factor):
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            row = self.px[y // factor]
            out.px[y] = [row[x // factor] for x in range(out.width)]
        return out

    def colours(self):
        return {c for row in self.px for c in row}


_XPM_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
              "#$%&'()*+,-./:;<=>?@[]^_`{|}~ ")


def to_xpm(canvas, name):
    colours = sorted(canvas.colours())
    per_pixel = 1 if len(colours) <= len(_XPM_CHARS) else 2
    codes = {}
    for i, colour in enumerate(colours):
        if per_pixel == 1:
            codes[colour] = _XPM_CHARS[i]
        else:
            codes[colour] = _XPM_CHARS[i // len(_XPM_CHARS)] + _XPM_CHARS[i % len(_XPM_CHARS)]
    lines = ["/* XPM */", f"static const char *const {name}[] = {{",
             f'"{canvas.width} {canvas.height} {len(colours)} {per_pixel}",']
    for colour in colours:
        lines.append('"%s c #%02X%02X%02X",' % ((codes[colour],) + colour))
    for y, row in enumerate(canvas.px):
        end = "," if y + 1 < canvas.height else ""
        lines.append('"' + "".join(codes[c] for c in row) + '"' + end)
    lines.append("};")
    return "\n".join(lines) + "\n"


def to_ppm(canvas):
    header = f"P6 {canvas.width} {canvas.height} 255\n".encode()
    return header + bytes(v for row in canvas.px for c in row for v in c)
