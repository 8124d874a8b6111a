#!/usr/bin/env python3
"""Draws the annotations of the three demonstrations, the nine displacement arrows and the three
formula pictures listed in annotation_table.py, into the SVG sources in their folders
(Img_v1s1/arrow.svg, Img_form1/formula.svg...):

    python3 artwork/sources/drawing/annotations.py [NAME...]

All of them share one typography, so that a class reads the same S, v, digits and vector signs
in every scene: Liberation Serif Bold Italic letters, Liberation Serif Bold digits and operators,
subscripts and superscripts at the same scale and place, and one drawn vector sign, a shaft with
a swept-back head. The letters are taken from the fonts as outlines, so no renderer's text
layout is involved.

A GIF pixel is either transparent or opaque, so a soft edge must be blended with something drawn
inside the picture. The letters, the vector signs and the arrowheads are therefore laid on an
underlay: for the formulas, which stand on the panel, a one-pixel rim in the panel's colour,
which is not seen; for the arrows, a light halo in a colour that suits the scene, which also
keeps the label readable over busy ground. It runs round the line, the head and the label alike,
except on the rows the scene keeps transparent along a line; there the background itself must be
light enough, evenly, for no background may show where an arrow will stand before it does. The
straight lines stay crisp, two pixels of ink across; a slanting one is smoothed like the letters.
Where two arrows of a scene meet, each halo keeps a pixel of room from the other arrow.

The labels are read from the back of the room at projector size, where a window 1600 px wide is
shown 1024 px wide: their letters fill their boxes and are drawn heavier than the fonts' own
weight, the vector sign keeps a head taller than its shaft, and the sum S is heavier than S1 and
S2. The formulas' letters are drawn heavier too, for the same reason.

The coverage of every pixel is worked out here (coverage.py) and turned into one of a few
shades, so the pictures hold exact colours. The shades are chosen by contrast with the underlay:
a shade either still stands out from it as the ink does (4.6:1 or more, a little over the 4.5:1
the back row needs) or lies in the middle between ink and underlay, where the eye takes it for
the edge; none is so light that a letter would seem to fade into its halo.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.annotation_table import ARROWS, FORMULAS  # noqa: E402
from drawing.coverage import capsule, coverage, glyph_shape  # noqa: E402
from drawing.glyphs import font, ink_bounds  # noqa: E402
from drawing.pixelart import pixel_rows_svg  # noqa: E402
from drawing.svg import write  # noqa: E402

SOURCES = Path(__file__).resolve().parents[1]
PANEL = "#ffffff"          # the panels' own colour, round the formulas

# The typography, in units of the capital S's height.
FORMULA_CAP = 20.0
FORMULA_BOLDEN = 0.5       # px the formulas' letters grow by on every side, for the back of the room
LABEL_CAP = 22.0           # the most an arrow's label may have; it is fitted into its box
SIGN_HEIGHT = 0.28         # the vector sign: its head's full height
SIGN_HEAD = 0.34           # the head's length
SIGN_SHAFT = 0.11         # the shaft's thickness
SIGN_GAP = 0.10            # between the sign and the letter under it
SIGN_LEAN = 0.16           # the sign starts this far right of the letter's foot, as the italic leans
SMALL = 0.62               # subscripts and superscripts, against the letters
SUB_DROP = 0.17            # a subscript's baseline under the letter's
SUP_RISE = 0.55            # a superscript's baseline over the letter's
SUB_GAP = 0.02
SUP_GAP = 0.07
MIN_STACK_GAP = 1.5        # px between a subscript and the superscript over it
OP_GAP = 0.32              # either side of = + -
ROOT_GAP = 0.10            # between the radical and what it covers
ROOT_CLEARANCE = 0.10      # between the bar and the highest ink under it
ROOT_HEAVY, ROOT_LIGHT = 0.15, 0.10  # the radical's strokes: the light one still two px across

# An arrow's label is read from the back of the room at projector size: its vector sign is drawn
# in whole-pixel terms rather than scaled with the letter, so that its shaft stays two pixels
# thick and its head five or six pixels long and tall whatever the letter's size, and its
# subscript stands close under the letter's baseline, so that the letter itself can fill the box.
# The gap keeps a clear row between sign and letter, or the two would run together at projector
# size; the subscript drops just far enough to stand apart from the letter's foot, and no
# further, so that a letter with a subscript reaches a cap of 20 px in its 28 px box.
LABEL_SIGN_HEIGHT, LABEL_SIGN_HEAD, LABEL_SIGN_SHAFT, LABEL_SIGN_GAP = 6.0, 6.0, 2.4, 0.8
LABEL_SIGN_LEAN = 0.06     # the label's sign spans nearly its whole letter
LABEL_SUB_DROP = 0.02
# How far the letter's width may be changed against its height to fill its box, alone and with a
# subscript: a lone S, whose box is lower, wider, so that it is not the smallest letter of its
# scene; one with a subscript a little narrower where the box is narrow, so that both fit it at
# full height.
LABEL_LETTER_WIDTH = ((1.0, 1.35), (0.74, 1.0))
LABEL_BOLDEN = 0.5         # px the label's letters grow by on every side: stems of about 3 px
LABEL_BOLDEN_SUM = 1.0     # the sum S, a pixel heavier across, reads as the result beside S1 and S2
LABEL_SUB_KERN = 1.2       # px between the subscript and the letter's ink beside it, under the italic's overhang

DIAGONAL_HALF = 1.4       # half the thickness of a slanting line, smoothed: it reads as heavy as a crisp one
HALO = 2.0                 # the arrows' halo reaches this far out from the ink (px)
BARB_LENGTH, BARB_SPREAD, BARB_WIDTH = 18.0, 4.9, 2.0   # the V heads of the angle scene


class Type:
    """The fonts, and the scale that makes a capital S cap px tall."""

    def __init__(self):
        self.italic = font("Liberation Serif:bold:italic")
        self.upright = font("Liberation Serif:bold")
        s = ink_bounds(self.italic, "S")
        self.s_units = s[3] - s[1]

    def scale(self, cap):
        return cap / self.s_units

    def height(self, char, cap):
        """Ink height above the baseline of an italic letter at the given cap height."""
        return ink_bounds(self.italic, char)[3] * self.scale(cap)



def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def hex_colour(c):
    return "#%02x%02x%02x" % c


def mix(ink, under, amount):
    """ink over under at the given coverage, channel by channel as a renderer blends."""
    a, b = rgb(ink), rgb(under)
    return hex_colour(tuple(int(round(amount * p + (1 - amount) * q)) for p, q in zip(a, b)))


def luminance(colour):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb(colour)
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    la, lb = luminance(a) + 0.05, luminance(b) + 0.05
    return max(la, lb) / min(la, lb)


def edge_shades(ink, halo):
    """The coverages an edge is drawn in against what lies under it (a halo, the panel): two dark
    shades that still stand 4.6:1 from it, and two in the middle of the contrast between ink and
    underlay, more than 38 % of the way from either."""
    span = math.log(ratio(ink, halo))
    dark, middle = [], []
    for step in range(1, 100):
        c = step / 100
        m = mix(ink, halo, c)
        along, back = math.log(ratio(m, ink)) / span, math.log(ratio(m, halo)) / span
        if ratio(m, halo) >= 4.6 and along <= 1 / 3:
            dark.append(c)
        elif along > 0.38 and back > 0.38:
            middle.append(c)
    d = min(dark)
    lo, hi = min(middle), max(middle)
    return [0.0, lo + 0.2 * (hi - lo), lo + 0.75 * (hi - lo), d, (1 + d) / 2, 1.0]


def nearest(levels, c):
    return min(levels, key=lambda level: abs(level - c))


def polygon(points):
    return [list(points)]


class Sign:
    """The vector sign's measures in px: its head's full height and length, its shaft's
    thickness, the gap between it and the letter under it, and how far its barbs sweep back."""

    def __init__(self, height, head, shaft, gap, sweep=0.28):
        self.height, self.head, self.shaft, self.gap, self.sweep = height, head, shaft, gap, sweep

    @staticmethod
    def for_cap(cap):
        return Sign(SIGN_HEIGHT * cap, SIGN_HEAD * cap, SIGN_SHAFT * cap, SIGN_GAP * cap)


LABEL_SIGN = Sign(LABEL_SIGN_HEIGHT, LABEL_SIGN_HEAD, LABEL_SIGN_SHAFT, LABEL_SIGN_GAP, sweep=0.0)


def vector_sign(x0, x1, top, sign):
    """The small right-pointing arrow over a letter, from x0 to its tip at x1, its head's top at
    top: a shaft and a head whose barbs sweep back past the shaft's end by the sign's sweep (a
    part of the head's length; none gives a plain triangle)."""
    h = sign.height / 2
    yc = top + h
    t = sign.shaft / 2
    head = sign.head
    neck = head * (1 - sign.sweep)
    return polygon([(x0, yc - t), (x1 - neck, yc - t), (x1 - head, yc - h), (x1, yc),
                    (x1 - head, yc + h), (x1 - neck, yc + t), (x0, yc + t)])


class Setter:
    """Lays terms out along a line, left to right, collecting their shapes."""

    def __init__(self, type_, cap, baseline, x, bar_top=None, label=False, letter_width=1.0, bolden=0.0):
        self.t, self.cap, self.base, self.x, self.bar_top = type_, cap, baseline, x, bar_top
        self.sign = LABEL_SIGN if label else Sign.for_cap(cap)
        self.sub_drop = LABEL_SUB_DROP if label else SUB_DROP
        self.sub_kern = LABEL_SUB_KERN if label else None
        self.letter_width = letter_width
        self.sub_gap = SUB_GAP
        self.bolden = bolden
        self.sign_lean = LABEL_SIGN_LEAN if label else SIGN_LEAN
        self.shapes = []

    def glyph(self, ttf, char, x, base, scale, width=1.0):
        shape, box = glyph_shape(ttf, char, x, base, scale, width)
        if self.bolden:
            # Heavier strokes: the outline drawn at eight small offsets round its place, which
            # the nonzero rule fills as one shape, the glyph grown by that much on every side.
            shape = [[(px + dx, py + dy) for px, py in contour] for contour in shape
                     for dx, dy in self.bolden_offsets()]
        self.shapes.append(shape)
        return box

    def bolden_offsets(self):
        r = self.bolden
        return [(r * math.cos(a * math.pi / 4), r * math.sin(a * math.pi / 4)) for a in range(8)]

    def letter(self, char, sub, sup, vector):
        t, cap = self.t, self.cap
        x0, y0, x1, _ = self.glyph(t.italic, char, self.x, self.base, t.scale(cap), self.letter_width)
        if vector:
            # The gap is kept from the letter's ink as drawn, grown strokes included.
            top = y0 - self.bolden - self.sign.gap - self.sign.height
            lean = self.sign_lean * cap
            self.shapes.append(vector_sign(x0 + lean, x1 + 0.04 * cap, top, self.sign))
        right = x1
        small = t.scale(cap) * SMALL
        sub_top = None
        if sub:
            sub_x = x1 + self.sub_gap * cap
            if self.sub_kern is not None:
                # Kerned: the subscript stands a fixed gap right of the letter's ink at its own
                # height, under the italic's overhang.
                sub_top_at = self.base + self.sub_drop * cap - ink_bounds(t.upright, sub)[3] * small
                letter = self.shapes[-2] if vector else self.shapes[-1]
                sub_x = max(x for contour in letter for x, y in contour if y >= sub_top_at) + self.sub_kern
            _, sub_top, sub_right, _ = self.glyph(t.upright, sub, sub_x, self.base + self.sub_drop * cap, small)
            right = max(right, sub_right)
        if sup:
            _, _, sup_right, sup_foot = self.glyph(t.upright, sup, x1 + SUP_GAP * cap, self.base - SUP_RISE * cap, small)
            right = max(right, sup_right)
            # Stacked, the two must not touch, or S₁² reads as one smudge from the back row.
            if sub_top is not None and sub_top - sup_foot < MIN_STACK_GAP:
                raise SystemExit(f"{char}{sub}{sup}: the superscript stands {sub_top - sup_foot:.1f} px over the subscript")
        self.x = right

    def operator(self, char):
        x1 = self.glyph(self.t.upright, char, self.x + OP_GAP * self.cap, self.base, self.t.scale(self.cap))[2]
        self.x = x1 + OP_GAP * self.cap

    def terms(self, terms):
        for term in terms:
            if isinstance(term, str):
                self.operator(term)
            elif term[0] == "root":
                self.root(term[1])
            else:
                self.letter(*term)

    def root(self, terms):
        """A square root: a short tick, a heavy stroke down to the subscripts' foot, a light one
        up to the bar, and the bar over the terms."""
        cap = self.cap
        bottom = self.base + SUB_DROP * cap
        x = self.x
        mid = self.base - 0.42 * cap
        heavy, light = ROOT_HEAVY * cap, ROOT_LIGHT * cap
        foot = x + 0.42 * cap
        peak = x + 0.78 * cap
        self.x = peak + ROOT_GAP * cap
        first = len(self.shapes)
        self.terms(terms)
        # The bar stands at the line's top, or higher where a superscript under it reaches up.
        ink_top = min(y for shape in self.shapes[first:] for contour in shape for _, y in contour)
        top = min(self.bar_top, ink_top - ROOT_CLEARANCE * cap - light * 1.1)
        self.shapes.append(polygon([(x, mid + 0.08 * cap), (x + 0.2 * cap, mid - 0.05 * cap),
                                    (foot + heavy / 2, bottom - heavy * 0.9), (foot, bottom)]))
        self.shapes.append(polygon([(foot - light * 0.2, bottom), (peak - light / 2, top),
                                    (peak + light / 2, top + light), (foot + light * 0.9, bottom)]))
        bar_end = self.x + 0.12 * cap
        self.shapes.append(polygon([(peak - light / 2, top), (bar_end, top), (bar_end, top + light * 1.1),
                                    (peak + light / 2, top + light * 1.1)]))
        self.x = bar_end


def neighbours(radius):
    r = int(math.floor(radius))
    return [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
            if (dx or dy) and dx * dx + dy * dy <= radius * radius]


def formula_svg(name, formula, type_):
    w, h = formula["size"]
    ink = formula["ink"]
    shapes = []
    for letter, top, (vector_terms, scalar_terms) in formula["lines"]:
        cap = FORMULA_CAP
        base = top + (SIGN_HEIGHT + SIGN_GAP) * cap + type_.height(letter, cap)
        for x, terms in ((formula["left"], vector_terms), (formula["scalar_x"], scalar_terms)):
            s = Setter(type_, cap, base, x, bar_top=top, bolden=FORMULA_BOLDEN)
            s.terms(terms)
            if s.x > w - 1:
                raise SystemExit(f"{name}: the line of {letter} runs out of the picture ({s.x:.1f})")
            shapes += s.shapes
    levels = edge_shades(ink, PANEL)
    ink_at = {p: level for p, c in coverage(shapes, w, h).items() if (level := nearest(levels, c)) > 0}
    rim = {(x + dx, y + dy) for x, y in ink_at for dx, dy in neighbours(1.5)}

    def colour_at(x, y):
        if (x, y) in ink_at:
            return mix(ink, PANEL, ink_at[(x, y)])
        return PANEL if (x, y) in rim else None
    return pixel_rows_svg(w, h, colour_at, f"{name}: drawn by annotations.py")


def fit_label(type_, letter, sub, box, bolden):
    """How a label fills its box: the largest cap height up to LABEL_CAP at which the sign, the
    letter and the subscript fit, and at that height the letter as wide as fits, within
    LABEL_LETTER_WIDTH; its strokes grown by bolden on every side. Returns the cap height, the
    letter's width factor and the baseline and left edge that centre the label in its box."""
    x0, y0, x1, y1 = box
    narrowest, widest = LABEL_LETTER_WIDTH[bool(sub)]

    def measure(cap, width):
        s = Setter(type_, cap, 0.0, 0.0, label=True, letter_width=width, bolden=bolden)
        s.letter(letter, sub, None, True)
        points = [p for shape in s.shapes for contour in shape for p in contour]
        xs, ys = [x for x, _ in points], [y for _, y in points]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def fits(cap, width):
        _, _, w, h = measure(cap, width)
        return w <= x1 + 1 - x0 and h <= y1 + 1 - y0

    cap = LABEL_CAP
    while not fits(cap, narrowest) and cap > 8:
        cap -= 0.25
    width = widest
    while not fits(cap, width) and width > narrowest:
        width = max(narrowest, width - 0.02)
    ink_left, top, w, h = measure(cap, width)
    return cap, width, y0 + (y1 + 1 - y0 - h) / 2 - top, x0 + (x1 + 1 - x0 - w) / 2 - ink_left


def label_shapes(type_, letter, sub, box, bolden):
    """The label's shapes, filling its box as fit_label() lays it out."""
    cap, width, base, left = fit_label(type_, letter, sub, box, bolden)
    s = Setter(type_, cap, base, left, label=True, letter_width=width, bolden=bolden)
    s.letter(letter, sub, None, True)
    return s.shapes


def line_pixels(line):
    kind = line[0]
    if kind == "h":
        _, top, a, b = line
        return {(x, y) for x in range(min(a, b), max(a, b) + 1) for y in (top, top + 1)}
    if kind == "v":
        _, left, a, b = line
        return {(x, y) for y in range(min(a, b), max(a, b) + 1) for x in (left, left + 1)}
    _, x0, y0, x1, y1 = line
    pix = set()
    for x in range(x0, x1 + 1):
        upper = int(math.floor(y0 + (x - x0) * (y1 - 1 - y0) / (x1 - x0) + 0.5))
        pix |= {(x, upper), (x, upper + 1)}
    return pix


def head_shapes(line, head):
    """The head: a solid triangle from its base to the tip, or the two barbs of a V."""
    kind = line[0]
    if head[0] == "solid":
        _, top, tail, tip = line
        _, base, head_top, head_bottom = head
        yc = top + 1.0
        if tip > tail:
            return [polygon([(base, head_top), (tip + 1, yc), (base, head_bottom + 1)])]
        return [polygon([(base + 1, head_top), (tip, yc), (base + 1, head_bottom + 1)])]
    if kind == "h":
        _, top, tail, tip = line
        tx, ty, ux, uy = tip + 0.5, top + 1.0, (1.0 if tip > tail else -1.0), 0.0
    elif kind == "v":
        _, left, _, tip = line
        tx, ty, ux, uy = left + 1.0, tip + 0.5, 0.0, 1.0
    else:
        _, x0, y0, x1, y1 = line
        tx, ty = x1 + 0.5, y1 + 0.0
        n = math.hypot(x1 - x0, y1 - 1 - y0)
        ux, uy = (x1 - x0) / n, (y1 - 1 - y0) / n
    vx, vy = -uy, ux
    return [capsule(tx, ty, tx - BARB_LENGTH * ux + side * BARB_SPREAD * vx,
                    ty - BARB_LENGTH * uy + side * BARB_SPREAD * vy, BARB_WIDTH / 2)
            for side in (-1, 1)]


def beyond_tip(line):
    """Whether a pixel lies past the tip, where nothing of the arrow may reach."""
    kind = line[0]
    if kind == "h":
        _, _, tail, tip = line
        return (lambda x, y: x > tip) if tip > tail else (lambda x, y: x < tip)
    if kind == "v":
        return lambda x, y: y > line[3]
    return lambda x, y: x > line[3] or y > line[4]


def diagonal_shape(line):
    """A slanting line as a smooth stroke about two pixels thick, along the middle of the two
    rows that line_pixels() gives it in every column, from its first pixel to its tip."""
    _, x0, y0, x1, y1 = line
    return [capsule(x0 + 0.5, y0 + 1.0, x1 + 0.5, y1, DIAGONAL_HALF)]


def label_bolden(arrow):
    return LABEL_BOLDEN_SUM if arrow.get("sum") else LABEL_BOLDEN


def arrow_pixels(name, arrow, type_):
    """The arrow's ink, {(x, y): coverage level}, and its halo, a set of pixels, before it makes
    room for the arrows it meets."""
    w, h = arrow["size"]
    ink, halo = arrow["ink"], arrow["halo"]
    line = arrow["line"]
    letter, sub, box = arrow["label"]
    shapes = label_shapes(type_, letter, sub, box, label_bolden(arrow)) + head_shapes(line, arrow["head"])
    if line[0] == "d":
        shapes += diagonal_shape(line)
    past = beyond_tip(line)
    clear = arrow["clear"]

    def kept_clear(x, y):
        return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in clear)

    levels = edge_shades(ink, halo)
    ink_at = {}
    for (x, y), c in coverage(shapes, w, h).items():
        level = nearest(levels, c)
        if level > 0 and not past(x, y):
            if kept_clear(x, y):
                raise SystemExit(f"{name}: ink at ({x}, {y}), which stays clear")
            ink_at[(x, y)] = level
    if line[0] != "d":
        ink_at.update({p: 1.0 for p in line_pixels(line)})
    # The halo runs round the line too, wherever its clear rows leave room for it.
    rim = {(x + dx, y + dy) for x, y in ink_at for dx, dy in neighbours(HALO)}
    # The first pixel and the tip of a slanting line stay full ink, as the scene lines them up.
    if line[0] == "d":
        ink_at[(line[1], line[2])] = ink_at[(line[3], line[4])] = 1.0
    rim = {(x, y) for x, y in rim - set(ink_at)
           if 0 <= x < w and 0 <= y < h and not past(x, y) and not kept_clear(x, y)}
    return ink_at, rim


