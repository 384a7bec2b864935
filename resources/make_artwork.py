#!/usr/bin/env python3
"""Regenerates the program's artwork: splash.bmp, background.bmp and redoz.ico.

Python 3 standard library only. Shapes are rasterised from distance fields, so
every edge is antialiased without a graphics library; the title lettering is a
small monoline stroke font defined below. The output is deterministic: running
the script twice gives the same bytes.

    python3 resources/make_artwork.py
"""

import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Palette shared by the pictures: the chat lines' grey and the teal family.
GREY = (128, 128, 128)
TEAL = (0, 192, 192)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


# --------------------------------------------------------------------------
# Canvas: floating-point RGB, composited with coverage from distance fields.

class Canvas:
    def __init__(self, w, h, colour=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(map(float, colour)) for _ in range(w * h)]

    def fill(self, fn):
        """Sets every pixel to fn(x, y), evaluated at the pixel's centre."""
        for y in range(self.h):
            row = y * self.w
            for x in range(self.w):
                self.px[row + x] = list(fn(x + 0.5, y + 0.5))

    def blend(self, x, y, colour, a):
        if a <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        for i in range(3):
            p[i] += (colour[i] - p[i]) * a

    def add(self, x, y, colour, a):
        if a <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        for i in range(3):
            p[i] += colour[i] * a

    def paint(self, bbox, alpha_at, colour, additive=False):
        """Composites colour (a tuple or a function of x, y) with the coverage
        alpha_at(x, y) over the pixels of bbox = (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        op = self.add if additive else self.blend
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                a = alpha_at(cx, cy)
                if a > 0.0:
                    c = colour(cx, cy) if callable(colour) else colour
                    op(x, y, c, a)

    def to_bytes_rgb(self, dither_seed=7):
        """Rounds to 8 bits with a little noise, so gradients do not band."""
        rnd = random.Random(dither_seed)
        out = []
        for p in self.px:
            n = rnd.random() - 0.5
            out.append(tuple(int(clamp(round(c + n), 0, 255)) for c in p))
        return out


def edge(d):
    """Coverage of a pixel whose centre lies at signed distance d (inside < 0)."""
    return clamp(0.5 - d)


# --------------------------------------------------------------------------
# Distance helpers.

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / l2)
    ex, ey = px - (ax + dx * t), py - (ay + dy * t)
    return math.sqrt(ex * ex + ey * ey)


def circle_dist(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


class Strokes:
    """A set of line segments drawn with round caps at a given width."""

    def __init__(self, segments, width):
        self.segs = segments
        self.half = width / 2.0
        xs = [c for s in segments for c in (s[0], s[2])]
        ys = [c for s in segments for c in (s[1], s[3])]
        m = self.half + 1.5
        self.bbox = (min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m)

    def dist(self, x, y):
        best = 1e9
        for ax, ay, bx, by in self.segs:
            # Cheap rejection before the exact distance.
            if min(ax, bx) - best > x or x > max(ax, bx) + best:
                continue
            if min(ay, by) - best > y or y > max(ay, by) + best:
                continue
            d = seg_dist(x, y, ax, ay, bx, by)
            if d < best:
                best = d
        return best - self.half

    def draw(self, canvas, colour, opacity=1.0, offset=(0.0, 0.0)):
        ox, oy = offset
        bbox = (self.bbox[0] + ox, self.bbox[1] + oy, self.bbox[2] + ox, self.bbox[3] + oy)
        canvas.paint(bbox, lambda x, y: edge(self.dist(x - ox, y - oy)) * opacity, colour)


# --------------------------------------------------------------------------
# A monoline stroke font, capitals only. Glyph space: baseline y = 0, cap
# height y = 1, x from 0 to the glyph's width; y grows upwards.

class CurvePoint(tuple):
    """A point on an arc: left where it falls when small text is snapped."""


def arc(cx, cy, rx, ry, a0, a1, steps=None):
    """Points along an ellipse arc from angle a0 to a1 (degrees, counter-clockwise
    when a1 > a0)."""
    if steps is None:
        steps = max(6, int(abs(a1 - a0) / 7.5))
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append(CurvePoint((cx + rx * math.cos(a), cy + ry * math.sin(a))))
    return pts


def L(*pts):
    return list(pts)


GLYPHS = {
    'A': (0.72, [L((0, 0), (0.36, 1), (0.72, 0)), L((0.13, 0.36), (0.59, 0.36))]),
    'B': (0.62, [L((0.3, 0.53), (0, 0.53), (0, 1), (0.3, 1)) + arc(0.3, 0.765, 0.235, 0.235, 90, -90)[1:],
                 L((0, 0.53)) + L((0.33, 0.53)) + arc(0.33, 0.265, 0.265, 0.265, 90, -90)[1:] + L((0, 0))]),
    'C': (0.86, [arc(0.5, 0.5, 0.5, 0.5, 42, 318)]),
    'D': (0.78, [L((0.28, 0), (0, 0), (0, 1), (0.28, 1)) + arc(0.28, 0.5, 0.5, 0.5, 90, -90)[1:]]),
    'E': (0.58, [L((0.58, 1), (0, 1), (0, 0), (0.58, 0)), L((0, 0.53), (0.5, 0.53))]),
    'F': (0.56, [L((0.56, 1), (0, 1), (0, 0)), L((0, 0.53), (0.48, 0.53))]),
    'G': (0.92, [arc(0.5, 0.5, 0.5, 0.5, 42, 360), L((1.0, 0.47), (0.58, 0.47))]),
    'H': (0.7, [L((0, 0), (0, 1)), L((0.7, 0), (0.7, 1)), L((0, 0.53), (0.7, 0.53))]),
    'I': (0.0, [L((0, 0), (0, 1))]),
    'J': (0.5, [L((0.5, 1), (0.5, 0.28)) + arc(0.25, 0.28, 0.25, 0.28, 0, -180)[1:]]),
    'K': (0.62, [L((0, 0), (0, 1)), L((0.62, 1), (0, 0.38)), L((0.22, 0.6), (0.64, 0))]),
    'L': (0.54, [L((0, 1), (0, 0), (0.54, 0))]),
    'M': (0.86, [L((0, 0), (0, 1), (0.43, 0.3), (0.86, 1), (0.86, 0))]),
    'N': (0.72, [L((0, 0), (0, 1), (0.72, 0), (0.72, 1))]),
    'O': (1.0, [arc(0.5, 0.5, 0.5, 0.5, 90, 450, 56)]),
    'P': (0.6, [L((0, 0), (0, 1), (0.33, 1)) + arc(0.33, 0.74, 0.26, 0.26, 90, -90)[1:] + L((0, 0.48))]),
    'Q': (1.0, [arc(0.5, 0.5, 0.5, 0.5, 90, 450, 56), L((0.62, 0.3), (1.02, -0.1))]),
    'R': (0.64, [L((0, 0), (0, 1), (0.33, 1)) + arc(0.33, 0.74, 0.26, 0.26, 90, -90)[1:] + L((0, 0.48)),
                 L((0.3, 0.48), (0.64, 0))]),
    'S': (0.6, [arc(0.3, 0.755, 0.28, 0.245, 25, 270) + arc(0.3, 0.255, 0.3, 0.255, 90, -155)[1:]]),
    'T': (0.7, [L((0, 1), (0.7, 1)), L((0.35, 1), (0.35, 0))]),
    'U': (0.7, [L((0, 1), (0, 0.35)) + arc(0.35, 0.35, 0.35, 0.35, 180, 360)[1:] + L((0.7, 1))]),
    'V': (0.72, [L((0, 1), (0.36, 0), (0.72, 1))]),
    'W': (1.04, [L((0, 1), (0.26, 0), (0.52, 0.72), (0.78, 0), (1.04, 1))]),
    'X': (0.66, [L((0, 0), (0.66, 1)), L((0, 1), (0.66, 0))]),
    'Y': (0.7, [L((0, 1), (0.35, 0.5), (0.7, 1)), L((0.35, 0.5), (0.35, 0))]),
    'Z': (0.64, [L((0.02, 1), (0.64, 1), (0, 0), (0.64, 0))]),
    '-': (0.4, [L((0, 0.45), (0.4, 0.45))]),
    '.': (0.0, [L((0, 0), (0, 0))]),
    '\u00b7': (0.0, [L((0, 0.5), (0, 0.5))]),
    ' ': (0.42, []),
}


def text_width(text, size, stroke, tracking):
    """Advance width in pixels of text set at cap height size."""
    w = 0.0
    for i, ch in enumerate(text):
        w += GLYPHS[ch][0] * size
        if i + 1 < len(text):
            w += stroke + tracking
    return w


def text_strokes(text, x, baseline, size, stroke, tracking=0.0, slant=0.0, snap=False):
    """Segments for text whose left edge starts at x. snap puts the ends of
    straight strokes on pixel centres, which keeps small, thin lettering crisp."""
    segs = []
    pen = x
    for i, ch in enumerate(text):
        width, paths = GLYPHS[ch]
        for path in paths:
            pts = []
            for point in path:
                gx, gy = point
                px = pen + gx * size + gy * size * slant
                py = baseline - gy * size
                if snap and not isinstance(point, CurvePoint):
                    px, py = math.floor(px) + 0.5, math.floor(py) + 0.5
                pts.append((px, py))
            if len(pts) == 1:
                pts.append(pts[0])
            for a, b in zip(pts, pts[1:]):
                segs.append((a[0], a[1], b[0], b[1]))
        pen += width * size
        if i + 1 < len(text):
            pen += stroke + tracking
    return segs


def draw_text(canvas, text, cx, baseline, size, stroke, colour, tracking=0.0,
              opacity=1.0, shadow=None, snap=False):
    """Centred on cx. shadow = (dx, dy, colour, opacity) draws a soft copy first."""
    x = cx - text_width(text, size, stroke, tracking) / 2.0
    segs = text_strokes(text, x, baseline, size, stroke, tracking, snap=snap)
    if not segs:
        return
    if shadow:
        dx, dy, scol, sop = shadow
        soft = Strokes(segs, stroke + 1.5)
        soft.draw(canvas, scol, sop, offset=(dx, dy))
    Strokes(segs, stroke).draw(canvas, colour, opacity)


# --------------------------------------------------------------------------
# File writers.

def write_bmp24(path, w, h, pixels):
    """24-bit, uncompressed (BI_RGB), bottom-up rows padded to 4 bytes."""
    stride = (w * 3 + 3) & ~3
    body = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = pixels[y * w + x]
            row += bytes((b, g, r))
        row += b'\0' * (stride - w * 3)
        body += row
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(head + info + body)


def write_ico4(path, size, palette, indices, opaque):
    """One image: size x size, 4 bits a pixel with a 16-colour palette, and the
    AND mask (a set bit lets the desktop show through)."""
    assert len(palette) == 16
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray()
        for x in range(0, size, 2):
            row.append((indices[y * size + x] << 4) | indices[y * size + x + 1])
        row += b'\0' * ((-len(row)) % 4)
        xor += row
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray((size + 7) // 8)
        for x in range(size):
            if not opaque[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        row += b'\0' * ((-len(row)) % 4)
        mask += row
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + pal + bytes(xor) + bytes(mask)
    head = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, 'wb') as f:
        f.write(head + entry + image)


# --------------------------------------------------------------------------
# The splash picture: a night sky over teal hills, a crescent moon with a
# drifting "Z Z Z", the product's name and a hint to click.

SPLASH_W, SPLASH_H = 541, 428
# The window shows 537 x 425 of it and draws a frame on its outer pixel.
VIS_W, VIS_H = 537, 425


def hills(x, base, waves):
    return base + sum(a * math.sin(x * f + p) for a, f, p in waves)


def make_splash():
    c = Canvas(SPLASH_W, SPLASH_H)
    top = (6, 30, 40)
    mid = (4, 78, 90)
    horizon = (20, 140, 146)

    def sky(x, y):
        t = y / 300.0
        col = mix(top, mid, smoothstep(0.0, 0.6, t)) if t < 0.6 else mix(mid, horizon, smoothstep(0.6, 1.0, t))
        # A faint light from behind the moon.
        g = math.exp(-((x - 395) ** 2 + (y - 110) ** 2) / (2 * 120.0 ** 2))
        return mix(col, (60, 150, 160), 0.35 * g)

    c.fill(sky)

    moon_c, moon_r = (395.0, 112.0), 56.0
    bite_c, bite_r = (420.0, 92.0), 50.0

    # Stars: many faint ones, a few bright ones with a cross of light.
    rnd = random.Random(1977)
    for _ in range(140):
        x, y = rnd.uniform(10, VIS_W - 10), rnd.uniform(10, 270)
        if math.hypot(x - moon_c[0], y - moon_c[1]) < moon_r + 28:
            continue
        if 170 < y < 278 and 30 < x < 510:
            continue  # keep the lettering clear of stray dots
        b = rnd.random() ** 2.2
        r = 0.55 + 0.7 * b
        col = mix((150, 200, 205), (250, 252, 240), b)
        c.paint((x - 3, y - 3, x + 3, y + 3),
                lambda px, py, x=x, y=y, r=r, b=b: edge(circle_dist(px, py, x, y, r)) * (0.35 + 0.65 * b), col)
    for x, y, s in ((88, 62, 7), (210, 38, 5), (492, 232, 5), (58, 178, 4), (300, 140, 4)):
        for ax, ay in ((1, 0), (0, 1)):
            seg = Strokes([(x - ax * s, y - ay * s, x + ax * s, y + ay * s)], 0.8)
            c.paint(seg.bbox, lambda px, py, seg=seg, x=x, y=y, s=s:
                    edge(seg.dist(px, py)) * clamp(1 - math.hypot(px - x, py - y) / (s + 0.5)) * 0.9,
                    (235, 250, 250))
        c.paint((x - 3, y - 3, x + 3, y + 3), lambda px, py, x=x, y=y: edge(circle_dist(px, py, x, y, 1.3)),
                (250, 252, 245))

    # Moon glow, then the crescent (the disc minus a bite), with a faint
    # earthshine where the bite is.
    mx, my = moon_c
    c.paint((mx - 150, my - 150, mx + 150, my + 150),
            lambda x, y: 0.42 * math.exp(-max(0.0, circle_dist(x, y, mx, my, moon_r)) / 26.0)
            * clamp(circle_dist(x, y, mx, my, moon_r) + 0.5),
            (120, 200, 200))

    def crescent(x, y):
        return max(circle_dist(x, y, mx, my, moon_r), -circle_dist(x, y, bite_c[0], bite_c[1], bite_r))

    def moon_colour(x, y):
        # Lit from the lower left: a little warmer there, cooler at the tips.
        t = clamp(((x - mx) * -0.6 + (y - my) * 0.8) / moon_r * 0.5 + 0.5)
        return mix((196, 222, 220), (250, 250, 238), t)

    box = (mx - moon_r - 2, my - moon_r - 2, mx + moon_r + 2, my + moon_r + 2)
    c.paint(box, lambda x, y: edge(circle_dist(x, y, mx, my, moon_r)) * 0.10, (150, 210, 210))
    c.paint(box, lambda x, y: edge(crescent(x, y)), moon_colour)
    # Soft craters on the lit side.
    for cx, cy, r in ((360, 130, 7), (372, 150, 4.5), (352, 104, 4), (384, 163, 3)):
        if crescent(cx, cy) < -r:
            c.paint((cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2),
                    lambda x, y, cx=cx, cy=cy, r=r: edge(circle_dist(x, y, cx, cy, r)) * 0.16, (120, 150, 150))

    # Z Z Z drifting up and to the left of the moon: away from the keyboard.
    for x, base, size, op in ((326, 98, 10, 0.9), (300, 74, 14, 0.8), (266, 46, 19, 0.7)):
        segs = text_strokes('Z', x, base, size, 2.0 + size / 12.0, slant=0.12)
        Strokes(segs, 2.0 + size / 12.0).draw(c, (200, 232, 230), op)

    # Three layers of hills, far to near, each a little darker.
    layers = (
        (292, ((9, 0.011, 0.5), (5, 0.027, 2.0), (2, 0.071, 1.0)), (8, 96, 104)),
        (318, ((11, 0.008, 2.6), (6, 0.021, 0.3), (2, 0.06, 4.0)), (5, 66, 76)),
        (348, ((8, 0.006, 4.1), (5, 0.017, 1.2), (1.5, 0.05, 2.2)), (6, 42, 52)),
    )
    for base, waves, col in layers:
        hs = [hills(x + 0.5, base, waves) for x in range(SPLASH_W)]
        ridge = tuple(v + 22 for v in col)  # moonlight catches the crest
        c.paint((0, min(hs) - 1, SPLASH_W, SPLASH_H),
                lambda x, y, hs=hs: clamp(y - hs[int(x)] + 0.5),
                lambda x, y, hs=hs, col=col, ridge=ridge: mix(ridge, col, smoothstep(0.0, 26.0, y - hs[int(x)])))
    # A little mist along the far ridge.
    c.paint((0, 250, SPLASH_W, 360),
            lambda x, y: 0.18 * math.exp(-((y - 300) / 16.0) ** 2), (120, 190, 190))

    # The title, its line and the subtitle.
    draw_text(c, 'QUENNET REDOZ', VIS_W / 2.0, 222, 34, 4.6,
              lambda x, y: mix((252, 253, 248), (176, 226, 222), smoothstep(186.0, 226.0, y)), tracking=6.0,
              shadow=(2.0, 3.0, (2, 20, 28), 0.55))
    rule_y = 240.5
    for x0, x1 in ((118, 238), (299, 419)):
        seg = Strokes([(x0, rule_y, x1, rule_y)], 1.0)
        mid_x = (x0 + x1) / 2.0
        c.paint(seg.bbox, lambda x, y, seg=seg, mid_x=mid_x:
                edge(seg.dist(x, y)) * (1 - ((x - mid_x) / 62.0) ** 2) * 0.9, (150, 175, 175))
    c.paint((264, 236, 274, 246), lambda x, y: edge(circle_dist(x, y, VIS_W / 2.0, rule_y, 2.2)),
            (190, 215, 212))
    draw_text(c, 'IDLE TIME \u00b7 AWAY NOTICE', VIS_W / 2.0, 266, 10, 1.35, (200, 220, 218),
              tracking=3.2)

    # The hint, low on the near hill.
    draw_text(c, 'CLICK TO CONTINUE', VIS_W / 2.0, 398, 8, 1.0, (150, 178, 178), tracking=2.6, snap=True)

    # A fine inner frame, well inside the window's own outline.
    inset = 10.5

    def frame(x, y):
        dx = max(inset - x, x - (VIS_W - inset))
        dy = max(inset - y, y - (VIS_H - inset))
        return abs(max(dx, dy)) - 0.5

    c.paint((0, 0, SPLASH_W, SPLASH_H),
            lambda x, y: edge(frame(x, y)) * 0.32 if (x < 14 or y < 14 or x > VIS_W - 14 or y > VIS_H - 14) else 0.0,
            (170, 210, 210))
    return c


# --------------------------------------------------------------------------
# The background picture: light-to-mid teal with a soft diagonal sheen and a
# fine grain, quiet enough for small black and grey text on top of it.

BG_W, BG_H = 218, 228


def make_background():
    rnd = random.Random(2024)
    grain = [rnd.uniform(-1.0, 1.0) for _ in range(BG_W * BG_H)]
    # Lightest on the left, where the grey counters and the handle stand;
    # deeper towards the buttons on the right, which carry black captions.
    light = (180, 231, 229)
    deep = (84, 195, 197)

    def bg(x, y):
        t = clamp((x / BG_W) ** 1.2 * (0.8 + 0.3 * y / BG_H))
        col = mix(light, deep, smoothstep(0.0, 1.0, t))
        # A broad, faint band of light across the diagonal.
        s = math.exp(-(((x - y * 0.8) - 40) / 38.0) ** 2)
        col = mix(col, (214, 242, 240), 0.18 * s)
        g = grain[int(y) * BG_W + int(x)] * 2.2
        return tuple(v + g for v in col)

    c = Canvas(BG_W, BG_H)
    c.fill(bg)
    return c


# --------------------------------------------------------------------------
# The icon: a pale crescent moon on a night-teal disc, whose tail makes it a Q.

ICON_PALETTE = [
    (0, 0, 0),          # 0 black; also what the transparent pixels hold
    GREY,               # 1 the chat lines' grey
    (192, 192, 192),    # 2 light grey
    (255, 255, 255),    # 3 white
    (8, 40, 50),        # 4 night
    (10, 62, 74),       # 5 deep teal
    (10, 86, 98),       # 6 dark teal
    (0, 112, 120),      # 7
    (0, 140, 146),      # 8
    (0, 168, 170),      # 9
    TEAL,               # 10 teal
    (96, 212, 210),     # 11 light teal
    (168, 232, 228),    # 12 pale teal
    (236, 244, 226),    # 13 moonlight
    (212, 224, 206),    # 14 moon shade
    (60, 60, 60),       # 15 dark grey
]


def make_icon():
    n, ss = 32, 4
    cx, cy, r = 14.5, 14.5, 13.6

    def sample(x, y):
        """RGB at one point of the 32 x 32 square, or None outside the emblem."""
        disc = circle_dist(x, y, cx, cy, r)
        # The Q's tail: short and broad, crossing the rim at the bottom right.
        tail = Strokes([(16.5, 24.0, 29.4, 29.6)], 4.4).dist(x, y)
        if min(disc, tail) > 0:
            return None
        # Night disc, a little lighter towards the bottom right.
        t = clamp(((x - cx) + (y - cy)) / (2 * r) + 0.5)
        col = mix((8, 40, 50), (10, 86, 98), t)
        if disc > -1.8:
            col = mix((0, 168, 170), (96, 212, 210), clamp((cx - x + cy - y) / (2 * r) + 0.5))
        if tail <= 0:
            col = (0, 192, 192) if tail < -1.0 else (0, 112, 120)
        # The crescent.
        cres = max(circle_dist(x, y, 13.6, 15.2, 9.4), -circle_dist(x, y, 18.2, 11.6, 8.2))
        if cres < 0:
            col = mix((212, 224, 206), (240, 246, 230), clamp(((cx - x) + (y - cy)) / 16.0 + 0.5))
        # Two small stars.
        for sx, sy in ((23.5, 12.5), (19.5, 6.5)):
            if abs(x - sx) + abs(y - sy) < 1.3:
                col = (255, 255, 255)
        return col

    indices, opaque = [], []
    for py in range(n):
        for px in range(n):
            acc, hits = [0.0, 0.0, 0.0], 0
            for j in range(ss):
                for i in range(ss):
                    s = sample(px + (i + 0.5) / ss, py + (j + 0.5) / ss)
                    if s is not None:
                        hits += 1
                        for k in range(3):
                            acc[k] += s[k]
            is_opaque = hits * 2 >= ss * ss
            opaque.append(is_opaque)
            if not is_opaque:
                indices.append(0)
                continue
            col = [a / hits for a in acc]
            best = min(range(16), key=lambda i: sum((col[k] - ICON_PALETTE[i][k]) ** 2 for k in range(3)))
            indices.append(best)
    return indices, opaque


def main():
    splash = make_splash()
    write_bmp24(os.path.join(HERE, 'splash.bmp'), SPLASH_W, SPLASH_H, splash.to_bytes_rgb())
    background = make_background()
    write_bmp24(os.path.join(HERE, 'background.bmp'), BG_W, BG_H, background.to_bytes_rgb())
    indices, opaque = make_icon()
    write_ico4(os.path.join(HERE, 'redoz.ico'), 32, ICON_PALETTE, indices, opaque)


if __name__ == '__main__':
    main()