def arrow_svg(name, arrow, type_):
    ink, halo = arrow["ink"], arrow["halo"]
    ink_at, rim = arrow_pixels(name, arrow, type_)
    # Where another arrow of the scene meets this one, this halo keeps a pixel of room from all
    # that arrow draws; that one does the same, so their halos never touch.
    for other, dx, dy in arrow.get("apart", []):
        other_ink, other_rim = arrow_pixels(other, ARROWS[other], type_)
        near = {(x + dx + ox, y + dy + oy) for x, y in set(other_ink) | other_rim for ox, oy in neighbours(1.5)}
        rim -= near

    def colour_at(x, y):
        if (x, y) in ink_at:
            return mix(ink, halo, ink_at[(x, y)])
        return halo if (x, y) in rim else None
    w, h = arrow["size"]
    return pixel_rows_svg(w, h, colour_at, f"{name}: drawn by annotations.py")


def main(names):
    type_ = Type()
    wanted = set(names) or set(ARROWS) | set(FORMULAS)
    unknown = wanted - set(ARROWS) - set(FORMULAS)
    if unknown:
        raise SystemExit("not an annotation: " + ", ".join(sorted(unknown)))
    for name in sorted(wanted):
        if name in ARROWS:
            write(SOURCES / name / "arrow.svg", arrow_svg(name, ARROWS[name], type_))
        else:
            write(SOURCES / name / "formula.svg", formula_svg(name, FORMULAS[name], type_))


if __name__ == "__main__":
    main(sys.argv[1:])
